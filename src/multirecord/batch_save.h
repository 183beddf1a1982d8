#pragma once
// The batch save: every pending record of the resident goes to the home in
// one request, each as the command and form body its form would have
// posted alone. Pictures go up first, and the placeholders that stand for
// them ("[" + file + "]") are replaced, in the text sent only, by the
// pictures' new ids. The reply tells record by record what was saved.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/link/uploads.h"
#include "multirecord/context.h"
#include "platform/lifetime.h"

namespace multirecord {

struct BatchEntry {
  int id = 0;  // the record's position in the list from 1
  std::string command;
  std::string params;               // the stored body unescaped once
  platform::Value additionalStaff;  // as chosen: a number stays a number
};

struct BatchUpload {
  std::string fileName;
  int entry = 0;  // the id of the entry whose record holds the picture
};

struct Batch {
  std::vector<BatchEntry> entries;
  std::vector<BatchUpload> uploads;  // record by record, in the order added
};

Batch BuildBatch(const std::vector<std::shared_ptr<PendingRecord>>& records);
// Puts each uploaded picture's id in place of its placeholder and leaves
// out the records whose pictures did not all go up (or came back with an
// id that is no plain name); their ids are returned.
std::vector<int> ApplyUploads(Batch& batch, const std::vector<core::BatchUploadEntry>& results);
// The request document and the form body of MultiRecordSave.
std::string BatchJson(const std::vector<BatchEntry>& entries);
std::string BatchBody(const std::string& json);

struct BatchOutcome {
  bool malformed = false;          // not a JSON list
  bool critical = false;           // an entry with id -1: the batch as a whole failed
  std::vector<int> saved, failed;  // ids, ascending
};
// A record counts as saved only when the reply has its entry and its
// result is neither "", "NOT SUPPORTED", nor holds "User Not Active" or
// "FAIL". Records held back before the post count as failed.
BatchOutcome JudgeBatchReply(const std::string& reply, const std::vector<int>& sent, const std::vector<int>& heldBack);
// "2 records have been saved successfully. 1 record failed to save. ..."
std::string SubmitErrorText(size_t saved, size_t failed);
std::string CompleteText(size_t saved, const std::string& name);

// What the batch save tells the component.
struct SubmitHooks {
  // From Submit until the reply: the screen is blocked.
  std::function<void(bool busy)> busy;
  // Some records failed: the ids of the saved ones (positions before).
  std::function<void(const std::vector<int>& saved)> partlySaved;
  std::function<void()> complete;
};

// Uploads, posts and judges. The hooks are not called once `owner` has gone.
void SubmitRecords(const platform::Guard& owner, MultiRecordContext& context, SubmitHooks hooks);

}  // namespace multirecord
