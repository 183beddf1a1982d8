#pragma once
// The multi-record context: while it exists the client gathers records for
// one resident instead of sending them. It holds the resident as the JSON
// service gave them, the records added and not yet saved or deleted, and
// the record of the area whose form is open. The server link hands every
// post to it (core::PendingRecordSink); the batch save sends the records
// later, all in one request.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/state/session.h"
#include "platform/value.h"

namespace multirecord {

// An option of a recording area ("TwoStaff": a second carer must be named).
struct AreaPrompt {
  std::string lookupValue;
  bool state = false;
};

// One outstanding task or recording area of the resident.
struct RecordingArea {
  std::string description;
  std::string imagePath;   // the icon's name
  int statusId = 0;        // tasks only: 2 outstanding, 3 urgent
  std::string uriSegment;  // the kind of record; it names the form
  std::string mcid;        // the monitoring instance id, as the form receives it
  std::vector<std::string> quickFacts;
  std::string frequencyNarrative;
  std::vector<AreaPrompt> prompts;

  // True when a prompt of that name is on.
  bool Prompted(const std::string& lookupValue) const;
  // The same area: same kind, instance and description.
  bool SameAs(const RecordingArea& other) const;
};

// The resident as the multi-record screen loads them.
struct MultiRecordClientData {
  std::string id;        // the resident's GUID; their cached picture is named by it
  std::string clientId;  // the client id, as text
  std::string name, forename, surname;
  std::string age, room, roomSuffix2;
  std::optional<std::string> allergies;
  std::vector<RecordingArea> outstandingTasks, monitoringAreas;
};

// Nothing for a reply that is not a JSON object; missing keys read as empty.
std::optional<MultiRecordClientData> ReadClientData(const std::string& json);
// The extra areas offered to every resident: nothing when the text is not
// a JSON list.
std::optional<std::vector<RecordingArea>> ReadAreaList(const std::string& json);
// Appends the extra areas and sorts the areas: "General Note" first, then
// by description.
void AddExtraAreas(MultiRecordClientData& data, const std::vector<RecordingArea>& extra);

struct PendingRecord {
  RecordingArea source;
  std::string description, imagePath;
  platform::Value additionalStaff;  // the second carer's staff id as chosen; empty for none
  std::vector<std::string> images;  // files in the temporary folder, in the order added
  // What the link would have sent.
  std::string command, body;
  // The card's second line and its date text ("05/03 14:20").
  std::string detail, datetime;

  bool Posted() const { return !command.empty(); }
};

class MultiRecordContext final : public core::PendingRecordSink {
 public:
  explicit MultiRecordContext(MultiRecordClientData data) : source(std::move(data)) {}

  MultiRecordClientData source;
  // In the order added; the batch numbers them from 1 in this order.
  std::vector<std::shared_ptr<PendingRecord>> records;
  // The record of the area whose form is open or was last added.
  std::shared_ptr<PendingRecord> pendingRecord;

  // A new, empty record for the chosen area; what was pending before is
  // dropped unless it was added to the records.
  void SetPendingRecord(const RecordingArea& area);
  void UpdatePendingRecord(const std::string& command, const std::string& body, const std::string& detail,
                           const std::string& dateTime) override;
  // A picture the batch save uploads; the form writes "[" + file + "]"
  // where the picture's id belongs.
  void AddImageToPendingRecord(const std::string& fileName);
  void ClearPendingRecord() { pendingRecord.reset(); }
  // Whether any record in the list is for an area of that description.
  bool HasRecordFor(const std::string& description) const;
};

// A new context for the resident; sets the chosen resident (ClientID) to
// their client id. The multi-record screen installs it.
std::shared_ptr<MultiRecordContext> CreateNewContext(MultiRecordClientData data);
// The context in force, or null when the client is not gathering records.
MultiRecordContext* CurrentContext();

}  // namespace multirecord
