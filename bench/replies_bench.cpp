// Reading a resident list of the size a large home sends.
#include <benchmark/benchmark.h>

#include "core/toolkit/replies.h"

namespace {

// Æ separates residents and ç their seven fields, the sixth left empty. The names carry an HTML
// entity and the fifth field percent escapes, so that decoding has work to do. Zero residents give
// an empty string.
std::string ResidentReply(int residents) {
  std::string reply;
  for (int i = 1; i <= residents; ++i) {
    if (i > 1) reply += "Æ";
    reply += std::to_string(i) + "çMargaret O&amp;Brien " + std::to_string(i) + "çRoom " + std::to_string(i) +
             "ç12/03/1937çF%20and%20morençç{0e8f-" + std::to_string(i) + "}";
  }
  return reply;
}

void BM_LoadDataSet(benchmark::State& state) {
  std::string reply = ResidentReply(static_cast<int>(state.range(0)));
  // Each pass fills a new Rows; the reply is built once, outside the timing.
  for (auto _ : state) {
    core::Rows rows;
    core::LoadDataSet({.response = reply}, rows);
    benchmark::DoNotOptimize(rows);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(reply.size()));
}
BENCHMARK(BM_LoadDataSet)->Arg(40)->Arg(400);

}  // namespace
