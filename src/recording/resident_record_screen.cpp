#include "recording/resident_record_screen.h"

#include "core/navigation/navigation.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/buttons.h"
#include "core/toolkit/header.h"
#include "core/toolkit/labels.h"
#include "platform/http.h"
#include "platform/stage.h"

namespace recording {
namespace {

using core::State;
using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr double kFooterTop = 700;
constexpr Color kPaleBlue = Color::Rgb(201, 228, 246), kFooter = Color::Rgb(226, 232, 240),
                kBackground = Color::Rgb(244, 246, 248);

bool WholeNumber(const std::string& text) {
  size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  if (text.size() == start) return false;
  for (size_t i = start; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

}  // namespace

std::string Field(const std::string& key, const std::string& value) {
  return key + "=" + platform::EscapeForServer(value);
}

std::string Number(const std::string& key, const std::string& value) {
  return key + "=" + (WholeNumber(value) ? value : platform::EscapeForServer(value));
}

void ResidentRecordScreen::Create(const core::Params& params) {
  RemovePrevious();
  resident_ = {.MCID = platform::Field(params, "ClientID").Text(),
               .ClientName = platform::Field(params, "ClientName").Text(),
               .ClientSex = platform::Field(params, "ClientSex").Text(),
               .RealClientID = platform::Field(params, "RealClientID").Text()};
  DisplayObject back = platform::NewRect(512, 384, platform::kCanvasWidth, platform::kCanvasHeight);
  back.SetFill(kBackground);
  View().Insert(back);
  View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
  View().Insert(core::StandardDisplayBox({.color = kPaleBlue}));
  DisplayObject title = platform::NewText({.text = Worded(shape_.title) + resident_.ClientName,
                                           .font = "Arial-Bold",
                                           .size = 20,
                                           .color = platform::colors::kBlack});
  core::ResizeLabelForMaxWidth(title, 880);
  title.SetAnchor(0, 0.5).SetPosition(70, 110);
  View().Insert(title);
  DisplayObject footer =
      platform::NewRect(512, kFooterTop + (768 - kFooterTop) / 2, platform::kCanvasWidth, 768 - kFooterTop);
  footer.SetFill(kFooter);
  View().Insert(footer);
  View().Insert(core::WideButton4({.text = shape_.saveCaption,
                                   .listener =
                                       [this](const TouchEvent& e) {
                                         if (e.phase == TouchPhase::Ended && !State().NetworkCallOn.Truthy()) Save();
                                         return true;
                                       },
                                   .id = "save",
                                   .x = 920,
                                   .y = kFooterTop + 34}));
}

void ResidentRecordScreen::Show(platform::Phase phase) {
  if (phase != platform::Phase::Did) return;
  State().HaltNav = 1;
  form_.reset();
  FetchText("BathDates", {},
            [this](const std::string& reply) {
              dates_ = DateListRows(reply);
              auto build = [this](const std::string& issues) {
                form_ = std::make_unique<RecordForm>(View(), dates_, HealthIssueChoices(issues));
                BuildForm(*form_);
                Ready();
              };
              if (shape_.healthIssueKind.empty()) return build("");
              FetchText("HealthIssues", {resident_.MCID, shape_.healthIssueKind}, build, {.ready = false});
            },
            {.ready = false});
}

void ResidentRecordScreen::Save() {
  // A form that never came (a refused start-up) has nothing to save.
  if (!form_) return;
  if (auto alert = Check()) return ShowAlert(*alert);
  if (!form_->HasDate())
    return ShowAlert({"No Date Available", "There is no date to record this against.  Please try again later."});
  ConfirmAndSave({.questionTitle = Worded(shape_.question.title),
                  .questionText = Worded(shape_.question.text),
                  .command = shape_.saveCommand,
                  .postData = SaveFields(*form_),
                  .successWords = {shape_.successWord},
                  .savedTitle = "Records Saved",
                  .savedText = Worded(shape_.savedText),
                  .failedTitle = Worded(shape_.saveFailed.title),
                  .failedText = Worded(shape_.saveFailed.text)});
}

void ResidentRecordScreen::Destroy() { form_.reset(); }

void ResidentRecordScreen::OverlayEnded(const std::string&) {
  State().OverlayShow = false;
  if (form_) form_->ReviewEnded();
}

}  // namespace recording
