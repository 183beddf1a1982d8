// The recording screens' row readers: the bulk screens' residents and
// dates with the ticks, scans and searches that work on them, the date,
// health-issue and comment lists, the mattress types and the cream
// information with its body-map marks.
#include <cmath>

#include "fuzz.h"
#include "recording/air_mattress_rules.h"
#include "recording/bulk_residents.h"
#include "recording/cream_info_row.h"
#include "recording/record_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto [reply, typed] = fuzz::TwoTexts(fuzz::Text(data, size));
  for (const recording::ResidentLayout& layout :
       {recording::ResidentLayout{}, recording::ResidentLayout{.siteGuid = 0, .status = 9, .detail = 8}}) {
    auto rows = recording::ResidentRows(reply, layout);
    recording::PreTick(rows, 7);
    (void)recording::ApplyScan(rows, typed, "RES");
    auto shown = recording::SearchRows(rows, typed);
    for (size_t i : shown) fuzz::Check(i < rows.size(), "a search finds rows that are there");
    (void)recording::TileRows(rows, 4, &shown);
    (void)recording::TileRows(rows, 3);
    (void)recording::TickedIds(rows);
  }
  auto dates = recording::BulkDates(reply, true);
  (void)recording::BulkDates(reply, false);
  fuzz::Check(recording::DefaultDateIndex(dates.size(), 17, true) <= dates.size(), "a default date is in the list");
  (void)recording::Choices(recording::DateListRows(reply));
  (void)recording::Choices(recording::HealthIssueChoices(reply));
  (void)recording::CommentList(reply);
  (void)recording::PipeRows(reply);
  (void)recording::MattressTypes(reply);
  if (auto n = recording::TypedNumber(typed)) fuzz::Check(!std::isnan(*n), "a typed number is a number");
  if (auto cream = recording::ReadCreamInfo(recording::DataSetRows(reply)))
    for (const auto& mark : recording::CreamMarks(*cream))
      fuzz::Check(!std::isnan(mark.x) && !std::isnan(mark.y), "a mark has a place");
  return 0;
}
