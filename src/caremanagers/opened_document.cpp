/*
 * Turns a library document into a logged opening in the system browser, along two paths.
 * OpenDocumentOfList sends a document without a password to OpenLibraryDocument, which asks, logs
 * and opens in nested callbacks; one with a password goes to the prompt, and OpenUnlockedDocument
 * does the rest. Both paths test the address just before the browser call and set CameraLoaded
 * ahead of it. AsParams and FromParams carry a row to the prompt and back through the same seven
 * keys.
 */
#include "caremanagers/opened_document.h"

#include <cctype>

#include "core/link/server_link.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/text_helpers.h"
#include "platform/device.h"

namespace caremanagers {
using namespace core;

bool IsBrowserAddress(const std::string& address) {
  std::string start = LowerCase(address.substr(0, 8));
  return start.rfind("https://", 0) == 0 || start.rfind("http://", 0) == 0;
}

std::string WithBrowserScheme(const std::string& address) {
  std::string text = trim(address);
  if (text.empty()) return "";
  if (IsBrowserAddress(text)) return text;
  // A scheme is letters, digits, "+", "-" or "." after a first letter, then
  // ":" not followed by a digit (a host and its port has no scheme).
  size_t colon = text.find(':');
  bool schemed = colon != std::string::npos && colon > 0 && std::isalpha(static_cast<unsigned char>(text[0]));
  for (size_t i = 1; schemed && i < colon; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    schemed = std::isalnum(c) || c == '+' || c == '-' || c == '.';
  }
  if (schemed && colon + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[colon + 1]))) schemed = false;
  if (schemed) return "";
  while (!text.empty() && text.front() == '/') text.erase(0, 1);
  return text.empty() ? "" : "https://" + text;
}

void OpenLibraryDocument(const platform::Guard& owner, const LibraryDocument& document) {
  // The callbacks run after this function has returned, so they hold copies of the guard and the
  // document, not references.
  NativeReplaceQuestion(owner, "Open Document?",
                        "Do you want to try and view the document " + document.DocumentName + "?",
                        [owner, document](const DialogAnswer& answer) {
                          if (answer.index != 1) return;
                          MakeNetworkCall(owner,
                                          [document](const NetworkResponseEvent& e) {
                                            // Only the account marker counts: any other reply is taken as logged.
                                            if (core::IsAccountRefused(e.response)) return;
                                            // Callers can come here without passing
                                            // OpenDocumentOfList, so the address is tested on this
                                            // path too.
                                            if (!IsBrowserAddress(document.WebPath)) return;
                                            State().CameraLoaded = 1;
                                            platform::OpenInBrowser(document.WebPath);
                                          },
                                          "OpenedDocument", {document.DocID, State().StaffIndex.Text()});
                        });
}

// Columns count from 1 here, and the values fill the fields in the order they are declared: moving
// a field in DocumentRow means moving its column here and its key in FromParams.
DocumentRow DocumentRow::From(const Row& r) { return {r[1], r[2], r[3], r[4], r[5], r[6], r[7]}; }

platform::Params DocumentRow::AsParams() const {
  return platform::MakeParams({{"DocID", DocID},
                               {"DocumentName", DocumentName},
                               {"Description", Description},
                               {"Category", Category},
                               {"LinkedClient", LinkedClient},
                               {"WebPath", WebPath},
                               {"PasswordToOpen", PasswordToOpen}});
}

DocumentRow DocumentRow::FromParams(const platform::Params& p) {
  auto f = [&](const char* key) { return platform::Field(p, key).Text(); };
  return {f("DocID"),        f("DocumentName"), f("Description"),   f("Category"),
          f("LinkedClient"), f("WebPath"),      f("PasswordToOpen")};
}

void OpenDocumentOfList(const platform::Guard& owner, const DocumentRow& doc, const std::function<void()>& showPrompt) {
  // The address is tested before the password, so nobody is asked to unlock a document that could
  // not be opened afterwards.
  if (!IsBrowserAddress(doc.WebPath)) {
    ShowSimpleAlert("Document Not Available",
                    "This document cannot be opened on this device.  Please contact support.");
    return;
  }
  if (doc.PasswordToOpen.empty())
    return OpenLibraryDocument(owner, {.DocID = doc.DocID, .DocumentName = doc.DocumentName, .WebPath = doc.WebPath});
  showPrompt();
}

void OpenUnlockedDocument(const DocumentRow& doc) {
  // The log's answer changes nothing, so nobody waits for it or reads it.
  MakeNetworkCall(platform::Guard(), nullptr, "OpenedDocument", {doc.DocID, State().StaffIndex.Text()});
  if (!IsBrowserAddress(doc.WebPath)) return;
  State().CameraLoaded = 1;
  platform::OpenInBrowser(doc.WebPath);
}

}  // namespace caremanagers
