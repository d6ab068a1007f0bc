// The language the game speaks: which one is in force, and the translation of each English text
// through that language's catalogue (<folder>/<code>.po). English is the source language: its words
// are the msgids themselves, so English needs no catalogue and never changes by translation.
//
// Which language: `--lang CODE` for a run, else the one a grown-up chose in the settings (kept in the
// preference store under kPrefsKey), else the first of the system's preferred languages that the
// game speaks (a backend fills them in with SetPreferred), else English. "qps" is a pseudo-language
// for checking layouts: every text half again as long, with accents. Main thread only.
#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Marks an English text kept in a table for the catalogues (xgettext collects it like a Tr call);
// it is translated where it is shown, with Language::Tr.
constexpr const char* TrLater(const char* english) { return english; }

struct LanguageInfo {
  std::string code;  // "en", "es", ...
  std::string name;  // in the language itself: "Español"
  bool rightToLeft = false;
  // The order its readers give a date's parts in ('y', 'm', 'd'), read the language's way.
  const char* dateOrder = "ymd";
};

class Language {
 public:
  Language() = delete;
  static constexpr const char* kPrefsKey = "language";
  static constexpr const char* kPseudo = "qps";
  // Far above any catalogue (the largest is tens of kilobytes); a larger file is not read.
  static constexpr std::size_t kMaxCatalogBytes = 4u << 20;

  // The languages a player can choose, English first.
  static const std::vector<LanguageInfo>& All();
  // One of All(), or the pseudo-language; null for anything else.
  static const LanguageInfo* Find(const std::string& code);

  // Where the catalogues are (assets/locale).
  static void SetFolder(const std::string& dir);
  static const std::string& Folder();
  // Puts a language in force. An unknown code is refused with a log line and nothing changes; a
  // missing or damaged catalogue is logged and its missing texts stay English.
  static bool Set(const std::string& code);
  static const std::string& Current();
  static const LanguageInfo& CurrentInfo();
  static bool RightToLeft();
  static const char* DateOrder();

  // The text in the language in force: its translation, or the English text itself.
  static std::string Tr(const std::string& english);
  // A sentence with numbered places, "%1$s" for the first value and so on (gettext's positional
  // form, which msgfmt -c checks in every translation), filled in; a translation may put the places
  // in any order. A place without a value is left as it stands.
  static std::string Fill(const std::string& sentence, const std::vector<std::string>& values);

  // The system's preferred locales, most wanted first ("pt_BR", "es-419", "ja"); the backend's hook.
  static void SetPreferred(std::vector<std::string> locales);
  static const std::vector<std::string>& Preferred();
  // The locales the environment names, in the order POSIX systems give them weight: LC_ALL, then
  // LC_MESSAGES, then each of LANGUAGE's colon-separated list, then LANG. An unset or empty variable
  // is passed over; "C" and "POSIX" (with or without an encoding) name untranslated text, English.
  // `lookup` reads a variable (std::getenv on the desktop; a table in tests).
  static std::vector<std::string> FromEnvironment(const std::function<const char*(const char*)>& lookup);
  // The first of `locales` that the game speaks, else "en".
  static std::string FromPreferred(const std::vector<std::string>& locales);
  // Picks and sets the language at start: `forced` (the command line) first, then the grown-up's
  // choice in the preference store, then the system's. Returns the code in force.
  static std::string Choose(const std::optional<std::string>& forced);

  // The pseudo-language's form of an English text: letters accented, half again as long, tags,
  // line breaks, link addresses and numbered places ("%1$s") left as they are.
  static std::string Pseudo(const std::string& english);
};

}  // namespace platform
