#!/usr/bin/env python3
"""An independent exact model of the circuit design figures.

It shares no code with the core: numbers are exact fractions, and only the
roundings the program's record keeps are modelled (a field's Real48, a range
end's nearest 80-bit value, the stored results of the window's calculation).
Everything else is exact, and a text is the exact value rounded half away from
zero. Run once to print the expected tables that the C++ tests hold:

    python3 tests/core/circuit/design_model.py

A figure whose exact value lies within 1e-12 of a rounding boundary is marked,
so a table never holds a case the model cannot decide.
"""
from fractions import Fraction as F
import math

E24 = [10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91]
E192 = [100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
        124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
        154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
        191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
        237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
        294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
        365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
        453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
        562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
        698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
        866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988]
SERIES = {"E3": E24[::8], "E6": E24[::4], "E12": E24[::2], "E24": E24,
          "E48": E192[::4], "E96": E192[::2], "E192": E192}

suspicious = []


def nearest_bits(x, bits, ties_away):
    """x rounded to `bits` significant bits."""
    if x == 0:
        return F(0)
    sign = -1 if x < 0 else 1
    x = abs(x)
    e = math.floor(math.log2(x.numerator) - math.log2(x.denominator))
    while F(2) ** e > x:
        e -= 1
    while F(2) ** (e + 1) <= x:
        e += 1
    scale = F(2) ** (bits - 1 - e)
    scaled = x * scale
    whole = math.floor(scaled)
    rest = scaled - whole
    if rest > F(1, 2) or (rest == F(1, 2) and (ties_away or whole % 2 == 1)):
        whole += 1
    return sign * F(whole) / scale


def real48(text):
    """What a field stores for a text: 40 significant bits, ties away."""
    return nearest_bits(F(text), 40, True)


def store(x):
    return nearest_bits(x, 40, True)


def ext80(text):
    """What a range end reads as: the nearest 64-bit significand, ties to even."""
    return nearest_bits(F(text), 64, False)


def fixed(x, decimals):
    """x with `decimals` decimals, half away from zero."""
    scaled = abs(x) * 10 ** decimals
    whole = math.floor(scaled)
    rest = scaled - whole
    if abs(rest - F(1, 2)) < F(1, 10 ** 12):
        suspicious.append((x, decimals))
    if rest >= F(1, 2):
        whole += 1
    digits = str(whole).rjust(decimals + 1, "0")
    text = digits[:-decimals] + "." + digits[-decimals:] if decimals else digits
    return ("-" if x < 0 else "") + text


def standard_above(series, ohms):
    """The smallest standard value >= ohms, in milliohms, or None past 10 megohms."""
    decade = SERIES[series]
    digits = len(str(decade[0]))
    for d in range(8):
        for v in decade:
            milliohms = v * 10 ** (d + 3 - digits)
            if F(milliohms, 1000) >= ohms:
                return milliohms
    return 10 ** 10 if ohms <= 10 ** 7 else None


def ohms_text(milliohms):
    text = str(F(milliohms, 1000))
    if "/" in text:
        whole, frac = divmod(milliohms, 1000)
        text = (f"{whole}.{frac:03d}").rstrip("0")
    return text


RATINGS = [(F(1, 8), "0.125"), (F(1, 4), "0.25"), (F(1, 2), "0.5"), (F(1), "1"), (F(2), "2"),
           (F(3), "3"), (F(5), "5"), (F(10), "10")]


def rating(power, margin):
    for watts, text in RATINGS:
        if watts >= margin * power:
            return text
    return None


def balance(supply, vf, branches):
    """branches: (count, length, mA, W). Returns the four texts."""
    current = sum(c * i for c, _, i, _ in branches)
    leds = sum(c * n * vf * i / 1000 for c, n, i, _ in branches)
    resistors = sum(c * p for c, _, _, p in branches)
    percent = 100 * leds / (supply * current / 1000)
    return [fixed(current, 2), fixed(leds, 3), fixed(resistors, 3), fixed(percent, 1)]


