#include "caremanagers/opened_document.h"

#include "core/link/server_link.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/text_helpers.h"
#include "platform/device.h"

namespace caremanagers {
using namespace core;

bool IsBrowserAddress(const std::string& address) {
  std::string start = LowerCase(address.substr(0, 8));
  return start.rfind("https://", 0) == 0 || start.rfind("http://", 0) == 0;
}

void OpenLibraryDocument(const platform::Guard& owner, const LibraryDocument& document) {
  NativeReplaceQuestion(owner, "Open Document?",
                        "Do you want to try and view the document " + document.DocumentName + "?",
                        [owner, document](const DialogAnswer& answer) {
                          if (answer.index != 1) return;
                          MakeNetworkCall(owner,
                                          [document](const NetworkResponseEvent& e) {
                                            // Only the account marker counts: any other reply is taken as logged.
                                            if (e.response.find("User Not Active") != std::string::npos) return;
                                            if (!IsBrowserAddress(document.WebPath)) return;
                                            State().CameraLoaded = 1;
                                            platform::OpenInBrowser(document.WebPath);
                                          },
                                          "OpenedDocument", {document.DocID, State().StaffIndex.Text()});
                        });
}

}  // namespace caremanagers
