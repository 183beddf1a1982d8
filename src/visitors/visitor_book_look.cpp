#include "visitors/visitor_book_look.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/placed_text.h"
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
  // Translucent over the header's green, opaque enough for white text.
  box.SetFill(platform::Color::Rgb(71, 85, 105, 220));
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

// The visit types' pictures are drawn on a rounded backing whose corners
// take 0.18 of the shorter side (the icon table's "rounded" shape).
constexpr double kTileCornerRadius = 0.18 * std::min(kTileWidth, kTileHeight);

// The outline of a strip w by h, centred on (0, 0), whose lower corners are
// rounded by `radius` (at most the strip's height).
std::vector<platform::Point> FootStrip(double w, double h, double radius) {
  constexpr int kSteps = 8;  // a quarter circle in eight straight pieces
  radius = std::min(radius, h);
  const double pi = std::acos(-1.0);
  std::vector<platform::Point> outline = {{-w / 2, -h / 2}, {w / 2, -h / 2}};
  for (int i = 0; i <= kSteps; ++i) {  // the right corner, from its side to the foot
    double a = pi / 2 * i / kSteps;
    outline.push_back({w / 2 - radius + radius * std::cos(a), h / 2 - radius + radius * std::sin(a)});
  }
  for (int i = 0; i <= kSteps; ++i) {  // the left corner, from the foot to its side
    double a = pi / 2 + pi / 2 * i / kSteps;
    outline.push_back({-w / 2 + radius + radius * std::cos(a), h / 2 - radius + radius * std::sin(a)});
  }
  return outline;
}

}  // namespace

DisplayObject Tile(const std::string& picture, const std::string& name, double x, double y) {
  DisplayObject tile = platform::NewGroup();
  tile.Insert(platform::NewImage(picture, kTileWidth, kTileHeight));
  // The name on a dark strip along the picture's foot, so that it reads on
  // any picture. The strip's lower corners follow the picture's rounded
  // ones, or they would stand out past them as grey triangles.
  DisplayObject strip = platform::NewPolygon(0, kTileHeight / 2 - 20, FootStrip(kTileWidth, 40, kTileCornerRadius));
  strip.SetFill(platform::Color::Rgb(15, 23, 42, 200));
  tile.Insert(strip);
  tile.Insert(core::PlacedText(name, {.x = 0,
                                      .y = kTileHeight / 2 - 20,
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
