#!/usr/bin/env python3
"""Writes src/maps/ContUS_Tables.inc and src/maps/Alaska_Tables.inc: the contour tables of the
basic wind speed maps, in map units.

The maps approximate ASCE 7-98 / ASCE 7-02 Figure 6-1 (basic wind speed). Each table keeps the
number of points, the layout and the coordinates that the lookups are built around (first and last
points, the complete quadrilaterals, the extents of every table); every other point is authored
here from control points in longitude and latitude (projected with projection.py) or in map units,
and resampled to the table's point count. The notes beside each table say where it comes from and
are copied into the generated file. Run only to regenerate the files:

    python3 tools/windmap/make_contours.py
"""
import argparse
import math
import os
import sys

import projection

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "src", "maps")


# --- geometry helpers -------------------------------------------------------------------------

def ll_us(lon, lat):
    return projection.us(lon, lat)


def ll_ak(lon, lat):
    return projection.alaska(lon, lat)


def length(pts):
    return sum(math.dist(a, b) for a, b in zip(pts, pts[1:]))


def at(pts, t):
    """The point at fraction t (0..1) of the polyline's length."""
    total = length(pts)
    goal = t * total
    run = 0.0
    for a, b in zip(pts, pts[1:]):
        d = math.dist(a, b)
        if run + d >= goal and d > 0:
            f = (goal - run) / d
            return (a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f)
        run += d
    return pts[-1]


def resample(pts, n):
    return [at(pts, i / (n - 1)) for i in range(n)]


def y_at_x(pts, x):
    """The largest y of the polyline over x (the polyline runs from west to east)."""
    best = None
    for a, b in zip(pts, pts[1:]):
        lo, hi = min(a[0], b[0]), max(a[0], b[0])
        if lo <= x <= hi and hi > lo:
            f = (x - a[0]) / (b[0] - a[0])
            y = a[1] + (b[1] - a[1]) * f
            best = y if best is None else max(best, y)
    if best is None:
        best = pts[0][1] if x < pts[0][0] else pts[-1][1]
    return best


def x_at_y(pts, y):
    for a, b in zip(pts, pts[1:]):
        lo, hi = min(a[1], b[1]), max(a[1], b[1])
        if lo <= y <= hi and hi > lo:
            f = (y - a[1]) / (b[1] - a[1])
            return a[0] + (b[0] - a[0]) * f
    return pts[0][0] if y < pts[0][1] else pts[-1][0]


def rint(pts):
    return [(int(round(x)), int(round(y))) for x, y in pts]


def nearest_fraction(pts, p):
    """The fraction of the polyline's length at its point nearest to p."""
    total = length(pts)
    best, best_d, run = 0.0, None, 0.0
    for a, b in zip(pts, pts[1:]):
        d = math.dist(a, b)
        if d > 0:
            f = ((p[0] - a[0]) * (b[0] - a[0]) + (p[1] - a[1]) * (b[1] - a[1])) / (d * d)
            f = min(1.0, max(0.0, f))
            q = (a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f)
            dist = math.dist(p, q)
            if best_d is None or dist < best_d:
                best, best_d = (run + f * d) / total, dist
        run += d
    return best


def rungs(a, b, n, nearest=True):
    """n rungs between the polylines a and b: equal steps along the longer one, each joined to
    the nearest point of the other (kept in order), the ends joined to the ends; or, with nearest
    False, the points at equal fractions of both lengths."""
    if not nearest:
        return [(at(a, i / (n - 1)), at(b, i / (n - 1))) for i in range(n)]
    swap = length(b) > length(a)
    long_, other = (b, a) if swap else (a, b)
    fr = [i / (n - 1) for i in range(n)]
    pts = [at(long_, f) for f in fr]
    params = [nearest_fraction(other, p) for p in pts]
    params[0], params[-1] = 0.0, 1.0
    gap = 0.35 / (n - 1)
    for i in range(1, n - 1):
        params[i] = min(max(params[i], params[i - 1] + gap), 1.0 - gap * (n - 1 - i))
    pairs = [(p, at(other, f)) for p, f in zip(pts, params)]
    return [(q, p) for p, q in pairs] if swap else pairs


def zigzag(rung_list):
    """A strip of stride 2: the rungs' ends alternate a, b, b, a, a, b, ..."""
    out = []
    for k, (pa, pb) in enumerate(rung_list):
        out += [pa, pb] if k % 2 == 0 else [pb, pa]
    return out


def strip(a, b, n, head=1, tail=1, nearest=True):
    """A strip of n rungs: the first `head` and the last `tail` rungs join the curves' own first
    and last points, the others are spread along the curves between."""
    first = [(a[i], b[i]) for i in range(head)]
    last = [(a[len(a) - tail + i], b[len(b) - tail + i]) for i in range(tail)]
    middle = rungs(a[head - 1:len(a) - tail + 1], b[head - 1:len(b) - tail + 1], n - head - tail + 2, nearest)[1:-1]
    return zigzag(first + middle + last)


