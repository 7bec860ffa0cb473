// The scanner alone (items of a whole document) and with the reader on top.
#include <benchmark/benchmark.h>

#include "documents.h"
#include "messages.h"
#include "stream.h"
#include "types.h"
#include "xml/reader.h"
#include "xml/scanner.h"

namespace q2g::bench {

namespace {

// Both read the document from memory through the program's window.
void scanAll(benchmark::State& state, const std::string& input) {
    for (auto _ : state) {
        MemorySource memory{input};
        Scanner scanner(sourceOf(memory));
        Item item;
        std::size_t items = 0;
        while (scanner.next(item)) ++items;
        benchmark::DoNotOptimize(items);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}

void readAll(benchmark::State& state, const std::string& input) {
    for (auto _ : state) {
        Gpx gpx;
        MemorySource memory{input};
        Expected<Ok, DocumentFailure> read = readGpx(sourceOf(memory), gpx);
        if (!read) state.SkipWithError(describe(read.error()).c_str());
        benchmark::DoNotOptimize(gpx.Trk.Trkseg.Trkpt.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}

void BM_ScanTrack(benchmark::State& state) {
    static const std::string input = trackExport(4 << 20);
    scanAll(state, input);
}
BENCHMARK(BM_ScanTrack);

void BM_ScanWaypoints(benchmark::State& state) {
    static const std::string input = waypointExport(20'000);
    scanAll(state, input);
}
BENCHMARK(BM_ScanWaypoints);

void BM_ReadTrack(benchmark::State& state) {
    static const std::string input = trackExport(4 << 20);
    readAll(state, input);
}
BENCHMARK(BM_ReadTrack);

void BM_ReadWaypoints(benchmark::State& state) {
    static const std::string input = waypointExport(20'000);
    readAll(state, input);
}
BENCHMARK(BM_ReadWaypoints);

// Character data heavy with references, which leave the input and are decoded.
void BM_ScanEscapedText(benchmark::State& state) {
    std::string input = "<gpx><name>";
    // clang-format off
    while (input.size() < (4u << 20)) input += "Hochsitz &amp; Kanzel &#x201C;S\xC3\xBC" "d&#x201D; ";
    // clang-format on
    input += "</name></gpx>";
    scanAll(state, input);
}
BENCHMARK(BM_ScanEscapedText);

}  // namespace

}  // namespace q2g::bench
