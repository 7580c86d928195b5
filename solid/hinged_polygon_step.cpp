/*
 * Builds the hinged-polygon step. It decodes the vertex count and the copy flag from operand 3,
 * checks the hinge points A, B and C, and takes a 2-D shape from either a regular n-gon or the
 * reference polygon listed from operand 11. It then reads the angle in degrees from the first text
 * and asks the kernel to place the shape in space. The placed vertices after A and B become new
 * points sharing the common tag of A, B and C, and a single face A, B, new points is added with
 * the colour from operand 4. SolidStep is told the point count n - 2 and 1 before Begin, or zeros
 * when n is out of range.
 */
#include "solid/hinged_polygon_step.h"

#include <array>
#include <cstdint>
#include <vector>

#include "kernel/hinged_polygon3.h"
#include "solid/solid_step.h"

namespace solid {

namespace {

constexpr std::size_t kCountOperand = 3;
constexpr std::size_t kColourOperand = 4;
constexpr std::size_t kFirstReferenceOperand = 11;
// Operand 3 above this: the polygon copies the reference polygon.
constexpr int kCopyMarker = 1000;
constexpr int kFewestVertices = 3;
constexpr int kMostVertices = 24;
constexpr int kMsgCollinearPoints = 129;
constexpr Real kRadiansPerDegree = kernel::Pi / 180;

// Reads operand k as a signed 16-bit value, so stored values from 32768 up wrap to negatives; for
// example, 65535 reads as -1, which the colour code turns into colour 1.
int Operand(const kernel::ConstructionRecord& step, std::size_t k) {
  return static_cast<std::int16_t>(step.operands[k]);
}

// The reference polygon of a copy: its n points, which must exist, and its shape (0, 2, 127 or 129).
int ReferenceShape(const kernel::ConstructionRecord& record, const engine::FigureTables& t, int n,
                   std::vector<kernel::Point2>& shape) {
  // The reference point indices are taken from operands 11 to 10 + n. The first missing point
  // returns kMsgCouldNotFind before the kernel is consulted; otherwise the result is
  // PolygonShape3's code.
  std::vector<Point3> polygon;
  for (int k = 0; k < n; ++k) {
    const int p = record.operands[kFirstReferenceOperand + static_cast<std::size_t>(k)];
    if (!t.PointExists(p)) return engine::kMsgCouldNotFind;
    polygon.push_back(t.xyz[static_cast<std::size_t>(p)]);
  }
  return kernel::PolygonShape3(polygon, shape);
}

}  // namespace

int DoHingedPolygon(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  const kernel::ConstructionRecord& record = *engine.current();
  const int count = record.operands[kCountOperand];
  // For example, a count of 1005 gives a copy with n = 5, while a count of 6 gives a regular
  // hexagon. A count equal to kNoOperand is never treated as a copy.
  const bool copy = count > kCopyMarker && count != kernel::kNoOperand;
  const int n = count % kCopyMarker;
  const bool countFits = n >= kFewestVertices && n <= kMostVertices;
  // With n = 5 the step is told 3 and 1. An out-of-range n still passes zeros, so Begin can run
  // and Fail can report kMsgOutOfBounds.
  SolidStep step(engine, model, {countFits ? n - 2 : 0, countFits ? 1 : 0, 0});
  // A nonzero code from Begin is returned unchanged, before any operand is checked.
  if (const int code = step.Begin()) return code;
  const engine::FigureTables& t = step.tables();
  if (!countFits) return step.Fail(engine::kMsgOutOfBounds);

  const int a = Operand(record, 0);
  const int b = Operand(record, 1);
  const int c = Operand(record, 2);
  if (!t.PointExists(a) || !t.PointExists(b) || !t.PointExists(c)) return step.Fail(engine::kMsgCouldNotFind);
  std::vector<kernel::Point2> shape;
  if (copy) {
    if (const int code = ReferenceShape(record, t, n, shape)) return step.Fail(code);
  } else {
    shape = kernel::RegularPolygonShape(n);
  }
  // Only the first of the three step texts is used, as the angle in degrees; the other two are
  // read and discarded.
  std::string angleText, unused2, unused3;
  engine.StepTexts(angleText, unused2, unused3);
  Real degrees = 0;
  if (step.EvaluateText(angleText, degrees) != 0) return step.Fail(engine::kMsgCannotUnderstand);
  std::vector<Point3> vertices;
  // The kernel gets the angle in radians (90 degrees is about 1.5708), and any nonzero return is
  // reported as message 129.
  if (kernel::PlaceHingedShape3(t.xyz[static_cast<std::size_t>(a)], t.xyz[static_cast<std::size_t>(b)],
                                t.xyz[static_cast<std::size_t>(c)], degrees * kRadiansPerDegree, shape,
                                vertices) != 0) {
    return step.Fail(kMsgCollinearPoints);
  }

  const std::uint16_t tag = step.CommonTag(a, b, c);
  // A and B open the face and stand for the first two placed vertices, so only vertices from index
  // 2 on become new points; for example, n = 5 adds three points.
  std::vector<std::uint16_t> face{static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b)};
  for (std::size_t j = 2; j < vertices.size(); ++j) {
    const int p = step.AddPoint(vertices[j], tag);
    if (p < 0) return step.Fail(engine::kMsgNoMoreRoom);
    face.push_back(static_cast<std::uint16_t>(p));
  }
  const int colour = Operand(record, kColourOperand);
  // A negative colour operand, such as 65535 read as -1, gives colour 1.
  if (step.AddFace(face, static_cast<std::uint16_t>(colour < 0 ? 1 : colour)) < 0) {
    return step.Fail(engine::kMsgNoMoreRoom);
  }
  // The text holds the face's point names, a bar, the names of A, B and C, then " = " and the
  // angle text exactly as typed.
  if (out != nullptr) {
    std::string text;
    for (const std::uint16_t p : face) t.AppendPointName(text, p);
    text += '|';
    for (const int p : {a, b, c}) t.AppendPointName(text, p);
    *out = text + " = " + angleText;
  }
  return 0;
}

}  // namespace solid