def quads_between(a, b, n):
    """n separate quadrilaterals (stride 4) between the polylines a and b."""
    r = rungs(a, b, n + 1)
    out = []
    for k in range(n):
        out += [r[k][0], r[k][1], r[k + 1][1], r[k + 1][0]]
    return out


def convex(q):
    signs = set()
    for i in range(4):
        (x1, y1), (x2, y2), (x3, y3) = q[i], q[(i + 1) % 4], q[(i + 2) % 4]
        cross = (x2 - x1) * (y3 - y2) - (y2 - y1) * (x3 - x2)
        if cross != 0:
            signs.add(cross > 0)
    return len(signs) == 1


# --- a table ------------------------------------------------------------------------------------

class Table:
    def __init__(self, name, note, pts, *, first=None, last=None, extent=None, fixed=(), quads=None):
        """quads: the stride of the quadrilaterals to check for convexity (None for a line)."""
        pts = [tuple(p) for p in rint(pts)]
        fixed = dict(fixed)
        if first is not None:
            fixed[0] = first
        if last is not None:
            fixed[len(pts) - 1] = last
        for i, p in fixed.items():
            pts[i] = (int(round(p[0])), int(round(p[1])))
        if extent is not None:
            pts = honour_extent(pts, extent, set(fixed))
        self.name, self.note, self.pts, self.quads, self.extent = name, note, pts, quads, extent

    def check(self, count):
        problems = []
        if len(self.pts) != count:
            problems.append(f"{self.name}: {len(self.pts)} points, not {count}")
        if self.extent is not None:
            xs = [p[0] for p in self.pts]
            ys = [p[1] for p in self.pts]
            got = (min(xs), max(xs), min(ys), max(ys))
            if got != tuple(self.extent):
                problems.append(f"{self.name}: extent {got}, not {self.extent}")
        if self.quads:
            for i in range(0, len(self.pts) - 3, self.quads):
                if not convex(self.pts[i:i + 4]):
                    problems.append(f"{self.name}: quadrilateral at {i} not convex: {self.pts[i:i + 4]}")
        return problems


def honour_extent(pts, extent, fixed):
    """Keeps the points inside the extent and puts the outermost free point on each bound."""
    x0, x1, y0, y1 = extent
    pts = [(min(max(x, x0), x1), min(max(y, y0), y1)) for x, y in pts]
    for axis, bound, pick in ((0, x0, min), (0, x1, max), (1, y0, min), (1, y1, max)):
        values = [p[axis] for p in pts]
        if bound in values:
            continue
        free = [i for i in range(len(pts)) if i not in fixed]
        i = pick(free, key=lambda k: pts[k][axis])
        p = list(pts[i])
        p[axis] = bound
        pts[i] = tuple(p)
    return pts


def write(path, header, tables):
    with open(path, "w") as out:
        out.write(header)
        for t in tables:
            for line in t.note.strip().splitlines():
                out.write(f"// {line.strip()}\n" if line.strip() else "//\n")
            out.write(f"BRV_MAP_POINTS({t.name},\n")
            per_line = 8
            for i in range(0, len(t.pts), per_line):
                chunk = t.pts[i:i + per_line]
                out.write("    " + " ".join(f"{x}, {y}," for x, y in chunk) + "\n")
            out.write(")\n\n")


# --- continental US -----------------------------------------------------------------------------

def L(*pairs):
    """Control points in longitude, latitude."""
    return [ll_us(lon, lat) for lon, lat in pairs]


def M(*pairs):
    """Control points in map units."""
    return [tuple(map(float, p)) for p in pairs]


# The Florida peninsula, in map units: nested curves around the peninsula, each from its north-west
# (Gulf) end round the south to its east-coast end. Their ends and the first quadrilaterals are the
# coordinates the strip tables are built around; between them they follow Figure 6-1's Florida
# isotachs (100 mph across the north of the peninsula, 130 mph on the Gulf coast near Cedar Key and
# on the east coast near Daytona Beach, 140 mph round the south-west, 150 mph at the southern tip).
FL100 = M((1335, 856), (1349, 876), (1355, 892), (1360, 903), (1366, 906), (1370, 900), (1367, 891))
FL110 = M((1321, 866), (1336, 883), (1346, 905), (1355, 930), (1362, 947), (1372, 955), (1384, 948),
          (1393, 930), (1396, 908), (1388, 892), (1377, 881))
FL120 = M((1315, 870), (1326, 892), (1337, 913), (1344, 926), (1352, 950), (1362, 970), (1378, 982),
          (1396, 975), (1410, 948), (1412, 920), (1407, 900), (1404, 878), (1392, 868))
FL130 = M((1333, 940), (1350, 966), (1366, 980), (1379, 985), (1400, 992), (1412, 978), (1417, 955),
          (1416, 930), (1414, 912), (1418, 900), (1409, 893))
