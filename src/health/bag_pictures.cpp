// The catheter bag at each of its fourteen levels, "level<n>beaker2" for n
// from 0 (empty) to 13 (full), drawn to the touch bands of the output
// screen: the picture is 260 by 580 units, centred where the screen puts
// it, so that the urine of level n reaches the top of that level's band.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/toolkit/replies.h"
#include "health/urine_chart.h"
#include "platform/pictures.h"

namespace health {
namespace {

constexpr double kWidth = 260, kHeight = 580;
// The picture's top left on the canvas, to turn band heights into its own.
constexpr double kLeft = kBagX - kWidth / 2, kTop = kBagY - kHeight / 2;
// The bag's body spans the bands: from above level 13 down past the empty band's top.
constexpr double kBodyTop = 390 - kTop, kBodyBottom = 748 - kTop;
constexpr double kBodyLeft = kBandX - kBandWidth / 2 - kLeft, kBodyWidth = kBandWidth;

std::string Num(double v) { return std::to_string(std::lround(v)); }
std::string Exact(double v) { return std::to_string(std::lround(v * 10) / 10.0).substr(0, 8); }

constexpr double kInnerRadius = 24;
constexpr double kInnerLeft = kBodyLeft + 2, kInnerRight = kBodyLeft + kBodyWidth - 2, kInnerTop = kBodyTop + 2,
                 kInnerBottom = kBodyBottom - 2;

// How far in from the bag's sides its rounded top corners are at height y.
double CornerInset(double y) {
  constexpr double r = kInnerRadius;
  if (y >= kInnerTop + r) return 0;
  double dy = kInnerTop + r - std::max(y, kInnerTop);
  return r - std::sqrt(r * r - dy * dy);
}

// The urine from `top` down, as the inside of the bag's rounded outline
// holds it: the outline drawn itself, since a clip path is not drawn by
// every renderer (one paints it as a black box).
std::string UrinePath(double top) {
  constexpr double r = kInnerRadius, x0 = kInnerLeft, x1 = kInnerRight, y0 = kInnerTop, y1 = kInnerBottom;
  top = std::max(top, y0);
  const double dx = CornerInset(top);
  auto point = [](double x, double y) { return Exact(x) + " " + Exact(y); };
  const std::string arc = " A" + Exact(r) + " " + Exact(r) + " 0 0 1 ";
  // Along the surface, down the right side, across the foot, up the left.
  std::string d = "M" + point(x0 + dx, top) + " L" + point(x1 - dx, top);
  if (top < y0 + r) d += arc + point(x1, y0 + r);
  d += " L" + point(x1, y1 - r) + arc + point(x1 - r, y1) + " L" + point(x0 + r, y1) + arc + point(x0, y1 - r);
  if (top < y0 + r) d += " L" + point(x0, y0 + r) + arc + point(x0 + dx, top);
  return d + " Z";
}

std::optional<std::string> BagSvg(const std::string& name) {
  if (!name.starts_with("level") || !name.ends_with("beaker2")) return std::nullopt;
  std::string digits = name.substr(5, name.size() - 5 - 7);
  if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  auto read = core::ReadNumber<int>(digits);
  if (!read || *read > kFullLevel) return std::nullopt;
  int level = *read;

  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(kWidth) + "\" height=\"" + Num(kHeight) +
                    "\" viewBox=\"0 0 " + Num(kWidth) + " " + Num(kHeight) + "\">";
  svg += "<title>Catheter bag, level " + std::to_string(level) + " of 13</title>";
  double mid = kBodyLeft + kBodyWidth / 2;
  // The hanger and the tube from the catheter, above the bag.
  svg += "<path d=\"M" + Num(mid - 60) + " 60 Q" + Num(mid) + " 10 " + Num(mid + 60) +
         " 60\" fill=\"none\" stroke=\"#64748B\" stroke-width=\"6\" stroke-linecap=\"round\"/>";
  svg += "<path d=\"M" + Num(mid - 40) + " 40 C" + Num(mid - 90) + " 120 " + Num(mid - 20) + " 170 " + Num(mid - 30) +
         " " + Num(kBodyTop) + "\" fill=\"none\" stroke=\"#CBD5E1\" stroke-width=\"10\" stroke-linecap=\"round\"/>";
  svg += "<rect x=\"" + Num(mid - 70) + "\" y=\"" + Num(kBodyTop - 22) +
         "\" width=\"140\" height=\"26\" rx=\"6\" fill=\"#94A3B8\"/>";
  // The body, its urine and its scale.
  svg += "<rect x=\"" + Num(kBodyLeft) + "\" y=\"" + Num(kBodyTop) + "\" width=\"" + Num(kBodyWidth) + "\" height=\"" +
         Num(kBodyBottom - kBodyTop) + "\" rx=\"26\" fill=\"#F8FAFC\" stroke=\"#475569\" stroke-width=\"4\"/>";
  if (level > 0) {
    double top = kLevelOneY - kLevelStep * (level - 1) - kLevelBand / 2 - kTop;
    svg += "<path d=\"" + UrinePath(top) + "\" fill=\"#EAC54F\" fill-opacity=\"0.85\"/>";
    double inset = CornerInset(top) + 2;
    svg += "<line x1=\"" + Exact(kInnerLeft + inset) + "\" y1=\"" + Num(top) + "\" x2=\"" + Exact(kInnerRight - inset) +
           "\" y2=\"" + Num(top) + "\" stroke=\"#B7791F\" stroke-width=\"2\"/>";
  }
  for (int n = 1; n <= kFullLevel; ++n) {
    double y = kLevelOneY - kLevelStep * (n - 1) - kLevelBand / 2 - kTop;
    double length = n % 2 == 0 ? 28 : 16;
    svg += "<line x1=\"" + Num(kBodyLeft + kBodyWidth - 6 - length) + "\" y1=\"" + Num(y) + "\" x2=\"" +
           Num(kBodyLeft + kBodyWidth - 6) + "\" y2=\"" + Num(y) + "\" stroke=\"#334155\" stroke-width=\"2\"/>";
  }
  // The drain tap at the foot.
  svg += "<rect x=\"" + Num(mid - 12) + "\" y=\"" + Num(kBodyBottom - 2) +
         "\" width=\"24\" height=\"26\" rx=\"4\" fill=\"#64748B\"/>";
  svg += "</svg>";
  return svg;
}

const platform::PictureGeneratorRegistrar kBags(BagSvg);

}  // namespace
}  // namespace health
