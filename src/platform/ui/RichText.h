// A rich-text label: the text may hold <b>...</b>, <color=#rrggbb>...</color> and
// <link="id">...</link> tags (other tags are dropped). Links are drawn in the link colour, and the link
// under a canvas position can be looked up, as the privacy policy's clickable addresses need.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/Text.h"

namespace platform {

class RichText : public Text {
 public:
  Color linkColor{0.15f, 0.45f, 0.9f, 1};

  // Index of the link under a canvas point (origin bottom-left), or -1.
  int FindIntersectingLink(Vector2 canvasPoint) const;
  // Link ids in the order they appear.
  std::vector<std::string> LinkIds() const;
  // The text without any tags.
  std::string PlainText() const;

  static void Declare(TypeBuilder<RichText>& t);

 protected:
  std::vector<TextWord> Words() const override;
};

}  // namespace platform
