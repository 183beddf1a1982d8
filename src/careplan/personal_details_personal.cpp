// The older editor of a resident's appearance and history (or a
// pre-admission assessment's): height, weight and six words for how they
// look, beside the maiden name, the previous address, where they were
// admitted from and by whom, and their occupation. A resident cared for at
// home keeps their own address and the carers' way in (key safe, telephone,
// mobile, e-mail) in place of the previous address and the admission.
// Whatever the form does not show goes back as it was loaded, so that a
// save here never empties the other layout's details.
#include <array>
#include <string>

#include "careplan/personal_details_editor_frame.h"
#include "core/state/session.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"

namespace careplan {
namespace {

// Two columns divided by a line, each under its boxed heading.
constexpr double kHeadingY = 22, kFirstRowY = 70, kRowPitch = 46, kHeadingGap = 54;
constexpr double kColumnWidth = 440, kRightX = 484;
constexpr RowPlace kLeft{.captionWidth = 200, .fieldWidth = 230};
constexpr RowPlace kRight{.x = kRightX, .captionWidth = 190, .fieldWidth = 240};
constexpr double kAdmittedFromHeight = 64;

class AppearanceEditor final : public DetailsEditor {
 public:
  AppearanceEditor()
      : DetailsEditor({.lists = {EditorList::Lookups},
                       .scrollsFor = [](const PersonalDetailsRow& r) { return r.HomeCare(); },
                       .afterSave = "carePlan_personalDetails"}) {}

 private:
  void BuildForm() override {
    const PersonalDetailsRow& r = Record();
    const DataModel& m = Lists();
    BuildAppearance(r, m);
    double height = r.HomeCare() ? kFormHeight + 150 : kFormHeight - 20;
    platform::DisplayObject divider = platform::NewRect((kColumnWidth + kRightX) / 2, 10 + height / 2, 2, height);
    divider.SetFill(core::theme::kLine);
    Form().Insert(divider);
    if (r.HomeCare())
      BuildHomeCare(r);
    else
      BuildHistory(r);
  }

  void BuildAppearance(const PersonalDetailsRow& r, const DataModel& m) {
    BoxedHeading("Personal Appearance", 0, kHeadingY, kColumnWidth);
    double y = kFirstRowY;
    auto next = [&] {
      RowPlace at = kLeft;
      at.y = y;
      y += kRowPitch + 2;
      return at;
    };
    height_ = TextRow("Height (cm):", r.height, next(), "number");
    // Each drop-down starts on the stored word and sends it back untouched.
    eyeColour_ = DropDownRow("Eye Colour:", m.eyeColourList, r.eyeColour, r.eyeColour, next());
    hairColour_ = DropDownRow("Hair Colour:", m.hairColourList, r.hairColour, r.hairColour, next());
    build_ = DropDownRow("Build:", m.buildList, r.build, r.build, next());
    hairLength_ = DropDownRow("Hair Length:", m.hairLengthList, r.hairLength, r.hairLength, next());
    eyeWear_ = DropDownRow("Eye Wear:", m.eyeWearList, r.eyeWear, r.eyeWear, next());
    hearingAid_ = DropDownRow("Hearing Aid:", m.hearingAidList, r.hearingAid, r.hearingAid, next());
    // A weight may have one decimal point: 62.5.
    weight_ = TextRow("Weight on Admission (KG):", r.weight, next(), "decimal");
  }

  RowPlace Right(double& y) const {
    RowPlace at = kRight;
    at.y = y;
    y += kRowPitch;
    return at;
  }

  // The four lines of an address, the caption on the first.
  void AddressLines(const std::string& caption, const PersonalDetailsRow& r, double& y) {
    const std::array<const std::string*, 4> stored = {&r.previousAddress1, &r.previousAddress2, &r.previousAddress3,
                                                      &r.previousAddress4};
    for (size_t i = 0; i < 4; ++i) address_[i] = TextRow(i == 0 ? caption : "", *stored[i], Right(y));
  }

