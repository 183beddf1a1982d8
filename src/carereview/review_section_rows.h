#pragma once
// One section of a care review as the home sends it, its level of need
// with the captions every review screen shows for it, and what is linked to
// the section: notes and documents.
#include <string>

#include "core/toolkit/replies.h"

namespace carereview {

// LevelOfNeed: 0 not set, 1 no need ... 5 very high need.
struct LevelOfNeedCaptions {
  int level;
  const char* page;     // the section page's box, 14 characters, spaced to centre
  const char* chooser;  // a row of the level chooser and the older page ("" for 0)
  const char* choice;   // the information overlay's drop-down
  const char* current;  // the information overlay's current level ("" for 0)
};
inline constexpr LevelOfNeedCaptions kLevelsOfNeed[] = {
    {0, "    Not Set   ", "", "Not Set", ""},
    {1, "   No Need    ", "NO NEED:", "No Need", "No Need"},
    {2, "   Low Need   ", "LOW:", "Low Need", "Low"},
    {3, "  Medium Need ", "MODERATE:", "Medium Need", "Medium"},
    {4, "   High Need  ", "HIGH:", "High Need", "High"},
    {5, "Very High Need", "VERY HIGH:", "Very High Need", "Very High"},
};
// The level a field names: a whole number 0 to 5, else none.
std::optional<int> LevelOfNeed(const std::string& field);
// The section page's caption of a level; a field that names no level shows
// an empty box.
std::string LevelPageCaption(const std::string& field);

// CareReviewSectionRow: the first row of the section's detail reply.
struct CareReviewSectionRow {
  std::string previousLVN, levelNeed, carePlanComments, careReviewComments, templateText, area, backIndex, nextIndex,
      clientID;
  static CareReviewSectionRow From(const core::Row& r);
};

// A note linked to the section (GetCRReferences).
struct CareReviewNoteReference {
  std::string NoteIndex, ShortText, EventDate, ReferenceID;
  static CareReviewNoteReference From(const core::Row& r) { return {r[1], r[2], r[3], r[4]}; }
};

// A document linked to the section (GetCRDocReferences). The password is
// kept only to be checked by the password prompt: never shown, logged or
// written anywhere.
struct CareReviewDocumentReference {
  std::string ProcID, ProcName, UploadDate, ReferenceID, PasswordToOpen, DocumentPath;
  static CareReviewDocumentReference From(const core::Row& r) { return {r[1], r[2], r[3], r[4], r[5], r[6]}; }
};

// The one row of GetNoteDetails.
struct NoteDetailRow {
  std::string DateTime, NoteDetail, EnteredBy, EnteredWhen, ClientName, HasImage;
  static NoteDetailRow From(const core::Row& r) { return {r[1], r[2], r[3], r[4], r[5], r[6]}; }
};

}  // namespace carereview
