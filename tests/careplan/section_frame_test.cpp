// The frame of the care plan's sections, through a small section of its
// own: the resident line, the overlays' results and the replies that stop
// the loading.
#include "careplan/section_frame.h"

#include <gtest/gtest.h>

#include "core/navigation/navigation.h"
#include "core/relatives.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/scene.h"
#include "tests/support/driver.h"

namespace careplan {
namespace {

using core::State;

constexpr const char* kEdithsGuid = "5e0b7c1a-93d2-4f6e-8a15-c2d4e6f80a17";

// A section that lists the notes' count it is told, once the card has come.
class Sample final : public SectionScreen {
 public:
  Sample() : SectionScreen({.caption = "Food, Drink & Nutrition", .portalCaption = "Personal Details"}) {}
  static int loads;
  static int results;

 private:
  void LoadSection() override {
    ++loads;
    DisplayText(PortalAllowsEditing() ? "Edit Details" : "Read only");
    DisplayText(std::string("staff ") + (StaffMayEdit() ? "edit" : "read") + ", senior or admin " +
                (SeniorOrAdminMayEdit() ? "edit" : "read"));
    Loaded();
  }
  void OnOverlayResult(int code) override { results = code; }
  void DisplayText(const std::string& text) {
    platform::DisplayObject label = platform::NewText({.text = text, .x = 300, .y = 400});
    Content().Insert(label);
  }
};
int Sample::loads = 0;
int Sample::results = 0;

class SectionFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::RegisterScene("sampleSection", [] { return std::make_unique<Sample>(); });
    Sample::loads = Sample::results = 0;
    State().StaffIndex = 102;
    State().StaffName = "Daniel Okafor";
    State().ClientID = 7;
  }
  bool ShowsLineOf(const std::string& name) {
    for (const auto& t : d.Texts())
      if (t.text.rfind(name + " - DOB: ", 0) == 0) return true;
    return false;
  }
  // A section screen is built afresh each time it is opened.
  void Open() {
    core::LoadScreen("sampleSection", {.emptyScene = true});
    d.Settle();
  }
  driver::Driver d;
  demo::Home& home() { return *d.Home(); }
};

TEST_F(SectionFrame, TheResidentLineNamesTheResidentAndTheirStatus) {
  Open();
  EXPECT_EQ(home().RequestsFor("GetCarePlan_Client")[0].Param(1), "7");
  EXPECT_TRUE(d.Sees("Food, Drink & Nutrition"));
  EXPECT_EQ(Sample::loads, 1);
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_TRUE(ShowsLineOf("Edith Carr"));

  struct Case {
    const char* status;
    const char* shown;
  };
  for (Case c : {Case{"0", "Historic"}, Case{"1", "Active"}, Case{"2", "Active"}, Case{"", "Active"}}) {
    SCOPED_TRACE(c.status);
    home().Script("GetCarePlan_Client",
                  {.text = std::string("Ann Lee") + "ç01/02/1940ç" + c.status + "çFemale", .times = 1});
    Open();
    EXPECT_TRUE(d.Sees(std::string("Ann Lee - DOB: 01/02/1940 - Status: ") + c.shown));
  }
}

TEST_F(SectionFrame, ARefusedOrEmptyCardStopsTheLoadingButLeavesTheFrameUsable) {
  for (const char* reply : {"", "User Not Active"}) {
    SCOPED_TRACE(reply);
    home().Script("GetCarePlan_Client", {.text = reply, .times = 1});
    Open();
    EXPECT_EQ(Sample::loads, 0);
    EXPECT_FALSE(State().HaltNav.Truthy());
    EXPECT_EQ(d.Sees("Account Not Active"), std::string(reply) == "User Not Active");
    for (int i = 0; i < 3 && core::ShownDialog(); ++i) d.Tap("OK");
    ASSERT_TRUE(d.Tap("Food, Drink & Nutrition")) << "the section button still opens the menu";
    EXPECT_EQ(d.OverlayName(), "carePlanOverlay");
    platform::HideOverlay(platform::Effect::None, 0);
    d.Settle();
  }
}

