// The pre-admission assessments home as an assessor uses it: the list, an
// assessment added from an enquiry, one removed and one processed into an
// admission, the offline mode and the way back online, and the ways out of
// assessment mode.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/offline/offline.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/files.h"
#include "platform/widget_text.h"
#include "tests/support/page.h"
#include "tests/support/suite.h"

namespace preadmission {
namespace {

using core::State;
using driver::DemoHomeTest;
using driver::Driver;

constexpr const char* kLeading = "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&";

class AssessmentsHome : public DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
  }
  void TearDown() override {
    core::ClearDialogs();
    State().AssessmentMode = 0;
    State().WorkingOffline = 0;
  }
  Driver& d() { return *drive_; }
  demo::Home& home() { return *drive_->Home(); }

  void Open() { d().Open("PreAssessment_Home"); }
  std::string Body(const std::string& command) {
    auto requests = home().RequestsFor(command);
    return requests.empty() ? "" : requests.back().body;
  }
  // Opens the drop-down of a label and chooses a line of its list.
  void Choose(const std::string& label, const std::string& text) {
    ASSERT_TRUE(driver::TapField(d(), label));
    ASSERT_TRUE(d().Tap(text)) << "no \"" << text << "\" to choose";
  }
  void Enter(const std::string& label, const std::string& text) {
    ASSERT_TRUE(driver::TapField(d(), label));
    ASSERT_TRUE(platform::FocusedTextField().Exists());
    platform::FocusedTextField().SetText("");
    ASSERT_TRUE(d().Type(text));
    ASSERT_TRUE(d().Tap("OK"));
  }
  void Continue() { ASSERT_TRUE(d().Tap("Continue...")); }
  // The alert's title shown now, then closed.
  std::string Alert() {
    std::string title;
    for (const char* t : {"Select a Type", "Select a Title", "No Forename", "No Surname", "Select Gender",
                          "No Date of Birth", "No CSG", "No Contact Name", "No Contact Details", "unknown Error",
                          "No Assessment Selected", "Online Only Function", "Still Offline", "Working Offline"})
      if (d().Sees(t)) title = t;
    if (d().Sees("OK")) d().Tap("OK");
    return title;
  }
  int Count(const std::string& sql) { return std::stoi(home().Query(sql).at(0).at(0)); }
};

TEST_F(AssessmentsHome, ListsTheAssessmentsUnderWayAndPutsTheCarePlanInAssessmentMode) {
  Open();
  EXPECT_EQ(State().AssessmentMode.Text(), "1");
  EXPECT_FALSE(State().HaltNav.Truthy());
  for (const char* t : {"Your Pre-Assessment Residents", "Potential Client Name", "Contact Name", "Contact Details",
                        "Date Added", "Margaret O'Neill", "Siobhan O'Neill (daughter)", "01632 960274", "Edna Pryce",
                        "Online", "Take Offline", "Home", "Finish"})
    EXPECT_TRUE(d().Sees(t)) << t;
  EXPECT_EQ((std::vector<std::string>{home().RequestsFor("GetPreAssessmentSummary").size() == 1 ? "summary" : "",
                                      home().RequestsFor("GetPreAssessmentEnquries").size() == 1 ? "enquiries" : "",
                                      home().RequestsFor("GetAvailableCareServicesGroups").at(0).Param(1)}),
            (std::vector<std::string>{"summary", "enquiries", "102"}));
  // Nothing chosen yet: every action on one assessment asks for one.
  for (const char* action : {"Process", "Remove", "View/Edit"}) {
    SCOPED_TRACE(action);
    ASSERT_TRUE(d().Tap(action));
    EXPECT_EQ(Alert(), "No Assessment Selected");
  }
  EXPECT_TRUE(home().RequestsFor("ProcessAssessment").empty());
  ASSERT_TRUE(d().Tap("Take Offline"));
  EXPECT_EQ(Alert(), "Working Offline");

  // View/Edit opens the chosen assessment's personal details in assessment mode.
  ASSERT_TRUE(d().Tap("Harold Baines"));
  ASSERT_TRUE(d().Tap("View/Edit"));
  EXPECT_EQ(d().Scene(), "carePlan_personalDetails2");
  EXPECT_EQ(State().ClientID.Text(), "5");
  ASSERT_FALSE(home().RequestsFor("GetCarePlan_AssessmentPersonalDetails").empty());
  EXPECT_EQ(home().RequestsFor("GetCarePlan_AssessmentPersonalDetails").back().Param(1), "5");
  EXPECT_TRUE(home().RequestsFor("GetCarePlan_PersonalDetails").empty());
}

