// Turns the button on its object into a link: the store page of this app, the store page of the
// maker's other apps, or the maker's privacy page. The addresses are the sound manager's, copied at the
// click. The store page of this app opens through an Android view intent on a phone and through the
// URL opener elsewhere; the other two always go to the URL opener.
#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"

namespace shell {

class GoToLink : public platform::Behaviour {
 public:
  enum class Links { More = 0, Rating = 1, Policy = 2 };

  Links Select = Links::More;

  // Registers OpenRateLink for Rating and OpenLink for the other pages.
  void Start() override;

  static void Declare(platform::TypeBuilder<GoToLink>& t);

 private:
  void OpenLink();
  void OpenRateLink();

  std::string LinkRate;
  std::string LinkMore;
  std::string LinkPolicy;
};

}  // namespace shell
