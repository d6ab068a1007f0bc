#include "platform/ui/Text.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/core/ProcessState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/i18n/Bidi.h"
#include "platform/i18n/Language.h"
#include "platform/i18n/Script.h"
#include "platform/ui/Image.h"

namespace platform {
namespace {
Text::MeasureFn& Measurer() {
  static Text::MeasureFn fn;
  return fn;
}
// Counts the measuring functions installed, so a layout made with another one is redone.
unsigned& MeasureGeneration() {
  static unsigned n = 0;
  return n;
}
// A backend (or a test) installs its measuring function; a reset goes back to the engine's own rule.
const bool kRegistered = ProcessState::Register("Text measure", [] { Text::SetMeasure(nullptr); });
std::size_t Utf8Length(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

void Text::SetMeasure(MeasureFn fn) {
  Measurer() = std::move(fn);
  ++MeasureGeneration();
}

float Text::Measure(const std::string& s, int size, bool boldText) {
  if (Measurer()) return Measurer()(s, size, boldText);
  return Estimate(s, size, boldText);
}

float Text::Estimate(const std::string& s, int size, bool boldText) {
  return static_cast<float>(Utf8Length(s)) * static_cast<float>(size) * (boldText ? 0.56f : 0.52f);
}

std::vector<TextWord> Text::Words() const {
  std::vector<TextWord> words;
  std::string current;
  auto flush = [&] {
    if (!current.empty()) {
      TextWord w;
      w.text = current;
      w.bold = bold;
      words.push_back(w);
    }
    current.clear();
  };
  for (char c : text) {
    if (c == '\n') {
      flush();
      TextWord br;
      br.lineBreak = true;
      words.push_back(br);
    } else if (c == ' ' || c == '\t' || c == '\r') {
      flush();
    } else {
      current += c;
    }
  }
  flush();
  return words;
}

namespace {

// Japanese is written without spaces, and Unicode's rules let a line end between almost any two of its
// characters, inside words too ("順" at one line's end, "に" at the next). A reader expects lines to end
// between phrases: after the kana that close a phrase (particles, endings) and before the kanji or
// katakana that open the next one, or after a comma or full stop. These are the kinds of character
// that rule tells apart.
enum class Kana { Other, Kanji, Hiragana, Katakana, Mark };
Kana KindOf(char32_t c) {
  if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == 0x3005) return Kana::Kanji;
  if (c >= 0x3041 && c <= 0x309F) return Kana::Hiragana;
  if ((c >= 0x30A0 && c <= 0x30FF) || (c >= 0xFF66 && c <= 0xFF9F)) return Kana::Katakana;
  if ((c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF65)) return Kana::Mark;
  return Kana::Other;
}
bool PhraseBoundary(char32_t before, char32_t after) {
  const Kana b = KindOf(before), a = KindOf(after);
  if (b == Kana::Other || a == Kana::Other) return true;  // a Latin word or a digit beside Japanese
  if (b == Kana::Mark) return a != Kana::Mark;
  return b == Kana::Hiragana && (a == Kana::Kanji || a == Kana::Katakana);
}

// Byte offsets inside a word after which Unicode's rules (libunibreak) allow a line to end. With
// `phrasesOnly`, a break between two Japanese characters is kept only between phrases.
std::vector<std::size_t> InnerBreaks(const std::string& word, bool phrasesOnly) {
  static const bool ready = [] {
    init_linebreak();
    return true;
  }();
  (void)ready;
  std::vector<char> brks(word.size());
  set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(word.data()), word.size(), nullptr, brks.data());
  // The characters on either side of each offset where a character starts, for the phrase rule.
  std::vector<char32_t> before(word.size() + 1, 0), after(word.size() + 1, 0);
  if (phrasesOnly) {
    char32_t previous = 0;
    for (std::size_t pos = 0; pos < word.size();) {
      const auto lead = static_cast<unsigned char>(word[pos]);
      const std::size_t len = std::min<std::size_t>(lead < 0xC0   ? 1
                                                    : lead < 0xE0 ? 2
                                                    : lead < 0xF0 ? 3
                                                    : lead < 0xF8 ? 4
                                                                  : 1,
                                                    word.size() - pos);
      const std::vector<char32_t> decoded = Script::Decode(std::string_view(word).substr(pos, len));
      const char32_t c = decoded.empty() ? U'\uFFFD' : decoded.front();
      before[pos] = previous;
      after[pos] = c;
      previous = c;
      pos += len;
    }
  }
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i + 1 < word.size(); ++i) {
    if (brks[i] != LINEBREAK_ALLOWBREAK && brks[i] != LINEBREAK_MUSTBREAK) continue;
    const char32_t b = before[i + 1], a = after[i + 1];
    const bool bothJapanese = Script::Of(b) == ScriptKind::Japanese && Script::Of(a) == ScriptKind::Japanese;
    if (phrasesOnly && bothJapanese && !PhraseBoundary(b, a)) continue;
    at.push_back(i + 1);
  }
  return at;
}

bool WrittenWithoutSpaces(const std::string& word) {
  for (char32_t c : Script::Decode(word))
    if (Script::Of(c) == ScriptKind::Japanese) return true;
  return false;
}

// A line in the order Unicode's bidirectional rules show it. The line's runs and the spaces between
// them are one paragraph of the given direction; each run is cut where the level of its characters
// changes (a number or a Latin name inside Arabic, the full stop after one), the pieces and spaces
// are turned round by rule L2. Returns
// the line's new width. A line with nothing right to left in a left-to-right paragraph is left as it is.
float OrderLine(std::vector<TextRun>& runs, bool rightToLeft, float space) {
  if (runs.empty()) return 0;
  if (!rightToLeft) {
    bool any = false;
    for (const TextRun& r : runs) any = any || Script::HasRightToLeft(r.text);
    if (!any) return runs.back().x + runs.back().w;
  }
  // The paragraph: each run's characters, with a space before every run not attached to the one before.
  struct Item {
    std::size_t run;
    bool space;
    std::u32string text;
    int level;
  };
  std::u32string paragraph;
  std::vector<std::pair<std::size_t, bool>> owner;  // per character: its run, and whether it is a space
  for (std::size_t k = 0; k < runs.size(); ++k) {
    if (k > 0 && !runs[k].attached) {
      paragraph += U' ';
      owner.emplace_back(k, true);
    }
    for (char32_t c : Script::Decode(runs[k].text)) {
      paragraph += c;
      owner.emplace_back(k, false);
    }
  }
  const std::vector<int> levels = Bidi::Levels(paragraph, rightToLeft);
  std::vector<Item> items;
  for (std::size_t i = 0; i < paragraph.size(); ++i) {
    const bool fresh =
        items.empty() || owner[i].second || items.back().space || items.back().run != owner[i].first || items.back().level != levels[i];
    if (fresh) items.push_back({owner[i].first, owner[i].second, {}, levels[i]});
    items.back().text += paragraph[i];
  }
  // A right-to-left piece without right-to-left letters (brackets, "!?", a full stop standing alone)
  // is shaped left to right: it is turned round and its brackets mirrored here. Pieces with Arabic
  // in them are shaped right to left, which does both.
  for (Item& item : items) {
    if (item.level % 2 == 0 || item.space) continue;
    bool letters = false;
    for (char32_t c : item.text) letters = letters || Script::IsRightToLeft(Script::Of(c));
    if (letters) continue;
    std::reverse(item.text.begin(), item.text.end());
    for (char32_t& c : item.text) c = Bidi::Mirrored(c);
  }
  std::vector<int> itemLevels;
  for (const Item& item : items) itemLevels.push_back(item.level);
  // Placed left to right in the order shown; kept in the order written (as the words were), so the
  // first run is still the first word.
  std::vector<TextRun> pieces(items.size());
  std::vector<bool> isPiece(items.size(), false);
  float x = 0;
  const TextRun* left = nullptr;
  for (std::size_t index : Bidi::VisualOrder(itemLevels)) {
    const Item& item = items[index];
    if (item.space) {
      x += space;
      left = nullptr;
      continue;
    }
    TextRun& piece = pieces[index];
    piece = runs[item.run];
    piece.text.clear();
    for (char32_t c : item.text) piece.text += Script::Encode(c);
    if (piece.text != runs[item.run].text) piece.w = Text::Measure(piece.text, piece.fontSize, piece.bold);
    piece.attached = left != nullptr;
    piece.x = x;
    x += piece.w;
    isPiece[index] = true;
    left = &piece;
  }
  std::vector<TextRun> written;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (isPiece[i]) written.push_back(std::move(pieces[i]));
  runs = std::move(written);
  return x;
}

}  // namespace