TEST_F(AssessmentsHome, AnAssessmentAddedFromAnEnquiryIsPostedFieldForField) {
  Open();
  ASSERT_TRUE(d().Tap("Add New"));
  // The checks, in order, each stopping the post.
  Continue();
  EXPECT_EQ(Alert(), "Select a Type");
  Choose("Type:", "Respite Resident");
  Continue();
  EXPECT_EQ(Alert(), "Select a Title");
  Choose("Title:", "Mr");
  Enter("Forename:", "Bert");
  // The enquiry's names replace what was typed, and its contact comes with it.
  Choose("Use an Enquiry:", "Paul Whitaker");
  EXPECT_TRUE(d().Sees("Arthur"));
  EXPECT_FALSE(d().Sees("Bert"));
  EXPECT_TRUE(d().Sees("07700 900552"));
  EXPECT_TRUE(d().Sees("Asking about respite care for his father in March."));
  Continue();
  EXPECT_EQ(Alert(), "Select Gender");
  Choose("Gender:", "Male");
  Continue();
  EXPECT_EQ(Alert(), "No Date of Birth");
  // The calendar starts on 10/07/1950 for a box still empty.
  ASSERT_TRUE(driver::TapField(d(), "DOB:"));
  ASSERT_TRUE(d().Sees("JULY 1950")) << "the calendar opens on July 1950";
  ASSERT_TRUE(d().Tap("4"));
  EXPECT_TRUE(d().Sees("04/07/1950"));
  Continue();
  EXPECT_EQ(Alert(), "No CSG");
  Choose("CSG:", "Nursing");
  // Typed details holding "&" and "=" reach the home as typed.
  ASSERT_TRUE(d().Tap("EditButtonSmall.png"));
  platform::FocusedTextField().SetText("");
  ASSERT_TRUE(d().Type("Son & daughter-in-law visit; key safe code=4172"));
  ASSERT_TRUE(d().Tap("OK"));
  home().ClearRequests();
  Continue();
  EXPECT_EQ(Alert(), "");
  EXPECT_EQ(Body("AddNewPreAssessmentClient"),
            std::string(kLeading) +
                "Type=2&Title=Mr&Forename=Arthur&Surname=Whitaker&Sex=M&Dob=04%2f07%2f1950&StaffIndex=102&CSG=2&"
                "KeyContact=Paul%20Whitaker&ContactNum=07700%20900552&"
                "Notes=Son%20%26%20daughter%2din%2dlaw%20visit%3b%20key%20safe%20code%3d4172&EnquiryID=21");
  // The form has gone and the lists have come again, with the new assessment
  // and without the enquiry it was made from.
  EXPECT_FALSE(d().Sees("Continue..."));
  EXPECT_TRUE(d().Sees("Arthur Whitaker"));
  EXPECT_EQ(home().RequestsFor("GetPreAssessmentSummary").size(), 1u);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM PreAssessment WHERE ClientName = 'Arthur Whitaker' AND Active = '1' AND "
                  "AssessmentNotes = 'Son & daughter-in-law visit; key safe code=4172' AND EnquiryID = 21"),
            1);
  // Its care review is made with it: under way, every domain that an
  // assessment looks at still to be assessed.
  const std::string reviews =
      "FROM CareReview c JOIN PreAssessment a ON c.OwnerKind = 'Assessment' AND c.OwnerID = a.AssessmentID "
      "AND a.ClientName = 'Arthur Whitaker' ";
  EXPECT_EQ(Count("SELECT COUNT(*) " + reviews + "WHERE c.Status = 1"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) " + reviews + "JOIN CareReviewSection x ON x.ReviewID = c.ReviewID WHERE x.LVN = 0"),
            Count("SELECT COUNT(*) FROM CareReviewDomain WHERE PreAdmission = 1"));

  // A second opening starts empty, and a form left by its dark layer drops
  // what was entered.
  ASSERT_TRUE(d().Tap("Add New"));
  EXPECT_FALSE(d().Sees("04/07/1950"));
  EXPECT_FALSE(d().Sees("Nursing"));
  Choose("Type:", "Day Care");
  d().TapAt(20, 400);  // the dark layer, left of the form: the place is the point
  EXPECT_FALSE(d().Sees("Continue..."));
  ASSERT_TRUE(d().Tap("Add New"));
  EXPECT_FALSE(d().Sees("Day Care"));
}

