// The overlay "screenModificationOverlay" of the record menu's layout
// editor. In mode 1 it explains the editor; in mode 2 it lists the buttons
// that may stand in a slot of the asked kind, and hands the one chosen back
// in RecordsChanged (left at the editor's 0 when nothing is chosen).
#include <cmath>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/overlay_screen.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"
#include "recordmenus/menu_tile.h"

namespace theme = core::theme;

namespace recordmenus {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

struct ButtonListRow {
  std::string Image, Caption, ButtonID, HasCustomImage;
  static ButtonListRow From(const Row& row) { return {row[1], row[2], row[4], row[5]}; }
};

// The two windows, centred on the canvas.
constexpr OverlayWindow kGuidance{.left = 512 - 560 / 2.0, .top = 384 - 360 / 2.0, .width = 560, .height = 360};
constexpr OverlayWindow kChooser{.left = 512 - 520 / 2.0, .top = 384 - 640 / 2.0, .width = 520, .height = 640};

class ButtonChooser final : public OverlayScreen {
 public:
  ButtonChooser() : OverlayScreen({.closeEffect = platform::Effect::SlideLeft, .closeMs = 400}) {}

 private:
  void Opening(const Params& params) override {
    chooser_ = Is(platform::Field(params, "mode"), 2);
    buttonType_ = platform::Field(params, "ButtonType").Text();
    screenName_ = platform::Field(params, "ScreenName").Text();
    const OverlayWindow& w = chooser_ ? kChooser : kGuidance;
    left_ = w.left;
    top_ = w.top;
    SetWindow(w);
    SetTitle(chooser_ ? "Select a button from the list..." : "Screen Modification...");
  }

  void DrawStill() override {
    const OverlayWindow& w = chooser_ ? kChooser : kGuidance;
    std::string wide = chooser_ ? "Continue..." : "OK, I've Got it!";
    Body().Insert(WideButton3({.text = wide,
                               .listener =
                                   [this](const TouchEvent& e) {
                                     if (e.phase == TouchPhase::Ended) Close();
                                     return true;
                                   },
                               .id = wide,
                               .x = 512,
                               .y = top_ + w.height - 48}));
    if (!chooser_) ShowGuidance();
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || !chooser_) return;
    Fetch("GetButtonList", {screenName_, buttonType_}, [this](const Rows& rows) {
      for (const Row& row : rows) buttons_.push_back(ButtonListRow::From(row));
      ShowList();
    });
  }

  void Left() override { buttons_.clear(); }

  void ShowGuidance() {
    DisplayObject frame = platform::NewRoundedRect(512, top_ + 168, kGuidance.width - 56, 176, 8);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    Body().Insert(frame);
    DisplayObject text =
        platform::NewText({.text = "When using the screen modification tool, simply touch a button to remove it.\n\n"
                                   "Touch it again to choose a new button from the available list.\n\n"
                                   "When you are ready, simply touch Save Changes in the top right hand corner.",
                           .width = kGuidance.width - 88,
                           .font = "Poppins-Regular",
                           .size = 15,
                           .color = theme::kInk});
    text.SetAnchor(0, 0).SetPosition(left_ + 44, top_ + 92);
    Body().Insert(text);
  }

  void ShowList() {
    double rowHeight = buttonType_ == "LargeButton" ? 120 : 80;
    // Whole rows only: a row cut by the frame's foot would hide its caption.
    double width = kChooser.width - 56, height = std::floor((kChooser.height - 190) / rowHeight) * rowHeight;
    DisplayObject frame = platform::NewRect(512, top_ + 82 + height / 2, width + 2, height + 2);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    Body().Insert(frame);
    platform::TableView list(
        {.left = 512 - width / 2,
         .top = top_ + 82,
         .width = width,
         .height = height,
         .onRowRender = [this, width, rowHeight](const platform::TableRow& row) { DrawRow(row, width, rowHeight); },
         .onRowTouch =
             [this](const platform::RowTouchEvent& e) {
               if (e.phase != platform::RowTouchPhase::Release) return;
               if (State().NetworkCallOn.Truthy()) return;
               State().RecordsChanged = buttons_[static_cast<size_t>(e.row.index) - 1].ButtonID;
               Close();
             }});
    for (size_t i = 0; i < buttons_.size(); ++i) list.InsertRow({.height = rowHeight});
    Body().Insert(list.View());
  }

  // A row shows its button as the menu would.
  void DrawRow(const platform::TableRow& row, double width, double height) {
    const ButtonListRow& button = buttons_[static_cast<size_t>(row.index) - 1];
    DisplayObject group(row.group);
    double x = width / 2, y = height / 2;
    if (button.Image == "Custom") {
      if (button.HasCustomImage != "1") {
        group.Insert(IconTile(kStockCustomIcon, button.Caption, x, y));
        return;
      }
      // The picture is drawn into its row when it arrives, if the row is
      // still on show. Rows keep files of their own, apart from the menu's.
      DisplayObject tile = IconTile(kStockCustomIcon, button.Caption, x, y);
      group.Insert(tile);
      CustomButtonPicture(group.guard(), button.ButtonID, "custButRow" + std::to_string(row.index) + ".jpg",
                          [group, tile, caption = button.Caption, x, y](const std::string& path) mutable {
                            if (path.empty()) return;
                            tile.Remove();
                            group.Insert(IconTile(path, caption, x, y, true));
                          });
      return;
    }
    if (buttonType_ == "Button") {
      std::string icon = MenuPicture(button.Image);
      group.Insert(IconTile(icon.empty() ? kStockCustomIcon : icon, button.Caption, x, y));
      return;
    }
    group.Insert(PictureTile(button.Image, button.Caption, x, y));
  }

  bool chooser_ = false;
  std::string buttonType_, screenName_;
  double left_ = 0, top_ = 0;
  std::vector<ButtonListRow> buttons_;
};

platform::SceneRegistrar<ButtonChooser> registrar("screenModificationOverlay");

}  // namespace
}  // namespace recordmenus