Text::Laid Text::LayoutAt(const std::vector<TextWord>& words, int size, float width, float height) const {
  struct Line {
    std::vector<TextRun> runs;
    float width = 0;
  };
  Laid laid;
  std::vector<Line> lines(1);
  const float space = Measure(" ", size, false);
  const float lineH = LineHeight(size);
  const float slack = 0.5f;
  auto newRun = [&](const TextWord& w, const std::string& piece, float pw, bool attached) {
    Line& line = lines.back();
    TextRun run;
    run.text = piece;
    run.attached = attached && !line.runs.empty();
    run.x = line.runs.empty() ? 0 : line.width + (run.attached ? 0 : space);
    run.w = pw;
    run.h = lineH;
    run.bold = w.bold;
    run.link = w.link;
    run.color = w.hasColor ? w.color : color;
    run.fontSize = size;
    line.width = run.x + pw;
    line.runs.push_back(std::move(run));
  };
  // A new line. A word attached to the runs before it takes them along (a link and the full stop
  // after it wrap together), unless they are all the line holds.
  auto wrap = [&](bool attached) {
    Line& full = lines.back();
    std::size_t head = full.runs.size();
    if (attached)
      while (head > 0 && full.runs[head - 1].attached) --head;
    std::vector<TextRun> carried;
    if (attached && head > 1) {
      --head;
      carried.assign(full.runs.begin() + static_cast<std::ptrdiff_t>(head), full.runs.end());
      full.runs.resize(head);
      full.width = full.runs.back().x + full.runs.back().w;
    }
    lines.emplace_back();
    Line& next = lines.back();
    for (TextRun& r : carried) {
      r.x = next.runs.empty() ? 0 : next.width + (r.attached ? 0 : space);
      if (next.runs.empty()) r.attached = false;
      next.width = r.x + r.w;
      next.runs.push_back(std::move(r));
    }
  };
  for (const TextWord& w : words) {
    if (w.lineBreak) {
      lines.emplace_back();
      continue;
    }
    const float ww = Measure(w.text, size, w.bold);
    Line* line = &lines.back();
    const float gap = w.attached ? 0 : space;
    const float needed = line->runs.empty() ? ww : line->width + gap + ww;
    const bool breakInside = (ww > width + slack || (needed > width + slack && WrittenWithoutSpaces(w.text)));
    std::vector<std::size_t> breaks = breakInside ? InnerBreaks(w.text, true) : std::vector<std::size_t>{};
    if (breakInside) {
      for (std::size_t k = 0, from = 0; k <= breaks.size(); ++k) {
        const std::size_t to = k < breaks.size() ? breaks[k] : w.text.size();
        if (Measure(w.text.substr(from, to - from), size, w.bold) > width + slack) {
          breaks = InnerBreaks(w.text, false);
          break;
        }
        from = to;
      }
    }
    if (breaks.empty()) {
      if (!line->runs.empty() && needed > width + slack) wrap(w.attached);
      newRun(w, w.text, ww, w.attached);
      continue;
    }
    // Piece by piece: each piece joins the run of the word on this line while it fits.
    std::size_t from = 0;
    bool started = false;
    for (std::size_t k = 0; k <= breaks.size(); ++k) {
      const std::size_t to = k < breaks.size() ? breaks[k] : w.text.size();
      const std::string piece = w.text.substr(from, to - from);
      from = to;
      line = &lines.back();
      if (started) {
        TextRun& last = line->runs.back();
        const std::string joined = last.text + piece;
        const float jw = Measure(joined, size, w.bold);
        if (last.x + jw <= width + slack) {
          last.text = joined;
          last.w = jw;
          line->width = last.x + jw;
          continue;
        }
        lines.emplace_back();
        newRun(w, piece, Measure(piece, size, w.bold), false);
        continue;
      }
      const float pw = Measure(piece, size, w.bold);
      if (!line->runs.empty() && line->width + gap + pw > width + slack) wrap(w.attached);
      newRun(w, piece, pw, w.attached);
      started = true;
    }
  }
  const float total = lineH * static_cast<float>(lines.size());
  if (!autoHeight && total > height + slack) laid.fits = false;
  const bool rtl = [&] {
    std::string all;
    for (const TextWord& w : words) all += w.text + " ";
    return Script::StartsRightToLeft(all);
  }();
  int align = alignment;
  if (rtl && align != 1) align = 2 - align;
  float top = 0;
  if (verticalAlign == 1) top = (height - total) / 2;
  if (verticalAlign == 2) top = height - total;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lines[i].width = OrderLine(lines[i].runs, rtl, space);
    if (lines[i].width > width + slack) laid.fits = false;
    float shift = 0;
    if (align == 1) shift = (width - lines[i].width) / 2;
    if (align == 2) shift = width - lines[i].width;
    for (TextRun r : lines[i].runs) {
      r.x += shift;
      r.y = top + lineH * static_cast<float>(i);
      laid.runs.push_back(std::move(r));
    }
  }
  return laid;
}

