#include "core/link/reports.h"

#include <memory>

#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/http.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "platform/transition.h"

namespace core {
namespace {

constexpr std::string_view kSuccess = "SUCCESSç";

// A segment of a path as an address carries it: the unreserved characters
// as they are, every other byte as "%" and two hex digits.
std::string EscapedSegment(std::string_view segment) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : segment) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                 c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string ReportQuery(const std::string& reportId, const std::string& format,
                        const std::vector<std::string>& parameters) {
  auto& s = State();
  std::string tablet = platform::EscapeForServer(s.TabletName.Text());
  std::string q = "UCode=" + s.SiteCode.Text() + "&DevCode=" + tablet + "&SysCode=" + s.SystemCode.Text() +
                  "&VersionNum=" + platform::EscapeForServer(s.VersionNumber.Text()) + "&TabletName=" + tablet +
                  "&ReportID=" + reportId + "&RepFormat=" + format;
  for (size_t i = 0; i < 7; ++i)
    q += "&Param" + std::to_string(i + 1) + "=" +
         (i < parameters.size() ? platform::EscapeForServer(parameters[i]) : std::string());
  return q;
}

// The cover shown while the server prepares the file: the screen dimmed and
// one line of text, fading in.
platform::DisplayObject PreparingCover() {
  platform::DisplayObject cover = platform::NewGroup();
  cover.Insert(FadeScreen());
  platform::DisplayObject text = platform::NewText({.text = "Preparing your report...",
                                                    .x = 512,
                                                    .y = 384,
                                                    .font = "Poppins-SemiBold",
                                                    .size = 28,
                                                    .align = platform::Align::Center,
                                                    .color = platform::colors::kWhite});
  cover.Insert(text);
  // In the screen's view, so that it goes with the screen that asked.
  if (platform::Scene* scene = platform::CurrentScene()) scene->View().Insert(cover);
  cover.SetAlpha(0);
  platform::TransitionTo(cover, {.alpha = 1, .time = 300});
  return cover;
}

struct ReportRun {
  ReportOptions options;
  platform::Guard owner;
  platform::DisplayObject cover;
  int requests = 0;
};

void Ask(const std::shared_ptr<ReportRun>& run) {
  ++run->requests;
  MakeReportCall(
      run->owner, run->options.reportId, run->options.format,
      [run](const NetworkResponseEvent& e) {
        std::string name = ReportFileName(e.response);
        if (!name.empty()) {
          run->cover.Remove();
          std::string url = ServerBase() + "Reports/" + name;
          platform::OpenInBrowser(url);
          if (run->options.done) run->options.done(url);
          return;
        }
        if (run->requests <= run->options.retries) {
          platform::After(run->owner, run->options.retryDelayMs, [run] { Ask(run); });
          return;
        }
        run->cover.Remove();
        ShowSimpleAlert("Report Generation Failed", "Your report did not generate correctly.");
        if (run->options.done) run->options.done("");
      },
      run->options.parameters);
}

}  // namespace

void MakeReportCall(const platform::Guard& owner, const std::string& reportId, const std::string& format,
                    NetworkCallback callback, const std::vector<std::string>& parameters) {
  // Reports have no offline answer: they always go to the server.
  SendLinkRequest(owner,
                  {.callType = "Get",
                   .method = "GET",
                   .url = ServerBase() + "TWReports.aspx?" + ReportQuery(reportId, format, parameters),
                   .timeoutMs = 60000},
                  std::move(callback));
}

std::string ReportFileName(const std::string& reply) {
  size_t at = reply.find(kSuccess);
  if (at == std::string::npos) return "";
  std::string rest = reply.substr(at + kSuccess.size());
  std::string name = rest.substr(0, rest.find("ç"));
  // The name may lead into a folder under the reports folder, never out of
  // it: no segment may be empty, "." or "..", and no backslash may stand in
  // for a slash. Each segment is escaped, so that no character of the name
  // changes what the address asks for.
  if (name.empty() || name.find('\\') != std::string::npos) return "";
  std::string path;
  for (size_t from = 0;;) {
    size_t slash = name.find('/', from);
    std::string segment = name.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
    if (segment.empty() || segment == "." || segment == "..") return "";
    for (unsigned char c : segment)
      if (c < ' ' || c == 0x7F) return "";
    path += (path.empty() ? "" : "/") + EscapedSegment(segment);
    if (slash == std::string::npos) return path;
    from = slash + 1;
  }
}

void GenerateReport(const platform::Guard& owner, ReportOptions options) {
  auto run = std::make_shared<ReportRun>();
  run->options = std::move(options);
  run->owner = owner;
  run->cover = PreparingCover();
  Ask(run);
}

}  // namespace core
