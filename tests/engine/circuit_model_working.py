#!/usr/bin/env python3
"""An independent working of the circuit model, for the tables of circuit_model_test.cpp.

Written from the model's definitions (the bandpass as one electro-mechano-acoustic
circuit in the acoustic impedance analogy), not from the C++ code. Only the
alignment and the original model's reference level SPL1 are taken over from the
design's published formulas, so that both sides start from the same box.

Run: python3 tests/engine/circuit_model_working.py
"""

import cmath
import math
import struct

PI = 3.14159  # the engine's pi
RHO = 1.18  # kg/m^3
C = 345.0  # m/s
P_REF = 20e-6  # Pa
RHO_C2 = RHO * C * C


def single(x):
    """A value as a float field stores it."""
    return struct.unpack("f", struct.pack("f", x))[0]


def alignment(d):
    """Fb, Vf and Vr (Hz, liters) in single precision, as the run stores them."""
    qbp = 1 / (2 * d["S"] * 10 ** (-0.025 * d["Gain"]))
    fb = single(qbp * d["Fs"] / d["Qts"])
    vf = single((2 * d["S"] * d["Qts"]) ** 2 * d["Vas"])
    vr = single(d["Vas"] / ((qbp / d["Qts"]) ** 2 - 1))
    return fb, vf, vr


def spl1(d, vr):
    """The original model's 1 W level: 10 log10(eta0) + 112 dB, from the closed-box values."""
    qtc = d["Qts"] * math.sqrt((vr + d["Vas"]) / vr)
    fc = qtc * d["Fs"] / d["Qts"]
    vasc = vr * d["Vas"] / (vr + d["Vas"])
    qec = qtc * d["Qes"] / d["Qts"]
    eta0 = fc**3 * 1e-10 * vasc * 9.64 / qec
    return 10 * math.log10(eta0) + 112


class Circuit:
    def __init__(self, d, Ql=None, Qp=None, Re=None, Le_mH=None):
        self.d = d
        fb, vf, vr = alignment(d)
        self.Fb = fb
        self.spl1 = spl1(d, vr)
        ws = 2 * PI * d["Fs"]
        self.Cas = d["Vas"] * 1e-3 / RHO_C2
        self.Mas = 1 / (ws * ws * self.Cas)
        self.Rae = ws * self.Mas / d["Qes"]
        qms = 1 / (1 / d["Qts"] - 1 / d["Qes"])
        self.Ras = ws * self.Mas / qms
        self.Sd = PI / 4 * (d["Diameter"] * 1e-2) ** 2
        self.Cr = vr * 1e-3 / RHO_C2
        self.Cf = vf * 1e-3 / RHO_C2
        wb = 2 * PI * fb
        self.Map = 1 / (wb * wb * self.Cf)
        self.Rap = 0 if Qp is None else wb * self.Map / Qp
        self.Gr = 0 if Ql is None else wb * self.Cr / Ql
        self.Gf = 0 if Ql is None else wb * self.Cf / Ql
        self.Re = Re
        self.Le = 0 if Le_mH is None else Le_mH * 1e-3

    def solve(self, f, P):
        """Ze, Za, Uc and Up at f (Hz) with P watts into Re."""
        w = 2 * PI * f
        jw = 1j * w
        if self.Re is None:
            Ze = None
            Zae = self.Rae
            pg = math.sqrt(P * self.Rae)
        else:
            Ze = self.Re + jw * self.Le
            Zae = self.Rae * self.Re / Ze
            pg = math.sqrt(P * self.Rae) * self.Re / Ze
        Zr = 1 / (jw * self.Cr + self.Gr)
        Zport = jw * self.Map + self.Rap
        Zf = 1 / (jw * self.Cf + self.Gf + 1 / Zport)
        Za = self.Ras + jw * self.Mas + 1 / (jw * self.Cas) + Zr + Zf
        Uc = pg / (Zae + Za)
        Up = Uc * Zf / Zport
        return Ze, Za, Uc, Up

    def spl(self, f, P):
        Up = self.solve(f, P)[3]
        return 20 * math.log10(RHO * f * abs(Up) / P_REF)

    def output_db(self, f):
        return self.spl(f, 1) - self.spl1

    def thermal(self, f):
        return self.spl(f, self.d["Pmax"])

    def cone_excursion_mm(self, f, P):
        Uc = self.solve(f, P)[2]
        return math.sqrt(2) * abs(Uc) / (2 * PI * f * self.Sd) * 1e3

    def excursion_limit(self, f):
        # The power that drives the cone to Xmax: excursion goes with sqrt(P).
        x1 = self.cone_excursion_mm(f, 1)
        px = (self.d["Xmax"] / x1) ** 2
        return self.spl(f, 1) + 10 * math.log10(px)

    def port_velocity(self, f):
        Up = self.solve(f, self.d["Pmax"])[3]
        area = self.d["Ports"] * PI * (self.d["Dp"] * 1e-2 / 2) ** 2
        return math.sqrt(2) * abs(Up) / area

    def phase(self, f):
        w = 2 * PI * f
        return cmath.phase(1j * w * self.solve(f, 1)[3])

    def group_delay_ms(self, f):
        # Five-point derivative of the phase over f, unwrapped against the centre.
        h = f * 1e-4
        p0 = self.phase(f)

        def rel(df):
            return (self.phase(f + df) - p0 + math.pi) % (2 * math.pi) - math.pi

        dphi_df = (-rel(2 * h) + 8 * rel(h) - 8 * rel(-h) + rel(-2 * h)) / (12 * h)
        return -dphi_df / (2 * PI) * 1e3

    def impedance(self, f):
        Ze, Za, _, _ = self.solve(f, 1)
        return Ze + self.Rae * self.Re / Za

    def impedance_figures(self):
        """The two highest interior maxima of |Zvc| on 10..999 Hz and the least |Zvc| between them."""
        fs = list(range(10, 1000))
        z = [abs(self.impedance(f)) for f in fs]
        maxima = [i for i in range(1, len(z) - 1) if z[i] > z[i - 1] and z[i] >= z[i + 1]]
        top = sorted(sorted(maxima, key=lambda i: -z[i])[:2])
        lo = min(range(top[0], top[1] + 1), key=lambda i: z[i])
        return [fs[i] for i in top], [z[i] for i in top], fs[lo]


