// The "Medical" tab: the treatment guide (whether to resuscitate) with its
// further details, the allergies and the dietary needs.
#include <string>

#include "careplan/personal_details2_common.h"
#include "careplan/personal_details_saves.h"
#include "core/toolkit/images.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/radio_group.h"
#include "core/toolkit/text_box.h"
#include "core/toolkit/theme.h"

namespace careplan {
namespace {

using platform::DisplayObject;

// Shows the treatment guide and its details on the left, with allergies and dietary needs sharing
// the right column. The guide is a badge when reading and a radio group when editing, and the
// height it takes decides where the details begin. SaveData sends the guide's code and the three
// texts together in one save.
constexpr double kColumnWidth = 440, kRightColumn = 472, kHeadingHeight = 34, kGap = 14;

class MedicalTab final : public SubScene {
 public:
  void Enter(const StartParams& p) override {
    // Has to come first: Box takes the view and the read-only flag from params_.
    params_ = p;
    const PersonalDetailsRow r = p.dataModel->target.value_or(PersonalDetailsRow{});
    MedicalDetails start = MedicalOf(r);
    DisplayObject view = p.view;
    const ViewBounds& b = p.viewBounds;
    double top = b.top + kHeadingHeight / 2;

    view.Insert(
        core::PlacedText("Treatment Guide", {.x = b.left, .y = top, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
    double guideTop = b.top + kHeadingHeight;
    double guideHeight = 0;
    if (p.readOnly) {
      DisplayObject badge = core::CreateDNRBadge(platform::Value(r.DNR));
      badge.SetPosition(b.left + 140, guideTop + 30);
      view.Insert(badge);
      guideHeight = 60;
    } else {
      core::ChoiceList choices;
      // The code goes first in each choice; the search for the starting item below and the value
      // that is saved rely on it.
      for (const DNRCode& code : DNRCode::Choices()) choices.push_back({code.code, code.Caption()});
      dnr_ = core::NewRadioGroup({.list = choices, .width = kColumnWidth, .itemHeight = 44});
      dnr_->View().SetPosition(b.left, guideTop + 4);
      view.Insert(dnr_->View());
      // Items count from 1. When no choice has the record's code, the first item is selected.
      int index = 1;
      for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i][0].Text() == DNRCode::Of(r.DNR).code) index = static_cast<int>(i) + 1;
      dnr_->SelectItem(index);
      // Room for two items of 44 and some space: 106 against the badge's 60.
      guideHeight = 2 * 44 + 10 + 8;
    }
    // With the bounds' top at 0 this is 34 + 60 + 14 = 108 when reading and 34 + 106 + 14 = 154
    // when editing. The details box ends at the bottom edge either way, so it is 46 shorter while
    // editing.
    double detailsTop = guideTop + guideHeight + kGap;
    view.Insert(core::PlacedText(
        "Further Details:",
        {.x = b.left, .y = detailsTop + kHeadingHeight / 2, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
    detail_ = Box(start.dnrDetail, "Further Details:", b.left, detailsTop + kHeadingHeight, b.bottom);

    double rightX = b.left + kRightColumn;
    // Two headings and one gap come off before halving. A height of 500 gives (500 - 68 - 14) / 2
    // = 209: allergies from 34 to 243, the next heading from 257, dietary needs from 291 to 500.
    double half = (b.bottom - b.top - kHeadingHeight * 2 - kGap) / 2;
    view.Insert(
        core::PlacedText("Allergies:", {.x = rightX, .y = top, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
    allergies_ = Box(start.allergies, "Allergies:", rightX, b.top + kHeadingHeight, b.top + kHeadingHeight + half);
    double dietTop = b.top + kHeadingHeight + half + kGap;
    view.Insert(core::PlacedText(
        "Dietary Needs:",
        {.x = rightX, .y = dietTop + kHeadingHeight / 2, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
    dietary_ = Box(start.dietary, "Dietary Needs:", rightX, dietTop + kHeadingHeight, b.bottom);
  }

  bool ValidateData() override { return true; }

  void SaveData() override {
    TabParent* parent = params_.parentScene;
    // Falls back to "0" when there is no radio group, as on a tab drawn read-only, or when the
    // group has no value.
    std::string dnr = dnr_ && !dnr_->value.Text().empty() ? dnr_->value.Text() : "0";
    auto save = MedicalUpdate(params_.dataModel->target, {.allergies = allergies_->GetText(),
                                                          .dietary = dietary_->GetText(),
                                                          .dnr = dnr,
                                                          .dnrDetail = detail_->GetText()});
    SaveInOneStep(parent, save);
  }

 private:
  // Takes the edges and works out the centre by which the box is placed: 34 to 243 gives a height
  // of 209 around 138.5.
  std::shared_ptr<core::TextBoxObject> Box(const std::string& text, const std::string& title, double left, double top,
                                           double bottom) {
    auto box = core::NewMultilineTextBox({.width = kColumnWidth,
                                          .height = bottom - top,
                                          .text = text,
                                          .readOnly = params_.readOnly,
                                          .modal = {.title = title}});
    box->View().SetPosition(left + kColumnWidth / 2, (top + bottom) / 2);
    DisplayObject view = params_.view;
    view.Insert(box->View());
    return box;
  }

  // Created only when Enter draws for editing, so it needs a null check before use; the three text
  // boxes are made in both modes.
  std::shared_ptr<core::RadioGroupObject> dnr_;
  std::shared_ptr<core::TextBoxObject> detail_, allergies_, dietary_;
};

}  // namespace

std::unique_ptr<SubScene> NewMedicalTab() { return std::make_unique<MedicalTab>(); }

}  // namespace careplan
