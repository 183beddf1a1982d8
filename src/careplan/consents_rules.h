#pragma once
// A resident's consents and mental capacity assessments as the care plan
// reads them from the one JSON reply: each list in the server's order, each
// record's values as text under their keys, and which records are active.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace careplan {

// One record: its values by key, as text (a number as written, a missing
// or null value as "").
struct ConsentRecord {
  std::vector<std::pair<std::string, std::string>> values;
  std::string Value(std::string_view key) const;
};

struct ConsentsAndCapacity {
  std::vector<ConsentRecord> consents, assessments;
};

// None for a reply that is not a JSON object (a marker, an error page).
// A missing list is an empty one.
std::optional<ConsentsAndCapacity> ReadConsentsAndCapacity(std::string_view reply);

// The two lists the section shows, by the kind's name ("Consents" or
// "MCAs"), which is also what the expiry overlay is told.
enum class ConsentKind { Consents, Assessments };
const char* KindName(ConsentKind kind);
const std::vector<ConsentRecord>& RecordsOf(const ConsentsAndCapacity& reply, ConsentKind kind);
// The records of the kind whose status is exactly "Active".
size_t ActiveCount(const ConsentsAndCapacity& reply, ConsentKind kind);

// A row's fields in order: the label and the key of its value, and how
// the value is drawn.
struct ConsentField {
  std::string label;
  const char* key;
  enum Look { Bold, Plain, Long } look;
};
std::vector<ConsentField> FieldsOf(ConsentKind kind, const std::string& residentNoun);

}  // namespace careplan
