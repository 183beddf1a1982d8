#pragma once
// The footer of a recording form: a white bar with the save button at its
// right and, before the button may be pressed, the checks the area asks
// for. A second carer must be named when the area's "TwoStaff" prompt is on
// (in multi-record mode only), and the resident's fob must be scanned when
// the home demands it for the form's area. The button is enabled when both
// checks have passed; each check only ever moves from not passed to passed.
#include <functional>
#include <memory>
#include <string>

#include "core/toolkit/field_box.h"
#include "core/toolkit/rounded_buttons.h"
#include "multirecord/view_parameters.h"
#include "platform/display.h"
#include "platform/lifetime.h"

namespace multirecord {

inline constexpr double kFooterHeight = 60;
// The save button's least width; a longer caption widens it.
inline constexpr double kSaveButtonWidth = 155, kStaffFieldWidth = 310, kScanButtonWidth = 155;

struct FooterOptions {
  ViewParameters view;
  // The form's save, at the end of each touch on the enabled button.
  std::function<void(const platform::TouchEvent&)> onAddRecord;
  // The caption alone ("Save Intake"); in multi-record mode "Add Record".
  std::string saveText;
  // A monitoring type code of up to two characters (asked with
  // CheckQRCode), or a site setting's name (GetSystemSetting); "" for none.
  std::string qrCodeArea;
  // The resident's client id that a scanned fob must carry when the form
  // runs alone (the multi-record context knows it otherwise).
  std::string realClientId;
  // Whom the wrong-fob alert names when the form runs alone.
  std::string residentName;
};

class MultiRecordFooter {
 public:
  platform::DisplayObject View() const { return view_; }
  bool Enabled() const;

  // For building (CreateMultiRecordFooter).
  MultiRecordFooter(platform::Guard owner, FooterOptions options);
  void Build();

 private:
  void Evaluate();
  void Layout();
  void AskForStaff();
  void CheckQr();
  void QrReply(bool failed, const std::string& reply);
  void Scan();
  void Scanned(const std::string& text);
  std::string ClientIdForScan() const;
  std::string ResidentName() const;

  platform::Guard owner_;
  FooterOptions options_;
  platform::DisplayObject view_;
  std::shared_ptr<core::StandardButtonObject> save_, scan_;
  double saveWidth_ = kSaveButtonWidth;
  std::shared_ptr<core::FieldBoxObject> staffField_;
  bool staffPassed_ = true, scanPassed_ = true, qrAwaited_ = false;
  // Checks of the QR rule failed one after another, alone on the screen.
  int qrFailures_ = 0;
  platform::Lifetime life_;
};

// True for a reply that demands a scan: it reads as the number 1 once
// "&amp;" is undone and it is unescaped.
bool QrScanDemanded(const std::string& reply);

}  // namespace multirecord
