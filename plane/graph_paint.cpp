// What the graph window draws, on the screen, the printer, the clipboard and in every export: the
// axes, one curve per visible graph of the horizontal measurement, the texts and the cursor; and
// the values the frames of an animated export give the cursor.
#include <algorithm>
#include <memory>
#include <optional>

#include "engine/windows/trace_dlg.h"
#include "kernel/number_text.h"
#include "plane/geom11_win.h"
#include "plane/graph_win.h"
#include "platform/dc.h"
#include "shell/file_msg_win.h"
#include "view/dc_figure_painter.h"

namespace plane {

namespace {

constexpr int kMarkerColourRole = 12;
constexpr int kAxisColourRole = 3;
constexpr int kAxisFontSlot = 1;
constexpr std::uint32_t kCursorMarkerStyle = 9;
constexpr int kCursorDotRadius = 2;
constexpr int kLabelGap = 3;
// Segments join only two drawn points: a point left out leaves a gap.
constexpr int kGapsMode = 2;
// SampleGraph moves the control cell through its values; each value gets one entry in points,
// flags and evaluatedFlags, cleared at the start so an early return leaves them empty.
constexpr int kAnimatedSliders = 6;  // "t" keeps the plane window's value in the frames

}  // namespace

// For each value the figure is replayed, then both measurements are read. A value whose
// measurements fail keeps a (0,0) entry with flag 0, so indices still match values. flags also
// needs the point in view, while evaluatedFlags records only the evaluation.
void TGraphWin::SampleGraph(int i, std::vector<kernel::Point2>& points, std::vector<std::uint8_t>& flags,
                            std::vector<std::uint8_t>* evaluatedFlags) {
  points.clear();
  flags.clear();
  if (evaluatedFlags) evaluatedFlags->clear();
  GraphItems& items = graphs();
  if (i < 0 || i >= items.Count() || i >= static_cast<int>(items.companions.size())) return;
  const kernel::TraceRecord record = items.records[static_cast<std::size_t>(i)];
  const std::string horizontal = CompanionText(items.companions[static_cast<std::size_t>(i)], 0);
  const std::string vertical = CompanionText(items.companions[static_cast<std::size_t>(i)], 1);
  Real* cell = ControlCell(record);
  if (cell == nullptr) return;
  // The values run from value17 (low) to value27 (high) over GraphSteps(record) steps; an empty
  // list draws nothing.
  const std::vector<Real> values = GraphParameterValues(record.value17, record.value27, GraphSteps(record));
  if (values.empty()) return;
  points.reserve(values.size());
  flags.reserve(values.size());
  // The cell's value is saved so the figure can be put back after the sweep.
  const Real saved = *cell;
  for (const Real v : values) {
    *cell = v;
    plane_.ReplayConstruction(true);
    Real x = 0;
    Real y = 0;
    const bool evaluated = Evaluate(horizontal, x) && Evaluate(vertical, y);
    const kernel::Point2 p = evaluated ? kernel::Point2{x, y} : kernel::Point2{0, 0};
    points.push_back(p);
    flags.push_back(evaluated && InView(p) ? 1 : 0);
    if (evaluatedFlags) evaluatedFlags->push_back(evaluated ? 1 : 0);
  }
  // Back through the same cell: the point may not exist at the last value of the sweep.
  *cell = saved;
  plane_.ReplayConstruction(true);
}

void TGraphWin::DrawTracing(view::FigurePainter& painter, int i) {
  const GraphItems& items = graphs();
  if (i < 0 || i >= items.Count() || i >= static_cast<int>(items.companions.size())) return;
  const kernel::TraceRecord& record = items.records[static_cast<std::size_t>(i)];
  // Hidden graphs, and graphs of another horizontal measurement, are not drawn.
  if (engine::TraceHidden(record) || CompanionText(items.companions[static_cast<std::size_t>(i)], 0) != CurrentMeasurementName())
    return;
  std::vector<kernel::Point2> points;
  std::vector<std::uint8_t> flags;
  SampleGraph(i, points, flags);
  // Save and Restore keep the graph's pen from reaching the drawing that follows.
  painter.Save();
  painter.SetPen({view::InkColor::Index(GraphColour(record)), GraphThickness(record), view::kLineSolid});
  painter.Comment("begin tracing");
  // Points with flag 0 break the curve instead of being joined across.
  painter.FlaggedPolyline(points, flags, kGapsMode);
  painter.Comment("end tracing");
  painter.Restore();
}

void TGraphWin::DrawAllTracings(view::FigurePainter& painter) {
  for (int i = 0; i < graphs().Count(); ++i) DrawTracing(painter, i);
}

void TGraphWin::SetSlotTextStyle(view::FigurePainter& painter, int slot, int colourRole) const {
  // The current text style is the start, so fields that are not set here keep their values.
  view::TextStyle style = painter.state().text;
  style.font = SlotFont(slot);
  style.pointSize = fontWin.pointSizes[static_cast<std::size_t>(slot)];
  style.color = view::InkColor::Index(preWin.roles[static_cast<std::size_t>(colourRole)]);
  style.formula = false;
  painter.SetTextStyle(style);
}

int TGraphWin::CursorDotRadius() const {
  // Pens are widened by the painter; the dot is a size in pixels and is widened here, like the
  // printed pen width, by the magnifier of a metafile drawn at a higher resolution.
  if (device.metafileRunning) return kCursorDotRadius * std::max(1, device.magnifier);
  if (qelWin.printing) return std::max(1, kernel::RoundLD(kCursorDotRadius * device.printFactor));
  return kCursorDotRadius;
}

void TGraphWin::DrawCursor(view::FigurePainter& painter) {
  const int mode = cursorMode();
  // Nothing is drawn for a mode out of range, a traced point that cannot be evaluated, or one
  // outside the view.
  if (mode < 0 || mode >= kCursorModes || !EvaluateTracePoint() || !InView(tracedPoint)) return;
  const view::InkColor colour = view::InkColor::Index(preWin.roles[kMarkerColourRole]);
  const kernel::Point2 p = tracedPoint;
  painter.Save();
  painter.Comment("begin cursor");
  if (mode == 0) {
    painter.SetPen({colour, 1, view::kLineSolid});
    painter.SetBrush({});
    painter.Marker(p, kCursorMarkerStyle, markerSize);
  } else {
    // Mode 1 draws the dot only, 2 the dotted lines only, and 3 both. Mode 4 adds the value labels
    // to the lines, and 5 has all of them.
    if (mode % 2 == 1) {
      painter.SetPen({colour, 1, view::kLineSolid});
      painter.SetBrush({true, colour, 0});
      painter.PixelCircle({XToScreen(p.x), YToScreen(p.y)}, CursorDotRadius());
    }
    if (mode != 1) {
      painter.SetPen({colour, 1, view::kLineDot});
      // The dotted lines run from the y-axis and the x-axis to the point.
      painter.Segment({0, p.y}, p, true);
      painter.Segment({p.x, 0}, p, true);
    }
    if (mode >= 4) {
      SetSlotTextStyle(painter, kAxisFontSlot, kAxisColourRole);
      // x is written below the x-axis under the point, and y left of the y-axis level with it,
      // each kLabelGap pixels away.
      painter.Text({XToScreen(p.x), YToScreen(0) + kLabelGap}, plane_.FormatNumber(p.x, true), 0, -1, std::nullopt);
      painter.Text({XToScreen(0) - kLabelGap, YToScreen(p.y)}, plane_.FormatNumber(p.y, true), -1, 0, std::nullopt);
    }
  }
  painter.Comment("end cursor");
  painter.Restore();
}

void TGraphWin::DrawMeasurementName(view::FigurePainter& painter) {
  DrawAxisNameText(painter, CurrentMeasurementName());
}

void TGraphWin::DrawGraphScene(view::FigurePainter& painter, bool withAxes) {
  if (withAxes) {
    DrawAxes(painter);
    DrawScaleLabels(painter);
  }
  DrawAllTracings(painter);
  // The cursor is drawn with the export frame's values set and the figure is put back before the
  // name is drawn. With a single frame, Push does nothing.
  PushFrameValues();
  DrawCursor(painter);
  PopFrameValues();
  DrawMeasurementName(painter);
}

void TGraphWin::RepaintNow() {
  // Painting is skipped for a window that has no handle yet, or has lost it.
  if (!IsCreated() || IsDestroyed()) return;
  Invalidate(false);
  UpdateNow();
}

void TGraphWin::RenderGraphPicture() {
  std::optional<platform::Bitmap>& picture = preWin.buffers[kGraphBitmapLevel];
  // A missing bitmap, or one of another size, is rebuilt, and the picture is marked stale so it is
  // drawn again below.
  if (!picture || picture->width() != preWin.width || picture->height() != preWin.height) {
    // The window was resized: the views saved for "last window" were of the old size.
    ViewStack(0);
    RebuildBitmaps(kGraphBitmapLevel);
    wing.pictureValid = 0;
  }
  // A valid picture kept at its level is reused without drawing.
  if (wing.pictureValid && preWin.bufferValid[kGraphBitmapLevel] == shell::kLevelKept) return;
  {
    std::unique_ptr<platform::DC> dc = picture->CreateDC();
    TPreWin::Paint(*dc);
    view::DcFigurePainter painter(*dc, mapping, DcRules());
    DrawAxes(painter);
    DrawScaleLabels(painter);
    DrawAllTracings(painter);
  }
  // pictureRenders counts each time the picture is drawn again.
  ++pictureRenders;
  wing.pictureValid = 1;
  preWin.bufferValid[kGraphBitmapLevel] = shell::kLevelKept;
}

void TGraphWin::Paint(platform::DC& dc) {
  // The axes and curves come from the off-screen picture, drawn again only when it is stale; the
  // texts and the cursor, which move on their own, are drawn over it.
  RenderGraphPicture();
  BlitBuffer(kGraphBitmapLevel, dc);
  {
    view::DcFigurePainter painter(dc, mapping, DcRules());
    DrawTexts(painter);
    // Push and Pop bracket the cursor as in DrawGraphScene, so the screen shows the figure's own
    // values afterwards.
    PushFrameValues();
    DrawCursor(painter);
    PopFrameValues();
    DrawMeasurementName(painter);
  }
  DrawPictures(dc);
}

bool TGraphWin::PaintPicture(platform::DC& dc) {
  UpdateScale();
  SetPrinterScale(dc);
  // Fonts are scaled for the printer's resolution before drawing and scaled back after, so the
  // window's fonts are not left changed.
  ScaleFonts(true, PrintedTextDpi());
  {
    view::DcFigurePainter painter(dc, mapping, DcRules());
    DrawGraphScene(painter, true);
    DrawTexts(painter);
  }
  ScaleFonts(false, PrintedTextDpi());
  return true;
}

bool TGraphWin::PaintToBitmap(platform::DC& dc) {
  view::DcFigurePainter painter(dc, mapping, DcRules());
  DrawGraphScene(painter, true);
  DrawTexts(painter);
  return true;
}

// The title is always the file name; both arguments are ignored.
void TGraphWin::UpdateCaption(bool /*saving*/, std::string_view /*extraText*/) { SetTitle(fileMsg.fileName); }

// --- Animated exports ---------------------------------------------------------------------

void TGraphWin::ExportFileChosen(view::ExportKind kind) {
  // The frames are driven by a parameter text: slider symbols or point names.
  exports.animationMode = 1;
  // The animation mode is set before the base class handles the chosen file.
  TGeom10Win::ExportFileChosen(kind);
}

bool TGraphWin::PrepareExport(view::ExportKind kind) {
  const int control = exports.animationControl;
  // Animation controls 1 and 2 are refused, so no export is prepared.
  if (control == 1 || control == 2) return false;
  // The frames start from the figure's slider values, or its animated points' values, at the time
  // of export.
  if (control == kAnimateSliders) frameSliders = plane_.sliderValues();
  if (control == kAnimatePoints) {
    engine::FigureTables& t = plane_.tables();
    for (std::size_t j = 0; j < animatedPoints.size() && j < framePointValues.size(); ++j)
      framePointValues[j] = t.attrs[static_cast<std::size_t>(animatedPoints[j])].value;
  }
  return TGeom10Win::PrepareExport(kind);
}

void TGraphWin::SetFrameValues(Real t) {
  if (exports.animationControl == kAnimateSliders) {
    for (std::size_t k = 0; k < frameSliders.size(); ++k) {
      if (!animatedSliders[k]) continue;
      engine::AnimationParameter& s = frameSliders[k];
      // A slider's value is placed linearly in its range: low 2, high 10 and t 0.25 give 4.
      s.value = s.low + t * (s.high - s.low);
    }
  } else if (exports.animationControl == kAnimatePoints) {
    // Animated points take t itself as their value.
    for (std::size_t j = 0; j < animatedPoints.size() && j < framePointValues.size(); ++j) framePointValues[j] = t;
  }
}

void TGraphWin::PushFrameValues() {
  frameSave_.active = false;
  // Only an export of two or more frames changes the figure.
  if (exportFrames_ <= 1) return;
  const int control = exports.animationControl;
  if (control == kAnimateSliders) {
    engine::SliderValues& values = plane_.sliderValues();
    // Only the first kAnimatedSliders sliders are saved and set from the frame.
    for (std::size_t k = 0; k < kAnimatedSliders; ++k) {
      frameSave_.sliders[k] = values[k].value;
      values[k].value = frameSliders[k].value;
    }
  } else if (control == kAnimatePoints) {
    engine::FigureTables& t = plane_.tables();
    frameSave_.points.clear();
    for (std::size_t j = 0; j < animatedPoints.size() && j < framePointValues.size(); ++j) {
      Real& cell = t.attrs[static_cast<std::size_t>(animatedPoints[j])].value;
      frameSave_.points.push_back(cell);
      cell = framePointValues[j];
    }
  } else {
    return;
  }
  // active is set only for sliders or points, so Pop can treat every other active case as points.
  frameSave_.active = true;
  // The figure is replayed so the cursor is computed from the frame's values.
  plane_.ReplayConstruction(true);
}

void TGraphWin::PopFrameValues() {
  if (!frameSave_.active) return;
  frameSave_.active = false;
  if (exports.animationControl == kAnimateSliders) {
    engine::SliderValues& values = plane_.sliderValues();
    for (std::size_t k = 0; k < kAnimatedSliders; ++k) values[k].value = frameSave_.sliders[k];
  } else {
    engine::FigureTables& t = plane_.tables();
    for (std::size_t j = 0; j < frameSave_.points.size(); ++j)
      t.attrs[static_cast<std::size_t>(animatedPoints[j])].value = frameSave_.points[j];
  }
  // The figure is replayed again with its own values, so the next drawing does not see the
  // frame's.
  plane_.ReplayConstruction(true);
}

bool TGraphWin::ExportPicture(view::FigurePainter& painter, const view::ExportFrame& frame) {
  if (frame.frames > 1) {
    if (frame.frame == 0) {
      CaptionStatus(1);
      BringToFront();
    } else {
      if (PollKey() == shell::kStopKey) return false;
      // Frame 0 keeps the values PrepareExport read. Frame k of n takes t = k/(n−1): with 5
      // frames, frame 2 gives 0.5 and frame 4 gives 1.
      SetFrameValues(static_cast<Real>(frame.frame) / static_cast<Real>(frame.frames - 1));
    }
  }
  // exportFrames_ lets PushFrameValues act only while this frame is drawn, and is put back to 1 so
  // screen painting leaves the figure alone.
  exportFrames_ = frame.frames;
  const bool drawn = TGeom10Win::ExportPicture(painter, frame);
  DrawGraphScene(painter, false);
  exportFrames_ = 1;
  return drawn;
}

}  // namespace plane
