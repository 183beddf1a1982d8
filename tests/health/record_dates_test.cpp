// The home offers no date to record against: the pain, urine and visit
// records say so and post nothing, however complete the form.
#include <gtest/gtest.h>

#include <functional>

#include "tests/health/health_fixture.h"
#include "tests/support/page.h"

namespace health {
namespace {

class NoDates : public HealthTest {
 protected:
  // Opens the drop-down of a label and chooses a row of its list.
  void Choose(const std::string& label, const std::string& text) {
    ASSERT_TRUE(driver::TapField(*drive_, label));
    ASSERT_TRUE(TapFront(text)) << text;
  }
};

TEST_F(NoDates, EachRecordRefusesToSaveWithAnAlert) {
  // Each case pairs a screen with the steps that fill it in and press its save button, and with
  // the command that must then never be posted. The steps end on that press, so the loop can look
  // for the alert straight away.
  struct Case {
    const char* scene;
    platform::Params params;
    std::function<void()> fillIn;  // all its checks ask for
    std::string command;
  };
  // The pain and visit forms are filled completely, since a missing answer would raise its own
  // alert instead. The urine form can be saved with its starting values, so its only step is the
  // button.
  const std::vector<Case> cases = {
      {"painRecording", platform::MakeParams({{"ClientID", 6007}, {"ClientName", "Edith Carr"}, {"RealClientID", 7}}),
       [this] {
         for (const char* item : {"Q1. Vocalisation", "Q2. Facial Expression", "Q3. Change in body language",
                                  "Q4. Behavioural Change", "Q5. Physiological change", "Q6. Physical changes"})
           Choose(item, "Absent");
         ASSERT_TRUE(driver::TapOnRow(*drive_, "Chronic:"));
         drive_->Tap("Save Assessment");
       },
       "PainRecording"},
      {"output", platform::MakeParams({{"ClientID", 13012}, {"ClientName", "Walter Fenn"}, {"RealClientID", 12}}),
       [this] { ASSERT_TRUE(drive_->Tap("Save Output")); }, "SaveFluidOutput"},
      {"medicalVisit", platform::MakeParams({{"ClientID", 7}, {"ClientName", "Edith Carr"}}),
       [this] {
         Choose("Visit Type:", "GP Visit");
         Choose("Visit Locations:", "In the Home");
         ASSERT_TRUE(driver::TapField(*drive_, "Visitor Name / Location:"));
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
    // Scripted replies are cleared for each case, then the empty date list is put in place before
    // the screen opens, so that it is there whenever the screen asks.
    drive_->Home()->ClearScripts();
    drive_->Home()->Script("BathDates", {.text = ""});
    Open(c.scene, c.params);
    ASSERT_EQ(drive_->Scene(), c.scene);
    c.fillIn();
    CloseAlert("No Date Available");
    // The refusal has to come before the save question, not after a "Yes".
    EXPECT_FALSE(drive_->Sees("Yes")) << "nothing is asked";
    EXPECT_TRUE(Posts(c.command).empty());
    EXPECT_EQ(drive_->Scene(), c.scene);
    EXPECT_FALSE(core::State().HaltNav.Truthy());
  }
}

}  // namespace
}  // namespace health
