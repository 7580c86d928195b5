#pragma once
// A plane window as the launcher opens it, created and shown headless with a square client, and
// the commands a test makes steps with.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/figure_tables.h"
#include "kernel/construction_record.h"
#include "kernel/fill_trace_records.h"
#include "kernel/vector2.h"
#include "plane/conic_inventories.h"
#include "plane/geom2_win.h"
#include "platform/application.h"
#include "platform/modal_loop.h"
#include "platform/scripted_responder.h"
#include "tests/support/point_drags.h"
#include "view/text_item.h"

namespace plane_test {

// The last point that exists: a transformation keeps an empty slot for each image that fell on a
// point already there.
inline int LastExistingPoint(const engine::FigureTables& t) {
  int i = t.last_point;
  while (i >= 0 && t.exists[static_cast<std::size_t>(i)] == 0) --i;
  return i;
}

// The last line that exists: a transformation keeps an empty slot for each image line it does
// not draw.
inline int LastExistingLine(const engine::FigureTables& t) {
  int i = t.last_line;
  while (i >= 0 && t.lines[static_cast<std::size_t>(i)].exists == 0) --i;
  return i;
}

// A free point at (x, y) in any plane window, made as a command makes it: its index.
// Whether point p lies, within 1e-9, on line `line` of a hyperbolic window as drawn: its straight
// side, or the circle its arc is part of.
inline bool OnDrawnGeodesic(const engine::FigureTables& t, int line, int p) {
  const kernel::HypCurveRecord& side = t.line_sides[static_cast<std::size_t>(line)];
  const kernel::Point2& q = t.xy[static_cast<std::size_t>(p)];
  if (side.shape != 0) {
    return std::fabs(kernel::Cross2(side.points[1] - side.points[0], q - side.points[0])) < 1e-9L;
  }
  return std::fabs(kernel::Dist2(q, side.points[2]) - kernel::Dist2(side.points[0], side.points[2])) < 1e-9L;
}

inline int FreePointIn(plane::TGeomEWin& w, kernel::Real x, kernel::Real y) {
  w.tables().xy[w.tables().last_point + 1] = {x, y};
  w.history().BeginStep(121, static_cast<std::int16_t>(w.tables().FindFreeLabel()));
  EXPECT_EQ(w.RunNewStep(), 0);
  return w.tables().last_point;
}

// A step of the kind with operands from 0, texts and flag byte, made by a command; the
// executor's result.
inline int StepIn(plane::TGeomEWin& w, int kind, std::vector<int> ops, std::vector<std::string> texts = {},
                  std::uint8_t flag = 0) {
  kernel::ConstructionRecord& step = w.history().BeginStep(static_cast<kernel::StepKind>(kind));
  for (std::size_t i = 0; i < ops.size(); ++i) step.operands[i] = static_cast<std::uint16_t>(ops[i]);
  for (std::size_t i = 0; i < texts.size() && i < 3; ++i) step.text[i] = texts[i];
  step.flag = flag;
  return w.RunNewStep();
}

// Units > Duplicate of the named objects by the factor typed as `factor`, the copy turned (rotate
// copy checked) or not.
inline int DuplicateStep(plane::TGeomEWin& w, const std::string& objects, const std::string& factor, bool turned = false) {
  kernel::ConstructionRecord& step = w.history().BeginStep(90);
  step.parameters[0] = std::strtold(factor.c_str(), nullptr);
  step.text[0] = factor;
  step.text[1] = objects;
  step.flag = turned ? 1 : 0;
  return w.RunNewStep();
}

// The fill of the triangle through points a, b and c in fill style 4.
inline kernel::FillRecord TriangleFill(int a, int b, int c) {
  kernel::FillRecord fill;
  kernel::InitFillRecord(fill);
  fill.mode = kernel::kFillPolygon;
  fill.style = 4;
  fill.vertices[0] = static_cast<std::uint16_t>(a);
  fill.vertices[1] = static_cast<std::uint16_t>(b);
  fill.vertices[2] = static_cast<std::uint16_t>(c);
  fill.vertices[3] = kernel::kFillListEnd;
  return fill;
}

// The fill of the inside of circle c in fill style 4.
inline kernel::FillRecord CircleFill(int c) {
  kernel::FillRecord fill;
  kernel::InitFillRecord(fill);
  fill.mode = kernel::kFillInsideCircle;
  fill.style = 4;
  fill.circle = static_cast<std::int16_t>(c);
  return fill;
}

// A text placed on the figure at (x, y).
inline view::TextItem FigureText(std::string text, kernel::Real x, kernel::Real y) {
  view::TextItem item;
  item.text = std::move(text);
  item.tie = view::kTieFigure;
  item.x = x;
  item.y = y;
  return item;
}

// Writes the figure to `path` as File > Save does for a named figure, without the settings file.
inline bool SaveFigureTo(plane::TGeomEWin& w, const std::string& path) {
  w.qelWin.writeSettings = 0;
  w.fileMsg.fileName = path;
  w.fileMsg.named = 1;
  return w.Save();
}

// Reads the figure file at `path` into w as File > Open does: 0, or the number of the message.
inline int ReadFigureFrom(plane::TGeomEWin& w, const std::string& path) {
  w.qelWin.writeSettings = 0;
  w.fileMsg.fileName = path;
  return w.LoadFile();
}

// A macro or source window opened from a test's window, which has no parent frame to free it:
// closed and freed when the holder goes.
struct CloseAndFree {
  void operator()(plane::TGeomEWin* window) const {
    window->Destroy();
    delete window;
  }
};
using LinkedWindow = std::unique_ptr<plane::TGeomEWin, CloseAndFree>;

class PlaneWindow : public plane::TGeom2Win {
 public:
  explicit PlaneWindow(std::uint8_t hyperbolicPlane, int size = 401) : TGeom2Win(nullptr, "plane", hyperbolicPlane) {
    Create();
    Show();
    SetClientSize(size, size);
    platform::Application::ProcessPendingEvents();
    DeliverSize(ClientWidth(), ClientHeight());
  }

