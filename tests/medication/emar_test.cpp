// The administration chart as a carer uses it on the demo home: reached
// from the care plan's section menu, paged, switched between regular and
// topical medication, and the overlays it opens.
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>

#include <cmath>
#include <ctime>
#include <functional>
#include <optional>

#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/dates.h"
#include "demo/home.h"
#include "medication/emar_rules.h"
#include "platform/clock/calendar_clock.h"
#include "platform/scene.h"
#include "tests/support/driver.h"
#include "tests/support/page.h"

namespace medication {
namespace {

using core::State;

// Runs the medication chart and its overlays through a simulated device against a demo home,
// checking both what is on screen and what was asked of the home. Signing in is done by writing
// the shared state directly: SetUp makes the user a senior carer looking at client 7, and a test
// that needs more rights changes the state before it opens the chart. The overlays report back
// through that same state, chiefly RecordsChanged, which the chart acts on once the overlay is
// hidden. Request counts run from the start of a test unless it clears them, so the order of steps
// matters.
class EmarChart : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.StaffGuid = "b4e6f802-3c5d-4e7f-9012-3456789abc02";
    s.UsingMed = 1;
    s.ClientID = 7;
  }
  // Where the prescription window's title stands across: it moves as the
  // window slides aside for a panel.
  double TitleX() const {
    // The text must match in full, and -1 means that the title is not on screen.
    for (const driver::Seen& t : d.Texts())
      if (t.text == "Prescription for Edith Carr") return t.x;
    return -1;
  }
  // Must run before the chart or a view is opened. It replaces the index and adds the
  // administrator flag; the name and GUID stay those set in SetUp.
  void AsHomeManager() {
    State().StaffIndex = 104;
    State().AdminFlag = 1;
  }
  // A failed ASSERT here ends this helper and not the test that called it, so later failures in a
  // test may stem from the chart not having opened.
  void OpenChart() {
    d.Open("carePlan_Emar");
    ASSERT_EQ(d.Scene(), "carePlan_Emar");
  }
  // Takes today from the platform's calendar, the clock the chart is expected to follow, and steps
  // by calendar days. Day(-14) is the date one page back, in the day/month/year text that the
  // requests carry.
  std::string Day(int days) { return DateText(AddDays(LocalDay(platform::CalendarTime()), days)); }
  // The target date of each chart request so far, oldest first. A page turned back and forward
  // again gives two entries, so repeated loads show up.
  std::vector<std::string> AskedDays() {
    std::vector<std::string> days;
    for (const auto& r : home().RequestsFor("GetEmar")) days.push_back(r.Param(1));
    return days;
  }
  // The radio button beside a caption.
  void TapRadioBeside(const std::string& caption) { ASSERT_TRUE(driver::TapOnRow(d, caption)); }
  // Opens the view directly, without a tap on the chart's row. The client name is handed over as
  // given here and makes up the window's title, so it stays Edith Carr whichever prescription is
  // named.
  void OpenPrescription(const std::string& id) {
    d.Overlay("prescriptionView", platform::MakeParams({{"PrescriptionID", id}, {"ClientName", "Edith Carr"}}));
  }
  // Hiding without an effect and then settling lets the chart finish its reaction to the closing
  // before the test looks. Any result for the chart has to be in the state before this call.
  void CloseOverlay() {
    platform::HideOverlay(platform::Effect::None, 0);
    d.Settle();
  }
  driver::Driver d;
  demo::Home& home() { return *d.Home(); }
};

