#!/usr/bin/env python3
"""Writes a deterministic, realistic Quillfen GPX export for benchmarks.

    generate.py --shape track --megabytes 150 --out track-150.gpx
    generate.py --shape track-only --megabytes 150 --out track-only-150.gpx
    generate.py --shape waypoints --waypoints 200000 --out waypoints.gpx
    generate.py --shape skewed --megabytes 145 --out skewed.gpx

Shape "track": 500 waypoints and tracks of several segments whose points carry
elevation, time, satellites and precision (about 130 bytes a point), filled up
to the requested size. Shape "track-only": the same track and no waypoints.
Shape "waypoints": the given number of waypoints and a short track. Shape
"skewed": 1,100 tiny waypoints, then bare track points (about 48 bytes each)
up to the requested size, the layout that defeats any estimate taken from the
first entries. Waypoint names hold "&", quotes and non-ASCII letters, as real
exports do. The same arguments always give the same bytes.
"""

import argparse
import random

TYPES = ["bar", "pass", "tower", "parking", "salt_lick", "food_place", "gathering_place", "camera", ""]
NAMES = ["Hochsitz Eichenhang", "Kanzel Süd", "Drückjagdbock", "Salzlecke am Bach", "Parkplatz Forststraße",
         "Gasthof &quot;Zur Linde&quot; &amp; Jägerstube", "Brotzeit-Hütte", "Sammelplatz", "Schänke am See",
         "Wildacker Nord", "Fütterung &amp; Suhle", "Revier-Grenze Ø"]

HEAD = ('<?xml version="1.0" encoding="UTF-8"?>\n'
        '<gpx xmlns="http://www.topografix.com/GPX/1/1" '
        'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" version="1.1" creator="Quillfen 4.2.1" '
        'xsi:schemaLocation="http://www.topografix.com/GPX/1/1 http://www.topografix.com/GPX/1/1/gpx.xsd">\n'
        '  <metadata>\n    <name>Revier</name>\n    <link href="https://quillfen.example/share/r7k2">\n'
        '      <text>Quillfen</text>\n    </link>\n    <time>2024-10-12T16:41:07Z</time>\n  </metadata>\n')


def timestamp(seconds):
    day, rest = divmod(seconds, 86400)
    return f"2024-{9 + day // 30:02d}-{1 + day % 30:02d}T{rest // 3600:02d}:{rest // 60 % 60:02d}:{rest % 60:02d}Z"


def waypoint(rng, index):
    lat = 47.5 + rng.random() * 0.6
    lon = 11.1 + rng.random() * 0.6
    kind = TYPES[index % len(TYPES)]
    lines = [f'  <wpt lat="{lat:.6f}" lon="{lon:.6f}">\n',
             f"    <time>{timestamp(index * 97 % 5_000_000)}</time>\n",
             f"    <name>{NAMES[index % len(NAMES)]} {index}</name>\n"]
    if index % 5 == 0:
        lines.append("    <desc>Wind von West, Blick auf die Wiese</desc>\n")
    if index % 7 == 0:
        lines.append("    <sym>Waypoint</sym>\n")
    if kind:
        lines.append(f"    <type>{kind}</type>\n")
    lines.append("  </wpt>\n")
    return "".join(lines)


def tiny_waypoint(rng, index):
    return f'  <wpt lat="{47.5 + rng.random() * 0.6:.6f}" lon="{11.1 + rng.random() * 0.6:.6f}"/>\n'


def track_points(rng, count, start, bare):
    lat, lon, ele = 47.8, 11.4, 612.0
    out = []
    for i in range(count):
        lat += (rng.random() - 0.5) * 0.0004
        lon += (rng.random() - 0.5) * 0.0004
        ele += (rng.random() - 0.5) * 0.8
        if bare:
            out.append(f'    <trkpt lat="{lat:.7f}" lon="{lon:.7f}"/>\n')
        else:
            out.append(f'      <trkpt lat="{lat:.7f}" lon="{lon:.7f}"><ele>{ele:.1f}</ele>'
                       f"<time>{timestamp(start + i * 3)}</time><sat>{7 + i % 5}</sat>"
                       f"<hdop>{0.8 + (i % 23) / 10:.1f}</hdop></trkpt>\n")
    return "".join(out)


SHAPES = {
    # shape: (waypoints, waypoint writer, bare track points, point line length to aim at)
    "track": (500, waypoint, False, 131),
    "track-only": (0, waypoint, False, 131),
    "waypoints": (None, waypoint, False, 131),
    "skewed": (1100, tiny_waypoint, True, 48),
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--shape", choices=list(SHAPES), default="track")
    parser.add_argument("--megabytes", type=float, default=1.0, help="target size of a track-heavy export")
    parser.add_argument("--waypoints", type=int, default=200_000, help="waypoints of a waypoint export")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    count, make_waypoint, bare, point_bytes = SHAPES[args.shape]
    if count is None:
        count = args.waypoints
    rng = random.Random(args.seed)
    target = int(args.megabytes * 1_000_000)
    with open(args.out, "w", encoding="utf-8", newline="\n") as f:
        written = f.write(HEAD)
        for i in range(count):
            line = make_waypoint(rng, i)
            written += len(line.encode())
            f.write(line)
        points = max(10, (target - written) // point_bytes) if args.shape != "waypoints" else 1000
        segments = 8
        f.write("  <trk>\n    <name>Pirschgang</name>\n")
        done = 0
        for s in range(segments):
            n = points // segments + (1 if s < points % segments else 0)
            f.write("    <trkseg>\n")
            block = 10_000
            for first in range(0, n, block):
                f.write(track_points(rng, min(block, n - first), (done + first) * 3, bare))
            f.write("    </trkseg>\n")
            done += n
        f.write("  </trk>\n</gpx>\n")


if __name__ == "__main__":
    main()
