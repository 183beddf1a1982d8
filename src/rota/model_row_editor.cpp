// One row of a rota model week as a whole (rotaUpdateStaff), opened from a
// name in the model editor: the member's rota details and picture, and the
// row's three changes. "Update" gives the member a new rota display number
// and, if one is chosen, hands the row to another member; "Duplicate" adds
// a copy of the row; "Remove" takes it away once confirmed.
#include <memory>
#include <string>
#include <vector>

#include "core/link/pictures.h"
#include "core/portal_form.h"
#include "core/toolkit/picker_panels.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"

namespace rota {
using namespace core;
namespace {

using platform::DisplayObject;

constexpr OverlayWindow kWindow{.left = 112, .top = 64, .width = 800, .height = 664};
constexpr double kPictureSize = 130, kNumberBoxWidth = 110, kNotesHeight = 48;
// The wheel offers 0 to 90, so 91 entries.
constexpr int kHighestNumber = 90;

// Opening clears the state, the readers in Loads fill staff_ and details_, and BuildForm draws
// from them. The wheel and the staff box only change number_ and newStaff_; nothing reaches the
// portal until one of the three buttons calls Change.
class ModelRowEditor final : public PortalForm {
 public:
  ModelRowEditor()
      : PortalForm(
            {.picture = "Images/updateRotaStaff.png",
             .window = kWindow,
             .buttons = {{.caption = "Remove", .phase = platform::TouchPhase::Began, .act = [this] { Remove(); }},
                         {.caption = "Duplicate", .phase = platform::TouchPhase::Began, .act = [this] { Duplicate(); }},
                         {.caption = "Update", .phase = platform::TouchPhase::Began, .act = [this] { Update(); }}}}) {}

 private:
  struct StaffChoice {
    std::string id, name;
  };

  void Opening(const platform::Params& params) override {
    staffIndex_ = platform::Field(params, "StaffIndex").Text();
    member_ = platform::Field(params, "StaffMember").Text();
    row_ = platform::Field(params, "pkIndex").Text();
    // The reader in Loads appends to this list, so without the clearing a second opening would
    // show the names twice.
    staff_.clear();
    details_ = Row();
    number_.clear();
    // "0" is sent when no other member has been picked.
    newStaff_ = "0";
  }

  std::vector<PortalLoad> Loads() override {
    return {{.command = "GetRotaOnlyStaffListWithRole",
             .read =
                 [this](const Rows& rows) {
                   for (const Row& r : rows) staff_.push_back({r[1], r[2]});
                 }},
            {.command = "GetStaffRotaDetails", .pairs = {{"SI", staffIndex_}}, .read = [this](const Rows& rows) {
               details_ = rows[1];
               // Starting from the stored number means that an Update without a touch on the wheel
               // sends the same number back.
               number_ = details_[2];
             }}};
  }

  void BuildForm() override {
    const char* captions[] = {"Staff Member:",    "Rota Display Number:", "Hourly Rate:",   "Rota Notes:",
                              "Primary Tel Num:", "Secondary Tel Num:",   "Third Tel Num:", "Change Staff Member:"};
    for (int i = 0; i < 8; ++i) Caption(i, captions[i]);
    Value(0, member_);
    DrawNumberBox();
    Value(2, details_[3]);
    // The notes wrap in a block of their own height; what does not fit is cut.
    DisplayObject notes = platform::NewText({.text = details_[4],
                                             .width = FieldWidth() - kPictureSize - 20,
                                             .height = kNotesHeight,
                                             .size = 15,
                                             .color = theme::kValueInk});
    notes.SetAnchor(0, 0.5).SetPosition(FieldX(), RowY(3));
    Body().Insert(notes);
    for (int i = 4; i <= 6; ++i) Value(i, details_[static_cast<size_t>(i) + 1]);
    std::vector<std::string> names;
    for (const StaffChoice& s : staff_) names.push_back(s.name);
    // The names are in the order of staff_, so the index picked serves for both; sorting one alone
    // would hand the row to the wrong member. The pointer does not own the box, and the listener
    // reads it only on a pick, when it has been set.
    staffBox_ = &DropField(7, names, [this](size_t i) {
      newStaff_ = staff_[i].id;
      staffBox_->Show(staff_[i].name);
    });
    ShowPicture();
  }

