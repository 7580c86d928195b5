/*
 * Resolves the operands that intersection steps in space share. CoordinateCode reads an axis or
 * plane code, ResolveLine turns operands 0 and 1 into a LineOperand, and NameLineInText3 names
 * that line. FindIntersectionRecords finds each surface record as the figure's file version names
 * it, and for older versions it rewrites the step's operands in place.
 */
#include "solid/intersection_operands.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/solid_tables.h"

namespace solid {

namespace {

// Operands are stored unsigned and read as int16, so a code is negative: -10 x, -20 y, any other
// value below -9 z.
constexpr int kFirstCode = -9;  // operand values below it are axis or plane codes
constexpr int kCodeX = -10;
constexpr int kCodeY = -20;
constexpr std::int16_t kWordPlane = 749;
constexpr std::int16_t kWordAxis = 763;
constexpr std::size_t kMostRecordPoints = 4;

// Any axis other than 0 or 1 selects z, as CoordinateCode sends every other code below -9 to z.
Real& Coordinate(Point3& p, int axis) {
  return axis == 0 ? p.x : (axis == 1 ? p.y : p.z);
}
Real CoordinateOf(const Point3& p, int axis) {
  return axis == 0 ? p.x : (axis == 1 ? p.y : p.z);
}

std::uint16_t& Operand(SurfaceStep& step, int k) {
  return step.step().operands[static_cast<std::size_t>(k)];
}

// The record's kind as the operands name it.
int KindOf(SurfaceStep& step, const RecordOperands& r) {
  // A record with no kind operand is a sphere, so its kind is implied, not read.
  return r.kind < 0 ? static_cast<int>(kernel::kSurfaceSphere)
                    : static_cast<std::int16_t>(Operand(step, r.kind));
}

}  // namespace

int CoordinateCode(const kernel::ConstructionRecord& step, int k) {
  // 65526 reads as -10 and gives 0 (x); 65516 reads as -20 and gives 1 (y).
  const int code = static_cast<std::int16_t>(step.operands[static_cast<std::size_t>(k)]);
  if (code >= kFirstCode) return -1;
  return code == kCodeX ? 0 : (code == kCodeY ? 1 : 2);
}

std::optional<LineOperand> ResolveLine(SurfaceStep& step, const ModelBox* box) {
  LineOperand line;
  line.axis = CoordinateCode(step.record(), 0);
  // Not a code, so both operands are point indices; a negative index means a missing point and no
  // line.
  if (line.axis < 0) {
    line.a = step.PointOperand(0);
    line.b = step.PointOperand(1);
    if (line.a < 0 || line.b < 0) return std::nullopt;
    line.p = step.tables().xyz[line.a];
    line.q = step.tables().xyz[line.b];
    return line;
  }
  // An axis line is zero in the other two coordinates; only its own coordinate varies, from box
  // low to high or from 0 to 1.
  line.p = {0, 0, 0};
  line.q = {0, 0, 0};
  if (box != nullptr) {
    Coordinate(line.p, line.axis) = CoordinateOf(box->low, line.axis);
    Coordinate(line.q, line.axis) = CoordinateOf(box->high, line.axis);
  } else {
    Coordinate(line.q, line.axis) = 1;
  }
  return line;
}

std::string AxisOrPlaneName(const engine::StepEngine& engine, int coordinate, bool axis) {
  static constexpr std::array<const char*, 3> kAxes{"x", "y", "z"};
  static constexpr std::array<const char*, 3> kPlanes{"yz", "xz", "xy"};
  // coordinate must be 0, 1 or 2, since it indexes the name arrays directly.
  const auto k = static_cast<std::size_t>(coordinate);
  return std::string(axis ? kAxes[k] : kPlanes[k]) + " " + engine.words(axis ? kWordAxis : kWordPlane);
}

void NameLineInText3(SurfaceStep& step, const LineOperand& line) {
  std::string& text = step.step().text[2];
  if (line.axis >= 0) {
    text = AxisOrPlaneName(step.engine(), line.axis, true);
    return;
  }
  text.clear();
  step.tables().AppendPointName(text, line.a);
  step.tables().AppendPointName(text, line.b);
}

void FindIntersectionRecords(SurfaceStep& step, std::span<const RecordOperands> records,
                             std::span<int> found) {
  const engine::SolidTables& solid = step.solid();
  const int version = step.engine().fileVersion;
  // The object number finds the record directly; a record with no number operand stays not found.
  if (version >= kObjectNumberFileVersion) {
    for (std::size_t k = 0; k < records.size(); ++k) {
      found[k] =
          records[k].number < 0 ? -1 : engine::FindSurfaceById(solid, Operand(step, records[k].number));
    }
    return;
  }
  if (version < kSurfacesByPointsFileVersion) {
    // The indices first: the points of one record may go where the index of the next stood.
    for (std::size_t k = 0; k < records.size(); ++k) {
      const int i = Operand(step, records[k].index);
      // An index is kept only within both the used part of the table and its storage.
      found[k] = i <= solid.last_surface && i < static_cast<int>(solid.surfaces.size()) ? i : -1;
    }
    for (std::size_t k = 0; k < records.size(); ++k) {
      const RecordOperands& r = records[k];
      const kernel::SurfaceRecord* s =
          found[k] < 0 ? nullptr : &solid.surfaces[static_cast<std::size_t>(found[k])];
      for (int n = 0; n < r.count; ++n) {
        const int p = s == nullptr ? -1 : s->points[static_cast<std::size_t>(n)];
        // A record that is not found gets -1, stored as 65535, in each point operand.
        Operand(step, r.points + n) = static_cast<std::uint16_t>(p);
      }
      if (r.kind >= 0 && s != nullptr) Operand(step, r.kind) = static_cast<std::uint16_t>(s->kind);
    }
  } else {
    for (std::size_t k = 0; k < records.size(); ++k) {
      const RecordOperands& r = records[k];
      std::array<std::int16_t, kMostRecordPoints> points{};
      // At most four defining points are read, whatever count says.
      const auto n = std::min(static_cast<std::size_t>(r.count), kMostRecordPoints);
      for (std::size_t j = 0; j < n; ++j) {
        points[j] = static_cast<std::int16_t>(Operand(step, r.points + static_cast<int>(j)));
      }
      found[k] = engine::FindSurfaceByPoints(solid, KindOf(step, r), std::span(points).first(n));
    }
  }
  // Reached only below the object-number version: each found record's code divided by 100 is
  // written as its number.
  for (std::size_t k = 0; k < records.size(); ++k) {
    if (found[k] < 0 || records[k].number < 0) continue;
    const kernel::SurfaceRecord& s = solid.surfaces[static_cast<std::size_t>(found[k])];
    Operand(step, records[k].number) = static_cast<std::uint16_t>(s.code / 100);
  }
}

}  // namespace solid
