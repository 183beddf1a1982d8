// The help area: the maker's help videos from the help site, and the
// support ticket.
#include "core/config.h"
#include "tests/launcher/fixture.h"

namespace launcher {
using namespace core;
namespace {

class Help : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    State().StaffIndex = 101;
    State().StaffName = "Amy Holt";
  }
  // A device whose server comes from the site directory.
  void FromTheDirectory() {
    State().UserLocalIPAddress = 0;
    State().UseSSL = "s";
    // This is the port the tests expect to find again once the help site has been used.
    State().PortNumber = Home().HttpsPort();
  }
  // home2Stand is opened first so that the help area has a screen to go back to; the ticket test
  // finds that name in the posted PreviousScreen.
  void OpenHelp(const std::string& search = "", int autoplay = 0) {
    Drive().Open("home2Stand");
    Drive().Open("help", platform::MakeParams({{"SearchText", search}, {"Autoplay", autoplay}}));
  }
  StandIn before_{"home2Stand"};
};

TEST_F(Help, TheHelpSiteIsAskedUnderItsOwnCodeAndTheHomesAddressComesBack) {
  FromTheDirectory();
  // The help site lives on the demo home too, but the client learns that
  // from the directory.
  OpenHelp();
  EXPECT_EQ(Home().RequestsFor("directme.aspx").at(0).Field("UserCode"), "HLP52938461");
  auto search = Home().RequestsFor("GetCompetencySearch");
  // The size is asserted because search[0] below would read past the end of an empty result.
  ASSERT_EQ(search.size(), 1u);
  EXPECT_EQ(search[0].Query("UCode"), "HLP52938461");
  // The home's own code is back as soon as the search is done, while the help screen is still
  // open.
  EXPECT_EQ(State().SiteCode.Text(), "SIT-DEMO");
  // Lessons show on the first row of each run of one lesson.
  EXPECT_TRUE(Drive().Sees("1. Welcome"));
  EXPECT_TRUE(Drive().Sees("2. Recording care"));
  int lessonLines = 0;
  // Each comparison adds 0 or 1, so the sum counts the rows that show the title. Sees alone could
  // not tell one row from several.
  for (const auto& t : Drive().Texts()) lessonLines += t.text == "1. Welcome";
  EXPECT_EQ(lessonLines, 1);

  // Whatever address the help area was using, leaving it brings the home's back.
  Home().ClearRequests();
  // The port is spoilt on purpose: without this the check below would pass even if leaving the
  // help area restored nothing.
  State().PortNumber = 1;
  Drive().Open("home2Stand");
  EXPECT_EQ(State().PortNumber.Text(), std::to_string(Home().HttpsPort()));
  EXPECT_EQ(State().IPAddress.Text(), "127.0.0.1");
}

TEST_F(Help, AFailedSearchStillGivesTheHomesCodeBack) {
  FromTheDirectory();
  // Two drops cover the first attempt and its repeat; the unreachable-home ticket test below
  // counts two requests for one press.
  Home().Script("GetCompetencySearch", {.drop = true, .times = 2});
  OpenHelp();
  EXPECT_EQ(Drive().Scene(), "problem");
  // The code and port are put back on the failure path too, otherwise later calls would go out
  // under the help site's code.
  EXPECT_EQ(State().SiteCode.Text(), "SIT-DEMO");
  EXPECT_EQ(State().PortNumber.Text(), std::to_string(Home().HttpsPort()));
}

TEST_F(Help, AHelpSiteTheDirectoryDoesNotKnowLeavesAnEmptyUsableScreen) {
  FromTheDirectory();
  // Only the directory's answer is scripted, so the failure comes before there is a help address
  // to search.
  Home().Script("directme.aspx", {.text = "FAILED", .times = 1});
  OpenHelp();
  EXPECT_TRUE(SeesAlert("Invalid Code",
                        "The original site code you entered is invalid.  This may be because your "
                        "account has been removed.  Please contact Tendwick for more information."));
  EXPECT_EQ(Count("GetCompetencySearch"), 0u);
  // The refused lookup must also clear HaltNav, not just show the alert.
  EXPECT_FALSE(State().HaltNav.Truthy());
}

