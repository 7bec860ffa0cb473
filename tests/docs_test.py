#!/usr/bin/env python3
"""README.md's table of failures and the user guide's (packaging/README.txt.in)
say what the manual page's DIAGNOSTICS say: the same messages, and in
README.md the same statuses and streams. (tests/e2e.py holds the manual page
to the program's real runs.)

    docs_test.py
"""

import os
import re
import sys
import unittest

import manual

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir)


def section(text, heading, next_heading):
    start = text.index(heading)
    return text[start:text.index(next_heading, start + len(heading))]


class Documents(unittest.TestCase):
    def setUp(self):
        self.listed = manual.messages()
        self.assertTrue(self.listed)

    def test_readme_table_gives_each_message_its_status_and_stream(self):
        with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as f:
            table = section(f.read(), "## When something fails", "\n## ")
        rows = set()
        for line in table.splitlines():
            cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
            if line.startswith("| `"):
                message = re.match(r"`([^`]*)`", cells[0]).group(1)
                rows.add(manual.Message(message, "", int(cells[1]), cells[2]))
        self.assertEqual(rows, {m._replace(pattern="") for m in self.listed})

    def test_guide_table_names_each_message(self):
        """Each message the guide quotes begins one the page lists, and each the page lists
        begins with one the guide quotes."""
        with open(os.path.join(ROOT, "packaging", "README.txt.in"), encoding="utf-8") as f:
            table = section(f.read(), "\nWHEN IT FAILS\n", "\n\n")
        rows = table.splitlines()[3:]  # the heading, its first sentence, the column heads
        self.assertTrue(rows)
        quoted = [text for row in rows for text in re.findall(r'"([^"]*)"', row[:37])]
        for text in quoted:
            with self.subTest(guide=text):
                self.assertTrue(any(m.text.startswith(text) for m in self.listed), text)
        for message in self.listed:
            with self.subTest(manual=message.text):
                self.assertTrue(any(message.text.startswith(text) for text in quoted), message.text)
        for row in rows:
            self.assertLessEqual(len(row), 72, row)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[1:])
