// The error screen: its two views, the report that reaches the home, and
// the hidden reset.
#include <gtest/gtest.h>

#include "core/files/local_files.h"
#include "core/state/session.h"
#include "demo/home.h"
#include "platform/files.h"
#include "tests/support/suite.h"

namespace core {
namespace {

// Each test opens the error screen with chosen parameters, taps as a user would, and checks both
// what is shown and, for reports, what the demo home received.
class Problem : public driver::DemoHomeTest {
 protected:
  static void OpenWith(Params params) { drive_->Open("problem", std::move(params)); }
};

TEST_F(Problem, ASoftwareFailureIsReportedOnceWithItsReference) {
  State().StaffIndex = 101;
  // With httpWork at 0 the software view opens and the report says "Internet Issue: No". The pin
  // is passed in so that its absence from the comments can be checked further down.
  OpenWith(platform::MakeParams({{"eventError", "index out of range###: trace"},
                                 {"httpWork", 0},
                                 {"callType", ""},
                                 {"screen", "bowel"},
                                 {"pin", "2580"}}));
  EXPECT_TRUE(drive_->Sees("Error Occurred with Tendwick"));
  EXPECT_FALSE(drive_->Sees("Test Your Internet"));
  ASSERT_TRUE(drive_->Tap("Report This Error"));
  auto posts = drive_->Home()->RequestsFor("LogSupportIssue");
  ASSERT_EQ(posts.size(), 1u);
  const auto& post = posts[0];
  EXPECT_EQ(post.Field("IssueTitle"), "Runtime Error - Tendwick Mobile");
  EXPECT_NE(post.Field("Comments")
                .find("index out of range###: trace\r\nInternet Issue: No\r\nCall Type: \r\n"
                      "Current Screen: bowel\r\n"),
            std::string::npos);
  EXPECT_NE(post.Field("Comments").find("###BACK TRACE###:"), std::string::npos);
  EXPECT_EQ(post.Field("Comments").find("2580"), std::string::npos) << "a PIN reached the report";
  EXPECT_EQ(post.Field("StaffID"), "101");
  EXPECT_EQ(post.Field("Version"), "1.09");
  // The screen parameter is sent twice, inside the comments and as a field of its own.
  EXPECT_EQ(post.Field("PreviousScreen"), "bowel");
  EXPECT_TRUE(drive_->Sees("Issue Logged"));
  // The alert is closed first so that the second tap reaches the button; that tap is answered on
  // the device and the home's count stays at 1.
  drive_->Tap("OK");
  drive_->Tap("Report This Error");
  EXPECT_TRUE(drive_->Sees("You have already logged this issue.  Please now restart the App."));
  EXPECT_EQ(drive_->Home()->RequestsFor("LogSupportIssue").size(), 1u);
}

// The page's parameters follow the details on one line, each " [key]->value",
// and the screens of the back stack come straight after.
TEST_F(Problem, TheReportCarriesThePageParametersOnOneLine) {
  // The parameters go in with eventError first, yet the report is expected to list them in
  // alphabetical order of their keys.
  OpenWith(platform::MakeParams({{"eventError", "x"}, {"httpWork", 0}, {"callType", ""}, {"screen", "s"}}));
  ASSERT_TRUE(drive_->Tap("Report This Error"));
  auto posts = drive_->Home()->RequestsFor("LogSupportIssue");
  ASSERT_EQ(posts.size(), 1u);
  std::string trace;
  // Every entry is followed by a semicolon, the last one too: screens a and b would give "a;b;".
  for (const auto& entry : State().BackStructure) trace += entry.ScreenName + ";";
  const std::string comments = posts[0].Field("Comments");
  const std::string details = "\r\nx\r\nInternet Issue: No\r\nCall Type: \r\nCurrent Screen: s\r\n";
  size_t at = comments.find(details);
  // Stops here when the details are missing, since adding to npos would wrap round to a
  // meaningless offset for the substr below.
  ASSERT_NE(at, std::string::npos) << comments;
  // Comparing everything after the details, not searching in it, also proves that nothing follows
  // the back trace.
  EXPECT_EQ(comments.substr(at + details.size()),
            "\nPage Params:  [callType]-> [eventError]->x [httpWork]->0 [screen]->s\n###BACK TRACE###:" + trace);
}

// A report the home refused, and one that never reached it (the connection
// failed twice), which is told as such, not as the home's fault.
TEST_F(Problem, ARefusedOrUnsentReportCanBeSentAgain) {
  struct Case {
    demo::Scripted answer;
    std::string title;
    // Requests the home has counted once the second tap succeeds. A refusal is not retried, so 1 +
    // 1 = 2; a dropped connection is tried twice within the first tap, so 2 + 1 = 3.
    size_t sent;
  };
  const std::vector<Case> cases = {{{.text = "ERROR", .times = 1}, "Unkown Error", 2},
                                   {{.drop = true, .times = 2}, "Not Saved", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // The count starts from zero for each case, and the scripted answer is used up by the first
    // tap, which leaves the second to get the home's ordinary reply.
    drive_->Home()->ClearRequests();
    drive_->Home()->Script("LogSupportIssue", c.answer);
    // Another screen between, so that the error screen opens afresh.
    drive_->Open("launcher.screen_error");
    // Opening without any parameters still gives the software view, and a report can be sent from
    // it.
    OpenWith(nullptr);
    EXPECT_TRUE(drive_->Sees("Error Occurred with Tendwick"));
    drive_->Tap("Report This Error");
    EXPECT_TRUE(drive_->Sees(c.title));
    drive_->Tap("OK");
    // The screen must stay open after a failure, and the failed attempt must not count as logged,
    // or the next tap would be turned away as a repeat.
    EXPECT_EQ(drive_->Scene(), "problem");
    drive_->Tap("Report This Error");
    EXPECT_TRUE(drive_->Sees("Issue Logged"));
    EXPECT_EQ(drive_->Home()->RequestsFor("LogSupportIssue").size(), c.sent);
    drive_->Tap("OK");
  }
}

TEST_F(Problem, TheTwentyFirstTouchOnThePictureOffersTheReset) {
  OpenWith(platform::MakeParams({{"httpWork", 1}, {"eventError", "The error is Timed out"}}));
  EXPECT_TRUE(drive_->Sees("Internet Connection Issue"));
  // Both sides of the limit are checked: twenty touches show nothing, and one more brings the
  // offer.
  for (int i = 0; i < 20; ++i) drive_->Tap("sadCloud.png");
  EXPECT_FALSE(drive_->Sees("Reset Device"));
  drive_->Tap("sadCloud.png");
  ASSERT_TRUE(drive_->Sees("Reset Device"));
  drive_->Tap("Yes");
  // Accepting removes the settings file and leads to the start screen.
  EXPECT_FALSE(SettingsFileExists());
  EXPECT_EQ(drive_->Scene(), "splash");
}

}  // namespace
}  // namespace core
