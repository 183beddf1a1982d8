#pragma once
// What the list picker and the picture picker do alike: ask whether the
// kind needs a scan of the resident's fob, look up the residents monitored
// for it, keep the ticks, read fobs, and hand the chosen resident over,
// switching to the resident's own site first when it is another one. Each
// picker draws the rows in its own way.
#include <string>
#include <vector>

#include "core/screen.h"
#include "residents/monitoring_picker.h"

namespace residents {

class PickerScreen : public core::Screen {
 protected:
  explicit PickerScreen(PickerKind kind) : kind_(kind) {}

  // The first steps of Create: the params, and the screen before removed.
  void ReadPicker(const platform::Params& params);
  // Sets the load guard, asks CheckQRCode and then looks up everyone.
  void LoadPicker();
  // Looks the residents up again, with a search text (the guard is set).
  void Lookup(const std::string& search);

  // After CheckQRCode, before the lookup goes out.
  virtual void OnQrAnswer() {}
  // A lookup's rows (none for an empty reply); `search` as it was sent.
  virtual void OnRows(const std::string& search) = 0;
  // After a scan changed the ticks.
  virtual void OnTicksChanged() = 0;

  // Opens the scanner and applies what it reads.
  void ScanFob(const std::string& prompt);
  // Makes row i the only ticked one, or unticks it when it was.
  void TickOnly(size_t i);
  // The first or last ticked row; rows_.size() when none is ticked.
  size_t FirstTicked() const;
  size_t LastTicked() const;
  // Hands the row over to the kind's screen; alerts when nobody is ticked
  // (i == rows_.size()) or when the code has no screen here.
  void Continue(size_t i);

  // The alert of a refused reply (an inactive account, a web page); true
  // when the reply was refused.
  static bool Refused(const std::string& reply);

  PickerKind kind_;
  MonitoringPickerParams picker_;
  bool qrOn_ = false;
  std::vector<MonResidentRow> rows_;
  std::vector<bool> ticks_;

 private:
  void Open(const Handover& handover);
  void SwitchSiteAndOpen(const MonResidentRow& row, const Handover& handover);
};

}  // namespace residents
