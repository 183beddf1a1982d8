#include "staff/staff_record.h"

#include "core/toolkit/replies.h"
#include "platform/http.h"

namespace staff {

const std::array<StaffFieldRow, 31>& StaffFieldTable() {
  static const std::array<StaffFieldRow, 31> table = {{
      {1, "PIN:", "TBA", "", false},
      {2, "Name:", "Mrs", "txtTitle", false},
      {3, "", "New", "txtForename", false},
      {4, "", "Staff Member", "txtSurname", false},
      {5, "Category:", "", "txtCategory", false},
      {6, "Role:", "", "txtRole", false},
      {7, "Address:", "", "txtAdd1", false},
      {8, "", "", "txtAdd2", false},
      {9, "", "", "txtAdd3", false},
      {10, "", "", "txtAdd4", false},
      {11, "", "", "txtAdd5", false},
      {12, "Post Code:", "", "txtPostCode", false},
      {13, "Primary Tel No:", "", "txtPrimNo", false},
      {14, "Secondary Tel No:", "", "txtSecNo", false},
      {15, "Third Tel No:", "", "txtThiNo", false},
      {16, "Email Address:", "", "EmailAddress", false},
      {17, "Date of Birth:", "", "txtDOB", false},
      {18, "Start Date:", "", "txtStartDate", false},
      {19, "NI Number:", "", "txtNINumber", false},
      {26, "Rota Display Order:", "0", "txtRotaDisplay", false},
      {28, "Administer Medication", "0", "AdminMedFlag", true},
      {29, ":Force PIN to be changed on next sign in?", "1", "PinChange", true},
      {30, "Advanced Editing", "0", "AdvanceEditFlag", true},
      {32, "Kitchen Manager", "0", "KitchenFlag", true},
      {33, "Basic Editing", "0", "BasicEditFlag", true},
      {34, "Administrator", "0", "AdminFlag", true},
      {35, "Send a copy any messages I receive to my Email Account?:", "0", "EmailFlag", true},
      {37, "Contracted Hours:", "0", "txtConHours", false},
      {38, "Rota Notes:", "", "txtRotaNotes", false},
      {39, "Are they on the Rota?:", "0", "RotaFlag", true},
      {40, "", " ", "", false},
  }};
  return table;
}

const StaffFieldRow* StaffField(size_t number) {
  for (const StaffFieldRow& row : StaffFieldTable())
    if (row.number == number) return &row;
  return nullptr;
}

StaffDetails StaffDetails::FromReply(std::string_view reply) {
  StaffDetails record;
  std::vector<std::string> rows = core::split(reply, core::kRowSeparator);
  if (rows.empty()) return record;
  std::vector<std::string> fields = core::split(rows.front(), core::kColumnSeparator);
  for (size_t i = 0; i < fields.size() && i < kStaffFields; ++i) {
    std::string f = fields[i];
    for (size_t at = f.find("&amp;"); at != std::string::npos; at = f.find("&amp;", at + 1)) f.replace(at, 5, "&");
    record.fields_[i] = platform::Unescape(f);
  }
  return record;
}

StaffDetails StaffDetails::New() {
  StaffDetails record;
  for (const StaffFieldRow& row : StaffFieldTable()) record.fields_[row.number - 1] = row.fresh;
  record.fields_[36 - 1] = "0";
  record.fields_[field::kStatus - 1] = "1";
  return record;
}

const std::string& StaffDetails::operator[](size_t n) const {
  static const std::string kEmpty;
  return n >= 1 && n <= kStaffFields ? fields_[n - 1] : kEmpty;
}

void StaffDetails::Set(size_t n, std::string value) {
  if (n >= 1 && n <= kStaffFields) fields_[n - 1] = std::move(value);
}

}  // namespace staff
