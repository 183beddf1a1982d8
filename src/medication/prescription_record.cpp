/*
 * Turns reply rows into records by field position and makes the short texts shown from them.
 * Values stay as the texts that were sent; the helpers read them as numbers only to compare them.
 */
#include "medication/prescription_record.h"

namespace medication {
namespace {

// A text that is not a number gives no value, which is not equal to 1, so the answer is false.
bool IsOne(const std::string& text) { return core::ReadNumber<double>(text) == 1.0; }

}  // namespace

PrescriptionRecord PrescriptionRecord::From(const core::Row& r) {
  // Filled by position: the order of the members in the header must match the order of the reply's
  // fields.
  return {r[1],  r[2],  r[3],  r[4],  r[5],  r[6],  r[7],  r[8],  r[9],  r[10], r[11], r[12], r[13], r[14], r[15],
          r[16], r[17], r[18], r[19], r[20], r[21], r[22], r[23], r[24], r[25], r[26], r[27], r[28], r[29], r[30],
          r[31], r[32], r[33], r[34], r[35], r[36], r[37], r[38], r[39], r[40], r[41], r[42], r[43]};
}

bool PrescriptionRecord::HasBodyMap() const { return IsOne(BodyMap); }
bool PrescriptionRecord::IsCream() const { return IsOne(TreatAsCream); }

MedicineRecord MedicineRecord::From(const core::Row& r) {
  return {r[1],  r[2],  r[3],  r[4],  r[5],  r[6],  r[7],  r[8],  r[9],  r[10],
          r[11], r[12], r[13], r[14], r[15], r[16], r[17], r[18], r[19], r[20]};
}

MedicineRecord MedicineRecord::Last(const core::Rows& rows) {
  // Rows count from 1, so the index size() is the last row.
  return rows.empty() ? MedicineRecord{} : From(rows[rows.size()]);
}

AdministrationDetailRow AdministrationDetailRow::From(const core::Row& r) {
  // Field 14 is passed over; AdminDose comes from field 15.
  return {r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11], r[12], r[13], r[15]};
}

PrescriptionScheduleRow PrescriptionScheduleRow::From(const core::Row& r) {
  return {r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9]};
}

PrescriptionStockRow PrescriptionStockRow::From(const core::Row& r) { return {r[1], r[2], r[3], r[4], r[5]}; }

std::string CutToBytes(std::string_view text, size_t bytes) {
  if (text.size() <= bytes) return std::string(text);
  // Cutting "né" (three bytes) to 2 would split the é, so end steps back to 1 and "n" is left.
  size_t end = bytes;
  // Step back over continuation bytes to the start of the character cut.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end));
}

std::string TargetDose(const std::string& least, const std::string& greatest) {
  std::optional<double> a = core::ReadNumber<double>(least), b = core::ReadNumber<double>(greatest);
  // "1" and "1.0" are the same dose and give "1"; "1" and "2" give "1 to 2".
  bool same = a && b ? *a == *b : least == greatest;
  return same ? least : least + " to " + greatest;
}

std::string AdministrationRecord(const PrescriptionScheduleRow& row) {
  if (row.AdminBy.empty()) return "";
  return row.AdminBy + "(" + row.AdminTime + ") - " + row.AdminDose + " " + row.Result;
}

std::string StockChange(const std::string& amount) {
  std::optional<double> n = core::ReadNumber<double>(amount);
  // "5" becomes "+5" and "-3" becomes " -3"; a text that is not a number also gets the blank.
  return (n && *n > 0 ? "+" : " ") + amount;
}

std::string AdministeredDose(const AdministrationDetailRow& row, const MedicineRecord& medicine) {
  return row.AdminDose + " (" + medicine.DoseEquals + " " + medicine.unitPlural + ")";
}

}  // namespace medication