TEST_F(Help, AVideoPlaysAfterTheCountdownOnTheHelpVideoPage) {
  OpenHelp("drink");
  EXPECT_EQ(Home().RequestsFor("GetCompetencySearch").at(0).Param(1), "drink");
  // Nothing is selected yet, so this press must raise the alert and start no countdown.
  Drive().Tap("Watch Video >>");
  EXPECT_TRUE(SeesAlert("Select a Video to Watch", "Please select a video from above to watch."));
  Drive().Tap("OK");
  Drive().Tap("Recording a drink");
  Drive().Tap("Watch Video >>");
  // One second after the press the count still stands at 5 and no page has been opened.
  Drive().Wait(1000);
  EXPECT_TRUE(Drive().Sees("A video will start in: - "));
  EXPECT_TRUE(Drive().Sees("5"));
  EXPECT_TRUE(NewlyOpened().empty());
  // With the second already waited this makes 6500 ms since the press, enough for the count to run
  // out. The address then opened has its hyphens and dots escaped as well, as %2d and %2e.
  Drive().Wait(5500);
  EXPECT_FALSE(Drive().Sees("A video will start in: - "));
  // The video's address is escaped into the page's query.
  EXPECT_EQ(NewlyOpened(), std::vector<std::string>{GetConfig().helpVideoUrl +
                                                    "?VideoURL=https%3a%2f%2fmedia%2etendwick%2eexample%2fhelp%2f"
                                                    "recording%2da%2ddrink%2emp4"});
}

TEST_F(Help, SelectingTheSelectedRowClearsItAndViewAllListsEverything) {
  // The search matches nothing, which leaves a message in place of the list; View All then
  // searches again with an empty text.
  OpenHelp("no such words");
  EXPECT_TRUE(
      Drive().Sees("Sorry, no help videos match your search criteria.  Please try again or select More "
                   "Help in the bottom left of this screen."));
  Drive().Tap("View All");
  EXPECT_EQ(Home().RequestsFor("GetCompetencySearch").back().Param(1), "");
  Drive().Tap("Signing in and out");
  // The first tap selects the row and the second clears it, so Watch Video answers as if no row
  // had ever been touched.
  Drive().Tap("Signing in and out");
  Drive().Tap("Watch Video >>");
  EXPECT_TRUE(Drive().Sees("Select a Video to Watch"));
}

TEST_F(Help, AutoplayStartsTheFirstVideoOfTheFirstListOnly) {
  OpenHelp("What is Tendwick", 1);
  // The same 6500 ms as a countdown started by hand, but here no row or button is tapped.
  Drive().Wait(6500);
  ASSERT_EQ(NewlyOpened().size(), 1u);
  EXPECT_NE(NewlyOpened()[0].find("what%2dis%2dtendwick"), std::string::npos);
  Drive().Tap("Search");
  // This is longer than a whole countdown, so a video started by the second list would have opened
  // by now. NewlyOpened still holds the first address, hence a size of 1 and not 0.
  Drive().Wait(7000);
  EXPECT_EQ(NewlyOpened().size(), 1u);
}