TEST_F(AssessmentsHome, ARefusedSaveKeepsTheFormAndItsEntries) {
  Open();
  ASSERT_TRUE(d().Tap("Add New"));
  Choose("Use an Enquiry:", "Ruth Adeyemi");
  Choose("Type:", "Full Time Resident");
  Choose("Title:", "Mrs");
  Choose("Gender:", "Female");
  ASSERT_TRUE(driver::TapField(d(), "DOB:"));
  ASSERT_TRUE(d().Tap("10"));
  Choose("CSG:", "Memory Care");
  home().Script("AddNewPreAssessmentClient", {.text = "ERROR: database timeout", .times = 1});
  Continue();
  EXPECT_EQ(Alert(), "unknown Error");
  EXPECT_TRUE(d().Sees("Continue..."));
  EXPECT_TRUE(d().Sees("Comfort"));
  EXPECT_TRUE(d().Sees("10/07/1950"));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM PreAssessment WHERE ClientName = 'Comfort Adeyemi'"), 0);
  // The same form, sent again, is filed.
  Continue();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM PreAssessment WHERE ClientName = 'Comfort Adeyemi'"), 1);
}

TEST_F(AssessmentsHome, RemoveAndProcessPostTheChosenAssessmentAndLoadTheListAgain) {
  struct Case {
    std::string button, question, command, name;
  };
  for (const Case& c : std::vector<Case>{
           {"Remove", "Are you sure you want to remove this assessment?", "RemovePreAssessment", "Edna Pryce"},
           {"Process", "Are you sure you want to try and process this assessment?", "ProcessAssessment",
            "Harold Baines"}}) {
    SCOPED_TRACE(c.command);
    Open();
    ASSERT_TRUE(d().Tap(c.name));
    ASSERT_TRUE(d().Tap(c.button));
    ASSERT_TRUE(d().Sees(c.question));
    ASSERT_TRUE(d().Tap("No"));
    EXPECT_TRUE(home().RequestsFor(c.command).empty());
    ASSERT_TRUE(d().Tap(c.button));
    home().ClearRequests();
    ASSERT_TRUE(d().Tap("Yes"));
    std::string id = c.name == "Edna Pryce" ? "8" : "5";
    EXPECT_EQ(Body(c.command), std::string(kLeading) + "AssessmentID=" + id + "&StaffID=102");
    EXPECT_EQ(home().RequestsFor("GetPreAssessmentSummary").size(), 1u);
    EXPECT_FALSE(d().Sees(c.name));
    // The list starts again with nothing chosen.
    ASSERT_TRUE(d().Tap(c.button));
    EXPECT_EQ(Alert(), "No Assessment Selected");
  }
  // Harold has come to live here.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Resident WHERE Forename = 'Harold' AND Surname = 'Baines' AND Status = 1 AND "
                  "KnownAs = 'Harry' AND CSGID = 2"),
            1);
}

