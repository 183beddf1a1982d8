#pragma once
// Report files: the server makes a report as a PDF or Excel file under
// "Reports/" and names it in its reply; the client opens it in the system
// browser. A report that takes a while is asked for again, a second apart.
#include <functional>
#include <string>
#include <vector>

#include "core/link/server_link.h"

namespace core {

// Asks for a report file. `format` "PDF" or "Excel"; up to seven
// parameters. Completion as a command: one resend after a transport
// failure, then the error screen. The site code is sent, never the GUID.
void MakeReportCall(const platform::Guard& owner, const std::string& reportId, const std::string& format,
                    NetworkCallback callback, const std::vector<std::string>& parameters = {});

// The file's path under the reports folder from a reply "SUCCESSç<name>",
// each of its segments escaped; "" when the reply holds no "SUCCESSç" or
// the name would leave the folder (a segment "..", ".", or empty).
std::string ReportFileName(const std::string& reply);

struct ReportOptions {
  std::string reportId;
  std::string format = "PDF";
  std::vector<std::string> parameters;
  // Further requests after the first while the file is not ready.
  int retries = 5;
  double retryDelayMs = 1000;
  // Told with the address opened, or with "" after "Report Generation
  // Failed" was shown.
  std::function<void(const std::string& url)> done;
};

// Asks for a report until its file is named (at most 1 + retries requests,
// `retryDelayMs` apart) while a fading cover "Preparing your report..." is
// shown, then opens the file in the system browser.
void GenerateReport(const platform::Guard& owner, ReportOptions options);

}  // namespace core
