// Linearization of long motion paths: the samples at equal distances that a motion path's
// constructor writes, with one parameter-at-length query per sample.
#include <benchmark/benchmark.h>
#include <cmath>

#include "app/suites/AllSuites.h"
#include "export/functions/AnimationFunction.h"
#include "export/page/PageStream.h"
#include "host/suites/RealBezierSuite.h"

namespace {

using CanvasExport::AnimationFunction;
using CanvasExport::PathSegment;

// The host's own Bezier measures, as the plug-in acquires them.
class BezierSuite {
 public:
  BezierSuite() {
    lumetra::suites::registerRealBezierSuite(registry_);
    const void* suite = nullptr;
    registry_.acquire(kAIRealBezierSuite, kAIRealBezierSuiteVersion, &suite);
    sAIRealBezier = static_cast<const AIRealBezierSuite*>(suite);
  }

 private:
  lumetra::suites::SuiteRegistry registry_;
};

// S-shaped segments in a row, each scaled to the given arc length.
void fillPath(AnimationFunction& function, int count, double length) {
  const AIRealPoint unit[4] = {{0, 0}, {0.3, 0.6}, {0.7, -0.6}, {1, 0}};
  AIRealBezier shape;
  sAIRealBezier->SetBezier(&shape, &unit[0], &unit[1], &unit[2], &unit[3]);
  AIReal unitLength = 0;
  sAIRealBezier->Length(&shape, 1e-9, &unitLength);
  const double scale = length / unitLength;
  function.segments.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    PathSegment& segment = function.segments[static_cast<size_t>(i)];
    AIRealPoint p[4];
    for (int k = 0; k < 4; ++k)
      p[k] = {(unit[k].h + i) * scale, unit[k].v * scale};
    sAIRealBezier->SetBezier(&segment.bezier, &p[0], &p[1], &p[2], &p[3]);
    sAIRealBezier->Length(&segment.bezier, CanvasExport::measureTolerance, &segment.length);
  }
}

// Segments of 500 units sample every 50: 10,000 of them give 100,000 samples. At 10 times the
// segments, 56-unit segments keep the step at 50 and the samples near (112,000).
void linearize(benchmark::State& state) {
  BezierSuite suite;
  const int count = static_cast<int>(state.range(0));
  AnimationFunction function;
  fillPath(function, count, count <= 10000 ? 500.0 : 56.0);
  for (auto _ : state) {
    CanvasExport::PageCapture capture;
    function.writeLinearIndex(1);
    benchmark::DoNotOptimize(capture.text().size());
  }
  double total = 0;
  for (const PathSegment& segment : function.segments)
    total += segment.length;
  const double samples = std::floor(total / function.linearSegmentLength) + 1;
  state.counters["samples"] = samples;
  state.counters["ns_per_sample"] = benchmark::Counter(samples * static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(linearize)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Measuring the segments' lengths, which the constructor does once per segment before sampling.
void measureSegments(benchmark::State& state) {
  BezierSuite suite;
  AnimationFunction function;
  for (auto _ : state)
    fillPath(function, static_cast<int>(state.range(0)), 500.0);
}
BENCHMARK(measureSegments)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