FL140 = M((1379, 1000), (1384, 1001), (1402, 1010), (1418, 1002), (1429, 982), (1432, 958), (1426, 944),
          (1421, 937), (1423, 918), (1424, 900))
FL150 = M((1395, 1019), (1416, 1019), (1436, 1005), (1447, 985), (1446, 960), (1438, 937))

# The isotachs. Each runs from the Mexican border in south Texas along the Gulf and the Atlantic
# coasts; the 90 to 120 mph lines to New England, the shorter ones along the stretches where
# Figure 6-1 draws them. Checked against the figure's speeds at places (tests/maps): from Charleston
# to Cape Lookout the 130 mph line runs along the coast with the 140 mph line just offshore and the
# 120, 110 and 100 mph lines about 10, 20 and 30 map units inland (map units from the coast at
# Savannah, Charleston, Myrtle Beach, Wilmington, Morehead City and Cape Hatteras); the 140 mph line
# runs along the Mississippi coast; on the Texas coast the 140 mph line keeps offshore (130 mph at
# the coast); the 90 and 100 mph lines pass inland of New York City.
LINE90 = (M((799, 998)) + L((-99.0, 28.4), (-98.6, 29.3), (-97.8, 30.2), (-96.5, 30.9), (-95.0, 31.3),
                             (-93.5, 31.6), (-92.0, 31.8), (-90.5, 32.0), (-89.0, 32.1), (-87.5, 32.0),
                             (-86.0, 31.8), (-85.0, 31.6))
          + M((1289, 760), (1302, 752))
          + L((-82.3, 32.6), (-81.2, 33.6), (-80.0, 34.6), (-78.8, 35.6), (-77.8, 36.7), (-77.0, 37.9),
              (-76.3, 39.2), (-75.6, 40.4), (-74.6, 41.5), (-73.0, 42.0), (-71.9, 42.8), (-71.1, 43.7),
              (-70.1, 44.6), (-68.8, 45.3))
          + M((1652, 230)))
LINE100 = (M((838, 1013)) + L((-98.3, 27.6), (-98.3, 28.7), (-97.6, 29.7), (-96.3, 30.4), (-94.8, 30.8),
                               (-92.5, 31.1), (-91.0, 31.2), (-89.5, 31.4), (-88.0, 31.5), (-86.5, 31.3),
                               (-85.3, 31.0))
           + M((1308, 832), (1335, 856), (1349, 876), (1355, 892), (1360, 903), (1366, 906), (1370, 900),
               (1367, 891), (1368, 880), (1362, 858), (1352, 834), (1338, 806))
           + M((1336, 772), (1371, 737), (1396, 701), (1426, 675), (1456, 650), (1462, 628))
           + L((-76.5, 37.5),
               (-75.9, 38.8), (-75.0, 39.9), (-74.4, 41.15), (-72.5, 41.6), (-71.4, 42.2), (-70.7, 43.1),
               (-69.6, 44.0), (-68.0, 44.6))
           + M((1664, 264)))
LINE110 = (M((861, 1021)) + L((-97.95, 27.0), (-98.0, 28.1), (-97.6, 29.0), (-96.9, 29.6), (-95.9, 30.1),
                               (-94.8, 30.4), (-93.6, 30.6),
                               (-92.2, 30.7), (-90.7, 30.8), (-89.3, 31.0), (-87.8, 31.1), (-86.3, 30.9),
                               (-84.8, 30.5))
           + FL110 + M((1376, 860), (1368, 835), (1361, 812))
           + M((1347, 778), (1378, 744), (1405, 708), (1432, 683), (1462, 655), (1480, 625))
           + L((-76.3, 36.6),
               (-75.6, 37.9), (-74.7, 39.2), (-73.6, 40.5), (-72.6, 41.6), (-71.6, 42.3))
           + M((1588, 338)))
LINE120 = (M((868, 1022)) + L((-97.75, 26.8), (-97.8, 27.8), (-97.5, 28.6), (-96.9, 29.1), (-96.0, 29.55),
                               (-95.1, 29.9), (-94.0, 30.1), (-93.3, 30.2),
                               (-91.9, 30.3), (-90.5, 30.4), (-89.1, 30.6), (-87.7, 30.9), (-86.3, 30.7),
                               (-84.9, 30.3))
           + FL120 + M((1385, 845), (1378, 820), (1366, 800))
           + M((1387, 751), (1413, 715), (1439, 690), (1472, 669))
           + L((-75.9, 35.9),
               (-75.4, 37.2), (-74.5, 38.6), (-73.4, 40.0), (-72.0, 40.8))
           + M((1627, 399)))
LINE130A = (M((877, 1034)) + L((-97.5, 26.6), (-97.6, 27.5), (-97.35, 28.2), (-96.8, 28.7), (-95.9, 29.15),
                                (-95.0, 29.55), (-94.2, 29.6), (-93.6, 29.6), (-92.8, 29.55),
                                (-92.2, 29.5)) + M((1060, 913), (1080, 905), (1095, 896))
            + L((-90.3, 30.25), (-89.3, 30.6), (-88.1, 30.9), (-86.8, 30.7),
                                (-85.4, 29.9), (-84.3, 29.9))
            + FL130[:-1] + M((1408, 893)))
