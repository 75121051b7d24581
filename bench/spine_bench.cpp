// Scaling of the string routines and of operation 3: each runs at sizes N and 10 N,
// and Google Benchmark fits the complexity (expected: O(N)).
#include <benchmark/benchmark.h>

#include <string>

#include "convert/ozi.h"
#include "convert/text_file.h"
#include "textlib/ud_lib.h"

namespace {

// Each iteration copies the N blanks again because ReplaceAll changes its string in place, so the
// timed work is the copy plus ReplaceAll of "  " by " " on that copy.
void BM_ReplaceAllBlanks(benchmark::State& state) {
  const std::string blanks(static_cast<std::size_t>(state.range(0)), ' ');
  for (auto _ : state) {
    std::string s = blanks;
    vexil::ReplaceAll(s, "  ", " ");
    benchmark::DoNotOptimize(s);
  }
  // Complexity() fits its curve to this N, here from just the two sizes given below.
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReplaceAllBlanks)->Arg(100'000)->Arg(1'000'000)->Complexity();

void BM_CutTokenFields(benchmark::State& state) {
  std::string line;
  // i % 10 is one digit, so every field is "f", a digit and a blank, 3 bytes in all: N = 100000
  // gives a line of 300000 bytes.
  for (int64_t i = 0; i < state.range(0); ++i) line += "f" + std::to_string(i % 10) + " ";
  for (auto _ : state) {
    std::string_view rest = line;
    std::string field;
    std::size_t fields = 0;
    // The loop relies on CutToken shortening `rest` on each call; `fields` counts the calls.
    while (!rest.empty()) {
      vexil::CutToken(rest, field, " ");
      ++fields;
    }
    benchmark::DoNotOptimize(fields);
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(line.size()));
}
BENCHMARK(BM_CutTokenFields)->Arg(100'000)->Arg(1'000'000)->Complexity();

// Each point adds five CR LF lines: the name with a "<N NW>" group, the coordinates, a comment
// with commas and a double blank, another line, then an empty line.
std::string PointList(int64_t points) {
  std::string list;
  for (int64_t i = 0; i < points; ++i)
    list += "Ridge north " + std::to_string(i) + " <N NW>\r\n46.123456 7.654321\r\n"
            "Takeoff, west side,  landing by the river\r\nRoad open from May\r\n\r\n";
  return list;
}

// The engine's user channel with no one to tell: the list holds no bad point.
class QuietChannel : public vexil::UserChannel {
 public:
  // Empty overrides, so that no console output enters the timing.
  void ShowMessage(std::string_view) override {}
  void ReportLine(std::string_view) override {}
};

void BM_Navitel(benchmark::State& state) {
  const std::string list = PointList(state.range(0));
  QuietChannel channel;
  std::string out;
  // Reserved once outside the timed loop; clear() keeps this buffer, so while the output stays
  // under twice the input, growing `out` costs nothing inside the loop.
  out.reserve(list.size() * 2);
  for (auto _ : state) {
    out.clear();
    vexil::LineReader in(list);
    vexil::LineWriter writer(&out);
    vexil::cvTxtToNavitel(in, writer, channel);
    benchmark::DoNotOptimize(out);
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(list.size()));
  // Items are points: range(0) points per iteration.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Milliseconds, since a million points per iteration takes far longer than the default unit.
BENCHMARK(BM_Navitel)->Arg(100'000)->Arg(1'000'000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
