// The home offers no date to record against: the pain, urine and visit
// records say so and post nothing, however complete the form.
#include <gtest/gtest.h>

#include <functional>

#include "tests/health/health_fixture.h"

namespace health {
namespace {

class NoDates : public HealthTest {
 protected:
  void Choose(double x, double y, const std::string& text) {
    drive_->TapAt(x, y);
    ASSERT_TRUE(TapFront(text)) << text;
  }
};

TEST_F(NoDates, EachRecordRefusesToSaveWithAnAlert) {
  struct Case {
    const char* scene;
    platform::Params params;
    std::function<void()> fillIn;  // all its checks ask for
    std::string command;
  };
  const std::vector<Case> cases = {
      {"painRecording", platform::MakeParams({{"ClientID", 6007}, {"ClientName", "Edith Carr"}, {"RealClientID", 7}}),
       [this] {
         for (int item = 0; item < 6; ++item) Choose(495, 174 + 66 * item, "Absent");
         drive_->TapAt(130, 614);  // chronic pain
         drive_->Tap("Save Assessment");
       },
       "PainRecording"},
      {"output", platform::MakeParams({{"ClientID", 13012}, {"ClientName", "Walter Fenn"}, {"RealClientID", 12}}),
       [this] { drive_->TapAt(920, 720); }, "SaveFluidOutput"},
      {"medicalVisit", platform::MakeParams({{"ClientID", 7}, {"ClientName", "Edith Carr"}}),
       [this] {
         Choose(415, 224, "GP Visit");
         Choose(415, 272, "In the Home");
         drive_->TapAt(500, 320);
         ASSERT_TRUE(drive_->Type("Dr Patel"));
         ASSERT_TRUE(drive_->Tap("OK"));
         TypeComment("Routine review", 1);
         TypeComment("None needed", 2);
         drive_->Tap("Save Professional Visit");
       },
       "SaveMedicalVisit3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    drive_->Home()->ClearScripts();
    drive_->Home()->Script("BathDates", {.text = ""});
    Open(c.scene, c.params);
    ASSERT_EQ(drive_->Scene(), c.scene);
    c.fillIn();
    CloseAlert("No Date Available");
    EXPECT_FALSE(drive_->Sees("Yes")) << "nothing is asked";
    EXPECT_TRUE(Posts(c.command).empty());
    EXPECT_EQ(drive_->Scene(), c.scene);
    EXPECT_FALSE(core::State().HaltNav.Truthy());
  }
}

}  // namespace
}  // namespace health
