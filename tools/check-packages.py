#!/usr/bin/env python3
"""Checks that each package holds every part it must, and names what it lacks.

    tools/check-packages.py PACKAGE...

A package is known by its name: NAME_VERSION_ARCH.deb, NAME-VERSION-linux-ARCH.tar.gz,
NAME-VERSION-windows.zip or NAME-VERSION-web.zip (the page's site).
"""

import os
import re
import subprocess
import sys
import tarfile
import zipfile

LINUX = ["bin/quill2garmin", "share/man/man1/quill2garmin.1.gz", "share/doc/quill2garmin/copyright",
         "share/doc/quill2garmin/changelog.gz"]
WINDOWS = ["quill2garmin.exe", "quill2garmin.html", "README.txt", "LICENSE", "licenses/windows-program.txt",
           "licenses/web-page.txt"]


def deb(path, arch):
    listing = subprocess.run(["dpkg-deb", "--contents", path], capture_output=True, text=True, check=True).stdout
    names = {line.split()[-1].lstrip(".").lstrip("/") for line in listing.splitlines()}
    problems = [f"lacks /usr/{part}" for part in LINUX if "usr/" + part not in names]
    field = subprocess.run(["dpkg-deb", "--field", path, "Architecture"], capture_output=True, text=True,
                           check=True).stdout.strip()
    if field != arch:
        problems.append(f"is for {field}, not {arch}")
    return problems


def tarball(path, top, arch):
    with tarfile.open(path) as archive:
        names = set(archive.getnames())
        problems = [f"lacks {top}/{part}" for part in [*LINUX, "README.txt", "LICENSE"] if f"{top}/{part}" not in names]
        program = f"{top}/bin/quill2garmin"
        if program in names:
            machine = archive.extractfile(program).read(20)[18:20]
            wanted = {"amd64": b"\x3e\x00", "arm64": b"\xb7\x00"}.get(arch)
            if wanted and machine != wanted:
                problems.append(f"holds a program for another machine than {arch}")
    return problems


def windows(path):
    with zipfile.ZipFile(path) as archive:
        names = set(archive.namelist())
        problems = [f"lacks {part}" for part in WINDOWS if part not in names]
        if "README.txt" in names and b"\n" in archive.read("README.txt").replace(b"\r\n", b""):
            problems.append("has README.txt without Windows line ends")
    return problems


def page(path):
    with zipfile.ZipFile(path) as archive:
        names = set(archive.namelist())
    return [] if names & {"index.html", "quill2garmin.html"} else ["lacks the page (index.html)"]


def check(path):
    name = os.path.basename(path)
    if not os.path.isfile(path):
        return ["is missing"]
    if match := re.fullmatch(r"quill2garmin_[^_]+_([a-z0-9]+)\.deb", name):
        return deb(path, match.group(1))
    if match := re.fullmatch(r"(quill2garmin-[^-]+-linux-([a-z0-9]+))\.tar\.gz", name):
        return tarball(path, match.group(1), match.group(2))
    if re.fullmatch(r"quill2garmin-[^-]+-windows\.zip", name):
        return windows(path)
    if re.fullmatch(r"quill2garmin-[^-]+-web\.zip", name):
        return page(path)
    return ["is no package this script knows"]


def main():
    failed = False
    for path in sys.argv[1:]:
        for problem in check(path):
            print(f"{path} {problem}", file=sys.stderr)
            failed = True
    sys.exit(1 if failed or len(sys.argv) < 2 else 0)


if __name__ == "__main__":
    main()
