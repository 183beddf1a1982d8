// The resident's treatment escalation plan shown over the care plan: the
// resuscitation decision and its further details. Two generations of one
// panel; nothing is asked of the home and nothing is handed back.
//
//                 panel                          resident            decision shown as          close, fade
//   DNRNotes2     600 wide on a rounded box      picture and name    the resuscitation badge    modalClose, 250 ms
//   DNRNotes      550 square, coloured by        none                upper-case text in a box   closeWindow, 400 ms
//                 the decision, a heading
#include <string>

#include "careplan/summary_rules.h"
#include "core/link/pictures.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/images.h"
#include "core/toolkit/keep.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/sliced_frames.h"
#include "core/toolkit/text_box.h"
#include "core/toolkit/theme.h"
#include "platform/files.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"

namespace assessments {
namespace {

namespace theme = core::theme;
using core::State;
using platform::Color;
using platform::DisplayObject;

// What the panel shows of the resident: the first summary row handed over.
struct EscalationPlan {
  std::string fullName, dnr, detail;
};

// The summary hands its rows as lists of fields; a row may also come as a
// table of named fields.
EscalationPlan PlanOf(const platform::Value& data) {
  const platform::List& rows = data.AsList();
  if (rows.empty()) return {};
  const platform::Value& first = rows.front();
  if (first.IsTable()) {
    platform::Params row = first.AsTable();
    return {platform::Field(row, "FullName").Text(), platform::Field(row, "DNR").Text(),
            platform::Field(row, "DNRDetail").Text()};
  }
  std::vector<std::string> fields;
  for (const platform::Value& field : first.AsList()) fields.push_back(field.Text());
  careplan::ResidentSummaryRow row = careplan::ResidentSummaryRow::From(core::Row(std::move(fields)));
  return {row.FullName, row.DNR, row.DNRDetail};
}

// The older panel's colour and wording of each decision. These three
// colours are the plan's own, each the colour of its decision.
struct OlderGuide {
  const char* text;
  Color panel;
};
constexpr Color kAlwaysGreen = Color::Rgb(0x00, 0xFF, 0x00);
constexpr Color kDoNotRed = Color::Rgb(0xFF, 0x00, 0x00);
constexpr Color kNotesBeige = Color::Rgb(0xDD, 0xD9, 0xC3);
OlderGuide OlderGuideOf(const std::string& dnr) {
  if (dnr == "1") return {"ALWAYS RESUSCITATE", kAlwaysGreen};
  if (dnr == "2") return {"DO NOT RESUSCITATE", kDoNotRed};
  if (dnr == "3") return {"SEE TREATMENT NOTES", kNotesBeige};
  return {"", kNotesBeige};
}

struct EscalationShape {
  bool older = false;
  double fadeMs = 250;
};

class TreatmentEscalation : public core::Screen {
 public:
  explicit TreatmentEscalation(EscalationShape shape) : shape_(shape) {}

 private:
  void Create(const platform::Params& params) override {
    clientId_ = platform::Field(params, "clientID").Text();
    plan_ = PlanOf(platform::Field(params, "data"));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    State().HaltNav = 1;
    if (shape_.older)
      DrawOlder();
    else
      Draw();
    Ready();
  }

  void Close() {
    platform::HideOverlay(platform::Effect::Fade, shape_.fadeMs);
    State().OverlayShow = false;
  }

  // A close picture with a touch-sized area round it.
  DisplayObject CloseControl(const std::string& picture, double x, double y) {
    DisplayObject group = platform::NewGroup();
    DisplayObject hit = platform::NewRect(x, y, theme::kTouchTarget + 8, theme::kTouchTarget + 8);
    hit.SetFill(Color::Clear()).SetHitTestable(true);
    group.Insert(hit);
    group.Insert(core::StandardImage({.name = picture, .x = x, .y = y}));
    group.OnTouch([this](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Ended) Close();
      return true;
    });
    return group;
  }