TEST_F(Help, ATicketNeedsThirtyBytesAndGoesBackWithItsReference) {
  OpenHelp();
  Drive().Tap("Report an Issue");
  ASSERT_EQ(Drive().Scene(), "helpMore");
  // Replaces the whole comment. The field is emptied first because Type adds to what is there, and
  // the starting text would otherwise count towards the length.
  auto comment = [&](const std::string& text) {
    Drive().Tap("Edit");
    platform::FocusedTextField().SetText("");
    Drive().Type(text);
    Drive().Tap("OK");
  };
  // 29 bytes are refused before anything is sent; the sentence used further down has 31 and goes
  // through.
  comment(std::string(29, 'x'));
  Drive().Tap("Log Issue");
  EXPECT_TRUE(SeesAlert("Not Enough Detail", "Please tell us more about your issue."));
  Drive().Tap("OK");
  EXPECT_EQ(Count("LogSupportIssue"), 0u);

  comment("The fluid chart shows no total.");
  // Touching the current issue type opens the choices, and the one picked next is posted under the
  // shorter title "New Idea".
  Drive().Tap("Report a possible error in the system");
  Drive().Tap("I have a new idea");
  Drive().Tap("Log Issue");
  // The body is compared whole, so the order of the fields and the escaping of each value are part
  // of what is checked.
  EXPECT_EQ(PostBody("LogSupportIssue"),
            "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&IssueTitle=New Idea&Comments=The%20fluid%"
            "20chart%20shows%20no%20total%2e&StaffID=101&Version=1%2e09&PreviousScreen=home2Stand");
  // The home makes up the reference, so it is read from the newest row of its table before the
  // alert can be compared.
  std::string reference = Home().Query("SELECT Reference FROM SupportIssue ORDER BY IssueID DESC LIMIT 1").at(0).at(0);
  EXPECT_TRUE(SeesAlert("Issue Logged", "You issue has been logged with the following reference: " + reference +
                                            ". A message containing this reference has also been sent to you."));
  EXPECT_EQ(Drive().Scene(), "home2Stand") << "back to the screen before the help area";
}

TEST_F(Help, ATicketReplyHoldingFailedIsARefusal) {
  Drive().Open("helpMore", platform::MakeParams({{"PreviousScreen", "home2"}}));
  // The reply holds both a failure word and COMPLETED; the failure has to win.
  Home().Script("LogSupportIssue", {.text = "Failed - COMPLETED nothing", .times = 1});
  Drive().Tap("Edit");
  // The field is not emptied here, so these words follow the starting text.
  Drive().Type(" and the chart is blank today.");
  Drive().Tap("OK");
  Drive().Tap("Log Issue");
  EXPECT_TRUE(SeesAlert("Registration Failed",
                        "The registration failed with the following reason: Failed - COMPLETED nothing"));
  EXPECT_EQ(Drive().Scene(), "helpMore");
  // The starting text stays part of the comment.
  EXPECT_NE(PostBody("LogSupportIssue").find("Comments=Enter%20your%20comments%20here%2e%2e%2e%20and"),
            std::string::npos);
}

TEST_F(Help, ATicketThatCannotReachTheHomeIsNotSavedAndItsCommentStays) {
  Drive().Open("helpMore", platform::MakeParams({{"PreviousScreen", "home2"}}));
  Home().Script("LogSupportIssue", {.drop = true, .times = 2});
  Drive().Tap("Edit");
  platform::FocusedTextField().SetText("");
  Drive().Type("The fluid chart shows no total.");
  Drive().Tap("OK");
  Drive().Tap("Log Issue");
  // One press sends the ticket twice, the second time after the first went unanswered. Only then
  // does the alert come.
  EXPECT_EQ(Count("LogSupportIssue"), 2u);
  EXPECT_TRUE(SeesAlert("Not Saved",
                        "Your record has not been saved.  There seems to be a problem connecting to "
                        "Tendwick.  Please try again."));
  EXPECT_FALSE(Drive().Sees("Unkown Error"));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().Scene(), "helpMore");
  // The comment must outlive the failure, since the next press sends it without any typing.
  EXPECT_TRUE(Drive().Sees("The fluid chart shows no total."));
  // Tried again, it goes.
  Drive().Tap("Log Issue");
  EXPECT_TRUE(Drive().Sees("Issue Logged"));
}

}  // namespace
}  // namespace launcher
