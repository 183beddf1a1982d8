#pragma once
// The table the benchmarks print: each figure beside its floor and its goal.
#include <string>
#include <vector>

namespace bench {

struct Figure {
  std::string work;
  std::string measured;
  std::string floor;  // the bare window's figure, where one applies
  std::string goal;
  // "met", "NOT MET", or why nothing was measured.
  std::string verdict;
};

// Adds a row to the table and prints it at once, so that a long run shows
// its progress.
void Report(Figure figure);
// Prints the whole table again, as Markdown.
void PrintTable();

std::string Ms(double ms);
inline std::string Verdict(bool met) { return met ? "met" : "NOT MET"; }

// Median and worst of a set of samples (both 0 for none).
struct Spread {
  double median = 0, worst = 0;
};
Spread SpreadOf(std::vector<double> samples);

}  // namespace bench
