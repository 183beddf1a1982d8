/*
 * Carries a picker from its first request to the chosen resident's screen. The reply to
 * CheckQRCode sets qrOn_ and starts the first lookup; each usable lookup reply refills rows_ and
 * ticks_ and passes control to OnRows. Row i and tick i belong together, so an index found in
 * ticks_ can be handed straight to Continue. Continue then opens the screen at once or first
 * changes the client, site and staff identity held in State().
 */
#include "residents/picker_screen.h"

#include "core/navigation/navigation.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"
#include "platform/device.h"
#include "platform/scene.h"

namespace residents {
using namespace core;

void PickerScreen::ReadPicker(const Params& params) {
  RemovePrevious();
  picker_ = MonitoringPickerParams::From(params);
}

bool PickerScreen::Refused(const std::string& reply) { return !ReplyIsUsable({.response = reply}); }

void PickerScreen::LoadPicker() {
  MakeNetworkCall(guard(), Holding([this](const NetworkResponseEvent& e) {
                    if (Refused(e.response)) {
                      Ready();
                      return;
                    }
                    qrOn_ = QrScanRequired(e.response);
                    OnQrAnswer();
                    // The lookup is sent from inside this reply, so qrOn_ is already set when
                    // OnRows runs, and a refused check sends no lookup.
                    Lookup("");
                  }),
                  "CheckQRCode", {picker_.MonType});
}

void PickerScreen::Lookup(const std::string& search) {
  MakeNetworkCall(guard(), Holding([this, search](const NetworkResponseEvent& e) {
                    if (Refused(e.response)) {
                      Ready();
                      return;
                    }
                    rows_ = ReadMonResidentRows(e.response);
                    // Ticks are rebuilt with the rows and before OnRows, so none from an earlier
                    // search can land on a different resident.
                    ticks_.assign(rows_.size(), false);
                    OnRows(search);
                  }),
                  kMonResidentsCommand, MonResidentsParameters(picker_.MonType, picker_.MonTypeID, search));
}

void PickerScreen::ScanFob(const std::string& prompt) {
  (void)prompt;  // the platform's scanner shows its own prompt
  State().CameraLoaded = 1;
  platform::ScanQrCode(guard(), [this](bool ok, const std::string& text) {
    // Cleared before the result is tested, so a cancelled scan resets it too.
    State().CameraLoaded = platform::Value();
    if (!ok) return;  // cancelled: nothing changes
    std::vector<std::string> ids;
    for (const auto& row : rows_) ids.push_back(PickerClientId(row, picker_.MonType, kind_));
    FobReading reading = ReadResidentFob(text, ids);
    if (reading.match != FobMatch::Found) {
      ShowFobAlert(reading.match);
      return;
    }
    ApplyFob(reading, ticks_);
    OnTicksChanged();
  });
}

void PickerScreen::TickOnly(size_t i) {
  if (i >= ticks_.size()) return;
  // Read before the reset below wipes it. With ticks {no, yes, no}, i = 1 leaves nothing ticked,
  // while i = 0 leaves only row 0 ticked.
  bool now = !ticks_[i];
  ticks_.assign(ticks_.size(), false);
  ticks_[i] = now;
}

size_t PickerScreen::FirstTicked() const {
  for (size_t i = 0; i < ticks_.size(); ++i)
    if (ticks_[i]) return i;
  return rows_.size();
}

size_t PickerScreen::LastTicked() const {
  // The test comes before the decrement: three ticks are visited as 2, 1, 0, and an empty list
  // never enters the loop, so the unsigned index cannot wrap.
  for (size_t i = ticks_.size(); i-- > 0;)
    if (ticks_[i]) return i;
  return rows_.size();
}

void PickerScreen::Continue(size_t i) {
  auto& s = State();
  if (i >= rows_.size()) {
    ShowSimpleAlert("No " + s.ResidentPlural.Text() + " Selected",
                    "You must select at least one " + s.ResidentNounL.Text() + ".");
    return;
  }
  const MonResidentRow& row = rows_[i];
  LeaveAssessmentMode();
  auto handover = MakeHandover(picker_, kind_, row);
  if (!handover) {
    ShowCannotDealAlert();
    Ready();
    return;
  }
  // A screen this device lacks is said so by LoadScreen; nothing is switched for it.
  if (kind_ == PickerKind::List || !platform::IsSceneRegistered(handover->screen)) {
    Open(*handover);
    return;
  }
  SwitchSiteAndOpen(row, *handover);
}

void PickerScreen::Open(const Handover& handover) {
  LoadScreen(handover.screen, {.effect = "slideLeft", .params = handover.params});
}

void PickerScreen::SwitchSiteAndOpen(const MonResidentRow& row, const Handover& handover) {
  auto& s = State();
  // Taken before either GUID changes and captured by value, because undo may run in the reply,
  // long after this method has returned.
  platform::Value guidBefore = s.ClientGuid, siteBefore = s.SiteGUID;
  auto undo = [guidBefore, siteBefore] {
    State().ClientGuid = guidBefore;
    State().SiteGUID = siteBefore;
  };
  auto refuse = [undo] {
    undo();
    ShowSimpleAlert("Staff Record Mapping Error",
                    "You are not able to access this " + State().ResidentPlural.Text() + " record.");
  };
  // The site GUID becomes the identity of every request: only a plain id may.
  if (!row.SiteGuid.empty() && !IsPlainServerId(row.SiteGuid)) {
    refuse();
    return;
  }
  s.ClientGuid = row.ClientGuid;
  s.SiteGUID = row.SiteGuid;
  if (row.SiteGuid.empty()) {
    Open(handover);
    return;
  }
  // The handover is captured as a copy and row not at all, since both are only references here and
  // the reply comes later.
  MakeNetworkCall(guard(), Holding([this, handover, refuse, undo](const NetworkResponseEvent& e) {
                    if (Refused(e.response)) {
                      undo();
                      return;
                    }
                    // A reply that holds no number counts as no mapping: both GUIDs go back and
                    // StaffIndex has not yet been touched.
                    auto index = platform::ParseNumber(trim(DecodeReply(e.response)));
                    if (!index) {
                      refuse();
                      return;
                    }
                    auto& st = State();
                    // Must come before the next line, which overwrites the index being kept.
                    st.StoredStaffIndex = st.StaffIndex;
                    st.StaffIndex = *index;
                    Open(handover);
                  }),
                  "Staff_ConvertStaffGuid", {s.StaffGuid.Text()});
}

}  // namespace residents
