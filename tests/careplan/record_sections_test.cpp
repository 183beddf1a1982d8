// The care plan's read-only record sections through the driver: personal
// belongings, the link to the latest care review, and linked documents, each
// reached from the section menu, with their refused and malformed replies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/relatives.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/scene.h"
#include "tests/support/home_dates.h"
#include "tests/support/suite.h"

namespace careplan {
namespace {

using core::State;
using driver::DemoHomeTest;
using driver::Driver;

// Stands in for a screen that another part of the client provides: it
// keeps the parameters it was opened with.
class StandIn final : public core::Screen {
 public:
  static inline platform::Params opened;
  static inline int count = 0;
  void Create(const platform::Params& params) override {
    opened = params;
    ++count;
  }
  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did) Ready();
  }
};

class RecordSections : public DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ClientID = 7;
    StandIn::opened = nullptr;
    StandIn::count = 0;
  }
  void TearDown() override {
    core::ClearDialogs();
    for (const auto& name : standIns_) platform::UnregisterScene(name);
    State().FFCode = "";
  }
  void StandInFor(const std::string& name) {
    platform::RegisterScene(name, [] { return std::make_unique<StandIn>(); });
    standIns_.push_back(name);
  }
  Driver& d() { return *drive_; }
  demo::Home& home() { return *drive_->Home(); }
  // Opens a section from the section menu of the notes.
  void FromMenu(const std::string& caption, bool scroll = false) {
    d().Open("carePlan_Notes");
    ASSERT_TRUE(d().Tap("Care Plan Options"));
    if (scroll) {
      d().Drag(200, 720, 200, 120);
      d().Wait(1500);
    }
    ASSERT_TRUE(d().Tap(caption)) << caption;
  }
  std::vector<std::string> standIns_;
};

// A relative's menu offers the belongings when the portal names them; its
// buttons only when the portal lets the relative edit them.
TEST_F(RecordSections, BelongingsAreListedAndChosenButNeverChanged) {
  State().FFCode = "FF-CARR-7";
  home().Query(
      "INSERT INTO PortalConfig (FamilyCode, Area, Detail, Enabled, NeedsData, Section) "
      "VALUES ('FF-CARR-7', 'View Care Plan', 'Personal Belongings', 1, 0, 17)");
  FromMenu("Personal Belongings");
  ASSERT_EQ(d().Scene(), "carePlan_PersonalBelongings");
  EXPECT_TRUE(d().Sees("Glasses"));
  EXPECT_FALSE(d().Sees("Edit") || d().Sees("New") || d().Sees("Delete"));
  home().Query(
      "INSERT INTO PortalConfig (FamilyCode, Area, Detail, Enabled, NeedsData, Section) "
      "VALUES ('FF-CARR-7', 'Edit Care Plan', 'Personal Belongings', 1, 0, 0)");
  home().ClearRequests();
  FromMenu("Personal Belongings");
  auto asked = home().RequestsFor("GetPersonalBelongings");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Param(1), "7");
  EXPECT_EQ(asked[0].Param(2), "1");
  EXPECT_TRUE(d().Sees(driver::NameAndBirth(home(), 7) + " - Status: Active"));
  EXPECT_TRUE(d().Sees("Gold wedding ring, worn on the left hand."));
  EXPECT_FALSE(d().Sees("Silver locket, returned to her daughter.")) << "no longer with her";

  ASSERT_TRUE(d().Tap("Edit"));
  EXPECT_TRUE(d().Sees("Please select the item you wish to edit first."));
  d().Tap("OK");
  ASSERT_TRUE(d().Tap("Delete"));
  EXPECT_TRUE(d().Sees("Please select the item you wish to delete first."));
  d().Tap("OK");
  ASSERT_TRUE(d().Tap("Glasses"));
  size_t requests = home().Requests().size();
  for (const char* button : {"Edit", "Delete", "New"}) {
    ASSERT_TRUE(d().Tap(button));
    EXPECT_FALSE(core::ShownDialog()) << button;
  }
  EXPECT_EQ(home().Requests().size(), requests) << "nothing is sent";

  // Another resident: their rows only, none chosen.
  d().Overlay("residentSelectOverlay");
  State().ClientID = 12;
  State().RecordsChanged = 3;
  platform::HideOverlay(platform::Effect::None, 0);
  d().Settle();
  EXPECT_TRUE(d().Sees("Mobility aid"));
  EXPECT_FALSE(d().Sees("Glasses"));
  ASSERT_TRUE(d().Tap("Edit"));
  EXPECT_TRUE(d().Sees("Nothing Selected"));
  d().Tap("OK");

  // A refused list: the header row only, and the screen can be left.
  home().Script("GetPersonalBelongings", {.text = "User Not Active", .times = 1});
  d().Overlay("residentSelectOverlay");
  State().RecordsChanged = 3;
  platform::HideOverlay(platform::Effect::None, 0);
  d().Settle();
  EXPECT_TRUE(d().Sees("Account Not Active"));
  d().Tap("OK");
  EXPECT_TRUE(d().Sees("Description"));
  EXPECT_FALSE(d().Sees("Mobility aid"));
  EXPECT_FALSE(State().HaltNav.Truthy());
}

