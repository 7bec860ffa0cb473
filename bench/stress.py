#!/usr/bin/env python3
"""Hostile and huge inputs: none may crash, recurse without bound or take
time worse than linear. Each case runs at size n and 2n; the table shows
the exit status, median wall time, peak memory and the time ratio 2n / n
(about 2 means linear).

    python3 bench/stress.py [--program build/quill2garmin] [--runs 3]
"""

import argparse
import os
import statistics
import sys
import tempfile

from measure import remove_outputs, run_measured

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
WPT = b'<wpt lat="47.1" lon="8.5"><name>Stand</name><type>tower</type></wpt>\n'


def nested(n):
    return b"<gpx><skipped>" + b"<a>" * n + b"</a>" * n + b"</skipped>" + WPT + b"</gpx>"


def text_node(n):
    return b'<gpx><wpt lat="1" lon="2"><name>' + b"Hochsitz &amp; Kanzel " * (n // 22) + b"</name></wpt></gpx>"


def attribute_value(n):
    return b'<gpx><wpt lat="1" lon="2" note="' + b"a&lt;b " * (n // 7) + b'"/></gpx>'


def long_number(n):
    return b'<gpx><wpt lat="0.' + b"0" * n + b'1" lon="2"/></gpx>'


def attributes(n):
    return b"<gpx><wpt " + b"".join(b'a%d="%d" ' % (i, i) for i in range(n)) + b'lat="1" lon="2"/></gpx>'


def namespaces(n):
    return b"<gpx " + b"".join(b'xmlns:p%d="urn:%d" ' % (i, i) for i in range(n)) + b">" + WPT + b"</gpx>"


def long_name(n):
    return b"<gpx><" + b"n" * n + b"/>" + WPT + b"</gpx>"


def cr_only_lines(n):
    return b"<gpx>" + b"\r" * n + WPT + b"\r<broken</gpx>"


def waypoints(n):
    return b"<gpx>\n" + WPT * n + b"</gpx>"


CASES = [
    ("10^6 nested elements, skipped", nested, 1_000_000),
    ("50 MB text node", text_node, 50_000_000),
    ("50 MB attribute value", attribute_value, 50_000_000),
    ("50 MB number text", long_number, 50_000_000),
    ("10^5 attributes on one element", attributes, 100_000),
    ("10^5 namespace declarations", namespaces, 100_000),
    ("name of 10^6 characters", long_name, 1_000_000),
    ("10^6 CR-only line ends", cr_only_lines, 1_000_000),
    ("10^6 waypoints", waypoints, 1_000_000),
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", default=os.path.join(ROOT, "build", "quill2garmin"))
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    if not os.path.exists(program):
        sys.exit(f"build the program first: {program}")

    print(f"{'case':<34}{'status':>7}{'input MB':>10}{'time n s':>10}{'time 2n s':>11}{'2n/n':>7}{'peak MB':>9}  result")
    with tempfile.TemporaryDirectory(prefix="q2g-stress-") as folder:
        for label, make, n in CASES:
            times = []
            for size in (n, 2 * n):
                path = os.path.join(folder, "input.gpx")
                with open(path, "wb") as f:
                    f.write(make(size))
                runs = []
                for _ in range(args.runs):
                    runs.append(run_measured([program, path], folder, keep_output=True))
                    remove_outputs(folder)
                times.append(statistics.median(r[1] for r in runs))
                if size == n:
                    megabytes = os.path.getsize(path) / 1e6
                    status, peak, message = runs[0][0], statistics.median(r[2] for r in runs), runs[0][3]
                    message = message.strip().splitlines()[-1][:60] if message.strip() else ""
            ratio = times[1] / times[0] if times[0] > 0 else float("nan")
            print(f"{label:<34}{status:>7}{megabytes:>10.1f}{times[0]:>10.3f}{times[1]:>11.3f}{ratio:>7.2f}{peak:>9.0f}  {message}")


if __name__ == "__main__":
    main()
