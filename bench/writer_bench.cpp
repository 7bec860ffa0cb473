// The writer on converted records: track-heavy and waypoint-heavy.
#include <benchmark/benchmark.h>

#include "documents.h"
#include "garmin.h"
#include "messages.h"
#include "stream.h"
#include "xml/reader.h"
#include "xml/writer.h"

namespace q2g::bench {

namespace {

// Gives the same instant, 2024-10-12 16:41:07, on each call, so a conversion's timestamps don't
// vary between runs.
std::chrono::sys_seconds fixedClock() {
    using namespace std::chrono;
    return sys_days{2024y / 10 / 12} + 16h + 41min + 7s;
}

// Reading and converting happen once, before the timed loop, so the measured time is
// writeDocument's alone; a failure in either skips the benchmark with its description.
void writeAll(benchmark::State& state, const std::string& input) {
    Gpx gpx;
    Timestamps clock(fixedClock);
    MemorySource memory{input};
    if (Expected<Ok, DocumentFailure> read = readGpx(sourceOf(memory), gpx); !read) {
        state.SkipWithError(describe(read.error()).c_str());
        return;
    }
    if (Expected<Ok, CoordinateFailure> converted = Garminify(gpx, clock); !converted) {
        state.SkipWithError(describe(converted.error()).c_str());
        return;
    }
    // Each waypoint is converted in a local copy, so without set the list would keep the
    // unconverted one.
    for (std::size_t i = 0; i < gpx.Wpt.size(); ++i) {
        Wpt wpt = gpx.Wpt[i];
        Garminify(wpt, clock);
        gpx.Wpt.set(i, wpt);
    }
    std::size_t written = 0;
    // Counts the bytes only, as a file sink would hand them on.
    const auto counting = [&written](std::string_view bytes) {
        written += bytes.size();
        return true;
    };
    std::size_t total = 0;
    for (auto _ : state) {
        // Reset for each pass, since total adds it up: two passes of 5 bytes must give 10, not 5 +
        // 10.
        written = 0;
        writeDocument(gpx, kNamespaces, counting);
        total += written;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(total));
}

void BM_WriteTrack(benchmark::State& state) {
    // Static, because the library may call this function several times while settling its
    // iteration count, and the 4 MiB input is then built once.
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
void BM_WriteEscaped(benchmark::State& state) {
    std::string text;
    while (text.size() < (1u << 20)) text += "Gasthof \"Zur Linde\" & J\xC3\xA4gerstube <Nord> ";
    std::string out;
    for (auto _ : state) {
        // Emptied but keeping its capacity, so later passes needn't grow the string again.
        out.clear();
        writeEscaped(text, stringSink(out));
        benchmark::DoNotOptimize(out.data());
    }
    // Throughput here counts unescaped input bytes, whereas writeAll counts bytes written.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_WriteEscaped);

}  // namespace

}  // namespace q2g::bench
