#!/usr/bin/python3
"""Reads the running program through AT-SPI, as a screen reader does, and checks that every
control of the entry box and of the main window has a name, that the tree reads out no column
header, and that the password of the selected item is nowhere on the bus while "Show password" is
unticked. Keys go to the program through the X server (xdotool). Argument: the program's pid."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PID = int(sys.argv[1])
ENTRY_PASSWORD = "secret"
PASSWORD = "s3cret"  # the fixture's "Home mail"
ACTING_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TEXT,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE,
    pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_TOGGLE_BUTTON,
}
MAIN_NAMES = [
    "Groups and items", "Modify the info below", "Show password", "Login", "Copy Login",
    "Password", "Copy Password", "URL", "Open URL", "Description", "Edit Item", "Delete Item",
    "Add Item", "Add Group", "Edit Group", "Delete Group", "Keyword", "Search", "Title",
    "Previous", "Next",
]
failures = []
program = None  # the program's application object, once found


def fail(text):
    failures.append(text)
    print("FAIL:", text)


def pump(seconds):
    """Lets the bus deliver events for a while."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(what, find, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        if program is not None:
            program.clear_cache()  # names and states as they are now, not as last read
        found = find()
        if found:
            return found
        pump(0.2)
    print("FAIL: timed out waiting for", what)
    sys.exit(1)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == PID:
                return app
        except GLib.Error:
            continue
    return None


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def window_named(app, role, name=None):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.getRole() == role and (name is None or w.name == name):
            return w
    return None


def texts_of(node):
    """Every text a screen reader can read of one object."""
    texts = [node.name or "", node.description or ""]
    try:
        text = node.queryText()
        texts.append(text.getText(0, -1) or "")
    except NotImplementedError:
        pass
    try:
        texts.append(str(node.queryValue().currentValue))
    except NotImplementedError:
        pass
    return texts


def check_named(window, what):
    """Every control a user acts on has a name of its own, not the title of its group box."""
    count = 0
    for node in walk(window):
        if node.getRole() not in ACTING_ROLES:
            continue
        if node.parent is not None and node.parent.getRole() in (
                pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TABLE):
            continue  # the cells of a view are read by their text
        count += 1
        name = (node.name or "").strip()
        group = node.parent.name if node.parent is not None and \
            node.parent.getRole() == pyatspi.ROLE_PANEL else ""
        if not name or name == "Search Item" or (group and name == group):
            fail(f"{what}: a {node.getRoleName()} is named {name!r}")
    if count == 0:
        fail(f"{what}: no control found")
    return count


def press(node):
    action = node.queryAction()
    action.doAction(0)


def find(window, role, name):
    for node in walk(window):
        if node.getRole() == role and node.name == name:
            return node
    return None


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)


def main():
    global program
    app = program = wait_for("the program on the bus", application)

    # The entry box: named, and unlocked through its own controls.
    box = wait_for("the entry box", lambda: window_named(app, pyatspi.ROLE_DIALOG))
    print("entry box:", box.name, "-", check_named(box, "entry box"), "controls")
    edit = wait_for("the entry field", lambda: next(
        (n for n in walk(box) if n.getRole() in (pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_TEXT)),
        None))
    if edit.name != "Input Entry Password":
        fail(f"the entry field is named {edit.name!r}")
    edit.queryEditableText().setTextContents(ENTRY_PASSWORD)
    press(wait_for("OK", lambda: find(box, pyatspi.ROLE_PUSH_BUTTON, "OK")))

    main_window = wait_for("the main window",
                           lambda: window_named(app, pyatspi.ROLE_FRAME, "Tresmora"))
    pump(0.5)
    print("main window:", check_named(main_window, "main window"), "controls")
    names = {n.name for n in walk(main_window)}
    for name in MAIN_NAMES:
        if name not in names:
            fail(f"no control of the main window is named {name!r}")

    tree = next((n for n in walk(main_window) if n.name == "Groups and items" and n.getRole() in
                 (pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TABLE)), None)
    if tree is None:
        fail("the tree is not named 'Groups and items'")
        return
    table = tree.queryTable()
    header = table.getColumnHeader(0)
    spoken = [t for t in ([table.getColumnDescription(0)] +
                          (texts_of(header) if header is not None else [])) if t]
    if spoken:
        fail(f"the tree reads out a column header: {spoken}")

    # Select "Home mail" with the keys alone: the tree takes the focus, Space selects the node
    # with the focus frame, the arrows go on.
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(PID),
                    "--name", "^Tresmora$", "windowactivate", "--sync"], check=False)
    tree.queryComponent().grabFocus()
    pump(0.5)
    keys("space", "Right", "Down")
    wait_for("the item's login shown",
             lambda: find(main_window, pyatspi.ROLE_LABEL, "me@home"))
    if find(main_window, pyatspi.ROLE_LABEL, PASSWORD) is None:
        fail("the shown password is not read out")

    # Masked: the password is on no object and in no event.
    show = find(main_window, pyatspi.ROLE_CHECK_BOX, "Show password")
    press(show)
    wait_for("the mask", lambda: find(main_window, pyatspi.ROLE_LABEL, "******"))
    heard = []

    def listener(event):
        heard.append((event.type, str(event.any_data), texts_of(event.source)
                      if event.source is not None else []))

    events = ["object:text-changed", "object:property-change:accessible-name",
              "object:property-change:accessible-value", "object:text-selection-changed",
              "object:state-changed:focused"]
    pyatspi.Registry.registerEventListener(listener, *events)
    pump(1.0)
    keys("Up", "Down")
    wait_for("the item selected again",
             lambda: find(main_window, pyatspi.ROLE_LABEL, "me@home"))
    press(find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Copy Password"))
    pump(1.0)
    pyatspi.Registry.deregisterEventListener(listener, *events)
    if not heard:
        fail("no event was heard while moving the selection")
    for kind, data, texts in heard:
        if PASSWORD in data or any(PASSWORD in t for t in texts):
            fail(f"an event gives the masked password: {kind}")
    for node in walk(app):
        if any(PASSWORD in t for t in texts_of(node)):
            fail(f"a {node.getRoleName()} named {node.name!r} gives the masked password")
    print(f"masked: {len(heard)} events heard")

    # Shown again, it is read like any text.
    press(show)
    wait_for("the password shown", lambda: find(main_window, pyatspi.ROLE_LABEL, PASSWORD))


main()
if failures:
    print(len(failures), "failure(s)")
    sys.exit(1)
print("PASS")
