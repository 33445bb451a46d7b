#!/usr/bin/env python3
"""An independent working of `resonara-cli --search` on small grids.

Written from the definitions of the search, not from its code: it walks every
design of a grid, decides which are feasible, keeps for each S and Gain the
feasible design of the smallest total volume (fewer ports, then the smaller Dp
on a tie), takes the Pareto front of Fl, total volume and loudness, and ranks
it by the goal. The numbers of each single design (the results, the box, the
port resonance, the port warning and the curves) come from one
`resonara-cli --batch --box --curves` run of the whole grid; the usable port
velocity is worked out here from the curves at Pmax, and the fit of the box,
the fit of the ports and the loudness from their definitions.

    tests/search/search_working.py build/bin/resonara-cli

prints, for each scenario, the expected front as rows for the tests' tables,
the smallest margin by which any design of the grid passes or fails a limit
(so that a rounding step cannot tip one), and for a grid with nothing
feasible the limit that ruled out the most designs.
"""
import json
import math
import subprocess
import sys

CM3_PER_LITER = 1000
MM_PER_INCH = 25.4


def frange(low, high, step):
    count = math.floor((high - low) / step + 1e-9) + 1
    return [float(f"{low + i * step:.15g}") for i in range(count)]


class Scenario:
    def __init__(self, name, driver, gains, dps, max_ports, goal="deepest", max_volume=None, space=None,
                 wall=None, max_velocity=17.0, min_resonance=2.0, min_loudness=None, max_fl=None):
        self.name = name
        self.driver = driver  # design keys, "units" included
        self.gains = gains
        self.dps = dps
        self.max_ports = max_ports
        self.goal = goal
        self.max_volume = max_volume
        self.space = space
        self.wall = wall
        self.max_velocity = max_velocity
        self.min_resonance = min_resonance
        self.min_loudness = min_loudness
        self.max_fl = max_fl

    def english(self):
        return self.driver.get("units") == "english"


def single_runs(cli, scenario):
    """Every design of the grid, as single runs give them, in grid order."""
    lines = []
    for s in (0.5, 0.6, 0.7):
        for gain in scenario.gains:
            for ports in range(1, scenario.max_ports + 1):
                for dp in scenario.dps:
                    design = dict(scenario.driver, s=s, Gain=gain, Dp=dp, Ports=ports)
                    lines.append(json.dumps(design))
    out = subprocess.run([cli, "--batch", "--box", "--curves"], input="\n".join(lines) + "\n",
                         capture_output=True, text=True, check=True).stdout
    return [json.loads(line) for line in out.splitlines()]


def usable_peak_velocity(run):
    """The port velocity at Pmax scaled down where the cone would pass Xmax:
    the excursion goes with the drive voltage, the port's air with the excursion."""
    curves = run["curves"]
    xmax_mm = run["inputs"]["Xmax"] * (MM_PER_INCH if run["inputs"]["units"] == "english" else 1)
    best = -math.inf
    for excursion, velocity in zip(curves["cone_excursion_mm"], curves["port_velocity_m_s"]):
        best = max(best, velocity * min(1.0, xmax_mm / excursion))
    return best


def loudness(run):
    fl, fh = run["results"]["Fl"], run["results"]["Fh"]
    curves = run["curves"]
    levels = [level for f, level in zip(curves["frequency_hz"], curves["max_output_db"]) if fl <= f <= fh]
    return min(levels) if levels else math.nan


class Margins:
    """The smallest relative distance of any design from each threshold."""

    def __init__(self):
        self.smallest = {}

    def note(self, limit, value, threshold):
        if threshold == 0 or not math.isfinite(value):
            return
        distance = abs(value - threshold) / abs(threshold)
        self.smallest[limit] = min(self.smallest.get(limit, math.inf), distance)


