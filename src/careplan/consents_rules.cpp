/*
 * Turns the care plan's JSON reply into two lists of text records and answers questions about
 * either list. ReadConsentsAndCapacity parses once and passes each array to ReadList, and the rest
 * works on that result without touching JSON again. A ConsentKind picks the list, the status key
 * and the field layout, so these choices have to agree for each kind.
 */
#include "careplan/consents_rules.h"

#include <nlohmann/json.hpp>

namespace careplan {
namespace {

std::vector<ConsentRecord> ReadList(const nlohmann::json& reply, const char* key) {
  std::vector<ConsentRecord> records;
  auto list = reply.find(key);
  // A key that is missing or holds something other than an array gives an empty list, not a
  // failure.
  if (list == reply.end() || !list->is_array()) return records;
  for (const nlohmann::json& item : *list) {
    ConsentRecord record;
    if (item.is_object())
      for (auto it = item.begin(); it != item.end(); ++it) {
        const nlohmann::json& v = it.value();
        // Text is copied without its quotes, null becomes "", and the rest is kept as JSON text: 3
        // gives "3", true gives "true".
        record.values.emplace_back(it.key(), v.is_string() ? v.get<std::string>() : v.is_null() ? "" : v.dump());
      }
    // An item that is not an object still adds an empty record, so positions match the server's
    // array.
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace

std::string ConsentRecord::Value(std::string_view key) const {
  for (const auto& [k, v] : values)
    if (k == key) return v;
  return "";
}

std::optional<ConsentsAndCapacity> ReadConsentsAndCapacity(std::string_view reply) {
  // With the last argument false, malformed text yields a discarded value instead of an exception.
  nlohmann::json json = nlohmann::json::parse(reply, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  return ConsentsAndCapacity{ReadList(json, "Consents"), ReadList(json, "MCAs")};
}

const char* KindName(ConsentKind kind) { return kind == ConsentKind::Consents ? "Consents" : "MCAs"; }

// The reference points into the reply, so the reply must outlive its use.
const std::vector<ConsentRecord>& RecordsOf(const ConsentsAndCapacity& reply, ConsentKind kind) {
  return kind == ConsentKind::Consents ? reply.consents : reply.assessments;
}

size_t ActiveCount(const ConsentsAndCapacity& reply, ConsentKind kind) {
  const char* key = kind == ConsentKind::Consents ? "ConsentStatus" : "AssessmentStatus";
  size_t n = 0;
  // Each comparison adds 0 or 1; a record without the status key compares as "" and adds nothing.
  for (const ConsentRecord& r : RecordsOf(reply, kind)) n += r.Value(key) == "Active";
  return n;
}

std::vector<ConsentField> FieldsOf(ConsentKind kind, const std::string& residentNoun) {
  using L = ConsentField;
  if (kind == ConsentKind::Consents)
    return {
        {"Consent Type: ", "ConsentType", L::Bold},     {"Consent Status: ", "ConsentStatus", L::Bold},
        {"Consent Detail: ", "ConsentDetail", L::Long}, {"Method to Indicate Consent: ", "MethodOfConsent", L::Plain},
        {"Recorded By: ", "RecordedBy", L::Plain},      {"Witnessed By: ", "WitnessedBy", L::Plain},
        {"Recorded When: ", "DateRecorded", L::Plain}};
  return {{"Decision Area: ", "DecisionArea", L::Bold},
          {"Status: ", "AssessmentStatus", L::Bold},
          {"Decision Under Review: ", "DecisionUnderReview", L::Long},
          {"Has the " + residentNoun + " The Mental Capacity for this decision?:", "CapacityOutcome", L::Plain},
          {"When does assessment expire?: ", "ReviewDate", L::Plain},
          {"Completed By: ", "CompletedBy", L::Plain},
          {"Completed Date: ", "CompletedDate", L::Plain},
          {"Completed Time: ", "CompletedTime", L::Plain},
          {"Best Interest Decisions: ", "AnyActionTaken", L::Long}};
}

}  // namespace careplan
