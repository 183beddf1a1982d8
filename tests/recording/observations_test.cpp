// The observations through the driver, against the demo home: values
// picked on wheels that start at their defaults, the blood-pressure checks,
// the flag note and the exact save, shown among the earlier ones next time.
#include <gtest/gtest.h>

#include "platform/http.h"
#include "tests/recording/fixture.h"

namespace recording {
namespace {

enum Box { kTemp, kPulse, kResp, kSystolic, kDiastolic, kSugar, kOxygen };
constexpr const char* kLabel[] = {
    "Temp:", "Pulse:", "Respiration:", "Systolic:", "Diastolic:", "Blood Sugar:", "Oxygen Saturation:"};
// The wheel's columns, and its rows 38 units apart around the band: the
// wheel turns by how far from its band a row is touched, so the place is
// the point.
constexpr double kFirstX = 412, kMiddleX = 512, kObservationsBandY = 340, kRow = 38;

class Observations : public RecordingTest {
 protected:
  void OpenForEdith() {
    Open("observations",
         platform::MakeParams(
             {{"ClientID", 5007}, {"ClientName", "Edith Carr"}, {"ClientSex", "Female"}, {"RealClientID", 7}}));
    ASSERT_EQ(drive_->Scene(), "observations");
  }
  void Spin(double x, int rows) {
    while (rows != 0) {
      // A tap turns the row under the finger, two at most from the band,
      // to the band.
      int step = rows > 0 ? std::min(rows, 2) : std::max(rows, -2);
      drive_->TapAt(x, kObservationsBandY + kRow * step);
      drive_->Wait(300);
      rows -= step;
    }
  }
  // Opens a value's wheel, turns its columns from where it starts, and
  // takes the value.
  void Pick(Box box, int first, int middle = 0) {
    ASSERT_TRUE(driver::TapField(*drive_, kLabel[box]));
    Spin(kFirstX, first);
    Spin(kMiddleX, middle);
    ASSERT_TRUE(drive_->Tap("OK"));
  }
  void Refused(const std::string& title, const std::string& text) {
    drive_->Tap("Save Observations");
    EXPECT_TRUE(drive_->Sees(text)) << text;
    CloseAlert(title);
  }
};

TEST_F(Observations, ATemperatureAloneIsSavedWithTheOtherValuesEmpty) {
  OpenForEdith();
  EXPECT_TRUE(drive_->Sees("Record Observations for Edith Carr"));
  EXPECT_TRUE(drive_->Sees("Who / When"));
  EXPECT_TRUE(drive_->Sees("128/80"));  // an earlier observation
  auto previous = drive_->Home()->RequestsFor("GetPreviousObservations");
  ASSERT_EQ(previous.size(), 1u);
  EXPECT_EQ(previous[0].Param(1), "5007");

  Refused("No Observations Recorded", "You must record at least one observation.");
  Pick(kTemp, 0, 2);
  EXPECT_TRUE(drive_->Sees("37.2"));
  std::string time = ShownTime();
  drive_->Tap("Save Observations");
  ASSERT_TRUE(drive_->Sees("Are you sure the observations record is correct?"));
  drive_->Tap("Yes");
  auto posts = Posts("SaveObservations3");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0], SiteFields() + "StaffIndex=101&DateValue=" + platform::EscapeForServer(Today()) +
                          "&Time=" + platform::EscapeForServer(time) +
                          "&MCID=5007&Temp=37%2e2&Pulse=&Resp=&Sys=&Dia=&Sugar=&Oxy=&HealthIssueID=%2d1&Comment="
                          "&RedFlag=0&CRList=");
  EXPECT_EQ(drive_->Home()
                ->Query("SELECT COUNT(*) FROM HandoverNote WHERE ClientID = 7 AND Area = 'Observations' "
                        "AND NoteText = 'Temp 37.2 \u00b0C.'")
                .at(0)
                .at(0),
            "1");
  OpenForEdith();
  EXPECT_TRUE(drive_->Sees("37.2"));  // now among the earlier ones
}

TEST_F(Observations, BloodPressureNeedsBothValuesAndTheDiastolicNoHigher) {
  OpenForEdith();
  Pick(kSystolic, 0, -20);  // 100
  Refused("Blood Pressure Incorrect", "You must enter a systolic and a diastolic value for blood pressure.");
  Pick(kDiastolic, 0, 30);  // 110
  Refused("Blood Pressure Incorrect", "Your systolic value cannot be lower than your diastolic value.");
  Pick(kDiastolic, 0, 20);  // 100: equal passes
  // Each opening starts at the default: the pulse at 75, however it was left.
  Pick(kPulse, 0, 13);
  EXPECT_TRUE(drive_->Sees("88"));
  Pick(kPulse, 0);
  EXPECT_TRUE(drive_->Sees("75"));
  // The flag note's sections, as the overlay leaves them.
  core::State().RefList = "3,22,";
  drive_->Tap("Save Observations");
  drive_->Tap("Yes");
  auto posts = Posts("SaveObservations3");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_NE(posts[0].find("&Temp=&Pulse=75&Resp=&Sys=100&Dia=100&Sugar=&Oxy="), std::string::npos) << posts[0];
  EXPECT_TRUE(posts[0].ends_with("&CRList=3,22,")) << posts[0];
}

}  // namespace
}  // namespace recording
