// The COVID-19 check through the driver, against the demo home: the
// recheck at 37.8, the home's advice for the answers, the exact save for a
// resident and for a member of staff, and the person's picture.
#include <gtest/gtest.h>

#include "platform/http.h"
#include "tests/recording/fixture.h"

namespace recording {
namespace {

// The readings' labels, and the wheel: its columns (whole degrees, tenths)
// and its rows, 38 units apart around the band. A row touched so far from
// the band turns the column so many steps: the place is the point.
constexpr const char *kFirst = "Current Temperature:", *kSecond = "Recheck Temperature:";
constexpr double kWholeX = 412, kTenthsX = 512, kBandY = 340, kRow = 38;

class Covid19 : public RecordingTest {
 protected:
  void OpenForEdith() {
    Open("covid19", platform::MakeParams({{"ClientID", 17007},
                                          {"ClientName", "Edith Carr"},
                                          {"ClientSex", "Female"},
                                          {"RealClientID", 7},
                                          {"UserType", "ServiceUser"}}));
    ASSERT_EQ(drive_->Scene(), "covid19");
  }
  // Turns a wheel column by whole rows, two at most a tap.
  void Spin(double x, int rows) {
    while (rows != 0) {
      int step = rows > 0 ? std::min(rows, 2) : std::max(rows, -2);
      drive_->TapAt(x, kBandY + kRow * step);
      drive_->Wait(300);  // the column comes to rest on its row
      rows -= step;
    }
  }
  // Picks a reading in the box of a label; the wheel starts at 37.0.
  void Read(const std::string& label, const std::string& reading) {
    ASSERT_TRUE(driver::TapField(*drive_, label));
    int whole = std::stoi(reading.substr(0, reading.find('.'))), tenths = reading.back() - '0';
    Spin(kWholeX, whole - 37);
    Spin(kTenthsX, tenths);
    ASSERT_TRUE(drive_->Tap("OK"));
  }
  void Cough(const std::string& answer) {
    ASSERT_TRUE(driver::TapField(*drive_, "Any Associated Cough:"));
    ASSERT_TRUE(drive_->Tap(answer));
  }
  void Save() {
    drive_->Tap("Save Record");
    ASSERT_TRUE(drive_->Sees("Are you sure the details are correct?"));
    // The question's "Yes" is the last one shown: the cough answer may read
    // "Yes" too.
    int yes = 0;
    for (const auto& t : drive_->Texts()) yes += t.text == "Yes";
    drive_->Tap("Yes", yes);
  }
  bool Advice(const std::string& text) const { return drive_->Sees(text); }
};

constexpr const char* kSettled =
    "Temperature settled on the recheck. Check again in 4 hours and tell the nurse in charge.";
constexpr const char* kCoughAndHigh =
    "Cough, and a high first reading: isolate, test today and check again in 4 hours.";

TEST_F(Covid19, AHighFirstReadingAsksForASecondAndTheAdviceFollowsTheAnswers) {
  OpenForEdith();
  EXPECT_TRUE(drive_->Sees("Record COVID 19 Record for Edith Carr"));
  Read(kFirst, "37.7");
  EXPECT_FALSE(drive_->Sees("Recheck Temperature:"));
  EXPECT_TRUE(Advice("No symptoms. Carry on with care as planned."));
  Read(kFirst, "37.8");
  EXPECT_TRUE(drive_->Sees("Recheck Temperature:"));
  drive_->Tap("Save Record");
  EXPECT_TRUE(drive_->Sees("You must record a second temperature."));
  CloseAlert("No Temperature Recorded");

  Read(kFirst, "38.2");
  Read(kSecond, "37.5");
  EXPECT_TRUE(Advice(kSettled));
  // A cough answer given after the readings changes the advice at once.
  Cough("Yes");
  EXPECT_TRUE(Advice(kCoughAndHigh));
  EXPECT_FALSE(Advice(kSettled));
  Read(kSecond, "38.0");
  EXPECT_TRUE(Advice("High temperature twice with a cough: isolate now, call the GP or 111 and test today."));

  Save();
  auto posts = Posts("RecordCovid");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0], SiteFields() +
                          "UserType=ServiceUser&UserIndex=7&MCID=17007&Temp1=38%2e2&Temp2=38%2e0&HasCough=Yes"
                          "&RecordedBy=101");
  EXPECT_EQ(drive_->Home()
                ->Query("SELECT COUNT(*) FROM HandoverNote WHERE ClientID = 7 AND Area = 'COVID-19 Check' "
                        "AND NoteText = 'Temperature 38.2 \u00b0C, rechecked 38.0 \u00b0C; has a cough.'")
                .at(0)
                .at(0),
            "1");
  EXPECT_EQ(drive_->Scene(), "test.opener");
  // The resident's picture was asked for by the site code, and kept.
  bool asked = false;
  for (const auto& r : sent_)
    if (r.url.find("ShowImage.ashx?UCode=" + core::State().SiteCode.Text()) != std::string::npos &&
        r.url.find("ImageType=Resident&ImageID=7&StaffID=1") != std::string::npos)
      asked = true;
  EXPECT_TRUE(asked);
}

