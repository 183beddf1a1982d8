/*
 * Turns the home's replies into typed rows and holds the texts and checks that need no screen. A
 * reply is cleaned and cut in one place, and each row is then read by position into its struct.
 * The functions keep no state, so they can be called in any order.
 */
#include "assessments/consent_rules.h"

#include "careplan/replies.h"

namespace assessments {

// The struct is filled by position: the order of its members must stay that of the fields in the
// reply.
ConsentDetailsRow ConsentDetailsRow::From(const core::Row& row) { return {row[1], row[2], row[3], row[4]}; }

LookupRow LookupRow::From(const core::Row& row) { return {row[1], row[2]}; }

core::Rows CutConsentReply(std::string_view reply) {
  return careplan::CutReply(reply, {.dropCarriageReturns = true,
                                    .ampersands = true,
                                    .greaterThan = true,
                                    .strayAmps = true,
                                    .rowSeparator = "|",
                                    .columnSeparator = "¬"});
}

std::vector<ConsentDetailsRow> ConsentTypes(std::string_view reply) {
  std::vector<ConsentDetailsRow> types;
  for (const core::Row& row : CutConsentReply(reply)) types.push_back(ConsentDetailsRow::From(row));
  return types;
}

std::vector<LookupRow> LookupRows(std::string_view reply) {
  std::vector<LookupRow> rows;
  for (const core::Row& row : CutConsentReply(reply)) rows.push_back(LookupRow::From(row));
  return rows;
}

std::string ReminderText(const std::string& reminderFreq) {
  std::optional<long long> days = core::ReadNumber<long long>(reminderFreq);
  // "0" gives "Never" and "28" gives "28 Days"; text that reads as no number still gets the
  // suffix.
  if (days && *days == 0) return "Never";
  return reminderFreq + " Days";
}

std::optional<ConsentRefusal> CheckConsent(const std::string& witnessType, const std::string& witnessName) {
  // The type is checked first, so only one alert is raised at a time. "Ann" passes, "Jo" is
  // refused.
  if (witnessType.size() < 3) return ConsentRefusal{"No Witness Type", "You must select a witness type."};
  if (witnessName.size() < 3) return ConsentRefusal{"No Witness Name", "You must enter a witness name."};
  return std::nullopt;
}

}  // namespace assessments
