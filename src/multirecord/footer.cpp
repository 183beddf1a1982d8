/*
 * Draws the bar with the save button and decides when that button may be pressed. The decision
 * rests on three flags, staffPassed_, scanPassed_ and qrAwaited_, and code that changes one goes
 * on to Evaluate, which weighs them together. Build creates the button first, then the staff
 * prompt if the pending record needs one, and last asks the home about the QR code if an area is
 * set. Answers arrive later through callbacks, which hold a guard from life_ and test it before
 * they touch the footer.
 */
#include "multirecord/footer.h"

#include <algorithm>
#include <cstdlib>

#include "core/link/server_link.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/field_box.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/staff_selector.h"
#include "core/toolkit/theme.h"
#include "multirecord/context.h"
#include "multirecord/form_shell.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/scene.h"

namespace theme = core::theme;

namespace multirecord {
namespace {

using core::State;
using platform::DisplayObject;

constexpr double kGap = 20, kControlHeight = 44;
constexpr double kQrTimeoutMs = 10000;
// The add-record icon and the space after it, beside the caption.
constexpr double kIconRoom = 27;

// As wide as the caption and icon need with room at both ends, and never
// narrower than the footer's usual button.
double SaveButtonWidth(const std::string& caption) {
  double text = platform::MeasureText({.text = caption, .font = "Poppins-Medium", .size = 16}).x;
  // A caption 90 wide needs 90 + 27 + 44 = 161 and gets it; one 60 wide needs 131 and gets the
  // least width, 155.
  return std::max(kSaveButtonWidth, text + kIconRoom + kControlHeight);
}

}  // namespace

// The whole text must be one number equal to 1, so "1", "1.0" and "1" with a line break after it
// demand a scan, while "10", "1x" and an error text do not.
bool QrScanDemanded(const std::string& reply) {
  std::string text = core::DecodeReply(reply);
  const char* start = text.c_str();
  char* end = nullptr;
  double n = std::strtod(start, &end);
  // strtod leaves end at start when it finds no number, as with an empty reply.
  if (end == start) return false;
  while (*end == ' ' || *end == '\r' || *end == '\n' || *end == '\t') ++end;
  return *end == '\0' && n == 1;
}

MultiRecordFooter::MultiRecordFooter(platform::Guard owner, FooterOptions options)
    : owner_(std::move(owner)), options_(std::move(options)) {}

// False until Build has made the button.
bool MultiRecordFooter::Enabled() const { return save_ && save_->enabled; }

void MultiRecordFooter::Build() {
  const ViewParameters& v = options_.view;
  view_ = platform::NewGroup();
  // The bar's centre lies 25 above the bottom of the content height, so with a height of 60 its
  // lowest 5 reach past that edge.
  view_.SetPosition(v.contentCenterX, v.contentCenterY + v.safeContentHeight / 2 - 25);
  // A white bar with a soft shadow along its top edge.
  for (int i = 0; i < 4; ++i) {
    DisplayObject shade = platform::NewRect(0, -kFooterHeight / 2 - 1.5 - i * 1.5, v.contentWidth, 1.5);
    // The strips fade outwards from the bar: alpha 0.08, 0.062, 0.044, 0.026.
    shade.SetFill(theme::kKitInk.WithAlpha(0.08f - 0.018f * static_cast<float>(i)));
    view_.Insert(shade);
  }
  DisplayObject box = platform::NewRect(0, 0, v.contentWidth, kFooterHeight);
  box.SetFill(platform::colors::kWhite);
  view_.Insert(box);
  // The bar takes the touches that miss its controls, so that none reaches
  // the form beneath.
  box.OnTouch([](const platform::TouchEvent&) { return true; });

  bool multi = CurrentContext() != nullptr;
  platform::Guard alive = life_.guard();
  std::string caption = multi ? std::string("Add Record") : options_.saveText;
  // Kept because Layout runs again later and must place the button by the width it was made with.
  saveWidth_ = SaveButtonWidth(caption);
  save_ = core::NewStandardButton({.width = saveWidth_,
                                   .height = kControlHeight,
                                   .onClickListener =
                                       [this, alive](const platform::TouchEvent& e) {
                                         // The state is asked again at the touch itself, so a
                                         // touch cannot save while a check is still open.
                                         if (platform::Alive(alive) && Enabled() && options_.onAddRecord)
                                           options_.onAddRecord(e);
                                       },
                                   .label = caption,
                                   .icon = "Images/newImages/addRecord.png"});
  view_.Insert(save_->View());
  // Off from the start; only Evaluate turns it on.
  save_->Disable();

  if (multi) {
    MultiRecordContext* context = CurrentContext();
    if (context->pendingRecord && context->pendingRecord->source.Prompted("TwoStaff")) {
      // The flag starts out true, so the staff check counts only where this branch has run.
      staffPassed_ = false;
      staffField_ = core::NewFieldBox({.width = kStaffFieldWidth,
                                       .height = kControlHeight,
                                       .icon = "Images/newImages/additionalStaff.png",
                                       .maxIconSize = 24.0,
                                       .text = "Additional Staff Required",
                                       .tapListener = [this, alive](const platform::TouchEvent&) {
                                         if (platform::Alive(alive)) AskForStaff();
                                       }});
      view_.Insert(staffField_->View());
      core::ShowSimpleAlert("Additional Staff Member Required",
                            "Please note, this monitoring area must be completed with another staff member.",
                            {.canAppend = true});
    }
  }
  Layout();
  // With no area there is nothing to wait for and the checks are weighed at once. Otherwise
  // CheckQr does it, with the request already marked as open.
  if (options_.qrCodeArea.empty()) {
    Evaluate();
    return;
  }
  CheckQr();
}

// qrAwaited_ is weighed on its own because scanPassed_ is still true from its initial value while
// the first request is out; without it the carer could save before the home had answered.
void MultiRecordFooter::Evaluate() {
  if (!save_) return;
  if (staffPassed_ && scanPassed_ && !qrAwaited_)
    save_->Enable();
  else
    save_->Disable();
}

// Places the controls from the right edge inwards, save first, then staff, then scan, and closes
// the gap of one that is absent. With a content width of 1000 and a save button of 155, right
// starts at 480, the save button is centred at 402.5 and the staff field, ending at 305, at 150.
// It needs save_, so Build calls it only after making the button.
void MultiRecordFooter::Layout() {
  double right = options_.view.contentWidth / 2 - kGap;
  auto place = [&right](DisplayObject control, double width) {
    if (!control) return;
    control.SetPosition(right - width / 2, 0);
    right -= width + kGap;
  };
  place(save_->View(), saveWidth_);
  if (staffField_) place(staffField_->View(), kStaffFieldWidth);
  if (scan_) place(scan_->View(), kScanButtonWidth);
}

std::string MultiRecordFooter::ResidentName() const {
  MultiRecordContext* context = CurrentContext();
  return context ? context->source.name : options_.residentName;
}

// May be opened again after a choice; the later choice then replaces the earlier one in both the
// record and the field.
void MultiRecordFooter::AskForStaff() {
  MultiRecordContext* context = CurrentContext();
  if (!context || !context->pendingRecord) return;
  std::string area = context->pendingRecord->description;
  platform::Guard alive = life_.guard();
  core::ShowModalStaffSelector(
      {.owner = alive,
       .selectionListener =
           [this, alive](const core::ListRowParams& row) {
             if (!platform::Alive(alive)) return;
             // Looked up afresh, as the context or its pending record may have gone while the list
             // was open.
             MultiRecordContext* c = CurrentContext();
             if (!c || !c->pendingRecord) return;
             c->pendingRecord->additionalStaff = row.value;
             staffField_->SetText(row.text.Text());
             staffPassed_ = true;
             Evaluate();
           },
       .title = area + " for " + context->source.name,
       .subtitle = "An additional caregiver is needed for this particular area of care. Who else provided "
                   "assistance?",
       .iconRenderer = [] { return ResidentPicture(70); }});
}

void MultiRecordFooter::CheckQr() {
  const std::string& area = options_.qrCodeArea;
  std::string command = area.size() <= 2 ? "CheckQRCode" : "GetSystemSetting";
  // Set before the request leaves, so that the button is off for as long as the answer is out, a
  // repeated request included.
  qrAwaited_ = true;
  Evaluate();
  platform::Guard alive = life_.guard();
  // Sent by the footer itself: no cover, no second attempt, and the screen's
  // own requests are not held up by it.
  core::SendLinkRequest(
      owner_,
      {.callType = "Get",
       .method = "GET",
       .url = core::ServerBase() + "TWResponse.aspx?" + core::MakeGetCallParamsString(command, {area}),
       .timeoutMs = kQrTimeoutMs,
       .resend = false,
       .cover = false,
       .guard = false},
      [this, alive](const core::NetworkResponseEvent& e) {
        if (platform::Alive(alive)) QrReply(e.isError, e.response);
      });
}

// Takes the outcome of CheckQr. Each way out calls Evaluate after setting scanPassed_, because
// clearing qrAwaited_ alone would leave the button as it was.
void MultiRecordFooter::QrReply(bool failed, const std::string& reply) {
  qrAwaited_ = false;
  if (failed) {
    // Without an answer the home's rule is unknown, so the save is held back as if a scan were
    // due.
    scanPassed_ = false;
    Evaluate();
    if (CurrentContext()) {
      platform::DispatchSceneEvent("handleNetworkError",
                                   platform::MakeParams({{"eventError", "QR code check failed"}}));
      return;
    }
    // Alone nobody else hears of it: say so, and ask again after OK, once.
    // A home that keeps failing would otherwise bring the alert back at
    // every OK and keep the carer from ever leaving; the save stays off
    // until the screen is opened again.
    platform::Guard alive = life_.guard();
    // The first failure makes the count 1 and allows another request; the second makes it 2 and
    // does not.
    bool again = ++qrFailures_ < 2;
    core::ShowSimpleAlert(alive, "Network Connection Error",
                          "There seems to be a problem connecting to Tendwick.  Please try again.",
                          [this, alive, again](const core::DialogAnswer&) {
                            if (again && platform::Alive(alive)) CheckQr();
                          });
    return;
  }
  // An answer ends the run of failures, so only consecutive ones count.
  qrFailures_ = 0;
  if (!QrScanDemanded(reply)) {
    scanPassed_ = true;
    Evaluate();
    return;
  }
  scanPassed_ = false;
  platform::Guard alive = life_.guard();
  // The button is made once; a later reply that demands a scan finds it in place.
  if (!scan_) {
    scan_ = core::NewStandardButton({.width = kScanButtonWidth,
                                     .height = kControlHeight,
                                     .onClickListener =
                                         [this, alive](const platform::TouchEvent&) {
                                           if (platform::Alive(alive)) Scan();
                                         },
                                     .label = "Scan QR Code",
                                     .icon = "Images/newImages/qrScan.png"});
    view_.Insert(scan_->View());
    Layout();
  }
  Evaluate();
  core::ShowSimpleAlert("QR Scan Required",
                        "Please note, for this area of monitoring you are required to scan the " +
                            State().ResidentPluralL.Text() + " QR Code.",
                        {.canAppend = true});
}

std::string MultiRecordFooter::ClientIdForScan() const {
  MultiRecordContext* context = CurrentContext();
  return context ? context->source.clientId : options_.realClientId;
}

void MultiRecordFooter::Scan() {
  State().CameraLoaded = 1;
  platform::Guard alive = life_.guard();
  platform::ScanQrCode(owner_, [this, alive](bool ok, const std::string& text) {
    // Cleared before the guard is tested, since this state is shared with the rest of the program
    // and must not stay set when the footer has gone or the scan gave nothing.
    State().CameraLoaded = platform::Value();
    // A scan that failed or read nothing changes no check; the scan button stays for another try.
    if (!platform::Alive(alive) || !ok || text.empty()) return;
    Scanned(text);
  });
}

// The code is a list parted by semicolons: the prefix first, the client id second, further fields
// ignored. Both must match before the check passes, and a mismatch leaves the scan button in
// place.
void MultiRecordFooter::Scanned(const std::string& text) {
  std::vector<std::string> fields = core::split(text, ";");
  // Counts from 1 and gives an empty text for a field the code does not have.
  auto field = [&fields](size_t n) { return n <= fields.size() ? fields[n - 1] : std::string(); };
  if (field(1) != State().QRCodePrefix.Text()) {
    core::ShowSimpleAlert("QR Code Invalid", "The QR Code has been changed.  Please ask for an updated QR Code Image.");
    return;
  }
  std::string clientId = ClientIdForScan();
  // An unknown client id is refused outright, because a code with no second field would otherwise
  // equal it.
  if (clientId.empty() || field(2) != clientId) {
    core::ShowSimpleAlert("QR Code Invalid", "This is the wrong QR code for " + ResidentName() + ".");
    return;
  }
  scanPassed_ = true;
  if (scan_) scan_->View().Remove();
  // Dropped before Layout runs, which would otherwise still keep a place for it.
  scan_.reset();
  Layout();
  Evaluate();
}

}  // namespace multirecord
