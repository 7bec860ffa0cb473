#!/usr/bin/env python3
"""End-to-end tests: the real program, run in a fresh temporary folder the way
a user runs it, checked by its standard output, standard error, exit status
and the files it leaves behind.

    e2e.py --program build/quill2garmin --examples examples [--emulator wine]
           [--reference build-test/quill2garmin]
"""

import argparse
import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

import manual

PROGRAM = None
EMULATOR = []
EXAMPLES = None
WINDOWS = False
SANITIZED = False
STRACE = None
REFERENCE = None
TESTS = os.path.dirname(os.path.abspath(__file__))
GOLDEN = os.path.join(TESTS, "golden")
# GPX 1.1 and every Garmin extension schema, loaded from the repository alone.
SCHEMA = os.path.join(TESTS, "schemas", "garmin-gpx-output.xsd")

STAMP = r"\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d"
TIMESTAMP = re.compile(rb"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ")
DECLARATION = b'<?xml version="1.0"?>\n'
USAGE_TAIL = " INPUT-FILE [where INPUT-FILE is a GPX file as exported from Quillfen]\n"
LISTING = "  -v\tuse verbose logging\n"

GPX_HEAD = '<?xml version="1.0" encoding="UTF-8"?>\n<gpx xmlns="http://www.topografix.com/GPX/1/1" version="1.1" creator="Quillfen">\n'


def waypoint(lat, lon, name="Stand", kind="tower"):
    return f'  <wpt lat="{lat}" lon="{lon}"><name>{name}</name><type>{kind}</type></wpt>\n'


def document(*waypoints, track=""):
    return (GPX_HEAD + "".join(waypoints) + track + "</gpx>\n").encode()


class Result:
    def __init__(self, completed, folder):
        self.status = completed.returncode
        self.out = completed.stdout.decode("utf-8", "replace")
        self.err = completed.stderr.decode("utf-8", "replace")
        self.folder = folder

    def files(self):
        return sorted(os.listdir(self.folder))

    def outputs(self):
        return [f for f in self.files() if re.match(STAMP + "-garminified-", f)]


