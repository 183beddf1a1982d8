#pragma once
#include <optional>
#include <string_view>

namespace platform {

// A colour with components from 0 to 1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  static constexpr Color Rgb(int r, int g, int b, int a = 255) {
    return Color{static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f,
                 static_cast<float>(a) / 255.f};
  }
  // "RRGGBB" or "AARRGGBB", with or without a leading "#"; nullopt when the
  // text is not such a colour.
  static std::optional<Color> FromHex(std::string_view hex);
  static constexpr Color Clear() { return Color{0, 0, 0, 0}; }
  constexpr Color WithAlpha(float alpha) const { return Color{r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color kWhite = Color::Rgb(255, 255, 255);
inline constexpr Color kBlack = Color::Rgb(0, 0, 0);
}  // namespace colors

}  // namespace platform
