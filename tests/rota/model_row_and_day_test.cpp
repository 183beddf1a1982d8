// The model editor's row overlay (a member's rota details and the row's
// update, copy and removal) and its day overlay (a day of the four-week
// cycle stepped across the weeks, asked for after a pause).
#include "tests/launcher/fixture.h"
#include "tests/support/first_team.h"
#include "tests/support/page.h"

namespace rota {
using namespace core;
namespace {

// Amy Holt's row of week 2 of the main model.
constexpr const char* kModelRowAndDayAmysWeek2 = "2";

// The row form and the day form are opened directly, with the values the editor would hand them.
// JumpPage beneath does not take ForceRefresh, so the flag can be read after a close and is reset
// by hand where a test needs it again.
class ModelRowAndDayTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    // The names tapped stand on the first page of the staff list.
    driver::SetAsideTheRestOfTheTeam(Home());
    State().StaffIndex = 104;
    State().StaffName = "Helen Marsh";
    State().ForceRefresh = false;
    Drive().Open("JumpPage", platform::MakeParams({{"paramData1", ""}}));
  }
  // The staff number and name can be changed, but the row stays Amy's row 2 whoever is named. The
  // details come by staff number, while update, copy and removal go by pkIndex.
  static void OpenRow(long long staff = 101, const std::string& name = "Amy Holt") {
    Drive().Overlay(
        "rotaUpdateStaff",
        platform::MakeParams(
            {{"StaffIndex", staff}, {"StaffMember", name}, {"RotaWeek", 2}, {"pkIndex", kModelRowAndDayAmysWeek2}}));
  }
  // Week and day both count from 1, with Monday as day 1. The request counts days from 0, so
  // OpenDay(1, 1) asks with ag=0.
  static void OpenDay(int week, int day) {
    platform::List days;
    for (const char* d : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"})
      days.emplace_back(platform::MakeParams({{"Value", d}}));
    Drive().Overlay(
        "rotaModelDayAnalysis",
        platform::MakeParams(
            {{"ModelName", "Nights & Weekends"}, {"RotaWeek", week}, {"WeekDay", day}, {"WeekDays", days}}));
  }
  static void TapBoxBeside(const std::string& caption) { driver::TapField(Drive(), caption); }
  // The display number's box, right of its caption.
  static void TapNumberBox() { driver::TapField(Drive(), "Rota Display Number:"); }
  // Gives the first column of the first row, or an empty string when there is no row. A COUNT
  // always returns a row, so its zero reads "0" and not "".
  static std::string Rows(const std::string& sql) {
    auto rows = Home().Query(sql);
    return rows.empty() ? "" : rows[0][0];
  }
};

TEST_F(ModelRowAndDayTest, UpdateSendsTheNumberShownAndTheMemberChosenOrNone) {
  OpenRow();
  for (const char* shown : {"Amy Holt", "£11.44", "Prefers early shifts", "07700 900131", "3"})
    EXPECT_TRUE(Drive().Sees(shown)) << shown;
  EXPECT_NE(PostBody("GetStaffRotaDetails").find("&SI=101"), std::string::npos);
  // As it came: the number the home gave and no other member.
  Drive().Tap("Update");
  // RI is the row's pkIndex, CI the display number, here the 3 shown on the form, and Sh the
  // member taking over, where 0 means nobody.
  EXPECT_NE(PostBody("UpdateRotaModelRow").find("&RI=2&CI=3&Sh=0"), std::string::npos)
      << PostBody("UpdateRotaModelRow");
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_TRUE(State().ForceRefresh.Truthy());
  // Lowered by hand so that the second update does not start with the flag already up.
  State().ForceRefresh = false;

  // A new number from the wheel and the row handed to Priya Nair.
  OpenRow();
  TapNumberBox();
  EXPECT_TRUE(Drive().Sees("90") || Drive().Sees("5")) << "the wheel of 0 to 90";
  TapNumberBox();
  EXPECT_FALSE(Drive().Sees("OK")) << "a second touch closes the wheel";
  TapNumberBox();
  TapBoxBeside("Change Staff Member:");
  EXPECT_FALSE(Drive().Sees("Priya Nair (Agency Care Assistant)")) << "no list while the wheel is open";
  // The OK closes the wheel, which frees the staff list to open. The wheel was not turned, so the
  // number stays 3, as the request below shows.
  Drive().Tap("OK");
  TapBoxBeside("Change Staff Member:");
  ASSERT_TRUE(Drive().Tap("Priya Nair (Agency Care Assistant)"));
  Drive().Tap("Update");
  EXPECT_NE(PostBody("UpdateRotaModelRow").find("&RI=2&CI=3&Sh=105"), std::string::npos)
      << PostBody("UpdateRotaModelRow");
  // The row keeps its pkIndex and changes its member, so the handover is an update of row 2 and
  // not a new row.
  EXPECT_EQ(Rows("SELECT StaffID FROM RotaModelRow WHERE pkIndex = 2"), "105");
}

TEST_F(ModelRowAndDayTest, TheWheelStandsOnTheNumberOrOnNought) {
  // stored is what the home holds for the member, and shownFirst is what must be sent after the
  // wheel is opened and accepted unturned. 0 and 90 are the two ends of the wheel.
  struct Case {
    const char* stored;
    const char* shownFirst;
  } cases[] = {{"90", "90"}, {"0", "0"}, {"12", "12"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // The number is changed before the form opens, because the form takes it from the details read
    // on opening.
    Home().Query(std::string("UPDATE StaffRecord SET RotaOrder = ") + c.stored + " WHERE StaffID = 101");
    OpenRow();
    TapNumberBox();
    // An unturned wheel hands back the entry it stands on, so CI in the next request reveals where
    // it opened.
    Drive().Tap("OK");
    Drive().Tap("Update");
    EXPECT_NE(PostBody("UpdateRotaModelRow").find(std::string("&CI=") + c.shownFirst + "&Sh=0"), std::string::npos)
        << PostBody("UpdateRotaModelRow");
  }
  // No number from the home: the wheel opens on 0.
  Home().Script("GetStaffRotaDetails", {.text = "101%C2%AC%C2%AC%C2%A311.44%C2%AC%C2%AC%C2%AC%C2%AC"});
  OpenRow();
  Drive().Tap("Update");
  // Untouched, the missing number goes out as an empty CI; once the wheel has been accepted, the
  // same form sends 0.
  EXPECT_NE(PostBody("UpdateRotaModelRow").find("&CI=&Sh=0"), std::string::npos) << "nothing is checked first";
  OpenRow();
  TapNumberBox();
  Drive().Tap("OK");
  Drive().Tap("Update");
  EXPECT_NE(PostBody("UpdateRotaModelRow").find("&CI=0&Sh=0"), std::string::npos);
}

TEST_F(ModelRowAndDayTest, DuplicateAsksNothingAndRemoveAsksFirst) {
  OpenRow();
  Drive().Tap("Remove");
  ASSERT_TRUE(SeesAlert("Remove Row?", "Are you sure you want to remove the entire row?"));
  Drive().Tap("No");
  // The "No" posts nothing and keeps the form, which the next step goes on using.
  EXPECT_EQ(Count("RemoveRotaModelRow"), 0u);
  EXPECT_EQ(Drive().OverlayName(), "rotaUpdateStaff");

  Drive().Tap("Duplicate");
  // Two rows are the original and its copy, made without a question in between.
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM RotaModelRow WHERE ModelName = 'Hollybrook Main Rota' AND Week = 2 "
                 "AND StaffID = 101"),
            "2");
  EXPECT_EQ(Drive().OverlayName(), "");

