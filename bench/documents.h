#pragma once
// Synthetic exports for the micro-benchmarks, shaped like bench/generate.py's:
// track points with elevation and time, and waypoints with escaped names.

#include <cstddef>
#include <string>

namespace q2g::bench {

// A document of about `bytes` bytes, nearly all of it track points.
std::string trackExport(std::size_t bytes);

// A document holding `count` waypoints and no track points.
std::string waypointExport(std::size_t count);

}  // namespace q2g::bench