TEST_F(AssessmentsHome, GoingHomeOrChoosingARealResidentEndsAssessmentMode) {
  // A home page other than home2 would never clear the mode by itself.
  State().HomePage = "HomeScreen";
  Open();
  ASSERT_EQ(State().AssessmentMode.Text(), "1");
  ASSERT_TRUE(d().Tap("Home"));
  EXPECT_EQ(d().Scene(), "HomeScreen");
  EXPECT_EQ(State().AssessmentMode.Text(), "0");

  // A resident chosen on the care plan's picture grid of those allocated
  // to Daniel.
  Open();
  d().Open("residentSelectImages");
  ASSERT_EQ(State().AssessmentMode.Text(), "1");
  // Her tile's picture, above her name.
  std::optional<driver::Seen> ivy = driver::FindText(d(), "Ivy Marchetti");
  ASSERT_TRUE(ivy);
  ASSERT_TRUE(driver::TapPictureAbove(d(), *ivy));
  EXPECT_EQ(d().Scene(), "carePlan_Summary");
  EXPECT_EQ(State().AssessmentMode.Text(), "0");
  EXPECT_EQ(State().ClientID.Text(), "15");

  // A resident chosen in a picker: her personal details are her own.
  Open();
  d().Open("residentSelect", platform::MakeParams({{"MonType", "CR"}, {"MonDescription", "Care Review"}}));
  ASSERT_EQ(State().AssessmentMode.Text(), "1");
  ASSERT_TRUE(d().Tap("Edith Carr"));
  ASSERT_TRUE(d().Tap("Continue..."));
  EXPECT_EQ(State().AssessmentMode.Text(), "0");
}

TEST_F(AssessmentsHome, OfflineItAnswersFromTheStoreAndGoesBackOnlineOnlyOnceTheQueueIsSent) {
  using namespace core;
  Rows summary;
  summary.Add(core::Row({"3", "Margaret O'Neill", "Siobhan O'Neill (daughter)", "07700 900418", "20/12/2026"}));
  ASSERT_EQ(
      StoreDataSet("GetPreAssessmentSummary", "AssessmentID,ClientName,KeyContact,ContactNumber,DateAdded", summary),
      0);
  Rows enquiries;
  ASSERT_EQ(
      StoreDataSet("GetPreAssessmentEnquries", "EnquiryID,ContactName,ContactNumber,Notes,Forename,Surname", enquiries),
      0);
  Rows groups;
  groups.Add(core::Row({"1", "Residential Care"}));
  ASSERT_EQ(StoreDataSet("GetAvailableCareServicesGroups", "GRPID,ServiceDescription", groups), 0);
  WriteOfflineFile("Pre Assessment");
  State().WorkingOffline = 1;
  Open();
  EXPECT_TRUE(home().Requests().empty()) << "the store answers offline";
  EXPECT_TRUE(d().Sees("Margaret O'Neill"));
  EXPECT_TRUE(d().Sees("Offline"));
  EXPECT_TRUE(d().Sees("Back Online"));
  EXPECT_FALSE(d().Sees("Home"));
  EXPECT_FALSE(d().Sees("Finish"));
  ASSERT_TRUE(d().Tap("Margaret O'Neill"));
  ASSERT_TRUE(d().Tap("Process"));
  EXPECT_EQ(Alert(), "Online Only Function");

  // An assessment added offline is queued, and the lists come from the store.
  ASSERT_TRUE(d().Tap("Add New"));
  Choose("Type:", "Full Time Resident");
  Choose("Title:", "Ms");
  Enter("Forename:", "Nora");
  Enter("Surname:", "Lindqvist");
  Choose("Gender:", "Female");
  ASSERT_TRUE(driver::TapField(d(), "DOB:"));
  ASSERT_TRUE(d().Tap("12"));
  Choose("CSG:", "Residential Care");
  Enter("Key Contact:", "Dr Farah");
  Enter("Contact Details:", "01632 960011");
  Continue();
  EXPECT_FALSE(d().Sees("Continue..."));
  ASSERT_EQ(QueuedPosts().size(), 1u);
  EXPECT_EQ(QueuedPosts()[0].command, "AddNewPreAssessmentClient");
  EXPECT_TRUE(home().Requests().empty());

  // The home refuses the queued post: the device stays offline with it.
  home().Script("AddNewPreAssessmentClient", {.text = "ERROR: database timeout", .times = 1});
  ASSERT_TRUE(d().Tap("Back Online"));
  ASSERT_TRUE(d().Tap("Yes"));
  EXPECT_EQ(Alert(), "Still Offline");
  EXPECT_EQ(State().WorkingOffline.Text(), "1");
  EXPECT_TRUE(platform::FileExists(kOfflineDatabase, platform::Folder::Documents));
  EXPECT_EQ(QueuedPosts().size(), 1u);
  EXPECT_TRUE(d().Sees("Back Online"));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM PreAssessment WHERE ClientName = 'Nora Lindqvist'"), 0);

  // Sent at the next try, it is filed, and only then is the store let go.
  ASSERT_TRUE(d().Tap("Back Online"));
  ASSERT_TRUE(d().Tap("Yes"));
  EXPECT_EQ(Alert(), "");
  EXPECT_EQ(State().WorkingOffline.Text(), "0");
  EXPECT_FALSE(platform::FileExists(kOfflineDatabase, platform::Folder::Documents));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM PreAssessment WHERE ClientName = 'Nora Lindqvist' AND Active = '1'"), 1);
  EXPECT_TRUE(d().Sees("Online"));
  EXPECT_TRUE(d().Sees("Take Offline"));
  EXPECT_TRUE(d().Sees("Nora Lindqvist"));
}

