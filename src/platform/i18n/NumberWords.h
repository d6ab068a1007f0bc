// Whole numbers written out in words, as a reader of each of the game's languages writes them in a
// sentence ("fourteen", "vierzehn", "quatorze", "十四"). The grown-ups' gate names its numbers this
// way, so that they cannot be copied onto the keys digit by digit.
//
// Each language has its own small rule (or, for Hindi, whose numbers below a hundred are each a word
// of their own, its table). The forms are the ones a number takes standing alone or after "times";
// Arabic uses the forms after a preposition (the gate's sentence puts both numbers there), which are
// also the everyday spoken ones. The pseudo-language writes English words.
//
// This file is read by the font cutter too: every character the words use is kept in the fonts.
#pragma once
#include <string>

namespace platform {

class NumberWords {
 public:
  NumberWords() = delete;
  static constexpr int kMin = 1;
  static constexpr int kMax = 99;

  // `n` in words in the language with this code (one of Language::All(), or the pseudo-language);
  // the digits themselves for a number outside kMin..kMax, English words for an unknown language.
  static std::string Spell(int n, const std::string& language);
  // Whether the language has its own rule here (English counts; an unknown code does not).
  static bool Knows(const std::string& language);
};

}  // namespace platform