// The older sections stand on the band with the resident line; the newer
// ones show the resident header card in its place, with the page's title,
// and open their section menu from the side tab alone.
TEST_F(SectionFrame, TheNewerSectionsShowTheResidentHeaderCardInPlaceOfTheBand) {
  State().SeniorFlag = 1;
  struct Case {
    const char* scene;
    const char* title;  // on the band's button, or the header card's
    bool card;
  };
  for (Case c : {Case{"carePlan_Notes", "Notes", false}, Case{"carePlan_Summary", "Care Plan Summary", true},
                 Case{"carePlan_personalDetails2", "Personal Details", true},
                 Case{"carePlan_keyContacts2", "Key Contacts", true}}) {
    SCOPED_TRACE(c.scene);
    d.Open(c.scene);
    ASSERT_EQ(d.Scene(), c.scene);
    EXPECT_EQ(ShowsLineOf("Edith Carr"), !c.card) << "the band's resident line";
    for (const char* shown : {"Edith Carr (Edie)", "Room 4, Rowan Wing", "NHS No. 943 476 5919"})
      EXPECT_EQ(d.Sees(shown), c.card) << shown;
    EXPECT_TRUE(d.Sees(c.title));
    EXPECT_EQ(d.Sees("Images/essential.png"), c.card);
    EXPECT_EQ(d.Sees("Images/CPButtonBlank.png"), !c.card) << "the band's section button";
    bool portrait = false;
    for (const auto& p : d.Pictures()) portrait |= p.text.ends_with(std::string(kEdithsGuid) + ".jpg");
    EXPECT_EQ(portrait, c.card) << "the round picture, kept under the resident's GUID";
    ASSERT_TRUE(d.Tap(c.card ? "Care Plan Options" : c.title));
    EXPECT_EQ(d.OverlayName(), "carePlanOverlay");
    platform::HideOverlay(platform::Effect::None, 0);
    State().OverlayShow = false;
    d.Settle();
  }
  // Downloaded once, by the resident's GUID, and kept for the pages after.
  auto pictures = home().RequestsFor("ShowImageGuid.ashx");
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].Query("ImageType"), "Resident2");
  EXPECT_EQ(pictures[0].Query("ImageID"), kEdithsGuid);
  // A pre-admission assessment's details: the person's name over
  // "Pre-Assessment" beside the placeholder badge; no picture, title or icon.
  home().ClearRequests();
  State().AssessmentMode = 1;
  State().ClientID = 3;
  d.Open("carePlan_personalDetails2");
  EXPECT_TRUE(d.Sees("Margaret O'Neill"));
  EXPECT_TRUE(d.Sees("Pre-Assessment"));
  EXPECT_TRUE(d.Sees("Images/newImages/contactBadge.png"));
  EXPECT_FALSE(d.Sees("Personal Details"));
  EXPECT_FALSE(d.Sees("Images/essential.png"));
  EXPECT_TRUE(home().RequestsFor("ShowImageGuid.ashx").empty());
  EXPECT_TRUE(home().RequestsFor("GetCarePlan_Client").empty());
  State().AssessmentMode = 0;
}

TEST_F(SectionFrame, TheOverlaysResultsOpenASectionReloadOrGoToTheSection) {
  Open();
  // Closed without a choice: nothing happens.
  d.Overlay("residentSelectOverlay");
  platform::HideOverlay(platform::Effect::None, 0);
  d.Settle();
  EXPECT_EQ(Sample::loads, 1);

  // Another resident: the section loads again for them.
  d.Overlay("residentSelectOverlay");
  State().ClientID = 12;
  State().RecordsChanged = kResidentChosen;
  platform::HideOverlay(platform::Effect::None, 0);
  d.Settle();
  EXPECT_EQ(Sample::loads, 2);
  EXPECT_EQ(State().RecordsChanged.Number(), 0.0);
  EXPECT_EQ(home().RequestsFor("GetCarePlan_Client").back().Param(1), "12");
  EXPECT_TRUE(ShowsLineOf("Walter Fenn"));
  EXPECT_FALSE(ShowsLineOf("Edith Carr")) << "the old line went with the old content";

  // A code of the section's own.
  d.Overlay("residentSelectOverlay");
  State().RecordsChanged = 7;
  platform::HideOverlay(platform::Effect::None, 0);
  d.Settle();
  EXPECT_EQ(Sample::results, 7);

  // A section chosen in the menu opens through the care plan's map.
  d.Overlay("carePlanOverlay");
  State().RecordsChanged = kSectionChosen;
  State().newIndex = 26;
  platform::HideOverlay(platform::Effect::None, 0);
  d.Settle();
  EXPECT_EQ(d.Scene(), "checklistSelect");
  EXPECT_EQ(State().RecordsChanged.Number(), 0.0);
}

