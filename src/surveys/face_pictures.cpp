// The faces of the survey scale, drawn from their score: "faces/Face1" (the
// "Not Good!" end: red, frowning, brows drawn down) to "faces/Face10" (the
// "Outstanding" end: green, beaming), 400 by 400 units; and the five
// animated faces of the survey kiosk, sheets of 59 frames of 100 by 100
// side by side, in which the face nods and blinks once and its mouth moves
// towards its own feeling and back.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>

#include "core/toolkit/replies.h"
#include "platform/pictures.h"

namespace surveys {
namespace {

std::string Num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

// Red through amber to green, by score.
std::string ColourOf(double score) {
  static const int stops[][3] = {{220, 38, 38},  {234, 88, 12}, {245, 158, 11}, {234, 179, 8},
                                 {132, 204, 22}, {34, 197, 94}, {22, 163, 74}};
  double at = (score - 1) / 9 * 6;
  int i = std::min(5, static_cast<int>(at));
  double f = at - i;
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02X%02X%02X", static_cast<int>(stops[i][0] + (stops[i + 1][0] - stops[i][0]) * f),
                static_cast<int>(stops[i][1] + (stops[i + 1][1] - stops[i][1]) * f),
                static_cast<int>(stops[i][2] + (stops[i + 1][2] - stops[i][2]) * f));
  return hex;
}

// A face of the given feeling (1 to 10) in a 100-unit box, its mouth bent
// by `bend` (-1 deepest frown, 1 widest smile) and its eyes `open` (0 shut
// to 1 open).
std::string Face(double score, double bend, double open) {
  std::string svg = "<circle cx=\"50\" cy=\"50\" r=\"46\" fill=\"" + ColourOf(score) +
                    "\" stroke=\"#1F2937\" stroke-opacity=\"0.35\" stroke-width=\"2\"/>";
  double eyeHeight = 6 * std::max(0.12, open);
  for (double x : {35.0, 65.0})
    svg += "<ellipse cx=\"" + Num(x) + "\" cy=\"40\" rx=\"5\" ry=\"" + Num(eyeHeight) + "\" fill=\"#1F2937\"/>";
  if (score <= 3) {
    // Brows drawn down towards the nose, the more the lower the score.
    double tilt = (4 - score) * 2.5;
    svg += "<path d=\"M26 " + Num(28 - tilt) + " L43 " + Num(30 + tilt) + " M74 " + Num(28 - tilt) + " L57 " +
           Num(30 + tilt) + "\" stroke=\"#1F2937\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  }
  double depth = 18 * bend;
  svg += "<path d=\"M30 " + Num(68 - depth / 3) + " Q50 " + Num(68 + depth) + " 70 " + Num(68 - depth / 3) +
         "\" fill=\"none\" stroke=\"#1F2937\" stroke-width=\"5\" stroke-linecap=\"round\"/>";
  return svg;
}

double BendOf(double score) { return (score - 5.5) / 4.5; }

std::optional<std::string> ScaleFace(const std::string& name) {
  if (!name.starts_with("faces/Face")) return std::nullopt;
  auto score = core::ReadNumber<int>(name.substr(10));
  if (!score || *score < 1 || *score > 10 || name.size() > 12) return std::nullopt;
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"400\" viewBox=\"0 0 100 100\">" +
         Face(*score, BendOf(*score), 1) + "</svg>";
}

constexpr int kFrames = 59;

std::optional<std::string> KioskFaceSheet(const std::string& name) {
  struct Sheet {
    const char* name;
    double score;
  };
  static const Sheet sheets[] = {
      {"happy3Sprite", 10}, {"smile2Sprite", 8}, {"normal2Sprite", 5.5}, {"sad3Sprite", 3}, {"angry2Sprite", 1}};
  for (const Sheet& sheet : sheets) {
    if (name != sheet.name) continue;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kFrames * 100) +
                      "\" height=\"100\" viewBox=\"0 0 " + std::to_string(kFrames * 100) + " 100\">";
    double rest = BendOf(sheet.score);
    for (int f = 0; f < kFrames; ++f) {
      double t = static_cast<double>(f) / (kFrames - 1);
      double swing = std::sin(std::numbers::pi * t);
      // The feeling grows to its fullest half-way, and the face nods.
      double bend = rest + (rest >= 0 ? 0.35 : -0.35) * swing;
      double open = f >= 26 && f <= 32 ? std::abs(f - 29) / 3.0 : 1;
      double nod = 4 * std::sin(2 * std::numbers::pi * t);
      svg += "<g transform=\"translate(" + std::to_string(f * 100) + " " + Num(nod) + ")\">" +
             Face(sheet.score, std::clamp(bend, -1.0, 1.0), open) + "</g>";
    }
    return svg + "</svg>";
  }
  return std::nullopt;
}

const platform::PictureGeneratorRegistrar kScaleFaces(ScaleFace);
const platform::PictureGeneratorRegistrar kKioskFaces(KioskFaceSheet);

}  // namespace
}  // namespace surveys
