// A list given thousands of rows by a faulty server draws what is on show,
// not every row: each screen here is opened as its tour row opens it, with
// every command it then sends answered by rows of nothing, and the objects
// on the stage are counted for two lengths of reply.
#include <gtest/gtest.h>

#include <string>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "platform/display.h"
#include "platform/stage.h"
#include "tests/support/suite.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

int Objects(const platform::DisplayObject& object) {
  int n = 1;
  for (int i = 0; i < object.NumChildren(); ++i) n += Objects(object.Child(i));
  return n;
}

class LongReplies : public DemoHomeTest {
 protected:
  void TearDown() override { drive_->Home()->ClearScripts(); }

  // The objects on the stage once the row's scene has opened with `rows`
  // empty rows for every command it sends; what the row prepares, and the
  // screen an overlay opens over, are answered as the home would.
  int OpenedWith(const TourRow& row, int rows) {
    core::State() = core::SessionState();
    drive_->Reset();
    core::PushBackEntry("splash", nullptr);
    if (row.prepare) row.prepare(*drive_);
    if (!row.overlayOver.empty()) drive_->Open(row.overlayOver, row.overParams ? row.overParams() : nullptr);
    std::string reply;
    for (int i = 0; i < rows; ++i) reply += "çÆ";
    drive_->Home()->Script("*", {.text = reply});
    platform::Params params = row.params ? row.params() : nullptr;
    if (row.reach)
      row.reach(*drive_);
    else if (row.overlayOver.empty())
      drive_->Open(row.scene, params);
    else
      drive_->Overlay(row.scene, params);
    EXPECT_EQ(row.overlayOver.empty() ? drive_->Scene() : drive_->OverlayName(), row.scene);
    int objects = Objects(platform::StageRoot());
    drive_->Home()->ClearScripts();
    return objects;
  }
};

TEST_F(LongReplies, AListOfFourThousandRowsDrawsAboutWhatOneOfAThousandDoes) {
  for (const char* scene : {"carePlan_AboutMe", "carePlan_LifeHistoryFF", "staffTraining", "carePlan_FDN",
                            "carePlan_PersonalBelongings", "carePlan_keyContacts2", "checklistSelect", "careServices",
                            "creamInfoNew", "adminPatch", "staff", "staff2", "stats", "updatePopup"}) {
    SCOPED_TRACE(scene);
    const TourRow* row = FindTourRow(scene);
    ASSERT_NE(row, nullptr);
    const int fewer = OpenedWith(*row, 1000), more = OpenedWith(*row, 4000);
    // Every row drawn would be thousands more objects: three or more a row.
    EXPECT_LT(more - fewer, 100) << fewer << " objects for 1,000 rows, " << more << " for 4,000";
  }
}

}  // namespace
}  // namespace driver
