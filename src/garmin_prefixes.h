#pragma once
// The namespace prefixes the output binds on its root, one place for each:
// the Garmin rules declare them (kNamespaces, garmin.h) and the record's
// tables name its extensions with them (types.h), which comes first.

#include <string_view>

namespace q2g::prefix {

inline constexpr std::string_view kXsi = "xsi";
inline constexpr std::string_view kWptx1 = "wptx1";
inline constexpr std::string_view kGpxtrx = "gpxtrx";
inline constexpr std::string_view kGpxtpx = "gpxtpx";
inline constexpr std::string_view kGpxx = "gpxx";
inline constexpr std::string_view kTrp = "trp";
inline constexpr std::string_view kAdv = "adv";
inline constexpr std::string_view kPrs = "prs";
inline constexpr std::string_view kTmd = "tmd";
inline constexpr std::string_view kVptm = "vptm";
inline constexpr std::string_view kCtx = "ctx";
inline constexpr std::string_view kGpxacc = "gpxacc";
inline constexpr std::string_view kGpxpx = "gpxpx";
inline constexpr std::string_view kVidx1 = "vidx1";

}  // namespace q2g::prefix