def failing_limits(run, scenario, margins):
    """The limits a design breaks, by the definitions."""
    inputs, results, box = run["inputs"], run["results"], run["box"]
    ports, dp, lp = inputs["Ports"], inputs["Dp"], results["Lp"]
    failing = []
    if scenario.space:
        width, height, depth = scenario.space
        w, h = width - 2 * scenario.wall, height - 2 * scenario.wall
        scale = 1 if scenario.english() else CM3_PER_LITER
        front = box["total_vf"] * scale / (w * h)
        rear = box["total_vr"] * scale / (w * h)
        outer = front + rear + 3 * scenario.wall
        margins.note("box", outer, depth)
        box_fits = w > 0 and h > 0 and outer <= depth
        chamber = sorted([w, h, front], reverse=True)
    else:
        margins.note("box", box["total_volume"], scenario.max_volume)
        box_fits = box["total_volume"] <= scenario.max_volume
        chamber = sorted([box["length"], box["width"], box["front_depth"]], reverse=True)
    if not box_fits:
        failing.append("box")
    a, b, c = chamber
    for value, threshold in ((lp + dp, a), (dp, c), ((2 * ports - 1) * dp, b)):
        margins.note("port fit", value, threshold)
    if not (box_fits and lp + dp <= a and dp <= c and (2 * ports - 1) * dp <= b):
        failing.append("port fit")
    velocity = usable_peak_velocity(run)
    margins.note("velocity", velocity, scenario.max_velocity)
    if not velocity <= scenario.max_velocity:
        failing.append("velocity")
    resonance = run["figures"]["port_resonance_hz"]
    margins.note("resonance", resonance, scenario.min_resonance * results["Fh"])
    if not resonance >= scenario.min_resonance * results["Fh"]:
        failing.append("resonance")
    if run["port_warning"]:
        failing.append("port noise")
    vr = results["Vr"]
    loud = loudness(run)
    if not (lp > 0 and isinstance(vr, float) and vr > 0 and not math.isnan(loud)):
        failing.append("odd")
    if scenario.min_loudness is not None and not loud >= scenario.min_loudness:
        failing.append("loudness")
    if scenario.max_fl is not None and not results["Fl"] <= scenario.max_fl:
        failing.append("fl")
    return failing


def objectives(run):
    return (run["results"]["Fl"], run["box"]["total_volume"], loudness(run))


def matches_or_beats(a, b):
    return a[0] <= b[0] and a[1] <= b[1] and a[2] >= b[2]


def pareto_front(designs):
    front = []
    for i, d in enumerate(designs):
        knocked = any(j != i and matches_or_beats(e["objectives"], d["objectives"]) and
                      (j < i or not matches_or_beats(d["objectives"], e["objectives"]))
                      for j, e in enumerate(designs))
        if not knocked:
            front.append(d)
    return front


def rank_key(goal):
    order = {"deepest": (0, 2, 1), "loudest": (2, 0, 1), "smallest": (1, 0, 2)}[goal]

    def key(design):
        fl, volume, loud = design["objectives"]
        values = {0: fl, 1: volume, 2: -loud}
        return tuple(values[k] for k in order)
    return key


def search(cli, scenario):
    runs = single_runs(cli, scenario)
    margins = Margins()
    tally = {}
    best = {}
    feasible = []
    for run in runs:
        failing = failing_limits(run, scenario, margins)
        for limit in failing:
            tally[limit] = tally.get(limit, 0) + 1
        if failing:
            continue
        feasible.append({"run": run, "objectives": objectives(run)})
        cell = (run["inputs"]["s"], run["inputs"]["Gain"])
        volume = run["box"]["total_volume"]
        # Grid order is ports, then Dp, rising: the first of equal volumes stays.
        if cell not in best or volume < best[cell]["objectives"][1]:
            best[cell] = feasible[-1]
    front = pareto_front(list(best.values()))
    # No feasible design of the whole grid beats or matches one of the front
    # (but those equal to it that come later, in its own cell).
    assert [d["run"] for d in pareto_front(feasible)] == [d["run"] for d in front]
    front.sort(key=rank_key(scenario.goal))  # stable: grid order on full ties
    return front, tally, margins, len(runs)


