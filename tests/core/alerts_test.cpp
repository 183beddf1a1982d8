// Dialogs belong to an owner: an answer reaches only an owner that lives,
// and a shown dialog keeps the hardware keys from the screen beneath.
#include "core/toolkit/alerts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/lifetime.h"
#include "platform/stage.h"
#include "tests/support/driver.h"

namespace core {
namespace {

class Dialogs : public ::testing::Test {
 protected:
  driver::Driver d;
};

TEST_F(Dialogs, AnAnswerReachesOnlyAnOwnerThatStillLives) {
  for (bool ownerLives : {true, false}) {
    SCOPED_TRACE(ownerLives ? "owner lives" : "owner gone");
    int question = 0, alert = 0;
    auto owner = std::make_unique<platform::Lifetime>();
    ShowSimpleQuestion(owner->guard(), "Remove Photo?", "Are you sure you want to remove this photo?",
                       [&](const DialogAnswer& a) { question = a.button; }, {"Remove Photo", "Cancel"});
    if (!ownerLives) owner->End();
    ASSERT_TRUE(d.Tap("Cancel"));
    EXPECT_EQ(question, ownerLives ? 2 : 0);
    EXPECT_FALSE(ShownDialog()) << "the answer closes the dialog either way";

    owner->Renew();
    ShowSimpleAlert(owner->guard(), "Records Saved", "Your records have been saved.",
                    [&](const DialogAnswer& a) { alert = a.button; });
    if (!ownerLives) owner.reset();
    ASSERT_TRUE(d.Tap("OK"));
    EXPECT_EQ(alert, ownerLives ? 1 : 0);
    EXPECT_FALSE(ShownDialog());
  }
}

// Messages that arrive together are read in turn: a "Records Saved" is not
// replaced by the alert that the screen beneath raises as it reloads. One
// that says again what is on show adds nothing; a listener's own next
// dialog comes before those waiting.
TEST_F(Dialogs, DialogsThatArriveTogetherAreShownInTurn) {
  platform::Lifetime owner;
  std::vector<std::string> heard;
  ShowSimpleAlert("Records Saved", "Your records have been saved.");
  ShowSimpleAlert(owner.guard(), "No Active Residents", "No residents could be found for the current screen",
                  [&](const DialogAnswer&) { heard.push_back("gone back"); });
  ShowSimpleAlert("Records Saved", "Your records have been saved.");
  ShowSimpleQuestion(owner.guard(), "Continue?", "Are you sure?", [&](const DialogAnswer& a) {
    heard.push_back("answered " + std::to_string(a.button));
    ShowSimpleAlert("Thank You", "Your answer has been kept.");
  });
  EXPECT_TRUE(d.Sees("Records Saved"));
  EXPECT_FALSE(d.Sees("No Active Residents"));
  ASSERT_TRUE(d.Tap("OK"));
  EXPECT_TRUE(d.Sees("No Active Residents"));
  ASSERT_TRUE(d.Tap("OK"));
  EXPECT_EQ(heard, std::vector<std::string>{"gone back"});
  EXPECT_FALSE(d.Sees("Records Saved")) << "said once";
  ASSERT_TRUE(d.Sees("Are you sure?"));
  ASSERT_TRUE(d.Tap("No"));
  EXPECT_TRUE(d.Sees("Thank You"));
  ASSERT_TRUE(d.Tap("OK"));
  EXPECT_EQ(heard, (std::vector<std::string>{"gone back", "answered 2"}));
  EXPECT_FALSE(ShownDialog());

  // A question whose owner has gone by its turn is not asked.
  auto gone = std::make_unique<platform::Lifetime>();
  ShowSimpleAlert("Records Saved", "Your records have been saved.");
  ShowSimpleQuestion(gone->guard(), "Remove Photo?", "Are you sure?", [](const DialogAnswer&) {});
  gone.reset();
  ASSERT_TRUE(d.Tap("OK"));
  EXPECT_FALSE(ShownDialog());
}

TEST_F(Dialogs, AShownDialogKeepsTheKeysUntilItIsAnswered) {
  platform::Lifetime screen;
  std::string heard;
  platform::AddKeyListener(screen.guard(), [&](const std::string& key, bool down) {
    if (!down) heard += key;
    return true;
  });
  auto press = [](const std::string& key) {
    platform::DispatchKey(key, true);
    platform::DispatchKey(key, false);
  };
  ShowSimpleQuestion(screen.guard(), "Continue?", "Are you sure the information entered is correct?",
                     [](const DialogAnswer&) {});
  press("1");
  press("back");
  EXPECT_EQ(heard, "");
  ASSERT_TRUE(d.Tap("No"));
  press("2");
  EXPECT_EQ(heard, "2");
}

}  // namespace
}  // namespace core
