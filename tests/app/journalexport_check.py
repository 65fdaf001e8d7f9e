#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads an exported prayer journal strictly and prints what it holds as JSON, or fails.

csv FILE  -- Python's csv module, strict: the header and each row as a list of fields.
ics FILE  -- RFC 5545 line rules checked by hand (CRLF only, at most 75 octets a line, folds that
             start with one space and never split a UTF-8 character, TEXT escapes), then parsed
             by the icalendar package: each event's properties, decoded.
"""
import csv
import io
import json
import re
import sys


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def read_csv(data):
    text = data.decode("utf-8")
    if re.search(r"(?<!\r)\n", text):
        fail("a line of the CSV ends without CR LF")
    rows = list(csv.reader(io.StringIO(text, newline=""), strict=True))
    return rows


TEXT_PROPERTIES = {"SUMMARY", "DESCRIPTION", "CATEGORIES"}


def unescape(value):
    out, i = [], 0
    while i < len(value):
        c = value[i]
        if c == "\\":
            if i + 1 >= len(value):
                fail("a TEXT value ends in a lone backslash")
            n = value[i + 1]
            if n in "\\;,":
                out.append(n)
            elif n in "nN":
                out.append("\n")
            else:
                fail("a TEXT value escapes %r" % n)
            i += 2
            continue
        if c in ";,":
            fail("an unescaped %r in a TEXT value: %r" % (c, value))
        out.append(c)
        i += 1
    return "".join(out)


def read_ics(data):
    if not data.endswith(b"\r\n"):
        fail("the file does not end in CR LF")
    physical = data[:-2].split(b"\r\n")
    for line in physical:
        if b"\n" in line or b"\r" in line:
            fail("a bare CR or LF inside a line")
        if len(line) > 75:
            fail("a line of %d octets" % len(line))
        try:
            line.decode("utf-8")
        except UnicodeDecodeError:
            fail("a fold splits a UTF-8 character")
    logical = []
    for line in physical:
        if line.startswith(b" ") or line.startswith(b"\t"):
            if not logical:
                fail("the file starts with a continuation")
            logical[-1] += line[1:]
        else:
            logical.append(line)
    stack, events, event = [], [], None
    for raw in logical:
        line = raw.decode("utf-8")
        m = re.match(r"^([A-Za-z0-9-]+)((?:;[^:]*)?):(.*)$", line)
        if not m:
            fail("not a content line: %r" % line)
        name, value = m.group(1).upper(), m.group(3)
        if name == "BEGIN":
            stack.append(value)
            if value == "VEVENT":
                event = {}
        elif name == "END":
            if not stack or stack.pop() != value:
                fail("END:%s does not close what was begun" % value)
            if value == "VEVENT":
                events.append(event)
                event = None
        elif event is not None:
            if name in event:
                fail("%s twice in an event" % name)
            event[name] = unescape(value) if name in TEXT_PROPERTIES else value
    if stack:
        fail("not closed: %s" % stack)
    # The icalendar package must read the same file: the same events, each with the properties a
    # VEVENT must have.
    import icalendar

    calendar = icalendar.Calendar.from_ical(data)
    if calendar.get("VERSION") != "2.0" or not calendar.get("PRODID"):
        fail("VERSION 2.0 and PRODID are required")
    parsed = [c for c in calendar.walk("VEVENT")]
    if len(parsed) != len(events):
        fail("icalendar read %d events, the lines hold %d" % (len(parsed), len(events)))
    uids = set()
    for mine, theirs in zip(events, parsed):
        for required in ("UID", "DTSTAMP", "DTSTART"):
            if required not in theirs:
                fail("an event without %s" % required)
        if not mine["DTSTAMP"].endswith("Z"):
            fail("DTSTAMP is not in UTC")
        if str(theirs["SUMMARY"]) != mine["SUMMARY"] or str(theirs["DESCRIPTION"]) != mine["DESCRIPTION"]:
            fail("icalendar reads the texts otherwise")
        if theirs.decoded("DTSTART") >= theirs.decoded("DTEND") and mine["DTSTART"] != mine["DTEND"]:
            fail("an event ends before it begins")
        uids.add(mine["UID"])
    if len(uids) != len(events):
        fail("UIDs are not unique")
    return events


def main():
    kind, path = sys.argv[1], sys.argv[2]
    with open(path, "rb") as f:
        data = f.read()
    print(json.dumps(read_csv(data) if kind == "csv" else read_ics(data)))


main()
