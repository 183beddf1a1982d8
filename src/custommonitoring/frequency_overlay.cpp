// A monitoring type's default schedule, from which every resident's
// monitoring of the type starts: how often (in days with the days a check
// may be postponed, in hours with the misses tolerated, or at set times of
// day) and in which shift. RecordsChanged is 2 once the home has saved it;
// closed without a save, the field is left as it was.
#include <string>

#include "core/link/builders.h"
#include "core/overlay_screen.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/schedule_editor.h"
#include "core/toolkit/theme.h"
#include "custommonitoring/custom_type_design.h"
#include "platform/scene.h"

namespace custommonitoring {
namespace {

using namespace core;

constexpr OverlayWindow kWindow{.left = 92, .top = 84, .width = 840, .height = 600};

class FrequencyOverlay final : public OverlayScreen {
 public:
  FrequencyOverlay() : OverlayScreen({.title = "Set the Monitoring Frequency", .window = kWindow}) {}

 private:
  void Opening(const platform::Params& params) override {
    auto field = [&](const char* key) { return platform::Field(params, key).Text(); };
    monId_ = field("MonID");
    monType_ = field("MonType");
    start_ = {.days = field("DefaultFreqDays"),
              .hours = field("DefaultSubFreqHours"),
              .postpone = field("PostponeDays"),
              .threshold = field("HoursThreshold"),
              .shift = field("TargetShift"),
              .windows = ReadWindowPairs(field("CustomTimes"))};
  }

  void DrawStill() override {
    OverlayWindow in = Inside();
    platform::DisplayObject body = Body();
    ScheduleEditorOptions options = DefaultScheduleOptions();
    options.left = in.left + 24;
    options.top = in.top + 10;
    options.width = in.width - 48;
    options.mayAct = [] { return !State().NetworkCallOn.Truthy(); };
    options.pickerParent = body;
    editor_.Make(body, start_, options);
    body.Insert(WideButton({.text = "Save Changes",
                            .listener = OnRelease([this] { SaveChanges(); }),
                            .x = in.CentreX(),
                            .y = in.Bottom() - 45}));
    Ready();
  }

  void SaveChanges() {
    if (State().NetworkCallOn.Truthy() || !editor_.CheckWindows()) return;
    ScheduleChoice choice = editor_.Choice();
    TypeScheduleFields fields = TypeSchedule(choice);
    std::string shift = choice.shift.Text().empty() ? start_.shift : choice.shift.Text();
    // Every field is sent, an empty list of windows too.
    NetworkParamsBuilder b(true);
    b.AppendRaw("MonID", monId_)
        .AppendRaw("MonType", monType_)
        .AppendRaw("DefaultFreqDays", fields.defaultFreqDays)
        .AppendRaw("DefaultSubFreqHours", fields.defaultSubFreqHours)
        .Append("CustomTimes", fields.customTimes)
        .AppendRaw("PostponeDays", fields.postponeDays)
        .AppendRaw("HoursThreshold", fields.hoursThreshold)
        .AppendRaw("TargetShift", shift);
    ConfirmAndSave({.command = "MonitoringSaveFrequencyData",
                    .postData = b.postString(),
                    .successWords = {"COMPLETED"},
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved =
                        [this](const std::string&) {
                          State().RecordsChanged = 2;
                          if (platform::CurrentOverlay() != this) return Close();
                          platform::HideOverlay(platform::Effect::SlideLeft, 400);
                          State().OverlayShow = false;
                        },
                    .failedTitle = "Error",
                    .failedText = "Your records have not been saved. Please contact support."});
  }

  std::string monId_, monType_;
  ScheduleStart start_;
  ScheduleEditor editor_;
};

platform::SceneRegistrar<FrequencyOverlay> registrar("frequencyOverlay");

}  // namespace
}  // namespace custommonitoring
