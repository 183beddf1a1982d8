#pragma once
// The demo home's chart-image service: a line chart drawn from the query
// keys the client sends ("chs" size, "chco" colours, "chd" data "t:" series
// joined by "|", "chdl" legend, "chxl" the time axis's labels, "chxr" the
// value axis's range), as a PNG picture: white ground, value axis from 0 to
// its top with five grid lines, a label under every point (or every few,
// when they crowd), each series a coloured line with dots, the legend at the
// right. Good enough to read a trend from; nothing more.
#include <string>

#include "demo/request.h"

namespace demo {

// The picture's bytes; an unreadable query still gives a picture (empty axes).
std::string DrawLineChart(const Request& request);

}  // namespace demo
