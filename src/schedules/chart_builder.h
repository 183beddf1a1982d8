#pragma once
// The chart image builder: the request of a line, pie or QR chart as the
// chart-image service takes it (https, the configured host, "/chart" and
// its query keys), and the download of the picture into the documents
// folder as "chart_" + type + "_" + seconds + ".png". It draws nothing.
#include <functional>
#include <string>
#include <vector>

#include "platform/lifetime.h"

namespace schedules {

struct LineChart {
  std::string mode = "standard";  // "standard" lc, "spark" ls, "xy" lxy
  int width = 200, height = 0;    // height 0: the width
  std::string titleColour = "000000", titleFontSize = "11.5";
  std::string data, dataColours = "0000FF", legend, legendPosition = "r", labels;
  std::vector<std::string> legendSize;  // none, or two numbers
  std::vector<int> margins = {0, 0, 0, 0};
  std::string axis, axisLabels, axisRange, axisScale;
  std::string background = "bg,s,FFFFFF";
};

// A value for the query: a line feed as CR LF, every byte but an ASCII
// letter, digit or blank as "%" and two upper-case hex digits, a blank "+".
std::string EncodeChartValue(const std::string& text);
// "lc", "ls" or "lxy".
std::string LineChartType(const LineChart& chart);
// The query of a line chart, keys in the service's order.
std::string LineChartQuery(const LineChart& chart);
// The whole address; "" when no host is set.
std::string LineChartUrl(const LineChart& chart, const std::string& host);
std::string ChartFileName(const std::string& type, long long seconds);

// Downloads the chart 250 ms from now into the documents folder and hands
// back the file's full path, or "" when there is no host, the download
// failed or the reply was no picture. The owner's going drops the answer.
void DownloadChart(const platform::Guard& owner, const LineChart& chart,
                   const std::function<void(const std::string& path)>& done);

}  // namespace schedules
