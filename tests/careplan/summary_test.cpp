// The care plan summary through the driver, against the demo home: the
// ways in, the loading chain and its stops, the resident card's controls,
// "Add Note", the tasks it opens and the monitoring overlays' results.
#include <gtest/gtest.h>

#include <map>

#include "careplan/replies.h"
#include "careplan/summary_rules.h"
#include "core/config.h"
#include "core/navigation/navigation.h"
#include "core/relatives.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/scene.h"
#include "tests/launcher/fixture.h"
#include "tests/support/driver.h"

namespace careplan {
namespace {

using core::State;

TEST(SummaryRules, KeyContactsSettingsDirectionsAndRows) {
  struct Contacts {
    const char* field;
    const char* line;
  };
  // At most two names are shown, and a third turns into "...". The field is split at the commas
  // without trimming, so a space after a comma stays and the joined line has two.
  for (const Contacts& c : {Contacts{"", ""}, Contacts{"Ann", "Ann"}, Contacts{"Ann,Bob", "Ann, Bob"},
                            Contacts{"Ann,Bob,Cy", "Ann, Bob..."}, Contacts{"Ann, Bob", "Ann,  Bob"}})
    EXPECT_EQ(KeyContactsLine(c.field), c.line) << c.field;

  // The reply is read as a number and only exactly 1 hides the incidents: "1.0" does, while "2", a
  // word or an empty reply does not.
  for (auto [reply, hide] : {std::pair{"1", 1}, {"0", 0}, {"", 0}, {"yes", 0}, {"1.0", 1}, {"2", 0}})
    EXPECT_EQ(HideIncidentsSetting(reply), hide) << reply;

  // The summary is unescaped before its entities are read.
  core::Rows rows = CutSummaryReply("7çAnn %26amp; Bob&#x0D;ç");
  EXPECT_EQ(rows[1][2], "Ann & Bob");

  // The configuration is changed in a copy, so it takes effect only once it is set again. The rule
  // takes the start of the address from it.
  core::Config config = core::GetConfig();
  config.directionsUrl = "https://maps.test/dir/";
  core::SetConfig(config);
  std::vector<std::string> fields(20, "");
  // The twentieth field is the destination. Escaping "&" and "=" keeps the text inside that one
  // parameter, where a bare "&" would begin another; slashes and dots are escaped too.
  fields[19] = "AS3 7QD&x=/../";
  EXPECT_EQ(DirectionsAddress(ResidentSummaryRow::From(core::Row(fields))),
            "https://maps.test/dir/?api=1&origin=&destination=AS3%207QD%26x%3d%2f%2e%2e%2f");
  fields[19] = "";
  EXPECT_EQ(DirectionsAddress(ResidentSummaryRow::From(core::Row(fields))),
            "https://maps.test/dir/?api=1&origin=&destination=");
  // Nineteen fields mean the destination is missing altogether, and no address comes back. A field
  // that is there but empty still gives one, with nothing after "destination=".
  fields.resize(19);
  EXPECT_FALSE(DirectionsAddress(ResidentSummaryRow::From(core::Row(fields)))) << "a row without the field";
}

// An overlay of another area, standing in while a test runs: it records how
// it was opened and leaves the screen beneath alone.
class OverlayStandIn {
 public:
  explicit OverlayStandIn(std::string name) : name_(std::move(name)) {
    Opened().erase(name_);
    platform::RegisterScene(name_, [] { return std::make_unique<Recorder>(); });
  }
  // The registration lasts as long as the object, so a test must keep it in scope until its last
  // tap that opens the overlay.
  ~OverlayStandIn() { platform::UnregisterScene(name_); }
  // Gives an empty value if the overlay has not been opened or was opened without this key. After
  // several openings it answers for the latest.
  platform::Value Param(const std::string& key) const {
    auto it = Opened().find(name_);
    return it == Opened().end() ? platform::Value() : platform::Field(it->second, key);
  }

