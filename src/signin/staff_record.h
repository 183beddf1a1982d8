#pragma once
// The signed-in member of staff. Every way in (the PIN pads, the sign-in to
// work, the administration, agency and face sign-ins, the offline lock)
// fills the same shared fields from its own reply; one table says which
// field of which reply goes where. No reply signs anyone in unless it is a
// well-formed acceptance: its staff id a whole number above 0 and no
// account refusal in it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/toolkit/alerts.h"

namespace signin {

// The kinds of reply that sign someone in.
enum class StaffSource {
  Login,          // Login, LoginQR and LoginViaID, for a person signed in to work
  OlderTerminal,  // the same reply at the older face terminal, which never sets the GUID
  SignIn,         // StaffMemember_SignIn
  AdminLogin,     // AdminLogin, cut at "ç"
  AgencyLogin,    // AgencyLogin
  OfflineLock,    // the fields of the offline lock
};

// A reply cut into fields, 1-based: field 0 and fields past the end read "".
class ReplyFields {
 public:
  explicit ReplyFields(const std::string& reply, std::string_view separator = ";");
  const std::string& operator[](size_t n) const;
  size_t size() const { return fields_.size(); }
  const std::string& whole() const { return whole_; }

 private:
  std::string whole_;
  std::vector<std::string> fields_;
};

// A whole number above 0, written with digits alone; nothing otherwise.
std::optional<long long> StaffId(const std::string& text);
// The number a flag field reads as, or the fallback when it reads as none.
double NumberOr(const std::string& text, double fallback);

enum class Verdict { Accepted, AccountNotActive, Malformed };
// Judges a reply that is meant to admit someone: the staff id is field
// `idField`.
Verdict Judge(const ReplyFields& reply, size_t idField = 1);
// The account alert, or the fixed alert of a reply that cannot be read.
// With a listener, `owner` hears the "OK" while it lives.
void ShowRefusal(Verdict verdict);
void ShowRefusal(const platform::Guard& owner, Verdict verdict, core::DialogListener onClose);

// The PIN pads' refusals that are not the account's: a wrong PIN, a fob
// that matches nobody, a client too old for the server. Shows the alert
// and says which it was; None shows nothing.
enum class PinReplyAlert { None, WrongPin, UnknownFob, NeedsUpgrade };
PinReplyAlert ShowPinReplyAlert(const ReplyFields& reply);

// Keeps what every PIN pad takes from the site's sign-in settings in the
// shared state: whether the site uses medication (field 1) and the fob
// prefix (field 5).
void KeepSiteSignInSettings(const ReplyFields& settings);

// Holds the member of staff that a PIN reply names (field 1, the
// basic-care flag in field 8) under a placeholder name, while they change
// their PIN or sign in to work.
void HoldStaffNamedBy(const ReplyFields& reply, const std::string& placeholderName);

// Fills the signed-in staff fields from a reply of that kind.
void FillSignedInStaff(StaffSource source, const ReplyFields& reply);
// Nobody is signed in: StaffIndex 0, StaffName "", StaffStatus 1.
void ClearSignedInStaff();

// The local time as HH:MM on the 24-hour clock.
std::string ClockTime();

}  // namespace signin
