// One resident's monitoring: choose a resident, see each monitoring area
// that runs for them, start another (the type picker, then the instance
// editor) or open one to change or end it.
#include <string>

#include "core/editor_screen.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/field_dropdowns.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "schedules/area_list.h"
#include "schedules/schedule_rows.h"

namespace schedules {
namespace {

using namespace core;
using platform::Value;

// The resident is held in clientId_ and clientName_, and "0" means that none is chosen. Opening or
// the drop-down sets the pair, LoadAreas fills the list for it, and both foot buttons end in
// OpenEditor, which passes the pair on.
class MonitoringList final : public EditorScreen {
 public:
  MonitoringList()
      : EditorScreen({.band = {.title = "Manage Monitoring - Please select a client"},
                      .form = EditorForm{.scrolls = false},
                      .foot = {{.caption = "Add New", .act = [this] { AddNew(); }},
                               {.caption = "Update Monitoring", .act = [this] { Update(); }}},
                      .loads = {{.command = "GetMonResidents",
                                 .parameters = [] { return std::vector<std::string>{"RLE"}; },
                                 .read =
                                     [this](const std::string& reply) {
                                       // This reply parts its rows with "|" and its fields with
                                       // "¬", so the separators must be given here; the area list
                                       // in LoadAreas comes with the reader's own defaults.
                                       residents_ = ReadChoiceRows(reply, "|", "¬");
                                       return true;
                                     }}}}) {}

 private:
  void Opening(const platform::Params& params) override {
    clientId_ = platform::Field(params, "ClientID").Text();
    // An id whose number is not above zero, such as "-3", becomes "0", so later tests need to
    // compare with that one string only.
    if (Value(clientId_).NumberOr(0) <= 0) clientId_ = "0";
    clientName_ = clientId_ == "0" ? "" : platform::Field(params, "ClientName").Text();
  }

  void DrawForm() override {
    platform::DisplayObject form = Form();
    platform::DisplayObject label =
        platform::NewText({.text = "Select a Client:", .font = "Arial-Bold", .size = 16, .color = theme::kInk});
    label.SetAnchor(0, 0.5).SetPosition(20, 30);
    form.Insert(label);
    resident_ = NewDropDown(
        {.field = {.width = 400, .height = 40}, .list = residents_, .selectListener = [this](const ListRowParams& row) {
           // Id and name change together and before LoadAreas, which reads the id; a name left
           // from the previous resident would otherwise reach the editor.
           clientId_ = row.value.Text();
           clientName_ = row.text.Text();
           LoadAreas();
         }});
    if (clientId_ != "0") resident_->SetOverrideValueAndText(Value(clientId_), clientName_);
    // The sum is the left edge plus half the width: 180 + 400 / 2.
    resident_->View().SetPosition(180 + 200, 30);
    form.Insert(resident_->View());
    list_.Make(form, 20, 70, 880, 440, "Areas we are monitoring for this " + State().ResidentNounL.Text() + ":",
               [] { return !State().OverlayShow.Truthy(); });
    // Comes after list_.Make, because the reply is written into that list.
    if (clientId_ != "0") LoadAreas();
  }

  void LoadAreas() {
    if (Value(clientId_).NumberOr(0) <= 0) return;
    FetchText("GetClientManageMonitoring", {clientId_},
              [this](const std::string& reply) { list_.Fill(ReadChoiceRows(reply)); });
  }

  void AddNew() {
    auto& s = State();
    if (s.OverlayShow.Truthy() || s.NetworkCallOn.Truthy() || !Built()) return;
    if (clientId_ == "0") {
      ShowSimpleAlert("Select a Client", "Please select a client to add monitoring to!");
      return;
    }
    // The picker writes this field only when a type is chosen. A value left from earlier would
    // make OverlayEnded take a closed picker for a choice.
    s.RecordsChanged = 0;
    // "Client" makes the picker ask for the types open to this resident, with pid as the
    // parameter.
    OverlayShow("manageMonitoringAdd", "fade", platform::MakeParams({{"pid", clientId_}, {"monType", "Client"}}));
  }

  void Update() {
    auto& s = State();
    if (s.OverlayShow.Truthy() || s.NetworkCallOn.Truthy() || !Built()) return;
    if (!list_.Chosen()) {
      ShowSimpleAlert("No Monitoring Selected", "Please select an area of monitoring to update.");
      return;
    }
    OpenEditor("Update", *list_.Chosen());
  }

  // Only the type picker's result is a type id.
  void OverlayEnded(const std::string& overlay) override {
    auto& s = State();
    // Done for whichever overlay ended, before the name is tested; while the flag stands, AddNew
    // and Update return at once.
    s.OverlayShow = false;
    if (overlay != "manageMonitoringAdd") return;
    std::string chosen = s.RecordsChanged.Text();
    // Still 0 when the picker was closed without a choice, so no editor opens.
    if (Value(chosen).NumberOr(0) <= 0) return;
    s.RecordsChanged = 0;
    OpenEditor("AddNew", chosen);
  }

  // The id travels as "monTypeID" in both cases, but its meaning follows the action: a type id for
  // "AddNew", the value of the chosen list row for "Update".
  void OpenEditor(const std::string& action, const std::string& id) {
    LoadScreen("manageMonitoringSetup",
               {.effect = "slideLeft",
                .params = platform::MakeParams(
                    {{"pid", clientId_}, {"monTypeID", id}, {"action", action}, {"ClientName", clientName_}})});
  }

  ChoiceList residents_;
  std::string clientId_ = "0", clientName_;
  std::shared_ptr<DropDownObject> resident_;
  AreaList list_;
};

platform::SceneRegistrar<MonitoringList> registrar("manageMonitoring");

}  // namespace
}  // namespace schedules
