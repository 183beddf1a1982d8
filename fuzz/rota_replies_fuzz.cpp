// The rota's readers: a day of the live rota with its cover states and
// group headings, the home's answer to an offer of cover, the holiday
// booking's first step, check and request, and the allocation builder's
// group colours, selections and resident names.
#include "core/toolkit/replies.h"
#include "fuzz.h"
#include "rota/allocation_rules.h"
#include "rota/day_rota.h"
#include "rota/holiday_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto [reply, typed] = fuzz::TwoTexts(fuzz::Text(data, size));
  if (reply.find("User Not Active") == std::string::npos) {
    core::Rows rows;
    core::LoadDataSet({.isError = false, .response = reply}, rows);
    auto day = rota::RotaDayRows(rows);
    for (const auto& row : day) {
      (void)rota::CoverLookOf(row);
      fuzz::Check(row.GRR >= 0 && row.GRR <= 255 && row.GRG >= 0 && row.GRG <= 255 && row.GRB >= 0 && row.GRB <= 255,
                  "a group colour's channels are bytes");
    }
    for (const auto& entry : rota::DayListEntries(day))
      fuzz::Check(entry.groupHeading || (entry.row >= 0 && static_cast<size_t>(entry.row) < day.size()),
                  "a list entry is a heading or a row of the day");
    (void)rota::AnyNeedsCover(day);
  }
  (void)rota::CoverAnswerFor(reply);

  rota::StepOneReply step = rota::ReadStepOne(reply);
  if (step.method) {
    (void)rota::RefuseHours(*step.method, typed);
    (void)rota::RefuseHours(*step.method, step.method->hours);
  }
  (void)rota::CheckedIssues(reply);
  for (bool request : {false, true}) (void)rota::JudgeHolidayReply(reply, request);

  if (auto colour = rota::DecodeGroupColour(typed)) {
    fuzz::Check(colour->red >= 0 && colour->red <= 255 && colour->green >= 0 && colour->green <= 255 &&
                    colour->blue >= 0 && colour->blue <= 255,
                "a decoded group colour's channels are bytes");
    (void)rota::WantsWhiteText(*colour);
  }
  auto staff = rota::StaffOfSelection(typed);
  for (size_t i = 0; i < staff.size(); ++i) fuzz::Check(staff[i] == static_cast<int>(i) + 1, "staff count from 1");
  std::string between = rota::NameBetweenDashes(typed);
  fuzz::Check(typed.find(between) != std::string::npos, "the name between dashes is part of the name");
  return 0;
}
