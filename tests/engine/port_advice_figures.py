#!/usr/bin/env python3
"""Expected port advice for tests/engine/port_advice_test.cpp, worked out apart
from the program, from the definitions: the port length and the minimum port
diameter of the calculation, the Box Calculator's box, the box in a space, the
three fit rules and the advice's order (more ports, a smaller Dp, a slot).

It starts from what a single `resonara-cli --json` run gives for each design
(Fb, Vf and Vr as stored, and the minimum port diameter for one port) and
prints each case's advice."""

import math
import struct

K = 23562.5          # port tuning, cm and liters
END = 0.732          # end correction, port diameters
PI = 3.14159
QUARTER_PI = 0.7853975
STEPS_PER_CM = 10
MAX_PORTS = 8


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def port_length(Dp, ports, Fb, Vf):
    return f32(Dp * Dp * ports * K / (Fb * Fb * Vf) - END * Dp)


def box_calculator(d, Dp, Lp, ports):
    radius = Dp * 0.5
    pv = f32(radius * radius * Lp * PI * ports * 0.001)
    total_vf = f32(pv + d["Vf"])
    total_vr = f32(d["Vr"])
    total = f32(pv + d["Vr"] + d["Vf"])
    length = f32((total * 1000) ** 0.333333333)
    width = f32(length * 1.62)
    return {"front": (length, width, f32(total_vf * 1000 / (length * width))), "total_vf": total_vf}


def chamber(d, Dp, Lp, ports):
    box = box_calculator(d, Dp, Lp, ports)
    if "space" not in d:
        return box["front"]
    w, h, _ = d["space"]
    inner_w, inner_h = w - 2 * d["wall"], h - 2 * d["wall"]
    return (inner_w, inner_h, box["total_vf"] * 1000 / (inner_w * inner_h))


def fits(front, Dp, Lp, ports):
    a, b, c = sorted(front, reverse=True)
    tubes = math.ceil(ports)
    return Lp > 0 and Lp + Dp <= a and Dp <= c and (2 * tubes - 1) * Dp <= b


def largest_quiet_fit(d, ports, largest, strictly):
    k = math.floor(largest * STEPS_PER_CM)
    if strictly and k / STEPS_PER_CM >= largest:
        k -= 1
    while k > 0:
        Dp = k / STEPS_PER_CM
        if d["Dmin1"] / math.sqrt(ports) > Dp:  # the port-noise warning
            return None
        Lp = port_length(Dp, ports, d["Fb"], d["Vf"])
        if fits(chamber(d, Dp, Lp, ports), Dp, Lp, ports):
            return (ports, Dp, Lp)
        k -= 1
    return None


def advice(d):
    for more in range(1, MAX_PORTS + 1):
        if more > d["ports"]:
            found = largest_quiet_fit(d, more, d["Dp"], False)
            if found:
                return ("more ports",) + found
    found = largest_quiet_fit(d, d["ports"], d["Dp"], True)
    if found:
        return ("smaller Dp",) + found
    area = d["ports"] * QUARTER_PI * d["Dp"] ** 2
    same = d["Dp"] * math.sqrt(d["ports"])
    Ls = port_length(same, 1, d["Fb"], d["Vf"])
    a, b, c = sorted(chamber(d, same, Ls, 1), reverse=True)
    h = area / b
    if Ls > 0 and Ls + h <= a and h + d["wall"] <= c:
        return ("slot", b, h, Ls, d["wall"] * b * Ls * 0.001)
    return ("none",)


STARTUP = {"Fb": 50.1253128, "Vf": 42.6770744, "Vr": 55.3708, "Dmin1": 15.910723038326807}
S07 = {"Fb": 46.8487396, "Vf": 30.8596516, "Vr": 39.9000435, "Dmin1": 12.962400601041226}
S05 = {"Fb": 65.5882339, "Vf": 15.7447205, "Vr": 17.8027134, "Dmin1": 11.916629385691005}
CASES = {
    "the start-up design": dict(STARTUP, Dp=16, ports=1, wall=1.8),
    "Dp 13 in its own box": dict(S07, Dp=13, ports=1, wall=1.8),
    "S 0.5, Dp 16 in its own box": dict(S05, Dp=16, ports=1, wall=1.8),
    "Dp 16 in a narrow space": dict(S07, Dp=16, ports=1, wall=1.8, space=(25.6, 83.6, 100)),
    "Dp 13 in a shallow space": dict(S07, Dp=13, ports=1, wall=1.8, space=(100, 100, 40)),
    "Dp 13 in a deep space": dict(S07, Dp=13, ports=1, wall=1.8, space=(30, 30, 120)),
}

for name, d in CASES.items():
    print(name, advice(d))

# The two-port design the first advice gives, in its own box: the row of two
# tubes of 9.8, split against both ends of the length to clear the driver's
# hole of 19.87, 9.8 / 2 from either end and half the chamber's depth from the front.
two = dict(S07, Dp=9.8, ports=2)
length, width, depth = box_calculator(two, 9.8, port_length(9.8, 2, two["Fb"], two["Vf"]), 2)["front"]
print("two ports: front chamber", length, width, depth, "holes", [[4.9, depth / 2], [length - 4.9, depth / 2]])
