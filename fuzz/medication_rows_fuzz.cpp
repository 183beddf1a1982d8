// The readers of medication: a prescription's record, the medicine, the
// administrations, the schedule and the stock, with the doses and texts made
// of them; the electronic chart's rows, cells and lines; the medication
// profile's rows and doses, and an entry checked before it is posted. A text
// cut to a size is at most that size and whole characters, and the chart's
// lines name rows of the chart.
#include "core/toolkit/replies.h"
#include "core/toolkit/text_helpers.h"
#include "fuzz.h"
#include "medication/emar_rules.h"
#include "medication/medication_profile_rules.h"
#include "medication/prescription_record.h"

namespace md = medication;

// Splits one input into a reply, loaded once as rows, and a second text used for cutting and for
// the posted body. The same rows are read as one row type after another, so a reader also meets
// columns meant for a different one. Results cast to void only have to be reached; the checks
// state what must hold.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto [reply, second] = fuzz::TwoTexts(fuzz::Text(data, size));
  if (reply.find("User Not Active") != std::string::npos) return 0;
  core::Rows rows;
  core::LoadDataSet({.isError = false, .response = reply}, rows);

  md::MedicineRecord medicine = md::MedicineRecord::Last(rows);
  for (const auto& record : md::ReadRows<md::PrescriptionRecord>(rows)) {
    (void)record.HasBodyMap();
    (void)record.IsCream();
    (void)record.ShowsStock();
  }
  for (const auto& given : md::ReadRows<md::AdministrationDetailRow>(rows)) (void)md::AdministeredDose(given, medicine);
  for (const auto& row : md::ReadRows<md::PrescriptionScheduleRow>(rows)) {
    (void)md::AdministrationRecord(row);
    (void)md::TargetDose(row.TargetDoseMin, row.TargetDoseMax);
  }
  for (const auto& row : md::ReadRows<md::PrescriptionStockRow>(rows)) (void)md::StockChange(row.StockAmount);
  // A second text of 10 bytes is cut to 0, 1, 5 and 255. The constants are written as size_t
  // because a braced list needs one type throughout.
  for (size_t bytes : {size_t{0}, size_t{1}, second.size() / 2, size_t{255}}) {
    std::string cut = md::CutToBytes(second, bytes);
    fuzz::Check(cut.size() <= bytes || cut == second, "a text cut to a size is no longer");
    fuzz::Check(second.starts_with(cut), "a cut text is the start of the text");
    // Looks at the first byte left out: in UTF-8 a byte of the form 10xxxxxx continues a
    // character. Cutting "é" (C3 A9) to one byte would leave A9 next, and A9 & C0 is 80, so the
    // cut must be empty instead. The size comparison comes first, so no byte past the end is read.
    fuzz::Check(
        cut.size() == second.size() || (static_cast<unsigned char>(second[cut.size()]) & 0xC0) != 0x80 || cut.empty(),
        "a text is never cut inside a character");
  }

  std::vector<md::EmarRow> chart = md::EmarRows(rows);
  for (const md::EmarRow& row : chart) {
    (void)row.HomelyRemedy();
    (void)row.Icon();
    (void)md::TimeGroupColour(row.timeGroup);
    for (size_t day = 0; day < md::kDayColumns; ++day) {
      md::CellState state = md::CellStateOf(row.format[day]);
      (void)md::CellOpens(state, row.content[day]);
      (void)md::CellPicture(state, day == md::kTargetColumn);
    }
  }
  // Lines hold indexes into the chart, so the chart must stay unchanged while they are used. A
  // legend line is exempt from the index check, yet its height is still asked for.
  for (const md::ChartLine& line : md::ChartLines(chart)) {
    if (line.kind != md::ChartLine::Kind::Legend)
      fuzz::Check(line.row < chart.size(), "a line of the chart is a row of the chart");
    (void)line.Height(chart);
  }

  std::vector<md::MedicationProfileRow> profile = md::ReadRows<md::MedicationProfileRow>(rows);
  // Equality is allowed: the index may be one past the last row, and is 0 for an empty profile.
  fuzz::Check(md::FirstHistoric(profile) <= profile.size(), "the historic rows start within the list");
  for (const auto& row : profile) {
    auto doses = md::Doses(row);
    for (const std::string& dose : doses) (void)md::DoseOrNought(dose);
    // The parity of the reason's length decides whether the medicine counts as typed, so the input
    // alone reaches both cases: 3 bytes give true, none gives false.
    md::MedicationEntry entry{.startDate = row.StartDate,
                              .type = row.MedicationType,
                              .medicine = row.Medicine,
                              .typedMedicine = row.Reason.size() % 2 == 1,
                              .strength = row.Strength,
                              .prn = md::ReadsAs(row.PRN, 1),
                              .doses = doses,
                              .reason = row.Reason};
    // The body to post is built only from an entry that the check raises nothing against.
    if (!md::CheckEntry(entry, true)) (void)md::AddMedicationBody(row.PKIndex, entry, second);
    (void)md::CheckEntry(entry, false);
  }
  auto meds = md::ReadRows<md::MedicationProfileMedsRow>(rows);
  fuzz::Check(md::FirstHistoric(meds) <= meds.size(), "the historic rows start within the list");
  return 0;
}