  void DrawNumberBox() {
    DisplayObject box = platform::NewRect(FieldX() + kNumberBoxWidth / 2, RowY(1), kNumberBoxWidth, 44);
    box.SetFill(platform::colors::kWhite).SetStroke(theme::kNavy, 1.5);
    box.SetName("rotaDisplayNumber");
    box.OnTouch([this](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Began) NumberBoxTouched();
      return true;
    });
    Body().Insert(box);
    numberText_ = PlacedText(number_, {.x = FieldX() + kNumberBoxWidth / 2,
                                       .y = RowY(1),
                                       .size = 18,
                                       .font = "Arial-Bold",
                                       .color = theme::kValueInk,
                                       .anchorX = 0.5,
                                       .anchorY = 0.5});
    // The number lies over the box, so it must let touches through to it.
    numberText_.SetHitTestable(false);
    Body().Insert(numberText_);
  }

  // A second touch on the box closes the wheel and leaves the number as it was. Open lists are
  // closed first, and MayOpenList refuses new ones, so that list and wheel are not open together.
  void NumberBoxTouched() {
    if (picker_.group.Exists()) {
      ClosePicker();
      return;
    }
    CloseLists();
    std::vector<std::string> numbers;
    for (int n = 0; n <= kHighestNumber; ++n) numbers.push_back(std::to_string(n));
    auto current = platform::ParseNumber(number_);
    // The wheel's start is a position counted from 1, while the numbers begin at 0: 12 starts at
    // position 13 and 90 at 91. Text that is no number, or one out of range such as 95, starts at
    // position 1, which is 0.
    int start = current && *current >= 0 && *current <= kHighestNumber ? static_cast<int>(*current) + 1 : 1;
    picker_ = NumberPicker({.x = kWindow.CentreX() + 120,
                            .y = RowY(3),
                            .ref = "Number",
                            .listener =
                                [this](const PickerPress& p) {
                                  // OK is ignored while the form is busy; Cancel closes the wheel
                                  // even then.
                                  if (p.id == "OKNumber" && p.event.phase == platform::TouchPhase::Began && !Busy())
                                    TakeNumber();
                                  if (p.id == "CancelNumber" && p.event.phase == platform::TouchPhase::Ended)
                                    ClosePicker();
                                }},
                           numbers, start);
    Body().Insert(picker_.group);
  }

  // If the wheel gives no value the old number stays. The new one is only shown here and is sent
  // by Update.
  void TakeNumber() {
    auto values = picker_.wheel.Values();
    if (!values.empty()) number_ = values[0].value;
    numberText_.SetText(number_);
    ClosePicker();
  }

  // May be called with no wheel open, as Left does. Resetting picker_ also lets go of the wheel
  // whose group was removed.
  void ClosePicker() {
    if (picker_.group.Exists()) picker_.group.Remove();
    picker_ = {};
  }

  // While the number wheel is open a touch on the staff box does nothing.
  bool MayOpenList() override { return !picker_.group.Exists(); }

  void ShowPicture() {
    std::string id = details_[1];
    CachedPicture(guard(), {.type = "Staff", .id = id, .siteCode = true, .staffId = id},
                  [this](const std::string& path) {
                    // The picture may come after the form has gone, and an empty path means there
                    // is none to draw; either way the place stays blank.
                    if (path.empty() || !Built()) return;
                    DisplayObject picture = platform::NewImageFile(path, kPictureSize, kPictureSize);
                    // Anchored by its top right corner, 30 inside the window's edge and level with
                    // the top of the 44 high number box.
                    picture.SetAnchor(1, 0).SetPosition(kWindow.Right() - 30, RowY(1) - 22);
                    picture.SetName("staffPicture");
                    Body().Insert(picture);
                  });
  }

  void Update() {
    // Before the details have come number_ is still empty, and it would be sent as the display
    // number.
    if (!Built()) return;
    Change({.command = "UpdateRotaModelRow", .pairs = {{"RI", row_}, {"CI", number_}, {"Sh", newStaff_}}});
  }

  void Duplicate() {
    if (!Built()) return;
    Change({.command = "DuplicateRotaModelRow", .pairs = {{"RI", row_}}});
  }

  // Unlike the other two changes this one carries a question, which Change puts before sending.
  void Remove() {
    if (!Built()) return;
    Change({.command = "RemoveRotaModelRow",
            .pairs = {{"RI", row_}},
            .questionTitle = "Remove Row?",
            .questionText = "Are you sure you want to remove the entire row?"});
  }

  void Left() override {
    ClosePicker();
    staffBox_ = nullptr;
    PortalForm::Left();
  }

  // staffIndex_ is used to read the member's details, while row_ names the row in all three
  // changes; the two are not interchangeable.
  std::string staffIndex_, member_, row_, number_, newStaff_ = "0";
  std::vector<StaffChoice> staff_;
  Row details_;
  ComboDropList* staffBox_ = nullptr;
  PickerPanel picker_;
  DisplayObject numberText_;
};

platform::SceneRegistrar<ModelRowEditor> registrar("rotaUpdateStaff");

}  // namespace
}  // namespace rota