 private:
  struct Recorder final : platform::Scene {
    // A missing parameter table is replaced by an empty one, so an overlay opened without
    // parameters still counts as opened.
    void Create(const platform::Params& params) override {
      Opened()[Name()] = params ? params : std::make_shared<platform::Table>();
    }
  };
  static std::map<std::string, platform::Params>& Opened() {
    static std::map<std::string, platform::Params> opened;
    return opened;
  }
  std::string name_;
};

class Summary : public ::testing::Test {
 protected:
  // Both staff flags are on, so the controls work unless a test lowers a flag to see the refusal.
  void SetUp() override {
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.StaffGuid = "b4e6f802-3c5d-4e7f-9012-3456789abc02";
    s.SeniorFlag = 1;
    s.BasicCareFlag = 1;
    s.ClientID = 7;
  }
  // Goes straight to the summary, past the switcher and the menu. Calling it again builds the
  // screen anew from the state and the scripted replies of that moment.
  void Open() {
    core::LoadScreen("carePlan_Summary", {.emptyScene = true});
    d.Settle();
  }
  // Keeps the order of sending, which the chain's tests compare. Requests to other pages, such as
  // those for pictures, are left out since they are no part of the chain.
  std::vector<std::string> Commands() {
    std::vector<std::string> names;
    for (const auto& r : home().Requests())
      if (r.page.ends_with("TWResponse.aspx")) names.push_back(r.command);
    return names;
  }
  // Reads the first n parameters of the latest request for the command, counting from 1. If none
  // was sent the list is empty, and the comparison fails instead of reaching into nothing.
  std::vector<std::string> Params(const std::string& command, int n) {
    auto r = home().RequestsFor(command);
    if (r.empty()) return {};
    std::vector<std::string> p;
    for (int i = 1; i <= n; ++i) p.push_back(r.back().Param(i));
    return p;
  }
  // Ends the overlay on show with a result, as the overlay itself would.
  void EndOverlay(int code) {
    // The code has to be in place before the overlay is hidden, because the screen beneath reads
    // it as the overlay closes.
    State().RecordsChanged = code;
    platform::HideOverlay(platform::Effect::None, 0);
    d.Settle();
  }
  driver::Driver d;
  demo::Home& home() { return *d.Home(); }
};

TEST_F(Summary, TheHomeTileLeadsThroughTheSwitcherAndTheChainRunsInOrder) {
  d.Open("home2");
  ASSERT_TRUE(d.Tap("View Residents Care Plans"));
  d.Wait(200);
  ASSERT_EQ(d.OverlayName(), "residentSelectOverlay");
  // Drops what the home screen and the switcher asked for, so that the list below begins with the
  // tap on the resident.
  home().ClearRequests();
  ASSERT_TRUE(d.Tap("Edith Carr"));
  ASSERT_EQ(d.Scene(), "carePlan_Summary");
  // The access log comes first because a refusal there must stop everything after it. The
  // resident's card comes last.
  EXPECT_EQ(Commands(), (std::vector<std::string>{"LogCarePlanAccess", "GetResidentSummary", "GetResidentFacts",
                                                  "GetResidentTaskList2", "GetClientManageMonitoring",
                                                  "GetCarePlan_Notes", "GetSystemSetting", "GetCarePlan_Client"}));
  EXPECT_EQ(Params("LogCarePlanAccess", 3), (std::vector<std::string>{"102", "7", "Summary"}));
  EXPECT_EQ(Params("GetResidentSummary", 1), std::vector<std::string>{"7"});
  EXPECT_EQ(Params("GetCarePlan_Notes", 2), (std::vector<std::string>{"7", "3"}));
  EXPECT_EQ(Params("GetSystemSetting", 1), std::vector<std::string>{"CarePlan_HideIncidents"});
  EXPECT_EQ(home().Query("SELECT Section FROM CarePlanAccess ORDER BY AccessID DESC LIMIT 1")[0][0], "Summary");
  auto& s = State();
  EXPECT_EQ(s.cplanIndex.Text(), "10");
  EXPECT_EQ(s.ClientName.Text(), "Edith Carr");
  EXPECT_EQ(s.HideIncidents.Text(), "0");
  EXPECT_FALSE(s.HaltNav.Truthy());
  for (const char* seen :
       {"Room 4, Rowan Wing", "Susan Carr (daughter), James Carr (son)...", "Fast Facts", "Known As", "Edie",
        "Care Notes", "Add Note", "Outstanding Tasks", "Weekly home safety check", "Do Not Resuscitate"})
    EXPECT_TRUE(d.Sees(seen)) << seen;
  EXPECT_FALSE(d.Sees("View Directions")) << "Edith lives here";
  // A long fast fact wraps onto a second line of its row, in the row's face.
  bool allergies = false;
  for (const auto& t : d.Texts())
    if (t.text == "Penicillin; sticking plasters") {
      allergies = true;
      EXPECT_GT(t.h, 30) << "on two lines, not squeezed onto one";
    }
  EXPECT_TRUE(allergies);

  // From the section menu the summary comes again, its own opening logged.
  ASSERT_TRUE(d.Tap("Care Plan Options"));
  home().ClearRequests();
  ASSERT_TRUE(d.Tap("Summary"));
  ASSERT_EQ(d.Scene(), "carePlan_Summary");
  EXPECT_EQ(home().RequestsFor("LogCarePlanAccess").size(), 2u) << "the menu's and the summary's";
  EXPECT_EQ(home().RequestsFor("GetResidentSummary").size(), 1u);
}

TEST_F(Summary, TheDemonstrationSiteLogsNothingARefusalGoesBackAndASwitchReloadsWithoutALog) {
  launcher::StandIn before("test.before");
  d.Open("test.before");
  auto& s = State();
  std::string site = s.SiteCode.Text();
  s.SiteCode = core::GetConfig().demoSiteCode;
  Open();
  EXPECT_TRUE(home().RequestsFor("LogCarePlanAccess").empty());
  EXPECT_EQ(home().RequestsFor("GetResidentSummary").size(), 1u);
  // Logging has to be on again for the next part: a refusal can only arrive as the reply to the
  // log request.
  s.SiteCode = site;

  // Refused: nothing more is asked, and the user is back where they were.
  home().ClearRequests();
  // Makes the plain screen the one before the summary, so that going back has a known place to
  // end.
  d.Open("test.before");
  home().Script("LogCarePlanAccess", {.text = "Access Denied", .times = 1});
  Open();
  EXPECT_EQ(d.Scene(), "test.before");
  EXPECT_TRUE(home().RequestsFor("GetResidentSummary").empty());
  EXPECT_FALSE(s.HaltNav.Truthy());

  // Another resident chosen with the tab: the chain again, for them, unlogged.
  Open();
  home().ClearRequests();
  ASSERT_TRUE(d.Tap("Available Residents"));
  ASSERT_EQ(d.OverlayName(), "residentSelectOverlay");
  ASSERT_TRUE(d.Tap("Arthur Bellamy"));
  EXPECT_EQ(d.Scene(), "carePlan_Summary");
  EXPECT_TRUE(home().RequestsFor("LogCarePlanAccess").empty());
  EXPECT_EQ(Params("GetResidentSummary", 1), std::vector<std::string>{"19"});
  EXPECT_EQ(State().ClientName.Text(), "Arthur Bellamy");
  EXPECT_TRUE(d.Sees("Julie Bellamy (daughter)"));
  EXPECT_FALSE(d.Sees("Susan Carr (daughter), James Carr (son)..."));
}

TEST_F(Summary, AnEmptySummaryAnInactiveAccountAndTheIncidentsSettingStopOrSetAsTheyShould) {
  // The summary is the first reply after the log. When it is empty the chain ends there, so the
  // facts are not asked for, and navigation is released again.
  home().Script("GetResidentSummary", {.text = "", .times = 1});
  Open();
  EXPECT_TRUE(d.Sees("No Summary Found"));
  EXPECT_TRUE(home().RequestsFor("GetResidentFacts").empty());
  EXPECT_FALSE(State().HaltNav.Truthy());
  core::ClearDialogs();

  home().ClearRequests();
  // Stops the chain in its middle. The facts have already arrived by then but are not shown,
  // because drawing waits until the chain has gone through.
  home().Script("GetClientManageMonitoring", {.text = "User Not Active", .times = 1});
  Open();
  EXPECT_TRUE(d.Sees("Account Not Active"));
  EXPECT_TRUE(home().RequestsFor("GetCarePlan_Notes").empty());
  EXPECT_FALSE(d.Sees("Fast Facts")) << "nothing drawn";
  EXPECT_FALSE(State().HaltNav.Truthy());
  core::ClearDialogs();

  home().Script("GetSystemSetting", {.text = "1", .times = 1});
  Open();
  EXPECT_EQ(State().HideIncidents.Text(), "1");
}

TEST_F(Summary, AResidentAtHomeHasDirectionsAndTheCarersLinesAndTheCardsControlsOpenTheirOverlays) {
  core::Config config = core::GetConfig();
  config.directionsUrl = "https://maps.test/dir/";
  core::SetConfig(config);
  State().ClientID = 30;
  Open();
  for (const char* seen :
       {"14 Orchard Rise, Kenley, Ashford", "View Directions", "Key Safe: Box by the back door, code 4172",
        "Contact Number: 01632 960 744", "Email: evelyn.sutcliffe@example.org", "Mobile: 07700 900 218"})
    EXPECT_TRUE(d.Sees(seen)) << seen;
  // The line for the date of arrival is left out for someone living at home. The date is read from
  // the demo home so that the check does not depend on its exact value.
  EXPECT_FALSE(
      d.Sees("Date of Arrival: " + home().Query("SELECT DOA FROM ResidentDetailsRow WHERE ClientID = 30")[0][0]));
  ASSERT_TRUE(d.Tap("View Directions"));
  ASSERT_FALSE(d.Opened().empty());
  EXPECT_EQ(d.Opened().back(), "https://maps.test/dir/?api=1&origin=&destination=AS3%207QD");

  OverlayStandIn dnr("DNRNotes2"), info("careReviewInfo");
  ASSERT_TRUE(d.Tap("Always Resuscitate"));
  ASSERT_EQ(d.OverlayName(), "DNRNotes2");
  EXPECT_EQ(dnr.Param("clientID").Text(), "30");
  // The overlay is handed the summary's rows: the first row's second field, both counted from 0
  // here, is the resident's name.
  EXPECT_EQ(dnr.Param("data").AsList().at(0).AsList().at(1).Text(), "Evelyn Sutcliffe");
  EndOverlay(0);
  ASSERT_TRUE(d.Tap("More Info"));
  ASSERT_EQ(d.OverlayName(), "careReviewInfo");
  EXPECT_EQ(info.Param("sectionID").Text(), "19");
  EndOverlay(0);
  // Both overlays were closed with 0, no result, and the flag that one is showing must not stay
  // behind.
  EXPECT_FALSE(State().OverlayShow.Truthy());

  // No care review yet: the alert, and the user stays.
  State().ClientID = 33;
  Open();
  ASSERT_TRUE(d.Tap("View Care Review"));
  EXPECT_TRUE(d.Sees("No Care Review"));
  EXPECT_TRUE(d.Sees("A Care Review has not yet been created for this resident."));
  EXPECT_EQ(d.Scene(), "carePlan_Summary");
}

TEST_F(Summary, AddNoteMapsTheStaffRecordAndKeepsAnIndexStoredByAnOtherSiteSwitch) {
  launcher::StandIn note("generalNote");
  struct Case {
    int stored;
    const char* reply;
    const char* staffIndex;
    const char* storedAfter;
    bool opens;
  };
  // A stored index of 0 is filled with 102, while a stored 101 is kept. When the staff record
  // cannot be mapped, both indexes stay as they were, an alert appears and the note does not open.
  for (const Case& c : {Case{0, nullptr, "102", "102", true}, Case{101, nullptr, "102", "101", true},
                        Case{0, "No Staff Record", "102", "0", false}}) {
    auto& s = State();
    // Both indexes are set on each round, since a tap on "Add Note" may have changed them in the
    // round before.
    s.StaffIndex = 102;
    s.StoredStaffIndex = c.stored;
    s.ClientGuid = "5e0b7c1a-93d2-4f6e-8a15-c2d4e6f80a17";
    if (c.reply) home().Script("Staff_ConvertStaffGuid", {.text = c.reply, .times = 1});
    Open();
    ASSERT_TRUE(d.Tap("Add Note"));
    EXPECT_EQ(Params("Staff_ConvertStaffGuid", 1), std::vector<std::string>{"b4e6f802-3c5d-4e7f-9012-3456789abc02"});
    EXPECT_EQ(s.StaffIndex.Text(), c.staffIndex) << c.stored;
    EXPECT_EQ(s.StoredStaffIndex.Text(), c.storedAfter) << c.stored;
    EXPECT_EQ(d.Scene() == "generalNote", c.opens) << c.stored;
    if (c.opens) {
      EXPECT_EQ(note.Param("ClientID").Text(), "7");
      EXPECT_EQ(note.Param("ClientGUID").Text(), "5e0b7c1a-93d2-4f6e-8a15-c2d4e6f80a17");
    } else {
      EXPECT_TRUE(d.Sees("Staff Record Mapping Error"));
      core::ClearDialogs();
    }
  }
}

TEST_F(Summary, TasksOpenByTheirCodeAndTheStaffRights) {
  launcher::StandIn navigator("navigator"), checklist("checklistInstance");
  // Builds a task list reply. The calls here pass a single task, whose record id comes out as 6900
  // + 1 = 6901, the id the checks below look for.
  auto rows = [](std::vector<std::pair<std::string, std::string>> tasks) {
    std::string reply;
    int id = 1;
    for (auto& [title, code] : tasks)
      reply += std::to_string(id) + "ç" + title + "çç2ç" + std::to_string(6900 + id) + "ç" + code + "ç" +
               (code == "CheckList" ? "Manual" : "") + "çÆ";
    ++id;
    return reply;
  };
  struct Case {
    const char* code;
    int basic, senior;
    const char* outcome;  // the alert's title, or the scene opened, or "postpone"
  };
  // "FL" needs the basic care flag, and a senior is first asked about postponing. "RI" and "MCA"
  // are refused when the senior flag is 0, and for "RI" a flag of 2 is enough. "COVID" and "PK"
  // end in an alert even with both flags on, and "CheckList" has a screen of its own.
  for (const Case& c : {Case{"FL", 0, 0, "Access Denied"}, Case{"FL", 1, 0, "navigator"}, Case{"FL", 1, 1, "postpone"},
                        Case{"RI", 1, 0, "Access Denied"}, Case{"RI", 1, 2, "navigator"},
                        Case{"MCA", 1, 0, "Access Denied"}, Case{"COVID", 1, 1, "Cannot Deal with Issue"},
                        Case{"PK", 1, 1, "PainChek"}, Case{"CheckList", 1, 1, "checklistInstance"}}) {
    auto& s = State();
    s.BasicCareFlag = c.basic;
    s.SeniorFlag = c.senior;
    home().Script("GetResidentTaskList2", {.text = rows({{std::string("Task ") + c.code, c.code}}), .times = 1});
    Open();
    home().ClearRequests();
    ASSERT_TRUE(d.Tap(std::string("Task ") + c.code)) << c.code;
    std::string outcome = c.outcome;
    if (outcome == "postpone") {
      EXPECT_EQ(Params("GetPostponeDays", 1), std::vector<std::string>{"6901"});
      EXPECT_EQ(d.Scene(), "navigator") << "no days left for an unknown task: straight on";
    } else if (outcome == "navigator" || outcome == "checklistInstance") {
      EXPECT_EQ(d.Scene(), outcome) << c.code;
      // The navigator receives the task's record id and its code, from which it can tell what to
      // open. A checklist needs the id alone.
      if (outcome == "navigator") {
        EXPECT_EQ(navigator.Param("paramData1").Text(), "6901");
        EXPECT_EQ(navigator.Param("paramData2").Text(), c.code);
      } else {
        EXPECT_EQ(checklist.Param("chkid").Text(), "6901");
      }
    } else {
      EXPECT_TRUE(d.Sees(outcome)) << c.code;
      EXPECT_EQ(d.Scene(), "carePlan_Summary");
      core::ClearDialogs();
    }
  }
  // The wording of a refusal is the summary's own.
  State().BasicCareFlag = 0;
  home().Script("GetResidentTaskList2", {.text = rows({{"Task FL", "FL"}}), .times = 1});
  Open();
  ASSERT_TRUE(d.Tap("Task FL"));
  EXPECT_TRUE(
      d.Sees("Your account does not have permission to view this. If you believe this is an error please contact an "
             "administrator"));
}

TEST_F(Summary, APostponementLeavesTheDashboardACapacityReviewReloadsTheTasksAndTheRest) {
  OverlayStandIn capacity("MentalCapacity");
  // Edith's fluids can be put off two days: the overlay is offered.
  Open();
  home().ClearRequests();
  // The task says what the fluid chart holds.
  ASSERT_TRUE(d.Tap("Fluids: " + home().Query("SELECT Task FROM CareTaskShown WHERE RecordID = '6101'").at(0).at(0)));
  ASSERT_EQ(d.OverlayName(), "postponeTask");
  EXPECT_EQ(Params("GetPostponeDays", 1), std::vector<std::string>{"6101"});
  // The same code 1 has different effects: after a postponement the summary stays as it is, after
  // the capacity review below it loads again. What counts is which overlay closed, not the number
  // by itself.
  EndOverlay(1);
  EXPECT_EQ(Commands(), std::vector<std::string>{"GetPostponeDays"}) << "no reload after a postponement";

  ASSERT_TRUE(d.Tap("Mental capacity review: managing her own medication"));
  ASSERT_EQ(d.OverlayName(), "MentalCapacity");
  EXPECT_EQ(capacity.Param("assessmentID").Text(), "8807");
  EXPECT_EQ(capacity.Param("sectionID").Text(), "3");
  home().ClearRequests();
  EndOverlay(1);
  // This reload is shorter than an opening: no log, summary or facts, and the tasks come through
  // GetResidentTaskList where the opening uses GetResidentTaskList2. The remaining steps keep
  // their order.
  EXPECT_EQ(Commands(), (std::vector<std::string>{"GetResidentTaskList", "GetClientManageMonitoring",
                                                  "GetCarePlan_Notes", "GetSystemSetting", "GetCarePlan_Client"}));
  EXPECT_TRUE(d.Sees("Fast Facts")) << "drawn again from what was held";
  EXPECT_EQ(State().RecordsChanged.Text(), "0");
  EXPECT_FALSE(State().HaltNav.Truthy());
}

TEST_F(Summary, MonitoringAreasAndTheirOverlaysResultsAreTheSummarysOwn) {
  OverlayStandIn add("manageMonitoringAdd"), bulk("monitoringBulkStartStop");
  launcher::StandIn setup("manageMonitoringSetup2"), update("manageMonitoringSetup");
  Open();
  ASSERT_TRUE(d.Tap("Monitoring Areas"));
  EXPECT_TRUE(d.Sees("Bowel Movements"));
  EXPECT_FALSE(d.Sees("Weekly home safety check")) << "one tab at a time";

  // Pause: the areas are asked for again and only this tab is rebuilt.
  ASSERT_TRUE(d.Tap("Pause"));
  ASSERT_EQ(d.OverlayName(), "monitoringBulkStartStop");
  EXPECT_EQ(bulk.Param("ActionID").Text(), "1");
  EXPECT_EQ(bulk.Param("ClientName").Text(), "Edith Carr");
  home().ClearRequests();
  // An empty list of areas is a valid answer here. It does not stop the screen as an empty summary
  // does, but shows the paused notice with the button to resume.
  home().Script("GetClientManageMonitoring", {.text = "", .times = 1});
  EndOverlay(1);
  EXPECT_EQ(Commands(), std::vector<std::string>{"GetClientManageMonitoring"});
  EXPECT_TRUE(d.Sees("Monitoring has been paused. Please press to resume."));
  ASSERT_TRUE(d.Tap("Start Monitoring"));
  // The same overlay serves both directions: action 1 when pausing, 2 when starting again.
  EXPECT_EQ(bulk.Param("ActionID").Text(), "2");
  EndOverlay(0);

  // A type id that reads like the switcher's code starts that monitoring.
  Open();
  ASSERT_TRUE(d.Tap("Monitoring Areas"));
  ASSERT_TRUE(d.Tap("Add New"));
  ASSERT_EQ(d.OverlayName(), "manageMonitoringAdd");
  EXPECT_EQ(add.Param("pid").Text(), "7");
  EXPECT_EQ(add.Param("monType").Text(), "Client");
  home().ClearRequests();
  // Elsewhere 3 is what the resident switcher leaves. Coming from this overlay it is the chosen
  // monitoring type and is passed on as monTypeID, so the summary has to look at which overlay
  // closed before it reads the code.
  EndOverlay(3);
  ASSERT_EQ(d.Scene(), "manageMonitoringSetup2");
  EXPECT_EQ(setup.Param("monTypeID").Text(), "3");
  EXPECT_EQ(setup.Param("action").Text(), "AddNew");
  EXPECT_TRUE(home().RequestsFor("GetResidentSummary").empty()) << "not a resident switch";

  // The view button of an area.
  Open();
  ASSERT_TRUE(d.Tap("Monitoring Areas"));
  ASSERT_TRUE(d.Tap("view.png"));
  ASSERT_EQ(d.Scene(), "manageMonitoringSetup");
  EXPECT_EQ(update.Param("action").Text(), "Update");
  // The tap falls on the first view button. The expected id is therefore the first by kind name
  // among the resident's areas whose schedule has no end date.
  EXPECT_EQ(update.Param("monTypeID").Text(),
            home().Query("SELECT i.MCID FROM MonitoringInstance i JOIN MonitoringKind k ON k.Code = i.Code "
                         "JOIN MonitoringSchedule s ON s.MCID = i.MCID "
                         "WHERE i.ClientID = 7 AND s.EndDate IS NULL ORDER BY k.Name LIMIT 1")[0][0]);

  // Not senior: refused with the Senior wording.
  State().SeniorFlag = 0;
  Open();
  ASSERT_TRUE(d.Tap("Monitoring Areas"));
  ASSERT_TRUE(d.Tap("Add New"));
  EXPECT_EQ(d.OverlayName(), "");
  EXPECT_TRUE(
      d.Sees("Your account does not have the Senior permission to view this. If you believe this is an error please "
             "contact an administrator"));
}

TEST_F(Summary, ARelativeReadsTheNotesTheirConfigurationAllows) {
  auto& s = State();
  // The family code makes the user a relative. The demo home's own configuration opens the care
  // notes, so the same notes command is sent as for staff.
  s.FFCode = "FF-CARR-7";
  Open();
  EXPECT_EQ(Params("GetCarePlan_Notes", 2), (std::vector<std::string>{"7", "3"}));
  EXPECT_TRUE(home().RequestsFor("GetCarePlan_NotesAC").empty());
  EXPECT_FALSE(d.Sees("Available Residents")) << "no switcher for a relative";
  // With the flag for Care Notes at 0 the summary still asks for notes, but through the other
  // command and with the same two parameters.
  home().Script("GetFFConfig", {.text = "View Care PlançCare Notesç0ç0ç0ç9çÆ", .times = 1});
  Open();
  EXPECT_EQ(Params("GetCarePlan_NotesAC", 2), (std::vector<std::string>{"7", "3"}));
}

TEST_F(Summary, ANotesPictureOpensTheViewerAndEachPanelSaysWhoWroteItAndWhen) {
  // Picks the resident's newest note that has a picture. Its id is part of the picture's file
  // name, which is how the tap finds it.
  std::string id = home().Query(
      "SELECT NoteID FROM HandoverNote WHERE ClientID = 7 AND PictureID IS NOT NULL ORDER BY EnteredAt DESC "
      "LIMIT 1")[0][0];
  OverlayStandIn viewer("imageViewOverlay");
  Open();
  ASSERT_TRUE(d.Tap("image" + id + ".jpg"));
  ASSERT_EQ(d.OverlayName(), "imageViewOverlay");
  // The viewer gets a list holding just the tapped note's id, not those of the other notes on the
  // page.
  ASSERT_EQ(viewer.Param("NoteIDs").AsList().size(), 1u);
  EXPECT_EQ(viewer.Param("NoteIDs").AsList()[0].Text(), id);
  EndOverlay(0);

  // Two notes with known fields. In the first, 10:00 is the time of the event and 10:05 the time
  // of writing, so the panel must show 10:00 as the event date and 10:05 after the writer's name.
  home().Script("GetCarePlan_Notes", {.text = "01/02/2025 10:00çFell in the lounge, no injuryçAmy Holtç01/02/2025 "
                                              "10:05ç1ççNNçÆ01/02/2025 11:00çAte wellçBoç01/02/2025 11:05ç0ççNMç",
                                      .times = 1});
  Open();
  EXPECT_TRUE(d.Sees("Fell in the lounge, no injury"));
  EXPECT_TRUE(d.Sees("Event Date: 01/02/2025 10:00"));
  EXPECT_TRUE(d.Sees("Amy Holt 01/02/2025 10:05"));
}

}  // namespace
}  // namespace careplan