TEST_F(EmarChart, ACarerReachesItFromTheSectionMenuOnTodaysRegularMedication) {
  d.Open("carePlan_Summary");
  ASSERT_TRUE(d.Tap("Care Plan Options"));
  // The medical sections lie further down the menu.
  for (int i = 0; i < 8 && !d.Sees("Electronic MAR"); ++i) d.Drag(200, 600, 200, 300);
  // Gives the menu time to come to rest after the last drag, so that the tap lands on the row.
  d.Wait(2000);
  ASSERT_TRUE(d.Tap("Electronic MAR"));
  ASSERT_EQ(d.Scene(), "carePlan_Emar");
  auto asked = home().RequestsFor("GetEmar");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Param(1), core::TodayText());
  EXPECT_EQ(asked[0].Param(2), "7");
  // The carer's staff index, then 1 for regular medication. Topical medication is asked for as 2.
  EXPECT_EQ(asked[0].Param(3), "102");
  EXPECT_EQ(asked[0].Param(4), "1");
  EXPECT_EQ(State().cplanIndex.Number(), 21.0) << "the menu marks the chart's row";
  EXPECT_TRUE(d.Sees("MORNING MEDS"));
  EXPECT_TRUE(d.Sees("Amlodipine 5mg tablets"));
  EXPECT_TRUE(d.Sees(RangeLine(DayColumns(LocalDay(platform::CalendarTime())))));
  EXPECT_FALSE(State().HaltNav.Truthy());
}

TEST_F(EmarChart, PagesAndTheTypeSwitchKeepEachOtherAndOptionsPrintsWhatIsShown) {
  OpenChart();
  ASSERT_TRUE(d.Tap("leftArrow.png"));
  ASSERT_TRUE(d.Tap("rightArrow.png"));
  EXPECT_EQ(AskedDays(), (std::vector<std::string>{Day(0), Day(-14), Day(0)}));
  ASSERT_TRUE(d.Tap("leftArrow.png"));
  ASSERT_TRUE(d.Tap("leftArrow.png"));
  TapRadioBeside("Regular Medication:");  // the type shown: nothing is asked
  // One request for the opening and one for each of the four arrows. The page now stands at 0 - 14
  // + 14 - 14 - 14 = -28 days, which the switch to topical must keep.
  EXPECT_EQ(home().RequestsFor("GetEmar").size(), 5u);
  TapRadioBeside("Topical Medication:");
  auto asked = home().RequestsFor("GetEmar");
  ASSERT_EQ(asked.size(), 6u);
  EXPECT_EQ(asked.back().Param(1), Day(-28));
  EXPECT_EQ(asked.back().Param(4), "2");
  EXPECT_TRUE(d.Sees("Zinc and castor oil cream"));

  ASSERT_TRUE(d.Tap("Options"));
  ASSERT_EQ(d.OverlayName(), "carePlan_EmarKey");
  EXPECT_TRUE(d.Sees("=   Missed!"));
  ASSERT_TRUE(d.Tap("Print E-Mar"));
  ASSERT_EQ(d.Opened().size(), 1u);
  const std::string url = d.Opened()[0];
  EXPECT_NE(url.find("/Tendwick/eMar/eMarPrint.aspx?UCode="), std::string::npos) << url;
  // The page printed is the one shown, 28 days back, not today's. The date keeps its slashes,
  // while a hyphen in the GUID is written as %2d.
  EXPECT_NE(url.find("&DevCode=Device1&SysCode=Web1&TargetDate=" + Day(-28) + "&Cguid=5e0b7c1a%2d93d2"),
            std::string::npos)
      << url;
  EXPECT_NE(url.find("&MedType=2"), std::string::npos) << url;
  EXPECT_EQ(d.OverlayName(), "carePlan_EmarKey") << "the key stays open";
}

TEST_F(EmarChart, AnAccountNoLongerActiveGetsItsAlertAndTheChartCanBeLeft) {
  // The reply is scripted for one request and must be in place before the chart opens, as opening
  // it sends that request.
  home().Script("GetEmar", {.text = "User Not Active", .times = 1});
  OpenChart();
  EXPECT_TRUE(d.Sees("Account Not Active"));
  EXPECT_FALSE(d.Sees("MORNING MEDS")) << "the marker is not read as rows";
  ASSERT_TRUE(d.Tap("OK"));
  EXPECT_FALSE(State().HaltNav.Truthy());
  for (const auto& p : d.Pictures()) EXPECT_EQ(p.text.find("loading"), std::string::npos) << "the wait is over";
  // The header still answers, so the refused carer can go on to another section.
  ASSERT_TRUE(d.Tap("Electronic MAR"));
  EXPECT_EQ(d.OverlayName(), "carePlanOverlay");
}

