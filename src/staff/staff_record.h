#pragma once
// One member of staff's whole record (GetStaffRecord): 41 fields, counted
// from 1, one table of what each field is, how the administrator's screens
// caption it, what a new record holds and under which key the editor sends
// it back. Every staff record screen reads the record through this table.
//
// The reply is cut at its separators first and each field unescaped after,
// so that a "ç" or "Æ" that the home percent-encoded inside a name stays in
// the name instead of moving every later field up by one (which would read
// Basic Editing, field 33, as Administrator, field 34).
//
// Field 1 is the sign-in PIN: kept in memory for the record's own use, never
// shown (MaskedPin), sent, logged or written.
#include <array>
#include <string>
#include <string_view>

namespace staff {

inline constexpr size_t kStaffFields = 41;

namespace field {
inline constexpr size_t kPin = 1, kTitle = 2, kForename = 3, kSurname = 4, kCategory = 5, kRole = 6;
inline constexpr size_t kAddress1 = 7, kPostCode = 12, kPrimaryTel = 13, kSecondTel = 14, kThirdTel = 15;
inline constexpr size_t kEmail = 16, kBirth = 17, kStart = 18, kNiNumber = 19, kRotaOrder = 26;
inline constexpr size_t kMedication = 28, kPinChange = 29, kAdvancedEditing = 30, kKitchen = 32;
inline constexpr size_t kBasicEditing = 33, kAdministrator = 34, kEmailCopy = 35, kHours = 37, kRotaNotes = 38;
inline constexpr size_t kOnRota = 39, kLeftOn = 40, kStatus = 41;
}  // namespace field

struct StaffFieldRow {
  size_t number;
  const char* caption;  // on the administrator's record screens; "" for none
  const char* fresh;    // in a new record
  const char* sentAs;   // the editor's body key; "" when never sent
  bool flag;            // "1" on, anything else off
};

// The table, in field order, for the fields the client reads.
const std::array<StaffFieldRow, 31>& StaffFieldTable();
const StaffFieldRow* StaffField(size_t number);

class StaffDetails {
 public:
  // The first row of a GetStaffRecord reply; a field beyond its end is empty.
  static StaffDetails FromReply(std::string_view reply);
  // The record of a new member of staff, made without asking the home.
  static StaffDetails New();

  // Field n (from 1); "" beyond the end.
  const std::string& operator[](size_t n) const;
  void Set(size_t n, std::string value);
  bool Flag(size_t n) const { return (*this)[n] == "1"; }
  bool HasLeft() const { return (*this)[field::kStatus] == "0"; }
  std::string Name() const { return (*this)[field::kForename] + " " + (*this)[field::kSurname]; }

 private:
  std::array<std::string, kStaffFields> fields_{};
};

// What stands in place of a PIN on every screen.
inline constexpr const char* kMaskedPin = "****";

}  // namespace staff
