// The pass-through screen opens the screen it is given anew; given none (a
// back entry of the pass-through alone), it leads home instead of standing
// blank with every touch dead.
#include <gtest/gtest.h>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "tests/support/driver.h"

namespace core {
namespace {

class PassThrough : public ::testing::Test {
 protected:
  driver::Driver d;
};

TEST_F(PassThrough, ItOpensItsTargetAndWithoutOneLeadsHome) {
  State().StaffIndex = 101;
  State().StaffName = "Amy Holt";
  LoadScreen("handoverFluid", {.emptyScene = true});
  d.Settle();
  EXPECT_EQ(d.Scene(), "handoverFluid");

  struct Case {
    const char* how;
    std::function<void()> open;
  } cases[] = {
      {"opened without a target", [] { LoadScreen("emptyScene"); }},
      {"a target that is no screen",
       [] {
         LoadScreen("emptyScene", {.params = platform::MakeParams({{"screenName", "noSuchScreen"}})});
       }},
      {"reached back through its own entry",
       [] {
         PushBackEntry("emptyScene", nullptr);
         PushBackEntry("handoverFluid", nullptr);
         GoBack();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    State().HaltNav = platform::Value();
    c.open();
    d.Settle();
    EXPECT_EQ(d.Scene(), "home2");
    EXPECT_FALSE(State().HaltNav.Truthy());
  }

  // With nobody signed in, home is the start.
  State().StaffIndex = 0;
  LoadScreen("emptyScene");
  d.Settle();
  EXPECT_EQ(d.Scene(), "splash");
}

}  // namespace
}  // namespace core
