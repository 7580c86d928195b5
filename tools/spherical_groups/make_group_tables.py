#!/usr/bin/env python3
"""Makes the tables of the spherical triangle groups (2,3,3), (2,3,4) and (2,3,5).

Run from the source root:  python3 tools/spherical_groups/make_group_tables.py
It reads the library's constant table in solid/library_constants.cpp, prints the constant entries
the tables need that the library does not hold yet (to be added to that table, from the first free
entry after the last used one), and writes sphere/spherical_group_tables.cpp.

Each group has three tables of signed 16-bit words:
- header and faces: V, G, F, then F vertex triples (the filled triangles);
- vertices: V coordinate triples, each word the index of a constant of the library's table,
  negated for the negated value;
- mirrors: G records, each a count m and m vertex indices in order along the great circle.

The groups (every value to 60 digits with mpmath):
- (2,3,3): the four vertices of a tetrahedron with one vertex at the north pole and one in the
  xz half-plane towards +x, the four opposite directions, and the six middles of its edges; its
  vertex, mirror and face lists are fixed and written as they stand below;
- (2,3,4): the six coordinate directions, the eight directions (+-1, +-1, +-1) and the twelve
  directions with two coordinates +-1 and one 0;
- (2,3,5): the icosahedron with one vertex at the north pole and one in the xz half-plane
  towards +x, the twenty directions of its face centres and the thirty of its edge middles.
In the generated groups the vertices come by kind (the q-fold ones, the three-fold ones, the
two-fold ones), each kind from the top down (largest z first) and each layer counter-clockwise
about z from +x. A mirror is a great circle whose reflection maps every vertex onto a vertex of its
kind, its vertices listed from its lowest index on, towards the lower of that vertex's two
neighbours on it; mirrors sorted by their lists. The cells are the triangles of one q-fold, one
three-fold and one two-fold vertex at the cell's side lengths; of each adjacent pair the one whose
vertices in that order (q-fold, three-fold, two-fold) turn as the (2,3,3) triangles do is filled;
triangles sorted by their lists. The order is fixed for good: figures keep fills by vertex index.
"""

import os
import re
import sys

from mpmath import mp, mpf, sqrt, cos, sin, pi, atan2, acos, fabs

mp.dps = 60
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LAST_ENTRY = 349
SAME = mpf(10) ** -40
LOOSE = mpf(10) ** -25


def dot(a, b): return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]
def cross(a, b): return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
def unit(a):
    n = sqrt(dot(a, a))
    return [a[0] / n, a[1] / n, a[2] / n]
def same(a, b): return all(fabs(a[i] - b[i]) < SAME for i in range(3))
def arc(a, b): return acos(max(mpf(-1), min(mpf(1), dot(a, b))))
def det(a, b, c): return dot(a, cross(b, c))


# ----------------------------------------------------------------------------- the constant table
def read_constants():
    path = os.path.join(ROOT, "solid", "library_constants.cpp")
    table = {}
    for m in re.finditer(r"t\[(\d+)\] = ([0-9.]+)L;", open(path).read()):
        table[int(m.group(1))] = mpf(m.group(2))
    return table


class Coder:
    """Codes values as words of the constant table, adding entries for the values it lacks."""

    def __init__(self, table):
        self.table = table
        self.next_free = max(table) + 1
        self.added = []

    def code(self, value, comment):
        if fabs(value) < SAME:
            return 0
        magnitude = fabs(value)
        found = None
        for index in sorted(self.table):
            if index != 0 and fabs(self.table[index] - magnitude) < LOOSE:
                found = index
                break
        if found is None:
            if self.next_free > LAST_ENTRY:
                sys.exit("the constant table is full")
            found = self.next_free
            self.next_free += 1
            self.table[found] = magnitude
            self.added.append((found, magnitude, comment))
        return found if value > 0 else -found


# ----------------------------------------------------------------------------- the (2,3,3) group
# The vertices as the values they stand for, the mirrors and the faces, as the program keeps them.
S13 = sqrt(mpf(1) / 3)
S23 = sqrt(mpf(2) / 3)
S16 = sqrt(mpf(1) / 6)
S12 = sqrt(mpf(1) / 2)
R8_3 = sqrt(mpf(8)) / 3
R2_3 = sqrt(mpf(2)) / 3
THIRD = mpf(1) / 3
TETRA_VERTICES = [
    (0, 0, 1), (R8_3, 0, -THIRD), (-R2_3, S23, -THIRD), (-R2_3, -S23, -THIRD),
    (0, 0, -1), (-R8_3, 0, THIRD), (R2_3, -S23, THIRD), (R2_3, S23, THIRD),
    (S23, 0, S13), (-S16, S12, S13), (-S16, -S12, S13),
    (-S23, 0, -S13), (S16, -S12, -S13), (S16, S12, -S13),
]
TETRA_MIRRORS = [[0, 5, 11, 4, 1, 8], [0, 7, 13, 4, 3, 10], [0, 9, 2, 4, 12, 6],
                 [1, 7, 9, 5, 3, 12], [6, 8, 7, 2, 11, 3], [5, 10, 6, 1, 13, 2]]
