// The navigation hold: taken by what a screen waits for, let go however it
// ends, and never the next screen's to lose.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/link/server_link.h"
#include "core/state/hold.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/lifetime.h"
#include "tests/support/driver.h"

namespace core {
namespace {

// One driver serves the whole suite, so its home server and the session state carry over from test
// to test. SetUp and TearDown therefore clear holds, scripted replies and dialogs around each one.
class Holds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { drive_ = new driver::Driver(); }
  static void TearDownTestSuite() { delete drive_; }
  void SetUp() override {
    drive_->StartTest();
    // A hold left from before would make Held true before the test has taken any.
    ReleaseAllHolds();
  }
  void TearDown() override {
    drive_->Home()->ClearScripts();
    ClearDialogs();
  }
  static bool Held() { return State().HaltNav.Truthy(); }

  static driver::Driver* drive_;
  // Requests are guarded by this lifetime, which is new for each test and ends with it.
  platform::Lifetime owner_;
};
driver::Driver* Holds::drive_ = nullptr;

TEST_F(Holds, ARequestHoldsUntilItsReplyWhichMayThenOpenTheNextScreen) {
  drive_->Home()->Script("GetSystemSetting", {.text = "1"});
  // Starts as true so that a reply that is not delivered fails the test as well.
  bool heldInReply = true;
  MakeNetworkCall(owner_.guard(), Holding([&](const NetworkResponseEvent&) { heldInReply = Held(); }),
                  "GetSystemSetting", {"CRModify"});
  EXPECT_TRUE(Held());
  drive_->Settle();
  EXPECT_FALSE(heldInReply) << "let go before the reply is read";
  EXPECT_FALSE(Held());
}

TEST_F(Holds, TwoHeldRequestsHoldUntilBothHaveEnded) {
  drive_->Home()->Script("GetSystemSetting", {.text = "1"});
  std::vector<bool> heldInReplies;
  for (int i = 0; i < 2; ++i)
    MakeNetworkCall(owner_.guard(), Holding([&](const NetworkResponseEvent&) { heldInReplies.push_back(Held()); }),
                    "GetSystemSetting", {"CRModify"});
  drive_->Settle();
  // The first reply gives up its own hold while the second request's is still out, so it sees
  // true; the second sees false.
  EXPECT_EQ(heldInReplies, (std::vector<bool>{true, false}));
  EXPECT_FALSE(Held());
}

// However the request ends, the screen is free after it.
TEST_F(Holds, AFailedRefusedOrDroppedRequestLetsGo) {
  // Each case takes the hold anew, and the hold must be gone after Settle whether or not the
  // callback was heard.
  struct Case {
    const char* what;
    demo::Scripted reply;
    bool ownerGoes;
    bool heard;  // a load lost twice goes to the error screen unheard
  };
  for (const Case& c : {Case{"an error status", {.text = "SUCCESS", .status = 500}, false, true},
                        Case{"a dropped connection, twice", {.drop = true}, false, false},
                        Case{"its screen gone first", {.text = "1", .lateMs = 200}, true, false}}) {
    SCOPED_TRACE(c.what);
    drive_->Home()->Script("GetSystemSetting", c.reply);
    platform::Lifetime owner;
    bool heard = false;
    MakeNetworkCall(owner.guard(), Holding([&](const NetworkResponseEvent&) { heard = true; }), "GetSystemSetting",
                    {"CRModify"});
    ASSERT_TRUE(Held());
    // The reply is 200 ms late, so the owner ends while the request is still open. The callback is
    // not run, and the hold must go without it.
    if (c.ownerGoes) owner.End();
    drive_->Settle();
    EXPECT_EQ(heard, c.heard);
    EXPECT_FALSE(Held());
    ClearDialogs();
    drive_->Home()->ClearScripts();
  }
}

TEST_F(Holds, AnUploadsProgressGoesOnHoldingAndItsEndLetsGo) {
  NetworkResponseEvent seen;
  auto callback = Holding([&](const NetworkResponseEvent& e) { seen = e; });
  callback(NetworkResponseEvent{.phase = "progress", .bytesTransferred = 10});
  // A progress event reaches the callback but is not an end, so the hold stays until the ended
  // phase.
  EXPECT_TRUE(Held());
  callback(NetworkResponseEvent{.phase = "ended"});
  EXPECT_FALSE(Held());
  EXPECT_EQ(seen.phase, "ended");
}

TEST_F(Holds, AHoldFromBeforeTheScreenOpenedOrWasFreedNoLongerCounts) {
  std::function<void()> fade = Holding([] {});
  TakeOpeningHold();
  // Dropping the callback uncalled also ends its hold, but that hold predates the opening one and
  // must not take it away.
  fade = nullptr;
  EXPECT_TRUE(Held()) << "the new screen is not built yet";
  ReleaseAllHolds();
  EXPECT_FALSE(Held());

  // A hold still out when the screen was freed keeps no later hold up.
  std::function<void()> stillOut = Holding([] {});
  ReleaseAllHolds();
  std::function<void()> later = Holding([] {});
  later();
  EXPECT_FALSE(Held());
  // Ending a hold that was already released must change nothing. A bare counter, reset to 0 and
  // then raised and lowered by the later hold, would drop to -1 here.
  stillOut();
  EXPECT_FALSE(Held());

  // Within one screen a fade that ends frees it.
  std::function<void()> shown = Holding([] {});
  EXPECT_TRUE(Held());
  shown();
  EXPECT_FALSE(Held());
}

}  // namespace
}  // namespace core
