// The replies and posts that carry PINs (the staff list, the staff record
// and the induction's sign-off) leave none on the console, on the disk or on
// the error screen, whether they come, fail or are lost twice.

#include "tests/launcher/fixture.h"

namespace staff {
using namespace core;
namespace {

class StaffPinsTest : public launcher::LauncherTest {
 protected:
  static std::vector<std::string> Pins() {
    std::vector<std::string> pins;
    for (const auto& row : Home().Query("SELECT PIN FROM Staff WHERE PIN NOT LIKE 'TBA%'")) pins.push_back(row[0]);
    return pins;
  }
  static std::string Screen() {
    std::string all;
    for (const auto& t : Drive().Texts()) all += t.text + "\n";
    return all;
  }
  static void Keys(const std::string& keys) {
    for (char k : keys) Drive().Tap(std::string(1, k));
  }
};

TEST_F(StaffPinsTest, NoPinOfTheStaffListRecordOrSignOffIsLoggedStoredOrShown) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  std::string shown;
  State().StaffIndex = 104;
  State().StaffName = "Helen Marsh";
  State().AdminFlag = 1;
  OpenFresh("adminStaff");  // GetStaffList2 carries every PIN
  shown += Screen();
  State().ViewStaffIndex = 102;
  OpenFresh("staffRecordAdminView");
  shown += Screen();
  OpenFresh("staffRecordAdminEdit", platform::MakeParams({{"StaffIDParam", 103}}));
  shown += Screen();
  // A record that is lost twice ends on the error screen.
  Home().Script("GetStaffRecord", {.drop = true, .times = 2});
  OpenFresh("staffView", platform::MakeParams({{"StaffIDParam", 101}}));
  shown += Screen();
  // Daniel signs off Priya's induction task with his PIN, once through, once
  // lost twice.
  State().StaffIndex = 105;
  State().StaffName = "Priya Nair";
  {
    launcher::StandIn record("staffView");
    OpenFresh("staffView");
    Drive().Open("MyInduction");
    Home().Script("UpdateInductionData", {.drop = true, .times = 2});
    Drive().Tap("PIN");
    Keys("1357");
    shown += Screen();
    Drive().Tap("OK");
    Drive().Tap("PIN");
    Keys("1357");
    shown += Screen();
  }
  EXPECT_GE(Count("UpdateInductionData"), 2u);
  std::string console = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  std::string disk = Drive().StoredFiles();
  for (const auto& pin : Pins()) {
    EXPECT_EQ(console.find(pin), std::string::npos) << "the console holds " << pin;
    EXPECT_EQ(disk.find(pin), std::string::npos) << "the disk holds " << pin;
    EXPECT_EQ(shown.find(pin), std::string::npos) << "the screen shows " << pin;
  }
}

}  // namespace
}  // namespace staff
