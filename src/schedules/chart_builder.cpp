/*
 * Turns a line chart's settings into one GET address for a chart-image service and saves the
 * picture that comes back as a file. DownloadChart drives the rest: it builds the address and file
 * name through the helpers, which are pure string functions, then waits, sends and checks. Every
 * outcome reaches the caller through the one callback, as a path or as "".
 */
#include "schedules/chart_builder.h"

#include <cstdio>

#include "core/config.h"
#include "platform/clock/calendar_clock.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/loop.h"

namespace schedules {

std::string EncodeChartValue(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Unsigned, so that a byte above 0x7F prints as two hex digits; a negative char would widen to
    // eight. "é" in UTF-8 becomes "%C3%A9".
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      out += "%0D%0A";
    } else if (c == ' ') {
      out += '+';
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      out += static_cast<char>(c);
    } else {
      // Room for "%", two digits and the closing zero.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

std::string LineChartType(const LineChart& chart) {
  if (chart.mode == "spark") return "ls";
  if (chart.mode == "xy") return "lxy";
  return "lc";
}

std::string LineChartQuery(const LineChart& c) {
  auto join = [](const std::vector<int>& v) {
    std::string out;
    for (size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + std::to_string(v[i]);
    return out;
  };
  // With the defaults of 200 and 0 the size goes out as "200x200".
  int height = c.height > 0 ? c.height : c.width;
  std::string q = "chf=" + EncodeChartValue(c.background) + "&chs=" + std::to_string(c.width) + "x" +
                  std::to_string(height) + "&cht=" + LineChartType(c) + "&chco=" + EncodeChartValue(c.dataColours) +
                  "&chd=" + EncodeChartValue(c.data) + "&chdl=" + EncodeChartValue(c.legend) +
                  "&chdlp=" + c.legendPosition + "&chts=" + EncodeChartValue(c.titleColour + "," + c.titleFontSize) +
                  "&chma=" + EncodeChartValue(join(c.margins));
  // Axis labels decide the form: with them the axis keys are sent, and the plain labels and legend
  // size are ignored.
  if (!c.axisLabels.empty())
    return q + "&chxt=" + c.axis + "&chxr=" + EncodeChartValue(c.axisRange) + "&chds=" + EncodeChartValue(c.axisScale) +
           "&chxl=" + EncodeChartValue(c.axisLabels);
  std::string labels = c.labels;
  if (c.legendSize.size() == 2) labels += "|" + c.legendSize[0] + "," + c.legendSize[1];
  return q + "&chl=" + EncodeChartValue(labels);
}

std::string LineChartUrl(const LineChart& chart, const std::string& host) {
  if (host.empty()) return "";
  return "https://" + host + "/chart?" + LineChartQuery(chart);
}

std::string ChartFileName(const std::string& type, long long seconds) {
  return "chart_" + type + "_" + std::to_string(seconds) + ".png";
}

void DownloadChart(const platform::Guard& owner, const LineChart& chart,
                   const std::function<void(const std::string& path)>& done) {
  // Address and type are worked out now, since the caller's chart may be gone when the timer
  // fires.
  std::string url = LineChartUrl(chart, core::GetConfig().chartHost);
  std::string type = LineChartType(chart);
  platform::After(owner, 250, [owner, url, type, done] {
    if (url.empty()) return done("");
    std::string path =
        platform::PathOf(ChartFileName(type, platform::CalendarMs() / 1000), platform::Folder::Documents);
    platform::SendHttp(
        owner, {.url = url, .timeoutMs = 30000, .downloadFile = path, .pictureOnly = true},
        [path, done](const platform::HttpEvent& e) {
          // Earlier phases are passed over, so the callback runs on the final event alone.
          if (e.phase != "ended") return;
          // A good status is not enough: the file must be there too. FileExists takes a bare name,
          // hence the cut after the last "/".
          bool ok = !e.isError && e.status >= 200 && e.status < 300 &&
                    platform::FileExists(path.substr(path.find_last_of('/') + 1), platform::Folder::Documents);
          if (!ok) std::fprintf(stderr, "The chart could not be downloaded: %s\n", e.response.substr(0, 200).c_str());
          done(ok ? path : "");
        });
  });
}

}  // namespace schedules