LINE130B = M((1369, 814), (1393, 756), (1419, 719), (1443, 696), (1476, 673), (1500, 641), (1524, 625),
             (1535, 613), (1544, 604))
LINE140A = M((885, 1025)) + L((-97.3, 26.5), (-97.3, 27.2), (-97.15, 27.8), (-96.3, 28.05), (-95.2, 28.25),
                              (-94.8, 28.95)) + M((997, 907))
LINE140B = M((1081, 916), (1096, 907), (1110, 900), (1124, 872), (1138, 863), (1151, 861), (1165, 861),
             (1180, 866), (1195, 872), (1211, 877), (1226, 882), (1241, 887), (1254, 892), (1266, 897),
             (1275, 900))
LINE140C = M((1427, 780), (1430, 729), (1451, 705), (1481, 680), (1506, 658), (1536, 657))
LINE150 = M((1106, 923), (1114, 914), (1121, 905), (1129, 897), (1137, 889), (1145, 881), (1153, 873),
            (1160, 867), (1166, 865), (1171, 867), (1176, 872))

# The 85 mph west-coast zone: its inland edge (the 85 mph line of Figure 6-1, from the Canadian
# border east of the Cascades down through eastern Oregon (round the three boxes of Zone85Quads)
# and Nevada to the Mexican border in Arizona) and the coast, a little offshore.
ZONE85_INLAND = (M((308, 109)) + L((-119.4, 48.0), (-118.0, 47.0)) + M((390, 240), (404, 300), (405, 335),
                                                                       (388, 392))
                 + L((-117.9, 40.0), (-117.0, 38.5),
                                  (-116.0, 37.0), (-115.0, 35.7), (-114.1, 34.4), (-113.3, 33.2))
                 + M((440, 727)))
ZONE85_COAST = (L((-125.2, 48.9), (-124.9, 47.5), (-124.5, 46.2), (-124.5, 44.6), (-124.9, 43.0),
                  (-124.7, 41.7), (-124.8, 40.4), (-124.1, 39.3), (-123.5, 38.2), (-122.8, 37.5),
                  (-122.3, 36.6), (-121.8, 35.7), (-120.9, 34.9), (-120.6, 34.3), (-119.3, 34.0),
                  (-118.6, 33.7), (-117.6, 33.0))
                + M((299, 718)))

# The Canadian border (a little north of it) and the Mexican border (a little south of it), the
# limits of the 90 mph interior.
CANADA = L((-117.0, 49.1), (-110.0, 49.1), (-104.0, 49.1), (-97.2, 49.1), (-95.2, 49.5), (-93.0, 48.7),
           (-89.4, 48.1), (-87.0, 48.2), (-84.7, 46.7), (-83.5, 46.1), (-82.5, 45.4), (-82.3, 43.1),
           (-83.1, 42.0), (-81.0, 42.2), (-79.0, 42.7), (-79.0, 43.5), (-76.3, 43.6), (-75.0, 45.1),
           (-71.5, 45.1), (-70.7, 45.6), (-70.1, 46.6), (-69.2, 47.5), (-68.3, 47.5), (-67.6, 47.1),
           (-67.6, 45.6))
MEXICO = L((-117.2, 32.4), (-114.7, 32.6), (-111.0, 31.2), (-108.2, 31.2), (-108.2, 31.7), (-106.5, 31.7),
           (-104.9, 30.5), (-104.5, 29.5), (-103.2, 28.9), (-102.4, 29.7), (-101.4, 29.7), (-100.3, 28.2),
           (-99.5, 27.4))


