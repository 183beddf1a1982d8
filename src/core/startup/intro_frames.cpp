#include "core/startup/intro_frames.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <numbers>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/pictures.h"

namespace core {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// --- A small SVG writer -----------------------------------------------------

// Two decimals are finer than a device pixel at any size the splash draws.
std::string Num(double v) {
  // The splash writes many thousands of numbers before its first frame:
  // to_chars gives printf's "%.2f" at a fraction of its cost.
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 2).ptr;
  std::string s(text, end);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

struct Point {
  double x = 0, y = 0;
};

// Path data in absolute commands.
class PathData {
 public:
  PathData& MoveTo(Point p) { return Add('M', {p}); }
  PathData& LineTo(Point p) { return Add('L', {p}); }
  PathData& CurveTo(Point c1, Point c2, Point p) { return Add('C', {c1, c2, p}); }
  PathData& Close() {
    text_ += 'Z';
    return *this;
  }
  const std::string& Text() const { return text_; }

 private:
  PathData& Add(char command, std::initializer_list<Point> points) {
    text_ += command;
    const char* gap = "";
    for (Point p : points) {
      text_ += gap + Num(p.x) + ',' + Num(p.y);
      gap = " ";
    }
    return *this;
  }
  std::string text_;
};

struct Rgb {
  double r = 0, g = 0, b = 0;  // 0 to 255
};

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb Scaled(Rgb c, double factor) {
  auto channel = [factor](double v) { return std::clamp(v * factor, 0.0, 255.0); };
  return {channel(c.r), channel(c.g), channel(c.b)};
}

std::string Hex(Rgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<int>(std::lround(c.r)),
                static_cast<int>(std::lround(c.g)), static_cast<int>(std::lround(c.b)));
  return text;
}

struct Paint {
  std::string colour;  // "#RRGGBB"
  double opacity = 1;
};

// An SVG document in painting order: what is added later lies on top.
class SvgWriter {
 public:
  SvgWriter(double width, double height) : width_(width), height_(height) {}

  SvgWriter& Circle(Point c, double r, const Paint& paint) {
    body_ += "<circle cx=\"" + Num(c.x) + "\" cy=\"" + Num(c.y) + "\" r=\"" + Num(r) + "\"" + Fill(paint) + "/>";
    return *this;
  }
  SvgWriter& Path(const PathData& d, const Paint& paint) {
    body_ += "<path d=\"" + d.Text() + "\"" + Fill(paint) + "/>";
    return *this;
  }
  // An ellipse that fades from `paint` at its centre to nothing at its rim.
  SvgWriter& Glow(Point c, double rx, double ry, const Paint& paint) {
    std::string id = "glow" + std::to_string(gradients_++);
    defs_ += "<radialGradient id=\"" + id + "\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\"><stop offset=\"0\" stop-color=\"" +
             paint.colour + "\" stop-opacity=\"" + Num(paint.opacity) + "\"/><stop offset=\"1\" stop-color=\"" +
             paint.colour + "\" stop-opacity=\"0\"/></radialGradient>";
    body_ += "<ellipse cx=\"" + Num(c.x) + "\" cy=\"" + Num(c.y) + "\" rx=\"" + Num(rx) + "\" ry=\"" + Num(ry) +
             "\" fill=\"url(#" + id + ")\"/>";
    return *this;
  }
  std::string Finish() const {
    std::string w = Num(width_), h = Num(height_);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w +
           " " + h + "\">" + (defs_.empty() ? "" : "<defs>" + defs_ + "</defs>") + body_ + "</svg>";
  }

 private:
  static std::string Fill(const Paint& paint) {
    std::string out = " fill=\"" + paint.colour + "\"";
    if (paint.opacity < 1) out += " fill-opacity=\"" + Num(paint.opacity) + "\"";
    return out;
  }

  double width_, height_;
  std::string defs_, body_;
  int gradients_ = 0;
};

