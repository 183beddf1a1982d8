// The PIN pad under a dialog: keys typed while a question is open sign
// nobody in, and a question the pad asked does nothing once it has gone.
#include "core/toolkit/alerts.h"
#include "platform/lifetime.h"
#include "platform/stage.h"
#include "tests/signin/journey.h"
#include "tests/support/tour.h"

namespace signin {
namespace {

class LoginPadUnderADialog : public Journey {
 protected:
  static void Key(const std::string& key) {
    platform::DispatchKey(key, true);
    platform::DispatchKey(key, false);
  }
  void TypeKeys(const std::string& pin) {
    for (char c : pin) Key(std::string(1, c));
    d().Wait(500);
  }
};

TEST_F(LoginPadUnderADialog, APinTypedUnderAnOpenQuestionSignsNobodyIn) {
  Open("login");
  platform::Lifetime asker;
  core::ShowSimpleQuestion(asker.guard(), "Continue?", "Are you sure the information entered is correct?",
                           [](const core::DialogAnswer&) {});
  TypeKeys("1357");
  EXPECT_EQ(Count("Login"), 0u);
  EXPECT_EQ(FilledCircles(), 0);
  EXPECT_EQ(s().StaffIndex.Number(), 0);

  ASSERT_TRUE(d().Tap("No"));
  TypeKeys("1357");
  ASSERT_EQ(Count("Login"), 1u) << "the same keys sign in once the question is answered";
  EXPECT_EQ(s().StaffIndex.Text(), "102");
}

TEST_F(LoginPadUnderADialog, TheOfflineQuestionAnsweredAfterThePadHasGoneDoesNothing) {
  s().WorkingOffline = 1;
  d().Open("login", SignInParams());
  ASSERT_TRUE(d().Sees("Working Offline"));
  // A plain page of the tests' own: the pass-through alone would lead on to
  // the start, which clears the dialogs it finds.
  d().Open(driver::kTourBackdrop);
  ASSERT_TRUE(d().Sees("Override")) << "a dialog stays through a change of screen";
  std::string scene = d().Scene();
  ASSERT_TRUE(d().Tap("Override"));
  EXPECT_EQ(d().Scene(), scene);
  EXPECT_EQ(d().OverlayName(), "") << "the override belongs to the pad, which has gone";
}

}  // namespace
}  // namespace signin
