#!/usr/bin/env python3
"""Converts the driver database of the Debian package qspeakers to the JSON
Lines that `resonara-cli --drivers` reads, as data/drivers.jsonl ships it.

    scripts/qspeakers-to-jsonl.py [/usr/share/qspeakers/qspeakers_db.xml] > data/drivers.jsonl

Each <speaker> becomes one metric driver named "vendor model", by the rules
that resonara-cli's own reader of that file follows, so that the two agree to
the last bit: SI units but for Vas in liters and xmax in mm; 0 means unknown;
Diameter = 2 sqrt(sd / pi) in cm, with the engine's pi (3.14159) so that the
engine's cone area is sd again, and not the nominal "dia"; a missing Qes is
Qts Qms / (Qms - Qts). A speaker lacking a value is left out and named on
standard error with the reason; one whose Qts differs by more than 5% from
Qes Qms / (Qes + Qms) is kept and named too.
"""
import json
import math
import sys
import xml.etree.ElementTree as ElementTree

DEFAULT_DATABASE = "/usr/share/qspeakers/qspeakers_db.xml"
ENGINE_PI = 3.14159
METRES_TO_CENTIMETRES = 100
Q_TOLERANCE = 0.05
# In the order a calculation run checks them.
DRIVER_KEYS = ["Qts", "Qes", "Fs", "Vas", "Pmax", "Diameter", "Xmax"]


def known(speaker, attribute):
    """The attribute's number, or None when it is absent, 0 or no number."""
    try:
        value = float(speaker.get(attribute, ""))
    except ValueError:
        return None
    return None if value == 0 or math.isnan(value) else value


def driver_of(speaker):
    """The driver's values, and any warning about them."""
    qts, qms, qes = known(speaker, "qts"), known(speaker, "qms"), known(speaker, "qes")
    warning = None
    if qts is not None and qms is not None and qes is not None:
        combined = qes * qms / (qes + qms)
        if abs(qts - combined) > Q_TOLERANCE * abs(combined):
            warning = f"Qts {qts:g} disagrees with Qes Qms / (Qes + Qms) = {combined:.6g} by more than 5%"
    if qes is None and qts is not None and qms is not None and qms > qts:
        qes = qts * qms / (qms - qts)
    sd = known(speaker, "sd")
    diameter = None if sd is None or sd < 0 else 2 * math.sqrt(sd / ENGINE_PI) * METRES_TO_CENTIMETRES
    values = {"Qts": qts, "Qes": qes, "Fs": known(speaker, "fs"), "Vas": known(speaker, "vas"),
              "Pmax": known(speaker, "pe"), "Diameter": diameter, "Xmax": known(speaker, "xmax")}
    return values, warning


def listed(keys):
    return keys[0] if len(keys) == 1 else ", ".join(keys[:-1]) + " and " + keys[-1]


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_DATABASE
    root = ElementTree.parse(path).getroot()
    kept = 0
    left_out = 0
    for number, speaker in enumerate(root.iter("speaker"), start=1):
        name = " ".join(part for part in (speaker.get("vendor", ""), speaker.get("model", "")) if part)
        values, warning = driver_of(speaker)
        lacking = [key for key in DRIVER_KEYS if values[key] is None]
        if not name or lacking:
            reason = "has no name" if not name else "lacks " + listed(lacking)
            print(f"speaker {number} ({name}): left out: {reason}", file=sys.stderr)
            left_out += 1
            continue
        if warning:
            print(f"speaker {number} ({name}): warning: {warning}", file=sys.stderr)
        line = {"name": name, **values, "units": "metric"}
        print(json.dumps(line, ensure_ascii=False, separators=(", ", ": ")))
        kept += 1
    print(f"{kept} drivers written, {left_out} left out", file=sys.stderr)


if __name__ == "__main__":
    main()
