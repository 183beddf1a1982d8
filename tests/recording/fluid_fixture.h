#pragma once
// What the fluid screen tests share: Edith Carr's fluid record (1000 + her
// client id 7), her totals as the demo home works them out, and typing an
// amount into the total intake field.
#include <string>

#include "platform/stage.h"
#include "platform/widget_text.h"
#include "tests/recording/fixture.h"

namespace recording {

inline constexpr int kEdithsFluids = 1007;

class FluidTest : public RecordingTest {
 protected:
  void OpenFor(const std::string& scene, int mcid = kEdithsFluids) {
    Open(scene, platform::MakeParams({{"ClientID", mcid},
                                      {"ClientName", "Edith Carr"},
                                      {"ClientSex", "Female"},
                                      {"Source", "Normal"},
                                      {"RealClientID", 7}}));
    ASSERT_EQ(drive_->Scene(), scene);
  }
  // Her millilitres over the last 24 hours, as the demo home has them.
  int LastDay() {
    return std::stoi(drive_->Home()->Query("SELECT LastDay FROM FluidSummary WHERE ClientID = 7").at(0).at(0));
  }
  // Taps the total intake field (which shows `shown`) and types an amount.
  void TypeIntake(const std::string& shown, const std::string& amount) {
    ASSERT_TRUE(drive_->Tap(shown));
    ASSERT_TRUE(platform::FocusedTextField().Exists());
    platform::FocusedTextField().SetText("");
    drive_->Type(amount);
    ASSERT_TRUE(drive_->Tap("OK"));
  }
  void SaveAndConfirm(const std::string& button = "Save Intake") {
    drive_->Tap(button);
    ASSERT_TRUE(drive_->Sees("Are you sure the fluid intake is correct?"));
    drive_->Tap("Yes");
  }
};

}  // namespace recording
