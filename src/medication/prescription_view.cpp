// One prescription of the chosen resident, read only: its medicine, dates
// and status, schedule and dose limits, how it is given, who entered and
// seconded it, its evidence, its stock and, once it is ending or ended, the
// end details. An administrator cancels an ending here. The medicine's
// details, the schedule, the stock history, the photograph and the GP's
// signatures slide in beside it; the body map and the cream information are
// asked of the screen beneath, which reads what the view hands back.
#include <string>
#include <utility>
#include <vector>

#include "careplan/replies.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/images.h"
#include "core/toolkit/picture_buttons.h"
#include "medication/medication_pictures.h"
#include "medication/medication_sheet.h"
#include "medication/medicine_lookup.h"
#include "medication/prescription_record.h"
#include "medication/sheet_overlay.h"
#include "platform/scene.h"

namespace medication {
namespace {

using namespace core;
using platform::DisplayObject;

// Show loads the record and then its medicine, and Draw builds the whole sheet from the two once
// both have come. A touch on the sheet leads one of three ways: to a side panel through Panels(),
// to the screen beneath through HandBack, or to CancelEnding.
class PrescriptionView final : public SheetOverlay {
 private:
  void Opening(const Params& params) override {
    // Kept as text, because the requests send it as text; only the body map's button reads it as a
    // number.
    id_ = platform::Field(params, "PrescriptionID").Text();
    name_ = platform::Field(params, "ClientName").Text();
    SetTitle("Prescription for " + name_);
  }

  void Show(platform::Phase phase) override {
    // The loading waits until the overlay has finished entering, and does not run a second time
    // for the Will phase.
    if (phase != platform::Phase::Did) return;
    // Clears only the flag that a panel is opening. Left set, it would make Open refuse every
    // panel of this showing.
    Panels().Reset();
    LoadInOrder({.steps = RecordThenMedicine({.command = "LoadPrescription",
                                              .parameters = {id_},
                                              .record =
                                                  [this](const Rows& rows) {
                                                    // The record has to come first, because the
                                                    // MedicineID returned here names the medicine that
                                                    // is loaded next.
                                                    record_ = PrescriptionRecord::From(rows[1]);
                                                    return record_.MedicineID;
                                                  },
                                              .medicine = [this](const MedicineRecord& m) { medicine_ = m; }}),
                 .done = [this] { Draw(); }});
  }

