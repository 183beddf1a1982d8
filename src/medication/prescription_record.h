#pragma once
// The records that the prescription view, its panels and the detail of one
// administration read: a prescription, a medicine of the home's list, one
// administration, and the rows of a prescription's schedule and stock; and
// the few texts that are made from them.
#include <string>
#include <string_view>
#include <vector>

#include "core/toolkit/replies.h"

namespace medication {

// One prescription, the reply of LoadPrescription.
struct PrescriptionRecord {
  std::string ClientID, ClientName, StartDate, StartTime, EndDate, Status, PrescriptionDetail, HasPrescriptionImage,
      MedicalReason, ScheduleType, PRN, PRNMinDose, PRNMaxDose, MedicineID, BodyMap, SecondSig, AdminFood, AdminEmpty,
      EnteredByID, EnteredByName, EnteredDate, SecondByID, SecondByName, SecondDate, GP, HasGPSig, Evidence, EndedByID,
      EndedByName, EndedDate, EndReason, HasGPEndSig, TreatAsCream, AllowMultiDispense, EndedTime, EndEvidence,
      EndGPName, CurrentStock, CanEdit, MDSBlister, DrugLocation, SelfAdmin, ProfileID;

  static PrescriptionRecord From(const core::Row& row);
  // "Ending" and "Historic" have end details; an ending can be cancelled.
  bool Ending() const { return Status == "Ending"; }
  bool HasEndDetails() const { return Status == "Ending" || Status == "Historic"; }
  bool HasSchedule() const { return ScheduleType != "None"; }
  bool HasBodyMap() const;
  bool IsCream() const;
  // The stock section needs the text "0", not just something that is not 1.
  bool ShowsStock() const { return TreatAsCream == "0"; }
};

// One medicine of the home's list, the reply of MedicationSearch.
struct MedicineRecord {
  std::string medicineID, MedicineType, medicineName, medicineDescription, enteredBy, enteredDate, Active,
      deactivatedBy, deactivatedDate, unitPlural, unitNoun, Strength, TypeID, UnitTypeID, DeliveryMethod, ShortHand,
      DoseEquals, DefaultDosage, DrugLocation, HasImage;

  static MedicineRecord From(const core::Row& row);
  // Of several rows the last one counts; none gives an empty record.
  static MedicineRecord Last(const core::Rows& rows);
};

// One administration, the first row of GetAdministrationDetail.
struct AdministrationDetailRow {
  std::string MedicineID, MedicineName, PrescriptionDetail, TargetDate, TargetTime, AdminBy, AdminDate, AdminTime,
      SecondBy, Status, ResultCode, ResultDescription, Comment, AdminDose;

  static AdministrationDetailRow From(const core::Row& row);
};

// One scheduled dose, a row of LoadSchedule.
struct PrescriptionScheduleRow {
  std::string AdminDate, TargetTime, TargetDoseMin, TargetDoseMax, AdminBy, AdminTime, AdminDose, Result, CurrentDate;
  static PrescriptionScheduleRow From(const core::Row& row);
};

// One change of stock, a row of LoadStock.
struct PrescriptionStockRow {
  std::string UpdatedWhen, StockAction, StockAmount, RunningTotal, UpdatedBy;
  static PrescriptionStockRow From(const core::Row& row);
};

template <typename T>
std::vector<T> ReadRows(const core::Rows& rows) {
  std::vector<T> out;
  out.reserve(rows.size());
  for (const core::Row& row : rows) out.push_back(T::From(row));
  return out;
}

// The text cut to at most `bytes` bytes, never inside a character.
std::string CutToBytes(std::string_view text, size_t bytes);
// The target dose: the least alone when it equals the greatest (as numbers
// when both are numbers, else as texts), else "least to greatest".
std::string TargetDose(const std::string& least, const std::string& greatest);
// Who gave a scheduled dose, when, how much and with what result; "" while
// nobody has.
std::string AdministrationRecord(const PrescriptionScheduleRow& row);
// A change of stock with "+" before an amount above 0 and a blank before
// any other.
std::string StockChange(const std::string& amount);
// "2 (1 tablets)": the dose given, and the medicine's dose size and unit.
std::string AdministeredDose(const AdministrationDetailRow& row, const MedicineRecord& medicine);

}  // namespace medication
