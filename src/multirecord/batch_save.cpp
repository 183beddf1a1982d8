/*
 * Turns the pending records into one form post and sorts them into saved and failed by the reply.
 * SubmitRecords copies the records into a shared Submission, sends their pictures first if there
 * are some, lets ApplyUploads settle the texts, and then Post sends the batch and Finish judges
 * the answer. The entry id ties the steps together: uploads, held-back records, reply entries and
 * the hooks all speak of a record by it. ApplyUploads has to run before BatchJson, since the
 * document is written from the entries as they then stand.
 */
#include "multirecord/batch_save.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "core/link/pictures.h"
#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"
#include "platform/http.h"
#include "platform/scene.h"

namespace multirecord {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kBatchTimeoutMs = 20000;

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again: "a" to "aa" turns "aba" into "aabaa" and ends.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  // An empty text is found at every position, so the loop below would never end.
  if (what.empty()) return;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// The second carer's id as the selector gave it: a whole number as a JSON
// number, a text as a string. Nothing for none.
std::optional<Json> StaffJson(const platform::Value& staff) {
  if (staff.IsNumber()) {
    double n = *staff.Number();
    // Whole numbers lose their fraction part in the JSON: 7.0 goes out as 7, while 2.5 stays 2.5.
    // The bound is 2 to the power 53, up to which a double holds each whole number exactly; it
    // also keeps infinity and huge values away from the cast, which is undefined for them.
    if (std::trunc(n) == n && std::fabs(n) <= 9007199254740992.0) return Json(static_cast<long long>(n));
    return Json(n);
  }
  if (staff.IsBool()) return Json(staff.Flag());
  if (staff.Text().empty()) return std::nullopt;
  return Json(staff.Text());
}

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The result a reply gives an entry, as text ("" when it gives none).
std::string ResultText(const Json& entry) {
  // The key is checked first because reading a missing key of a const JSON object is undefined.
  if (!entry.is_object() || !entry.contains("result")) return "";
  const Json& r = entry["result"];
  if (r.is_string()) return r.get<std::string>();
  if (r.is_null()) return "";
  return r.dump();
}

bool Saved(const std::string& result) {
  return !result.empty() && result != "NOT SUPPORTED" && !core::IsAccountRefused(result) && !core::SaysFailure(result);
}

// Accepts the id as 3 or as "3". What cannot be read becomes 0, which matches no record because
// BuildBatch counts from 1.
int EntryId(const Json& entry) {
  if (!entry.is_object() || !entry.contains("id")) return 0;
  const Json& id = entry["id"];
  if (id.is_number_integer()) return id.get<int>();
  if (id.is_string()) return core::ReadNumber<int>(id.get<std::string>()).value_or(0);
  return 0;
}

}  // namespace

// Uploads are flattened across the records: pictures a and b in the first record and c in the
// second give (a, 1), (b, 1), (c, 2). ApplyUploads relies on this order to pair them with their
// results.
Batch BuildBatch(const std::vector<std::shared_ptr<PendingRecord>>& records) {
  Batch batch;
  int id = 0;
  for (const auto& r : records) {
    ++id;
    batch.entries.push_back({.id = id,
                             .command = r->command,
                             .params = platform::Unescape(r->body),
                             .additionalStaff = r->additionalStaff});
    for (const auto& file : r->images) batch.uploads.push_back({.fileName = file, .entry = id});
  }
  return batch;
}

std::vector<int> ApplyUploads(Batch& batch, const std::vector<core::BatchUploadEntry>& results) {
  // A set, so a record with two failed pictures is reported once and the ids come back ascending.
  std::set<int> held;
  for (size_t i = 0; i < batch.uploads.size(); ++i) {
    const BatchUpload& upload = batch.uploads[i];
    // Results are matched by position; an upload beyond the end of a shorter result list counts as
    // failed.
    const core::BatchUploadEntry* result = i < results.size() ? &results[i] : nullptr;
    if (!result || result->isError || !core::IsSafeServerId(result->serverId)) {
      std::fprintf(stderr, "Error with %s\n", upload.fileName.c_str());
      held.insert(upload.entry);
      continue;
    }
    // Only the text of the picture's own record is searched, so the same file name in two records
    // gets the id of its own upload in each.
    for (BatchEntry& entry : batch.entries)
      if (entry.id == upload.entry) ReplaceAll(entry.params, "[" + upload.fileName + "]", result->serverId);
  }
  // The remaining entries keep their ids: when 2 is dropped from 1, 2, 3, the batch goes out as 1
  // and 3, and the reply still points at the right records.
  std::erase_if(batch.entries, [&held](const BatchEntry& e) { return held.count(e.id) > 0; });
  return {held.begin(), held.end()};
}