TEST_F(EmarChart, AGivenDoseOpensItsAdministrationAndAHomelyRemedyOnlyItsName) {
  OpenChart();
  // The first dose given on the first day shown: Edith's omeprazole.
  ASSERT_TRUE(d.Tap("07:34"));
  ASSERT_EQ(d.OverlayName(), "administrationDetail");
  auto asked = home().RequestsFor("GetAdministrationDetail");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Param(1), "4103");
  // The chart's first column is ten days before its target day, here today.
  EXPECT_EQ(asked[0].Param(2), Day(-10));
  // The cell is captioned 07:34, but the administration is asked for by 07:30. The caption
  // therefore cannot serve as the key of the request.
  EXPECT_EQ(asked[0].Param(3), "07:30");
  EXPECT_EQ(asked[0].Param(4), "0");
  EXPECT_TRUE(d.Sees("Administration Detail for Edith Carr"));
  EXPECT_TRUE(d.Sees("Omeprazole 20mg capsules"));
  EXPECT_TRUE(d.Sees("1 (1 capsules)"));
  ASSERT_TRUE(d.Tap("closeWindow.png"));
  EXPECT_EQ(d.OverlayName(), "");
  EXPECT_EQ(home().RequestsFor("GetEmar").size(), 1u) << "closing reloads nothing";

  // The home's paracetamol, at the foot of the chart, is a homely remedy:
  // its icon names it in a small window that closes.
  bool tapped = false;
  // Tries the icon before each drag and stops at the first tap that lands. The assignment inside
  // the condition keeps the outcome for the check below.
  for (int i = 0; i < 8 && !(tapped = d.Tap("EMarHome.png")); ++i) d.Drag(600, 700, 600, 300);
  ASSERT_TRUE(tapped);
  ASSERT_EQ(d.OverlayName(), "homelyRemedyView");
  EXPECT_TRUE(d.Sees("Paracetamol 500mg tablets"));
  EXPECT_EQ(home().RequestsFor("LoadPrescription").size(), 0u);
  ASSERT_TRUE(d.Tap("closeWindow.png"));
  EXPECT_EQ(d.OverlayName(), "");
}

TEST_F(EmarChart, AnEmptyAdministrationShowsBlanksAsksNothingMoreAndCloses) {
  OpenChart();
  home().Script("GetAdministrationDetail", {.text = "", .times = 1});
  d.Overlay("administrationDetail", platform::MakeParams({{"PrescriptionID", "4101"}, {"ClientName", "Edith Carr"}}));
  EXPECT_TRUE(d.Sees("Target Date:"));
  // An empty record names no medicine, so there is no id to look one up by.
  EXPECT_EQ(home().RequestsFor("MedicationSearch").size(), 0u);
  EXPECT_FALSE(State().HaltNav.Truthy());
  ASSERT_TRUE(d.Tap("closeWindow.png"));
  EXPECT_EQ(d.OverlayName(), "");
}

TEST_F(EmarChart, EachViewLooksUpTheMedicineItsRecordNamesAndShowsItBeside) {
  OpenChart();
  // A prescription, then a dose given (Edith's omeprazole): each record is
  // read first, and its medicine asked for by the id in it once it has come.
  struct Case {
    std::function<void()> open;
    const char* medicineId;
    const char* medicine;
  };
  // An ASSERT inside one of these functions leaves only that function; the request count below
  // then fails in its turn.
  const Case cases[] = {{[&] { OpenPrescription("4101"); }, "3001", "Amlodipine 5mg tablets"},
                        {[&] { ASSERT_TRUE(d.Tap("07:34")); }, "3003", "Omeprazole 20mg capsules"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.medicine);
    // Drops the requests of the chart and of the case before, so that exactly one search can be
    // expected for each case.
    home().ClearRequests();
    c.open();
    auto searches = home().RequestsFor("MedicationSearch");
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0].Param(3), c.medicineId);
    EXPECT_FALSE(State().HaltNav.Truthy());
    ASSERT_TRUE(d.Tap("btnViewMore.png"));
    EXPECT_TRUE(d.Sees("Medication Details"));
    auto texts = d.Texts();
    // The name alone would prove little, as the sheet shows it before the panel is opened. Two or
    // more are needed to show that the panel has it too.
    EXPECT_GE(std::count_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == c.medicine; }), 2)
        << "on the sheet and in the panel";
    // The first close button belongs to the view and takes the open panel with it. The panel's own
    // is the second.
    ASSERT_TRUE(d.Tap("closeWindow.png"));
    EXPECT_EQ(d.OverlayName(), "");
  }
}

