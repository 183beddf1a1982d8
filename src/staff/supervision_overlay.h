#pragma once
// The frame of the supervision record's overlays: one window over the
// record, and what they all do alike. Each hands ForceRefresh back as soon
// as it opens (and again once its form stands), so the record beneath reads
// itself again when it closes, whatever happened; each refuses "ç" in what
// it sends back; each takes a save only when the home answers exactly
// "COMPLETED".
//
//   overlay                   reads                       saves
//   supervisionsQuestion      one question at a time      SaveSupervisionQuestion, then the next
//   supervisionsAddQuestion   the answer types            RaiseSupervisionQuestion
//   supervisionsAction        the action, the statuses    SaveSupervisionAction
//   supervisionsRaiseAction   the statuses                RaiseSupervisionAction
//   supervisionsViewLog       the log, with or without    AddSupervisionLogEntry
//                             the access log
//
// The seven answer types of a question are one table (supervision_rows.h).
#include <functional>
#include <string>

#include "core/overlay_screen.h"

namespace staff {

// Every supervision overlay stands in the standard window.
inline constexpr core::OverlayWindow kSupervisionWindow = core::kStandardOverlayWindow;

class SupervisionOverlay : public core::OverlayScreen {
 protected:
  explicit SupervisionOverlay(core::OverlayOptions options) : OverlayScreen(std::move(options)) {}

  // Takes the parameters, after the refresh has been asked for.
  virtual void Read(const platform::Params&) {}
  // Reads what the overlay shows, once, when it first stands.
  virtual void Load() = 0;
  // The form stands: the record is asked to reload once more. Each overlay
  // reads what it shows with the screen base's ordered load, which holds
  // navigation and frees it again.
  static void FormBuilt();
  // Posts; `done` runs on exactly "COMPLETED", `other` on any other reply
  // that arrived (with it), and navigation is let go either way.
  void PostExact(const std::string& command, const std::string& body, std::function<void()> done,
                 std::function<void(const std::string& reply)> other = nullptr);
  static std::string Escaped(const std::string& value);
  // The overlays' wide button, centred on (x, y); it acts once released,
  // when no request runs and navigation is free.
  static platform::DisplayObject FormButton(const std::string& caption, double x, double y, std::function<void()> act);

 private:
  void Opening(const platform::Params& params) final;
  void Show(platform::Phase phase) final;

  bool loaded_ = false;
};

}  // namespace staff
