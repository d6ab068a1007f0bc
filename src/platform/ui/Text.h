// A plain text label, laid out by one shared rule so that every backend draws the words where the
// headless engine thinks they are (the rich-text link lookup depends on it). The layout wraps lines
// where Unicode's line-breaking rules allow (between words, and inside a word of a language written
// without spaces), runs right to left when the text starts in a right-to-left script (its alignment
// mirrored), and draws the text smaller, down to half its font size, when it would not fit its rect
// otherwise. A backend installs a measuring function for its font (the default assumes an average
// glyph of half the font size).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"

namespace platform {

// One laid-out piece of text, in the label's rect: origin top-left, y down, canvas units.
struct TextRun {
  std::string text;
  float x = 0, y = 0, w = 0, h = 0;
  bool bold = false;
  int link = -1;  // index of the rich-text link it belongs to
  Color color;
  int fontSize = 0;       // the size it is drawn at: the label's, or smaller when that does not fit
  bool attached = false;  // drawn right after the run before it, with no space between
};

// A styled word before layout.
struct TextWord {
  std::string text;
  bool bold = false;
  int link = -1;
  bool hasColor = false;
  Color color;
  bool lineBreak = false;  // a forced line break instead of a word
  // Written onto the word before it with no space between (styled apart, as "<link>terms</link>!"):
  // drawn without a space and kept on one line with it.
  bool attached = false;

  bool operator==(const TextWord&) const = default;
};

class Text : public Behaviour {
 public:
  using MeasureFn = std::function<float(const std::string& text, int fontSize, bool bold)>;

  std::string text;
  int fontSize = 56;
  Color color{0.25f, 0.2f, 0.35f, 1};
  int alignment = 1;      // 0 left, 1 centre, 2 right
  int verticalAlign = 1;  // 0 top, 1 middle, 2 bottom
  bool bold = false;
  // A rim of this colour around every letter (alpha 0: none), for words drawn over pictures, such
  // as a magazine's masthead, which must stand out from whatever is under them.
  Color outline{0, 0, 0, 0};
  bool raycastTarget = false;
  bool autoHeight = false;  // grow the rect's declared height to fit the text (for scroll views)

  bool IsRaycastTarget() const override { return raycastTarget && Enabled(); }
  void Update() override;

  std::vector<TextRun> Layout() const;
  float PreferredHeight() const;
  // True when the text fits its rect at no less than kLeastFitting of its font size: every line
  // within the width and, unless the rect grows to fit (autoHeight), all lines within the height;
  // and its words run into no picture beside them (ClearOfPictures).
  bool Fits() const;
  // No laid-out word overlaps a picture beside the label (a switched-on image of a sibling that
  // does not lie wholly behind the label), nor the part of its parent's picture that words must keep
  // clear of (Image::clearMin / clearMax).
  bool ClearOfPictures() const;
  static constexpr float kLeastFitting = 0.8f;

  // Installs the backend's measuring function (nullptr: the engine's own rule, as after
  // ProcessState::ResetAll).
  static void SetMeasure(MeasureFn fn);
  static float Measure(const std::string& s, int fontSize, bool bold);
  // The engine's own rule, used while no measuring function is installed.
  static float Estimate(const std::string& s, int fontSize, bool bold);
  static float LineHeight(int fontSize) { return static_cast<float>(fontSize) * 1.25f; }

  static void Declare(TypeBuilder<Text>& t);

 protected:
  virtual std::vector<TextWord> Words() const;

 private:
  struct Laid {
    std::vector<TextRun> runs;
    bool fits = true;
  };
  Laid LayoutAt(const std::vector<TextWord>& words, int size, float width, float height) const;
  const std::vector<TextRun>& Cached() const;

  // The last layout, kept while nothing it depends on changes (it is asked for every frame).
  struct Cache {
    std::vector<TextWord> words;
    int fontSize = 0, alignment = 0, verticalAlign = 0;
    bool autoHeight = false, valid = false;
    Color color;
    float width = -1, height = -1;
    unsigned measures = 0;
    std::vector<TextRun> runs;
    bool fits = true;
  };
  mutable Cache cache_;
};

}  // namespace platform
