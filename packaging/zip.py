#!/usr/bin/env python3
"""Writes a ZIP of a folder's files that is the same bytes wherever, whenever
and by whomever it is made:

    zip.py --epoch SECONDS OUT.zip FOLDER

Entries are sorted by name and stamped with the given time as UTC (a ZIP's
times have no zone; cmake -E tar writes local time). Modes are fixed, 0755
for a file its owner may run and 0644 for the rest, whatever the umask, so
that a web server running as another user can read them. No owner, no extra
fields, no folder entries.
"""

import argparse
import os
import sys
import time
import zipfile


def files_of(folder):
    for parent, folders, names in os.walk(folder):
        folders.sort()
        for name in names:
            path = os.path.join(parent, name)
            yield os.path.relpath(path, folder).replace(os.sep, "/"), path


def write(out, folder, epoch):
    stamp = time.gmtime(max(epoch, 315532800))[:6]  # a ZIP's times start in 1980
    with zipfile.ZipFile(out, "w") as archive:
        for name, path in sorted(files_of(folder)):
            entry = zipfile.ZipInfo(name, date_time=stamp)
            entry.create_system = 3  # Unix, so that the modes below are read
            entry.compress_type = zipfile.ZIP_DEFLATED
            mode = 0o755 if os.stat(path).st_mode & 0o100 else 0o644
            entry.external_attr = (0o100000 | mode) << 16
            with open(path, "rb") as f:
                archive.writestr(entry, f.read(), compresslevel=9)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--epoch", type=int, required=True, help="the entries' time, in seconds since 1970")
    parser.add_argument("out")
    parser.add_argument("folder")
    args = parser.parse_args()
    if not os.path.isdir(args.folder):
        sys.exit(f"{args.folder} is no folder")
    write(args.out, args.folder, args.epoch)


if __name__ == "__main__":
    main()
