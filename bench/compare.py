#!/usr/bin/env python3
"""Times quill2garmin against the floors and against the tools a user would pick instead.

    python3 bench/compare.py                       # every shape below, 5 runs each
    python3 bench/compare.py --shapes track-1mb,waypoints --runs 3
    python3 bench/compare.py --baseline /path/to/older/quill2garmin
    python3 bench/compare.py --peer "libxml2 SAX=/path/to/q2g_libxml2 {input} {output}"

Builds the release program (build/quill2garmin) and two floor programs,
generates the inputs with bench/generate.py (deterministic), then runs the
commands of each input in turn, run after run, so that drift on a shared
machine hits all alike. It prints the median wall time, the median processor
time (user + system), the median peak memory (maximum resident set size, as
/usr/bin/time reports it) and ratios, then the targets.

The floors: streaming, reading the input through one reused 1 MiB buffer and
counting '<'; writing, putting the output's size into a new file through one
reused 1 MiB buffer. Tools that are not installed (xmllint from
libxml2-utils, gpsbabel) are left out; gpsbabel runs at most 3 times on large
inputs, as it takes seconds each. --peer adds any other converter, its
{input} and {output} replaced by the input's path and a scratch output file.
The limit is the two floors together: reading the input and writing ours.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys

from measure import measure, remove_outputs

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

# name: arguments of bench/generate.py
SHAPES = {
    "track": ["--shape", "track", "--megabytes", "150"],
    "track-only": ["--shape", "track-only", "--megabytes", "150"],
    "waypoints": ["--shape", "waypoints", "--waypoints", "200000"],
    "skewed": ["--shape", "skewed", "--megabytes", "145"],
    "track-1mb": ["--shape", "track", "--megabytes", "1"],
}


def build(work):
    subprocess.run(["cmake", "-S", ROOT, "-B", os.path.join(ROOT, "build"), "-DCMAKE_BUILD_TYPE=Release",
                    "-DQ2G_TESTS=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", os.path.join(ROOT, "build"), "-j2", "--target", "quill2garmin"],
                   check=True, stdout=subprocess.DEVNULL)
    floors = {}
    for name in ("stream_floor", "write_floor"):
        floors[name] = os.path.join(work, name)
        subprocess.run(["cc", "-O2", "-o", floors[name], os.path.join(HERE, name + ".c")], check=True)
    return os.path.join(ROOT, "build", "quill2garmin"), floors


def make_input(work, shape):
    path = os.path.join(work, f"{shape}.gpx")
    if not os.path.exists(path):
        subprocess.run([sys.executable, os.path.join(HERE, "generate.py"), *SHAPES[shape], "--out", path],
                       check=True)
    return path


def output_size(work):
    sizes = [os.path.getsize(os.path.join(work, n)) for n in os.listdir(work) if "-garminified-" in n]
    return max(sizes) if sizes else 0


PEER_OUTPUT = "peer-out.gpx"


def peer_command(template, path, work):
    output = os.path.join(work, PEER_OUTPUT)
    return [word.replace("{input}", path).replace("{output}", output) for word in template.split()]


def commands(program, baseline, peers, floors, path, out_size, work):
    listed = [("quill2garmin", [program, path])]
    if baseline:
        listed.append(("quill2garmin before", [baseline, path]))
    for name, template in peers:
        listed.append((name, peer_command(template, path, work)))
    listed.append(("streaming floor", [floors["stream_floor"], path]))
    listed.append(("write floor", [floors["write_floor"], str(out_size), os.path.join(work, "floor.out")]))
    if shutil.which("xmllint"):
        listed.append(("xmllint --stream --noout", ["xmllint", "--stream", "--noout", path]))
    if shutil.which("gpsbabel"):
        listed.append(("gpsbabel garmin gpx", ["gpsbabel", "-i", "gpx", "-f", path, "-o", "gpx,garminextensions=1",
                                               "-F", os.path.join(work, "gpsbabel-out.gpx")]))
    return listed


def run_shape(args, program, floors, shape):
    path = make_input(args.work, shape)
    in_bytes = os.path.getsize(path)
    # One untimed run gives the output's size for the write floor.
    if measure([program, path], args.work).status != 0:
        sys.exit(f"failed: {program} {path}")
    out_size = output_size(args.work)
    remove_outputs(args.work)
    listed = commands(program, args.baseline, args.peer, floors, path, out_size, args.work)
    results = {name: [] for name, _ in listed}
    for run in range(args.runs):
        for name, command in listed:
            if name.startswith("gpsbabel") and run >= 3 and in_bytes > 50e6:
                continue
            m = measure(command, args.work)
            if m.status != 0:
                sys.exit(f"failed: {' '.join(command)}")
            results[name].append(m)
            remove_outputs(args.work)
            for scratch in ("floor.out", "gpsbabel-out.gpx", PEER_OUTPUT):
                if os.path.exists(os.path.join(args.work, scratch)):
                    os.remove(os.path.join(args.work, scratch))
    medians = {name: (statistics.median(m.wall for m in ms), statistics.median(m.cpu for m in ms),
                      statistics.median(m.peak for m in ms), len(ms)) for name, ms in results.items()}
    label = f"{shape} ({in_bytes / 1e6:.0f} MB)"
    for name, (wall, cpu, peak, runs) in medians.items():
        print(f"{label:<22}{name:<28}{wall:>8.3f}{cpu:>8.3f}{peak:>9.0f}{runs:>5}"
              f"{wall / medians['quill2garmin'][0]:>8.2f}", flush=True)
    print(flush=True)
    return in_bytes, out_size, medians


def ratio(medians, name, index, over=False):
    if name not in medians:
        return "-"
    top, bottom = medians["quill2garmin"][index], medians[name][index]
    if not over:
        top, bottom = bottom, top
    # Processor times come in hundredths of a second; a floor on a small file may show none.
    return f"{top / bottom:.2f}" if bottom > 0 else "-"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--shapes", default=",".join(SHAPES), help="comma-separated: " + ", ".join(SHAPES))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--baseline", help="another quill2garmin to time beside this one")
    parser.add_argument("--peer", action="append", default=[], metavar="NAME=COMMAND",
                        help="another converter to time; {input} and {output} in COMMAND are replaced")
    parser.add_argument("--work", default="/tmp/quill2garmin-bench")
    args = parser.parse_args()
    try:
        args.peer = [tuple(peer.split("=", 1)) for peer in args.peer]
        for name, template in args.peer:
            if not name or "{input}" not in template:
                raise ValueError
    except ValueError:
        parser.error("--peer takes NAME=COMMAND, with {input} in COMMAND")
    os.makedirs(args.work, exist_ok=True)
    program, floors = build(args.work)

    print(f"{'input':<22}{'command':<28}{'wall s':>8}{'cpu s':>8}{'peak MiB':>9}{'runs':>5}{'× ours':>8}")
    summary = {}
    for shape in [s for s in args.shapes.split(",") if s]:
        summary[shape] = run_shape(args, program, floors, shape)

    # Medians are (wall, cpu, peak MiB, runs); ratios of wall times, then of processor times.
    print("Targets: others' time over ours (gpsbabel, xmllint, peers), ours over a floor, the limit or 'before';")
    print("wall / cpu.")
    others = [("gpsbabel garmin gpx", "gpsbabel"), ("xmllint --stream --noout", "xmllint")]
    others += [(name, name[:12]) for name, _ in args.peer]
    print(f"{'input':<14}{'out/in':>7}{'peak/in':>9}" + "".join(f"{head:>13}" for _, head in others) +
          f"{'/stream':>13}{'/write':>13}{'/limit':>13}{'/before':>13}")
    for shape, (in_bytes, out_size, m) in summary.items():
        peak_ratio = m["quill2garmin"][2] * 2**20 / in_bytes
        # The limit: reading the input and writing our output, the least a converter does.
        m["limit"] = tuple(m["streaming floor"][i] + m["write floor"][i] for i in (0, 1))
        cells = [f"{ratio(m, n, 0, over)}/{ratio(m, n, 1, over)}" for n, over in
                 [(name, False) for name, _ in others] +
                 [("streaming floor", True), ("write floor", True), ("limit", True), ("quill2garmin before", True)]]
        print(f"{shape:<14}{out_size / in_bytes:>7.2f}{peak_ratio:>9.2f}" + "".join(f"{c:>13}" for c in cells))
    if "track" in summary and "track-only" in summary:
        track, alone = summary["track"][2]["quill2garmin"], summary["track-only"][2]["quill2garmin"]
        print(f"track-only over track: wall {alone[0] / track[0]:.2f}, cpu {alone[1] / track[1]:.2f}")


if __name__ == "__main__":
    main()
