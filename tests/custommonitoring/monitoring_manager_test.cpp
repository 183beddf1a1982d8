// The administrators' list of monitoring types: its rows and record as
// plain functions, and the screen through the driver against the demo
// home's core and custom types (one a draft, one deactivated).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "custommonitoring/type_records.h"
#include "demo/home.h"
#include "tests/support/driver.h"
#include "tests/support/suite.h"
#include "tests/support/touch_checks.h"

namespace custommonitoring {
namespace {

using core::State;

// Calls the row, heading, grace and panel functions directly, with no driver and no demo home, so
// a failure here points at the wording rules and not at the drawing.
TEST(TypeRecords, ListCellsAndGraceReadAsTheAdministratorSeesThem) {
  // The third field tells the two kinds apart in the active list: the custom type holds "31" there
  // and reads "User Defined", the core type holds "0" and reads "Core Monitoring". The fourth is
  // the count of residents.
  AdminRow custom{"31", "Oral Health Check", "31", "12", ""}, core{"103", "Weight", "0", "20", ""};
  EXPECT_EQ(ListCells(custom, TypeFilter::Active),
            (std::vector<std::string>{"Oral Health Check", "User Defined", "12"}));
  EXPECT_EQ(ListCells(core, TypeFilter::Active)[1], "Core Monitoring");
  // The draft filter reads the same positions differently: the third field is shown as it stands,
  // and the last two change places, so the name comes before the date. A row must therefore be
  // read with the filter it was fetched under.
  AdminRow draft{"50", "Skin Inspection", "Single Form", "27/12/2026 12:07", "Daniel Okafor"};
  EXPECT_EQ(ListCells(draft, TypeFilter::Draft),
            (std::vector<std::string>{"Skin Inspection", "Single Form", "Daniel Okafor", "27/12/2026 12:07"}));
  EXPECT_EQ(ListHeadings(TypeFilter::Active, "Residents").back(), "Assigned Residents");

  // The hours field decides which of the other two speaks. At "0" the postponement is read and the
  // threshold ignored, so {"0", "0", "5"} cannot be postponed. Above zero the threshold is read
  // and the postponement ignored, so {"2", "3", "0"} has no tolerance. With "-1" and nothing else
  // set the text is "Cannot Postpone".
  struct Case {
    std::string subFreqHours, postpone, threshold, text;
  } cases[] = {
      {"0", "0", "5", "Cannot Postpone"},  {"0", "1", "0", "By 1 day"},     {"0", "2", "0", "By 2 days"},
      {"-1", "0", "0", "Cannot Postpone"}, {"2", "3", "0", "No Tolerance"}, {"0.5", "0", "1", "Miss Once"},
      {"4", "0", "2", "Miss Twice"},       {"1", "0", "3", "Miss 3 Times"},
  };
  for (const Case& c : cases) {
    TypeRecord r;
    r.subFreqHours = c.subFreqHours, r.postponeDays = c.postpone, r.hoursThreshold = c.threshold;
    EXPECT_EQ(GraceText(r), c.text) << c.subFreqHours << " " << c.postpone << " " << c.threshold;
  }
  // An empty reply gives no record at all, not a record of blanks, so a caller has to test the
  // result before using it.
  EXPECT_FALSE(ReadTypeRecord(core::Rows{}));
  TypeRecord off;
  EXPECT_EQ(PanelState(off, TypeFilter::Deactivated), TypePanel::Deactivated);
  EXPECT_EQ(PanelState(off, TypeFilter::Draft), TypePanel::Draft);
  // The record's own flag outranks the list it was opened from. While it is off, the filter names
  // the panel; once it is on, the Draft filter no longer counts and the panel is the active one.
  off.active = true;
  EXPECT_EQ(PanelState(off, TypeFilter::Draft), TypePanel::Active);
}

// Signs in a staff member over the demo home. The tests compare three sides of each action: what
// the screen shows, what was posted, and what the home's database holds afterwards.
class MonitoringManager : public driver::DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    auto& s = State();
    // This number comes back as StaffID in the posts checked below, as in "MonID=41&StaffID=104".
    // The session is filled after the base SetUp, so these values stand whatever the base leaves
    // there.
    s.StaffIndex = 104;
    s.StaffName = "Helen Marsh";
    s.ResidentPlural = "Residents";
  }
  static driver::Driver& d() { return *drive_; }
  static demo::Home& home() { return *drive_->Home(); }
  void OpenManager() {
    core::LoadScreen("monitoringManager");
    d().Settle();
  }
  // Taps a type's row and waits for its record.
  void OpenType(const std::string& name) {
    // A missed tap is recorded without ending the test, and the message lists the texts on show
    // and the scene, which tells what the tap met. The early return skips the waits, as no record
    // is on its way.
    if (!d().Tap(name)) {
      std::string seen;
      for (const auto& t : d().Texts()) seen += t.text + " | ";
      ADD_FAILURE() << name << " not tapped; seen: " << seen << " scene " << d().Scene();
      return;
    }
    d().Wait(1000);
    d().Settle();
  }
  // Brings the end of the active list into view.
  void ScrollDown() {
    d().Drag(500, 650, 500, 250);
    // Gives the list time to come to rest before the next tap looks for a row by its position.
    d().Wait(1000);
  }
  // Reads the database and not the screen: "1" is an active type and "2" a deactivated one. The
  // first row is taken unchecked, so the type has to exist in MonitoringType.
  std::string StateOf(int type) {
    return home().Query("SELECT State FROM MonitoringType WHERE TypeID = " + std::to_string(type))[0][0];
  }
  // Cuts the last post of a command down to the part that starts with the type's id, so the fields
  // before it need not be spelled out. The delete command calls the id MonitoringID, the others
  // MonID. The result is "" when nothing was sent.
  std::string LastPost(const std::string& command) {
    auto sent = home().RequestsFor(command);
    if (sent.empty()) return "";
    const std::string& body = sent.back().body;
    // The "&" in the search keeps a longer field name with the same ending from matching, and is
    // dropped again by the +1. When nothing is found the whole body is returned, which then shows
    // in the failed comparison.
    size_t at = body.find("&" + (command == "DeleteMonitoringRecord" ? std::string("MonitoringID") : "MonID") + "=");
    return at == std::string::npos ? body : body.substr(at + 1);
  }
};