  // The form opens on pkIndex 2 again, so the original is removed; the copy has a key of its own.
  OpenRow();
  Drive().Tap("Remove");
  Drive().Tap("Yes");
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM RotaModelRow WHERE pkIndex = 2"), "0");
  EXPECT_TRUE(State().ForceRefresh.Truthy());

  // The row is gone: the home refuses, and the form stays as it was.
  State().ForceRefresh = false;
  // The form still opens for the removed row because its details are read by staff number. The
  // home notices the missing row when asked to copy it.
  OpenRow();
  Drive().Tap("Duplicate");
  EXPECT_TRUE(SeesAlert("Error Saving Processing", "There was a processing error.  Please contact support."));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().OverlayName(), "rotaUpdateStaff");
  EXPECT_FALSE(State().ForceRefresh.Truthy());
}

TEST_F(ModelRowAndDayTest, TheMembersPictureIsFetchedOnceThenReadFromTheCache) {
  // The picture is known by its file name, which holds the member's number, so another member's
  // picture would not count.
  auto shown = [] {
    for (const auto& p : Drive().Pictures())
      if (p.text.find("staffimage102") != std::string::npos) return true;
    return false;
  };
  OpenRow(102, "Daniel Okafor");
  EXPECT_TRUE(shown());
  EXPECT_EQ(Count("ShowImage.ashx"), 1u);
  // The page is told whose picture it is, in StaffID as in ImageID.
  const demo::Request asked = Home().RequestsFor("ShowImage.ashx").at(0);
  EXPECT_EQ(asked.Query("ImageType") + " " + asked.Query("ImageID") + " " + asked.Query("StaffID"), "Staff 102 102");
  ASSERT_TRUE(Drive().Tap("closeWindow.png"));
  OpenRow(102, "Daniel Okafor");
  EXPECT_TRUE(shown());
  // The count is still the one from the first opening, since the requests were not cleared in
  // between.
  EXPECT_EQ(Count("ShowImage.ashx"), 1u) << "the second opening uses the file the first saved";

  // A member without a picture: none, and no message.
  ASSERT_TRUE(Drive().Tap("closeWindow.png"));
  // Amy has no picture, and the form must still be built in full without an alert.
  OpenRow(101, "Amy Holt");
  EXPECT_TRUE(Drive().Sees("Change Staff Member:"));
  EXPECT_FALSE(Drive().Sees("Network Connection Error"));
}

