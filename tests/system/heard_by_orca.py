# SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""What Orca, the screen reader of the Linux desktops, speaks of the program.

Run inside a D-Bus session (dbus-run-session) and an X server (xvfb-run) of
its own, with Debian's Python (the GLib bindings). As a blind surveyor's
desktop would, it starts Orca with its default settings and its speech sent
to no sound card, then the program, and works through the windows with the
keyboard alone (XTest, through xdotool), reading what Orca speaks from its
debug log. Each row names what a surveyor must hear; the first that is not
heard fails the test, with what Orca said last.

Orca runs once for a user: where another Orca runs already, this one cannot
start.

Arguments: the program, and where to keep a copy of Orca's log (optional).

Exits 0 when every row is heard, 1 with the first that is not, and 77
(skipped) when Orca cannot start here; under CI that is a failure too.
"""

import os
import pty
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

from gi.repository import Gio, GLib

SKIP = 77
WAIT = 15.0  # seconds for Orca to say something it should
QUIET = 0.15  # seconds without a line from Orca: it is done with a key
# What Orca writes when it follows the focus to another control.
FOCUS_MOVED = "ORCA: Changing locusOfFocus from "


class NotHeard(Exception):
    pass


def skip_or_fail(why):
    if os.environ.get("CI"):
        print("FAIL: Orca must start under CI:", why)
        sys.exit(1)
    print("SKIP: Orca cannot start here:", why)
    sys.exit(SKIP)


class Log:
    """Orca's debug log, read line by line as Orca writes it. The log is a
    terminal, so that Orca writes every line at once rather than in blocks."""

    SPEECH = re.compile(r" - SPEECH OUTPUT: '(.*)' ?[\[{]")

    def __init__(self, keep=None):
        self.keep = open(keep, "w", encoding="utf-8") if keep else None
        self.master, slave = pty.openpty()
        tty.setraw(slave)
        self.path = os.ttyname(slave)
        self._slave = slave
        self.lines = []
        self.last_line = time.monotonic()
        self._changed = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *complete, pending = pending.split(b"\n")
            decoded = [c.decode("utf-8", "replace").rstrip("\r") for c in complete]
            if self.keep:
                self.keep.write("".join(line + "\n" for line in decoded))
                self.keep.flush()
            with self._changed:
                self.lines.extend(decoded)
                self.last_line = time.monotonic()
                self._changed.notify_all()

    def mark(self):
        with self._changed:
            return len(self.lines)

    def wait(self, found, what, since=0, timeout=WAIT):
        """found(lines) polled as Orca writes, from line `since` on, until
        it gives something."""
        end = time.monotonic() + timeout
        with self._changed:
            while True:
                result = found(self.lines[since:])
                if result:
                    return result
                left = end - time.monotonic()
                if left <= 0:
                    raise NotHeard(what)
                self._changed.wait(min(left, 0.5))

    def settle(self, since, quiet=QUIET, most=WAIT):
        """Waits until Orca has written something after the line `since`
        (it has seen the key), then nothing for a moment: it has dealt with
        it, as a listener waits for the speech to end."""
        self.wait(lambda lines: lines, "Orca to take the key", since)
        end = time.monotonic() + most
        with self._changed:
            while True:
                now = time.monotonic()
                if now - self.last_line >= quiet or now >= end:
                    return
                self._changed.wait(quiet - (now - self.last_line))

    def spoken(self, since=0):
        with self._changed:
            return [m.group(1) for line in self.lines[since:]
                    for m in [self.SPEECH.search(line)] if m]

    def hear(self, *utterances, since=0, timeout=WAIT):
        """Waits until Orca has spoken each utterance (regular expressions,
        in this order, each whole) since the line `since`."""
        patterns = [re.compile(u) for u in utterances]

        def heard(lines):
            said = [m.group(1) for line in lines for m in [self.SPEECH.search(line)] if m]
            at = 0
            for p in patterns:
                while at < len(said) and not p.fullmatch(said[at]):
                    at += 1
                if at == len(said):
                    return None
                at += 1
            return True

        self.wait(heard, " then ".join(repr(u) for u in utterances), since, timeout)


class Desktop:
    """Orca and the program on this X server, with a home of their own."""

    def __init__(self, program, keep=None):
        self.home = tempfile.mkdtemp(prefix="veltrix-orca-")
        runtime = os.path.join(self.home, "run")
        os.mkdir(runtime, 0o700)
        self.env = dict(os.environ, HOME=self.home, XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(self.home, ".cache"))
        for name in ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY"):
            self.env.pop(name, None)
        # The services that the session starts on demand (the accessibility
        # bus above all) run in this home too: the accessibility bus has its
        # socket in the runtime directory, or else one path for all the user's
        # sessions, where another test's bus would take over this one.
        private = {k: self.env[k] for k in ("HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME",
                                            "XDG_DATA_HOME", "XDG_CACHE_HOME")}
        try:
            session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
            session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus", "UpdateActivationEnvironment",
                              GLib.Variant("(a{ss})", (private,)), None,
                              Gio.DBusCallFlags.NONE, 5000, None)
        except GLib.Error as e:
            shutil.rmtree(self.home, ignore_errors=True)
            skip_or_fail("no D-Bus session: " + e.message)
        self.env["QT_QPA_PLATFORM"] = "xcb"
        # Speech goes to the sound card "null": with no sound card at all the
        # speech server stalls, and Orca with it, after its second utterance.
        with open(os.path.join(self.home, ".asoundrc"), "w") as f:
            f.write("pcm.!default { type null }\n")
        speechd = os.path.join(self.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        shutil.copytree("/etc/speech-dispatcher", speechd)
        conf = os.path.join(speechd, "speechd.conf")
        with open(conf) as f:
            text = f.read()
        text = re.sub(r"(?m)^#? *AudioOutputMethod .*$", 'AudioOutputMethod "alsa"', text)
        with open(conf, "w") as f:
            f.write(text)
        self.keep = keep
        self.log = Log(keep)
        self.orca = None
        self.program = None
        self.program_path = program

    def start_orca(self):
        orca = shutil.which("orca")
        if not orca or not shutil.which("speech-dispatcher") or not shutil.which("xdotool"):
            skip_or_fail("orca, speech-dispatcher or xdotool is not installed")
        # Orca runs once for a user: it does not start beside another (and
        # with --replace it would stop every other, a user's own included).
        running = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                 capture_output=True, text=True).stdout.split()
        if running:
            skip_or_fail("Orca runs already for this user (pid %s)" % ", ".join(running))
        self.orca = subprocess.Popen([orca, "--debug-file", self.log.path],
                                     env=self.env, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            self.log.hear("Screen reader on.", timeout=30)
        except NotHeard:
            skip_or_fail("Orca did not say that it is on within 30 s")

    def start_program(self):
        output = open(self.keep + ".program", "w") if self.keep else subprocess.DEVNULL
        self.program = subprocess.Popen([self.program_path], env=self.env,
                                        stdout=output, stderr=output)

    def keys(self, *keys, moves=False, settle=True):
        """Presses keys (xdotool's names) one after the other, each once
        Orca is done with the one before: once Orca has followed the focus to
        where the key moved it, when it `moves`. Returns where in the log what
        they make Orca say begins."""
        since = self.log.mark()
        for key in keys:
            at = self.log.mark()
            subprocess.run(["xdotool", "key", key], env=self.env, check=True)
            if moves:
                self.log.wait(lambda lines: any(FOCUS_MOVED in line for line in lines),
                              "Orca to follow the focus after " + key, at)
            if settle:
                self.log.settle(at)
        return since

    def type(self, *entries, after="Return"):
        """Types each text, and between two the key `after` (Enter: the next
        field of an Enter chain; Tab: the next control), at a typist's pace:
        the next once Orca has followed the focus."""
        since = self.log.mark()
        for i, text in enumerate(entries):
            if text:
                subprocess.run(["xdotool", "type", "--delay", "15", text], env=self.env,
                               check=True)
            if i < len(entries) - 1:
                self.keys(after, moves=True, settle=False)
        self.log.settle(since)
        return since

    def focus(self, width, height):
        """Gives the input focus to the program's window of that size, as a
        window manager would when the window above it closes (there is none
        on this X server)."""
        since = self.log.mark()
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window(width, height)],
                       env=self.env, check=True)
        self.log.wait(lambda lines: any(FOCUS_MOVED in line for line in lines),
                      "Orca to follow the focus into the window", since)
        self.log.settle(since)

    def window(self, width, height):
        """The program's shown window of that size."""
        def find(_):
            ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                  str(self.program.pid), "--name", ""], env=self.env,
                                 capture_output=True, text=True).stdout.split()
            for i in ids:
                geometry = subprocess.run(["xdotool", "getwindowgeometry", i], env=self.env,
                                          capture_output=True, text=True).stdout
                if "Geometry: %dx%d" % (width, height) in geometry:
                    return i
            return None
        return self.log.wait(find, "a window of %d x %d" % (width, height))

    def stop(self):
        for p in (self.program, self.orca):
            if p and p.poll() is None:
                p.terminate()
                try:
                    p.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    p.kill()
        # The speech server that Orca started for itself, by the pid it wrote.
        pids = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid")
        for name in os.listdir(pids) if os.path.isdir(pids) else []:
            try:
                with open(os.path.join(pids, name)) as f:
                    os.kill(int(f.read().split()[0]), signal.SIGTERM)
            except (OSError, ValueError, IndexError):
                pass
        shutil.rmtree(self.home, ignore_errors=True)


