// The information of one cream, read only: what it is, why and how it is
// applied, who last applied it, and the body map with where it goes.
#include "core/overlay_screen.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "recording/cream_info_row.h"

namespace theme = core::theme;

namespace recording {
namespace {

using platform::Color;
using platform::DisplayObject;

constexpr double kCaptionRight = 330, kValueLeft = 340, kValueWidth = 560, kFirstY = 162, kRowStep = 38;
constexpr double kMapX = 512, kMapY = 534;

// DrawStill draws what needs no reply and keeps profile_ and mapTop_. Show then sends profile_
// with the request, and ShowInfo places the map's caption by mapTop_, so DrawStill has to run
// first.
class CreamInfo final : public core::OverlayScreen {
 public:
  CreamInfo() : OverlayScreen({.title = "Topical Medication Information..."}) {}

 private:
  void DrawStill() override {
    profile_ = platform::Field(Parameters(), "medicationProfileID").Text();
    DisplayObject map = platform::NewImage("Images/creamBodyMap.png");
    // Six larger than the map each way, which leaves a rim of 3 on every side. It is filled white,
    // so it goes in before the map to lie behind it.
    DisplayObject frame = platform::NewRect(kMapX, kMapY, map.Width() + 6, map.Height() + 6);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 2);
    Body().Insert(frame);
    map.SetPosition(kMapX, kMapY);
    Body().Insert(map);
    // Positions are centres, so the top is half a height up: a map 150 high gives 534 - 75 = 459.
    // CreamMarks counts from a fixed 459, not from mapTop_, so an image of another height would
    // move the caption but not the marks.
    mapTop_ = kMapY - map.Height() / 2;
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    Fetch("GetCreamInfo", {profile_}, [this](const core::Rows& rows) { ShowInfo(rows); });
  }

  void ShowInfo(const core::Rows& rows) {
    std::optional<CreamInfoRow> info = ReadCreamInfo(rows);
    // The frame and map from DrawStill stay; the detail rows, the map's caption and the marks are
    // left out.
    if (!info) {
      DisplayObject none = platform::NewText({.text = "No information has been recorded for this cream.",
                                              .font = "Arial",
                                              .size = 17,
                                              .color = theme::kInk});
      none.SetPosition(512, 260);
      Body().Insert(none);
      return;
    }
    const std::pair<const char*, const std::string*> lines[] = {{"Medication Type:", &info->MedicationType},
                                                                {"Medication Name:", &info->Medicine},
                                                                {"Start Date:", &info->StartDate},
                                                                {"Reason for Medication:", &info->Reason},
                                                                {"Frequency:", &info->Frequency},
                                                                {"How to Apply:", &info->HowToApply},
                                                                {"Last Applied By:", &info->LastApplied}};
    // Seven rows run from 162 to 162 + 6 * 38 = 390, the last box ending at 405. The map's caption
    // stands at 437 when mapTop_ is 459, so an eighth row, at 428 and ending at 443, would run
    // into it.
    double y = kFirstY;
    for (const auto& [caption, value] : lines) {
      DisplayObject label =
          platform::NewText({.text = caption, .font = "Arial-Bold", .size = 16, .color = theme::kInk});
      label.SetAnchor(1, 0.5).SetPosition(kCaptionRight, y);
      Body().Insert(label);
      // The centre, 340 + 280 = 620, makes the box span 340 to 900; its text may take 540, which
      // leaves 10 at each end.
      DisplayObject box = platform::NewRoundedRect(kValueLeft + kValueWidth / 2, y, kValueWidth, 30, 8);
      box.SetFill(theme::kMist).SetStroke(theme::kLine, 1);
      Body().Insert(box);
      DisplayObject text = platform::NewText({.text = *value, .font = "Arial", .size = 15, .color = theme::kInk});
      core::ResizeLabelForMaxWidth(text, kValueWidth - 20);
      text.SetAnchor(0, 0.5).SetPosition(kValueLeft + 10, y);
      Body().Insert(text);
      y += kRowStep;
    }
    DisplayObject caption =
        platform::NewText({.text = "Cream Body Map:", .font = "Arial-Bold", .size = 16, .color = theme::kInk});
    caption.SetAnchor(0, 0.5).SetPosition(kMapX - 220, mapTop_ - 22);
    Body().Insert(caption);
    // These are canvas positions already, so nothing is added to them here.
    for (const CanvasPoint& p : CreamMarks(*info)) {
      DisplayObject mark = platform::NewImage("Images/BodyMapMarker.png");
      mark.SetPosition(p.x, p.y);
      Body().Insert(mark);
    }
  }

  std::string profile_;
  double mapTop_ = 459;
};

platform::SceneRegistrar<CreamInfo> registrar("creamInfo");

}  // namespace
}  // namespace recording