// Repeatable noise in [-1, 1], so that every run draws the same smoke.
double Noise(int index, int salt) {
  uint32_t h = static_cast<uint32_t>(index) * 0x9E3779B1u ^ static_cast<uint32_t>(salt) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h / static_cast<double>(UINT32_MAX) * 2 - 1;
}

// --- The rocket --------------------------------------------------------------
// In the units of its frame; the intro shows the frames at half size with the
// nozzle on the launch pad. The frame ends just below the longest flame, so a
// risen rocket leaves the top of the screen whole.

constexpr double kRocketFrameWidth = 200, kRocketFrameHeight = 352;
constexpr double kAxis = kRocketFrameWidth / 2;
constexpr double kBodyHalfWidth = 32;
constexpr double kNoseTip = 6, kNoseBase = 62, kBodyBase = 228, kNozzleExit = 248;
constexpr double kLongestFlame = kRocketFrameHeight - kNozzleExit - 4;

const Paint kHull{"#F1F5F9"}, kHullShade{"#D3DCE6"};
const Paint kCoral{"#E0506A"}, kCoralShade{"#BE3C55"};
const Paint kStripe{"#0365A2"}, kStripeShade{"#02558A"};
const Paint kPorthole{"#02385B"}, kGlass{"#1CBCB2"}, kGlint{"#FFFFFF", 0.85};
const Paint kNozzle{"#475569"}, kNozzleShade{"#334155"};
const Paint kFlameGlow{"#FB923C", 0.4}, kFlameOuter{"#FB923C"}, kFlameMiddle{"#FCD34D"}, kFlameCore{"#FFF7E0"};
const Paint kSpark{"#FCD34D"};

// A flicker made of whole numbers of waves over the cycle, so that the last
// frame leads smoothly back into the first.
struct Wave {
  int perCycle;
  double amplitude;
  double phase;  // in turns
};
double Flicker(double turn, std::initializer_list<Wave> waves) {
  double sum = 0;
  for (const Wave& w : waves) sum += w.amplitude * std::sin(kTau * (w.perCycle * turn + w.phase));
  return sum;
}

// A teardrop hanging from the nozzle, `length` long, its tip pushed aside by `sway`.
PathData FlameTongue(double halfWidth, double length, double sway) {
  const double top = kNozzleExit - 3;
  Point tip{kAxis + sway, top + length};
  return PathData()
      .MoveTo({kAxis - halfWidth, top})
      .CurveTo({kAxis - halfWidth * 1.3, top + length * 0.3},
               {kAxis - halfWidth * 0.5 + sway * 0.4, top + length * 0.75}, tip)
      .CurveTo({kAxis + halfWidth * 0.5 + sway * 0.4, top + length * 0.75},
               {kAxis + halfWidth * 1.3, top + length * 0.3}, {kAxis + halfWidth, top})
      .Close();
}

void DrawFlame(SvgWriter& svg, double turn) {
  const double length =
      std::min(kLongestFlame, 78 + Flicker(turn, {{4, 8, 0}, {11, 6, 0.3}, {17, 4, 0.7}, {23, 2.5, 0.1}}));
  const double width = 23 + Flicker(turn, {{7, 1.5, 0.2}, {13, 1, 0.5}});
  const double sway = Flicker(turn, {{3, 2.5, 0}, {8, 1.5, 0.25}});
  svg.Glow({kAxis, kNozzleExit + length * 0.45}, 48 + length * 0.1, length * 0.6, kFlameGlow);
  // Sparks fall from the flame's tip three times a cycle, burning down as they go.
  constexpr int kSparks = 4;
  for (int i = 0; i < kSparks; ++i) {
    double age = std::fmod(turn * 3 + static_cast<double>(i) / kSparks, 1.0);
    double drift = 10 * std::sin(kTau * (age * 0.8 + i * 0.37)) * (0.4 + age);
    svg.Circle({kAxis + sway + drift, kNozzleExit + 30 + age * 66}, 0.8 + 3 * (1 - age), kSpark);
  }
  svg.Path(FlameTongue(width, length, sway), kFlameOuter);
  svg.Path(FlameTongue(width * 0.65, length * 0.7 + Flicker(turn, {{19, 3, 0.4}}), sway * 0.7), kFlameMiddle);
  svg.Path(FlameTongue(width * 0.34, length * 0.42 + Flicker(turn, {{26, 2, 0.15}}), sway * 0.4), kFlameCore);
}

