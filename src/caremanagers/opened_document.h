#pragma once
// Opening a document of the home's library: the person is asked first, the
// server logs who opened which document (OpenedDocument), and only then does
// the document's address go to the system browser. Document lists anywhere
// in the client open documents this way.
#include <string>

#include "platform/lifetime.h"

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

}  // namespace caremanagers
