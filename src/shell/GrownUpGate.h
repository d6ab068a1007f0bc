// The grown-ups' gate: stands in front of a control that leads out of the game or to the privacy
// choices (a store or web link, the links inside the privacy text, the button to the consent page).
// A tap on the control opens a small dialog with a sum that a grown-up does in a moment and a young
// child cannot: a two-digit number times a one-digit number, written in words in the player's
// language ("fourteen times eight"), answered by tapping the three digits of the product on ten keys
// whose digits are shuffled. The numbers and the keys change at every opening; tapping the digits of
// the numbers named never opens it. Only the right answer lets the control's own action run; a wrong
// key, the close button or the back key closes the dialog and nothing else happens.
// Three wrong answers in a row make the gate rest for a minute: the dialog shows a calm clock instead
// of the task and keys, and meanwhile taps on every guarded control do nothing. The rest and the count
// of wrong answers are kept in the preference store (the rest by the local time it ends), so starting
// the game again does not end them; a clock set back never makes a rest longer than a minute. A right
// answer starts the count again. A pressed key shows it (smaller and darker) for a moment. The banner
// is hidden while the dialog is open, as under the other overlays.
//
// A gate sits on the guarded control's object; the dialog (`panel`, its task label, ten keys and a
// close button) is one per screen, shared by all its gates. On a button the gate takes the button's
// click listeners for itself, also those that behaviours add later, and runs them after a right
// answer. On another control that takes taps itself (a rich-text label with links) it holds the
// control's taps and hands the tap over after a right answer; on a label only taps on a link ask. A
// switched-off gate lets everything through.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Pointer.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace shell {

class GrownUpGate : public platform::Behaviour {
 public:
  static constexpr int kKeys = 10;
  // The task: a number from kFirstMin to kFirstMax times one from kSecondMin to kSecondMax, whose
  // product has kTaskLength digits (the answer, tapped in order).
  static constexpr int kFirstMin = 12, kFirstMax = 99;
  static constexpr int kSecondMin = 2, kSecondMax = 9;
  static constexpr int kTaskLength = 3;
  // Preference keys: the local time the rest ends ("YYYY-MM-DDTHH:MM:SS"), and the wrong answers in a row.
  static constexpr const char* kRestEndsKey = "GrownUpGateRestEnds";
  static constexpr const char* kWrongAnswersKey = "GrownUpGateWrongAnswers";
  // Key k shows the sprite of its digit d: this prefix followed by d.
  static constexpr const char* kKeySprite = "Sprites/ui/digit-";
  // Wrong answers in a row that make the gate rest, and for how long (game seconds).
  static constexpr int kWrongAnswersBeforeRest = 3;
  static constexpr double kRestSeconds = 60.0;
  // How long a pressed key looks pressed, and how.
  static constexpr double kPressedSeconds = 0.2;
  static constexpr float kPressedScale = 0.88f;
  static constexpr float kPressedShade = 0.75f;

  // True while a gate's dialog is open. The device keys close it before any other overlay.
  static bool IsOpen;
  // Wrong answers since the last right one (or the last rest), over every gate.
  static int WrongInARow;
  // Game time until which every gate rests; taps on guarded controls do nothing before it.
  static double RestUntil;
  // Whether the gates rest now. The first call of a run reads the rest and the count of wrong
  // answers that an earlier run left in the preference store.
  static bool Resting();
  // Closes the open dialog, if any, as its close button does: the guarded action does not run.
  static void Close();

  // The shared dialog, started inactive, and its parts.
  platform::GameObject* panel = nullptr;
  platform::Text* task = nullptr;
  std::vector<platform::Button*> keys;
  platform::Button* closeButton = nullptr;
  // The calm clock shown instead of the task and keys while the gate rests (optional: without it the
  // dialog just closes).
  platform::GameObject* restSign = nullptr;

  // Takes the guarded control's clicks or taps (each time the control shows).
  void OnEnable() override;
  void Start() override;
  // Takes click listeners added since; notices a dialog closed from outside.
  void Update() override;
  // Closes its dialog and gives held taps back.
  void OnDisable() override;
  void OnDestroy() override;

  // A control that is not a button brings its taps to the gate.
  bool HandlesPointer() const override;
  void OnPointerClick(const platform::PointerEventData& e) override;

  // Opens the dialog with a new task, as a tap on the control does.
  void Ask();

  // "For grown-ups: what is fourteen times eight?", in the language in force.
  static std::string TaskText(int first, int second);
  // Whether first x second may be asked: a product of three digits that is not written with the
  // digits of the two numbers named (21 x 6 = 126 is not asked: a child tapping "2, 1, 6" in some
  // order must not get through).
  static bool Askable(int first, int second);

  static void Declare(platform::TypeBuilder<GrownUpGate>& t);

 private:
  // The gate whose dialog is open, and the answer of the last task asked.
  static GrownUpGate* openGate;
  static int lastTask;
  // Whether this run has read what an earlier run kept.
  static bool restLoaded;
  static void LoadRest();
  static void KeepRest();

  // Key `key` (0-based, in `keys`) was pressed on the open dialog.
  void PressKey(int key);
  void TakeClicks();
  void HoldTaps();
  void ReleaseTaps();
  void NewTask();
  // Closes this gate's dialog; after a right answer the held action runs.
  // `byPlayer`: the player closed it or answered (not a screen going away), so the banner may come back.
  void Finish(bool approved, bool byPlayer = false);
  // The dialog's parts for asking (task and keys) or for resting (the clock).
  void ShowResting(bool resting);
  // Puts the pressed look on key `key` (-1: on none).
  void LookPressed(int key);
  void RunHeldAction(std::optional<platform::PointerEventData> tap);
  void Listen();
  void StopListening();
  bool HasDialog() const;

  // What the control did on a click before the gate took it, in order.
  std::vector<platform::Event<>> held;
  int openerId = 0;
  // The control's own tap handlers, switched off while the gate holds their taps.
  std::vector<platform::ComponentRef<platform::Behaviour>> heldHandlers;
  std::optional<platform::PointerEventData> pendingTap;
  std::vector<std::pair<platform::ComponentRef<platform::Button>, int>> listening;
  // The two numbers named, and the digits of their product (the answer).
  std::vector<int> factors;
  std::vector<int> taskDigits;
  std::vector<int> keyDigits;
  int entered = 0;
  int pressedKey = -1;
  double pressedUntil = 0;
  platform::Color pressedKeyColor;
  bool missingDialogLogged = false;
};

}  // namespace shell
