"""Walks the wizard's steps as a screen reader does, through AT-SPI.

Run under a private X display and session bus (xvfb-run -a dbus-run-session
-- python3 walk_steps.py WIZARD_WINDOW [--lang CODE]). On every step it reads
every control the window shows and fails on one a screen reader could not
name; the design picker and the colour palette must show their items with
names, the chosen one selected. It goes from step to step by pressing Next
through AT-SPI, as a screen reader user does, and closes the window at the
end.
"""

import os
import queue
import subprocess
import sys
import threading
import time

import pyatspi

# The roles of controls a user works with; each needs a name.
NAMED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TREE,
    pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE, pyatspi.ROLE_PAGE_TAB,
}


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def lines_of(process):
    """The program's stdout lines, as a queue."""
    lines = queue.Queue()

    def read():
        for line in process.stdout:
            lines.put(line.strip())
    threading.Thread(target=read, daemon=True).start()
    return lines


def wait_for_step(lines, step, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            line = lines.get(timeout=0.2)
        except queue.Empty:
            continue
        if line == "step %d" % step:
            return True
    return False


def find_application(name, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    desktop = pyatspi.Registry.getDesktop(0)
    fail("the wizard did not appear on the accessibility bus (there: %s)" %
         [app.name for app in desktop if app is not None])


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(node, path, found):
    """Every showing node below `node`, with the path of roles and names to it."""
    for child in node:
        if child is None or not showing(child):
            continue
        here = path + ["%s '%s'" % (child.getRoleName(), child.name)]
        found.append((child, " > ".join(here)))
        walk(child, here, found)


def nameless(nodes):
    return [where for node, where in nodes
            if node.getRole() in NAMED_ROLES and not node.name.strip()]


def press(node):
    """Presses a button through its first action, as a screen reader does."""
    node.queryAction().doAction(0)


def main():
    program = sys.argv[1]
    args = sys.argv[2:]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([program] + args, env=env, stdout=subprocess.PIPE, text=True)
    try:
        lines = lines_of(process)
        if not wait_for_step(lines, 1, 60):
            fail("the wizard did not show step 1")
        app = find_application("VantorWebAudio")
        window = app[0]
        problems = []
        saw_designs = saw_palette = False
        for step in range(1, 8):
            time.sleep(0.5)  # the step's controls settle on the bus
            nodes = []
            walk(window, [], nodes)
            problems += ["step %d: %s" % (step, where) for where in nameless(nodes)]
            controls = [node for node, where in nodes if node.getRole() in NAMED_ROLES]
            print("step %d: %d controls" % (step, len(controls)), flush=True)
            if len(controls) < 3:  # Back, Next and Close at least
                fail("step %d: the window shows no controls on the bus" % step)
            for node, where in nodes:
                if node.getRole() != pyatspi.ROLE_LIST or node.childCount == 0:
                    continue
                names = [node[k].name for k in range(node.childCount)]
                selected = [node[k].name for k in range(node.childCount)
                            if node[k].getState().contains(pyatspi.STATE_SELECTED)]
                if names[0].split()[0] in ("Design", "Diseño", "Modèle"):
                    saw_designs = True
                    if len(selected) != 1:
                        problems.append("step %d: the designs show %d selected" %
                                        (step, len(selected)))
                if "#" in names[0]:
                    saw_palette = True
                    if len(names) != 256 or len(selected) != 1:
                        problems.append("step %d: the palette shows %d colours, %d selected" %
                                        (step, len(names), len(selected)))
            if step == 7:
                break
            nexts = [node for node, where in nodes
                     if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and
                     node.name.rstrip().endswith(">") and not node.name.startswith("<")]
            if len(nexts) != 1:
                fail("step %d: no single Next button among %s" %
                     (step, [n.name for n, w in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]))
            press(nexts[0])
            if not wait_for_step(lines, step + 1, 5 if step != 6 else 120):
                # A step may hold Next once to remind of something.
                press(nexts[0])
                if not wait_for_step(lines, step + 1, 5 if step != 6 else 120):
                    fail("Next on step %d did not lead to step %d" % (step, step + 1))
        if not saw_designs:
            problems.append("the design picker showed no named designs")
        if not saw_palette:
            problems.append("the colour palette showed no named colours")
        if problems:
            fail("controls a screen reader cannot use:\n  " + "\n  ".join(problems))
        print("every control of the seven steps has a name", flush=True)
    finally:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()


if __name__ == "__main__":
    main()