  void Draw() {
    // Empties the group first, so that a later showing replaces the sheet and does not draw over
    // the old one.
    Content().RemoveChildren();
    const PrescriptionRecord& p = record_;
    const MedicineRecord& m = medicine_;
    Sheet sheet(Content(), kSheetLeft, kSheetTop, kSheetWidth, kSheetHeight);
    // The Cancel button needs both an administrator and a prescription that is still ending. It
    // then stands in two places: beside the start time and, if there are end details, beside the
    // name of who ended it.
    bool admin = Is(State().AdminFlag, 1);

    sheet.Heading("Medicine Description", [this] { OpenMedicine(medicine_, record_.MedicineID); });
    sheet.Line({{.caption = "Medication Detail:", .value = m.medicineName, .emphasis = true}});
    sheet.Line({Value("Medication Type:", m.MedicineType)});
    sheet.Line({Value("Strength Value:", m.Strength),
                {.caption = "Location:", .value = p.DrugLocation, .emphasis = true, .underline = true}});
    sheet.Line({Tick("In Blister Pack:", p.MDSBlister)});
    sheet.TextBox("Reason for Medication:", p.MedicalReason);

    sheet.Heading("Prescription Detail");
    sheet.Line({Value("Start Date:", p.StartDate), {.caption = "Status:", .value = p.Status, .boxWidth = 150}});
    std::vector<SheetItem> start = {Value("Start Time:", p.StartTime)};
    if (p.Ending() && admin) start.push_back(CancelButton());
    sheet.Line(start);
    sheet.Line({Value("End Date:", p.EndDate)});
    std::vector<SheetItem> schedule = {Value("Schedule Type:", p.ScheduleType)};
    // HasSchedule() decides two things: with a schedule the line gets its button to the list,
    // without one the minimum and maximum PRN doses are shown further down.
    if (p.HasSchedule()) schedule.push_back(ViewMore([this] { OpenList(PanelKind::Schedule); }));
    sheet.Line(schedule);
    sheet.TextBox("Prescription Text:", p.PrescriptionDetail);
    if (p.HasPrescriptionImage == "1")
      sheet.Line({{}, PictureButton("btnDisplayPhoto.png", [this] {
                    OpenPicture(PanelKind::Photograph, PrescriptionPhotoRequest(id_));
                  })});
    sheet.Line({Tick("PRN:", p.PRN)});
    if (!p.HasSchedule()) sheet.Line({Value("PRN Min Dose:", p.PRNMinDose), Value("PRN Max Dose:", p.PRNMaxDose)});
    std::vector<SheetItem> bodyMap = {Tick("Body Map:", p.BodyMap)};
    // Prescription 57 hands back -57 with a body map of 1, which PrescriptionResult turns into the
    // overlay adminPatch for id 57. An id that is no number hands back 0, and for 0
    // PrescriptionResult names no overlay.
    if (p.HasBodyMap()) bodyMap.push_back(ViewMore([this] { HandBack(-ReadNumber<double>(id_).value_or(0), 1); }));
    bodyMap.push_back(Tick("Self Administer:", p.SelfAdmin));
    sheet.Line(bodyMap);
    sheet.Line({Tick("Second Sig:", p.SecondSig), Tick("Multi Dispense:", p.AllowMultiDispense),
                Tick("Treat as Cream:", p.TreatAsCream)});
    std::vector<SheetItem> food = {Tick("With Food:", p.AdminFood), Tick("Without Food:", p.AdminEmpty)};
    // The cream information is found by the entry of the medication profile, so ProfileID is
    // handed back here and not the prescription's own id.
    if (p.IsCream())
      food.push_back(ViewMore([this] { HandBack(-ReadNumber<double>(record_.ProfileID).value_or(0), 0); }));
    sheet.Line(food);

    sheet.Heading("Prescription Entered By");
    sheet.Line({Value("Entered By:", p.EnteredByName), Value("Entered Date:", p.EnteredDate)});
    sheet.Line({Value("Seconded By:", p.SecondByName), Value("Seconded Date:", p.SecondDate)});

    sheet.Heading("Evidence for this Prescription");
    sheet.Line({Value("Evidence:", p.Evidence)});
    sheet.Line({Value("GP Name:", p.GP)});
    // The tick is a fixed "1", since the whole line is left out when there is no signature to
    // show.
    if (p.HasGPSig == "1")
      sheet.Line({Tick("GP Signature:", "1"),
                  ViewMore([this] { OpenPicture(PanelKind::Signature1, GPSignatureRequest(1, id_)); })});

    if (p.ShowsStock()) {
      // The stock's detail opens from its line, as the schedule's does.
      sheet.Heading("Administerable Stock");
      sheet.Line(
          {Value("Current Stock:", p.CurrentStock + " doses"), ViewMore([this] { OpenList(PanelKind::Stock); })});
    }

    if (p.HasEndDetails()) {
      sheet.Heading("End Details");
      std::vector<SheetItem> ended = {Value("Ended By:", p.EndedByName)};
      if (p.Ending() && admin) ended.push_back(CancelButton());
      sheet.Line(ended);
      sheet.Line({Value("End Date:", p.EndedDate), Value("End Time:", p.EndedTime)});
      sheet.TextBox("End Reason:", p.EndReason);
      sheet.Line({Value("End Evidence:", p.EndEvidence)});
      sheet.Line({Value("GP Name:", p.EndGPName)});
      if (p.HasGPEndSig == "1")
        sheet.Line({Tick("GP Signature:", "1"),
                    ViewMore([this] { OpenPicture(PanelKind::Signature2, GPSignatureRequest(2, id_)); })});
    }
  }

