# SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program on a real desktop stack for the tests of this folder: an X server (Xvfb) or a
Wayland compositor (headless Weston), the accessibility bus of the session bus the test runs in
(dbus-run-session), and the program with accessibility on, read through pyatspi."""

import os
import shutil
import signal
import sqlite3
import struct
import subprocess
import tempfile
import time

import pyatspi
from gi.repository import Gio, GLib

ROSARY = os.environ.get("ROSARY", "")
# How long anything may take to come up or arrive. A wait, not a measure: nothing is asserted
# about how long it took, and a slow machine only waits longer.
PATIENCE = 60


def in_own_session():
    """Runs this test script again inside a session bus of its own (dbus-run-session) with a runtime
    folder of its own, unless it runs there already. The accessibility bus lives in the runtime
    folder: two test scripts sharing one would take each other's bus away."""
    if os.environ.get("ROSARY_OWN_SESSION"):
        return
    import sys
    runtime = tempfile.mkdtemp(prefix="rosary-session-")
    try:
        env = dict(os.environ, ROSARY_OWN_SESSION="1", XDG_RUNTIME_DIR=runtime)
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        code = subprocess.call(["dbus-run-session", "--", sys.executable, *sys.argv], env=env)
    finally:
        shutil.rmtree(runtime, ignore_errors=True)
    sys.exit(code)


class Timeout(AssertionError):
    pass


def pump_until(condition, what, patience=PATIENCE):
    """Runs the bus's events until condition() answers something true, and answers it."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + patience
    while True:
        while context.pending():
            context.iteration(False)
        answer = condition()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise Timeout("gave up waiting for " + what)
        context.iteration(False)
        time.sleep(0.02)


def children(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def find(root, role=None, name=None, where=None):
    """The first object under root (itself included) with the role, name and property asked."""
    for node in walk(root):
        try:
            if role is not None and node.getRole() != role:
                continue
            if name is not None and node.name != name:
                continue
            if where is not None and not where(node):
                continue
            return node
        except Exception:  # an object that went away while walking
            continue
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def _action(node, action):
    """An object's actions and the index of the one named (its first when none is)."""
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    return actions, names.index(action) if action else 0


def press(node, action=None):
    """Runs an object's action (its first, or the one named), as a reader's user does."""
    actions, index = _action(node, action)
    actions.doAction(index)


_a11y_bus = None


def press_and_go_on(node, action=None):
    """Runs an object's action without waiting for its answer: the program answers an action that
    opens a modal window only once that window has closed."""
    global _a11y_bus
    if _a11y_bus is None:
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                    GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
        _a11y_bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
    _, index = _action(node, action)
    _a11y_bus.call(node.app.bus_name, node.path, "org.a11y.atspi.Action", "DoAction",
                   GLib.Variant("(i)", (index,)), None, Gio.DBusCallFlags.NONE, -1, None, None, None)


class Events:
    """Records the events a screen reader listens to, in the order the bus delivers them."""

    KINDS = ("object:property-change:accessible-name", "object:property-change:accessible-description",
             "object:state-changed:focused", "object:text-changed", "window:activate")

    def __init__(self):
        self.seen = []
        pyatspi.Registry.registerEventListener(self._record, *self.KINDS)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._record, *self.KINDS)

    def _record(self, event):
        try:
            role = event.source.getRoleName()
            name = event.source.name
            # What a property change brought, as the bus's own copy of the object now holds it.
            data = event.any_data
            if event.type == "object:property-change:accessible-name":
                data = name
            elif event.type == "object:property-change:accessible-description":
                data = event.source.description
        except Exception:
            role, name, data = "", "", None
        self.seen.append((event.type, role, name, event.detail1, data))

    def take(self):
        seen, self.seen = self.seen, []
        return seen


