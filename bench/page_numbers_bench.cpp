// Numbers into the page: a large drawing's page is mostly coordinates with one decimal, written
// through a statement buffer, so the cost per number bounds the cost of writing its outlines.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>
#include <vector>

#include "export/page/PageStream.h"

namespace {

using CanvasExport::fixed;

// Two-decimal source coordinates moved by a translation, as path data reaches the page; about
// one in ten lands near a rounding tie.
std::vector<double> coordinates() {
  std::mt19937 random(1);
  std::uniform_int_distribution<int> hundredths(0, 192000);
  std::vector<double> values(4096);
  for (double& value : values)
    value = hundredths(random) / 100.0 + 104.7;
  return values;
}

void formatOneDecimal(benchmark::State& state) {
  const std::vector<double> values = coordinates();
  char text[400];
  for (auto _ : state) {
    for (double value : values)
      benchmark::DoNotOptimize(CanvasExport::formatFixed(text, value, 1));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(formatOneDecimal);

void statementOfPoints(benchmark::State& state) {
  const std::vector<double> values = coordinates();
  // Through the page file's own buffer, to a page that is dropped at the end.
  CanvasExport::openPageStream((std::filesystem::temp_directory_path() / "lumetra-numbers-bench.html").string());
  for (auto _ : state) {
    for (size_t i = 0; i + 1 < values.size(); i += 2) {
      CanvasExport::Statement statement;
      statement << "\n      ctx.lineTo(" << fixed(values[i], 1) << ", " << fixed(values[i + 1], 1) << ");";
    }
  }
  CanvasExport::closePageStream();
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(statementOfPoints);

}  // namespace
