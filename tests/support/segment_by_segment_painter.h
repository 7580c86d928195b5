#pragma once
// The reference of the picture tests: a device painter that hands every drawn segment of a flagged
// polyline to the device on its own, as the painter did before it drew the visible runs as lines.

#include <cstdint>
#include <span>

#include "kernel/real.h"
#include "view/dc_figure_painter.h"

class SegmentBySegmentPainter final : public view::DcFigurePainter {
 public:
  using DcFigurePainter::DcFigurePainter;

 private:
  void DoFlaggedPolyline(std::span<const kernel::Point2> points, std::span<const std::uint8_t> flags,
                         int mode) override {
    view::FigurePainter::DoFlaggedPolyline(points, flags, mode);
  }
  // Nor is a curve handed over as the pixels of its points.
  bool DoJoinsSegmentsExactly(const view::LinePen& /*pen*/) const override { return false; }
};
