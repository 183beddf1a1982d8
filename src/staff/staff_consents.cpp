// One consent that the home asks of its staff (staffConsents), worded by the
// home, and the member's answer to it. The face sign-in asks it of the
// person at its PIN pad (PinStaffID); the own staff record of the one
// signed in. Only an answer that the home confirms with "COMPLETED" closes
// the overlay; its close records nothing, so the question comes again.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "core/link/server_link.h"
#include "core/overlay_screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"

namespace theme = core::theme;

namespace staff {
using namespace core;
namespace {

using platform::DisplayObject;

class StaffConsents final : public OverlayScreen {
 public:
  StaffConsents() : OverlayScreen({.title = "Please read this consent...", .window = kSmallOverlayWindow}) {}

 private:
  void Opening(const Params& params) override {
    consent_ = platform::Field(params, "ConsentName").Text();
    platform::Value who = platform::Field(params, "PinStaffID");
    staffId_ = who.Text().empty() ? State().StaffIndex.Text() : who.Text();
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    LoadInOrder({.steps = {{.command = "GetStaffConsent",
                            .parameters = [this] { return std::vector<std::string>{consent_}; },
                            .read =
                                [this](const std::string& reply) {
                                  Draw(reply);
                                  return true;
                                }}}});
  }

  // A reply that is no object with the two texts shows that the consent
  // could not be read, and offers no answer to a text nobody has seen.
  void Draw(const std::string& reply) {
    nlohmann::json j = nlohmann::json::parse(reply, nullptr, false);
    auto text = [&j](const char* key) -> std::optional<std::string> {
      if (!j.is_object() || !j.contains(key) || !j[key].is_string()) return std::nullopt;
      return j[key].get<std::string>();
    };
    std::optional<std::string> title = text("ConsentTitle"), wording = text("ConsentWording");
    OverlayWindow in = Inside();
    if (!title || !wording) {
      Body().Insert(PlacedText("This consent could not be read. Please close this window and try again later.",
                               {.x = in.left + 30, .y = in.top + 40, .size = 17, .width = in.width - 60}));
      return;
    }
    Body().Insert(PlacedText(*title, {.x = in.left + 30,
                                      .y = in.top + 24,
                                      .size = 20,
                                      .font = "Arial-Bold",
                                      .color = theme::kNavy,
                                      .width = in.width - 60}));
    // The wording scrolls between the heading and the answers; y is its middle.
    const double wordingTop = in.top + 80, wordingHeight = in.height - 190;
    Body().Insert(MultilineLabel({.text = *wording,
                                  .x = in.left + 30,
                                  .y = wordingTop + wordingHeight / 2,
                                  .width = in.width - 60,
                                  .height = wordingHeight,
                                  .size = 17,
                                  .color = theme::kInk,
                                  .withScroll = true}));
    const double buttons = in.Bottom() - 50;
    Body().Insert(WideButton({.text = "Disagree",
                              .listener = OnRelease([this] { Answer("DisagreeStaffConsent"); }),
                              .id = "disagree",
                              .x = in.CentreX() - 110,
                              .y = buttons,
                              .fontSize = 17,
                              .width = 180,
                              .height = 48}));
    Body().Insert(WideButton({.text = "Agree",
                              .listener = OnRelease([this] { Answer("ConfirmStaffConsent"); }),
                              .id = "agree",
                              .x = in.CentreX() + 110,
                              .y = buttons,
                              .fontSize = 17,
                              .width = 180,
                              .height = 48}));
  }

  void Answer(const std::string& command) {
    if (State().NetworkCallOn.Truthy()) return;
    // A server's error page is no answer of the home's, and none of it is shown.
    ConfirmAndSave(
        {.command = command,
         .parameters = std::vector<std::string>{consent_, staffId_},
         .accepted =
             [](const std::string& reply) { return !IsWebPage(reply) && reply.find("COMPLETED") != std::string::npos; },
         .savedTitle = "",
         .goBack = false,
         .onSaved = [this](const std::string&) { CloseWith(platform::Effect::Fade, 400); },
         .onRefused =
             [](const std::string& reply) {
               ShowSimpleAlert("Error Processing Request",
                               "Your request has failed: " + (IsWebPage(reply) ? std::string() : reply));
             }});
  }

  std::string consent_, staffId_;
  bool asked_ = false;
};

platform::SceneRegistrar<StaffConsents> registrar("staffConsents");

}  // namespace
}  // namespace staff
