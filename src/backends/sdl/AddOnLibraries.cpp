/*
 * Fills one table of function pointers for each add-on, either by looking the calls up by name in
 * a library opened at run time or by taking their linked addresses. Both builds define the same
 * two loader functions, so the accessors below do not depend on which is compiled. Each loader
 * runs once, and its table and error are kept together for the rest of the process.
 */
#include "backends/sdl/AddOnLibraries.h"

#include <SDL.h>

namespace sdlbackend {
namespace {

template <class Table>
struct Loaded {
  Table table;
  std::string error;  // empty when every call of the table was found
};

#ifdef DRESSUP_SDL_ADDONS_LOADED_LATE
// The library under its shared-object name, kept loaded for the rest of the process.
template <class Table, class Resolve>
Loaded<Table> Load(const char* what, const char* file, Resolve resolve) {
  // On failure the table keeps its null pointers and the error is set, which is what makes the
  // accessors return null.
  Loaded<Table> r;
  void* library = SDL_LoadObject(file);
  if (!library) {
    r.error = std::string("the ") + what + " library is missing or broken (" + SDL_GetError() + ")";
    return r;
  }
  resolve(library, r);
  return r;
}
// Expects `r`, `library` and `file` in the scope where it is expanded. After the first missing
// call the remaining look-ups are skipped, so the error names that one.
#define DRESSUP_ADDON_RESOLVE(name)                                                                               \
  if (r.error.empty() && !(r.table.name = reinterpret_cast<decltype(&::name)>(SDL_LoadFunction(library, #name)))) \
    r.error = std::string(file) + " is not the library it should be: it has no " #name;

Loaded<AddOnLibraries::Image> LoadImage() {
  constexpr const char* file = DRESSUP_SDL_IMAGE_LIBRARY;
  // IMG_Init is called through the table, so only after every look-up has succeeded; otherwise its
  // pointer could be null.
  return Load<AddOnLibraries::Image>("picture", file, [&](void* library, Loaded<AddOnLibraries::Image>& r) {
    DRESSUP_SDL_IMAGE_CALLS(DRESSUP_ADDON_RESOLVE)
    if (r.error.empty()) r.table.IMG_Init(IMG_INIT_PNG);
  });
}

Loaded<AddOnLibraries::Mixer> LoadMixer() {
  constexpr const char* file = DRESSUP_SDL_MIXER_LIBRARY;
  return Load<AddOnLibraries::Mixer>(
      "sound", file, [&](void* library, Loaded<AddOnLibraries::Mixer>& r) { DRESSUP_SDL_MIXER_CALLS(DRESSUP_ADDON_RESOLVE) });
}
#undef DRESSUP_ADDON_RESOLVE
#else
#define DRESSUP_ADDON_LINKED(name) r.table.name = &::name;
Loaded<AddOnLibraries::Image> LoadImage() {
  Loaded<AddOnLibraries::Image> r;
  DRESSUP_SDL_IMAGE_CALLS(DRESSUP_ADDON_LINKED)
  r.table.IMG_Init(IMG_INIT_PNG);
  return r;
}

Loaded<AddOnLibraries::Mixer> LoadMixer() {
  Loaded<AddOnLibraries::Mixer> r;
  DRESSUP_SDL_MIXER_CALLS(DRESSUP_ADDON_LINKED)
  return r;
}
#undef DRESSUP_ADDON_LINKED
#endif

// Each library is loaded by whoever asks for it first; the others wait for that.
template <class Table>
const Loaded<Table>& Once(Loaded<Table> (*load)()) {
  // The static is one per Table type, not per loader, so each table type needs exactly one loader.
  // A failed load is kept as well and is not tried again.
  static const Loaded<Table> loaded = load();
  return loaded;
}

}  // namespace

const AddOnLibraries::Image* AddOnLibraries::Pictures() {
  const auto& loaded = Once(LoadImage);
  return loaded.error.empty() ? &loaded.table : nullptr;
}

const AddOnLibraries::Mixer* AddOnLibraries::Sound() {
  const auto& loaded = Once(LoadMixer);
  return loaded.error.empty() ? &loaded.table : nullptr;
}

std::string AddOnLibraries::PicturesError() { return Once(LoadImage).error; }

std::string AddOnLibraries::SoundError() { return Once(LoadMixer).error; }

}  // namespace sdlbackend