// The straight part of the hull from x `from` to x `to`, its lower right
// corner rounded, and its lower left one too when `roundLeft`.
PathData HullSection(double from, double to, bool roundLeft) {
  constexpr double kCorner = 7;
  PathData d;
  d.MoveTo({from, kNoseBase}).LineTo({to, kNoseBase}).LineTo({to, kBodyBase - kCorner});
  d.CurveTo({to, kBodyBase - 2}, {to - 2, kBodyBase}, {to - kCorner, kBodyBase});
  if (roundLeft) {
    d.LineTo({from + kCorner, kBodyBase})
        .CurveTo({from + 2, kBodyBase}, {from, kBodyBase - 2}, {from, kBodyBase - kCorner});
  } else {
    d.LineTo({from, kBodyBase});
  }
  return d.Close();
}

PathData Polygon(std::initializer_list<Point> corners) {
  PathData d;
  bool first = true;
  for (Point p : corners) {
    first ? d.MoveTo(p) : d.LineTo(p);
    first = false;
  }
  return d.Close();
}

void DrawRocket(SvgWriter& svg) {
  const double left = kAxis - kBodyHalfWidth, right = kAxis + kBodyHalfWidth;
  const double shadeFrom = kAxis + 10;  // light comes from the left
  // x at `out` beyond the hull's side on `side` (-1 left, 1 right).
  auto beyond = [](int side, double out) { return kAxis + side * (kBodyHalfWidth + out); };
  // Fins first, so that the hull covers their roots.
  for (int side : {-1, 1}) {
    svg.Path(PathData()
                 .MoveTo({beyond(side, 0), 164})
                 .CurveTo({beyond(side, 14), 172}, {beyond(side, 26), 190}, {beyond(side, 29), 214})
                 .LineTo({beyond(side, 30), 235})
                 .CurveTo({beyond(side, 30), 238}, {beyond(side, 28), 239}, {beyond(side, 25), 238})
                 .LineTo({beyond(side, 0), 226})
                 .Close(),
             side < 0 ? kCoral : kCoralShade);
  }
  const double nozzleTop = kBodyBase - 2;
  svg.Path(
      Polygon({{kAxis - 20, nozzleTop}, {kAxis + 20, nozzleTop}, {kAxis + 27, kNozzleExit}, {kAxis - 27, kNozzleExit}}),
      kNozzle);
  svg.Path(Polygon({{kAxis, nozzleTop}, {kAxis + 20, nozzleTop}, {kAxis + 27, kNozzleExit}, {kAxis, kNozzleExit}}),
           kNozzleShade);
  // The hull: a straight body under an ogive nose.
  svg.Path(HullSection(left, right, true), kHull);
  svg.Path(HullSection(shadeFrom, right, false), kHullShade);
  svg.Path(PathData()
               .MoveTo({kAxis, kNoseTip})
               .CurveTo({kAxis + 18, kNoseTip + 8}, {right, kNoseTip + 30}, {right, kNoseBase})
               .LineTo({left, kNoseBase})
               .CurveTo({left, kNoseTip + 30}, {kAxis - 18, kNoseTip + 8}, {kAxis, kNoseTip})
               .Close(),
           kCoral);
  svg.Path(PathData()
               .MoveTo({kAxis, kNoseTip})
               .CurveTo({kAxis + 18, kNoseTip + 8}, {right, kNoseTip + 30}, {right, kNoseBase})
               .LineTo({shadeFrom, kNoseBase})
               .CurveTo({shadeFrom, kNoseTip + 30}, {kAxis + 6, kNoseTip + 8}, {kAxis, kNoseTip})
               .Close(),
           kCoralShade);
  // A band round the body, and the porthole.
  constexpr double kBandTop = 150, kBandBottom = 162;
  svg.Path(Polygon({{left, kBandTop}, {right, kBandTop}, {right, kBandBottom}, {left, kBandBottom}}), kStripe);
  svg.Path(Polygon({{shadeFrom, kBandTop}, {right, kBandTop}, {right, kBandBottom}, {shadeFrom, kBandBottom}}),
           kStripeShade);
  constexpr Point kPortholeCentre{kAxis, 104};
  svg.Circle(kPortholeCentre, 18, kPorthole)
      .Circle(kPortholeCentre, 12.5, kGlass)
      .Circle({kPortholeCentre.x - 4.5, kPortholeCentre.y - 4.5}, 3.5, kGlint);
  // The fin that faces us, edge on.
  svg.Path(PathData()
               .MoveTo({kAxis - 3, 200})
               .LineTo({kAxis + 3, 200})
               .LineTo({kAxis + 5, 236})
               .CurveTo({kAxis + 5, 241}, {kAxis - 5, 241}, {kAxis - 5, 236})
               .Close(),
           kCoralShade);
}

