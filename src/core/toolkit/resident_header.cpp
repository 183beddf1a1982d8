/*
 * Asks the server for the chosen resident's card and draws it as one group of frame, page icon,
 * title, texts and picture. CarePlan_Header reads the assessment flag once, and that reading picks
 * both the request and the layout of its answer. Build turns the first row of a usable reply into
 * the header, which goes into the caller's group before onRow hears of the row. The picture takes
 * a path of its own: ShowPicture asks for it at the end of Build, and a callback adds it to the
 * header.
 */
#include "core/toolkit/resident_header.h"
#include "core/toolkit/placed_text.h"

#include <algorithm>

#include "core/link/pictures.h"
#include "core/link/server_link.h"
#include "core/state/session.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/images.h"
#include "platform/stage.h"

namespace core {
namespace {

using platform::DisplayObject;

// The header spans the canvas under the standard header; the caller moves
// the whole group 20 down.
constexpr double kTop = 60, kHeaderHeight = 100, kMiddle = kTop + kHeaderHeight / 2;
constexpr double kPictureX = 70, kPictureSize = 76;
// A text of kTextWidth from kNameLeft ends at 370, short of the details icon at 415, and one from
// kDetailsLeft ends at 690, short of the title icon at 735. Widening a text means moving the
// columns after it.
constexpr double kNameLeft = 120, kDetailsIcon = 415, kDetailsLeft = 440, kTitleIcon = 735, kTitleLeft = 765;
// kMiddle is 60 + 50 = 110, so the two lines of text stand at 94 and 126.
constexpr double kUpperLine = kMiddle - 16, kLowerLine = kMiddle + 16;
// Every text stands on one line in a box this wide, squeezed to fit it.
constexpr double kTextWidth = 250;

// The picture in a disc kPictureSize across: fitted to cover the square,
// the overflow of its longer side cut away.
DisplayObject RoundPicture(const std::string& path) {
  DisplayObject disc = platform::NewContainer(kPictureSize, kPictureSize);
  disc.SetPosition(kPictureX, kMiddle);
  DisplayObject picture = platform::NewImageFile(path);
  double w = picture.Width(), h = picture.Height();
  // Scaling by the shorter side makes the picture cover the disc: one of 152 by 304 gets 76 / 152
  // = 0.5, becomes 76 by 152 and loses 38 at either end. A picture without a size keeps its scale,
  // since a zero side would be divided by.
  if (w > 0 && h > 0) picture.SetScale(kPictureSize / std::min(w, h));
  picture.SetPosition(0, 0);
  disc.Insert(picture);
  disc.SetMask("Images/circle_mask_small.png");
  return disc;
}

void ShowPicture(DisplayObject header, const std::string& guid) {
  if (guid.empty()) return;
  PictureRequest request{.type = "Resident2", .id = guid, .siteGuid = State().SiteGUID.Text()};
  CachedPicture(header.guard(), request, [header](const std::string& path) mutable {
    if (path.empty()) return;  // a failed download leaves the place empty
    // A picture put in earlier is found by its name and taken out first, so a callback that runs
    // again replaces it and does not stack a second one.
    FindObject(header, "residentPicture").Remove();
    DisplayObject picture = RoundPicture(path);
    picture.SetName("residentPicture");
    header.Insert(picture);
  });
}

// Inserts the backing first so that the rest is drawn over it. There are three ends: an empty row
// stops after the icon and title, an assessment after the name and its fixed second line, and a
// resident gets the whole card.
DisplayObject Build(const Row& row, bool assessment, const ResidentHeaderOptions& o) {
  DisplayObject header = platform::NewGroup();
  DisplayObject backing = platform::NewImage("Images/carePlanHeader.png", platform::kCanvasWidth, kHeaderHeight);
  backing.SetPosition(platform::kCanvasWidth / 2, kMiddle);
  header.Insert(backing);
  if (!o.pageIcon.empty()) header.Insert(StandardImage({.name = o.pageIcon, .x = kTitleIcon, .y = kMiddle}));
  if (!o.pageTitle.empty())
    header.Insert(core::PlacedText(o.pageTitle, {.x = kTitleLeft,
                                                 .y = kMiddle,
                                                 .size = 18,
                                                 .font = "Mulish-Bold",
                                                 .color = platform::colors::kWhite,
                                                 .maxWidth = kTextWidth,
                                                 .anchorY = 0.5}));
  // A reply without a row names nobody: the header keeps only its frame.
  if (row.empty()) return header;
  if (assessment) {
    header.Insert(StandardImage({.name = "newImages/contactBadge.png", .x = kPictureX, .y = kMiddle}));
    header.Insert(core::PlacedText(row[1], {.x = kNameLeft,
                                            .y = kUpperLine,
                                            .size = 20,
                                            .font = "Mulish-Bold",
                                            .color = platform::colors::kWhite,
                                            .maxWidth = kTextWidth,
                                            .anchorY = 0.5}));
    header.Insert(core::PlacedText("Pre-Assessment", {.x = kNameLeft,
                                                      .y = kLowerLine,
                                                      .font = "Mulish-Bold",
                                                      .color = platform::colors::kWhite,
                                                      .maxWidth = kTextWidth,
                                                      .anchorY = 0.5}));
    // Returning here keeps an assessment's row from being read as a resident's card and from
    // asking for a picture.
    return header;
  }
  ClientHeaderRow card = ClientHeaderRow::From(row);
  header.Insert(core::PlacedText(card.headerName, {.x = kNameLeft,
                                                   .y = kUpperLine,
                                                   .size = 20,
                                                   .font = "Mulish-Bold",
                                                   .color = platform::colors::kWhite,
                                                   .maxWidth = kTextWidth,
                                                   .anchorY = 0.5}));
  header.Insert(core::PlacedText(card.secondLine, {.x = kNameLeft,
                                                   .y = kLowerLine,
                                                   .font = "Mulish-Bold",
                                                   .color = platform::colors::kWhite,
                                                   .maxWidth = kTextWidth,
                                                   .anchorY = 0.5}));
  header.Insert(StandardImage({.name = "birthday.png", .x = kDetailsIcon, .y = kUpperLine}));
  // The brackets are added here, so bracketText has to come without them; a row cut short before
  // field 8 shows as " ()".
  header.Insert(
      core::PlacedText(card.dateOfBirthText + " (" + card.bracketText + ")", {.x = kDetailsLeft,
                                                                              .y = kUpperLine,
                                                                              .font = "Mulish-Bold",
                                                                              .color = platform::colors::kWhite,
                                                                              .maxWidth = kTextWidth,
                                                                              .anchorY = 0.5}));
  header.Insert(StandardImage({.name = "nhs.png", .x = kDetailsIcon, .y = kLowerLine}));
  header.Insert(core::PlacedText("NHS No. " + card.nhsNumber, {.x = kDetailsLeft,
                                                               .y = kLowerLine,
                                                               .font = "Mulish-Bold",
                                                               .color = platform::colors::kWhite,
                                                               .maxWidth = kTextWidth,
                                                               .anchorY = 0.5}));
  ShowPicture(header, card.guid);
  return header;
}

}  // namespace

// The numbers are the places of the reply's fields, counted from 1. A row of six fields still
// gives a card, with secondLine and what follows it empty. C++ wants these initialisers in the
// order of the struct's declarations, so the two change together.
ClientHeaderRow ClientHeaderRow::From(const Row& r) {
  return {.name = r[1],
          .dateOfBirth = r[2],
          .status = r[3],
          .sex = r[4],
          .guid = r[5],
          .headerName = r[6],
          .secondLine = r[7],
          .dateOfBirthText = r[8],
          .bracketText = r[9],
          .nhsNumber = r[10]};
}

void CarePlan_Header(DisplayObject returnGroup, const ResidentHeaderOptions& options) {
  // Read before the call and captured by value: if the mode changes while the request is under
  // way, the reply is still laid out for the request that was sent.
  bool assessment = State().AssessmentMode.NumberOr(0) != 0;
  MakeNetworkCall(returnGroup.guard(),
                  [returnGroup, assessment, options](const NetworkResponseEvent& e) mutable {
                    Rows rows;
                    if (!LoadDataSet(e, rows)) return;
                    returnGroup.Insert(Build(rows[1], assessment, options));
                    if (options.onRow) options.onRow(rows[1]);
                  },
                  assessment ? "GetCarePlan_AssessmentPersonalDetails" : "GetCarePlan_Client",
                  {State().ClientID.Text()});
}

}  // namespace core
