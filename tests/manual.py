"""The messages the manual page lists, each with the exit status it ends a run
with and the stream it is printed on. They are written once, in the page's
source (man/quill2garmin.1, DIAGNOSTICS); the tests hold README.md, the user
guides and the program's real runs against them."""

import os
import re
from typing import NamedTuple

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "man", "quill2garmin.1")
STREAMS = ("standard output", "standard error", "standard error and standard output")
# A tag line: the message in quotes, words after it, then "(STATUS, STREAM)".
TAG = re.compile(r"\\\(lq(.*?)\\\(rq.* \((\d), (" + "|".join(STREAMS) + r")\)$")
PLACEHOLDER = re.compile(r"\\fI(.*?)\\fP")


class Message(NamedTuple):
    text: str      # as the page shows it, its placeholders in capitals: "could not open file: open PATH: REASON"
    pattern: str   # a regular expression for the line a run prints
    status: int
    stream: str    # one of STREAMS


def plain(roff):
    """Text as the page shows it, from its source: escapes and font changes undone."""
    for escape, text in (("\\-", "-"), ("\\(lq", '"'), ("\\(rq", '"'), ("\\&", ""), ("\\ ", " ")):
        roff = roff.replace(escape, text)
    return re.sub(r"\\f[BIRP]", "", roff)


def messages(source=SOURCE):
    with open(source, encoding="utf-8") as f:
        lines = f.read().splitlines()
    start = lines.index(".SH DIAGNOSTICS")
    end = next(i for i in range(start + 1, len(lines)) if lines[i].startswith(".SH "))
    found = []
    for macro, tag in zip(lines[start:end], lines[start + 1:end]):
        if macro not in (".TP", ".TQ"):
            continue
        match = TAG.match(tag)
        if not match:
            raise ValueError(f"{source}: a DIAGNOSTICS entry without \\(lqMESSAGE\\(rq (STATUS, STREAM): {tag}")
        roff, status, stream = match.groups()
        pieces = PLACEHOLDER.split(roff)  # literal, placeholder, literal, ...
        pattern = "".join(re.escape(plain(piece)) if i % 2 == 0 else ".+" for i, piece in enumerate(pieces))
        found.append(Message(plain(roff), pattern, int(status), stream))
    return found
