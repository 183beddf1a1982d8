// The staff screens' readers: the staff list in each of its uses, the
// hubs' documents, a member's whole record, the training courses, matrix
// and rules, and a supervision with its nested lists. A name that the home
// escaped comes back exactly as it was typed, whatever separators it holds.
#include "core/toolkit/replies.h"
#include "fuzz.h"
#include "platform/http.h"
#include "staff/staff_links.h"
#include "staff/staff_list.h"
#include "staff/staff_record.h"
#include "staff/supervision_rows.h"
#include "staff/training_rows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto [reply, name] = fuzz::TwoTexts(fuzz::Text(data, size));
  using staff::StaffListUse;
  for (StaffListUse use :
       {StaffListUse::Picker, StaffListUse::EveryMember, StaffListUse::CurrentMembers, StaffListUse::TrainingMatrix}) {
    auto rows = staff::ReadStaffList(reply, use);
    fuzz::Check(staff::FirstFormerMember(rows) <= rows.size(), "the former members begin inside the list");
    if (use == StaffListUse::CurrentMembers || use == StaffListUse::TrainingMatrix)
      for (const auto& row : rows) fuzz::Check(row.Current(), "a list of current members keeps no former one");
  }
  // The name as the home sends it: escaped once, or twice for the picker.
  std::string once = platform::EscapeForServer(name);
  auto members = staff::ReadStaffList("7¬" + once + "¬1|", StaffListUse::EveryMember);
  fuzz::Check(members.size() == 1 && members[0].StaffName == name, "an escaped staff name reads back exactly");
  auto picked = staff::ReadStaffList("7¬" + platform::EscapeForServer(once) + "¬1", StaffListUse::Picker);
  fuzz::Check(picked.size() == 1 && picked[0].StaffName == name, "a twice-escaped staff name reads back exactly");

  core::Rows hub = staff::ReadHubRows(reply);
  for (const core::Row& row : hub) (void)staff::ImportantDocumentRow::From(row);
  fuzz::Check(staff::ReadHubRows("1ç" + once + "ç" + once)[1][3] == name, "a document's escaped path reads back");

  staff::StaffDetails record = staff::StaffDetails::FromReply(reply);
  fuzz::Check(record[0].empty() && record[staff::kStaffFields + 1].empty(), "a field out of range reads as empty");
  (void)record.Name();
  (void)record.HasLeft();
  staff::StaffDetails named = staff::StaffDetails::FromReply("1234ç" + once + "ç" + once + "Æ");
  fuzz::Check(named[2] == name && named[3] == name, "an escaped field of a record reads back exactly");

  if (reply.find("User Not Active") == std::string::npos) {
    core::Rows rows;
    core::LoadDataSet({.isError = false, .response = reply}, rows);
    auto courses = staff::ReadRows<staff::TrainingCourseRow>(rows);
    (void)staff::ActiveCourseChoices(courses, {"0", "All"});
    for (const auto& m : staff::ReadRows<staff::TrainingMatrixRow>(rows)) (void)staff::TrainingAlertPicture(m.Status);
    (void)staff::ReadRows<staff::MandatoryTrainingRow>(rows);
    for (const core::Row& row : rows) {
      staff::SupervisionDetail detail = staff::SupervisionDetail::From(row);
      for (const auto& a : detail.actions) (void)staff::ActionPicture(a.Status);
      (void)staff::SupervisionListPicture(detail.Status);
      (void)staff::CompletionRefusal(detail, name, name);
      (void)detail.MayAddQuestions();
    }
  }
  for (int code = 0; code <= 8; ++code) {
    (void)staff::AnswerTypeFor(code);
    (void)staff::AnswerChoices(code, name);
  }
  for (auto mode : {staff::PasswordMode::Enter, staff::PasswordMode::Create, staff::PasswordMode::Change})
    (void)staff::NewPasswordRefusal(mode, name);
  return 0;
}
