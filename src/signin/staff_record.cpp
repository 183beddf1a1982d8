/*
 * Splits server replies into numbered fields, judges them and copies them into the session state.
 * ReplyFields holds the split reply, Judge checks it for a refusal and a usable staff id, and
 * FillSignedInStaff finds the field numbers for the kind of reply in kColumns. A missing field
 * reads as "", so each reader decides what absence means.
 */
#include "signin/staff_record.h"

#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/replies.h"

namespace signin {
namespace {

using platform::Value;

// Where each signed-in field comes from: a field number of the reply, or 0.
struct Columns {
  // A 0 has no special case for these: the field would read as "" and be written as such.
  size_t staffIndex, staffName, staffStatus, adminFlag, seniorFlag, companyName, kitchenFlag;
  size_t basicCare;   // 0: always 1; else the field's number, 1 when it is none
  size_t locationId;  // 0: left as it was; else the field's number, -1 when it is none
  size_t staffGuid;   // 0: left as it was
  int agencyUser;     // the mark written, or -1 to leave it
};

// One row a kind of reply, in the order of StaffSource.
constexpr Columns kColumns[] = {
    /* Login         */ {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0},
    /* OlderTerminal */ {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0},
    /* SignIn        */ {2, 3, 4, 5, 6, 7, 8, 9, 0, 11, 0},
    /* AdminLogin    */ {1, 2, 3, 4, 5, 6, 7, 0, 0, 10, -1},
    /* AgencyLogin   */ {1, 2, 3, 4, 5, 6, 7, 8, 0, 10, 1},
    /* OfflineLock   */ {3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0},
};

// Static, so that the reference operator[] returns for a missing field stays valid after the call.
const std::string& Empty() {
  static const std::string empty;
  return empty;
}

}  // namespace

// The undivided text is kept as well, because Judge and ShowPinReplyAlert also test the reply as a
// whole.
ReplyFields::ReplyFields(const std::string& reply, std::string_view separator)
    : whole_(reply), fields_(core::split(reply, separator)) {}

const std::string& ReplyFields::operator[](size_t n) const {
  return n >= 1 && n <= fields_.size() ? fields_[n - 1] : Empty();
}

std::optional<long long> StaffId(const std::string& text) {
  // Fifteen digits always fit a long long. Signs and spaces are refused by the loop below, and "0"
  // by the last test.
  if (text.empty() || text.size() > 15) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  auto id = core::ReadNumber<long long>(text);
  if (!id || *id <= 0) return std::nullopt;
  return id;
}

double NumberOr(const std::string& text, double fallback) { return platform::ParseNumber(text).value_or(fallback); }

Verdict Judge(const ReplyFields& reply, size_t idField) {
  if (core::IsAccountRefused(reply.whole())) return Verdict::AccountNotActive;
  // Tested before the id, so that a refusal without a valid id is not reported as Malformed. Field
  // 2 is read here whatever idField is.
  if (reply[2] == "Account Not Active") return Verdict::AccountNotActive;
  if (!StaffId(reply[idField])) return Verdict::Malformed;
  return Verdict::Accepted;
}

void ShowRefusal(Verdict verdict) { ShowRefusal(platform::Guard(), verdict, nullptr); }

void ShowRefusal(const platform::Guard& owner, Verdict verdict, core::DialogListener onClose) {
  // For Accepted neither branch runs: nothing is shown and onClose is not called.
  if (verdict == Verdict::AccountNotActive) {
    core::ShowAccountNotActive(owner, std::move(onClose));
  } else if (verdict == Verdict::Malformed) {
    core::ShowSimpleAlert(owner, "Sign In Error",
                          "The answer from the server could not be read, so nobody has been signed in.  Please try "
                          "again or contact support.",
                          std::move(onClose));
  }
}

PinReplyAlert ShowPinReplyAlert(const ReplyFields& reply) {
  // The wrong-PIN answer of LoginOffline repeats its text, so its field 2 matches here too.
  if (reply[2] == "Incorrect Pin Number") {
    core::ShowSimpleAlert("Incorrect Pin Number", "Your pin number is not correct.");
    return PinReplyAlert::WrongPin;
  }
  if (reply[2] == "Incorrect QR Ref") {
    core::ShowSimpleAlert("Invalid QR Fob", "Your QR Fob does not match a valid staff member.");
    return PinReplyAlert::UnknownFob;
  }
  if (reply.whole() == "Need Upgrade") {
    core::ShowSimpleAlert("Need Upgrade", "This version of Tendwick Mobile needs to be upgraded.");
    return PinReplyAlert::NeedsUpgrade;
  }
  return PinReplyAlert::None;
}

void KeepSiteSignInSettings(const ReplyFields& settings) {
  auto& s = core::State();
  auto med = platform::ParseNumber(settings[1]);
  s.UsingMed = med ? Value(*med) : Value();
  s.QRCodePrefix = settings[5];
}

void HoldStaffNamedBy(const ReplyFields& reply, const std::string& placeholderName) {
  auto& s = core::State();
  s.StaffIndex = reply[1];
  s.StaffName = placeholderName;
  auto basicCare = platform::ParseNumber(reply[8]);
  // An unreadable flag leaves an empty value here, whereas FillSignedInStaff would write 1.
  s.BasicCareFlag = basicCare ? Value(*basicCare) : Value();
}

void FillSignedInStaff(StaffSource source, const ReplyFields& r) {
  const Columns& c = kColumns[static_cast<int>(source)];
  auto& s = core::State();
  s.StaffIndex = r[c.staffIndex];
  s.StaffName = r[c.staffName];
  s.StaffStatus = r[c.staffStatus];
  s.AdminFlag = r[c.adminFlag];
  s.SeniorFlag = r[c.seniorFlag];
  s.CompanyName = r[c.companyName];
  s.KitchenFlag = r[c.kitchenFlag];
  // For a SignIn reply this reads field 9: "0" gives 0, while a missing or unreadable field gives
  // 1. An AdminLogin reply has column 0 and gets 1 without any field being read.
  s.BasicCareFlag = c.basicCare == 0 ? 1.0 : NumberOr(r[c.basicCare], 1);
  if (c.locationId != 0) s.LocationID = NumberOr(r[c.locationId], -1);
  if (c.staffGuid != 0) s.StaffGuid = r[c.staffGuid];
  if (c.agencyUser >= 0) s.AgencyUser = c.agencyUser;
}

void ClearSignedInStaff() {
  auto& s = core::State();
  s.StaffIndex = 0;
  s.StaffName = "";
  s.StaffStatus = 1;
}

// Keeps the first five characters, so a time text of "14:05:30" would give "14:05".
std::string ClockTime() { return core::NowTimeText().substr(0, 5); }

}  // namespace signin