TETRA_FACES = [[7, 1, 13], [7, 0, 8], [7, 2, 9], [6, 1, 8], [6, 3, 12], [6, 0, 10],
               [5, 0, 9], [5, 2, 11], [5, 3, 10], [4, 3, 11], [4, 2, 13], [4, 1, 12]]


def tetrahedral():
    vertices = [[mpf(x) for x in v] for v in TETRA_VERTICES]
    return vertices, TETRA_MIRRORS, TETRA_FACES


# ----------------------------------------------------------------------------- generated groups
def layered(points):
    """Top down, each layer counter-clockwise about z from +x."""
    def key(p):
        angle = atan2(p[1], p[0]) if fabs(p[0]) + fabs(p[1]) > SAME else mpf(0)
        if angle < -SAME:
            angle += 2 * pi
        return (-round(float(p[2]), 12), round(float(angle), 12))
    return sorted(points, key=key)


def distinct(points):
    out = []
    for p in points:
        if not any(same(p, q) for q in out):
            out.append(p)
    return out


def octahedral_kinds():
    axes, corners, edges = [], [], []
    for i in range(3):
        for s in (1, -1):
            v = [mpf(0)] * 3
            v[i] = mpf(s)
            axes.append(v)
    for x in (1, -1):
        for y in (1, -1):
            for z in (1, -1):
                corners.append(unit([mpf(x), mpf(y), mpf(z)]))
    for i in range(3):
        for j in range(i + 1, 3):
            for s in (1, -1):
                for t in (1, -1):
                    v = [mpf(0)] * 3
                    v[i], v[j] = mpf(s), mpf(t)
                    edges.append(unit(v))
    return 4, axes, corners, edges


def icosahedral_kinds():
    # The pole, two rings of five at z = +-1/sqrt 5, the antipode.
    top = [mpf(0), mpf(0), mpf(1)]
    ring_z = 1 / sqrt(5)
    ring_r = 2 / sqrt(5)
    vertices = [top, [mpf(0), mpf(0), mpf(-1)]]
    for k in range(5):
        a = 2 * pi * k / 5
        vertices.append([ring_r * cos(a), ring_r * sin(a), ring_z])
        b = a + pi / 5
        vertices.append([ring_r * cos(b), ring_r * sin(b), -ring_z])
    edge = min(arc(vertices[0], v) for v in vertices[1:])
    faces, middles = [], []
    n = len(vertices)
    for i in range(n):
        for j in range(i + 1, n):
            if fabs(arc(vertices[i], vertices[j]) - edge) > LOOSE:
                continue
            middles.append(unit([vertices[i][k] + vertices[j][k] for k in range(3)]))
            for k in range(j + 1, n):
                if fabs(arc(vertices[i], vertices[k]) - edge) < LOOSE and \
                        fabs(arc(vertices[j], vertices[k]) - edge) < LOOSE:
                    faces.append(unit([vertices[i][m] + vertices[j][m] + vertices[k][m] for m in range(3)]))
    return 5, vertices, faces, middles


