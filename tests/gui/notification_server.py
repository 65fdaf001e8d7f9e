#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A freedesktop notification service of the test's own, on the session bus it is started in.

notification_server.py --out FILE (--invoke|--dismiss) -- COMMAND...

Takes the name org.freedesktop.Notifications, runs COMMAND, answers each notification by invoking
its "default" action or by closing it as the user would, and once COMMAND has ended writes JSON to
FILE: the notifications received, COMMAND's exit code, and the command lines of the programs it
left running (this process adopts them as a subreaper), which are then ended.
"""
import ctypes
import json
import os
import signal
import subprocess
import sys
import time

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

PR_SET_CHILD_SUBREAPER = 36
NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"


class Service(dbus.service.Object):
    def __init__(self, bus, answer):
        super().__init__(bus, PATH)
        self.answer = answer
        self.received = []

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout):
        nid = len(self.received) + 1
        self.received.append({
            "app_name": str(app_name), "app_icon": str(app_icon), "summary": str(summary), "body": str(body),
            "actions": [str(a) for a in actions], "hints": {str(k): str(v) for k, v in hints.items()},
            "expire_timeout": int(expire_timeout),
        })
        GLib.idle_add(self.respond, nid)
        return dbus.UInt32(nid)

    def respond(self, nid):
        if self.answer == "--invoke":
            self.ActionInvoked(dbus.UInt32(nid), "default")
        self.NotificationClosed(dbus.UInt32(nid), dbus.UInt32(2 if self.answer == "--dismiss" else 3))
        return False

    @dbus.service.method(NAME, in_signature="", out_signature="as")
    def GetCapabilities(self):
        return ["actions", "body"]

    @dbus.service.method(NAME, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ["test", "rosary tests", "1.0", "1.2"]

    @dbus.service.method(NAME, in_signature="u", out_signature="")
    def CloseNotification(self, nid):
        self.NotificationClosed(nid, dbus.UInt32(3))

    @dbus.service.signal(NAME, signature="us")
    def ActionInvoked(self, nid, key):
        pass

    @dbus.service.signal(NAME, signature="uu")
    def NotificationClosed(self, nid, reason):
        pass


def adopted_children():
    children = []
    task_dir = "/proc/%d/task" % os.getpid()
    for task in os.listdir(task_dir):
        with open(os.path.join(task_dir, task, "children")) as f:
            children += [int(p) for p in f.read().split()]
    return children


def main():
    args = sys.argv[1:]
    out = args[args.index("--out") + 1]
    answer = "--invoke" if "--invoke" in args else "--dismiss"
    command = args[args.index("--") + 1:]
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)

    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    bus.request_name(NAME, dbus.bus.NAME_FLAG_DO_NOT_QUEUE)
    service = Service(bus, answer)
    loop = GLib.MainLoop()
    child = subprocess.Popen(command)
    result = {}

    def watch():
        code = child.poll()
        if code is None:
            return True
        result["exit"] = code
        started = []
        for pid in adopted_children():
            with open("/proc/%d/cmdline" % pid, "rb") as f:
                started.append([a.decode() for a in f.read().split(b"\0") if a])
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
        result["started"] = started
        loop.quit()
        return False

    GLib.timeout_add(20, watch)
    loop.run()
    result["notifications"] = service.received
    with open(out, "w") as f:
        json.dump(result, f)


main()
