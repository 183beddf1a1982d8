/*
 * Turns byte counts into the short texts that the screen shows; both functions work only on their
 * arguments.
 */
#include "imaging/video_figures.h"

#include <cmath>
#include <cstdio>

namespace imaging {

std::string FormatMegabytes(double bytes) {
  double hundredths = std::floor(bytes / 1048576.0 * 100 + 0.5);
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", hundredths / 100);
  std::string out = text;
  while (!out.empty() && out.back() == '0') out.pop_back();
  // The point stops the loop above, so "10.00" becomes "10" and not "1".
  if (!out.empty() && out.back() == '.') out.pop_back();
  return out;
}

std::string ProgressText(int64_t sent, int64_t expected) {
  if (expected <= 0) return "Loading...";
  char text[64];
  std::snprintf(text, sizeof text, "Loading...%.2f%%", static_cast<double>(sent) / static_cast<double>(expected) * 100);
  return text;
}

}  // namespace imaging
