/*
 * Holds the language in force and its catalogue, and translates the game's English sentences
 * through them. Choose picks a code and Set loads its catalogue; Tr then looks a sentence up, and
 * Fill puts values into its numbered places. The English sentence is itself the key, so a missing
 * catalogue or entry falls back to readable text. SetFolder and SetPreferred must run before
 * Choose, which reads what they stored.
 */
#include "platform/i18n/Language.h"

#include <fstream>
#include <iterator>

#include "platform/core/Debug.h"
#include "platform/core/ProcessState.h"
#include "platform/i18n/Catalog.h"
#include "platform/i18n/Script.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Prefs.h"

namespace platform {
namespace {

struct State {
  std::string folder;
  std::string current = "en";
  Catalog catalog;
  std::vector<std::string> preferred;
};
State& S() {
  static State s;
  return s;
}
const bool kRegistered = ProcessState::Register("Language", [] { S() = State{}; });

// Kept out of All, so a list built from that does not show it, though Find and Set accept its
// code.
const LanguageInfo kPseudoInfo{Language::kPseudo, "Pséüdö", false};

// Changes ASCII letters only, whatever the C locale; bytes of multi-byte characters pass through.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

const std::vector<LanguageInfo>& Language::All() {
  static const std::vector<LanguageInfo> all = {
      {"en", "English", false}, {"es", "Español", false},       {"pt", "Português", false}, {"fr", "Français", false},
      {"de", "Deutsch", false}, {"it", "Italiano", false},      {"ro", "Română", false},    {"ru", "Русский", false},
      {"tr", "Türkçe", false},  {"ar", "العربية", true, "dmy"}, {"hi", "हिन्दी", false},     {"ja", "日本語", false},
  };
  return all;
}

const LanguageInfo* Language::Find(const std::string& code) {
  for (const LanguageInfo& l : All())
    if (l.code == code) return &l;
  return code == kPseudo ? &kPseudoInfo : nullptr;
}

void Language::SetFolder(const std::string& dir) { S().folder = dir; }
const std::string& Language::Folder() { return S().folder; }

// False means an unknown code, and the language in force is then untouched. A known language whose
// catalogue cannot be read still counts as set.
bool Language::Set(const std::string& code) {
  if (!Find(code)) {
    Debug::Log("Language: the game does not speak '" + code + "'; it stays " + S().current);
    return false;
  }
  S().current = code;
  // Emptied before the file is read, so a failed read cannot leave the previous language's texts
  // in use.
  S().catalog = Catalog{};
  // Neither needs a file: English is its own translation and the pseudo language is computed in
  // Tr.
  if (code == "en" || code == kPseudo) return true;
  const std::string file = S().folder + "/" + code + ".po";
  // Read as every other file is: never opened when it is no regular file (a folder, a FIFO, a
  // device), never more than kMaxCatalogBytes, and no exception, whatever lies at the path.
  FileSystem::ReadResult read = FileSystem::Read(file, kMaxCatalogBytes);
  if (read.found != FileSystem::Found::File) {
    Debug::Log("Language: " +
               (read.found == FileSystem::Found::Missing ? "no catalogue at " + file
                                                         : "the catalogue " + file + " cannot be read (" + read.reason + ")") +
               "; its texts stay English");
    return true;
  }
  std::vector<std::string> problems;
  S().catalog = Catalog::Parse(read.bytes, &problems);
  for (const std::string& p : problems) Debug::Log("Language: " + file + ", " + p);
  return true;
}

const std::string& Language::Current() { return S().current; }
// The dereference relies on current being a code Find knows: it starts as "en" and Set checks each
// new one.
const LanguageInfo& Language::CurrentInfo() { return *Find(S().current); }
bool Language::RightToLeft() { return CurrentInfo().rightToLeft; }
const char* Language::DateOrder() { return CurrentInfo().dateOrder; }

std::string Language::Tr(const std::string& english) {
  if (S().current == kPseudo) return Pseudo(english);
  if (const std::string* t = S().catalog.Find(english)) return *t;
  return english;
}

namespace {
// The length of the numbered place "%N$s" at `at` in `s`, and its number N; 0 when there is none.
std::size_t PlaceAt(const std::string& s, std::size_t at, std::size_t* number) {
  // The caller must pass an index inside the string. At most two digits are read: "%12$s" gives
  // length 5 and number 12, while "%123$s" is no place.
  if (s[at] != '%') return 0;
  std::size_t k = at + 1, n = 0;
  while (k < s.size() && s[k] >= '0' && s[k] <= '9' && k < at + 3) n = n * 10 + static_cast<std::size_t>(s[k++] - '0');
  if (k == at + 1 || k + 1 >= s.size() || s[k] != '$' || s[k + 1] != 's') return 0;
  *number = n;
  return k + 2 - at;
}
}  // namespace

// Places may come in any order, as a translation needs: "%2$s of %1$s" with {"A", "B"} gives "B of
// A". A place with no matching value is copied as it stands, and inserted values are not searched
// for places.
std::string Language::Fill(const std::string& sentence, const std::vector<std::string>& values) {
  std::string out;
  for (std::size_t i = 0; i < sentence.size();) {
    std::size_t number = 0;
    const std::size_t length = PlaceAt(sentence, i, &number);
    if (length > 0 && number >= 1 && number <= values.size()) {
      out += values[number - 1];
      i += length;
    } else {
      out += sentence[i++];
    }
  }
  return out;
}

void Language::SetPreferred(std::vector<std::string> locales) { S().preferred = std::move(locales); }
const std::vector<std::string>& Language::Preferred() { return S().preferred; }

// The result is ordered by preference, following the order of the names in the loop; unset and
// empty variables add nothing.
std::vector<std::string> Language::FromEnvironment(const std::function<const char*(const char*)>& lookup) {
  std::vector<std::string> locales;
  auto add = [&](std::string value) {
    if (value.empty()) return;
    const std::string base = value.substr(0, value.find_first_of(".@"));
    // The suffix is cut only for this comparison: "C.UTF-8" becomes "en", while "de_DE.UTF-8" is
    // kept whole and shortened in FromPreferred.
    locales.push_back(base == "C" || base == "POSIX" ? "en" : value);
  };
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "LANG"}) {
    const char* v = lookup(name);
    if (!v) continue;
    const std::string value = v;
    if (std::string(name) != "LANGUAGE") {
      add(value);
      continue;
    }
    // LANGUAGE holds a list such as "pt_BR:pt". After the last piece, from becomes size + 1, which
    // ends the loop.
    for (std::size_t from = 0; from <= value.size();) {
      const std::size_t colon = std::min(value.find(':', from), value.size());
      add(value.substr(from, colon - from));
      from = colon + 1;
    }
  }
  return locales;
}