TEST_F(SectionFrame, ARelativeEditsOnlyWhatTheLastRowOfTheirConfigurationAllows) {
  State().FFCode = "FF-CARR-7";
  Open();
  ASSERT_EQ(home().RequestsFor("GetFFConfig").size(), 1u);
  EXPECT_EQ(home().RequestsFor("GetFFConfig")[0].Param(1), "FF-CARR-7");
  EXPECT_TRUE(d.Sees("Read only")) << "the later row switches editing off";
  Open();
  EXPECT_EQ(home().RequestsFor("GetFFConfig").size(), 2u) << "the configuration is read on every entry";
  EXPECT_TRUE(d.Sees("Read only"));

  home().Script("GetFFConfig", {.text = "Edit Care PlançPersonal Detailsç1ç0ç0ç0", .times = 1});
  Open();
  EXPECT_TRUE(d.Sees("Edit Details"));
  // The home withdraws the right: it is gone at the next entry.
  Open();
  EXPECT_TRUE(d.Sees("Read only"));
  home().Script("GetFFConfig", {.text = "Edit Care PlançPersonal Detailsç1.5ç0ç0ç0", .times = 1});
  Open();
  EXPECT_TRUE(d.Sees("Read only")) << "only exactly 1 is on";

  State().FFCode = "";
  Open();
  EXPECT_TRUE(d.Sees("Edit Details")) << "staff devices read no configuration";
  EXPECT_EQ(home().RequestsFor("GetFFConfig").size(), 5u);
}

// A configuration that the home refuses stops the loading: nothing of the
// resident is asked for or drawn, and the frame can still be left. It is
// not kept: the next screen asks again, and so does another family code.
TEST_F(SectionFrame, ARefusedConfigurationLoadsNothingMoreAndIsAskedForAgain) {
  State().FFCode = "FF-CARR-7";
  for (const char* reply : {"User Not Active", "<html><body>Server Error</body></html>"}) {
    SCOPED_TRACE(reply);
    home().ClearRequests();
    home().Script("GetFFConfig", {.text = reply, .times = 1});
    Open();
    ASSERT_TRUE(core::ShownDialog());
    ASSERT_TRUE(d.Tap("OK"));
    EXPECT_EQ(Sample::loads, 0);
    EXPECT_TRUE(home().RequestsFor("GetCarePlan_Client").empty());
    EXPECT_FALSE(ShowsLineOf("Edith Carr"));
    EXPECT_FALSE(d.Sees("Read only"));
    EXPECT_FALSE(State().HaltNav.Truthy());
    ASSERT_TRUE(d.Tap("Food, Drink & Nutrition")) << "the section button still opens the menu";
    EXPECT_EQ(d.OverlayName(), "carePlanOverlay");
    platform::HideOverlay(platform::Effect::None, 0);
    State().OverlayShow = false;
    core::ClearDialogs();
    d.Settle();
  }
  home().ClearRequests();
  home().Script("GetFFConfig", {.text = "Edit Care PlançPersonal Detailsç1ç0ç0ç0", .times = 1});
  Open();
  EXPECT_TRUE(d.Sees("Edit Details"));
  State().FFCode = "FF-FENN-3";
  Open();
  auto asked = home().RequestsFor("GetFFConfig");
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].Param(1), "FF-FENN-3");
  EXPECT_TRUE(d.Sees("Read only"));
  State().FFCode = "";
}

// Both staff rules read the flags as numbers and the card's status; only
// the second lets an administrator edit a resident who has left.
TEST_F(SectionFrame, TheTwoStaffRulesForEditing) {
  struct Case {
    platform::Value senior, admin;
    const char* status;
    const char* shown;
  };
  for (const Case& c :
       {Case{1, 0, "1", "staff edit, senior or admin edit"}, Case{"1", 0, "", "staff edit, senior or admin edit"},
        Case{1, 0, "0", "staff read, senior or admin read"}, Case{0, 1, "2", "staff edit, senior or admin edit"},
        Case{0, "1", "0", "staff read, senior or admin edit"}, Case{0, 0, "1", "staff read, senior or admin read"}}) {
    SCOPED_TRACE(c.shown);
    State().SeniorFlag = c.senior;
    State().AdminFlag = c.admin;
    home().Script("GetCarePlan_Client", {.text = std::string("Edith Carrç18/11/1939ç") + c.status, .times = 1});
    Open();
    EXPECT_TRUE(d.Sees(c.shown));
  }
}

}  // namespace
}  // namespace careplan