// Goes through the active, deactivated and draft lists in turn and opens one record in each,
// because the buttons a record offers depend on its state: deactivate, activate, or delete and
// edit.
TEST_F(MonitoringManager, ListsEachStateAndOpensATypesRecord) {
  OpenManager();
  EXPECT_EQ(home().RequestsFor("GetMonitoringAdminList").back().Param(1), "1");
  EXPECT_TRUE(d().Sees("Assigned Residents"));
  EXPECT_TRUE(d().Sees("Falls Diary"));
  EXPECT_TRUE(d().Sees("User Defined"));
  EXPECT_TRUE(d().Sees("Core Monitoring"));
  EXPECT_FALSE(d().Sees("Skin Inspection")) << "a draft is not active";

  ScrollDown();
  OpenType("Observations");
  auto asked = home().RequestsFor("GetMonitoringRecord");
  // An ASSERT, because the first entry is read straight after. Exactly one request also shows that
  // the tap asked for the record once.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Param(1), "105");
  EXPECT_EQ(asked[0].Param(2), "1");
  EXPECT_TRUE(d().Sees("Monitoring Type Record"));
  EXPECT_TRUE(d().Sees("At set times of day: 08:00 to 10:00, 20:00 to 22:00, day and night."));
  EXPECT_TRUE(d().Sees("Cannot Postpone"));
  EXPECT_TRUE(d().Sees("Deactivate Record"));

  // Drags the opposite way to ScrollDown, bringing the head of the page back before a filter is
  // tapped.
  d().Drag(500, 250, 500, 700);
  d().Wait(1000);
  ASSERT_TRUE(d().Tap("Deactive Only: "));
  EXPECT_FALSE(d().Sees("Monitoring Type Record")) << "a new list closes the record";
  EXPECT_TRUE(d().Sees("Hourly Comfort Round"));
  EXPECT_TRUE(d().Sees("Deactive By"));
  OpenType("Hourly Comfort Round");
  EXPECT_TRUE(d().Sees("Activate Record"));
  EXPECT_TRUE(d().Sees("Helen Marsh"));

  ASSERT_TRUE(d().Tap("Draft Only: "));
  EXPECT_TRUE(d().Sees("Skin Inspection"));
  EXPECT_TRUE(d().Sees("Single Form"));
  OpenType("Skin Inspection");
  EXPECT_TRUE(d().Sees("Delete Record"));
  EXPECT_TRUE(d().Sees("Edit Record"));
  EXPECT_TRUE(d().Sees("Daniel Okafor"));
  ASSERT_TRUE(d().Tap("Close Record"));
  EXPECT_FALSE(d().Sees("Delete Record"));
  // After three lists and three records, none of the requests may have left HaltNav raised.
  EXPECT_FALSE(State().HaltNav.Truthy());
}

