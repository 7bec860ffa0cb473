#!/usr/bin/env python3
"""tools/release.sh checks first: on a machine that lacks a Debian or npm
package the release uses, it stops before it builds anything, names what is
missing and names tools/install-deps.sh --all; with everything there, it goes
on to its first build. Without the tests (--untested), it asks only for what
builds and packages.

It runs on a copy of the two scripts in a scratch repository, where no build
can start (there are no presets), against a dpkg database of the test's own
(DPKG_ADMINDIR) and an npm folder of its own, so it asks nothing of this
machine but dpkg-query, git and Python.

    release_check_test.py
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir)
# The npm folders, as tools/install-deps.sh names them: the page's build
# (which bundles with esbuild) and the page's tests.
BUILD_NPM = "web"
TESTS_NPM = os.path.join("web", "test")


def stanza(package):
    return (f"Package: {package}\nStatus: install ok installed\nVersion: 1\nArchitecture: amd64\n"
            "Maintainer: nobody\nDescription: installed for the test\n")


class ReleaseChecksFirst(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory(prefix="q2g-release-check-")
        self.addCleanup(scratch.cleanup)
        self.root = scratch.name
        os.makedirs(os.path.join(self.root, "tools"))
        for script in ("release.sh", "install-deps.sh"):
            shutil.copy2(os.path.join(ROOT, "tools", script), os.path.join(self.root, "tools"))
        with open(os.path.join(self.root, "CMakeLists.txt"), "w") as f:
            f.write("project(quill2garmin VERSION 1.0.0 LANGUAGES CXX)\n")
        git = ["git", "-C", self.root, "-c", "user.name=test", "-c", "user.email=test@example.invalid"]
        subprocess.run(git + ["init", "-q"], check=True)
        subprocess.run(git + ["add", "."], check=True)
        subprocess.run(git + ["commit", "-qm", "scratch"], check=True)
        self.admin = os.path.join(self.root, "dpkg")
        os.makedirs(self.admin)
        self.npm(BUILD_NPM, installed=True)
        self.npm(TESTS_NPM, installed=True)

    def npm(self, name, installed):
        """An npm folder pinning one package, which node_modules holds or not."""
        folder = os.path.join(self.root, name)
        shutil.rmtree(os.path.join(folder, "node_modules"), ignore_errors=True)
        os.makedirs(folder, exist_ok=True)
        lock = {"name": "t", "lockfileVersion": 3, "packages": {
            "": {"name": "t", "devDependencies": {"pinned-module": "2.0.0"}},
            "node_modules/pinned-module": {"version": "2.0.0", "dev": True},
            "node_modules/fsevents": {"version": "2.3.3", "dev": True, "optional": True}}}
        with open(os.path.join(folder, "package-lock.json"), "w") as f:
            json.dump(lock, f)
        if installed:
            module = os.path.join(folder, "node_modules", "pinned-module")
            os.makedirs(module)
            with open(os.path.join(module, "package.json"), "w") as f:
                json.dump({"name": "pinned-module", "version": "2.0.0"}, f)

    def installed(self, packages):
        with open(os.path.join(self.admin, "status"), "w") as f:
            f.write("\n".join(stanza(package) for package in packages))

    def release(self, *options):
        return subprocess.run([os.path.join(self.root, "tools", "release.sh"), *options], capture_output=True, text=True,
                              env=dict(os.environ, DPKG_ADMINDIR=self.admin), stdin=subprocess.DEVNULL)

    def needed(self):
        """Every Debian package the release checks for, as it names them with none installed."""
        self.installed([])
        run = self.release()
        self.assertNotEqual(run.returncode, 0)
        line = next(line for line in run.stderr.splitlines() if line.startswith("missing Debian packages: "))
        return line.removeprefix("missing Debian packages: ").split()

    def assertStopsFirst(self, run, missing):
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertNotIn("==", run.stdout)  # no step began
        self.assertIn("tools/install-deps.sh --all", run.stderr)
        for name in missing:
            self.assertIn(name, run.stderr.split())

    def test_names_each_tool_the_release_builds_with(self):
        needed = self.needed()
        for package in ("emscripten", "chromium", "wine", "g++-mingw-w64-x86-64", "g++-aarch64-linux-gnu",
                        "qemu-user", "cmake", "googletest", "dpkg-dev", "git"):
            self.assertIn(package, needed)

    def test_stops_naming_only_what_is_missing(self):
        needed = self.needed()
        for missing in (["wine"], ["emscripten", "qemu-user"], [needed[-1]]):
            with self.subTest(missing=missing):
                self.installed([package for package in needed if package not in missing])
                run = self.release()
                self.assertStopsFirst(run, missing)
                named = run.stderr.splitlines()[0].removeprefix("missing Debian packages: ").split()
                self.assertEqual(sorted(named), sorted(missing))

    def test_stops_for_an_npm_package_that_is_missing(self):
        self.installed(self.needed())
        self.npm(TESTS_NPM, installed=False)
        run = self.release()
        self.assertStopsFirst(run, ["pinned-module@2.0.0"])
        self.assertNotIn("fsevents", run.stderr)  # optional, and for another system
        self.assertNotIn("Debian", run.stderr)

    def test_goes_on_to_build_when_nothing_is_missing(self):
        self.installed(self.needed())
        run = self.release()
        self.assertIn("== Linux amd64", run.stdout, run.stderr)
        self.assertNotIn("missing", run.stderr)

    def test_builds_without_tests_need_no_test_tools(self):
        """--untested (CI's second build, in a fresh clone) runs no test: no wine, qemu-user,
        Chromium or page tests' npm packages."""
        self.installed([package for package in self.needed()
                        if package not in ("wine", "qemu-user", "chromium", "googletest")])
        self.npm(TESTS_NPM, installed=False)
        run = self.release("--untested")
        self.assertIn("== the programs and the page, built without their tests", run.stdout, run.stderr)
        self.assertNotIn("missing", run.stderr)
        self.installed([package for package in self.needed() if package != "emscripten"])
        self.assertStopsFirst(self.release("--untested"), ["emscripten"])
        # The page is built with its bundler all the same.
        self.installed(self.needed())
        self.npm(BUILD_NPM, installed=False)
        self.assertStopsFirst(self.release("--untested"), ["pinned-module@2.0.0"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[1:])
