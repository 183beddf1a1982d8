// Adds one member of staff as a new row to the week of a rota model that
// the model editor shows (addRotaModelRow). The home creates the row; the
// editor reads the week again.
#include <string>
#include <vector>

#include "core/portal_form.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"

namespace rota {
using namespace core;
namespace {

constexpr OverlayWindow kWindow{.left = 162, .top = 190, .width = 700, .height = 330};

// Opening takes the model and week, the load fills staff_, BuildForm offers the names, and AddRow
// sends the choice through Change.
class AddModelRow final : public PortalForm {
 public:
  AddModelRow()
      : PortalForm({.picture = "Images/addNewModelRow.png",
                    .window = kWindow,
                    .buttons = {{.caption = "Add Row", .act = [this] { AddRow(); }}}}) {}

 private:
  struct StaffChoice {
    std::string id, name;
  };

  void Opening(const platform::Params& params) override {
    model_ = platform::Field(params, "ModelName").Text();
    week_ = platform::Field(params, "RotaWeek").Text();
    // The reader only appends, so staff of an earlier opening would otherwise be listed twice.
    // Clearing chosen_ also makes AddRow refuse until somebody is picked.
    staff_.clear();
    chosen_ = 0;
  }

  std::vector<PortalLoad> Loads() override {
    return {{.command = "GetRotaOnlyStaffListWithRole",
             .entities = portal::Entities::Angles,
             .read = [this](const Rows& rows) {
               for (const Row& r : rows) staff_.push_back({r[1], r[2]});
             }}};
  }

  void BuildForm() override {
    Caption(0, "Select Staff Member:");
    std::vector<std::string> names;
    for (const auto& s : staff_) names.push_back(s.name);
    // The names are in the order of staff_, so the position handed to Choose is also the position
    // in staff_.
    ComboDropList* field = &DropField(0, names, [this](size_t i) { Choose(i); });
    field_ = field;
  }

  void Choose(size_t i) {
    chosenIndex_ = i;
    // The number only tells whether the choice can be used: an id that does not read becomes 0 and
    // AddRow refuses it. What is sent is the id's own text, found through chosenIndex_.
    chosen_ = ReadNumber<double>(staff_[i].id).value_or(0);
    if (field_) field_->Show(staff_[i].name);
  }

  void AddRow() {
    if (!(chosen_ > 0)) {
      ShowSimpleAlert("No Staff Member Selected", "You have to pick at least one member of staff.");
      return;
    }
    Change({.command = "AddRotaModelRow", .pairs = {{"nm", model_}, {"rn", week_}, {"Sh", staff_[chosenIndex_].id}}});
  }

  void Left() override {
    // The pointer is dropped before the base leaves the form, so Choose cannot reach a field that
    // is gone.
    field_ = nullptr;
    PortalForm::Left();
  }

  std::string model_, week_;
  std::vector<StaffChoice> staff_;
  double chosen_ = 0;
  size_t chosenIndex_ = 0;
  ComboDropList* field_ = nullptr;
};

platform::SceneRegistrar<AddModelRow> registrar("addRotaModelRow");

}  // namespace
}  // namespace rota
