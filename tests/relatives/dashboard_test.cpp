// The relatives' dashboard: the configuration read, every element's data
// fetched in row order, the page drawn once; the statements it opens; and
// the navigator into the staff care plan.
#include "admin/two_week_calendar.h"
#include "core/link/server_link.h"
#include "core/relatives.h"
#include "core/toolkit/alerts.h"
#include "platform/display.h"
#include "platform/inspect.h"
#include "platform/lifetime.h"
#include "relatives/dashboard_data.h"
#include "relatives/navigator_rules.h"
#include "tests/relatives/relatives_fixture.h"
#include "tests/support/page.h"

namespace relatives {
namespace {

// Tests the relatives' dashboard from its rules up to its pages. The first tests hand rows made by
// RowsOf straight to the configuration, the data store and the calendar's lines, with no page
// open. DashboardConfig names the next row that needs data, TakeDashboardData files the reply and
// marks that row loaded, and this goes on until no row is left. The later tests open
// FandFDashboard on the fixture's home, where the same loop runs as GetFFDashboardData requests
// before the page is drawn, and then follow its tiles and the navigator into the care plan.
core::Rows RowsOf(std::vector<std::vector<std::string>> rows) {
  core::Rows out;
  for (auto& r : rows) out.Add(core::Row(std::move(r)));
  return out;
}

TEST(DashboardConfig, TheLastRowDecidesAndDetailsCompareExactly) {
  // The columns are the group, the detail, whether it is on, whether it needs data and whether it
  // is loaded. Rows are numbered from 1 over all groups, so the fees balance is row 4 although it
  // is the third dashboard row.
  DashboardConfig dashboard(core::PortalConfig(RowsOf({
      {"Dashboard Element", "Take A Survey", "1", "0", "0"},
      {"Dashboard Element", "Take A Survey", "0", "0", "0"},
      {"View Care Plan", " Summary", "1", "0", "0"},
      {"Dashboard Element", "Fees Account Balance", "1", "1", "0"},
      {"Dashboard Element", "14 Days of Notes", "yes", "1", "0"},
      {"Edit Care Plan", "Life History", "1", "1", "1"},
  })));
  DashboardConfig& config = dashboard;
  // The detail stands there twice, first at 1 and then at 0, and the later row wins.
  EXPECT_FALSE(config.On("Take A Survey"));
  EXPECT_TRUE(config.Config().On("View Care Plan", " Summary"));
  // The leading space is part of the name, so " Summary" and "Summary" are two different details.
  EXPECT_FALSE(config.Config().On("View Care Plan", "Summary"));
  EXPECT_FALSE(config.On("14 Days of Notes")) << "not a number";
  // Row 4 needs data; row 5 is not on; row 6 came loaded.
  EXPECT_EQ(config.NextToFetch(), 4u);
  config.MarkLoaded(4);
  EXPECT_EQ(config.NextToFetch(), std::nullopt);
}

TEST(DashboardConfig, AReplyThatNamesNoRowStillEndsTheRowAsked) {
  DashboardConfig config(core::PortalConfig(RowsOf({{"Dashboard Element", "Display Messages", "1", "1", "0"},
                                                    {"Dashboard Element", "Display Calendar Events", "1", "1", "0"}})));
  DashboardStore store;
  // An empty reply, one that names a row beyond the two there are, and one whose number is not a
  // number. After each of them row 1 must count as done, or the loading would ask for it for ever.
  for (const core::Rows& reply : {core::Rows{}, RowsOf({{"9", "x"}}), RowsOf({{"first", "x"}})}) {
    // Each reply works on its own copy, so that a row marked loaded by one does not help the next.
    DashboardConfig c = config;
    TakeDashboardData(reply, 1, c, store);
    EXPECT_EQ(c.NextToFetch(), 2u);
  }
  // A reply for row 2 that names row 1, loaded already, still ends row 2:
  // otherwise row 2 is asked for again without end.
  {
    DashboardConfig c = config;
    TakeDashboardData(RowsOf({{"1", "42.50"}}), 1, c, store);
    TakeDashboardData(RowsOf({{"1", "42.50"}}), 2, c, store);
    EXPECT_EQ(c.NextToFetch(), std::nullopt);
  }
  // A list whose only row stops after its number is an empty list.
  store.messages = {{"1", "old", "Helen Marsh", "today"}};
  TakeDashboardData(RowsOf({{"1"}}), 1, config, store);
  // The list held an old message before, so being empty now shows that a reply replaces the list
  // and does not add to it.
  EXPECT_TRUE(store.messages.empty());
  TakeDashboardData(RowsOf({{"2", "31", "Fire drill", "Meet at the front", "Today"}}), 2, config, store);
  ASSERT_EQ(store.calendar.size(), 1u);
  // These rows are counted from 1: the list has a size of one and its only row is [1].
  EXPECT_EQ(store.calendar[1][2], "Fire drill");
}

// Only exactly 1 switches a row on, for the dashboard, the navigator and the
// care plan's edit buttons alike.
TEST(PortalConfig, OnlyExactlyOneIsOn) {
  // The value is read as a number and not compared as text, which is why a leading space and "1.0"
  // pass. Among those refused below, 1.5 would pass if it were cut to a whole number and 0.9999 if
  // it were rounded.
  for (const char* on : {"1", " 1", "1.0"}) EXPECT_TRUE(core::PortalSwitchOn(on)) << on;
  // 4294967297 is 1 once cut to 32 bits.
  for (const char* off :
       {"1.5", "0", "", "2", "-1", "yes", "0999999999999999", "4294967297", "1e300", "-1e300", "0.9999"})
    EXPECT_FALSE(core::PortalSwitchOn(off)) << off;
  // The rows have from three to six columns, and a row need not carry the later ones to be read.
  core::PortalConfig config(RowsOf({{"View Care Plan", "Care Notes", "1"},
                                    {"Edit Care Plan", "Memory Box", "1"},
                                    {"Edit Care Plan", "Memory Box", "0"},
                                    {"Edit Care Plan", "Life History", "1.5"},
                                    {"Dashboard Element", "Take A Survey", "1.5", "1"},
                                    {"View Care Plan", "Key Contacts", "2", "0", "0", "3"}}));
  EXPECT_TRUE(config.On("View Care Plan", "Care Notes"));
  EXPECT_FALSE(config.On("Edit Care Plan", "Memory Box")) << "the last row decides";
  EXPECT_FALSE(config.On("Edit Care Plan", "Life History"));
  EXPECT_FALSE(config.On("Edit Care Plan", "Key Contacts")) << "no row";
  DashboardConfig dashboard(config);
  EXPECT_FALSE(dashboard.On("Take A Survey"));
  // The survey's row does ask for data, but being off comes first, so it is not fetched.
  EXPECT_EQ(dashboard.NextToFetch(), std::nullopt) << "a row at 1.5 is not fetched";
  const CarePlanArea* area = FirstViewableArea(
      core::PortalConfig(RowsOf({{"View Care Plan", "Key Contacts", "2"}, {"View Care Plan", "Life History", "1"}})));
  // Stops the test here if no area was found, since the next line reads through the pointer.
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(std::string(area->scene), "carePlan_LifeHistory") << "Key Contacts at 2 is off";
}

TEST(DashboardCalendar, TheRelativesListSaysSoForAnEmptyTodayAndCutsAfterFortyCharacters) {
  auto lines = admin::CalendarLines({}, admin::kRelativesCalendar);
  // No events at all still give one line, so that the list is not left blank.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].detail, "No events scheduled for today.");
  std::string forty = std::string(39, 'a') + "\xC3\xA9";  // forty characters, the last of two bytes
  // The length is counted in characters and not in bytes: this text has 41 bytes but 40 characters
  // and stays whole. With one more it is cut back to its first forty, and the dots come on top of
  // those.
  EXPECT_EQ(admin::ShortDetail(forty, admin::kRelativesCalendar), forty);
  EXPECT_EQ(admin::ShortDetail(forty + "b", admin::kRelativesCalendar), forty + "...");
  auto today = admin::CalendarLines(RowsOf({{"1", "Tea", "", "Today"},
                                            {"2", "Choir", "", "Today"},
                                            {"3", "Film", "", "Friday"},
                                            {"4", "Quiz", "", "Today"}}),
                                    admin::kRelativesCalendar);
  std::vector<std::string> texts;
  for (const auto& l : today) texts.push_back(l.text);
  // A day's heading is set wherever the day differs from that of the line before. The events are
  // not sorted or gathered by day, so Today appears again after Friday: four events and three
  // headings make seven lines.
  EXPECT_EQ(texts, (std::vector<std::string>{"Today", "Tea", "Choir", "Friday", "Film", "Today", "Quiz"}));
}

class Dashboard : public RelativesTest {};

TEST_F(Dashboard, EveryElementIsFetchedInRowOrderAndThePageDrawnOnce) {
  Drive().Open("FandFDashboard");
  // Susan's rows that need data: the two balances, the notes, the calendar
  // and the messages.
  EXPECT_EQ(Asked("GetFFDashboardData", 2), (std::vector<std::string>{"1", "3", "8", "10", "11"}));
  // The fourth parameter names the element; the third request, at(2), is the one for row 8.
  EXPECT_EQ(Asked("GetFFDashboardData", 4).at(2), "14 Days of Notes");
  EXPECT_TRUE(Drive().Sees("Care Dashboard for Edith Carr"));
  EXPECT_TRUE(Drive().Sees("£39.25")) << "her personal allowance";
  EXPECT_TRUE(Drive().Sees("14 Days of Care Notes"));
  EXPECT_TRUE(Drive().Sees("28 Day Calendar"));
  // The time is read from the home's own table, in the form the page uses, so the check holds
  // whatever day the message was sent.
  EXPECT_TRUE(Drive().Sees("Raised by: Helen Marsh - " +
                           Home().Query("SELECT strftime('%d/%m/%Y %H:%M', SentOn) FROM StaffMessage "
                                        "WHERE StaffID = 9001 AND Text LIKE 'Your mother enjoyed%'")[0][0]));
  EXPECT_FALSE(Drive().Sees("Thank you for the flowers.")) << "a message read already";
  for (const char* button : {"ffAddMemory.png", "ffTakeASurvey.png", "ffViewCarePlan.png", "ffAddCareNote.png"})
    EXPECT_TRUE(Drive().Sees(button)) << button;
  EXPECT_FALSE(core::State().HaltNav.Truthy());
}

// A detail cut after forty characters can still be wider than the column:
// it then wraps, and every calendar detail on show fits its box whole.
TEST_F(Dashboard, ACutCalendarDetailFitsItsColumnWhole) {
  Drive().Open("FandFDashboard");
  auto natural = [](const std::string& text, double width) {
    // Measures how tall the text becomes when nothing limits its height, at the same width and
    // with the font and size given here. These must match the calendar's own for the comparison to
    // mean anything.
    platform::DisplayObject probe =
        platform::NewText({.text = text, .width = width, .font = "Poppins-Regular", .size = 13});
    double h = probe.Height();
    // Taken off the stage again, so that the probe is not found among the page's texts.
    probe.Remove();
    return h;
  };
  int cut = 0;
  for (const auto& t : Drive().Texts()) {
    // Keeps to the cut details of the calendar, whose column begins at x 760.
    if (!t.text.ends_with("...") || t.x < 760) continue;
    ++cut;
    // The box on the page must be at least as tall as the text needs; the half allows for
    // rounding.
    EXPECT_GE(t.h + 0.5, natural(t.text, t.w)) << "\"" << t.text << "\" is cut off beyond its \"...\"";
  }
  // Without this the test would pass on a calendar with no cut detail in it at all.
  EXPECT_GT(cut, 0) << "the home's calendar holds a detail longer than forty characters";

  // The lines that wrapped leave no part of a line at the list's foot: it
  // ends on a whole line, shows its bar and scrolls to the rest.
  for (const auto& item : platform::VisibleItems()) {
    if (item.bounds.xMin < 760) continue;
    EXPECT_FALSE(item.clipped) << "\"" << item.text << "\" is cut at the list's foot";
  }
  bool bar = false;
  // The part of the page where the calendar lies. An area counts as its list only if what is shown
  // of it is within this box.
  auto InList = [](const platform::Bounds& b) { return b.xMin >= 760 && b.yMin >= 196 && b.yMax <= 430; };
  for (const auto& area : platform::ScrollAreas())
    if (area.list && InList(area.shown)) bar = area.barShown && area.moreBelow;
  EXPECT_TRUE(bar) << "the calendar goes on below with its bar on show";
  ASSERT_FALSE(Drive().Sees("Residents' coffee morning"));
  Drive().Drag(880, 400, 880, 220);
  // Gives the list time to come to rest, since a drag can leave it still moving.
  Drive().Wait(3000);
  // The event is looked for in its cut form: the text up to "Edi" is exactly forty characters, and
  // the dots follow.
  EXPECT_FALSE(Drive().Sees("Sandra is here from ten until three; Edi...")) << "the list has scrolled";
  EXPECT_TRUE(Drive().Sees("Summer fair")) << "a later line comes into view";
}

TEST_F(Dashboard, OnlyWhatIsSwitchedOnIsDrawnAndATileWithoutItsDetailOpensNothing) {
  // The third value switches a row on and the fourth says that it needs data. Row 1 is on without
  // data, row 3 needs data but is off, and row 4 is both, so it is the one row asked for.
  Configure({{"Dashboard Element", "Fees Account Balance", "1", "0"},
             {"Dashboard Element", "Fees Account Detail", "0", "0"},
             {"Dashboard Element", "Personal Allowance Balance", "0", "1"},
             {"Dashboard Element", "Display Messages", "1", "1"}});
  Drive().Open("FandFDashboard");
  EXPECT_EQ(Asked("GetFFDashboardData", 2), (std::vector<std::string>{"4"}));
  EXPECT_TRUE(Drive().Sees("Current Balance")) << "on, without data: an empty balance";
  EXPECT_FALSE(Drive().Sees("Personal Allowance"));
  EXPECT_FALSE(Drive().Sees("14 Days of Care Notes"));
  EXPECT_FALSE(Drive().Sees("ffAddMemory.png"));
  // The balance has its tile, but the switch for its detail is off, so the tap must neither open
  // the overlay nor ask for the statement.
  Drive().Tap("Current Balance");
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_EQ(Count("GetFeesAccountStatement"), 0u);
}

// Nothing of the configuration is kept between entries: a switch the home
// turns off is gone the next time the dashboard is entered.
TEST_F(Dashboard, EachEntryReadsTheConfigurationAfresh) {
  Drive().Open("FandFDashboard");
  EXPECT_TRUE(Drive().Sees("ffTakeASurvey.png"));
  // 1.5 is used because it counts as off, though it would pass for on if it were cut to a whole
  // number.
  Home().Query("UPDATE PortalConfig SET Enabled = '1.5' WHERE FamilyCode = ?1 AND Detail = 'Take A Survey'",
               {kSusansCode});
  OpenFresh("FandFDashboard");
  // One request for each of the two entries.
  EXPECT_EQ(Count("GetFFConfig"), 2u);
  EXPECT_FALSE(Drive().Sees("ffTakeASurvey.png"));
  EXPECT_TRUE(Drive().Sees("ffAddMemory.png"));
}

TEST_F(Dashboard, TheSurveyButtonStartsTheRelativesSurveyForTheResident) {
  Drive().Open("FandFDashboard");
  ASSERT_TRUE(Drive().Tap("ffTakeASurvey.png"));
  ASSERT_EQ(Drive().Scene(), "surveyHome2");
  // The survey learns whose it is from the parameters handed over with the scene.
  auto params = platform::CurrentScene()->Parameters();
  EXPECT_EQ(platform::Field(params, "OriginSystem").Text(), "FF");
  EXPECT_EQ(platform::Field(params, "RealClientID").Text(), "7");
  EXPECT_EQ(Count("GetFFSurvey"), 1u);
  EXPECT_FALSE(core::ShownDialog()) << "the home answers the relatives' survey";
}

TEST_F(Dashboard, ARefusedAccountStopsLoadingAndTheHeaderStillLeads) {
  Home().Script("GetFFDashboardData", {.text = "User Not Active", .times = 1});
  Drive().Open("FandFDashboard");
  EXPECT_TRUE(SeesAlert("Account Not Active"));
  // The refusal answers the first of Susan's five rows, and the other four are then not asked for.
  EXPECT_EQ(Count("GetFFDashboardData"), 1u) << "nothing more is asked";
  EXPECT_FALSE(Drive().Sees("Care Dashboard for Edith Carr"));
  Drive().Tap("OK");
  // Takes the place of the splash scene and records whether it was opened. It has to be there
  // before Finish is tapped.
  launcher::StandIn splash("splash");
  Drive().Tap("Finish");
  EXPECT_TRUE(splash.WasOpened());
  // Finish signs the relative out as well as leaving the page.
  EXPECT_EQ(core::State().StaffIndex.Text(), "0");
}

TEST_F(Dashboard, EndlessDataRepliesStillEndTheLoading) {
  // Rows 1, 3 and 8 get replies of no use, two empty and one naming a row 77 that does not exist.
  // Rows 10 and 11 are answered by the home. Each reply ends its own row, which makes five
  // requests and no repeat.
  Home().Script("GetFFDashboardData", {.text = "", .times = 2});
  Home().Script("GetFFDashboardData", {.text = "77çnothing", .times = 1});
  Drive().Open("FandFDashboard");
  EXPECT_EQ(Count("GetFFDashboardData"), 5u);
  EXPECT_TRUE(Drive().Sees("Care Dashboard for Edith Carr"));
  EXPECT_FALSE(core::State().HaltNav.Truthy());
}

TEST_F(Dashboard, TheStatementsShowTheFirstRowsBalanceAndPoundsOnFeesAlone) {
  Drive().Open("FandFDashboard");
  Drive().Tap("Personal Allowance");
  ASSERT_EQ(Drive().OverlayName(), "ffPersonalAllowance");
  EXPECT_EQ(Home().RequestsFor("GetPersonalAllowanceStatement").back().Param(1), "7");
  EXPECT_TRUE(Drive().Sees("Current Balance: £39.25"));
  EXPECT_TRUE(Drive().Sees("-14.00")) << "the wash and set, as sent";
  // The allowance statement shows the amounts as they came, while the fees statement puts a pound
  // sign before them, as in "£-38.50".
  EXPECT_FALSE(Drive().Sees("£-14.00"));
  Drive().Tap("Images/closeWindow.png");
  EXPECT_EQ(Drive().OverlayName(), "");
  // The dashboard stays beneath the overlay, so closing it does not enter the page again.
  EXPECT_EQ(Count("GetFFConfig"), 1u) << "closing reloads nothing";

  Home().Script("GetFeesAccountStatement", {.text = "", .times = 1});
  Drive().Tap("Fees Account");
  ASSERT_EQ(Drive().OverlayName(), "ffFeesAccounts");
  // An empty statement has no first row to take a balance from and shows zero.
  EXPECT_TRUE(Drive().Sees("Current Balance: £0.00"));
  EXPECT_TRUE(Drive().Sees("No Fee Account Entries"));
}

TEST_F(Dashboard, TheFeesStatementListsWhatIsNotReconciled) {
  Drive().Open("FandFDashboard");
  Drive().Tap("Fees Account");
  ASSERT_EQ(Drive().OverlayName(), "ffFeesAccounts");
  EXPECT_TRUE(Drive().Sees("Unreconciled Fees Account Entries..."));
  EXPECT_TRUE(Drive().Sees("£-38.50"));
  EXPECT_FALSE(Drive().Sees("Residential care, last month")) << "reconciled";
  // A refused account leaves the title and a close that works.
  Drive().Tap("Images/closeWindow.png");
  // Set before the tile is tapped, since the overlay asks for its statement on opening.
  Home().Script("GetFeesAccountStatement", {.text = "User Not Active", .times = 1});
  Drive().Tap("Fees Account");
  EXPECT_TRUE(SeesAlert("Account Not Active"));
  Drive().Tap("OK");
  Drive().Tap("Images/closeWindow.png");
  EXPECT_EQ(Drive().OverlayName(), "");
}

class RelativesNavigator : public RelativesTest {
 protected:
  static bool SeesPicture(const std::string& name) { return driver::SeesPicture(Drive(), name); }
};

TEST_F(RelativesNavigator, TheFirstEnabledAreaDecidesAndAnUnknownCaptionLeadsHome) {
  struct Case {
    std::vector<std::vector<std::string>> rows;
    std::string scene;
  };
  // In the first case the row named like the group itself is on but is passed over. In the second,
  // rows at 0 or empty are skipped, and the dashboard's row is no area. In the third, "Summary"
  // without its leading space is on but unknown, and it decides: the life history after it is not
  // tried. The fourth differs from a known area by its small letters alone.
  const std::vector<Case> cases = {
      {{{"View Care Plan", "  View Care Plan", "1", "0"}, {"View Care Plan", "Medical Visits", "1", "0"}},
       "carePlan_MedicalVisits"},
      {{{"View Care Plan", "Key Contacts", "0", "0"},
        {"View Care Plan", "Key Contacts", "", "0"},
        {"Dashboard Element", "  View Care Plan", "1", "0"},
        {"View Care Plan", "Life History", "1", "0"}},
       "carePlan_LifeHistory"},
      {{{"View Care Plan", "Summary", "1", "0"}, {"View Care Plan", "Life History", "1", "0"}}, "FandFDashboard"},
      {{{"View Care Plan", "life history", "1", "0"}}, "FandFDashboard"},
      {{}, "FandFDashboard"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    auto rows = c.rows;
    // Puts the button on the dashboard so that it can be tapped. The row belongs to another group
    // and so has no say in which area opens.
    rows.push_back({"Dashboard Element", "  View Care Plan", "1", "0"});
    Configure(rows);
    OpenFresh("FandFDashboard");
    ASSERT_TRUE(Drive().Tap("ffViewCarePlan.png"));
    EXPECT_EQ(Drive().Scene(), c.scene);
  }
}

TEST_F(RelativesNavigator, AnAreaThatStepsBackByItselfIsNotOpenedAgain) {
  Configure({{"View Care Plan", " Summary", "1", "0"}, {"Dashboard Element", "  View Care Plan", "1", "0"}});
  Home().Script("LogCarePlanAccess", {.text = "Access Denied"});
  Drive().Open("FandFDashboard");
  Drive().Tap("ffViewCarePlan.png");
  EXPECT_EQ(Drive().Scene(), "FandFDashboard");
  // A second entry in the log would mean that the navigator had chosen the area again on the way
  // back, and would go on doing so.
  EXPECT_EQ(Count("LogCarePlanAccess"), 1u);
}

TEST_F(RelativesNavigator, TheIncidentAnalysisIsTheResidentsOwn) {
  Configure({{"View Care Plan", "Incident Analysis", "1", "0"}});
  // The navigator is a scene of its own and can be opened without the dashboard; it moves on at
  // once to the area.
  Drive().Open("ffNavigator");
  ASSERT_EQ(Drive().Scene(), "IncidentAnalysis");
  auto params = platform::CurrentScene()->Parameters();
  EXPECT_EQ(platform::Field(params, "Origin").Text(), "2");
  EXPECT_EQ(platform::Field(params, "ResidentID").Text(), "7");
  EXPECT_FALSE(Drive().Sees("Record Incident"));
}

TEST_F(RelativesNavigator, TheCarePlanOffersEditingOnlyWhereTheHomeGrantsItAndTheHomeHoldsToThat) {
  struct Case {
    void (*signIn)();
    bool mayEdit;
    std::string saved;  // what the home answers the life history's save
  };
  for (const Case& c :
       {Case{&RelativesTest::SignIn, true, "SUCCESS"}, Case{&RelativesTest::SignInAsMartin, false, "INVALID ACCESS"}}) {
    SCOPED_TRACE(c.mayEdit ? "Susan" : "Martin");
    // Signs in again for each round, so that the configuration, resident and staff number used
    // below are those of this relative.
    c.signIn();
    OpenFresh("FandFDashboard");
    ASSERT_TRUE(Drive().Tap("ffViewCarePlan.png"));
    ASSERT_EQ(Drive().Scene(), "carePlan_LifeHistory");
    EXPECT_EQ(SeesPicture("EditButtonMedium.png"), c.mayEdit);
    // Whatever the device asks, the home answers for its own resident
    // and refuses a save that the configuration does not grant.
    platform::Lifetime life;
    std::string reply;
    // The body names resident 15 and staff number 104, neither of them the relative's own. The
    // home is to go by who is signed in, whatever the body says.
    core::PostNetworkData(
        life.guard(), [&](const core::NetworkResponseEvent& e) { reply = e.response; },
        "txtClientID=15&txtSectionID=6&txtQuestion=15&txtStaffID=104&txtResponse=Grew%20up%20by%20the%20sea",
        "SaveLifeHistory");
    // The callback fills reply when the answer comes in, so the test has to let time pass before
    // reading it.
    Drive().Wait(100);
    EXPECT_EQ(reply.find("INVALID ACCESS") != std::string::npos, !c.mayEdit) << reply;
    EXPECT_EQ(Home().Query("SELECT COUNT(*) FROM QuestionnaireAnswer WHERE ClientID = 15 AND Response LIKE "
                           "'Grew up%'")[0][0],
              "0")
        << "never Ivy Marchetti's";
    // The answer is looked for under the resident and staff number of the session: one row for
    // Susan, whose save is granted, and none for Martin.
    EXPECT_EQ(Home().Query("SELECT COUNT(*) FROM QuestionnaireAnswer WHERE ClientID = ?1 AND StaffID = ?2 AND "
                           "Response LIKE 'Grew up%'",
                           {core::State().ClientID.Text(), core::State().StaffIndex.Text()})[0][0],
              c.mayEdit ? "1" : "0")
        << "an answer lands in the relative's own resident's record, or not at all";
    core::ClearDialogs();
  }
}

}  // namespace
}  // namespace relatives
