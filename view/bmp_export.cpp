/*
 * Exports the window's picture as BMP files, one painter per frame. AskOptions opens the settings
 * dialog only in animation mode and sets the run's frame count. BmpPainter fills a bitmap the size
 * of the client area with the window's background, then sends every drawing primitive through a
 * RasterPainter, which opens up the protected calls of the device-context painter. EndPicture
 * encodes the bitmap as BMP and writes it to the output. If the bitmap is empty, nothing is drawn
 * or written.
 */
#include "view/bmp_export.h"

#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/modal_responder.h"
#include "resources/resource_library.h"
#include "view/dc_figure_painter.h"
#include "view/export_settings_dlg.h"
#include "view/qel_wing.h"

namespace view {

namespace {

constexpr int kBitmapFilterString = 19;  // "Bitmap files|*.bmp"
constexpr int kBmpSavedString = 90;      // "BMP file saved"

// The device-context painter with its primitives open to the frame painter that drives it.
class RasterPainter : public DcFigurePainter {
 public:
  using DcFigurePainter::DcFigurePainter;
  using DcFigurePainter::DoArc;
  using DcFigurePainter::DoCircle;
  using DcFigurePainter::DoMarker;
  using DcFigurePainter::DoPictureFrame;
  using DcFigurePainter::DoPixelCircle;
  using DcFigurePainter::DoPixelRectangle;
  using DcFigurePainter::DoPixelSegment;
  using DcFigurePainter::DoPolygon;
  using DcFigurePainter::DoPolyline;
  using DcFigurePainter::DoRectangle;
  using DcFigurePainter::DoSegment;
  using DcFigurePainter::DoText;
  using DcFigurePainter::DoTextExtent;
};

// One frame file: the picture is drawn on a bitmap of the client area and written when it ends.
class BmpPainter : public ExportPainter {
 public:
  // The order is bitmap, then DC, then background, then the raster painter built on that DC with
  // the window's mapping and DcRules.
  BmpPainter(TQELWing& window, ExportOutput& output)
      : ExportPainter(window.mapping, output), picture_(window.preWin.width, window.preWin.height) {
    // An empty bitmap leaves dc_ and raster_ null. Every Do call then draws nothing, DoSegment
    // returns false and text extents fall back.
    if (picture_.IsEmpty()) return;
    dc_ = picture_.CreateDC();
    window.PaintBackground(*dc_);
    raster_ = std::make_unique<RasterPainter>(*dc_, window.mapping, window.DcRules());
  }
  ~BmpPainter() override {
    // raster_ is released before the DC it was built on.
    raster_.reset();
    dc_.reset();
  }

  // The bitmap takes what only a device shows, as the screen does: pasted pictures, rays.
  platform::DC* Device() override { return dc_.get(); }

  void EndPicture() override {
    // Painter and DC are released before the bitmap is encoded. Any later draw call on this
    // painter then does nothing.
    raster_.reset();
    dc_.reset();
    if (picture_.IsEmpty()) return;  // nothing is written: the frame fails
    const kernel::Bytes bytes = picture_.ToBmp();
    Write({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  }

 protected:
  // The frame painter's pen, brush and text style are copied into the raster on every state
  // change, so both draw alike.
  void DoStateChanged() override {
    if (!raster_) return;
    raster_->SetPen(state().pen);
    raster_->SetBrush(state().brush);
    raster_->SetTextStyle(state().text);
  }
  bool DoSegment(const kernel::Point2& p, const kernel::Point2& q, bool clip) override {
    return raster_ && raster_->DoSegment(p, q, clip);
  }
  void DoPixelSegment(platform::PointI a, platform::PointI b) override {
    if (raster_) raster_->DoPixelSegment(a, b);
  }
  void DoPolyline(std::span<const kernel::Point2> points) override {
    if (raster_) raster_->DoPolyline(points);
  }
  void DoArc(const kernel::Point2& centre, const kernel::Point2& start, kernel::Real sweep) override {
    if (raster_) raster_->DoArc(centre, start, sweep);
  }
  void DoCircle(const kernel::Point2& centre, kernel::Real radius) override {
    if (raster_) raster_->DoCircle(centre, radius);
  }
  void DoPixelCircle(platform::PointI centre, int radius) override {
    if (raster_) raster_->DoPixelCircle(centre, radius);
  }
  void DoPolygon(std::span<const kernel::Point2> points) override {
    if (raster_) raster_->DoPolygon(points);
  }
  void DoRectangle(const kernel::Point2& topLeft, const kernel::Point2& bottomRight) override {
    if (raster_) raster_->DoRectangle(topLeft, bottomRight);
  }
  void DoPixelRectangle(const platform::Rect& rect) override {
    if (raster_) raster_->DoPixelRectangle(rect);
  }
  void DoMarker(const MarkerPlace& at, std::uint32_t style, int size) override {
    if (raster_) raster_->DoMarker(at, style, size);
  }
  void DoPictureFrame(std::span<const kernel::Point2> corners) override {
    if (raster_) raster_->DoPictureFrame(corners);
  }
  void DoText(platform::PointI anchor, std::string_view text, int h, int v,
              std::optional<kernel::ColorRef> background) override {
    if (raster_) raster_->DoText(anchor, text, h, v, background);
  }
  platform::SizeI DoTextExtent(std::string_view text) override {
    // Without a raster, text is measured by ExportPainter's own measure.
    return raster_ ? raster_->DoTextExtent(text) : ExportPainter::DoTextExtent(text);
  }

 private:
  platform::Bitmap picture_;
  std::unique_ptr<platform::DC> dc_;
  std::unique_ptr<RasterPainter> raster_;
};

}  // namespace

std::string BmpExport::Filters() const { return resources::LoadString(kBitmapFilterString); }

int BmpExport::SavedStringId() const { return kBmpSavedString; }

bool BmpExport::AskOptions(TQELWing& window, ExportRun& run) {
  ExportSettings& exports = window.exports;
  // animationControl is reset at the start of every BMP export.
  exports.animationControl = 0;
  int frames = 1;
  // In mode 0 the export has one frame and asks nothing. Otherwise the dialog starts from the last
  // frame count; cancelling returns false and leaves bmp.frames unchanged.
  if (exports.animationMode != 0) {
    frames = exports.bmp.frames;
    TSVGDlg dialog(&window, kSettingsForBMP, &frames, &exports.bmp.parameterText);
    if (dialog.Execute() != platform::IDOK) return false;
    exports.bmp.frames = frames;
  }
  run.frames = frames;
  return true;
}

// Run and frame are unused: each frame gets a fresh painter, whose bitmap starts again from the
// background.
std::unique_ptr<ExportPainter> BmpExport::MakePainter(TQELWing& window, const ExportRun& /*run*/, int /*frame*/,
                                                      ExportOutput& output) {
  return std::make_unique<BmpPainter>(window, output);
}

}  // namespace view
