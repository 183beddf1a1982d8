/*
 * Runs the shared life of a supervision overlay: Opening asks for the refresh and passes the
 * parameters to Read, then Show calls Load. loaded_ keeps a repeated Did phase from loading again
 * over what was entered. Saves go through PostExact, which wraps command, body and handlers for
 * the confirming save. The refresh request lives in the shared session state, set at opening and
 * again by FormBuilt.
 */
#include "staff/supervision_overlay.h"

#include "core/link/server_link.h"
#include "core/state/session.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "platform/http.h"
#include "staff/supervision_rows.h"

namespace staff {

void SupervisionOverlay::Opening(const platform::Params& params) {
  core::State().ForceRefresh = true;
  Read(params);
}

void SupervisionOverlay::Show(platform::Phase phase) {
  if (phase != platform::Phase::Did || loaded_) return;
  loaded_ = true;
  Load();
}

void SupervisionOverlay::FormBuilt() { core::State().ForceRefresh = true; }

void SupervisionOverlay::PostExact(const std::string& command, const std::string& body, std::function<void()> done,
                                   std::function<void(const std::string&)> other) {
  ConfirmAndSave(SupervisionSave(command, body, std::move(done), std::move(other)));
}

std::string SupervisionOverlay::Escaped(const std::string& value) { return platform::EscapeForServer(value); }

platform::DisplayObject SupervisionOverlay::FormButton(const std::string& caption, double x, double y,
                                                       std::function<void()> act) {
  return core::WideButton({.text = caption,
                           .listener = core::OnRelease([act = std::move(act)] {
                             // Tested at the release, not when the button is made, so a request
                             // begun in between also blocks it.
                             if (!core::State().NetworkCallOn.Truthy() && !core::State().HaltNav.Truthy()) act();
                           }),
                           .id = caption,
                           .x = x,
                           .y = y,
                           .fontSize = 17,
                           .width = 220,
                           .height = 48,
                           .fitCaption = true});
}

}  // namespace staff