  // The panel of today: the resident's picture, name and badge over the
  // further details.
  void Draw() {
    constexpr double kWidth = 600, kHeader = 110, kGap = 10, kDetails = 340;
    constexpr double kPad = core::roundedContentBox::contentPadding;
    const double height = kHeader + kGap + kDetails;
    const double left = 512 - kWidth / 2, top = 384 - height / 2;
    DisplayObject panel = core::roundedContentBox::Create(kWidth + 2 * kPad, height + 2 * kPad).View();
    panel.SetPosition(512, 384);
    View().Insert(panel);

    double nameX = left;
    std::string picture = core::PictureCacheName({.type = "Resident", .id = clientId_});
    if (!picture.empty() && platform::FileExists(picture, platform::Folder::Temporary)) {
      DisplayObject round = core::NewRoundProfilePicture(picture, kHeader, true);
      round.SetPosition(left + kHeader / 2, top + kHeader / 2);
      View().Insert(round);
      nameX = left + kHeader + 20;
    }
    DisplayObject name =
        platform::NewText({.text = plan_.fullName, .font = "Arial-Bold", .size = 24, .color = theme::kInk});
    core::ResizeLabelForMaxWidth(name, left + kWidth - 60 - nameX);
    name.SetAnchor(0, 0.5).SetPosition(nameX, top + 24);
    View().Insert(name);
    DisplayObject badge = core::CreateDNRBadge(platform::Value(plan_.dnr));
    badge.SetPosition(nameX + 140, top + 80);
    View().Insert(badge);
    View().Insert(CloseControl("newImages/modalClose.png", left + kWidth - 18, top + 18));

    auto details =
        core::NewMultilineTextBox({.width = kWidth, .height = kDetails, .text = plan_.detail, .readOnly = true});
    details->View().SetPosition(512, top + kHeader + kGap + kDetails / 2);
    View().Insert(details->View());
    core::KeepAliveWith(View(), details);
  }

  // The older panel, coloured by the decision.
  void DrawOlder() {
    constexpr double kSide = 550, kInner = 490;
    const double left = 512 - kSide / 2, top = 384 - kSide / 2, innerLeft = 512 - kInner / 2;
    OlderGuide guide = OlderGuideOf(plan_.dnr);
    DisplayObject panel = platform::NewRect(512, 384, kSide, kSide);
    panel.SetFill(guide.panel).SetStroke(theme::kInk, 2);
    View().Insert(panel);

    DisplayObject headingBox = platform::NewRect(512, top + 50, kInner, 48);
    headingBox.SetFill(platform::colors::kWhite).SetStroke(theme::kInk, 1);
    View().Insert(headingBox);
    DisplayObject heading = platform::NewText(
        {.text = "Treatment Escalation Plan", .font = "Arial-Bold", .size = 22, .color = theme::kInk});
    heading.SetPosition(512, top + 50);
    View().Insert(heading);
    View().Insert(CloseControl("closeWindow.png", left + kSide - 10, top + 10));

    auto label = [&](const std::string& text, double y) {
      DisplayObject t = platform::NewText({.text = text, .font = "Arial-Bold", .size = 17, .color = theme::kInk});
      t.SetAnchor(0, 0.5).SetPosition(innerLeft, y);
      View().Insert(t);
    };
    label("Treatment Guide:", top + 104);
    DisplayObject guideBox = platform::NewRoundedRect(512, top + 146, kInner, 46, theme::kRadius);
    guideBox.SetFill(platform::colors::kWhite).SetStroke(theme::kInk, 1);
    View().Insert(guideBox);
    DisplayObject guideText =
        platform::NewText({.text = guide.text, .font = "Arial-Bold", .size = 20, .color = theme::kInk});
    guideText.SetPosition(512, top + 146);
    View().Insert(guideText);

    label("Further Details:", top + 196);
    const double boxTop = top + 216, boxHeight = kSide - 216 - 24;
    DisplayObject frame = platform::NewRect(512, boxTop + boxHeight / 2, kInner, boxHeight);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kInk, 1);
    View().Insert(frame);
    platform::ScrollView details({.left = innerLeft + 2,
                                  .top = boxTop + 2,
                                  .width = kInner - 4,
                                  .height = boxHeight - 4,
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = std::nullopt,
                                  .topPadding = 8,
                                  .bottomPadding = 8});
    DisplayObject text =
        platform::NewText({.text = plan_.detail, .width = kInner - 28, .size = 17, .color = theme::kInk});
    text.SetAnchor(0, 0).SetPosition(10, 0);
    details.Content().Insert(text);
    View().Insert(details.View());
  }

  EscalationShape shape_;
  std::string clientId_;
  EscalationPlan plan_;
};

class DNRNotes2 final : public TreatmentEscalation {
 public:
  DNRNotes2() : TreatmentEscalation({}) {}
};
class DNRNotes final : public TreatmentEscalation {
 public:
  DNRNotes() : TreatmentEscalation({.older = true, .fadeMs = 400}) {}
};

platform::SceneRegistrar<DNRNotes2> registrar2("DNRNotes2");
platform::SceneRegistrar<DNRNotes> registrar("DNRNotes");

}  // namespace
}  // namespace assessments
