// Admitting a resident: the form's rules in order, the exact post, and
// where each follow-up choice leads, read back from the demo home.
#include "core/toolkit/dates.h"
#include "tests/recordmenus/menus_fixture.h"

namespace caremanagers {
using namespace core;
namespace {

// The form's fields, by their labels.
constexpr const char *kType = "Type:", *kTitle = "Title:", *kForename = "Forename:", *kSurname = "Surname:",
                     *kGender = "Gender:", *kBirth = "DOB:", *kArrival = "Date of Arrival:",
                     *kRoom = "Room / Reference:", *kLocation = "Location / Ref 2:", *kSuffix = "Room Suffix:",
                     *kGroup = "Care Service Group:", *kAddress1 = "Client Address:", *kPostCode = "PostCode:";

// The leading fields of the post, with the blank in the device's name sent as %20. The exact
// comparison puts them before the form's own fields, so the order is checked as well.
constexpr const char* kPostStart = "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau";

// The helpers work on the open newResident form by its labels. A test fills the form with Fill,
// sends it with Process, and then picks a follow-up choice itself. The helpers that use ASSERT
// return void, as GoogleTest requires, and a failed ASSERT ends only the helper, not the test that
// called it.
class NewResident : public recordmenus::MenusTest {
 protected:
  void Choose(const std::string& label, const std::string& option) {
    ASSERT_TRUE(driver::TapField(Drive(), label));
    ASSERT_TRUE(Drive().Tap(option)) << option;
  }
  void Enter(const std::string& label, const std::string& text) {
    ASSERT_TRUE(driver::TapField(Drive(), label));
    Drive().Type(text);
    ASSERT_TRUE(Drive().Tap("OK"));
  }
  // The 15th of the month that the calendar opens on.
  void PickThe15th(const std::string& label) {
    ASSERT_TRUE(driver::TapField(Drive(), label));
    // Every month has a 15th, so this works whatever the date is. The birth calendar opens on July
    // 1950, which gives the 15%2f07%2f1950 in the posts, and the arrival calendar opens on the
    // current month.
    ASSERT_TRUE(Drive().Tap("15"));
  }

  // A complete full-time resident. Tests name only the members that matter to them and leave the
  // rest at these defaults.
  struct Person {
    std::string type = "Full Time Resident", title = "Mrs", forename = "Agnes", surname = "Whitfield",
                gender = "Female", room = "23", location = "Garden Wing", suffix = "b", group = "Nursing";
  };
  // Sets everything the form insists on, both dates included. The address is left to the test,
  // since only Home Care shows it.
  void Fill(const Person& p) {
    Choose(kType, p.type);
    Choose(kTitle, p.title);
    Enter(kForename, p.forename);
    Enter(kSurname, p.surname);
    Choose(kGender, p.gender);
    PickThe15th(kBirth);
    PickThe15th(kArrival);
    Enter(kRoom, p.room);
    // An empty location or suffix is not typed at all, which shows that both are optional. The
    // location travels as RoomSuffix and the suffix as RoomSuffix2.
    if (!p.location.empty()) Enter(kLocation, p.location);
    if (!p.suffix.empty()) Enter(kSuffix, p.suffix);
    Choose(kGroup, p.group);
  }

  // Works only on a form that passes its checks: with something missing, another alert comes up
  // and the second ASSERT stops here before Yes is tapped.
  void Process() {
    ASSERT_TRUE(Drive().Tap("Process..."));
    ASSERT_TRUE(SeesAlert("Continue?", "Are you sure the information entered is correct?"));
    Drive().Tap("Yes");
  }

  // The 15th of this month, as the form sends it.
  static std::string ArrivalSent() {
    // The text is day/month/year, so month and year are cut out by position: 09/03/2026 gives
    // 15%2f03%2f2026.
    std::string today = TodayText();
    return "15%2f" + today.substr(3, 2) + "%2f" + today.substr(6, 4);
  }

