#pragma once
// Face lists typed as text. A backslash list is a run of faces, each ended by "\": its numbers
// v >= 1 name the points base + v, "#c" (c from 0 to 60) gives the face colour c, any other
// non-digit separates ("1 2 3 4\5 6 7 #12\"). A label list holds items of point labels, each
// followed by the options of kernel::ParseLabelWithOptions ("ABC#7 DE").

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/figure_tables.h"
#include "kernel/face_surface_records.h"

namespace solid {

// Parser results: 0, or a message number.
inline constexpr int kFaceListTooShort = 2;      // a named point does not exist
inline constexpr int kFaceListTooLong = 4;       // a face of more than 24 vertices
inline constexpr int kFaceListInconsistent = 6;  // a face of fewer than 2 vertices, a bad colour or vertex

struct ParsedFaces {
  int code = 0;
  // Closed, visible faces in their colours; empty whenever code is not 0.
  std::vector<kernel::FaceRecord> faces;
};

// The length of a face's vertex list once its closing vertices are dropped: while three or more
// remain and the last is the first, the last goes. A list opened once stays as it is.
int OpenVertexListLength(std::span<const std::uint16_t> vertices);
// Whether a face has enough distinct vertices to be one: a two-vertex face (a segment) two, any
// longer face three.
bool EnoughDistinctVertices(std::span<const std::uint16_t> vertices);

// The text with a blank put before every "#" that does not follow one.
std::string CopyFaceListText(std::string_view text);

// A backslash face list; faces start in `colour`. Every face is read even after an error, and the
// last error is the result. A vertex beyond the point table gives 6; a face stops taking vertices
// at 24 and gives 4.
ParsedFaces ParseFacesList(std::string_view text, int base, std::uint16_t colour);

// A label face list; each item's labels must name 2 to 24 existing points (2 when one does not
// exist, 6 when fewer than two are named), its "#" option gives its colour, else `colour`.
ParsedFaces ParseFaceLabels(const engine::FigureTables& tables, std::string_view text, std::uint16_t colour);

}  // namespace solid
