// Point markers and the picture frame on a device context.

#include "kernel/number_text.h"
#include "view/dc_figure_painter.h"
#include "view/marker_shapes.h"

namespace view {

using platform::PointI;

// When printing, the marker size is scaled by the rules' print factor and rounded, so a size of 3
// with a print factor of 2 becomes 6; on screen the size is used as given.
void DcFigurePainter::DoMarker(const MarkerPlace& at, std::uint32_t style, int size) {
  const int r = mapping().printing ? kernel::RoundLD(size * rules().printFactor) : size;
  const MarkerShape shape = MarkerShapeAt(at.pixel, style, r);
  platform::DC& dc = this->dc();
  // Sync runs before the device is drawn on, so whatever it brings to the device context is in
  // place for every shape kind below.
  Sync();
  switch (shape.kind) {
    case MarkerShape::Kind::Square:
      if (r == 0) {
        // A square of one pixel (the device draws no frame for a rectangle that small).
        const FillBrush& brush = state().brush;
        // A visible pen gives the pixel the pen colour; otherwise a filled brush gives it the fill
        // colour; with neither, nothing is drawn. Both colours pass through the printing flag.
        if (state().pen.style != kLineNone)
          dc.SetPixel(at.pixel, platform::Color::FromColorRef(PenColorOf(rules(), mapping().printing, state().pen.color)));
        else if (brush.filled)
          dc.SetPixel(at.pixel, platform::Color::FromColorRef(FillColorOf(rules(), mapping().printing, brush.color)));
      } else {
        dc.Rectangle(shape.box);
      }
      break;
    case MarkerShape::Kind::Disk: dc.Ellipse(shape.box); break;
    case MarkerShape::Kind::Triangle: dc.Polygon(shape.corners); break;
    case MarkerShape::Kind::Strokes:
      // Only the first strokeCount entries of strokes are drawn, each as its own MoveTo and LineTo
      // pair.
      for (int k = 0; k < shape.strokeCount; ++k) {
        dc.MoveTo(shape.strokes[k].from);
        dc.LineTo(shape.strokes[k].to);
      }
      break;
    case MarkerShape::Kind::None: break;
  }
}

void DcFigurePainter::DoMarkerKeepingStamp(const MarkerPlace& at, std::uint32_t style, int size,
                                           MarkerStamp& stamp) {
  // The stamp is cleared first, so every early return leaves an empty stamp, which
  // FigurePainter::Marker never reuses.
  stamp = {};
  // Same scaling as DoMarker, so the shape kind is tested at the size that would be drawn.
  const int r = mapping().printing ? kernel::RoundLD(size * rules().printFactor) : size;
  const MarkerShape shape = MarkerShapeAt(at.pixel, style, r);
  if (shape.kind != MarkerShape::Kind::Disk) {
    // DoMarker gets the unscaled size because it scales the size itself.
    DoMarker(at, style, size);
    return;
  }
  Sync();
  dc().Ellipse(shape.box, stamp.shape);
  if (stamp.shape.Empty()) return;
  stamp.style = style;
  stamp.size = size;
  stamp.pen = state().pen;
  stamp.brush = state().brush;
  // The corner is the box's top-left relative to the marker pixel: a box at left 97 and top 47
  // around pixel (100,50) gives (-3,-3), which DoPutMarkerStamp adds back at the next place.
  stamp.corner = {shape.box.left - at.pixel.x, shape.box.top - at.pixel.y};
}

bool DcFigurePainter::DoPutMarkerStamp(const MarkerPlace& at, MarkerStamp& stamp) {
  Sync();
  // A false result makes FigurePainter::Marker draw the marker anew and take a fresh stamp.
  return dc().PutShapeStamp({at.pixel.x + stamp.corner.x, at.pixel.y + stamp.corner.y}, stamp.shape);
}

void DcFigurePainter::DoPictureFrame(std::span<const kernel::Point2> /*corners*/) {
  // The frame of the picture itself: a black line along the client area's edge.
  const PointI o = rules().frameOrigin;
  const int w = mapping().width;
  const int h = mapping().height;
  platform::DC& dc = this->dc();
  // The pen is one wider than framePenWidth; the previous pen is kept and selected again at the
  // end.
  const platform::Pen previous = dc.SelectPen({platform::PenStyle::Solid, rules().framePenWidth + 1, platform::kBlack});
  dc.MoveTo(o);
  dc.LineTo({o.x + w, o.y});
  // Each side starts with its own MoveTo. The right and bottom sides run along w - 1 and h - 1,
  // the last column and row of the area: with origin (0,0) and width 200, the right side runs
  // along x 199.
  dc.MoveTo({o.x + w - 1, o.y});
  dc.LineTo({o.x + w - 1, o.y + h});
  dc.MoveTo({o.x + w - 1, o.y + h - 1});
  dc.LineTo({o.x, o.y + h - 1});
  dc.MoveTo({o.x, o.y + h - 1});
  dc.LineTo(o);
  dc.SelectPen(previous);
}

}  // namespace view
