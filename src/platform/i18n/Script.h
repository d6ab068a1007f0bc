// The writing systems the game's languages use, told from the characters themselves: which font
// draws a piece of text, which way it runs, and the UTF-8 walking that both need.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ScriptKind {
  Common,  // digits, spaces, punctuation: they take the script around them
  Latin,   // also Greek and Cyrillic: one font draws all three
  Cyrillic,
  Arabic,
  Devanagari,
  Japanese,  // kana, kanji and the full-width forms
};

struct ScriptRun {
  ScriptKind script = ScriptKind::Common;
  std::string text;
};

class Script {
 public:
  Script() = delete;

  // Decodes UTF-8; a malformed byte is read as U+FFFD and skipped, so any string can be walked.
  static std::vector<char32_t> Decode(std::string_view text);
  static std::string Encode(char32_t c);
  static ScriptKind Of(char32_t c);
  static bool IsRightToLeft(ScriptKind s) { return s == ScriptKind::Arabic; }
  // True when the first character with a direction of its own runs right to left (the paragraph
  // direction of Unicode's bidirectional rules); text without any runs left to right.
  static bool StartsRightToLeft(std::string_view text);
  // True when the text holds a character that runs right to left.
  static bool HasRightToLeft(std::string_view text);
  // Splits text into the longest pieces of one script each; common characters join the piece before
  // them (or, at the start, the one after). Text of common characters only is one Common piece.
  static std::vector<ScriptRun> Runs(std::string_view text);
  // The ISO 15924 tag HarfBuzz takes for a script ("Latn", "Arab", ...).
  static const char* Tag(ScriptKind s);
};

}  // namespace platform
