"""Reads the probe's window through the accessibility bus, as a screen
reader does, and checks what it would say. Exits 1 with the reason."""
import sys
import time

import pyatspi


def find_app(name):
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    sys.exit(f"FAIL: no application {name} on the accessibility bus")


def tables(node, found):
    if node.getRoleName() == "table":
        found[node.name] = node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None and child.getRoleName() != "table cell":
            tables(child, found)
    return found


def check(condition, what):
    if not condition:
        sys.exit(f"FAIL: {what}")


app = find_app(sys.argv[1])
found = {}
for _ in range(50):
    found = tables(app, {})
    if "January 2000" in found:
        break
    time.sleep(0.1)
check("January 2000" in found, f"no table named January 2000 among {sorted(found)}")
check("Weekdays" in found, f"no table named Weekdays among {sorted(found)}")
check(found["Week numbers"].childCount == 0, "the week column shows cells while it is off")

days = found["January 2000"]
check(days.childCount == 42, f"the day grid has {days.childCount} cells")
cells = {days.getChildAtIndex(i).name: days.getChildAtIndex(i) for i in range(42)}
today = cells.get("Saturday, 15 January 2000")
check(today is not None, f"no cell for 15 January among {sorted(cells)[:5]}...")
check(today.description == "holiday, today", f"15 January says '{today.description}'")
check(today.getState().contains(pyatspi.STATE_SELECTED), "15 January is not selected")
before = cells.get("Sunday, 26 December 1999")
check(before is not None and before.description == "holiday, outside the month",
      "26 December does not say it is outside the month")
plain = cells.get("Tuesday, 4 January 2000")
check(plain is not None and plain.description == "", "4 January says more than its date")
print("ok")
