// Where a patch of one prescription was put before: the body map of the
// resident's sex with a numbered marker at each place, the latest first and
// in red, and beside it the list of the places with when and by whom. Read
// only; it hands nothing back.
#include <string>
#include <utility>
#include <vector>

#include "careplan/replies.h"
#include "core/overlay_screen.h"
#include "core/state/session.h"
#include "core/toolkit/theme.h"
#include "medication/body_map_overlay.h"
#include "medication/medicine_lookup.h"
#include "medication/prescription_record.h"
#include "platform/scene.h"

namespace medication {
namespace {

using namespace core;

// One earlier place, a row of GetPreviousPatchInfo.
struct PreviousPatchRow {
  std::string AdminBy, SecondBy, AdminDate, PosX, PosY;
  static PreviousPatchRow From(const Row& r) { return {r[1], r[2], r[3], r[4], r[5]}; }
};

// The number of the latest place is red on its white marker; the earlier
// ones are white on theirs.

class PatchBodyMap final : public OverlayScreen {
 public:
  PatchBodyMap() : OverlayScreen({}) {}

 private:
  void Opening(const Params& params) override {
    State().RecordsChanged = 0;
    name_ = platform::Field(params, "ClientName").Text();
    dob_ = platform::Field(params, "DOB").Text();
    id_ = platform::Field(params, "PrescriptionID").Text();
    sex_ = platform::Field(params, "sex").Text();
    SetTitle("View Body Map information for " + name_);
  }

  void DrawStill() override {
    content_ = platform::NewGroup();
    Body().Insert(content_);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    // Without the prescription only the window stands.
    std::vector<core::LoadStep> steps =
        RecordThenMedicine({.command = "LoadPrescription",
                            .parameters = {id_},
                            .record = [](const Rows& rows) { return PrescriptionRecord::From(rows[1]).MedicineID; },
                            .medicine = [this](const MedicineRecord& m) { medicine_ = m.medicineName; }});
    steps.push_back({.command = "GetPreviousPatchInfo",
                     .parameters = [this] { return std::vector<std::string>{id_}; },
                     .read =
                         [this](const std::string& reply) {
                           places_.clear();
                           for (const Row& row : careplan::CutReply(reply))
                             places_.push_back(PreviousPatchRow::From(row));
                           return true;
                         }});
    LoadInOrder({.steps = std::move(steps), .done = [this] { Draw(); }});
  }

  void Draw() {
    content_.RemoveChildren();
    DrawBodyMap(content_, StockBodyMap(sex_));
    DetailLine(content_, 0, State().ResidentNoun.Text() + " Details:", name_ + " - DOB: " + dob_);
    DetailLine(content_, 1, "Medication Details:", medicine_);
    std::vector<SideListRow> rows;
    for (size_t i = 0; i < places_.size(); ++i) {
      const PreviousPatchRow& p = places_[i];
      bool latest = i == 0;
      std::string number = std::to_string(i + 1);
      std::string marker = latest ? "patchMarker1.png" : "patchMarker2.png";
      platform::Color colour = latest ? theme::kLatestPatchSite : theme::kInkOnDark;
      rows.push_back(
          {.marker = marker, .number = number, .numberColour = colour, .first = p.AdminDate, .second = p.AdminBy});
      // A place that is not a pair of numbers is listed but not drawn.
      auto x = ReadNumber<double>(p.PosX), y = ReadNumber<double>(p.PosY);
      if (x && y) DrawPlaceMarker(content_, marker, number, colour, *x, *y);
    }
    DrawSideList(content_, "Previous Location Details...", rows);
  }

  std::string name_, dob_, id_, sex_, medicine_;
  std::vector<PreviousPatchRow> places_;
  platform::DisplayObject content_;
};

platform::SceneRegistrar<PatchBodyMap> registrar("adminPatch");

}  // namespace
}  // namespace medication