std::string BatchJson(const std::vector<BatchEntry>& entries) {
  Json monitoring = Json::array();
  for (const BatchEntry& e : entries) {
    Json entry = {{"id", e.id}, {"command", e.command}, {"params", e.params}};
    if (auto staff = StaffJson(e.additionalStaff)) entry["additionalStaff"] = *staff;
    monitoring.push_back(entry);
  }
  // A byte that is no UTF-8 (a form may escape any byte) is replaced rather
  // than failing the whole batch.
  return Json{{"monitoring", monitoring}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The document is escaped twice, so decoding the form body once still leaves it escaped once. The
// stored bodies inside it were unescaped by BuildBatch and carry no further layer from here.
std::string BatchBody(const std::string& json) {
  auto& s = core::State();
  return "UserCode=" + s.SiteIdentity() + "&DeviceName=" + platform::EscapeForServer(s.TabletName.Text()) +
         "&SystemCode=" + s.SystemCode.Text() +
         "&Command=MultiRecordSave&SaveJson=" + platform::EscapeForServer(platform::EscapeForServer(json));
}

BatchOutcome JudgeBatchReply(const std::string& reply, const std::vector<int>& sent, const std::vector<int>& heldBack) {
  BatchOutcome outcome;
  // Parsing without exceptions yields a discarded value for bad text, which is no array either, so
  // broken JSON and a JSON object both end as malformed.
  Json list = Json::parse(reply, nullptr, false);
  if (!list.is_array()) {
    outcome.malformed = true;
    return outcome;
  }
  std::map<int, std::string> results;
  for (const Json& entry : list) {
    int id = EntryId(entry);
    if (id == -1) outcome.critical = true;
    // The first entry for an id wins; a later duplicate does not change its result.
    if (!results.count(id)) results[id] = ResultText(entry);
  }
  // Both id lists are still empty here, so a caller has to look at malformed and critical before
  // it reads an empty failed list as success.
  if (outcome.critical) return outcome;
  // The outcome covers the ids sent and held back, not those in the reply. With 1 and 3 sent, 2
  // held back and a reply of "SUCCESS" for 1 and "" for 3, saved is {1} and failed is {2, 3}; a
  // reply entry for 9 is ignored.
  std::set<int> all(sent.begin(), sent.end());
  all.insert(heldBack.begin(), heldBack.end());
  for (int id : all) {
    bool saved = !Contains(heldBack, id) && results.count(id) && Saved(results[id]);
    (saved ? outcome.saved : outcome.failed).push_back(id);
  }
  return outcome;
}

std::string SubmitErrorText(size_t saved, size_t failed) {
  std::string text;
  if (saved == 1) text = "1 record has been saved successfully.";
  if (saved > 1) text = std::to_string(saved) + " records have been saved successfully.";
  std::string failure;
  if (failed == 1) failure = "1 record failed to save. Please try again or contact support.";
  if (failed > 1) failure = std::to_string(failed) + " records failed to save. Please try again or contact support.";
  // The space goes in only between two sentences, so a text about failures alone does not start
  // with one.
  if (!text.empty() && !failure.empty()) text += " ";
  return text + failure;
}

// Finish comes here with at least one saved record: an empty list is turned away in SubmitRecords,
// and each id lands in either saved or failed.
std::string CompleteText(size_t saved, const std::string& name) {
  if (saved <= 1) return "You have recorded 1 monitoring area for " + name + ".";
  return "You have recorded " + std::to_string(saved) + " monitoring areas for " + name + ".";
}

namespace {

// The state of one submit, shared by the upload and post callbacks so that it lives until the last
// of them is done.
struct Submission {
  Batch batch;
  std::vector<int> heldBack;
  std::string name;
  SubmitHooks hooks;
  platform::Guard owner;
};

void Finish(const std::shared_ptr<Submission>& s, const core::NetworkResponseEvent& e) {
  // Comes before the branches, so each way out unblocks the screen.
  s->hooks.busy(false);
  if (e.isError) {
    core::ShowToast2("Error submitting records", "Please try again.");
    return;
  }
  std::vector<int> sent;
  // Held-back records have already left the entries, so they are passed on separately.
  for (const BatchEntry& entry : s->batch.entries) sent.push_back(entry.id);
  BatchOutcome outcome = JudgeBatchReply(e.response, sent, s->heldBack);
  if (outcome.malformed) {
    platform::DispatchSceneEvent("handleSoftwareError",
                                 platform::MakeParams({{"eventError", "The reply to MultiRecordSave is not JSON###: "},
                                                       {"httpWork", 0},
                                                       {"callType", ""},
                                                       {"screen", core::GetCurrentScreen()}}));
    return;
  }
  if (outcome.critical) {
    core::ShowToast2("Critical Error",
                     "There was a problem submitting recorded items. It is likely that no records have been saved. "
                     "Please try again or contact support.");
    return;
  }
  if (!outcome.failed.empty()) {
    core::ShowToast2("Submit Error", SubmitErrorText(outcome.saved.size(), outcome.failed.size()));
    // With a failure complete() is not called; the component hears only which records it may treat
    // as done.
    if (!outcome.saved.empty()) s->hooks.partlySaved(outcome.saved);
    return;
  }
  core::ShowAnimatedSuccessPopup({.title = "Complete!", .description = CompleteText(outcome.saved.size(), s->name)});
  s->hooks.complete();
}

void Post(const std::shared_ptr<Submission>& s) {
  // The uploads may finish after the owner has gone, and the empty batch below calls the hooks
  // directly.
  if (!platform::Alive(s->owner)) return;
  // "[]" is a valid list without entries, so JudgeBatchReply puts each held-back id among the
  // failed and the usual message follows.
  if (s->batch.entries.empty()) {
    // Nothing could go: every record waits on a picture that did not go up.
    Finish(s, {.response = "[]"});
    return;
  }
  core::SendLinkRequest(
      s->owner,
      {.callType = "Post",
       .method = "POST",
       .url = core::BuildURLString("twCloud"),
       .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept-Language", "en-US"}},
       .body = BatchBody(BatchJson(s->batch.entries)),
       .timeoutMs = kBatchTimeoutMs,
       .resend = false,
       .cover = false},
      [s](const core::NetworkResponseEvent& e) { Finish(s, e); });
}

}  // namespace

void SubmitRecords(const platform::Guard& owner, MultiRecordContext& context, SubmitHooks hooks) {
  if (context.records.empty()) {
    core::ShowSimpleAlert("No records to submit", "There are currently no pending records for " + context.source.name +
                                                      ". Add one or more records and press the Submit button again.");
    return;
  }
  auto s = std::make_shared<Submission>();
  s->batch = BuildBatch(context.records);
  s->name = context.source.name;
  s->hooks = std::move(hooks);
  s->owner = owner;
  // Set before the uploads, so one block spans the pictures and the post; Finish lifts it.
  s->hooks.busy(true);
  if (s->batch.uploads.empty()) return Post(s);
  std::vector<std::string> files;
  // The file order must stay that of the uploads, because the results are matched to them by
  // position.
  for (const BatchUpload& u : s->batch.uploads) files.push_back(u.fileName);
  core::PostNetworkImages(
      owner,
      [s](const std::vector<core::BatchUploadEntry>& results) {
        s->heldBack = ApplyUploads(s->batch, results);
        Post(s);
      },
      "Note", core::State().StaffIndex.Text(), files, "1");
}

}  // namespace multirecord
