#!/usr/bin/env python3
"""What `cmake --install` gives a Linux user: the program in bin/, which runs,
its compressed manual page in share/man/man1/, which renders without warnings,
the user guides (README.txt, and LIESMICH.txt in German), the licence and
change log in share/doc/quill2garmin/, and the web page in share/quill2garmin/
with the licence and notices its footer links, when the web build has made it
(and else a warning).

    install_test.py --build BUILD-FOLDER --page PAGE [--cmake CMAKE]
"""

import argparse
import os
import subprocess
import sys
import tempfile
import unittest

BUILD = None
PAGE = None
CMAKE = "cmake"
PREFIX = "/usr/local"


class Install(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory(prefix="q2g-install-")
        self.addCleanup(scratch.cleanup)
        self.root = scratch.name
        installed = subprocess.run([CMAKE, "--install", BUILD, "--prefix", PREFIX],
                                   env=dict(os.environ, DESTDIR=self.root), capture_output=True, text=True)
        self.assertEqual(installed.returncode, 0, installed.stdout + installed.stderr)
        self.installed = installed
        self.prefix = self.root + PREFIX

    def test_installs_the_program_its_page_and_its_documents_and_nothing_else(self):
        files = sorted(os.path.relpath(os.path.join(folder, name), self.prefix)
                       for folder, _, names in os.walk(self.root) for name in names)
        page = ["share/quill2garmin/LICENSE.txt", "share/quill2garmin/licenses/web-page.txt",
                "share/quill2garmin/quill2garmin.html"]
        self.assertEqual(files, ["bin/quill2garmin", "share/doc/quill2garmin/LIESMICH.txt",
                                 "share/doc/quill2garmin/README.txt", "share/doc/quill2garmin/changelog.gz", "share/doc/quill2garmin/copyright",
                                 "share/man/man1/quill2garmin.1.gz"] + (page if os.path.exists(PAGE) else []))
        warned = "No web page at " + PAGE in " ".join(self.installed.stderr.split())
        self.assertEqual(warned, not os.path.exists(PAGE), self.installed.stderr)
        for name in ("README.txt", "LIESMICH.txt"):
            with self.subTest(guide=name):
                with open(os.path.join(self.prefix, "share/doc/quill2garmin", name), "rb") as f:
                    guide = f.read()
                self.assertIn(b"/usr/share/quill2garmin/quill2garmin.html", guide)
                self.assertNotIn(b"\r", guide)
                self.assertNotIn(b"quill2garmin.exe", guide)
        with open(os.path.join(self.prefix, "share/doc/quill2garmin/copyright")) as f:
            copyright = f.read()
        self.assertIn("Copyright: 2026 quill2garmin developers\nLicense: Expat\n", copyright)
        self.assertIn("\n .\n THE SOFTWARE IS PROVIDED \"AS IS\"", copyright)
        helped = subprocess.run([os.path.join(self.prefix, "bin", "quill2garmin"), "-h"],
                                capture_output=True, text=True)
        self.assertEqual(helped.returncode, 0)
        self.assertIn("INPUT-FILE", helped.stdout)

    def test_page_renders_without_warnings(self):
        page = os.path.join(self.prefix, "share", "man", "man1", "quill2garmin.1.gz")
        env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80", MANROFFSEQ="")
        # --warnings=w turns on every groff warning; -Z stops before the device output.
        checked = subprocess.run(["man", "--warnings=w", "-E", "UTF-8", "-Tutf8", "-Z", "-l", page],
                                 env=env, capture_output=True, text=True)
        self.assertEqual((checked.returncode, checked.stderr), (0, ""))
        shown = subprocess.run(["man", "-l", page], env=dict(env, MAN_KEEP_FORMATTING=""),
                               capture_output=True, text=True)
        self.assertEqual((shown.returncode, shown.stderr), (0, ""))
        for heading in ("SYNOPSIS", "OUTPUT FILE", "EXIT STATUS", "FILES", "EXAMPLES", "SEE ALSO",
                        "REPORTING BUGS"):
            self.assertIn("\n" + heading + "\n", shown.stdout)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--cmake", default=CMAKE)
    parser.add_argument("--page", required=True, help="the web page the build installs when it is there")
    args, rest = parser.parse_known_args()
    BUILD = os.path.abspath(args.build)
    PAGE = os.path.abspath(args.page)
    CMAKE = args.cmake
    unittest.main(argv=[sys.argv[0]] + rest)
