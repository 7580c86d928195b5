/*
 * Builds the two spheres that touch four given spheres which touch each other in pairs.
 * PrepareSoddySpheres reads each sphere as a centre and a point on it, checks that the six pairs
 * touch in one allowed arrangement and computes the six points of contact. DoSoddySpheres passes
 * those points to kernel::SoddySpheresSolve, then adds a centre, four contact points and a sphere
 * record for each solution it keeps. While the step is built, a sphere already in the figure that
 * equals a solution is recorded in operands 8 and 37, and that solution is then left out on every
 * run.
 */
#include "solid/soddy_spheres_step.h"

#include <cmath>
#include <span>

#include "kernel/soddy_spheres.h"
#include "kernel/vector3.h"
#include "solid/surface_step.h"

namespace solid {

namespace {

constexpr int kMsgCoincidentPoints = 127;
constexpr int kMsgAlreadyDrawn = 137;
constexpr std::int16_t kWordSoddySpheres = 826;
// The tolerance for every distance and radius comparison here: two lengths closer than this count
// as equal.
constexpr Real kTouching = static_cast<Real>(1e-5);
constexpr std::size_t kCountOperand = 8;
constexpr std::size_t kDrawnOperand = 37;
// Each new sphere brings a centre and four contact points, so operand 8 holds 5 or 10.
constexpr int kPointsPerSphere = 5;
// In the output text a comma follows the first sphere's five point names when both spheres are
// named.
constexpr int kNamesBeforeComma = 5;

struct Pair {
  int i;
  int j;
};
// The six pairs of the four spheres, in the order that SoddyInput::contacts and the inside flags
// use.
constexpr std::array<Pair, 6> kPairs{{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};

// Reads the operand as signed, so a stored 0xFFFF comes back as -1.
int Operand(const kernel::ConstructionRecord& record, std::size_t k) {
  return static_cast<std::int16_t>(record.operands[k]);
}

// The radius is the distance from the sphere's point 0 to its point 1.
Real Radius(const engine::FigureTables& t, const kernel::SurfaceRecord& sphere) {
  return kernel::Dist3(t.xyz[sphere.points[0]], t.xyz[sphere.points[1]]);
}

bool IsSphereWithPoints(const engine::FigureTables& t, const kernel::SurfaceRecord& r) {
  return r.active != 0 && r.kind == kernel::kSurfaceSphere && t.PointExists(r.points[0]) &&
         t.PointExists(r.points[1]);
}

// The number of an existing sphere equal to one of the two solutions: 0 when none, -1 when both
// are drawn.
int DrawnSolution(const engine::StepEngine& engine, std::span<const Point3, 2> centres,
                  std::span<const Real, 2> radii) {
  const engine::FigureTables& t = engine.tables;
  const engine::SolidTables& s = engine.solid;
  bool found = false;
  int group = 0;
  // A sphere matches only when both its centre and its radius lie within kTouching of one
  // solution. A second match returns -1, including one sphere matching both solutions.
  for (int k = 0; k <= s.last_surface && k < static_cast<int>(s.surfaces.size()); ++k) {
    const kernel::SurfaceRecord& r = s.surfaces[static_cast<std::size_t>(k)];
    if (!IsSphereWithPoints(t, r)) continue;
    for (std::size_t i = 0; i < 2; ++i) {
      if (kernel::Dist3(t.xyz[r.points[0]], centres[i]) >= kTouching) continue;
      if (std::fabs(Radius(t, r) - radii[i]) >= kTouching) continue;
      if (found) return -1;
      found = true;
      // The sphere's number is its record code divided by 100.
      group = r.code / 100;
    }
  }
  return group;
}

// Which solution the sphere numbered group stands for: 0 or 1, -1 when no such sphere exists.
int DrawnIndex(const engine::StepEngine& engine, int group, const Point3& firstCentre) {
  const engine::FigureTables& t = engine.tables;
  const engine::SolidTables& s = engine.solid;
  for (int k = 0; k <= s.last_surface && k < static_cast<int>(s.surfaces.size()); ++k) {
    const kernel::SurfaceRecord& r = s.surfaces[static_cast<std::size_t>(k)];
    // The first sphere with that number decides: it is solution 0 when its centre lies within
    // kTouching of the first solution's centre, else solution 1.
    if (!IsSphereWithPoints(t, r) || r.code / 100 != group) continue;
    return kernel::Dist3(t.xyz[r.points[0]], firstCentre) >= kTouching ? 1 : 0;
  }
  return -1;
}

}  // namespace

int PrepareSoddySpheres(engine::StepEngine& engine, SoddyInput& input) {
  const kernel::ConstructionRecord& record = *engine.current();
  const engine::FigureTables& t = engine.tables;
  std::array<int, 4> centre{};
  for (std::size_t i = 0; i < 4; ++i) {
    centre[i] = Operand(record, i);
    const int p = Operand(record, 4 + i);
    // Operands 0 to 3 are the centres and 4 to 7 a point on each sphere; each radius is the
    // distance between the two.
    if (!t.PointExists(centre[i]) || !t.PointExists(p)) return engine::kMsgCouldNotFind;
    input.centres[i] = t.xyz[centre[i]];
    input.radii[i] = kernel::Dist3(t.xyz[p], input.centres[i]);
    if (input.radii[i] < kTouching) return engine::kMsgPositiveValue;
  }
  // The new points take the tag that the four centres share.
  input.tag = static_cast<std::uint16_t>(t.CommonPointTag(centre[0], centre[1], centre[2], centre[3]));

  // Each pair touches from outside or from inside, never both.
  std::array<bool, 6> inside{};
  int insideCount = 0;
  for (std::size_t k = 0; k < kPairs.size(); ++k) {
    const auto [i, j] = kPairs[k];
    const Real ri = input.radii[static_cast<std::size_t>(i)];
    const Real rj = input.radii[static_cast<std::size_t>(j)];
    const Real d = kernel::Dist3(input.centres[static_cast<std::size_t>(i)], input.centres[static_cast<std::size_t>(j)]);
    if (d < kTouching) return kMsgCoincidentPoints;
    // Outside contact means d equals ri + rj, inside contact means d equals abs(ri - rj). For
    // example, radii 3 and 1 touch outside at d 4 and inside at d 2. A pair that meets neither
    // test, or both, is rejected.
    const bool outside = std::fabs(ri + rj - d) < kTouching;
    inside[k] = std::fabs(std::fabs(ri - rj) - d) < kTouching;
    if (outside == inside[k]) return engine::kMsgInconsistentData;
    if (inside[k]) ++insideCount;
  }
  // With contacts from inside, one sphere holds the three others.
  int holder = -1;
  // Three inside pairs are accepted only when one sphere belongs to all of them. With radii 3, 1,
  // 1, 1 and the small spheres touching each other outside, sphere 0 is the holder. Any other
  // nonzero count is rejected.
  if (insideCount == 3) {
    for (int s = 0; s < 4 && holder < 0; ++s) {
      bool inEvery = true;
      for (std::size_t k = 0; k < kPairs.size(); ++k) {
        if (inside[k] && kPairs[k].i != s && kPairs[k].j != s) inEvery = false;
      }
      if (inEvery) holder = s;
    }
    if (holder < 0) return engine::kMsgInconsistentData;
  } else if (insideCount != 0) {
    return engine::kMsgInconsistentData;
  }

  for (std::size_t k = 0; k < kPairs.size(); ++k) {
    const auto [i, j] = kPairs[k];
    const Point3& ci = input.centres[static_cast<std::size_t>(i)];
    const Point3 toJ = input.centres[static_cast<std::size_t>(j)] - ci;
    const Real ri = input.radii[static_cast<std::size_t>(i)];
    if (!inside[k]) {
      // An outside contact lies on the segment at ri/(ri+rj) of the way from ci. For ri 1 and rj 3
      // that is a quarter of the way, 1 from ci.
      input.contacts[k] = ci + (ri / (ri + input.radii[static_cast<std::size_t>(j)])) * toJ;
    } else {
      const Real d = kernel::Dist3(ci, input.centres[static_cast<std::size_t>(j)]);
      // An inside contact lies ri from ci on the line of centres: toward j when i is the holder,
      // and away from j when j is. Either way it lands on the holder's surface.
      input.contacts[k] = i == holder ? ci + (ri / d) * toJ : ci - (ri / d) * toJ;
    }
  }
  return 0;
}

int DoSoddySpheres(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  kernel::ConstructionRecord& record = *engine.current();
  // A negative sequence marks a step being built; any other value means the step is run again.
  const bool building = record.sequence < 0;
  const int count = record.operands[kCountOperand] == kPointsPerSphere ? kPointsPerSphere : 2 * kPointsPerSphere;
  // The command that builds the step checked the room for both spheres; a failure while building
  // leaves nothing. A step run again keeps the place of every point it made.
  const SolidStepNeeds needs = building ? SolidStepNeeds{} : SolidStepNeeds{count, 0, count / kPointsPerSphere};
  SurfaceStep step(engine, model, needs);
  step.NumberOldFigure(count / kPointsPerSphere);
  if (const int code = step.Begin(); code != 0) return code;

  SoddyInput input;
  if (const int code = PrepareSoddySpheres(engine, input); code != 0) return step.Fail(code);
  std::array<Point3, 2> centres{};
  std::array<Point3, 8> points{};
  std::array<Real, 2> radii{};
  // The six contacts fill the first entries of points. After the solve, entries 4i to 4i+3 are
  // read as the four contact points of solution i.
  std::copy(input.contacts.begin(), input.contacts.end(), points.begin());
  if (!kernel::SoddySpheresSolve(centres, points, radii)) return step.Fail(kMsgCoincidentPoints);

  if (building) {
    // Only while building is the figure searched for an already drawn solution. Storing the result
    // keeps later runs to the same point count and the same skipped solution.
    const int drawn = DrawnSolution(engine, centres, radii);
    if (drawn < 0) return step.Fail(kMsgAlreadyDrawn);
    record.operands[kCountOperand] = static_cast<std::uint16_t>(drawn > 0 ? kPointsPerSphere : 2 * kPointsPerSphere);
    record.operands[kDrawnOperand] = static_cast<std::uint16_t>(drawn);
  }
  int skipped = -1;
  if (const int group = Operand(record, kDrawnOperand); group > 0) {
    // Each run finds the drawn sphere again by its number to learn which solution to skip.
    skipped = DrawnIndex(engine, group, centres[0]);
    if (skipped < 0) return step.Fail(engine::kMsgCouldNotFind);
  }

  int made = 0;
  for (int i = 0; i < 2; ++i) {
    if (i == skipped) continue;
    const int centre = step.AddPoint(centres[static_cast<std::size_t>(i)], input.tag);
    int first = -1;
    // Contacts are added only when the centre was. first keeps the first contact's index and drops
    // to -1 if any of the four additions fails.
    for (int k = 0; k < 4 && centre >= 0; ++k) {
      const int p = step.AddPoint(points[static_cast<std::size_t>(4 * i + k)], input.tag);
      if (k == 0) first = p;
      if (p < 0) first = -1;
    }
    if (centre < 0 || first < 0) return step.Fail(engine::kMsgNoMoreRoom);
    const Real r = radii[static_cast<std::size_t>(i)];
    kernel::SurfaceRecord sphere;
    kernel::InitSurfaceRecord(sphere, kernel::kSurfaceSphere, static_cast<std::int16_t>(centre),
                              static_cast<std::int16_t>(first), r, -1, 2 * r, 0, -1, -1);
    if (step.AddSurface(sphere, made) < 0) return step.Fail(engine::kMsgNoMoreRoom);
    ++made;
  }

  if (out != nullptr) {
    const engine::FigureTables& t = engine.tables;
    // The new points are the last made * 5 in the tables, named in the order they were added.
    const int named = made * kPointsPerSphere;
    std::string text;
    for (int k = 0; k < named; ++k) {
      t.AppendPointName(text, t.last_point - named + 1 + k);
      if (k + 1 == kNamesBeforeComma && named > kNamesBeforeComma) text += ",";
    }
    *out = text + " = " + engine.words(kWordSoddySpheres) + "(" + record.text[2] + ")";
  }
  return 0;
}

}  // namespace solid
