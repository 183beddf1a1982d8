// The incident form through the driver, against the demo home.
#include <gtest/gtest.h>

#include "incidents/incident_lists.h"
#include "platform/http.h"
#include "tests/recording/fixture.h"

namespace incidents {
namespace {

class RecordIncident : public recording::RecordingTest {
 protected:
  void SetUp() override {
    RecordingTest::SetUp();
    Open("recordIncident");
    ASSERT_EQ(drive_->Scene(), "recordIncident");
  }
};

TEST_F(RecordIncident, Shows) {
  drive_->Shot("/tmp/inc-gallery/recordIncident-1.png");
  drive_->Drag(500, 600, 500, 200);
  drive_->Wait(1000);
  drive_->Shot("/tmp/inc-gallery/recordIncident-2.png");
  drive_->Drag(500, 600, 500, 200);
  drive_->Wait(1000);
  drive_->Shot("/tmp/inc-gallery/recordIncident-3.png");
  drive_->Drag(500, 600, 500, 100);
  drive_->Drag(500, 600, 500, 100);
  drive_->Wait(1000);
  drive_->Shot("/tmp/inc-gallery/recordIncident-4.png");
}

}  // namespace
}  // namespace incidents
