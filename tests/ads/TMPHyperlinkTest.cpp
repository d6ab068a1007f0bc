/*
 * Sends pointer clicks straight to a TMPHyperlink and compares the addresses that
 * platform::Application::Opened recorded. Click points on links come from the label's own text
 * layout rather than from fixed numbers. Make fills label and link and has to run before OnLink,
 * which reads the label.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/TMPHyperlink.h"
#include "platform/device/Application.h"
#include "platform/engine/RectTransform.h"
#include "support/EngineFixture.h"

namespace ads::test {
namespace {

class TMPHyperlinkTest : public testing_support::EngineFixture {
 protected:
  void Make(const std::string& text) {
    platform::GameObject* o = Root("Policy");
    o->AddComponent<platform::RectTransform>()->sizeDelta = {900, 600};
    label = o->AddComponent<platform::RichText>();
    label->text = text;
    label->fontSize = 40;
    link = o->AddComponent<TMPHyperlink>();
    Go();
  }
  // The middle of the first laid-out piece of link `index`, on the canvas.
  platform::Vector2 OnLink(int index) const {
    const platform::Rect r = label->Object()->Rect()->WorldRect();
    // Runs measure y downwards from the label's top while the canvas measures it upwards, hence
    // the subtraction: with r.y 100, r.h 600 and a run at y 0, 40 high, the click lands at 100 +
    // 600 - 20 = 680.
    for (const platform::TextRun& run : label->Layout())
      if (run.link == index) return {r.x + run.x + run.w / 2, r.y + r.h - (run.y + run.h / 2)};
    ADD_FAILURE() << "no run of link " << index;
    return {};
  }
  void ClickAt(platform::Vector2 p) {
    platform::PointerEventData e;
    e.position = e.pressPosition = p;
    link->OnPointerClick(e);
  }

  platform::RichText* label = nullptr;
  TMPHyperlink* link = nullptr;
};

TEST_F(TMPHyperlinkTest, AClickOnALinkOpensItsAddress) {
  Make("Read <link=\"https://example.org/a\">one</link> and <link=\"https://example.org/b\">two</link>.");
  EXPECT_EQ(link->text, label);
  EXPECT_TRUE(link->HandlesPointer());
  // The second link goes first, so the recorded order shows that each click opened its own
  // address.
  ClickAt(OnLink(1));
  ClickAt(OnLink(0));
  EXPECT_EQ(platform::Application::Opened(), (std::vector<std::string>{"https://example.org/b", "https://example.org/a"}));
}

TEST_F(TMPHyperlinkTest, AClickOutsideAnyLinkOpensNothing) {
  Make("Plain words <link=\"https://example.org\">here</link>");
  ClickAt({0, 0});
  const platform::Rect r = label->Object()->Rect()->WorldRect();
  // Inside the label's rectangle, near its bottom left corner: being on the label is not enough to
  // open a link.
  ClickAt({r.x + 2, r.y + 2});
  EXPECT_TRUE(platform::Application::Opened().empty());
}

TEST_F(TMPHyperlinkTest, OnlyWebAddressesAreOpened) {
  Make("<link=\"file:///etc/passwd\">local</link> <link=\"javascript:alert(1)\">script</link>");
  ClickAt(OnLink(0));
  ClickAt(OnLink(1));
  EXPECT_TRUE(platform::Application::Opened().empty());
}

TEST_F(TMPHyperlinkTest, AnObjectWithoutALabelIgnoresClicks) {
  link = Root("Bare")->AddComponent<TMPHyperlink>();
  Go();
  EXPECT_EQ(link->text, nullptr);
  // ClickAt needs only link, so label may stay null here.
  ClickAt({10, 10});
  EXPECT_TRUE(platform::Application::Opened().empty());
}

}  // namespace
}  // namespace ads::test