// Takes type 41 from state 1 to 2 and back to 1, then deletes draft 50. The steps build on each
// other: Night Checks can be found among the deactivated types because the step before put it
// there.
TEST_F(MonitoringManager, DeactivatesActivatesAndDeletesAgainstTheExactPost) {
  OpenManager();
  OpenType("Behaviour");
  ASSERT_TRUE(d().Tap("Deactivate Record"));
  EXPECT_TRUE(d().Sees("You cannot deactivate a monitoring type if it has assigned residents."));
  ASSERT_TRUE(d().Tap("OK"));
  // The refusal comes from the screen itself. Had the decision been left to the home, a request
  // would be on record here.
  EXPECT_TRUE(home().RequestsFor("DeactivateMonitoring").empty());

  // Night checks run for nobody yet: they can be put away.
  ASSERT_TRUE(d().Tap("Close Record"));
  d().Wait(1000);
  ScrollDown();
  OpenType("Night Checks");
  ASSERT_TRUE(d().Tap("Deactivate Record"));
  d().Wait(1000);
  d().Settle();
  EXPECT_EQ(LastPost("DeactivateMonitoring"), "MonID=41&StaffID=104");
  EXPECT_EQ(StateOf(41), "2");
  EXPECT_FALSE(d().Sees("Night Checks")) << "the list is fetched again";

  ASSERT_TRUE(d().Tap("Deactive Only: "));
  OpenType("Night Checks");
  ASSERT_TRUE(d().Tap("Activate Record"));
  d().Wait(1000);
  d().Settle();
  EXPECT_EQ(LastPost("ActivateMonitoring"), "MonID=41&StaffID=104");
  EXPECT_EQ(StateOf(41), "1");

  ASSERT_TRUE(d().Tap("Draft Only: "));
  OpenType("Skin Inspection");
  ASSERT_TRUE(d().Tap("Delete Record"));
  ASSERT_TRUE(d().Sees("Are you sure you want to delete this monitoring record? "));
  ASSERT_TRUE(d().Tap("Yes"));
  d().Wait(1000);
  d().Settle();
  EXPECT_EQ(LastPost("DeleteMonitoringRecord"), "MonitoringID=50&StaffID=104");
  // A delete is checked by the row being gone from CustomMonitoring, whereas the two steps above
  // changed a State in MonitoringType and kept the row.
  EXPECT_TRUE(home().Query("SELECT * FROM CustomMonitoring WHERE CustMonitoringID = 50").empty());
  EXPECT_FALSE(d().Sees("Skin Inspection"));
}

