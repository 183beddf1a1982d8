#include "visitors/visitor_book_look.h"

#include <algorithm>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"
#include "platform/stage.h"

namespace visitors {

using platform::DisplayObject;
namespace theme = core::theme;

DisplayObject FieldCaption(const std::string& text, double x, double y, platform::Color ink) {
  return core::PlacedText(text, {.x = x, .y = y, .size = 20, .font = "Arial-Bold", .color = ink});
}

DisplayObject TopRow(std::function<void()> back) {
  DisplayObject row = platform::NewImage("Images/vbookTopRow.png", platform::kCanvasWidth, kTopRowHeight);
  row.SetPosition(platform::kCanvasWidth / 2, kTopRowHeight / 2);
  core::AddTouchTapHandler(row, [back = std::move(back)](const platform::TouchEvent&) { back(); });
  return row;
}

DisplayObject CornerButton(const std::string& caption, std::function<void()> act) {
  constexpr double kWidth = 160, kHeight = 50;
  DisplayObject group = platform::NewGroup();
  DisplayObject box = platform::NewRoundedRect(0, 0, kWidth, kHeight, 10);
  box.SetFill(theme::kKioskHeaderButton);
  group.Insert(box);
  group.Insert(core::PlacedText(caption, {.x = 0,
                                          .y = 0,
                                          .size = 20,
                                          .font = "Arial-Bold",
                                          .color = platform::colors::kWhite,
                                          .anchorX = 0.5,
                                          .anchorY = 0.5}));
  group.SetPosition(platform::kCanvasWidth - kWidth / 2 - 16, kHeight / 2 + 18);
  core::AddTouchTapHandler(box, [act = std::move(act)](const platform::TouchEvent&) { act(); });
  return group;
}

DisplayObject OrDivider(double x, double y) {
  DisplayObject group = platform::NewGroup();
  for (double side : {-1.0, 1.0}) {
    DisplayObject line = platform::NewRect(x + side * 70, y, 100, 2);
    line.SetFill(theme::kFrame);
    group.Insert(line);
  }
  group.Insert(core::PlacedText(
      "or",
      {.x = x, .y = y, .size = 22, .font = "Arial-Bold", .color = theme::kSoftInk, .anchorX = 0.5, .anchorY = 0.5}));
  return group;
}

namespace {

// The name's plate along the tile's foot, and the picture above it: drawn
// that high, the picture's icon (0.6 of its shorter side, in the middle)
// stands clear of the plate, which would otherwise hide its lower part.
constexpr double kPlateHeight = 40, kPictureHeight = kTileHeight - kPlateHeight;
// The pictures' backing rounds its corners by 0.18 of the shorter side (the
// icon table's "rounded" shape); the plate's corners follow them.
constexpr double kCornerRadius = 0.18 * std::min(kTileWidth, kPictureHeight);

}  // namespace

DisplayObject Tile(const std::string& picture, const std::string& name, double x, double y) {
  DisplayObject tile = platform::NewGroup();
  // The name on a dark plate, so that it reads whatever the picture; the
  // plate is the tile's whole shape, so its colour also shows in the small
  // corners where the picture's rounding meets it.
  DisplayObject plate = platform::NewRoundedRect(0, 0, kTileWidth, kTileHeight, kCornerRadius);
  plate.SetFill(theme::kVisitPicturePlate);
  tile.Insert(plate);
  DisplayObject shown = platform::NewImage(picture, kTileWidth, kPictureHeight);
  shown.SetPosition(0, (kPictureHeight - kTileHeight) / 2);
  tile.Insert(shown);
  tile.Insert(core::PlacedText(name, {.x = 0,
                                      .y = kTileHeight / 2 - kPlateHeight / 2,
                                      .size = 18,
                                      .font = "Arial-Bold",
                                      .color = platform::colors::kWhite,
                                      .maxWidth = kTileWidth - 16,
                                      .anchorX = 0.5,
                                      .anchorY = 0.5}));
  tile.SetPosition(x, y);
  return tile;
}

void OpenStaffSignIn() {
  const platform::Value& length = core::State().PinLength;
  bool four = length.IsEmpty() || length.Text().empty() || core::Is(length, 4);
  core::LoadScreen(
      four ? "login" : "login6",
      {.effect = "slideLeft", .params = platform::MakeParams({{"paramData1", 0}, {"paramData2", "None"}})});
}

}  // namespace visitors
