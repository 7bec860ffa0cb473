#!/usr/bin/env python3
"""Writes the golden files in tests/golden again from a built program, after a
change that alters the output on purpose:

    tools/regenerate-golden.py [--build build-test]

The records of the writer's tests (tests/golden_documents.h) are written by
the build's tests/write_golden; quillfen-export.out.gpx is the program's
conversion of examples/quillfen-export.gpx with each time written TIMESTAMP,
as the end-to-end test compares it. Only the files whose bytes change are
written, and each is named. With --check nothing is written: the run fails,
naming each file, when one would change or one in tests/golden is written by
nothing.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GOLDEN = os.path.join(ROOT, "tests", "golden")
EXAMPLE = os.path.join(ROOT, "examples", "quillfen-export.gpx")

sys.path.insert(0, os.path.join(ROOT, "tests"))
from e2e import STAMP, TIMESTAMP  # noqa: E402  the end-to-end test's own rule for the times


def convert_example(program, into):
    """The program's output for the example, its times made TIMESTAMP."""
    with tempfile.TemporaryDirectory(prefix="q2g-golden-") as run:
        shutil.copy(EXAMPLE, run)
        done = subprocess.run([program, "quillfen-export.gpx"], cwd=run, capture_output=True)
        outputs = [name for name in os.listdir(run) if name != "quillfen-export.gpx"]
        if done.returncode != 0 or len(outputs) != 1:
            sys.exit(f"{program} did not convert the example (status {done.returncode}, files {outputs}): "
                     + done.stderr.decode("utf-8", "replace"))
        if not outputs[0].endswith("-garminified-quillfen-export.gpx"):
            sys.exit(f"{program} wrote {outputs[0]}, not a name of the form {STAMP}-garminified-quillfen-export.gpx")
        with open(os.path.join(run, outputs[0]), "rb") as f:
            content = f.read()
    with open(os.path.join(into, "quillfen-export.out.gpx"), "wb") as f:
        f.write(TIMESTAMP.sub(b"TIMESTAMP", content))


def write_all(program, write_golden, into):
    subprocess.run([write_golden, into], check=True)
    convert_example(program, into)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build-test"),
                        help="the build folder of a test build (default: build-test)")
    parser.add_argument("--program", help="the program (default: BUILD/quill2garmin)")
    parser.add_argument("--write-golden", help="the records' writer (default: BUILD/tests/write_golden)")
    parser.add_argument("--check", action="store_true", help="write nothing; fail when a file would change")
    args = parser.parse_args()
    # Absolute, as the example is converted in a folder of its own.
    program = os.path.abspath(args.program or os.path.join(args.build, "quill2garmin"))
    write_golden = os.path.abspath(args.write_golden or os.path.join(args.build, "tests", "write_golden"))
    for tool in (program, write_golden):
        if not os.access(tool, os.X_OK):
            sys.exit(f"{tool} not found: build it first (cmake --workflow --preset test)")

    with tempfile.TemporaryDirectory(prefix="q2g-golden-") as fresh:
        write_all(program, write_golden, fresh)
        written = sorted(os.listdir(fresh))
        changed = [name for name in written
                   if not os.path.exists(os.path.join(GOLDEN, name))
                   or read(os.path.join(GOLDEN, name)) != read(os.path.join(fresh, name))]
        unwritten = sorted(set(os.listdir(GOLDEN)) - set(written))
        if args.check:
            for name in changed:
                print(f"tests/golden/{name} differs from what this build writes", file=sys.stderr)
            for name in unwritten:
                print(f"tests/golden/{name} is written by nothing", file=sys.stderr)
            return 1 if changed or unwritten else 0
        for name in changed:
            shutil.copyfile(os.path.join(fresh, name), os.path.join(GOLDEN, name))
            print(f"wrote tests/golden/{name}")
        for name in unwritten:
            print(f"tests/golden/{name} is written by nothing: remove it or write it", file=sys.stderr)
        if not changed:
            print("tests/golden is as this build writes it")
    return 1 if unwritten else 0


if __name__ == "__main__":
    sys.exit(main())