class EndToEnd(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="q2g-e2e-")
        self.addCleanup(shutil.rmtree, self.folder, True)

    def write(self, name, content):
        path = os.path.join(self.folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(content)
        return path

    def run_program(self, *args, file_size_limit=None, memory_limit=None, prefix=(), program=None, native=False):
        def limit():
            import resource
            if file_size_limit:
                signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
                resource.setrlimit(resource.RLIMIT_FSIZE, (file_size_limit, file_size_limit))
            if memory_limit:
                resource.setrlimit(resource.RLIMIT_AS, (memory_limit, memory_limit))

        emulator = [] if native else EMULATOR
        completed = subprocess.run([*prefix, *emulator, program or PROGRAM, *args], cwd=self.folder,
                                   stdin=subprocess.DEVNULL, capture_output=True, timeout=120,
                                   preexec_fn=limit if file_size_limit or memory_limit else None)
        return Result(completed, self.folder)

    def start_program(self, *args):
        return subprocess.Popen(EMULATOR + [PROGRAM, *args], cwd=self.folder, stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def outputs_now(self):
        return [f for f in os.listdir(self.folder) if re.match(STAMP + "-garminified-", f)]

    def content(self, name):
        with open(os.path.join(self.folder, name), "rb") as f:
            return f.read()

    def written_name(self, result):
        self.assertEqual(result.status, 0, result.out + result.err)
        match = re.fullmatch(r"Wrote file (.*)\n", result.out)
        self.assertIsNotNone(match, result.out)
        return match.group(1)

    def occupy_plain_names(self, final, seconds=600):
        """Files under the plain output names of the coming minutes, as an earlier run leaves them: a
        run in that time finds its plain name taken, however slow the machine."""
        start = time.time()
        occupied = {}
        for second in range(-1, seconds):
            name = time.strftime("%Y-%m-%d_%H-%M-%S", time.localtime(start + second)) + "-garminified-" + final
            occupied[name] = b"an earlier run's " + name.encode()
            self.write(name, occupied[name])
        return occupied

    def assert_first_free_name(self, name, final, taken):
        """The name is the first of NAME, NAME (2), ... that was not taken, NAME being made of the
        stamp the run printed and the final component: whichever second the run fell in. Gives
        its number."""
        stamp = re.match(STAMP, name)
        self.assertIsNotNone(stamp, name)
        stem, extension = os.path.splitext(final)

        def numbered(number):
            return stamp.group(0) + "-garminified-" + (f"{stem} ({number}){extension}" if number > 1 else final)

        number = 1
        while numbered(number) in taken:
            number += 1
        self.assertEqual(name, numbered(number))
        return number

    def assert_usage(self, result, before=""):
        """The usage text: first and last piece on standard error, the middle on standard output."""
        self.assertTrue(result.err.startswith(before), result.err)
        rest = result.err[len(before):]
        match = re.fullmatch(r"Usage of (.*):\n" + re.escape(LISTING), rest, re.S)
        self.assertIsNotNone(match, result.err)
        self.assertEqual(result.out, match.group(1) + USAGE_TAIL)

    def assert_single_output(self, result):
        self.assertEqual(result.status, 0, result.out + result.err)
        outputs = result.outputs()
        self.assertEqual(len(outputs), 1, result.files())
        self.assertTrue(result.out.endswith("Wrote file " + outputs[0] + "\n"), result.out)
        with open(os.path.join(self.folder, outputs[0]), "rb") as f:
            return outputs[0], f.read()

    # --- command line -------------------------------------------------------

    def test_usage_on_wrong_argument_count(self):
        self.write("export.gpx", document(waypoint("1", "2")))
        for args in ([], ["-v"], ["a", "b"], ["export.gpx", "-v"], ["-v", "false", "export.gpx"]):
            with self.subTest(args=args):
                result = self.run_program(*args)
                self.assertEqual(result.status, 1)
                self.assert_usage(result)
                self.assertEqual(result.outputs(), [])

    def test_help_prints_only_usage(self):
        for args in (["-h"], ["-help"], ["--help"], ["-h=1"], ["-h", "missing.gpx"]):
            with self.subTest(args=args):
                result = self.run_program(*args)
                self.assertEqual(result.status, 0)
                self.assert_usage(result)

    def test_option_errors(self):
        cases = [
            (["-x", "export.gpx"], "flag provided but not defined: -x\n"),
            (["--verbose=1", "export.gpx"], "flag provided but not defined: -verbose\n"),
            (["---v", "export.gpx"], "bad flag syntax: ---v\n"),
            (["-=v"], "bad flag syntax: -=v\n"),
            (["-v=yes", "export.gpx"], 'invalid boolean value "yes" for -v: parse error\n'),
            (["-v=", "export.gpx"], 'invalid boolean value "" for -v: parse error\n'),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                result = self.run_program(*args)
                self.assertEqual(result.status, 2)
                self.assert_usage(result, before=message)

    # --- files ----------------------------------------------------------------

    def test_missing_input(self):
        result = self.run_program("missing.gpx")
        self.assertEqual(result.status, 1)
        self.assertRegex(result.out, r"^could not open file: open missing\.gpx: \S.*\n$")
        if not WINDOWS:
            self.assertEqual(result.out, "could not open file: open missing.gpx: No such file or directory\n")
        self.assertEqual(result.err, "")

    def test_empty_argument_is_a_missing_file(self):
        result = self.run_program("")
        self.assertEqual(result.status, 1)
        self.assertRegex(result.out, r"^could not open file: open : \S.*\n$")

    def test_option_terminator_makes_dash_v_a_path(self):
        result = self.run_program("--", "-v")
        self.assertEqual(result.status, 1)
        self.assertRegex(result.out, r"^could not open file: open -v: ")
        self.write("-v", document(waypoint("1", "2")))
        self.assert_single_output(self.run_program("--", "-v"))

    def test_lone_dash_is_a_file_name(self):
        self.write("-", document(waypoint("1", "2")))
        name, _ = self.assert_single_output(self.run_program("-"))
        self.assertTrue(name.endswith("-garminified--"))

    def test_directory_as_input_fails_on_read(self):
        os.mkdir(os.path.join(self.folder, "maps"))
        result = self.run_program("maps")
        self.assertEqual(result.status, 1)
        self.assertRegex(result.out, r"^Failed to parse input file: read maps: \S.*\n$")
        self.assertEqual(result.outputs(), [])

    def test_empty_input_is_eof(self):
        self.write("empty.gpx", b"")
        result = self.run_program("empty.gpx")
        self.assertEqual((result.status, result.out, result.err), (1, "could not unmarshal xml: EOF\n", ""))
        self.assertEqual(result.outputs(), [])

    def test_malformed_xml(self):
        self.write("bad.gpx", b"<gpx>\n<wpt></trk>\n</gpx>")
        result = self.run_program("bad.gpx")
        self.assertEqual(result.status, 1)
        self.assertEqual(result.out, "could not unmarshal xml: XML syntax error on line 2: element <wpt> closed by </trk>\n")
        self.assertEqual(result.outputs(), [])

    def test_wrong_root(self):
        self.write("bad.gpx", b"<GPX></GPX>")
        result = self.run_program("bad.gpx")
        self.assertEqual((result.status, result.out), (1, "could not unmarshal xml: expected element type <gpx> but have <GPX>\n"))

    def test_every_message_of_the_manual_page_is_what_a_run_prints(self):
        """Each message DIAGNOSTICS lists, made by a real run: its status, and its line on the stream
        the page names and on no other. The page's list and this one are the same."""
        self.write("export.gpx", document(waypoint("1", "2")))
        self.write("empty.gpx", b"")
        self.write("comma.gpx", document(waypoint("47,5", "8.6")))
        long_name = "m" * 240 + ".gpx"  # the output cannot take it: 297 bytes with the stamp
        self.write(long_name, document(waypoint("47.5", "8.6")))
        os.mkdir(os.path.join(self.folder, "maps"))
        # Room for as many bytes as the input, less than the record it makes.
        big = 0 if EMULATOR or SANITIZED else os.path.getsize(
            self.write("big.gpx", document(*[waypoint("47.123456", "8.654321")] * 500_000)))
        runs = {
            "Usage of PROGRAM:": dict(args=[]),
            "flag provided but not defined: -NAME": dict(args=["-x", "export.gpx"]),
            "bad flag syntax: ARGUMENT": dict(args=["---v", "export.gpx"]),
            'invalid boolean value "VALUE" for -v: parse error': dict(args=["-v=yes", "export.gpx"]),
            "could not open file: open PATH: REASON": dict(args=["missing.gpx"]),
            "Failed to parse input file: read PATH: REASON": dict(args=["maps"]),
            "Failed to parse input file: PATH: out of memory": dict(
                args=["big.gpx"], memory_limit=big,
                skip=(EMULATOR or SANITIZED) and "an address-space limit, which emulators and sanitizers break"),
            "could not unmarshal xml: PROBLEM": dict(args=["empty.gpx"]),
            'could not convert string to float: parseNumber: parsing "TEXT": PROBLEM': dict(args=["comma.gpx"]),
            "Could not create output file open NAME: REASON": dict(args=[long_name]),
            "Could not write output file write NAME: REASON": dict(
                args=["export.gpx"], file_size_limit=64, skip=WINDOWS and "a file-size limit is a POSIX resource limit"),
        }
        listed = manual.messages()
        self.assertEqual(sorted(m.text for m in listed), sorted(runs))
        for message in listed:
            with self.subTest(message=message.text):
                run = runs[message.text]
                if run.get("skip"):
                    self.skipTest(run["skip"])
                result = self.run_program(*run["args"], memory_limit=run.get("memory_limit"),
                                          file_size_limit=run.get("file_size_limit"))
                self.assertEqual(result.status, message.status, result.out + result.err)
                line = re.compile(message.pattern + "\n")
                on_out, on_err = bool(line.search(result.out)), bool(line.search(result.err))
                self.assertEqual((on_out, on_err), (message.stream == "standard output", message.stream != "standard output"),
                                 result.out + result.err)
                if message.stream == "standard error and standard output":  # the usage text's middle line
                    self.assertRegex(result.out, r"^.+ INPUT-FILE \[")
                self.assertEqual(result.outputs(), [])

    # --- conversion -----------------------------------------------------------

    def test_converts_the_bundled_example(self):
        shutil.copy(os.path.join(EXAMPLES, "quillfen-export.gpx"), self.folder)
        name, content = self.assert_single_output(self.run_program("quillfen-export.gpx"))
        self.assertRegex(name, "^" + STAMP + "-garminified-quillfen-export.gpx$")
        self.assertTrue(content.startswith(DECLARATION))
        self.assertNotIn(b"\r", content)
        self.assertTrue(content.endswith(b"</gpx>"))
        with open(os.path.join(GOLDEN, "quillfen-export.out.gpx"), "rb") as f:
            golden = f.read()
        self.assertEqual(TIMESTAMP.sub(b"TIMESTAMP", content), golden)

    def test_verbose_progress_lines_count_waypoints(self):
        track = '  <trk><trkseg><trkpt lat="1" lon="1"/><trkpt lat="2" lon="2"/></trkseg></trk>\n'
        self.write("three.gpx", document(waypoint("1", "2"), waypoint("3", "4"), waypoint("5", "6"), track=track))
        for args, lines in ((["-v"], 3), (["--v"], 3), (["-v=True"], 3), (["-v=false"], 0), (["-v", "-v=0"], 0), ([], 0)):
            with self.subTest(args=args):
                result = self.run_program(*args, "three.gpx")
                self.assertEqual(result.status, 0)
                progress = "".join(f"Garminified waypoint {i}\n" for i in range(1, lines + 1))
                self.assertRegex(result.out, "^" + re.escape(progress) + "Wrote file " + STAMP + "-garminified-three.gpx\n$")
                self.assertEqual(result.err, "")
                for name in result.outputs():
                    os.remove(os.path.join(self.folder, name))

    def test_malformed_latitude_stops_before_any_progress(self):
        self.write("bad.gpx", document(waypoint("47.1", "8.5"), waypoint("47,5", "8.6"), waypoint("abc", "x")))
        result = self.run_program("-v", "bad.gpx")
        self.assertEqual(result.status, 2)
        self.assertEqual(result.out, "")
        self.assertEqual(result.err, 'could not convert string to float: parseNumber: parsing "47,5": invalid syntax\n')
        self.assertEqual(result.outputs(), [])

    def test_a_conversion_fails_before_its_output_is_made(self):
        """The output is made only once the conversion succeeds: where no output can be made,
        a bad coordinate still says so, and only a good file meets the folder's refusal."""
        final = "m" * 240 + ".gpx"  # a name the output cannot take: 297 bytes with the stamp
        self.write(final, document(waypoint("47,5", "8.6")))
        result = self.run_program(final)
        self.assertEqual((result.status, result.out), (2, ""))
        self.assertEqual(result.err, 'could not convert string to float: parseNumber: parsing "47,5": invalid syntax\n')
        self.write(final, document(waypoint("47.5", "8.6")))
        result = self.run_program(final)
        self.assertEqual(result.status, 1)
        self.assertTrue(result.out.startswith("Could not create output file open "), result.out)
        self.assertEqual(result.outputs(), [])

    def test_out_of_range_longitude(self):
        self.write("bad.gpx", document(waypoint("1", "1e309")))
        result = self.run_program("bad.gpx")
        self.assertEqual(result.status, 2)
        self.assertEqual(result.err, 'could not convert string to float: parseNumber: parsing "1e309": value out of range\n')

    def test_a_latitude_outside_the_globe_is_converted_as_it_stands(self):
        """Only a number beyond a double's range fails (the documents say so): 200 is a number."""
        self.write("north.gpx", document(waypoint("200", "8.5")))
        result = self.run_program("north.gpx")
        _, content = self.assert_single_output(result)
        self.assertEqual((result.status, result.err), (0, ""))
        self.assertIn(b'<wpt lat="200" lon="8.5">', content)
        self.assertIn(b'maxlat="200.000000"', content)

    def test_track_only_export_gets_the_track_bounds(self):
        # Across several tracks; a bad latitude still lets its longitude count, and NaN is left out.
        track = ('  <trk><name>Pirsch</name><trkseg><trkpt lat="47.5" lon="11.25"/>'
                 '<trkpt lat="north" lon="11.75"/></trkseg></trk>\n'
                 '  <trk><trkseg><trkpt lat="-0x1p-2" lon="nan"/><trkpt lat="47.1" lon="11.5"/></trkseg></trk>\n')
        self.write("track.gpx", document(track=track))
        _, content = self.assert_single_output(self.run_program("track.gpx"))
        self.assertIn(b'<bounds maxlat="47.500000" maxlon="11.750000" minlat="-0.250000" minlon="11.250000"></bounds>',
                      content)
        self.assertIn(b'<trkpt lat="north" lon="11.75"></trkpt>', content)
        self.assertIn(b'<trkpt lat="-0x1p-2" lon="nan"></trkpt>', content)

    def test_input_with_folders_writes_into_current_folder(self):
        self.write("maps/export.gpx", document(waypoint("1", "2")))
        name, _ = self.assert_single_output(self.run_program(os.path.join("maps", "export.gpx")))
        self.assertRegex(name, "^" + STAMP + "-garminified-export.gpx$")
        self.assertEqual(os.listdir(os.path.join(self.folder, "maps")), ["export.gpx"])

    def test_non_ascii_file_name(self):
        self.write("jägerstand.gpx", document(waypoint("1", "2", name="Hochsitz am Bach")))
        name, content = self.assert_single_output(self.run_program("jägerstand.gpx"))
        self.assertTrue(name.endswith("-garminified-jägerstand.gpx"), name)
        self.assertIn(b"<name>Hochsitz am Bach</name>", content)

    def test_input_is_left_unchanged(self):
        original = document(waypoint("1", "2"))
        path = self.write("export.gpx", original)
        self.assert_single_output(self.run_program("export.gpx"))
        with open(path, "rb") as f:
            self.assertEqual(f.read(), original)

    def test_failed_write_leaves_no_file(self):
        if WINDOWS:
            self.skipTest("a file-size limit is a POSIX resource limit")
        self.write("export.gpx", document(*[waypoint("47.1", "8.5")] * 50))
        result = self.run_program("export.gpx", file_size_limit=4096)
        self.assertEqual(result.status, 1)
        self.assertRegex(result.out, r"^Could not write output file write " + STAMP +
                         r"-garminified-export\.gpx: File too large\n$")
        self.assertEqual(result.files(), ["export.gpx"])

    def test_outputs_validate_against_the_garmin_schemas(self):
        if not shutil.which("xmllint"):
            self.skipTest("needs xmllint (tools/install-deps.sh installs it)")
        inputs = glob.glob(os.path.join(EXAMPLES, "*.gpx")) + glob.glob(os.path.join(TESTS, "data", "valid-*.gpx"))
        self.assertTrue(inputs)
        for path in inputs:
            with self.subTest(input=os.path.basename(path)):
                shutil.copy(path, self.folder)
                name, _ = self.assert_single_output(self.run_program(os.path.basename(path)))
                check = subprocess.run(["xmllint", "--noout", "--nonet", "--schema", SCHEMA, name],
                                       cwd=self.folder, capture_output=True)
                # Gone before the verdict, so that one refused leaves the next input its own output.
                os.remove(os.path.join(self.folder, name))
                # A schema that cannot be loaded is only a warning to xmllint, so
                # anything besides the verdict fails the check too.
                self.assertEqual((check.returncode, check.stderr.decode()), (0, name + " validates\n"))

    # --- output names -----------------------------------------------------------

    def test_runs_on_one_name_keep_every_output(self):
        """Runs that build one name take the first free one of NAME, NAME (2), ... and say which. The
        plain names of the coming minutes are taken, so every run numbers its output, in whichever
        second it falls; runs that share a second take (2), (3). The unit tests of the names hold
        the clock still."""
        self.write("a/export.gpx", document(waypoint("1", "2", name="Stand A")))
        self.write("b/export.gpx", document(waypoint("3", "4", name="Stand B")))
        occupied = self.occupy_plain_names("export.gpx")
        for folder, stand in [("a", b"Stand A"), ("b", b"Stand B"), ("a", b"Stand A")]:
            taken = set(os.listdir(self.folder))
            name = self.written_name(self.run_program(os.path.join(folder, "export.gpx")))
            self.assertGreater(self.assert_first_free_name(name, "export.gpx", taken), 1)
            self.assertEqual(set(os.listdir(self.folder)), taken | {name})
            self.assertIn(b"<name>" + stand + b"</name>", self.content(name))
        for earlier, content in occupied.items():
            self.assertEqual(self.content(earlier), content)

    def test_simultaneous_runs_keep_every_output(self):
        self.write("export.gpx", document(waypoint("1", "2")))
        runs = [self.start_program("export.gpx") for _ in range(4)]
        names = []
        for run in runs:
            out, err = run.communicate(timeout=120)
            self.assertEqual((run.returncode, err), (0, b""))
            names.append(re.fullmatch(r"Wrote file (.*)\n", out.decode()).group(1))
        self.assertEqual(sorted(names), sorted(self.outputs_now()))
        self.assertEqual(len(set(names)), 4)
        for name in names:
            self.assertTrue(self.content(name).endswith(b"</gpx>"), name)

    def test_existing_file_is_never_touched(self):
        self.write("export.gpx", document(waypoint("1", "2")))
        occupied = self.occupy_plain_names("export.gpx")
        name = self.written_name(self.run_program("export.gpx"))
        self.assertRegex(name, "^" + STAMP + r"-garminified-export \(2\)\.gpx$")
        self.assertTrue(self.content(name).startswith(DECLARATION))
        for earlier, content in occupied.items():
            self.assertEqual(self.content(earlier), content)

    def test_trailing_dots_and_spaces_leave_the_name(self):
        """Windows drops a name's trailing dots and spaces, so the output's name has none: the name
        printed is the name on disk."""
        # Windows itself opens "ex.gpx." as ex.gpx; a name of dots alone only by the "\\?\" form.
        for final in ("ex.gpx", "ex.gpx.", "ex.gpx ", "ex.gpx. .", "..."):
            self.write(final, document(waypoint("1", "2")))
        dots = "..."
        if WINDOWS:
            full = os.path.join(self.folder, dots)
            dots = "\\\\?\\" + (full if os.path.splitdrive(full)[0] else "Z:" + full.replace("/", "\\"))
        for path, final in [("ex.gpx.", "ex.gpx"), ("ex.gpx ", "ex.gpx"), ("ex.gpx. .", "ex.gpx"), (dots, "")]:
            with self.subTest(path=path):
                name, content = self.assert_single_output(self.run_program(path))
                self.assertRegex(name, "^" + STAMP + "-garminified-" + re.escape(final) + "$")
                self.assertTrue(content.startswith(DECLARATION))
                os.remove(os.path.join(self.folder, name))

    def test_names_alike_but_for_trailing_dots_and_spaces_are_numbered(self):
        """Runs on "ex.gpx " and "ex.gpx." build the name of ex.gpx, so they number theirs, each
        printed and on disk, in whichever second they fall."""
        for final in ("ex.gpx", "ex.gpx ", "ex.gpx."):
            self.write(final, document(waypoint("1", "2")))
        self.occupy_plain_names("ex.gpx")
        for path in ("ex.gpx ", "ex.gpx."):
            with self.subTest(path=path):
                taken = set(os.listdir(self.folder))
                name = self.written_name(self.run_program(path))
                self.assertGreater(self.assert_first_free_name(name, "ex.gpx", taken), 1)
                self.assertEqual(set(os.listdir(self.folder)), taken | {name})

    def test_long_input_names(self):
        """A 220-byte name converts; when its numbered name passes the limit, nothing is left."""
        final = "j" * 216 + ".gpx"
        self.write(final, document(waypoint("1", "2")))
        name, _ = self.assert_single_output(self.run_program(final))
        self.assertTrue(name.endswith("-garminified-" + final))
        os.remove(os.path.join(self.folder, name))

        final = "k" * 219 + ".gpx"  # 254 bytes as a name, 258 with " (2)"
        self.write(final, document(waypoint("1", "2")))
        occupied = self.occupy_plain_names(final)
        before = sorted(os.listdir(self.folder))
        result = self.run_program(final)
        self.assertEqual(result.status, 1)
        self.assertRegex(result.out, "^Could not create output file open " + STAMP + "-garminified-" + "k" * 219 +
                         r" \(2\)\.gpx: \S.*\n$")
        if not WINDOWS:
            self.assertTrue(result.out.endswith(": File name too long\n"), result.out)
        self.assertEqual(sorted(os.listdir(self.folder)), before)
        for earlier, content in occupied.items():
            self.assertEqual(self.content(earlier), content)

    def test_out_of_memory(self):
        if EMULATOR or SANITIZED:
            self.skipTest("needs an address-space limit, which emulators and the sanitizers do not keep")
        count = 40_000_000 // len(waypoint("47.123456", "8.654321"))
        path = self.write("big.gpx", document(*[waypoint("47.123456", "8.654321")] * count))
        # Room for as many bytes as the input, less than the record it makes.
        result = self.run_program("big.gpx", memory_limit=os.path.getsize(path))
        self.assertEqual((result.status, result.out, result.err),
                         (1, "Failed to parse input file: big.gpx: out of memory\n", ""))
        self.assertEqual(result.files(), ["big.gpx"])

    # --- interrupts ---------------------------------------------------------------

    # The routes by which an output takes its name. The fallback is what a file
    # system without unnamed files, a rename that keeps what is there and links
    # (FAT, some network shares) leaves: strace makes those calls fail so.
    ROUTES = {
        "unnamed": [],
        "fallback": ["-e", "inject=access:error=ENOENT", "-e", "inject=renameat2:error=EINVAL",
                     "-e", "inject=link,linkat:error=EPERM"],
    }
    TRACED = "trace=access,openat,write,linkat,link,renameat2,rename"
    CALL = re.compile(r'^(?:\d+ +)?(\w+)\((.*)\) += (-?\d+)')

    @staticmethod
    def strace():
        # The leak checker cannot work in a traced process.
        return ["env", "ASAN_OPTIONS=detect_leaks=0", STRACE, "-f"] if SANITIZED else [STRACE, "-f"]

    def moments(self, route, prefix, program):
        """The worst moments to be interrupted, as (system call, its invocation number), from a trace."""
        log = os.path.join(self.folder, "trace.log")
        result = self.run_program("export.gpx", program=program,
                                  prefix=[*prefix, *self.strace(), "-o", log, "-e", self.TRACED, *self.ROUTES[route]])
        name = self.written_name(result)
        os.remove(os.path.join(self.folder, name))
        with open(log) as f:
            calls = [m.groups() for m in map(self.CALL.match, f) if m]
        os.remove(log)
        counts, numbered = {}, []
        for call, arguments, value in calls:
            counts[call] = counts.get(call, 0) + 1
            numbered.append((call, counts[call], arguments, value))
        output = next(value for call, _, arguments, value in numbered if call == "openat" and
                      ("O_TMPFILE" in arguments if route == "unnamed" else "quill2garmin-" in arguments))
        output_writes = [n for call, n, arguments, _ in numbered if call == "write" and arguments.startswith(output + ",")]
        naming = [(call, n) for call, n, arguments, value in numbered if value == "0" and
                  call in ("linkat", "rename", "renameat2", "link")]
        claim = [("openat", n) for call, n, arguments, _ in numbered if call == "openat" and "O_EXCL" in arguments
                 and "-garminified-" in arguments]
        announced = [("write", n) for call, n, arguments, _ in numbered if call == "write" and "Wrote file" in arguments]
        self.assertTrue(output_writes and len(naming) == 1 and len(announced) == 1, numbered)
        if route == "fallback":  # the last resort, taken for real
            self.assertEqual([call for call, _ in claim + naming], ["openat", "rename"], numbered)
        before = [("write", output_writes[0]), ("write", output_writes[-1])]
        return before, claim + naming + announced

    def interrupted(self, route, prefix, program, interrupt, call, number, reference):
        """Runs with the interrupt delivered as the call begins; checks what the folder holds after."""
        before = set(os.listdir(self.folder))
        result = self.run_program("export.gpx", program=program, prefix=[
            *prefix, *self.strace(), "-o", os.devnull, *self.ROUTES[route],
            "-e", f"inject={call}:signal={interrupt.name[3:]}:when={number}"])
        self.assertIn(result.status, (-interrupt, 128 + interrupt), result.out + result.err)
        new = sorted(set(os.listdir(self.folder)) - before)
        try:
            if not new:
                self.assertNotIn("Wrote file", result.out)
                return False
            self.assertEqual(len(new), 1, new)
            self.assertEqual(result.out, f"Wrote file {new[0]}\n")
            self.assertEqual(TIMESTAMP.sub(b"T", self.content(new[0])), reference)
            return True
        finally:  # so that every run finds the same names free
            for name in new:
                os.remove(os.path.join(self.folder, name))

    def test_interrupts_leave_nothing_or_an_announced_output(self):
        """SIGINT and SIGTERM as the output is written, named or announced, as root and as another user."""
        if WINDOWS:
            self.skipTest("POSIX signals")
        if not STRACE:
            self.skipTest("needs strace")
        if EMULATOR:
            self.skipTest("strace would see the emulator's system calls, not the program's")
        shutil.copy(os.path.join(EXAMPLES, "quillfen-export.gpx"), os.path.join(self.folder, "export.gpx"))
        reference = TIMESTAMP.sub(b"T", self.content(self.written_name(self.run_program("export.gpx"))))
        for name in self.outputs_now():
            os.remove(os.path.join(self.folder, name))
        users = [("as is", [], PROGRAM)]
        if os.geteuid() == 0:
            # Ordinary users cannot link a file by its descriptor alone; so they must not need to.
            os.chmod(self.folder, 0o777)
            # A copy that the user may run, wherever the build lies.
            shelf = tempfile.mkdtemp(prefix="q2g-program-")
            self.addCleanup(shutil.rmtree, shelf, True)
            os.chmod(shelf, 0o755)
            program = shutil.copy(PROGRAM, shelf)
            # Copies take the build's modes, which follow its umask (0700 under 077).
            os.chmod(program, 0o755)
            os.chmod(os.path.join(self.folder, "export.gpx"), 0o644)
            users.append(("unprivileged", ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"], program))
        for user, prefix, program in users:
            for route in self.ROUTES:
                before, after = self.moments(route, prefix, program)
                for interrupt in (signal.SIGINT, signal.SIGTERM):
                    for (call, number), named in [(m, False) for m in before] + [(m, True) for m in after]:
                        with self.subTest(user=user, route=route, interrupt=interrupt.name, call=call, number=number):
                            self.assertEqual(
                                self.interrupted(route, prefix, program, interrupt, call, number, reference), named)

    # --- another build -----------------------------------------------------------

    def test_outputs_equal_the_reference_programs(self):
        """A build for another machine (ARM, where char is unsigned) writes what the native build writes, apart
        from the clock's times: on the example, the valid test files, generated exports and a failure."""
        if not REFERENCE:
            self.skipTest("needs --reference, a native build to compare with")
        self.assertTrue(os.path.isfile(REFERENCE), f"the native build {REFERENCE} is missing: build it first")
        inputs = glob.glob(os.path.join(EXAMPLES, "*.gpx")) + glob.glob(os.path.join(TESTS, "data", "valid-*.gpx"))
        for path in inputs:
            shutil.copy(path, self.folder)
        generate = os.path.join(TESTS, os.pardir, "bench", "generate.py")
        for shape, size in (("track", ["--megabytes", "2"]), ("waypoints", ["--waypoints", "3000"]),
                            ("skewed", ["--megabytes", "1"])):
            subprocess.run([sys.executable, generate, "--shape", shape, *size, "--out", shape + ".gpx"],
                           cwd=self.folder, check=True)
        self.write("bad.gpx", document(waypoint("47.1", "8.5"), waypoint("47,5", "8.6")))
        names = [os.path.basename(p) for p in inputs] + ["track.gpx", "waypoints.gpx", "skewed.gpx", "bad.gpx"]

        def converted(program, name, native):
            result = self.run_program("-v", name, program=program, native=native)
            outputs = result.outputs()
            contents = [TIMESTAMP.sub(b"T", self.content(output)) for output in outputs]
            for output in outputs:
                os.remove(os.path.join(self.folder, output))
            return result.status, re.sub(STAMP, "STAMP", result.out), result.err, contents

        for name in names:
            with self.subTest(input=name):
                ours = converted(PROGRAM, name, native=False)
                self.assertEqual(ours, converted(REFERENCE, name, native=True))
                self.assertEqual(len(ours[3]), 0 if name == "bad.gpx" else 1)

    # --- Windows ----------------------------------------------------------------

    def test_windows_paths_write_into_current_folder(self):
        """Backslashes, a drive, a dropped file's full path: the output lands here, named after the file."""
        if not WINDOWS:
            self.skipTest("Windows path syntax")
        self.write("Jagd/maps/jägerstand.gpx", document(waypoint("1", "2")))
        self.write("export.gpx", document(waypoint("1", "2")))
        full = os.path.join(self.folder, "Jagd", "maps", "jägerstand.gpx")
        drive = os.path.splitdrive(self.folder)[0]
        if not drive:  # under wine, drive Z: is the Unix root
            drive, full = "Z:", "Z:" + full.replace("/", "\\")
        deep = os.path.join(*["Revier %02d" % i for i in range(30)], "export.gpx")  # past 260 characters
        self.write(deep, document(waypoint("1", "2")))
        cases = [("Jagd\\maps\\jägerstand.gpx", "jägerstand.gpx"), ("Jagd/maps\\jägerstand.gpx", "jägerstand.gpx"),
                 (full, "jägerstand.gpx"), (drive + "export.gpx", "export.gpx"), (deep.replace("/", "\\"), "export.gpx")]
        for path, final in cases:
            with self.subTest(path=path):
                name, content = self.assert_single_output(self.run_program(path))
                self.assertRegex(name, "^" + STAMP + "-garminified-" + re.escape(final) + "$")
                self.assertNotIn(b"\r", content)
                os.remove(os.path.join(self.folder, name))

    def test_windows_program_declares_long_paths(self):
        if not WINDOWS:
            self.skipTest("a Windows manifest")
        with open(PROGRAM, "rb") as f:
            self.assertIn(b"<ws2:longPathAware>true</ws2:longPathAware>", f.read())


def main():
    global PROGRAM, EMULATOR, EXAMPLES, WINDOWS, SANITIZED, STRACE, REFERENCE
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--examples", required=True)
    parser.add_argument("--emulator", default="")
    parser.add_argument("--sanitized", action="store_true", help="the program is built with sanitizers")
    parser.add_argument("--strace", default=None, help="strace, for the interrupt tests")
    parser.add_argument("--reference", default=None, help="a native build whose outputs this one's must equal")
    args, rest = parser.parse_known_args()
    PROGRAM = os.path.abspath(args.program)
    EXAMPLES = os.path.abspath(args.examples)
    EMULATOR = args.emulator.split() if args.emulator else []
    if EMULATOR:
        os.environ.setdefault("WINEDEBUG", "-all")  # wine's own notes would land in the program's stderr
    WINDOWS = PROGRAM.lower().endswith(".exe")
    SANITIZED = args.sanitized
    STRACE = args.strace
    REFERENCE = os.path.abspath(args.reference) if args.reference else None
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
