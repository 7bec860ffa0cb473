// The writer on converted records: track-heavy and waypoint-heavy.
#include <benchmark/benchmark.h>

#include "documents.h"
#include "platform/buffer.h"
#include "types.h"
#include "xml/reader.h"
#include "xml/writer.h"

namespace q2g::bench {

namespace {

CivilTime fixedClock() { return {2024, 10, 12, 16, 41, 7}; }

void writeAll(benchmark::State& state, const std::string& input) {
    Gpx gpx;
    Timestamps clock(fixedClock);
    if (Status read = readGpx(input, gpx); !read) {
        state.SkipWithError(read.error().description.c_str());
        return;
    }
    if (Status converted = Garminify(gpx, clock); !converted) {
        state.SkipWithError(converted.error().description.c_str());
        return;
    }
    for (Wpt& wpt : gpx.Wpt) Garminify(wpt, clock);
    std::size_t written = 0;
    for (auto _ : state) {
        Buffer out;
        writeGpx(gpx, out);
        written = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * written));
}

void BM_WriteTrack(benchmark::State& state) {
    static const std::string input = trackExport(4 << 20);
    writeAll(state, input);
}
BENCHMARK(BM_WriteTrack);

void BM_WriteWaypoints(benchmark::State& state) {
    static const std::string input = waypointExport(20'000);
    writeAll(state, input);
}
BENCHMARK(BM_WriteWaypoints);

// Text that is mostly plain with a markup character or a multi-byte letter now and then.
void BM_AppendEscaped(benchmark::State& state) {
    std::string text;
    while (text.size() < (1u << 20)) text += "Gasthof \"Zur Linde\" & J\xC3\xA4gerstube <Nord> ";
    for (auto _ : state) {
        Buffer out;
        appendEscaped(text, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_AppendEscaped);

}  // namespace

}  // namespace q2g::bench
