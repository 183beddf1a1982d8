// The "Appearance" tab: height, weight on admission and six words for how
// the resident looks, beside their picture, which a carer may replace while
// editing. Its save sends the appearance (with the history as it was
// loaded) and then, when a new picture was chosen, uploads it and makes it
// the resident's.
#include <optional>
#include <string>

#include "careplan/personal_details2_common.h"
#include "careplan/personal_details_pictures.h"
#include "careplan/personal_details_saves.h"
#include "core/state/session.h"
#include "core/toolkit/field_dropdowns.h"
#include "core/toolkit/text_box.h"
#include "core/toolkit/theme.h"
#include "imaging/photo.h"
#include "platform/files.h"

namespace careplan {
namespace {

using core::State;
using platform::DisplayObject;

constexpr double kRowPitch = 48, kPictureLeft = 500, kPictureWidth = 368, kPictureHeight = 364;
// The picture as it goes to the home.
constexpr double kUploadWidth = 330, kUploadHeight = 360;
constexpr ViewOptions kRow{.labelWidth = 190, .spacing = 10, .valueWidth = 240};

class AppearanceTab final : public SubScene {
 public:
  void Enter(const StartParams& p) override {
    params_ = p;
    const DataModel& m = *p.dataModel;
    const PersonalDetailsRow r = m.target.value_or(PersonalDetailsRow{});
    DisplayObject view = p.view;
    ViewOptions row = kRow, half = kRow;
    row.readOnly = half.readOnly = p.readOnly;
    half.valueWidth = 110;
    int n = 0;
    auto place = [&](FieldRow field) {
      field.view.SetPosition(p.viewBounds.left, p.viewBounds.top + kRowPitch * n++ + kRowPitch / 2);
      view.Insert(field.view);
      return field;
    };
    auto unit = [&](const std::string& text) {
      DisplayObject label = platform::NewText({.text = text, .size = 16, .color = core::theme::kSoftInk});
      label.SetAnchor(0, 0.5).SetPosition(p.viewBounds.left + half.labelWidth + half.spacing + half.valueWidth + 10,
                                          p.viewBounds.top + kRowPitch * (n - 1) + kRowPitch / 2);
      view.Insert(label);
    };
    height_ = place(CreateTextBoxOrReadOnlyField("Height:", r.height, half, {.restrictChars = "number"}));
    unit("cm");
    // A weight may have a decimal point: 62.5 kg.
    weight_ = place(CreateTextBoxOrReadOnlyField("Weight on Admission:", r.weight, half, {.restrictChars = "decimal"}));
    unit("kg");
    eyeColour_ = place(CreateDropdownOrReadOnlyField("Eye Colour:", m.eyeColourList, r.eyeColour, row));
    eyeWear_ = place(CreateDropdownOrReadOnlyField("Eye Wear:", m.eyeWearList, r.eyeWear, row));
    hairColour_ = place(CreateDropdownOrReadOnlyField("Hair Colour:", m.hairColourList, r.hairColour, row));
    hairLength_ = place(CreateDropdownOrReadOnlyField("Hair Length:", m.hairLengthList, r.hairLength, row));
    hearingAid_ = place(CreateDropdownOrReadOnlyField("Hearing Aid:", m.hearingAidList, r.hearingAid, row));
    build_ = place(CreateDropdownOrReadOnlyField("Build:", m.buildList, r.build, row));

    DrawPicture(r);
  }

  bool ValidateData() override { return true; }

