/*
 * Implements what steps in space do to the model tables. It parses typed vertex lists into faces,
 * tests whether a move keeps points apart, maps faces and curves onto the images of selected
 * points, and copies a selection. CopySelection resets and then fills image_index and image_flag.
 * GetFaceMapped and GetCurve read image_index and give nullopt for any needed point whose entry is
 * still -1. The kind predicates tell which steps keep the save-labels and colour operands.
 */
#include "solid/model_operations.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "engine/selected_point_maps.h"
#include "engine/step_kinds.h"
#include "kernel/colour_table.h"
#include "kernel/label_parsing.h"
#include "kernel/labels.h"
#include "kernel/model_box.h"
#include "kernel/vector3.h"
#include "solid/equal_faces.h"
#include "solid/model_projection.h"
#include "solid/model_view_fit.h"
#include "solid/nearby_points.h"

namespace solid {

namespace {


bool IsPoint(int i) {
  return i >= 0 && i < engine::kPointCapacity;
}

// A label is free when it lies in range and label_map maps no point from it.
bool FreeLabel(const engine::FigureTables& tables, int label) {
  return label >= 0 && label <= engine::kLastPointLimit && tables.label_map[label] < 0;
}

// The label of the image of point i: one prime more, else the next subscript, else the first
// free one (-1).
std::int16_t ImageLabel(const engine::FigureTables& tables, int i) {
  const int own = tables.names[i].label;
  // With own label L, L + kLabelsPerPrime is tried first, then L + kLabelLetters; if neither is
  // free, -1 is returned.
  if (FreeLabel(tables, own + kernel::kLabelsPerPrime))
    return static_cast<std::int16_t>(own + kernel::kLabelsPerPrime);
  if (FreeLabel(tables, own + kernel::kLabelLetters))
    return static_cast<std::int16_t>(own + kernel::kLabelLetters);
  return -1;
}

}  // namespace

int ParseVertexList(const engine::FigureTables& tables, std::string_view typed, kernel::FaceRecord& face) {
  std::string text(typed);
  // Upper-casing comes first so that lower-case names parse as the same labels.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  kernel::NormalizeLabelList(text);
  std::array<std::uint16_t, 64> labels{};
  const int parsed = kernel::ParseLabelList(text, labels);
  std::vector<std::uint16_t> vertices;
  // At most kFaceVertexCapacity vertices are taken, and further names are ignored.
  for (int k = 0; k <= parsed && vertices.size() < kernel::kFaceVertexCapacity; ++k) {
    const std::uint16_t id = labels[static_cast<std::size_t>(k)];
    if (id == kernel::kLabelGroupEnd) continue;
    // A single name that is out of range or unmapped rejects the whole list with 0.
    if (id >= engine::kPointCapacity || tables.label_map[id] < 0) return 0;
    vertices.push_back(static_cast<std::uint16_t>(tables.label_map[id]));
  }
  // Only lists longer than two drop a repeated first vertex, so AA stays two vertices while ABCA
  // becomes ABC.
  if (vertices.size() > 2 && vertices.back() == vertices.front()) vertices.pop_back();
  const int n = static_cast<int>(vertices.size());
  if (n < 1 || !tables.AllPointsExist(n, vertices)) return 0;
  kernel::InitFaceListFrom(face, n, vertices);
  return n;
}

void TranslateImages(const engine::FigureTables& tables, ModelTables& model, const Point3& d, int last) {
  // Only the images of selected points from 0 to last move, each shifted by d in every coordinate.
  engine::ForEachTreated(engine::BallPointRange{std::span(model.images), tables.selected, 0, last},
                         [&d](Point3& p) {
                           p = {p.x + d.x, p.y + d.y, p.z + d.z};
                         });
}

bool MoveKeepsPointsApart(const engine::FigureTables& tables, const Point3& d, Real tolerance) {
  std::vector<Point3> points;
  const Real big = kernel::ModelBoxInfinity();
  // The box starts inverted, so the first point sets both corners.
  Point3 lo{big, big, big};
  Point3 hi{-big, -big, -big};
  for (int i = 0; i <= tables.last_point; ++i) {
    if (!tables.exists[i]) continue;
    const Point3& p = tables.xyz[static_cast<std::size_t>(i)];
    points.push_back(p);
    // The box covers every point both where it is and moved by d, which is the extent of the model
    // the images make.
    kernel::ExtendBox3(lo, p, hi);
    kernel::ExtendBox3(lo, p + d, hi);
  }
  if (points.size() < 2) return true;
  const Real limit = 2 * kPointTolerancePerEpsilon * kernel::FinishModelBox(lo, hi).epsilon;
  // If the doubled new tolerance does not exceed tolerance, no pair that is apart now can merge;
  // the negated test also returns true for NaN.
  if (!(limit > tolerance)) return true;
  // Nearby pairs in order of x: a pair further apart in x than the limit is further apart.
  std::sort(points.begin(), points.end(), [](const Point3& a, const Point3& b) { return a.x < b.x; });
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Because the points are sorted by x, the scan for j stops at the first x gap larger than
    // limit.
    for (std::size_t j = i + 1; j < points.size() && points[j].x - points[i].x <= limit; ++j) {
      const Real apart = kernel::Dist3(points[i], points[j]);
      // A pair within tolerance already counts as one point; only a distinct pair closer than
      // limit fails the test.
      if (apart > tolerance && apart <= limit) return false;
    }
  }
  return true;
}

