#!/usr/bin/env python3
"""Makes the tables of the library's star solids, compounds and miscellany.

Run from the source root:  python3 tools/library_solids/make_star_tables.py
It reads the constant table and the regular and semi-regular tables already in solid/, prints the
new constant entries (indices 260 and up) and writes solid/library_star_tables.cpp and
solid/library_miscellany_tables.cpp.

How the solids are made (every value to 60 digits with mpmath):
- the star solids and compounds are their faces as polyhedra with crossing faces: the great
  dodecahedron the pentagons through the five neighbours of each vertex of the unit icosahedron,
  the small stellated dodecahedron the pentagrams through the same points of the icosahedron of
  edge 1/phi, the great icosahedron the triangles through its second neighbours, the great stellated
  dodecahedron the pentagrams through the second layer of the dodecahedron of edge 1/phi^2 about
  each five-fold axis, the small ditrigonal icosidodecahedron the pentagrams on the faces and the
  triangles on the vertex figures of the dodecahedron of edge 1/phi, the great cubicuboctahedron
  the permutations of (1/2, 1/2, (sqrt 2 - 1)/2) with its squares, triangles and octagrams; the
  compounds stand on the vertices of their convex hull at unit edge (two tetrahedra in the unit
  cube, five tetrahedra in the unit dodecahedron, five octahedra in the unit icosidodecahedron,
  each octahedron three perpendicular diameters of it);
- of those faces only the visible surface is kept: each face is cut by the lines where the other
  face planes meet it, a piece is kept when the ray from it away from the centre meets no other
  face, the kept pieces of one face that touch are joined, and a boundary point stays a vertex
  when it is a corner of some face (so every edge lies in two faces); every vertex is then
  computed again as the meeting point of three face planes;
- the triakis icosahedron and the stellated cuboctahedron carry a unit-edge pyramid on every face
  of the unit icosahedron and cuboctahedron, the rhombic dodecahedron is (+-1, +-1, +-1) and the
  permutations of (+-2, 0, 0) over sqrt 3;
- the heptahedron, octahemioctahedron, cubohemioctahedron and the two hemipolyhedra add the centre
  to the octahedron, cuboctahedron or icosidodecahedron and fan their faces through the centre from
  it; the small cubicuboctahedron and small rhombihexahedron add the eight points (+-1/2)^3 to the
  rhombicuboctahedron and cut its octagons along them into a square, four rectangles and four
  triangles (the small cubicuboctahedron without the middle squares).
Vertices are numbered from the top layer down, each layer counter-clockwise about z from +x (the
five-octahedron compound first takes the icosidodecahedron's 30 vertices in that table's order);
faces come kind by kind in the listed order, from the top down; a face of the closed surfaces is
walked counter-clockwise from outside and starts at its first convex corner; a triangle fanned
from the centre starts at the centre.
"""

import math
import os
import re
import sys

import mpmath
from mpmath import mp, mpf, sqrt

mp.dps = 60
PHI = (1 + sqrt(5)) / 2
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FIRST_NEW_ENTRY = 260
LAST_ENTRY = 349
EPS = 1e-9


# ----------------------------------------------------------------------------- vectors
def add(a, b): return [a[i] + b[i] for i in range(3)]
def sub(a, b): return [a[i] - b[i] for i in range(3)]
def mul(s, a): return [s * a[i] for i in range(3)]
def dot(a, b): return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]
def cross(a, b): return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
def norm(a): return sqrt(dot(a, a)) if isinstance(a[0], mpf) else math.sqrt(dot(a, a))
def unit(a): n = norm(a); return [x / n for x in a]
def fl(a): return [float(x) for x in a]
def centroid(pts): return mul(mpf(1) / len(pts), [sum(p[i] for p in pts) for i in range(3)])


# ----------------------------------------------------------------------------- existing tables
def read_constants():
    text = open(os.path.join(ROOT, 'solid/library_constants.cpp')).read()
    values = {}
    for index, value in re.findall(r't\[(\d+)\] = ([0-9.]+)L;', text):
        values[int(index)] = mpf(value)
    return values


def read_vertex_table(name):
    text = ''
    for f in ('solid/library_platonic_tables.cpp', 'solid/library_archimedean_tables.cpp'):
        text += open(os.path.join(ROOT, f)).read()
    m = re.search(r'k%sVertices\[\] = \{(.*?)\};' % name, text, re.S)
    body = re.sub(r'//[^\n]*', '', m.group(1))
    words = [int(w) for w in re.findall(r'-?\d+', body)]
    return words


CONSTANTS = read_constants()


def table_points(name):
    words = read_vertex_table(name)
    pts = []
    for i in range(1, len(words), 3):
        pts.append([(-1 if w < 0 else 1) * CONSTANTS[abs(w)] for w in words[i:i + 3]])
    return pts, words


# ----------------------------------------------------------------------------- symmetry helpers
def icosahedron(edge):
    a, b = edge / 2, edge * PHI / 2
    pts = []
    for s1 in (1, -1):
        for s2 in (1, -1):
            v = [mpf(0), s1 * a, s2 * b]
            pts += [v, [v[2], v[0], v[1]], [v[1], v[2], v[0]]]
    return pts


def dodecahedron(edge):
    s = edge * PHI / 2
    pts = [[x * s, y * s, z * s] for x in (1, -1) for y in (1, -1) for z in (1, -1)]
    for s1 in (1, -1):
        for s2 in (1, -1):
            v = [mpf(0), s1 * s / PHI, s2 * s * PHI]
            pts += [v, [v[2], v[0], v[1]], [v[1], v[2], v[0]]]
    return pts


