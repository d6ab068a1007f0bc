/*
 * Walks UTF-8 text as code points and sorts them by writing system. Decode turns bytes into code
 * points and Of gives each its script; the two direction tests and Runs are loops over that pair,
 * and Runs puts its pieces back into bytes with Encode. Nothing is kept between calls.
 */
#include "platform/i18n/Script.h"

namespace platform {

std::vector<char32_t> Script::Decode(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits tell how many bytes follow: 110 means one, 1110 two, 11110 three. A
    // stray continuation byte matches none of these and gets -1.
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((n & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (n & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Only the lead byte is skipped, so a good character after it survives: C3 41 reads as
      // U+FFFD, then "A".
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string Script::Encode(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

ScriptKind Script::Of(char32_t c) {
  // The signs × and ÷ lie inside the Latin range but count as Common, so they stay with the text
  // around them.
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
      (c >= 0x1E00 && c <= 0x1EFF) || (c >= 0x370 && c <= 0x3FF))
    return ScriptKind::Latin;
  if (c >= 0x400 && c <= 0x52F) return ScriptKind::Cyrillic;
  if ((c >= 0x600 && c <= 0x6FF && !(c >= 0x660 && c <= 0x669) && c != 0x60C && c != 0x61B && c != 0x61F && c != 0x640) ||
      (c >= 0x750 && c <= 0x77F) || (c >= 0x8A0 && c <= 0x8FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
    return ScriptKind::Arabic;
  // The Arabic comma, semicolon, question mark, tatweel and digits are shared by Arabic-script text.
  if (c == 0x60C || c == 0x61B || c == 0x61F || c == 0x640 || (c >= 0x660 && c <= 0x669)) return ScriptKind::Arabic;
  if ((c >= 0x900 && c <= 0x97F) || (c >= 0xA8E0 && c <= 0xA8FF)) return ScriptKind::Devanagari;
  if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
      (c >= 0xFF00 && c <= 0xFFEF))
    return ScriptKind::Japanese;
  // U+FFFD ends up here too, so a malformed byte does not start a new run after other text.
  return ScriptKind::Common;
}

bool Script::StartsRightToLeft(std::string_view text) {
  for (char32_t c : Decode(text)) {
    const ScriptKind s = Of(c);
    if (s == ScriptKind::Arabic && !(c >= 0x660 && c <= 0x669) && c != 0x60C && c != 0x61F) return true;
    if (s != ScriptKind::Common && s != ScriptKind::Arabic) return false;
  }
  return false;
}

// Arabic digits count here, though StartsRightToLeft passes over them.
bool Script::HasRightToLeft(std::string_view text) {
  for (char32_t c : Decode(text))
    if (IsRightToLeft(Of(c))) return true;
  return false;
}

std::vector<ScriptRun> Script::Runs(std::string_view text) {
  std::vector<ScriptRun> runs;
  for (char32_t c : Decode(text)) {
    const ScriptKind s = Of(c);
    if (runs.empty()) {
      runs.push_back({s, Encode(c)});
    } else if (s == ScriptKind::Common || s == runs.back().script) {
      runs.back().text += Encode(c);
    } else if (runs.back().script == ScriptKind::Common) {
      // Only the first run can be Common, as later common characters join the run before them. In
      // "12 abc" the run "12 " turns Latin at "a" and grows on.
      runs.back().script = s;
      runs.back().text += Encode(c);
    } else {
      runs.push_back({s, Encode(c)});
    }
  }
  return runs;
}

const char* Script::Tag(ScriptKind s) {
  switch (s) {
    case ScriptKind::Cyrillic: return "Cyrl";
    case ScriptKind::Arabic: return "Arab";
    case ScriptKind::Devanagari: return "Deva";
    case ScriptKind::Japanese: return "Hani";
    // Latin and a run of Common characters alone both get "Latn".
    default: return "Latn";
  }
}

}  // namespace platform