TEST_F(EmarChart, AnAdministratorCancelsAnEndingAndTheChartIsNotReloaded) {
  AsHomeManager();
  OpenChart();
  OpenPrescription("4104");
  EXPECT_TRUE(d.Sees("Prescription for Edith Carr"));
  ASSERT_TRUE(d.Tap("Cancel"));
  ASSERT_TRUE(d.Sees("Are you sure you want to cancel the ending of this prescription?"));
  ASSERT_TRUE(d.Tap("Yes"));
  auto sent = home().RequestsFor("CancelEnding");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].method, "GET");
  EXPECT_EQ(sent[0].Param(1), "4104");
  EXPECT_EQ(sent[0].Param(2), "104");
  EXPECT_EQ(sent[0].Param(3), "");
  EXPECT_TRUE(d.Sees("The ending of the prescription has been cancelled."));
  EXPECT_EQ(d.OverlayName(), "");
  EXPECT_EQ(State().RecordsChanged.Number(), 1.0);
  // The cancel leaves RecordsChanged at 1, yet the chart has still been asked for just once, at
  // its opening.
  EXPECT_EQ(home().RequestsFor("GetEmar").size(), 1u);
  // Read from the home's own table, so the alert's word is not taken for the change.
  EXPECT_EQ(home().Query("SELECT Status FROM Prescription WHERE PrescriptionID = 4104").at(0).at(0), "Active");
  ASSERT_TRUE(d.Tap("OK"));
  // The home keeps it: the prescription is no longer ending.
  OpenPrescription("4104");
  EXPECT_FALSE(d.Sees("Cancel"));
}

// The replies differ from the accepted word by case, by a word in front and by markup around it. A
// comparison that ignores case or searches within the reply would let one of them through.
TEST_F(EmarChart, OnlyTheWordAsTheHomeWritesItCancelsAnEnding) {
  AsHomeManager();
  OpenChart();
  for (const char* reply : {"COMPLETED", "Not Completed", "<html><body>Completed</body></html>"}) {
    SCOPED_TRACE(reply);
    home().Script("CancelEnding", {.text = reply, .times = 1});
    OpenPrescription("4104");
    ASSERT_TRUE(d.Tap("Cancel"));
    ASSERT_TRUE(d.Tap("Yes"));
    EXPECT_TRUE(d.Sees("The cancel ending of prescription has failed."));
    EXPECT_EQ(d.OverlayName(), "prescriptionView") << "the view stays open";
    EXPECT_EQ(State().RecordsChanged.Number(), 0.0);
    ASSERT_TRUE(d.Tap("OK"));
    // Closes the view left open by the failure, so that the next reply meets a newly opened one.
    CloseOverlay();
  }
}

TEST_F(EmarChart, OnlyAnAdministratorIsOfferedTheCancel) {
  OpenChart();
  OpenPrescription("4104");
  // Any one of these texts shows that the view has loaded. Without this, a view that came up blank
  // would pass the check that no Cancel is offered.
  EXPECT_TRUE(d.Sees("Bowels now regular; GP asked for a stop at the end of the week") || d.Sees("End Details") ||
              d.Sees("Ending"));
  EXPECT_FALSE(d.Sees("Cancel"));
}