std::string RocketFrame(int n) {
  SvgWriter svg(kRocketFrameWidth, kRocketFrameHeight);
  DrawFlame(svg, static_cast<double>(n - 1) / kRocketFrameCount);
  DrawRocket(svg);
  return svg.Finish();
}

// --- The smoke ---------------------------------------------------------------
// Planned in canvas units: the intro shows every smoke frame at 0.8 centred on
// (512, 440), and all frames shown so far stay visible, so a frame draws only
// what it adds. The first puffs gather round the nozzle; then frames add, in
// turn, a billow on each side, further out and bigger each time, so that the
// cloud rolls out to both sides, and a low puff by the pad that keeps it
// wrapped in smoke.

constexpr Point kSmokeFrameCentre{512, 440};
constexpr double kSmokeScale = 0.8;
constexpr double kWholePixelStep = 5;  // 5 x 0.8 = 4, an even number of pixels
constexpr Point kLaunchBase{512, 646};
constexpr double kBillowReach = 430;  // how far out the last billows sit
constexpr int kNozzlePuffs = 6;       // the first frames: one hot puff each, at the nozzle
constexpr int kPadPuffsFrom = 36;     // from here every other frame adds a low puff by the pad
// A puff's lobes reach this many radii from its centre, across and up or down.
constexpr double kPuffWidthReach = 1.6, kPuffHeightReach = 1.3;

// While the smoke builds, the intro sinks it as the rocket climbs: frame n
// appears n x 20 ms into the launch, and from 700 ms the smoke moves 500
// units down over 2500 ms. Each puff is drawn as much higher as the smoke has
// sunk by its time, so that it is born where it belongs on the screen, but
// never so high that it would still show once the smoke has stopped sinking.
constexpr double kPuffIntervalMs = 20, kSinkDelayMs = 700, kSinkMs = 2500, kSinkDistance = 500;
constexpr double kCanvasHeight = 768;

double SunkAtBirth(int index) {
  double bornMs = (index + 1) * kPuffIntervalMs;
  return kSinkDistance * std::clamp((bornMs - kSinkDelayMs) / kSinkMs, 0.0, 1.0);
}

const Rgb kSmokeBase{214, 223, 233}, kSmokeShadow{146, 164, 184}, kSmokeLight{241, 245, 249};
const Rgb kHotBase{253, 226, 198}, kHotShadow{228, 158, 116}, kHotLight{255, 245, 232};

struct Puff {
  Point centre;
  double radius;
  int side;       // -1 left, 1 right
  double warmth;  // 1 in the flame's light, 0 away from it
  int seed;       // its own noise, so that no two puffs look alike
};

