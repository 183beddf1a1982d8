#pragma once
// The link to the home's server. A named command with up to ten parameters
// becomes a GET on the command page; a screen's form fields become a POST on
// the save page. Each request carries its own callback and its own resend: a
// request that fails in transport is sent once more unchanged, and a second
// failure of a load ends on the error screen (or, while a multi-record
// context exists, in "handleNetworkError" on the current screen). A second
// failure of a save keeps the screen and what was entered on it: its
// callback hears the failure (`notSaved`) and the user is told that it was
// not saved and can be tried again. A reply with an error status (not 2xx)
// reached the home and is never sent again: a load's callback hears it as a
// failed request, and a save is not saved as above. The callback runs only
// for a completed or failed request, and is dropped when its owner has gone; the request itself, a
// save above all, is never dropped with it. A request whose address would
// carry more than kMaxQueryBytes of query is never sent: its callback hears
// a failure, as for a dropped connection of a load, without the error screen.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/value.h"

namespace core {

struct NetworkResponseEvent {
  bool isError = false;
  std::string response;
  std::string phase = "ended";
  int64_t bytesTransferred = 0;
  int64_t bytesEstimated = 0;
  // A save that failed in transport twice, or that the home answered with
  // an error status: the home did not confirm it, and the screen keeps its
  // entries.
  bool notSaved = false;
  // The HTTP status a reply came with; 0 when none came.
  int status = 0;
};
using NetworkCallback = std::function<void(const NetworkResponseEvent&)>;

// Read only in multi-record mode.
struct MultiRecordData {
  std::string detail, date, time;
};

// The address of a page of the home's server: the base, then the page
// (".aspx" added when it holds no "."), then "?Command=" and the command
// when given, then "?" or "&" and the parameter text when given.
std::string BuildURLString(const std::string& page, const std::string& command = "",
                           const std::string& parameters = "");
// The query of the command page for a command and up to ten parameters.
std::string MakeGetCallParamsString(const std::string& command, const std::vector<std::string>& parameters);
// The base of every page: "http" + UseSSL + "://" + host + ":" + port + "/Tendwick/".
std::string ServerBase();

void MakeNetworkCall(const platform::Guard& owner, NetworkCallback callback, const std::string& command,
                     std::vector<std::string> parameters = {});
// The same for a command sent on the command page that changes the home's
// data: a failure of both attempts keeps the screen, as for a post.
void MakeSaveCall(const platform::Guard& owner, NetworkCallback callback, const std::string& command,
                  std::vector<std::string> parameters = {});
// The most query that an address may carry (what follows its "?"); a field
// of a reply put into the next address can be far longer.
inline constexpr size_t kMaxQueryBytes = size_t{8} * 1024;
// `postData`: the screen's "key=value" pairs joined by "&", values already
// escaped by the screen.
void PostNetworkData(const platform::Guard& owner, NetworkCallback callback, const std::string& postData,
                     const std::string& command, const MultiRecordData& multiRecord = {});
// The same post sent to the server even while a multi-record context
// gathers records: for changes made over the multi-record screen that are
// not a record of the area being recorded (the care review panel's).
void PostNetworkDataDirect(const platform::Guard& owner, NetworkCallback callback, const std::string& postData,
                           const std::string& command);
// The body of a post on the save page: the site fields, then "&" and the
// screen's own fields when there are any.
std::string PostBody(const std::string& postData);
// Forgets the callbacks of every request in flight; the requests finish.
void ClearNetworkCall();

// The connecting cover: blocks every touch while a request runs.
void ShowConnectingIcon();
void HideConnectingIcon();
// A connecting cover, named `name`, not yet put on the stage: it spans the
// whole canvas so that no touch reaches the screen, with the connecting
// picture's top left at (pictureX, pictureY).
platform::DisplayObject NewConnectingCover(const std::string& name, double pictureX, double pictureY);
// Puts such a cover up in `cover`. One that is still topmost on the stage
// stays as it is: a new one would be the same picture, and the screen would
// be painted again for nothing.
void RaiseConnectingCover(platform::DisplayObject& cover, const std::string& name, double pictureX, double pictureY);

// How the offline store answers while the device works offline.
struct OfflineAnswers {
  std::function<std::string(const std::vector<std::string>& commandList)> command;
  std::function<std::string(const std::string& command, const std::string& postData)> post;
  // Answers that need protected storage arrive later: when set and it
  // returns true, it has taken the command and will answer through `reply`
  // (at most once); `command` is then not asked.
  std::function<bool(const std::vector<std::string>& commandList, std::function<void(const std::string&)> reply)> later;
};
void SetOfflineAnswers(OfflineAnswers answers);

// A request kind that the link sends with its own page, headers and body,
// under the same guard, cover, resend and failure rules ("Get" for reports
// and the face check, "Upload" for a picture).
struct LinkRequest {
  std::string callType = "Get";
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  double timeoutMs = 60000;
  bool resend = true;
  bool cover = true;
  std::string uploadFile, uploadField, downloadFile;
  // The download is kept only when it decodes as a picture.
  bool pictureOnly = false;
  bool progress = false;
  // Recorded in NetworkID and forgotten by ClearNetworkCall; the portal
  // link's requests are neither.
  bool cancellable = true;
  // Sets NetworkCallOn while the reply is awaited; picture downloads and
  // batch uploads run beside the screen's own requests and do not.
  bool guard = true;
  // Changes the home's data: after two failed attempts the screen stays,
  // under the "Not Saved" alert, in place of the error screen.
  bool save = false;
};
void SendLinkRequest(const platform::Guard& owner, LinkRequest request, NetworkCallback callback);

// Requests of the link in flight.
int LinkRequestsInFlight();
// Sets NetworkCallOn from the requests that a screen awaits (guarded ones
// with a callback): picture downloads and batch uploads beside them do not
// count, as they do not while they run.
void RecountNetworkCall();

}  // namespace core
