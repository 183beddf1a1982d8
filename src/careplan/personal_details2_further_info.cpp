// The "Further Information" tab: the home's own fields (custom fields),
// each a caption over a box of text, in two columns that scroll. The home
// may use twenty; the first ten can be edited here.
#include <algorithm>
#include <array>
#include <string>

#include "careplan/personal_details2_common.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/text_box.h"
#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"

namespace careplan {
namespace {

// Lays the custom fields out in a scroll view, alternating between two columns, and keeps the
// boxes of the first ten for saving. While editing, later fields stay read-only under a clear
// cover that explains this when tapped. SaveData starts from the loaded values and overwrites
// those that have a box, so fields that were not drawn go back unchanged.
constexpr double kColumnGap = 20, kBoxHeight = 120, kCaptionHeight = 28, kFieldGap = 10;
constexpr int kEditable = 10, kMostFields = 20;

class FurtherInfoTab final : public SubScene {
 public:
  void Enter(const StartParams& p) override {
    params_ = p;
    const PersonalDetailsRow r = p.dataModel->target.value_or(PersonalDetailsRow{});
    const ViewBounds& b = p.viewBounds;
    platform::ScrollView scroll({.left = b.left,
                                 .top = b.top,
                                 .width = b.width,
                                 .height = b.height,
                                 .horizontalScrollDisabled = true,
                                 .backgroundColor = std::nullopt});
    platform::DisplayObject view = p.view;
    view.Insert(scroll.View());
    platform::DisplayObject content = scroll.Content();
    // A width of 900 gives two columns of (900 - 20) / 2 = 440, the right one starting at 460.
    double columnWidth = (b.width - kColumnGap) / 2;
    // Where the next field starts in each column. Positions are relative to the scroll content, so
    // they begin at 0 and leave out the bounds' left and top.
    std::array<double, 2> bottom = {0, 0};
    int count = std::min(r.CustomFieldCount(), kMostFields);
    for (int i = 1; i <= count; ++i) {
      // Fields count from 1: odd numbers go left and even numbers right, so they read across and
      // then down.
      size_t column = (i - 1) % 2;
      double x = static_cast<double>(column) * (columnWidth + kColumnGap), y = bottom[column];
      std::string caption = r.Caption(i);
      platform::DisplayObject label =
          platform::NewText({.text = caption, .font = "Arial-Bold", .size = 16, .color = core::theme::kInk});
      label.SetAnchor(0, 0.5).SetPosition(x, y + kCaptionHeight / 2);
      content.Insert(label);
      bool editable = !p.readOnly && i <= kEditable;
      auto box = core::NewMultilineTextBox({.width = columnWidth,
                                            .height = kBoxHeight,
                                            .text = r.CustomField(i),
                                            .readOnly = !editable,
                                            .modal = {.title = caption}});
      box->View().SetPosition(x + columnWidth / 2, y + kCaptionHeight + kBoxHeight / 2);
      content.Insert(box->View());
      // Kept in read-only mode too. Field 1 is in slot 0, and slots beyond the record's field
      // count stay null.
      if (i <= kEditable) boxes_[static_cast<size_t>(i - 1)] = box;
      if (!p.readOnly && i > kEditable) {
        // Not editable yet: say so rather than ignore the tap.
        platform::DisplayObject cover =
            platform::NewRect(x + columnWidth / 2, y + kCaptionHeight + kBoxHeight / 2, columnWidth, kBoxHeight);
        cover.SetFill(platform::Color::Clear());
        // The caption is captured by value because the listener runs long after this loop. Only
        // the end of a touch raises the alert, so one tap shows it once.
        cover.OnTouch([caption](const platform::TouchEvent& e) {
          if (e.phase == platform::TouchPhase::Ended)
            core::ShowSimpleAlert("Not Supported... Yet!",
                                  "The " + caption +
                                      " field is read-only in this version of the app. It "
                                      "will be added as an editable field in a later version.");
          return true;
        });
        // Inserted after the box, so that it lies on top and gets the touch first.
        content.Insert(cover);
      }
      // Each field takes 28 + 120 + 10 = 158. Seven fields put four on the left, ending at 632,
      // and three on the right, ending at 474.
      bottom[column] = y + kCaptionHeight + kBoxHeight + kFieldGap;
    }
    // The taller column decides; when it fits the height there is nothing to scroll to.
    if (std::max(bottom[0], bottom[1]) <= b.height) scroll.SetScrollDisabled(true, true);
    scroll_ = scroll;
  }

  bool ValidateData() override { return true; }

  void SaveData() override {
    const auto& record = params_.dataModel->target;
    CustomFields values = record ? CustomFieldsOf(*record) : CustomFields{};
    // With seven fields, slots 7 to 9 have no box and keep what the record held.
    for (size_t i = 0; i < boxes_.size(); ++i)
      if (boxes_[i]) values.values[i] = boxes_[i]->GetText();
    SaveInOneStep(params_.parentScene, CustomUpdate(record, values));
  }

 private:
  platform::ScrollView scroll_;
  std::array<std::shared_ptr<core::TextBoxObject>, kEditable> boxes_;
};

}  // namespace

std::unique_ptr<SubScene> NewFurtherInfoTab() { return std::make_unique<FurtherInfoTab>(); }

}  // namespace careplan
