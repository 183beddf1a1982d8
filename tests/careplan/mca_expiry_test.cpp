// Expiring a resident's active consent or capacity assessment, opened from
// the consents and capacity section: the resident named is the one chosen,
// the choice and the question before the post, the
// exact JSON that is posted whatever the reason holds, what the opener is
// told, and every refused or malformed reply.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "careplan/mca_expiry.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/multiline_edits.h"
#include "demo/home.h"
#include "platform/scene.h"
#include "tests/support/suite.h"

namespace careplan {
namespace {

using core::State;
using driver::DemoHomeTest;
using driver::Driver;

constexpr const char* kLeading = "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&";

class Expiry : public DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    // Edith Carr, chosen on the care plan's resident list.
    s.ClientID = 7;
    s.ClientName = "Edith Carr";
  }
  void TearDown() override {
    core::ClearDialogs();
    core::DestroyMultiLineEdits();
    home().ClearScripts();
  }
  Driver& d() { return *drive_; }
  demo::Home& home() { return *drive_->Home(); }
  // As a senior opens it: from the consents and capacity section, over the
  // list on show.
  void OpenOver(const std::string& type) {
    d().Open("carePlan_ViewMCAs");
    if (type == "MCAs") {
      ASSERT_TRUE(d().Tap("Mental Capacity Assessments:"));
    }
    ASSERT_TRUE(d().Tap("Expire Active"));
  }
  // How often the section beneath has read its lists: it reads them again
  // when it is told that an item was expired.
  size_t SectionReads() { return home().RequestsFor("CarePlan_GetCapacityAndConsents").size(); }
  bool Open() const { return drive_->OverlayName() == kExpiryOverlay; }
  // Taps the text drawn last of those that begin so: the overlay's, over the
  // section's own list of the same records.
  void TapStarting(const std::string& start) {
    const driver::Seen* last = nullptr;
    auto texts = d().Texts();
    for (const auto& t : texts)
      if (t.text.starts_with(start)) last = &t;
    if (!last) return ADD_FAILURE() << "nothing begins " << start;
    d().TapAt(last->x + last->w / 2, last->y + last->h / 2);
  }
  // The chosen resident's checklists, from the section menu, its list
  // pushed up to the row.
  void OpenChecklists() {
    ASSERT_TRUE(d().Tap("Care Plan Options"));
    d().Drag(200, 600, 200, 400);
    d().Wait(2000);  // till the list comes to rest
    ASSERT_TRUE(d().Tap("Checklists"));
  }
  void Reason(const std::string& text) {
    ASSERT_TRUE(d().Tap("EditButtonSmall.png"));
    ASSERT_TRUE(d().Type(text));
    ASSERT_TRUE(d().Tap("OK"));
  }
  std::string ConsentId(const std::string& detail) {
    return home().Query("SELECT ConsentID FROM CarePlanConsent WHERE ClientID = 7 AND Detail = ?1", {detail})[0][0];
  }
};

TEST_F(Expiry, AConsentIsExpiredWithTheReasonAsTypedAndIsGoneWhenTheListIsReadAgain) {
  OpenOver("Consents");
  ASSERT_TRUE(Open());
  EXPECT_TRUE(d().Sees("Expire Active Consents"));
  EXPECT_TRUE(d().Sees("Service User:  Edith Carr"));
  auto asked = home().RequestsFor("CarePlan_GetActiveCapacityAndConsentsOnly");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Param(1), "7");
  EXPECT_EQ(asked[0].Param(2), "Consents");
  // Edith's expired consent is not offered.
  EXPECT_FALSE(d().Sees("Sharing care records"));

  TapStarting("Flu vaccination this winter");
  // Quotes, a backslash and the form's own separators cannot break the record.
  const std::string reason = "She said \"not this year\" \\ ask again & 100% + more";
  Reason(reason);
  ASSERT_TRUE(d().Tap("Expire Consents"));
  ASSERT_TRUE(d().Sees("Consents"));
  TapStarting("Are you sure you would like to expire Flu vaccination this winter");
  size_t reads = SectionReads();
  ASSERT_TRUE(d().Tap("Expire Item"));

  auto sent = home().RequestsFor("ExpireMCAorConsent");
  ASSERT_EQ(sent.size(), 1u);
  const std::string id = ConsentId("Flu vaccination this winter");
  nlohmann::ordered_json expected = {
      {"ScreenType", "Consents"}, {"TargetID", std::stoll(id)}, {"ExpiredBy", 102}, {"Reason", reason}};
  EXPECT_EQ(sent[0].body, kLeading + expected.dump());
  auto kept = home().Query("SELECT ExpiredBy, ExpiredReason FROM CarePlanConsent WHERE ConsentID = ?1", {id});
  EXPECT_EQ(kept[0][0], "102");
  EXPECT_EQ(kept[0][1], reason);

  // Told, closed, and the section reads its lists again.
  EXPECT_TRUE(d().Sees("Item has been expired successfully!"));
  EXPECT_FALSE(Open());
  EXPECT_GT(SectionReads(), reads);
  ASSERT_TRUE(d().Tap("OK"));
  OpenOver("Consents");
  EXPECT_TRUE(d().Sees("Service User:  Edith Carr"));
  bool flu = false;
  for (const auto& t : d().Texts()) flu = flu || t.text.starts_with("Flu vaccination");
  EXPECT_FALSE(flu);
}

