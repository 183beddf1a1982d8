// The sign-in replies: the fields of a sign-in, the verdict on them, the
// signed-in staff filled from each kind, the messages shown on signing in
// and out, the face terminal's settings, and a relative's account and
// sign-in.
#include "core/toolkit/replies.h"
#include "fuzz.h"
#include "signin/face_terminal.h"
#include "signin/ff_account.h"
#include "signin/message_reader.h"
#include "signin/staff_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string reply = fuzz::Text(data, size);
  for (const char* separator : {";", "ç", "¬"}) {
    signin::ReplyFields fields(reply, separator);
    for (size_t n = 0; n <= 3; ++n) (void)signin::Judge(fields, n);
    if (auto id = signin::StaffId(fields[1])) fuzz::Check(*id > 0, "a staff id is above zero");
    (void)signin::NumberOr(fields[2], -1);
    for (auto source :
         {signin::StaffSource::Login, signin::StaffSource::OlderTerminal, signin::StaffSource::SignIn,
          signin::StaffSource::AdminLogin, signin::StaffSource::AgencyLogin, signin::StaffSource::OfflineLock})
      signin::FillSignedInStaff(source, fields);
  }
  (void)signin::ReadMessageRecord(reply);
  (void)signin::ReadMessageRecord(reply, true);

  signin::TerminalSettings settings = signin::ReadTerminalSettings(signin::ReplyFields(reply, core::kRowSeparator));
  fuzz::Check(!settings.target || *settings.target == *settings.target, "a face match target is a number");
  signin::FamilyAccount account = signin::ReadFamilyAccount(reply);
  fuzz::Check(account.levels.size() == 8, "a relative's account has the levels of eight sections");
  (void)signin::JudgeFamilySignIn(reply);
  signin::KeepFamilySignIn(reply);
  return 0;
}