std::string Language::FromPreferred(const std::vector<std::string>& locales) {
  for (const std::string& locale : locales) {
    // "pt_BR.UTF-8" and "PT-br" both become "pt". The region is dropped, so regional variants
    // share one catalogue.
    std::string code = Lower(locale.substr(0, locale.find_first_of("-_.@")));
    if (code != kPseudo && Find(code)) return code;
  }
  return "en";
}

// A forced code wins, then the stored choice, then the device's locales. A stored code that is no
// longer known is passed over in favour of the locales, but an unknown forced code goes straight
// to English.
std::string Language::Choose(const std::optional<std::string>& forced) {
  std::string code;
  if (forced) code = *forced;
  else if (const std::string chosen = Prefs::GetString(kPrefsKey); !chosen.empty() && Find(chosen)) code = chosen;
  else code = FromPreferred(S().preferred);
  if (!Set(code)) Set("en");
  return S().current;
}

std::string Language::Pseudo(const std::string& english) {
  // The two strings run in parallel: a letter's index in the first picks its replacement in the
  // second, so they must keep equal length and order.
  static const std::u32string plain = U"AaCcEeIiNnOoSsUuYyGgZzLlRrDdTt";
  static const std::u32string accented = U"ÀàÇçÉéÎîÑñÖöŠšÜüÝýĜĝŽžĻļŘřĐđŢţ";
  std::string out;
  int letters = 0;
  // Splits at the first numbered place and copies it unchanged, so Fill still finds it. Both
  // remaining parts are shorter than the input, which ends the recursion.
  for (std::size_t at = english.find('%'); at != std::string::npos; at = english.find('%', at + 1)) {
    std::size_t number = 0;
    if (const std::size_t length = PlaceAt(english, at, &number))
      return Pseudo(english.substr(0, at)) + english.substr(at, length) + Pseudo(english.substr(at + length));
  }
  // Text from "<" to ">" is copied as is, so markup keeps working and adds no padding.
  bool inTag = false;
  // "Play" has four letters and becomes "Pļàý~~"; a single letter still gets one mark, and none
  // gives none.
  auto flushPadding = [&] {
    // Each word grows by half its letters, so lines fill as a longer language's would.
    for (int k = 0; k < (letters + 1) / 2; ++k) out += "~";
    letters = 0;
  };
  for (char32_t c : Script::Decode(english)) {
    if (c == '<') inTag = true;
    if (inTag) {
      out += Script::Encode(c);
      if (c == '>') inTag = false;
      continue;
    }
    if (c == ' ' || c == '\n') {
      flushPadding();
      out += Script::Encode(c);
      continue;
    }
    const auto at = plain.find(c);
    out += Script::Encode(at == std::u32string::npos ? c : accented[at]);
    if (Script::Of(c) == ScriptKind::Latin) ++letters;
  }
  // The last word has no space or line break after it to trigger its padding.
  flushPadding();
  return out;
}

}  // namespace platform