// Whatever way the home turns the activation down, the alert closes onto the same record with its
// button still there. The loop relies on this, as it goes from one case to the next without
// opening the record again.
TEST_F(MonitoringManager, RefusedPostsKeepTheRecordOpen) {
  OpenManager();
  ASSERT_TRUE(d().Tap("Deactive Only: "));
  OpenType("Hourly Comfort Round");
  // The word ERROR alone does not decide the alert. The plain reply is shown with its own text,
  // while the web page, which holds "ERROR 500", gets the same general title as an empty reply.
  struct Case {
    std::string reply, title;
  } cases[] = {
      {"NAME CLASH", "Activation Failed"},
      {"ERROR: the database is busy", "There was an error completing this process: ERROR: the database is busy"},
      {"<html><body>ERROR 500</body></html>", "Unkown Error"},
      {"", "Unkown Error"},
      {"User Not Active", "Account Not Active"},
  };
  for (const Case& c : cases) {
    home().Script("ActivateMonitoring", {.text = c.reply, .times = 1});
    ASSERT_TRUE(d().Tap("Activate Record")) << c.reply;
    d().Settle();
    EXPECT_TRUE(d().Sees(c.title)) << c.reply;
    ASSERT_TRUE(d().Tap("OK"));
    EXPECT_TRUE(d().Sees("Activate Record")) << c.reply;
  }
  EXPECT_EQ(StateOf(51), "2");
  // The two requests are the opening of the screen and the switch to the deactivated list. A
  // refused post that reloaded the list would raise the count.
  EXPECT_EQ(home().RequestsFor("GetMonitoringAdminList").size(), 2u) << "nothing fetched again";
}

TEST_F(MonitoringManager, UnreadableListsAlertAndTheHeaderStillWorks) {
  // Each literal is copied into a std::string, so the == below compares the text. With a const
  // char* it would compare addresses.
  for (const std::string reply : {"User Not Active", "<!DOCTYPE html><html>Server Error</html>"}) {
    d().Open("JumpPage");
    // Scripted before the screen opens, since opening it is what asks for the list. The visit to
    // JumpPage makes each pass load the manager afresh.
    home().Script("GetMonitoringAdminList", {.text = reply, .times = 1});
    OpenManager();
    EXPECT_TRUE(d().Sees(reply == "User Not Active" ? "Account Not Active" : "Network Connection Error")) << reply;
    ASSERT_TRUE(d().Tap("OK"));
    EXPECT_FALSE(State().HaltNav.Truthy()) << reply;
    EXPECT_FALSE(d().Sees("Monitoring Description"));
  }
  // A refused record leaves the list usable.
  d().Open("JumpPage");
  OpenManager();
  // This time the script comes after the opening, so the list is good and the refusal falls on the
  // record.
  home().Script("GetMonitoringRecord", {.text = "User Not Active", .times = 1});
  OpenType("Behaviour");
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_FALSE(State().HaltNav.Truthy());
  // A second row opens normally, which shows that the one scripted refusal was used up and left
  // nothing blocked.
  OpenType("Weight");
  EXPECT_TRUE(d().Sees("Monitoring Type Record"));
}

TEST_F(MonitoringManager, TheAdministrationMenuLeadsInAndOut) {
  d().Open("JumpPage");
  ASSERT_TRUE(d().Tap("showAdminSections.png"));
  ASSERT_TRUE(d().Tap("Care Records"));
  ASSERT_TRUE(d().Tap("Monitoring Types"));
  d().Settle();
  ASSERT_EQ(d().Scene(), "monitoringManager");
  EXPECT_TRUE(d().Sees("Manage Monitoring Types..."));

  // On this screen the menu is an overlay, so the scene's name stays the same while the overlay's
  // name changes. The picture file names serve as tap targets for buttons without text.
  ASSERT_TRUE(d().Tap("showAdminSections.png"));
  ASSERT_EQ(d().OverlayName(), "adminOverlay");
  ASSERT_TRUE(d().Tap("closeWindow.png"));
  EXPECT_EQ(d().Scene(), "monitoringManager") << "closing the menu opens nothing";

  ASSERT_TRUE(d().Tap("showAdminSections.png"));
  ASSERT_TRUE(d().Tap("Reports"));
  d().Settle();
  EXPECT_EQ(d().Scene(), "reports");
  EXPECT_EQ(State().RecordsChanged.Text(), "0");
}

