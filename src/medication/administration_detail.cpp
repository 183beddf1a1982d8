// One administration of one medicine on one day, read only: what was
// prescribed, when it was due, who gave it, when and how much, its status
// and second signature, its result and comments; the medicine's details
// with its picture slide in beside it.
#include <string>
#include <utility>
#include <vector>

#include "careplan/replies.h"
#include "core/state/session.h"
#include "medication/medication_sheet.h"
#include "medication/medicine_lookup.h"
#include "medication/prescription_record.h"
#include "medication/sheet_overlay.h"
#include "platform/scene.h"

namespace medication {
namespace {

using namespace core;
using platform::DisplayObject;

// Names and types are cut to this many bytes to stay on their line.
constexpr size_t kNameBytes = 35;

class AdministrationDetail final : public SheetOverlay {
 private:
  void Opening(const Params& params) override {
    id_ = platform::Field(params, "PrescriptionID").Text();
    homely_ = platform::Field(params, "isHomelyRemedy").Text();
    date_ = platform::Field(params, "targetDate").Text();
    sortTime_ = platform::Field(params, "SortTime").Text();
    name_ = platform::Field(params, "ClientName").Text();
    SetTitle("Administration Detail for " + name_);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    LoadInOrder({.steps = RecordThenMedicine({.command = "GetAdministrationDetail",
                                              .parameters = {id_, date_, sortTime_, homely_},
                                              .record =
                                                  [this](const Rows& rows) {
                                                    row_ = AdministrationDetailRow::From(rows[1]);
                                                    return row_.MedicineID;
                                                  },
                                              .medicine = [this](const MedicineRecord& m) { medicine_ = m; },
                                              // Without an administration the overlay shows its
                                              // blanks and can be closed.
                                              .noRecord = [this] { Draw(); }}),
                 .done = [this] { Draw(); }});
  }

  void Draw() {
    Content().RemoveChildren();
    const AdministrationDetailRow& a = row_;
    bool homely = ReadNumber<double>(homely_) == 1.0;
    Sheet sheet(Content(), kSheetLeft, kSheetTop, kSheetWidth, kSheetHeight);
    sheet.Heading("Medicine Description", [this] { OpenMedicine(medicine_, row_.MedicineID); });
    sheet.Line({{.caption = "Medication Name:", .value = CutToBytes(a.MedicineName, kNameBytes), .emphasis = true}});
    sheet.Line({{.caption = "Medication Type:",
                 .value = homely ? "Homely Remedy" : CutToBytes(medicine_.MedicineType, kNameBytes),
                 .emphasis = true}});
    sheet.TextBox("Prescription Text:", a.PrescriptionDetail, 440, 50);
    sheet.Separator();
    sheet.Heading("Administration Detail");
    sheet.Line({Value("Target Date:", a.TargetDate)});
    sheet.Line({Value("Target Time:", a.TargetTime)});
    sheet.Line({Value("Administered By:", a.AdminBy)});
    sheet.Line({Value("Administered Date:", a.AdminDate + " " + a.AdminTime)});
    sheet.Line({Value("Administered Dose:", AdministeredDose(a, medicine_))});
    sheet.Line({Value("Administration Status:", a.Status)});
    sheet.Line({Value("Second Signature:", a.SecondBy)});
    sheet.Separator();
    sheet.Heading("Result Detail");
    sheet.Line({Value("Result:", a.ResultDescription)});
    sheet.TextBox("Any Comments:", a.Comment, 440, 60);
  }

  std::string id_, homely_, date_, sortTime_, name_;
  AdministrationDetailRow row_;
  MedicineRecord medicine_;
};

platform::SceneRegistrar<AdministrationDetail> registrar("administrationDetail");

}  // namespace
}  // namespace medication
