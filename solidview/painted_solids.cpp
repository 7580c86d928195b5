// The figure level of a window in space: faces painted farthest first, and the edge passes of the
// hidden-line modes, on the screen, the printer and the exports alike.
#include <algorithm>

#include "kernel/segment_clip.h"
#include "kernel/vector3.h"
#include "solidview/depth_keys.h"
#include "solidview/geom_q_win.h"

namespace solidview {

namespace {

using kernel::Point2;
using kernel::Point3;
using kernel::Real;

// Keys at or below this keep an element out of the painter's order.
constexpr Real kKeyTolerance = static_cast<Real>(1e-13);
// The caption's "press Q to quit".
constexpr int kStatusQuit = 1;
// Colour indices: the colour of lines, and white, which a PiCTeX file leaves unshaded (and
// printing takes as the background).
constexpr int kLineColour = 0;
constexpr int kWhite = 1;

constexpr view::LinePen kBlackSolid{view::InkColor::Value(0), 1, view::kLineSolid};
constexpr view::LinePen kBlackDotted{view::InkColor::Value(0), 1, view::kLineDot};

}  // namespace

// Returns the largest tag among the existing points, or 0 when none exists. The loop runs up to
// last_point itself. PaintDepthSorted hides back faces only while this stays at most 1.
int TGeomQWin::HighestPointTag() const {
  const engine::FigureTables& t = tables();
  int highest = 0;
  for (int i = 0; i <= t.last_point; ++i) {
    if (t.exists[i]) highest = std::max<int>(highest, t.attrs[static_cast<std::size_t>(i)].tag);
  }
  return highest;
}

// The trail dots are drawn before the base figure, so the figure paints over them. The highlight
// appears only on the screen. labelLayer filters labels through pointVisible just for the
// DrawLabels call here; it is then emptied and labelLayerSkip set back to 1, so other label
// drawing is not filtered.
void TGeomQWin::PaintAll(view::FigurePainter& painter) {
  // The trail of the temporarily traced points, with the same dots on the screen and every page.
  if (!history().steps.empty()) DrawMarkList(painter);
  TGeomPSWin::PaintAll(painter);
  if (highlightedElement >= 0 && !history().steps.empty() && PaintsTheScreen()) {
    DrawHighlightedElement(painter, highlightedElement);
  }
  // The labels of the points the observer does not see are left out (ComputePointVisibility).
  labelLayer = pointVisible;
  labelLayerSkip = 0;
  DrawLabels(painter, -1);
  labelLayer = {};
  labelLayerSkip = 1;
}

// The screen is being painted only when no export runs and neither the window's printing flag nor
// the mapping's is set.
bool TGeomQWin::PaintsTheScreen() const {
  return exports.running == view::ExportKind::None && qelWin.printing == 0 && !mapping.printing;
}

// Any new projection marks the occluder grid unbuilt and moves its stamp on, so answers cached
// under the old stamp (vertexSight_) are dropped. For a whole reprojection (i < 0) outside the
// spherical model, the trail dots are recomputed from their stored places in space, but only while
// trailPlaces_ stays parallel to trail.
void TGeomQWin::UpdateProjection(int i) {
  TGeomPSWin::UpdateProjection(i);
  occluders.built = false;
  ++occluders.stamp;
  // The dots of the trace stand where the view shows the places in space they mark.
  if (i < 0 && !model().Spherical && trailPlaces_.size() == trail.size()) {
    for (std::size_t k = 0; k < trail.size(); ++k) trail[k] = ProjectToView(trailPlaces_[k]);
  }
}

// trailPlaces_ runs parallel to trail. If their lengths differ, it is cleared, and placed is then
// true only when trail is empty too, so a trail that already has dots stops recording places.
// RefreshSight rebuilds the outlines and grid before PointSeen asks about each point. Only points
// inside the view that are seen add a dot.
void TGeomQWin::RecordTrailSample() {
  if (model().Spherical) {
    TGeomPSWin::RecordTrailSample();
    return;
  }
  if (trailPoints.empty()) return;
  // A trail changed from outside keeps its dots as they are.
  if (trailPlaces_.size() != trail.size()) trailPlaces_.clear();
  const bool placed = trailPlaces_.size() == trail.size();
  RefreshSight();
  const engine::FigureTables& t = tables();
  for (const std::int16_t i : trailPoints) {
    if (!t.PointExists(i)) continue;
    const auto k = static_cast<std::size_t>(i);
    if (!view::InView(mapping, t.xy[k]) || !PointSeen(i)) continue;
    trail.push_back(t.xy[k]);
    trailOwners.push_back(i);
    if (placed) trailPlaces_.push_back(t.xyz[k]);
  }
}

// The same mask that drops vanished dots compacts trailPlaces_ first, keeping it parallel to
// trail. With gone = {0,1,0}, places 0 and 2 are kept and the size becomes 2. The mask is skipped
// when the lengths already differ.
void TGeomQWin::DropTrailOfVanishedPoints() {
  const std::vector<std::uint8_t> gone = VanishedTrailDots();
  if (!gone.empty() && trailPlaces_.size() == gone.size()) {
    std::size_t kept = 0;
    for (std::size_t k = 0; k < gone.size(); ++k) {
      if (gone[k] == 0) trailPlaces_[kept++] = trailPlaces_[k];
    }
    trailPlaces_.resize(kept);
  }
  TGeomPSWin::DropTrailOfVanishedPoints();
}

// Clears the places with the trail so later samples start parallel again.
void TGeomQWin::FreeTrail() {
  TGeomPSWin::FreeTrail();
  trailPlaces_.clear();
}

// Paints nothing: it reprojects the face outlines and rebuilds the occluder grid that the
// visibility tests use.
void TGeomQWin::RefreshSight() { DrawAllFaces(); }

bool TGeomQWin::PointSeen(int i) { return IsVisible(tables().xyz[static_cast<std::size_t>(i)]); }

// Each face's pixel outline is projected into faceOutlines, then the grid is built from those
// outlines and the face planes. This must follow the projection and come before any IsVisible
// query, or the grid describes another view.
void TGeomQWin::DrawAllFaces() {
  const engine::SolidTables& s = solid();
  faceOutlines.Reserve(static_cast<std::size_t>(s.last_face + 1));
  for (int face = 0; face <= s.last_face; ++face) ProjectFacePolygon(tables(), s, frame, mapping, face, faceOutlines);
  BuildOccluderGrid(tables(), s, faceOutlines, modelTables.face_planes, frame, mapping, occluders);
}

// pointVisible only grows, never shrinks. Every point counts as visible when hidden lines are
// shown, or when labels are wanted in a dotted mode, so no label is dropped then.
void TGeomQWin::ComputePointVisibility() {
  const engine::FigureTables& t = tables();
  pointVisible.resize(std::max<std::size_t>(pointVisible.size(), static_cast<std::size_t>(t.last_point + 1)));
  const int mode = display.displayMode;
  const bool all = mode == kShowHiddenLines ||
                   (display.labelsInDottedMode && (mode == kDotHiddenLines || mode == kPaintedAndDotted));
  for (int i = 0; i <= t.last_point; ++i) pointVisible[static_cast<std::size_t>(i)] = all || IsPointVisible(t.xyz[i]);
}

// Faces that are not visible, or whose outline has fewer than three corners, are skipped. The
// brush is opaque unless the face is transparent. The pen is black when outlines are on and the
// face colour otherwise. On the screen the fill uses the exact pixel outline the grid was built
// from; printers and exports recompute the outline in view coordinates.
void TGeomQWin::DrawFace(view::FigurePainter& painter, int face) {
  const kernel::FaceRecord& record = solid().faces[static_cast<std::size_t>(face)];
  const auto f = static_cast<std::size_t>(face);
  if (!record.visible || f >= faceOutlines.counts.size() || faceOutlines.counts[f] < 3) return;
  const view::InkColor colour = view::InkColor::Index(record.colour);
  painter.SetBrush({record.transparent == 0, colour, 0});
  painter.SetPen({display.outlinesOn ? view::InkColor::Value(0) : colour, record.style.a, view::kLineSolid});
  if (painter.ClipsToView()) {
    // The screen: the pixel outline the projection gave.
    outline_.clear();
    for (int k = 0; k < faceOutlines.counts[f]; ++k) {
      const kernel::IntPoint2& pixel = faceOutlines.pixels[f][static_cast<std::size_t>(k)];
      outline_.push_back(view::PixelToWorld(mapping, {pixel.x, pixel.y}));
    }
  } else {
    FaceViewOutline(tables(), solid(), mapping, face, outline_);
    if (outline_.size() < 3) return;
  }
  painter.Region(outline_, "face", false);
}

// Keys cover the faces first and then the elements. For example, with 3 faces and 2 elements, n is
// 5 and index 3 is element 0. Sorting in falling key order paints the farthest first. With a
// single item no sort is needed, since order_ already holds 0. PiCTeX cannot fill opaquely, so it
// takes the edge-and-shading path instead.
void TGeomQWin::PaintDepthSorted(view::FigurePainter& painter) {
  const engine::SolidTables& s = solid();
  const int faces = s.last_face + 1;
  const int n = faces + s.last_surface + 1;
  if (n <= 0) return;
  if (Exporting(view::ExportKind::PiCTeX)) {
    // No opaque fills in TeX: the edges with their hidden parts, and the faces shaded.
    DrawEdgesHidden(painter);
    TeXShadeFaces(painter);
    TeXShadeSurfaces(painter);
    return;
  }
  painter.Save();
  keys_.assign(static_cast<std::size_t>(n), 0);
  centroids_.assign(static_cast<std::size_t>(std::max(faces, 0)), Point3{});
  order_.assign(static_cast<std::size_t>(n), 0);
  DepthKeys(tables(), s, observer, keys_, centroids_);
  if (n >= 2) {
    kernel::InitSortKeys(sortKeys_, keys_, kernel::kSortDescending);
    kernel::HeapSortIndices(sortKeys_, order_);
  }
  // One solid and nothing curved: a face whose centroid is hidden is a back face of a convex
  // solid and is not drawn at all.
  const bool backFacesHidden = convexityAssumed && s.last_surface < 0 && HighestPointTag() <= 1;
  // The curved elements fill their outlines here; their lines come after the mode passes.
  fillPass = 1;
  for (const std::uint32_t k : order_) {
    // A key at or below the tolerance keeps the item out of the painting entirely.
    if (!(keys_[k] > kKeyTolerance)) continue;
    if (static_cast<int>(k) >= faces) {
      const kernel::SurfaceRecord& surface = s.surfaces[k - static_cast<std::size_t>(faces)];
      if (surface.active) DrawSurface(painter, static_cast<int>(k) - faces);
    } else if (!backFacesHidden || IsPointVisible(centroids_[k])) {
      DrawFace(painter, static_cast<int>(k));
    }
  }
  fillPass = 0;
  painter.Restore();
}

// The edge list is rebuilt, and the vertex sight cache is restarted under the grid's current
// stamp. convexityAssumed is cleared for this pass and restored afterwards. Each edge is drawn
// solid where seen and dotted where hidden, in black by value rather than by colour index.
void TGeomQWin::DrawEdgesHiddenDotted(view::FigurePainter& painter) {
  const int last = solid::BuildEdgeList(solid(), modelTables, edgeScratch_);
  const std::uint8_t convexity = convexityAssumed;
  convexityAssumed = 0;
  painter.Save();
  const engine::FigureTables& t = tables();
  vertexSight_.Start(t.last_point, occluders.stamp);
  for (int e = 0; e <= last; ++e) {
    const solid::EdgeRecord& edge = modelTables.edges[static_cast<std::size_t>(e)];
    DrawEdgeSegmentHidden(painter, edge.a, edge.b, t.xyz[edge.a], t.xyz[edge.b], kBlackSolid, kBlackDotted);
  }
  painter.Restore();
  convexityAssumed = convexity;
}

// The quit prompt appears, and the key is polled after each edge, only when no long operation is
// already running. The stop key leaves the remaining edges undrawn, but the axes are still drawn.
// The caption is restored unless the window was destroyed meanwhile.
void TGeomQWin::DrawEdgesHidden(view::FigurePainter& painter) {
  if (solid().last_face < 0) return;
  const int last = solid::BuildEdgeList(solid(), modelTables, edgeScratch_);
  const bool announce = !LongOperationRunning();
  if (announce) CaptionStatus(kStatusQuit);
  const view::LinePen solidPen{view::InkColor::Index(kLineColour), 1, view::kLineSolid};
  const view::LinePen dottedPen{view::InkColor::Index(kLineColour), 1, view::kLineDot};
  painter.Save();
  const engine::FigureTables& t = tables();
  vertexSight_.Start(t.last_point, occluders.stamp);
  for (int e = 0; e <= last; ++e) {
    const solid::EdgeRecord& edge = modelTables.edges[static_cast<std::size_t>(e)];
    DrawEdgeSegmentHidden(painter, edge.a, edge.b, t.xyz[edge.a], t.xyz[edge.b], solidPen, dottedPen);
    if (announce && PollKey() == shell::kStopKey) break;
  }
  painter.Restore();
  DrawSpaceAxes(painter);
  if (announce && !IsDestroyed()) UpdateCaption(false);
}

// Edges are sorted farthest first. Each is drawn as a wide halo in the background colour (white
// when printing) and then as the edge itself, so a nearer edge's halo cuts through farther edges
// where they cross. PiCTeX gets plain segments without halos.
void TGeomQWin::DrawEdgesHaloed(view::FigurePainter& painter) {
  const int last = solid::BuildEdgeList(solid(), modelTables, edgeScratch_);
  if (last < 0) return;
  const auto n = static_cast<std::size_t>(last + 1);
  keys_.assign(n, 0);
  order_.assign(n, 0);
  EdgeDepthKeys(tables(), modelTables, observer, keys_);
  kernel::InitSortKeys(sortKeys_, keys_, kernel::kSortDescending);
  kernel::HeapSortIndices(sortKeys_, order_);
  const bool printing = mapping.printing;
  const view::InkColor background =
      printing ? view::InkColor::Index(kWhite) : view::InkColor::Value(Color(preWin.roles[0]));
  const view::LinePen haloPen{background, haloWidth, view::kLineSolid};
  const view::LinePen edgePen{view::InkColor::Index(kLineColour), 1, view::kLineSolid};
  const bool pictex = Exporting(view::ExportKind::PiCTeX);
  painter.Save();
  const engine::FigureTables& t = tables();
  for (const std::uint32_t e : order_) {
    if (pictex) {
      const solid::EdgeRecord& edge = modelTables.edges[e];
      DrawSegment3D(painter, t.xyz[edge.a], t.xyz[edge.b], edgePen, false);
    } else {
      DrawHaloEdge(painter, static_cast<int>(e), haloPen, edgePen);
    }
  }
  painter.Restore();
}

// When printing, the ends are projected afresh from their places in space instead of taken from
// the stored view points. An end outside the view is clipped to the box widened by a tenth of a
// pixel, and nothing is drawn when the segment lies wholly outside it.
void TGeomQWin::DrawHaloEdge(view::FigurePainter& painter, int edge, const view::LinePen& haloPen,
                             const view::LinePen& edgePen) {
  const engine::FigureTables& t = tables();
  const solid::EdgeRecord& record = modelTables.edges[static_cast<std::size_t>(edge)];
  Point2 p = mapping.printing ? ProjectToView(t.xyz[record.a]) : t.xy[record.a];
  Point2 q = mapping.printing ? ProjectToView(t.xyz[record.b]) : t.xy[record.b];
  if (!view::InView(mapping, p) || !view::InView(mapping, q)) {
    const kernel::Box2& box = mapping.box;
    const Real mx = mapping.unitsPerPixelX / 10;
    const Real my = mapping.unitsPerPixelY / 10;
    if (!kernel::ClipSegment(box.xmin - mx, box.xmax + mx, box.ymin - my, box.ymax + my, p, q, false)) return;
  }
  painter.SetPen(haloPen);
  painter.Segment(p, q, false);
  painter.SetPen(edgePen);
  painter.Segment(p, q, false);
}

// Only visible, non-white, opaque faces are shaded, and only when all their corners (at most the
// face capacity, and at least three) are visible and inside the view. The pen draws no line, so
// only the fill appears.
void TGeomQWin::TeXShadeFaces(view::FigurePainter& painter) {
  const engine::FigureTables& t = tables();
  const engine::SolidTables& s = solid();
  painter.Save();
  painter.SetPen({view::InkColor::Index(kLineColour), 0, view::kLineNone});
  for (int face = 0; face <= s.last_face; ++face) {
    const kernel::FaceRecord& record = s.faces[static_cast<std::size_t>(face)];
    if (!record.visible || record.colour == kWhite || record.transparent) continue;
    const int count = std::min<int>(record.count, kernel::kFaceVertexCapacity);
    outline_.clear();
    bool shaded = count >= 3;
    for (int k = 0; k < count && shaded; ++k) {
      const std::uint16_t v = record.vertices[static_cast<std::size_t>(k)];
      shaded = v < pointVisible.size() && pointVisible[v] && view::InView(mapping, t.xy[v]);
      outline_.push_back(t.xy[v]);
    }
    if (!shaded) continue;
    painter.SetBrush({true, view::InkColor::Index(record.colour), 0});
    painter.Region(outline_, "face", false);
  }
  painter.Restore();
}

// fillPass is forced to 1 so DrawSurface fills each active non-white element, then set back to its
// former value.
void TGeomQWin::TeXShadeSurfaces(view::FigurePainter& painter) {
  const engine::SolidTables& s = solid();
  const std::uint8_t filling = fillPass;
  fillPass = 1;
  for (int i = 0; i <= s.last_surface; ++i) {
    const kernel::SurfaceRecord& record = s.surfaces[static_cast<std::size_t>(i)];
    if (record.active && record.colour != kWhite) DrawSurface(painter, i);
  }
  fillPass = filling;
}

}  // namespace solidview
