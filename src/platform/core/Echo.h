// Text from outside (a script line, a scene file, a command-line value) fit to be quoted in a message:
// cut to a length a terminal shows on one line, with control bytes written as \xNN so that nothing
// it holds can move the cursor or recolour the terminal.
#pragma once
#include <string>
#include <string_view>

namespace platform {

class Echo {
 public:
  static constexpr std::size_t kMaxShown = 80;

  // `text` between `mark`s; past kMaxShown bytes it is cut and the full size is added.
  static std::string Quoted(std::string_view text, char mark = '"');
};

}  // namespace platform
