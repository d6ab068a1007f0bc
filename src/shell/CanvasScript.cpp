/*
 * Publishes the shape class of the main camera's view in a static, so it can be read without
 * holding a component.
 */
#include "shell/CanvasScript.h"

#include "platform/engine/SceneManager.h"

namespace shell {

CanvasScript::AspectRatios CanvasScript::AspectRatio = CanvasScript::AspectRatios::Normal;
float CanvasScript::BannerHeight = 0;
bool CanvasScript::showGui = false;

CanvasScript::AspectRatios CanvasScript::Classify(float aspect) {
  // 0.5625 is exact in binary, so 1080 / 1920 compares equal; 1080 / 2400 = 0.45 gives High and 3
  // / 4 = 0.75 gives Wide.
  if (aspect == kNormalAspect) return AspectRatios::Normal;
  return aspect < kNormalAspect ? AspectRatios::High : AspectRatios::Wide;
}

void CanvasScript::Awake() {
  platform::GameObject* cameraObject = platform::SceneManager::Find("Main Camera");
  currentCamera = cameraObject ? cameraObject->GetComponent<platform::Camera>() : nullptr;
  if (!currentCamera) return;
  AspectRatio = Classify(currentCamera->Aspect());
}

void CanvasScript::Declare(platform::TypeBuilder<CanvasScript>& t) {
  t.State("currentCamera", &CanvasScript::currentCamera)
      .State("currentAspectRatio", &CanvasScript::currentAspectRatio)
      .Field("bannerBG", &CanvasScript::bannerBG);
  // These belong to the class, so they are registered by address and not as members of one
  // instance.
  t.Static("AspectRatio", &AspectRatio).Static("BannerHeight", &BannerHeight).Static("showGui", &showGui);
}

DRESSUP_REGISTER(CanvasScript)

}  // namespace shell