TEST_F(ModelRowAndDayTest, TheDayStepsAcrossTheWeeksAndAsksOnceThePauseHasPassed) {
  Home().Query("INSERT INTO RotaModel (ModelName, CreatedOn) VALUES ('Nights & Weekends', date('now'))");
  // week and day are where the form opens, and sent holds the day counted from 0. Three steps from
  // Tuesday, day 2, reach Friday, day 5, which is sent as ag=4; one step back from Monday of week
  // 2 reaches day 7 of week 1, sent as ag=6.
  struct Case {
    const char* name;
    int week, day;
    std::vector<const char*> taps;
    const char* shown;
    const char* sent;  // rn and ag of the one request
  } cases[] = {
      {"across the end of a week", 2, 1, {"<-"}, "Sunday, Rota Week 1", "&rn=1&ag=6"},
      {"the last day goes nowhere", 4, 7, {"->"}, "Sunday, Rota Week 4", "&rn=4&ag=6"},
      {"back from the last day", 4, 7, {"<-"}, "Saturday, Rota Week 4", "&rn=4&ag=5"},
      {"the first day goes nowhere", 1, 1, {"<-"}, "Monday, Rota Week 1", "&rn=1&ag=0"},
      {"three quick steps", 1, 2, {"->", "->", "->"}, "Friday, Rota Week 1", "&rn=1&ag=4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Home().ClearRequests();
    OpenDay(c.week, c.day);
    EXPECT_EQ(Count("GetRotaModelDayAnalysis"), 1u) << "the opening's own request";
    // The opening's request is taken out of the count, so what follows counts the steps' requests
    // alone.
    Home().ClearRequests();
    // Time runs on for 300 ms after each tap, which is shorter than the pause, so three steps in a
    // row still end in one request.
    for (const char* tap : c.taps) Drive().TapAndWatch(tap, 300);
    EXPECT_TRUE(Drive().Sees(c.shown)) << c.shown;
    EXPECT_EQ(Count("GetRotaModelDayAnalysis"), 0u) << "not before the pause";
    Drive().Settle();
    // The expected count is read from the case's name: "nowhere" in it means that no request may
    // follow. A new or renamed case has to keep to that.
    size_t expected = std::string(c.name).find("nowhere") != std::string::npos ? 0u : 1u;
    EXPECT_EQ(Count("GetRotaModelDayAnalysis"), expected);
    if (expected) {
      EXPECT_NE(PostBody("GetRotaModelDayAnalysis").find("&nm=Nights%20%26%20Weekends" + std::string(c.sent)),
                std::string::npos)
          << PostBody("GetRotaModelDayAnalysis");
    }
    // "Continue" only closes: no copy of the week, nothing handed back.
    Drive().Tap("Continue");
    EXPECT_EQ(Drive().OverlayName(), "");
    EXPECT_EQ(Count("CopyRotaWeek"), 0u);
    EXPECT_FALSE(State().ForceRefresh.Truthy());
  }
}

TEST_F(ModelRowAndDayTest, ARefusedDayOrDetailsLeavesACloseThatWorks) {
  Home().Script("GetRotaModelDayAnalysis", {.text = "User Not Active"});
  OpenDay(1, 1);
  EXPECT_TRUE(SeesAlert("Account Not Active"));
  Drive().Tap("OK");
  // A refusal must take down both marks, as the close tapped next has to work.
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_FALSE(State().NetworkCallOn.Truthy());
  ASSERT_TRUE(Drive().Tap("closeWindow.png"));
  EXPECT_EQ(Drive().OverlayName(), "");

  // A web page where data was expected brings the network alert, unlike the account alert for the
  // refusal above.
  Home().Script("GetStaffRotaDetails", {.text = "<html><body>Server Error</body></html>"});
  OpenRow();
  EXPECT_TRUE(SeesAlert("Network Connection Error"));
  Drive().Tap("OK");
  EXPECT_FALSE(Drive().Sees("Change Staff Member:"));
  Drive().Tap("Update");
  EXPECT_EQ(Count("UpdateRotaModelRow"), 0u) << "an unbuilt form sends nothing";
  ASSERT_TRUE(Drive().Tap("closeWindow.png"));
  EXPECT_EQ(Drive().OverlayName(), "");
}

}  // namespace
}  // namespace rota
