// One language's translations, read from a gettext .po file: each msgid with its msgstr. Entries
// marked fuzzy and entries without a translation are left out, as msgfmt leaves them out, so the
// game shows the English words for them. Plural forms and contexts are not used by the game.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Catalog {
 public:
  // Parses the text of a .po file. Lines it cannot read are skipped and described in `problems`
  // ("line N: ..."); every entry that can be read is kept.
  static Catalog Parse(const std::string& po, std::vector<std::string>* problems = nullptr);

  // The translation of `msgid`, or none.
  const std::string* Find(const std::string& msgid) const;
  std::size_t Size() const { return entries_.size(); }
  const std::map<std::string, std::string>& Entries() const { return entries_; }

 private:
  std::map<std::string, std::string> entries_;
};

}  // namespace platform
