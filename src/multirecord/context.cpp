/*
 * Turns JSON replies about a resident into typed areas and client data, and keeps the record being
 * filled in while records are gathered. Reading is lenient: a missing key or a value of the wrong
 * type becomes empty text, 0 or an empty list, and a reply is refused when its outermost value is
 * of the wrong kind. SetPendingRecord has to come first, because the post's text and the pictures
 * go into the object it makes and are dropped when there is none. The session state links the
 * parts: CreateNewContext writes the client id there, and CurrentContext looks there for the
 * context its caller has installed.
 */
#include "multirecord/context.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/toolkit/replies.h"

namespace multirecord {
namespace {

using Json = nlohmann::json;

// A key's value as text: numbers without a fraction as whole numbers,
// anything else that is not a text as "".
std::string Text(const Json& object, const char* key) {
  // A const lookup of an absent key is undefined behaviour in nlohmann::json, so the key is tested
  // before it is read.
  if (!object.is_object() || !object.contains(key)) return "";
  const Json& v = object[key];
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  if (v.is_number_float()) {
    double d = v.get<double>();
    // 4.0 gives "4", while 4.5 goes through dump() as "4.5". The bound keeps the cast to long long
    // in range.
    if (std::floor(d) == d && std::abs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    return v.dump();
  }
  return "";
}

// Falls back to one shared null value, so lookups chain without tests: Text(Member(j, "status"),
// "id") is "" when there is no status. The reference points into `object`, which must outlive it.
const Json& Member(const Json& object, const char* key) {
  static const Json kNone;
  if (!object.is_object() || !object.contains(key)) return kNone;
  return object[key];
}

RecordingArea ReadArea(const Json& j) {
  RecordingArea a;
  a.description = Text(j, "description");
  a.imagePath = Text(j, "imagePath");
  std::string status = Text(Member(j, "status"), "id");
  // Going through Text first lets an id of 2 and one of "2" read alike.
  a.statusId = core::ReadNumber<int>(status).value_or(0);
  a.uriSegment = Text(Member(j, "detail"), "uriSegment");
  const Json& instance = Member(j, "instance");
  a.mcid = Text(instance, "id");
  // A loop over the null value runs zero times, so an area without an instance needs no special
  // case.
  for (const Json& fact : Member(instance, "quickFacts"))
    if (fact.is_string()) a.quickFacts.push_back(fact.get<std::string>());
  a.frequencyNarrative = Text(instance, "frequencyNarrative");
  for (const Json& p : Member(instance, "prompts")) {
    if (!p.is_object()) continue;
    const Json& state = Member(p, "state");
    // Only a JSON true switches a prompt on; the text "true" or the number 1 counts as off.
    a.prompts.push_back({.lookupValue = Text(p, "lookupValue"), .state = state.is_boolean() && state.get<bool>()});
  }
  return a;
}

std::vector<RecordingArea> ReadAreas(const Json& list) {
  std::vector<RecordingArea> areas;
  if (!list.is_array()) return areas;
  for (const Json& j : list)
    if (j.is_object()) areas.push_back(ReadArea(j));
  return areas;
}

}  // namespace

bool RecordingArea::Prompted(const std::string& lookup) const {
  return std::any_of(prompts.begin(), prompts.end(),
                     [&](const AreaPrompt& p) { return p.lookupValue == lookup && p.state; });
}

// Status, facts and prompts are left out, so an area still matches after its status has changed.
bool RecordingArea::SameAs(const RecordingArea& o) const {
  return uriSegment == o.uriSegment && mcid == o.mcid && description == o.description;
}

std::optional<MultiRecordClientData> ReadClientData(const std::string& json) {
  // With exceptions off, malformed text parses to a discarded value, which the object test below
  // refuses too.
  Json j = Json::parse(json, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  MultiRecordClientData d;
  d.id = Text(j, "id");
  d.clientId = Text(j, "clientId");
  d.name = Text(j, "name");
  d.forename = Text(j, "forename");
  d.surname = Text(j, "surname");
  d.age = Text(j, "age");
  d.room = Text(j, "room");
  d.roomSuffix2 = Text(j, "roomSuffix2");
  // Not read through Text, so that an empty text is stored as such while a null or missing key
  // leaves the optional unset.
  if (j.contains("allergies") && j["allergies"].is_string()) d.allergies = j["allergies"].get<std::string>();
  d.outstandingTasks = ReadAreas(Member(j, "outstandingTasks"));
  d.monitoringAreas = ReadAreas(Member(j, "monitoringAreas"));
  return d;
}

std::optional<std::vector<RecordingArea>> ReadAreaList(const std::string& json) {
  Json j = Json::parse(json, nullptr, false);
  if (!j.is_array()) return std::nullopt;
  return ReadAreas(j);
}

void AddExtraAreas(MultiRecordClientData& data, const std::vector<RecordingArea>& extra) {
  auto& areas = data.monitoringAreas;
  areas.insert(areas.end(), extra.begin(), extra.end());
  // The sort is stable, so for equal descriptions the resident's own area stays ahead of the extra
  // one. "Bath", "General Note", "Fluid" become "General Note", "Bath", "Fluid".
  std::stable_sort(areas.begin(), areas.end(), [](const RecordingArea& a, const RecordingArea& b) {
    bool aNote = a.description == "General Note", bNote = b.description == "General Note";
    if (aNote != bNote) return aNote;
    return a.description < b.description;
  });
}

void MultiRecordContext::SetPendingRecord(const RecordingArea& area) {
  // A new object rather than a cleared one: the old record may be shared with `records` and must
  // keep its contents.
  pendingRecord = std::make_shared<PendingRecord>();
  pendingRecord->source = area;
  pendingRecord->description = area.description;
  pendingRecord->imagePath = area.imagePath;
}

void MultiRecordContext::UpdatePendingRecord(const std::string& command, const std::string& body,
                                             const std::string& detail, const std::string& dateTime) {
  // A second post for the same pending record overwrites the first, while its source and images
  // stay.
  if (!pendingRecord) return;
  pendingRecord->command = command;
  pendingRecord->body = body;
  pendingRecord->detail = detail;
  pendingRecord->datetime = dateTime;
}

void MultiRecordContext::AddImageToPendingRecord(const std::string& fileName) {
  if (pendingRecord) pendingRecord->images.push_back(fileName);
}

bool MultiRecordContext::HasRecordFor(const std::string& description) const {
  return std::any_of(records.begin(), records.end(),
                     [&](const std::shared_ptr<PendingRecord>& r) { return r->description == description; });
}

std::shared_ptr<MultiRecordContext> CreateNewContext(MultiRecordClientData data) {
  // Must come before the move below, which may leave clientId empty.
  core::State().ClientID = data.clientId;
  return std::make_shared<MultiRecordContext>(std::move(data));
}

MultiRecordContext* CurrentContext() {
  // Null also when the installed sink is of another type. The pointer owns nothing, so it is valid
  // only while the session keeps the context.
  return dynamic_cast<MultiRecordContext*>(core::State().multiRecordContext.get());
}

}  // namespace multirecord