std::optional<kernel::FaceRecord> GetFaceMapped(const engine::FigureTables& tables,
                                                const engine::SolidTables& solid, const ModelTables& model,
                                                int face) {
  if (face < 0 || face > solid.last_face || face >= static_cast<int>(solid.faces.size())) return std::nullopt;
  kernel::FaceRecord mapped = solid.faces[static_cast<std::size_t>(face)];
  if (!mapped.visible || mapped.count < 0 || mapped.count > kernel::kFaceVertexCapacity) return std::nullopt;
  for (int k = 0; k < mapped.count; ++k) {
    std::uint16_t& v = mapped.vertices[static_cast<std::size_t>(k)];
    // Each vertex must be a valid, selected point with an image; otherwise the whole face is
    // dropped.
    if (!IsPoint(v) || !tables.selected[v] || model.image_index[v] < 0) return std::nullopt;
    v = static_cast<std::uint16_t>(model.image_index[v]);
  }
  // The entry after the last vertex repeats the first, closing the cycle.
  mapped.vertices[static_cast<std::size_t>(mapped.count)] = mapped.vertices[0];
  return mapped;
}

std::optional<kernel::SurfaceRecord> GetCurve(const engine::FigureTables& tables,
                                              const engine::SolidTables& solid, const ModelTables& model,
                                              int surface, bool all) {
  if (surface < 0 || surface > solid.last_surface || surface >= static_cast<int>(solid.surfaces.size())) {
    return std::nullopt;
  }
  kernel::SurfaceRecord copy = solid.surfaces[static_cast<std::size_t>(surface)];
  if (!copy.active) return std::nullopt;
  for (std::size_t k = 0; k < copy.points.size(); ++k) {
    std::int16_t& p = copy.points[k];
    if (p < 0) continue;  // no point in this place (a great circle has no second point)
    const bool selected = IsPoint(p) && tables.selected[p] != 0;
    if (!selected) {
      // An unselected second point (k == 1) stays unmapped when all is false; any other unselected
      // point drops the record.
      if (k == 1 && !all) continue;
      return std::nullopt;
    }
    if (model.image_index[p] < 0) return std::nullopt;
    p = model.image_index[p];
  }
  return copy;
}

bool KeepsSaveLabelsChoice(int kind) {
  switch (kind) {
    case 440: case 441:  // projections onto a plane
    case 443: case 444: case 445: case 446:  // translations, dilation, rotation
    case 447: case 452:  // reflections in a plane
    case 448: case 450:  // sections by a plane
    case 449: case 451:  // cuts by a plane
    case 387:  // a face cut into pieces
      return true;
    default:
      return false;
  }
}

bool CopiesFaces(int kind) {
  switch (kind) {
    case engine::kMagnifiedCopyInSpaceKind:
    case 440: case 441:  // projections onto a plane
    case 443: case 444: case 445: case 446:  // translations, dilation, rotation
    case 447: case 452:  // reflections in a plane
    case 455:  // the attached copy
      return true;
    default:
      return false;
  }
}

void CopySelection(engine::StepEngine& engine, ModelTables& model, const CopyOptions& options) {
  engine::FigureTables& t = engine.tables;
  engine::SolidTables& solid = engine.solid;
  // An empty figure (last_point -1) copies nothing.
  if (t.last_point < 0) return;
  // n and m are fixed before anything is added, so new points and faces are never copied again
  // within this call.
  const int n = t.last_point;
  const int m = solid.last_face;
  std::fill(model.image_flag.begin(), model.image_flag.end(), 0);
  std::fill(model.image_index.begin(), model.image_index.end(), -1);

  std::optional<NearbyPoints> nearby;
  if (options.merge) nearby.emplace(t, model.point_tolerance);
  // The loop stops once the point table reaches kLastPointLimit, and later selected points get no
  // image.
  for (int i = 0; i <= n && t.last_point < engine::kLastPointLimit; ++i) {
    if (!t.selected[i]) continue;
    const std::int16_t label = ImageLabel(t, i);
    int image = nearby ? nearby->Find(model.images[i]) : -1;
    if (image < 0) {
      // A magnified copy run outside building takes the stored position in the next slot, so its
      // point is rebuilt where it stands.
      const bool standing = options.kind == engine::kMagnifiedCopyInSpaceKind && !engine.building;
      const Point3 position = standing ? t.xyz[t.last_point + 1] : model.images[i];
      // A failed add leaves the point without an image, so any face through it is not copied.
      if (engine.AddPoint3D(position, options.tag, label) < 0) continue;
      image = t.last_point;
      if (nearby) nearby->Add(image);
    }
    model.image_flag[image] = 1;
    model.image_index[i] = static_cast<std::int16_t>(image);
  }

  const kernel::ConstructionRecord* step = engine.current();
  const std::uint16_t stepColour = step != nullptr ? step->operands[kCopyColourOperand] : kernel::kNoOperand;
  // EqualFaces covers faces 0 to m as they are before copying, so each copy is compared only with
  // the faces that already existed.
  const EqualFaces existing(solid, m);
  for (int k = 0; k <= m; ++k) {
    // Copying stops when the face table reaches its last index.
    if (solid.last_face >= engine::kFaceCapacity - 1) break;
    std::optional<kernel::FaceRecord> face = GetFaceMapped(t, solid, model, k);
    if (!face || existing.Find(*face) >= 0) continue;
    // Without attribute copy every copy takes faceColour; with it, a valid colour kept by the step
    // overrides the source colour, and otherwise the source colour stays.
    if (!options.attributeCopy) {
      face->colour = options.faceColour;
    } else if (stepColour < kernel::kColorCount) {
      face->colour = stepColour;
    }
    const int added = ++solid.last_face;
    solid.faces[static_cast<std::size_t>(added)] = *face;
    FacePlane(t, solid, model, added);
  }
  // The face to hide is hidden only after copying, so its own copy is still made.
  if (options.hideFace >= 0 && options.hideFace <= solid.last_face) {
    solid.faces[static_cast<std::size_t>(options.hideFace)].visible = 0;
  }
}

}  // namespace solid
