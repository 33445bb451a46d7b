#!/usr/bin/python3
"""An outside accessibility client for the running program, over AT-SPI.

  atspi_probe.py focused          name and role of the control with the focus
  atspi_probe.py show NAME        role, states, text and description of a control
  atspi_probe.py act NAME ACTION  runs the control's action (Toggle, Press) by its name
  atspi_probe.py where NAME       the screen point at the middle of a control, "x y"

NAME is the accessible name with the blanks around it left off ("Gain:" for
the label "Gain:  ").
"""
import sys
import time

import pyatspi

APP = "resonara"


def application():
    for _ in range(50):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == APP:
                return app
        time.sleep(0.2)
    sys.exit("no application %r on the accessibility bus" % APP)


def find(predicate):
    found = pyatspi.findDescendant(application(), predicate)
    if found is None:
        sys.exit("nothing found")
    return found


def named(name):
    return find(lambda o: o is not None and o.name.strip() == name)


def states(obj):
    return sorted(pyatspi.stateToString(s) for s in obj.getState().getStates())


def text(obj):
    try:
        t = obj.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return ""


def show(obj):
    print("name=%r role=%s states=%s text=%r" % (obj.name, obj.getRoleName(), ",".join(states(obj)), text(obj)))
    print("description=%r" % obj.description)


def main(argv):
    if argv[1] == "focused":
        show(find(lambda o: o is not None and o.getRole() != pyatspi.ROLE_FRAME
                  and o.getState().contains(pyatspi.STATE_FOCUSED)))
    elif argv[1] == "show":
        show(named(argv[2]))
    elif argv[1] == "act":
        obj = named(argv[2])
        action = obj.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        wanted = argv[3].lower()
        for i, n in enumerate(names):
            if n.lower() == wanted:
                print("doAction(%d) %s on %r: %s" % (i, n, obj.name, action.doAction(i)))
                return
        sys.exit("%r offers only %s" % (obj.name, names))
    elif argv[1] == "where":
        box = named(argv[2]).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print("%d %d" % (box.x + box.width // 2, box.y + box.height // 2))


if __name__ == "__main__":
    main(sys.argv)
