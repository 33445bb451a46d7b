#!/usr/bin/python3
"""What a screen reader gets from the running program over AT-SPI, as an
outside client (pyatspi) sees it. Prints, step by step:

  labels     each field with the labels that label it ("labelled by")
  windows    the roles and names of the frame and of what the window holds
  calculate  Press on "Calculate", and every description change a listener
             hears within a second after it; then the chart's description
  f10        F10 typed on the field with the focus: what takes the focus
  menu       Press on Help > About and on the Box Calculator item: how long
             the client waits for the answer, then the window that came up,
             its pictures and its closing button, which closes it again
  all        every step above in this order (the default)

Run it against a program already up (scripts/check-screen-reader.sh does
that under Xvfb with a private session and accessibility bus).
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

APP = "resonara"
# What is heard after a press has a second to arrive.
LISTEN_SECONDS = 1.0
F10_KEYSYM = 0xFFC7
ESCAPE_KEYSYM = 0xFF1B


def application():
    for _ in range(50):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APP:
                return app
        time.sleep(0.2)
    sys.exit("no application %r on the accessibility bus" % APP)


def find(root, predicate):
    found = pyatspi.findDescendant(root, predicate)
    if found is None:
        sys.exit("nothing found")
    return found


def named(root, name, role=None):
    return find(root, lambda o: o is not None and o.name.strip() == name and (role is None or o.getRole() == role))


def describe(obj):
    return "%s %r" % (obj.getRoleName(), obj.name)


def pump(seconds):
    """Lets the listeners hear what arrives within `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def press(obj, action_name="Press"):
    actions = obj.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i).lower() == action_name.lower():
            started = time.monotonic()
            actions.doAction(i)
            return (time.monotonic() - started) * 1000
    sys.exit("%s offers no %s" % (describe(obj), action_name))


def labels(app):
    print("== labels: each field and what labels it")
    for field in pyatspi.findAllDescendants(app, lambda o: o is not None and o.getRole() in (
            pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX)):
        by = []
        for relation in field.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                by += [relation.getTarget(i).name.strip() for i in range(relation.getNTargets())]
        print("%-28s labelled by %s" % (describe(field), by if by else "nothing"))


def windows(app):
    print("== windows")
    for window in app:
        print("%s, description %r" % (describe(window), window.description))
        for obj in pyatspi.findAllDescendants(window, lambda o: o is not None and o.getRole() == pyatspi.ROLE_IMAGE):
            print("  %s" % describe(obj))
        hidden = [describe(o) for o in pyatspi.findAllDescendants(
            window, lambda o: o is not None and o.name in ("OK", "Cancel", "Audio Books"))]
        print("  OK, Cancel, Audio Books in the tree: %s" % (hidden if hidden else "none"))


def calculate(app):
    print("== calculate: Press on Calculate, and what a listener hears")
    heard = []

    def on_event(event):
        heard.append("%s: %s %r" % (event.type, describe(event.source), event.source.description))

    listener = Atspi.EventListener.new(on_event)
    listener.register("object:property-change:accessible-description")
    for round_ in (1, 2):
        waited = press(named(app, "Calculate", pyatspi.ROLE_PUSH_BUTTON))
        pump(LISTEN_SECONDS)
        print("press %d returned after %.1f ms; heard %d event(s):" % (round_, waited, len(heard)))
        for line in heard:
            print("  " + line)
        heard.clear()
    listener.deregister("object:property-change:accessible-description")
    chart = find(app, lambda o: o is not None and o.getRole() == pyatspi.ROLE_IMAGE)
    print("chart: %s" % describe(chart))
    print("  description %r" % chart.description)


def f10(app):
    print("== f10: F10 on the field with the focus")
    focused = find(app, lambda o: o is not None and o.getState().contains(pyatspi.STATE_FOCUSED)
                   and o.getRole() != pyatspi.ROLE_FRAME)
    print("focus before: %s" % describe(focused))
    Atspi.generate_keyboard_event(F10_KEYSYM, None, Atspi.KeySynthType.SYM)
    pump(0.5)
    bar = find(app, lambda o: o is not None and o.getRole() == pyatspi.ROLE_MENU_BAR)
    marked = [describe(item) for item in bar if item.getState().contains(pyatspi.STATE_FOCUSED)]
    print("menu bar focused: %s, its item with the focus: %s" % (
        bar.getState().contains(pyatspi.STATE_FOCUSED), marked if marked else "none"))
    Atspi.generate_keyboard_event(ESCAPE_KEYSYM, None, Atspi.KeySynthType.SYM)
    pump(0.5)
    focused = find(app, lambda o: o is not None and o.getState().contains(pyatspi.STATE_FOCUSED)
                   and o.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_MENU_BAR))
    print("after Esc: %s" % describe(focused))


def menu(app):
    print("== menu: Press on Help > About and on Box Calculator > Box Calculator")
    bar = find(app, lambda o: o is not None and o.getRole() == pyatspi.ROLE_MENU_BAR)
    for title, item, window, close in (("Help", "About", "About Resonara 2.0", "OK"),
                                       ("Box Calculator", "Box Calculator", "Box Calculator", "Cancel")):
        menu_title = named(bar, title, pyatspi.ROLE_MENU_ITEM)
        waited = press(named(menu_title[0], item, pyatspi.ROLE_MENU_ITEM))  # its popup menu
        print("Press on %s returned after %.1f ms" % (item, waited))
        pump(1.0)
        dialog = named(application(), window, pyatspi.ROLE_DIALOG)
        print("  then up: %s" % describe(dialog))
        for image in pyatspi.findAllDescendants(dialog, lambda o: o is not None and o.getRole() == pyatspi.ROLE_IMAGE):
            print("  %s: %r" % (describe(image), image.description))
        button = named(dialog, close, pyatspi.ROLE_PUSH_BUTTON)
        print("  %s: %r" % (describe(button), button.description))
        press(button)
        pump(0.5)


STEPS = {"labels": labels, "windows": windows, "calculate": calculate, "f10": f10, "menu": menu}


def main(argv):
    steps = argv[1:] if len(argv) > 1 and argv[1] != "all" else list(STEPS)
    for step in steps:
        STEPS[step](application())


if __name__ == "__main__":
    main(sys.argv)
