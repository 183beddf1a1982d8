// The home's default monitoring areas, started for every new resident:
// listed, added (the type picker, then the site default editor), changed,
// removed, replaced by the typical set, and applied to residents who lack
// them.
#include <string>

#include "core/editor_screen.h"
#include "core/link/builders.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/framed_boxes.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "schedules/area_list.h"
#include "schedules/schedule_rows.h"

namespace schedules {
namespace {

using namespace core;
using platform::DisplayObject;
using platform::Value;

// Removing, loading the typical set and applying missing defaults all run through Post, which
// asks, saves and refreshes the list in place. Adding and updating leave for the site default
// editor instead, adding by way of the type picker.
class SiteDefaults final : public EditorScreen {
 public:
  SiteDefaults()
      : EditorScreen({.form = EditorForm{.scrolls = false},
                      .foot = {{.caption = "Remove Default", .act = [this] { Remove(); }},
                               {.caption = "Update Default", .act = [this] { Update(); }},
                               {.caption = "Add Default", .act = [this] { Add(); }}},
                      .loads = {{.command = "GetDefManageMonitoring", .read = [this](const std::string& reply) {
                                   // The first reply is kept in areas_ until DrawForm has made the
                                   // list; later reads fill list_ directly.
                                   areas_ = ReadChoiceRows(reply);
                                   return true;
                                 }}}}) {}

 private:
  void Opening(const platform::Params&) override {
    // Set on opening and not in the constructor, as the home's word for residents is read from the
    // shared state.
    Options().band.title = "Default Monitoring Areas for New " + State().ResidentPlural.Text();
  }

  void DrawForm() override {
    DisplayObject form = Form();
    DisplayObject text = platform::NewText(
        {.text = "The below list are the default areas of monitoring that will be started when a new " +
                 State().ResidentNounL.Text() + " is added to your Tendwick System.",
         .width = 600,
         .size = 15,
         .color = theme::kInk});
    text.SetAnchor(0, 0).SetPosition(20, 10);
    form.Insert(text);
    list_.Make(form, 20, 70, 600, 440, "Default Monitoring Areas:", [] { return !State().OverlayShow.Truthy(); });
    // Fill follows Make, which sets up the list on the form.
    list_.Fill(areas_);
    auto link = [&](const std::string& caption, double y, std::function<void()> act) {
      form.Insert(WideButton4({.text = caption,
                               .listener = OnRelease(std::move(act)),
                               .x = 780,
                               .y = y,
                               .width = 280,
                               .height = 48,
                               .fitCaption = true}));
    };
    link("Use Typical Monitoring Defaults", 110, [this] { Typical(); });
    link("Apply Any Missing Defaults", 180, [this] { Missing(); });
  }

  // The common gate for all five actions: the page is built, no overlay is up and no call is
  // running. It gives no message when it refuses.
  bool Free() const {
    auto& s = State();
    return Built() && !s.OverlayShow.Truthy() && !s.NetworkCallOn.Truthy();
  }

  // Shows an alert when nothing is chosen, so callers test Free() first; the "||" then keeps the
  // alert from appearing over an overlay or during a call.
  bool HasChoice() const {
    if (list_.Chosen()) return true;
    ShowSimpleAlert("No Monitoring Selected", "Please select an area of monitoring to continue.");
    return false;
  }

  void Update() {
    if (!Free() || !HasChoice()) return;
    // The row's value goes out as the id, and the editor accepts it only if it consists of digits.
    LoadScreen("manageMonitoringDefSetup",
               {.effect = "slideLeft",
                .params = platform::MakeParams({{"action", "Update"}, {"monTypeID", *list_.Chosen()}})});
  }

  void Remove() {
    if (!Free() || !HasChoice()) return;
    // The body is built before the question is shown, so the answer applies to the row chosen at
    // this moment.
    Post("Continue?", "Are you sure you want to remove this Default Area of Monitoring.", {"Yes", "No"},
         "ManageMonitoringDefRemove", NetworkParamsBuilder().Append("ListID", *list_.Chosen()).postString());
  }

  void Typical() {
    if (!Free()) return;
    Post("Apply Typical Defaults",
         "Would you like to load the typical defaults a standard Tendwick System has? This will remove all of your "
         "existing defaults and reload a new set.",
         {"Load Defaults", "Cancel"}, "ManageMonitoringDefLoadTypical",
         NetworkParamsBuilder().Append("StaffIndex", State().StaffIndex.Text()).postString());
  }

  void Missing() {
    if (!Free()) return;
    // Unlike the other two questions, this one concerns residents already in the home and not just
    // the list of defaults.
    Post("Apply Missing Defaults",
         "If you continue, any residents that do not have any of the default monitoring areas listed will have "
         "them added.",
         {"Continue", "Cancel"}, "ManageMonitoringMissDefaults",
         NetworkParamsBuilder().Append("StaffIndex", State().StaffIndex.Text()).postString());
  }

  // Asks; the first answer posts, and a done post reads the list anew.
  void Post(const std::string& title, const std::string& text, std::vector<std::string> answers,
            const std::string& command, const std::string& body) {
    ShowSimpleQuestion(
        guard(), title, text,
        [this, command, body](const DialogAnswer& a) {
          // Buttons count from 1, so the answer that goes ahead must stand first in the list:
          // "Yes", "Load Defaults" or "Continue". Any other result posts nothing.
          if (a.button != 1) return;
          // With goBack false the user stays on this screen, which is why the list has to be read
          // again in onSaved.
          ConfirmAndSave({.command = command,
                          .postData = body,
                          .successWords = {"Completed"},
                          .savedTitle = "",
                          .goBack = false,
                          .onSaved =
                              [this](const std::string&) {
                                ShowSimpleAlert("Completed", "The process was successful.");
                                // The home changes the defaults itself, as when it loads the
                                // typical set, so the new rows can only be learned by asking
                                // again.
                                FetchText("GetDefManageMonitoring", {},
                                          [this](const std::string& reply) { list_.Fill(ReadChoiceRows(reply)); });
                              },
                          .failedTitle = "unknown Error",
                          .failedText = "There was an unknown error saving your record.  Please contact support."});
        },
        std::move(answers));
  }

  void Add() {
    if (!Free()) return;
    // Cleared before the picker opens, so that an id left by an earlier screen is not taken for a
    // choice.
    State().RecordsChanged = 0;
    // "Def" makes the picker ask for the home's default types; it does not send the pid in that
    // case, so 0 merely fills the place.
    OverlayShow("manageMonitoringAdd", "fade", platform::MakeParams({{"pid", 0}, {"monType", "Def"}}));
  }

  void OverlayEnded(const std::string& overlay) override {
    auto& s = State();
    // Cleared whichever overlay ended, since Free() refuses every action while it is set.
    s.OverlayShow = false;
    if (overlay != "manageMonitoringAdd") return;
    std::string chosen = s.RecordsChanged.Text();
    // The picker leaves 0 when it is closed without a choice, and the screen then stays as it is.
    if (Value(chosen).NumberOr(0) <= 0) return;
    s.RecordsChanged = 0;
    LoadScreen("manageMonitoringDefSetup",
               {.effect = "slideLeft", .params = platform::MakeParams({{"action", "AddNew"}, {"monTypeID", chosen}})});
  }

  ChoiceList areas_;
  AreaList list_;
};

platform::SceneRegistrar<SiteDefaults> registrar("manageMonitoringDefaults");

}  // namespace
}  // namespace schedules