def flat_review(desktop):
    """What Orca's flat review reads of the window, line by line, from the
    top left: Orca+Home on the keypad, then the next line until the last."""
    log = desktop.log
    since = desktop.keys("Insert+KP_Home")
    counted = log.wait(lambda lines: next((m for line in lines for m in
                                           [re.search(r"Zones clustered into (\d+) lines", line)]
                                           if m), None), "flat review's lines", since)
    lines = int(counted.group(1))
    log.wait(lambda _: len(log.spoken(since)) >= 1, "flat review's first line", since)
    for _ in range(lines - 1):
        before = len(log.spoken(since))
        desktop.keys("KP_Page_Up", settle=False)
        log.wait(lambda _: len(log.spoken(since)) > before, "flat review's next line", since)
    read = log.spoken(since)
    desktop.keys("KP_Subtract")  # leaves flat review
    return read


def main():
    program = sys.argv[1]
    desktop = Desktop(program, sys.argv[2] if len(sys.argv) > 2 else None)
    rows = []
    log = desktop.log

    def row(what, check):
        started = time.monotonic()
        try:
            check()
        except NotHeard as e:
            print("FAIL: %s: not heard: %s" % (what, e))
            print("Orca said, last:")
            for said in log.spoken()[-25:]:
                print("   ", repr(said))
            raise SystemExit(1)
        rows.append((what, time.monotonic() - started))

    def tab_until(*utterances, key="Tab", most=16):
        """Tab until Orca speaks the utterances; where they begin."""
        for _ in range(most):
            since = desktop.keys(key, moves=True)
            try:
                log.hear(*utterances, since=since, timeout=QUIET)
                return since
            except NotHeard:
                continue
        raise NotHeard(" then ".join(repr(u) for u in utterances) + " within %d %s" % (most, key))

    try:
        desktop.start_orca()
        desktop.start_program()
        # The start menu, named though its title bar shows no text.
        row("the start menu's name", lambda: log.hear(r"Veltrix frame\."))

        # The TIN window: a result spoken whole.
        def tin():
            since = desktop.keys("Return")
            log.hear(r"Υπολογισμός Υψομέτρου ΤΙΝ frame\.", r"Χ του σημείου 1 text\.", since=since)
            # The plane z = 1 + x + 2 y, at (0.3, 0.3).
            desktop.type("0", "0", "1", "1", "0", "2", "0", "1", "3", "0.3", "0.3", "",
                         after="Tab")
            since = desktop.keys("space")
            log.hear(r"notification ΥΠΟΛΟΓΙΣΜΟΣ ΥΨΟΜΕΤΡΟΥ ΤΙΝ\.", r"ζητούμενο Ζ 1\.9\.",
                     since=since)
        row("a finished TIN computation heard on its button", tin)

        # A result field: its name and its value, each once, and nothing of
        # a selection, neither when the focus comes nor when it goes.
        def tin_result():
            since = desktop.keys("Tab", moves=True)
            log.hear(r"ζητούμενο Ζ read only text\.", r"1\.9\.", since=since)
            desktop.keys("Tab", moves=True)
            said = log.spoken(since)
            noise = [u for u in said if re.search(r"selected|unselected", u, re.I)]
            values = [u for u in said if "1.9" in u]
            if noise or len(values) != 1:
                raise NotHeard("the value once without selection, not %s" % said)
        row("the TIN result spoken once, without selection", tin_result)

        def leave_tin():
            tab_until(r"ΕΞΟΔΟΣ push button\.")
            desktop.keys("space")
            desktop.focus(536, 483)  # the start menu
            since = desktop.keys("Tab", moves=True)
            log.hear(r"ΕΠΙΛΥΣΗ  ΑΛΛΗΛΟΤΟΜΙΩΝ  push button\.", since=since)
            since = desktop.keys("Return")
            log.hear(r"ΕΠΙΛΥΣΗ ΑΛΛΗΛΟΤΟΜΙΩΝ frame\.", r"Χ του Α text\.", since=since)
        row("the intersection window's name", leave_tin)

        # The side intersection: α empty, μ = 60, β = 70 (β is outside the
        # Enter chain: Tab to it and back).
        def side():
            desktop.type("1000", "1000", "1100", "1050", "", "60")
            desktop.keys("Tab", moves=True)
            desktop.type("70")
            desktop.keys("shift+Tab", moves=True)
            since = desktop.keys("Return")
            log.hear(r"notification ΥΠΟΛΟΓΙΣΜΟΣ ΠΛΑΓΙΟΤΟΜΙΑΣ\.",
                     r"Χ του Μ, επίλυση με γωνία β 1000\.93464175358; "
                     r"γωνία α 70\.0000041561584\.", since=since)
        row("a finished side intersection heard with its completed angle", side)

        # A μ that no longer closes the angles written back: the message box
        # is read.
        def error_box():
            desktop.keys("ctrl+a")
            desktop.type("61")
            since = desktop.keys("Return")
            log.hear(r"alert ΥΠΟΛΟΓΙΣΜΟΣ ΠΛΑΓΙΟΤΟΜΙΑΣ\.", r"ΣΦΑΛΜΑ ΣΤΙΣ ΓΩΝΙΕΣ\.?",
                     r"OK push button\.", since=since)
            desktop.keys("Return")
            desktop.focus(659, 513)  # the intersection window
        row("the error box's text", error_box)

        def completed_angle():
            since = desktop.keys("Tab", moves=True)
            log.hear(r"γωνία β text\.", r"69\.999996567053 selected\.", since=since)
        row("a field's value spoken whole after Tab", completed_angle)

        # To the forward intersection's tab with Ctrl+Shift+Tab: its name, and
        # Orca sees it selected, one of three tabs.
        def forward_tab():
            since = desktop.keys("ctrl+shift+Tab", moves=True)
            log.hear(r"ΕΜΠΡΟΣΘΟΤΟΜΙΑ page tab\.", since=since)
            focused = log.wait(lambda lines: next(
                (lines[i + j] for i, line in enumerate(lines)
                 if "OBJECT EVENT: object:state-changed:focused (1, 0, [page tab | ΕΜΠΡΟΣΘΟΤΟΜΙΑ])"
                 in line for j in range(1, 8)
                 if i + j < len(lines) and "states='" in lines[i + j]), None),
                "Orca's view of the tab", since)
            if " selected " not in focused:
                raise NotHeard("the tab selected, not " + focused.strip())
            since = desktop.keys("KP_Enter")
            log.hear(r"page tab list.*", r"ΕΜΠΡΟΣΘΟΤΟΜΙΑ page tab\.?", r".*1 of 3\.?", since=since)
        row("the tab's name and selection after Ctrl+Shift+Tab", forward_tab)

        def forward():
            since = desktop.keys("Tab", moves=True)
            log.hear(r"Χ του Α text\.", since=since)
            desktop.type("1000", "1000", "1100", "1050", "50", "60")
            since = desktop.keys("Return")
            log.hear(r"notification ΥΠΟΛΟΓΙΣΜΟΣ ΕΜΠΡΟΣΘΟΤΟΜΙΑΣ\.",
                     r"Χ του Μ, επίλυση με γωνία α 1028\.95964597913\.", since=since)
        row("a finished forward intersection heard in the chain's last field", forward)

        row("the angle at M after a forward intersection",
            lambda: tab_until(r"γωνία στο Μ read only text\.", r"89\.9999988896835\."))
        # On past έξοδος into the row of tabs: on its open tab.
        row("the row of tabs reached with Tab, on the open tab",
            lambda: tab_until(r"ΕΜΠΡΟΣΘΟΤΟΜΙΑ page tab\.", most=2))

        def review(values, in_order=(), unheard=()):
            """Flat review finds each of the values, and those in_order one
            after the other, and none of the unheard."""
            def check():
                read = " | ".join(flat_review(desktop))
                missing = [v for v in values + list(in_order) if v not in read]
                if missing:
                    raise NotHeard("%s among what it read: %s" % (missing, read))
                at = [read.index(v) for v in in_order]
                if at != sorted(at):
                    raise NotHeard("%s in this order in what it read: %s" % (in_order, read))
                stale = [v for v in unheard if v in read]
                if stale:
                    raise NotHeard("no %s, yet it read: %s" % (stale, read))
            return check

        # The frames' captions where they stand: the solution with α before
        # the one with β, each caption before its column's values.
        row("flat review of ΕΜΠΡΟΣΘΟΤΟΜΙΑ finds its fields and captions",
            review(["1086.87874028272", "1086.87857923367", "0.00009775118", "0.0001610491",
                    "89.9999988896835", "Χ Α 1000", "Υ Α 1000", "Χ Β 1100", "Υ Β 1050",
                    "α= 50", "β= 60", "ΥΠΟΛΟΓΙΣΜΟΣ", "ΣΦΑΛΜΑ"],
                   in_order=["ΑΠΟΤΕΛΕΣΜΑΤΑ", "ΕΠΙΛΥΣΗ ΜΕ ΓΩΝΙΑ α", "ΕΠΙΛΥΣΗ ΜΕ ΓΩΝΙΑ β",
                             "Χ Μ 1028.95964597913", "Χ Μ 1028.95954822795", "ΔΕΔΟΜΕΝΑ"]))

        # The resection, γ empty, from the tab before with Ctrl+PgUp.
        def resection():
            since = desktop.keys("ctrl+Prior", moves=True)
            log.hear(r"ΟΠΙΣΘΟΤΟΜΙΑ page tab\.", since=since)
            since = desktop.keys("Tab", moves=True)
            log.hear(r"Χ του Α text\.", since=since)
            desktop.type("500", "1000", "900", "300", "100", "200", "129.1628", "145.0897", "")
            since = desktop.keys("Return")
            log.hear(r"notification ΥΠΟΛΟΓΙΣΜΟΣ ΟΠΙΣΘΟΤΟΜΙΑΣ\.", r"Χ του Μ 479\.999949731894\.",
                     since=since)
        row("a finished resection heard in the chain's last field", resection)

        def triangle():
            since = tab_until(r"γωνία τριγώνου στο Α read only text\.", r"62\.5666498800543\.")
            since = desktop.keys("Tab", moves=True)
            log.hear(r"γωνία τριγώνου στο Β read only text\.", r"74\.8667077779982\.", since=since)
            since = desktop.keys("Tab", moves=True)
            log.hear(r"γωνία τριγώνου στο Γ read only text\.", r"62\.5666422909488\.", since=since)
        row("LA, LB and LC after a resection", triangle)

        row("flat review of ΟΠΙΣΘΟΤΟΜΙΑ finds its fields and captions",
            review(["Χ Μ 479.999949731894", "Υ Μ 500.000023272271", "62.5666498800543",
                    "74.8667077779982", "62.5666422909488", "Χ Α 500", "Υ Α 1000", "Χ Β 900",
                    "Υ Β 300", "Χ Γ 100", "Υ Γ 200", "α= 129.162796031825",
                    "β= 145.089702620712", "γ= 125.747501245466", "ΑΠΟΤΕΛΕΣΜΑΤΑ"],
                   in_order=["ΔΕΔΟΜΕΝΑ", "Χ Α 500"]))

        # Ctrl+Tab and at once Ctrl+PgDn, past the forward intersection's tab,
        # which shows for a moment.
        def side_tab():
            since = desktop.keys("ctrl+Tab", "ctrl+Next", settle=False)
            log.hear(r"ΠΛΑΓΙΟΤΟΜΙΑ page tab\.", since=since)
            log.settle(since)
        row("the tab's name after Ctrl+Tab and Ctrl+PgDn at once", side_tab)

        # The run refused with μ = 61 emptied the results: their fields are
        # read by name, without the earlier run's values, each under its
        # frame's caption (here the solution with β stands first).
        row("flat review of ΠΛΑΓΙΟΤΟΜΙΑ finds its fields and captions",
            review(["Υ του Μ, επίλυση με γωνία β", "Υ του Μ, επίλυση με γωνία α", "σφάλμα ΔΧ",
                    "σφάλμα ΔΥ", "Χ Α 1000", "Υ Α 1000", "Χ Β 1100", "Υ Β 1050",
                    "α= 70.0000041561584", "β= 69.999996567053", "μ= 61"],
                   in_order=["ΑΠΟΤΕΛΕΣΜΑΤΑ", "ΕΠΙΛΥΣΗ ΜΕ ΓΩΝΙΑ β", "ΕΠΙΛΥΣΗ ΜΕ ΓΩΝΙΑ α",
                             "Χ του Μ, επίλυση με γωνία β", "Χ του Μ, επίλυση με γωνία α",
                             "ΔΕΔΟΜΕΝΑ"],
                   unheard=["1000.93464175358", "1123.13004665618", "0.0002061831"]))

        # In all that, never a container without a name, nor a line of a
        # sketch, spoken as if it were a control.
        def no_noise():
            noise = [u for u in log.spoken()
                     if re.fullmatch(r"(layered pane|filler|panel|separator|ΔΕΔΟΜΕΝΑ filler)\.?", u)]
            if noise:
                raise NotHeard("no unnamed container, but %s" % noise)
        row("nothing unnamed spoken", no_noise)

    finally:
        desktop.stop()

    for what, seconds in rows:
        print("heard (%4.1f s): %s" % (seconds, what))
    return 0


if __name__ == "__main__":
    sys.exit(main())