Puff NozzlePuff(int index) {
  int side = index % 2 ? 1 : -1;
  return {.centre = {kLaunchBase.x + side * (8 + 7 * index), kLaunchBase.y - 2 - 2 * index},
          .radius = 11 + 2.5 * index,
          .side = side,
          .warmth = 1,
          .seed = index * 2};
}

// The billow on one side; `progress` runs from 0 to 1 over the billows.
Puff Billow(int index, double progress, int side, int number) {
  const int seed = index * 2 + (side > 0);
  double reach = 36 + kBillowReach * std::pow(progress, 0.9) + 16 * Noise(seed, 1);
  double radius = 18 + 56 * std::pow(progress, 0.8) + 5 * Noise(seed, 2);
  // Some billows ride on the others, giving the cloud its height.
  double lift = (number % 3 == 0 ? 0.8 : number % 3 == 1 ? 0.3 : 0) * radius * (1 + 0.3 * Noise(seed, 8));
  return {.centre = {kLaunchBase.x + side * reach,
                     kLaunchBase.y + 6 - 0.22 * reach - 0.3 * radius - lift + 6 * Noise(seed, 3)},
          .radius = radius,
          .side = side,
          .warmth = std::clamp(1 - reach / 150, 0.0, 1.0),
          .seed = seed};
}

// A low puff beside the pad, cooling as the launch goes on.
Puff PadPuff(int index, double progress) {
  const int seed = index * 2;
  int side = index / 2 % 2 ? 1 : -1;
  double reach = 20 + 120 * (0.5 + 0.5 * Noise(seed, 1));
  return {.centre = {kLaunchBase.x + side * reach, kLaunchBase.y - 4 + 5 * Noise(seed, 3)},
          .radius = 20 + 20 * progress + 5 * Noise(seed, 2),
          .side = side,
          .warmth = 0.8 - 0.65 * progress,
          .seed = seed};
}

// What frame `index + 1` adds, as planned on the screen at its birth. Low
// puffs by the pad wait until the smoke sinks: drawn higher to make up for it,
// their frames stay small.
std::vector<Puff> PuffsOf(int index) {
  if (index < kNozzlePuffs) return {NozzlePuff(index)};
  const bool padPuff = index >= kPadPuffsFrom && index % 2;
  const int billows = kPadPuffsFrom - kNozzlePuffs + (kSmokeFrameCount - kPadPuffsFrom) / 2;
  const int billow =
      index < kPadPuffsFrom ? index - kNozzlePuffs : kPadPuffsFrom - kNozzlePuffs + (index - kPadPuffsFrom) / 2;
  const double progress = static_cast<double>(billow) / (billows - 1);
  if (padPuff) return {PadPuff(index, progress)};
  return {Billow(index, progress, -1, billow), Billow(index, progress, 1, billow)};
}

// A puff of smoke round the origin, in units of its radius: a big lobe with
// smaller ones about it.
struct Lobe {
  double x, y, r;
};
constexpr Lobe kLobes[] = {{0, 0, 1}, {-0.62, 0.22, 0.7}, {0.6, 0.26, 0.66}, {0.2, -0.45, 0.62}, {-0.3, -0.22, 0.55}};
constexpr int kLobeCount = static_cast<int>(std::size(kLobes));

