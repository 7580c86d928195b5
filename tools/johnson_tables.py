#!/usr/bin/env python3
"""Makes the tables of the library's 92-solid catalogue (solid/library_johnson_tables.cpp) and the
constant entries they add to solid/library_constants.cpp.

Every solid of the catalogue is convex, so its faces are the facets of the convex hull of its
vertices. The vertices come from exact constructions at edge 1, computed to 60 digits: pyramids,
cupolas and rotundas over regular polygons with the axis on z, elongation by a prism between
z = -1/2 and z = 1/2, gyroelongation by an antiprism, augmentation by pyramids and cupolas on the
faces of the Platonic and Archimedean tables, diminishing and gyration of their caps; the seven
solids with no closed form solve their edge equations in a symmetric parametrisation by Newton's
method. The tables of the regular and semi-regular solids are read back from their sources, so
the solids that share them see the same vertices.

Run from the source root: python3 tools/johnson_tables.py
It rewrites the Johnson block of library_constants.cpp and the whole library_johnson_tables.cpp.
"""
import re
import sys
import textwrap
from itertools import combinations

import mpmath as mp
from mpmath import mpf, sqrt, cos, sin, pi

mp.mp.dps = 60
ROOT = sys.argv[1] if len(sys.argv) > 1 else '.'
FIRST_ENTRY, LAST_ENTRY = 61, 259
PHI = (1 + sqrt(5)) / 2
HALF = mpf(1) / 2


# ---------------------------------------------------------------- the tables already there

def read_constants():
    text = open(f'{ROOT}/solid/library_constants.cpp').read()
    values = {}
    for index, value in re.findall(r't\[(\d+)\] = ([0-9.]+)L;', text):
        if int(index) < FIRST_ENTRY:  # the entries of the regular and semi-regular solids
            values[int(index)] = mpf(value)
    return values


def read_vertex_table(path, name):
    text = open(f'{ROOT}/{path}').read()
    body = re.search(r'k' + name + r'Vertices\[\] = \{(.*?)\};', text, re.S).group(1)
    body = re.sub(r'//[^\n]*', '', body)
    words = [int(w) for w in re.findall(r'-?\d+', body)]
    return words


CONSTANTS = read_constants()


def value_of(word):
    v = CONSTANTS[abs(word)]
    return -v if word < 0 else v


