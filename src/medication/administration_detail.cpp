// One administration of one medicine on one day, read only: what was
// prescribed, when it was due, who gave it, when and how much, its status
// and second signature, its result and comments; the medicine's details
// with its picture slide in beside it.
#include <utility>

#include "careplan/replies.h"
#include "core/overlay_screen.h"
#include "core/state/session.h"
#include "medication/medication_sheet.h"
#include "medication/prescription_record.h"
#include "medication/side_panels.h"
#include "platform/scene.h"

namespace medication {
namespace {

using namespace core;
using platform::DisplayObject;

// Names and types are cut to this many bytes to stay on their line.
constexpr size_t kNameBytes = 35;

class AdministrationDetail final : public OverlayScreen {
 public:
  AdministrationDetail() : OverlayScreen({.window = kTallWindow, .closeMs = 400}) {}

 private:
  void Opening(const Params& params) override {
    id_ = platform::Field(params, "PrescriptionID").Text();
    homely_ = platform::Field(params, "isHomelyRemedy").Text();
    date_ = platform::Field(params, "targetDate").Text();
    sortTime_ = platform::Field(params, "SortTime").Text();
    name_ = platform::Field(params, "ClientName").Text();
    SetTitle("Administration Detail for " + name_);
  }

  void DrawStill() override {
    content_ = platform::NewGroup();
    Body().Insert(content_);
    panels_ = SidePanels(WindowGroup());
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    State().HaltNav = 1;
    FetchText("GetAdministrationDetail", {id_, date_, sortTime_, homely_},
              [this](const std::string& reply) {
                Rows rows = careplan::CutReply(reply);
                // Without an administration there is nothing to look the medicine
                // up by: the overlay shows its blanks and can be closed.
                if (rows.empty()) {
                  Draw();
                  return Ready();
                }
                row_ = AdministrationDetailRow::From(rows[1]);
                FetchText("MedicationSearch", {"", "-1", row_.MedicineID},
                          [this](const std::string& reply) {
                            medicine_ = MedicineRecord::Last(careplan::CutReply(reply));
                            Draw();
                            Ready();
                          },
                          {.ready = false});
              },
              {.ready = false});
  }

  void Hide(platform::Phase phase) override {
    if (phase == platform::Phase::Will) panels_.Clear();
  }

  void Draw() {
    content_.RemoveChildren();
    const AdministrationDetailRow& a = row_;
    bool homely = ReadNumber<double>(homely_) == 1.0;
    Sheet sheet(content_, kSheetLeft, kSheetTop, kSheetWidth, kSheetHeight);
    sheet.Heading("Medicine Description", [this] { OpenMedicine(); });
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

  // A second press rebuilds the panel where it stands; one while the
  // overlay slides is ignored.
  void OpenMedicine() {
    panels_.Open(PanelKind::MedicineDetails, [this](DisplayObject body) {
      FillMedicineDetails(std::move(body), medicine_, row_.MedicineID);
      panels_.Stand();
    });
  }

  void Closing() override { panels_.Clear(); }

  std::string id_, homely_, date_, sortTime_, name_;
  DisplayObject content_;
  AdministrationDetailRow row_;
  MedicineRecord medicine_;
  SidePanels panels_;
};

platform::SceneRegistrar<AdministrationDetail> registrar("administrationDetail");

}  // namespace
}  // namespace medication
