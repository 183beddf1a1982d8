#pragma once
// The one path of every save: it asks (or not), posts, judges the reply and
// tells the outcome. A screen supplies its checks, its body and what
// follows success; the screen base's ConfirmAndSave and the editor frame's
// Save go through it, and so do a panel or a step that screens share, with
// the guard of what owns it. A post whose reply is read rather than judged
// (a list asked for by a post) goes through it too, with `accepted` taking
// every reply that came and `onSaved` reading it. It is defined beside the
// screen base (screen.cpp).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/link/server_link.h"
#include "platform/lifetime.h"

namespace core {

struct SaveOptions {
  // The question asked first, with its answers (none given: "Yes" then
  // "No"; the first goes on); no title means no question.
  std::string questionTitle, questionText;
  std::vector<std::string> questionAnswers;
  std::string command;
  std::string postData;  // the screen's own fields, escaped (NetworkParamsBuilder)
  MultiRecordData multiRecord;
  // Sent to the server even while a multi-record context gathers records
  // (PostNetworkDataDirect): a change that is no record of the area.
  bool direct = false;
  // Sent as a command with these parameters (MakeSaveCall), for a save that
  // the home takes on its command page, rather than posted.
  std::optional<std::vector<std::string>> parameters;
  // Sent on the manager portal's page (portal::PostNetworkData), which
  // knows the caller by its site identity, rather than the save page.
  bool portal = false;
  // Navigation is held from the post until its reply has come, whatever it
  // says.
  bool holds = false;
  // A web page gets the network alert, as a load's does (ReplyIsUsable),
  // and goes no further; otherwise it is judged, and refused, as any reply
  // without the success word.
  bool pageIsNoReply = false;
  // A refused account's reply goes to the screen's own judgement as any
  // other, for a post made where nobody is signed in to the home yet (a
  // device being set up, an administrator signing in).
  bool accountIsReply = false;
  // Any of these words in the reply means the save was accepted, unless it
  // is denied there or the reply is a web page (SaysSuccess).
  std::vector<std::string> successWords = {"SUCCESS"};
  // Judges the reply in place of the success words, for a save whose reply
  // has no word of its own (SaysNoFailure) or must be read (an id, JSON).
  std::function<bool(const std::string& reply)> accepted;
  // The notice after a save (none without a title), whether it is an alert
  // that stays until it is touched rather than a short notice, and whether
  // the screen then steps back.
  std::string savedTitle = "Records Saved";
  std::string savedText = "Your records have been saved.";
  bool savedStays = false;
  bool goBack = true;
  std::function<void(const std::string& reply)> onSaved;
  // Told when the save is refused; what was entered stays for another try.
  std::string failedTitle = "Unkown Error";
  std::string failedText = "There was an unkown error saving your record.  Please contact support.";
  // Words the refusal's text from the reply (QuotedReply), in place of
  // failedText.
  std::function<std::string(const std::string& reply)> failedTextFor;
  // What the screen does with a refusal that it words itself, in place of
  // the alert: the reply as it came (a web page too, unless pageIsNoReply).
  std::function<void(const std::string& reply)> onRefused;
  // After any failure: the request's (its alert given by the reply reader)
  // or the home's refusal.
  std::function<void()> onFailed;
  // What the screen says when no reply came (the request failed in
  // transport), in place of the network or "Not Saved" alert; onFailed
  // follows. The link still says "Not Saved" for a lost save when this
  // shows nothing.
  std::function<void()> onNoReply;
};

// The refusal that most saves give.
inline constexpr const char* kUnknownErrorTitle = "unknown Error";
inline constexpr const char* kUnknownErrorText =
    "There was an unknown error saving your record.  Please contact support.";

// Asks, posts and judges the reply, all while `owner` lives.
void ConfirmAndSave(const platform::Guard& owner, SaveOptions options);

// A post whose reply is read rather than judged: every reply that came, and
// is neither a refused account nor a web page, goes to `read`; nothing is
// told and the screen stays.
SaveOptions ReadingPost(std::string command, std::string postData, std::function<void(const std::string& reply)> read);

}  // namespace core