  // Returns the sentence of the Missing Information alert and closes it. When nothing is missing
  // it returns an empty text and leaves the Continue question open, so a test with a complete form
  // taps Process... itself.
  std::string Missing() {
    Drive().Tap("Process...");
    std::string text;
    if (Drive().Sees("Missing Information")) {
      for (const auto& seen : Drive().Texts())
        if (seen.text.starts_with("Please")) text = seen.text;
      Drive().Tap("OK");
    }
    return text;
  }
};

TEST_F(NewResident, AnAdmissionIsPostedAsEnteredAndLeadsToTheNewResidentsCareReview) {
  OpenFresh("careManagerMenu2");
  ASSERT_TRUE(Drive().Tap("Add New Resident"));
  ASSERT_EQ(Drive().Scene(), "newResident");
  // The choices for the care service group are asked for with the staff number when the form
  // opens.
  EXPECT_EQ(Home().RequestsFor("GetCareServicesGroups").at(0).Param(1), "102");
  EXPECT_TRUE(Drive().Sees("Add a New Resident"));
  Fill({});
  Process();
  std::string body = PostBody("NewResident3");
  // The picked words are sent as codes: Full Time Resident as 1, Female as F, Nursing as group 2.
  // Address fields are sent even when empty, so the home gets the same set of fields for every
  // kind of stay.
  EXPECT_EQ(body, std::string(kPostStart) +
                      "&Type=1&Title=Mrs&Forename=Agnes&Surname=Whitfield&Sex=F&DOB=15%2f07%2f1950&StaffIndex=102"
                      "&DOA=" +
                      ArrivalSent() +
                      "&RoomNumber=23&RoomSuffix=Garden%20Wing&RoomSuffix2=b&CSGID=2&AddressLine1=&AddressLine2="
                      "&AddressLine3=&AddressLine4=&PostCode=");
  std::string id = Db("SELECT ClientID FROM Resident WHERE Forename = 'Agnes' AND Surname = 'Whitfield'");
  // Stops the test when no row was stored, because std::stoi further down throws on an empty text.
  ASSERT_FALSE(id.empty());
  EXPECT_EQ(Db("SELECT BornOn || ' ' || Status || ' ' || CSGID FROM Resident WHERE ClientID = " + id),
            "1950-07-15 1 2");
  ASSERT_TRUE(SeesAlert("What do you want to do now?",
                        "Would you like to complete a Care Review, view Personal Details, add another resident or "
                        "return to the Home Screen."));
  EXPECT_TRUE(Drive().Sees("Another Resident"));

  // The pre-assessments may have left their mode on: the new resident is no assessment.
  State().AssessmentMode = 1;
  launcher::StandIn review("careReviewStart");
  Drive().Tap("Care Review");
  auto lists = Home().RequestsFor("GetMonResidents3");
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].Param(1), "CR");
  EXPECT_EQ(lists[0].Param(2), "102");
  EXPECT_EQ(lists[0].Param(3), "8");
  // This parameter follows State().CSGID: a later test sets that to 1 and finds 1 here.
  EXPECT_EQ(lists[0].Param(4), "-1");
  ASSERT_TRUE(review.WasOpened());
  // Two numbers are in play. For a resident numbered 31 the review is opened with ClientID 7031,
  // while State().ClientID holds 31, so one cannot be used in place of the other.
  EXPECT_EQ(review.Param("ClientID").Text(), std::to_string(7000 + std::stoi(id)));
  EXPECT_EQ(review.Param("ClientName").Text(), "Agnes Whitfield");
  EXPECT_EQ(State().ClientID.Text(), id);
  EXPECT_EQ(State().AssessmentMode.Text(), "0");
  // The review took the form's place: going back returns to the menu.
  EXPECT_TRUE(GoBack());
  Drive().Settle();
  EXPECT_EQ(Drive().Scene(), "careManagerMenu2");

  // The new resident is monitored like everyone else: the fluid picker finds her.
  OpenFresh("residentSelectImages2", platform::MakeParams({{"MonType", "FL"}, {"MonDescription", "Fluid Intake"}}));
  ASSERT_TRUE(driver::TapField(Drive(), "Resident Search: "));
  Drive().Type("Whitf");
  Drive().Tap("OK");
  Drive().Tap("Search...");
  // The search text is sent in lower case although it was typed with a capital. The last request
  // is taken because the picker may already have asked for its list on opening.
  EXPECT_EQ(Home().RequestsFor("GetMonResidents3_Guids_New").back().Param(5), "whitf");
  EXPECT_TRUE(Drive().Sees("Agnes Whitfield"));
}

