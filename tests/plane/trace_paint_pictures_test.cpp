// A traced path paints the very pixels of the reference paint (support/segment_by_segment_painter.h),
// which hands each of its segments to the device on its own: thin and wide pens, a path leaving
// the view and coming back.
#include <gtest/gtest.h>

#include <memory>

#include "kernel/fill_trace_records.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "plane_window.h"
#include "support/segment_by_segment_painter.h"
#include "view/dc_figure_painter.h"

namespace {

TEST(TracePaintPictures, ATracedPathPaintsTheReferencePixels) {
  plane_test::PlaneWindow w(0);
  // A point following slider 0 along a parabola that leaves the view at both ends.
  ASSERT_EQ(w.Step(122, {}, {"40*#-20", "60*(#-0.5)*(#-0.5)-5"}), 0);
  const int traced = w.tables().last_point;
  const int width = w.mapping.width;
  const int height = w.mapping.height;
  for (const int thickness : {1, 3}) {
    kernel::TraceRecord record;
    kernel::InitTraceRecord(record, 1, 1, 0, static_cast<std::uint16_t>(traced), 0, 1, 300, 4, 0);
    record.high11 = static_cast<std::uint16_t>(thickness);
    platform::Bitmap painted(width, height);
    platform::Bitmap reference(width, height);
    {
      const std::unique_ptr<platform::DC> dc = painted.CreateDC();
      view::DcFigurePainter painter(*dc, w.mapping, w.DcRules());
      w.DrawTracing(painter, record);
    }
    {
      const std::unique_ptr<platform::DC> dc = reference.CreateDC();
      SegmentBySegmentPainter painter(*dc, w.mapping, w.DcRules());
      w.DrawTracing(painter, record);
    }
    int drawn = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        ASSERT_EQ(painted.GetPixel(x, y), reference.GetPixel(x, y)) << thickness << " at " << x << "," << y;
        drawn += painted.GetPixel(x, y) != platform::kWhite ? 1 : 0;
      }
    }
    EXPECT_GT(drawn, 200) << thickness;
  }
}

}  // namespace
