// The main loop: one process-wide engine that owns the loaded scenes, the routines, the deferred
// destruction list and the input queued for the next frame. The frame step (FrameStep, which every
// backend runs) calls Frame(dt) once per frame. The frame order is:
//   1 deliver focus changes and keys       5 run work queued on the main-loop executor
//   2 Start for behaviours not yet started, 6 finish pending scene loads (then their callbacks)
//     then the pointer input (so a dialog opened in the last frame takes a tap in this one)
//   3 Update                               7 destroy objects scheduled for destruction
//   4 resume routines whose wait is over   8 the overlay pass (OverlayPass), then the backend draws
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/Input.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"

namespace platform {

class Behaviour;

class Engine {
 public:
  // Scene list and the function that builds scene `index` (throws on a broken scene file).
  using SceneFactory = std::function<std::unique_ptr<Scene>(int index)>;
  static void SetSceneList(std::vector<std::string> names, SceneFactory factory);
  static const std::vector<std::string>& SceneList();

  // Loads scene `index` at once, outside any frame (start of the app, tests).
  static void Boot(int index = 0);
  // Puts a scene built elsewhere (tests) in place of the loaded ones, at once, and brings it to life.
  static Scene* LoadSceneNow(std::unique_ptr<Scene> scene);
  // Runs one frame of `dt` seconds (steps 1 to 7). FrameStep then calls OverlayPass, and the backend
  // draws the scene with what the overlay pass painted on top.
  static void Frame(float dt);
  static void OverlayPass();

  // Scene changes, as SceneManager offers them.
  static void LoadSceneAsync(int index, std::function<void()> onDone);
  static void LoadScene(const std::string& name);
  static Scene* ActiveScene();
  // The active scene first, then the scene of the objects kept across scene changes.
  static std::vector<Scene*> LoadedScenes();
  static Scene* PersistentScene();
  static void DontDestroyOnLoad(GameObject* object);

  // Deferred destruction at step 7 of this frame.
  static void Destroy(GameObject* object);

  // Input for the next frame.
  static void QueueKey(KeyCode key);
  static void QueueFocus(bool hasFocus);
  // A click on this very object (the driver's `tap`): reaches its button and pointer handlers if it is
  // active in hierarchy, enabled and interactable. Returns the reason when it would be ignored now.
  static std::string ClickBlockReason(GameObject* target);
  // Where a finger tapping the object lands: the centre of its layout rectangle (canvas, origin
  // bottom-left), or its position.
  static Vector2 ClickPoint(GameObject* target);
  // What would take a finger's tap at the object's click point instead of it: the topmost object
  // that takes pointer input there, when that is neither the object, inside it, nor one of its
  // parents; or the behaviour capturing the pointer (an open dropdown list). Null when nothing does.
  static GameObject* CoveringObject(GameObject* target);
  static void QueueClickOn(GameObject* target);
  // Pointer on the canvas (x, y in reference units, origin bottom-left): press, drag, release.
  static void QueuePointerDown(Vector2 p);
  static void QueuePointerMove(Vector2 p);
  static void QueuePointerUp(Vector2 p);
  static void QueueClickAt(Vector2 p);
  // A player action delivered with the input at the start of the next frame (the driver's select,
  // slide, toggle and call).
  static void QueueInput(std::function<void()> action);
  // The topmost object under p that takes pointer input (or blocks it), if any.
  static GameObject* HitTest(Vector2 p);
  // A component may capture every click until it releases it (an open dropdown list); the capture
  // also ends when the holder is switched off, deactivated or destroyed.
  static void SetPointerCapture(Behaviour* capture);
  static Behaviour* PointerCapture();

  // App quit notification: OnApplicationQuit to every active behaviour.
  static void NotifyQuit();

  // Calls fn on every object of the loaded scenes, depth first in child order.
  static void ForEachObject(const std::function<void(GameObject&)>& fn);

  // Routines (used by Behaviour).
  static void StartRoutine(Behaviour* owner, Routine routine);
  static void StopRoutines(Behaviour* owner);
  static std::size_t RoutineCount();

  // Lifecycle plumbing used by GameObject and Behaviour.
  static void OnActivationChanged(GameObject* object, bool nowActive);
  static void OnBehaviourEnabledChanged(Behaviour* behaviour, bool nowEnabled);
  static void OnObjectAttached(GameObject* object);
  static bool IsLive(const GameObject* object);

  // Back to an empty engine: every scene destroyed (with OnDisable/OnDestroy), nothing queued.
  static void Reset();
};

}  // namespace platform