def ordered_around(points, axis):
    """The points counter-clockwise about the axis (seen from its tip)."""
    n = unit(axis)
    c = centroid(points)
    u = unit(sub(points[0], mul(dot(points[0], n), n)))
    if norm(sub(points[0], mul(dot(points[0], n), n))) < 1e-25:
        u = unit(sub(points[0], c))
    w = cross(n, u)
    return sorted(points, key=lambda p: math.atan2(float(dot(sub(p, c), w)), float(dot(sub(p, c), u))))


def layer(points, axis, k):
    """The k-th layer (0 the highest) of the points along the axis."""
    n = unit(axis)
    heights = []
    for h in sorted((float(dot(p, n)) for p in points), reverse=True):
        if not heights or heights[-1] - h > 1e-9:
            heights.append(h)
    return [p for p in points if abs(float(dot(p, n)) - heights[k]) < 1e-9]


def star_face(points, axis, k, step):
    ring = ordered_around(layer(points, axis, k), axis)
    m = len(ring)
    return [ring[(i * step) % m] for i in range(m)]


def directions(points):
    """Unit directions of the points, one per point (no duplicates)."""
    out = []
    for p in points:
        d = unit(p)
        if not any(norm(sub(d, q)) < 1e-20 for q in out):
            out.append(d)
    return out


# ----------------------------------------------------------------------------- 2-D arrangement
class Plane:
    def __init__(self, pts):
        # pts exact (mpf); normal points away from the centre
        c = centroid(pts)
        n = [mpf(0)] * 3
        for i in range(len(pts)):
            n = add(n, cross(pts[i], pts[(i + 1) % len(pts)]))
        n = unit(n)
        if dot(n, c) < 0:
            n = mul(-1, n)
        self.n = n
        self.d = dot(n, pts[0])
        self.nf = fl(n)
        self.df = float(self.d)


def face_frame(plane):
    n = plane.nf
    a = [1.0, 0.0, 0.0] if abs(n[0]) < 0.9 else [0.0, 1.0, 0.0]
    u = unit(cross(a, n))
    u = [float(x) for x in u]
    v = [float(x) for x in cross(n, u)]
    o = [plane.df * x for x in n]
    return o, u, v


def to2(p, frame):
    o, u, v = frame
    q = sub(p, o)
    return (dot(q, u), dot(q, v))


def to3(q, frame):
    o, u, v = frame
    return [o[i] + q[0] * u[i] + q[1] * v[i] for i in range(3)]


def split(poly, line):
    """Cuts a convex polygon by the line a x + b y = c: the parts on either side."""
    a, b, c = line
    vals = [a * p[0] + b * p[1] - c for p in poly]
    if all(v >= -EPS for v in vals) or all(v <= EPS for v in vals):
        return [poly]
    left, right = [], []
    m = len(poly)
    for i in range(m):
        p, q, vp, vq = poly[i], poly[(i + 1) % m], vals[i], vals[(i + 1) % m]
        if vp >= -EPS:
            left.append(p)
        if vp <= EPS:
            right.append(p)
        if (vp > EPS and vq < -EPS) or (vp < -EPS and vq > EPS):
            t = vp / (vp - vq)
            x = (p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1]))
            left.append(x)
            right.append(x)
    return [part for part in (left, right) if len(part) >= 3 and abs(area(part)) > 1e-12]


def area(poly):
    return sum(poly[i][0] * poly[(i + 1) % len(poly)][1] - poly[(i + 1) % len(poly)][0] * poly[i][1]
               for i in range(len(poly))) / 2


def winding(poly, p):
    w = 0
    for i in range(len(poly)):
        a, b = poly[i], poly[(i + 1) % len(poly)]
        if a[1] <= p[1] < b[1] and (b[0] - a[0]) * (p[1] - a[1]) - (p[0] - a[0]) * (b[1] - a[1]) > 0:
            w += 1
        elif b[1] <= p[1] < a[1] and (b[0] - a[0]) * (p[1] - a[1]) - (p[0] - a[0]) * (b[1] - a[1]) < 0:
            w -= 1
    return w


def convex_hull2(pts):
    pts = sorted(set(pts))
    def half(seq):
        h = []
        for p in seq:
            while len(h) >= 2 and (h[-1][0] - h[-2][0]) * (p[1] - h[-2][1]) - (h[-1][1] - h[-2][1]) * (p[0] - h[-2][0]) <= 1e-12:
                h.pop()
            h.append(p)
        return h
    lower, upper = half(pts), half(reversed(pts))
    return lower[:-1] + upper[:-1]


def ray_hits(origin, direction, face2, frame, plane):
    """Whether the ray meets the face (given in its own frame)."""
    den = dot(plane.nf, direction)
    if abs(den) < 1e-12:
        return False
    t = (plane.df - dot(plane.nf, origin)) / den
    if t <= 1e-7:
        return False
    q = add(origin, mul(t, direction))
    return winding(face2, to2(q, frame)) != 0


