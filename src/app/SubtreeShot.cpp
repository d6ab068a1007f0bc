/*
 * Sizes the picture, renders it to PNG bytes in memory, and only then opens the file, so a failed
 * render leaves an existing file untouched.
 */
#include "app/SubtreeShot.h"

#include <fstream>

#include "platform/engine/GameObject.h"
#include "platform/engine/SubtreeRenderer.h"

namespace app {

bool SubtreeShot::Write(platform::GameObject& object, const std::string& file, int width, std::string& error) {
  const auto size = platform::SubtreeRenderer::PictureSize(object, width);
  if (!size) {
    error = "'" + object.Path() + "' has no rect to draw";
    return false;
  }
  std::string png;
  if (!platform::SubtreeRenderer::Render(object, *size, png, error)) return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(png.data(), static_cast<std::streamsize>(png.size()));
  out.close();
  // Checked after close, which flushes the buffer, so late write errors count too.
  if (!out) {
    error = "cannot write '" + file + "'";
    return false;
  }
  return true;
}

}  // namespace app