// Draws a puff whose centre lies at `centre` in the frame's units.
void DrawPuff(SvgWriter& svg, const Puff& puff, Point centre) {
  const double r = puff.radius / kSmokeScale;
  const double tone = 1 + 0.035 * Noise(puff.seed, 4);  // so that neighbours stand apart
  auto colour = [&](Rgb cool, Rgb hot) { return Hex(Scaled(Mix(cool, hot, puff.warmth), tone)); };
  // Each puff bends the common shape a little, and is mirrored on the left,
  // so that the two halves of the cloud differ.
  auto lobe = [&](int i, double dx, double dy, double scale) {
    const Lobe& l = kLobes[i];
    const int seed = puff.seed * 8 + i;
    double x = l.x + 0.12 * Noise(seed, 5), y = l.y + 0.1 * Noise(seed, 6);
    double radius = l.r * (1 + 0.12 * Noise(seed, 7));
    return std::pair{Point{centre.x + (x * puff.side + dx) * r, centre.y + (y + dy) * r}, radius * r * scale};
  };
  const Paint shadow{colour(kSmokeShadow, kHotShadow)}, base{colour(kSmokeBase, kHotBase)};
  for (int i = 0; i < kLobeCount; ++i) {
    auto [c, radius] = lobe(i, 0.04, 0.12, 1);
    svg.Circle(c, radius, shadow);
  }
  for (int i = 0; i < kLobeCount; ++i) {
    auto [c, radius] = lobe(i, 0, 0, 1);
    svg.Circle(c, radius, base);
  }
  // The light falls from above, on the big lobe and the top one.
  for (int i : {0, 3}) {
    auto [c, radius] = lobe(i, -0.12, -0.16, 0.55);
    svg.Circle(c, radius, {colour(kSmokeLight, kHotLight), 0.65});
  }
}

std::string SmokeFrame(int n) {
  std::vector<Puff> puffs = PuffsOf(n - 1);
  // Frames are shown centred, so each is as large as its farthest puff needs
  // and no larger: every frame costs its area in memory and in painting.
  double halfWidth = 0, halfHeight = 0;
  for (Puff& puff : puffs) {
    const double across = kPuffWidthReach * puff.radius, upDown = kPuffHeightReach * puff.radius;
    puff.centre.y = std::max(puff.centre.y - SunkAtBirth(n - 1), kCanvasHeight - kSinkDistance + upDown);
    halfWidth = std::max(halfWidth, std::abs(puff.centre.x - kSmokeFrameCentre.x) + across + 1);
    halfHeight = std::max(halfHeight, std::abs(puff.centre.y - kSmokeFrameCentre.y) + upDown + 1);
  }
  // Sides in multiples of five: at 0.8 a frame then covers whole pixels from a
  // whole pixel on (at the canvas's own size), which paints several times faster.
  auto side = [](double canvasUnits) {
    return kWholePixelStep * std::ceil(canvasUnits / kSmokeScale / kWholePixelStep);
  };
  const double width = side(2 * halfWidth), height = side(2 * halfHeight);
  SvgWriter svg(width, height);
  for (const Puff& puff : puffs) {
    DrawPuff(svg, puff,
             {width / 2 + (puff.centre.x - kSmokeFrameCentre.x) / kSmokeScale,
              height / 2 + (puff.centre.y - kSmokeFrameCentre.y) / kSmokeScale});
  }
  return svg.Finish();
}

// --- Names -------------------------------------------------------------------

// The number of "<kind>/<kind>_NNNNN" when it lies in 1..count, else 0.
int FrameNumber(std::string_view name, std::string_view kind, int count) {
  const std::string prefix = std::string(kind) + "/" + std::string(kind) + "_";
  constexpr size_t kDigits = 5;
  if (name.size() != prefix.size() + kDigits || name.substr(0, prefix.size()) != prefix) return 0;
  int n = 0;
  for (char c : name.substr(prefix.size())) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n >= 1 && n <= count ? n : 0;
}

const platform::PictureGeneratorRegistrar kIntroFrames(IntroFrameSvg);

}  // namespace

void EnsureIntroFrames() {}

std::optional<std::string> IntroFrameSvg(const std::string& name) {
  if (int n = FrameNumber(name, "Rocket", kRocketFrameCount)) return RocketFrame(n);
  if (int n = FrameNumber(name, "Smoke", kSmokeFrameCount)) return SmokeFrame(n);
  return std::nullopt;
}

}  // namespace core
