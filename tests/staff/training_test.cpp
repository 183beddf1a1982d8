// The training matrix and its configuration: the levels its pictures show,
// the filters, a completed course recorded from a member's own matrix, and
// the courses and mandatory rules that the matrix is worked out from.
#include <set>

#include "core/link/server_link.h"
#include "core/toolkit/dates.h"
#include "tests/launcher/fixture.h"
#include "tests/support/page.h"

namespace staff {
using namespace core;
namespace {

// Tests of the staff training screens, played through the driver's taps and checked against both
// what the screen shows and what the demo home was sent. Each test starts signed in as 104, the
// one id that SignIn gives the admin flag, and one test signs in again as 101 before it opens a
// screen. The helpers read the page by position: a level belongs to a course because its picture
// lies on the same line. Changes are followed from the posted body to the list that is read again,
// or to the home's own table.
class Training : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    // Written for the home's first members of staff: the rest of the team
    // (107 to 140) is set aside, so that every row counted stands on the
    // first page of the list.
    Home().Query("DELETE FROM StaffConsent WHERE StaffID BETWEEN 107 AND 140");
    Home().Query("DELETE FROM StaffRecord WHERE StaffID BETWEEN 107 AND 140");
    Home().Query("DELETE FROM Staff WHERE StaffID BETWEEN 107 AND 140");
    SignIn(104, "Helen Marsh");
  }
  // Writes the session's fields directly, with no sign-in request, so it has to run before the
  // screen that reads them is opened. A later call replaces the earlier member altogether, the
  // admin flag included.
  static void SignIn(int id, const std::string& name) {
    State().StaffIndex = id;
    State().StaffName = name;
    State().AdminFlag = id == 104 ? 1 : 0;
  }
  // The body of the last post of a command after the link's leading fields.
  std::string Sent(const std::string& command) const {
    // The post made with an empty command gives the leading fields alone, which are cut off with
    // the "&" after them. A body that does not begin so comes back whole behind "(not sent) ", so
    // a failed comparison shows what was there instead.
    std::string body = PostBody(command), lead = core::PostBody("");
    return body.starts_with(lead + "&") ? body.substr(lead.size() + 1) : "(not sent) " + body;
  }
  // The level picture in the row of a course (the first row that shows it,
  // after the row of `after` when given): "good", "minus" or "crossicon".
  static std::string LevelOf(const std::string& course, const std::string& after = "") {
    // Without `after`, or when that text is not on show, the limit stays at -1 and the search
    // covers the list from its top.
    double below = -1;
    if (!after.empty())
      for (const auto& t : Drive().Texts())
        if (t.text == after) {
          below = t.y;
          break;
        }
    for (const auto& t : Drive().Texts()) {
      // Only texts strictly above the limit are passed over, so a course on the same line as
      // `after` still counts.
      if (t.text != course || t.y < below) continue;
      for (const auto& p : Drive().Pictures()) {
        // Middles are compared, not top edges, because the picture and the text differ in height;
        // 12 units either way still count as one row.
        const double middle = p.y + p.h / 2, row = t.y + t.h / 2;
        // Cuts the 7 characters of "Images/" and the 9 of "small.jpg": "Images/crossiconsmall.jpg"
        // has 25, which leaves the 9 of "crossicon".
        if (std::abs(middle - row) < 12 && p.text.ends_with("small.jpg"))
          return p.text.substr(7, p.text.size() - 7 - 9);
      }
      return "none";
    }
    return "not shown";
  }
  // The frontmost of the texts that read so (a choice over a list that
  // shows the same words).
  static void TapFront(const std::string& text) {
    std::optional<driver::Seen> front;
    // Each match replaces the one before, so the last one listed is tapped, whether or not it is
    // marked as covered.
    for (const auto& t : Drive().Texts())
      if (t.text == text) front = t;
    ASSERT_TRUE(front) << "no " << text;
    Drive().TapAt(front->x + front->w / 2, front->y + front->h / 2);
  }
  static void FieldBy(const std::string& label, const std::string& text) {
    // A failed ASSERT leaves this helper only; the test that called it runs on.
    ASSERT_TRUE(driver::TapField(Drive(), label));
    ASSERT_TRUE(platform::FocusedTextField().Exists()) << "no text box by " << label;
    // Emptied first, so that the typed text replaces the old value instead of joining it.
    platform::FocusedTextField().SetText("");
    Drive().Type(text);
    Drive().Tap("OK");
  }
};