  // A free point placed by a command; its index.
  int FreePoint(kernel::Real x, kernel::Real y) { return FreePointIn(*this, x, y); }
  int Step(int kind, std::vector<int> ops, std::vector<std::string> texts = {}, std::uint8_t flag = 0) {
    return StepIn(*this, kind, std::move(ops), std::move(texts), flag);
  }
};

// The definition of a conic through the points a, b and c, at value 1.
inline plane::ConicDefinition ThreePointConic(int a, int b, int c) {
  plane::ConicDefinitionFields fields;
  fields.points = {a, b, c};
  fields.text = "1.0";
  fields.value = 1;
  return plane::MakeDefinition(fields);
}

// A hyperbolic figure: the segment AB, its hypercycle through C, the segment DE and the horocycle
// on ED touching it at E.
inline void HypercycleAndHorocycle(PlaneWindow& w) {
  const int a = w.FreePoint(-0.6L, 0.5L);
  const int b = w.FreePoint(0.6L, 0.5L);
  ASSERT_EQ(w.Step(111, {a, b}), 0);
  w.FreePoint(0, -0.2L);
  std::string lineText = "AB";
  std::string pointText = "C";
  ASSERT_EQ(w.DoEquidistantCurve(lineText, pointText), 0);
  const int d = w.FreePoint(-0.7L, -0.6L);
  const int e = w.FreePoint(-0.3L, -0.6L);
  ASSERT_EQ(w.Step(116, {d, e}), 0);
  lineText = "ED";
  pointText = "E";
  ASSERT_EQ(w.DoHorocycleThrough(lineText, pointText), 0);
}

// Presses on point p in vertex-drag mode, moves half way and lets go at `to`, as the mouse does;
// the test fails where p does not exist or either place is off the window.
inline void DragPoint(plane::TGeomEWin& w, int p, const kernel::Point2& to) {
  EXPECT_TRUE(test_support::DragPoint(w, p, to)) << "point " << p << " cannot be dragged there";
}

}  // namespace plane_test