def us_tables():
    t = []
    note = ("Isotach {v} mph (Figure 6-1), {n} points from south Texas along the Gulf and Atlantic coasts{end}.\n"
            "First and last point and extent as the lookup expects; the points between traced on\n"
            "the state outline ({how}).")
    t.append(Table("Line90", note.format(v=90, n=83, end=" to Maine", how="inland of the 100 mph line; a tongue "
                   "reaching into north Florida"), resample(LINE90, 83), first=(799, 998), last=(1652, 230),
                   extent=(799, 1652, 230, 998)))
    t.append(Table("Line100", note.format(v=100, n=90, end=" to Maine", how="round the 100 mph region of north "
                   "Florida"), resample(LINE100, 90), first=(838, 1013),
                   last=(1664, 264), extent=(838, 1664, 264, 1013)))
    t.append(Table("Line110", note.format(v=110, n=73, end=" to Massachusetts", how="round the Florida "
                   "peninsula with the 110 mph curve of the strips"), resample(LINE110, 73), first=(861, 1021),
                   last=(1588, 338), extent=(858, 1588, 338, 1021)))
    t.append(Table("Line120", note.format(v=120, n=84, end=" to Cape Cod", how="round the Florida peninsula "
                   "with the 120 mph curve of the strips"), resample(LINE120, 84), first=(868, 1022),
                   last=(1627, 399), extent=(867, 1627, 399, 1022)))
    t.append(Table("Line130A", note.format(v=130, n=54, end=" to the Florida east coast", how="along the Gulf "
                   "coast and across south Florida with the 130 mph curve of the strips"), resample(LINE130A, 54),
                   first=(877, 1034), last=(1408, 893), extent=(876, 1425, 850, 1034)))
    for name, pts, n, where in (("Line130B", LINE130B, 12, "the Atlantic coast from Georgia to Virginia"),
                                ("Line140A", LINE140A, 9, "the Texas coast"),
                                ("Line140B", LINE140B, 15, "the coast from Louisiana to the Florida panhandle"),
                                ("Line140C", LINE140C, 9, "the Carolina coast, offshore, to Cape Hatteras"),
                                ("Line150", LINE150, 11, "the Mississippi delta to Mobile Bay")):
        v = name[4:7]
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        ext = {"Line130B": (1369, 1544, 604, 814), "Line140A": (885, 997, 907, 1025),
               "Line140B": (1081, 1275, 861, 916), "Line140C": (1427, 1536, 657, 780),
               "Line150": (1106, 1176, 865, 923)}[name]
        t.append(Table(name, f"Isotach {v} mph (Figure 6-1), {n} points along {where}. First and last point\n"
                             f"and extent as the lookup expects; the points between traced on the state outline.",
                       resample(pts, n), first=pts[0], last=pts[-1], extent=ext))
        assert (min(xs), max(xs), min(ys), max(ys)) == ext, name

    # Florida strips.
    t.append(Table("Strip90to100", "The 90-100 mph strip at the tip of the tongue of lower speeds in north Florida,\n"
                   "one quadrilateral (the side (1302, 752)-(1289, 760) on the 90 mph line, the side\n"
                   "(1308, 832)-(1338, 806) on the 100 mph line), as the lookup expects.",
                   M((1289, 760), (1308, 832), (1338, 806), (1302, 752)), quads=4))
    strips = (("Strip100to110", FL100, FL110, 16, (1335, 856), (1367, 891), (1321, 1396, 856, 953),
               {1: (1321, 866), 2: (1336, 883), 3: (1349, 876)}, 2, 1),
              ("Strip110to120", FL110, FL120, 26, (1321, 866), (1377, 881), (1315, 1412, 866, 983), {}, 1, 1),
              ("Strip120to130", FL120[3:], FL130, 19, (1344, 926), (1409, 893), (1333, 1426, 868, 1002), {}, 1, 2),
              ("Strip130to140", FL130[3:], FL140, 17, (1379, 985), (1424, 900), (1379, 1432, 893, 1012), {}, 1, 1),
              ("Strip140to150", FL140[1:8], FL150, 16, (1384, 1001), (1421, 937), (1384, 1447, 937, 1019), {}, 1, 1))
    for name, a, b, n, first, last, ext, fixed, head, tail in strips:
        lo, hi = name[5:].split("to")
        for nearest in (True, False):  # the rung layout whose cells are all convex
            pts = strip(a, b, n, head, tail, nearest)
            trial = Table(name, "", pts, first=first, last=last, extent=ext, fixed=fixed, quads=2)
            if not trial.check(len(pts)):
                break
        t.append(Table(name, f"The {lo}-{hi} mph strip of the Florida peninsula: {n} rungs between the {lo} and the\n"
                             f"{hi} mph curves (the curves at the top of the Florida section of the generator).\n"
                             f"First and last point, extent{' and the first quadrilateral' if fixed else ''} as the "
                             f"lookup expects.", pts, first=first, last=last, extent=ext, fixed=fixed, quads=2))

    # Special wind regions (Figure 6-1 shades them; speeds there come from local data).
    regions = (
        ("Glacier and the Lewis Range, Montana", L((-114.2, 48.9), (-113.5, 47.6)), L((-113.3, 48.9), (-112.7, 47.7)), 3),
        ("Rocky Mountain Front, Montana", L((-112.8, 47.3), (-111.3, 45.4)), L((-112.1, 47.4), (-110.5, 45.6)), 3),
        ("central Idaho mountains", L((-115.8, 46.2), (-115.2, 44.0)), L((-114.9, 46.0), (-114.2, 44.1)), 3),
        ("Yellowstone, Absaroka and Teton ranges, Wyoming", L((-111.0, 45.0), (-110.8, 43.0)),
         L((-109.8, 45.0), (-109.5, 43.2)), 3),
        ("Wind River Range to the Laramie Mountains, Wyoming", L((-109.5, 42.9), (-105.8, 41.1)),
         L((-108.8, 43.3), (-105.2, 41.6)), 5),
        ("Colorado Front Range", L((-106.0, 40.9), (-105.6, 37.3)), L((-105.2, 40.9), (-104.9, 37.4)), 5),
        ("Sangre de Cristo Mountains, New Mexico", L((-105.9, 37.0), (-105.6, 35.6)), L((-105.3, 37.0), (-105.1, 35.7)), 2),
        ("Wasatch Range, Utah", L((-112.0, 41.9), (-111.8, 40.0)), L((-111.5, 41.9), (-111.3, 40.0)), 2),
        ("mountain passes of southern California", L((-118.6, 34.6), (-116.2, 33.3)), L((-118.2, 34.9), (-115.9, 33.6)), 3),
        ("White Mountains, New Hampshire", L((-72.3, 44.6), (-72.1, 43.9)), L((-71.75, 44.6), (-71.6, 44.0)), 2),
        ("Appalachian Mountains from West Virginia to north Georgia",
         L((-80.5, 38.8), (-81.8, 36.8), (-83.6, 35.3), (-84.9, 34.3)),
         L((-79.7, 38.6), (-81.0, 36.5), (-82.6, 35.0), (-84.0, 34.4)), 10),
        ("Guadalupe Mountains, Texas and New Mexico", L((-105.0, 32.6), (-104.9, 31.75)),
         L((-104.5, 32.6), (-104.5, 31.85)), 1),
        ("North Cascades, Washington", L((-121.6, 49.0), (-121.4, 48.4)), L((-120.8, 49.0), (-120.7, 48.4)), 1),
        ("Columbia River Gorge, Oregon and Washington", L((-122.3, 45.52), (-120.6, 45.6)),
         L((-122.3, 45.78), (-120.6, 45.85)), 5),
        ("Cascade Range, Oregon", L((-122.1, 45.1), (-122.3, 42.3)), L((-121.5, 45.1), (-121.7, 42.3)), 4),
        ("Klamath Mountains and the south Oregon coast", L((-123.6, 42.9)), L((-123.0, 42.9)), 1),
    )
    pts, names = [], []
    for name, a, b, n in regions:
        if len(a) == 1:  # the last box: built round its given corner (212, 328)
            q = [a[0], b[0], (212 + 30, 328 + 8), (212, 328)]
            pts += q
        else:
            pts += quads_between(a, b, n)
        names.append(f"{name} ({n})")
    assert len(pts) == 212, len(pts)
    t.append(Table("SpecialRegionQuads", "Special wind regions (shaded in Figure 6-1), 53 quadrilaterals of\n"
                   "stride 4: " + ";\n".join(names) + ".\nFirst and last point and extent as the lookup expects; "
                   "outlines approximate.", pts, first=(486, 156), last=(212, 328), extent=(198, 1553, 117, 801),
                   quads=4))

    zone85 = zigzag(rungs(ZONE85_INLAND, ZONE85_COAST, 47))
    t.append(Table("Zone85Strip", "The 85 mph west-coast zone of Figure 6-1 as a strip of 47 rungs between its inland\n"
                   "edge (line a, the 85 mph line, from the Canadian border east of the Cascades through\n"
                   "eastern Oregon and Nevada to the Mexican border in Arizona) and the coast a little\n"
                   "offshore (line b). First and last point and extent as the lookup expects.", zone85,
                   first=(308, 109), last=(299, 718), extent=(177, 440, 109, 727), quads=2))
    t.append(Table("Zone85Quads", "Three quadrilaterals inside the 85 mph zone (Oregon and Washington) that fill\n"
                   "the strip's gaps. First and last point and extent as the lookup expects.",
                   M((382, 388), (402, 330), (330, 300), (300, 370),
                     (330, 300), (385, 240), (320, 200), (280, 260),
                     (330, 230), (270, 235), (264, 138), (308, 158)), extent=(264, 402, 138, 388), quads=4))

    t.append(Table("Zone90Quads", "The 90 mph interior, 77 quadrilaterals: 17 horizontal bands from the 85 mph\n"
                   "line eastwards, then 60 vertical bands from the Canadian border down to the Mexican\n"
                   "border or to the 90 mph isotach (each a little past the line, which the isotach\n"
                   "steps answer first). First and last point and extent as the lookup expects.",
                   interior(resample(LINE90, 83)), first=(437, 145), last=(1622, 273), extent=(243, 1650, 145, 1011),
                   quads=4))
    t.append(Table("Zone100Quads", "The 100 mph region of north Florida inside the 100 mph line, five quadrilaterals.\n"
                   "First and last point and extent as the lookup expects.",
                   M((1337, 806), (1308, 832), (1335, 856), (1352, 834),
                     (1352, 834), (1335, 856), (1349, 876), (1362, 858),
                     (1362, 858), (1349, 876), (1356, 893), (1368, 880),
                     (1337, 806), (1322, 800), (1308, 832), (1320, 825),
                     (1356, 893), (1364, 908), (1368, 899), (1363, 890)), extent=(1308, 1368, 800, 908), quads=4))
    t.append(Table("Zone150Quad", "The 150 mph southern tip of Florida and the Keys, one quadrilateral, as the lookup\n"
                   "expects.", M((1391, 1013), (1437, 1002), (1420, 1052), (1369, 1049)), quads=4))
    return t