// Each step supplies just the field that was named and then expects the next complaint, so a
// changed order of checks fails at the exact step.
TEST_F(NewResident, TheFormIsCheckedInTheHomesOrder) {
  OpenFresh("newResident");
  EXPECT_EQ(Missing(), "Please select a resident type.");
  Choose(kType, "Day Care");
  EXPECT_EQ(Missing(), "Please select a title.");
  Choose(kTitle, "Mr");
  // Gender is asked for while both names are still empty, so this order is not the order in which
  // Fill goes through the form.
  EXPECT_EQ(Missing(), "Please select the gender of the resident.");
  Choose(kGender, "Male");
  Enter(kForename, "Jo");
  EXPECT_EQ(Missing(), "Please enter a valid forename.");
  // Lengths count bytes, blanks included.
  Enter(kForename, "   ");
  EXPECT_EQ(Missing(), "Please enter a valid surname.");
  // Three characters are enough for a surname, whereas the two of "Jo" were refused as a forename.
  Enter(kSurname, "Lee");
  EXPECT_EQ(Missing(), "Please enter a valid room or reference number.  For day care resident use 999.");
  Enter(kRoom, "999");
  // With neither date, the date of arrival is named first.
  EXPECT_EQ(Missing(), "Please enter a valid date of arrival.");
  PickThe15th(kBirth);
  EXPECT_EQ(Missing(), "Please enter a valid date of arrival.");
  PickThe15th(kArrival);
  EXPECT_EQ(Missing(), "Please select a Care Service Group.");
  Choose(kGroup, "Residential");
  ASSERT_TRUE(Drive().Tap("Process..."));
  EXPECT_TRUE(SeesAlert("Continue?"));
  Drive().Tap("No");
  // Answering No must leave the home without any post.
  EXPECT_EQ(Count("NewResident3"), 0u);
}

TEST_F(NewResident, OnlyHomeCareSendsAnAddressAndAnotherAdmissionStartsAfresh) {
  OpenFresh("newResident");
  Fill({.type = "Home Care", .forename = "Ronald", .surname = "Pike", .gender = "Male", .location = "", .suffix = ""});
  Enter(kAddress1, "12 Mill Lane");
  Enter(kPostCode, "HB1 4QT");
  Process();
  // The closing "&" makes sure that 4 is the whole value and not the start of a longer one.
  EXPECT_NE(PostBody("NewResident3").find("&Type=4&"), std::string::npos);
  EXPECT_NE(PostBody("NewResident3")
                .find("&AddressLine1=12%20Mill%20Lane&AddressLine2=&AddressLine3=&AddressLine4=&PostCode=HB1%204QT"),
            std::string::npos);
  // The address is stored in ResidentAdmission, apart from the resident's own row, and the two are
  // joined by ClientID.
  EXPECT_EQ(Db("SELECT a.PostCode FROM ResidentAdmission a JOIN Resident r USING (ClientID) WHERE r.Surname = 'Pike'"),
            "HB1 4QT");

  ASSERT_TRUE(Drive().Tap("Another Resident"));
  // One request belongs to the first form and one to this, so the form was loaded again and not
  // merely blanked.
  EXPECT_EQ(Count("GetCareServicesGroups"), 2u);
  EXPECT_EQ(Missing(), "Please select a resident type.") << "the new form is empty";
  // An address typed for home care goes when the kind of stay changes.
  Choose(kType, "Home Care");
  Enter(kAddress1, "3 Orchard Row");
  Choose(kType, "Respite Resident");
  EXPECT_FALSE(Drive().Sees("Client Address:"));
  Choose(kType, "Home Care");
  EXPECT_TRUE(Drive().Sees("Client Address:"));
  EXPECT_FALSE(Drive().Sees("3 Orchard Row"));
  // Typed once more so that the change to Day Care has something to drop. The post at the end must
  // carry an empty AddressLine1.
  Enter(kAddress1, "3 Orchard Row");
  Choose(kType, "Day Care");
  Choose(kTitle, "Miss");
  Enter(kForename, "Clara");
  Enter(kSurname, "Dunn");
  Choose(kGender, "Female");
  Enter(kRoom, "999");
  Choose(kGroup, "Residential");
  // The chosen dates went with the old form.
  EXPECT_EQ(Missing(), "Please enter a valid date of arrival.");
  PickThe15th(kBirth);
  PickThe15th(kArrival);
  Process();
  // PostBody now gives the second admission, so it reads the latest post. Day Care is sent as type
  // 3 and Residential as group 1.
  EXPECT_NE(PostBody("NewResident3")
                .find("&Type=3&Title=Miss&Forename=Clara&Surname=Dunn&Sex=F&DOB=15%2f07%2f1950&StaffIndex=102&DOA=" +
                      ArrivalSent() +
                      "&RoomNumber=999&RoomSuffix=&RoomSuffix2=&CSGID=1&AddressLine1=&AddressLine2=&AddressLine3="
                      "&AddressLine4=&PostCode="),
            std::string::npos);
}