class Desktop:
    """A private display of either kind with the program on it; ended with everything it started."""

    def __init__(self, wayland=False):
        self.folder = tempfile.mkdtemp(prefix="rosary-desktop-")
        self.runtime = os.path.join(self.folder, "run")
        os.mkdir(self.runtime, 0o700)
        self.store = os.path.join(self.folder, "registry.sqlite3")
        self.servers = []
        self.program = None
        self.log = os.path.join(self.folder, "program.log")
        self.env = dict(os.environ)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"):
            self.env.pop(name, None)
        self.env.update(XDG_RUNTIME_DIR=self.runtime, VEXL_REGISTRY=self.store,
                        XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        try:
            if wayland:
                self._start_weston()
            else:
                self._start_xvfb()
        except BaseException:
            self.close()
            raise

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
        self.servers.append(xvfb)
        os.close(write_end)
        with os.fdopen(read_end) as answer:
            number = answer.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.env.update(DISPLAY=":" + number, QT_QPA_PLATFORM="xcb")
        # A window manager gives the focus to each new window, as on a desktop; without one the main
        # window never becomes active once the greeting has gone, and nothing in it has the focus.
        wm_log = os.path.join(self.folder, "openbox.log")
        with open(wm_log, "wb") as log:
            wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env, stdout=log, stderr=subprocess.STDOUT)
        self.servers.append(wm)
        deadline = time.monotonic() + PATIENCE
        while b"window id" not in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                                 capture_output=True).stdout:
            if wm.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("openbox did not start: " + open(wm_log).read())
            time.sleep(0.05)

    def _start_weston(self):
        socket = "wayland-rosary"
        weston_log = os.path.join(self.folder, "weston.log")
        env = dict(self.env)
        weston = subprocess.Popen(["weston", "--backend=headless-backend.so", "--socket=" + socket,
                                   "--idle-time=0", "--log=" + weston_log], env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.servers.append(weston)
        path = os.path.join(self.runtime, socket)
        deadline = time.monotonic() + PATIENCE
        while not os.path.exists(path):
            if weston.poll() is not None:
                raise RuntimeError("weston ended: " + open(weston_log).read())
            if time.monotonic() > deadline:
                raise RuntimeError("weston did not start")
            time.sleep(0.05)
        self.env.update(WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland")

    def start(self, extra_env=None, args=()):
        env = dict(self.env, **(extra_env or {}))
        with open(self.log, "ab") as log:
            process = subprocess.Popen([ROSARY, *args], env=env, stdout=log, stderr=subprocess.STDOUT)
        if self.program is None:
            self.program = process
        return process

    def app(self):
        """The program's application object on the accessibility bus."""
        pid = self.program.pid

        def found():
            if self.program.poll() is not None:
                raise AssertionError("the program ended: " + self.output())
            desktop = pyatspi.Registry.getDesktop(0)
            for app in children(desktop):
                try:
                    if app.get_process_id() == pid:
                        return app
                except Exception:
                    continue
            return None
        return pump_until(found, "the program on the accessibility bus")

    def window(self, role, name):
        app = self.app()
        return pump_until(lambda: find(app, role=role, name=name, where=showing),
                          "the window " + repr(name))

    def terminate(self):
        """Ends the program as logging out does; answers its exit code."""
        self.program.send_signal(signal.SIGTERM)
        return self.program.wait(PATIENCE)

    def stored_bead(self):
        """The position the saved session holds, or None when no session was saved."""
        with sqlite3.connect(self.store) as db:
            row = db.execute("SELECT data FROM vals WHERE fold = 'lastbead'").fetchone()
        return struct.unpack("<h", bytes(row[0][:2]))[0] if row else None

    def output(self):
        try:
            with open(self.log, "rb") as log:
                return log.read().decode("utf-8", "replace")
        except OSError:
            return ""

    def close(self):
        if self.program is not None and self.program.poll() is None:
            self.program.kill()
            self.program.wait()
        for server in reversed(self.servers):
            server.terminate()
            try:
                server.wait(PATIENCE)
            except subprocess.TimeoutExpired:
                server.kill()
                server.wait()
        shutil.rmtree(self.folder, ignore_errors=True)