TEST_F(Expiry, NothingIsSentWithoutAnItemChosenAndTheCaptionRowIsNoChoice) {
  OpenOver("MCAs");
  ASSERT_TRUE(d().Tap("Expire MCAs"));
  EXPECT_TRUE(d().Sees("Please select the item you would like to expire from the list."));
  ASSERT_TRUE(d().Tap("OK"));
  ASSERT_TRUE(d().Tap("Record Type"));
  ASSERT_TRUE(d().Tap("Expire MCAs"));
  EXPECT_TRUE(d().Sees("Please select the item you would like to expire from the list."));
  ASSERT_TRUE(d().Tap("OK"));
  // Cancelled at the question: nothing either; then an empty reason goes empty.
  TapStarting("Managing own medication");
  ASSERT_TRUE(d().Tap("Expire MCAs"));
  ASSERT_TRUE(d().Tap("Cancel"));
  EXPECT_TRUE(home().RequestsFor("ExpireMCAorConsent").empty());
  ASSERT_TRUE(d().Tap("Expire MCAs"));
  ASSERT_TRUE(d().Tap("Expire Item"));
  auto sent = home().RequestsFor("ExpireMCAorConsent");
  ASSERT_EQ(sent.size(), 1u);
  auto record = nlohmann::json::parse(sent[0].body.substr(std::string(kLeading).size()));
  EXPECT_EQ(record["ScreenType"], "MCAs");
  EXPECT_EQ(record["Reason"], "");
  EXPECT_TRUE(record["TargetID"].is_number_integer());
}

TEST_F(Expiry, TheListOfTheScreenTypeAloneIsReadAndATextIdGoesBackAsText) {
  home().Script("CarePlan_GetActiveCapacityAndConsentsOnly",
                {.text = R"({"Consents":[{"TargetID":1,"RecordDetail":"A consent"}],)"
                         R"("MCAs":[{"TargetID":"M-7","RecordDetail":"An assessment","Status":"Active"}]})"});
  home().Script("ExpireMCAorConsent", {.text = "COMPLETED"});
  OpenOver("MCAs");
  EXPECT_TRUE(d().Sees("An assessment"));
  EXPECT_FALSE(d().Sees("A consent"));
  ASSERT_TRUE(d().Tap("An assessment"));
  ASSERT_TRUE(d().Tap("Expire MCAs"));
  ASSERT_TRUE(d().Tap("Expire Item"));
  auto sent = home().RequestsFor("ExpireMCAorConsent");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body,
            std::string(kLeading) + R"({"ScreenType":"MCAs","TargetID":"M-7","ExpiredBy":102,"Reason":""})");
}

