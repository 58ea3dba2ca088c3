# SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""The built program as a screen reader meets it, over the real AT-SPI bus.

Run inside its own D-Bus session (dbus-run-session) and X server (xvfb-run),
with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1. Through the bus alone, as a screen
reader would, it opens the intersection window from the start menu, types a
forward intersection into the first tab, presses its compute button, hears
that the angle at M changed, and reads it: its name, and its value as its
text. Then, on each tab, a computation with its results followed by one that
is refused: the error box is found and closed, and the tab's results read
empty, its computed angles show this run's or none.

Exits 0 when all holds, 1 with what did not, and 77 (skipped) when the
accessibility bus cannot be started here; under CI that is a failure too.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
gi.require_version("Gio", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

SKIP = 77
DEADLINE = 20.0  # seconds for anything to appear on the bus


def fail(what):
    print("FAIL:", what)
    sys.exit(1)


def bus_can_start(runtime):
    """Whether the session bus starts the accessibility bus (org.a11y.Bus),
    with its socket in a runtime directory of this test's own: else the path
    is one for all the user's sessions, where another's bus could take over
    this one."""
    try:
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                          "org.freedesktop.DBus", "UpdateActivationEnvironment",
                          GLib.Variant("(a{ss})", ({"XDG_RUNTIME_DIR": runtime},)), None,
                          Gio.DBusCallFlags.NONE, 5000, None)
        reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                  None, GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE,
                                  5000, None)
        return bool(reply.unpack()[0])
    except GLib.Error as e:
        print("the accessibility bus does not start:", e.message)
        return False


def wait_for(what, find):
    """find() polled until it gives something, or a failure after DEADLINE."""
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        try:
            found = find()
        except GLib.Error:
            found = None
        if found:
            return found
        time.sleep(0.1)
    fail("not found on the bus in %.0f s: %s" % (DEADLINE, what))


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def find(root, role, name, shown=True):
    """The first descendant of that role and name (showing on the screen)."""
    for node in descendants(root):
        if node.get_role() == role and node.get_name() == name and (not shown or showing(node)):
            return node
    return None


def window(app, name):
    for i in range(app.get_child_count()):
        w = app.get_child_at_index(i)
        if w is not None and w.get_name() == name:
            return w
    return None


def press(node):
    if not node.do_action(0):
        fail("%s %r did not take its action" % (node.get_role_name(), node.get_name()))


def text_of(node):
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def type_into(form, fields):
    for name, typed in fields:
        field = wait_for("the field " + name, lambda: find(form, Atspi.Role.TEXT, name))
        if not Atspi.EditableText.set_text_contents(field, typed):
            fail("the field %s took no text" % name)


def compute(form):
    """Presses the tab's compute button. The toolkit answers the press at once
    and clicks the button a moment later, showing it pressed until then: the
    computation has run (or shows its message box) once the button shows
    released again."""
    button = wait_for("the compute button of the tab",
                      lambda: find(form, Atspi.Role.PUSH_BUTTON, "ΥΠΟΛΟΓΙΣΜΟΣ"))
    press(button)
    wait_for("the compute button released",
             lambda: not button.get_state_set().contains(Atspi.StateType.PRESSED))


def error_box(app, message):
    """The message box that shows the message, among the program's windows
    on the screen. The bus's cache of the program's windows is dropped first:
    it can keep a box that has closed."""
    app.clear_cache()
    for i in range(app.get_child_count()):
        w = app.get_child_at_index(i)
        if w is not None and showing(w) and find(w, Atspi.Role.LABEL, message, shown=False):
            return w
    return None


def refused_run(app, form, tab, first, second, message, results, angles):
    """On the tab: `first` typed and computed, its results shown; then
    `second` typed and computed, refused with `message`; the results read
    empty and each computed angle as given ("" for a number of this run)."""
    press(wait_for("the tab " + tab,
                   lambda: find(form, Atspi.Role.PAGE_TAB, tab, shown=False)))
    type_into(form, first)
    compute(form)
    for name in results:
        wait_for("the result %s of %s" % (name, tab),
                 lambda: text_of(find(form, Atspi.Role.TEXT, name)) != "")
    earlier = {name: text_of(find(form, Atspi.Role.TEXT, name)) for name in angles}
    type_into(form, second)
    compute(form)
    box = wait_for("the error box " + message, lambda: error_box(app, message))
    press(wait_for("the error box's OK", lambda: find(box, Atspi.Role.PUSH_BUTTON, "OK")))
    wait_for("the error box closed", lambda: error_box(app, message) is None)
    for name in results:
        if text_of(find(form, Atspi.Role.TEXT, name)) != "":
            fail("%s: after a refused run %s reads %r" %
                 (tab, name, text_of(find(form, Atspi.Role.TEXT, name))))
    for name, expected in angles.items():
        now = text_of(find(form, Atspi.Role.TEXT, name))
        if (expected and now != expected) or (not expected and (now == earlier[name] or "?" in now)):
            fail("%s: after a refused run %s reads %r (before it %r)" % (tab, name, now, earlier[name]))
    print(tab, "refused, its results empty")


def main():
    runtime = tempfile.mkdtemp(prefix="veltrix-a11y-")
    try:
        return run(runtime)
    finally:
        shutil.rmtree(runtime, ignore_errors=True)


