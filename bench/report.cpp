/*
 * Keeps every reported figure in one table for the whole run, printing each as it arrives and all
 * of them again at the end.
 */
#include "bench/report.h"

#include <algorithm>
#include <cstdio>

namespace bench {
namespace {
std::vector<Figure>& Table() {
  // Built on the first call and shared by Report and PrintTable.
  static std::vector<Figure> table;
  return table;
}
}  // namespace

std::string Ms(double ms) {
  char text[32];
  std::snprintf(text, sizeof text, ms < 10 ? "%.2f ms" : "%.1f ms", ms);
  return text;
}

Spread SpreadOf(std::vector<double> samples) {
  if (samples.empty()) return {};
  std::sort(samples.begin(), samples.end());
  // With an even count this is the upper of the two middle samples: of 1, 2, 3 and 4 it takes
  // index 2, which is 3.
  return {samples[samples.size() / 2], samples.back()};
}

void Report(Figure figure) {
  std::printf("%-58s %-34s floor %-22s goal %-26s %s\n", figure.work.c_str(), figure.measured.c_str(),
              figure.floor.empty() ? "-" : figure.floor.c_str(), figure.goal.c_str(), figure.verdict.c_str());
  std::fflush(stdout);
  // Moved last, since the printing above still reads its strings.
  Table().push_back(std::move(figure));
}

void PrintTable() {
  std::printf("\n| Work | Measured | Floor (bare window) | Goal | |\n|---|---|---|---|---|\n");
  for (const auto& f : Table())
    std::printf("| %s | %s | %s | %s | %s |\n", f.work.c_str(), f.measured.c_str(),
                f.floor.empty() ? "-" : f.floor.c_str(), f.goal.c_str(), f.verdict.c_str());
  std::fflush(stdout);
}

}  // namespace bench