def visible_surface(faces):
    """faces: lists of exact points (a star face as its cycle). Returns the visible pieces: for each
    a list of float 3-D points (counter-clockwise from outside) and the index of its face."""
    planes = [Plane(f) for f in faces]
    frames = [face_frame(p) for p in planes]
    faces2 = [[to2(fl(p), frames[i]) for p in f] for i, f in enumerate(faces)]
    pieces = []
    for i, f in enumerate(faces):
        frame = frames[i]
        lines = []
        for j, pj in enumerate(planes):
            if j == i:
                continue
            # the line where plane j meets plane i, in plane i's coordinates: n_j . (o + x u + y v) = d_j
            o, u, v = frame
            a, b, c = dot(pj.nf, u), dot(pj.nf, v), pj.df - dot(pj.nf, o)
            s = math.hypot(a, b)
            if s < 1e-9:
                continue
            line = (a / s, b / s, c / s)
            if not any(abs(line[0] - l[0]) < 1e-9 and abs(line[1] - l[1]) < 1e-9 and abs(line[2] - l[2]) < 1e-9
                       or abs(line[0] + l[0]) < 1e-9 and abs(line[1] + l[1]) < 1e-9 and abs(line[2] + l[2]) < 1e-9
                       for l in lines):
                lines.append(line)
        cells = [convex_hull2(faces2[i])]
        for line in lines:
            cells = [part for cell in cells for part in split(cell, line)]
        kept = []
        for cell in cells:
            cx = sum(p[0] for p in cell) / len(cell)
            cy = sum(p[1] for p in cell) / len(cell)
            if winding(faces2[i], (cx, cy)) == 0:
                continue
            q = to3((cx, cy), frame)
            # rays a little off the radial one, so that none runs exactly along an edge; the majority decides
            blocked = 0
            for jitter in ((1e-4, 2e-4, -3e-4), (-2e-4, 1e-4, 3e-4), (3e-4, -1e-4, 1e-4)):
                d = unit(add(unit(q), list(jitter)))
                if any(ray_hits(q, d, faces2[j], frames[j], planes[j]) for j in range(len(faces)) if j != i):
                    blocked += 1
            if blocked >= 2:
                continue
            kept.append(cell)
        pieces.append(join_cells(kept, frame, i))
    return [p for group in pieces for p in group], planes


def join_cells(cells, frame, face):
    """Joins touching cells into their outlines (each counter-clockwise)."""
    points = []

    def pid(p):
        for k, q in enumerate(points):
            if abs(p[0] - q[0]) < 1e-8 and abs(p[1] - q[1]) < 1e-8:
                return k
        points.append(p)
        return len(points) - 1

    edges = set()
    for cell in cells:
        if area(cell) < 0:
            cell = cell[::-1]
        ids = [pid(p) for p in cell]
        ids = [ids[k] for k in range(len(ids)) if ids[k] != ids[k - 1]]
        for k in range(len(ids)):
            edges.add((ids[k], ids[(k + 1) % len(ids)]))
    boundary = {e for e in edges if (e[1], e[0]) not in edges}
    nxt = {}
    for a, b in boundary:
        nxt.setdefault(a, []).append(b)

    def turn(a, b, c):
        d1 = (points[b][0] - points[a][0], points[b][1] - points[a][1])
        d2 = (points[c][0] - points[b][0], points[c][1] - points[b][1])
        return math.atan2(d1[0] * d2[1] - d1[1] * d2[0], d1[0] * d2[0] + d1[1] * d2[1])

    out = []
    while nxt:
        # where outlines touch at a point, each takes its sharpest left turn there
        start = next(a for a in nxt if len(nxt[a]) == 1) if any(len(v) == 1 for v in nxt.values()) else next(iter(nxt))
        cycle = [start]
        k = nxt[start].pop()
        prev = start
        while k != start:
            cycle.append(k)
            options = nxt[k]
            c = max(options, key=lambda c: turn(prev, k, c))
            options.remove(c)
            if not options:
                del nxt[k]
            prev, k = k, c
        if not nxt.get(start):
            nxt.pop(start, None)
        out.append(([to3(points[k], frame) for k in cycle], face))
    return out


def mesh_from_pieces(pieces, planes):
    """Shared vertices, corners only; each vertex recomputed from three face planes."""
    verts = []

    def vid(p):
        for k, q in enumerate(verts):
            if max(abs(p[i] - q[i]) for i in range(3)) < 1e-7:
                return k
        verts.append(p)
        return len(verts) - 1

    faces = []
    for pts, origin in pieces:
        ids = [vid(p) for p in pts]
        faces.append((ids, origin))
    corners = set()
    for ids, _ in faces:
        m = len(ids)
        for k in range(m):
            a, b, c = verts[ids[k - 1]], verts[ids[k]], verts[ids[(k + 1) % m]]
            if norm(cross(sub(b, a), sub(c, b))) > 1e-7:
                corners.add(ids[k])
    faces = [([v for v in ids if v in corners], origin) for ids, origin in faces]
    exact = {}
    for v in corners:
        p = verts[v]
        through = [pl for pl in planes if abs(dot(pl.nf, p) - pl.df) < 1e-7]
        exact[v] = solve3(through, p)
    return faces, exact


def solve3(planes, p):
    for i in range(len(planes)):
        for j in range(i + 1, len(planes)):
            for k in range(j + 1, len(planes)):
                a = [planes[i], planes[j], planes[k]]
                m = mpmath.matrix([pl.n for pl in a])
                if abs(mpmath.det(m)) > mpf('1e-6'):
                    x = mpmath.lu_solve(m, mpmath.matrix([pl.d for pl in a]))
                    q = [x[0], x[1], x[2]]
                    assert norm(sub(fl(q), p)) < 1e-7
                    return q
    raise AssertionError('a vertex on fewer than three planes')


# ----------------------------------------------------------------------------- the solids
class Solid:
    def __init__(self, code, kind, ident, name, points, faces, colours, placement=None, chiral=False,
                 closed=True, first=None):
        self.code, self.kind, self.ident, self.name = code, kind, ident, name
        self.points, self.faces, self.colours = points, faces, colours
        self.placement, self.chiral, self.closed = placement, chiral, closed
        self.first = first or []      # vertices that come first, in this order
        self.keep = 0                 # the first points already stand in their final order