TEST_F(RecordSections, TheCareReviewLinkOpensTheLatestReviewReadOnlyOrStepsBackPastTheSection) {
  StandInFor("careReviewBegin");
  FromMenu("Care Review");
  EXPECT_EQ(home().RequestsFor("GetCarePlan_LatestCareReview").back().Param(1), "7");
  ASSERT_EQ(d().Scene(), "careReviewBegin");
  ASSERT_TRUE(StandIn::opened);
  EXPECT_EQ(platform::Field(StandIn::opened, "clientName").Text(), "Edith Carr");
  EXPECT_EQ(platform::Field(StandIn::opened, "careReviewID").Text(), "9007");
  EXPECT_EQ(platform::Field(StandIn::opened, "readOnly").Number(), 1);
  EXPECT_EQ(platform::Field(StandIn::opened, "source").Number(), 1);
  ASSERT_TRUE(core::GoBack());
  d().Settle();
  EXPECT_EQ(d().Scene(), "carePlan_Notes") << "back to the section it was chosen from";

  // No completed review, in every way a reply can say so: the step back
  // passes the section it was chosen from, under the alert.
  for (const char* id : {"0", "-4", "", "none", "99999999999999999999"}) {
    SCOPED_TRACE(id);
    home().Script("GetCarePlan_LatestCareReview", {.text = std::string("Edith Carrç18/11/1939ç1ç") + id, .times = 1});
    d().Open("carePlan_Summary");
    FromMenu("Care Review");
    EXPECT_TRUE(d().Sees("No Care Review"));
    EXPECT_TRUE(d().Sees("There is no completed care review on the system for this resident."));
    EXPECT_EQ(d().Scene(), "carePlan_Summary");
    d().Tap("OK");
    EXPECT_FALSE(State().HaltNav.Truthy());
  }

  // A refused reply, and no row: the header stays, and can be left.
  for (const char* reply : {"User Not Active", ""}) {
    SCOPED_TRACE(reply);
    home().Script("GetCarePlan_LatestCareReview", {.text = reply, .times = 1});
    FromMenu("Care Review");
    EXPECT_EQ(d().Scene(), "carePlan_loadCareReview");
    EXPECT_EQ(d().Sees("Account Not Active"), std::string(reply) == "User Not Active");
    d().Tap("OK");
    EXPECT_FALSE(State().HaltNav.Truthy());
  }
  EXPECT_EQ(StandIn::count, 1);

  // A pre-admission assessment's review opens editable.
  home().Script("GetAssessment_LatestCareReview", {.text = "Mabel Stoneç02/03/1941ç1ç4410", .times = 1});
  State().AssessmentMode = 1;
  core::LoadScreen("carePlan_loadCareReview", {.time = 100, .skipPush = true, .emptyScene = true});
  d().Settle();
  State().AssessmentMode = 0;
  EXPECT_EQ(platform::Field(StandIn::opened, "careReviewID").Text(), "4410");
  EXPECT_EQ(platform::Field(StandIn::opened, "readOnly").Number(), 0);
}

