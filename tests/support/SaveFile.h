// Saved covers for tests: a cover's 21 values built from the few that matter, and the exact text the
// game writes to "Saves.json" for a list of covers (one line, no whitespace, oldest cover first).
#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class SaveFile {
 public:
  using Cover = std::vector<int>;

  // A cover whose values are all 0 except the given ones (index, value).
  static Cover MakeCover(std::initializer_list<std::pair<int, int>> values) {
    Cover v(21, 0);
    for (auto [index, value] : values) v.at(static_cast<std::size_t>(index)) = value;
    return v;
  }

  // The file's text for these covers.
  static std::string Text(const std::vector<Cover>& covers) {
    std::string text = "{\"Poze\":[";
    for (std::size_t c = 0; c < covers.size(); ++c) {
      text += c ? ",{\"Vec\":[" : "{\"Vec\":[";
      for (std::size_t i = 0; i < covers[c].size(); ++i) text += (i ? "," : "") + std::to_string(covers[c][i]);
      text += "]}";
    }
    return text + "]}";
  }
};

}  // namespace testing_support