def original_output(d, f):
    """Curve A of the original formulas, for the cross-checks."""
    fb, vf, vr = alignment(d)
    Fs, Qts = d["Fs"], d["Qts"]
    ar, af = d["Vas"] / vr, d["Vas"] / vf
    c4 = (1 / fb) ** 2
    c3 = ((Fs / fb) / Qts + 0.0001) / fb
    c2 = ((af + ar + 1) * Fs / fb + 0.0001 / Qts) * Fs / fb + 1
    c1 = ((ar + 1) * (Fs / fb) * 0.0001 + 1 / Qts) * Fs
    c0 = Fs * Fs * (ar + 1)
    re = c4 * f**4 - c2 * f**2 + c0
    im = c1 * f - c3 * f**3
    return 20 * math.log10(f * f / math.hypot(re, im))


def original_excursion_limit(d, f):
    """Curve B of the original formulas: the closed form with a port loss Q of 7."""
    fb = alignment(d)[0]
    vd = (d["Diameter"] * 0.01) ** 2 * 0.7853975 * d["Xmax"] * 0.001
    power = PI**3 * (4 * RHO / C) * vd * vd * fb**4 * f**4 / ((fb * fb - f * f) ** 2 + (f * fb / 7) ** 2)
    return 112 + 10 * math.log10(power)


STARTUP = dict(S=0.7, Gain=0, Qts=0.342, Qes=0.353, Fs=24, Vas=186.16, Pmax=500, Diameter=30.38, Xmax=6, Dp=16, Ports=1)
SMALL = dict(S=0.6, Gain=-4, Qts=0.25, Qes=0.27, Fs=45, Vas=30, Pmax=60, Diameter=16, Xmax=4, Dp=5, Ports=2)
LONG_THROW = dict(S=0.7, Gain=2, Qts=0.4, Qes=0.45, Fs=30, Vas=80, Pmax=100, Diameter=25, Xmax=12, Dp=10, Ports=1)
GAIN_S05 = dict(STARTUP, S=0.5, Gain=6)

PROBES = [15, 31, 50, 81, 200]


def table(name, c):
    print(f"// {name}")
    for f in PROBES:
        print(
            f"{{{f}, {c.output_db(f):.5f}, {c.thermal(f):.5f}, {c.excursion_limit(f):.5f}, "
            f"{c.cone_excursion_mm(f, c.d['Pmax']):.6f}, {c.port_velocity(f):.6f}, {c.group_delay_ms(f):.6f}, "
            f"{abs(c.impedance(f)):.6f}, {math.degrees(cmath.phase(c.impedance(f))):.5f}}},"
        )
    peaks_hz, peaks_ohm, min_hz = c.impedance_figures()
    print(f"// impedance peaks {peaks_hz} Hz, {[round(z, 5) for z in peaks_ohm]} ohm, minimum {min_hz} Hz")
    velocity, at = max((c.port_velocity(f), f) for f in range(999, 9, -1))  # the lowest frequency of equal peaks
    print(f"// peak port velocity {velocity:.5f} m/s at {at} Hz; excursion-limited {excursion_limited(c)}")


def excursion_limited(c):
    """Runs of whole hertz where the excursion limit lies below the thermal limit."""
    ranges = []
    for f in range(10, 1000):
        if c.excursion_limit(f) < c.thermal(f):
            if ranges and ranges[-1][1] == f - 1:
                ranges[-1][1] = f
            else:
                ranges.append([f, f])
    return ranges


def cross_checks():
    grid = range(10, 1000)
    for name, d in [("start-up", STARTUP), ("small", SMALL), ("long throw", LONG_THROW), ("S 0.5 +6 dB", GAIN_S05)]:
        lossless = Circuit(d)
        out = max(abs(lossless.output_db(f) - original_output(d, f)) for f in grid)
        qp7 = Circuit(d, Qp=7)
        exc = max(abs(qp7.excursion_limit(f) - original_excursion_limit(d, f)) for f in grid)
        print(f"// {name}: lossless output within {out:.4f} dB, Qp 7 excursion limit within {exc:.4f} dB")


if __name__ == "__main__":
    print("// f, output_db, thermal, excursion limit, cone mm at Pmax, port m/s at Pmax, group delay ms, |Zvc|, phase deg")
    table("start-up, Ql 7, Qp 20, Re 5.5, Le 1.5 mH", Circuit(STARTUP, Ql=7, Qp=20, Re=5.5, Le_mH=1.5))
    table("small driver S 0.6 -4 dB, Ql 10, Qp 100, Re 3.2, Le 0.4 mH", Circuit(SMALL, Ql=10, Qp=100, Re=3.2, Le_mH=0.4))
    peaks_hz, peaks_ohm, min_hz = Circuit(STARTUP, Re=5.5).impedance_figures()
    print(f"// start-up with Re 5.5 alone: peaks {peaks_hz} Hz, {[round(z, 5) for z in peaks_ohm]} ohm, min {min_hz} Hz")
    cross_checks()
