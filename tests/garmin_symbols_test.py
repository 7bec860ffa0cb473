#!/usr/bin/env python3
"""Every map symbol the program writes is a name on Garmin's list of symbols.

GPSBabel, which carries that list, reads the converted example as Garmin's
software does. Each waypoint must come out with the symbol that its Quillfen
type maps to in the program's table (src/garmin.cpp), and none with a plain
"Waypoint", which is what GPSBabel makes of a name the list lacks.

    garmin_symbols_test.py --program build/quill2garmin --examples examples
                           [--gpsbabel /usr/bin/gpsbabel]

Without --gpsbabel it skips, with exit status 77, which CTest reports as a
skip.
"""

import argparse
import glob
import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir)
PROGRAM = None
EXAMPLES = None
GPSBABEL = None
SKIPPED = 77
# What GPSBabel shows for a symbol name it does not know.
UNKNOWN_SYMBOL = "Waypoint"


def symbol_table():
    """The program's table, read from its source: {type: symbol} and the default."""
    with open(os.path.join(ROOT, "src", "garmin.cpp"), encoding="utf-8") as f:
        source = f.read()
    rows = re.search(r"kSymbols\[\] = \{(.*?)\n\};", source, re.S)
    default = re.search(r'kDefaultSymbol = "([^"\\]*)";', source)
    if not rows or not default:
        raise AssertionError("src/garmin.cpp: kSymbols or kDefaultSymbol not found")
    table = dict(re.findall(r'\{"([^"\\]*)", "([^"\\]*)"\}', rows.group(1)))
    if not table:
        raise AssertionError("src/garmin.cpp: kSymbols holds no row this test reads")
    return table, default.group(1)


def local(tag):
    return tag.rpartition("}")[2]


def waypoints_of(path):
    """Each waypoint's child elements as {name: text}, in the order of the file."""
    return [{local(child.tag): child.text or "" for child in element}
            for element in ElementTree.parse(path).getroot() if local(element.tag) == "wpt"]


def run(command, **options):
    completed = subprocess.run(command, capture_output=True, **options)
    if completed.returncode != 0:
        raise AssertionError(f"{command} ended with {completed.returncode}: "
                             f"{completed.stdout!r} {completed.stderr!r}")
    return completed.stdout


def symbols_seen_by_gpsbabel(path):
    """{waypoint name: symbol} from GPSBabel's Garmin text listing of a file."""
    listing = run([GPSBABEL, "-i", "gpx", "-f", path, "-o", "garmin_txt", "-F", "-"])
    # Garmin's text format is in Windows-1252, as MapSource wrote it.
    columns, seen = [], {}
    for line in listing.decode("cp1252").splitlines():
        fields = line.split("\t")
        if fields[0] == "Header":
            columns = fields
        elif fields[0] == "Waypoint":
            row = dict(zip(columns, fields))
            seen[row["Name"]] = row["Symbol"]
    return seen


class GarminSymbols(unittest.TestCase):
    def setUp(self):
        self.table, self.default = symbol_table()
        self.example = os.path.join(EXAMPLES, "quillfen-export.gpx")
        self.waypoints = waypoints_of(self.example)

    def test_the_example_has_every_type_of_the_table_and_one_it_lacks(self):
        types = {waypoint.get("type", "") for waypoint in self.waypoints}
        self.assertEqual(sorted(set(self.table) - types), [], "types with no waypoint in the example")
        self.assertTrue(types - set(self.table), f"no waypoint in the example gets the default, {self.default}")
        names = [waypoint.get("name", "") for waypoint in self.waypoints]
        self.assertEqual(len(set(names)), len(names), "waypoints are told apart by their names")
        # Else a symbol GPSBabel knows could not be told from one it does not.
        self.assertNotIn(UNKNOWN_SYMBOL, [*self.table.values(), self.default])

    def test_gpsbabel_sees_each_waypoints_symbol_as_its_type_maps_it(self):
        with tempfile.TemporaryDirectory(prefix="q2g-symbols-") as folder:
            run([PROGRAM, self.example], cwd=folder)
            (output,) = glob.glob(os.path.join(folder, "*-garminified-quillfen-export.gpx"))
            written = {waypoint["name"]: waypoint["sym"] for waypoint in waypoints_of(output)}
            seen = symbols_seen_by_gpsbabel(output)
        self.assertEqual(len(seen), len(self.waypoints), "GPSBabel lists every waypoint once")
        wrong = []
        for waypoint in self.waypoints:
            name, kind = waypoint.get("name", ""), waypoint.get("type", "")
            expected = self.table.get(kind, self.default)
            shown = seen.get(name)
            if shown != expected:
                unknown = ", its name for a symbol it does not know" if shown == UNKNOWN_SYMBOL else ""
                wrong.append(f"{name} ({kind or 'no type'}): the table says {expected!r}, the file "
                             f"{written.get(name)!r}, GPSBabel shows {shown!r}{unknown}")
        self.assertEqual(wrong, [])


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--examples", required=True)
    parser.add_argument("--gpsbabel")
    options, rest = parser.parse_known_args()
    if not options.gpsbabel:
        print("skipped: gpsbabel not found (tools/install-deps.sh installs it)")
        sys.exit(SKIPPED)
    # Absolute, as the program runs in a folder of its own.
    PROGRAM, EXAMPLES = os.path.abspath(options.program), os.path.abspath(options.examples)
    GPSBABEL = options.gpsbabel
    unittest.main(argv=sys.argv[:1] + rest)
