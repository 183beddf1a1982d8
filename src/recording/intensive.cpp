// One intensive care check of a resident: which of six cares or checks
// were done, with a health issue, a comment and a red flag. A home may
// demand that the resident's fob is scanned for these checks: then the
// screen is recorded only when a resident picker opened it, where the scan
// happens, and otherwise it sends the carer to the picker.
#include <string>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/replies.h"
#include "platform/scene.h"
#include "platform/value.h"
#include "recording/resident_record_screen.h"

namespace recording {
namespace {

const std::vector<std::string> kChecks = {"Mouth Care",        "Fluid Offered",
                                          "Pad Changed",       "Body Creamed",
                                          "Assisted Movement", "Environment Checked (Bed Rails, Bed Height)"};
// Only the first five count as care given: the environment check alone
// records nothing done for the resident.
constexpr size_t kCares = 5;
constexpr double kTicksTop = 206, kTickRow = 66;

const RecordShape kIntensive = {
    .title = "Intensive Care Monitoring for ",
    .dates = false,
    .question = {"Save Intensive Care Record?", "Are you sure the intensive care record is correct?"},
    .saveCommand = "SaveIntensiveCare2",
    .savedText = "Your intensive care record has been saved.",
};

// True for a CheckQRCode reply that demands a scan: it reads as 1.
bool ScanDemanded(const std::string& reply) {
  std::optional<double> n = platform::ParseNumber(core::trim(core::DecodeReply(reply)));
  return n && *n == 1;
}

class Intensive final : public ResidentRecordScreen {
 public:
  Intensive() : ResidentRecordScreen(kIntensive) {}

 private:
  std::vector<ListRequest> Lists() override {
    return {{.command = "CheckQRCode",
             .parameters = {"IC"},
             .onReply =
                 [](const std::string& reply) {
                   std::string opener = core::GetPreviousScreen();
                   if (!ScanDemanded(reply) || opener == "residentSelect" || opener == "residentSelectImages2")
                     return true;
                   // Navigation waits for no loading screen: the guard goes first.
                   Ready();
                   core::LoadScreen(
                       core::State().UsePicturesMobile.NumberOr(0) == 0 ? "residentSelect" : "residentSelectImages2",
                       {.effect = "slideLeft",
                        .params = platform::MakeParams({{"MonType", "IC"}, {"MonDescription", "Intensive Care"}})});
                   return false;
                 },
             .beforeHealthIssues = true}};
  }

  void BuildForm(RecordForm& form) override {
    form.Caption("Please confirm which care / checks that you have completed: ", RecordForm::kLeftX,
                 RecordForm::kTop + 4);
    checks_ = form.TickListAt(kChecks, RecordForm::kLeftX, kTicksTop, kTickRow);
    form.HealthIssueAt({.x = RecordForm::kRightX,
                        .y = RecordForm::kTop + 40,
                        .width = RecordForm::kRightWidth - 30,
                        .caption = "Associate with Health Issue:",
                        .captionAbove = true});
    form.rightY = RecordForm::kTop + 84;
    form.Comment("Comment (Optional):");
    form.RedFlag();
  }

  std::optional<Alert> Check() const override {
    for (size_t c = 0; c < kCares; ++c)
      if (checks_.On(c)) return std::nullopt;
    return Alert{"Cannot Save Record", "You must mark at least one area for this intensive care record."};
  }

  std::string SaveFields(const RecordForm& form) const override {
    std::string body = Number("StaffIndex", core::State().StaffIndex.Text()) + "&" + Number("MCID", Resident().MCID);
    for (size_t c = 0; c < kCares; ++c) body += "&" + Switch(c);
    return body + "&" +
           Fields({Field("HealthIssueID", form.HealthIssue("-1")), Field("Comment", form.CommentText()), Switch(kCares),
                   Field("RedFlag", form.RedFlagValue())});
  }

  std::string Switch(size_t c) const { return "Switch" + std::to_string(c + 1) + "=" + (checks_.On(c) ? "1" : "0"); }

  TickList checks_;
};

platform::SceneRegistrar<Intensive> registrar("intensive");

}  // namespace
}  // namespace recording