def interior(line90):
    west_rows, east_cols = 17, 60
    pts = []
    # West: horizontal bands between the 85 mph line (less a little) and x 470.
    inland = [tuple(p) for p in resample(ZONE85_INLAND, 200)]
    y0, y1 = 145.0, 790.0
    for k in range(west_rows):
        ya = y0 + (y1 - y0) * k / west_rows
        yb = y0 + (y1 - y0) * (k + 1) / west_rows
        xa = max(243.0, min(x_at_y(inland, y) for y in (ya, (ya + yb) / 2, yb)) - 20)
        xb = max(243.0, min(x_at_y(inland, y) for y in (ya, (ya + yb) / 2, yb)) - 20)
        pts += [(470.0, ya), (xa, ya), (xb, yb), (470.0, yb)]
    # East: vertical bands from x 440 to 1650; a band edge at x 799 where the 90 mph line begins.
    edges = [440 + (799 - 440) * i / 17 for i in range(17)] + \
            [799 + (1650 - 799) * i / 43 for i in range(44)]

    def top(x):
        return max(145.0, y_at_x_top(CANADA, x) - 4)

    def bottom(x):
        if x < 799:
            return y_at_x(MEXICO, x) + 5
        return min(1011.0, y_at_x(line90, x) + 6)

    for xa, xb in zip(edges, edges[1:]):
        pts += [(xa, top(xa)), (xb, top(xb)), (xb, bottom(xb - 0.01 if xb == 799 else xb)), (xa, bottom(xa))]
    pts[0] = (437, 145)
    assert len(pts) == 308, len(pts)
    return pts


