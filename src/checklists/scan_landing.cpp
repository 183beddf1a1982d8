// Stands between a checklist task and its checklist when the checklist has
// to be obtained by scanning the QR code placed where the work is done: the
// code names the checklist, the server answers with its run that is open,
// and that run opens.
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "launcher/look.h"
#include "platform/device.h"
#include "platform/loop.h"
#include "platform/transition.h"

namespace theme = core::theme;

namespace checklists {
using namespace core;
namespace {

using platform::DisplayObject;

constexpr double kButtonX = 512, kButtonY = 420, kButtonSize = 300;

// A tap runs StartScan, the scanner's answer goes to Scanned, and a valid code leads to a request
// whose reply opens the checklist. Each failure ends in an alert and leaves this screen open for
// another try.
class ScanLanding final : public Screen {
  void Create(const Params& params) override {
    RemovePrevious();
    ClearNetworkCall();
    // A screen opened without parameters gets an empty table, because Scanned writes the run's id
    // into params_ and would otherwise go through a null pointer. A table that was passed in is
    // shared, not copied.
    params_ = params ? params : std::make_shared<platform::Table>();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    View().Insert(launcher::look::Text(
        "Select a method to obtain a checklist...",
        {.x = 512, .y = 120, .size = 28, .font = "Poppins-SemiBold", .align = platform::Align::Center}));
    button_ = platform::NewGroup();
    DisplayObject back = platform::NewRoundedRect(kButtonX, kButtonY, kButtonSize, kButtonSize, 28);
    back.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 2);
    back.OnTouch(core::OnRelease([this] { StartScan(); }));
    button_.Insert(back);
    DisplayObject picture = platform::NewImage("Images/QR_Select.png", 180, 180);
    picture.SetPosition(kButtonX, kButtonY - 30);
    button_.Insert(picture);
    button_.Insert(launcher::look::Text("Scan QR Code", {.x = kButtonX,
                                                         .y = kButtonY + 82,
                                                         .size = 22,
                                                         .font = "Poppins-SemiBold",
                                                         .color = theme::kAccent,
                                                         .align = platform::Align::Center}));
    // Starts invisible so that the transition below can fade the whole button in; without that
    // transition it would stay unseen.
    button_.SetAlpha(0);
    View().Insert(button_);
    platform::TransitionTo(button_, {.alpha = 1, .time = 600, .easing = platform::Easing::InSine});
  }

  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did) Ready();
  }

  void StartScan() {
    auto& s = State();
    // Nothing opens while navigation is halted or a request runs.
    if (s.HaltNav.Truthy() || s.NetworkCallOn.Truthy()) return;
    // Guarded only while the scanner is being opened: a second tap then
    // does nothing.
    const core::Hold opening;
    // Set before the scanner opens and cleared first thing in its callback, whether the scan
    // worked or not, so a failed scan does not leave it set.
    s.CameraLoaded = 1;
    platform::ScanQrCode(guard(), [this](bool ok, const std::string& text) {
      State().CameraLoaded = platform::Value();
      // A scanner that answers at once still finds the guard released.
      std::string scanned = ok ? text : "";
      // scanned is captured by value, since text is only a reference to the callback's argument
      // and this runs later. A failed scan arrives as an empty string, which Scanned turns away
      // first.
      platform::Soon(guard(), [this, scanned] { Scanned(scanned); });
    });
  }

  void Scanned(const std::string& text) {
    if (text.empty()) return ShowSimpleAlert("QR Code Invalid", "No QR Code can be found!");
    // The text "X_Checklist_12_7" passes, with id "12" and tag "7". The first piece is not looked
    // at; the second must be exactly "Checklist", capital included.
    std::vector<std::string> pieces = split(text, "_");
    if (pieces.size() < 2 || pieces[1] != "Checklist") {
      return ShowSimpleAlert("QR Code Invalid",
                             "The QR Code has been changed. Please ask for an updated QR Code Image.");
    }
    // A code with fewer pieces is still sent, with empty strings for those absent, and the
    // server's reply decides.
    std::string id = pieces.size() > 2 ? pieces[2] : "", tag = pieces.size() > 3 ? pieces[3] : "";
    MakeNetworkCall(guard(), core::Holding([this](const NetworkResponseEvent& e) {
                      std::vector<std::string> fields = split(e.response, ";");
                      // A reply of "Completed;57" opens run 57. The size is tested before the
                      // fields are read, so a short or empty reply falls through to the alert, as
                      // an error does.
                      if (!e.isError && fields.size() >= 2 && fields[0] == "Completed" && !fields[1].empty()) {
                        // Replaces a chkid already in the table and leaves the other parameters to
                        // travel on to the next screen.
                        params_->insert_or_assign("chkid", fields[1]);
                        LoadScreen("checklistInstance", {.effect = "slideLeft", .params = params_});
                        return;
                      }
                      ShowSimpleAlert("Invalid QR Code",
                                      "No valid data can be found on this QR Code. Please try again.");
                    }),
                    "GetActiveChecklistInstanceID", {id, tag});
  }

  Params params_;
  DisplayObject button_;
};

// The name under which the screen is registered; code that opens it has to use the same string.
platform::SceneRegistrar<ScanLanding> registrar("scanLanding");

}  // namespace
}  // namespace checklists
