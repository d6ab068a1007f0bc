/*
 * Turns tagged text into styled words. Parse walks the text once, collecting characters and
 * closing a word at each space, line break or style tag, and gives both the words and the link
 * ids. Words, LinkIds and PlainText each parse afresh, so they follow a changed text at once. A
 * link is known throughout by its index in the id list.
 */
#include "platform/ui/RichText.h"

#include <cstdlib>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/i18n/Language.h"

namespace platform {
namespace {

struct Parsed {
  std::vector<TextWord> words;
  std::vector<std::string> links;
};

// Takes six digits, or eight with the alpha last, with or without the hash; out is left alone on
// failure. For example ff8000 gives 1, 0.502, 0 and full opacity.
bool ParseHexColor(const std::string& v, Color& out) {
  std::string hex = v;
  if (!hex.empty() && hex[0] == '#') hex = hex.substr(1);
  if (hex.size() != 6 && hex.size() != 8) return false;
  char* end = nullptr;
  const unsigned long n = std::strtoul(hex.c_str(), &end, 16);
  // strtoul stops at the first character that is not a hex digit, so anything left over means a
  // bad value.
  if (*end) return false;
  if (hex.size() == 6) {
    out = {((n >> 16) & 255) / 255.0f, ((n >> 8) & 255) / 255.0f, (n & 255) / 255.0f, 1};
  } else {
    out = {((n >> 24) & 255) / 255.0f, ((n >> 16) & 255) / 255.0f, ((n >> 8) & 255) / 255.0f, (n & 255) / 255.0f};
  }
  return true;
}

std::string Unquote(std::string v) {
  // Strips one matching pair of quotes; a lone or mismatched quote stays.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  return v;
}

Parsed Parse(const std::string& text, bool baseBold, const Color& linkColor) {
  Parsed p;
  // A depth instead of a flag, so closing an inner bold tag leaves the outer one in force.
  int boldDepth = baseBold ? 1 : 0;
  int link = -1;
  std::vector<Color> colors;
  std::string current;
  bool spaceBefore = true;  // whitespace (or the start) since the last word
  auto flush = [&] {
    // With nothing collected the state stays untouched, so several tags in a row still remember
    // whether a space came before.
    if (current.empty()) return;
    TextWord w;
    w.text = current;
    w.attached = !spaceBefore;
    spaceBefore = false;
    w.bold = boldDepth > 0;
    w.link = link;
    // Inside a link the link colour wins over any colour tag.
    if (link >= 0) {
      w.hasColor = true;
      w.color = linkColor;
    } else if (!colors.empty()) {
      w.hasColor = true;
      w.color = colors.back();
    }
    p.words.push_back(w);
    current.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '<') {
      const std::size_t close = text.find('>', i);
      // A bracket that is never closed falls through and is drawn as an ordinary character.
      if (close != std::string::npos) {
        const std::string tag = text.substr(i + 1, close - i - 1);
        i = close;
        // A tag that changes the style ends the word; what follows it without a space is attached to
        // it ("<b>Hi</b>!" is drawn "Hi!").
        if (tag == "b") {
          flush();
          ++boldDepth;
        } else if (tag == "/b") {
          flush();
          if (boldDepth > 0) --boldDepth;
        } else if (tag.rfind("link=", 0) == 0) {
          flush();
          p.links.push_back(Unquote(tag.substr(5)));
          // Each opening tag gets its own index, even when an id repeats.
          link = static_cast<int>(p.links.size()) - 1;
        } else if (tag == "/link") {
          flush();
          link = -1;
        } else if (tag.rfind("color=", 0) == 0) {
          flush();
          Color col;
          // An unreadable colour still pushes an entry, repeating the current colour if there is
          // one, so that its closing tag does not pop an outer colour.
          if (ParseHexColor(Unquote(tag.substr(6)), col)) colors.push_back(col);
          else colors.push_back(colors.empty() ? Color{0.25f, 0.2f, 0.35f, 1} : colors.back());
        } else if (tag == "/color") {
          flush();
          if (!colors.empty()) colors.pop_back();
        }
        // An unknown tag vanishes without ending the word, so the text on both sides of it joins
        // up.
        continue;
      }
    }
    if (c == '\n') {
      flush();
      TextWord br;
      br.lineBreak = true;
      p.words.push_back(br);
      // The first word of a new line counts as unattached, as at the start of the text.
      spaceBefore = true;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      flush();
      spaceBefore = true;
    } else {
      current += c;
    }
  }
  flush();
  return p;
}

}  // namespace

std::vector<TextWord> RichText::Words() const { return Parse(text, bold, linkColor).words; }

std::vector<std::string> RichText::LinkIds() const { return Parse(text, bold, linkColor).links; }

std::string RichText::PlainText() const {
  std::string out;
  for (auto& w : Parse(text, bold, linkColor).words) {
    if (w.lineBreak) {
      out += '\n';
      continue;
    }
    // Runs of spaces come out as one, and none is put at the start of a line or before an attached
    // word.
    if (!out.empty() && out.back() != '\n' && !w.attached) out += ' ';
    out += w.text;
  }
  return out;
}

int RichText::FindIntersectingLink(Vector2 p) const {
  if (!Object() || !Object()->Rect()) return -1;
  const Rect r = Object()->Rect()->WorldRect();
  const float lx = p.x - r.x;
  // Runs are placed from the top-left with y downwards, so y is flipped: in a rect at y 100 with
  // height 200, a point at 280 lies 20 below the top.
  const float ly = (r.y + r.h) - p.y;
  for (const TextRun& run : Layout())
    if (run.link >= 0 && lx >= run.x && lx <= run.x + run.w && ly >= run.y && ly <= run.y + run.h) return run.link;
  return -1;
}

void RichText::Declare(TypeBuilder<RichText>& t) {
  t.Field("text", &RichText::text).Translated(&Language::Tr).Field("fontSize", &RichText::fontSize).Field("color", &RichText::color);
  t.Field("alignment", &RichText::alignment).Field("verticalAlign", &RichText::verticalAlign).Field("bold", &RichText::bold);
  t.Field("raycastTarget", &RichText::raycastTarget).Field("autoHeight", &RichText::autoHeight);
  t.Custom("fits", nullptr, [](const RichText& x) { return nlohmann::json(x.Fits()); });
  t.Field("linkColor", &RichText::linkColor);
}

DRESSUP_REGISTER(RichText)

}  // namespace platform