def table_points(words):
    return [tuple(value_of(w) for w in words[1 + 3 * i: 4 + 3 * i]) for i in range((len(words) - 1) // 3)]


SHARED = {
    'Icosahedron': ('solid/library_platonic_tables.cpp', 'PlatonicLibrarySolids()[4].vertexTable'),
    'Dodecahedron': ('solid/library_platonic_tables.cpp', 'PlatonicLibrarySolids()[3].vertexTable'),
    'Icosidodecahedron': ('solid/library_archimedean_tables.cpp', 'ArchimedeanLibrarySolids()[1].vertexTable'),
    'Rhombicosidodecahedron': ('solid/library_archimedean_tables.cpp', 'ArchimedeanLibrarySolids()[3].vertexTable'),
    'TruncatedDodecahedron': ('solid/library_archimedean_tables.cpp', None),
    'TruncatedCube': ('solid/library_archimedean_tables.cpp', None),
    'TruncatedTetrahedron': ('solid/library_archimedean_tables.cpp', None),
    'Rhombicuboctahedron': ('solid/library_archimedean_tables.cpp', 'ArchimedeanLibrarySolids()[12].vertexTable'),
}
BASE = {name: table_points(read_vertex_table(path, name)) for name, (path, _) in SHARED.items()}


# ---------------------------------------------------------------- vector helpers

def add(a, b): return tuple(x + y for x, y in zip(a, b))
def sub(a, b): return tuple(x - y for x, y in zip(a, b))
def mul(s, a): return tuple(s * x for x in a)
def dot(a, b): return sum(x * y for x, y in zip(a, b))
def cross(a, b): return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
def norm(a): return sqrt(dot(a, a))
def unit(a): return mul(1 / norm(a), a)
def dist(a, b): return norm(sub(a, b))
def centroid(ps): return mul(mpf(1) / len(ps), tuple(sum(p[k] for p in ps) for k in range(3)))


def rotate(p, axis, angle):
    """p turned by angle about the unit axis through the origin (Rodrigues)."""
    c, s = cos(angle), sin(angle)
    return add(add(mul(c, p), mul(s, cross(axis, p))), mul(dot(axis, p) * (1 - c), axis))


def deg(d): return mpf(d) * pi / 180


# ---------------------------------------------------------------- regular polygons and caps

def circumradius(n): return 1 / (2 * sin(pi / n))
def inradius(n): return 1 / (2 * mp.tan(pi / n))


def polygon(n, z, phase):
    """The unit-edge n-gon in the plane at height z, a vertex at the angle phase (degrees)."""
    r = circumradius(n)
    return [(r * cos(deg(phase) + 2 * pi * k / n), r * sin(deg(phase) + 2 * pi * k / n), mpf(z)) for k in range(n)]


def pyramid_height(n): return sqrt(1 - circumradius(n) ** 2)


def cupola_height(n):
    """The n-gon above the 2n-gon: a square spans the two parallel edges."""
    return sqrt(1 - (inradius(2 * n) - inradius(n)) ** 2)


def antiprism_height(n): return sqrt(1 - 1 / (4 * cos(pi / (2 * n)) ** 2))


# Base polygon phases, chosen so that coordinates repeat across the family: the hexagon and the
# decagon have a vertex on +x, the octagon is the rhombicuboctahedron's.
BASE_PHASE = {6: 0, 8: 22.5, 10: 0}


def apex(n, z, up):
    return [(mpf(0), mpf(0), z + (pyramid_height(n) if up else -pyramid_height(n)))]


def cupola_top(n, z, up, gyro=False):
    """The n-gon of a cupola standing on the 2n-gon at height z (the 2n-gon with BASE_PHASE)."""
    phase = BASE_PHASE[2 * n] + 180 / (2 * n)  # above the middle of a base edge
    if gyro:
        phase += 180 / n
    h = cupola_height(n)
    return polygon(n, z + (h if up else -h), phase)


def rotunda_cap(z, up, gyro=False):
    """The pentagonal rotunda on the decagon at height z: the top half of the icosidodecahedron."""
    top = [p for p in BASE['Icosidodecahedron'] if p[2] > mpf('1e-40')]
    out = []
    for p in top:
        q = p
        if gyro:
            q = rotate(q, (0, 0, 1), pi / 5)
        out.append((q[0], q[1], z + q[2] if up else z - q[2]))
    return out


def prism(n, phase, z0, z1):
    return polygon(n, z0, phase) + polygon(n, z1, phase)


# ---------------------------------------------------------------- the solids built by layers

def cap(kind, n, z, up, gyro=False):
    if kind == 'pyramid':
        return apex(n, z, up)
    if kind == 'cupola':
        return cupola_top(n, z, up, gyro)
    return rotunda_cap(z, up, gyro)


def base_polygon(kind, n):
    """The polygon a cap stands on, with its phase."""
    if kind == 'pyramid':
        return n, {3: 90, 4: 45, 5: 18}[n]
    return 2 * n, BASE_PHASE[2 * n]


def capped(kind, n):
    m, phase = base_polygon(kind, n)
    return polygon(m, 0, phase) + cap(kind, n, 0, True)


def elongated(kind, n, bottom=None, gyro=False):
    """A prism from z = -1/2 to z = 1/2 with a cap on top, and on the bottom when asked."""
    m, phase = base_polygon(kind, n)
    pts = prism(m, phase, HALF, -HALF) + cap(kind, n, HALF, True)
    if bottom:
        pts += cap(bottom, n, -HALF, False, gyro)
    return pts


def gyroelongated(kind, n, bottom=None):
    """An antiprism about z = 0 with a cap on top, and on the bottom when asked; the bottom cap
    stands on the antiprism's lower polygon, turned with it."""
    m, phase = base_polygon(kind, n)
    h = antiprism_height(m) / 2
    pts = polygon(m, h, phase) + polygon(m, -h, phase + 180 / m) + cap(kind, n, h, True)
    if bottom:
        pts += [rotate(p, (0, 0, 1), pi / m) for p in cap(bottom, n, -h, False)]
    return pts


def bicapped(top, bottom, n, gyro):
    m, phase = base_polygon(top, n)
    return polygon(m, 0, phase) + cap(top, n, 0, True) + cap(bottom, n, 0, False, gyro)


# ---------------------------------------------------------------- augmentation and diminishing

def normal_of(points, face):
    c = centroid([points[i] for i in face])
    n = (0, 0, 0)
    for a, b in zip(face, face[1:] + face[:1]):
        n = add(n, cross(sub(points[a], c), sub(points[b], c)))
    return unit(n)


def augment(points, face, kind):
    """The pyramid (on a triangle, square or pentagon) or cupola (on a hexagon, octagon or
    decagon) standing on the face of the hull of the points. A cupola can stand two ways, turned by
    one edge; the one that keeps the solid convex without merging faces is taken."""
    fp = [points[i] for i in face]
    c = centroid(fp)
    nrm = normal_of(points, face)
    k = len(face)
    if kind == 'pyramid':
        return [add(c, mul(pyramid_height(k), nrm))]
    n = k // 2
    before = len(hull_faces(points))
    for parity in (0, 1):
        top = []
        for a in range(parity, k, 2):
            radial = unit(sub(mul(HALF, add(fp[a], fp[(a + 1) % k])), c))
            top.append(add(add(c, mul(circumradius(n), radial)), mul(cupola_height(n), nrm)))
        faces = hull_faces(points + top)
        corners = {v for f in faces for v in f}
        if len(corners) == len(points) + n and len(faces) == before - 1 + 2 * n + 1:
            return top
    raise RuntimeError('no convex cupola on the face')


# ---------------------------------------------------------------- convex hull (small sets)

def hull_faces(points):
    """Facets of the convex hull: the vertex lists of the supporting planes, counter-clockwise from
    outside. Every facet holds an edge of length 1, which is where the search starts."""
    fl = [tuple(float(x) for x in p) for p in points]
    n = len(points)
    eps = 1e-9
    found = {}
    for i, j in combinations(range(n), 2):
        d = sum((fl[i][k] - fl[j][k]) ** 2 for k in range(3))
        if abs(d - 1) > 1e-6:
            continue
        for k in range(n):
            if k in (i, j):
                continue
            a, b, c = fl[i], fl[j], fl[k]
            u = [b[m] - a[m] for m in range(3)]
            v = [c[m] - a[m] for m in range(3)]
            nn = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
            ln = sum(x * x for x in nn) ** 0.5
            if ln < 1e-9:
                continue
            nn = [x / ln for x in nn]
            off = sum(nn[m] * a[m] for m in range(3))
            side = [sum(nn[m] * fl[q][m] for m in range(3)) - off for q in range(n)]
            if all(s <= eps for s in side):
                pass
            elif all(s >= -eps for s in side):
                nn = [-x for x in nn]
                off = -off
                side = [-s for s in side]
            else:
                continue
            members = tuple(sorted(q for q in range(n) if abs(side[q]) <= eps))
            found[members] = nn
    faces = []
    for members, nn in found.items():
        c = centroid([points[q] for q in members])
        nrm = tuple(mpf(x) for x in nn)
        ref = unit(sub(points[members[0]], c))
        other = cross(nrm, ref)
        ang = {q: mp.atan2(dot(sub(points[q], c), other), dot(sub(points[q], c), ref)) % (2 * pi) for q in members}
        cyc = sorted(members, key=lambda q: ang[q])
        start = cyc.index(min(cyc))
        faces.append(cyc[start:] + cyc[:start])
    return faces


# ---------------------------------------------------------------- solids with no closed form

def newton(equations, guess):
    return mp.findroot(equations, guess, tol=mpf(10) ** -55, maxsteps=200)


def snub_disphenoid():
    # top edge (+-1/2, 0, c), bottom edge (0, +-1/2, -c), belt (0, +-s, d) and (+-s, 0, -d)
    def f(c, s, d):
        return [HALF ** 2 + s ** 2 + (c - d) ** 2 - 1, (s - HALF) ** 2 + (c + d) ** 2 - 1, 2 * s ** 2 + 4 * d ** 2 - 1]
    c, s, d = newton(f, [mpf('0.8'), mpf('0.6'), mpf('0.25')])
    return [(HALF, 0, c), (-HALF, 0, c), (0, HALF, -c), (0, -HALF, -c),
            (0, s, d), (0, -s, d), (s, 0, -d), (-s, 0, -d)]


def snub_square_antiprism():
    # squares at +-h1 (turned 45 degrees apart), two squares of radius rb at +-h2 between them
    r = 1 / sqrt(2)
    def f(h1, rb, h2):
        return [rb ** 2 + r ** 2 - 2 * rb * r * cos(pi / 4) + (h1 - h2) ** 2 - 1,
                2 * rb ** 2 * (1 - cos(pi / 4)) + 4 * h2 ** 2 - 1,
                (rb - r) ** 2 + (h1 + h2) ** 2 - 1]
    h1, rb, h2 = newton(f, [mpf('1.1'), mpf('1.1'), mpf('0.35')])
    pts = []
    for k in range(4):
        a = pi / 4 + k * pi / 2
        pts.append((r * cos(a), r * sin(a), h1))
        b = k * pi / 2
        pts.append((rb * cos(b), rb * sin(b), h2))
        pts.append((rb * cos(a), rb * sin(a), -h2))
        pts.append((r * cos(b), r * sin(b), -h1))
    return pts


def sphenocorona_parts():
    # top edge (0, +-1/2, t) with two squares down to (+-a, +-1/2, 0), ends (0, +-b, c), bottom
    # edge (+-1/2, 0, -d)
    def f(a, b, c, d):
        t = sqrt(1 - a ** 2)
        return [(b - HALF) ** 2 + (c - t) ** 2 - 1, a ** 2 + (b - HALF) ** 2 + c ** 2 - 1,
                HALF ** 2 + b ** 2 + (c + d) ** 2 - 1, (a - HALF) ** 2 + HALF ** 2 + d ** 2 - 1]
    a, b, c, d = newton(f, [mpf('0.85'), mpf('1.2'), mpf('0.25'), mpf('0.9')])
    t = sqrt(1 - a ** 2)
    square = [(a, HALF, 0), (a, -HALF, 0), (0, -HALF, t), (0, HALF, t)]
    pts = [(0, HALF, t), (0, -HALF, t)] + [(sx * a, sy * HALF, 0) for sx in (1, -1) for sy in (1, -1)] + \
          [(0, b, c), (0, -b, c), (HALF, 0, -d), (-HALF, 0, -d)]
    return pts, square


def sphenocorona():
    return sphenocorona_parts()[0]


def augmented_sphenocorona():
    pts, square = sphenocorona_parts()
    c = centroid(square)
    nrm = unit(cross(sub(square[1], square[0]), sub(square[3], square[0])))
    if dot(nrm, sub(c, centroid(pts))) < 0:
        nrm = mul(-1, nrm)
    return pts + [add(c, mul(1 / sqrt(2), nrm))]


def megacorona(top_square):
    """The sphenomegacorona (top edge) or the hebesphenomegacorona (top square): the top with
    squares down to (+-a, +-1/2, 0), ends (0, +-b, c) under the top's short sides, a middle edge
    (+-1/2, 0, h) under the squares' lower edges and a bottom pair (0, +-beta, -r)."""
    w = HALF if top_square else mpf(0)
    def f(a, b, c, h, beta, r):
        t = sqrt(1 - (a - w) ** 2)
        return [w ** 2 + (b - HALF) ** 2 + (c - t) ** 2 - 1,      # top to end
                a ** 2 + (b - HALF) ** 2 + c ** 2 - 1,             # square corner to end
                (a - HALF) ** 2 + HALF ** 2 + h ** 2 - 1,          # square corner to middle
                a ** 2 + (beta - HALF) ** 2 + r ** 2 - 1,          # square corner to bottom
                (b - beta) ** 2 + (c + r) ** 2 - 1,                # end to bottom
                HALF ** 2 + beta ** 2 + (h + r) ** 2 - 1]          # middle to bottom
    guess = [mpf('0.8'), mpf('1.2'), mpf('0.2'), mpf('-0.6'), mpf('0.7'), mpf('0.8')]
    a, b, c, h, beta, r = [mp.re(x) for x in newton(f, guess)]
    t = sqrt(1 - (a - w) ** 2)
    top = [(sx * w, sy * HALF, t) for sx in ((1, -1) if top_square else (1,)) for sy in (1, -1)]
    return top + [(sx * a, sy * HALF, 0) for sx in (1, -1) for sy in (1, -1)] + \
        [(0, b, c), (0, -b, c), (HALF, 0, h), (-HALF, 0, h), (0, beta, -r), (0, -beta, -r)]


def disphenocingulum():
    # top edge (+-1/2, 0, h1) with squares down to (+-1/2, +-s, h2); the same turned a quarter
    # turn and upside down; belt (+-u, 0, v) and (0, +-u, -v)
    def f(s, h1, h2, u, v):
        return [s ** 2 + (h1 - h2) ** 2 - 1, (u - HALF) ** 2 + (v - h1) ** 2 - 1,
                (u - HALF) ** 2 + s ** 2 + (v - h2) ** 2 - 1, (u - s) ** 2 + HALF ** 2 + (v + h2) ** 2 - 1,
                2 * (HALF - s) ** 2 + 4 * h2 ** 2 - 1]
    s, h1, h2, u, v = newton(f, [mpf('0.9'), mpf('0.9'), mpf('0.45'), mpf('1.3'), mpf('0.2')])
    pts = [(sx * HALF, 0, h1) for sx in (1, -1)] + [(sx * HALF, sy * s, h2) for sx in (1, -1) for sy in (1, -1)]
    pts += [(0, sy * HALF, -h1) for sy in (1, -1)] + [(sx * s, sy * HALF, -h2) for sx in (1, -1) for sy in (1, -1)]
    pts += [(sx * u, 0, v) for sx in (1, -1)] + [(0, sy * u, -v) for sy in (1, -1)]
    return pts


def bilunabirotunda():
    p2 = PHI * PHI / 2
    pts = [(0, sy * HALF, sz * p2) for sy in (1, -1) for sz in (1, -1)]
    pts += [(sx * HALF, sy * PHI / 2, sz * HALF) for sx in (1, -1) for sy in (1, -1) for sz in (1, -1)]
    pts += [(sx * PHI / 2, 0, 0) for sx in (1, -1)]
    return pts


def triangular_hebesphenorotunda():
    """The twelve icosidodecahedron vertices about a triangle turned to the top, and the unit
    hexagon below them that hangs on three squares from the lower edges of the three triangles
    at the top triangle's corners. Turned about z so that a hexagon corner lies on +x, the
    hexagon on z = 0."""
    ico = BASE['Icosidodecahedron']
    tri = [f for f in hull_faces(ico) if len(f) == 3][0]
    axis = unit(centroid([ico[i] for i in tri]))
    z = (0, 0, 1)
    turned = [rotate(p, unit(cross(axis, z)), mp.acos(dot(axis, z))) for p in ico]
    turned.sort(key=lambda p: -p[2])
    cap12 = turned[:12]
    middle = turned[3:9]  # the second layer: the lower corners of the corner triangles
    p, q = [(p, q) for p, q in combinations(middle, 2) if abs(dist(p, q) - 1) < mpf('1e-25')][0]
    mid = mul(HALF, add(p, q))
    rmid = sqrt(mid[0] ** 2 + mid[1] ** 2)
    zh = mid[2] - sqrt(1 - (sqrt(3) / 2 - rmid) ** 2)
    a = mp.atan2(mid[1], mid[0]) - pi / 6  # the hexagon edge below is centred under the edge
    pts = cap12 + [(cos(a + k * pi / 3), sin(a + k * pi / 3), zh) for k in range(6)]
    pts = [rotate(pt, z, -a) for pt in pts]
    return [(x, y, mpf(0) if abs(zz - zh) < mpf('1e-25') else zz - zh) for x, y, zz in pts]


# ---------------------------------------------------------------- the catalogue

def by_face(points, size, pick):
    """The face of the given size chosen by pick(normal) among the hull faces of the points."""
    faces = [f for f in hull_faces(points) if len(f) == size]
    return max(faces, key=lambda f: pick(normal_of(points, f)))


def towards(direction):
    d = unit(direction)
    return lambda n: dot(n, d)


def prism_with_pyramids(n, phase, directions):
    pts = prism(n, phase, HALF, -HALF)
    base = list(pts)
    for d in directions:
        pts += augment(base, by_face(base, 4, towards((cos(deg(d)), sin(deg(d)), 0))), 'pyramid')
    return pts


def augmented_solid(name, axes, kind):
    pts = list(BASE[name])
    base = list(pts)
    size = {'Dodecahedron': 5, 'TruncatedDodecahedron': 10, 'TruncatedCube': 8, 'TruncatedTetrahedron': 6}[name]
    for ax in axes:
        pts += augment(base, by_face(base, size, towards(ax)), kind)
    return pts


def icosahedron_less(drop):
    return [p for i, p in enumerate(BASE['Icosahedron']) if i not in drop]


def pentagon_caps(points):
    """The pentagons of the rhombicosidodecahedron: vertex lists and outward axes."""
    return [(f, normal_of(points, f)) for f in hull_faces(points) if len(f) == 5]


def rid_variant(gyrate_axes, drop_axes_count=0):
    """The rhombicosidodecahedron with the caps about the given axes moved to the end, in the order
    given, the caps gyrated where asked: [(axis, gyrated)]."""
    rid = BASE['Rhombicosidodecahedron']
    caps = pentagon_caps(rid)
    chosen = []
    for ax, gyr in gyrate_axes:
        f, n = max(caps, key=lambda c: dot(c[1], unit(ax)))
        chosen.append((f, n, gyr))
    skip = {i for f, _, _ in chosen for i in f}
    pts = [p for i, p in enumerate(rid) if i not in skip]
    for f, n, gyr in chosen:
        cap_pts = [rid[i] for i in f]
        if gyr:
            cap_pts = [rotate(p, n, pi / 5) for p in cap_pts]
        pts += sorted_layer(cap_pts, n)
    return pts


def sorted_layer(points, axis):
    """Points of one cap counter-clockwise about its axis, as the table orders a layer."""
    c = centroid(points)
    ref = unit(sub(points[0], c))
    other = cross(axis, ref)
    return sorted(points, key=lambda p: mp.atan2(dot(sub(p, c), other), dot(sub(p, c), ref)) % (2 * pi))


# Three pentagon axes of the rhombicosidodecahedron's table, pairwise neither neighbours nor
# opposite, that the cyclic turn of the coordinates carries into one another, so that their gyrated
# caps share their coordinate values.
A1 = (1, 0, PHI)
A2 = (-PHI, 1, 0)
A3 = (0, -PHI, -1)
NEG_A1 = (-1, 0, -PHI)
# Pentagon axes of the dodecahedron's table, and decagon axes of the truncated dodecahedron's.
D1 = A1
D2 = A2
D3 = A3
NEG_D1 = NEG_A1

SOLIDS = []  # (J, name, camel, kind, builder or ('shared', base, n), order)


def J(j, name, kind, build, order='layers', chiral=False):
    SOLIDS.append(dict(j=j, name=name, kind=kind, build=build, order=order, chiral=chiral))


def kind_of(j):
    return {12: 342, 13: 343, 17: 344, 51: 341, 63: 345, 84: 340}.get(j, 500 + j)


def define():
    cupola, rotunda, pyr = 'cupola', 'rotunda', 'pyramid'
    J(1, 'square pyramid', 0, lambda: capped(pyr, 4))
    J(2, 'pentagonal pyramid', 0, ('shared', 'Icosahedron', 6))
    J(3, 'triangular cupola', 0, lambda: capped(cupola, 3))
    J(4, 'square cupola', 0, ('shared', 'Rhombicuboctahedron', 12))
    J(5, 'pentagonal cupola', 0, lambda: capped(cupola, 5))
    J(6, 'pentagonal rotunda', 0, ('shared', 'Icosidodecahedron', 20))
    J(7, 'elongated triangular pyramid', 0, lambda: elongated(pyr, 3))
    J(8, 'elongated square pyramid', 0, lambda: elongated(pyr, 4))
    J(9, 'elongated pentagonal pyramid', 0, lambda: elongated(pyr, 5))
    J(10, 'gyroelongated square pyramid', 0, lambda: gyroelongated(pyr, 4))
    J(11, 'gyroelongated pentagonal pyramid', 0, ('shared', 'Icosahedron', 11))
    J(12, 'triangular dipyramid', 0, lambda: polygon(3, 0, 90) + apex(3, 0, True) + apex(3, 0, False))
    J(13, 'pentagonal dipyramid', 0, lambda: polygon(5, 0, 18) + apex(5, 0, True) + apex(5, 0, False))
    J(14, 'elongated triangular dipyramid', 0, lambda: elongated(pyr, 3, pyr))
    J(15, 'elongated square dipyramid', 0, lambda: elongated(pyr, 4, pyr))
    J(16, 'elongated pentagonal dipyramid', 0, lambda: elongated(pyr, 5, pyr))
    J(17, 'gyroelongated square dipyramid', 0, lambda: gyroelongated(pyr, 4, pyr))
    J(18, 'elongated triangular cupola', 0, lambda: elongated(cupola, 3))
    J(19, 'elongated square cupola', 0, ('shared', 'Rhombicuboctahedron', 20))
    J(20, 'elongated pentagonal cupola', 0, lambda: elongated(cupola, 5))
    J(21, 'elongated pentagonal rotunda', 0, lambda: elongated(rotunda, 5))
    J(22, 'gyroelongated triangular cupola', 0, lambda: gyroelongated(cupola, 3))
    J(23, 'gyroelongated square cupola', 0, lambda: gyroelongated(cupola, 4))
    J(24, 'gyroelongated pentagonal cupola', 0, lambda: gyroelongated(cupola, 5))
    J(25, 'gyroelongated pentagonal rotunda', 0, lambda: gyroelongated(rotunda, 5))
    J(26, 'gyrobifastigium', 0, lambda: [(sx * HALF, sy * HALF, 0) for sx in (1, -1) for sy in (1, -1)] +
      [(sx * HALF, 0, sqrt(3) / 2) for sx in (1, -1)] + [(0, sy * HALF, -sqrt(3) / 2) for sy in (1, -1)])
    J(27, 'triangular orthobicupola', 0, lambda: bicapped(cupola, cupola, 3, False))
    J(28, 'square orthobicupola', 0, lambda: bicapped(cupola, cupola, 4, False))
    J(29, 'square gyrobicupola', 0, lambda: bicapped(cupola, cupola, 4, True))
    J(30, 'pentagonal orthobicupola', 0, lambda: bicapped(cupola, cupola, 5, False))
    J(31, 'pentagonal gyrobicupola', 0, lambda: bicapped(cupola, cupola, 5, True))
    # A cupola's triangles stand under its top corners, a rotunda's under its top edges: the
    # cupola turned by a tenth of a turn puts triangles against triangles (ortho).
    J(32, 'pentagonal orthocupolarotunda', 0, lambda: bicapped(rotunda, cupola, 5, True))
    J(33, 'pentagonal gyrocupolarotunda', 0, lambda: bicapped(rotunda, cupola, 5, False))
    J(34, 'pentagonal orthobirotunda', 0, lambda: bicapped(rotunda, rotunda, 5, False))
    J(35, 'elongated triangular orthobicupola', 0, lambda: elongated(cupola, 3, cupola))
    J(36, 'elongated triangular gyrobicupola', 0, lambda: elongated(cupola, 3, cupola, True))
    J(37, 'elongated square gyrobicupola', 0, lambda: elongated(cupola, 4, cupola, True))
    J(38, 'elongated pentagonal orthobicupola', 0, lambda: elongated(cupola, 5, cupola))
    J(39, 'elongated pentagonal gyrobicupola', 0, lambda: elongated(cupola, 5, cupola, True))
    J(40, 'elongated pentagonal orthocupolarotunda', 0, lambda: elongated(rotunda, 5, cupola, True))
    J(41, 'elongated pentagonal gyrocupolarotunda', 0, lambda: elongated(rotunda, 5, cupola))
    J(42, 'elongated pentagonal orthobirotunda', 0, lambda: elongated(rotunda, 5, rotunda))
    J(43, 'elongated pentagonal gyrobirotunda', 0, lambda: elongated(rotunda, 5, rotunda, True))
    J(44, 'gyroelongated triangular bicupola', 0, lambda: gyroelongated(cupola, 3, cupola), chiral=True)
    J(45, 'gyroelongated square bicupola', 0, lambda: gyroelongated(cupola, 4, cupola), chiral=True)
    J(46, 'gyroelongated pentagonal bicupola', 0, lambda: gyroelongated(cupola, 5, cupola), chiral=True)
    J(47, 'gyroelongated pentagonal cupolarotunda', 0, lambda: gyroelongated(rotunda, 5, cupola), chiral=True)
    J(48, 'gyroelongated pentagonal birotunda', 0, lambda: gyroelongated(rotunda, 5, rotunda), chiral=True)
    J(49, 'augmented triangular prism', 0, lambda: prism_with_pyramids(3, 90, [270]))
    J(50, 'biaugmented triangular prism', 0, lambda: prism_with_pyramids(3, 90, [270, 30]))
    J(51, 'triaugmented triangular prism', 0, lambda: prism_with_pyramids(3, 90, [270, 30, 150]))
    J(52, 'augmented pentagonal prism', 0, lambda: prism_with_pyramids(5, 18, [270]))
    J(53, 'biaugmented pentagonal prism', 0, lambda: prism_with_pyramids(5, 18, [270, 126]))
    J(54, 'augmented hexagonal prism', 0, lambda: prism_with_pyramids(6, 0, [90]))
    J(55, 'parabiaugmented hexagonal prism', 0, lambda: prism_with_pyramids(6, 0, [90, 270]))
    J(56, 'metabiaugmented hexagonal prism', 0, lambda: prism_with_pyramids(6, 0, [90, 210]))
    J(57, 'triaugmented hexagonal prism', 0, lambda: prism_with_pyramids(6, 0, [90, 210, 330]))
    J(58, 'augmented dodecahedron', 0, ('table', 'ParaAugmentedDodecahedra', 21))
    J(59, 'parabiaugmented dodecahedron', 0, ('table', 'ParaAugmentedDodecahedra', 22))
    J(60, 'metabiaugmented dodecahedron', 0, ('table', 'MetaAugmentedDodecahedra', 22))
    J(61, 'triaugmented dodecahedron', 0, ('table', 'MetaAugmentedDodecahedra', 23))
    J(62, 'metabidiminished icosahedron', 0, lambda: icosahedron_less({0, 8}), order='keep')
    J(63, 'tridiminished icosahedron', 0, lambda: icosahedron_less({0, 8, 10}), order='keep')
    J(64, 'augmented tridiminished icosahedron', 0, lambda: augment_top(icosahedron_less({0, 8, 10})), order='keep')
    J(65, 'augmented truncated tetrahedron', 0, lambda: augmented_solid('TruncatedTetrahedron', [(1, 1, 1)], cupola), order='keep')
    J(66, 'augmented truncated cube', 0, lambda: augmented_solid('TruncatedCube', [(0, 0, 1)], cupola), order='keep')
    J(67, 'biaugmented truncated cube', 0, lambda: augmented_solid('TruncatedCube', [(0, 0, 1), (0, 0, -1)], cupola), order='keep')
    J(68, 'augmented truncated dodecahedron', 0, ('table', 'ParaAugmentedTruncatedDodecahedra', 65))
    J(69, 'parabiaugmented truncated dodecahedron', 0, ('table', 'ParaAugmentedTruncatedDodecahedra', 70))
    J(70, 'metabiaugmented truncated dodecahedron', 0, ('table', 'MetaAugmentedTruncatedDodecahedra', 70))
    J(71, 'triaugmented truncated dodecahedron', 0, ('table', 'MetaAugmentedTruncatedDodecahedra', 75))
    J(72, 'gyrate rhombicosidodecahedron', 0, ('table', 'GyrateRhombicosidodecahedron', 60))
    J(73, 'parabigyrate rhombicosidodecahedron', 0, ('table', 'ParabigyrateRhombicosidodecahedron', 60))
    J(74, 'metabigyrate rhombicosidodecahedron', 0, ('table', 'MetabigyrateRhombicosidodecahedron', 60))
    J(75, 'trigyrate rhombicosidodecahedron', 0, ('table', 'TrigyrateRhombicosidodecahedron', 60))
    J(76, 'diminished rhombicosidodecahedron', 0, ('shared', 'Rhombicosidodecahedron', 55))
    J(77, 'paragyrate diminished rhombicosidodecahedron', 0, ('table', 'ParabigyrateRhombicosidodecahedron', 55))
    J(78, 'metagyrate diminished rhombicosidodecahedron', 0, ('table', 'MetabigyrateRhombicosidodecahedron', 55))
    J(79, 'bigyrate diminished rhombicosidodecahedron', 0, ('table', 'TrigyrateRhombicosidodecahedron', 55))
    J(80, 'parabidiminished rhombicosidodecahedron', 0, ('table', 'ParabigyrateRhombicosidodecahedron', 50))
    J(81, 'metabidiminished rhombicosidodecahedron', 0, ('shared', 'Rhombicosidodecahedron', 50))
    J(82, 'gyrate bidiminished rhombicosidodecahedron', 0, ('table', 'TrigyrateRhombicosidodecahedron', 50))
    J(83, 'tridiminished rhombicosidodecahedron', 0, ('shared', 'Rhombicosidodecahedron', 45))
    J(84, 'snub disphenoid', 0, snub_disphenoid)
    J(85, 'snub square antiprism', 0, snub_square_antiprism)
    J(86, 'sphenocorona', 0, sphenocorona)
    J(87, 'augmented sphenocorona', 0, augmented_sphenocorona)
    J(88, 'sphenomegacorona', 0, lambda: megacorona(False))
    J(89, 'hebesphenomegacorona', 0, lambda: megacorona(True))
    J(90, 'disphenocingulum', 0, disphenocingulum)
    J(91, 'bilunabirotunda', 0, bilunabirotunda)
    J(92, 'triangular hebesphenorotunda', 0, triangular_hebesphenorotunda)


def augment_top(points):
    """The tridiminished icosahedron with a tetrahedron on the triangle that the three pentagons
    surround."""
    faces = hull_faces(points)
    tris = [f for f in faces if len(f) == 3]
    # the triangle none of whose edges is on another triangle
    def lonely(f):
        edges = {frozenset(e) for e in zip(f, f[1:] + f[:1])}
        return not any(edges & {frozenset(e) for e in zip(g, g[1:] + g[:1])} for g in tris if g != f)
    face = [f for f in tris if lonely(f)][0]
    return points + augment(points, face, 'pyramid')


# Tables of their own that several solids read the first vertices of.
def own_tables():
    t = {}
    t['ParaAugmentedDodecahedra'] = augmented_solid('Dodecahedron', [D1, NEG_D1], 'pyramid')
    t['MetaAugmentedDodecahedra'] = augmented_solid('Dodecahedron', [D1, D2, D3], 'pyramid')
    t['ParaAugmentedTruncatedDodecahedra'] = augmented_solid('TruncatedDodecahedron', [D1, NEG_D1], 'cupola')
    t['MetaAugmentedTruncatedDodecahedra'] = augmented_solid('TruncatedDodecahedron', [D1, D2, D3], 'cupola')
    t['GyrateRhombicosidodecahedron'] = rid_variant([(A1, True)])
    t['ParabigyrateRhombicosidodecahedron'] = rid_variant([(NEG_A1, True), (A1, True)])
    t['MetabigyrateRhombicosidodecahedron'] = rid_variant([(A2, True), (A1, True)])
    t['TrigyrateRhombicosidodecahedron'] = rid_variant([(A3, True), (A2, True), (A1, True)])
    return t


# ---------------------------------------------------------------- building, checking, writing

def layer_order(points):
    """From the top layer down, each layer counter-clockwise about z from +x."""
    def key(p):
        z = mp.nint(p[2] * 10 ** 30)
        ang = mp.atan2(p[1], p[0]) % (2 * pi)
        if abs(p[0]) < mpf('1e-40') and abs(p[1]) < mpf('1e-40'):
            ang = mpf(0)
        return (-z, mp.nint(ang * 10 ** 30))
    return sorted(points, key=key)


def build_all():
    define()
    own = own_tables()
    solids = []
    for s in SOLIDS:
        b = s['build']
        if isinstance(b, tuple):
            how, table, n = b
            points = (BASE[table] if how == 'shared' else own[table])[:n]
            s['table'] = (how, table)
        else:
            points = b()
            if s['order'] == 'layers':
                points = layer_order(points)
            s['table'] = ('own', None)
        s['points'] = [tuple(mpf(x) for x in p) for p in points]
        solids.append(s)
    return solids, own


def check(s):
    pts = s['points']
    faces = hull_faces(pts)
    used = {v for f in faces for v in f}
    assert len(used) == len(pts), (s['name'], 'a point inside the hull')
    edges = set()
    for f in faces:
        c = centroid([pts[i] for i in f])
        nrm = normal_of(pts, f)
        for a, b in zip(f, f[1:] + f[:1]):
            assert abs(dist(pts[a], pts[b]) - 1) < mpf('1e-25'), (s['name'], 'edge', a, b, dist(pts[a], pts[b]))
            edges.add(frozenset((a, b)))
        for v in f:
            assert abs(dot(sub(pts[v], c), nrm)) < mpf('1e-25'), (s['name'], 'flat')
    assert len(pts) - len(edges) + len(faces) == 2
    return faces


def face_key(pts, f):
    c = centroid([pts[i] for i in f])
    ang = mp.atan2(c[1], c[0]) % (2 * pi) if abs(c[0]) + abs(c[1]) > mpf('1e-30') else mpf(0)
    return (len(f), -mp.nint(c[2] * 10 ** 25), mp.nint(ang * 10 ** 25))


if __name__ == "__main__" and "check" in sys.argv[2:]:
    solids, own = build_all()
    for s in solids:
        faces = check(s)
        hist = {}
        for f in faces:
            hist[len(f)] = hist.get(len(f), 0) + 1
        print(s['j'], s['name'], len(s['points']), sorted(hist.items()))


COLOURS = {3: (3, 'triangle', 'yellow'), 4: (6, 'square', 'blue'), 5: (4, 'pentagon', 'red'),
           6: (1, 'hexagon', 'white'), 8: (5, 'octagon', 'green'), 10: (8, 'decagon', 'orange')}


def camel(name):
    return ''.join(w[:1].upper() + w[1:] for w in re.split(r'[^a-z]+', name) if w)


class Constants:
    def __init__(self):
        self.values = dict(CONSTANTS)
        self.notes = {}
        self.next = FIRST_ENTRY

    def find(self, v, tol=mpf('1e-25')):
        for i, e in self.values.items():
            if i > 0 and abs(e - v) < tol:
                return i
        return None

    def word(self, v, user):
        if abs(v) < mpf('1e-25'):
            return 0
        i = self.find(abs(v))
        if i is None:
            i = self.add(abs(v), user)
        return i if v > 0 else -i

    def add(self, v, note):
        i = self.next
        assert i <= LAST_ENTRY, 'out of constant entries'
        self.values[i] = v
        self.notes[i] = note
        self.next += 1
        return i

    def placement(self, radius, user):
        i = self.find(radius)
        if i is not None:
            return i
        fits = [(e, i) for i, e in self.values.items() if radius <= e <= radius * mpf('1.05')]
        if fits:
            return min(fits)[1]
        return self.add(mp.ceil(radius * 10 ** 4) / 10 ** 4, 'placement of the ' + user)


def fmt(v):
    if v == mp.nint(v * 10 ** 4) / 10 ** 4:
        text = mp.nstr(v, 10)
    else:
        text = mp.nstr(v, 30, min_fixed=-5, max_fixed=5)
    return text if '.' in text else text + '.0'


def vertex_lines(words, n):
    lines = []
    for first in range(0, n, 4):
        chunk = '   '.join(', '.join(str(w) for w in words[3 * i:3 * i + 3]) + ','
                           for i in range(first, min(n, first + 4)))
        last = min(n, first + 4)
        lines.append(f'    {chunk}  // {first + 1}-{last}' if last > first + 1 else f'    {chunk}  // {first + 1}')
    return lines


def wrap(items, indent='    ', width=110):
    lines, line = [], indent
    for item in items:
        piece = item + ',  '
        if len(line) + len(piece.rstrip()) > width and line.strip():
            lines.append(line.rstrip())
            line = indent
        line += piece
    if line.strip():
        lines.append(line.rstrip())
    return lines


def emit(solids, own):
    consts = Constants()
    out = []
    tables = {}  # own shared table name -> (camel, points)

    def table_words(points, user):
        words = []
        for p in points:
            words += [consts.word(x, user) for x in p]
        return words

    def emit_vertex_table(cname, points, user, title):
        words = table_words(points, user)
        radius = max(norm(p) for p in points)
        place = consts.placement(radius, user)
        out.extend(textwrap.wrap(title, 110, initial_indent='// ', subsequent_indent='// '))
        out.append(f'constexpr std::int16_t k{cname}Vertices[] = {{')
        out.append(f'    {place},  // placement radius')
        out.extend(vertex_lines(words, len(points)))
        out.append('};')

    for name, pts in own.items():
        users = [s['name'] for s in solids if s['table'] == ('table', name)]
        emit_vertex_table(name, pts, users[0], 'vertices of the ' + ', '.join(users))
        out.append('')

    records = []
    for s in solids:
        cname = camel(s['name'])
        pts = s['points']
        faces = hull_faces(pts)
        faces.sort(key=lambda f: face_key(pts, f))
        out.append(f'// {s["name"]}') if s['table'][0] != 'own' else None
        if s['table'][0] == 'own':
            emit_vertex_table(cname, pts, s['name'], s['name'])
            vexpr = f'k{cname}Vertices'
        elif s['table'][0] == 'table':
            vexpr = f'k{s["table"][1]}Vertices'
        else:
            vexpr = SHARED[s['table'][1]][1]
        words = []
        for f in faces:
            words.append(' '.join([str(len(f))]) + ', ' + ', '.join(str(v + 1) for v in f))
        out.append(f'constexpr std::int16_t k{cname}Faces[] = {{')
        out.append(f'    {len(pts)}, {len(faces)},  // vertices, faces')
        out.extend(wrap(words))
        out.append('};')
        runs = []
        for f in faces:
            if runs and runs[-1][0] == len(f):
                runs[-1][1] += 1
            else:
                runs.append([len(f), 1])
        desc = ', '.join(f'{c} {COLOURS[k][1]}{"s" if c > 1 else ""} {COLOURS[k][2]} ({COLOURS[k][0]})' for k, c in runs)
        out.append(f'// {desc}')
        out.append(f'constexpr std::int16_t k{cname}Colors[] = {{' +
                   ', '.join(f'{c}, {COLOURS[k][0]}' for k, c in runs) + ', -1};')
        out.append('')
        record = (f'{{{1021 + s["j"]}, {kind_of(s["j"])}, {vexpr}, k{cname}Faces, k{cname}Colors, '
                  f'{"true" if s["chiral"] else "false"}}},')
        records.append('\n'.join(textwrap.wrap(record, 104, subsequent_indent=' ' * 7, break_on_hyphens=False)))

    cpp = [
        '// The 92 solids of the catalogue, codes 1022 to 1113 (J01 to J92): their tables at unit edge,',
        '// made by tools/johnson_tables.py as library_constants.h describes; do not edit by hand.',
        '//',
        '// Every solid is convex: its faces are the facets of the hull of its vertices, walked',
        '// counter-clockwise from outside, by size and then from the top down. The axis of a pyramid,',
        '// cupola or rotunda is z; a prism of elongation spans z = -1/2 to 1/2. Related solids read the',
        '// first vertices of one table: the pentagonal pyramid and the gyroelongated pentagonal pyramid',
        '// the icosahedron\'s, the square cupola and the elongated square cupola the rhombicuboctahedron\'s,',
        '// the pentagonal rotunda the icosidodecahedron\'s, the diminished rhombicosidodecahedra their',
        '// base solid\'s (the gyrated or diminished caps come last), the augmented dodecahedra and',
        '// truncated dodecahedra the base solid\'s vertices followed by their caps.',
        '#include "solid/library_solid_families.h"',
        '',
        '#include <array>',
        '',
        'namespace solid {',
        '',
        'namespace {',
        '',
        '// clang-format off',
    ] + out + [
        '// clang-format on',
        '',
        '}  // namespace',
        '',
        'std::span<const LibrarySolid> JohnsonLibrarySolids() {',
        '  // Some solids read the tables of the regular and semi-regular solids.',
        '  // clang-format off',
        f'  static const std::array<LibrarySolid, {len(records)}> solids{{{{',
    ] + ['      ' + r.replace('\n', '\n      ') for r in records] + [
        '  }};',
        '  // clang-format on',
        '  return solids;',
        '}',
        '',
        '}  // namespace solid',
        '',
    ]
    open(f'{ROOT}/solid/library_johnson_tables.cpp', 'w').write('\n'.join(cpp))

    # the constant entries
    path = f'{ROOT}/solid/library_constants.cpp'
    text = open(path).read()
    text = re.sub(r'  t\[(?:6[1-9]|[7-9]\d|1\d\d|2[0-5]\d)\] = [^\n]*\n', '', text)
    lines = ''.join(f'  t[{i}] = {fmt(consts.values[i])}L;  // {consts.notes[i]}\n'
                    for i in range(FIRST_ENTRY, consts.next))
    anchor = re.search(r'  t\[60\] = [^\n]*\n', text)
    text = text[:anchor.end()] + lines + text[anchor.end():]
    open(path, 'w').write(text)
    print('entries', FIRST_ENTRY, 'to', consts.next - 1)


if __name__ == '__main__' and 'check' not in sys.argv[2:]:
    solids, own = build_all()
    for s in solids:
        check(s)
    emit(solids, own)