  SheetItem CancelButton() {
    return {.kind = SheetItem::Kind::Button, .label = "Cancel", .action = [this] { AskCancel(); }};
  }

  void AskCancel() {
    ShowSimpleQuestion(guard(), "Cancel Ending Prescription",
                       "Are you sure you want to cancel the ending of this prescription?",
                       [this](const DialogAnswer& a) {
                         // Any other answer leaves the prescription as it is.
                         if (a.button == 1) CancelEnding();
                       });
  }

  // A GET, as the home has it. Only its word as written counts as done, and
  // not inside a refusal or a server's error page that quotes it.
  void CancelEnding() {
    FetchText("CancelEnding", {id_, State().StaffIndex.Text()},
              [this](const std::string& reply) {
                // After a failure the overlay stays open with its Cancel button, so the person can
                // try again.
                if (!SaysSuccess(reply, "Completed")) {
                  ShowSimpleAlert("Error", "The cancel ending of prescription has failed.");
                  return;
                }
                ShowSimpleAlert("Completed", "The ending of the prescription has been cancelled.");
                // PrescriptionResult takes only codes below 0, so it leaves this 1 alone. It is
                // set before Close(), to be in place whenever the screen beneath reads it.
                State().RecordsChanged = 1;
                Close();
              },
              {.save = true});
  }

  // Minus an id in RecordsChanged asks the screen beneath for the body map
  // (ShowBodyMap 1) or the cream information (0).
  void HandBack(double negatedId, int bodyMap) {
    // While a request is under way the touch does nothing, and neither value is changed.
    if (State().NetworkCallOn.Truthy()) return;
    State().RecordsChanged = negatedId;
    // Written for both uses. A 1 left over from a body map would make PrescriptionResult take a
    // cream's profile id for a prescription's.
    State().ShowBodyMap = bodyMap;
    Close();
  }

  // The request is made from the panel's fill, so the list is fetched anew at each opening. Each
  // way out of the reply handler ends in Stand() or Abandon(); a new one must do so too, or the
  // panels stay locked as opening.
  void OpenList(PanelKind kind) {
    Panels().Open(kind, [this, kind](const DisplayObject& body) {
      const char* command = kind == PanelKind::Schedule ? "LoadSchedule" : "LoadStock";
      MakeNetworkCall(body.guard(),
                      [this, kind, body](const NetworkResponseEvent& e) {
                        // Takes the empty panel away again and, if no other one stands, slides the
                        // view back.
                        if (!ReplyIsUsable(e)) return Panels().Abandon();
                        Rows rows = careplan::CutReply(e.response);
                        if (kind == PanelKind::Schedule)
                          FillSchedule(body, ReadRows<PrescriptionScheduleRow>(rows));
                        else
                          FillStock(body, ReadRows<PrescriptionStockRow>(rows));
                        Panels().Stand();
                      },
                      command, {id_});
    });
  }

  void OpenPicture(PanelKind kind, const PictureRequest& request) {
    // The request is captured by value because the fill runs when the slide ends, long after this
    // call has returned. Stand() follows at once, without waiting for the picture, so a slow
    // picture does not hold up the next panel.
    Panels().Open(kind, [this, request](DisplayObject body) {
      FillPicture(std::move(body), request);
      Panels().Stand();
    });
  }

  std::string id_, name_;
  // Both are filled by Show's loading and read again when a button is touched. The handlers
  // therefore capture this, not Draw's local references, which are gone by then.
  PrescriptionRecord record_;
  MedicineRecord medicine_;
};

platform::SceneRegistrar<PrescriptionView> registrar("prescriptionView");

}  // namespace
}  // namespace medication