TEST_F(Training, TheMatrixShowsEachLevelByItsPictureAndFiltersOnlyOnRefresh) {
  OpenFresh("staffTraining");
  auto asked = Home().RequestsFor("ViewTrainingMatrix");
  ASSERT_EQ(asked.size(), 1u);
  // The four parameters run together: -1, -1, -1 and 1.
  EXPECT_EQ(asked[0].Param(1) + asked[0].Param(2) + asked[0].Param(3) + asked[0].Param(4), "-1-1-11");
  // Amy Holt's courses, done 100, 700 and 1120 days ago, renewed every 12,
  // 24 and 36 months.
  EXPECT_EQ(LevelOf("Fire Safety Awareness"), "good");
  EXPECT_EQ(LevelOf("Moving & Handling"), "minus");
  EXPECT_EQ(LevelOf("Safeguarding Adults Level 2"), "crossicon");

  Drive().Tap("All Alerts");
  Drive().Tap("Urgent");
  EXPECT_EQ(Count("ViewTrainingMatrix"), 1u) << "choosing sends nothing";
  Drive().Tap("Images/Refresh.png");
  asked = Home().RequestsFor("ViewTrainingMatrix");
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].Param(3), "3");
  std::set<std::string> levels;
  for (const auto& p : Drive().Pictures())
    if (p.text.ends_with("small.jpg")) levels.insert(p.text);
  // The set folds repeated pictures into one, and comparing the whole set also fails when the
  // filter leaves no row at all.
  EXPECT_EQ(levels, (std::set<std::string>{"Images/crossiconsmall.jpg"}));
}

TEST_F(Training, OnlyARowThatIsDueOpensTheRecordOfCompletedTraining) {
  OpenFresh("staffTraining");
  Drive().Tap("Fire Safety Awareness");
  EXPECT_EQ(Drive().OverlayName(), "") << "a row in good standing";
  Drive().Tap("Staff Name");
  EXPECT_EQ(Drive().OverlayName(), "") << "the header row";
  Drive().Tap("Moving & Handling");
  ASSERT_EQ(Drive().OverlayName(), "addTraining");
  EXPECT_TRUE(Drive().Sees("Amy Holt"));
  Drive().Tap("Images/closeWindow.png");
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_EQ(Count("ViewTrainingMatrix"), 1u) << "closed without a record, nothing is read again";
}

TEST_F(Training, ACompletedCourseIsRecordedFromTheOwnMatrix) {
  SignIn(101, "Amy Holt");
  // Another member is left selected on purpose: the request below must still ask for 101, the one
  // signed in.
  State().ViewStaffIndex = 102;
  OpenFresh("staffTrainingPersonal");
  auto asked = Home().RequestsFor("ViewTrainingMatrix");
  ASSERT_EQ(asked.size(), 1u);
  // The last parameter is 2 here, where the matrix of the whole staff sends 1.
  EXPECT_EQ(asked[0].Param(1) + "/" + asked[0].Param(2) + "/" + asked[0].Param(3) + "/" + asked[0].Param(4),
            "101/-1/-1/2");
  ASSERT_EQ(LevelOf("Moving & Handling"), "minus");
  Drive().Tap("Moving & Handling");
  ASSERT_EQ(Drive().OverlayName(), "addTraining");
  Drive().Tap("Add Training");
  ASSERT_TRUE(Drive().Sees("Are you sure the information entered is correct?"));
  Drive().Tap("Yes");
  EXPECT_EQ(Sent("AddTrainingCourse"),
            "txtStaffID=101&txtTrainingID=2&txtActionDate=" + platform::EscapeForServer(TodayText()));
  EXPECT_TRUE(Drive().Sees("Your training record has been added."));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().OverlayName(), "");
  // One reading for the opening and one after the record, which is what turns the picture from
  // "minus" to "good".
  EXPECT_EQ(Count("ViewTrainingMatrix"), 2u);
  EXPECT_EQ(LevelOf("Moving & Handling"), "good");
  EXPECT_TRUE(Drive().Sees(TodayText()));
}

