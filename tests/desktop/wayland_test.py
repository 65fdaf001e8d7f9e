# SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program under a Wayland compositor (headless Weston): it starts and names itself by its
desktop id, steps when asked through the accessibility bus, hands a second start over to the
first, and saves its session when the session ends it."""

import os
import re
import subprocess
import unittest

import pyatspi

import desktop
from desktop import find, press, pump_until

APP_ID = os.environ.get("ROSARY_APP_ID", "org.example.ruvovodi")


class Wayland(unittest.TestCase):
    def setUp(self):
        self.desktop = desktop.Desktop(wayland=True)
        self.addCleanup(self.desktop.close)

    def test_starts_steps_hands_over_and_saves_under_weston(self):
        # The protocol log shows what the program asks of the compositor.
        self.desktop.start({"WAYLAND_DEBUG": "client"})
        greeting = self.desktop.window(pyatspi.ROLE_DIALOG, "Pray the Rosary Daily!")
        self.assertRegex(self.desktop.output(), r'xdg_toplevel@\d+\.set_app_id\("' + re.escape(APP_ID) + r'"\)')
        self.assertNotIn('set_app_id("rosary")', self.desktop.output())
        press(find(greeting, pyatspi.ROLE_PUSH_BUTTON, "Done"))
        frame = self.desktop.window(pyatspi.ROLE_FRAME, "Ruvovodi For Windows 95/98, v.6.0")
        press(find(frame, pyatspi.ROLE_MENU_ITEM, "Normal Rosary"))
        # A headless compositor has no keyboard to give a window, so nothing here has the focus.
        picture = pump_until(lambda: find(frame, pyatspi.ROLE_IMAGE, name="Sign of the Cross and Apostles' Creed"),
                             "the rosary at its first prayer")
        press(find(frame, pyatspi.ROLE_MENU_ITEM, "Next prayer"))
        pump_until(lambda: picture.name == "Our Father", "the step to the Our Father")

        # A second start finds the first through its socket and ends without touching the session.
        second = self.desktop.start()
        self.assertEqual(second.wait(desktop.PATIENCE), 0)
        self.assertIsNone(self.desktop.program.poll(), "the first one runs on")
        self.assertIsNone(self.desktop.stored_bead(), "nothing saved by the second start")

        self.assertEqual(self.desktop.terminate(), 0)
        self.assertEqual(self.desktop.stored_bead(), 2, "the session saved at the Our Father")
        self.assertNotIn("Could not", self.desktop.output())


if __name__ == "__main__":
    desktop.in_own_session()
    unittest.main(verbosity=2)
