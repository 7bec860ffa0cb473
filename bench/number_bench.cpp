// The number layer: coordinate texts to values and bounds.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bounds.h"
#include "number.h"

namespace q2g::bench {

namespace {

// Makes repeatable texts with whole parts from 0 to 179 and six decimals, a minus on every third:
// i = 0 gives "-0.000000", i = 3 gives "-3.023757".
std::vector<std::string> coordinates(std::size_t count) {
    std::vector<std::string> texts;
    char text[32];
    for (std::size_t i = 0; i < count; ++i) {
        std::snprintf(text, sizeof text, "%s%zu.%06zu", i % 3 == 0 ? "-" : "", i % 180,
                      i * 7919 % 1000000);
        texts.emplace_back(text);
    }
    return texts;
}

void BM_ParseNumber(benchmark::State& state) {
    // Built before the timed loop, so that only parsing is measured.
    const std::vector<std::string> texts = coordinates(4096);
    for (auto _ : state) {
        for (const std::string& text : texts) benchmark::DoNotOptimize(parseNumber(text));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_ParseNumber);

void BM_FormatBound(benchmark::State& state) {
    // The value moves a little each round, so successive calls format different numbers; it passes
    // zero after about a million rounds.
    double value = -179.123456789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatBound(value));
        value += 0.000173;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_FormatBound);

void BM_FindMaxOfWaypoints(benchmark::State& state) {
    const std::vector<std::string> texts = coordinates(200'000);
    // The views point into texts, which must stay alive and unchanged while they are used.
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    // Parsing each text once and reducing the values is the bounds' whole cost.
    for (auto _ : state) {
        // Every generated text has digits on both sides of one point, so the values are taken
        // without testing for a BadNumber.
        const Expected<std::vector<double>, BadNumber> values = extractAndParse(views);
        benchmark::DoNotOptimize(findMax(values.value()));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * views.size()));
}
BENCHMARK(BM_FindMaxOfWaypoints);

}  // namespace

}  // namespace q2g::bench
