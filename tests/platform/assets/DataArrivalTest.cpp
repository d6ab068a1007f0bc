// What a screen needs of the data arriving in parts: its own part and every part before it; names no
// part lists came with the first and are always ready, as is everything when nothing is expected.
#include <gtest/gtest.h>

#include "platform/assets/DataArrival.h"
#include "platform/core/ProcessState.h"

namespace {

using platform::DataArrival;

TEST(DataArrivalTest, AUserNeedsItsPartAndEveryPartBefore) {
  platform::ProcessState::ResetAll();
  EXPECT_TRUE(DataArrival::ReadyFor("Menu"));  // nothing expected: all there
  DataArrival::Expect({{"menu", {"Menu"}}, {"dressup", {"DressUp"}}, {"rest", {"Magazine", "Album"}}});
  DataArrival::Arrived("dressup");
  DataArrival::Arrived("no such part");
  const struct {
    const char* user;
    const char* missing;
  } cases[] = {{"Loading", ""}, {"Menu", "menu"}, {"DressUp", "menu"}, {"Album", "menu"}, {"Magazine", "menu"}};
  for (const auto& c : cases) {
    EXPECT_EQ(DataArrival::MissingFor(c.user), c.missing) << c.user;
    EXPECT_EQ(DataArrival::ReadyFor(c.user), std::string(c.missing).empty()) << c.user;
  }
  DataArrival::Arrived("menu");
  EXPECT_TRUE(DataArrival::ReadyFor("DressUp"));
  EXPECT_EQ(DataArrival::MissingFor("Album"), "rest");
  EXPECT_FALSE(DataArrival::AllArrived());
  DataArrival::Arrived("rest");
  EXPECT_TRUE(DataArrival::AllArrived());
  EXPECT_TRUE(DataArrival::ReadyFor("Album"));
  platform::ProcessState::ResetAll();
  EXPECT_TRUE(DataArrival::ReadyFor("Album"));
}

}  // namespace