// The default schedule overlay, opened from a type's record.
class TypeSchedule : public MonitoringManager {
 protected:
  // Gives the last schedule save from its MonID on, or "" when none is on record. Because it looks
  // at the last one, a test that expects no save has to clear the requests first.
  std::string Posted() {
    auto sent = home().RequestsFor("MonitoringSaveFrequencyData");
    if (sent.empty()) return "";
    const std::string& body = sent.back().body;
    size_t at = body.find("&MonID=");
    return at == std::string::npos ? body : body.substr(at + 1);
  }
  // Puts the overlay straight over the list with no record opened, so a test can hand it whatever
  // schedule it wants to see returned.
  void OpenOver(platform::Params params) {
    OpenManager();
    d().Overlay("frequencyOverlay", std::move(params));
    d().Settle();
  }
};

TEST_F(TypeSchedule, SavedFromTheRecordItRedrawsTheRecordAndNotTheList) {
  OpenManager();
  ASSERT_TRUE(d().Tap("Deactive Only: "));
  OpenType("Hourly Comfort Round");
  EXPECT_TRUE(d().Sees("Every hour, on the night shift."));
  EXPECT_TRUE(d().Sees("No Tolerance"));
  // Kept as a count to compare with later. Two lists have been fetched by now, and the point is
  // that the save adds none.
  size_t lists = home().RequestsFor("GetMonitoringAdminList").size();
  // Gives the height of the record's close button, or -1 when it is not on show. The ASSERT_GT
  // below matters: without it, a button missing both before and after would compare as equal. The
  // -1.0 keeps both returns of one type, as the lambda's deduced type needs.
  auto closeAt = [] {
    for (const auto& t : d().Texts())
      if (t.text == "Close Record") return t.y;
    return -1.0;
  };
  double closeBefore = closeAt();
  ASSERT_GT(closeBefore, 0);
  ASSERT_TRUE(d().Tap("Modify..."));
  ASSERT_EQ(d().OverlayName(), "frequencyOverlay");
  EXPECT_TRUE(d().Sees("Set the Monitoring Frequency"));
  EXPECT_TRUE(d().Sees("1 Hour"));
  EXPECT_TRUE(d().Sees("Red Cross Threshold:"));

  // The unit decides which grace is offered: a threshold for hours, a postponement for days.
  // GraceText makes the same split.
  ASSERT_TRUE(d().Tap("In Days"));
  EXPECT_TRUE(d().Sees("Postpone Level:"));
  EXPECT_TRUE(d().Sees("1 Day"));
  ASSERT_TRUE(d().Tap("Save Changes"));
  d().Wait(600);
  // The switch to days posts one day and puts the hours at 0. Fields that do not apply still go,
  // CustomTimes as empty and the threshold as 0, and the night shift goes as TargetShift 2.
  EXPECT_EQ(Posted(),
            "MonID=51&MonType=0&DefaultFreqDays=1&DefaultSubFreqHours=0&CustomTimes=&PostponeDays=0&HoursThreshold=0"
            "&TargetShift=2");
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_EQ(State().RecordsChanged.Text(), "0") << "the screen has acted on the save";
  // One request from opening the record and one from redrawing it after the save.
  EXPECT_EQ(home().RequestsFor("GetMonitoringRecord").size(), 2u);
  EXPECT_EQ(home().RequestsFor("GetMonitoringAdminList").size(), lists);
  EXPECT_TRUE(d().Sees("Every day, on the night shift."));
  // The zeros now read by the days rule: no postponement gives "Cannot Postpone", where the hourly
  // schedule with a threshold of 0 read "No Tolerance".
  EXPECT_TRUE(d().Sees("Cannot Postpone"));
  // The record is drawn again where it stood, its buttons clear of the foot.
  EXPECT_NEAR(closeAt(), closeBefore, 1);
  EXPECT_EQ(driver::CutTexts([](platform::DisplayObject) { return true; }), std::vector<std::string>{});

  // Closed without a save, nothing is asked again.
  ASSERT_TRUE(d().Tap("Modify..."));
  ASSERT_TRUE(d().Tap("closeWindow.png"));
  d().Wait(400);
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_EQ(home().RequestsFor("GetMonitoringRecord").size(), 2u);
  EXPECT_FALSE(State().OverlayShow.Truthy());
  ASSERT_TRUE(d().Tap("Modify...")) << "the record's buttons work again";
  EXPECT_EQ(d().OverlayName(), "frequencyOverlay");
}

