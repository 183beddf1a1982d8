// The master log through the driver: the log it asks for, the row that
// hands its incident back, and the rows that do nothing.
#include <gtest/gtest.h>

#include "tests/recording/fixture.h"

namespace incidents {
namespace {

class MasterLog : public recording::RecordingTest {
 protected:
  void ShowLog(int nonAdmin) {
    Open("handover");
    drive_->Overlay("IncidentMasterLog", platform::MakeParams({{"NonAdmin", nonAdmin}}));
    ASSERT_EQ(drive_->OverlayName(), "IncidentMasterLog");
  }
};

TEST_F(MasterLog, AChosenIncidentIsHandedBackAndClosingHandsBackNothing) {
  ShowLog(0);
  EXPECT_EQ(drive_->Home()->RequestsFor("GetMasterLog").size(), 1u);
  ASSERT_TRUE(drive_->Tap("ID"));  // the caption row does nothing
  EXPECT_EQ(drive_->OverlayName(), "IncidentMasterLog");
  ASSERT_TRUE(drive_->Tap("3297"));
  EXPECT_EQ(drive_->OverlayName(), "");
  EXPECT_EQ(core::State().RecordsChanged.Text(), "3297");

  ShowLog(1);
  EXPECT_EQ(drive_->Home()->RequestsFor("GetMasterLog2").size(), 1u);
  EXPECT_EQ(core::State().RecordsChanged.Text(), "0");
  ASSERT_TRUE(drive_->Tap("closeWindow.png"));
  EXPECT_EQ(drive_->OverlayName(), "");
  EXPECT_EQ(core::State().RecordsChanged.Text(), "0");
}

TEST_F(MasterLog, AnEmptyLogSaysSoAndItsRowDoesNothing) {
  drive_->Home()->Script("GetMasterLog", {.text = ""});
  ShowLog(0);
  ASSERT_TRUE(drive_->Tap("No Incidents on File"));
  EXPECT_EQ(drive_->OverlayName(), "IncidentMasterLog");
  EXPECT_EQ(core::State().RecordsChanged.Text(), "0");
  EXPECT_FALSE(core::State().HaltNav.Truthy());
}

}  // namespace
}  // namespace incidents