TEST_F(Covid19, AnsweringWithoutAReadingLeavesNoAdviceAndTheChecksComeInOrder) {
  OpenForEdith();
  Cough("No");
  EXPECT_FALSE(Advice("No symptoms. Carry on with care as planned."));
  drive_->Tap("Save Record");
  EXPECT_TRUE(drive_->Sees("You must record at the temperature."));
  CloseAlert("No Temperature Recorded");
  Read(kFirst, "38.2");
  Read(kSecond, "37.5");
  // A first reading below 37.8 takes the recheck away and forgets it.
  Read(kFirst, "36.9");
  EXPECT_FALSE(drive_->Sees("Recheck Temperature:"));
  Save();
  auto sent = drive_->Home()->RequestsFor("RecordCovid");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("Temp1"), "36.9");
  EXPECT_EQ(sent[0].Field("Temp2"), "0");
  EXPECT_EQ(sent[0].Field("HasCough"), "No");
}

TEST_F(Covid19, AMemberOfStaffIsCheckedUnderTheirOwnIndexWithTheStaffAdvice) {
  Open("covid19", platform::MakeParams({{"ClientID", 0},
                                        {"RealClientID", 0},
                                        {"ClientName", ""},
                                        {"StaffName", "Daniel Okafor"},
                                        {"UserType", "StaffMember"},
                                        {"StaffIndex", 102}}));
  EXPECT_TRUE(drive_->Sees("Record COVID 19 Record for Daniel Okafor"));
  Read(kFirst, "36.6");
  Cough("Yes");
  EXPECT_TRUE(Advice("New cough: do not start your shift. Go home, take a test and tell the manager."));
  Save();
  auto posts = Posts("RecordCovid");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0], SiteFields() +
                          "UserType=StaffMember&UserIndex=102&MCID=0&Temp1=36%2e6&Temp2=0&HasCough=Yes&RecordedBy=101");
  EXPECT_EQ(drive_->Home()
                ->Query("SELECT COUNT(*) FROM CovidCheck WHERE UserType = 'StaffMember' AND UserIndex = 102")
                .at(0)
                .at(0),
            "1");
  bool asked = false;
  for (const auto& r : sent_)
    if (r.url.find("ImageType=Staff&ImageID=102&") != std::string::npos) asked = true;
  EXPECT_TRUE(asked);
}

TEST_F(Covid19, AnIndexThatCouldNotBeAFileNameIsNobodyToRecordFor) {
  Open("covid19",
       platform::MakeParams({{"StaffName", "Someone"}, {"UserType", "StaffMember"}, {"StaffIndex", "../7"}}));
  CloseAlert("No Staff Selected");
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  for (const auto& r : sent_) EXPECT_EQ(r.url.find("ShowImage"), std::string::npos) << r.url;
  EXPECT_TRUE(drive_->Home()->RequestsFor("GetCovidActions").empty());
}

}  // namespace
}  // namespace recording
