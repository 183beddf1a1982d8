/*
 * Sends commands to the portal page and turns its text replies into rows. PortalCall builds a form
 * body and goes through PostNetworkData, which raises a cover, hands the request to the shared
 * link and lowers the cover after the reply's callback. The cover and the count of posts are one
 * process-wide state, shared by requests from different screens. PortalRows and PortalCompleted
 * use none of it and only read a reply's text.
 */
#include "core/link/portal.h"

#include "core/link/server_link.h"
#include "core/state/hold.h"
#include "core/state/session.h"
#include "core/toolkit/replies.h"
#include "platform/display.h"
#include "platform/http.h"
#include "platform/lifetime.h"
#include "platform/stage.h"

namespace core::portal {
namespace {

// The search resumes behind the inserted text, so "&amp;amp;" becomes "&amp;" and not "&". `from`
// must not be empty, since an empty string matches everywhere.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

// The pieces between separators, empty ones kept, except one after a
// trailing separator.
std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, std::string_view sep) {
  // Views into `text`, which must outlive them.
  std::vector<std::string_view> pieces;
  size_t from = 0;
  // After a trailing separator `from` equals the length, the next find fails and nothing is added:
  // "a||b" gives "a", "", "b", while "a|" gives only "a".
  while (from <= text.size()) {
    size_t at = text.find(sep, from);
    if (at == std::string_view::npos) {
      if (from < text.size()) pieces.push_back(text.substr(from));
      break;
    }
    pieces.push_back(text.substr(from, at - from));
    from = at + sep.size();
  }
  return pieces;
}

// The HTTP client's usual time-out, for a page that sets none of its own.
constexpr double kClientDefaultTimeoutMs = 30000;

struct PortalState {
  platform::DisplayObject cover;
  // Posts begun, so that a reply's callback can tell whether it posted again.
  uint64_t posted = 0;
  // Owns the link's handler, so that the cover goes even when the screen
  // that asked has gone.
  platform::Lifetime life;
};
PortalState& P() {
  // Never deleted, so that a callback running late in the program's exit still finds it.
  static auto* p = new PortalState;
  return *p;
}

}  // namespace

void PostNetworkData(const platform::Guard& owner, NetworkCallback callback, const std::string& postData,
                     const std::string& command) {
  auto& s = State();
  std::string body = "IDCode=" + platform::EscapeForServer(s.GUID.Text()) +
                     "&DeviceName=" + platform::EscapeForServer(s.TabletName.Text()) +
                     "&SystemCode=" + s.SystemCode.Text();
  if (!postData.empty()) body += "&" + postData;
  ++P().posted;
  ShowPortalCover();
  // With `resend` off the link passes a transport failure to this handler instead of going to the
  // error screen. With `cancellable` off ClearNetworkCall leaves the handler in place; without it
  // nothing would lower the cover.
  SendLinkRequest(P().life.guard(),
                  {.callType = "Post",
                   .method = "POST",
                   .url = ServerBase() + "PortalResponse.aspx?Command=" + command,
                   .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept-Language", "en-US"}},
                   .body = body,
                   .timeoutMs = kClientDefaultTimeoutMs,
                   .resend = false,
                   .cover = false,
                   .cancellable = false},
                  [owner, callback = std::move(callback)](const NetworkResponseEvent& e) {
                    // The cover comes down after the callback, even one that
                    // throws, unless the callback has posted again and so
                    // keeps it up.
                    struct HideAfter {
                      // Taken before the callback runs: if that posts again, the count goes from 1
                      // to 2, say, and the cover stays for the new request.
                      uint64_t posted = P().posted;
                      ~HideAfter() {
                        if (P().posted == posted) HidePortalCover();
                      }
                    } hideAfter;
                    if (!platform::Alive(owner) || !callback) return;
                    callback(e);
                  });
}

void PortalCall(const platform::Guard& owner, const std::string& command, const PortalPairs& pairs,
                std::function<void(const std::string& reply)> reply, std::function<void()> failed) {
  std::string body = "guid=" + platform::EscapeForServer(State().GUID.Text());
  // Only values are escaped, so a key must already be fit for a form body.
  for (const auto& [key, value] : pairs) body += "&" + key + "=" + platform::EscapeForServer(value);
  // The qualifier tells this from core's PostNetworkData, which accepts the same four arguments
  // but posts to the save page.
  portal::PostNetworkData(
      owner, Holding([reply = std::move(reply), failed = std::move(failed)](const NetworkResponseEvent& e) {
        if (!ReplyIsUsable(e)) {
          // Released first, so that `failed` finds the screen free.
          ReleaseAllHolds();
          if (failed) failed();
          return;
        }
        if (reply) reply(e.response);
      }),
      body, command);
}

Rows PortalRows(std::string_view reply, bool angles) {
  return PortalRows(reply, angles ? Entities::AmpAndAngles : Entities::Amp);
}

Rows PortalRows(std::string_view reply, Entities entities) {
  std::string text(reply);
  // Decoded before the angles, so with AmpAndAngles "&amp;lt;" ends as "<".
  if (entities != Entities::Angles) ReplaceAll(text, "&amp;", "&");
  if (entities != Entities::Amp) {
    ReplaceAll(text, "&lt;", "<");
    ReplaceAll(text, "&gt;", ">");
  }
  // Unescaped before the cut, so a separator that arrives percent-encoded cuts too.
  text = platform::Unescape(text);
  Rows rows;
  if (text.empty()) return rows;
  for (std::string_view piece : SplitKeepingEmpty(text, "|")) {
    std::vector<std::string> fields;
    // The empty piece in "a||b" becomes a row without fields.
    for (std::string_view f : SplitKeepingEmpty(piece, "\xC2\xAC")) fields.emplace_back(f);
    rows.Add(Row(std::move(fields)));
  }
  return rows;
}

bool PortalCompleted(std::string_view reply) { return reply.find("Completed") != std::string_view::npos; }

void ShowPortalCover() { RaiseConnectingCover(P().cover, "portalConnecting", 0, 0); }

void HidePortalCover() {
  // Shows are not counted: one call takes the cover down however many came before.
  P().cover.Remove();
  P().cover = platform::DisplayObject();
}

}  // namespace core::portal