TEST_F(EmarChart, ThePrescriptionViewsResultsOpenTheBodyMapOrTheCreamByName) {
  OpenChart();
  // An empty value, not 0: the chart must treat a flag that was never set as no request for the
  // body map.
  State().ShowBodyMap = platform::Value();
  // The first cream result after the start, ShowBodyMap never set.
  OpenPrescription("4109");
  // Written by the test in place of the view. A negative number asks the chart to open something
  // next: with the flag unset, -9101 leads to the cream window, and RecordsChanged is put back to
  // 0 so that closing that window does not open it again.
  State().RecordsChanged = -9101;
  CloseOverlay();
  EXPECT_EQ(d.OverlayName(), "creamInfoNew");
  EXPECT_TRUE(d.Sees("Body Chart for Edith Carr - Medication: Zinc and castor oil cream"));
  EXPECT_EQ(State().RecordsChanged.Number(), 0.0);
  CloseOverlay();
  OpenPrescription("4111");
  State().RecordsChanged = -4111;
  // With the flag at 1 the negative number leads to the body map instead; here it is the
  // prescription's own id, 4111, with its sign turned.
  State().ShowBodyMap = 1;
  CloseOverlay();
  EXPECT_EQ(d.OverlayName(), "adminPatch");
  EXPECT_TRUE(d.Sees("View Body Map information for Edith Carr"));
  EXPECT_TRUE(d.Sees("Buprenorphine 5 microgram/hour patches"));
  // An unset flag would read as -1 here, so this passes only if the chart has written a real 0.
  EXPECT_EQ(State().ShowBodyMap.NumberOr(-1), 0.0);
  CloseOverlay();
  EXPECT_FALSE(State().OverlayShow.Truthy());
}

TEST_F(EmarChart, APanelRefusedForTheAccountSlidesBackAndLetsAnotherOpen) {
  OpenChart();
  OpenPrescription("4101");
  home().Script("LoadSchedule", {.text = "User Not Active", .times = 1});
  // The window slides, with its title; the cover under it stays.
  auto titleX = [this] { return TitleX(); };
  // Measured before any panel opens; the places below are compared with it.
  const double shown = titleX();
  ASSERT_TRUE(d.Tap("btnViewMore.png", 2));  // beside the schedule type
  EXPECT_TRUE(d.Sees("Account Not Active"));
  ASSERT_TRUE(d.Tap("OK"));
  EXPECT_EQ(titleX(), shown) << "the window is back in its place";
  EXPECT_FALSE(d.Sees("Prescription Schedule..."));
  ASSERT_TRUE(d.Tap("btnViewMore.png", 2));
  EXPECT_TRUE(d.Sees("Prescription Schedule...")) << "the next panel opens";
  // The window gives way by 180 to the left, counted from its first place. Had the refused panel
  // left it aside, a second slide would show here.
  EXPECT_EQ(titleX(), shown - 180.0);
  EXPECT_EQ(platform::CurrentOverlay()->View().X(), 0.0) << "the cover dims the whole page still";
  EXPECT_TRUE(d.Sees("Target Date / Time"));
}

TEST_F(EmarChart, TheNarrowPanelsReplaceEachOtherAndAPictureIsFetchedOnce) {
  OpenChart();
  OpenPrescription("4101");
  ASSERT_TRUE(d.Tap("btnViewMore.png", 1));
  EXPECT_TRUE(d.Sees("Medication Details"));
  EXPECT_TRUE(d.Sees("Lowers blood pressure"));
  ASSERT_EQ(home().RequestsFor("ShowImage.ashx").size(), 1u);
  EXPECT_EQ(home().RequestsFor("ShowImage.ashx")[0].Query("ImageType"), "Med");
  EXPECT_EQ(home().RequestsFor("ShowImage.ashx")[0].Query("ImageID"), "3001");
  EXPECT_EQ(home().RequestsFor("ShowImage.ashx")[0].Query("UCode"), home().SiteCode());
  ASSERT_TRUE(d.Tap("btnViewMore.png", 2));
  EXPECT_TRUE(d.Sees("Prescription Schedule..."));
  EXPECT_FALSE(d.Sees("Medication Details")) << "one narrow panel at a time";
  ASSERT_TRUE(d.Tap("btnViewMore.png", 1));
  EXPECT_TRUE(d.Sees("Medication Details"));
  EXPECT_EQ(home().RequestsFor("ShowImage.ashx").size(), 1u) << "the cached picture is shown again";
  // Closing the panel slides the window back.
  const double slid = TitleX();
  ASSERT_TRUE(d.Tap("closeWindow.png", 2));
  EXPECT_FALSE(d.Sees("Medication Details"));
  EXPECT_EQ(TitleX(), slid + 180.0);
}

