// The 92 solids of the catalogue, codes 1022 to 1113 (J01 to J92): their tables at unit edge,
// made by tools/johnson_tables.py as library_constants.h describes; do not edit by hand.
//
// Every solid is convex: its faces are the facets of the hull of its vertices, walked
// counter-clockwise from outside, by size and then from the top down. The axis of a pyramid,
// cupola or rotunda is z; a prism of elongation spans z = -1/2 to 1/2. Related solids read the
// first vertices of one table: the pentagonal pyramid and the gyroelongated pentagonal pyramid
// the icosahedron's, the square cupola and the elongated square cupola the rhombicuboctahedron's,
// the pentagonal rotunda the icosidodecahedron's, the diminished rhombicosidodecahedra their
// base solid's (the gyrated or diminished caps come last), the augmented dodecahedra and
// truncated dodecahedra the base solid's vertices followed by their caps.
#include "solid/library_solid_families.h"

#include <array>

namespace solid {

namespace {

// clang-format off
// vertices of the augmented dodecahedron, parabiaugmented dodecahedron
constexpr std::int16_t kParaAugmentedDodecahedraVertices[] = {
    47,  // placement radius
    0, 21, 3,   0, -21, 3,   4, 4, 4,   -4, 4, 4,  // 1-4
    -4, -4, 4,   4, -4, 4,   3, 0, 21,   -3, 0, 21,  // 5-8
    21, 3, 0,   -21, 3, 0,   -21, -3, 0,   21, -3, 0,  // 9-12
    3, 0, -21,   -3, 0, -21,   4, 4, -4,   -4, 4, -4,  // 13-16
    -4, -4, -4,   4, -4, -4,   0, 21, -3,   0, -21, -3,  // 17-20
    61, 0, 62,   -61, 0, -62,  // 21-22
};

// vertices of the metabiaugmented dodecahedron, triaugmented dodecahedron
constexpr std::int16_t kMetaAugmentedDodecahedraVertices[] = {
    47,  // placement radius
    0, 21, 3,   0, -21, 3,   4, 4, 4,   -4, 4, 4,  // 1-4
    -4, -4, 4,   4, -4, 4,   3, 0, 21,   -3, 0, 21,  // 5-8
    21, 3, 0,   -21, 3, 0,   -21, -3, 0,   21, -3, 0,  // 9-12
    3, 0, -21,   -3, 0, -21,   4, 4, -4,   -4, 4, -4,  // 13-16
    -4, -4, -4,   4, -4, -4,   0, 21, -3,   0, -21, -3,  // 17-20
    61, 0, 62,   -62, 61, 0,   0, -62, -61,  // 21-23
};

// vertices of the augmented truncated dodecahedron, parabiaugmented truncated dodecahedron
constexpr std::int16_t kParaAugmentedTruncatedDodecahedraVertices[] = {
    68,  // placement radius
    0, 21, 32,   0, -21, 32,   21, 3, 33,   -21, 3, 33,  // 1-4
    -21, -3, 33,   21, -3, 33,   3, 25, 8,   -3, 25, 8,  // 5-8
    -3, -25, 8,   3, -25, 8,   8, 3, 25,   -8, 3, 25,  // 9-12
    -8, -3, 25,   8, -3, 25,   33, 21, 3,   25, 8, 3,  // 13-16
    -25, 8, 3,   -33, 21, 3,   -33, -21, 3,   -25, -8, 3,  // 17-20
    25, -8, 3,   33, -21, 3,   32, 0, 21,   3, 33, 21,  // 21-24
    -3, 33, 21,   -32, 0, 21,   -3, -33, 21,   3, -33, 21,  // 25-28
    21, 32, 0,   -21, 32, 0,   -21, -32, 0,   21, -32, 0,  // 29-32
    32, 0, -21,   3, 33, -21,   -3, 33, -21,   -32, 0, -21,  // 33-36
    -3, -33, -21,   3, -33, -21,   33, 21, -3,   25, 8, -3,  // 37-40
    -25, 8, -3,   -33, 21, -3,   -33, -21, -3,   -25, -8, -3,  // 41-44
    25, -8, -3,   33, -21, -3,   8, 3, -25,   -8, 3, -25,  // 45-48
    -8, -3, -25,   8, -3, -25,   3, 25, -8,   -3, 25, -8,  // 49-52
    -3, -25, -8,   3, -25, -8,   21, 3, -33,   -21, 3, -33,  // 53-56
    -21, -3, -33,   21, -3, -33,   0, 21, -32,   0, -21, -32,  // 57-60
    61, 0, 63,   64, -4, 65,   66, -21, 67,   66, 21, 67,  // 61-64
    64, 4, 65,   -66, 21, -67,   -64, 4, -65,   -61, 0, -63,  // 65-68
    -64, -4, -65,   -66, -21, -67,  // 69-70
};

// vertices of the metabiaugmented truncated dodecahedron, triaugmented truncated dodecahedron
constexpr std::int16_t kMetaAugmentedTruncatedDodecahedraVertices[] = {
    68,  // placement radius
    0, 21, 32,   0, -21, 32,   21, 3, 33,   -21, 3, 33,  // 1-4
    -21, -3, 33,   21, -3, 33,   3, 25, 8,   -3, 25, 8,  // 5-8
    -3, -25, 8,   3, -25, 8,   8, 3, 25,   -8, 3, 25,  // 9-12
    -8, -3, 25,   8, -3, 25,   33, 21, 3,   25, 8, 3,  // 13-16
    -25, 8, 3,   -33, 21, 3,   -33, -21, 3,   -25, -8, 3,  // 17-20
    25, -8, 3,   33, -21, 3,   32, 0, 21,   3, 33, 21,  // 21-24
    -3, 33, 21,   -32, 0, 21,   -3, -33, 21,   3, -33, 21,  // 25-28
    21, 32, 0,   -21, 32, 0,   -21, -32, 0,   21, -32, 0,  // 29-32
    32, 0, -21,   3, 33, -21,   -3, 33, -21,   -32, 0, -21,  // 33-36
    -3, -33, -21,   3, -33, -21,   33, 21, -3,   25, 8, -3,  // 37-40
    -25, 8, -3,   -33, 21, -3,   -33, -21, -3,   -25, -8, -3,  // 41-44
    25, -8, -3,   33, -21, -3,   8, 3, -25,   -8, 3, -25,  // 45-48
    -8, -3, -25,   8, -3, -25,   3, 25, -8,   -3, 25, -8,  // 49-52
    -3, -25, -8,   3, -25, -8,   21, 3, -33,   -21, 3, -33,  // 53-56
    -21, -3, -33,   21, -3, -33,   0, 21, -32,   0, -21, -32,  // 57-60
    61, 0, 63,   64, -4, 65,   66, -21, 67,   66, 21, 67,  // 61-64
    64, 4, 65,   -67, 66, 21,   -67, 66, -21,   -65, 64, -4,  // 65-68
    -63, 61, 0,   -65, 64, 4,   -4, -65, -64,   -21, -67, -66,  // 69-72
    21, -67, -66,   4, -65, -64,   0, -63, -61,  // 73-75
};

// vertices of the gyrate rhombicosidodecahedron
constexpr std::int16_t kGyrateRhombicosidodecahedronVertices[] = {
    18,  // placement radius
    -21, 21, 8,   -21, -21, 8,   0, 3, 9,   0, -3, 9,  // 1-4
    -3, 4, 25,   -3, -4, 25,   4, 25, 3,   -4, 25, 3,  // 5-8
    -9, 0, 3,   -4, -25, 3,   4, -25, 3,   -25, -3, 4,  // 9-12
    25, -3, 4,   21, 8, 21,   -21, 8, 21,   -8, -21, 21,  // 13-16
    -21, -8, 21,   21, -8, 21,   8, -21, 21,   -3, -9, 0,  // 17-20
    3, -9, 0,   21, 8, -21,   -21, 8, -21,   -8, -21, -21,  // 21-24
    8, -21, -21,   -25, -3, -4,   25, -3, -4,   9, 0, -3,  // 25-28
    4, 25, -3,   -4, 25, -3,   -9, 0, -3,   3, 4, -25,  // 29-32
    -3, 4, -25,   -3, -4, -25,   3, -4, -25,   0, 3, -9,  // 33-36
    21, 21, -8,   -21, 21, -8,   -21, -21, -8,   21, -21, -8,  // 37-40
    -3, 9, 0,   -25, 3, -4,   -8, 21, -21,   -8, 21, 21,  // 41-44
    -25, 3, 4,   8, 21, -21,   25, 3, -4,   3, 9, 0,  // 45-48
    25, 3, 4,   8, 21, 21,   21, -8, -21,   -21, -8, -21,  // 49-52
    -4, -25, -3,   0, -3, -9,   4, -25, -3,   61, -4, 69,  // 53-56
    70, -21, 62,   70, 21, 62,   61, 4, 69,   71, 0, 67,  // 57-60
};

// vertices of the parabigyrate rhombicosidodecahedron, paragyrate diminished rhombicosidodecahedron,
// parabidiminished rhombicosidodecahedron
constexpr std::int16_t kParabigyrateRhombicosidodecahedronVertices[] = {
    18,  // placement radius
    -21, 21, 8,   -21, -21, 8,   0, 3, 9,   0, -3, 9,  // 1-4
    -3, 4, 25,   -3, -4, 25,   4, 25, 3,   -4, 25, 3,  // 5-8
    -9, 0, 3,   -4, -25, 3,   4, -25, 3,   -25, -3, 4,  // 9-12
    25, -3, 4,   21, 8, 21,   -21, 8, 21,   -8, -21, 21,  // 13-16
    -21, -8, 21,   21, -8, 21,   8, -21, 21,   -3, -9, 0,  // 17-20
    3, -9, 0,   21, 8, -21,   -21, 8, -21,   -8, -21, -21,  // 21-24
    8, -21, -21,   -25, -3, -4,   25, -3, -4,   9, 0, -3,  // 25-28
    4, 25, -3,   -4, 25, -3,   3, 4, -25,   3, -4, -25,  // 29-32
    0, 3, -9,   21, 21, -8,   21, -21, -8,   -3, 9, 0,  // 33-36
    -25, 3, -4,   -8, 21, -21,   -8, 21, 21,   -25, 3, 4,  // 37-40
    8, 21, -21,   25, 3, -4,   3, 9, 0,   25, 3, 4,  // 41-44
    8, 21, 21,   21, -8, -21,   -21, -8, -21,   -4, -25, -3,  // 45-48
    0, -3, -9,   4, -25, -3,   -70, 21, -62,   -61, 4, -69,  // 49-52
    -71, 0, -67,   -61, -4, -69,   -70, -21, -62,   61, -4, 69,  // 53-56
    70, -21, 62,   70, 21, 62,   61, 4, 69,   71, 0, 67,  // 57-60
};

// vertices of the metabigyrate rhombicosidodecahedron, metagyrate diminished rhombicosidodecahedron
constexpr std::int16_t kMetabigyrateRhombicosidodecahedronVertices[] = {
    18,  // placement radius
    -21, 21, 8,   -21, -21, 8,   0, 3, 9,   0, -3, 9,  // 1-4
    -3, 4, 25,   -3, -4, 25,   4, 25, 3,   -4, 25, 3,  // 5-8
    -9, 0, 3,   -4, -25, 3,   4, -25, 3,   -25, -3, 4,  // 9-12
    25, -3, 4,   21, 8, 21,   -21, 8, 21,   -8, -21, 21,  // 13-16
    -21, -8, 21,   21, -8, 21,   8, -21, 21,   -3, -9, 0,  // 17-20
    3, -9, 0,   21, 8, -21,   -21, 8, -21,   -8, -21, -21,  // 21-24
    8, -21, -21,   -25, -3, -4,   25, -3, -4,   9, 0, -3,  // 25-28
    4, 25, -3,   -4, 25, -3,   -9, 0, -3,   3, 4, -25,  // 29-32
    -3, 4, -25,   -3, -4, -25,   3, -4, -25,   0, 3, -9,  // 33-36
    21, 21, -8,   -21, 21, -8,   -21, -21, -8,   21, -21, -8,  // 37-40
    8, 21, -21,   25, 3, -4,   3, 9, 0,   25, 3, 4,  // 41-44
    8, 21, 21,   21, -8, -21,   -21, -8, -21,   -4, -25, -3,  // 45-48
    0, -3, -9,   4, -25, -3,   -62, 70, -21,   -69, 61, -4,  // 49-52
    -67, 71, 0,   -69, 61, 4,   -62, 70, 21,   61, -4, 69,  // 53-56
    70, -21, 62,   70, 21, 62,   61, 4, 69,   71, 0, 67,  // 57-60
};

// vertices of the trigyrate rhombicosidodecahedron, bigyrate diminished rhombicosidodecahedron, gyrate
// bidiminished rhombicosidodecahedron
constexpr std::int16_t kTrigyrateRhombicosidodecahedronVertices[] = {
    18,  // placement radius
    -21, 21, 8,   -21, -21, 8,   0, 3, 9,   0, -3, 9,  // 1-4
    -3, 4, 25,   -3, -4, 25,   4, 25, 3,   -4, 25, 3,  // 5-8
    -9, 0, 3,   -4, -25, 3,   4, -25, 3,   -25, -3, 4,  // 9-12
    25, -3, 4,   21, 8, 21,   -21, 8, 21,   -8, -21, 21,  // 13-16
    -21, -8, 21,   21, -8, 21,   8, -21, 21,   -3, -9, 0,  // 17-20
    3, -9, 0,   21, 8, -21,   -21, 8, -21,   -8, -21, -21,  // 21-24
    8, -21, -21,   -25, -3, -4,   25, -3, -4,   9, 0, -3,  // 25-28
    4, 25, -3,   -4, 25, -3,   -9, 0, -3,   3, 4, -25,  // 29-32
    -3, 4, -25,   -3, -4, -25,   3, -4, -25,   0, 3, -9,  // 33-36
    21, 21, -8,   -21, 21, -8,   -21, -21, -8,   21, -21, -8,  // 37-40
    8, 21, -21,   25, 3, -4,   3, 9, 0,   25, 3, 4,  // 41-44
    8, 21, 21,   -4, -69, -61,   -21, -62, -70,   21, -62, -70,  // 45-48
    4, -69, -61,   0, -67, -71,   -62, 70, -21,   -69, 61, -4,  // 49-52
    -67, 71, 0,   -69, 61, 4,   -62, 70, 21,   61, -4, 69,  // 53-56
    70, -21, 62,   70, 21, 62,   61, 4, 69,   71, 0, 67,  // 57-60
};

// square pyramid
constexpr std::int16_t kSquarePyramidVertices[] = {
    22,  // placement radius
    0, 0, 22,   21, 21, 0,   -21, 21, 0,   -21, -21, 0,  // 1-4
    21, -21, 0,  // 5
};
constexpr std::int16_t kSquarePyramidFaces[] = {
    5, 5,  // vertices, faces
    3, 1, 2, 3,  3, 1, 3, 4,  3, 1, 4, 5,  3, 1, 5, 2,  4, 2, 5, 4, 3,
};
// 4 triangles yellow (3), 1 square blue (6)
constexpr std::int16_t kSquarePyramidColors[] = {4, 3, 1, 6, -1};

// pentagonal pyramid
constexpr std::int16_t kPentagonalPyramidFaces[] = {
    6, 6,  // vertices, faces
    3, 1, 5, 6,  3, 1, 4, 5,  3, 1, 6, 2,  3, 1, 3, 4,  3, 1, 2, 3,  5, 2, 6, 5, 4, 3,
};
// 5 triangles yellow (3), 1 pentagon red (4)
constexpr std::int16_t kPentagonalPyramidColors[] = {5, 3, 1, 4, -1};

// triangular cupola
constexpr std::int16_t kTriangularCupolaVertices[] = {
    23,  // placement radius
    21, 72, 73,   -21, 72, 73,   0, -74, 73,   23, 0, 0,  // 1-4
    21, 20, 0,   -21, 20, 0,   -23, 0, 0,   -21, -20, 0,  // 5-8
    21, -20, 0,  // 9
};
constexpr std::int16_t kTriangularCupolaFaces[] = {
    9, 8,  // vertices, faces
    3, 1, 2, 3,  3, 1, 4, 5,  3, 2, 6, 7,  3, 3, 8, 9,  4, 1, 5, 6, 2,  4, 2, 7, 8, 3,  4, 1, 3, 9, 4,
    6, 4, 9, 8, 7, 6, 5,
};
// 4 triangles yellow (3), 3 squares blue (6), 1 hexagon white (1)
constexpr std::int16_t kTriangularCupolaColors[] = {4, 3, 3, 6, 1, 1, -1};

// square cupola
constexpr std::int16_t kSquareCupolaFaces[] = {
    12, 10,  // vertices, faces
    3, 1, 5, 6,  3, 2, 7, 8,  3, 3, 9, 10,  3, 4, 11, 12,  4, 1, 2, 3, 4,  4, 1, 4, 12, 5,  4, 1, 6, 7, 2,
    4, 2, 8, 9, 3,  4, 3, 10, 11, 4,  8, 5, 12, 11, 10, 9, 8, 7, 6,
};
// 4 triangles yellow (3), 5 squares blue (6), 1 octagon green (5)
constexpr std::int16_t kSquareCupolaColors[] = {4, 3, 5, 6, 1, 5, -1};

// pentagonal cupola
constexpr std::int16_t kPentagonalCupolaVertices[] = {
    25,  // placement radius
    4, 10, 75,   0, 12, 75,   -4, 10, 75,   -21, -13, 75,  // 1-4
    21, -13, 75,   25, 0, 0,   3, 16, 0,   21, 17, 0,  // 5-8
    -21, 17, 0,   -3, 16, 0,   -25, 0, 0,   -3, -16, 0,  // 9-12
    -21, -17, 0,   21, -17, 0,   3, -16, 0,  // 13-15
};
constexpr std::int16_t kPentagonalCupolaFaces[] = {
    15, 12,  // vertices, faces
    3, 1, 6, 7,  3, 2, 8, 9,  3, 3, 10, 11,  3, 4, 12, 13,  3, 5, 14, 15,  4, 1, 7, 8, 2,  4, 2, 9, 10, 3,
    4, 3, 11, 12, 4,  4, 4, 13, 14, 5,  4, 1, 5, 15, 6,  5, 1, 2, 3, 4, 5,
    10, 6, 15, 14, 13, 12, 11, 10, 9, 8, 7,
};
// 5 triangles yellow (3), 5 squares blue (6), 1 pentagon red (4), 1 decagon orange (8)
constexpr std::int16_t kPentagonalCupolaColors[] = {5, 3, 5, 6, 1, 4, 1, 8, -1};

// pentagonal rotunda
constexpr std::int16_t kPentagonalRotundaFaces[] = {
    20, 17,  // vertices, faces
    3, 1, 6, 2,  3, 2, 7, 3,  3, 3, 8, 4,  3, 4, 9, 5,  3, 1, 5, 10,  3, 6, 12, 13,  3, 7, 14, 15,
    3, 8, 16, 17,  3, 9, 18, 19,  3, 10, 20, 11,  5, 1, 2, 3, 4, 5,  5, 1, 10, 11, 12, 6,  5, 2, 6, 13, 14, 7,
    5, 3, 7, 15, 16, 8,  5, 4, 8, 17, 18, 9,  5, 5, 9, 19, 20, 10,
    10, 11, 20, 19, 18, 17, 16, 15, 14, 13, 12,
};
// 10 triangles yellow (3), 6 pentagons red (4), 1 decagon orange (8)
constexpr std::int16_t kPentagonalRotundaColors[] = {10, 3, 6, 4, 1, 8, -1};

// elongated triangular pyramid
constexpr std::int16_t kElongatedTriangularPyramidVertices[] = {
    76,  // placement radius
    0, 0, 76,   0, 74, 21,   -21, -72, 21,   21, -72, 21,  // 1-4
    0, 74, -21,   -21, -72, -21,   21, -72, -21,  // 5-7
};
constexpr std::int16_t kElongatedTriangularPyramidFaces[] = {
    7, 7,  // vertices, faces
    3, 1, 4, 2,  3, 1, 2, 3,  3, 1, 3, 4,  3, 5, 7, 6,  4, 2, 4, 7, 5,  4, 2, 5, 6, 3,  4, 3, 6, 7, 4,
};
// 4 triangles yellow (3), 3 squares blue (6)
constexpr std::int16_t kElongatedTriangularPyramidColors[] = {4, 3, 3, 6, -1};

// elongated square pyramid
constexpr std::int16_t kElongatedSquarePyramidVertices[] = {
    30,  // placement radius
    0, 0, 30,   21, 21, 21,   -21, 21, 21,   -21, -21, 21,  // 1-4
    21, -21, 21,   21, 21, -21,   -21, 21, -21,   -21, -21, -21,  // 5-8
    21, -21, -21,  // 9
};
constexpr std::int16_t kElongatedSquarePyramidFaces[] = {
    9, 9,  // vertices, faces
    3, 1, 2, 3,  3, 1, 3, 4,  3, 1, 4, 5,  3, 1, 5, 2,  4, 2, 6, 7, 3,  4, 3, 7, 8, 4,  4, 4, 8, 9, 5,
    4, 2, 5, 9, 6,  4, 6, 9, 8, 7,
};
// 4 triangles yellow (3), 5 squares blue (6)
constexpr std::int16_t kElongatedSquarePyramidColors[] = {4, 3, 5, 6, -1};

// elongated pentagonal pyramid
constexpr std::int16_t kElongatedPentagonalPyramidVertices[] = {
    77,  // placement radius
    0, 0, 77,   4, 10, 21,   0, 12, 21,   -4, 10, 21,  // 1-4
    -21, -13, 21,   21, -13, 21,   4, 10, -21,   0, 12, -21,  // 5-8
    -4, 10, -21,   -21, -13, -21,   21, -13, -21,  // 9-11
};
constexpr std::int16_t kElongatedPentagonalPyramidFaces[] = {
    11, 11,  // vertices, faces
    3, 1, 2, 3,  3, 1, 3, 4,  3, 1, 4, 5,  3, 1, 5, 6,  3, 1, 6, 2,  4, 2, 7, 8, 3,  4, 3, 8, 9, 4,
    4, 4, 9, 10, 5,  4, 5, 10, 11, 6,  4, 2, 6, 11, 7,  5, 7, 11, 10, 9, 8,
};
// 5 triangles yellow (3), 5 squares blue (6), 1 pentagon red (4)
constexpr std::int16_t kElongatedPentagonalPyramidColors[] = {5, 3, 5, 6, 1, 4, -1};

// gyroelongated square pyramid
constexpr std::int16_t kGyroelongatedSquarePyramidVertices[] = {
    78,  // placement radius
    0, 0, 78,   21, 21, 79,   -21, 21, 79,   -21, -21, 79,  // 1-4
    21, -21, 79,   0, 22, -79,   -22, 0, -79,   0, -22, -79,  // 5-8
    22, 0, -79,  // 9
};
constexpr std::int16_t kGyroelongatedSquarePyramidFaces[] = {
    9, 13,  // vertices, faces
    3, 1, 2, 3,  3, 1, 3, 4,  3, 1, 4, 5,  3, 1, 5, 2,  3, 2, 6, 3,  3, 3, 7, 4,  3, 4, 8, 5,  3, 2, 5, 9,
    3, 2, 9, 6,  3, 3, 6, 7,  3, 4, 7, 8,  3, 5, 8, 9,  4, 6, 9, 8, 7,
};
// 12 triangles yellow (3), 1 square blue (6)
constexpr std::int16_t kGyroelongatedSquarePyramidColors[] = {12, 3, 1, 6, -1};

// gyroelongated pentagonal pyramid
constexpr std::int16_t kGyroelongatedPentagonalPyramidFaces[] = {
    11, 16,  // vertices, faces
    3, 1, 5, 6,  3, 1, 4, 5,  3, 1, 6, 2,  3, 1, 3, 4,  3, 4, 10, 5,  3, 5, 11, 6,  3, 1, 2, 3,  3, 5, 10, 11,
    3, 2, 6, 7,  3, 3, 9, 4,  3, 4, 9, 10,  3, 6, 11, 7,  3, 2, 8, 3,  3, 2, 7, 8,  3, 3, 8, 9,
    5, 7, 11, 10, 9, 8,
};
// 15 triangles yellow (3), 1 pentagon red (4)
constexpr std::int16_t kGyroelongatedPentagonalPyramidColors[] = {15, 3, 1, 4, -1};

// triangular dipyramid
constexpr std::int16_t kTriangularDipyramidVertices[] = {
    73,  // placement radius
    0, 0, 73,   0, 74, 0,   -21, -72, 0,   21, -72, 0,  // 1-4
    0, 0, -73,  // 5
};
constexpr std::int16_t kTriangularDipyramidFaces[] = {
    5, 6,  // vertices, faces
    3, 1, 4, 2,  3, 1, 2, 3,  3, 1, 3, 4,  3, 2, 4, 5,  3, 2, 5, 3,  3, 3, 5, 4,
};
// 6 triangles yellow (3)
constexpr std::int16_t kTriangularDipyramidColors[] = {6, 3, -1};

// pentagonal dipyramid
constexpr std::int16_t kPentagonalDipyramidVertices[] = {
    12,  // placement radius
    0, 0, 75,   4, 10, 0,   0, 12, 0,   -4, 10, 0,  // 1-4
    -21, -13, 0,   21, -13, 0,   0, 0, -75,  // 5-7
};
constexpr std::int16_t kPentagonalDipyramidFaces[] = {
    7, 10,  // vertices, faces
    3, 1, 2, 3,  3, 1, 3, 4,  3, 1, 4, 5,  3, 1, 5, 6,  3, 1, 6, 2,  3, 2, 7, 3,  3, 3, 7, 4,  3, 4, 7, 5,
    3, 5, 7, 6,  3, 2, 6, 7,
};
// 10 triangles yellow (3)
constexpr std::int16_t kPentagonalDipyramidColors[] = {10, 3, -1};

// elongated triangular dipyramid
constexpr std::int16_t kElongatedTriangularDipyramidVertices[] = {
    76,  // placement radius
    0, 0, 76,   0, 74, 21,   -21, -72, 21,   21, -72, 21,  // 1-4
    0, 74, -21,   -21, -72, -21,   21, -72, -21,   0, 0, -76,  // 5-8
};
constexpr std::int16_t kElongatedTriangularDipyramidFaces[] = {
    8, 9,  // vertices, faces
    3, 1, 4, 2,  3, 1, 2, 3,  3, 1, 3, 4,  3, 5, 7, 8,  3, 5, 8, 6,  3, 6, 8, 7,  4, 2, 4, 7, 5,
    4, 2, 5, 6, 3,  4, 3, 6, 7, 4,
};
// 6 triangles yellow (3), 3 squares blue (6)
constexpr std::int16_t kElongatedTriangularDipyramidColors[] = {6, 3, 3, 6, -1};

// elongated square dipyramid
constexpr std::int16_t kElongatedSquareDipyramidVertices[] = {
    30,  // placement radius
    0, 0, 30,   21, 21, 21,   -21, 21, 21,   -21, -21, 21,  // 1-4
    21, -21, 21,   21, 21, -21,   -21, 21, -21,   -21, -21, -21,  // 5-8
    21, -21, -21,   0, 0, -30,  // 9-10
};
constexpr std::int16_t kElongatedSquareDipyramidFaces[] = {
    10, 12,  // vertices, faces
    3, 1, 2, 3,  3, 1, 3, 4,  3, 1, 4, 5,  3, 1, 5, 2,  3, 6, 10, 7,  3, 7, 10, 8,  3, 8, 10, 9,  3, 6, 9, 10,
    4, 2, 6, 7, 3,  4, 3, 7, 8, 4,  4, 4, 8, 9, 5,  4, 2, 5, 9, 6,
};
// 8 triangles yellow (3), 4 squares blue (6)
constexpr std::int16_t kElongatedSquareDipyramidColors[] = {8, 3, 4, 6, -1};

// elongated pentagonal dipyramid
constexpr std::int16_t kElongatedPentagonalDipyramidVertices[] = {
    77,  // placement radius
    0, 0, 77,   4, 10, 21,   0, 12, 21,   -4, 10, 21,  // 1-4
    -21, -13, 21,   21, -13, 21,   4, 10, -21,   0, 12, -21,  // 5-8
    -4, 10, -21,   -21, -13, -21,   21, -13, -21,   0, 0, -77,  // 9-12
};
constexpr std::int16_t kElongatedPentagonalDipyramidFaces[] = {
    12, 15,  // vertices, faces
    3, 1, 2, 3,  3, 1, 3, 4,  3, 1, 4, 5,  3, 1, 5, 6,  3, 1, 6, 2,  3, 7, 12, 8,  3, 8, 12, 9,  3, 9, 12, 10,
    3, 10, 12, 11,  3, 7, 11, 12,  4, 2, 7, 8, 3,  4, 3, 8, 9, 4,  4, 4, 9, 10, 5,  4, 5, 10, 11, 6,
    4, 2, 6, 11, 7,
};
// 10 triangles yellow (3), 5 squares blue (6)
constexpr std::int16_t kElongatedPentagonalDipyramidColors[] = {10, 3, 5, 6, -1};

// gyroelongated square dipyramid
constexpr std::int16_t kGyroelongatedSquareDipyramidVertices[] = {
    78,  // placement radius
    0, 0, 78,   21, 21, 79,   -21, 21, 79,   -21, -21, 79,  // 1-4
    21, -21, 79,   0, 22, -79,   -22, 0, -79,   0, -22, -79,  // 5-8
    22, 0, -79,   0, 0, -78,  // 9-10
};
constexpr std::int16_t kGyroelongatedSquareDipyramidFaces[] = {
    10, 16,  // vertices, faces
    3, 1, 2, 3,  3, 1, 3, 4,  3, 1, 4, 5,  3, 1, 5, 2,  3, 2, 6, 3,  3, 3, 7, 4,  3, 4, 8, 5,  3, 2, 5, 9,
    3, 2, 9, 6,  3, 3, 6, 7,  3, 4, 7, 8,  3, 5, 8, 9,  3, 6, 9, 10,  3, 6, 10, 7,  3, 7, 10, 8,  3, 8, 10, 9,
};
// 16 triangles yellow (3)
constexpr std::int16_t kGyroelongatedSquareDipyramidColors[] = {16, 3, -1};

// elongated triangular cupola
constexpr std::int16_t kElongatedTriangularCupolaVertices[] = {
    50,  // placement radius
    21, 72, 76,   -21, 72, 76,   0, -74, 76,   23, 0, 21,  // 1-4
    21, 20, 21,   -21, 20, 21,   -23, 0, 21,   -21, -20, 21,  // 5-8
    21, -20, 21,   23, 0, -21,   21, 20, -21,   -21, 20, -21,  // 9-12
    -23, 0, -21,   -21, -20, -21,   21, -20, -21,  // 13-15
};
constexpr std::int16_t kElongatedTriangularCupolaFaces[] = {
    15, 14,  // vertices, faces
    3, 1, 2, 3,  3, 1, 4, 5,  3, 2, 6, 7,  3, 3, 8, 9,  4, 1, 5, 6, 2,  4, 2, 7, 8, 3,  4, 1, 3, 9, 4,
    4, 4, 10, 11, 5,  4, 5, 11, 12, 6,  4, 6, 12, 13, 7,  4, 7, 13, 14, 8,  4, 8, 14, 15, 9,  4, 4, 9, 15, 10,
    6, 10, 15, 14, 13, 12, 11,
};
// 4 triangles yellow (3), 9 squares blue (6), 1 hexagon white (1)
constexpr std::int16_t kElongatedTriangularCupolaColors[] = {4, 3, 9, 6, 1, 1, -1};

// elongated square cupola
constexpr std::int16_t kElongatedSquareCupolaFaces[] = {
    20, 18,  // vertices, faces
    3, 1, 5, 6,  3, 2, 7, 8,  3, 3, 9, 10,  3, 4, 11, 12,  4, 1, 2, 3, 4,  4, 1, 4, 12, 5,  4, 1, 6, 7, 2,
    4, 2, 8, 9, 3,  4, 3, 10, 11, 4,  4, 5, 12, 20, 13,  4, 5, 13, 14, 6,  4, 6, 14, 15, 7,  4, 7, 15, 16, 8,
    4, 8, 16, 17, 9,  4, 9, 17, 18, 10,  4, 10, 18, 19, 11,  4, 11, 19, 20, 12,
    8, 13, 20, 19, 18, 17, 16, 15, 14,
};
// 4 triangles yellow (3), 13 squares blue (6), 1 octagon green (5)
constexpr std::int16_t kElongatedSquareCupolaColors[] = {4, 3, 13, 6, 1, 5, -1};

// elongated pentagonal cupola
constexpr std::int16_t kElongatedPentagonalCupolaVertices[] = {
    43,  // placement radius
    4, 10, 77,   0, 12, 77,   -4, 10, 77,   -21, -13, 77,  // 1-4
    21, -13, 77,   25, 0, 21,   3, 16, 21,   21, 17, 21,  // 5-8
    -21, 17, 21,   -3, 16, 21,   -25, 0, 21,   -3, -16, 21,  // 9-12
    -21, -17, 21,   21, -17, 21,   3, -16, 21,   25, 0, -21,  // 13-16
    3, 16, -21,   21, 17, -21,   -21, 17, -21,   -3, 16, -21,  // 17-20
    -25, 0, -21,   -3, -16, -21,   -21, -17, -21,   21, -17, -21,  // 21-24
    3, -16, -21,  // 25
};
constexpr std::int16_t kElongatedPentagonalCupolaFaces[] = {
    25, 22,  // vertices, faces
    3, 1, 6, 7,  3, 2, 8, 9,  3, 3, 10, 11,  3, 4, 12, 13,  3, 5, 14, 15,  4, 1, 7, 8, 2,  4, 2, 9, 10, 3,
    4, 3, 11, 12, 4,  4, 4, 13, 14, 5,  4, 1, 5, 15, 6,  4, 6, 16, 17, 7,  4, 7, 17, 18, 8,  4, 8, 18, 19, 9,
    4, 9, 19, 20, 10,  4, 10, 20, 21, 11,  4, 11, 21, 22, 12,  4, 12, 22, 23, 13,  4, 13, 23, 24, 14,
    4, 14, 24, 25, 15,  4, 6, 15, 25, 16,  5, 1, 2, 3, 4, 5,  10, 16, 25, 24, 23, 22, 21, 20, 19, 18, 17,
};
// 5 triangles yellow (3), 15 squares blue (6), 1 pentagon red (4), 1 decagon orange (8)
constexpr std::int16_t kElongatedPentagonalCupolaColors[] = {5, 3, 15, 6, 1, 4, 1, 8, -1};

// elongated pentagonal rotunda
constexpr std::int16_t kElongatedPentagonalRotundaVertices[] = {
    37,  // placement radius
    4, 10, 80,   0, 12, 80,   -4, 10, 80,   -21, -13, 80,  // 1-4
    21, -13, 80,   4, 14, 81,   -4, 14, 81,   -3, -15, 81,  // 5-8
    0, -11, 81,   3, -15, 81,   25, 0, 21,   3, 16, 21,  // 9-12
    21, 17, 21,   -21, 17, 21,   -3, 16, 21,   -25, 0, 21,  // 13-16
    -3, -16, 21,   -21, -17, 21,   21, -17, 21,   3, -16, 21,  // 17-20
    25, 0, -21,   3, 16, -21,   21, 17, -21,   -21, 17, -21,  // 21-24
    -3, 16, -21,   -25, 0, -21,   -3, -16, -21,   -21, -17, -21,  // 25-28
    21, -17, -21,   3, -16, -21,  // 29-30
};
constexpr std::int16_t kElongatedPentagonalRotundaFaces[] = {
    30, 27,  // vertices, faces
    3, 1, 6, 2,  3, 2, 7, 3,  3, 3, 8, 4,  3, 4, 9, 5,  3, 1, 5, 10,  3, 6, 12, 13,  3, 7, 14, 15,
    3, 8, 16, 17,  3, 9, 18, 19,  3, 10, 20, 11,  4, 11, 21, 22, 12,  4, 12, 22, 23, 13,  4, 13, 23, 24, 14,
    4, 14, 24, 25, 15,  4, 15, 25, 26, 16,  4, 16, 26, 27, 17,  4, 17, 27, 28, 18,  4, 18, 28, 29, 19,
    4, 19, 29, 30, 20,  4, 11, 20, 30, 21,  5, 1, 2, 3, 4, 5,  5, 1, 10, 11, 12, 6,  5, 2, 6, 13, 14, 7,
    5, 3, 7, 15, 16, 8,  5, 4, 8, 17, 18, 9,  5, 5, 9, 19, 20, 10,
    10, 21, 30, 29, 28, 27, 26, 25, 24, 23, 22,
};
// 10 triangles yellow (3), 10 squares blue (6), 6 pentagons red (4), 1 decagon orange (8)
constexpr std::int16_t kElongatedPentagonalRotundaColors[] = {10, 3, 10, 6, 6, 4, 1, 8, -1};

// gyroelongated triangular cupola
constexpr std::int16_t kGyroelongatedTriangularCupolaVertices[] = {
    11,  // placement radius
    21, 72, 82,   -21, 72, 82,   0, -74, 82,   23, 0, 83,  // 1-4
    21, 20, 83,   -21, 20, 83,   -23, 0, 83,   -21, -20, 83,  // 5-8
    21, -20, 83,   20, 21, -83,   0, 23, -83,   -20, 21, -83,  // 9-12
    -20, -21, -83,   0, -23, -83,   20, -21, -83,  // 13-15
};
constexpr std::int16_t kGyroelongatedTriangularCupolaFaces[] = {
    15, 20,  // vertices, faces
    3, 1, 2, 3,  3, 1, 4, 5,  3, 2, 6, 7,  3, 3, 8, 9,  3, 4, 10, 5,  3, 5, 11, 6,  3, 6, 12, 7,  3, 7, 13, 8,
    3, 8, 14, 9,  3, 4, 9, 15,  3, 4, 15, 10,  3, 5, 10, 11,  3, 6, 11, 12,  3, 7, 12, 13,  3, 8, 13, 14,
    3, 9, 14, 15,  4, 1, 5, 6, 2,  4, 2, 7, 8, 3,  4, 1, 3, 9, 4,  6, 10, 15, 14, 13, 12, 11,
};
// 16 triangles yellow (3), 3 squares blue (6), 1 hexagon white (1)
constexpr std::int16_t kGyroelongatedTriangularCupolaColors[] = {16, 3, 3, 6, 1, 1, -1};

// gyroelongated square cupola
constexpr std::int16_t kGyroelongatedSquareCupolaVertices[] = {
    11,  // placement radius
    21, 21, 84,   -21, 21, 84,   -21, -21, 84,   21, -21, 84,  // 1-4
    30, 21, 85,   21, 30, 85,   -21, 30, 85,   -30, 21, 85,  // 5-8
    -30, -21, 85,   -21, -30, 85,   21, -30, 85,   30, -21, 85,  // 9-12
    86, 86, -85,   0, 87, -85,   -86, 86, -85,   -87, 0, -85,  // 13-16
    -86, -86, -85,   0, -87, -85,   86, -86, -85,   87, 0, -85,  // 17-20
};
constexpr std::int16_t kGyroelongatedSquareCupolaFaces[] = {
    20, 26,  // vertices, faces
    3, 1, 5, 6,  3, 2, 7, 8,  3, 3, 9, 10,  3, 4, 11, 12,  3, 5, 13, 6,  3, 6, 14, 7,  3, 7, 15, 8,
    3, 8, 16, 9,  3, 9, 17, 10,  3, 10, 18, 11,  3, 11, 19, 12,  3, 5, 12, 20,  3, 5, 20, 13,  3, 6, 13, 14,
    3, 7, 14, 15,  3, 8, 15, 16,  3, 9, 16, 17,  3, 10, 17, 18,  3, 11, 18, 19,  3, 12, 19, 20,
    4, 1, 2, 3, 4,  4, 1, 6, 7, 2,  4, 2, 8, 9, 3,  4, 3, 10, 11, 4,  4, 1, 4, 12, 5,
    8, 13, 20, 19, 18, 17, 16, 15, 14,
};
// 20 triangles yellow (3), 5 squares blue (6), 1 octagon green (5)
constexpr std::int16_t kGyroelongatedSquareCupolaColors[] = {20, 3, 5, 6, 1, 5, -1};

// gyroelongated pentagonal cupola
constexpr std::int16_t kGyroelongatedPentagonalCupolaVertices[] = {
    43,  // placement radius
    4, 10, 88,   0, 12, 88,   -4, 10, 88,   -21, -13, 88,  // 1-4
    21, -13, 88,   25, 0, 89,   3, 16, 89,   21, 17, 89,  // 5-8
    -21, 17, 89,   -3, 16, 89,   -25, 0, 89,   -3, -16, 89,  // 9-12
    -21, -17, 89,   21, -17, 89,   3, -16, 89,   17, 21, -89,  // 13-16
    16, 3, -89,   0, 25, -89,   -16, 3, -89,   -17, 21, -89,  // 17-20
    -17, -21, -89,   -16, -3, -89,   0, -25, -89,   16, -3, -89,  // 21-24
    17, -21, -89,  // 25
};
constexpr std::int16_t kGyroelongatedPentagonalCupolaFaces[] = {
    25, 32,  // vertices, faces
    3, 1, 6, 7,  3, 2, 8, 9,  3, 3, 10, 11,  3, 4, 12, 13,  3, 5, 14, 15,  3, 6, 16, 7,  3, 7, 17, 8,
    3, 8, 18, 9,  3, 9, 19, 10,  3, 10, 20, 11,  3, 11, 21, 12,  3, 12, 22, 13,  3, 13, 23, 14,
    3, 14, 24, 15,  3, 6, 15, 25,  3, 7, 16, 17,  3, 8, 17, 18,  3, 9, 18, 19,  3, 10, 19, 20,  3, 11, 20, 21,
    3, 12, 21, 22,  3, 13, 22, 23,  3, 14, 23, 24,  3, 15, 24, 25,  3, 6, 25, 16,  4, 1, 7, 8, 2,
    4, 2, 9, 10, 3,  4, 3, 11, 12, 4,  4, 4, 13, 14, 5,  4, 1, 5, 15, 6,  5, 1, 2, 3, 4, 5,
    10, 16, 25, 24, 23, 22, 21, 20, 19, 18, 17,
};
// 25 triangles yellow (3), 5 squares blue (6), 1 pentagon red (4), 1 decagon orange (8)
constexpr std::int16_t kGyroelongatedPentagonalCupolaColors[] = {25, 3, 5, 6, 1, 4, 1, 8, -1};

// gyroelongated pentagonal rotunda
constexpr std::int16_t kGyroelongatedPentagonalRotundaVertices[] = {
    37,  // placement radius
    4, 10, 90,   0, 12, 90,   -4, 10, 90,   -21, -13, 90,  // 1-4
    21, -13, 90,   4, 14, 91,   -4, 14, 91,   -3, -15, 91,  // 5-8
    0, -11, 91,   3, -15, 91,   25, 0, 89,   3, 16, 89,  // 9-12
    21, 17, 89,   -21, 17, 89,   -3, 16, 89,   -25, 0, 89,  // 13-16
    -3, -16, 89,   -21, -17, 89,   21, -17, 89,   3, -16, 89,  // 17-20
    17, 21, -89,   16, 3, -89,   0, 25, -89,   -16, 3, -89,  // 21-24
    -17, 21, -89,   -17, -21, -89,   -16, -3, -89,   0, -25, -89,  // 25-28
    16, -3, -89,   17, -21, -89,  // 29-30
};
constexpr std::int16_t kGyroelongatedPentagonalRotundaFaces[] = {
    30, 37,  // vertices, faces
    3, 1, 6, 2,  3, 2, 7, 3,  3, 3, 8, 4,  3, 4, 9, 5,  3, 1, 5, 10,  3, 6, 12, 13,  3, 7, 14, 15,
    3, 8, 16, 17,  3, 9, 18, 19,  3, 10, 20, 11,  3, 11, 21, 12,  3, 12, 22, 13,  3, 13, 23, 14,
    3, 14, 24, 15,  3, 15, 25, 16,  3, 16, 26, 17,  3, 17, 27, 18,  3, 18, 28, 19,  3, 19, 29, 20,
    3, 11, 20, 30,  3, 12, 21, 22,  3, 13, 22, 23,  3, 14, 23, 24,  3, 15, 24, 25,  3, 16, 25, 26,
    3, 17, 26, 27,  3, 18, 27, 28,  3, 19, 28, 29,  3, 20, 29, 30,  3, 11, 30, 21,  5, 1, 2, 3, 4, 5,
    5, 1, 10, 11, 12, 6,  5, 2, 6, 13, 14, 7,  5, 3, 7, 15, 16, 8,  5, 4, 8, 17, 18, 9,  5, 5, 9, 19, 20, 10,
    10, 21, 30, 29, 28, 27, 26, 25, 24, 23, 22,
};
// 30 triangles yellow (3), 6 pentagons red (4), 1 decagon orange (8)
constexpr std::int16_t kGyroelongatedPentagonalRotundaColors[] = {30, 3, 6, 4, 1, 8, -1};

// gyrobifastigium
constexpr std::int16_t kGyrobifastigiumVertices[] = {
    23,  // placement radius
    21, 0, 20,   -21, 0, 20,   21, 21, 0,   -21, 21, 0,  // 1-4
    -21, -21, 0,   21, -21, 0,   0, 21, -20,   0, -21, -20,  // 5-8
};
constexpr std::int16_t kGyrobifastigiumFaces[] = {
    8, 8,  // vertices, faces
    3, 1, 6, 3,  3, 2, 4, 5,  3, 3, 7, 4,  3, 5, 8, 6,  4, 1, 3, 4, 2,  4, 1, 2, 5, 6,  4, 3, 6, 8, 7,
    4, 4, 7, 8, 5,
};
// 4 triangles yellow (3), 4 squares blue (6)
constexpr std::int16_t kGyrobifastigiumColors[] = {4, 3, 4, 6, -1};

// triangular orthobicupola
constexpr std::int16_t kTriangularOrthobicupolaVertices[] = {
    23,  // placement radius
    21, 72, 73,   -21, 72, 73,   0, -74, 73,   23, 0, 0,  // 1-4
    21, 20, 0,   -21, 20, 0,   -23, 0, 0,   -21, -20, 0,  // 5-8
    21, -20, 0,   21, 72, -73,   -21, 72, -73,   0, -74, -73,  // 9-12
};
constexpr std::int16_t kTriangularOrthobicupolaFaces[] = {
    12, 14,  // vertices, faces
    3, 1, 2, 3,  3, 1, 4, 5,  3, 2, 6, 7,  3, 3, 8, 9,  3, 4, 10, 5,  3, 6, 11, 7,  3, 8, 12, 9,
    3, 10, 12, 11,  4, 1, 5, 6, 2,  4, 2, 7, 8, 3,  4, 1, 3, 9, 4,  4, 5, 10, 11, 6,  4, 7, 11, 12, 8,
    4, 4, 9, 12, 10,
};
// 8 triangles yellow (3), 6 squares blue (6)
constexpr std::int16_t kTriangularOrthobicupolaColors[] = {8, 3, 6, 6, -1};

// square orthobicupola
constexpr std::int16_t kSquareOrthobicupolaVertices[] = {
    87,  // placement radius
    21, 21, 22,   -21, 21, 22,   -21, -21, 22,   21, -21, 22,  // 1-4
    30, 21, 0,   21, 30, 0,   -21, 30, 0,   -30, 21, 0,  // 5-8
    -30, -21, 0,   -21, -30, 0,   21, -30, 0,   30, -21, 0,  // 9-12
    21, 21, -22,   -21, 21, -22,   -21, -21, -22,   21, -21, -22,  // 13-16
};
constexpr std::int16_t kSquareOrthobicupolaFaces[] = {
    16, 18,  // vertices, faces
    3, 1, 5, 6,  3, 2, 7, 8,  3, 3, 9, 10,  3, 4, 11, 12,  3, 5, 13, 6,  3, 7, 14, 8,  3, 9, 15, 10,
    3, 11, 16, 12,  4, 1, 2, 3, 4,  4, 1, 6, 7, 2,  4, 2, 8, 9, 3,  4, 3, 10, 11, 4,  4, 1, 4, 12, 5,
    4, 6, 13, 14, 7,  4, 8, 14, 15, 9,  4, 10, 15, 16, 11,  4, 5, 12, 16, 13,  4, 13, 16, 15, 14,
};
// 8 triangles yellow (3), 10 squares blue (6)
constexpr std::int16_t kSquareOrthobicupolaColors[] = {8, 3, 10, 6, -1};

// square gyrobicupola
constexpr std::int16_t kSquareGyrobicupolaVertices[] = {
    87,  // placement radius
    21, 21, 22,   -21, 21, 22,   -21, -21, 22,   21, -21, 22,  // 1-4
    30, 21, 0,   21, 30, 0,   -21, 30, 0,   -30, 21, 0,  // 5-8
    -30, -21, 0,   -21, -30, 0,   21, -30, 0,   30, -21, 0,  // 9-12
    0, 22, -22,   -22, 0, -22,   0, -22, -22,   22, 0, -22,  // 13-16
};
constexpr std::int16_t kSquareGyrobicupolaFaces[] = {
    16, 18,  // vertices, faces
    3, 1, 5, 6,  3, 2, 7, 8,  3, 3, 9, 10,  3, 4, 11, 12,  3, 6, 13, 7,  3, 8, 14, 9,  3, 10, 15, 11,
    3, 5, 12, 16,  4, 1, 2, 3, 4,  4, 1, 6, 7, 2,  4, 2, 8, 9, 3,  4, 3, 10, 11, 4,  4, 1, 4, 12, 5,
    4, 5, 16, 13, 6,  4, 7, 13, 14, 8,  4, 9, 14, 15, 10,  4, 11, 15, 16, 12,  4, 13, 16, 15, 14,
};
// 8 triangles yellow (3), 10 squares blue (6)
constexpr std::int16_t kSquareGyrobicupolaColors[] = {8, 3, 10, 6, -1};

// pentagonal orthobicupola
constexpr std::int16_t kPentagonalOrthobicupolaVertices[] = {
    25,  // placement radius
    4, 10, 75,   0, 12, 75,   -4, 10, 75,   -21, -13, 75,  // 1-4
    21, -13, 75,   25, 0, 0,   3, 16, 0,   21, 17, 0,  // 5-8
    -21, 17, 0,   -3, 16, 0,   -25, 0, 0,   -3, -16, 0,  // 9-12
    -21, -17, 0,   21, -17, 0,   3, -16, 0,   4, 10, -75,  // 13-16
    0, 12, -75,   -4, 10, -75,   -21, -13, -75,   21, -13, -75,  // 17-20
};
constexpr std::int16_t kPentagonalOrthobicupolaFaces[] = {
    20, 22,  // vertices, faces
    3, 1, 6, 7,  3, 2, 8, 9,  3, 3, 10, 11,  3, 4, 12, 13,  3, 5, 14, 15,  3, 6, 16, 7,  3, 8, 17, 9,
    3, 10, 18, 11,  3, 12, 19, 13,  3, 14, 20, 15,  4, 1, 7, 8, 2,  4, 2, 9, 10, 3,  4, 3, 11, 12, 4,
    4, 4, 13, 14, 5,  4, 1, 5, 15, 6,  4, 7, 16, 17, 8,  4, 9, 17, 18, 10,  4, 11, 18, 19, 12,
    4, 13, 19, 20, 14,  4, 6, 15, 20, 16,  5, 1, 2, 3, 4, 5,  5, 16, 20, 19, 18, 17,
};
// 10 triangles yellow (3), 10 squares blue (6), 2 pentagons red (4)
constexpr std::int16_t kPentagonalOrthobicupolaColors[] = {10, 3, 10, 6, 2, 4, -1};

// pentagonal gyrobicupola
constexpr std::int16_t kPentagonalGyrobicupolaVertices[] = {
    25,  // placement radius
    4, 10, 75,   0, 12, 75,   -4, 10, 75,   -21, -13, 75,  // 1-4
    21, -13, 75,   25, 0, 0,   3, 16, 0,   21, 17, 0,  // 5-8
    -21, 17, 0,   -3, 16, 0,   -25, 0, 0,   -3, -16, 0,  // 9-12
    -21, -17, 0,   21, -17, 0,   3, -16, 0,   21, 13, -75,  // 13-16
    -21, 13, -75,   -4, -10, -75,   0, -12, -75,   4, -10, -75,  // 17-20
};
constexpr std::int16_t kPentagonalGyrobicupolaFaces[] = {
    20, 22,  // vertices, faces
    3, 1, 6, 7,  3, 2, 8, 9,  3, 3, 10, 11,  3, 4, 12, 13,  3, 5, 14, 15,  3, 7, 16, 8,  3, 9, 17, 10,
    3, 11, 18, 12,  3, 13, 19, 14,  3, 6, 15, 20,  4, 1, 7, 8, 2,  4, 2, 9, 10, 3,  4, 3, 11, 12, 4,
    4, 4, 13, 14, 5,  4, 1, 5, 15, 6,  4, 6, 20, 16, 7,  4, 8, 16, 17, 9,  4, 10, 17, 18, 11,
    4, 12, 18, 19, 13,  4, 14, 19, 20, 15,  5, 1, 2, 3, 4, 5,  5, 16, 20, 19, 18, 17,
};
// 10 triangles yellow (3), 10 squares blue (6), 2 pentagons red (4)
constexpr std::int16_t kPentagonalGyrobicupolaColors[] = {10, 3, 10, 6, 2, 4, -1};

// pentagonal orthocupolarotunda
constexpr std::int16_t kPentagonalOrthocupolarotundaVertices[] = {
    25,  // placement radius
    4, 10, 11,   0, 12, 11,   -4, 10, 11,   -21, -13, 11,  // 1-4
    21, -13, 11,   4, 14, 12,   -4, 14, 12,   -3, -15, 12,  // 5-8
    0, -11, 12,   3, -15, 12,   25, 0, 0,   3, 16, 0,  // 9-12
    21, 17, 0,   -21, 17, 0,   -3, 16, 0,   -25, 0, 0,  // 13-16
    -3, -16, 0,   -21, -17, 0,   21, -17, 0,   3, -16, 0,  // 17-20
    21, 13, -75,   -21, 13, -75,   -4, -10, -75,   0, -12, -75,  // 21-24
    4, -10, -75,  // 25
};
constexpr std::int16_t kPentagonalOrthocupolarotundaFaces[] = {
    25, 27,  // vertices, faces
    3, 1, 6, 2,  3, 2, 7, 3,  3, 3, 8, 4,  3, 4, 9, 5,  3, 1, 5, 10,  3, 6, 12, 13,  3, 7, 14, 15,
    3, 8, 16, 17,  3, 9, 18, 19,  3, 10, 20, 11,  3, 12, 21, 13,  3, 14, 22, 15,  3, 16, 23, 17,
    3, 18, 24, 19,  3, 11, 20, 25,  4, 11, 25, 21, 12,  4, 13, 21, 22, 14,  4, 15, 22, 23, 16,
    4, 17, 23, 24, 18,  4, 19, 24, 25, 20,  5, 1, 2, 3, 4, 5,  5, 1, 10, 11, 12, 6,  5, 2, 6, 13, 14, 7,
    5, 3, 7, 15, 16, 8,  5, 4, 8, 17, 18, 9,  5, 5, 9, 19, 20, 10,  5, 21, 25, 24, 23, 22,
};
// 15 triangles yellow (3), 5 squares blue (6), 7 pentagons red (4)
constexpr std::int16_t kPentagonalOrthocupolarotundaColors[] = {15, 3, 5, 6, 7, 4, -1};

// pentagonal gyrocupolarotunda
constexpr std::int16_t kPentagonalGyrocupolarotundaVertices[] = {
    25,  // placement radius
    4, 10, 11,   0, 12, 11,   -4, 10, 11,   -21, -13, 11,  // 1-4
    21, -13, 11,   4, 14, 12,   -4, 14, 12,   -3, -15, 12,  // 5-8
    0, -11, 12,   3, -15, 12,   25, 0, 0,   3, 16, 0,  // 9-12
    21, 17, 0,   -21, 17, 0,   -3, 16, 0,   -25, 0, 0,  // 13-16
    -3, -16, 0,   -21, -17, 0,   21, -17, 0,   3, -16, 0,  // 17-20
    4, 10, -75,   0, 12, -75,   -4, 10, -75,   -21, -13, -75,  // 21-24
    21, -13, -75,  // 25
};
constexpr std::int16_t kPentagonalGyrocupolarotundaFaces[] = {
    25, 27,  // vertices, faces
    3, 1, 6, 2,  3, 2, 7, 3,  3, 3, 8, 4,  3, 4, 9, 5,  3, 1, 5, 10,  3, 6, 12, 13,  3, 7, 14, 15,
    3, 8, 16, 17,  3, 9, 18, 19,  3, 10, 20, 11,  3, 11, 21, 12,  3, 13, 22, 14,  3, 15, 23, 16,
    3, 17, 24, 18,  3, 19, 25, 20,  4, 12, 21, 22, 13,  4, 14, 22, 23, 15,  4, 16, 23, 24, 17,
    4, 18, 24, 25, 19,  4, 11, 20, 25, 21,  5, 1, 2, 3, 4, 5,  5, 1, 10, 11, 12, 6,  5, 2, 6, 13, 14, 7,
    5, 3, 7, 15, 16, 8,  5, 4, 8, 17, 18, 9,  5, 5, 9, 19, 20, 10,  5, 21, 25, 24, 23, 22,
};
// 15 triangles yellow (3), 5 squares blue (6), 7 pentagons red (4)
constexpr std::int16_t kPentagonalGyrocupolarotundaColors[] = {15, 3, 5, 6, 7, 4, -1};

// pentagonal orthobirotunda
constexpr std::int16_t kPentagonalOrthobirotundaVertices[] = {
    25,  // placement radius
    4, 10, 11,   0, 12, 11,   -4, 10, 11,   -21, -13, 11,  // 1-4
    21, -13, 11,   4, 14, 12,   -4, 14, 12,   -3, -15, 12,  // 5-8
    0, -11, 12,   3, -15, 12,   25, 0, 0,   3, 16, 0,  // 9-12
    21, 17, 0,   -21, 17, 0,   -3, 16, 0,   -25, 0, 0,  // 13-16
    -3, -16, 0,   -21, -17, 0,   21, -17, 0,   3, -16, 0,  // 17-20
    4, 14, -12,   -4, 14, -12,   -3, -15, -12,   0, -11, -12,  // 21-24
    3, -15, -12,   4, 10, -11,   0, 12, -11,   -4, 10, -11,  // 25-28
    -21, -13, -11,   21, -13, -11,  // 29-30
};
constexpr std::int16_t kPentagonalOrthobirotundaFaces[] = {
    30, 32,  // vertices, faces
    3, 1, 6, 2,  3, 2, 7, 3,  3, 3, 8, 4,  3, 4, 9, 5,  3, 1, 5, 10,  3, 6, 12, 13,  3, 7, 14, 15,
    3, 8, 16, 17,  3, 9, 18, 19,  3, 10, 20, 11,  3, 12, 21, 13,  3, 14, 22, 15,  3, 16, 23, 17,
    3, 18, 24, 19,  3, 11, 20, 25,  3, 21, 26, 27,  3, 22, 27, 28,  3, 23, 28, 29,  3, 24, 29, 30,
    3, 25, 30, 26,  5, 1, 2, 3, 4, 5,  5, 1, 10, 11, 12, 6,  5, 2, 6, 13, 14, 7,  5, 3, 7, 15, 16, 8,
    5, 4, 8, 17, 18, 9,  5, 5, 9, 19, 20, 10,  5, 11, 25, 26, 21, 12,  5, 13, 21, 27, 22, 14,
    5, 15, 22, 28, 23, 16,  5, 17, 23, 29, 24, 18,  5, 19, 24, 30, 25, 20,  5, 26, 30, 29, 28, 27,
};
// 20 triangles yellow (3), 12 pentagons red (4)
constexpr std::int16_t kPentagonalOrthobirotundaColors[] = {20, 3, 12, 4, -1};

// elongated triangular orthobicupola
constexpr std::int16_t kElongatedTriangularOrthobicupolaVertices[] = {
    50,  // placement radius
    21, 72, 76,   -21, 72, 76,   0, -74, 76,   23, 0, 21,  // 1-4
    21, 20, 21,   -21, 20, 21,   -23, 0, 21,   -21, -20, 21,  // 5-8
    21, -20, 21,   23, 0, -21,   21, 20, -21,   -21, 20, -21,  // 9-12
    -23, 0, -21,   -21, -20, -21,   21, -20, -21,   21, 72, -76,  // 13-16
    -21, 72, -76,   0, -74, -76,  // 17-18
};
constexpr std::int16_t kElongatedTriangularOrthobicupolaFaces[] = {
    18, 20,  // vertices, faces
    3, 1, 2, 3,  3, 1, 4, 5,  3, 2, 6, 7,  3, 3, 8, 9,  3, 10, 16, 11,  3, 12, 17, 13,  3, 14, 18, 15,
    3, 16, 18, 17,  4, 1, 5, 6, 2,  4, 2, 7, 8, 3,  4, 1, 3, 9, 4,  4, 4, 10, 11, 5,  4, 5, 11, 12, 6,
    4, 6, 12, 13, 7,  4, 7, 13, 14, 8,  4, 8, 14, 15, 9,  4, 4, 9, 15, 10,  4, 11, 16, 17, 12,
    4, 13, 17, 18, 14,  4, 10, 15, 18, 16,
};
// 8 triangles yellow (3), 12 squares blue (6)
constexpr std::int16_t kElongatedTriangularOrthobicupolaColors[] = {8, 3, 12, 6, -1};

// elongated triangular gyrobicupola
constexpr std::int16_t kElongatedTriangularGyrobicupolaVertices[] = {
    50,  // placement radius
    21, 72, 76,   -21, 72, 76,   0, -74, 76,   23, 0, 21,  // 1-4
    21, 20, 21,   -21, 20, 21,   -23, 0, 21,   -21, -20, 21,  // 5-8
    21, -20, 21,   23, 0, -21,   21, 20, -21,   -21, 20, -21,  // 9-12
    -23, 0, -21,   -21, -20, -21,   21, -20, -21,   0, 74, -76,  // 13-16
    -21, -72, -76,   21, -72, -76,  // 17-18
};
constexpr std::int16_t kElongatedTriangularGyrobicupolaFaces[] = {
    18, 20,  // vertices, faces
    3, 1, 2, 3,  3, 1, 4, 5,  3, 2, 6, 7,  3, 3, 8, 9,  3, 11, 16, 12,  3, 13, 17, 14,  3, 10, 15, 18,
    3, 16, 18, 17,  4, 1, 5, 6, 2,  4, 2, 7, 8, 3,  4, 1, 3, 9, 4,  4, 4, 10, 11, 5,  4, 5, 11, 12, 6,
    4, 6, 12, 13, 7,  4, 7, 13, 14, 8,  4, 8, 14, 15, 9,  4, 4, 9, 15, 10,  4, 10, 18, 16, 11,
    4, 12, 16, 17, 13,  4, 14, 17, 18, 15,
};
// 8 triangles yellow (3), 12 squares blue (6)
constexpr std::int16_t kElongatedTriangularGyrobicupolaColors[] = {8, 3, 12, 6, -1};

// elongated square gyrobicupola
constexpr std::int16_t kElongatedSquareGyrobicupolaVertices[] = {
    60,  // placement radius
    21, 21, 30,   -21, 21, 30,   -21, -21, 30,   21, -21, 30,  // 1-4
    30, 21, 21,   21, 30, 21,   -21, 30, 21,   -30, 21, 21,  // 5-8
    -30, -21, 21,   -21, -30, 21,   21, -30, 21,   30, -21, 21,  // 9-12
    30, 21, -21,   21, 30, -21,   -21, 30, -21,   -30, 21, -21,  // 13-16
    -30, -21, -21,   -21, -30, -21,   21, -30, -21,   30, -21, -21,  // 17-20
    0, 22, -30,   -22, 0, -30,   0, -22, -30,   22, 0, -30,  // 21-24
};
constexpr std::int16_t kElongatedSquareGyrobicupolaFaces[] = {
    24, 26,  // vertices, faces
    3, 1, 5, 6,  3, 2, 7, 8,  3, 3, 9, 10,  3, 4, 11, 12,  3, 14, 21, 15,  3, 16, 22, 17,  3, 18, 23, 19,
    3, 13, 20, 24,  4, 1, 2, 3, 4,  4, 1, 6, 7, 2,  4, 2, 8, 9, 3,  4, 3, 10, 11, 4,  4, 1, 4, 12, 5,
    4, 5, 13, 14, 6,  4, 6, 14, 15, 7,  4, 7, 15, 16, 8,  4, 8, 16, 17, 9,  4, 9, 17, 18, 10,
    4, 10, 18, 19, 11,  4, 11, 19, 20, 12,  4, 5, 12, 20, 13,  4, 13, 24, 21, 14,  4, 15, 21, 22, 16,
    4, 17, 22, 23, 18,  4, 19, 23, 24, 20,  4, 21, 24, 23, 22,
};
// 8 triangles yellow (3), 18 squares blue (6)
constexpr std::int16_t kElongatedSquareGyrobicupolaColors[] = {8, 3, 18, 6, -1};

// elongated pentagonal orthobicupola
constexpr std::int16_t kElongatedPentagonalOrthobicupolaVertices[] = {
    43,  // placement radius
    4, 10, 77,   0, 12, 77,   -4, 10, 77,   -21, -13, 77,  // 1-4
    21, -13, 77,   25, 0, 21,   3, 16, 21,   21, 17, 21,  // 5-8
    -21, 17, 21,   -3, 16, 21,   -25, 0, 21,   -3, -16, 21,  // 9-12
    -21, -17, 21,   21, -17, 21,   3, -16, 21,   25, 0, -21,  // 13-16
    3, 16, -21,   21, 17, -21,   -21, 17, -21,   -3, 16, -21,  // 17-20
    -25, 0, -21,   -3, -16, -21,   -21, -17, -21,   21, -17, -21,  // 21-24
    3, -16, -21,   4, 10, -77,   0, 12, -77,   -4, 10, -77,  // 25-28
    -21, -13, -77,   21, -13, -77,  // 29-30
};
constexpr std::int16_t kElongatedPentagonalOrthobicupolaFaces[] = {
    30, 32,  // vertices, faces
    3, 1, 6, 7,  3, 2, 8, 9,  3, 3, 10, 11,  3, 4, 12, 13,  3, 5, 14, 15,  3, 16, 26, 17,  3, 18, 27, 19,
    3, 20, 28, 21,  3, 22, 29, 23,  3, 24, 30, 25,  4, 1, 7, 8, 2,  4, 2, 9, 10, 3,  4, 3, 11, 12, 4,
    4, 4, 13, 14, 5,  4, 1, 5, 15, 6,  4, 6, 16, 17, 7,  4, 7, 17, 18, 8,  4, 8, 18, 19, 9,  4, 9, 19, 20, 10,
    4, 10, 20, 21, 11,  4, 11, 21, 22, 12,  4, 12, 22, 23, 13,  4, 13, 23, 24, 14,  4, 14, 24, 25, 15,
    4, 6, 15, 25, 16,  4, 17, 26, 27, 18,  4, 19, 27, 28, 20,  4, 21, 28, 29, 22,  4, 23, 29, 30, 24,
    4, 16, 25, 30, 26,  5, 1, 2, 3, 4, 5,  5, 26, 30, 29, 28, 27,
};
// 10 triangles yellow (3), 20 squares blue (6), 2 pentagons red (4)
constexpr std::int16_t kElongatedPentagonalOrthobicupolaColors[] = {10, 3, 20, 6, 2, 4, -1};

// elongated pentagonal gyrobicupola
constexpr std::int16_t kElongatedPentagonalGyrobicupolaVertices[] = {
    43,  // placement radius
    4, 10, 77,   0, 12, 77,   -4, 10, 77,   -21, -13, 77,  // 1-4
    21, -13, 77,   25, 0, 21,   3, 16, 21,   21, 17, 21,  // 5-8
    -21, 17, 21,   -3, 16, 21,   -25, 0, 21,   -3, -16, 21,  // 9-12
    -21, -17, 21,   21, -17, 21,   3, -16, 21,   25, 0, -21,  // 13-16
    3, 16, -21,   21, 17, -21,   -21, 17, -21,   -3, 16, -21,  // 17-20
    -25, 0, -21,   -3, -16, -21,   -21, -17, -21,   21, -17, -21,  // 21-24
    3, -16, -21,   21, 13, -77,   -21, 13, -77,   -4, -10, -77,  // 25-28
    0, -12, -77,   4, -10, -77,  // 29-30
};
constexpr std::int16_t kElongatedPentagonalGyrobicupolaFaces[] = {
    30, 32,  // vertices, faces
    3, 1, 6, 7,  3, 2, 8, 9,  3, 3, 10, 11,  3, 4, 12, 13,  3, 5, 14, 15,  3, 17, 26, 18,  3, 19, 27, 20,
    3, 21, 28, 22,  3, 23, 29, 24,  3, 16, 25, 30,  4, 1, 7, 8, 2,  4, 2, 9, 10, 3,  4, 3, 11, 12, 4,
    4, 4, 13, 14, 5,  4, 1, 5, 15, 6,  4, 6, 16, 17, 7,  4, 7, 17, 18, 8,  4, 8, 18, 19, 9,  4, 9, 19, 20, 10,
    4, 10, 20, 21, 11,  4, 11, 21, 22, 12,  4, 12, 22, 23, 13,  4, 13, 23, 24, 14,  4, 14, 24, 25, 15,
    4, 6, 15, 25, 16,  4, 16, 30, 26, 17,  4, 18, 26, 27, 19,  4, 20, 27, 28, 21,  4, 22, 28, 29, 23,
    4, 24, 29, 30, 25,  5, 1, 2, 3, 4, 5,  5, 26, 30, 29, 28, 27,
};
// 10 triangles yellow (3), 20 squares blue (6), 2 pentagons red (4)
constexpr std::int16_t kElongatedPentagonalGyrobicupolaColors[] = {10, 3, 20, 6, 2, 4, -1};

// elongated pentagonal orthocupolarotunda
constexpr std::int16_t kElongatedPentagonalOrthocupolarotundaVertices[] = {
    37,  // placement radius
    4, 10, 80,   0, 12, 80,   -4, 10, 80,   -21, -13, 80,  // 1-4
    21, -13, 80,   4, 14, 81,   -4, 14, 81,   -3, -15, 81,  // 5-8
    0, -11, 81,   3, -15, 81,   25, 0, 21,   3, 16, 21,  // 9-12
    21, 17, 21,   -21, 17, 21,   -3, 16, 21,   -25, 0, 21,  // 13-16
    -3, -16, 21,   -21, -17, 21,   21, -17, 21,   3, -16, 21,  // 17-20
    25, 0, -21,   3, 16, -21,   21, 17, -21,   -21, 17, -21,  // 21-24
    -3, 16, -21,   -25, 0, -21,   -3, -16, -21,   -21, -17, -21,  // 25-28
    21, -17, -21,   3, -16, -21,   21, 13, -77,   -21, 13, -77,  // 29-32
    -4, -10, -77,   0, -12, -77,   4, -10, -77,  // 33-35
};
constexpr std::int16_t kElongatedPentagonalOrthocupolarotundaFaces[] = {
    35, 37,  // vertices, faces
    3, 1, 6, 2,  3, 2, 7, 3,  3, 3, 8, 4,  3, 4, 9, 5,  3, 1, 5, 10,  3, 6, 12, 13,  3, 7, 14, 15,
    3, 8, 16, 17,  3, 9, 18, 19,  3, 10, 20, 11,  3, 22, 31, 23,  3, 24, 32, 25,  3, 26, 33, 27,
    3, 28, 34, 29,  3, 21, 30, 35,  4, 11, 21, 22, 12,  4, 12, 22, 23, 13,  4, 13, 23, 24, 14,
    4, 14, 24, 25, 15,  4, 15, 25, 26, 16,  4, 16, 26, 27, 17,  4, 17, 27, 28, 18,  4, 18, 28, 29, 19,
    4, 19, 29, 30, 20,  4, 11, 20, 30, 21,  4, 21, 35, 31, 22,  4, 23, 31, 32, 24,  4, 25, 32, 33, 26,
    4, 27, 33, 34, 28,  4, 29, 34, 35, 30,  5, 1, 2, 3, 4, 5,  5, 1, 10, 11, 12, 6,  5, 2, 6, 13, 14, 7,
    5, 3, 7, 15, 16, 8,  5, 4, 8, 17, 18, 9,  5, 5, 9, 19, 20, 10,  5, 31, 35, 34, 33, 32,
};
// 15 triangles yellow (3), 15 squares blue (6), 7 pentagons red (4)
constexpr std::int16_t kElongatedPentagonalOrthocupolarotundaColors[] = {15, 3, 15, 6, 7, 4, -1};

// elongated pentagonal gyrocupolarotunda
constexpr std::int16_t kElongatedPentagonalGyrocupolarotundaVertices[] = {
    37,  // placement radius
    4, 10, 80,   0, 12, 80,   -4, 10, 80,   -21, -13, 80,  // 1-4
    21, -13, 80,   4, 14, 81,   -4, 14, 81,   -3, -15, 81,  // 5-8
    0, -11, 81,   3, -15, 81,   25, 0, 21,   3, 16, 21,  // 9-12
    21, 17, 21,   -21, 17, 21,   -3, 16, 21,   -25, 0, 21,  // 13-16
    -3, -16, 21,   -21, -17, 21,   21, -17, 21,   3, -16, 21,  // 17-20
    25, 0, -21,   3, 16, -21,   21, 17, -21,   -21, 17, -21,  // 21-24
    -3, 16, -21,   -25, 0, -21,   -3, -16, -21,   -21, -17, -21,  // 25-28
    21, -17, -21,   3, -16, -21,   4, 10, -77,   0, 12, -77,  // 29-32
    -4, 10, -77,   -21, -13, -77,   21, -13, -77,  // 33-35
};
constexpr std::int16_t kElongatedPentagonalGyrocupolarotundaFaces[] = {
    35, 37,  // vertices, faces
    3, 1, 6, 2,  3, 2, 7, 3,  3, 3, 8, 4,  3, 4, 9, 5,  3, 1, 5, 10,  3, 6, 12, 13,  3, 7, 14, 15,
    3, 8, 16, 17,  3, 9, 18, 19,  3, 10, 20, 11,  3, 21, 31, 22,  3, 23, 32, 24,  3, 25, 33, 26,
    3, 27, 34, 28,  3, 29, 35, 30,  4, 11, 21, 22, 12,  4, 12, 22, 23, 13,  4, 13, 23, 24, 14,
    4, 14, 24, 25, 15,  4, 15, 25, 26, 16,  4, 16, 26, 27, 17,  4, 17, 27, 28, 18,  4, 18, 28, 29, 19,
    4, 19, 29, 30, 20,  4, 11, 20, 30, 21,  4, 22, 31, 32, 23,  4, 24, 32, 33, 25,  4, 26, 33, 34, 27,
    4, 28, 34, 35, 29,  4, 21, 30, 35, 31,  5, 1, 2, 3, 4, 5,  5, 1, 10, 11, 12, 6,  5, 2, 6, 13, 14, 7,
    5, 3, 7, 15, 16, 8,  5, 4, 8, 17, 18, 9,  5, 5, 9, 19, 20, 10,  5, 31, 35, 34, 33, 32,
};
// 15 triangles yellow (3), 15 squares blue (6), 7 pentagons red (4)
constexpr std::int16_t kElongatedPentagonalGyrocupolarotundaColors[] = {15, 3, 15, 6, 7, 4, -1};

// elongated pentagonal orthobirotunda
constexpr std::int16_t kElongatedPentagonalOrthobirotundaVertices[] = {
    37,  // placement radius
    4, 10, 80,   0, 12, 80,   -4, 10, 80,   -21, -13, 80,  // 1-4
    21, -13, 80,   4, 14, 81,   -4, 14, 81,   -3, -15, 81,  // 5-8
    0, -11, 81,   3, -15, 81,   25, 0, 21,   3, 16, 21,  // 9-12
    21, 17, 21,   -21, 17, 21,   -3, 16, 21,   -25, 0, 21,  // 13-16
    -3, -16, 21,   -21, -17, 21,   21, -17, 21,   3, -16, 21,  // 17-20
    25, 0, -21,   3, 16, -21,   21, 17, -21,   -21, 17, -21,  // 21-24
    -3, 16, -21,   -25, 0, -21,   -3, -16, -21,   -21, -17, -21,  // 25-28
    21, -17, -21,   3, -16, -21,   4, 14, -81,   -4, 14, -81,  // 29-32
    -3, -15, -81,   0, -11, -81,   3, -15, -81,   4, 10, -80,  // 33-36
    0, 12, -80,   -4, 10, -80,   -21, -13, -80,   21, -13, -80,  // 37-40
};
constexpr std::int16_t kElongatedPentagonalOrthobirotundaFaces[] = {
    40, 42,  // vertices, faces
    3, 1, 6, 2,  3, 2, 7, 3,  3, 3, 8, 4,  3, 4, 9, 5,  3, 1, 5, 10,  3, 6, 12, 13,  3, 7, 14, 15,
    3, 8, 16, 17,  3, 9, 18, 19,  3, 10, 20, 11,  3, 22, 31, 23,  3, 24, 32, 25,  3, 26, 33, 27,
    3, 28, 34, 29,  3, 21, 30, 35,  3, 31, 36, 37,  3, 32, 37, 38,  3, 33, 38, 39,  3, 34, 39, 40,
    3, 35, 40, 36,  4, 11, 21, 22, 12,  4, 12, 22, 23, 13,  4, 13, 23, 24, 14,  4, 14, 24, 25, 15,
    4, 15, 25, 26, 16,  4, 16, 26, 27, 17,  4, 17, 27, 28, 18,  4, 18, 28, 29, 19,  4, 19, 29, 30, 20,
    4, 11, 20, 30, 21,  5, 1, 2, 3, 4, 5,  5, 1, 10, 11, 12, 6,  5, 2, 6, 13, 14, 7,  5, 3, 7, 15, 16, 8,
    5, 4, 8, 17, 18, 9,  5, 5, 9, 19, 20, 10,  5, 21, 35, 36, 31, 22,  5, 23, 31, 37, 32, 24,
    5, 25, 32, 38, 33, 26,  5, 27, 33, 39, 34, 28,  5, 29, 34, 40, 35, 30,  5, 36, 40, 39, 38, 37,
};
// 20 triangles yellow (3), 10 squares blue (6), 12 pentagons red (4)
constexpr std::int16_t kElongatedPentagonalOrthobirotundaColors[] = {20, 3, 10, 6, 12, 4, -1};

// elongated pentagonal gyrobirotunda
constexpr std::int16_t kElongatedPentagonalGyrobirotundaVertices[] = {
    37,  // placement radius
    4, 10, 80,   0, 12, 80,   -4, 10, 80,   -21, -13, 80,  // 1-4
    21, -13, 80,   4, 14, 81,   -4, 14, 81,   -3, -15, 81,  // 5-8
    0, -11, 81,   3, -15, 81,   25, 0, 21,   3, 16, 21,  // 9-12
    21, 17, 21,   -21, 17, 21,   -3, 16, 21,   -25, 0, 21,  // 13-16
    -3, -16, 21,   -21, -17, 21,   21, -17, 21,   3, -16, 21,  // 17-20
    25, 0, -21,   3, 16, -21,   21, 17, -21,   -21, 17, -21,  // 21-24
    -3, 16, -21,   -25, 0, -21,   -3, -16, -21,   -21, -17, -21,  // 25-28
    21, -17, -21,   3, -16, -21,   3, 15, -81,   0, 11, -81,  // 29-32
    -3, 15, -81,   -4, -14, -81,   4, -14, -81,   21, 13, -80,  // 33-36
    -21, 13, -80,   -4, -10, -80,   0, -12, -80,   4, -10, -80,  // 37-40
};
constexpr std::int16_t kElongatedPentagonalGyrobirotundaFaces[] = {
    40, 42,  // vertices, faces
    3, 1, 6, 2,  3, 2, 7, 3,  3, 3, 8, 4,  3, 4, 9, 5,  3, 1, 5, 10,  3, 6, 12, 13,  3, 7, 14, 15,
    3, 8, 16, 17,  3, 9, 18, 19,  3, 10, 20, 11,  3, 21, 31, 22,  3, 23, 32, 24,  3, 25, 33, 26,
    3, 27, 34, 28,  3, 29, 35, 30,  3, 31, 40, 36,  3, 32, 36, 37,  3, 33, 37, 38,  3, 34, 38, 39,
    3, 35, 39, 40,  4, 11, 21, 22, 12,  4, 12, 22, 23, 13,  4, 13, 23, 24, 14,  4, 14, 24, 25, 15,
    4, 15, 25, 26, 16,  4, 16, 26, 27, 17,  4, 17, 27, 28, 18,  4, 18, 28, 29, 19,  4, 19, 29, 30, 20,
    4, 11, 20, 30, 21,  5, 1, 2, 3, 4, 5,  5, 1, 10, 11, 12, 6,  5, 2, 6, 13, 14, 7,  5, 3, 7, 15, 16, 8,
    5, 4, 8, 17, 18, 9,  5, 5, 9, 19, 20, 10,  5, 22, 31, 36, 32, 23,  5, 24, 32, 37, 33, 25,
    5, 26, 33, 38, 34, 27,  5, 28, 34, 39, 35, 29,  5, 21, 30, 35, 40, 31,  5, 36, 40, 39, 38, 37,
};
// 20 triangles yellow (3), 10 squares blue (6), 12 pentagons red (4)
constexpr std::int16_t kElongatedPentagonalGyrobirotundaColors[] = {20, 3, 10, 6, 12, 4, -1};

// gyroelongated triangular bicupola
constexpr std::int16_t kGyroelongatedTriangularBicupolaVertices[] = {
    11,  // placement radius
    21, 72, 82,   -21, 72, 82,   0, -74, 82,   23, 0, 83,  // 1-4
    21, 20, 83,   -21, 20, 83,   -23, 0, 83,   -21, -20, 83,  // 5-8
    21, -20, 83,   20, 21, -83,   0, 23, -83,   -20, 21, -83,  // 9-12
    -20, -21, -83,   0, -23, -83,   20, -21, -83,   72, 21, -82,  // 13-16
    -74, 0, -82,   72, -21, -82,  // 17-18
};
constexpr std::int16_t kGyroelongatedTriangularBicupolaFaces[] = {
    18, 26,  // vertices, faces
    3, 1, 2, 3,  3, 1, 4, 5,  3, 2, 6, 7,  3, 3, 8, 9,  3, 4, 10, 5,  3, 5, 11, 6,  3, 6, 12, 7,  3, 7, 13, 8,
    3, 8, 14, 9,  3, 4, 9, 15,  3, 4, 15, 10,  3, 5, 10, 11,  3, 6, 11, 12,  3, 7, 12, 13,  3, 8, 13, 14,
    3, 9, 14, 15,  3, 10, 16, 11,  3, 12, 17, 13,  3, 14, 18, 15,  3, 16, 18, 17,  4, 1, 5, 6, 2,
    4, 2, 7, 8, 3,  4, 1, 3, 9, 4,  4, 10, 15, 18, 16,  4, 11, 16, 17, 12,  4, 13, 17, 18, 14,
};
// 20 triangles yellow (3), 6 squares blue (6)
constexpr std::int16_t kGyroelongatedTriangularBicupolaColors[] = {20, 3, 6, 6, -1};

// gyroelongated square bicupola
constexpr std::int16_t kGyroelongatedSquareBicupolaVertices[] = {
    11,  // placement radius
    21, 21, 84,   -21, 21, 84,   -21, -21, 84,   21, -21, 84,  // 1-4
    30, 21, 85,   21, 30, 85,   -21, 30, 85,   -30, 21, 85,  // 5-8
    -30, -21, 85,   -21, -30, 85,   21, -30, 85,   30, -21, 85,  // 9-12
    86, 86, -85,   0, 87, -85,   -86, 86, -85,   -87, 0, -85,  // 13-16
    -86, -86, -85,   0, -87, -85,   86, -86, -85,   87, 0, -85,  // 17-20
    92, 93, -84,   -93, 92, -84,   -92, -93, -84,   93, -92, -84,  // 21-24
};
constexpr std::int16_t kGyroelongatedSquareBicupolaFaces[] = {
    24, 34,  // vertices, faces
    3, 1, 5, 6,  3, 2, 7, 8,  3, 3, 9, 10,  3, 4, 11, 12,  3, 5, 13, 6,  3, 6, 14, 7,  3, 7, 15, 8,
    3, 8, 16, 9,  3, 9, 17, 10,  3, 10, 18, 11,  3, 11, 19, 12,  3, 5, 12, 20,  3, 5, 20, 13,  3, 6, 13, 14,
    3, 7, 14, 15,  3, 8, 15, 16,  3, 9, 16, 17,  3, 10, 17, 18,  3, 11, 18, 19,  3, 12, 19, 20,
    3, 13, 21, 14,  3, 15, 22, 16,  3, 17, 23, 18,  3, 19, 24, 20,  4, 1, 2, 3, 4,  4, 1, 6, 7, 2,
    4, 2, 8, 9, 3,  4, 3, 10, 11, 4,  4, 1, 4, 12, 5,  4, 13, 20, 24, 21,  4, 14, 21, 22, 15,
    4, 16, 22, 23, 17,  4, 18, 23, 24, 19,  4, 21, 24, 23, 22,
};
// 24 triangles yellow (3), 10 squares blue (6)
constexpr std::int16_t kGyroelongatedSquareBicupolaColors[] = {24, 3, 10, 6, -1};

// gyroelongated pentagonal bicupola
constexpr std::int16_t kGyroelongatedPentagonalBicupolaVertices[] = {
    43,  // placement radius
    4, 10, 88,   0, 12, 88,   -4, 10, 88,   -21, -13, 88,  // 1-4
    21, -13, 88,   25, 0, 89,   3, 16, 89,   21, 17, 89,  // 5-8
    -21, 17, 89,   -3, 16, 89,   -25, 0, 89,   -3, -16, 89,  // 9-12
    -21, -17, 89,   21, -17, 89,   3, -16, 89,   17, 21, -89,  // 13-16
    16, 3, -89,   0, 25, -89,   -16, 3, -89,   -17, 21, -89,  // 17-20
    -17, -21, -89,   -16, -3, -89,   0, -25, -89,   16, -3, -89,  // 21-24
    17, -21, -89,   13, 21, -88,   -10, 4, -88,   -12, 0, -88,  // 25-28
    -10, -4, -88,   13, -21, -88,  // 29-30
};
constexpr std::int16_t kGyroelongatedPentagonalBicupolaFaces[] = {
    30, 42,  // vertices, faces
    3, 1, 6, 7,  3, 2, 8, 9,  3, 3, 10, 11,  3, 4, 12, 13,  3, 5, 14, 15,  3, 6, 16, 7,  3, 7, 17, 8,
    3, 8, 18, 9,  3, 9, 19, 10,  3, 10, 20, 11,  3, 11, 21, 12,  3, 12, 22, 13,  3, 13, 23, 14,
    3, 14, 24, 15,  3, 6, 15, 25,  3, 7, 16, 17,  3, 8, 17, 18,  3, 9, 18, 19,  3, 10, 19, 20,  3, 11, 20, 21,
    3, 12, 21, 22,  3, 13, 22, 23,  3, 14, 23, 24,  3, 15, 24, 25,  3, 6, 25, 16,  3, 16, 26, 17,
    3, 18, 27, 19,  3, 20, 28, 21,  3, 22, 29, 23,  3, 24, 30, 25,  4, 1, 7, 8, 2,  4, 2, 9, 10, 3,
    4, 3, 11, 12, 4,  4, 4, 13, 14, 5,  4, 1, 5, 15, 6,  4, 17, 26, 27, 18,  4, 19, 27, 28, 20,
    4, 21, 28, 29, 22,  4, 23, 29, 30, 24,  4, 16, 25, 30, 26,  5, 1, 2, 3, 4, 5,  5, 26, 30, 29, 28, 27,
};
// 30 triangles yellow (3), 10 squares blue (6), 2 pentagons red (4)
constexpr std::int16_t kGyroelongatedPentagonalBicupolaColors[] = {30, 3, 10, 6, 2, 4, -1};

// gyroelongated pentagonal cupolarotunda
constexpr std::int16_t kGyroelongatedPentagonalCupolarotundaVertices[] = {
    37,  // placement radius
    4, 10, 90,   0, 12, 90,   -4, 10, 90,   -21, -13, 90,  // 1-4
    21, -13, 90,   4, 14, 91,   -4, 14, 91,   -3, -15, 91,  // 5-8
    0, -11, 91,   3, -15, 91,   25, 0, 89,   3, 16, 89,  // 9-12
    21, 17, 89,   -21, 17, 89,   -3, 16, 89,   -25, 0, 89,  // 13-16
    -3, -16, 89,   -21, -17, 89,   21, -17, 89,   3, -16, 89,  // 17-20
    17, 21, -89,   16, 3, -89,   0, 25, -89,   -16, 3, -89,  // 21-24
    -17, 21, -89,   -17, -21, -89,   -16, -3, -89,   0, -25, -89,  // 25-28
    16, -3, -89,   17, -21, -89,   13, 21, -88,   -10, 4, -88,  // 29-32
    -12, 0, -88,   -10, -4, -88,   13, -21, -88,  // 33-35
};
constexpr std::int16_t kGyroelongatedPentagonalCupolarotundaFaces[] = {
    35, 47,  // vertices, faces
    3, 1, 6, 2,  3, 2, 7, 3,  3, 3, 8, 4,  3, 4, 9, 5,  3, 1, 5, 10,  3, 6, 12, 13,  3, 7, 14, 15,
    3, 8, 16, 17,  3, 9, 18, 19,  3, 10, 20, 11,  3, 11, 21, 12,  3, 12, 22, 13,  3, 13, 23, 14,
    3, 14, 24, 15,  3, 15, 25, 16,  3, 16, 26, 17,  3, 17, 27, 18,  3, 18, 28, 19,  3, 19, 29, 20,
    3, 11, 20, 30,  3, 12, 21, 22,  3, 13, 22, 23,  3, 14, 23, 24,  3, 15, 24, 25,  3, 16, 25, 26,
    3, 17, 26, 27,  3, 18, 27, 28,  3, 19, 28, 29,  3, 20, 29, 30,  3, 11, 30, 21,  3, 21, 31, 22,
    3, 23, 32, 24,  3, 25, 33, 26,  3, 27, 34, 28,  3, 29, 35, 30,  4, 22, 31, 32, 23,  4, 24, 32, 33, 25,
    4, 26, 33, 34, 27,  4, 28, 34, 35, 29,  4, 21, 30, 35, 31,  5, 1, 2, 3, 4, 5,  5, 1, 10, 11, 12, 6,
    5, 2, 6, 13, 14, 7,  5, 3, 7, 15, 16, 8,  5, 4, 8, 17, 18, 9,  5, 5, 9, 19, 20, 10,
    5, 31, 35, 34, 33, 32,
};
// 35 triangles yellow (3), 5 squares blue (6), 7 pentagons red (4)
constexpr std::int16_t kGyroelongatedPentagonalCupolarotundaColors[] = {35, 3, 5, 6, 7, 4, -1};

// gyroelongated pentagonal birotunda
constexpr std::int16_t kGyroelongatedPentagonalBirotundaVertices[] = {
    37,  // placement radius
    4, 10, 90,   0, 12, 90,   -4, 10, 90,   -21, -13, 90,  // 1-4
    21, -13, 90,   4, 14, 91,   -4, 14, 91,   -3, -15, 91,  // 5-8
    0, -11, 91,   3, -15, 91,   25, 0, 89,   3, 16, 89,  // 9-12
    21, 17, 89,   -21, 17, 89,   -3, 16, 89,   -25, 0, 89,  // 13-16
    -3, -16, 89,   -21, -17, 89,   21, -17, 89,   3, -16, 89,  // 17-20
    17, 21, -89,   16, 3, -89,   0, 25, -89,   -16, 3, -89,  // 21-24
    -17, 21, -89,   -17, -21, -89,   -16, -3, -89,   0, -25, -89,  // 25-28
    16, -3, -89,   17, -21, -89,   15, 3, -91,   -14, 4, -91,  // 29-32
    -14, -4, -91,   15, -3, -91,   11, 0, -91,   13, 21, -90,  // 33-36
    -10, 4, -90,   -12, 0, -90,   -10, -4, -90,   13, -21, -90,  // 37-40
};
constexpr std::int16_t kGyroelongatedPentagonalBirotundaFaces[] = {
    40, 52,  // vertices, faces
    3, 1, 6, 2,  3, 2, 7, 3,  3, 3, 8, 4,  3, 4, 9, 5,  3, 1, 5, 10,  3, 6, 12, 13,  3, 7, 14, 15,
    3, 8, 16, 17,  3, 9, 18, 19,  3, 10, 20, 11,  3, 11, 21, 12,  3, 12, 22, 13,  3, 13, 23, 14,
    3, 14, 24, 15,  3, 15, 25, 16,  3, 16, 26, 17,  3, 17, 27, 18,  3, 18, 28, 19,  3, 19, 29, 20,
    3, 11, 20, 30,  3, 12, 21, 22,  3, 13, 22, 23,  3, 14, 23, 24,  3, 15, 24, 25,  3, 16, 25, 26,
    3, 17, 26, 27,  3, 18, 27, 28,  3, 19, 28, 29,  3, 20, 29, 30,  3, 11, 30, 21,  3, 22, 31, 23,
    3, 24, 32, 25,  3, 26, 33, 27,  3, 28, 34, 29,  3, 21, 30, 35,  3, 31, 36, 37,  3, 32, 37, 38,
    3, 33, 38, 39,  3, 34, 39, 40,  3, 35, 40, 36,  5, 1, 2, 3, 4, 5,  5, 1, 10, 11, 12, 6,
    5, 2, 6, 13, 14, 7,  5, 3, 7, 15, 16, 8,  5, 4, 8, 17, 18, 9,  5, 5, 9, 19, 20, 10,
    5, 21, 35, 36, 31, 22,  5, 23, 31, 37, 32, 24,  5, 25, 32, 38, 33, 26,  5, 27, 33, 39, 34, 28,
    5, 29, 34, 40, 35, 30,  5, 36, 40, 39, 38, 37,
};
// 40 triangles yellow (3), 12 pentagons red (4)
constexpr std::int16_t kGyroelongatedPentagonalBirotundaColors[] = {40, 3, 12, 4, -1};

// augmented triangular prism
constexpr std::int16_t kAugmentedTriangularPrismVertices[] = {
    94,  // placement radius
    0, 74, 21,   -21, -72, 21,   21, -72, 21,   0, -94, 0,  // 1-4
    0, 74, -21,   -21, -72, -21,   21, -72, -21,  // 5-7
};
constexpr std::int16_t kAugmentedTriangularPrismFaces[] = {
    7, 8,  // vertices, faces
    3, 1, 2, 3,  3, 2, 4, 3,  3, 2, 6, 4,  3, 3, 4, 7,  3, 4, 6, 7,  3, 5, 7, 6,  4, 1, 3, 7, 5,
    4, 1, 5, 6, 2,
};
// 6 triangles yellow (3), 2 squares blue (6)
constexpr std::int16_t kAugmentedTriangularPrismColors[] = {6, 3, 2, 6, -1};

// biaugmented triangular prism
constexpr std::int16_t kBiaugmentedTriangularPrismVertices[] = {
    94,  // placement radius
    0, 74, 21,   -21, -72, 21,   21, -72, 21,   95, 96, 0,  // 1-4
    0, -94, 0,   0, 74, -21,   -21, -72, -21,   21, -72, -21,  // 5-8
};
constexpr std::int16_t kBiaugmentedTriangularPrismFaces[] = {
    8, 11,  // vertices, faces
    3, 1, 2, 3,  3, 1, 3, 4,  3, 2, 5, 3,  3, 1, 4, 6,  3, 2, 7, 5,  3, 3, 5, 8,  3, 3, 8, 4,  3, 4, 8, 6,
    3, 5, 7, 8,  3, 6, 8, 7,  4, 1, 6, 7, 2,
};
// 10 triangles yellow (3), 1 square blue (6)
constexpr std::int16_t kBiaugmentedTriangularPrismColors[] = {10, 3, 1, 6, -1};

// triaugmented triangular prism
constexpr std::int16_t kTriaugmentedTriangularPrismVertices[] = {
    94,  // placement radius
    0, 74, 21,   -21, -72, 21,   21, -72, 21,   95, 96, 0,  // 1-4
    -95, 96, 0,   0, -94, 0,   0, 74, -21,   -21, -72, -21,  // 5-8
    21, -72, -21,  // 9
};
constexpr std::int16_t kTriaugmentedTriangularPrismFaces[] = {
    9, 14,  // vertices, faces
    3, 1, 2, 3,  3, 1, 3, 4,  3, 1, 5, 2,  3, 2, 6, 3,  3, 1, 4, 7,  3, 1, 7, 5,  3, 2, 5, 8,  3, 2, 8, 6,
    3, 3, 6, 9,  3, 3, 9, 4,  3, 4, 9, 7,  3, 5, 7, 8,  3, 6, 8, 9,  3, 7, 9, 8,
};
// 14 triangles yellow (3)
constexpr std::int16_t kTriaugmentedTriangularPrismColors[] = {14, 3, -1};

// augmented pentagonal prism
constexpr std::int16_t kAugmentedPentagonalPrismVertices[] = {
    97,  // placement radius
    4, 10, 21,   0, 12, 21,   -4, 10, 21,   -21, -13, 21,  // 1-4
    21, -13, 21,   0, -97, 0,   4, 10, -21,   0, 12, -21,  // 5-8
    -4, 10, -21,   -21, -13, -21,   21, -13, -21,  // 9-11
};
constexpr std::int16_t kAugmentedPentagonalPrismFaces[] = {
    11, 10,  // vertices, faces
    3, 4, 6, 5,  3, 4, 10, 6,  3, 5, 6, 11,  3, 6, 10, 11,  4, 1, 7, 8, 2,  4, 2, 8, 9, 3,  4, 3, 9, 10, 4,
    4, 1, 5, 11, 7,  5, 1, 2, 3, 4, 5,  5, 7, 11, 10, 9, 8,
};
// 4 triangles yellow (3), 4 squares blue (6), 2 pentagons red (4)
constexpr std::int16_t kAugmentedPentagonalPrismColors[] = {4, 3, 4, 6, 2, 4, -1};

// biaugmented pentagonal prism
constexpr std::int16_t kBiaugmentedPentagonalPrismVertices[] = {
    97,  // placement radius
    4, 10, 21,   0, 12, 21,   -4, 10, 21,   -21, -13, 21,  // 1-4
    21, -13, 21,   -98, 99, 0,   0, -97, 0,   4, 10, -21,  // 5-8
    0, 12, -21,   -4, 10, -21,   -21, -13, -21,   21, -13, -21,  // 9-12
};
constexpr std::int16_t kBiaugmentedPentagonalPrismFaces[] = {
    12, 13,  // vertices, faces
    3, 2, 6, 3,  3, 4, 7, 5,  3, 2, 9, 6,  3, 3, 6, 10,  3, 4, 11, 7,  3, 5, 7, 12,  3, 6, 9, 10,
    3, 7, 11, 12,  4, 1, 8, 9, 2,  4, 3, 10, 11, 4,  4, 1, 5, 12, 8,  5, 1, 2, 3, 4, 5,  5, 8, 12, 11, 10, 9,
};
// 8 triangles yellow (3), 3 squares blue (6), 2 pentagons red (4)
constexpr std::int16_t kBiaugmentedPentagonalPrismColors[] = {8, 3, 3, 6, 2, 4, -1};

// augmented hexagonal prism
constexpr std::int16_t kAugmentedHexagonalPrismVertices[] = {
    100,  // placement radius
    23, 0, 21,   21, 20, 21,   -21, 20, 21,   -23, 0, 21,  // 1-4
    -21, -20, 21,   21, -20, 21,   0, 100, 0,   23, 0, -21,  // 5-8
    21, 20, -21,   -21, 20, -21,   -23, 0, -21,   -21, -20, -21,  // 9-12
    21, -20, -21,  // 13
};
constexpr std::int16_t kAugmentedHexagonalPrismFaces[] = {
    13, 11,  // vertices, faces
    3, 2, 7, 3,  3, 2, 9, 7,  3, 3, 7, 10,  3, 7, 9, 10,  4, 1, 8, 9, 2,  4, 3, 10, 11, 4,  4, 4, 11, 12, 5,
    4, 5, 12, 13, 6,  4, 1, 6, 13, 8,  6, 1, 2, 3, 4, 5, 6,  6, 8, 13, 12, 11, 10, 9,
};
// 4 triangles yellow (3), 5 squares blue (6), 2 hexagons white (1)
constexpr std::int16_t kAugmentedHexagonalPrismColors[] = {4, 3, 5, 6, 2, 1, -1};

// parabiaugmented hexagonal prism
constexpr std::int16_t kParabiaugmentedHexagonalPrismVertices[] = {
    100,  // placement radius
    23, 0, 21,   21, 20, 21,   -21, 20, 21,   -23, 0, 21,  // 1-4
    -21, -20, 21,   21, -20, 21,   0, 100, 0,   0, -100, 0,  // 5-8
    23, 0, -21,   21, 20, -21,   -21, 20, -21,   -23, 0, -21,  // 9-12
    -21, -20, -21,   21, -20, -21,  // 13-14
};
constexpr std::int16_t kParabiaugmentedHexagonalPrismFaces[] = {
    14, 14,  // vertices, faces
    3, 2, 7, 3,  3, 5, 8, 6,  3, 2, 10, 7,  3, 3, 7, 11,  3, 5, 13, 8,  3, 6, 8, 14,  3, 7, 10, 11,
    3, 8, 13, 14,  4, 1, 9, 10, 2,  4, 3, 11, 12, 4,  4, 4, 12, 13, 5,  4, 1, 6, 14, 9,  6, 1, 2, 3, 4, 5, 6,
    6, 9, 14, 13, 12, 11, 10,
};
// 8 triangles yellow (3), 4 squares blue (6), 2 hexagons white (1)
constexpr std::int16_t kParabiaugmentedHexagonalPrismColors[] = {8, 3, 4, 6, 2, 1, -1};

// metabiaugmented hexagonal prism
constexpr std::int16_t kMetabiaugmentedHexagonalPrismVertices[] = {
    100,  // placement radius
    23, 0, 21,   21, 20, 21,   -21, 20, 21,   -23, 0, 21,  // 1-4
    -21, -20, 21,   21, -20, 21,   0, 100, 0,   -101, -102, 0,  // 5-8
    23, 0, -21,   21, 20, -21,   -21, 20, -21,   -23, 0, -21,  // 9-12
    -21, -20, -21,   21, -20, -21,  // 13-14
};
constexpr std::int16_t kMetabiaugmentedHexagonalPrismFaces[] = {
    14, 14,  // vertices, faces
    3, 2, 7, 3,  3, 4, 8, 5,  3, 2, 10, 7,  3, 3, 7, 11,  3, 4, 12, 8,  3, 5, 8, 13,  3, 7, 10, 11,
    3, 8, 12, 13,  4, 1, 9, 10, 2,  4, 3, 11, 12, 4,  4, 5, 13, 14, 6,  4, 1, 6, 14, 9,  6, 1, 2, 3, 4, 5, 6,
    6, 9, 14, 13, 12, 11, 10,
};
// 8 triangles yellow (3), 4 squares blue (6), 2 hexagons white (1)
constexpr std::int16_t kMetabiaugmentedHexagonalPrismColors[] = {8, 3, 4, 6, 2, 1, -1};

// triaugmented hexagonal prism
constexpr std::int16_t kTriaugmentedHexagonalPrismVertices[] = {
    100,  // placement radius
    23, 0, 21,   21, 20, 21,   -21, 20, 21,   -23, 0, 21,  // 1-4
    -21, -20, 21,   21, -20, 21,   0, 100, 0,   -101, -102, 0,  // 5-8
    101, -102, 0,   23, 0, -21,   21, 20, -21,   -21, 20, -21,  // 9-12
    -23, 0, -21,   -21, -20, -21,   21, -20, -21,  // 13-15
};
constexpr std::int16_t kTriaugmentedHexagonalPrismFaces[] = {
    15, 17,  // vertices, faces
    3, 2, 7, 3,  3, 4, 8, 5,  3, 1, 6, 9,  3, 2, 11, 7,  3, 3, 7, 12,  3, 4, 13, 8,  3, 5, 8, 14,
    3, 6, 15, 9,  3, 1, 9, 10,  3, 7, 11, 12,  3, 8, 13, 14,  3, 9, 15, 10,  4, 1, 10, 11, 2,
    4, 3, 12, 13, 4,  4, 5, 14, 15, 6,  6, 1, 2, 3, 4, 5, 6,  6, 10, 15, 14, 13, 12, 11,
};
// 12 triangles yellow (3), 3 squares blue (6), 2 hexagons white (1)
constexpr std::int16_t kTriaugmentedHexagonalPrismColors[] = {12, 3, 3, 6, 2, 1, -1};

// augmented dodecahedron
constexpr std::int16_t kAugmentedDodecahedronFaces[] = {
    21, 16,  // vertices, faces
    3, 1, 2, 21,  3, 1, 21, 3,  3, 2, 6, 21,  3, 3, 21, 7,  3, 6, 7, 21,  5, 1, 4, 8, 5, 2,
    5, 1, 3, 9, 10, 4,  5, 2, 5, 11, 12, 6,  5, 3, 7, 13, 15, 9,  5, 4, 10, 16, 14, 8,  5, 5, 8, 14, 17, 11,
    5, 6, 12, 18, 13, 7,  5, 9, 15, 19, 16, 10,  5, 11, 17, 20, 18, 12,  5, 13, 18, 20, 19, 15,
    5, 14, 16, 19, 20, 17,
};
// 5 triangles yellow (3), 11 pentagons red (4)
constexpr std::int16_t kAugmentedDodecahedronColors[] = {5, 3, 11, 4, -1};

// parabiaugmented dodecahedron
constexpr std::int16_t kParabiaugmentedDodecahedronFaces[] = {
    22, 20,  // vertices, faces
    3, 1, 2, 21,  3, 1, 21, 3,  3, 2, 6, 21,  3, 3, 21, 7,  3, 6, 7, 21,  3, 14, 16, 22,  3, 14, 22, 17,
    3, 16, 19, 22,  3, 17, 22, 20,  3, 19, 20, 22,  5, 1, 4, 8, 5, 2,  5, 1, 3, 9, 10, 4,  5, 2, 5, 11, 12, 6,
    5, 3, 7, 13, 15, 9,  5, 4, 10, 16, 14, 8,  5, 5, 8, 14, 17, 11,  5, 6, 12, 18, 13, 7,
    5, 9, 15, 19, 16, 10,  5, 11, 17, 20, 18, 12,  5, 13, 18, 20, 19, 15,
};
// 10 triangles yellow (3), 10 pentagons red (4)
constexpr std::int16_t kParabiaugmentedDodecahedronColors[] = {10, 3, 10, 4, -1};

// metabiaugmented dodecahedron
constexpr std::int16_t kMetabiaugmentedDodecahedronFaces[] = {
    22, 20,  // vertices, faces
    3, 1, 2, 21,  3, 1, 21, 3,  3, 2, 6, 21,  3, 3, 21, 7,  3, 6, 7, 21,  3, 4, 22, 8,  3, 4, 10, 22,
    3, 8, 22, 14,  3, 10, 16, 22,  3, 14, 22, 16,  5, 1, 4, 8, 5, 2,  5, 1, 3, 9, 10, 4,  5, 2, 5, 11, 12, 6,
    5, 3, 7, 13, 15, 9,  5, 5, 8, 14, 17, 11,  5, 6, 12, 18, 13, 7,  5, 9, 15, 19, 16, 10,
    5, 11, 17, 20, 18, 12,  5, 13, 18, 20, 19, 15,  5, 14, 16, 19, 20, 17,
};
// 10 triangles yellow (3), 10 pentagons red (4)
constexpr std::int16_t kMetabiaugmentedDodecahedronColors[] = {10, 3, 10, 4, -1};

// triaugmented dodecahedron
constexpr std::int16_t kTriaugmentedDodecahedronFaces[] = {
    23, 24,  // vertices, faces
    3, 1, 2, 21,  3, 1, 21, 3,  3, 2, 6, 21,  3, 3, 21, 7,  3, 6, 7, 21,  3, 4, 22, 8,  3, 4, 10, 22,
    3, 8, 22, 14,  3, 10, 16, 22,  3, 11, 23, 12,  3, 14, 22, 16,  3, 11, 17, 23,  3, 12, 23, 18,
    3, 17, 20, 23,  3, 18, 23, 20,  5, 1, 4, 8, 5, 2,  5, 1, 3, 9, 10, 4,  5, 2, 5, 11, 12, 6,
    5, 3, 7, 13, 15, 9,  5, 5, 8, 14, 17, 11,  5, 6, 12, 18, 13, 7,  5, 9, 15, 19, 16, 10,
    5, 13, 18, 20, 19, 15,  5, 14, 16, 19, 20, 17,
};
// 15 triangles yellow (3), 9 pentagons red (4)
constexpr std::int16_t kTriaugmentedDodecahedronColors[] = {15, 3, 9, 4, -1};

// metabidiminished icosahedron
constexpr std::int16_t kMetabidiminishedIcosahedronVertices[] = {
    16,  // placement radius
    21, 4, 0,   -21, 4, 0,   -4, 0, 21,   0, -21, 4,  // 1-4
    4, 0, 21,   4, 0, -21,   0, 21, -4,   -21, -4, 0,  // 5-8
    21, -4, 0,   0, -21, -4,  // 9-10
};
constexpr std::int16_t kMetabidiminishedIcosahedronFaces[] = {
    10, 12,  // vertices, faces
    3, 3, 8, 4,  3, 4, 9, 5,  3, 4, 8, 9,  3, 1, 5, 6,  3, 5, 9, 6,  3, 1, 7, 2,  3, 8, 10, 9,  3, 1, 6, 7,
    3, 6, 9, 10,  3, 6, 10, 7,  5, 1, 2, 3, 4, 5,  5, 2, 7, 10, 8, 3,
};
// 10 triangles yellow (3), 2 pentagons red (4)
constexpr std::int16_t kMetabidiminishedIcosahedronColors[] = {10, 3, 2, 4, -1};

// tridiminished icosahedron
constexpr std::int16_t kTridiminishedIcosahedronVertices[] = {
    16,  // placement radius
    21, 4, 0,   -21, 4, 0,   -4, 0, 21,   0, -21, 4,  // 1-4
    4, 0, 21,   4, 0, -21,   0, 21, -4,   -21, -4, 0,  // 5-8
    0, -21, -4,  // 9
};
constexpr std::int16_t kTridiminishedIcosahedronFaces[] = {
    9, 8,  // vertices, faces
    3, 3, 8, 4,  3, 1, 5, 6,  3, 1, 7, 2,  3, 1, 6, 7,  3, 6, 9, 7,  5, 1, 2, 3, 4, 5,  5, 4, 8, 9, 6, 5,
    5, 2, 7, 9, 8, 3,
};
// 5 triangles yellow (3), 3 pentagons red (4)
constexpr std::int16_t kTridiminishedIcosahedronColors[] = {5, 3, 3, 4, -1};

// augmented tridiminished icosahedron
constexpr std::int16_t kAugmentedTridiminishedIcosahedronVertices[] = {
    100,  // placement radius
    21, 4, 0,   -21, 4, 0,   -4, 0, 21,   0, -21, 4,  // 1-4
    4, 0, 21,   4, 0, -21,   0, 21, -4,   -21, -4, 0,  // 5-8
    0, -21, -4,   -103, -103, 103,  // 9-10
};
constexpr std::int16_t kAugmentedTridiminishedIcosahedronFaces[] = {
    10, 10,  // vertices, faces
    3, 3, 10, 4,  3, 4, 10, 8,  3, 3, 8, 10,  3, 1, 5, 6,  3, 1, 7, 2,  3, 1, 6, 7,  3, 6, 9, 7,
    5, 1, 2, 3, 4, 5,  5, 4, 8, 9, 6, 5,  5, 2, 7, 9, 8, 3,
};
// 7 triangles yellow (3), 3 pentagons red (4)
constexpr std::int16_t kAugmentedTridiminishedIcosahedronColors[] = {7, 3, 3, 4, -1};

// augmented truncated tetrahedron
constexpr std::int16_t kAugmentedTruncatedTetrahedronVertices[] = {
    100,  // placement radius
    58, 58, 59,   -58, -58, 59,   59, 58, 58,   58, 59, 58,  // 1-4
    -59, -58, 58,   -58, -59, 58,   -58, 59, -58,   -59, 58, -58,  // 5-8
    58, -59, -58,   59, -58, -58,   -58, 58, -59,   58, -58, -59,  // 9-12
    104, -104, 105,   104, -105, 104,   105, -104, 104,  // 13-15
};
constexpr std::int16_t kAugmentedTruncatedTetrahedronFaces[] = {
    15, 14,  // vertices, faces
    3, 1, 2, 13,  3, 13, 14, 15,  3, 1, 3, 4,  3, 2, 5, 6,  3, 6, 9, 14,  3, 3, 15, 10,  3, 7, 11, 8,
    3, 9, 12, 10,  4, 2, 6, 14, 13,  4, 1, 13, 15, 3,  4, 9, 10, 15, 14,  6, 1, 4, 7, 8, 5, 2,
    6, 3, 10, 12, 11, 7, 4,  6, 5, 8, 11, 12, 9, 6,
};
// 8 triangles yellow (3), 3 squares blue (6), 3 hexagons white (1)
constexpr std::int16_t kAugmentedTruncatedTetrahedronColors[] = {8, 3, 3, 6, 3, 1, -1};

// augmented truncated cube
constexpr std::int16_t kAugmentedTruncatedCubeVertices[] = {
    37,  // placement radius
    30, 21, 30,   21, 30, 30,   -21, 30, 30,   -30, 21, 30,  // 1-4
    -30, -21, 30,   -21, -30, 30,   21, -30, 30,   30, -21, 30,  // 5-8
    30, 30, 21,   -30, 30, 21,   -30, -30, 21,   30, -30, 21,  // 9-12
    30, 30, -21,   -30, 30, -21,   -30, -30, -21,   30, -30, -21,  // 13-16
    30, 21, -30,   21, 30, -30,   -21, 30, -30,   -30, 21, -30,  // 17-20
    -30, -21, -30,   -21, -30, -30,   21, -30, -30,   30, -21, -30,  // 21-24
    0, 22, 52,   -22, 0, 52,   0, -22, 52,   22, 0, 52,  // 25-28
};
constexpr std::int16_t kAugmentedTruncatedCubeFaces[] = {
    28, 22,  // vertices, faces
    3, 1, 28, 8,  3, 2, 3, 25,  3, 4, 5, 26,  3, 6, 7, 27,  3, 1, 9, 2,  3, 3, 10, 4,  3, 5, 11, 6,
    3, 7, 12, 8,  3, 13, 17, 18,  3, 14, 19, 20,  3, 15, 21, 22,  3, 16, 23, 24,  4, 25, 26, 27, 28,
    4, 1, 2, 25, 28,  4, 3, 4, 26, 25,  4, 5, 6, 27, 26,  4, 7, 8, 28, 27,  8, 1, 8, 12, 16, 24, 17, 13, 9,
    8, 2, 9, 13, 18, 19, 14, 10, 3,  8, 4, 10, 14, 20, 21, 15, 11, 5,  8, 6, 11, 15, 22, 23, 16, 12, 7,
    8, 17, 24, 23, 22, 21, 20, 19, 18,
};
// 12 triangles yellow (3), 5 squares blue (6), 5 octagons green (5)
constexpr std::int16_t kAugmentedTruncatedCubeColors[] = {12, 3, 5, 6, 5, 5, -1};

// biaugmented truncated cube
constexpr std::int16_t kBiaugmentedTruncatedCubeVertices[] = {
    37,  // placement radius
    30, 21, 30,   21, 30, 30,   -21, 30, 30,   -30, 21, 30,  // 1-4
    -30, -21, 30,   -21, -30, 30,   21, -30, 30,   30, -21, 30,  // 5-8
    30, 30, 21,   -30, 30, 21,   -30, -30, 21,   30, -30, 21,  // 9-12
    30, 30, -21,   -30, 30, -21,   -30, -30, -21,   30, -30, -21,  // 13-16
    30, 21, -30,   21, 30, -30,   -21, 30, -30,   -30, 21, -30,  // 17-20
    -30, -21, -30,   -21, -30, -30,   21, -30, -30,   30, -21, -30,  // 21-24
    0, 22, 52,   -22, 0, 52,   0, -22, 52,   22, 0, 52,  // 25-28
    22, 0, -52,   0, -22, -52,   -22, 0, -52,   0, 22, -52,  // 29-32
};
constexpr std::int16_t kBiaugmentedTruncatedCubeFaces[] = {
    32, 30,  // vertices, faces
    3, 1, 28, 8,  3, 2, 3, 25,  3, 4, 5, 26,  3, 6, 7, 27,  3, 1, 9, 2,  3, 3, 10, 4,  3, 5, 11, 6,
    3, 7, 12, 8,  3, 13, 17, 18,  3, 14, 19, 20,  3, 15, 21, 22,  3, 16, 23, 24,  3, 17, 24, 29,
    3, 18, 32, 19,  3, 20, 31, 21,  3, 22, 30, 23,  4, 25, 26, 27, 28,  4, 1, 2, 25, 28,  4, 3, 4, 26, 25,
    4, 5, 6, 27, 26,  4, 7, 8, 28, 27,  4, 17, 29, 32, 18,  4, 19, 32, 31, 20,  4, 21, 31, 30, 22,
    4, 23, 30, 29, 24,  4, 29, 30, 31, 32,  8, 1, 8, 12, 16, 24, 17, 13, 9,  8, 2, 9, 13, 18, 19, 14, 10, 3,
    8, 4, 10, 14, 20, 21, 15, 11, 5,  8, 6, 11, 15, 22, 23, 16, 12, 7,
};
// 16 triangles yellow (3), 10 squares blue (6), 4 octagons green (5)
constexpr std::int16_t kBiaugmentedTruncatedCubeColors[] = {16, 3, 10, 6, 4, 5, -1};

// augmented truncated dodecahedron
constexpr std::int16_t kAugmentedTruncatedDodecahedronFaces[] = {
    65, 42,  // vertices, faces
    3, 1, 2, 61,  3, 1, 3, 4,  3, 2, 5, 6,  3, 3, 65, 7,  3, 6, 10, 62,  3, 11, 64, 15,  3, 14, 22, 63,
    3, 7, 11, 16,  3, 8, 17, 12,  3, 9, 13, 20,  3, 10, 21, 14,  3, 15, 22, 23,  3, 18, 26, 19,
    3, 24, 34, 29,  3, 25, 30, 35,  3, 27, 37, 31,  3, 28, 32, 38,  3, 33, 46, 39,  3, 36, 42, 43,
    3, 40, 47, 51,  3, 41, 52, 48,  3, 44, 49, 53,  3, 45, 54, 50,  3, 55, 59, 56,  3, 57, 60, 58,
    4, 1, 61, 65, 3,  4, 2, 6, 62, 61,  4, 7, 65, 64, 11,  4, 10, 14, 63, 62,  4, 15, 64, 63, 22,
    5, 61, 62, 63, 64, 65,  10, 1, 4, 8, 12, 18, 19, 13, 9, 5, 2,  10, 3, 7, 16, 24, 29, 30, 25, 17, 8, 4,
    10, 5, 9, 20, 27, 31, 32, 28, 21, 10, 6,  10, 11, 15, 23, 33, 39, 47, 40, 34, 24, 16,
    10, 12, 17, 25, 35, 41, 48, 42, 36, 26, 18,  10, 13, 19, 26, 36, 43, 49, 44, 37, 27, 20,
    10, 14, 21, 28, 38, 45, 50, 46, 33, 23, 22,  10, 29, 34, 40, 51, 55, 56, 52, 41, 35, 30,
    10, 31, 37, 44, 53, 57, 58, 54, 45, 38, 32,  10, 42, 48, 52, 56, 59, 60, 57, 53, 49, 43,
    10, 39, 46, 50, 54, 58, 60, 59, 55, 51, 47,
};
// 25 triangles yellow (3), 5 squares blue (6), 1 pentagon red (4), 11 decagons orange (8)
constexpr std::int16_t kAugmentedTruncatedDodecahedronColors[] = {25, 3, 5, 6, 1, 4, 11, 8, -1};

// parabiaugmented truncated dodecahedron
constexpr std::int16_t kParabiaugmentedTruncatedDodecahedronFaces[] = {
    70, 52,  // vertices, faces
    3, 1, 2, 61,  3, 1, 3, 4,  3, 2, 5, 6,  3, 3, 65, 7,  3, 6, 10, 62,  3, 11, 64, 15,  3, 14, 22, 63,
    3, 7, 11, 16,  3, 8, 17, 12,  3, 9, 13, 20,  3, 10, 21, 14,  3, 15, 22, 23,  3, 18, 26, 19,
    3, 24, 34, 29,  3, 25, 30, 35,  3, 27, 37, 31,  3, 28, 32, 38,  3, 33, 46, 39,  3, 36, 42, 43,
    3, 40, 47, 51,  3, 41, 52, 48,  3, 44, 49, 53,  3, 45, 54, 50,  3, 42, 48, 66,  3, 43, 70, 49,
    3, 52, 56, 67,  3, 53, 69, 57,  3, 55, 59, 56,  3, 57, 60, 58,  3, 59, 60, 68,  4, 1, 61, 65, 3,
    4, 2, 6, 62, 61,  4, 7, 65, 64, 11,  4, 10, 14, 63, 62,  4, 15, 64, 63, 22,  4, 42, 66, 70, 43,
    4, 48, 52, 67, 66,  4, 49, 70, 69, 53,  4, 56, 59, 68, 67,  4, 57, 69, 68, 60,  5, 61, 62, 63, 64, 65,
    5, 66, 67, 68, 69, 70,  10, 1, 4, 8, 12, 18, 19, 13, 9, 5, 2,  10, 3, 7, 16, 24, 29, 30, 25, 17, 8, 4,
    10, 5, 9, 20, 27, 31, 32, 28, 21, 10, 6,  10, 11, 15, 23, 33, 39, 47, 40, 34, 24, 16,
    10, 12, 17, 25, 35, 41, 48, 42, 36, 26, 18,  10, 13, 19, 26, 36, 43, 49, 44, 37, 27, 20,
    10, 14, 21, 28, 38, 45, 50, 46, 33, 23, 22,  10, 29, 34, 40, 51, 55, 56, 52, 41, 35, 30,
    10, 31, 37, 44, 53, 57, 58, 54, 45, 38, 32,  10, 39, 46, 50, 54, 58, 60, 59, 55, 51, 47,
};
// 30 triangles yellow (3), 10 squares blue (6), 2 pentagons red (4), 10 decagons orange (8)
constexpr std::int16_t kParabiaugmentedTruncatedDodecahedronColors[] = {30, 3, 10, 6, 2, 4, 10, 8, -1};

// metabiaugmented truncated dodecahedron
constexpr std::int16_t kMetabiaugmentedTruncatedDodecahedronFaces[] = {
    70, 52,  // vertices, faces
    3, 1, 2, 61,  3, 1, 3, 4,  3, 2, 5, 6,  3, 3, 65, 7,  3, 6, 10, 62,  3, 11, 64, 15,  3, 14, 22, 63,
    3, 7, 11, 16,  3, 8, 17, 12,  3, 9, 13, 20,  3, 10, 21, 14,  3, 12, 70, 18,  3, 15, 22, 23,
    3, 18, 26, 19,  3, 17, 25, 66,  3, 24, 34, 29,  3, 25, 30, 35,  3, 26, 69, 36,  3, 27, 37, 31,
    3, 28, 32, 38,  3, 35, 41, 67,  3, 33, 46, 39,  3, 36, 42, 43,  3, 42, 68, 48,  3, 40, 47, 51,
    3, 41, 52, 48,  3, 44, 49, 53,  3, 45, 54, 50,  3, 55, 59, 56,  3, 57, 60, 58,  4, 1, 61, 65, 3,
    4, 2, 6, 62, 61,  4, 7, 65, 64, 11,  4, 10, 14, 63, 62,  4, 15, 64, 63, 22,  4, 12, 17, 66, 70,
    4, 18, 70, 69, 26,  4, 25, 35, 67, 66,  4, 36, 69, 68, 42,  4, 41, 48, 68, 67,  5, 61, 62, 63, 64, 65,
    5, 66, 67, 68, 69, 70,  10, 1, 4, 8, 12, 18, 19, 13, 9, 5, 2,  10, 3, 7, 16, 24, 29, 30, 25, 17, 8, 4,
    10, 5, 9, 20, 27, 31, 32, 28, 21, 10, 6,  10, 11, 15, 23, 33, 39, 47, 40, 34, 24, 16,
    10, 13, 19, 26, 36, 43, 49, 44, 37, 27, 20,  10, 14, 21, 28, 38, 45, 50, 46, 33, 23, 22,
    10, 29, 34, 40, 51, 55, 56, 52, 41, 35, 30,  10, 31, 37, 44, 53, 57, 58, 54, 45, 38, 32,
    10, 42, 48, 52, 56, 59, 60, 57, 53, 49, 43,  10, 39, 46, 50, 54, 58, 60, 59, 55, 51, 47,
};
// 30 triangles yellow (3), 10 squares blue (6), 2 pentagons red (4), 10 decagons orange (8)
constexpr std::int16_t kMetabiaugmentedTruncatedDodecahedronColors[] = {30, 3, 10, 6, 2, 4, 10, 8, -1};

// triaugmented truncated dodecahedron
constexpr std::int16_t kTriaugmentedTruncatedDodecahedronFaces[] = {
    75, 62,  // vertices, faces
    3, 1, 2, 61,  3, 1, 3, 4,  3, 2, 5, 6,  3, 3, 65, 7,  3, 6, 10, 62,  3, 11, 64, 15,  3, 14, 22, 63,
    3, 7, 11, 16,  3, 8, 17, 12,  3, 9, 13, 20,  3, 10, 21, 14,  3, 12, 70, 18,  3, 15, 22, 23,
    3, 18, 26, 19,  3, 17, 25, 66,  3, 24, 34, 29,  3, 25, 30, 35,  3, 26, 69, 36,  3, 27, 37, 31,
    3, 28, 32, 38,  3, 31, 75, 32,  3, 35, 41, 67,  3, 33, 46, 39,  3, 36, 42, 43,  3, 37, 44, 71,
    3, 38, 74, 45,  3, 42, 68, 48,  3, 40, 47, 51,  3, 41, 52, 48,  3, 44, 49, 53,  3, 45, 54, 50,
    3, 53, 57, 72,  3, 54, 73, 58,  3, 55, 59, 56,  3, 57, 60, 58,  4, 1, 61, 65, 3,  4, 2, 6, 62, 61,
    4, 7, 65, 64, 11,  4, 10, 14, 63, 62,  4, 15, 64, 63, 22,  4, 12, 17, 66, 70,  4, 18, 70, 69, 26,
    4, 25, 35, 67, 66,  4, 36, 69, 68, 42,  4, 31, 37, 71, 75,  4, 32, 75, 74, 38,  4, 41, 48, 68, 67,
    4, 44, 53, 72, 71,  4, 45, 74, 73, 54,  4, 57, 58, 73, 72,  5, 61, 62, 63, 64, 65,  5, 66, 67, 68, 69, 70,
    5, 71, 72, 73, 74, 75,  10, 1, 4, 8, 12, 18, 19, 13, 9, 5, 2,  10, 3, 7, 16, 24, 29, 30, 25, 17, 8, 4,
    10, 5, 9, 20, 27, 31, 32, 28, 21, 10, 6,  10, 11, 15, 23, 33, 39, 47, 40, 34, 24, 16,
    10, 13, 19, 26, 36, 43, 49, 44, 37, 27, 20,  10, 14, 21, 28, 38, 45, 50, 46, 33, 23, 22,
    10, 29, 34, 40, 51, 55, 56, 52, 41, 35, 30,  10, 42, 48, 52, 56, 59, 60, 57, 53, 49, 43,
    10, 39, 46, 50, 54, 58, 60, 59, 55, 51, 47,
};
// 35 triangles yellow (3), 15 squares blue (6), 3 pentagons red (4), 9 decagons orange (8)
constexpr std::int16_t kTriaugmentedTruncatedDodecahedronColors[] = {35, 3, 15, 6, 3, 4, 9, 8, -1};

// gyrate rhombicosidodecahedron
constexpr std::int16_t kGyrateRhombicosidodecahedronFaces[] = {
    60, 62,  // vertices, faces
    3, 1, 2, 60,  3, 3, 59, 7,  3, 4, 11, 56,  3, 5, 8, 45,  3, 6, 12, 10,  3, 49, 58, 50,  3, 13, 19, 57,
    3, 9, 44, 16,  3, 14, 48, 22,  3, 15, 23, 41,  3, 17, 20, 52,  3, 18, 51, 21,  3, 25, 28, 46,
    3, 24, 43, 31,  3, 29, 47, 32,  3, 30, 33, 42,  3, 26, 34, 53,  3, 27, 55, 35,  3, 36, 37, 38,
    3, 39, 40, 54,  4, 1, 60, 59, 3,  4, 2, 4, 56, 60,  4, 1, 3, 8, 5,  4, 2, 6, 10, 4,  4, 7, 59, 58, 49,
    4, 11, 13, 57, 56,  4, 5, 45, 44, 9,  4, 6, 9, 16, 12,  4, 19, 50, 58, 57,  4, 7, 49, 48, 14,
    4, 8, 15, 41, 45,  4, 10, 12, 20, 17,  4, 11, 18, 21, 13,  4, 19, 25, 46, 50,  4, 14, 22, 23, 15,
    4, 16, 44, 43, 24,  4, 17, 52, 51, 18,  4, 22, 48, 47, 29,  4, 23, 30, 42, 41,  4, 20, 26, 53, 52,
    4, 21, 51, 55, 27,  4, 28, 32, 47, 46,  4, 31, 43, 42, 33,  4, 24, 31, 34, 26,  4, 25, 27, 35, 28,
    4, 29, 32, 37, 36,  4, 30, 36, 38, 33,  4, 34, 39, 54, 53,  4, 35, 55, 54, 40,  4, 37, 40, 39, 38,
    5, 1, 5, 9, 6, 2,  5, 56, 57, 58, 59, 60,  5, 3, 7, 14, 15, 8,  5, 4, 10, 17, 18, 11,
    5, 46, 47, 48, 49, 50,  5, 41, 42, 43, 44, 45,  5, 12, 16, 24, 26, 20,  5, 13, 21, 27, 25, 19,
    5, 22, 29, 36, 30, 23,  5, 51, 52, 53, 54, 55,  5, 28, 35, 40, 37, 32,  5, 31, 33, 38, 39, 34,
};
// 20 triangles yellow (3), 30 squares blue (6), 12 pentagons red (4)
constexpr std::int16_t kGyrateRhombicosidodecahedronColors[] = {20, 3, 30, 6, 12, 4, -1};

// parabigyrate rhombicosidodecahedron
constexpr std::int16_t kParabigyrateRhombicosidodecahedronFaces[] = {
    60, 62,  // vertices, faces
    3, 1, 2, 60,  3, 3, 59, 7,  3, 4, 11, 56,  3, 5, 8, 40,  3, 6, 12, 10,  3, 44, 58, 45,  3, 13, 19, 57,
    3, 9, 39, 16,  3, 14, 43, 22,  3, 15, 23, 36,  3, 17, 20, 47,  3, 18, 46, 21,  3, 25, 28, 41,
    3, 37, 51, 38,  3, 24, 55, 26,  3, 29, 42, 31,  3, 27, 50, 32,  3, 30, 33, 52,  3, 48, 54, 49,
    3, 34, 35, 53,  4, 1, 60, 59, 3,  4, 2, 4, 56, 60,  4, 1, 3, 8, 5,  4, 2, 6, 10, 4,  4, 7, 59, 58, 44,
    4, 11, 13, 57, 56,  4, 5, 40, 39, 9,  4, 6, 9, 16, 12,  4, 19, 45, 58, 57,  4, 7, 44, 43, 14,
    4, 8, 15, 36, 40,  4, 10, 12, 20, 17,  4, 11, 18, 21, 13,  4, 19, 25, 41, 45,  4, 14, 22, 23, 15,
    4, 16, 39, 38, 24,  4, 17, 47, 46, 18,  4, 22, 43, 42, 29,  4, 23, 30, 37, 36,  4, 20, 26, 48, 47,
    4, 21, 46, 50, 27,  4, 24, 38, 51, 55,  4, 28, 31, 42, 41,  4, 25, 27, 32, 28,  4, 30, 52, 51, 37,
    4, 26, 55, 54, 48,  4, 29, 31, 34, 33,  4, 32, 50, 49, 35,  4, 33, 34, 53, 52,  4, 35, 49, 54, 53,
    5, 1, 5, 9, 6, 2,  5, 56, 57, 58, 59, 60,  5, 3, 7, 14, 15, 8,  5, 4, 10, 17, 18, 11,
    5, 41, 42, 43, 44, 45,  5, 36, 37, 38, 39, 40,  5, 12, 16, 24, 26, 20,  5, 13, 21, 27, 25, 19,
    5, 22, 29, 33, 30, 23,  5, 46, 47, 48, 49, 50,  5, 28, 32, 35, 34, 31,  5, 51, 52, 53, 54, 55,
};
// 20 triangles yellow (3), 30 squares blue (6), 12 pentagons red (4)
constexpr std::int16_t kParabigyrateRhombicosidodecahedronColors[] = {20, 3, 30, 6, 12, 4, -1};

// metabigyrate rhombicosidodecahedron
constexpr std::int16_t kMetabigyrateRhombicosidodecahedronFaces[] = {
    60, 62,  // vertices, faces
    3, 1, 2, 60,  3, 3, 59, 7,  3, 4, 11, 56,  3, 5, 54, 9,  3, 6, 12, 10,  3, 44, 58, 45,  3, 13, 19, 57,
    3, 8, 15, 55,  3, 14, 43, 22,  3, 16, 53, 24,  3, 17, 20, 47,  3, 18, 46, 21,  3, 25, 28, 41,
    3, 23, 30, 51,  3, 29, 42, 32,  3, 31, 52, 33,  3, 26, 34, 48,  3, 27, 50, 35,  3, 36, 37, 38,
    3, 39, 40, 49,  4, 1, 60, 59, 3,  4, 2, 4, 56, 60,  4, 1, 3, 8, 5,  4, 2, 6, 10, 4,  4, 7, 59, 58, 44,
    4, 11, 13, 57, 56,  4, 5, 8, 55, 54,  4, 6, 9, 16, 12,  4, 19, 45, 58, 57,  4, 7, 44, 43, 14,
    4, 9, 54, 53, 16,  4, 10, 12, 20, 17,  4, 11, 18, 21, 13,  4, 19, 25, 41, 45,  4, 14, 22, 23, 15,
    4, 15, 23, 51, 55,  4, 17, 47, 46, 18,  4, 22, 43, 42, 29,  4, 24, 53, 52, 31,  4, 20, 26, 48, 47,
    4, 21, 46, 50, 27,  4, 28, 32, 42, 41,  4, 30, 33, 52, 51,  4, 24, 31, 34, 26,  4, 25, 27, 35, 28,
    4, 29, 32, 37, 36,  4, 30, 36, 38, 33,  4, 34, 39, 49, 48,  4, 35, 50, 49, 40,  4, 37, 40, 39, 38,
    5, 1, 5, 9, 6, 2,  5, 56, 57, 58, 59, 60,  5, 3, 7, 14, 15, 8,  5, 4, 10, 17, 18, 11,
    5, 41, 42, 43, 44, 45,  5, 51, 52, 53, 54, 55,  5, 12, 16, 24, 26, 20,  5, 13, 21, 27, 25, 19,
    5, 22, 29, 36, 30, 23,  5, 46, 47, 48, 49, 50,  5, 28, 35, 40, 37, 32,  5, 31, 33, 38, 39, 34,
};
// 20 triangles yellow (3), 30 squares blue (6), 12 pentagons red (4)
constexpr std::int16_t kMetabigyrateRhombicosidodecahedronColors[] = {20, 3, 30, 6, 12, 4, -1};

// trigyrate rhombicosidodecahedron
constexpr std::int16_t kTrigyrateRhombicosidodecahedronFaces[] = {
    60, 62,  // vertices, faces
    3, 1, 2, 60,  3, 3, 59, 7,  3, 4, 11, 56,  3, 5, 54, 9,  3, 6, 12, 10,  3, 44, 58, 45,  3, 13, 19, 57,
    3, 8, 15, 55,  3, 17, 50, 18,  3, 14, 43, 22,  3, 16, 53, 24,  3, 20, 26, 46,  3, 21, 49, 27,
    3, 25, 28, 41,  3, 23, 30, 51,  3, 29, 42, 32,  3, 31, 52, 33,  3, 34, 39, 47,  3, 35, 48, 40,
    3, 36, 37, 38,  4, 1, 60, 59, 3,  4, 2, 4, 56, 60,  4, 1, 3, 8, 5,  4, 2, 6, 10, 4,  4, 7, 59, 58, 44,
    4, 11, 13, 57, 56,  4, 5, 8, 55, 54,  4, 6, 9, 16, 12,  4, 19, 45, 58, 57,  4, 7, 44, 43, 14,
    4, 9, 54, 53, 16,  4, 10, 12, 20, 17,  4, 11, 18, 21, 13,  4, 19, 25, 41, 45,  4, 14, 22, 23, 15,
    4, 15, 23, 51, 55,  4, 17, 20, 46, 50,  4, 18, 50, 49, 21,  4, 22, 43, 42, 29,  4, 24, 53, 52, 31,
    4, 28, 32, 42, 41,  4, 30, 33, 52, 51,  4, 24, 31, 34, 26,  4, 25, 27, 35, 28,  4, 26, 34, 47, 46,
    4, 27, 49, 48, 35,  4, 29, 32, 37, 36,  4, 30, 36, 38, 33,  4, 39, 40, 48, 47,  4, 37, 40, 39, 38,
    5, 1, 5, 9, 6, 2,  5, 56, 57, 58, 59, 60,  5, 3, 7, 14, 15, 8,  5, 4, 10, 17, 18, 11,
    5, 41, 42, 43, 44, 45,  5, 51, 52, 53, 54, 55,  5, 12, 16, 24, 26, 20,  5, 13, 21, 27, 25, 19,
    5, 22, 29, 36, 30, 23,  5, 46, 47, 48, 49, 50,  5, 28, 35, 40, 37, 32,  5, 31, 33, 38, 39, 34,
};
// 20 triangles yellow (3), 30 squares blue (6), 12 pentagons red (4)
constexpr std::int16_t kTrigyrateRhombicosidodecahedronColors[] = {20, 3, 30, 6, 12, 4, -1};

// diminished rhombicosidodecahedron
constexpr std::int16_t kDiminishedRhombicosidodecahedronFaces[] = {
    55, 52,  // vertices, faces
    3, 1, 5, 2,  3, 3, 6, 4,  3, 7, 54, 12,  3, 8, 13, 50,  3, 9, 17, 15,  3, 10, 16, 18,  3, 11, 24, 55,
    3, 14, 49, 21,  3, 19, 53, 27,  3, 20, 28, 46,  3, 30, 33, 51,  3, 29, 48, 36,  3, 34, 52, 37,
    3, 35, 38, 47,  3, 41, 42, 43,  4, 1, 2, 3, 4,  4, 1, 7, 12, 5,  4, 2, 5, 13, 8,  4, 3, 9, 15, 6,
    4, 4, 6, 16, 10,  4, 7, 11, 55, 54,  4, 8, 50, 49, 14,  4, 9, 14, 21, 17,  4, 10, 18, 24, 11,
    4, 12, 54, 53, 19,  4, 13, 20, 46, 50,  4, 15, 17, 25, 22,  4, 16, 23, 26, 18,  4, 24, 30, 51, 55,
    4, 19, 27, 28, 20,  4, 21, 49, 48, 29,  4, 27, 53, 52, 34,  4, 28, 35, 47, 46,  4, 33, 37, 52, 51,
    4, 36, 48, 47, 38,  4, 29, 36, 39, 31,  4, 30, 32, 40, 33,  4, 34, 37, 42, 41,  4, 35, 41, 43, 38,
    4, 42, 45, 44, 43,  5, 1, 4, 10, 11, 7,  5, 2, 8, 14, 9, 3,  5, 5, 12, 19, 20, 13,  5, 6, 15, 22, 23, 16,
    5, 51, 52, 53, 54, 55,  5, 46, 47, 48, 49, 50,  5, 17, 21, 29, 31, 25,  5, 18, 26, 32, 30, 24,
    5, 27, 34, 41, 35, 28,  5, 33, 40, 45, 42, 37,  5, 36, 38, 43, 44, 39,
    10, 22, 25, 31, 39, 44, 45, 40, 32, 26, 23,
};
// 15 triangles yellow (3), 25 squares blue (6), 11 pentagons red (4), 1 decagon orange (8)
constexpr std::int16_t kDiminishedRhombicosidodecahedronColors[] = {15, 3, 25, 6, 11, 4, 1, 8, -1};

// paragyrate diminished rhombicosidodecahedron
constexpr std::int16_t kParagyrateDiminishedRhombicosidodecahedronFaces[] = {
    55, 52,  // vertices, faces
    3, 5, 8, 40,  3, 6, 12, 10,  3, 9, 39, 16,  3, 14, 43, 22,  3, 15, 23, 36,  3, 17, 20, 47,  3, 18, 46, 21,
    3, 25, 28, 41,  3, 37, 51, 38,  3, 24, 55, 26,  3, 29, 42, 31,  3, 27, 50, 32,  3, 30, 33, 52,
    3, 48, 54, 49,  3, 34, 35, 53,  4, 1, 3, 8, 5,  4, 2, 6, 10, 4,  4, 5, 40, 39, 9,  4, 6, 9, 16, 12,
    4, 7, 44, 43, 14,  4, 8, 15, 36, 40,  4, 10, 12, 20, 17,  4, 11, 18, 21, 13,  4, 19, 25, 41, 45,
    4, 14, 22, 23, 15,  4, 16, 39, 38, 24,  4, 17, 47, 46, 18,  4, 22, 43, 42, 29,  4, 23, 30, 37, 36,
    4, 20, 26, 48, 47,  4, 21, 46, 50, 27,  4, 24, 38, 51, 55,  4, 28, 31, 42, 41,  4, 25, 27, 32, 28,
    4, 30, 52, 51, 37,  4, 26, 55, 54, 48,  4, 29, 31, 34, 33,  4, 32, 50, 49, 35,  4, 33, 34, 53, 52,
    4, 35, 49, 54, 53,  5, 1, 5, 9, 6, 2,  5, 3, 7, 14, 15, 8,  5, 4, 10, 17, 18, 11,  5, 41, 42, 43, 44, 45,
    5, 36, 37, 38, 39, 40,  5, 12, 16, 24, 26, 20,  5, 13, 21, 27, 25, 19,  5, 22, 29, 33, 30, 23,
    5, 46, 47, 48, 49, 50,  5, 28, 32, 35, 34, 31,  5, 51, 52, 53, 54, 55,
    10, 1, 2, 4, 11, 13, 19, 45, 44, 7, 3,
};
// 15 triangles yellow (3), 25 squares blue (6), 11 pentagons red (4), 1 decagon orange (8)
constexpr std::int16_t kParagyrateDiminishedRhombicosidodecahedronColors[] = {15, 3, 25, 6, 11, 4, 1, 8, -1};

// metagyrate diminished rhombicosidodecahedron
constexpr std::int16_t kMetagyrateDiminishedRhombicosidodecahedronFaces[] = {
    55, 52,  // vertices, faces
    3, 5, 54, 9,  3, 6, 12, 10,  3, 8, 15, 55,  3, 14, 43, 22,  3, 16, 53, 24,  3, 17, 20, 47,  3, 18, 46, 21,
    3, 25, 28, 41,  3, 23, 30, 51,  3, 29, 42, 32,  3, 31, 52, 33,  3, 26, 34, 48,  3, 27, 50, 35,
    3, 36, 37, 38,  3, 39, 40, 49,  4, 1, 3, 8, 5,  4, 2, 6, 10, 4,  4, 5, 8, 55, 54,  4, 6, 9, 16, 12,
    4, 7, 44, 43, 14,  4, 9, 54, 53, 16,  4, 10, 12, 20, 17,  4, 11, 18, 21, 13,  4, 19, 25, 41, 45,
    4, 14, 22, 23, 15,  4, 15, 23, 51, 55,  4, 17, 47, 46, 18,  4, 22, 43, 42, 29,  4, 24, 53, 52, 31,
    4, 20, 26, 48, 47,  4, 21, 46, 50, 27,  4, 28, 32, 42, 41,  4, 30, 33, 52, 51,  4, 24, 31, 34, 26,
    4, 25, 27, 35, 28,  4, 29, 32, 37, 36,  4, 30, 36, 38, 33,  4, 34, 39, 49, 48,  4, 35, 50, 49, 40,
    4, 37, 40, 39, 38,  5, 1, 5, 9, 6, 2,  5, 3, 7, 14, 15, 8,  5, 4, 10, 17, 18, 11,  5, 41, 42, 43, 44, 45,
    5, 51, 52, 53, 54, 55,  5, 12, 16, 24, 26, 20,  5, 13, 21, 27, 25, 19,  5, 22, 29, 36, 30, 23,
    5, 46, 47, 48, 49, 50,  5, 28, 35, 40, 37, 32,  5, 31, 33, 38, 39, 34,
    10, 1, 2, 4, 11, 13, 19, 45, 44, 7, 3,
};
// 15 triangles yellow (3), 25 squares blue (6), 11 pentagons red (4), 1 decagon orange (8)
constexpr std::int16_t kMetagyrateDiminishedRhombicosidodecahedronColors[] = {15, 3, 25, 6, 11, 4, 1, 8, -1};

// bigyrate diminished rhombicosidodecahedron
constexpr std::int16_t kBigyrateDiminishedRhombicosidodecahedronFaces[] = {
    55, 52,  // vertices, faces
    3, 5, 54, 9,  3, 6, 12, 10,  3, 8, 15, 55,  3, 17, 50, 18,  3, 14, 43, 22,  3, 16, 53, 24,  3, 20, 26, 46,
    3, 21, 49, 27,  3, 25, 28, 41,  3, 23, 30, 51,  3, 29, 42, 32,  3, 31, 52, 33,  3, 34, 39, 47,
    3, 35, 48, 40,  3, 36, 37, 38,  4, 1, 3, 8, 5,  4, 2, 6, 10, 4,  4, 5, 8, 55, 54,  4, 6, 9, 16, 12,
    4, 7, 44, 43, 14,  4, 9, 54, 53, 16,  4, 10, 12, 20, 17,  4, 11, 18, 21, 13,  4, 19, 25, 41, 45,
    4, 14, 22, 23, 15,  4, 15, 23, 51, 55,  4, 17, 20, 46, 50,  4, 18, 50, 49, 21,  4, 22, 43, 42, 29,
    4, 24, 53, 52, 31,  4, 28, 32, 42, 41,  4, 30, 33, 52, 51,  4, 24, 31, 34, 26,  4, 25, 27, 35, 28,
    4, 26, 34, 47, 46,  4, 27, 49, 48, 35,  4, 29, 32, 37, 36,  4, 30, 36, 38, 33,  4, 39, 40, 48, 47,
    4, 37, 40, 39, 38,  5, 1, 5, 9, 6, 2,  5, 3, 7, 14, 15, 8,  5, 4, 10, 17, 18, 11,  5, 41, 42, 43, 44, 45,
    5, 51, 52, 53, 54, 55,  5, 12, 16, 24, 26, 20,  5, 13, 21, 27, 25, 19,  5, 22, 29, 36, 30, 23,
    5, 46, 47, 48, 49, 50,  5, 28, 35, 40, 37, 32,  5, 31, 33, 38, 39, 34,
    10, 1, 2, 4, 11, 13, 19, 45, 44, 7, 3,
};
// 15 triangles yellow (3), 25 squares blue (6), 11 pentagons red (4), 1 decagon orange (8)
constexpr std::int16_t kBigyrateDiminishedRhombicosidodecahedronColors[] = {15, 3, 25, 6, 11, 4, 1, 8, -1};

// parabidiminished rhombicosidodecahedron
constexpr std::int16_t kParabidiminishedRhombicosidodecahedronFaces[] = {
    50, 42,  // vertices, faces
    3, 5, 8, 40,  3, 6, 12, 10,  3, 9, 39, 16,  3, 14, 43, 22,  3, 15, 23, 36,  3, 17, 20, 47,  3, 18, 46, 21,
    3, 25, 28, 41,  3, 29, 42, 31,  3, 27, 50, 32,  4, 1, 3, 8, 5,  4, 2, 6, 10, 4,  4, 5, 40, 39, 9,
    4, 6, 9, 16, 12,  4, 7, 44, 43, 14,  4, 8, 15, 36, 40,  4, 10, 12, 20, 17,  4, 11, 18, 21, 13,
    4, 19, 25, 41, 45,  4, 14, 22, 23, 15,  4, 16, 39, 38, 24,  4, 17, 47, 46, 18,  4, 22, 43, 42, 29,
    4, 23, 30, 37, 36,  4, 20, 26, 48, 47,  4, 21, 46, 50, 27,  4, 28, 31, 42, 41,  4, 25, 27, 32, 28,
    4, 29, 31, 34, 33,  4, 32, 50, 49, 35,  5, 1, 5, 9, 6, 2,  5, 3, 7, 14, 15, 8,  5, 4, 10, 17, 18, 11,
    5, 41, 42, 43, 44, 45,  5, 36, 37, 38, 39, 40,  5, 12, 16, 24, 26, 20,  5, 13, 21, 27, 25, 19,
    5, 22, 29, 33, 30, 23,  5, 46, 47, 48, 49, 50,  5, 28, 32, 35, 34, 31,
    10, 1, 2, 4, 11, 13, 19, 45, 44, 7, 3,  10, 24, 38, 37, 30, 33, 34, 35, 49, 48, 26,
};
// 10 triangles yellow (3), 20 squares blue (6), 10 pentagons red (4), 2 decagons orange (8)
constexpr std::int16_t kParabidiminishedRhombicosidodecahedronColors[] = {10, 3, 20, 6, 10, 4, 2, 8, -1};

// metabidiminished rhombicosidodecahedron
constexpr std::int16_t kMetabidiminishedRhombicosidodecahedronFaces[] = {
    50, 42,  // vertices, faces
    3, 1, 5, 2,  3, 3, 6, 4,  3, 8, 13, 50,  3, 9, 17, 15,  3, 10, 16, 18,  3, 14, 49, 21,  3, 20, 28, 46,
    3, 29, 48, 36,  3, 35, 38, 47,  3, 41, 42, 43,  4, 1, 2, 3, 4,  4, 1, 7, 12, 5,  4, 2, 5, 13, 8,
    4, 3, 9, 15, 6,  4, 4, 6, 16, 10,  4, 8, 50, 49, 14,  4, 9, 14, 21, 17,  4, 10, 18, 24, 11,
    4, 13, 20, 46, 50,  4, 15, 17, 25, 22,  4, 16, 23, 26, 18,  4, 19, 27, 28, 20,  4, 21, 49, 48, 29,
    4, 28, 35, 47, 46,  4, 36, 48, 47, 38,  4, 29, 36, 39, 31,  4, 30, 32, 40, 33,  4, 34, 37, 42, 41,
    4, 35, 41, 43, 38,  4, 42, 45, 44, 43,  5, 1, 4, 10, 11, 7,  5, 2, 8, 14, 9, 3,  5, 5, 12, 19, 20, 13,
    5, 6, 15, 22, 23, 16,  5, 46, 47, 48, 49, 50,  5, 17, 21, 29, 31, 25,  5, 18, 26, 32, 30, 24,
    5, 27, 34, 41, 35, 28,  5, 33, 40, 45, 42, 37,  5, 36, 38, 43, 44, 39,
    10, 7, 11, 24, 30, 33, 37, 34, 27, 19, 12,  10, 22, 25, 31, 39, 44, 45, 40, 32, 26, 23,
};
// 10 triangles yellow (3), 20 squares blue (6), 10 pentagons red (4), 2 decagons orange (8)
constexpr std::int16_t kMetabidiminishedRhombicosidodecahedronColors[] = {10, 3, 20, 6, 10, 4, 2, 8, -1};

// gyrate bidiminished rhombicosidodecahedron
constexpr std::int16_t kGyrateBidiminishedRhombicosidodecahedronFaces[] = {
    50, 42,  // vertices, faces
    3, 6, 12, 10,  3, 17, 50, 18,  3, 14, 43, 22,  3, 20, 26, 46,  3, 21, 49, 27,  3, 25, 28, 41,
    3, 29, 42, 32,  3, 34, 39, 47,  3, 35, 48, 40,  3, 36, 37, 38,  4, 1, 3, 8, 5,  4, 2, 6, 10, 4,
    4, 6, 9, 16, 12,  4, 7, 44, 43, 14,  4, 10, 12, 20, 17,  4, 11, 18, 21, 13,  4, 19, 25, 41, 45,
    4, 14, 22, 23, 15,  4, 17, 20, 46, 50,  4, 18, 50, 49, 21,  4, 22, 43, 42, 29,  4, 28, 32, 42, 41,
    4, 24, 31, 34, 26,  4, 25, 27, 35, 28,  4, 26, 34, 47, 46,  4, 27, 49, 48, 35,  4, 29, 32, 37, 36,
    4, 30, 36, 38, 33,  4, 39, 40, 48, 47,  4, 37, 40, 39, 38,  5, 1, 5, 9, 6, 2,  5, 3, 7, 14, 15, 8,
    5, 4, 10, 17, 18, 11,  5, 41, 42, 43, 44, 45,  5, 12, 16, 24, 26, 20,  5, 13, 21, 27, 25, 19,
    5, 22, 29, 36, 30, 23,  5, 46, 47, 48, 49, 50,  5, 28, 35, 40, 37, 32,  5, 31, 33, 38, 39, 34,
    10, 1, 2, 4, 11, 13, 19, 45, 44, 7, 3,  10, 5, 8, 15, 23, 30, 33, 31, 24, 16, 9,
};
// 10 triangles yellow (3), 20 squares blue (6), 10 pentagons red (4), 2 decagons orange (8)
constexpr std::int16_t kGyrateBidiminishedRhombicosidodecahedronColors[] = {10, 3, 20, 6, 10, 4, 2, 8, -1};

// tridiminished rhombicosidodecahedron
constexpr std::int16_t kTridiminishedRhombicosidodecahedronFaces[] = {
    45, 32,  // vertices, faces
    3, 1, 5, 2,  3, 3, 6, 4,  3, 9, 17, 15,  3, 10, 16, 18,  3, 41, 42, 43,  4, 1, 2, 3, 4,  4, 1, 7, 12, 5,
    4, 2, 5, 13, 8,  4, 3, 9, 15, 6,  4, 4, 6, 16, 10,  4, 9, 14, 21, 17,  4, 10, 18, 24, 11,
    4, 15, 17, 25, 22,  4, 16, 23, 26, 18,  4, 19, 27, 28, 20,  4, 29, 36, 39, 31,  4, 30, 32, 40, 33,
    4, 34, 37, 42, 41,  4, 35, 41, 43, 38,  4, 42, 45, 44, 43,  5, 1, 4, 10, 11, 7,  5, 2, 8, 14, 9, 3,
    5, 5, 12, 19, 20, 13,  5, 6, 15, 22, 23, 16,  5, 17, 21, 29, 31, 25,  5, 18, 26, 32, 30, 24,
    5, 27, 34, 41, 35, 28,  5, 33, 40, 45, 42, 37,  5, 36, 38, 43, 44, 39,
    10, 7, 11, 24, 30, 33, 37, 34, 27, 19, 12,  10, 8, 13, 20, 28, 35, 38, 36, 29, 21, 14,
    10, 22, 25, 31, 39, 44, 45, 40, 32, 26, 23,
};
// 5 triangles yellow (3), 15 squares blue (6), 9 pentagons red (4), 3 decagons orange (8)
constexpr std::int16_t kTridiminishedRhombicosidodecahedronColors[] = {5, 3, 15, 6, 9, 4, 3, 8, -1};

// snub disphenoid
constexpr std::int16_t kSnubDisphenoidVertices[] = {
    16,  // placement radius
    21, 0, 106,   -21, 0, 106,   0, 107, 108,   0, -107, 108,  // 1-4
    107, 0, -108,   -107, 0, -108,   0, 21, -106,   0, -21, -106,  // 5-8
};
constexpr std::int16_t kSnubDisphenoidFaces[] = {
    8, 12,  // vertices, faces
    3, 1, 3, 2,  3, 1, 2, 4,  3, 1, 5, 3,  3, 2, 3, 6,  3, 2, 6, 4,  3, 1, 4, 5,  3, 3, 5, 7,  3, 3, 7, 6,
    3, 4, 6, 8,  3, 4, 8, 5,  3, 5, 8, 7,  3, 6, 7, 8,
};
// 12 triangles yellow (3)
constexpr std::int16_t kSnubDisphenoidColors[] = {12, 3, -1};

// snub square antiprism
constexpr std::int16_t kSnubSquareAntiprismVertices[] = {
    82,  // placement radius
    21, 21, 109,   -21, 21, 109,   -21, -21, 109,   21, -21, 109,  // 1-4
    110, 0, 111,   0, 110, 111,   -110, 0, 111,   0, -110, 111,  // 5-8
    112, 112, -111,   -112, 112, -111,   -112, -112, -111,   112, -112, -111,  // 9-12
    22, 0, -109,   0, 22, -109,   -22, 0, -109,   0, -22, -109,  // 13-16
};
constexpr std::int16_t kSnubSquareAntiprismFaces[] = {
    16, 26,  // vertices, faces
    3, 1, 6, 2,  3, 2, 7, 3,  3, 3, 8, 4,  3, 1, 4, 5,  3, 1, 5, 9,  3, 1, 9, 6,  3, 2, 6, 10,  3, 2, 10, 7,
    3, 3, 7, 11,  3, 3, 11, 8,  3, 4, 8, 12,  3, 4, 12, 5,  3, 5, 13, 9,  3, 6, 9, 14,  3, 6, 14, 10,
    3, 7, 10, 15,  3, 7, 15, 11,  3, 8, 11, 16,  3, 8, 16, 12,  3, 5, 12, 13,  3, 9, 13, 14,  3, 10, 14, 15,
    3, 11, 15, 16,  3, 12, 16, 13,  4, 1, 2, 3, 4,  4, 13, 16, 15, 14,
};
// 24 triangles yellow (3), 2 squares blue (6)
constexpr std::int16_t kSnubSquareAntiprismColors[] = {24, 3, 2, 6, -1};

// sphenocorona
constexpr std::int16_t kSphenocoronaVertices[] = {
    94,  // placement radius
    0, 21, 113,   0, -21, 113,   114, 21, 0,   -114, 21, 0,  // 1-4
    -114, -21, 0,   114, -21, 0,   0, 115, -116,   0, -115, -116,  // 5-8
    21, 0, -117,   -21, 0, -117,  // 9-10
};
constexpr std::int16_t kSphenocoronaFaces[] = {
    10, 14,  // vertices, faces
    3, 1, 3, 7,  3, 1, 7, 4,  3, 2, 5, 8,  3, 2, 8, 6,  3, 3, 6, 9,  3, 4, 10, 5,  3, 3, 9, 7,  3, 4, 7, 10,
    3, 5, 10, 8,  3, 6, 8, 9,  3, 7, 9, 10,  3, 8, 10, 9,  4, 1, 2, 6, 3,  4, 1, 4, 5, 2,
};
// 12 triangles yellow (3), 2 squares blue (6)
constexpr std::int16_t kSphenocoronaColors[] = {12, 3, 2, 6, -1};

// augmented sphenocorona
constexpr std::int16_t kAugmentedSphenocoronaVertices[] = {
    30,  // placement radius
    118, 0, 119,   0, 21, 113,   0, -21, 113,   114, 21, 0,  // 1-4
    -114, 21, 0,   -114, -21, 0,   114, -21, 0,   0, 115, -116,  // 5-8
    0, -115, -116,   21, 0, -117,   -21, 0, -117,  // 9-11
};
constexpr std::int16_t kAugmentedSphenocoronaFaces[] = {
    11, 17,  // vertices, faces
    3, 1, 2, 3,  3, 1, 4, 2,  3, 1, 3, 7,  3, 1, 7, 4,  3, 2, 4, 8,  3, 2, 8, 5,  3, 3, 6, 9,  3, 3, 9, 7,
    3, 4, 7, 10,  3, 5, 11, 6,  3, 4, 10, 8,  3, 5, 8, 11,  3, 6, 11, 9,  3, 7, 9, 10,  3, 8, 10, 11,
    3, 9, 11, 10,  4, 2, 5, 6, 3,
};
// 16 triangles yellow (3), 1 square blue (6)
constexpr std::int16_t kAugmentedSphenocoronaColors[] = {16, 3, 1, 6, -1};

// sphenomegacorona
constexpr std::int16_t kSphenomegacoronaVertices[] = {
    105,  // placement radius
    0, 21, 120,   0, -21, 120,   0, 121, 122,   0, -121, 122,  // 1-4
    123, 21, 0,   -123, 21, 0,   -123, -21, 0,   123, -21, 0,  // 5-8
    0, 124, -125,   0, -124, -125,   21, 0, -126,   -21, 0, -126,  // 9-12
};
constexpr std::int16_t kSphenomegacoronaFaces[] = {
    12, 18,  // vertices, faces
    3, 1, 5, 3,  3, 1, 3, 6,  3, 2, 7, 4,  3, 2, 4, 8,  3, 3, 5, 9,  3, 3, 9, 6,  3, 4, 7, 10,  3, 4, 10, 8,
    3, 5, 8, 11,  3, 6, 12, 7,  3, 5, 11, 9,  3, 6, 9, 12,  3, 7, 12, 10,  3, 8, 10, 11,  3, 9, 11, 12,
    3, 10, 12, 11,  4, 1, 2, 8, 5,  4, 1, 6, 7, 2,
};
// 16 triangles yellow (3), 2 squares blue (6)
constexpr std::int16_t kSphenomegacoronaColors[] = {16, 3, 2, 6, -1};

// hebesphenomegacorona
constexpr std::int16_t kHebesphenomegacoronaVertices[] = {
    30,  // placement radius
    21, 21, 127,   -21, 21, 127,   -21, -21, 127,   21, -21, 127,  // 1-4
    0, 128, 129,   0, -128, 129,   130, 21, 0,   -130, 21, 0,  // 5-8
    -130, -21, 0,   130, -21, 0,   0, 131, -132,   0, -131, -132,  // 9-12
    21, 0, -133,   -21, 0, -133,  // 13-14
};
constexpr std::int16_t kHebesphenomegacoronaFaces[] = {
    14, 21,  // vertices, faces
    3, 1, 5, 2,  3, 3, 6, 4,  3, 1, 7, 5,  3, 2, 5, 8,  3, 3, 9, 6,  3, 4, 6, 10,  3, 5, 7, 11,  3, 5, 11, 8,
    3, 6, 9, 12,  3, 6, 12, 10,  3, 7, 10, 13,  3, 8, 14, 9,  3, 7, 13, 11,  3, 8, 11, 14,  3, 9, 14, 12,
    3, 10, 12, 13,  3, 11, 13, 14,  3, 12, 14, 13,  4, 1, 2, 3, 4,  4, 1, 4, 10, 7,  4, 2, 8, 9, 3,
};
// 18 triangles yellow (3), 3 squares blue (6)
constexpr std::int16_t kHebesphenomegacoronaColors[] = {18, 3, 3, 6, -1};

// disphenocingulum
constexpr std::int16_t kDisphenocingulumVertices[] = {
    110,  // placement radius
    21, 0, 134,   -21, 0, 134,   21, 135, 136,   -21, 135, 136,  // 1-4
    -21, -135, 136,   21, -135, 136,   137, 0, 138,   -137, 0, 138,  // 5-8
    0, 137, -138,   0, -137, -138,   135, 21, -136,   -135, 21, -136,  // 9-12
    -135, -21, -136,   135, -21, -136,   0, 21, -134,   0, -21, -134,  // 13-16
};
constexpr std::int16_t kDisphenocingulumFaces[] = {
    16, 24,  // vertices, faces
    3, 1, 7, 3,  3, 2, 4, 8,  3, 2, 8, 5,  3, 1, 6, 7,  3, 3, 9, 4,  3, 5, 10, 6,  3, 3, 7, 11,  3, 4, 12, 8,
    3, 5, 8, 13,  3, 6, 14, 7,  3, 3, 11, 9,  3, 4, 9, 12,  3, 5, 13, 10,  3, 6, 10, 14,  3, 7, 14, 11,
    3, 8, 12, 13,  3, 9, 11, 15,  3, 9, 15, 12,  3, 10, 13, 16,  3, 10, 16, 14,  4, 1, 3, 4, 2,
    4, 1, 2, 5, 6,  4, 11, 14, 16, 15,  4, 12, 15, 16, 13,
};
// 20 triangles yellow (3), 4 squares blue (6)
constexpr std::int16_t kDisphenocingulumColors[] = {20, 3, 4, 6, -1};

// bilunabirotunda
constexpr std::int16_t kBilunabirotundaVertices[] = {
    2,  // placement radius
    0, 21, 3,   0, -21, 3,   21, 4, 21,   -21, 4, 21,  // 1-4
    -21, -4, 21,   21, -4, 21,   4, 0, 0,   -4, 0, 0,  // 5-8
    21, 4, -21,   -21, 4, -21,   -21, -4, -21,   21, -4, -21,  // 9-12
    0, 21, -3,   0, -21, -3,  // 13-14
};
constexpr std::int16_t kBilunabirotundaFaces[] = {
    14, 14,  // vertices, faces
    3, 1, 3, 4,  3, 2, 5, 6,  3, 3, 7, 9,  3, 4, 10, 8,  3, 5, 8, 11,  3, 6, 12, 7,  3, 9, 13, 10,
    3, 11, 14, 12,  4, 3, 9, 10, 4,  4, 5, 11, 12, 6,  5, 1, 2, 6, 7, 3,  5, 1, 4, 8, 5, 2,
    5, 7, 12, 14, 13, 9,  5, 8, 10, 13, 14, 11,
};
// 8 triangles yellow (3), 2 squares blue (6), 4 pentagons red (4)
constexpr std::int16_t kBilunabirotundaColors[] = {8, 3, 2, 6, 4, 4, -1};

// triangular hebesphenorotunda
constexpr std::int16_t kTriangularHebesphenorotundaVertices[] = {
    25,  // placement radius
    21, 72, 139,   -21, 72, 139,   0, -74, 139,   4, 140, 141,  // 1-4
    -4, 140, 141,   3, 142, 141,   -3, 142, 141,   -21, -143, 141,  // 5-8
    21, -143, 141,   0, 139, 74,   3, -144, 74,   -3, -144, 74,  // 9-12
    23, 0, 0,   21, 20, 0,   -21, 20, 0,   -23, 0, 0,  // 13-16
    -21, -20, 0,   21, -20, 0,  // 17-18
};
constexpr std::int16_t kTriangularHebesphenorotundaFaces[] = {
    18, 20,  // vertices, faces
    3, 1, 2, 3,  3, 1, 6, 4,  3, 2, 5, 7,  3, 3, 8, 9,  3, 4, 14, 10,  3, 5, 10, 15,  3, 7, 16, 12,
    3, 8, 12, 17,  3, 9, 18, 11,  3, 6, 11, 13,  3, 10, 14, 15,  3, 12, 16, 17,  3, 11, 18, 13,
    4, 4, 6, 13, 14,  4, 5, 15, 16, 7,  4, 8, 17, 18, 9,  5, 1, 4, 10, 5, 2,  5, 2, 7, 12, 8, 3,
    5, 1, 3, 9, 11, 6,  6, 13, 18, 17, 16, 15, 14,
};
// 13 triangles yellow (3), 3 squares blue (6), 3 pentagons red (4), 1 hexagon white (1)
constexpr std::int16_t kTriangularHebesphenorotundaColors[] = {13, 3, 3, 6, 3, 4, 1, 1, -1};

// clang-format on

}  // namespace

std::span<const LibrarySolid> JohnsonLibrarySolids() {
  // Some solids read the tables of the regular and semi-regular solids.
  // clang-format off
  static const std::array<LibrarySolid, 92> solids{{
      {1022, 501, kSquarePyramidVertices, kSquarePyramidFaces, kSquarePyramidColors, false},
      {1023, 502, PlatonicLibrarySolids()[4].vertexTable, kPentagonalPyramidFaces, kPentagonalPyramidColors,
             false},
      {1024, 503, kTriangularCupolaVertices, kTriangularCupolaFaces, kTriangularCupolaColors, false},
      {1025, 504, ArchimedeanLibrarySolids()[12].vertexTable, kSquareCupolaFaces, kSquareCupolaColors, false},
      {1026, 505, kPentagonalCupolaVertices, kPentagonalCupolaFaces, kPentagonalCupolaColors, false},
      {1027, 506, ArchimedeanLibrarySolids()[1].vertexTable, kPentagonalRotundaFaces,
             kPentagonalRotundaColors, false},
      {1028, 507, kElongatedTriangularPyramidVertices, kElongatedTriangularPyramidFaces,
             kElongatedTriangularPyramidColors, false},
      {1029, 508, kElongatedSquarePyramidVertices, kElongatedSquarePyramidFaces,
             kElongatedSquarePyramidColors, false},
      {1030, 509, kElongatedPentagonalPyramidVertices, kElongatedPentagonalPyramidFaces,
             kElongatedPentagonalPyramidColors, false},
      {1031, 510, kGyroelongatedSquarePyramidVertices, kGyroelongatedSquarePyramidFaces,
             kGyroelongatedSquarePyramidColors, false},
      {1032, 511, PlatonicLibrarySolids()[4].vertexTable, kGyroelongatedPentagonalPyramidFaces,
             kGyroelongatedPentagonalPyramidColors, false},
      {1033, 342, kTriangularDipyramidVertices, kTriangularDipyramidFaces, kTriangularDipyramidColors, false},
      {1034, 343, kPentagonalDipyramidVertices, kPentagonalDipyramidFaces, kPentagonalDipyramidColors, false},
      {1035, 514, kElongatedTriangularDipyramidVertices, kElongatedTriangularDipyramidFaces,
             kElongatedTriangularDipyramidColors, false},
      {1036, 515, kElongatedSquareDipyramidVertices, kElongatedSquareDipyramidFaces,
             kElongatedSquareDipyramidColors, false},
      {1037, 516, kElongatedPentagonalDipyramidVertices, kElongatedPentagonalDipyramidFaces,
             kElongatedPentagonalDipyramidColors, false},
      {1038, 344, kGyroelongatedSquareDipyramidVertices, kGyroelongatedSquareDipyramidFaces,
             kGyroelongatedSquareDipyramidColors, false},
      {1039, 518, kElongatedTriangularCupolaVertices, kElongatedTriangularCupolaFaces,
             kElongatedTriangularCupolaColors, false},
      {1040, 519, ArchimedeanLibrarySolids()[12].vertexTable, kElongatedSquareCupolaFaces,
             kElongatedSquareCupolaColors, false},
      {1041, 520, kElongatedPentagonalCupolaVertices, kElongatedPentagonalCupolaFaces,
             kElongatedPentagonalCupolaColors, false},
      {1042, 521, kElongatedPentagonalRotundaVertices, kElongatedPentagonalRotundaFaces,
             kElongatedPentagonalRotundaColors, false},
      {1043, 522, kGyroelongatedTriangularCupolaVertices, kGyroelongatedTriangularCupolaFaces,
             kGyroelongatedTriangularCupolaColors, false},
      {1044, 523, kGyroelongatedSquareCupolaVertices, kGyroelongatedSquareCupolaFaces,
             kGyroelongatedSquareCupolaColors, false},
      {1045, 524, kGyroelongatedPentagonalCupolaVertices, kGyroelongatedPentagonalCupolaFaces,
             kGyroelongatedPentagonalCupolaColors, false},
      {1046, 525, kGyroelongatedPentagonalRotundaVertices, kGyroelongatedPentagonalRotundaFaces,
             kGyroelongatedPentagonalRotundaColors, false},
      {1047, 526, kGyrobifastigiumVertices, kGyrobifastigiumFaces, kGyrobifastigiumColors, false},
      {1048, 527, kTriangularOrthobicupolaVertices, kTriangularOrthobicupolaFaces,
             kTriangularOrthobicupolaColors, false},
      {1049, 528, kSquareOrthobicupolaVertices, kSquareOrthobicupolaFaces, kSquareOrthobicupolaColors, false},
      {1050, 529, kSquareGyrobicupolaVertices, kSquareGyrobicupolaFaces, kSquareGyrobicupolaColors, false},
      {1051, 530, kPentagonalOrthobicupolaVertices, kPentagonalOrthobicupolaFaces,
             kPentagonalOrthobicupolaColors, false},
      {1052, 531, kPentagonalGyrobicupolaVertices, kPentagonalGyrobicupolaFaces,
             kPentagonalGyrobicupolaColors, false},
      {1053, 532, kPentagonalOrthocupolarotundaVertices, kPentagonalOrthocupolarotundaFaces,
             kPentagonalOrthocupolarotundaColors, false},
      {1054, 533, kPentagonalGyrocupolarotundaVertices, kPentagonalGyrocupolarotundaFaces,
             kPentagonalGyrocupolarotundaColors, false},
      {1055, 534, kPentagonalOrthobirotundaVertices, kPentagonalOrthobirotundaFaces,
             kPentagonalOrthobirotundaColors, false},
      {1056, 535, kElongatedTriangularOrthobicupolaVertices, kElongatedTriangularOrthobicupolaFaces,
             kElongatedTriangularOrthobicupolaColors, false},
      {1057, 536, kElongatedTriangularGyrobicupolaVertices, kElongatedTriangularGyrobicupolaFaces,
             kElongatedTriangularGyrobicupolaColors, false},
      {1058, 537, kElongatedSquareGyrobicupolaVertices, kElongatedSquareGyrobicupolaFaces,
             kElongatedSquareGyrobicupolaColors, false},
      {1059, 538, kElongatedPentagonalOrthobicupolaVertices, kElongatedPentagonalOrthobicupolaFaces,
             kElongatedPentagonalOrthobicupolaColors, false},
      {1060, 539, kElongatedPentagonalGyrobicupolaVertices, kElongatedPentagonalGyrobicupolaFaces,
             kElongatedPentagonalGyrobicupolaColors, false},
      {1061, 540, kElongatedPentagonalOrthocupolarotundaVertices, kElongatedPentagonalOrthocupolarotundaFaces,
             kElongatedPentagonalOrthocupolarotundaColors, false},
      {1062, 541, kElongatedPentagonalGyrocupolarotundaVertices, kElongatedPentagonalGyrocupolarotundaFaces,
             kElongatedPentagonalGyrocupolarotundaColors, false},
      {1063, 542, kElongatedPentagonalOrthobirotundaVertices, kElongatedPentagonalOrthobirotundaFaces,
             kElongatedPentagonalOrthobirotundaColors, false},
      {1064, 543, kElongatedPentagonalGyrobirotundaVertices, kElongatedPentagonalGyrobirotundaFaces,
             kElongatedPentagonalGyrobirotundaColors, false},
      {1065, 544, kGyroelongatedTriangularBicupolaVertices, kGyroelongatedTriangularBicupolaFaces,
             kGyroelongatedTriangularBicupolaColors, true},
      {1066, 545, kGyroelongatedSquareBicupolaVertices, kGyroelongatedSquareBicupolaFaces,
             kGyroelongatedSquareBicupolaColors, true},
      {1067, 546, kGyroelongatedPentagonalBicupolaVertices, kGyroelongatedPentagonalBicupolaFaces,
             kGyroelongatedPentagonalBicupolaColors, true},
      {1068, 547, kGyroelongatedPentagonalCupolarotundaVertices, kGyroelongatedPentagonalCupolarotundaFaces,
             kGyroelongatedPentagonalCupolarotundaColors, true},
      {1069, 548, kGyroelongatedPentagonalBirotundaVertices, kGyroelongatedPentagonalBirotundaFaces,
             kGyroelongatedPentagonalBirotundaColors, true},
      {1070, 549, kAugmentedTriangularPrismVertices, kAugmentedTriangularPrismFaces,
             kAugmentedTriangularPrismColors, false},
      {1071, 550, kBiaugmentedTriangularPrismVertices, kBiaugmentedTriangularPrismFaces,
             kBiaugmentedTriangularPrismColors, false},
      {1072, 341, kTriaugmentedTriangularPrismVertices, kTriaugmentedTriangularPrismFaces,
             kTriaugmentedTriangularPrismColors, false},
      {1073, 552, kAugmentedPentagonalPrismVertices, kAugmentedPentagonalPrismFaces,
             kAugmentedPentagonalPrismColors, false},
      {1074, 553, kBiaugmentedPentagonalPrismVertices, kBiaugmentedPentagonalPrismFaces,
             kBiaugmentedPentagonalPrismColors, false},
      {1075, 554, kAugmentedHexagonalPrismVertices, kAugmentedHexagonalPrismFaces,
             kAugmentedHexagonalPrismColors, false},
      {1076, 555, kParabiaugmentedHexagonalPrismVertices, kParabiaugmentedHexagonalPrismFaces,
             kParabiaugmentedHexagonalPrismColors, false},
      {1077, 556, kMetabiaugmentedHexagonalPrismVertices, kMetabiaugmentedHexagonalPrismFaces,
             kMetabiaugmentedHexagonalPrismColors, false},
      {1078, 557, kTriaugmentedHexagonalPrismVertices, kTriaugmentedHexagonalPrismFaces,
             kTriaugmentedHexagonalPrismColors, false},
      {1079, 558, kParaAugmentedDodecahedraVertices, kAugmentedDodecahedronFaces,
             kAugmentedDodecahedronColors, false},
      {1080, 559, kParaAugmentedDodecahedraVertices, kParabiaugmentedDodecahedronFaces,
             kParabiaugmentedDodecahedronColors, false},
      {1081, 560, kMetaAugmentedDodecahedraVertices, kMetabiaugmentedDodecahedronFaces,
             kMetabiaugmentedDodecahedronColors, false},
      {1082, 561, kMetaAugmentedDodecahedraVertices, kTriaugmentedDodecahedronFaces,
             kTriaugmentedDodecahedronColors, false},
      {1083, 562, kMetabidiminishedIcosahedronVertices, kMetabidiminishedIcosahedronFaces,
             kMetabidiminishedIcosahedronColors, false},
      {1084, 345, kTridiminishedIcosahedronVertices, kTridiminishedIcosahedronFaces,
             kTridiminishedIcosahedronColors, false},
      {1085, 564, kAugmentedTridiminishedIcosahedronVertices, kAugmentedTridiminishedIcosahedronFaces,
             kAugmentedTridiminishedIcosahedronColors, false},
      {1086, 565, kAugmentedTruncatedTetrahedronVertices, kAugmentedTruncatedTetrahedronFaces,
             kAugmentedTruncatedTetrahedronColors, false},
      {1087, 566, kAugmentedTruncatedCubeVertices, kAugmentedTruncatedCubeFaces,
             kAugmentedTruncatedCubeColors, false},
      {1088, 567, kBiaugmentedTruncatedCubeVertices, kBiaugmentedTruncatedCubeFaces,
             kBiaugmentedTruncatedCubeColors, false},
      {1089, 568, kParaAugmentedTruncatedDodecahedraVertices, kAugmentedTruncatedDodecahedronFaces,
             kAugmentedTruncatedDodecahedronColors, false},
      {1090, 569, kParaAugmentedTruncatedDodecahedraVertices, kParabiaugmentedTruncatedDodecahedronFaces,
             kParabiaugmentedTruncatedDodecahedronColors, false},
      {1091, 570, kMetaAugmentedTruncatedDodecahedraVertices, kMetabiaugmentedTruncatedDodecahedronFaces,
             kMetabiaugmentedTruncatedDodecahedronColors, false},
      {1092, 571, kMetaAugmentedTruncatedDodecahedraVertices, kTriaugmentedTruncatedDodecahedronFaces,
             kTriaugmentedTruncatedDodecahedronColors, false},
      {1093, 572, kGyrateRhombicosidodecahedronVertices, kGyrateRhombicosidodecahedronFaces,
             kGyrateRhombicosidodecahedronColors, false},
      {1094, 573, kParabigyrateRhombicosidodecahedronVertices, kParabigyrateRhombicosidodecahedronFaces,
             kParabigyrateRhombicosidodecahedronColors, false},
      {1095, 574, kMetabigyrateRhombicosidodecahedronVertices, kMetabigyrateRhombicosidodecahedronFaces,
             kMetabigyrateRhombicosidodecahedronColors, false},
      {1096, 575, kTrigyrateRhombicosidodecahedronVertices, kTrigyrateRhombicosidodecahedronFaces,
             kTrigyrateRhombicosidodecahedronColors, false},
      {1097, 576, ArchimedeanLibrarySolids()[3].vertexTable, kDiminishedRhombicosidodecahedronFaces,
             kDiminishedRhombicosidodecahedronColors, false},
      {1098, 577, kParabigyrateRhombicosidodecahedronVertices,
             kParagyrateDiminishedRhombicosidodecahedronFaces,
             kParagyrateDiminishedRhombicosidodecahedronColors, false},
      {1099, 578, kMetabigyrateRhombicosidodecahedronVertices,
             kMetagyrateDiminishedRhombicosidodecahedronFaces,
             kMetagyrateDiminishedRhombicosidodecahedronColors, false},
      {1100, 579, kTrigyrateRhombicosidodecahedronVertices, kBigyrateDiminishedRhombicosidodecahedronFaces,
             kBigyrateDiminishedRhombicosidodecahedronColors, false},
      {1101, 580, kParabigyrateRhombicosidodecahedronVertices, kParabidiminishedRhombicosidodecahedronFaces,
             kParabidiminishedRhombicosidodecahedronColors, false},
      {1102, 581, ArchimedeanLibrarySolids()[3].vertexTable, kMetabidiminishedRhombicosidodecahedronFaces,
             kMetabidiminishedRhombicosidodecahedronColors, false},
      {1103, 582, kTrigyrateRhombicosidodecahedronVertices, kGyrateBidiminishedRhombicosidodecahedronFaces,
             kGyrateBidiminishedRhombicosidodecahedronColors, false},
      {1104, 583, ArchimedeanLibrarySolids()[3].vertexTable, kTridiminishedRhombicosidodecahedronFaces,
             kTridiminishedRhombicosidodecahedronColors, false},
      {1105, 340, kSnubDisphenoidVertices, kSnubDisphenoidFaces, kSnubDisphenoidColors, false},
      {1106, 585, kSnubSquareAntiprismVertices, kSnubSquareAntiprismFaces, kSnubSquareAntiprismColors, false},
      {1107, 586, kSphenocoronaVertices, kSphenocoronaFaces, kSphenocoronaColors, false},
      {1108, 587, kAugmentedSphenocoronaVertices, kAugmentedSphenocoronaFaces, kAugmentedSphenocoronaColors,
             false},
      {1109, 588, kSphenomegacoronaVertices, kSphenomegacoronaFaces, kSphenomegacoronaColors, false},
      {1110, 589, kHebesphenomegacoronaVertices, kHebesphenomegacoronaFaces, kHebesphenomegacoronaColors,
             false},
      {1111, 590, kDisphenocingulumVertices, kDisphenocingulumFaces, kDisphenocingulumColors, false},
      {1112, 591, kBilunabirotundaVertices, kBilunabirotundaFaces, kBilunabirotundaColors, false},
      {1113, 592, kTriangularHebesphenorotundaVertices, kTriangularHebesphenorotundaFaces,
             kTriangularHebesphenorotundaColors, false},
  }};
  // clang-format on
  return solids;
}

}  // namespace solid