def y_at_x_top(pts, x):
    best = None
    for a, b in zip(pts, pts[1:]):
        lo, hi = min(a[0], b[0]), max(a[0], b[0])
        if lo <= x <= hi and hi > lo:
            y = a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0])
            best = y if best is None else min(best, y)
    return best if best is not None else (pts[0][1] if x < pts[0][0] else pts[-1][1])


US_COUNTS = {"Line90": 83, "Line100": 90, "Line110": 73, "Line120": 84, "Line130A": 54, "Line130B": 12,
             "Line140A": 9, "Line140B": 15, "Line140C": 9, "Line150": 11, "Strip90to100": 4, "Strip100to110": 32,
             "Strip110to120": 52, "Strip120to130": 38, "Strip130to140": 34, "Strip140to150": 32,
             "SpecialRegionQuads": 212, "Zone85Strip": 94, "Zone85Quads": 12, "Zone90Quads": 308,
             "Zone100Quads": 20, "Zone150Quad": 4}


# --- Alaska -------------------------------------------------------------------------------------
# Map units throughout. The isotach curves run from the north (near the Canadian border) west along
# the Arctic coast, south along the west side and east along the south side of the interior; the
# 100 to 120 mph curves go on along the south-east arm. Figure 6-1 (Alaska): 90 mph in the
# interior, rising to 110-120 mph on the Arctic coast, 130 mph on the Bering Sea coast, the Alaska
# Peninsula and the Aleutians, 100 to 120 mph along the south-east.

AK90 = M((640, 217), (581, 215), (520, 214), (455, 216), (447, 240), (443, 290), (437, 340), (432, 395),
         (470, 403), (540, 416), (610, 430), (667, 440))
AK100 = M((637, 193), (581, 191), (520, 190), (460, 192), (425, 210), (410, 260), (405, 320), (405, 380),
          (415, 420), (460, 438), (530, 450), (600, 464), (659, 476), (690, 492), (719, 507), (765, 530),
          (809, 552), (850, 570), (883, 582))
AK110 = M((639, 167), (581, 167), (541, 166), (480, 168), (430, 178), (400, 205), (385, 260), (380, 320),
          (380, 380), (388, 425), (420, 455), (470, 468), (540, 478), (600, 484), (650, 490), (690, 508),
          (720, 528), (770, 555), (820, 580), (850, 597), (873, 610))
AK120 = M((553, 143), (541, 142), (500, 143), (465, 146), (430, 155), (395, 168), (365, 192), (342, 224),
          (348, 239), (345, 280), (342, 330), (340, 380), (345, 430), (370, 462), (420, 478), (480, 485),
          (560, 492), (610, 496), (650, 498), (690, 530), (740, 565), (790, 600), (830, 640), (845, 652),
          (860, 666))
AK130 = M((293, 234), (292, 250), (288, 300), (283, 350), (279, 400), (280, 440), (295, 480), (330, 510),
          (375, 535), (425, 552), (470, 555), (500, 548), (560, 535), (610, 525), (644, 518))




