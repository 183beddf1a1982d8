// The older air-mattress check through the driver, against the demo home:
// opened by a menu with nobody chosen, its short choice lists, its weight
// started at the resident's latest, and its exact save.
#include <gtest/gtest.h>

#include "platform/http.h"
#include "platform/widget_text.h"
#include "tests/recording/fixture.h"

namespace recording {
namespace {

// Two tests drive the screen as a user would, by label and picture, then compare what went over
// the wire and into the demo home's database. OpenCheck opens it for a resident, TypeInto fills a
// labelled field, and TimeShown reads the time off the screen so the expected post can use it. The
// save test meets the checks in the order the screen makes them: mattress type first, then
// setting.
class AirMattress : public RecordingTest {
 protected:
  void OpenCheck() {
    Open("airMattress", platform::MakeParams({{"ClientID", 12012}, {"ClientName", "Walter Fenn"}}));
    ASSERT_EQ(drive_->Scene(), "airMattress");
  }
  void TypeInto(const std::string& label, const std::string& text) {
    ASSERT_TRUE(driver::TapField(*drive_, label));
    ASSERT_TRUE(platform::FocusedTextField().Exists());
    drive_->Type(text);
  }
  std::string TimeShown() const {
    // The first text shaped like HH:MM in the top 200 units wins. With none there the result is
    // empty, which the caller's length check catches.
    for (const auto& t : drive_->Texts())
      if (t.text.size() == 5 && t.text[2] == ':' && t.y < 200) return t.text;
    return "";
  }
};

TEST_F(AirMattress, AMenuRowWithNobodyChosenSaysSoAndCanOnlyBeLeft) {
  Open("airMattress");
  CloseAlert("No Resident Selected");
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  // With nobody chosen the screen stops before asking for its dates.
  EXPECT_TRUE(drive_->Home()->RequestsFor("BathDates").empty());
  // The tap's result is not asserted; what counts is that neither a question nor a post follows.
  drive_->Tap("Save Changes");
  EXPECT_FALSE(drive_->Sees("Save Record?"));
  EXPECT_TRUE(Posts("SaveAirMattress").empty());
  ASSERT_TRUE(drive_->Tap("backIcon.png"));
  EXPECT_EQ(drive_->Scene(), "test.opener");
}

TEST_F(AirMattress, ACheckStartsAtTheLatestWeightAndIsSavedFieldForField) {
  OpenCheck();
  EXPECT_TRUE(drive_->Sees("Record Air Mattress Settings for Walter Fenn"));
  EXPECT_TRUE(drive_->Sees("(weighed " + Today(6) + ")"));
  std::string time = TimeShown();
  ASSERT_EQ(time.size(), 5u);
  EXPECT_EQ((time[4] - '0') % 5, 0) << "the time starts in fives: " << time;

  drive_->Tap("Save Changes");
  CloseAlert("No Mattress Type");
  ASSERT_TRUE(driver::TapField(*drive_, "Air Mattress Type:"));
  ASSERT_TRUE(drive_->Tap("Low Air Loss"));
  EXPECT_FALSE(drive_->Sees("Hybrid (Foam & Air)")) << "the list closes on a choice";
  ASSERT_TRUE(driver::TapField(*drive_, "Associate with Health Issue:"));
  // A second tap closes it, choosing nothing.
  ASSERT_TRUE(driver::TapField(*drive_, "Associate with Health Issue:"));
  // The issue's row is gone and nothing was picked, so the post below carries HealthIssueID=0.
  EXPECT_FALSE(drive_->Sees("Fall in dining room, bruised hip (since " + Today(9) + ")"));
  drive_->Tap("Save Changes");
  CloseAlert("No Mattress Setting Entered");
  // Zero is refused just as an empty setting is, under the same heading.
  TypeInto("Mattress Setting:", "0");
  drive_->Tap("Save Changes");
  EXPECT_TRUE(drive_->Sees("You must enter a valid mattress setting - numbers only."));
  CloseAlert("No Mattress Setting Entered");
  TypeInto("Mattress Setting:", "3");  // "03"
  const std::string comment = "Checked & fine = ok +\r\nsigné";
  TypeInto("Comment (Optional):", comment);
  drive_->Tap("Save Changes");
  ASSERT_TRUE(drive_->Sees("Are you sure the air mattress record is correct?"));
  drive_->Tap("Yes");
  auto posts = Posts("SaveAirMattress");
  ASSERT_EQ(posts.size(), 1u);
  // The whole body is compared as one string, so field order and escaping count too: 70.8 goes out
  // as 70%2e8.
  EXPECT_EQ(posts[0], SiteFields() + "StaffIndex=101&DateValue=" + platform::EscapeForServer(Today()) +
                          "&Time=" + platform::EscapeForServer(time) +
                          "&MCID=12012&MattressType=Low%20Air%20Loss&MattressSetting=03&ClientWeightKG=70%2e8"
                          "&HealthIssueID=0&MessageText=" +
                          platform::EscapeForServer(comment));
  EXPECT_EQ(drive_->Home()->RequestsFor("SaveAirMattress").at(0).Field("MessageText"), comment);
  // The post names the resident as 12012, but the row is filed under client 12.
  EXPECT_EQ(drive_->Home()
                ->Query("SELECT COUNT(*) FROM MattressCheck WHERE ClientID = 12 AND Setting = '03' AND WeightKg = 70.8")
                .at(0)
                .at(0),
            "1");
  EXPECT_EQ(drive_->Scene(), "test.opener");
}

}  // namespace
}  // namespace recording
