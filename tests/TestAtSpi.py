#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# What a screen reader hears of the real program: its accessibility tree and events over AT-SPI, read with
# pyatspi on a private D-Bus session whose AT-SPI bus is switched on the way a desktop does it, while the
# program runs in a private Xvfb and is driven by real clicks.
#
# Usage: TestAtSpi.py PROGRAM DESIGNED_H. Exits 77 (skipped) only when the AT-SPI bus cannot start.

import os
import re
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
program, designed_header = sys.argv[1], sys.argv[2]

# The designed places of the controls, as the C++ tests know them: each in its parent, the pages at an offset.
with open(designed_header, encoding="utf-8") as header:
    design = header.read()
page_offset = tuple(map(int, re.search(r"PageOffset\((\d+), (\d+)\)", design).groups()))
places = {name: (parent, tuple(map(int, numbers)))
          for name, parent, *numbers in re.findall(r'\{"([^"]+)", "([^"]+)", \{(\d+), (\d+), (\d+), (\d+)\}\}', design)}


def in_form(name):
    """The top left corner of a control in the form's client coordinates."""
    if name in ("Демонстрация", "TabSheet2"):
        return page_offset
    parent, (x, y, _, _) = places[name]
    if parent == "TForm1":
        return x, y
    px, py = in_form(parent)
    return px + x, py + y


def centre(name):
    x, y = in_form(name)
    w, h = places[name][1][2:]
    return x + w // 2, y + h // 2


START, NEXT = centre("bbStart"), centre("bbNext")

LISTING = ["program obrin;", "var", "i, k: integer;", "A: array[0..10] of integer;", "begin",
           "for i := 0 to 10 do", "A[i] := i;", "for i := 0 to 10 do", "write(A[i]:3);", "writeln;",
           "for i := 0 to 4  do", "begin", "k := A[i];", "A[i] := A[i+5];", "A[i+5] := k;", "end;",
           "for i := 0 to 10 do", "write(A[i]:3);", "end."]
MARKED_AT_START = {4, 6, 7, 11, 12, 13, 14, 15, 16}
BOXES = ["i", "k"] + ["A[%d]" % n for n in range(11)]

passes, failures = [], []


def check(condition, message):
    print(("PASS   : " if condition else "FAIL!  : ") + message, flush=True)
    (passes if condition else failures).append(message)
    return condition


def skip(message):
    print("SKIP   : " + message, flush=True)
    sys.exit(SKIPPED)


work = tempfile.TemporaryDirectory(prefix="TestAtSpi-")
runtime = os.path.join(work.name, "runtime")
os.mkdir(runtime, 0o700)
env = {k: v for k, v in os.environ.items()
       if k not in ("AT_SPI_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
                    "QT_ACCESSIBILITY", "NO_AT_BRIDGE", "DISPLAY", "WAYLAND_DISPLAY")}
# The bus launcher keeps its settings in memory: the test writes nothing outside its own folder.
env.update(HOME=work.name, XDG_RUNTIME_DIR=runtime, GSETTINGS_BACKEND="memory")
children = []


def spawn(arguments, extra_env=None, **options):
    child = subprocess.Popen(arguments, env=dict(env, **(extra_env or {})), stdin=subprocess.DEVNULL, **options)
    children.append(child)
    return child


def stop_all():
    for child in reversed(children):
        if child.poll() is None:
            child.send_signal(signal.SIGTERM)
            try:
                child.wait(5)
            except subprocess.TimeoutExpired:
                child.kill()
                child.wait()


