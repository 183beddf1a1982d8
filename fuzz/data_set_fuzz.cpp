// The data-set reader that every screen's reply goes through: decoding,
// cutting at the row and field separators, the fields read as numbers,
// and the value lists built from the rows.
#include "core/toolkit/replies.h"
#include "fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto [reply, separators] = fuzz::TwoTexts(fuzz::Text(data, size));
  // A reply holding "User Not Active" raises an alert, which needs a stage:
  // the reading itself is the same after it.
  if (reply.find("User Not Active") != std::string::npos) return 0;

  core::Rows rows;
  fuzz::Check(core::LoadDataSet({.isError = false, .response = reply}, rows), "a usable reply is read");
  core::DataSetOptions other{.rowSeparator = separators.substr(0, separators.size() / 2),
                             .columnSeparator = separators.substr(separators.size() / 2),
                             .keep = true};
  size_t before = rows.size();
  core::LoadDataSet({.isError = false, .response = reply}, rows, other);
  fuzz::Check(rows.size() >= before, "keep appends");

  for (const core::Row& row : rows)
    for (size_t n = 0; n <= row.size() + 1; ++n) {
      (void)row.Number(n);
      (void)row.Int(n);
      (void)row.MaybeNumber(n);
    }
  fuzz::Check(rows[0].empty() && rows[rows.size() + 1].empty(), "rows out of range read as empty");

  core::Rows list = core::GetListDatasetFromResponse(reply);
  core::Rows columns = core::GetListDatasetFromResponse(reply, true, other.rowSeparator, other.columnSeparator);
  core::Rows target;
  core::TransferList(rows[1][1], target, columns, list);
  (void)core::GetListItem(target, list[1][2]);
  (void)core::GetListItem(target, list[1][2], "V");
  (void)core::trim(reply);
  return 0;
}