TEST_F(NewResident, ARefusedOrFailedSaveKeepsTheFormForAnotherTry) {
  OpenFresh("newResident");
  Fill({.forename = "Iris", .surname = "Calloway"});
  // Scripted replies are used up in order, once each: the first try gets the error, the second the
  // inactive account, and the third reaches the demo home itself.
  Home().Script("NewResident3", {.text = "ERROR: the home is full", .times = 1});
  Home().Script("NewResident3", {.text = "User Not Active", .times = 1});
  Process();
  EXPECT_TRUE(SeesAlert("unknown Error", "There was an unknown error saving your record.  Please contact support."));
  Drive().Tap("OK");
  std::string first = PostBody("NewResident3");
  Process();
  EXPECT_TRUE(SeesAlert("Account Not Active"));
  Drive().Tap("OK");
  Process();
  // The third body equals the first, so neither failure changed or cleared a field.
  EXPECT_EQ(PostBody("NewResident3"), first);
  EXPECT_TRUE(SeesAlert("What do you want to do now?"));
  // A single row shows that the two failed tries stored nothing.
  EXPECT_EQ(Db("SELECT COUNT(*) FROM Resident WHERE Surname = 'Calloway'"), "1");
}

TEST_F(NewResident, WithoutACareReviewRowThePersonalDetailsOpenAndARefusalEmptiesTheForm) {
  // The device serves the residential group; the new resident is in nursing.
  State().CSGID = 1;
  OpenFresh("newResident");
  Fill({.forename = "Vera", .surname = "Lynch"});
  Process();
  std::string id = Db("SELECT ClientID FROM Resident WHERE Surname = 'Lynch'");
  State().AssessmentMode = 1;
  launcher::StandIn details("carePlan_personalDetails");
  Drive().Tap("Care Review");
  // The list is asked for group 1 while Vera was admitted to Nursing, group 2. She is not in the
  // reply, so her personal details open in place of the review.
  EXPECT_EQ(Home().RequestsFor("GetMonResidents3").at(0).Param(4), "1");
  ASSERT_TRUE(details.WasOpened());
  EXPECT_EQ(State().ClientID.Text(), id);
  EXPECT_EQ(State().AssessmentMode.Text(), "0");

  OpenFresh("newResident");
  Fill({.forename = "Walter", .surname = "Prynne", .group = "Residential"});
  Process();
  // Only the request for the review's list is refused here; the admission itself has already been
  // saved.
  Home().Script("GetMonResidents3", {.text = "User Not Active", .times = 1});
  Drive().Tap("Care Review");
  EXPECT_TRUE(SeesAlert("Account Not Active"));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().Scene(), "newResident");
  // Had the form kept its fields, a second Process would admit the same person twice.
  EXPECT_EQ(Missing(), "Please select a resident type.") << "the saved resident is not offered again";

  // Personal details straight away, with the assessments' mode put off.
  Fill({.forename = "Edna", .surname = "Fairweather"});
  Process();
  State().AssessmentMode = 1;
  Drive().Tap("Personal Details");
  EXPECT_TRUE(details.WasOpened());
  // The shared ClientID must be the new resident's before the details open, since that is how the
  // next screen learns whom to show.
  EXPECT_EQ(State().ClientID.Text(), Db("SELECT ClientID FROM Resident WHERE Surname = 'Fairweather'"));
  EXPECT_EQ(State().AssessmentMode.Text(), "0");
}

}  // namespace
}  // namespace caremanagers
