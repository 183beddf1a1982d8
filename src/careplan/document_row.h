#pragma once
// One document of the home's library as GetDocumentList gives it, and the
// one way a listed document is opened: only at an http or https address;
// without a password after the question and once the home has logged who
// opened it, with one through the library's password prompt. The care
// plan's linked documents and the care review's document link share it.
#include <functional>
#include <string>
#include <vector>

#include "core/toolkit/replies.h"
#include "platform/lifetime.h"
#include "platform/value.h"

namespace careplan {

struct DocumentRow {
  std::string DocID, DocumentName, Description, Category, LinkedClient, WebPath;
  // Kept only to hand to the password prompt; never shown, logged or
  // written anywhere.
  std::string PasswordToOpen;

  static DocumentRow From(const core::Row& r);
  // The record that the password prompt reads.
  platform::Params AsParams() const;
};

// The rows of a GetDocumentList reply ("&amp;" made "&", then the percent
// decoding); a server's error page gives none.
std::vector<DocumentRow> DocumentRows(const std::string& reply);

// Opens the document; `showPrompt` shows "documentPassword" with the
// params given when the document has a password.
void OpenDocumentRow(const platform::Guard& owner, const DocumentRow& document,
                     const std::function<void(platform::Params)>& showPrompt);

}  // namespace careplan
