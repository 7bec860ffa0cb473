"""Runs a command once and reports its exit status, wall time and peak memory.

Peak memory is the maximum resident set size that /usr/bin/time reports for
the command. It is taken through /usr/bin/time rather than from this Python
process's own children: a forked child inherits the parent's high-water mark,
so a large parent would inflate every figure.
"""

import os
import subprocess
import tempfile
import time


def run_measured(command, cwd, keep_output=False):
    """(exit status, wall seconds, peak MB, standard output and error as text).

    Without keep_output the command writes to /dev/null, so that a tool whose
    output is large (cat) is not slowed by this script reading it."""
    sink = subprocess.PIPE if keep_output else subprocess.DEVNULL
    with tempfile.NamedTemporaryFile("r", suffix=".rss") as report:
        start = time.perf_counter()
        completed = subprocess.run(["/usr/bin/time", "-o", report.name, "-f", "%M", *command], cwd=cwd,
                                   stdin=subprocess.DEVNULL, stdout=sink, stderr=sink)
        wall = time.perf_counter() - start
        lines = [line for line in report.read().splitlines() if line.strip().isdigit()]
        peak = int(lines[-1]) / 1024 if lines else float("nan")
    output = (completed.stdout or b"").decode(errors="replace") + (completed.stderr or b"").decode(errors="replace")
    return completed.returncode, wall, peak, output


def remove_outputs(folder):
    for name in os.listdir(folder):
        if "-garminified-" in name:
            os.remove(os.path.join(folder, name))