TEST_F(Expiry, AListThatCannotBeReadIsToldAndTheOverlayCloses) {
  struct Case {
    std::string reply, title, text;
  };
  const std::vector<Case> cases = {
      {R"({"Consents":[],"MCAs":[{"TargetID":3,"RecordDetail":"x"}]})", "Consents", "There are no active Consents."},
      {R"({"MCAs":[]})", "Consents", "There are no active Consents."},
      {"User Not Active", "Account Not Active", "Your account is not active."},
      {"<html><body>Server Error</body></html>", "Consents",
       "There was an unknown error reading the active Consents.  Please contact support."},
      {"", "Consents", "There was an unknown error reading the active Consents.  Please contact support."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    home().ClearScripts();
    home().Script("CarePlan_GetActiveCapacityAndConsentsOnly", {.text = c.reply});
    OpenOver("Consents");
    size_t reads = SectionReads();
    EXPECT_FALSE(Open());
    EXPECT_TRUE(d().Sees(c.title));
    bool told = false;
    for (const auto& t : d().Texts()) told = told || t.text.starts_with(c.text);
    EXPECT_TRUE(told) << c.text;
    ASSERT_TRUE(d().Tap("OK"));
    EXPECT_EQ(SectionReads(), reads) << "nothing was expired";
    EXPECT_FALSE(State().HaltNav.Truthy());
  }
}

TEST_F(Expiry, ARefusedExpiryIsToldAndKeepsTheChoiceAndTheReason) {
  struct Case {
    std::string reply, title;
  };
  const std::vector<Case> cases = {
      {"COMPLETED\n", "Consents"},
      {"COMPLETED ", "Consents"},
      {"FAILED", "Consents"},
      {"User Not Active", "Account Not Active"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    home().ClearScripts();
    home().Script("ExpireMCAorConsent", {.text = c.reply});
    OpenOver("Consents");
    TapStarting("Photographs for the care plan");
    Reason("Moved");
    ASSERT_TRUE(d().Tap("Expire Consents"));
    ASSERT_TRUE(d().Tap("Expire Item"));
    EXPECT_TRUE(d().Sees(c.title));
    EXPECT_FALSE(d().Sees("Item has been expired successfully!"));
    ASSERT_TRUE(d().Tap("OK"));
    EXPECT_TRUE(Open());
    EXPECT_EQ(core::GetMultiLineTextById("ExpireReason"), "Moved");
    // The same item goes again without being chosen again.
    home().ClearScripts();
    ASSERT_TRUE(d().Tap("Expire Consents"));
    EXPECT_TRUE(
        d().Sees("Are you sure you would like to expire Photographs for the care plan and activities board "
                 "(agreed " +
                 home().Query("SELECT strftime('%d/%m/%Y', AgreedOn) FROM CarePlanConsent WHERE ClientID = 7 "
                              "AND Detail LIKE 'Photographs%'")[0][0] +
                 ")?"));
    ASSERT_TRUE(d().Tap("Cancel"));
    // Closed by its icon: no result for the section.
    size_t reads = SectionReads();
    ASSERT_TRUE(d().Tap("closeWindow.png"));
    EXPECT_FALSE(Open());
    EXPECT_EQ(SectionReads(), reads);
  }
}

// Opened straight on the section, the overlay names the resident of the
// section's card. A carer then chooses another resident inside the section,
// as she does with its tab: the overlay names the resident whose items it
// lists and expires.
TEST_F(Expiry, TheResidentChosenInsideTheSectionIsTheOneNamedBesideTheirRecords) {
  // Nobody chosen by name before: the section's card names her.
  State().ClientName = "";
  d().Open("carePlan_ViewMCAs");
  ASSERT_TRUE(d().Tap("Expire Active"));
  EXPECT_TRUE(d().Sees("Service User:  Edith Carr"));
  ASSERT_TRUE(d().Tap("closeWindow.png"));
  ASSERT_FALSE(Open());

  ASSERT_TRUE(d().Tap("Available Residents"));
  ASSERT_EQ(d().OverlayName(), "residentSelectOverlay");
  ASSERT_TRUE(d().Tap("Margaret Ashworth"));
  ASSERT_EQ(d().Scene(), "carePlan_ViewMCAs");
  ASSERT_TRUE(d().Tap("Expire Active"));
  ASSERT_TRUE(Open());
  EXPECT_TRUE(d().Sees("Service User:  Margaret Ashworth"));
  EXPECT_FALSE(d().Sees("Service User:  Edith Carr"));
  EXPECT_EQ(home().RequestsFor("CarePlan_GetActiveCapacityAndConsentsOnly").back().Param(1), "16");
  TapStarting("Flu vaccination this winter");
  ASSERT_TRUE(d().Tap("Expire Consents"));
  ASSERT_TRUE(d().Tap("Expire Item"));
  EXPECT_FALSE(home()
                   .Query("SELECT 1 FROM CarePlanConsent WHERE ClientID = 16 AND Detail LIKE 'Flu%' "
                          "AND ExpiredBy = 102")
                   .empty())
      << "Margaret's consent, the one named, is expired";
  ASSERT_TRUE(d().Tap("OK"));
}

// Whichever way a section reads the resident (the card first, its own row,
// the header card), the checklists it leads to after a switch inside it are
// the new resident's, under her name.
TEST_F(Expiry, TheChecklistsAfterASwitchInsideASectionNameTheNewResident) {
  for (const char* scene : {"carePlan_ViewMCAs", "carePlan_personalDetails", "carePlan_keyContacts2"}) {
    SCOPED_TRACE(scene);
    State().ClientID = 7;
    State().ClientName = "Edith Carr";
    d().Open(scene);
    ASSERT_TRUE(d().Tap("Available Residents"));
    ASSERT_TRUE(d().Tap("Margaret Ashworth"));
    ASSERT_EQ(d().Scene(), scene);
    OpenChecklists();
    ASSERT_EQ(d().Scene(), "checklistSelect");
    EXPECT_EQ(home().RequestsFor("CheckList_ActiveOnly").back().Param(2), "16");
    bool margaret = false, edith = false;
    for (const auto& t : d().Texts()) {
      margaret |= t.text.find("Margaret Ashworth") != std::string::npos;
      edith |= t.text.find("Edith Carr") != std::string::npos;
    }
    EXPECT_TRUE(margaret);
    EXPECT_FALSE(edith);
  }
}

// A switch whose card the home refuses leaves no name at all beside the new
// resident's records, rather than the one chosen before.
TEST_F(Expiry, ASwitchWhoseCardIsRefusedKeepsNoOldName) {
  d().Open("carePlan_ViewMCAs");
  ASSERT_TRUE(d().Tap("Available Residents"));
  home().Script("GetCarePlan_Client", {.text = "User Not Active", .times = 1});
  ASSERT_TRUE(d().Tap("Margaret Ashworth"));
  ASSERT_TRUE(d().Tap("OK"));
  OpenChecklists();
  ASSERT_EQ(d().Scene(), "checklistSelect");
  EXPECT_EQ(home().RequestsFor("CheckList_ActiveOnly").back().Param(2), "16");
  for (const auto& t : d().Texts()) EXPECT_EQ(t.text.find("Edith Carr"), std::string::npos) << t.text;
}

}  // namespace
}  // namespace careplan
