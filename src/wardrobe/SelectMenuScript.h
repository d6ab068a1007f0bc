// The category bar of the dress-up screen: keeps the selected category (which is also the look
// column an item tap writes), shows the selected button in its "on" picture and the others "off",
// refills and highlights the item strip, and shows the screen's next button once the player has
// changed category a few times or arrives with something already chosen. The bar's child k - 1 is
// the button of category k.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"

namespace wardrobe {

class SelectMenuScript : public platform::Behaviour {
 public:
  // Picture prefix of each category button, index = category - 1.
  std::vector<std::string> NumeButoane;
  std::string TerminatieOn;
  std::string TerminatieOff;
  // The item strip. A category bar must have one; ContentProblem() reports a bar without it.
  platform::GameObject* Chenar = nullptr;
  // Only 1 lets a category change refill the item strip.
  std::int32_t IdFunction = 1;
  platform::GameObject* ButtonNext = nullptr;

  // The selected category, 1 to 11.
  static std::int32_t CurrentMenu;
  // Category changes on this visit of the screen; decides when the next button shows.
  static std::int32_t Nr;

  void Awake() override;
  // Category 1, the strip's highlight, and the next button at once when the look is not empty.
  void Start() override;

  // Bound to category button ID (1 to 11). Another ID is refused with a log line.
  void ChangeSelected(int ID);
  // Bound after each item tap so the highlight follows the look; does nothing without a strip.
  void ReloadHeighlights();

  // What is wrong with this bar as scene content, or "" when it is fine.
  std::string ContentProblem() const;

  static void Declare(platform::TypeBuilder<SelectMenuScript>& t);

 private:
  void SetButtonPicture(int category, const std::string& suffix);
  void ShowNextButton();
};

}  // namespace wardrobe
