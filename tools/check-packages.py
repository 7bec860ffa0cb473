#!/usr/bin/env python3
"""Checks that each package holds every part it must, and names what it lacks.

    tools/check-packages.py PACKAGE...

A package is known by its name: NAME_VERSION_ARCH.deb, NAME-VERSION-linux-ARCH.tar.gz,
NAME-VERSION-windows.zip, NAME-VERSION-web.zip (the page's site) or NAME.html (the page alone).
"""

import os
import re
import subprocess
import sys
import tarfile
import zipfile

LINUX = ["bin/quill2garmin", "share/man/man1/quill2garmin.1.gz", "share/doc/quill2garmin/copyright",
         "share/doc/quill2garmin/changelog.gz", "share/doc/quill2garmin/README.txt",
         "share/doc/quill2garmin/LIESMICH.txt",
         "share/quill2garmin/quill2garmin.html", "share/quill2garmin/LICENSE.txt",
         "share/quill2garmin/licenses/web-page.txt"]
# The texts in the Windows ZIP, which Notepad shows: .txt names, Windows line ends.
# The user guides, in English and German, at the top of the ZIP and the tarballs.
GUIDES = ["README.txt", "LIESMICH.txt"]
WINDOWS_TEXTS = [*GUIDES, "LICENSE.txt", "licenses/windows-program.txt", "licenses/web-page.txt"]
WINDOWS = ["quill2garmin.exe", "quill2garmin.html", *WINDOWS_TEXTS]
# The site: its page, and the licence and notices the page's footer links.
WEB = ["index.html", "LICENSE.txt", "licenses/web-page.txt"]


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
        problems = [f"lacks {top}/{part}" for part in [*LINUX, *GUIDES, "LICENSE"] if f"{top}/{part}" not in names]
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
        for text in WINDOWS_TEXTS:
            if text in names and b"\n" in archive.read(text).replace(b"\r\n", b""):
                problems.append(f"has {text} without Windows line ends")
        for guide in GUIDES:
            if guide in names and b"/usr/" in archive.read(guide):
                problems.append(f"has {guide} with the Linux guide")
    return problems


def page(path):
    """The site: every file readable by anyone (a web server runs as another user)."""
    with zipfile.ZipFile(path) as archive:
        names = set(archive.namelist())
        problems = [f"lacks {part}" for part in WEB if part not in names]
        problems += [f"has {entry.filename} with mode {entry.external_attr >> 16 & 0o777:o}"
                     for entry in archive.infolist() if entry.external_attr >> 16 & 0o777 != 0o644]
    return problems


def single_page(path):
    with open(path, "rb") as f:
        return [] if f.read(15).lower() == b"<!doctype html>" else ["is no HTML page"]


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
    if name == "quill2garmin.html":
        return single_page(path)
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
