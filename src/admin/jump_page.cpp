// The jump page turns a keyword of the administration menu into the screen
// or overlay that does the job, with the parameters that it needs. Under an
// overlay, or when the job cannot be done on this device, it stays as an
// administration screen that points to the menu at its left edge.
#include <functional>
#include <map>

#include "admin/admin_menu_host.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/header.h"
#include "core/toolkit/theme.h"
#include "platform/stage.h"

namespace admin {
using namespace core;
namespace {

// The parameters are moved on into the load options, so a caller hands over its own copy.
void OpenScreen(const std::string& name, Params params) {
  LoadScreen(name, {.effect = "slideLeft", .params = std::move(params)});
}

void OpenOverlay(const std::string& name, Params params = nullptr) { OverlayShow(name, "fade", std::move(params)); }

// Three keywords share the one picker screen, residentSelect, and differ only in the type code and
// the description passed here.
Params ResidentPicker(const std::string& type, const std::string& description) {
  return platform::MakeParams({{"MonType", type}, {"MonDescription", description}});
}

// Keywords are compared exactly, letter case included.
const std::map<std::string, std::function<void()>>& Keywords() {
  // Built at the first call and kept. The entries are functions, not finished parameters, so
  // State() is read when a job is opened: with a noun of "Resident" at that moment, RecordDeath
  // passes "Resident Death".
  static const std::map<std::string, std::function<void()>> keywords = {
      {"IncidentAnalysis",
       [] {
         OpenScreen("IncidentAnalysis", platform::MakeParams({{"Origin", 1}, {"ResidentID", 0}}));
       }},
      {"RecordDeath",
       [] { OpenScreen("residentSelect", ResidentPicker("RLD", State().ResidentNoun.Text() + " Death")); }},
      {"ResidentLeaving",
       [] { OpenScreen("residentSelect", ResidentPicker("RLE", State().ResidentNoun.Text() + " Leaving")); }},
      {"ReactiveResident",
       [] { OpenScreen("residentSelect", ResidentPicker("REA", "Reactivate " + State().ResidentNoun.Text())); }},
      {"AddShift", [] { OpenOverlay("addShift"); }},
      {"RecordAbsence",
       [] {
         OpenOverlay("recordAbsence", platform::MakeParams({{"staffid", 0}}));
       }},
      {"HistoricAbsences", [] { OpenOverlay("absenceList"); }},
      {"CarePlanLists",
       [] {
         OpenScreen("listEdit", platform::MakeParams({{"Origin", 1}, {"ListName", ""}}));
       }},
      {"NoteFiltering",
       [] {
         OpenScreen("noteFiltering", platform::MakeParams({{"Origin", 1}, {"ListName", ""}}));
       }},
  };
  // A reference to the one map, which lets Show compare the result of find with end() from a
  // second call.
  return keywords;
}

// Create keeps the keyword and draws the hint that stays behind; Show then runs the keyword's job.
// When the job is an overlay, or the keyword is not in the map, this page is what the user sees.
class JumpPage final : public Screen {
  void Create(const Params& params) override {
    RemovePrevious();
    // Kept in a member because Show is given only the phase, not the parameters.
    keyword_ = platform::Field(params, "paramData1").Text();
    View().Insert(CreateStandardHeader({.buttonSet = 12, .staffName = State().StaffName.Text(), .hideBack = true}));
    platform::DisplayObject hint = platform::NewText({.text = "Choose what to do next from the ADMIN MENU at the left.",
                                                      .width = 600,
                                                      .font = "Poppins-Medium",
                                                      .size = 20,
                                                      .align = platform::Align::Center,
                                                      .color = theme::kSoftInk});
    hint.SetPosition(platform::kCanvasWidth / 2, 220);
    View().Insert(hint);
    View().Insert(AdminMenuTab());
  }

  void Show(platform::Phase phase) override {
    // The other phases are passed over, so one showing opens the job once, after the page has
    // arrived.
    if (phase != platform::Phase::Did) return;
    Ready();
    // A keyword that is not in the map opens nothing and raises no error; the hint and the menu
    // tab are left to carry on from.
    auto it = Keywords().find(keyword_);
    if (it != Keywords().end()) it->second();
  }

  // The argument is not looked at: whichever overlay ends, the menu's choice is dispatched.
  void OverlayEnded(const std::string&) override { DispatchAdminMenuChoice({.jump = JumpVariant::Direct}); }

  std::string keyword_;
};

platform::SceneRegistrar<JumpPage> jumpPage("JumpPage");

}  // namespace
}  // namespace admin