  void SaveData() override {
    TabParent* parent = params_.parentScene;
    const DataModel& m = *params_.dataModel;
    AppearanceAndHistory values = AppearanceAndHistoryOf(m);
    values.height = height_.Text();
    values.weight = weight_.Text();
    values.eyeColour = eyeColour_.Value().Text();
    values.eyeWear = eyeWear_.Value().Text();
    values.hairColour = hairColour_.Value().Text();
    values.hairLength = hairLength_.Value().Text();
    values.hearingAid = hearingAid_.Value().Text();
    values.build = build_.Value().Text();
    auto save = PersonalUpdate(m.target, values);
    auto flag = UpdateResPicture(m.target);
    if (!save || !flag) return parent->SaveComplete(false);
    // The picture belongs to the record that was read, whatever happens meanwhile.
    RecordKey key = m.target->key;
    std::string upload = PreparedPicture(key);
    std::string guid = State().ClientGuid.Text();
    core::SaveOptions options = SaveOptionsFor(*save, FailureTitle::Small);
    // With a picture to follow, the notice waits for the picture: a carer
    // told "Records Saved" must not then lose the picture unawares.
    if (!upload.empty()) options.savedTitle.clear();
    options.onFailed = [parent] { parent->SaveComplete(false); };
    options.onSaved = [parent, key, upload, guid, flag = *flag](const std::string&) {
      if (upload.empty()) return parent->SaveComplete(true);
      UploadResidentPicture(parent->Owner(), key, upload, [parent, key, guid, flag](bool uploaded) {
        if (!uploaded) return parent->SaveComplete(false);
        core::SaveOptions picture = SaveOptionsFor(flag, FailureTitle::Small);
        picture.onFailed = [parent] { parent->SaveComplete(false); };
        picture.onSaved = [parent, key, guid](const std::string&) {
          ForgetResidentPicture(key, guid);
          parent->SaveComplete(true);
        };
        parent->SendSave(std::move(picture));
      });
    };
    parent->SendSave(std::move(options));
  }

 private:
  void DrawPicture(const PersonalDetailsRow& r) {
    DisplayObject view = params_.view;
    double x = params_.viewBounds.left + kPictureLeft + kPictureWidth / 2;
    double y = params_.viewBounds.top + kPictureHeight / 2 + 6;
    std::string cached = ResidentPictureFile(r.key);
    bool hasCached = !cached.empty() && platform::FileExists(cached, platform::Folder::Temporary);
    if (!params_.readOnly) {
      DisplayObject chooser = imaging::CreateSelectPhotoComponent(
          view, kPictureWidth, kPictureHeight,
          [chosen = newPicture_](const std::optional<imaging::ImageData>& picture) {
            *chosen = picture ? picture->filename : "";
          },
          hasCached ? cached : "");
      chooser.SetPosition(x, y);
      view.Insert(chooser);
      return;
    }
    DisplayObject frame = platform::NewRoundedRect(x, y, kPictureWidth, kPictureHeight, 30);
    frame.SetFill(core::theme::kMist);
    frame.SetStroke(core::theme::kLine, 2);
    view.Insert(frame);
    if (!hasCached) return;
    DisplayObject picture =
        platform::NewImageFile(platform::PathOf(cached, platform::Folder::Temporary), kUploadWidth, kUploadHeight - 20);
    picture.SetPosition(x, y);
    view.Insert(picture);
  }

  // The new picture drawn at the size the home keeps, in a file of its own
  // (the cached picture stays the resident's until the home has the new
  // one); "" when no new picture was chosen.
  std::string PreparedPicture(const RecordKey& key) const {
    if (newPicture_->empty()) return "";
    std::string file = "resupload" + key.clientId + ".jpg";
    DisplayObject drawing = platform::NewImageFile(platform::PathOf(*newPicture_, platform::Folder::Temporary),
                                                   kUploadWidth, kUploadHeight);
    DisplayObject view = params_.view;
    view.Insert(drawing);
    bool drawn = drawing.Capture(platform::PathOf(file, platform::Folder::Temporary));
    drawing.Remove();
    return drawn ? file : *newPicture_;
  }

  FieldRow height_, weight_, eyeColour_, eyeWear_, hairColour_, hairLength_, hearingAid_, build_;
  // Shared with the chooser, whose listener may outlive a rebuild.
  std::shared_ptr<std::string> newPicture_ = std::make_shared<std::string>();
};

}  // namespace

std::unique_ptr<SubScene> NewAppearanceTab() { return std::make_unique<AppearanceTab>(); }

}  // namespace careplan
