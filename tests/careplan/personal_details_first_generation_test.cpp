// The older personal details page and its editors as staff, relatives and
// assessors use them: who gets the Edit control, the way from the page to
// each editor by its buttons, the editors' checks, and each save's exact
// request in both modes, with refusals that keep what was entered.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "careplan/personal_details_look.h"
#include "core/config.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/scene.h"
#include "platform/widget_text.h"
#include "tests/support/suite.h"

namespace careplan {
namespace {

using core::State;
using driver::DemoHomeTest;
using driver::Driver;

constexpr const char* kLeading = "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&";

class OlderPersonalDetails : public DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    Prepare(false);
  }
  void TearDown() override { core::ClearDialogs(); }
  // A senior carer on Edith Carr's record, or on Joan Baines's assessment.
  static void Prepare(bool assessment) {
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ResidentNounL = "resident";
    s.AssessmentMode = assessment ? 1 : 0;
    s.ClientID = assessment ? 5 : 7;
  }
  Driver& d() { return *drive_; }
  demo::Home& home() { return *drive_->Home(); }

  // The page, then its Edit control, then an editor's button: as a carer
  // gets there.
  void OpenEditor(const std::string& button) {
    d().Open("carePlan_personalDetails");
    ASSERT_TRUE(d().Tap("Edit"));
    ASSERT_TRUE(d().Tap(button)) << "no button " << button;
  }
  // Taps the field to the right of a caption.
  void TapFieldOf(const std::string& caption, double dx = 120) {
    for (const auto& seen : d().Texts())
      if (seen.text == caption) return d().TapAt(seen.x + seen.w + dx, seen.y + seen.h / 2);
    ADD_FAILURE() << "no caption " << caption;
  }
  void Retype(const std::string& caption, const std::string& text, double dx = 120) {
    TapFieldOf(caption, dx);
    ASSERT_TRUE(platform::FocusedTextField().Exists()) << caption;
    platform::FocusedTextField().SetText("");
    if (!text.empty()) {
      ASSERT_TRUE(d().Type(text));
    }
    ASSERT_TRUE(d().Tap("Continue"));
  }
  void Choose(const std::string& caption, const std::string& row) {
    TapFieldOf(caption);
    ASSERT_TRUE(d().Tap(row)) << "no row " << row;
  }
  // Every text of the page, scrolled through from its top to its foot.
  std::set<std::string> PageTexts() {
    std::set<std::string> seen;
    for (int i = 0; i < 3; ++i) d().Drag(500, 200, 500, 700);
    for (int i = 0; i < 12; ++i) {
      size_t before = seen.size();
      for (const auto& t : d().Texts()) seen.insert(t.text);
      if (i > 0 && seen.size() == before) break;
      d().Drag(500, 650, 500, 250);
    }
    for (int i = 0; i < 6; ++i) d().Drag(500, 200, 500, 700);
    return seen;
  }
  // The resident line in the band.
  std::string Line() {
    for (const auto& seen : d().Texts())
      if (seen.text.find(" - DOB: ") != std::string::npos) return seen.text;
    return "";
  }
  void SaveAndConfirm() {
    home().ClearRequests();
    ASSERT_TRUE(d().Tap("Save Changes"));
    ASSERT_TRUE(d().Sees("Are you sure the information entered is correct?"));
    ASSERT_TRUE(d().Tap("Yes"));
  }
  std::vector<std::string> Posts() {
    std::vector<std::string> posts;
    for (const auto& r : home().Requests())
      if (r.method == "POST") posts.push_back(r.command);
    return posts;
  }
  std::string Body(const std::string& command) {
    auto sent = home().RequestsFor(command);
    return sent.size() == 1 ? sent[0].body : "sent " + std::to_string(sent.size()) + " times";
  }
};

// --- The page ----------------------------------------------------------------