  void BuildHistory(const PersonalDetailsRow& r) {
    BoxedHeading("Historical Details", kRightX, kHeadingY, kColumnWidth);
    double y = kFirstRowY;
    maidenName_ = TextRow("Maiden Name:", r.maidenName, Right(y));
    AddressLines("Previous Address:", r, y);
    postcode_ = TextRow("Post Code:", r.previousPostcode, Right(y));
    admittedFrom_ = MultiLineRow("Admitted From:", r.admittedFrom, kRightX, y - 22, kColumnWidth, kAdmittedFromHeight);
    y += kAdmittedFromHeight + 30;
    admittedBy_ = TextRow("Admitted By:", r.admittedBy, Right(y));
    occupation_ = TextRow("Previous Occupation:", r.previousOccupation, Right(y));
  }

  void BuildHomeCare(const PersonalDetailsRow& r) {
    BoxedHeading("Historical Details", kRightX, kHeadingY, kColumnWidth);
    double y = kFirstRowY;
    maidenName_ = TextRow("Maiden Name:", r.maidenName, Right(y));
    occupation_ = TextRow("Previous Occupation:", r.previousOccupation, Right(y));
    y += kHeadingGap - kRowPitch + 10;
    BoxedHeading("Domicillary Details", kRightX, y, kColumnWidth);
    y += kHeadingGap - 6;
    keySafe_ = TextRow("Key Safe Number:", r.DOMKeySafe, Right(y));
    number_ = TextRow("Telephone Number:", r.DOMNumber, Right(y));
    mobile_ = TextRow("Mobile Number:", r.DOMMobile, Right(y));
    email_ = TextRow("Email:", r.DOMEmail, Right(y));
    y += kHeadingGap - kRowPitch + 10;
    std::string noun = core::State().ResidentNoun.Text();
    BoxedHeading(noun + " Address", kRightX, y, kColumnWidth);
    y += kHeadingGap - 6;
    AddressLines(noun + " Full Address:", r, y);
    postcode_ = TextRow("Post Code:", r.previousPostcode, Right(y));
  }

  std::optional<PersonalSave> MakeSave() override {
    // What the form does not show stays as it was loaded.
    AppearanceAndHistory v = AppearanceAndHistoryOf(Record());
    auto value = [](const FieldRow& row) { return row.Value().Text(); };
    v.height = height_.Text();
    v.eyeColour = value(eyeColour_);
    v.hairColour = value(hairColour_);
    v.build = value(build_);
    v.hairLength = value(hairLength_);
    v.eyeWear = value(eyeWear_);
    v.hearingAid = value(hearingAid_);
    v.weight = weight_.Text();
    v.maidenName = maidenName_.Text();
    v.previousAddress1 = address_[0].Text();
    v.previousAddress2 = address_[1].Text();
    v.previousAddress3 = address_[2].Text();
    v.previousAddress4 = address_[3].Text();
    v.previousPostcode = postcode_.Text();
    v.previousOccupation = occupation_.Text();
    if (Record().HomeCare()) {
      v.domKeySafe = keySafe_.Text();
      v.domNumber = number_.Text();
      v.domMobile = mobile_.Text();
      v.domEmail = email_.Text();
    } else {
      v.admittedFrom = admittedFrom_.Text();
      v.admittedBy = admittedBy_.Text();
    }
    return PersonalUpdate(Loaded(), v);
  }

  FieldRow height_, eyeColour_, hairColour_, build_, hairLength_, eyeWear_, hearingAid_, weight_;
  FieldRow maidenName_, postcode_, admittedBy_, occupation_;
  std::array<FieldRow, 4> address_;
  LongTextRow admittedFrom_;
  FieldRow keySafe_, number_, mobile_, email_;
};

platform::SceneRegistrar<AppearanceEditor> registrar("carePlan_personalDetails_personal");

}  // namespace
}  // namespace careplan
