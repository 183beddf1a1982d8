#pragma once
// What the consent screens read and decide apart from any drawing: the
// kinds of consent and the lookup rows as the home sends them, the reminder
// as it is shown, and the checks of a consent before it is saved.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/toolkit/replies.h"

namespace assessments {

// One kind of consent.
struct ConsentDetailsRow {
  std::string ConsentTypeID, ConsentType, ConsentDetail, ReminderFreq;
  static ConsentDetailsRow From(const core::Row& row);
};

// One row of a lookup list: the id that is sent and the text that is shown.
struct LookupRow {
  std::string DisplayID, DisplayValue;
  static LookupRow From(const core::Row& row);
};

// The consent replies, cleaned and cut: every "&#x0D;" dropped, "&amp;" made
// "&" and a stray "amp;" dropped, "&gt;" made ">", URL-unescaped, then rows
// at "|" and fields at "¬". An empty reply has no rows.
core::Rows CutConsentReply(std::string_view reply);
std::vector<ConsentDetailsRow> ConsentTypes(std::string_view reply);
std::vector<LookupRow> LookupRows(std::string_view reply);

// "Never" for a reminder of 0 days, else the number and " Days".
std::string ReminderText(const std::string& reminderFreq);

// The first check a consent fails, as the alert's title and text; none
// when it may be saved. Lengths are counted in bytes.
struct ConsentRefusal {
  std::string title, text;
};
std::optional<ConsentRefusal> CheckConsent(const std::string& witnessType, const std::string& witnessName);

}  // namespace assessments
