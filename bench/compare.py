#!/usr/bin/env python3
"""Times quill2garmin against the floor and against the tools a user would pick instead.

    python3 bench/compare.py                      # 1, 20 and 150 MB track exports + 200,000 waypoints
    python3 bench/compare.py --sizes 1,20 --runs 3
    python3 bench/compare.py --order grouped     # each command's runs back to back

Builds the release program (build/quill2garmin) and a read-the-whole-file floor
program, generates the inputs with bench/generate.py (deterministic), then runs
each command several times in turn and prints the median wall time, the
median peak memory (the kernel's maximum resident set size of the finished
process, as /usr/bin/time -v reports it) and ratios. Tools that are not
installed (xmllint from libxml2-utils, gpsbabel) are left out.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys

from measure import remove_outputs, run_measured

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def build(work):
    subprocess.run(["cmake", "-S", ROOT, "-B", os.path.join(ROOT, "build"), "-DCMAKE_BUILD_TYPE=Release"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", os.path.join(ROOT, "build"), "-j2", "--target", "quill2garmin"],
                   check=True, stdout=subprocess.DEVNULL)
    floor = os.path.join(work, "read_floor")
    subprocess.run(["c++", "-O2", "-o", floor, os.path.join(HERE, "read_floor.cpp")], check=True)
    return os.path.join(ROOT, "build", "quill2garmin"), floor


def inputs(work, sizes, waypoints):
    made = []
    for size in sizes:
        path = os.path.join(work, f"track-{size}mb.gpx")
        if not os.path.exists(path):
            subprocess.run([sys.executable, os.path.join(HERE, "generate.py"), "--shape", "track",
                            "--megabytes", str(size), "--out", path], check=True)
        made.append((f"track {size} MB", path))
    if waypoints:
        path = os.path.join(work, f"waypoints-{waypoints}.gpx")
        if not os.path.exists(path):
            subprocess.run([sys.executable, os.path.join(HERE, "generate.py"), "--shape", "waypoints",
                            "--waypoints", str(waypoints), "--out", path], check=True)
        made.append((f"{waypoints} waypoints", path))
    return made


def output_size(work):
    sizes = [os.path.getsize(os.path.join(work, n)) for n in os.listdir(work) if "-garminified-" in n]
    return max(sizes) if sizes else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sizes", default="1,20,150", help="track export sizes in MB")
    parser.add_argument("--waypoints", type=int, default=200_000, help="0 leaves out the waypoint export")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--work", default="/tmp/quill2garmin-bench")
    parser.add_argument("--order", choices=["interleaved", "grouped"], default="interleaved",
                        help="interleaved: the commands in turn, run after run, so drift hits all "
                             "alike; grouped: each command's runs back to back after one untimed "
                             "run, so no command pays for the fresh memory another left behind")
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    program, floor = build(args.work)
    sizes = [float(s) if "." in s else int(s) for s in args.sizes.split(",") if s]

    print(f"{'input':<18}{'command':<34}{'median s':>10}{'MB/s':>9}{'peak MB':>9}{'× ours':>8}")
    summary = []
    for label, path in inputs(args.work, sizes, args.waypoints):
        megabytes = os.path.getsize(path) / 1e6
        commands = [("quill2garmin", [program, path]),
                    ("cat (floor)", ["cat", path]),
                    ("read whole file (floor)", [floor, path])]
        if shutil.which("xmllint"):
            commands.append(("xmllint --stream --noout", ["xmllint", "--stream", "--noout", path]))
        if shutil.which("gpsbabel"):
            commands.append(("gpsbabel garmin gpx", ["gpsbabel", "-i", "gpx", "-f", path, "-o",
                                                     "gpx,garminextensions=1", "-F",
                                                     os.path.join(args.work, "gpsbabel-out.gpx")]))
        times = {name: [] for name, _ in commands}
        peaks = {name: [] for name, _ in commands}
        out_size = 0
        if args.order == "interleaved":
            schedule = [(name, command, True) for _ in range(args.runs) for name, command in commands]
        else:
            schedule = [(name, command, timed) for name, command in commands
                        for timed in [False] + [True] * args.runs]
        for name, command, timed in schedule:
            if name.startswith("gpsbabel") and len(times[name]) >= max(1, min(args.runs, 3)) and megabytes > 50:
                continue
            status, wall, peak, _ = run_measured(command, args.work)
            if status != 0:
                sys.exit(f"failed: {' '.join(command)}")
            if timed:
                times[name].append(wall)
                peaks[name].append(peak)
            if name == "quill2garmin":
                out_size = output_size(args.work)
                remove_outputs(args.work)
        ours = statistics.median(times["quill2garmin"])
        for name, _ in commands:
            median = statistics.median(times[name])
            print(f"{label:<18}{name:<34}{median:>10.3f}{megabytes / median:>9.0f}"
                  f"{statistics.median(peaks[name]):>9.0f}{median / ours:>8.2f}")
        peak = statistics.median(peaks["quill2garmin"])
        floor_time = statistics.median(times["read whole file (floor)"])
        memory_floor = (os.path.getsize(path) + out_size) / 2**20
        summary.append((label, ours / floor_time, peak / memory_floor,
                        {n: statistics.median(t) / ours for n, t in times.items() if not n.startswith(("cat", "read", "quill"))}))
        print()

    print(f"{'input':<18}{'ours / read floor':>18}{'peak / (in+out)':>17}  others / ours")
    for label, floor_ratio, memory_ratio, others in summary:
        rest = ", ".join(f"{n.split()[0]} {r:.1f}×" for n, r in others.items())
        print(f"{label:<18}{floor_ratio:>18.2f}{memory_ratio:>17.2f}  {rest}")


if __name__ == "__main__":
    main()