const std::vector<TextRun>& Text::Cached() const {
  Vector2 box{600, 200};
  if (Object() && Object()->Rect()) box = Object()->Rect()->RectSize();
  std::vector<TextWord> words = Words();
  Cache& c = cache_;
  if (c.valid && c.words == words && c.fontSize == fontSize && c.alignment == alignment && c.verticalAlign == verticalAlign &&
      c.autoHeight == autoHeight && c.color == color && c.width == box.x && c.height == box.y && c.measures == MeasureGeneration())
    return c.runs;
  c = Cache{};
  c.words = std::move(words);
  c.fontSize = fontSize;
  c.alignment = alignment;
  c.verticalAlign = verticalAlign;
  c.autoHeight = autoHeight;
  c.color = color;
  c.width = box.x;
  c.height = box.y;
  c.measures = MeasureGeneration();
  c.valid = true;
  // The label's own size when it fits, else a step smaller each time, down to half of it.
  constexpr int kSteps = 10;
  for (int k = 0; k <= kSteps; ++k) {
    const float factor = 1.0f - 0.05f * static_cast<float>(k);
    const int size = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * factor)));
    Laid laid = LayoutAt(c.words, size, box.x, box.y);
    if (laid.fits || k == kSteps) {
      c.fits = laid.fits && factor >= kLeastFitting - 1e-4f;
      c.runs = std::move(laid.runs);
      break;
    }
  }
  return c.runs;
}

