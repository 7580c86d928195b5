/*
 * Runs three point steps in space, each inside a SolidStep frame that makes exactly one point and
 * no faces or surfaces. The first is a point relative to an origin and up to three end points, the
 * second a point on a circle turned by an angle, and the third a point from typed coordinates.
 * Each one checks its operands, evaluates its texts, computes the position and adds the point with
 * a tag its sources share. It then writes its description only when out is given. Every failure
 * after Begin returns through Fail, so a placeholder keeps the point's index for later steps.
 */
#include "solid/space_point_steps.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/solid_tables.h"
#include "kernel/frames3.h"
#include "kernel/vector3.h"
#include "solid/solid_step.h"

namespace solid {

namespace {

// Word numbers looked up with engine.words to build the descriptions.
constexpr int kWordCircle = 201;
constexpr int kWordOn = 202;
constexpr int kWordRadius = 169;
constexpr int kWordAt = 179;
constexpr int kWordDegrees = 199;
constexpr int kWordPerpTo = 210;
constexpr int kWordRelativeTo = 770;
// Message numbers: 6 for a vector with no direction, 1 for a text that is no number.
constexpr int kMsgNullAxis = 6;
constexpr int kMsgNotANumber = 1;
// As the third circle operand, -1 means the circle has no point of its own.
constexpr int kNoPoint = -1;
constexpr Real kRadiansPerDegree = 0.017453292519943295L;

// Operands are stored as unsigned words; reading them as signed turns 0xFFFF into -1, the no-point
// value.
int Operand(const kernel::ConstructionRecord& record, int k) {
  return static_cast<std::int16_t>(record.operands[k]);
}

std::string Name(const engine::FigureTables& t, int i) {
  std::string name;
  t.AppendPointName(name, i);
  return name;
}

void Write(std::string* out, const std::string& text) {
  if (out != nullptr) *out = text;
}

// Where the drawing of the circle of latitude with object number `number` starts, the circle taken
// about centre O with its axis towards B: at its radius from O, along the first vector of the frame
// its drawing turns in (see kernel::UpdateLatitudeCircle). False when there is no such circle.
bool LatitudeCircleStart(const engine::SolidTables& solid, const engine::FigureTables& t, int number, int o, int b,
                         Point3& start) {
  // The circle is looked up by its object number; its centre is the fourth of its points.
  const int k = engine::FindSurfaceById(solid, number);
  if (k < 0) return false;
  const kernel::SurfaceRecord& circle = solid.surfaces[static_cast<std::size_t>(k)];
  const int centre = circle.points[3];
  // Only an active latitude-circle surface whose centre exists can give a start.
  if (!circle.active || circle.kind != kernel::kSurfaceLatitudeCircle || !t.PointExists(centre)) return false;
  // The sphere about its centre through the pole B, cut across the axis at O.
  const Real squared = kernel::Dot3(t.xyz[b] - t.xyz[centre], t.xyz[b] - t.xyz[centre]) -
                       kernel::Dot3(t.xyz[o] - t.xyz[centre], t.xyz[o] - t.xyz[centre]);
  // The squared radius is |B-centre|² - |O-centre|²: for a sphere of radius 5 with O at 3 from its
  // centre, the circle's radius is 4.
  Point3 across, unused;
  kernel::OrthoBasis3(t.xyz[b] - t.xyz[centre], across, unused, false);
  // A squared value that comes out below 0 is clamped to 0. When ScaleTo3 cannot scale the vector
  // across the axis, there is no start.
  if (!kernel::ScaleTo3(across, std::sqrt(std::fmax(Real{0}, squared)))) return false;
  start = t.xyz[o] + across;
  return true;
}

}  // namespace

int PointRelative(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  SolidStep step(engine, model, {1, 0, 0});
  if (const int code = step.Begin(); code != 0) return code;
  const kernel::ConstructionRecord& record = step.record();
  const engine::FigureTables& t = step.tables();
  // Operand 0 is how many end points follow, 1 to 3, and operand 1 is the origin A.
  const int n = Operand(record, 0);
  if (n < 1 || n > 3) return step.Fail(engine::kMsgCouldNotFind);
  const int a = Operand(record, 1);
  if (!t.PointExists(a)) return step.Fail(engine::kMsgCouldNotFind);
  std::array<int, 3> ends{-1, -1, -1};
  for (int k = 0; k < n; ++k) {
    ends[static_cast<std::size_t>(k)] = Operand(record, 2 + k);
    if (!t.PointExists(ends[static_cast<std::size_t>(k)])) return step.Fail(engine::kMsgCouldNotFind);
  }
  // The texts give one coefficient for each end point, in operand order.
  const std::vector<std::string> texts = step.ExpressionTexts(n);
  Point3 p = t.xyz[a];
  for (int k = 0; k < n; ++k) {
    Real value = 0;
    if (step.EvaluateText(texts[static_cast<std::size_t>(k)], value) != 0) return step.Fail(kMsgNotANumber);
    // p = A + Σ v·(E - A): with A at the origin, E at (1,0,0) and v = 2, p is (2,0,0).
    p = p + value * (t.xyz[ends[static_cast<std::size_t>(k)]] - t.xyz[a]);
  }
  // Unused entries of ends stay -1, the same value as CommonTag's absent arguments.
  const std::uint16_t tag = step.CommonTag(a, ends[0], ends[1], ends[2]);
  const int made = step.AddPoint(p, tag);
  if (made < 0) return step.Fail(engine::kMsgNoMoreRoom);
  if (out != nullptr) {
    std::string text = Name(t, made) + " at ";
    // A single coefficient is written bare and several as a list in parentheses, followed by the
    // word, A's label and the end labels.
    if (n == 1) {
      text += texts[0];
    } else {
      text += "(";
      for (int k = 0; k < n; ++k) text += (k > 0 ? "," : "") + texts[static_cast<std::size_t>(k)];
      text += ")";
    }
    text += " " + engine.words(kWordRelativeTo) + " " + Name(t, a);
    for (int k = 0; k < n; ++k) text += Name(t, ends[static_cast<std::size_t>(k)]);
    Write(out, text);
  }
  return 0;
}

int PointOnCircle3D(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  SolidStep step(engine, model, {1, 0, 0});
  if (const int code = step.Begin(); code != 0) return code;
  const engine::FigureTables& t = step.tables();
  // The record is taken mutable because an older file's operand 0 is rewritten below.
  kernel::ConstructionRecord& record = *engine.current();
  // Operand 0 is the circle's number, 1 the centre O, 2 the axis point B and 3 the point C that
  // sets the radius.
  const int o = Operand(record, 1);
  const int b = Operand(record, 2);
  const int c = Operand(record, 3);
  if (!t.PointExists(o) || !t.PointExists(b)) return step.Fail(engine::kMsgCouldNotFind);
  // A circle of latitude keeps no point of its own on it: the angle counts from where its drawing
  // starts.
  const bool latitude = c == kNoPoint && engine.fileVersion >= kCircleNumberFileVersion;
  Point3 start;
  if (latitude) {
    if (!LatitudeCircleStart(step.solid(), t, Operand(record, 0), o, b, start)) {
      return step.Fail(engine::kMsgCouldNotFind);
    }
  } else {
    if (!t.PointExists(c)) return step.Fail(engine::kMsgCouldNotFind);
    start = t.xyz[c];
  }
  // An older file names the circle by its three points. Its number is found and stored in operand
  // 0 as the surface code divided by 100, so the record holds it as newer files do.
  if (engine.fileVersion < kCircleNumberFileVersion) {
    const std::array<std::int16_t, 3> points{static_cast<std::int16_t>(o), static_cast<std::int16_t>(b),
                                             static_cast<std::int16_t>(c)};
    const int circle = engine::FindSurfaceByPoints(step.solid(), kernel::kSurfaceCircle, points);
    if (circle < 0) return step.Fail(engine::kMsgCouldNotFind);
    record.operands[0] =
        static_cast<std::uint16_t>(step.solid().surfaces[static_cast<std::size_t>(circle)].code / 100);
  }
  Real degrees = 0;
  if (step.Evaluate(0, degrees) != 0) return step.Fail(kMsgNotANumber);
  const Real theta = degrees * kRadiansPerDegree;
  Point3 axis = t.xyz[b] - t.xyz[o];
  // The axis needs a direction, otherwise the step fails with 6.
  if (!kernel::Normalize3(axis)) return step.Fail(kMsgNullAxis);
  const Point3 r = start - t.xyz[o];
  const Point3 w = kernel::Cross3(axis, r);
  // p = O + cos θ·r + sin θ·(axis × r): with r = (1,0,0), axis (0,0,1) and θ = 90°, p is O +
  // (0,1,0).
  const Point3 p = t.xyz[o] + std::cos(theta) * r + std::sin(theta) * w;
  // The point takes the centre's tag when that tag is 1 or more and the axis point shares it;
  // otherwise -1, stored as 0xFFFF.
  const int tag = t.attrs[o].tag >= 1 && t.attrs[b].tag == t.attrs[o].tag ? t.attrs[o].tag : -1;
  const int made = step.AddPoint(p, static_cast<std::uint16_t>(tag));
  if (made < 0) return step.Fail(engine::kMsgNoMoreRoom);
  if (out != nullptr) {
    const auto word = [&](int id) { return engine.words(id); };
    // The radius by its ends, or by its length where the circle has no point of its own.
    const std::string radius = latitude ? engine.FormatNumber(kernel::Dist3(start, t.xyz[o])) : Name(t, o) + Name(t, c);
    // The description reads as a label, then the words for on and circle, then the radius and the
    // axis OB in parentheses, then the angle text and the word for degrees.
    Write(out, Name(t, made) + " " + word(kWordOn) + " " + word(kWordCircle) + " (" + word(kWordRadius) + " " +
                   radius + ", " + word(kWordPerpTo) + " " + Name(t, o) + Name(t, b) + ") " + word(kWordAt) + " " +
                   record.text[0] + " " + word(kWordDegrees));
  }
  return 0;
}

int PointXYZ(engine::StepEngine& engine, ModelTables& model, bool onUnitSphere, std::string* out) {
  SolidStep step(engine, model, {1, 0, 0});
  if (const int code = step.Begin(); code != 0) return code;
  const kernel::ConstructionRecord& record = step.record();
  // Operand 0 set to none marks a point recomputed from its texts at every run; otherwise it is
  // the tag of a free point.
  const bool computed = record.operands[0] == kernel::kNoOperand;
  const std::vector<std::string> texts = step.ExpressionTexts(3);
  Point3 placed{0, 0, 0};
  // A free point's texts are evaluated only while the step is built. When the step runs again,
  // AddAnchor keeps where the point stands, so placed is not used.
  if (step.building() || computed) {
    std::array<Real, 3> xyz{0, 0, 0};
    int failure = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      // All three texts are evaluated before the step fails, and the last positive code is the one
      // kept.
      if (const int code = step.EvaluateText(texts[k], xyz[k]); code > 0) failure = code;
    }
    if (failure != 0) return step.Fail(failure);
    placed = {xyz[0], xyz[1], xyz[2]};
    // On the unit sphere the point is scaled to length 1; (0,0,0) has no direction and fails with
    // 6.
    if (onUnitSphere && !kernel::Normalize3(placed)) return step.Fail(kMsgNullAxis);
  }
  // A computed point gets 0xFFFF, no tag; a free point takes operand 0 as its tag.
  const auto tag = static_cast<std::uint16_t>(computed ? 0xFFFF : record.operands[0]);
  const int made = computed ? step.AddPoint(placed, tag) : step.AddAnchor(placed, tag);
  if (made < 0) return step.Fail(engine::kMsgNoMoreRoom);
  if (out != nullptr) {
    std::string text = Name(step.tables(), made) + " = ";
    // A computed point is described by its three texts, a free one by its present coordinates.
    if (computed) {
      text += "(" + texts[0] + "," + texts[1] + "," + texts[2] + ")";
    } else {
      std::string coordinates;
      engine.PointCoordText(coordinates, made);
      text += coordinates;
    }
    Write(out, text);
  }
  return 0;
}

}  // namespace solid