TEST_F(AssessmentsHome, AnEnquiryIsAssessedCostedAndAdmitted) {
  Open();
  ASSERT_TRUE(d().Tap("Add New"));
  Choose("Use an Enquiry:", "Dr Farah's practice");
  Choose("Type:", "Respite Resident");
  Choose("Title:", "Mrs");
  Choose("Gender:", "Female");
  ASSERT_TRUE(driver::TapField(d(), "DOB:"));
  ASSERT_TRUE(d().Tap("21"));
  Choose("CSG:", "Residential");
  Continue();
  ASSERT_TRUE(d().Sees("Nora Lindqvist"));

  // Her personal details, worked in assessment mode: a new contact number.
  ASSERT_TRUE(d().Tap("Nora Lindqvist"));
  ASSERT_TRUE(d().Tap("View/Edit"));
  ASSERT_EQ(d().Scene(), "carePlan_personalDetails2");
  ASSERT_TRUE(d().Tap("Assessment"));
  ASSERT_TRUE(d().Tap("Edit Details"));
  ASSERT_TRUE(d().Tap("01632 960011"));
  platform::FocusedTextField().SetText("");
  ASSERT_TRUE(d().Type("01632 960012"));
  ASSERT_TRUE(d().Tap("Continue"));
  ASSERT_TRUE(d().Tap("Save Changes"));
  ASSERT_TRUE(d().Tap("Yes"));
  std::string id = home().Query("SELECT AssessmentID FROM PreAssessment WHERE ClientName = 'Nora Lindqvist'")[0][0];
  EXPECT_EQ(
      Count("SELECT COUNT(*) FROM PreAssessment WHERE AssessmentID = '" + id + "' AND ContactNumber = '01632 960012'"),
      1);
  core::ClearDialogs();

  // Costed: her review has no levels yet, so the core charge and the
  // non-care costs alone.
  ASSERT_TRUE(d().Tap("showAsSections.png"));
  ASSERT_TRUE(d().Tap("Cost of Care"));
  ASSERT_EQ(d().Scene(), "costOfCare");
  ASSERT_TRUE(driver::TapField(d(), "Select Cost Matrix:"));
  ASSERT_TRUE(d().Tap("Residential 2026/27"));
  EXPECT_TRUE(d().Sees("441.00"));
  EXPECT_TRUE(d().Sees("981.75"));

  // Processed into an admission from the assessments home.
  ASSERT_TRUE(d().Tap("showAsSections.png"));
  ASSERT_TRUE(d().Tap("Assessment Home"));
  ASSERT_TRUE(d().Tap("Nora Lindqvist"));
  ASSERT_TRUE(d().Tap("Process"));
  ASSERT_TRUE(d().Tap("Yes"));
  EXPECT_EQ(Body("ProcessAssessment"), std::string(kLeading) + "AssessmentID=" + id + "&StaffID=102");
  EXPECT_FALSE(d().Sees("Nora Lindqvist"));
  ASSERT_TRUE(d().Tap("Home"));
  EXPECT_EQ(State().AssessmentMode.Text(), "0");

  // She is a resident now, on the pickers.
  d().Open("residentSelect", platform::MakeParams({{"MonType", "CR"}, {"MonDescription", "Care Review"}}));
  // Further down the list than the screen shows at first.
  for (int i = 0; i < 12 && !d().Sees("Nora Lindqvist"); ++i) d().Drag(400, 650, 400, 350);
  EXPECT_TRUE(d().Sees("Nora Lindqvist"));
}

}  // namespace
}  // namespace preadmission
