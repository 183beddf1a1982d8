/*
 * Turns the query of a chart request into the bytes of a PNG, with no image library. DrawLineChart
 * reads the query keys, works out the scales and the room for the legend, and paints onto a
 * Canvas; later strokes cover earlier ones, so the order of the drawing calls matters. Canvas
 * brings lines, boxes and letters down to single clipped pixels. At the end EncodePng wraps those
 * pixels in the zlib and PNG framing, with both checksums computed here. Bad or missing query
 * values fall back to defaults or limits instead of raising an error.
 */
#include "demo/line_chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace demo {
namespace {

// The default is white, and the canvas relies on it: a fresh pixel vector is already the blank
// ground.
struct Rgb {
  uint8_t r = 255, g = 255, b = 255;
};

// Letters are drawn in capitals, five dots by seven, each dot two pixels.
const std::map<char, std::array<uint8_t, 7>>& Font() {
  // Built once, at the first call. Each entry holds seven rows from the top, and the lowest five
  // bits of a row are its dots, 0x10 being the leftmost: 0x1F is a full bar, 0x11 only the two
  // edges.
  static const std::map<char, std::array<uint8_t, 7>> glyphs = {
      {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
      {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
      {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
      {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
      {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
      {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
      {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}},
      {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
      {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
      {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
      {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
      {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
      {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
      {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
      {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
      {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
      {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
      {'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
      {'/', {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10}}, {'.', {0, 0, 0, 0, 0, 0x0C, 0x0C}},
      {':', {0, 0x0C, 0x0C, 0, 0x0C, 0x0C, 0}},          {'(', {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02}},
      {')', {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08}}, {'-', {0, 0, 0, 0x1F, 0, 0, 0}},
      {'%', {0x18, 0x19, 0x02, 0x04, 0x08, 0x13, 0x03}}, {' ', {0, 0, 0, 0, 0, 0, 0}},
  };
  return glyphs;
}
// The sixth dot column is the gap between letters, so a letter advances 12 pixels and stands 14
// high.
constexpr int kDot = 2, kGlyphWidth = 6 * kDot, kGlyphHeight = 7 * kDot;

class Canvas {
 public:
  Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * static_cast<size_t>(h)) {}
  void Dot(int x, int y, Rgb c) {
    // All drawing ends here, so this one test lets callers pass shapes that run over the edge; the
    // part outside is dropped.
    if (x >= 0 && y >= 0 && x < w_ && y < h_)
      px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)] = c;
  }
  void Box(int x, int y, int w, int h, Rgb c) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) Dot(x + i, y + j, c);
  }
  // A line `width` pixels thick.
  void Line(double x1, double y1, double x2, double y2, Rgb c, int width = 1) {
    // The added 1 keeps the divisor below above zero when both ends coincide, and keeps each step
    // to at most one pixel along the longer axis, so the line has no gaps.
    int steps = static_cast<int>(std::max(std::fabs(x2 - x1), std::fabs(y2 - y1))) + 1;
    for (int s = 0; s <= steps; ++s) {
      double t = static_cast<double>(s) / steps;
      int x = static_cast<int>(std::lround(x1 + (x2 - x1) * t)), y = static_cast<int>(std::lround(y1 + (y2 - y1) * t));
      Box(x - width / 2, y - width / 2, width, width, c);
    }
  }
  // Returns the x just after the last letter. A character without a glyph still takes its cell and
  // shows as a blank, so the width is always the byte count times kGlyphWidth.
  int Text(const std::string& text, int x, int y, Rgb c) {
    for (char ch : text) {
      // std::toupper is undefined for negative values, which a plain char above 127 may be; hence
      // the cast to unsigned char.
      char up = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      auto it = Font().find(up);
      if (it != Font().end())
        for (int row = 0; row < 7; ++row)
          for (int col = 0; col < 5; ++col)
            if (it->second[static_cast<size_t>(row)] & (0x10 >> col))
              Box(x + col * kDot, y + row * kDot, kDot, kDot, c);
      x += kGlyphWidth;
    }
    return x;
  }
  // Defined further down, after EncodePng, which it calls.
  std::string Png() const;

 private:
  int w_, h_;
  std::vector<Rgb> px_;
};

uint32_t Crc(const std::string& data) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : data) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Appends the highest byte first, as PNG and the zlib checksum need: 680 becomes 00 00 02 A8.
void Big(std::string& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out += static_cast<char>((v >> s) & 0xFF);
}

// The length counts the data alone, while the checksum covers type and data.
void Chunk(std::string& png, const std::string& type, const std::string& data) {
  Big(png, static_cast<uint32_t>(data.size()));
  png += type + data;
  Big(png, Crc(type + data));
}

// Stored (uncompressed) deflate blocks: the pictures are small.
std::string EncodePng(int w, int h, const std::vector<Rgb>& px) {
  std::string raw;
  for (int y = 0; y < h; ++y) {
    // Every row starts with a filter byte; 0 means the pixels follow unfiltered.
    raw += '\0';
    for (int x = 0; x < w; ++x) {
      const Rgb& c = px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
      raw += static_cast<char>(c.r);
      raw += static_cast<char>(c.g);
      raw += static_cast<char>(c.b);
    }
  }
  std::string z = "\x78\x01";
  for (size_t at = 0; at < raw.size() || at == 0;) {
    // A stored block carries its length in 16 bits, so 65535 is the most it can hold. A 680 by 430
    // picture has 430 * (1 + 3 * 680) = 877630 raw bytes, giving 13 full blocks and a last one of
    // 25675.
    size_t n = std::min<size_t>(65535, raw.size() - at);
    bool last = at + n >= raw.size();
    z += static_cast<char>(last ? 1 : 0);
    // The length goes low byte first, then its complement: 25675 is 4B 64, followed by B4 9B.
    z += static_cast<char>(n & 0xFF);
    z += static_cast<char>(n >> 8);
    z += static_cast<char>(~n & 0xFF);
    z += static_cast<char>((~n >> 8) & 0xFF);
    z += raw.substr(at, n);
    at += n;
    if (last) break;
  }
  // Adler-32, taken over the raw rows and not over the block headers.
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  Big(z, (b << 16) | a);
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string ihdr;
  Big(ihdr, static_cast<uint32_t>(w));
  Big(ihdr, static_cast<uint32_t>(h));
  // The explicit length is needed because the zero bytes would otherwise end the string early.
  ihdr += std::string("\x08\x02\x00\x00\x00", 5);
  Chunk(png, "IHDR", ihdr);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", "");
  return png;
}

std::string Canvas::Png() const { return EncodePng(w_, h_, px_); }

// Always gives at least one piece: empty text yields one empty string, and a separator at the end
// yields an empty last piece.
std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> out;
  std::string piece;
  for (char c : text) {
    if (c == by) {
      out.push_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  out.push_back(piece);
  return out;
}

Rgb Colour(const std::string& hex) {
  // Anything but six characters, including a missing colour, gets this fallback. "3366CC" gives
  // 51, 102, 204.
  if (hex.size() != 6) return {31, 52, 181};
  auto part = [&](size_t at) { return static_cast<uint8_t>(std::strtol(hex.substr(at, 2).c_str(), nullptr, 16)); };
  return {part(0), part(2), part(4)};
}

std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, v == std::floor(v) ? "%.0f" : "%.1f", v);
  return text;
}

// A query value as it was meant: the client writes a blank as "+".
std::string Value(const Request& r, const char* key) {
  std::string v = r.Query(key);
  std::replace(v.begin(), v.end(), '+', ' ');
  return v;
}

}  // namespace

std::string DrawLineChart(const Request& r) {
  int w = 680, h = 430;
  if (auto size = Split(r.Query("chs"), 'x'); size.size() == 2) {
    // Text that is no number reads as 0 and is raised to 100; the upper limits bound the memory a
    // request can claim.
    w = std::clamp(std::atoi(size[0].c_str()), 100, 1200);
    h = std::clamp(std::atoi(size[1].c_str()), 100, 1000);
  }
  Canvas canvas(w, h);
  const Rgb ink{51, 65, 85}, grid{226, 232, 240};
  std::vector<std::string> legend =
      Value(r, "chdl").empty() ? std::vector<std::string>{} : Split(Value(r, "chdl"), '|');
  std::vector<std::string> colours = Split(r.Query("chco"), ',');
  std::string data = r.Query("chd");
  if (data.rfind("t:", 0) == 0) data = data.substr(2);
  std::vector<std::vector<double>> series;
  for (const auto& s : Split(data, '|')) {
    std::vector<double> values;
    for (const auto& v : Split(s, ','))
      if (!v.empty()) values.push_back(std::atof(v.c_str()));
    series.push_back(values);
  }
  std::vector<std::string> labels = Split(Value(r, "chxl"), '|');
  // Split never returns an empty list, so a missing key leaves no labels here.
  if (!labels.empty()) labels.erase(labels.begin());  // "0:"
  double top = 0;
  if (auto range = Split(r.Query("chxr"), ','); range.size() >= 3) top = std::atof(range[2].c_str());
  for (const auto& s : series)
    for (double v : s) top = std::max(top, v);
  // Keeps the division by top in yAt valid when no value is positive.
  if (top <= 0) top = 1;

  size_t longest = 0;
  for (const auto& l : legend) longest = std::max(longest, l.size());
  // The right margin grows with the longest legend entry: ten letters take 10 * 12 + 50 = 170
  // pixels, so a width of 680 puts right at 510.
  const int left = 70, bottom = h - 44, topY = 24,
            right = w - std::max(40, static_cast<int>(longest) * kGlyphWidth + 50);
  // The value axis: 0 to the top in five steps, with grid lines.
  for (int i = 0; i <= 5; ++i) {
    double y = bottom - (bottom - topY) * i / 5.0;
    canvas.Line(left, y, right, y, grid);
    std::string value = Number(top * i / 5.0);
    canvas.Text(value, left - 8 - static_cast<int>(value.size()) * kGlyphWidth, static_cast<int>(y) - kGlyphHeight / 2,
                ink);
  }
  canvas.Line(left, topY, left, bottom, ink, 2);
  canvas.Line(left, bottom, right, bottom, ink, 2);
  // Labels and series share one count, so label i stands under value i even when the lists differ
  // in length.
  size_t points = labels.size();
  for (const auto& s : series) points = std::max(points, s.size());
  auto xAt = [&](size_t i) {
    return points < 2 ? (left + right) / 2.0
                      : left + 10 + (right - left - 20) * static_cast<double>(i) / (static_cast<double>(points) - 1.0);
  };
  // Every label that fits, from the first.
  size_t every = 1;
  while (points > 0 && (points / every) * (size_t{6} * kGlyphWidth) > static_cast<size_t>(right - left)) ++every;
  // Each label is allowed six letters, 72 pixels. With 12 points over 440 pixels, 12 * 72 is too
  // wide but 6 * 72 = 432 fits, so every second label is drawn.
  for (size_t i = 0; i < labels.size(); i += every) {
    int x = static_cast<int>(xAt(i)) - static_cast<int>(labels[i].size()) * kGlyphWidth / 2;
    canvas.Line(xAt(i), bottom, xAt(i), bottom + 5, ink);
    canvas.Text(labels[i], x, bottom + 12, ink);
  }
  for (size_t s = 0; s < series.size(); ++s) {
    Rgb c = Colour(s < colours.size() ? colours[s] : "");
    const auto& v = series[s];
    // Negative values are clamped onto the axis line.
    auto yAt = [&](double value) { return bottom - (bottom - topY) * std::clamp(value / top, 0.0, 1.05); };
    // Writing i + 1 < size, not i < size - 1, keeps an empty series from wrapping round. A single
    // value gets only its dot.
    for (size_t i = 0; i + 1 < v.size(); ++i) canvas.Line(xAt(i), yAt(v[i]), xAt(i + 1), yAt(v[i + 1]), c, 3);
    for (size_t i = 0; i < v.size(); ++i)
      canvas.Box(static_cast<int>(xAt(i)) - 3, static_cast<int>(yAt(v[i])) - 3, 7, 7, c);
  }
  for (size_t l = 0; l < legend.size(); ++l) {
    int y = topY + 8 + static_cast<int>(l) * 28;
    // Same colour choice as for the series, so entry and line match by position.
    canvas.Box(right + 16, y, 16, 16, Colour(l < colours.size() ? colours[l] : ""));
    canvas.Text(legend[l], right + 40, y + 1, ink);
  }
  return canvas.Png();
}

}  // namespace demo
