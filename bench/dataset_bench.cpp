// Reading a data set of 10 MB, the size of a large home's longest lists.
#include <chrono>
#include <cstdio>

#include "bench/figures.h"
#include "bench/report.h"
#include "core/toolkit/replies.h"

namespace bench {
namespace {

// Resident rows as the server writes them: entities and percent escapes in
// the text, an empty column, a GUID.
std::string ResidentReply(size_t bytes) {
  std::string reply;
  reply.reserve(bytes + 256);
  for (int i = 1; reply.size() < bytes; ++i) {
    if (i > 1) reply += "Æ";
    reply += std::to_string(i) + "çMargaret O&amp;Brien " + std::to_string(i) + "çRoom " + std::to_string(i) +
             "ç12/03/1937çF%20and%20morençç{0e8f-" + std::to_string(i) + "}";
  }
  return reply;
}

}  // namespace

void MeasureDataSet() {
  constexpr size_t kBytes = 10 * 1000 * 1000;
  core::NetworkResponseEvent reply{.response = ResidentReply(kBytes)};
  std::vector<double> times;
  size_t rowCount = 0;
  for (int i = 0; i < 5; ++i) {
    core::Rows rows;
    auto start = std::chrono::steady_clock::now();
    core::LoadDataSet(reply, rows);
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    rowCount = rows.size();
  }
  double ms = SpreadOf(times).median;
  double rate = reply.response.size() / 1e6 / (ms / 1000);
  char measured[96];
  std::snprintf(measured, sizeof measured, "%.0f MB/s (%.1f MB, %zu rows in %s)", rate, reply.response.size() / 1e6,
                rowCount, Ms(ms).c_str());
  Report({.work = "LoadDataSet on a 10 MB reply",
          .measured = measured,
          .goal = "100 MB/s",
          .verdict = Verdict(rate >= 100)});
}

}  // namespace bench
