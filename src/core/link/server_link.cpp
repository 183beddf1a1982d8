#include "core/link/server_link.h"

#include <map>

#include "core/state/hold.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "platform/display.h"
#include "platform/http.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/stage.h"

namespace theme = core::theme;

namespace core {
namespace {

struct Pending {
  LinkRequest request;
  platform::Guard owner;
  NetworkCallback callback;
  int attempt = 1;
  platform::RequestId id = 0;
};

struct LinkState {
  uint64_t next = 1;
  std::map<uint64_t, Pending> pending;
  // Of the pending requests, those that want the connecting cover and those
  // whose reply a screen awaits: kept as counts, so that a reply's arrival
  // costs the same however many requests are in flight.
  int covers = 0, awaited = 0;
  platform::DisplayObject cover;
  OfflineAnswers offline;
  platform::Lifetime life;
};
LinkState& L() {
  static auto* l = new LinkState;
  return *l;
}

void Tally(const Pending& p, int step) {
  L().covers += p.request.cover ? step : 0;
  L().awaited += p.callback != nullptr && p.request.guard ? step : 0;
}

void Add(uint64_t key, Pending p) {
  Tally(p, 1);
  L().pending[key] = std::move(p);
}

// Takes a request out of those pending.
Pending Take(std::map<uint64_t, Pending>::iterator it) {
  Tally(it->second, -1);
  Pending p = std::move(it->second);
  L().pending.erase(it);
  return p;
}

bool AnyCoverWanted() { return L().covers > 0; }

void UpdateGuard(bool coverToo = true) {
  State().NetworkCallOn = L().awaited > 0;
  if (coverToo && !AnyCoverWanted()) HideConnectingIcon();
}

void Fail(uint64_t key, const std::string& description) {
  auto it = L().pending.find(key);
  if (it == L().pending.end()) return;
  std::string callType = Take(it).request.callType;
  UpdateGuard();
  auto problem = platform::MakeParams(
      {{"eventError", "The error is " + description}, {"httpWork", 1}, {"callType", callType}, {"screen", "httpwork"}});
  if (State().multiRecordContext) {
    platform::DispatchSceneEvent("handleNetworkError", problem);
    return;
  }
  platform::GotoScene("problem", {.effect = platform::Effect::SlideLeft, .time = 800, .params = problem});
}

// A request that ends in failure with its screen kept: the guard and the
// cover go, its callback hears `failure`, and when the screen says nothing
// the link gives `alert`.
void FailedOnScreen(uint64_t key, NetworkResponseEvent failure, void (*alert)()) {
  auto it = L().pending.find(key);
  if (it == L().pending.end()) return;
  Pending done = Take(it);
  UpdateGuard();
  ReleaseAllHolds();
  if (platform::Alive(done.owner) && done.callback) done.callback(failure);
  if (!ShownDialog()) alert();
}

// A save that failed twice: the screen stays as it is, with what was
// entered, and can be left or the save tried again. Its callback hears the
// failure (a screen clears its own marks of a save in progress); when it
// says nothing, the link says that nothing was saved.
void SaveFailed(uint64_t key, const std::string& description) {
  FailedOnScreen(key, {.isError = true, .response = description, .notSaved = true}, ShowNotSavedAlert);
}

// A load that the home answered with an error status: the screen stays and
// hears a failed request, as for a page of the home's errors; when it says
// nothing, the link gives the network alert, and nothing is left blocking.
// A record form over the multi-record screen is closed by that screen, as
// after a load lost in transport.
void LoadRefused(uint64_t key, const platform::HttpEvent& event) {
  if (State().multiRecordContext) return Fail(key, event.response);
  FailedOnScreen(key, {.isError = true, .response = event.response, .status = event.status}, ShowNetworkAlert);
}

void Send(uint64_t key);

void Completed(uint64_t key, const platform::HttpEvent& event) {
  auto it = L().pending.find(key);
  if (it == L().pending.end()) return;
  Pending& p = it->second;
  if (event.isError) {
    // A reply with an error status reached the home, which failed or
    // refused it: it is not sent again, since a save that the home filed
    // before it failed would be filed twice.
    bool answered = event.status != 0;
    if (p.attempt == 1 && p.request.resend && !answered) {
      p.attempt = 2;
      Send(key);
      return;
    }
    if (answered && p.request.resend && !p.request.save) return LoadRefused(key, event);
    if (!p.request.resend) {
      // Uploads hand their failure to the caller, which keeps a branch for it.
      Pending done = Take(it);
      UpdateGuard();
      if (platform::Alive(done.owner) && done.callback)
        done.callback({.isError = true, .response = event.response, .status = event.status});
      return;
    }
    if (p.request.save) return SaveFailed(key, event.response);
    Fail(key, event.response);
    return;
  }
  NetworkResponseEvent reply{.isError = false,
                             .response = event.response,
                             .phase = event.phase,
                             .bytesTransferred = event.bytesTransferred,
                             .bytesEstimated = event.bytesEstimated,
                             .status = event.status};
  if (event.phase != "ended") {
    // Progress of an upload or download: the request goes on.
    if (platform::Alive(p.owner) && p.callback) p.callback(reply);
    return;
  }
  Pending done = Take(it);
  // The cover comes down after the callback, not before: a screen that
  // sends its next command from the callback keeps the cover that is up
  // (the same picture), and the screen is not painted again for nothing.
  UpdateGuard(false);
  // Also when the callback throws: a cover left up would keep every touch
  // from the error screen.
  struct HideAfter {
    ~HideAfter() {
      if (!AnyCoverWanted()) HideConnectingIcon();
    }
  } hideAfter;
  if (State().Suspended.NumberOr(0) == 0 && platform::Alive(done.owner) && done.callback) done.callback(reply);
}

void Send(uint64_t key) {
  auto it = L().pending.find(key);
  if (it == L().pending.end()) return;
  const LinkRequest& r = it->second.request;
  platform::HttpRequest http{.method = r.method,
                             .url = r.url,
                             .headers = r.headers,
                             .body = r.body,
                             .timeoutMs = r.timeoutMs,
                             .uploadFile = r.uploadFile,
                             .uploadField = r.uploadField,
                             .downloadFile = r.downloadFile,
                             .pictureOnly = r.pictureOnly,
                             .progress = r.progress};
  it->second.id =
      platform::SendHttp(L().life.guard(), std::move(http), [key](const platform::HttpEvent& e) { Completed(key, e); });
  if (r.cancellable) State().NetworkID = static_cast<double>(it->second.id);
}

std::string Escaped(const Value& v) { return platform::EscapeForServer(v.Text()); }

}  // namespace

std::string ServerBase() {
  auto& s = State();
  return "http" + s.UseSSL.Text() + "://" + s.IPAddress.Text() + ":" + s.PortNumber.Text() + "/Tendwick/";
}

std::string BuildURLString(const std::string& page, const std::string& command, const std::string& parameters) {
  std::string url = ServerBase() + page;
  if (page.find('.') == std::string::npos) url += ".aspx";
  if (!command.empty()) url += "?Command=" + command;
  if (!parameters.empty()) url += (command.empty() ? "?" : "&") + parameters;
  return url;
}

std::string MakeGetCallParamsString(const std::string& command, const std::vector<std::string>& parameters) {
  auto& s = State();
  std::string q = "UCode=" + s.SiteIdentity() + "&DevCode=" + Escaped(s.TabletName) +
                  "&SysCode=" + s.SystemCode.Text() + "&CSGID=" + s.CSGID.Text() +
                  "&VersionNum=" + Escaped(s.VersionNumber) + "&TabletName=" + Escaped(s.TabletName) +
                  "&Command=" + command;
  for (size_t i = 0; i < 10; ++i)
    q += "&Param" + std::to_string(i + 1) + "=" +
         (i < parameters.size() ? platform::EscapeForServer(parameters[i]) : std::string());
  return q;
}

// The query of an address: what follows its "?".
size_t QueryBytes(const std::string& url) {
  size_t at = url.find('?');
  return at == std::string::npos ? 0 : url.size() - at - 1;
}

void SendLinkRequest(const platform::Guard& owner, LinkRequest request, NetworkCallback callback) {
  if (QueryBytes(request.url) > kMaxQueryBytes) {
    // Too long to send (a field of a reply put into the address): a failed
    // request, heard after the caller has returned, as every reply is.
    platform::After(owner, 0, [owner, callback = std::move(callback)] {
      if (platform::Alive(owner) && callback) callback({.isError = true, .response = "address too long"});
    });
    return;
  }
  uint64_t key = L().next++;
  bool cover = request.cover;
  bool guard = request.guard;
  Add(key, Pending{std::move(request), owner, std::move(callback)});
  if (guard) State().NetworkCallOn = true;
  if (cover) ShowConnectingIcon();
  Send(key);
}

namespace {

void CommandCall(const platform::Guard& owner, NetworkCallback callback, const std::string& command,
                 std::vector<std::string> parameters, bool save) {
  parameters.resize(10);
  if (State().WorkingOffline.NumberOr(0) != 0) {
    std::vector<std::string> list{command};
    list.insert(list.end(), parameters.begin(), parameters.end());
    State().NetworkCallOn = false;
    auto reply = [owner, callback](const std::string& answer) {
      if (platform::Alive(owner) && callback) callback({.isError = false, .response = answer});
    };
    if (L().offline.later && L().offline.later(list, reply)) return;
    reply(L().offline.command ? L().offline.command(list) : "");
    return;
  }
  SendLinkRequest(owner,
                  {.callType = "Get",
                   .method = "GET",
                   .url = ServerBase() + "TWResponse.aspx?" + MakeGetCallParamsString(command, parameters),
                   .timeoutMs = 60000,
                   .save = save},
                  std::move(callback));
}

}  // namespace

void MakeNetworkCall(const platform::Guard& owner, NetworkCallback callback, const std::string& command,
                     std::vector<std::string> parameters) {
  CommandCall(owner, std::move(callback), command, std::move(parameters), false);
}

void MakeSaveCall(const platform::Guard& owner, NetworkCallback callback, const std::string& command,
                  std::vector<std::string> parameters) {
  CommandCall(owner, std::move(callback), command, std::move(parameters), true);
}

void PostNetworkData(const platform::Guard& owner, NetworkCallback callback, const std::string& postData,
                     const std::string& command, const MultiRecordData& multiRecord) {
  auto& s = State();
  std::string body = PostBody(postData);
  if (s.multiRecordContext) {
    // Gathered into the pending record; nothing is sent. The card shows the
    // date and time the form gave, and a missing one as nothing, never as a
    // made-up value.
    s.multiRecordContext->UpdatePendingRecord(command, body, multiRecord.detail,
                                              multiRecord.date + " " + multiRecord.time);
    platform::DispatchSceneEvent("addRecord");
    return;
  }
  PostNetworkDataDirect(owner, std::move(callback), postData, command);
}

void PostNetworkDataDirect(const platform::Guard& owner, NetworkCallback callback, const std::string& postData,
                           const std::string& command) {
  auto& s = State();
  std::string body = PostBody(postData);
  if (s.WorkingOffline.NumberOr(0) != 0) {
    std::string answer = L().offline.post ? L().offline.post(command, "&" + postData) : "";
    s.NetworkCallOn = false;
    if (platform::Alive(owner) && callback) callback({.isError = false, .response = answer});
    return;
  }
  SendLinkRequest(owner,
                  {.callType = "Post",
                   .method = "POST",
                   .url = ServerBase() + "twSave2.aspx?Command=" + command,
                   .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept-Language", "en-US"}},
                   .body = body,
                   .timeoutMs = 60000,
                   .save = true},
                  std::move(callback));
}

std::string PostBody(const std::string& postData) {
  auto& s = State();
  std::string body =
      "SiteCode=" + s.SiteIdentity() + "&DeviceName=" + Escaped(s.TabletName) + "&SystemCode=" + s.SystemCode.Text();
  if (!postData.empty()) body += "&" + postData;
  return body;
}

void ClearNetworkCall() {
  // The requests finish unseen; nothing of them is left blocking the screen.
  for (auto& [key, p] : L().pending) {
    if (!p.request.cancellable) continue;
    Tally(p, -1);
    p.callback = nullptr;
    p.request.cover = false;
  }
  HideConnectingIcon();
  State().NetworkCallOn = false;
}

platform::DisplayObject NewConnectingCover(const std::string& name, double pictureX, double pictureY) {
  platform::DisplayObject cover = platform::NewGroup();
  platform::DisplayObject block = platform::NewRect(platform::kCanvasWidth / 2, platform::kCanvasHeight / 2,
                                                    platform::kCanvasWidth, platform::kCanvasHeight);
  block.SetFill(platform::Color::Clear()).SetStroke(theme::kBoxLine, 1);
  block.OnTouch([](const platform::TouchEvent&) { return true; });
  block.OnTap([](const platform::TouchEvent&) { return true; });
  cover.Insert(block);
  platform::DisplayObject picture = platform::NewImage("Images/connecting.png");
  picture.SetAnchor(0, 0).SetPosition(pictureX, pictureY);
  cover.Insert(picture);
  cover.SetName(name);
  return cover;
}

void RaiseConnectingCover(platform::DisplayObject& cover, const std::string& name, double pictureX, double pictureY) {
  platform::DisplayObject root = platform::StageRoot();
  if (cover.Exists() && cover.Parent() == root && root.Child(root.NumChildren() - 1) == cover) return;
  cover.Remove();
  cover = NewConnectingCover(name, pictureX, pictureY);
}

void ShowConnectingIcon() { RaiseConnectingCover(L().cover, "connecting", 80, 10); }

void HideConnectingIcon() {
  L().cover.Remove();
  L().cover = platform::DisplayObject();
}

void SetOfflineAnswers(OfflineAnswers answers) { L().offline = std::move(answers); }

int LinkRequestsInFlight() { return static_cast<int>(L().pending.size()); }

void RecountNetworkCall() { UpdateGuard(false); }

}  // namespace core
