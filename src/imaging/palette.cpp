/*
 * Supplies the fixed colour lists and two controls that show them: a panel of swatches to choose
 * from and a button showing one colour. An empty Swatch stands for no colour along the whole path:
 * it heads the longer list, the panel draws it struck through and hands it to the listener, and
 * the button uses a different picture for it. Each list is built on first use and returned by
 * reference, so callers share one copy that lasts until the program ends.
 */
#include "imaging/palette.h"

#include "core/toolkit/theme.h"
#include "imaging/controls.h"

namespace theme = core::theme;

namespace imaging {

using platform::Color;

const std::vector<Color>& OverlayPalette() {
  static const std::vector<Color> colours = [] {
    // A colour's position here decides its cell in the panel. 0, 174, 239 stands at both index 13
    // and index 37, so a search by colour value cannot tell those two cells apart.
    static constexpr int rgb[60][3] = {
        {255, 0, 0},     {255, 255, 0},   {0, 255, 0},     {0, 255, 255},   {0, 0, 255},     {255, 0, 255},
        {255, 255, 255}, {235, 235, 235}, {115, 99, 87},   {255, 165, 0},   {3, 101, 162},   {122, 0, 38},
        {255, 166, 4},   {0, 174, 239},   {0, 166, 81},    {46, 49, 146},   {236, 0, 140},   {112, 112, 112},
        {70, 70, 70},    {37, 37, 37},    {0, 0, 0},       {246, 150, 121}, {253, 198, 137}, {255, 247, 153},
        {196, 223, 155}, {163, 211, 156}, {122, 204, 200}, {125, 167, 217}, {131, 147, 202}, {189, 140, 191},
        {244, 154, 193}, {245, 152, 157}, {242, 108, 79},  {246, 142, 86},  {251, 175, 93},  {255, 245, 104},
        {60, 184, 120},  {0, 174, 239},   {50, 0, 75},     {25, 186, 178},  {166, 124, 82},  {198, 156, 109},
        {237, 20, 91},   {141, 198, 63},  {57, 181, 74},   {0, 84, 166},    {0, 74, 128},    {0, 52, 113},
        {121, 0, 0},     {123, 46, 0},    {125, 73, 0},    {130, 123, 0},   {64, 102, 24},   {204, 204, 204},
        {194, 194, 194}, {0, 169, 157},   {171, 160, 0},   {0, 89, 82},     {54, 54, 54},    {96, 57, 19}};
    std::vector<Color> out;
    for (const auto& c : rgb) out.push_back(Color::Rgb(c[0], c[1], c[2]));
    return out;
  }();
  return colours;
}

// Positions are shifted by one against OverlayPalette: red is index 0 there and index 1 here.
const std::vector<Swatch>& FillColour() {
  static const std::vector<Swatch> entries = [] {
    std::vector<Swatch> out{std::nullopt};
    for (const Color& c : OverlayPalette()) out.push_back(c);
    return out;
  }();
  return entries;
}

platform::DisplayObject ShowPalette(platform::DisplayObject parent, const std::vector<Swatch>& cells,
                                    const std::function<void(const Swatch&)>& chosen) {
  DisplayObject layer = platform::NewGroup();
  // The action keeps its own copy of the layer handle, because the local variable is gone by the
  // time a touch arrives.
  layer.Insert(DimCover(0.5, [layer]() mutable { layer.Remove(); }));
  DisplayObject panel = platform::NewGroup();
  panel.Insert(platform::NewImage("Images/monBackground.png", 540, 300).SetPosition(512, 384));
  // Centre of the first cell. Ten columns have nine gaps of 48, so left is 512 - 216 = 296; six
  // rows have five gaps of 38, so top is 384 - 95 = 289.
  const double left = 512 - 4.5 * 48, top = 384 - 2.5 * 38;
  for (size_t i = 0; i < cells.size() && i < 60; ++i) {
    // Cells fill a row before moving down: i = 23 is row 2, column 3, at x 296 + 144 = 440 and y
    // 289 + 76 = 365.
    size_t row = i / 10, column = i % 10;
    double x = left + 48 * static_cast<double>(column), y = top + 38 * static_cast<double>(row);
    // Copied for the touch handler, which can run long after the caller's `cells` has gone.
    Swatch colour = cells[i];
    DisplayObject cell = platform::NewRect(x, y, 40, 30);
    if (colour) {
      cell.SetFill(*colour).SetStroke(platform::colors::kWhite, 1);
    } else {
      cell.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 1);
    }
    cell.OnTouch(OnRelease([layer, colour, chosen]() mutable {
      layer.Remove();
      if (chosen) chosen(colour);
    }));
    panel.Insert(cell);
    // The strike runs from lower left to upper right and stops one unit inside the 40 by 30 cell
    // on each side.
    if (!colour) panel.Insert(platform::NewLine({{x - 19, y + 14}, {x + 19, y - 14}}, theme::kNoColourStrike, 3));
  }
  layer.Insert(panel);
  FadeIn(panel);
  parent.Insert(layer);
  return layer;
}

platform::DisplayObject SwatchButton(const Swatch& colour, double x, double y, std::function<void()> onRelease) {
  DisplayObject group = platform::NewGroup();
  if (!colour) {
    group.Insert(PictureButton("Images/btnNoColour.png", x, y, std::move(onRelease), 60, 40));
    return group;
  }
  group.Insert(PictureButton("Images/btnBlankTool.png", x, y, std::move(onRelease), 60, 40));
  // The box has no touch handler of its own; the action belongs to the tool picture beneath it.
  DisplayObject box = platform::NewRect(x, y, 50, 30);
  box.SetFill(*colour).SetStroke(platform::colors::kWhite, 1);
  group.Insert(box);
  return group;
}

}  // namespace imaging