def ak_tables():
    t = []
    strips = (("Strip90to100", AK90, AK100[:AK100.index((659.0, 476.0)) + 1], 43, (667, 440), (659, 476)),
              ("Strip100to110", AK100, AK110, 50, (873, 610), (883, 582)),
              ("Strip110to120", AK110[1:], AK120, 50, (860, 666), (873, 610)),
              ("Strip120to130", AK120[7:AK120.index((650.0, 498.0)) + 1], AK130, 31, (650, 498), (644, 518)))
    for name, a, b, n, pen, last in strips:
        lo, hi = name[5:].split("to")
        pts = strip(a, b, n, 2)
        pts[-2], pts[-1] = pen, last
        t.append(Table(name, f"The {lo}-{hi} mph strip: {n} rungs between the {lo} and {hi} mph isotachs of Figure 6-1\n"
                             f"(the Alaska curves of the generator). The first two rungs and the last two points\n"
                             f"as the lookup expects.", pts, quads=2))
    t.append(Table("Box90", "The 90 mph interior inside the innermost isotach, as the lookup expects.",
                   M((639, 211), (449, 211), (428, 398), (667, 445)), quads=4))
    t.append(Table("Box110", "A small 110 mph box on the Arctic coast east of the 110-120 mph strip, as the\n"
                   "lookup expects.", M((591, 169), (596, 161), (609, 161), (611, 170)), quads=4))
    t.append(Table("Box120", "120 mph outside the 120 mph isotach: three boxes on the Arctic coast (Barrow, the\n"
                   "coast to Point Lay) and three on the outer coast of the south-east arm. First and last\n"
                   "box as the lookup expects.",
                   M((454, 113), (447, 123), (458, 132), (466, 118),
                     (405, 138), (398, 155), (428, 152), (436, 133),
                     (330, 180), (282, 198), (300, 234), (345, 222),
                     (700, 545), (690, 560), (725, 585), (738, 568),
                     (745, 575), (735, 595), (778, 622), (790, 605),
                     (807, 601), (797, 620), (819, 660), (844, 644)), quads=4))
    west_a = M((265, 259), (232, 290), (214, 340), (212, 400), (218, 450), (226, 500), (240, 545), (275, 575),
               (320, 580))
    west_b = M((297, 254), (312, 301), (300, 360), (292, 420), (298, 460), (322, 495), (350, 520), (375, 535),
               (395, 545))
    west = quads_between(west_a, west_b, 7)
    west[0:4] = [(265, 259), (297, 254), (312, 301), (289, 318)]
    kodiak = M((400, 565), (470, 560), (468, 620), (402, 622))
    chain_a = M((99, 680), (150, 674), (200, 664), (240, 648), (275, 628), (310, 608), (345, 598), (380, 596),
                (410, 590))
    chain_b = M((99, 660), (150, 650), (195, 636), (235, 620), (270, 600), (300, 580), (325, 563), (345, 552),
                (357, 558))
    chain = quads_between(chain_a, chain_b, 12)
    chain[-4:] = [(410, 590), (357, 558), (361, 553), (424, 581)]
    t.append(Table("Box130", "130 mph outside the 130 mph isotach: seven boxes along the Bering Sea coast from\n"
                   "Kotzebue Sound to Bristol Bay, one round Kodiak Island, then twelve along the Aleutians\n"
                   "and the Alaska Peninsula from Unalaska to the peninsula's base. First and last box as the\n"
                   "lookup expects.", west + kodiak + chain, quads=4))
    t.append(Table("Box100", "100 mph north of the south-east arm (round Skagway and Juneau), as the lookup\n"
                   "expects.", M((719, 507), (744, 484), (789, 529), (809, 552)), quads=4))
    return t


AK_COUNTS = {"Strip90to100": 86, "Strip100to110": 100, "Strip110to120": 100, "Strip120to130": 62, "Box90": 4,
             "Box110": 4, "Box120": 24, "Box130": 80, "Box100": 4}


HEADER = """// Contour tables of the {what} basic wind speed map, in map units ({w} x {h}, x to the right,
// y downwards). Generated by tools/windmap/make_contours.py; edit the generator, not this file.
// The tables approximate ASCE 7-98 / ASCE 7-02 Figure 6-1 and are a convenience: the engineer
// confirms the speed against the standard's figure and local requirements. Each table keeps the
// point count, layout and the coordinates the lookup is built around; the notes say where the
// other points come from.
// BRV_MAP_POINTS(name, x0, y0, x1, y1, ...)

"""


def main():
    # Nothing but --help is taken: any other argument is refused before a file is written.
    argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter).parse_args()
    problems = []
    us = us_tables()
    for tab in us:
        problems += tab.check(US_COUNTS[tab.name])
    ak = ak_tables()
    for tab in ak:
        problems += tab.check(AK_COUNTS[tab.name])
    for p in problems:
        print("problem:", p)
    write(os.path.join(OUT, "ContUS_Tables.inc"), HEADER.format(what="continental-US", w=1800, h=1200), us)
    write(os.path.join(OUT, "Alaska_Tables.inc"), HEADER.format(what="Alaska", w=1000, h=836), ak)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