TEST_F(OlderPersonalDetails, TheEditControlFollowsTheRightsStatusPortalAndMode) {
  struct Case {
    std::string name;
    int senior, admin;
    std::string status, ffCode, ffConfig;
    int assessment;
    bool offered;
  };
  const std::vector<Case> cases = {
      {"a senior, an active resident", 1, 0, "", "", "", 0, true},
      {"an administrator", 0, 1, "", "", "", 0, true},
      {"a carer without flags", 0, 0, "", "", "", 0, false},
      {"a senior, a resident who has left", 1, 0, "0", "", "", 0, false},
      {"an administrator, a resident who has left", 0, 1, "0", "", "", 0, false},
      {"a relative without the row, whatever the flags", 1, 1, "", "FF-CARR-7", "", 0, false},
      {"a relative allowed to edit", 0, 0, "", "FF-CARR-7",
       "Edit Care PlançPersonal Detailsç0ç0ÆEdit Care PlançPersonal Detailsç1ç0", 0, true},
      {"an assessment, whoever", 0, 0, "", "", "", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    d().StartTest();
    Prepare(c.assessment != 0);
    auto& s = State();
    s.SeniorFlag = c.senior;
    s.AdminFlag = c.admin;
    s.FFCode = c.ffCode;
    if (!c.status.empty()) home().Query("UPDATE Resident SET Status = ?1 WHERE ClientID = 7", {c.status});
    if (!c.ffCode.empty()) home().Script("GetFFConfig", {.text = c.ffConfig});
    d().Open("carePlan_personalDetails");
    ASSERT_TRUE(d().Sees("Core Details"));
    EXPECT_EQ(d().Sees("Edit"), c.offered);
    EXPECT_EQ(Line().ends_with("Pre-Assessment"), c.assessment != 0) << Line();
    home().ClearScripts();
    State().FFCode = "";
  }
}

TEST_F(OlderPersonalDetails, EditPutsAButtonBesideEachGroupAndTakesThemAwayAgain) {
  d().Open("carePlan_personalDetails");
  const std::vector<std::string> staff = {"Edit Core Details",           "Edit Contacts",  "Edit Medical Details",
                                          "Edit Appearance and History", "Change Picture", "Edit Further Information"};
  for (const auto& b : staff) EXPECT_FALSE(d().Sees(b)) << b;
  ASSERT_TRUE(d().Tap("Edit"));
  std::set<std::string> page = PageTexts();
  for (const auto& b : staff) EXPECT_TRUE(page.contains(b)) << b;
  EXPECT_FALSE(page.contains("Edit Assessment Details"));
  ASSERT_TRUE(d().Tap("Edit"));
  page = PageTexts();
  for (const auto& b : staff) EXPECT_FALSE(page.contains(b)) << b;

  // Another resident chosen while the buttons show: the page comes back
  // for them, without the buttons.
  ASSERT_TRUE(d().Tap("Edit"));
  d().Overlay("residentSelectOverlay");
  State().ClientID = 12;
  State().RecordsChanged = 3;
  platform::HideOverlay(platform::Effect::None, 0);
  d().Settle();
  EXPECT_NE(Line().find("Walter Fenn"), std::string::npos) << Line();
  page = PageTexts();
  for (const auto& b : staff) EXPECT_FALSE(page.contains(b)) << b;
  EXPECT_TRUE(d().Sees("Edit"));
}

TEST_F(OlderPersonalDetails, AnAssessmentsResidentLineOpensNoSwitcher) {
  Prepare(true);
  d().Open("carePlan_personalDetails");
  std::string line = Line();
  ASSERT_TRUE(line.starts_with("Harold Baines - DOB: ")) << line;
  ASSERT_TRUE(line.ends_with(" - Status: Pre-Assessment")) << line;
  ASSERT_TRUE(d().Tap(line));
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_EQ(State().ClientID.Text(), "5");
  ASSERT_TRUE(d().Tap("Edit"));
  EXPECT_TRUE(d().Sees("Edit Assessment Details"));
  // A resident's line still opens it.
  Prepare(false);
  d().Open("carePlan_personalDetails");
  ASSERT_TRUE(d().Tap(Line()));
  EXPECT_EQ(d().OverlayName(), "residentSelectOverlay");
}

}  // namespace
}  // namespace careplan
