"""Runs a program and watches it through AT-SPI as a screen reader would, on
the session bus and the X display the environment names.

  atspi_watch.py --press NAME --until TEXT PROGRAM [ARGUMENT...]

Once PROGRAM shows up in the accessibility tree it prints each of its
accessible objects, then presses the push button named NAME through the
button's own action, as a screen reader's user does, and prints each event
the program raises until one carries TEXT, then closes the program. Each line
is one JSON object:

  {"node": ROLE, "name": ..., "text": ..., "description": ...,
   "labelled_by": [NAME...], "label_for": [NAME...]}
  {"event": TYPE, "role": ROLE, "name": ..., "data": ...}
  {"failed": WHY}

It exits 0 when TEXT came, 1 when it did not (after a "failed" line), and 2
when AT-SPI itself cannot be used (no bus, no registry): then the caller may
skip. Every wait is bounded.
"""
import argparse
import json
import signal
import subprocess
import sys

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib, GObject
except (ImportError, ValueError) as problem:
    print(json.dumps({"failed": "no AT-SPI for Python: %s" % problem}), flush=True)
    sys.exit(2)

EVENTS = [
    "object:text-changed:insert",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:property-change:accessible-value",
]
APPEAR_SECONDS = 30
REPLY_SECONDS = 20


def say(**fields):
    print(json.dumps(fields, ensure_ascii=False), flush=True)


def text_of(node):
    if "Text" not in node.get_interfaces():
        return None
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def related(node, kind):
    names = []
    for relation in node.get_relation_set() or []:
        if relation.get_relation_type() == kind:
            for index in range(relation.get_n_targets()):
                names.append(relation.get_target(index).get_name())
    return names


def descendants(node, depth=0):
    if depth > 20:
        return
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is None:
            continue
        yield child
        yield from descendants(child, depth + 1)


def find_application(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        try:
            if application is not None and application.get_process_id() == pid:
                return application
        except GLib.Error:
            continue
    return None


def data_of(event):
    value = event.any_data
    if isinstance(value, GObject.Value):
        value = value.get_value()
    if isinstance(value, Atspi.Accessible):
        value = value.get_name()
    return value if isinstance(value, (str, int, float)) or value is None else str(value)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--press", required=True)
    parser.add_argument("--until", required=True)
    parser.add_argument("program", nargs=argparse.REMAINDER)
    options = parser.parse_args()

    if Atspi.init() not in (0, 1):
        say(failed="AT-SPI cannot start")
        return 2
    try:
        Atspi.get_desktop(0).get_child_count()
    except GLib.Error as problem:
        say(failed="the AT-SPI registry cannot be reached: %s" % problem.message)
        return 2
    loop = GLib.MainLoop()
    state = {"pid": None, "done": False, "outcome": 1}

    def on_event(event):
        source = event.source
        try:
            if state["pid"] is None or source.get_process_id() != state["pid"]:
                return
            role, name = source.get_role_name(), source.get_name()
        except GLib.Error:
            return
        data = data_of(event)
        say(event=event.type, role=role, name=name, data=data)
        if data == options.until and not state["done"]:
            state["done"] = True
            state["outcome"] = 0
            loop.quit()

    listener = Atspi.EventListener.new(on_event)
    for kind in EVENTS:
        listener.register(kind)

    child = subprocess.Popen(options.program)
    state["pid"] = child.pid
    waited = {"ticks": 0}

    def give_up(why):
        if not state["done"]:
            say(failed=why)
            state["done"] = True
        loop.quit()
        return False

    def look_for_window():
        try:
            return look_once()
        except Exception as problem:  # a fault here must end the run, not stall it
            return give_up("%s: %s" % (type(problem).__name__, problem))

    def look_once():
        waited["ticks"] += 1
        if child.poll() is not None:
            return give_up("the program ended with %d before it showed up" % child.returncode)
        application = find_application(child.pid)
        button = None
        if application is not None:
            nodes = list(descendants(application))
            button = next(
                (n for n in nodes if n.get_role() == Atspi.Role.PUSH_BUTTON and n.get_name() == options.press), None)
        if button is None:
            if waited["ticks"] > APPEAR_SECONDS * 10:
                return give_up("no push button %r showed up" % options.press)
            return True
        for node in nodes:
            say(node=node.get_role_name(), name=node.get_name(), text=text_of(node),
                description=node.get_description(), labelled_by=related(node, Atspi.RelationType.LABELLED_BY),
                label_for=related(node, Atspi.RelationType.LABEL_FOR))
        GLib.timeout_add_seconds(REPLY_SECONDS, give_up, "no event carried %r" % options.until)
        Atspi.Action.do_action(button, 0)
        return False

    GLib.timeout_add(100, look_for_window)
    # Whatever happens, the run ends.
    GLib.timeout_add_seconds(APPEAR_SECONDS + REPLY_SECONDS + 10, give_up, "the run took too long")
    loop.run()

    for kind in EVENTS:
        listener.deregister(kind)
    if child.poll() is None:
        child.send_signal(signal.SIGTERM)
        try:
            child.wait(10)
        except subprocess.TimeoutExpired:
            child.kill()
            child.wait()
    return state["outcome"]


if __name__ == "__main__":
    sys.exit(main())
