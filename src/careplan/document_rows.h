#pragma once
// One document of a document list as every list draws it: its name,
// category and (in the libraries) linked resident in boxes, its description
// scrolling beside them, and the picture that opens it. The care plan's
// linked documents and the home's library draw their rows so, and the care
// review's list of documents to link draws the same row narrower, with its
// own button beside the picture.
#include <functional>

#include "caremanagers/opened_document.h"
#include "platform/display.h"

namespace careplan {

inline constexpr double kDocumentRowHeight = 120;
inline constexpr double kDocumentRowWidth = 920;

// Where a list's rows put their parts, in the row's units.
struct DocumentRowLook {
  double width = kDocumentRowWidth;
  double textSize = 15;
  // The captions start at labelLeft and end captionGap short of the boxes.
  double labelLeft = 12, captionGap = 8;
  double boxLeft = 176, boxWidth = 330;
  // The captions' middles: name, category and linked resident (a look
  // without the resident's line sets it negative).
  double nameY = 26, categoryY = 60, residentY = 94;
  double descriptionLeft = 530, descriptionWidth = 280, descriptionCaptionY = 20, descriptionTop = 34;
  double viewX = 866, viewY = kDocumentRowHeight / 2;
  // The picture opens the document as a touch begins, or as it ends.
  bool opensOnRelease = false;
};

// The care review's list of documents to link, in the standard overlay.
inline constexpr DocumentRowLook kLinkingDocumentRow{.width = 800,
                                                     .textSize = 14,
                                                     .labelLeft = 10,
                                                     .captionGap = 4,
                                                     .boxLeft = 128,
                                                     .boxWidth = 222,
                                                     .nameY = 30,
                                                     .categoryY = 78,
                                                     .residentY = -1,
                                                     .descriptionLeft = 364,
                                                     .descriptionWidth = 226,
                                                     .descriptionCaptionY = 16,
                                                     .descriptionTop = 30,
                                                     .viewX = 636,
                                                     .viewY = kDocumentRowHeight / 2 - 4,
                                                     .opensOnRelease = true};

// The row's group, its top left at (0, top) of the list; `open` runs when
// the picture is touched, while no request is out.
platform::DisplayObject DocumentListRow(const caremanagers::DocumentRow& document, double top,
                                        std::function<void()> open, const DocumentRowLook& look = {});

}  // namespace careplan
