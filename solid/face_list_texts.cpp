/*
 * Turns typed face lists into face records. ParseFacesList spaces the "#" signs with
 * CopyFaceListText, cuts the text at each backslash and lets ScanFace read every piece into
 * vertices and a colour, which FaceOf makes into a record. ParseFaceLabels takes items from the
 * label parser and resolves them through ParseVertexList. Both keep an error code and drop all
 * faces once any error is met, so a caller gets every face or none.
 */
#include "solid/face_list_texts.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "kernel/label_parsing.h"
#include "kernel/labels.h"
#include "solid/model_operations.h"

namespace solid {

namespace {

constexpr int kMostColour = 60;
// Numbers are read up to this size: any larger names no point either.
constexpr long long kNumberCeiling = 1000000000LL;

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The numbers of one face's text, "#" read as a minus sign.
struct FaceScan {
  std::vector<std::uint16_t> vertices;
  std::uint16_t colour = 0;
  int code = 0;
};

FaceScan ScanFace(std::string_view text, int base, std::uint16_t colour) {
  FaceScan scan;
  scan.colour = colour;
  std::size_t i = 0;
  while (i < text.size()) {
    // A "-" or "#" counts as a sign only right before a digit; anywhere else it is skipped as a
    // separator, so "#x" sets nothing.
    const bool negative = (text[i] == '-' || text[i] == '#') && i + 1 < text.size() && IsDigit(text[i + 1]);
    if (!negative && !IsDigit(text[i])) {
      ++i;
      continue;
    }
    if (negative) ++i;
    long long v = 0;
    while (i < text.size() && IsDigit(text[i])) {
      // Digits past the ceiling are still consumed but no longer added, so v stays bounded instead
      // of overflowing.
      if (v < kNumberCeiling) v = v * 10 + (text[i] - '0');
      ++i;
    }
    if (negative) v = -v;
    // Example with base 10: "1 2 3 #12" gives vertices 11, 12, 13 and colour 12; a bare "0" sets
    // colour 0, and "#61" gives code 6. Scanning goes on after an error, so a later error replaces
    // an earlier code.
    if (v >= 1) {
      const long long index = base + v;
      if (scan.vertices.size() >= static_cast<std::size_t>(kernel::kFaceVertexCapacity)) {
        scan.code = kFaceListTooLong;
      } else if (index < 0 || index > engine::kLastPointLimit) {
        scan.code = kFaceListInconsistent;
      } else {
        scan.vertices.push_back(static_cast<std::uint16_t>(index));
      }
    } else if (v >= -kMostColour) {
      scan.colour = static_cast<std::uint16_t>(-v);
    } else {
      scan.code = kFaceListInconsistent;
    }
  }
  if (scan.code == 0 && scan.vertices.size() < 2) scan.code = kFaceListInconsistent;
  return scan;
}

kernel::FaceRecord FaceOf(std::span<const std::uint16_t> vertices, std::uint16_t colour) {
  kernel::FaceRecord face;
  kernel::InitFaceListFrom(face, static_cast<int>(vertices.size()), vertices);
  kernel::ResetFaceStyle(face, colour);
  return face;
}

}  // namespace

int OpenVertexListLength(std::span<const std::uint16_t> vertices) {
  std::size_t n = vertices.size();
  while (n >= 3 && vertices[n - 1] == vertices[0]) --n;
  return static_cast<int>(n);
}

bool EnoughDistinctVertices(std::span<const std::uint16_t> vertices) {
  std::vector<std::uint16_t> sorted(vertices.begin(), vertices.end());
  std::sort(sorted.begin(), sorted.end());
  const auto distinct = static_cast<std::size_t>(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
  // Example: {1, 2, 1} has 2 distinct values against min(3, 3) = 3 and fails; {1, 2} passes with
  // 2.
  return distinct >= std::min<std::size_t>(vertices.size(), 3) && distinct >= 2;
}

std::string CopyFaceListText(std::string_view text) {
  std::string copy;
  copy.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '#' && i > 0 && text[i - 1] != ' ') copy += ' ';
    copy += text[i];
  }
  return copy;
}

ParsedFaces ParseFacesList(std::string_view text, int base, std::uint16_t colour) {
  const std::string copy = CopyFaceListText(text);
  ParsedFaces parsed;
  std::size_t start = 0;
  // Text after the last backslash is never scanned, and an empty piece between two backslashes
  // fails with 6. Each face starts again from `colour`.
  for (std::size_t end = copy.find('\\'); end != std::string::npos; end = copy.find('\\', start)) {
    const FaceScan scan = ScanFace(std::string_view(copy).substr(start, end - start), base, colour);
    if (scan.code != 0) parsed.code = scan.code;
    if (scan.code == 0) parsed.faces.push_back(FaceOf(scan.vertices, scan.colour));
    start = end + 1;
  }
  if (parsed.code != 0) parsed.faces.clear();
  return parsed;
}

ParsedFaces ParseFaceLabels(const engine::FigureTables& tables, std::string_view text, std::uint16_t colour) {
  ParsedFaces parsed;
  std::string rest(text);
  while (!rest.empty()) {
    std::string labels;
    kernel::Short3 options;
    const int option = kernel::ParseLabelWithOptions(rest, labels, options);
    if (option > 0) {
      parsed.code = option;
      break;
    }
    if (labels.empty()) continue;
    kernel::FaceRecord face;
    const int n = ParseVertexList(tables, labels, face);
    if (n < 2) {
      parsed.code = n == 0 ? kFaceListTooShort : kFaceListInconsistent;
      break;
    }
    kernel::ResetFaceStyle(face, option == kernel::kColourOption ? options.a : colour);
    parsed.faces.push_back(face);
  }
  if (parsed.code != 0) parsed.faces.clear();
  return parsed;
}

}  // namespace solid