TEST_F(RecordSections, ADocumentOpensInTheBrowserAfterTheHomeHasLoggedItAndOnlyAtAWebAddress) {
  FromMenu("Linked Documents", true);
  ASSERT_EQ(d().Scene(), "carePlan_documentLibrary");
  auto asked = home().RequestsFor("GetDocumentList").back();
  EXPECT_EQ((std::vector<std::string>{asked.Param(1), asked.Param(2), asked.Param(3)}),
            (std::vector<std::string>{"-1", "", "7"}));
  EXPECT_TRUE(d().Sees("Memory Clinic Letter"));
  EXPECT_TRUE(d().Sees("Linked to Resident:"));
  EXPECT_FALSE(d().Sees("Falls Policy")) << "linked to nobody";

  // By the order of the list: the power of attorney, the memory clinic's
  // letter, the emergency care form.
  ASSERT_TRUE(d().Tap("viewDoc.png", 2));
  ASSERT_TRUE(d().Sees("Do you want to try and view the document Memory Clinic Letter?"));
  ASSERT_TRUE(d().Tap("No"));
  EXPECT_TRUE(home().RequestsFor("OpenedDocument").empty());
  ASSERT_TRUE(d().Tap("viewDoc.png", 2));
  ASSERT_TRUE(d().Tap("Yes"));
  auto logged = home().RequestsFor("OpenedDocument");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].Param(1), "702");
  EXPECT_EQ(logged[0].Param(2), "102");
  ASSERT_EQ(d().Opened().size(), 1u);
  EXPECT_TRUE(d().Opened()[0].ends_with("/Tendwick/Documents/memory-clinic-edith-carr.html")) << d().Opened()[0];

  // An account no longer active opens nothing, and is not told.
  home().Script("OpenedDocument", {.text = "User Not Active", .times = 1});
  ASSERT_TRUE(d().Tap("viewDoc.png", 3));
  ASSERT_TRUE(d().Tap("Yes"));
  EXPECT_EQ(d().Opened().size(), 1u);
  EXPECT_FALSE(core::ShownDialog());

  // A document with a password goes to the prompt, which gets its row; no
  // question, no log and nothing opened here.
  StandInFor("documentPassword");
  size_t logs = home().RequestsFor("OpenedDocument").size();
  ASSERT_TRUE(d().Tap("viewDoc.png", 1));
  EXPECT_EQ(d().OverlayName(), "documentPassword");
  auto data = platform::Field(StandIn::opened, "data").AsTable();
  EXPECT_EQ(platform::Field(data, "DocID").Text(), "701");
  EXPECT_EQ(platform::Field(data, "PasswordToOpen").Text(), "Rowan2024");
  EXPECT_EQ(platform::Field(StandIn::opened, "clientID").Number(), 7);
  EXPECT_FALSE(d().Sees("Rowan2024"));
  EXPECT_EQ(home().RequestsFor("OpenedDocument").size(), logs);
  platform::HideOverlay(platform::Effect::None, 0);
  d().Settle();

  // An address that is not a web address is never opened, nor logged.
  for (const char* address : {"javascript:alert(1)", "file:///etc/passwd", "ftp://files.example/a.pdf", ""}) {
    SCOPED_TRACE(address);
    home().Script(
        "GetDocumentList",
        {.text = std::string("705çCare PlançThe plan.çCare PlanningçEdith Carrç") + address + "ç", .times = 1});
    FromMenu("Linked Documents", true);
    ASSERT_TRUE(d().Tap("viewDoc.png"));
    EXPECT_TRUE(d().Sees("Document Not Available"));
    d().Tap("OK");
  }
  EXPECT_EQ(d().Opened().size(), 1u);
  EXPECT_EQ(home().RequestsFor("OpenedDocument").size(), logs);

  // A refused list: no rows, and the section can be left.
  home().Script("GetDocumentList", {.text = "User Not Active", .times = 1});
  FromMenu("Linked Documents", true);
  EXPECT_TRUE(d().Sees("Account Not Active"));
  d().Tap("OK");
  EXPECT_FALSE(d().Sees("Document Name:"));
  EXPECT_FALSE(State().HaltNav.Truthy());
}

}  // namespace
}  // namespace careplan