def print_front(scenario, front, tally, margins, designs):
    print(f"// {scenario.name}: {len(front)} designs on the front of {designs}")
    for d in front:
        inputs = d["run"]["inputs"]
        fl, volume, loud = d["objectives"]
        print(f"    {{{inputs['s']}, {inputs['Gain']:g}, {inputs['Ports']:g}, {inputs['Dp']:g}, "
              f"{fl:.9g}, {volume:.9g}, {loud:.9g}}},")
    if not front:
        most = max(tally.items(), key=lambda item: item[1])
        print(f"//   nothing feasible; ruled out the most: {most[0]} ({most[1]}); all: {tally}")
    print("//   smallest margins: " + ", ".join(f"{k} {v:.2e}" for k, v in sorted(margins.smallest.items())))


STARTUP = {"Qts": 0.342, "Qes": 0.353, "Fs": 24, "Vas": 186.16, "Pmax": 500, "Diameter": 30.38, "Xmax": 6}
# A 10-inch driver in English units: Vas in ft3, Diameter and Xmax in inches.
TEN_INCH = {"units": "english", "Qts": 0.4, "Qes": 0.45, "Fs": 30, "Vas": 2.5, "Pmax": 400, "Diameter": 8.6,
            "Xmax": 0.4}

SCENARIOS = [
    Scenario("start-up driver in 100 liters", STARTUP, frange(0, 6, 1), frange(10, 16, 1), 2, max_volume=100),
    Scenario("10-inch driver in a space of 18.2 x 22 x 20 in, walls 0.75 in", TEN_INCH, frange(0, 8, 1),
             frange(2, 6, 0.5), 3, space=(18.2, 22, 20), wall=0.75, max_velocity=22, min_resonance=1.5),
    Scenario("start-up driver in 100 liters, loudest, Fl at most 40 Hz and 106 dB at least", STARTUP,
             frange(0, 6, 1), frange(10, 16, 1), 2, goal="loudest", max_volume=100, max_fl=40, min_loudness=106),
    Scenario("start-up driver in 5 liters", STARTUP, frange(0, 6, 1), frange(10, 16, 1), 2, max_volume=5),
]

# Drivers of a file, each searched alone; the best of each for the goal, the best first.
DRIVERS = [
    ("small 8-inch", {"Qts": 0.3, "Qes": 0.33, "Fs": 38, "Vas": 30, "Pmax": 150, "Diameter": 16.5, "Xmax": 5}),
    ("long-throw 10-inch", {"Qts": 0.45, "Qes": 0.5, "Fs": 28, "Vas": 45, "Pmax": 300, "Diameter": 21,
                            "Xmax": 12}),
    ("stiff 12-inch", {"Qts": 0.28, "Qes": 0.3, "Fs": 35, "Vas": 60, "Pmax": 400, "Diameter": 26, "Xmax": 8}),
    ("12-inch", {"Qts": 0.38, "Qes": 0.42, "Fs": 30, "Vas": 80, "Pmax": 250, "Diameter": 26, "Xmax": 6}),
    ("start-up", STARTUP),
]
DRIVER_GRID = dict(gains=frange(0, 12, 3), dps=frange(4, 14, 2), max_ports=3, goal="loudest", max_volume=80,
                   max_velocity=25, min_resonance=1.5)


def main():
    cli = sys.argv[1] if len(sys.argv) > 1 else "build/bin/resonara-cli"
    for scenario in SCENARIOS:
        print_front(scenario, *search(cli, scenario))
    print("// drivers, goal loudest, 80 liters:")
    best = []
    for name, driver in DRIVERS:
        front, _, margins, _ = search(cli, Scenario(name, driver, **DRIVER_GRID))
        print(f"//   {name}: {len(front)} on its front; margins "
              + ", ".join(f"{k} {v:.2e}" for k, v in sorted(margins.smallest.items())))
        if front:
            best.append((name, front[0]))
    best.sort(key=lambda item: rank_key("loudest")(item[1]))
    for name, d in best:
        inputs = d["run"]["inputs"]
        fl, volume, loud = d["objectives"]
        print(f'    {{"{name}", {inputs["s"]}, {inputs["Gain"]:g}, {inputs["Ports"]:g}, {inputs["Dp"]:g}, '
              f"{fl:.9g}, {volume:.9g}, {loud:.9g}}},")


if __name__ == "__main__":
    main()