std::vector<TextRun> Text::Layout() const { return Cached(); }

bool Text::Fits() const {
  Cached();
  return cache_.fits && ClearOfPictures();
}

bool Text::ClearOfPictures() const {
  const GameObject* o = Object();
  if (!o || !o->Rect() || !o->Parent()) return true;
  const Rect box = o->Rect()->WorldRect();
  const Vector2 size = o->Rect()->RectSize();
  if (size.x <= 0 || size.y <= 0) return true;
  // The words' boxes on the canvas (runs are laid out from the label's top-left, y down).
  const float kx = box.w / size.x, ky = box.h / size.y;
  std::vector<Rect> words;
  for (const TextRun& run : Layout()) words.push_back({box.x + run.x * kx, box.y + box.h - (run.y + run.h) * ky, run.w * kx, run.h * ky});
  constexpr float kSlack = 1;  // canvas units: words that only touch a picture's edge are clear of it
  auto overlaps = [&](const Rect& r) {
    for (const Rect& w : words)
      if (w.x + kSlack < r.x + r.w && r.x + kSlack < w.x + w.w && w.y + kSlack < r.y + r.h && r.y + kSlack < w.y + w.h) return true;
    return false;
  };
  auto contains = [](const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w && outer.y + outer.h >= inner.y + inner.h;
  };
  for (const auto& sibling : o->Parent()->Children()) {
    if (sibling.get() == o || !sibling->ActiveSelf() || !sibling->Rect()) continue;
    const auto* image = sibling->GetComponent<Image>();
    if (!image || !image->Enabled() || image->color.a <= 0) continue;
    const Rect picture = sibling->Rect()->WorldRect();
    if (!contains(picture, box) && overlaps(picture)) return false;
  }
  if (const auto* image = o->Parent()->GetComponent<Image>(); image && image->Enabled() && image->HasClearPart() && o->Parent()->Rect()) {
    const Rect p = o->Parent()->Rect()->WorldRect();
    const Rect part{p.x + p.w * image->clearMin.x, p.y + p.h * image->clearMin.y, p.w * (image->clearMax.x - image->clearMin.x),
                    p.h * (image->clearMax.y - image->clearMin.y)};
    if (overlaps(part)) return false;
  }
  return true;
}

float Text::PreferredHeight() const {
  const auto runs = Layout();
  float bottom = 0;
  for (auto& r : runs) bottom = std::max(bottom, r.y + r.h);
  if (verticalAlign != 0 && !runs.empty()) bottom -= runs.front().y;
  return bottom;
}

void Text::Update() {
  if (!autoHeight || !Object()->Rect()) return;
  Object()->Rect()->sizeDelta.y = PreferredHeight();
}

void Text::Declare(TypeBuilder<Text>& t) {
  t.Field("text", &Text::text).Translated(&Language::Tr).Field("fontSize", &Text::fontSize).Field("color", &Text::color);
  t.Field("alignment", &Text::alignment).Field("verticalAlign", &Text::verticalAlign).Field("bold", &Text::bold);
  t.Field("outline", &Text::outline).Field("raycastTarget", &Text::raycastTarget).Field("autoHeight", &Text::autoHeight);
  t.Custom("fits", nullptr, [](const Text& x) { return nlohmann::json(x.Fits()); });
}

DRESSUP_REGISTER(Text)

}  // namespace platform