try:
    # A private X server on the first free display. Once, in a fresh root, the program could not open the display
    # that the new server had named, just after another test's server on it had gone: the server counts only
    # once it keeps taking connections, else another one is started.
    def answers(display):
        return subprocess.run(["xdotool", "getdisplaygeometry"], env=dict(env, DISPLAY=display),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0

    for attempt in range(3):
        read_end, write_end = os.pipe()
        server = spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                       pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as displayfd:
            display = ":" + displayfd.readline().strip()
        if display != ":" and answers(display) and (time.sleep(0.5) or answers(display)):
            break
        print("the X server on display %r did not keep taking connections; starting another" % display,
              flush=True)
        server.terminate()
    else:
        raise SystemExit("no X server kept taking connections")
    env["DISPLAY"] = display

    # A private session bus; the AT-SPI bus comes from it by activation, as on a desktop.
    try:
        bus = spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE,
                    stderr=subprocess.DEVNULL, text=True)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
    except OSError as error:
        skip("no session bus: %s" % error)
    if not env["DBUS_SESSION_BUS_ADDRESS"]:
        skip("the session bus did not start")
    os.environ.clear()
    os.environ.update(env)

    from gi.repository import Gio, GLib

    session = Gio.DBusConnection.new_for_address_sync(
        env["DBUS_SESSION_BUS_ADDRESS"],
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    try:
        # What a desktop's accessibility switch does; Qt and AT-SPI clients follow this property.
        session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                          GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                          None, Gio.DBusCallFlags.NONE, 10000, None)
        session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, None,
                          Gio.DBusCallFlags.NONE, 10000, None)
    except GLib.Error as error:
        skip("the AT-SPI bus did not start: %s" % error.message)

    import pyatspi

    def role(o):
        """The object's role named after its constant, ROLE_PUSH_BUTTON as "push button": the names that AT-SPI
        itself gives change from one version to the next (at-spi2-core 2.56 calls a push button "button")."""
        return str(pyatspi.role.Role(int(o.getRole())))[len("ROLE_"):].lower().replace("_", " ")

    def pump(seconds=0.0):
        """Delivers pending AT-SPI events for the given time."""
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while True:
            while context.iteration(False):
                pass
            if time.monotonic() >= deadline:
                return
            time.sleep(0.01)

    def wait_until(condition, seconds=10.0):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            pump()
            value = condition()
            if value:
                return value
            time.sleep(0.05)
        return condition()

    spawn([program], {"QT_QPA_PLATFORM": "xcb"})

    def find_app():
        desktop = pyatspi.Registry.getDesktop(0)
        return next((a for a in desktop if a is not None and a.name == "polyobmen"), None)

    app = wait_until(find_app, 20)
    if not check(app is not None, "the program appears on the AT-SPI bus"):
        raise SystemExit(1)
    window = wait_until(lambda: subprocess.run(["xdotool", "search", "--class", "polyobmen"], env=env,
                                               capture_output=True, text=True).stdout.split(), 20)
    window = window[-1]
    # The tree fills in once the window is shown.
    wait_until(lambda: pyatspi.findDescendant(app, lambda o: role(o) == "list item"), 10)

    # --- The tree at start-up.
    def walk(o):
        yield o
        for c in o:
            if c is not None:
                yield from walk(c)

    def states(o):
        return o.getState()

    def text_of(o):
        t = o.queryText()
        return t.getText(0, t.characterCount)

    everything = list(walk(app))
    by_role = {}
    for o in everything:
        by_role.setdefault(role(o), []).append(o)

    boxes = {o.name: o for o in by_role.get("text", []) if o.name in BOXES}
    check(sorted(boxes) == sorted(BOXES), "the 13 value boxes are texts named i, k and A[0] to A[10]: %s"
          % sorted(o.name for o in by_role.get("text", [])))
    check(all(text_of(b) == "не задано" and b.description == "не задействовано"
              and states(b).contains(pyatspi.STATE_READ_ONLY) for b in boxes.values()),
          "every box reads 'не задано', read-only, 'не задействовано'")

    lists = [o for o in by_role.get("list", []) if o.name == "Программа"]
    check(len(lists) == 1, "one list named Программа holds the code")
    items = [c for c in lists[0]] if lists else []
    check([role(i) for i in items] == ["list item"] * 19 and
          [i.name for i in items] == ["%d: %s" % (n + 1, line) for n, line in enumerate(LISTING)],
          "its 19 items are named by number and line: %s" % [i.name for i in items[:3]])
    check(not any(states(i).contains(pyatspi.STATE_SELECTED) for i in items), "no line is current at start-up")
    check(lists and lists[0].parent.childCount == 1,
          "the list stands alone in its panel: the number column and the white strip beside it are left out")
    check({n + 1 for n, i in enumerate(items) if i.description == "цикл в работе"} == MARKED_AT_START,
          "the blue lines are described as the loop at work")

    labels = by_role.get("label", [])
    label_names = sorted(l.name for l in labels)
    expected_labels = sorted(["Задание: определить чему окажутся равны элементы этого массива.", "Память:",
                              "Массив А:", "I:", "K:", "Экран:", "Полуобмен: учебная программа"] +
                             [str(n) for n in range(11)])
    check(label_names == expected_labels,
          "every label shows its text, Label7 and the line numbers are left out: %s" % label_names)
    check(not any(not states(l).contains(pyatspi.STATE_ENABLED) for l in labels),
          "no label reports itself disabled")

    screens = [o for o in by_role.get("text", []) if o.name == "Экран:"]
    check(len(screens) == 1 and text_of(screens[0]) == "", "the empty screen box is a text named Экран:")
    screen = screens[0] if screens else None
    screen_label = next(l for l in labels if l.name == "Экран:")
    check(any(r.getRelationType() == pyatspi.RELATION_LABEL_FOR and r.getTarget(0) == screen
              for r in screen_label.getRelationSet()), "the label Экран: is the screen box's label")

    buttons = {o.name: o for o in by_role.get("push button", [])}
    check([n for n in ("Start", "Next", "Stop", "Auto", "Pause")
           if states(buttons[n]).contains(pyatspi.STATE_ENABLED)] == ["Start", "Auto"],
          "Start and Auto are the enabled buttons")

    # --- Events of a run: Start, then Next until the second value reaches the screen.
    events = []

    def record(event):
        try:
            events.append((event.type, role(event.source), event.source.name, event.detail1,
                           event.detail2, event.any_data if isinstance(event.any_data, str) else None))
        except Exception as error:  # a source gone meanwhile
            events.append((event.type, None, None, event.detail1, event.detail2, repr(error)))

    pyatspi.Registry.registerEventListener(record, "object:text-changed", "object:state-changed:selected",
                                           "object:state-changed:showing",
                                           "object:property-change:accessible-description")
    pump(0.5)
    events.clear()

    def click(point):
        subprocess.run(["xdotool", "mousemove", "--window", window, str(point[0]), str(point[1]), "click", "1"],
                       env=env, check=True)

    def current_lines():
        return [int(name.split(":")[0]) for kind, role, name, d1, _, _ in events
                if kind == "object:state-changed:selected" and role == "list item" and d1 == 1]

    # Start shows line 6, then each Next: the fill loop (7, 6 for each cell), line 8 and two writes.
    expected_lines = [6] + [7, 6] * 11 + [8, 9, 8, 9]
    click(START)
    check(wait_until(lambda: current_lines() == expected_lines[:1]), "Start makes line 6 the current line")
    for step in range(1, len(expected_lines)):
        click(NEXT)
        if not wait_until(lambda: len(current_lines()) > step):
            break
    pump(0.5)
    check(current_lines() == expected_lines,
          "every step selects its line, named by number and text: %s" % current_lines())
    check(sum(1 for e in events if e[0] == "object:state-changed:selected" and e[3] == 0) ==
          len(expected_lines) - 1, "every step but the first unselects the line before")

    def inserted(name):
        return [e[5] for e in events if e[0] == "object:text-changed:insert" and e[1] == "text" and e[2] == name]

    def deleted(name):
        return [(e[3], e[5]) for e in events if e[0] == "object:text-changed:delete" and e[2] == name]

    check(inserted("i") == [str(n) for n in range(12)] + ["0", "1"], "i announces each new value: %s"
          % inserted("i"))
    check(all(inserted("A[%d]" % n) == [str(n)] for n in range(11)), "each cell announces the value written")
    check(deleted("A[3]") == [(0, "не задано")], "a cell's first value replaces 'не задано'")
    check(inserted("k") == [], "k, not yet given, raises nothing")
    described = [(e[2], e[1]) for e in events if e[0] == "object:property-change:accessible-description"]
    check(("A[0]", "text") in described and ("i", "text") in described,
          "a box's written or read mark raises a description change")

    check(inserted("Экран:") == ["  0", "  1"] and deleted("Экран:") == [],
          "the screen box raises only what each write adds: %s %s" % (inserted("Экран:"), deleted("Экран:")))
    screen_inserts = [(e[3], e[5]) for e in events
                      if e[0] == "object:text-changed:insert" and e[2] == "Экран:"]
    check(screen_inserts == [(0, "  0"), (3, "  1")], "each write lands at the end of the line")
    check(text_of(screen) == "  0  1" and screen.queryText().caretOffset == 6,
          "the screen shows both values with the caret after them")

    check(states(items[8]).contains(pyatspi.STATE_SELECTED) and
          sum(states(i).contains(pyatspi.STATE_SELECTED) for i in items) == 1, "line 9 alone is current")
    check(text_of(boxes["A[1]"]) == "1" and boxes["A[1]"].description == "прочитано",
          "the cell being printed reads its value, marked as read")
    check(buttons["Next"].description == "Строка 9: write(A[i]:3); прочитано A[1] = 1; на экран: 1",
          "the Next button describes the step: %r" % buttons["Next"].description)
    check(("Next", "push button") in described, "the Next button raises its description change")
    # What a screen reader speaks unasked after each step: a notification that shows again, with the step count
    # as its name and the step as its description.
    shown = [e[2] for e in events if e[0] == "object:state-changed:showing" and e[1] == "notification" and e[3] == 1]
    check(shown[-len(expected_lines):] == ["Шаг %d из 92" % n for n in range(1, len(expected_lines) + 1)],
          "every step shows the step count as a notification: %s" % shown[-3:])
    notices = by_role.get("notification", [])
    check(len(notices) == 1 and notices[0].description == buttons["Next"].description,
          "the notification describes the step as the Next button does")

    # --- The trace tab: a table with its headers, the current step's row selected; a value typed into the
    # open row before Next is judged aloud.
    taken = len(expected_lines)
    click((322, 11))
    table = wait_until(lambda: pyatspi.findDescendant(app, lambda o: role(o) == "table"), 10)
    if check(table is not None, "the trace tab holds a table"):
        cells = table.queryTable()
        check(table.name == "Трассировка", "the table is named Трассировка: %r" % table.name)
        headers = [cells.getColumnHeader(c).name for c in range(cells.nColumns)]
        check(headers == ["Шаг", "Строка", "i", "k"] + ["A[%d]" % n for n in range(11)] + ["Экран"],
              "its 16 columns have headers: %s" % headers)
        check(cells.nRows == taken + 1, "one row per step taken and the open row: %d" % cells.nRows)
        check(cells.getRowHeader(1).name == "шаг 2", "a row's header names its step")
        check(cells.getAccessibleAt(1, 4).name == "A[0]: записано 0" and
              cells.getAccessibleAt(1, 2).name == "i: прочитано 0",
              "a cell names its column and says what the step did with it: %r" % cells.getAccessibleAt(1, 4).name)
        check(list(cells.getSelectedRows()) == [taken - 1],
              "the current step's row is selected: %s" % list(cells.getSelectedRows()))
        # The next step, for i := 0 to 10 do, gives i the value 2.
        x, y = page_offset[0] + 294 + 1 + 36 + 50 + 20, page_offset[1] + 24 + 1 + 22 + taken * 20 + 10
        click((x, y))
        pump(0.3)
        subprocess.run(["xdotool", "key", "2", "Return"], env=env, check=True)
        check(wait_until(lambda: buttons["Next"].description.endswith("; i: верно; Верно 1 из 1")),
              "the step after a typed value hears its judgement: %r" % buttons["Next"].description)
        check(wait_until(lambda: list(cells.getSelectedRows()) == [taken]),
              "the selection follows the step: %s" % list(cells.getSelectedRows()))

    # Back to the demonstration tab for the buttons and the cells.
    click((50, 11))
    wait_until(lambda: states(buttons["Stop"]).contains(pyatspi.STATE_SHOWING))

    # The focus and the caret, in the order a screen reader hears them.
    focus_events = []

    def record_focus(event):
        try:
            focus_events.append((event.type, event.source.name, event.detail1, role(event.source),
                                 event.source.description))
        except Exception as error:  # a source gone meanwhile
            focus_events.append((event.type, None, event.detail1, None, repr(error)))

    pyatspi.Registry.registerEventListener(record_focus, "object:state-changed:focused", "object:text-caret-moved",
                                           "object:text-selection-changed", "focus:")

    def gained():
        return [e[1] for e in focus_events if e[0] == "object:state-changed:focused" and e[2] == 1]

    # --- The trace tab's table speaks only while it shows and the learner moves in it: with the demonstration
    # tab showing, Next and the automatic steps say nothing of its cells, and with the table focused the steps
    # move its current cell silently. Each step shows its notification once.
    heard = []

    def record_heard(event):
        try:
            source = event.source
            parent = source.parent
            heard.append((event.type, role(source), source.name, event.detail1,
                          role(parent) if parent is not None else None))
        except Exception as error:  # a source gone meanwhile
            heard.append((event.type, None, None, event.detail1, repr(error)))

    pyatspi.Registry.registerEventListener(record_heard, "focus:", "object:state-changed:focused",
                                           "object:state-changed:selected", "object:state-changed:showing",
                                           "object:property-change:accessible-name",
                                           "object:property-change:accessible-description")

    def from_table():
        return [e for e in heard if "table" in (e[1] or "") or e[4] == "table" or "header" in (e[1] or "")]

    def step_notices():
        return [e[2] for e in heard
                if e[0] == "object:state-changed:showing" and e[1] == "notification" and e[3] == 1]

    def one_notice_per_step(notices, first):
        return notices == ["Шаг %d из 92" % n for n in range(first, first + len(notices))]

    def steps_until(count, seconds=10):
        wait_until(lambda: len(step_notices()) >= count, seconds)
        pump(0.5)
        return step_notices()

    if table is not None:
        click(NEXT)
        first = len(step_notices())
        wait_until(lambda: len(step_notices()) > first)
        pump(0.5)
        heard.clear()
        for at in range(taken + 3, taken + 6):
            subprocess.run(["xdotool", "key", "Next"], env=env, check=True)
            wait_until(lambda: step_notices()[-1:] == ["Шаг %d из 92" % at])
        subprocess.run(["xdotool", "key", "Pause"], env=env, check=True)
        notices = steps_until(6)
        subprocess.run(["xdotool", "key", "Pause"], env=env, check=True)
        pump(1.5)
        notices = step_notices()
        check(len(notices) >= 6 and one_notice_per_step(notices, taken + 3),
              "on the demonstration tab, Next and Auto show one notification per step: %s" % notices)
        check(from_table() == [], "the hidden trace table raises no focus, selection or name events: %s"
              % from_table()[:4])

        # On the trace tab, the table focused by a click on the current step's row, which goes nowhere.
        click((322, 11))
        wait_until(lambda: states(table).contains(pyatspi.STATE_SHOWING))
        pump(0.3)
        current = list(cells.getSelectedRows())[0]
        x, y, w, h = cells.getAccessibleAt(current, 2).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"], env=env,
                       check=True)
        wait_until(lambda: states(table).contains(pyatspi.STATE_FOCUSED))
        pump(0.5)
        heard.clear()
        subprocess.run(["xdotool", "key", "Pause"], env=env, check=True)
        notices = steps_until(3)
        subprocess.run(["xdotool", "key", "Pause"], env=env, check=True)
        pump(1.5)
        notices = step_notices()
        check(len(notices) >= 3 and one_notice_per_step(notices, current + 2),
              "on the trace tab, Auto shows one notification per step: %s" % notices)
        focus_moves = [e for e in from_table() if e[0] in ("focus:", "object:state-changed:focused")]
        check(focus_moves == [], "the steps move the focused table's current cell silently: %s" % focus_moves[:4])

        # ↑ browses the rows, each cell named by its column; a digit types into the open row's first variable,
        # and Tab goes on to the next cell, a text named by its column that says what to type, focused before
        # its caret moves.
        heard.clear()
        subprocess.run(["xdotool", "key", "Up"], env=env, check=True)
        wait_until(lambda: any(e[0] == "focus:" for e in heard))
        pump(0.3)
        focused = [e[2] for e in heard if e[0] == "object:state-changed:focused" and e[3] == 1]
        check(focused[-1:] and focused[-1].startswith("i: "), "↑ says the cell with its column: %s" % focused)
        focus_events.clear()
        open_step = list(cells.getSelectedRows())[0] + 2
        subprocess.run(["xdotool", "key", "7", "Tab"], env=env, check=True)
        wait_until(lambda: any(e[0] == "focus:" and e[1] == "k" for e in focus_events))
        pump(0.5)
        about_k = [e for e in focus_events if e[1] == "k"]
        kinds = [e[0] for e in about_k]
        check(kinds[:2] == ["object:state-changed:focused", "focus:"],
              "Tab in the open row focuses the next cell's box before its caret moves: %s" % kinds)
        check(about_k and about_k[0][3] == "text" and
              about_k[0][4] == "k: впишите, что шаг %d запишет в k; Return — Next" % open_step,
              "the box is a text named k that says what to type: %r" % ((about_k[0][3:] if about_k else None),))
        check(gained()[-1:] == ["k"], "the focus ends on the box: %s" % gained()[-3:])
        click((50, 11))
        wait_until(lambda: states(buttons["Stop"]).contains(pyatspi.STATE_SHOWING))

    # --- Between runs, a click or Tab goes into the cells' prediction boxes. Each box is told to have the focus
    # before it selects or moves its caret (Orca ignores a box whose caret moved before its focus), the focus
    # stays on the box rather than on the cell beneath it, and the box says which cell it predicts and what to
    # type.
    click(centre("bbStop"))
    wait_until(lambda: states(buttons["Start"]).contains(pyatspi.STATE_ENABLED))
    focus_events.clear()

    def box(n):
        return "прогноз A[%d]" % n

    # A click into a cell before any box is made: the cell hands the focus to its new box.
    click(centre("za5"))
    wait_until(lambda: box(5) in gained())
    pump(0.5)
    check(gained() == [box(5)], "a click into a cell puts the focus in its box, never in the cell: %s" % gained())

    click(centre("mOut"))
    wait_until(lambda: any(e[1] == "Экран:" and e[0] == "focus:" for e in focus_events))

    def press(key):
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], env=env, check=True)

    # Tab onward from the screen through the cells, then Shift+Tab back to a box already visited.
    for key, n in (("Tab", 0), ("Tab", 1), ("Tab", 2), ("shift+Tab", 1)):
        focus_events.clear()
        press(key)
        wait_until(lambda: any(e[0] == "object:text-selection-changed" and e[1] == box(n) for e in focus_events))
        pump(0.3)
        about_box = [e for e in focus_events if e[1] == box(n)]
        kinds = [e[0] for e in about_box]
        check(kinds[:2] == ["object:state-changed:focused", "focus:"] and about_box[0][2] == 1 and
              "object:text-selection-changed" in kinds,
              "%s into cell %d: its box is focused before its selection or caret moves: %s" % (key, n, kinds))
        check(gained()[-1:] == [box(n)], "%s into cell %d: the focus ends on the box: %s" % (key, n, gained()))
        check(about_box and about_box[0][3] == "text" and
              about_box[0][4] == "Введите прогноз: чему будет равен A[%d] в конце программы" % n,
              "%s into cell %d: the box is a text named %r that says what to type: %r"
              % (key, n, box(n), about_box[0][3:] if about_box else None))

    # --- Another variant, chosen between runs in the trace tab's bar: a spin button named Вариант. The title,
    # the task line and the code's lines follow it, and so does what a step says of its line.
    click((322, 11))
    spins = wait_until(lambda: [o for o in walk(app) if role(o) == "spin button"], 10) or []
    check([(o.name, o.queryValue().currentValue) for o in spins] == [("Вариант", 0.0)],
          "the trace tab's bar has one spin button, Вариант, at 0: %s" % [(o.name,) for o in spins])
    click((495, 672))
    press("ctrl+a")
    press("7")
    press("Return")
    wait_until(lambda: spins and spins[0].queryValue().currentValue == 7.0)
    pump(0.5)
    check(any(f.name == "Обработка массивов. Полуобмен. Вариант 7" for f in app),
          "the window's title names variant 7: %s" % [f.name for f in app])
    check(any(o.name == "Вариант 7. Задание: определить чему окажутся равны элементы этого массива."
              for o in walk(app) if role(o) == "label"), "the task line names variant 7")
    check([c for c in lists[0]][6].name == "7: A[i] := 90-9*i;",
          "line 7 is variant 7's: %s" % [c for c in lists[0]][6].name)
    press("F5")
    press("Next")
    wait_until(lambda: buttons["Next"].description.startswith("Строка 7"))
    check(buttons["Next"].description.startswith("Строка 7: A[i] := 90-9*i; записано A[0] = 90; прочитано i = 0"),
          "the second step of variant 7 says its own line and value: %s" % buttons["Next"].description)
    check(not states(spins[0]).contains(pyatspi.STATE_ENABLED), "during the run the variant cannot change")
finally:
    stop_all()

print("Totals: %d passed, %d failed" % (len(passes), len(failures)))
sys.exit(1 if failures else 0)