TEST_F(TypeSchedule, TimesOffListValuesAndShiftsGoBackAsTheyWere) {
  // CustomTimes is a flat run of starts and ends, here 20:00 to 22:00 and then 08:00 to 10:00. Set
  // times go with -1 in the hours field.
  OpenOver(platform::MakeParams({{"MonID", 105},
                                 {"MonType", 1},
                                 {"DefaultFreqDays", 1},
                                 {"DefaultSubFreqHours", -1},
                                 {"CustomTimes", "20:00;22:00;08:00;10:00;"},
                                 {"PostponeDays", 0},
                                 {"HoursThreshold", 0},
                                 {"TargetShift", 3}}));
  EXPECT_TRUE(d().Sees("20:00"));
  EXPECT_TRUE(d().Sees("08:00"));
  ASSERT_TRUE(d().Tap("Save Changes"));
  d().Wait(600);
  // The colons are sent as %3a and the semicolons as %3b, in lower case. The evening window stays
  // ahead of the morning one, so the times are not sorted on the way.
  EXPECT_EQ(Posted(),
            "MonID=105&MonType=1&DefaultFreqDays=1&DefaultSubFreqHours=-1&CustomTimes=20%3a00%3b22%3a00%3b08%3a00%3b10%"
            "3a00%3b&PostponeDays=0&HoursThreshold=0&TargetShift=3");
  EXPECT_EQ(home().Query("SELECT group_concat(StartTime, ',') FROM MonitoringTypeWindow WHERE TypeID = 105")[0][0],
            "20:00,08:00");

  // Every window taken away: nothing is sent.
  home().ClearRequests();
  OpenOver(platform::MakeParams({{"MonID", 105},
                                 {"MonType", 1},
                                 {"DefaultFreqDays", 1},
                                 {"DefaultSubFreqHours", -1},
                                 {"CustomTimes", "08:00;10:00;"},
                                 {"TargetShift", 3}}));
  // A tap on a window's start takes the window away, and this was the one window given.
  ASSERT_TRUE(d().Tap("08:00"));
  d().Wait(400);
  ASSERT_TRUE(d().Tap("Save Changes"));
  EXPECT_TRUE(d().Sees("No Custom Times"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_TRUE(Posted().empty());

  // 31 days and a shift of 5 are no choices here, and go back unchanged.
  OpenOver(platform::MakeParams({{"MonID", 103},
                                 {"MonType", 1},
                                 {"DefaultFreqDays", 31},
                                 {"DefaultSubFreqHours", 0},
                                 {"PostponeDays", 2},
                                 {"TargetShift", 5}}));
  EXPECT_FALSE(d().Sees("31 Days"));
  EXPECT_TRUE(d().Sees("2 Days"));
  ASSERT_TRUE(d().Tap("Save Changes"));
  d().Wait(600);
  // The overlay sends back a value it has no choice for, instead of moving it to one it can show.
  // CustomTimes and HoursThreshold were not passed in, and go as empty and 0.
  EXPECT_EQ(Posted(),
            "MonID=103&MonType=1&DefaultFreqDays=31&DefaultSubFreqHours=0&CustomTimes=&PostponeDays=2&HoursThreshold=0"
            "&TargetShift=5");
}

TEST_F(TypeSchedule, ARefusedSaveKeepsTheOverlayAndItsChoices) {
  auto params = [] {
    return platform::MakeParams({{"MonID", 110},
                                 {"MonType", 1},
                                 {"DefaultFreqDays", 1},
                                 {"DefaultSubFreqHours", 0.5},
                                 {"HoursThreshold", 3},
                                 {"TargetShift", 3}});
  };
  OpenOver(params());
  EXPECT_TRUE(d().Sees("30 Minutes"));
  EXPECT_TRUE(d().Sees("Miss 3 Times"));
  // The third reply has the word COMPLETED inside a web page and still counts as refused, so
  // finding the word somewhere in a reply is not enough for a save.
  for (const auto& [reply, title] : std::vector<std::pair<std::string, std::string>>{
           {"User Not Active", "Account Not Active"},
           {"FAILED", "Your records have not been saved. Please contact support."},
           {"<html><body>COMPLETED</body></html>", "Your records have not been saved. Please contact support."}}) {
    home().Script("MonitoringSaveFrequencyData", {.text = reply, .times = 1});
    ASSERT_TRUE(d().Tap("Save Changes")) << reply;
    d().Settle();
    EXPECT_TRUE(d().Sees(title)) << reply;
    ASSERT_TRUE(d().Tap("OK"));
    EXPECT_EQ(d().OverlayName(), "frequencyOverlay") << reply;
    EXPECT_TRUE(d().Sees("Miss 3 Times")) << reply;
  }
  EXPECT_EQ(home().Query("SELECT FreqHours FROM MonitoringType WHERE TypeID = 110")[0][0], "0.5");
  EXPECT_NE(State().RecordsChanged.Text(), "2");
}

// The template chooser that "Create New..." opens.
TEST_F(MonitoringManager, ANewTypeStartsFromTheChosenTemplate) {
  OpenManager();
  ASSERT_TRUE(d().Tap("Create New..."));
  ASSERT_EQ(d().OverlayName(), "customMonitoringTemplate");
  EXPECT_TRUE(d().Sees("Select a Monitoring Type as Template:"));
  EXPECT_TRUE(d().Sees("Evening Drinks Round")) << "the first row is chosen";
  EXPECT_FALSE(State().HaltNav.Truthy());
  // The first tap opens the picker through the row it shows, the second chooses from the rows that
  // drop out.
  ASSERT_TRUE(d().Tap("Evening Drinks Round"));
  ASSERT_TRUE(d().Tap("Oral Health Check"));
  ASSERT_TRUE(d().Tap("Continue..."));
  d().Wait(500);
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_EQ(State().newIndex.Text(), "31");
  EXPECT_EQ(State().RecordsChanged.Text(), "0") << "the screen has acted on the choice";
  // The designer is opened with the template: a single-resident form, which
  // it shows but does not design.
  d().Wait(1600);
  EXPECT_EQ(d().Scene(), "customMonitoring");
  EXPECT_EQ(home().RequestsFor("GetCustomMonitoringData").back().Param(1), "31");
  EXPECT_TRUE(d().Sees("This feature is only available within TW Windows."));
  ASSERT_TRUE(d().Tap("OK"));
  ASSERT_TRUE(d().Tap("<< Exit"));
  ASSERT_TRUE(d().Tap("Yes")) << "a copy is unsaved";
  d().Settle();
  ASSERT_EQ(d().Scene(), "monitoringManager");

  // Closed, or refused: nothing opens, and the screen works again.
  ASSERT_TRUE(d().Tap("Create New..."));
  ASSERT_TRUE(d().Tap("closeWindow.png"));
  d().Wait(500);
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_EQ(State().RecordsChanged.Text(), "0");
  // Closing leaves -1, so the 31 of the earlier choice cannot be picked up again.
  EXPECT_EQ(State().newIndex.Text(), "-1");
  home().Script("GetCustomMonitoringList", {.text = "User Not Active", .times = 1});
  ASSERT_TRUE(d().Tap("Create New..."));
  EXPECT_TRUE(d().Sees("Account Not Active"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_FALSE(State().HaltNav.Truthy());
  ASSERT_TRUE(d().Tap("Continue..."));
  d().Wait(500);
  // Closing the chooser also left -1, so the index alone does not tell the two apart. Here the
  // designer opens and asks for -1, where after closing nothing opened.
  EXPECT_EQ(State().newIndex.Text(), "-1");
  d().Wait(1600);
  EXPECT_EQ(d().Scene(), "customMonitoring");
  EXPECT_EQ(home().RequestsFor("GetCustomMonitoringData").back().Param(1), "-1") << "a kind made from nothing";
}

}  // namespace
}  // namespace custommonitoring
