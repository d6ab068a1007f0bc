#include "platform/engine/SubtreeRenderer.h"

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/ProcessState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"

namespace platform {
namespace {

struct State {
  SubtreeRenderer* installed = nullptr;
  SubtreeRenderer* standIn = nullptr;
};
State& S() {
  static State s;
  return s;
}
// The installed renderer is wiring, not game state: only the stand-in goes back to none.
const bool kRegistered = ProcessState::Register("SubtreeRenderer", [] { S().standIn = nullptr; });

bool Refuse(const GameObject& root, const std::string& why, std::string& error) {
  error = why;
  Debug::Log("SubtreeRenderer: no picture of '" + root.Path() + "': " + why);
  return false;
}

}  // namespace

void SubtreeRenderer::Install(SubtreeRenderer* renderer) { S().installed = renderer; }
void SubtreeRenderer::SetStandIn(SubtreeRenderer* renderer) { S().standIn = renderer; }
SubtreeRenderer* SubtreeRenderer::Current() { return S().standIn ? S().standIn : S().installed; }

std::optional<SubtreeRenderer::Size> SubtreeRenderer::PictureSize(const GameObject& root, int width) {
  const RectTransform* rect = root.Rect();
  if (!rect) return std::nullopt;
  const Vector2 own = rect->RectSize();
  // Written as a negated test so that a NaN side is turned down too.
  if (!(own.x >= 1 && own.y >= 1)) return std::nullopt;
  if (width <= 0) return Size{static_cast<int>(std::lround(own.x)), static_cast<int>(std::lround(own.y))};
  // A 300 x 200 rectangle at width 150 gives height 100. A very flat one can round to height 0,
  // which Render then refuses.
  return Size{width, static_cast<int>(std::lround(static_cast<double>(width) * own.y / own.x))};
}

bool SubtreeRenderer::Render(GameObject& root, Size size, std::string& png, std::string& error) {
  // Cleared before the checks, so a refused request leaves no bytes of an earlier picture; a
  // failed drawing is cleared again below.
  png.clear();
  SubtreeRenderer* renderer = Current();
  if (!renderer) return Refuse(root, "unavailable: this build has no renderer", error);
  if (root.IsDestroyed()) return Refuse(root, "the object is being destroyed", error);
  if (!root.Rect()) return Refuse(root, "the object has no rectangle to draw", error);
  if (size.width < 1 || size.height < 1 || size.width > kMaxSide || size.height > kMaxSide)
    return Refuse(root,
                  "a picture must be 1 to " + std::to_string(kMaxSide) + " pixels on each side, not " + std::to_string(size.width) + " x " +
                      std::to_string(size.height),
                  error);
  if (renderer->RenderPng(root, size, png, error)) return true;
  png.clear();
  // A renderer may fail without giving a reason; the caller still gets a text.
  const std::string why = error.empty() ? "the renderer failed" : error;
  return Refuse(root, why, error);
}

}  // namespace platform
