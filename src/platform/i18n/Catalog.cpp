/*
 * Reads .po text line by line into a map from msgid to msgstr. Parse is a small state machine: it
 * gathers the strings of one entry, and finish() stores or drops that entry when the next one
 * begins or the text ends. Quoted decodes the string part of a line, and `part` remembers which
 * string a bare continuation line extends. A bad line is reported and parsing goes on with the
 * next.
 */
#include "platform/i18n/Catalog.h"

namespace platform {
namespace {

// A quoted .po string ("...", with C escapes) starting at `at`; none when it is not one.
std::optional<std::string> Quoted(const std::string& line, std::size_t at) {
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  if (at >= line.size() || line[at] != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = at + 1; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      // Only blanks may follow the closing quote; other text there makes the whole string
      // unreadable.
      for (std::size_t k = i + 1; k < line.size(); ++k)
        if (line[k] != ' ' && line[k] != '\t' && line[k] != '\r') return std::nullopt;
      return out;
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i >= line.size()) return std::nullopt;
    switch (line[i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      default: return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

Catalog Catalog::Parse(const std::string& po, std::vector<std::string>* problems) {
  Catalog catalog;
  enum class Part { None, Id, Str, Other } part = Part::None;
  std::string id, str;
  bool haveId = false, haveStr = false, fuzzy = false, fuzzyNext = false;
  auto finish = [&] {
    // The file's header is the entry with an empty msgid, so it is dropped here along with
    // untranslated ones. When a msgid repeats, the later translation wins.
    if (haveId && haveStr && !fuzzy && !id.empty() && !str.empty()) catalog.entries_[id] = str;
    id.clear();
    str.clear();
    haveId = haveStr = fuzzy = false;
    part = Part::None;
  };
  auto problem = [&](int n, const std::string& what) {
    if (problems) problems->push_back("line " + std::to_string(n) + ": " + what);
  };
  std::size_t start = 0;
  int number = 0;
  // Ends once start passes the size; a final newline yields one more empty line, which is skipped.
  while (start <= po.size()) {
    std::size_t end = po.find('\n', start);
    if (end == std::string::npos) end = po.size();
    std::string line = po.substr(start, end - start);
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    if (line[first] == '#') {
      // The flag comment stands before its msgid, while the previous entry is still open, so it
      // waits in fuzzyNext until finish() has closed that entry.
      if (line.compare(first, 2, "#,") == 0 && line.find("fuzzy") != std::string::npos) fuzzyNext = true;
      continue;
    }
    // The character after the keyword must be a blank or a quote, so "msgid_plural" is not taken
    // for "msgid".
    auto keyword = [&](const char* k) {
      const std::string key(k);
      return line.compare(first, key.size(), key) == 0 && first + key.size() < line.size() &&
             (line[first + key.size()] == ' ' || line[first + key.size()] == '\t' || line[first + key.size()] == '"');
    };
    if (line[first] == '"') {
      const auto s = Quoted(line, first);
      if (!s) problem(number, "a string that does not close or has an unknown escape");
      else if (part == Part::Id) id += *s;
      else if (part == Part::Str) str += *s;
      else if (part == Part::None) problem(number, "a string outside any entry");
      continue;
    }
    Part next = Part::Other;
    std::size_t after = 0;
    if (keyword("msgid")) {
      finish();
      fuzzy = fuzzyNext;
      fuzzyNext = false;
      next = Part::Id;
      after = first + 5;
    } else if (keyword("msgstr")) {
      next = Part::Str;
      after = first + 6;
    } else if (keyword("msgctxt")) {
      // Contexts and plurals are not used; such an entry is kept out rather than misread.
      finish();
      // Makes the msgid that follows count as fuzzy, so finish() drops it.
      fuzzyNext = true;
      part = Part::Other;
      continue;
    } else if (keyword("msgid_plural") || line.compare(first, 7, "msgstr[") == 0) {
      // Drops the entry under way; Part::Other then swallows the continuation lines of the plural
      // strings without reporting them.
      fuzzy = true;
      part = Part::Other;
      continue;
    } else {
      problem(number, "not a .po line: " + line.substr(first, 40));
      continue;
    }
    const auto s = Quoted(line, after);
    if (!s) {
      problem(number, "a string that does not close or has an unknown escape");
      // Continuation lines of an unreadable string are ignored, so no half text is stored. Without
      // a readable msgid the entry cannot be stored either.
      part = Part::Other;
      if (next == Part::Id) haveId = false;
      continue;
    }
    part = next;
    if (next == Part::Id) {
      id = *s;
      haveId = true;
    } else {
      if (!haveId) problem(number, "msgstr without a msgid");
      str = *s;
      haveStr = true;
    }
  }
  finish();
  return catalog;
}

const std::string* Catalog::Find(const std::string& msgid) const {
  auto it = entries_.find(msgid);
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace platform
