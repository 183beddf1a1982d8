// The resident's treatment escalation plan shown over the care plan: the
// resuscitation decision and its further details. Two generations of one
// panel, both on the kit's overlay window; nothing is asked of the home and
// nothing is handed back.
//
//                 window                   resident           decision shown as                        fade
//   DNRNotes2     600 wide, no title line  picture and name   the resuscitation badge                  250 ms
//   DNRNotes      550 wide, titled         none               upper-case text in a box of its colour   400 ms
#include <string>

#include "careplan/summary_rules.h"
#include "core/link/pictures.h"
#include "core/overlay_screen.h"
#include "core/state/session.h"
#include "core/toolkit/images.h"
#include "core/toolkit/keep.h"
#include "core/toolkit/labels.h"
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
OlderGuide OlderGuideOf(const std::string& dnr) {
  if (dnr == "1") return {"ALWAYS RESUSCITATE", theme::kResuscitate};
  if (dnr == "2") return {"DO NOT RESUSCITATE", theme::kDoNotResuscitate};
  if (dnr == "3") return {"SEE TREATMENT NOTES", theme::kTreatmentInNotes};
  return {"", theme::kTreatmentInNotes};
}

struct EscalationShape {
  bool older = false;
  double fadeMs = 250;
};

// Today's panel: the resident's picture and name over the further details,
// with no title line; the close button stands in the corner beside the name.
constexpr double kWidth = 600, kPad = 16, kHeader = 110, kGap = 10, kDetails = 340;
constexpr double kInnerWidth = kWidth - 2 * kPad;
constexpr core::OverlayWindow kWindow{
    .left = 512 - kWidth / 2, .top = 99, .width = kWidth, .height = kPad + kHeader + kGap + kDetails + kPad};
// The older panel: the decision in its colour over the further details.
constexpr double kInner = 490;
constexpr core::OverlayWindow kOlderWindow{.left = 512 - 275, .top = 99, .width = 550, .height = 570};

class TreatmentEscalation : public core::OverlayScreen {
 public:
  explicit TreatmentEscalation(EscalationShape shape)
      : OverlayScreen({.title = shape.older ? "Treatment Escalation Plan" : "",
                       .window = shape.older ? kOlderWindow : kWindow,
                       .titleLine = shape.older,
                       .closeMs = shape.fadeMs}),
        shape_(shape) {}

 private:
  void Opening(const platform::Params& params) override {
    clientId_ = platform::Field(params, "clientID").Text();
    plan_ = PlanOf(platform::Field(params, "data"));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    if (shape_.older)
      DrawOlder();
    else
      Draw();
    Ready();
  }

  // The panel of today: the resident's picture, name and badge over the
  // further details.
  void Draw() {
    const double left = kWindow.left + kPad, top = Inside().top + kPad;
    double nameX = left;
    std::string picture = core::PictureCacheName({.type = "Resident", .id = clientId_});
    if (!picture.empty() && platform::FileExists(picture, platform::Folder::Temporary)) {
      DisplayObject round = core::NewRoundProfilePicture(picture, kHeader, true);
      round.SetPosition(left + kHeader / 2, top + kHeader / 2);
      Body().Insert(round);
      nameX = left + kHeader + 20;
    }
    DisplayObject name =
        platform::NewText({.text = plan_.fullName, .font = "Arial-Bold", .size = 24, .color = theme::kInk});
    // Clear of the close button in the corner.
    const double nameRight = kWindow.Right() - core::kOverlayCloseInset - core::kOverlayCloseSize / 2 - kGap;
    core::ResizeLabelForMaxWidth(name, nameRight - nameX);
    name.SetAnchor(0, 0.5).SetPosition(nameX, top + 24);
    Body().Insert(name);
    DisplayObject badge = core::CreateDNRBadge(platform::Value(plan_.dnr));
    badge.SetPosition(nameX + 140, top + 80);
    Body().Insert(badge);

    auto details =
        core::NewMultilineTextBox({.width = kInnerWidth, .height = kDetails, .text = plan_.detail, .readOnly = true});
    details->View().SetPosition(kWindow.CentreX(), top + kHeader + kGap + kDetails / 2);
    Body().Insert(details->View());
    core::KeepAliveWith(View(), details);
  }

  // The older panel: the decision's words on its colour.
  void DrawOlder() {
    const double top = Inside().top, innerLeft = 512 - kInner / 2;
    OlderGuide guide = OlderGuideOf(plan_.dnr);
    auto label = [&](const std::string& text, double y) {
      DisplayObject t = platform::NewText({.text = text, .font = "Arial-Bold", .size = 17, .color = theme::kInk});
      t.SetAnchor(0, 0.5).SetPosition(innerLeft, y);
      Body().Insert(t);
    };
    label("Treatment Guide:", top + 24);
    DisplayObject guideBox = platform::NewRoundedRect(512, top + 66, kInner, 46, theme::kRadius);
    guideBox.SetFill(guide.panel).SetStroke(theme::kInk, 1);
    Body().Insert(guideBox);
    DisplayObject guideText =
        platform::NewText({.text = guide.text, .font = "Arial-Bold", .size = 20, .color = theme::kInk});
    guideText.SetPosition(512, top + 66);
    Body().Insert(guideText);

    label("Further Details:", top + 116);
    const double boxTop = top + 136, boxHeight = kOlderWindow.Bottom() - 24 - boxTop;
    DisplayObject frame = platform::NewRect(512, boxTop + boxHeight / 2, kInner, boxHeight);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kInk, 1);
    Body().Insert(frame);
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
    Body().Insert(details.View());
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
