/*
 * Paints a Penrose tiling layer by layer through a FigurePainter, so one routine serves every
 * output target. DrawTilingLayers runs the fill, curve, Ammann bar and edge passes in that order.
 * The fill, curve and edge passes are limited to tiles 0 .. lastTile clamped to the tiling. Each
 * pass saves and restores the painter around its own pen and brush, so the passes do not leak
 * state into each other. TileAtPoint hit-tests tile quadrilaterals with a slack border, and
 * FitTilingView derives a view centre and half extents from the box of the vertices.
 */
#include "special/penrose_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/windows/fill_win.h"
#include "kernel/export_polygon_clip.h"
#include "kernel/segment_clip.h"
#include "kernel/vector2.h"

namespace special {

using kernel::Point2;
using kernel::Real;

namespace {

// Radians per degree, used to turn the curve sweeps into the radians the arc routines take.
constexpr Real kDegree = std::numbers::pi_v<Real> / 180;
// A pen drawing no line, so tile fills get no outline of their own.
const view::LinePen kNoPen{view::InkColor::Index(0), 1, view::kLineNone};

// The last tile drawn, or -1 for none.
int LastDrawn(const PenroseTiling& tiling, int lastTile) { return std::min<int>(lastTile, tiling.LastTile()); }

// The tile's four corners in its table order c0 .. c3.
std::array<Point2, 4> Corners(const PenroseTiling& tiling, const PenroseTile& tile) {
  return {tiling.vertices[tile.c[0]], tiling.vertices[tile.c[1]], tiling.vertices[tile.c[2]],
          tiling.vertices[tile.c[3]]};
}

// Returns b·p + a·q; with a + b = 1 this is the point a of the way from p to q.
Point2 Between(Real b, const Point2& p, Real a, const Point2& q) { return b * p + a * q; }

// Distance from p to the segment ab.
Real SegmentDistance(const Point2& p, const Point2& a, const Point2& b) {
  const Point2 ab = b - a;
  const Real len2 = kernel::Dot2(ab, ab);
  // Projection parameter of p onto ab, clamped below so the foot stays on the segment; a
  // zero-length segment measures to a.
  Real t = len2 > 0 ? kernel::Dot2(p - a, ab) / len2 : 0;
  t = std::clamp<Real>(t, 0, 1);
  return kernel::Dist2(p, a + t * ab);
}

}  // namespace

view::InkColor TileFillColor(std::uint16_t colorMode, int color, std::span<const kernel::ColorRef> greys) {
  // White mode ignores the tile's colour index.
  if (colorMode == kWhiteTiles) return view::InkColor::Value(kernel::kWhiteRef);
  if (colorMode == kGreyTiles) {
    if (greys.empty()) return view::InkColor::Value(kernel::kWhiteRef);
    // An index outside the grey table takes entry 0, e.g. colour 20 with 16 greys takes greys[0].
    const std::size_t i = color >= 0 && static_cast<std::size_t>(color) < greys.size() ? color : 0;
    return view::InkColor::Value(greys[i]);
  }
  // Full colour uses the tile's colour as a palette index.
  return view::InkColor::Index(color);
}

void DrawTilingLayers(view::FigurePainter& painter, const PenroseDrawing& drawing, int lastTile) {
  // With no tile, or lastTile below 0, nothing is drawn at all, not even the bars.
  if (LastDrawn(drawing.tiling, lastTile) < 0) return;
  FillAllTiles(painter, drawing, lastTile);
  DrawCurves(painter, drawing, lastTile);
  DrawAmmannBars(painter, drawing);
  DrawTileEdges(painter, drawing, lastTile);
}

void FillAllTiles(view::FigurePainter& painter, const PenroseDrawing& drawing, int lastTile) {
  if (drawing.display.hideTiles || !drawing.tileFills) return;
  const PenroseTiling& tiling = drawing.tiling;
  const int last = LastDrawn(tiling, lastTile);
  // When the painter does not clip to the view itself, each fill is clipped here to FillClipBox.
  const bool clip = !painter.ClipsToView();
  const kernel::Box2 clipBox = engine::FillClipBox(painter.mapping());
  std::vector<Point2> clipped;
  painter.Save();
  painter.SetPen(kNoPen);
  // SetBrush is called only when a tile's fill differs from the previous one, so runs of equal
  // colour share one brush.
  view::FillBrush brush{true, view::InkColor::Index(-2), 0};
  for (int i = 0; i <= last; ++i) {
    const PenroseTile& tile = tiling.tiles[i];
    const view::InkColor fillColor = TileFillColor(drawing.display.colorMode, tile.color, drawing.greys);
    if (!(fillColor == brush.color)) {
      brush.color = fillColor;
      painter.SetBrush(brush);
    }
    const std::array<Point2, 4> quad = Corners(tiling, tile);
    if (!clip) {
      painter.Region(quad, "polygon", false);
      continue;
    }
    // A clipped polygon with fewer than 3 points lies outside the box and is skipped.
    kernel::ClipPolygonToBox(quad, clipBox, clipped);
    if (clipped.size() >= 3) painter.Region(clipped, "polygon", false);
  }
  painter.Restore();
}

void DrawCurves(view::FigurePainter& painter, const PenroseDrawing& drawing, int lastTile) {
  if (!drawing.display.curves) return;
  const PenroseTiling& tiling = drawing.tiling;
  const int last = LastDrawn(tiling, lastTile);
  const Real phi = Phi();
  const view::LinePen pen1{view::InkColor::Index(drawing.display.curve1Color), 1, view::kLineSolid};
  const view::LinePen pen2{view::InkColor::Index(drawing.display.curve2Color), 1, view::kLineSolid};
  // Converts the sweep from degrees and uses the drawing's own arc drawer when set, else the
  // painter's arc in the given pen.
  const auto arc = [&](const Point2& centre, const Point2& start, Real degrees, const view::LinePen& pen) {
    if (drawing.arc) {
      drawing.arc(centre, start, degrees * kDegree, pen);
      return;
    }
    painter.Save();
    painter.SetPen(pen);
    painter.Arc(centre, start, degrees * kDegree);
    painter.Restore();
  };
  painter.Save();
  // An empty brush keeps the arcs unfilled.
  painter.SetBrush({});
  for (int i = 0; i <= last; ++i) {
    const PenroseTile& tile = tiling.tiles[i];
    const std::array<Point2, 4> c = Corners(tiling, tile);
    // t is 1 for type 1 tiles and 0 for every other type; it selects corners and sweeps below.
    const int t = tile.type == 1 ? 1 : 0;
    if (tiling.mode == 0) {
      // Kites and darts: the start divides side c1 c[2t] at 2 − φ ≈ 0.382 from c1, and the first
      // arc sweeps 144 degrees for t = 0 or 216 for t = 1.
      const Real a = 2 - phi;
      const Real b = phi - 1;
      // The first arc turns about the kite's 144-degree corner or the dart's reflex corner (corner
      // t of the tile tables), from the point that divides the side c1 c[2t].
      arc(c[t], Between(b, c[1], a, c[2 * t]), (t + 2) * 72, pen1);
      // The second arc turns 72 degrees about c[2 + t], from the point 0.382 of the way from c3 to
      // c[2 − 2t].
      arc(c[2 + t], Between(b, c[3], a, c[2 - 2 * t]), 72, pen2);
    } else {
      // Rhombs: a = (φ − 1)/2 ≈ 0.309, so both arcs start 0.309 along a side and sweep 72 degrees
      // for t = 0 or 144 for t = 1.
      const Real a = (phi - 1) / 2;
      const Real b = 1 - a;
      arc(c[0], Between(b, c[0], a, c[1]), (t + 1) * 72, pen1);
      arc(c[2], Between(b, c[3 - t], a, c[2 + t]), (t + 1) * 72, pen2);
    }
  }
  painter.Restore();
}

std::optional<std::array<Point2, 2>> BarChord(const PenroseTiling& tiling, int family, Real position,
                                              const view::ViewMapping& mapping) {
  // Bars of family f are lines perpendicular to unitDirs[2f + 1] at signed distance position along
  // it; p and q are two points on that line.
  const Point2& d = tiling.unitDirs[2 * family + 1];
  Point2 p = position * d;
  Point2 q = p + Point2{-d.y, d.x};
  const kernel::Box2& box = mapping.box;
  const Real ux = std::fabs(mapping.unitsPerPixelX);
  const Real uy = std::fabs(mapping.unitsPerPixelY);
  // The view box is shrunk by one unit-pixel in each axis before clipping; a bar that misses it
  // yields no chord.
  if (!kernel::ClipSegment(box.xmin + ux, box.xmax - ux, box.ymin + uy, box.ymax - uy, p, q, true))
    return std::nullopt;
  return std::array<Point2, 2>{p, q};
}

void DrawAmmannBars(view::FigurePainter& painter, const PenroseDrawing& drawing) {
  const PenroseDisplay& display = drawing.display;
  painter.Save();
  painter.SetPen({view::InkColor::Index(display.barsColor), 1, display.dottedBars ? view::kLineDot : view::kLineSolid});
  // Each of the five families is drawn only when its flag is set.
  for (int f = 0; f < 5; ++f) {
    if (!display.ammannFamily[f]) continue;
    // The bars come from the tiling's lists whatever lastTile is.
    for (const Real position : drawing.tiling.bars[f]) {
      const auto chord = BarChord(drawing.tiling, f, position, painter.mapping());
      if (chord) painter.Segment((*chord)[0], (*chord)[1], false);
    }
  }
  painter.Restore();
}

void DrawTileEdges(view::FigurePainter& painter, const PenroseDrawing& drawing, int lastTile) {
  if (drawing.display.hideTiles) return;
  const PenroseTiling& tiling = drawing.tiling;
  const int last = LastDrawn(tiling, lastTile);
  if (last < 0) return;
  // A tile's last-edge entry bounds the edges made up to that tile, here clamped to the edge
  // table.
  const int lastEdge = std::min<int>(tiling.tileLastEdge[last], tiling.LastEdge());
  painter.Save();
  painter.SetPen({view::InkColor::Index(0), 1, view::kLineSolid});
  for (int e = 0; e <= lastEdge; ++e) {
    const PenroseEdge& edge = tiling.edges[e];
    // Cut to the view: an edge reaching out of it keeps its direction.
    painter.Segment(tiling.vertices[edge.from], tiling.vertices[edge.to], true);
  }
  painter.Restore();
}

std::int16_t TileAtPoint(const PenroseTiling& tiling, const Point2& point, Real slack) {
  // Tiles are tested in index order, so where several cover the point the lowest index wins.
  for (int i = 0; i < tiling.TileCount(); ++i) {
    const std::array<Point2, 4> c = Corners(tiling, tiling.tiles[i]);
    bool inside = false;
    // Even-odd ray cast towards +x: each side straddling point.y whose crossing lies right of the
    // point flips inside. Straddling guarantees b.y ≠ a.y, so the division is defined.
    for (int k = 0, j = 3; k < 4; j = k++) {
      const Point2& a = c[k];
      const Point2& b = c[j];
      if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
        inside = !inside;
    }
    // A point outside the quadrilateral still hits when within slack of any side, e.g. 0.03 beyond
    // an edge with slack 0.05.
    if (!inside)
      for (int k = 0; k < 4 && !inside; ++k) inside = SegmentDistance(point, c[k], c[(k + 1) % 4]) <= slack;
    if (inside) return static_cast<std::int16_t>(i);
  }
  return -1;
}

std::optional<PenroseFit> FitTilingView(const PenroseTiling& tiling, bool keep, const kernel::Box2& current) {
  if (tiling.vertices.empty()) return std::nullopt;
  // Without keep the box starts at the origin, so (0, 0) is always inside it.
  Point2 lo{0, 0};
  Point2 hi{0, 0};
  if (keep) {
    lo = {current.xmin, current.ymin};
    hi = {current.xmax, current.ymax};
  }
  bool widened = false;
  // ExtendBox2 is evaluated before the ||, so it runs for every vertex while widened records
  // whether any vertex grew the box.
  for (const Point2& v : tiling.vertices) widened = kernel::ExtendBox2(lo, v, hi) || widened;
  PenroseFit fit;
  fit.centre = kernel::Midpoint2(lo, hi);
  Real factor = widened ? static_cast<Real>(0.6) : static_cast<Real>(0.5);
  if (!keep) {
    const Real margin = static_cast<Real>(0.1);
    // Growing the box 0.1 each way about its centre gives a flat box some extent, e.g. (0,0)–(1,0)
    // becomes y from −0.1 to 0.1, with half height 0.65 · 0.2 = 0.13.
    for (const Point2 off : {Point2{margin, 0}, Point2{-margin, 0}, Point2{0, margin}, Point2{0, -margin}})
      kernel::ExtendBox2(lo, fit.centre + off, hi);
    fit.centre = kernel::Midpoint2(lo, hi);
    factor = static_cast<Real>(0.65);
  }
  fit.halfWidth = factor * (hi.x - lo.x);
  fit.halfHeight = factor * (hi.y - lo.y);
  return fit;
}

}  // namespace special