def tessellate(kinds, sign):
    q, qfold, threefold, twofold = kinds
    groups = [layered(distinct(qfold)), layered(distinct(threefold)), layered(distinct(twofold))]
    vertices = groups[0] + groups[1] + groups[2]
    first = [0, len(groups[0]), len(groups[0]) + len(groups[1])]
    kind_of = [0] * len(groups[0]) + [1] * len(groups[1]) + [2] * len(groups[2])

    # Mirrors: the great circles whose reflection maps every vertex onto a vertex of its kind; the
    # reflections of these groups have vertices on their axes.
    def reflects(axis):
        for i, v in enumerate(vertices):
            d = 2 * dot(v, axis)
            image = [v[k] - d * axis[k] for k in range(3)]
            if not any(kind_of[j] == kind_of[i] and same(image, w) for j, w in enumerate(vertices)):
                return False
        return True
    mirrors = []
    normals = []
    for axis in vertices:
        if any(same(axis, n) or same(axis, [-x for x in n]) for n in normals) or not reflects(axis):
            continue
        normals.append(axis)
        on = [i for i, v in enumerate(vertices) if fabs(dot(v, axis)) < LOOSE]
        start = min(on)
        # Walk round the circle: the neighbours of each vertex are the nearest two on it.
        def neighbours(i):
            others = sorted((arc(vertices[i], vertices[j]), j) for j in on if j != i)
            return [others[0][1], others[1][1]]
        listed = [start, min(neighbours(start))]
        while len(listed) < len(on):
            a, b = neighbours(listed[-1])
            listed.append(a if a != listed[-2] else b)
        mirrors.append(listed)
    mirrors.sort()

    # Cells: one vertex of each kind at the cell's side lengths.
    def nearest(kind_a, kind_b):
        a = vertices[first[kind_a]]
        return min(arc(a, vertices[j]) for j in range(len(vertices)) if kind_of[j] == kind_b)
    sides = {(0, 1): nearest(0, 1), (0, 2): nearest(0, 2), (1, 2): nearest(1, 2)}
    cells = []
    for a in range(len(vertices)):
        if kind_of[a] != 0:
            continue
        for b in range(len(vertices)):
            if kind_of[b] != 1 or fabs(arc(vertices[a], vertices[b]) - sides[(0, 1)]) > LOOSE:
                continue
            for c in range(len(vertices)):
                if kind_of[c] != 2:
                    continue
                if fabs(arc(vertices[a], vertices[c]) - sides[(0, 2)]) > LOOSE:
                    continue
                if fabs(arc(vertices[b], vertices[c]) - sides[(1, 2)]) > LOOSE:
                    continue
                cells.append([a, b, c])
    filled = sorted(c for c in cells if det(*(vertices[i] for i in c)) * sign > 0)
    return vertices, mirrors, filled, len(cells)


# ----------------------------------------------------------------------------- output
def words(values, per_line):
    lines = []
    for k in range(0, len(values), per_line):
        lines.append("    " + ", ".join(str(v) for v in values[k:k + per_line]) + ",")
    return "\n".join(lines)


def emit(name, vertices, mirrors, faces, coder, label):
    header = [len(vertices), len(mirrors), len(faces)] + [i for f in faces for i in f]
    coords = [coder.code(x, label) for v in vertices for x in v]
    circles = []
    for m in mirrors:
        circles += [len(m)] + m
    return (f"// {label}: {len(vertices)} vertices, {len(mirrors)} mirrors, {len(faces)} filled triangles.\n"
            f"constexpr std::int16_t k{name}Header[] = {{\n{words(header, 15)}\n}};\n"
            f"constexpr std::int16_t k{name}Vertices[] = {{\n{words(coords, 12)}\n}};\n"
            f"constexpr std::int16_t k{name}Mirrors[] = {{\n{words(circles, 16)}\n}};\n")


def main():
    coder = Coder(read_constants())
    tv, tm, tf = tetrahedral()
    sign = 1 if det(*(tv[i] for i in tf[0])) > 0 else -1
    for f in tf:
        assert det(*(tv[i] for i in f)) * sign > 0
    parts = [emit("Tetrahedral", tv, tm, tf, coder, "(2,3,3)")]
    for name, label, kinds, counts in (("Octahedral", "(2,3,4)", octahedral_kinds(), (26, 9, 24)),
                                       ("Icosahedral", "(2,3,5)", icosahedral_kinds(), (62, 15, 60))):
        v, m, f, cells = tessellate(kinds, sign)
        assert (len(v), len(m), len(f)) == counts and cells == 2 * counts[2], (label, len(v), len(m), len(f), cells)
        parts.append(emit(name, v, m, f, coder, label))
    for index, value, comment in coder.added:
        print(f"  t[{index}] = {mp.nstr(value, 30)}L;  // {comment} tessellation of the sphere")
    body = "\n".join(parts)
    text = f"""// Made by tools/spherical_groups/make_group_tables.py; the order of every table is fixed for good.
#include "sphere/spherical_group_tables.h"

#include <cstdint>

namespace sphere {{

namespace {{

// clang-format off
{body}// clang-format on

}}  // namespace

const SphericalGroupTables* TabledTriangleGroup(int family) {{
  static constexpr SphericalGroupTables kGroups[] = {{
      {{kTetrahedralHeader, kTetrahedralVertices, kTetrahedralMirrors}},
      {{kOctahedralHeader, kOctahedralVertices, kOctahedralMirrors}},
      {{kIcosahedralHeader, kIcosahedralVertices, kIcosahedralMirrors}},
  }};
  if (family < 1 || family > 3) return nullptr;
  return &kGroups[family - 1];
}}

}}  // namespace sphere
"""
    with open(os.path.join(ROOT, "sphere", "spherical_group_tables.cpp"), "w") as out:
        out.write(text)


if __name__ == "__main__":
    main()