def star_solid(faces, origin_order):
    """The visible surface of crossing faces: points and faces (vertex lists) with their origin."""
    pieces, planes = visible_surface(faces)
    mesh, exact = mesh_from_pieces(pieces, planes)
    keys = sorted(exact)
    index = {v: k for k, v in enumerate(keys)}
    points = [exact[v] for v in keys]
    out = [([index[v] for v in ids], origin_order(origin)) for ids, origin in mesh]
    return points, out


def pyramids(points, faces, height_of):
    """A pyramid on every face: apex above the centroid."""
    pts = list(points)
    out = []
    for f in faces:
        c = centroid([points[v] for v in f])
        pl = Plane([points[v] for v in f])
        apex = add(c, mul(height_of(len(f)), pl.n))
        pts.append(apex)
        a = len(pts) - 1
        for k in range(len(f)):
            out.append(([f[k], f[(k + 1) % len(f)], a], len(f)))
    return pts, out


def hull_faces(points):
    """Faces of a convex point set (for the tables that are read back): vertex lists, outward."""
    n = len(points)
    fp = [fl(p) for p in points]
    faces = set()
    out = []
    for i in range(n):
        for j in range(i + 1, n):
            for k in range(j + 1, n):
                nrm = cross(sub(fp[j], fp[i]), sub(fp[k], fp[i]))
                if norm(nrm) < 1e-9:
                    continue
                nrm = unit(nrm)
                d = dot(nrm, fp[i])
                side = [dot(nrm, p) - d for p in fp]
                if all(s <= 1e-9 for s in side) or all(s >= -1e-9 for s in side):
                    on = tuple(sorted(v for v in range(n) if abs(side[v]) < 1e-9))
                    if on not in faces:
                        faces.add(on)
                        outward = nrm if all(s <= 1e-9 for s in side) else mul(-1, nrm)
                        ring = ordered_around([points[v] for v in on], [mpf(x) for x in outward])
                        out.append([index_of(points, p) for p in ring])
    return out


def fan(points, ring, centre):
    return [[centre, ring[k], ring[(k + 1) % len(ring)]] for k in range(len(ring))]


def index_of(points, p):
    for k, q in enumerate(points):
        if norm(sub(q, p)) < 1e-25:
            return k
    raise AssertionError('no such vertex')


