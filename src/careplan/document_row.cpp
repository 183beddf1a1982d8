/*
 * Turns a library reply into document rows and opens a chosen one. OpenDocumentRow either opens
 * the document itself or hands its values, packed by AsParams, to the caller's password prompt.
 */
#include "careplan/document_row.h"

#include "caremanagers/opened_document.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "messages/look.h"

namespace careplan {

// Filled by position, so the order of DocumentRow's members must match columns 1 to 7.
DocumentRow DocumentRow::From(const core::Row& r) { return {r[1], r[2], r[3], r[4], r[5], r[6], r[7]}; }

platform::Params DocumentRow::AsParams() const {
  return platform::MakeParams({{"DocID", DocID},
                               {"DocumentName", DocumentName},
                               {"Description", Description},
                               {"Category", Category},
                               {"LinkedClient", LinkedClient},
                               {"WebPath", WebPath},
                               {"PasswordToOpen", PasswordToOpen}});
}

std::vector<DocumentRow> DocumentRows(const std::string& reply) {
  std::vector<DocumentRow> rows;
  // A web page instead of data gives an empty list.
  if (core::IsWebPage(reply)) return rows;
  for (const core::Row& r : messages::look::DataSetRows(reply)) rows.push_back(DocumentRow::From(r));
  return rows;
}

void OpenDocumentRow(const platform::Guard& owner, const DocumentRow& doc,
                     const std::function<void(platform::Params)>& showPrompt) {
  // Checked before the password, so a document that cannot be opened gets the alert and no prompt.
  if (!caremanagers::IsBrowserAddress(doc.WebPath)) {
    core::ShowSimpleAlert("Document Not Available",
                          "This document cannot be opened on this device.  Please contact support.");
    return;
  }
  if (doc.PasswordToOpen.empty())
    return caremanagers::OpenLibraryDocument(
        owner, {.DocID = doc.DocID, .DocumentName = doc.DocumentName, .WebPath = doc.WebPath});
  // The prompt receives the whole row under "data", password included.
  showPrompt(platform::MakeParams({{"clientID", core::State().ClientID}, {"data", doc.AsParams()}}));
}

}  // namespace careplan