// The stock's view-more button stands at the end of the "Current Stock:"
// line, as the schedule's does beside its type, not on the heading above.
TEST_F(EmarChart, TheStocksViewMoreStandsOnTheCurrentStockLineAndOpensTheStock) {
  OpenChart();
  OpenPrescription("4101");
  // Gives the first text that matches in full, with its place at the time of the call. A place
  // found before a drag is out of date after it.
  auto find = [&](const std::string& text) -> std::optional<driver::Seen> {
    for (const auto& t : d.Texts())
      if (t.text == text) return t;
    return std::nullopt;
  };
  // The stock lies at the foot of the sheet.
  for (int i = 0; i < 6 && !find("Current Stock:"); ++i) d.Drag(512, 600, 512, 300);
  d.Wait(2000);
  // Looked up again after the wait, because the sheet has moved since the loop found the line.
  auto line = find("Current Stock:"), heading = find("Administerable Stock");
  ASSERT_TRUE(line && heading);
  std::optional<driver::Seen> button;
  for (const auto& p : d.Pictures())
    if (p.text.find("btnViewMore") != std::string::npos && std::abs(p.y + p.h / 2 - (line->y + line->h / 2)) < 12)
      button = p;
  ASSERT_TRUE(button) << "a view-more button on the stock's line";
  EXPECT_GT(button->x, line->x + line->w);
  for (const auto& p : d.Pictures()) {
    if (p.text.find("btnViewMore") == std::string::npos) continue;
    EXPECT_GT(std::abs(p.y + p.h / 2 - (heading->y + heading->h / 2)), 12) << "nothing on the heading";
  }
  // Tapped by its place and not by its number among the view-more buttons, so that it is surely
  // the button just measured.
  d.TapAt(button->x + button->w / 2, button->y + button->h / 2);
  EXPECT_TRUE(d.Sees("Stock Detail..."));
}

TEST_F(EmarChart, APictureThatArrivesAfterItsPanelHasGoneIsNotDrawn) {
  OpenChart();
  OpenPrescription("4101");
  // The picture is held back for 3000 ms while the panel is opened and closed. The wait of 4000 ms
  // outlasts it, so the reply arrives with no panel to draw in.
  home().Script("ShowImage.ashx", {.lateMs = 3000, .times = 1});
  ASSERT_TRUE(d.Tap("btnViewMore.png", 1));
  ASSERT_TRUE(d.Tap("closeWindow.png", 2));
  d.Wait(4000);
  for (const auto& p : d.Pictures()) EXPECT_EQ(p.text.find("medimage"), std::string::npos) << p.text;
  EXPECT_FALSE(d.Sees("Medication Details"));
}

TEST_F(EmarChart, AnotherResidentOpensOnTodayWithTheTypeShownBefore) {
  OpenChart();
  TapRadioBeside("Topical Medication:");
  ASSERT_TRUE(d.Tap("leftArrow.png"));
  ASSERT_TRUE(d.Tap("leftArrow.png"));
  d.Overlay("residentSelectOverlay");
  State().ClientID = 12;
  // Set together with the new client before the overlay closes, in place of a choice made by hand.
  // This value makes the chart load again, unlike the 1 left by a cancelled ending.
  State().RecordsChanged = 3;
  CloseOverlay();
  auto asked = home().RequestsFor("GetEmar");
  // The opening, the switch to topical, two pages back and the new resident. The last goes back
  // from -28 days to today but keeps type 2.
  ASSERT_EQ(asked.size(), 5u);
  EXPECT_EQ(asked.back().Param(1), Day(0));
  EXPECT_EQ(asked.back().Param(2), "12");
  EXPECT_EQ(asked.back().Param(4), "2");
  EXPECT_TRUE(d.Sees("Dimeticone barrier cream"));
  EXPECT_FALSE(d.Sees("Zinc and castor oil cream")) << "Edith's rows went with her";
}

}  // namespace
}  // namespace medication