def build_solids():
    solids = []
    ico1 = icosahedron(mpf(1))
    ico_phi = icosahedron(1 / PHI)

    # great dodecahedron: the pentagon through the neighbours of each vertex
    faces = [star_face(ico1, v, 1, 1) for v in ico1]
    pts, fcs = star_solid(faces, lambda o: 0)
    solids.append(Solid(1018, 335, 'GreatDodecahedron', 'great dodecahedron', pts, fcs, [(60, 3)]))

    # great icosahedron: the triangles through second neighbours
    axes = directions([centroid(f) for f in hull_faces_exact(ico_phi)])
    faces = [star_face(ico_phi, a, 1, 1) for a in axes]
    pts, fcs = star_solid(faces, lambda o: 0)
    solids.append(Solid(1019, 336, 'GreatIcosahedron', 'great icosahedron', pts, fcs, [(180, 3)]))

    # great stellated dodecahedron: pentagrams on the dodecahedron of edge 1/phi^2
    dod = dodecahedron(1 / PHI ** 2)
    faces = [star_face(dod, a, 1, 2) for a in face_axes(dod)]
    pts, fcs = star_solid(faces, lambda o: 0)
    solids.append(Solid(1020, 337, 'GreatStellatedDodecahedron', 'great stellated dodecahedron', pts, fcs,
                        [(60, 3)]))

    # small stellated dodecahedron: pentagrams through the neighbours of each vertex
    faces = [star_face(ico_phi, v, 1, 2) for v in ico_phi]
    pts, fcs = star_solid(faces, lambda o: 0)
    solids.append(Solid(1021, 338, 'SmallStellatedDodecahedron', 'small stellated dodecahedron', pts, fcs,
                        [(60, 3)]))

    # --- miscellany
    # stella octangula: two tetrahedra in the unit cube
    h = mpf(1) / 2
    t1 = [[h, h, h], [h, -h, -h], [-h, h, -h], [-h, -h, h]]
    t2 = [mul(-1, p) for p in t1]
    faces = [[t[a], t[b], t[c]] for t in (t1, t2) for a, b, c in ((0, 1, 2), (0, 1, 3), (0, 2, 3), (1, 2, 3))]
    pts, fcs = star_solid(faces, lambda o: o // 4)
    solids.append(Solid(1114, 339, 'StellaOctangula', 'stella octangula', pts, fcs, [(12, 4), (12, 6)]))

    # rhombic dodecahedron
    a = 1 / sqrt(3)
    pts = [[x * a, y * a, z * a] for x in (1, -1) for y in (1, -1) for z in (1, -1)]
    for s in (1, -1):
        pts += [[2 * s * a, 0, 0], [0, 2 * s * a, 0], [0, 0, 2 * s * a]]
    pts = [[mpf(c) for c in p] for p in pts]
    fcs = [(f, 0) for f in hull_faces(pts)]
    solids.append(Solid(1115, 322, 'RhombicDodecahedron', 'rhombic dodecahedron', pts, fcs, []))

    # triakis icosahedron: a unit tetrahedron on every face of the unit icosahedron
    ico_t, ico_words = table_points('Icosahedron')
    base = [f for f in hull_faces(ico_t)]
    pts, fcs = pyramids(ico_t, base, lambda k: sqrt(mpf(2) / 3))
    solids.append(Solid(1116, 346, 'TriakisIcosahedron', 'triakis icosahedron', pts, [(f, 0) for f, _ in fcs],
                        [(60, 3)]))

    # stellated cuboctahedron: a unit pyramid on every face of the unit cuboctahedron
    co, _ = table_points('Cuboctahedron')
    base = sorted(hull_faces(co), key=len)
    pts, fcs = pyramids(co, base, lambda k: sqrt(mpf(2) / 3) if k == 3 else 1 / sqrt(2))
    solids.append(Solid(1117, 347, 'StellatedCuboctahedron', 'stellated cuboctahedron', pts,
                        [(f, 0 if k == 3 else 1) for f, k in fcs], [(24, 3), (24, 6)]))

    # heptahedron: the octahedron and its centre; three squares through the centre
    octa, _ = table_points('Octahedron')
    pts = octa + [[mpf(0)] * 3]
    c = len(pts) - 1
    fcs = []
    for axis in ([1, 0, 0], [0, 1, 0], [0, 0, 1]):
        ring = ordered_around([p for p in octa if abs(dot(p, axis)) < 1e-25], axis)
        fcs += [(f, len(fcs) // 4) for f in fan(pts, [index_of(pts, p) for p in ring], c)]
    for f in hull_faces(octa):
        n = centroid([octa[v] for v in f])
        if n[0] * n[1] * n[2] > 0:
            fcs.append((f, 3))
    solids.append(Solid(1118, 348, 'Heptahedron', 'heptahedron', pts, fcs, [(4, 1), (4, 5), (4, 6), (4, 3)],
                        closed=False))

    # octahemioctahedron and cubohemioctahedron: the cuboctahedron and its centre; four hexagons
    pts = co + [[mpf(0)] * 3]
    c = len(pts) - 1
    hexfans = []
    for axis in ([1, 1, 1], [-1, 1, 1], [1, -1, 1], [1, 1, -1]):
        ring = ordered_around([p for p in co if abs(dot(p, axis)) < 1e-25], axis)
        hexfans += [(f, len(hexfans) // 6) for f in fan(pts, [index_of(pts, p) for p in ring], c)]
    cof = hull_faces(co)
    tri = [(f, 4) for f in cof if len(f) == 3]
    sq = [(f, 4) for f in cof if len(f) == 4]
    solids.append(Solid(1119, 349, 'Octahemioctahedron', 'octahemioctahedron', pts, hexfans + tri,
                        [(6, 1), (6, 5), (6, 6), (6, 8), (8, 3)], closed=False))

    # small cubicuboctahedron and small rhombihexahedron
    rco, _ = table_points('Rhombicuboctahedron')
    inner = [[x * h, y * h, z * h] for z in (1, -1) for x, y in ((1, 1), (-1, 1), (-1, -1), (1, -1))]
    pts = rco + inner
    pid = lambda p: index_of(pts, p)
    oct_tri, oct_quad, oct_mid = [], [], []
    for axis in range(3):
        for s in (1, -1):
            # the octagon in the plane x_axis = s/2, cut along the lines of the other coordinates = +-1/2
            u, v = [k for k in range(3) if k != axis]
            ring = [p for p in rco if abs(p[axis] - s * h) < 1e-25]
            def at(cu, cv):
                q = [mpf(0)] * 3
                q[axis], q[u], q[v] = s * h, cu, cv
                return pid(q)
            big = max(abs(p[u]) for p in ring)
            for su in (1, -1):
                for sv in (1, -1):
                    oct_tri.append([at(su * h, sv * h), at(su * big, sv * h), at(su * h, sv * big)])
            for su in (1, -1):
                oct_quad.append([at(su * h, h), at(su * h, -h), at(su * big, -h), at(su * big, h)])
                oct_quad.append([at(h, su * h), at(-h, su * h), at(-h, su * big), at(h, su * big)])
            oct_mid.append([at(h, h), at(-h, h), at(-h, -h), at(h, -h)])
    rf = hull_faces(rco)
    axial = [f for f in rf if len(f) == 4 and sum(1 for k in range(3) if len({round(float(rco[v][k]), 9) for v in f}) == 1) == 1]
    edge_sq = [f for f in rf if len(f) == 4 and f not in axial]
    rtri = [f for f in rf if len(f) == 3]
    solids.append(Solid(1120, 350, 'SmallCubicuboctahedron', 'small cubicuboctahedron', pts,
                        [(f, 0) for f in rtri] + [(f, 1) for f in oct_tri] + [(f, 2) for f in axial] +
                        [(f, 3) for f in oct_quad], [(8, 3), (24, 5), (6, 6), (24, 5)], closed=False))
    solids.append(Solid(1124, 596, 'SmallRhombihexahedron', 'small rhombihexahedron', pts,
                        [(f, 0) for f in oct_tri] + [(f, 1) for f in edge_sq] + [(f, 2) for f in oct_quad + oct_mid],
                        [(24, 5), (12, 6), (30, 5)], closed=False))

    # great cubicuboctahedron
    xi = (sqrt(2) - 1) / 2
    gc = []
    for p in ((h, h, xi), (h, xi, h), (xi, h, h)):
        for sx in (1, -1):
            for sy in (1, -1):
                for sz in (1, -1):
                    gc.append([sx * p[0], sy * p[1], sz * p[2]])
    faces = []
    for axis in ([1, 0, 0], [0, 1, 0], [0, 0, 1], [-1, 0, 0], [0, -1, 0], [0, 0, -1]):
        faces.append((star_face(gc, axis, 0, 3), 2))  # octagram
        faces.append((star_face(gc, axis, 1, 1), 1))  # square
    for axis in ([1, 1, 1], [-1, 1, 1], [1, -1, 1], [1, 1, -1], [-1, -1, 1], [-1, 1, -1], [1, -1, -1],
                 [-1, -1, -1]):
        ring = [p for p in gc if abs(dot(p, axis) - (2 * h - xi)) < 1e-25]
        faces.append((ordered_around(ring, axis), 0))
    kinds = [k for _, k in faces]
    pts, fcs = star_solid([f for f, _ in faces], lambda o: kinds[o])
    solids.append(Solid(1121, 593, 'GreatCubicuboctahedron', 'great cubicuboctahedron', pts, fcs, None))

    # cubohemioctahedron
    solids.append(Solid(1122, 594, 'Cubohemioctahedron', 'cubohemioctahedron', co + [[mpf(0)] * 3],
                        hexfans + sq, [(6, 1), (6, 5), (6, 6), (6, 8), (6, 6)], closed=False))

    # five-octahedron compound on the icosidodecahedron's table
    idd, idd_words = table_points('Icosidodecahedron')
    octs = []
    used = set()
    for i in range(30):
        if i in used:
            continue
        d1 = idd[i]
        trio = [i] + [j for j in range(30) if abs(dot(idd[j], d1)) < 1e-25 and j not in used]
        # three perpendicular diameters: i, and the two of the perpendicular ones that are perpendicular
        perp = [j for j in trio[1:]]
        for a in perp:
            for b in perp:
                if a < b and abs(dot(idd[a], idd[b])) < 1e-25 and index_of(idd, mul(-1, idd[a])) != b:
                    octa_ids = [i, a, b]
                    break
            else:
                continue
            break
        six = octa_ids + [index_of(idd, mul(-1, idd[k])) for k in octa_ids]
        used.update(six)
        octs.append(six)
    faces = []
    for six in octs:
        p = [idd[k] for k in six]
        for sx in (0, 3):
            for sy in (1, 4):
                for sz in (2, 5):
                    faces.append([p[sx], p[sy], p[sz]])
    pts, fcs = star_solid(faces, lambda o: o // 8)
    solids.append(Solid(1123, 595, 'FiveOctahedronCompound', 'five-octahedron compound', pts, fcs,
                        [(24, 4), (24, 3), (24, 6), (24, 5), (24, 8)], first=idd))

    # the two hemipolyhedra: the icosidodecahedron's decagons through the centre
    hemi_pts = idd + [[mpf(0)] * 3]
    decafans = []
    for v in ico_axes_of(idd):
        ring = ordered_around([p for p in idd if abs(dot(p, v)) < 1e-25], v)
        decafans += [(f, 0) for f in fan(hemi_pts, [index_of(hemi_pts, p) for p in ring], 30)]
    idf = hull_faces(idd)
    solids.append(Solid(1125, 597, 'SmallIcosihemidodecahedron', 'small icosihemidodecahedron', hemi_pts,
                        decafans + [(f, 1) for f in idf if len(f) == 3],
                        [(10, 1), (10, 5), (10, 6), (10, 8), (10, 15), (10, 24), (20, 7)], closed=False))
    solids.append(Solid(1126, 597, 'SmallDodecahemidodecahedron', 'small dodecahemidodecahedron', hemi_pts,
                        decafans + [(f, 1) for f in idf if len(f) == 5],
                        [(10, 1), (10, 5), (10, 6), (10, 8), (10, 15), (10, 24), (12, 7)], closed=False))

    # small ditrigonal icosidodecahedron on the dodecahedron of edge 1/phi
    dod = dodecahedron(1 / PHI)
    faces = [star_face(dod, a, 0, 2) for a in face_axes(dod)]
    kinds = [1] * len(faces)
    for v in dod:
        faces.append(star_face(dod, v, 1, 1))
        kinds.append(0)
    pts, fcs = star_solid(faces, lambda o: kinds[o])
    solids.append(Solid(1127, 598, 'SmallDitrigonalIcosidodecahedron', 'small ditrigonal icosidodecahedron', pts,
                        fcs, [(60, 3), (12, 4)]))

    # five-tetrahedron compound on the unit dodecahedron
    dod1, _ = table_points('Dodecahedron')
    tets = tetrahedra_in(dod1)
    faces = [[dod1[t[a]], dod1[t[b]], dod1[t[c]]] for t in tets
             for a, b, c in ((0, 1, 2), (0, 1, 3), (0, 2, 3), (1, 2, 3))]
    pts, fcs = star_solid(faces, lambda o: o // 4)
    solids.append(Solid(1128, 599, 'FiveTetrahedronCompound', 'five-tetrahedron compound', pts, fcs,
                        [(12, 4), (12, 3), (12, 6), (12, 5), (12, 8)], chiral=True))
    return solids


def face_axes(points):
    return [unit(centroid(f)) for f in hull_faces_exact(points)]


def hull_faces_exact(points):
    return [[points[v] for v in f] for f in hull_faces(points)]


def ico_axes_of(points):
    """The six five-fold axes of the icosidodecahedron: normals of its pentagons, one per pair."""
    out = []
    for f in hull_faces(points):
        if len(f) == 5:
            n = unit(centroid([points[v] for v in f]))
            if not any(norm(add(n, q)) < 1e-20 for q in out):
                out.append(n)
    return out


def tetrahedra_in(dod):
    """Five tetrahedra on the dodecahedron's vertices that make one compound (one of the two)."""
    n = len(dod)
    edge = min(norm(sub(dod[i], dod[j])) for i in range(n) for j in range(i + 1, n))
    t_edge = edge * PHI * sqrt(2)
    close = lambda i, j: abs(norm(sub(dod[i], dod[j])) - t_edge) < mpf('1e-25')
    tets = []
    for a in range(n):
        for b in range(a + 1, n):
            for c in range(b + 1, n):
                for d in range(c + 1, n):
                    if all(close(x, y) for x, y in ((a, b), (a, c), (a, d), (b, c), (b, d), (c, d))):
                        tets.append([a, b, c, d])
    # ten tetrahedra, two compounds: the first tetrahedron and those sharing no vertex with it or
    # each other, turning the same way
    partitions = []
    def search(chosen, rest):
        if len(chosen) == 5:
            partitions.append(chosen)
            return
        for k, t in enumerate(rest):
            if all(not set(t) & set(s) for s in chosen):
                search(chosen + [t], rest[k + 1:])
    search([], tets)
    assert len(tets) == 10 and len(partitions) == 2, (len(tets), len(partitions))
    return partitions[0]



# ----------------------------------------------------------------------------- ordering and output
COLOUR_NAMES = {1: 'white', 3: 'yellow', 4: 'red', 5: 'green', 6: 'blue', 7: 'teal', 8: 'orange', 15: 'salmon',
                24: 'crimson'}
KIND_NAMES = {3: 'triangles', 4: 'quadrilaterals', 5: 'pentagons', 10: 'decagons', 16: '16-gons'}


def layer_key(p):
    return (-round(float(p[2]), 9), (math.atan2(float(p[1]), float(p[0])) % (2 * math.pi)
                                      if abs(p[0]) + abs(p[1]) > 1e-20 else -1))


def layered(points):
    """Indices of the points from the top layer down, each layer counter-clockwise from +x."""
    order = sorted(range(len(points)), key=lambda k: layer_key(points[k]))
    return order


def finish(s):
    """Orders the vertices and faces, turns each face to start at a convex corner."""
    pts = s.points
    first = [index_of(pts, p) for p in s.first]
    if s.keep:
        first = list(range(s.keep))
    rest = [k for k in layered(pts) if k not in first]
    order = first + rest
    new = {old: k for k, old in enumerate(order)}
    s.points = [pts[k] for k in order]
    faces = [([new[v] for v in f], o) for f, o in s.faces]
    if s.sort_faces:
        faces.sort(key=lambda fo: (fo[1], len(fo[0]), layer_key(centroid([s.points[v] for v in fo[0]]))))
    # a fan through the centre starts there; any other face at its first convex corner
    s.faces = [f if norm(s.points[f[0]]) < mpf('1e-25') else turn_to_convex_start(f, s.points) for f, _ in faces]
    if s.colours is None:
        s.colours = []
        for f in s.faces:
            colour = {3: 3, 5: 6, 16: 5}[len(f)]
            if s.colours and s.colours[-1][1] == colour:
                s.colours[-1] = (s.colours[-1][0] + 1, colour)
            else:
                s.colours.append((1, colour))


def turn_to_convex_start(f, pts):
    m = len(f)
    normal = [mpf(0)] * 3
    for k in range(m):
        normal = add(normal, cross(pts[f[k]], pts[f[(k + 1) % m]]))
    best = None
    for k in range(m):
        a, b, c = pts[f[k]], pts[f[(k + 1) % m]], pts[f[(k + 2) % m]]
        t = dot(cross(sub(b, a), sub(c, b)), normal)
        if t > mpf('1e-20') * norm(normal) and (best is None or f[k] < f[best]):
            best = k
    return f[best:] + f[:best]


def check(s):
    m = {}
    for f in s.faces:
        for k in range(len(f)):
            e = (f[k], f[(k + 1) % len(f)])
            m[e] = m.get(e, 0) + 1
    if s.closed:
        for (a, b), n in m.items():
            assert n == 1 and m.get((b, a)) == 1, (s.name, a, b)
        assert len(s.points) - len(m) // 2 + len(s.faces) == 2, s.name
    # every face flat
    for f in s.faces:
        pl = Plane([s.points[v] for v in f])
        for v in f:
            assert abs(dot(pl.n, s.points[v]) - pl.d) < mpf('1e-25'), s.name


class Constants:
    def __init__(self):
        self.values = dict(CONSTANTS)
        self.new = []

    def word(self, x, origin):
        a = abs(x)
        if a < mpf('1e-25'):
            return 0
        for k, v in self.values.items():
            if k > 0 and abs(v - a) < mpf('1e-24') * max(1, a):
                return k if x > 0 else -k
        k = FIRST_NEW_ENTRY + len(self.new)
        assert k <= LAST_ENTRY, 'constant table full'
        self.values[k] = a
        self.new.append((k, a, origin))
        return k if x > 0 else -k

    def placement(self, r, name):
        for k, v in self.values.items():
            if k > 0 and abs(v - r) < mpf('1e-24'):
                return k
        up = mpf(math.ceil(float(r) * 10000 - 1e-9)) / 10000
        for k, v in self.values.items():
            if k > 0 and v == up:
                return k
        k = FIRST_NEW_ENTRY + len(self.new)
        self.values[k] = up
        self.new.append((k, up, 'placement of the ' + name))
        return k


def closed_form(x):
    for square in (False, True):
        for base in (['sqrt(5)'], ['sqrt(2)'], ['sqrt(3)'], ['sqrt(6)']):
            f = mpmath.identify(x * x if square else x, base)
            if f and len(f) < 50 and 'sqrt(0)' not in f:
                return 'sqrt(%s)' % f if square else f
    return None


def wrap(items, indent='    ', width=108):
    lines, line = [], indent
    for it in items:
        piece = it + ',  '
        if len(line) + len(piece.rstrip()) > width and line.strip():
            lines.append(line.rstrip())
            line = indent
        line += piece
    if line.strip():
        lines.append(line.rstrip())
    return lines


def vertex_lines(s, consts, words_out):
    lines = []
    words = []
    for p in s.points:
        words.append([consts.word(c, s.name) for c in p])
    pw = consts.placement(max(norm(p) for p in s.points), s.name)
    words_out.extend(words)
    lines.append('constexpr std::int16_t k%sVertices[] = {' % s.ident)
    lines.append('    %d,  // placement radius' % pw)
    for k in range(0, len(words), 4):
        chunk = words[k:k + 4]
        body = '   '.join(', '.join(str(w) for w in v) + ',' for v in chunk)
        lines.append('    %s  // %d-%d' % (body, k + 1, k + len(chunk)))
    lines.append('};')
    return lines


def face_lines(s):
    lines = ['constexpr std::int16_t k%sFaces[] = {' % s.ident,
             '    %d, %d,  // vertices, faces' % (len(s.points) if s.vertex_count is None else s.vertex_count,
                                              len(s.faces))]
    items = ['%d, %s' % (len(f), ', '.join(str(v + 1) for v in f)) for f in s.faces]
    lines += [l + '' for l in wrap(items)]
    lines.append('};')
    return lines


def colour_lines(s):
    if not s.colours:
        return []
    desc = ', '.join('%d %s %s (%d)' % (n, kind_of(s, k), COLOUR_NAMES.get(c, 'colour'), c)
                     for k, (n, c) in enumerate(s.colours))
    runs = ', '.join('%d, %d' % rc for rc in s.colours)
    import textwrap
    lines = ['// ' + l for l in textwrap.wrap(desc, 105)]
    array = 'constexpr std::int16_t k%sColors[] = {%s, -1};' % (s.ident, runs)
    if len(array) > 110:
        array = 'constexpr std::int16_t k%sColors[] = {\n    %s, -1};' % (s.ident, runs)
    return lines + [array]


def kind_of(s, run):
    start = sum(n for n, _ in s.colours[:run])
    return KIND_NAMES[len(s.faces[start])]


def emit(solids, codes, path, head, family):
    consts = EMIT_CONSTANTS
    out = [head, '#include "solid/library_solid_families.h"', '', 'namespace solid {', '', 'namespace {', '',
           '// clang-format off']
    records = []
    for s in solids:
        if s.code not in codes:
            continue
        out.append('// ' + s.name)
        if s.shares is None:
            out += vertex_lines(s, consts, [])
        out += face_lines(s)
        out += colour_lines(s)
        out.append('')
        vt = 'k%sVertices' % (s.shares or s.ident)
        ct = 'k%sColors' % s.ident if s.colours else '{}'
        record = '    {%d, %d, %s, k%sFaces, %s, %s},' % (s.code, s.kind, vt, s.ident, ct,
                                                       'true' if s.chiral else 'false')
        if len(record) > 110:
            cut = record.index(', k%sFaces' % s.ident) + 1
            record = record[:cut] + '\n    ' + record[cut:]
        records.append(record)
    out.append('constexpr LibrarySolid kSolids[] = {')
    out += records
    out += ['};', '// clang-format on', '', '}  // namespace', '',
            'std::span<const LibrarySolid> %s() {' % family, '  return kSolids;', '}', '', '}  // namespace solid', '']
    open(os.path.join(ROOT, path), 'w').write('\n'.join(out))


EMIT_CONSTANTS = Constants()


def main():
    solids = sorted(build_solids(), key=lambda s: s.code)
    by_code = {s.code: s for s in solids}
    for s in solids:
        s.sort_faces = True
        s.shares = None
        s.vertex_count = None
    # tables that keep their base solid's vertex order
    for code in (1116, 1117, 1118, 1119, 1120, 1122, 1124, 1125, 1126):
        by_code[code].keep = len(by_code[code].points)
    for code in (1118, 1119, 1120, 1122, 1124, 1125, 1126):
        by_code[code].sort_faces = False
    for s in solids:
        finish(s)
        check(s)
    # shared tables: the small rhombihexahedron reads the small cubicuboctahedron's, the
    # cubohemioctahedron the octahemioctahedron's, the hemipolyhedra the five-octahedron compound's
    by_code[1124].shares = 'SmallCubicuboctahedron'
    by_code[1122].shares = 'Octahemioctahedron'
    compound = by_code[1123]
    for code in (1125, 1126):
        h = by_code[code]
        assert all(norm(sub(h.points[k], compound.points[k])) < mpf('1e-25') for k in range(30))
        h.shares = 'FiveOctahedronCompound'
        h.vertex_count = 31
    c31 = compound.points[30]
    assert abs(c31[0]) < 1e-25 and abs(c31[1]) < 1e-25 and abs(c31[2] - mpf('1.1755705045849463')) < 1e-15, fl(c31)
    for s in solids:
        sizes = {}
        for f in s.faces:
            sizes[len(f)] = sizes.get(len(f), 0) + 1
        print(s.code, s.name, len(s.points), len(s.faces), sorted(sizes.items()), s.colours, file=sys.stderr)
    emit(solids, range(1018, 1022), 'solid/library_star_tables.cpp',
         '// The four regular star solids, codes 1018 to 1021: their visible surfaces at unit edge, made as\n'
         '// tools/library_solids/make_star_tables.py describes.', 'KeplerPoinsotLibrarySolids')
    emit(solids, range(1114, 1129), 'solid/library_miscellany_tables.cpp',
         '// The miscellany, codes 1114 to 1128: stellations, compounds, the rhombic dodecahedron and the\n'
         '// hemipolyhedra and their kin, made as tools/library_solids/make_star_tables.py describes.',
         'MiscellanyLibrarySolids')
    for k, v, origin in EMIT_CONSTANTS.new:
        form = closed_form(v)
        if 'placement' in origin:
            print('  t[%d] = %sL;  // %s' % (k, mpmath.nstr(v, 8), origin))
        else:
            print('  t[%d] = %sL;  // %s%s' % (k, mpmath.nstr(v, 30), form + '; ' if form else '', origin))


if __name__ == '__main__':
    main()