def run(runtime):
    os.environ["XDG_RUNTIME_DIR"] = runtime
    if not bus_can_start(runtime):
        if os.environ.get("CI"):
            fail("the accessibility bus must start under CI")
        print("SKIP: no accessibility bus on this machine")
        return SKIP

    program = subprocess.Popen([sys.argv[1]])
    try:
        def application():
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                a = desktop.get_child_at_index(i)
                if a is not None and a.get_process_id() == program.pid:
                    return a
            return None

        app = wait_for("the program", application)
        menu = wait_for('the start menu "Veltrix"', lambda: window(app, "Veltrix"))
        press(wait_for("the button that opens the intersection window",
                       lambda: find(menu, Atspi.Role.PUSH_BUTTON, "ΕΠΙΛΥΣΗ  ΑΛΛΗΛΟΤΟΜΙΩΝ ")))
        main_form = wait_for('the intersection window "ΕΠΙΛΥΣΗ ΑΛΛΗΛΟΤΟΜΙΩΝ"',
                             lambda: window(app, "ΕΠΙΛΥΣΗ ΑΛΛΗΛΟΤΟΜΙΩΝ"))
        press(wait_for("the tab ΕΜΠΡΟΣΘΟΤΟΜΙΑ",
                       lambda: find(main_form, Atspi.Role.PAGE_TAB, "ΕΜΠΡΟΣΘΟΤΟΜΙΑ", shown=False)))
        # The first tab's fields, once its page shows.
        for name, typed in [("Χ του Α", "1000"), ("Υ του Α", "1000"), ("Χ του Β", "1100"),
                            ("Υ του Β", "1050"), ("γωνία α", "50"), ("γωνία β", "60")]:
            field = wait_for("the field " + name, lambda: find(main_form, Atspi.Role.TEXT, name))
            if not Atspi.EditableText.set_text_contents(field, typed):
                fail("the field %s took no text" % name)
        angle = wait_for('the angle at M "γωνία στο Μ"',
                         lambda: find(main_form, Atspi.Role.TEXT, "γωνία στο Μ"))
        if text_of(angle) != ".....?":
            fail("before the computation the angle at M reads %r" % text_of(angle))
        # A screen reader that is not looking at the angle hears that it changed.
        heard = []

        def on_change(event):
            if event.source.get_name() == "γωνία στο Μ":
                heard.append(event.type)

        listener = Atspi.EventListener.new(on_change)
        listener.register("object:text-changed")
        press(wait_for("the compute button of the tab",
                       lambda: find(main_form, Atspi.Role.PUSH_BUTTON, "ΥΠΟΛΟΓΙΣΜΟΣ")))
        wait_for("the angle at M as its text", lambda: text_of(angle) == "89.9999988896835")

        def heard_change():
            while GLib.MainContext.default().iteration(False):
                pass
            return any(t.startswith("object:text-changed") for t in heard)

        wait_for("the change of the angle at M announced", heard_change)
        checks = {
            "name": (angle.get_name(), "γωνία στο Μ"),
            "text": (text_of(angle), "89.9999988896835"),
            # not once more as its description, which a screen reader would
            # speak after the value
            "description": (angle.get_description(), ""),
            "the frame of the solution with α":
                (bool(find(main_form, Atspi.Role.PANEL, "ΕΠΙΛΥΣΗ ΜΕ ΓΩΝΙΑ α")), True),
        }
        for what, (got, expected) in checks.items():
            if got != expected:
                fail("the angle at M: %s is %r, not %r" % (what, got, expected))
        print("the angle at M reads", repr(angle.get_name()), repr(text_of(angle)))

        # A refused run on each tab leaves no earlier result standing.
        Atspi.set_timeout(1000, 15000)
        refused_run(app, main_form, "ΕΜΠΡΟΣΘΟΤΟΜΙΑ", [("γωνία α", "50"), ("γωνία β", "60")],
                    [("γωνία α", "120"), ("γωνία β", "90")], "ΣΦΑΛΜΑ ΣΤΙΣ ΓΩΝΙΕΣ",
                    ["Χ του Μ, επίλυση με γωνία α", "Υ του Μ, επίλυση με γωνία β", "σφάλμα ΔΥ"],
                    {"γωνία στο Μ": ".....?"})
        points = [("Χ του Α", "1000"), ("Υ του Α", "1000"), ("Χ του Β", "1100"),
                  ("Υ του Β", "1050")]
        refused_run(app, main_form, "ΠΛΑΓΙΟΤΟΜΙΑ",
                    points + [("γωνία α", ""), ("γωνία μ", "60"), ("γωνία β", "70")],
                    [("γωνία α", ""), ("γωνία μ", "200"), ("γωνία β", "100")],
                    "ΟΙ ΔΙΕΥΘΥΝΣΕΙΣ ΠΡΟΣ ΤΟ Μ ΔΕΝ ΤΕΜΝΟΝΤΑΙ",
                    ["Χ του Μ, επίλυση με γωνία β", "Υ του Μ, επίλυση με γωνία α", "σφάλμα ΔΧ"],
                    {})
        refused_run(app, main_form, "ΟΠΙΣΘΟΤΟΜΙΑ",
                    [("Χ του Α", "500"), ("Υ του Α", "1000"), ("Χ του Β", "900"),
                     ("Υ του Β", "300"), ("Χ του Γ", "100"), ("Υ του Γ", "200"),
                     ("γωνία α", "129.1628"), ("γωνία β", "145.0897"), ("γωνία γ", "")],
                    [("γωνία α", "100"), ("γωνία β", "150"), ("γωνία γ", "160")],
                    "ΣΦΑΛΜΑ ΣΤΙΣ ΓΩΝΙΕΣ", ["Χ του Μ", "Υ του Μ"],
                    {"γωνία τριγώνου στο Α": "....?", "γωνία τριγώνου στο Β": ".....?",
                     "γωνία τριγώνου στο Γ": ".....?"})
        return 0
    finally:
        program.terminate()
        try:
            program.wait(timeout=10)
        except subprocess.TimeoutExpired:
            program.kill()


if __name__ == "__main__":
    sys.exit(main())
