// A component with a lifecycle: the game's screen behaviours and the toolkit's live controls derive
// from it. The engine calls the hooks in the order below; none of them may block.
//   Awake       once, when its object is first active in hierarchy (deferred while inactive).
//   OnEnable    after Awake, and each later time the object becomes active / the behaviour enabled.
//   Start       once, before the first Update (on the frame after the behaviour became active).
//   Update      every frame while active and enabled.
//   OnGUI       in the overlay pass, after the frame's other steps and before the backend draws;
//               may only paint through GUI, which the backend draws over the scene.
//   OnDisable   each time the object becomes inactive / the behaviour disabled.
//   OnDestroy   when the object is destroyed (only if Awake ran).
//   OnApplicationFocus / OnApplicationQuit  app notifications, to every active behaviour.
// Pointer hooks run during input delivery at the start of a frame.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Pointer.h"
#include "platform/engine/Routine.h"

namespace platform {

class Behaviour : public Component {
 public:
  void SetEnabled(bool enabled) override;

  // Runs the routine at once up to its first suspension, then on the main loop until it ends, its
  // object becomes inactive or is destroyed. Refused (logged) when the object is inactive.
  void StartRoutine(Routine routine);
  void StopAllRoutines();

  bool Awoken() const { return awoken_; }
  bool Started() const { return started_; }
  // Active in hierarchy, enabled and not being destroyed.
  bool IsActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationQuit() {}

  // Pointer: a behaviour that returns true from HandlesPointer takes clicks (and drags) on its rect.
  virtual bool HandlesPointer() const { return false; }
  // A behaviour that returns true from HandlesDrag receives drags that start on it or its children,
  // and the presses and releases there.
  virtual bool HandlesDrag() const { return false; }
  bool IsRaycastTarget() const override { return HandlesPointer() && Enabled(); }
  // Whether a click would do anything now (a button's interactable flag).
  virtual bool Interactable() const { return true; }
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}

 private:
  friend class Engine;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
};

}  // namespace platform
