#pragma once
// The staff hubs' ways out: the screens they open by name, and the
// important documents that they offer.
#include <string>
#include <vector>

#include "core/toolkit/replies.h"

namespace staff {

// One row of GetImportantDocs.
struct ImportantDocumentRow {
  std::string DocID, DocumentName, WebPath;
  static ImportantDocumentRow From(const core::Row& row) { return {row[1], row[2], row[3]}; }
};

// The rows of a GetImportantDocs (or GetShortcutCheckLists) reply: "&amp;"
// decoded, then "Æ" rows and "ç" fields, each field URL-unescaped after the
// cut.
core::Rows ReadHubRows(std::string_view reply);

// Whether the site setting Supervision_Apps offers supervisions on the
// tablet: exactly "Mobile" or "Both".
bool OffersSupervisions(const std::string& setting);

}  // namespace staff
