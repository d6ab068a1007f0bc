// What a backend gives the engine, and nothing more. A backend is the part of the program that knows
// the device: its clock, its input, its screen and its sound. Everything else (the engine, the game,
// the ads SDK, storage) is the same code on every backend.
//
// A backend provides:
//   clock         NextDelta(): the game time the coming frame advances
//   input events  PollInput(): what the player did since the last frame, queued on the engine
//   drawing       Present(): the frame that was just stepped, drawn and shown
//   audio         Audio(): the player of the AudioSources' sounds, or none (silent)
//   URL opener    OpenUrl(): web addresses handed to the system's browser or store
//   ad overlay    drawn in Present() from adsdk::MobileAds::Network().Screen(); presses on it taken
//                 in PollInput() and answered with the network's CloseShownAd() / EarnReward()
//
// Who owns the loop. The backend never steps the game itself: FrameStep does (ad network tick, engine
// frame, overlay pass). A blocking host calls FrameStep::Loop(backend); a host that calls us once per
// frame (a browser's frame callback) calls FrameStep::Frame(backend) from that callback and stops
// when it returns false; the headless host (HeadlessBackend::Step) turns FrameStep::Frame itself,
// between the driver's or a test's commands.
// Attach installs the backend's audio and URL opener before the game boots; Detach takes them out
// again. All of it on the main thread. (Pictures of one part of the scene, SubtreeRenderer, are no
// backend's: the SDL backend's renderer installs itself for the whole process.)
#pragma once
#include <string>

namespace platform {

class AudioBackend;

class Backend {
 public:
  Backend() = default;
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;
  virtual ~Backend() = default;

  // Clock: seconds of game time for the coming frame (a fixed-step backend: FrameStep::FixedDelta()).
  virtual float NextDelta() = 0;
  // Input events: queues what arrived since the last frame on the engine (Engine::QueuePointerDown,
  // QueuePointerMove, QueuePointerUp, QueueKey, QueueFocus). False when the player closed the game.
  virtual bool PollInput() = 0;
  // Drawing: draws the frame that was just stepped (the scene, the overlay pass, the ad overlay) and
  // shows it. False when the backend ends the session after this frame.
  virtual bool Present() = 0;
  // Blocking hosts only: waits out what is left of the frame at the target frame rate.
  virtual void WaitForFrameEnd() {}

  // Audio: null runs silent (sound players still keep their state).
  virtual AudioBackend* Audio() { return nullptr; }
  // URL opener: hands a checked web address to the system; false when the system could not open it.
  // Without one an address is accepted and goes nowhere, as in headless runs.
  virtual bool OpenUrl(const std::string& /*url*/) { return true; }

  // Installs the backend's audio and URL opener for the engine.
  static void Attach(Backend& backend);
  // Takes out the audio and URL opener of the attached backend.
  static void Detach();
};

}  // namespace platform
