#pragma once
// Opening a document of the home's library: the person is asked first, the
// server logs who opened which document (OpenedDocument), and only then does
// the document's address go to the system browser. Document lists anywhere
// in the client open documents this way.
#include <functional>
#include <string>

#include "core/toolkit/replies.h"
#include "platform/lifetime.h"
#include "platform/value.h"

namespace caremanagers {

struct LibraryDocument {
  std::string DocID;  // or the reference of a message or review that links it
  std::string DocumentName;
  std::string WebPath;  // the address the server gave
};

// Asks "Open Document?", logs the opening under the signed-in person and
// opens the address. An account that is no longer active opens nothing and
// is not told; an address that is not http or https is never opened.
void OpenLibraryDocument(const platform::Guard& owner, const LibraryDocument& document);

// True for an http or https address, the only kind given to the browser.
bool IsBrowserAddress(const std::string& address);
// An address the server gave, made ready for the browser: one without a
// scheme ("www.home.example/policy.pdf") is taken as https; one with
// another scheme than http or https gives "", which opens nothing.
std::string WithBrowserScheme(const std::string& address);

// One document of a document list (GetDocumentList), in the order of its
// columns. The password arrives in clear in the list: it is kept in memory
// only, for the password prompt to compare with what is typed, and never
// shown, logged or written anywhere.
struct DocumentRow {
  std::string DocID, DocumentName, Description, Category, LinkedClient, WebPath, PasswordToOpen;
  static DocumentRow From(const core::Row& row);
  // The row as the password prompt takes it (its `data` parameter), and back.
  platform::Params AsParams() const;
  static DocumentRow FromParams(const platform::Params& params);
};

// Opens a document of a list as every list does: an address that is not
// http or https gives an alert and opens nothing; a document without a
// password of its own is asked for and logged (OpenLibraryDocument); one
// with a password is handed to `showPrompt`, which shows the password
// prompt over the list.
void OpenDocumentOfList(const platform::Guard& owner, const DocumentRow& document,
                        const std::function<void()>& showPrompt);

// The prompt's way, once the right password was typed: the opening is
// logged without waiting for the answer, and the address opens at once
// (only an http or https one).
void OpenUnlockedDocument(const DocumentRow& document);

}  // namespace caremanagers
