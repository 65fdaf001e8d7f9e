# SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader gets from the program, read from the accessibility bus as a reader reads it:
the built program under Xvfb with a window manager, in the session bus this test runs in
(dbus-run-session), steered through the same bus (the actions of its menu items and buttons)."""

import re
import sys
import unittest

import pyatspi

import desktop
from desktop import find, focused, press, pump_until, showing, walk

# A Monday: the Joyful Mysteries are the mysteries of the day.
MONDAY = {"VEXL_CLOCK": "2026-03-02T09:00:00"}
GREETING = "Pray the Rosary Daily!"

# What a reader needs a name for: everything a user can reach or that shows something.
CONTROLS = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
            pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_IMAGE,
            pyatspi.ROLE_LABEL, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER,
            pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG}


def unnamed_controls(root):
    return [f"{node.getRoleName()} under {node.parent.getRoleName() if node.parent else ''}"
            for node in walk(root) if node.getRole() in CONTROLS and not node.name.strip()]


def lines_of(node):
    """The text as a reader reads it line by line from the start."""
    text = node.queryText()
    lines = []
    line, start, end = text.getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_LINE_START)
    while start >= 0 and end > start:
        lines.append(line)
        line, start, end = text.getTextAfterOffset(start, pyatspi.TEXT_BOUNDARY_LINE_START)
    return lines


def words(text):
    return " ".join(text.split())


class ScreenReader(unittest.TestCase):
    def setUp(self):
        self.desktop = desktop.Desktop()
        self.addCleanup(self.desktop.close)
        # Listening before the program starts: it sends only the events someone has asked for.
        self.events = desktop.Events()
        self.addCleanup(self.events.close)
        self.desktop.start(MONDAY)

    def greeting(self):
        return self.desktop.window(pyatspi.ROLE_DIALOG, GREETING)

    def main_window(self):
        press(find(self.greeting(), pyatspi.ROLE_PUSH_BUTTON, "Done"))
        return self.desktop.window(pyatspi.ROLE_FRAME, "Ruvovodi For Windows 95/98, v.6.0")

    def enter_normal_rosary(self, frame):
        press(find(frame, pyatspi.ROLE_MENU_ITEM, "Normal Rosary"))
        return pump_until(lambda: find(frame, pyatspi.ROLE_IMAGE, where=focused), "the focused rosary")

    def test_the_greeting_picture_is_named_by_its_caption_and_every_control_has_a_name(self):
        dialog = self.greeting()
        seen = set()
        for _ in range(3):
            picture = find(dialog, pyatspi.ROLE_IMAGE)
            caption = find(dialog, pyatspi.ROLE_LABEL, where=showing)
            self.assertTrue(caption.name)
            self.assertEqual(picture.name, caption.name)
            seen.add(picture.name)
            self.assertEqual(unnamed_controls(dialog), [])
            before = picture.name
            press(find(dialog, pyatspi.ROLE_PUSH_BUTTON, "Next picture"))
            pump_until(lambda: find(dialog, pyatspi.ROLE_IMAGE).name != before, "the next picture's name")
        self.assertEqual(len(seen), 3, "each picture its own name")

        frame = self.main_window()
        self.enter_normal_rosary(frame)
        self.assertEqual(unnamed_controls(frame), [])

    def test_the_prayer_and_the_mystery_are_text_read_by_line_and_word(self):
        frame = self.main_window()
        self.enter_normal_rosary(frame)
        prayer = find(frame, pyatspi.ROLE_LABEL, "Prayer")
        text = prayer.queryText()
        creed = text.getText(0, -1)
        self.assertTrue(creed.startswith("In the name of the Father, and of the Son, and of the Holy Spirit."))
        self.assertIn("\n\nI believe in God", creed, "the blank line between the sign and the creed")
        self.assertEqual(text.characterCount, len(creed))
        # The lines are the lines as drawn: more of them than the text has paragraphs, and
        # together the whole text.
        lines = lines_of(prayer)
        self.assertGreater(len(lines), creed.count("\n") + 1)
        self.assertEqual("".join(lines), creed)
        self.assertTrue(all(line.endswith(("\n", " ")) for line in lines[:-1]), "broken at spaces and breaks")
        word, start, end = text.getTextAtOffset(creed.index("Father"), pyatspi.TEXT_BOUNDARY_WORD_START)
        self.assertTrue(word.startswith("Father"), word)
        self.assertEqual(creed[start:end], word)
        box = text.getCharacterExtents(0, pyatspi.DESKTOP_COORDS)
        self.assertGreater(box[2], 0)
        self.assertEqual(text.getOffsetAtPoint(box[0] + 1, box[1] + box[3] // 2, pyatspi.DESKTOP_COORDS), 0)

        for _ in range(5):
            press(find(frame, pyatspi.ROLE_MENU_ITEM, "Next prayer"))
        mystery = find(frame, pyatspi.ROLE_LABEL, "Mystery")
        pump_until(lambda: mystery.queryText().getText(0, -1).startswith("1. The Annunciation"),
                   "the first mystery as text")
        self.assertEqual(lines_of(mystery)[0], "1. The Annunciation (Lk 1:26-38; Is 7:10-15)\n")

    def test_each_step_of_a_decade_says_the_new_place_once_on_the_focused_picture(self):
        frame = self.main_window()
        picture = self.enter_normal_rosary(frame)
        self.assertEqual(picture.name, "Sign of the Cross and Apostles' Creed")
        self.assertEqual(picture.description, "")
        events = self.events
        events.take()
        next_prayer = find(frame, pyatspi.ROLE_MENU_ITEM, "Next prayer")
        expected = []
        # From the Our Father after the creed through the second decade to the Glory Be that opens
        # the third.
        places = [(2, "Our Father")] + [(2 + n, f"Hail Mary, {n} of 3") for n in (1, 2, 3)]
        places += [(6, "Glory Be and Fatima Prayer, first Joyful Mystery")]
        places += [(7, "Our Father, first Joyful Mystery")]
        places += [(7 + n, f"Hail Mary, {n} of 10, first Joyful Mystery") for n in range(1, 11)]
        places += [(18, "Glory Be and Fatima Prayer, second Joyful Mystery"), (19, "Our Father, second Joyful Mystery")]
        places += [(19 + n, f"Hail Mary, {n} of 10, second Joyful Mystery") for n in range(1, 11)]
        places += [(30, "Glory Be and Fatima Prayer, third Joyful Mystery")]
        starts = {6: "1. The Annunciation", 18: "2. The Visitation", 30: "3. The Birth of Jesus"}
        for bead, place in places:
            press(next_prayer)
            pump_until(lambda: any(e[0] == "object:property-change:accessible-name" and e[4] == place
                                   for e in events.seen), "the name " + place)
            expected.append(("name", place))
            if bead in starts:
                expected.append(("description", starts[bead]))
        # The last step's events have all arrived once those of a step after it have.
        press(next_prayer)
        pump_until(lambda: any(e[0] == "object:property-change:accessible-name"
                               and e[4] == "Our Father, third Joyful Mystery" for e in events.seen), "a fence")
        spoken = []
        report = []
        for kind, role, name, _, data in events.take():
            if kind == "object:property-change:accessible-name":
                self.assertEqual(role, "image", f"{data!r} is the picture's name")
                spoken.append(("name", data))
            elif kind == "object:property-change:accessible-description":
                self.assertEqual(role, "image")
                spoken.append(("description", next((s for s in starts.values() if data.startswith(s)), data)))
            elif kind.startswith("object:state-changed:focused"):
                self.fail(f"a step moved the focus: {kind} {role} {name!r}")
            report.append(f"  {kind} [{role} {name!r}] {str(data)[:70]!r}")
        self.assertEqual(spoken[:-1], expected)
        self.assertTrue(focused(picture))
        self.assertTrue(picture.description.startswith("3. The Birth of Jesus"))
        print("\nWhat a reader was sent, step by step:\n" + "\n".join(report), file=sys.stderr)

    def test_a_companion_window_opens_with_its_prayer_as_the_focused_text(self):
        frame = self.main_window()
        desktop.press_and_go_on(find(frame, pyatspi.ROLE_MENU_ITEM, "The Memorare"))
        dialog = self.desktop.window(pyatspi.ROLE_DIALOG, "The Memorare")
        text = pump_until(lambda: find(dialog, where=focused), "the focused object of the window")
        self.assertEqual(text.getRole(), pyatspi.ROLE_LABEL)
        prayer = text.queryText().getText(0, -1)
        self.assertTrue(prayer.startswith("Remember, O most gracious Virgin Mary"))
        self.assertEqual(words(text.name), words(prayer), "the text is what a reader says on focus")
        lines = lines_of(text)
        self.assertGreater(len(lines), 1)
        self.assertEqual("".join(lines), prayer)
        self.assertEqual(unnamed_controls(dialog), [])
        # Enter still answers the window from its text.
        press(find(dialog, pyatspi.ROLE_PUSH_BUTTON, "Ok"))
        pump_until(lambda: not showing(dialog), "the window to close")


if __name__ == "__main__":
    desktop.in_own_session()
    unittest.main(verbosity=2)
