// Classifies the screen's shape when a scene starts: exactly 9:16 is Normal, narrower (taller) is
// High, wider is Wide. The class is kept for the scenes' use until the next scene with one starts.
#pragma once
#include "platform/assets/Sprite.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Registry.h"

namespace shell {

class CanvasScript : public platform::Behaviour {
 public:
  enum class AspectRatios { Normal = 0, High = 1, Wide = 2 };

  // Width over height of the reference screen shape.
  static constexpr float kNormalAspect = 0.5625f;

  static AspectRatios AspectRatio;
  static float BannerHeight;
  static bool showGui;

  platform::SpriteRef bannerBG;

  // Finds "Main Camera" and classifies its aspect; a scene without it leaves the class as it was.
  void Awake() override;

  static AspectRatios Classify(float aspect);

  static void Declare(platform::TypeBuilder<CanvasScript>& t);

 private:
  platform::Camera* currentCamera = nullptr;
  float currentAspectRatio = 0;
};

}  // namespace shell