def plan(supply, vf, current, leds, series="E24", headroom="1.0", supply_range=None,
         vf_range=None, tolerance=None, margin=2):
    U, V, I = real48(supply), real48(vf), real48(current)
    u_low = ext80(supply_range[0]) if supply_range else U
    u_high = ext80(supply_range[1]) if supply_range else U
    v_low = ext80(vf_range[0]) if vf_range else V
    v_high = ext80(vf_range[1]) if vf_range else V
    t = ext80(tolerance) if tolerance is not None else None
    h = ext80(headroom)
    usable = [s for s in range(1, leds + 1) if u_low - s * v_high > 0 and U - s * V > 0]
    if not usable:
        return {"arrangements": [], "recommended": None}
    s_max = max(usable)
    keeping = [s for s in range(1, s_max + 1) if u_low - s * v_high >= h]
    rec_k = -(-leds // max(keeping)) if keeping else None
    ks = []
    for s in range(s_max, 0, -1):
        k = -(-leds // s)
        if k not in ks and len(ks) < 6:
            ks.append(k)
    if rec_k is not None and rec_k not in ks:
        ks[-1] = rec_k
    arrangements = []
    for k in ks:
        groups = []
        if leds % k:
            groups.append((leds % k, leds // k + 1))
        groups.append((k - leds % k, leds // k))
        out_groups = []
        branches = []
        for count, length in groups:
            # The window's calculation for one string: stored U_R and R.
            u_r = store(U - V * length)
            r = store(u_r / store(I) * 1000)
            above = standard_above(series, r)
            g = {"count": count, "length": length, "exact": fixed(r, 2)}
            if above is None:
                g["ohms"] = None
                out_groups.append(g)
                continue
            rs = F(above, 1000)
            i = u_r / rs * 1000
            p = u_r * u_r / rs
            g.update(ohms=ohms_text(above), current=fixed(i, 2), power=fixed(p, 3))
            if supply_range or vf_range or tolerance is not None:
                tt = (t or 0) / 100
                rmin, rmax = rs * (1 - tt), rs * (1 + tt)
                lo = u_low - v_high * length
                hi = u_high - v_low * length
                imin = lo / rmax * 1000 if lo > 0 else F(0)
                imax = hi / rmin * 1000 if hi > 0 else F(0)
                pmax = hi * hi / rmin if hi > 0 else F(0)
                g["worst"] = [fixed(rmin, 2), fixed(rmax, 2), fixed(imin, 2), fixed(imax, 2),
                              fixed(pmax, 3)]
                g["rating"] = rating(pmax, margin)
            else:
                g["rating"] = rating(p, margin)
            branches.append((count, length, i, p))
            out_groups.append(g)
        a = {"per_string": groups[0][1], "strings": k, "groups": out_groups}
        if len(branches) == len(groups):
            a["balance"] = balance(U, V, branches)
        arrangements.append(a)
    return {"arrangements": arrangements,
            "recommended": ks.index(rec_k) if rec_k is not None else None}


def cpp_plan(name, args, kwargs):
    result = plan(*args, **kwargs)
    lines = [f"// {name}: {args} {kwargs}"]
    rec = result["recommended"]
    lines.append(f"recommended {'none' if rec is None else rec}")
    for a in result["arrangements"]:
        head = f"{a['per_string']}x{a['strings']}"
        if "balance" in a:
            head += " " + " ".join(a["balance"])
        lines.append(head)
        for g in a["groups"]:
            text = f"  {g['count']}*{g['length']} {g['exact']}"
            if g.get("ohms") is None:
                text += " none"
            else:
                text += f" {g['ohms']} {g['current']} {g['power']} {g['rating'] or 'none'}"
                if "worst" in g:
                    text += " [" + " ".join(g["worst"]) + "]"
            lines.append(text)
    return lines


PLAN_CASES = [
    ("ten red LEDs on 9 V", ("9", "2.0", "20", 10), {}),
    ("ten white LEDs on 12 V with the preset's range", ("12", "3.2", "20", 10),
     {"vf_range": ("2.8", "3.6")}),
    ("24 V, 2.1 V, 15 mA, 30 LEDs in E12 with 5 %", ("24", "2.1", "15", 30),
     {"series": "E12", "tolerance": "5"}),
    ("one LED", ("5", "2.0", "20", 1), {}),
    ("a supply range", ("12", "2.0", "20", 7), {"supply_range": ("11", "13")}),
    ("48 V, 3.0 V, 350 mA, 100 LEDs, E96", ("48", "3.0", "350", 100), {"series": "E96"}),
    ("the headroom decides", ("5", "2.0", "20", 4), {"headroom": "3"}),
    ("no arrangement keeps 3.5 V", ("5", "2.0", "20", 4), {"headroom": "3.5"}),
    ("no string fits", ("3.5", "2.0", "20", 4), {"vf_range": ("1.8", "3.5")}),
    ("the recommended beyond the first six", ("230", "3.0", "20", 1000), {"headroom": "200"}),
    ("a 1 % tolerance, E192", ("9", "1.3", "40", 5), {"series": "E192", "tolerance": "1"}),
]


def main():
    for name, args, kwargs in PLAN_CASES:
        print("\n".join(cpp_plan(name, args, kwargs)))
        print()
    if suspicious:
        print("NEAR A ROUNDING BOUNDARY:", suspicious)


if __name__ == "__main__":
    main()
