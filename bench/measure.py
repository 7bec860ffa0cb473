"""Runs a command once and reports its exit status, wall time, processor time
and peak memory.

Processor time (user + system) and peak memory are what /usr/bin/time reports
for the command. They are taken through /usr/bin/time rather than from this
Python process's own children: a forked child inherits the parent's
high-water mark, so a large parent would inflate every figure. On a shared
machine the wall time includes waiting for a processor; the processor time
does not.
"""

import collections
import os
import subprocess
import tempfile
import time

Measurement = collections.namedtuple("Measurement", "status wall cpu peak output")


def measure(command, cwd, keep_output=False):
    """A Measurement: seconds of wall and processor time, peak memory in MiB.

    Without keep_output the command writes to /dev/null, so that a tool whose
    output is large (cat) is not slowed by this script reading it."""
    sink = subprocess.PIPE if keep_output else subprocess.DEVNULL
    with tempfile.NamedTemporaryFile("r", suffix=".rss") as report:
        start = time.perf_counter()
        completed = subprocess.run(["/usr/bin/time", "-o", report.name, "-f", "%M %U %S", *command], cwd=cwd,
                                   stdin=subprocess.DEVNULL, stdout=sink, stderr=sink)
        wall = time.perf_counter() - start
        figures = [line.split() for line in report.read().splitlines()]
        figures = [f for f in figures if len(f) == 3 and f[0].isdigit()]
        peak, cpu = (int(figures[-1][0]) / 1024, float(figures[-1][1]) + float(figures[-1][2])) \
            if figures else (float("nan"), float("nan"))
    output = (completed.stdout or b"").decode(errors="replace") + (completed.stderr or b"").decode(errors="replace")
    return Measurement(completed.returncode, wall, cpu, peak, output)


def run_measured(command, cwd, keep_output=False):
    """(exit status, wall seconds, peak MiB, standard output and error as text)."""
    m = measure(command, cwd, keep_output)
    return m.status, m.wall, m.peak, m.output


def remove_outputs(folder):
    for name in os.listdir(folder):
        if "-garminified-" in name:
            os.remove(os.path.join(folder, name))