TEST_F(Training, ACourseIsEditedAndAnotherAdded) {
  OpenFresh("trainingCourses");
  Drive().Tap("Dementia Care Foundations");
  ASSERT_EQ(Drive().OverlayName(), "amendTrainingCourse");
  // The tap switches the course on: 0 is the status of an active course, as the new course below
  // is sent with it too, and "Deactive" is then gone from the list.
  ASSERT_TRUE(driver::TapField(Drive(), "Is Active?:"));
  Drive().Tap("Update Course");
  Drive().Tap("Yes");
  EXPECT_EQ(Sent("AmendTrainingCourse"),
            "txtTrainingID=8&txtCoureTitle=Dementia%20Care%20Foundations&txtType=Workbook&txtLocation=In%20House&"
            "txtStatus=0");
  Drive().Tap("OK");
  EXPECT_EQ(Count("GetTrainingList"), 2u) << "the list is read again";
  EXPECT_FALSE(Drive().Sees("Deactive"));

  Drive().Tap("Add Course");
  ASSERT_EQ(Drive().OverlayName(), "amendTrainingCourse");
  EXPECT_FALSE(Drive().Sees("Is Active?:")) << "a new course is active";
  // Four letters are refused as a name, with the same alert that asks for one; the full name below
  // passes.
  FieldBy("Training Course:", "Oral");
  Drive().Tap("Add Course");  // the window's, above the foot's
  EXPECT_TRUE(Drive().Sees("Please enter a course name."));
  Drive().Tap("OK");
  FieldBy("Training Course:", "Oral Health Care");
  FieldBy("Course Type:", "E-Learning");
  Drive().Tap("Add Course");  // the window's, above the foot's
  Drive().Tap("Yes");
  // A new course goes out under the same command as an edit, with -1 for its id. "E-Learning"
  // loses its hyphen on the way, while the untouched location keeps its preset text.
  EXPECT_EQ(Sent("AmendTrainingCourse"),
            "txtTrainingID=-1&txtCoureTitle=Oral%20Health%20Care&txtType=ELearning&txtLocation=In%20House&"
            "txtStatus=0")
      << "an edited text keeps letters, digits and blanks";
  Drive().Tap("OK");
  EXPECT_TRUE(Drive().Sees("Oral Health Care"));
}

TEST_F(Training, AMandatoryRuleIsEditedThenRemoved) {
  OpenFresh("trainingMandatory");
  Drive().Tap("Care Staff");
  ASSERT_EQ(Drive().OverlayName(), "amendMandatoryTraining");
  // The latest request is the one that counts, as the indexes are asked for again whenever the
  // area changes.
  EXPECT_EQ(Home().RequestsFor("GetMandatoryIndexes").back().Param(1), "Staff Category");
  FieldBy("Renew Period:", "18");
  Drive().Tap("Update Record");
  Drive().Tap("Yes");
  EXPECT_EQ(Sent("AmendMandatoryCourse"), "pkIndex=1&txtTrainingCourse=1&StaffArea=Staff%20Category&Index=2&Months=18");
  EXPECT_TRUE(Drive().Sees("Matrix configuration updated."));
  Drive().Tap("OK");
  EXPECT_TRUE(Drive().Sees("18 months"));

  Drive().Tap("Care Staff");
  ASSERT_TRUE(driver::TapField(Drive(), "Staff Area:"));
  TapFront("Staff Role");
  EXPECT_EQ(Home().RequestsFor("GetMandatoryIndexes").back().Param(1), "Staff Role");
  Drive().Tap("Update Record");
  // The index chosen under "Staff Category" must not be sent with "Staff Role", so the update
  // stops at this alert and the window stays open for the removal.
  EXPECT_TRUE(Drive().Sees("Please select an associated index.")) << "the index of another area is gone";
  Drive().Tap("OK");
  Drive().Tap("Remove Record");
  Drive().Tap("Yes");
  EXPECT_EQ(Sent("RemoveMandatoryCourse"), "pkIndex=1");
  Drive().Tap("OK");
  // Asked of the home's table itself, so the rule is gone from the data and not just from the
  // screen.
  EXPECT_TRUE(Home().Query("SELECT 1 FROM MandatoryTraining WHERE pkIndex = 1").empty());
}

TEST_F(Training, ARefusedListLeavesTheHeaderToLeaveBy) {
  // Scripted before the screen opens, since the opening itself sends this request.
  Home().Script("GetTrainingList", {.text = "User Not Active"});
  OpenFresh("staffTraining");
  EXPECT_TRUE(Drive().Sees("Account Not Active"));
  Drive().Tap("OK");
  EXPECT_EQ(Count("ViewTrainingMatrix"), 0u) << "the opening stops there";
  EXPECT_FALSE(State().HaltNav.Truthy());
  // "Home" is tried only when no "Finish" can be tapped, so one button at most is pressed.
  EXPECT_TRUE(Drive().Tap("Finish") || Drive().Tap("Home"));
  EXPECT_NE(Drive().Scene(), "staffTraining");
}

}  // namespace
}  // namespace staff
