#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/RectTransform.h"

namespace platform {
namespace {
Text::MeasureFn& Measurer() {
  static Text::MeasureFn fn;
  return fn;
}
std::size_t Utf8Length(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

void Text::SetMeasure(MeasureFn fn) { Measurer() = std::move(fn); }

float Text::Measure(const std::string& s, int size, bool boldText) {
  if (Measurer()) return Measurer()(s, size, boldText);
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

std::vector<TextRun> Text::LayoutWords(const std::vector<TextWord>& words, float width, float height) const {
  struct Line {
    std::vector<TextRun> runs;
    float width = 0;
  };
  std::vector<Line> lines(1);
  const float space = Measure(" ", fontSize, false);
  const float lineH = LineHeight(fontSize);
  for (const TextWord& w : words) {
    if (w.lineBreak) {
      lines.emplace_back();
      continue;
    }
    const float ww = Measure(w.text, fontSize, w.bold);
    Line* line = &lines.back();
    const float needed = line->runs.empty() ? ww : line->width + space + ww;
    if (!line->runs.empty() && needed > width) {
      lines.emplace_back();
      line = &lines.back();
    }
    const float x = line->runs.empty() ? 0 : line->width + space;
    TextRun run;
    run.text = w.text;
    run.x = x;
    run.w = ww;
    run.h = lineH;
    run.bold = w.bold;
    run.link = w.link;
    run.color = w.hasColor ? w.color : color;
    line->runs.push_back(run);
    line->width = x + ww;
  }
  const float total = lineH * static_cast<float>(lines.size());
  float top = 0;
  if (verticalAlign == 1) top = (height - total) / 2;
  if (verticalAlign == 2) top = height - total;
  std::vector<TextRun> out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    float shift = 0;
    if (alignment == 1) shift = (width - lines[i].width) / 2;
    if (alignment == 2) shift = width - lines[i].width;
    for (TextRun r : lines[i].runs) {
      r.x += shift;
      r.y = top + lineH * static_cast<float>(i);
      out.push_back(std::move(r));
    }
  }
  return out;
}

std::vector<TextRun> Text::Layout() const {
  Vector2 size{600, 200};
  if (Object() && Object()->Rect()) size = Object()->Rect()->RectSize();
  return LayoutWords(Words(), size.x, size.y);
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
  const int saved = verticalAlign;
  const float h = PreferredHeight();
  (void)saved;
  Object()->Rect()->sizeDelta.y = h;
}

void Text::Declare(TypeBuilder<Text>& t) {
  t.Field("text", &Text::text).Field("fontSize", &Text::fontSize).Field("color", &Text::color);
  t.Field("alignment", &Text::alignment).Field("verticalAlign", &Text::verticalAlign).Field("bold", &Text::bold);
  t.Field("raycastTarget", &Text::raycastTarget).Field("autoHeight", &Text::autoHeight);
}

DRESSUP_REGISTER(Text)

}  // namespace platform
