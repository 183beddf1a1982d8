// The visitor book's animation sheet, "vBookSprite": 19 frames of 200 by 150
// units side by side, an open book whose right-hand page turns over to the
// left, a little further in each frame. Played forth and back it leafs
// through the book.
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "platform/pictures.h"

namespace visitors {
namespace {

constexpr int kFrames = 19;
constexpr double kFrameWidth = 200, kFrameHeight = 150;
constexpr double kSpine = 100, kPageWidth = 78, kPageTop = 28, kPageBottom = 122;

std::string Num(double v) { return std::to_string(std::lround(v)); }

std::string Frame(int frame) {
  std::string svg = "<g transform=\"translate(" + Num(frame * kFrameWidth) + " 0)\">";
  // The covers and the two still pages.
  svg += "<path d=\"M14 30 L100 20 L186 30 L186 132 L100 124 L14 132 Z\" fill=\"#166534\"/>";
  svg += "<path d=\"M22 30 C50 22 80 22 100 30 L100 " + Num(kPageBottom) + " C80 114 50 114 22 " + Num(kPageBottom) +
         " Z\" fill=\"#F8FAFC\" stroke=\"#CBD5E1\" stroke-width=\"2\"/>";
  svg += "<path d=\"M100 30 C120 22 150 22 178 30 L178 " + Num(kPageBottom) + " C150 114 120 114 100 " +
         Num(kPageBottom) + " Z\" fill=\"#F8FAFC\" stroke=\"#CBD5E1\" stroke-width=\"2\"/>";
  for (int line = 0; line < 5; ++line) {
    double y = 46 + line * 14;
    svg += "<path d=\"M32 " + Num(y) + " L88 " + Num(y) + " M112 " + Num(y) + " L168 " + Num(y) +
           "\" stroke=\"#94A3B8\" stroke-width=\"3\" stroke-linecap=\"round\"/>";
  }
  // The turning page: its free edge swings from the right of the spine to
  // the left, foreshortened as it stands up.
  double angle = std::numbers::pi * frame / (kFrames - 1);
  double edge = kSpine + kPageWidth * std::cos(angle);
  double lift = 16 * std::sin(angle);
  svg += "<path d=\"M" + Num(kSpine) + " " + Num(kPageTop) + " L" + Num(edge) + " " + Num(kPageTop - lift) + " L" +
         Num(edge) + " " + Num(kPageBottom - lift) + " L" + Num(kSpine) + " " + Num(kPageBottom) +
         " Z\" fill=\"#E2E8F0\" stroke=\"#64748B\" stroke-width=\"2\"/>";
  svg += "</g>";
  return svg;
}

std::optional<std::string> SpriteSvg(const std::string& name) {
  if (name != "vBookSprite") return std::nullopt;
  std::string width = Num(kFrames * kFrameWidth), height = Num(kFrameHeight);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
                    "\" viewBox=\"0 0 " + width + " " + height + "\">";
  for (int frame = 0; frame < kFrames; ++frame) svg += Frame(frame);
  return svg + "</svg>";
}

const platform::PictureGeneratorRegistrar kSprite(SpriteSvg);

}  // namespace
}  // namespace visitors
