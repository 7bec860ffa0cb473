#!/usr/bin/env python3
"""The documents say what the program and the repository do.

- README.md's table of failures, and the user guides' (packaging/README.txt.in,
  and its German twin packaging/LIESMICH.txt.in), say what the manual page's
  DIAGNOSTICS say: the same messages, and in README.md the same statuses and
  streams. (tests/e2e.py holds the manual page to the program's real runs.)
- The guides name every option the manual page lists, and fit 80 columns.
- README.md opens with its two commands and its table of failures, and its
  test command is the one CI runs.
- Every link between the Markdown documents leads to a file, and to a heading
  there.
- CHANGELOG.md and the Debian change log (packaging/changelog) list the same
  releases, with the same dates and items.

    docs_test.py
"""

import email.utils
import os
import re
import sys
import unittest

import manual

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir)
# Each guide, and the heading of its table of failures.
GUIDES = {"README.txt.in": "WHEN IT FAILS", "LIESMICH.txt.in": "WENN ETWAS SCHIEFGEHT"}


def read(*path):
    with open(os.path.join(ROOT, *path), encoding="utf-8") as f:
        return f.read()


def section(text, heading, next_heading):
    start = text.index(heading)
    return text[start:text.index(next_heading, start + len(heading))]


def version():
    return re.search(r"^project\(quill2garmin VERSION ([0-9.]+)", read("CMakeLists.txt"), re.M).group(1)


class Failures(unittest.TestCase):
    def setUp(self):
        self.listed = manual.messages()
        self.assertTrue(self.listed)

    def test_readme_table_gives_each_message_its_status_and_stream(self):
        table = section(read("README.md"), "## When something fails", "\n## ")
        rows = set()
        for line in table.splitlines():
            cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
            if line.startswith("| `"):
                message = re.match(r"`([^`]*)`", cells[0]).group(1)
                rows.add(manual.Message(message, "", int(cells[1]), cells[2]))
        self.assertEqual(rows, {m._replace(pattern="") for m in self.listed})

    def test_guide_tables_name_each_message(self):
        """Each message a guide quotes begins one the page lists, and each the page lists
        begins with one the guide quotes."""
        for guide, heading in GUIDES.items():
            table = section(read("packaging", guide), f"\n{heading}\n", "\n\n")
            rows = table.splitlines()[3:]  # the heading, its first sentence, the column heads
            self.assertTrue(rows, guide)
            quoted = [text for row in rows for text in re.findall(r'"([^"]*)"', row[:37])]
            for text in quoted:
                with self.subTest(guide=guide, quoted=text):
                    self.assertTrue(any(m.text.startswith(text) for m in self.listed), text)
            for message in self.listed:
                with self.subTest(guide=guide, manual=message.text):
                    self.assertTrue(any(message.text.startswith(text) for text in quoted), message.text)
            for row in rows:
                self.assertLessEqual(len(row), 72, row)


class Guides(unittest.TestCase):
    def test_guides_fit_80_columns(self):
        for guide in GUIDES:
            for number, line in enumerate(read("packaging", guide).splitlines(), 1):
                with self.subTest(guide=guide, line=number):
                    self.assertLessEqual(len(line.replace("@VERSION@", version())), 80, line)

    def test_guides_name_every_option(self):
        page = read("man", "quill2garmin.1")
        options = section(page, "\n.SH OPTIONS\n", "\n.SH ")
        tags = re.findall(r"^\.TP\n\.BR? (.*)$", options, re.M)  # ".B \-v", ".BR \-h \", \" \-help"
        names = [manual.plain(name) for tag in tags for name in re.findall(r"\\-\w+", tag)]
        self.assertIn("-h", names)
        for guide in GUIDES:
            text = read("packaging", guide)
            for name in names:
                with self.subTest(guide=guide, option=name):
                    self.assertTrue(re.search(r"(?<![\w-])" + re.escape(name) + r"(?![\w-])", text), name)


class Readme(unittest.TestCase):
    def test_commands_and_failures_come_first(self):
        readme = read("README.md")
        opening = "\n".join(readme.splitlines()[:60])
        self.assertIn("\ntools/install-deps.sh --program && cmake -S . -B build", opening)
        self.assertIn("examples/quillfen-export.gpx\n", opening)
        self.assertIn("\ntools/install-deps.sh && cmake --workflow --preset test\n", opening)
        failures = section(readme, "## When something fails", "\n## ")
        last_row = [line for line in failures.splitlines() if line.startswith("| `")][-1]
        self.assertIn(last_row, opening)

    def test_ci_runs_the_test_command(self):
        command = re.search(r"^tools/install-deps\.sh && (.*)$", read("README.md"), re.M).group(1)
        self.assertIn(command, read(".ci", "run").splitlines())


def slug(heading):
    """The anchor a Markdown host gives a heading."""
    return re.sub(r"[^\w\- ]", "", heading.strip().lower()).replace(" ", "-")


class Links(unittest.TestCase):
    def test_links_lead_to_files_and_headings(self):
        documents = ["README.md", "CONTRIBUTING.md", "SECURITY.md", "CHANGELOG.md"] + [
            os.path.join("docs", name) for name in sorted(os.listdir(os.path.join(ROOT, "docs")))
            if name.endswith(".md")]
        for document in documents:
            text = re.sub(r"```.*?```", "", read(document), flags=re.S)
            for target in re.findall(r"\]\(([^)\s]+)\)", text):
                if re.match(r"[a-z]+:", target):
                    continue
                path, _, anchor = target.partition("#")
                with self.subTest(document=document, link=target):
                    linked = os.path.normpath(os.path.join(os.path.dirname(document), path)) if path else document
                    self.assertTrue(os.path.exists(os.path.join(ROOT, linked)), linked)
                    if anchor:
                        headings = re.findall(r"^#+ (.*)$", read(linked), re.M)
                        self.assertIn(anchor, [slug(h) for h in headings])


class Changelog(unittest.TestCase):
    @staticmethod
    def plain(item):
        return " ".join(item.replace("`", "").split())

    def test_debian_change_log_says_what_changelog_md_says(self):
        ours = {}
        for release, date, body in re.findall(r"^## \[([^\]]+)\](?: - (\S+))?\n(.*?)(?=^## |\Z)",
                                              read("CHANGELOG.md"), re.M | re.S):
            if release != "Unreleased":
                items = re.findall(r"^- (.*?)(?=^- |^#|\Z)", body, re.M | re.S)
                ours[release] = (date, [self.plain(item) for item in items])
        debian = {}
        for release, body, date in re.findall(r"^quill2garmin \(([^)]+)\) [^\n]*\n(.*?)^ -- [^>]*>  (.*)$",
                                              read("packaging", "changelog"), re.M | re.S):
            items = re.findall(r"^  \* (.*?)(?=^  \* |\Z)", body, re.M | re.S)
            day = email.utils.parsedate_to_datetime(date).date().isoformat()
            debian[release] = (day, [self.plain(item) for item in items])
        self.assertIn(version(), ours)
        self.assertEqual(ours, debian)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[1:])
