/*
 * Supplies the step layer's default executors, in which each per-kind window operation forwards to
 * Unexecuted. Unexecuted runs the step layer's own meaning for the kinds it knows and returns 0
 * for the rest. The point-placing helpers use hyperbolic dilation or rotation when the engine's
 * model is hyperbolic, and plain interpolation or turning otherwise. The index-based overloads
 * compute the place from the point table, add it as the newest point, then enter that point into
 * the line or circle list. EvaluateText passes typed text to the engine's expression compiler.
 */
#include "engine/step_executors.h"

#include "engine/curve_tables.h"
#include "engine/expr_compiler.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/step_engine.h"
#include "kernel/plane_primitives.h"
#include "kernel/vector2.h"

namespace engine {

namespace {

// The kinds whose default is the step layer's own executor.
int DefaultOperation(StepEngine* engine, int kind, std::string* out) {
  // Without an engine there is no step layer to run, so every kind succeeds with 0.
  if (engine == nullptr) return 0;
  switch (kind) {
    case 144: return engine->DeleteAllLines(out);
    case 169: return engine->ChainOfCircles(out);
    // Kinds with no step-layer meaning do nothing and report success.
    default: return 0;
  }
}

}  // namespace

int StepExecutors::Unexecuted(int kind, std::string* out) { return DefaultOperation(engine_, kind, out); }

// Defines every operation listed by KV_WINDOW_STEP_OPERATIONS as a call to Unexecuted with its own
// kind, so a window overrides only the kinds it fills.
#define KV_DEFINE_DEFAULT(kind, name) \
  int StepExecutors::name(std::string* out) { return Unexecuted(kind, out); }
KV_WINDOW_STEP_OPERATIONS(KV_DEFINE_DEFAULT)
#undef KV_DEFINE_DEFAULT

kernel::Point2 StepExecutors::PlacePointOnSegment(const kernel::Point2& a, const kernel::Point2& b, kernel::Real t) {
  // A hyperbolic model takes the ratio along its own geodesic; otherwise this is linear
  // interpolation, so t = 0.5 with a = (0,0) and b = (2,4) gives (1,2).
  if (engine_ != nullptr && engine_->model.Hyperbolic) return DilatePoint(engine_->model, a, b, t);
  return a + t * (b - a);
}

kernel::Point2 StepExecutors::PlacePointOnCircle(const kernel::Point2& centre, const kernel::Point2& on_circle,
                                                 kernel::Real radians) {
  // The disk's rotation about a point is a hyperbolic one: the Euclidean plane turns plainly.
  if (engine_ != nullptr && engine_->model.Hyperbolic) return RotatePoint(engine_->model, centre, on_circle, radians);
  return kernel::TurnedAbout2(centre, on_circle, radians);
}

// The engine must be set and a and b must be valid point indices, since neither is tested here.
int StepExecutors::PlacePointOnSegment(int a, int b, int line, const kernel::Real& t, std::uint16_t tag) {
  FigureTables& tables = engine_->tables;
  const kernel::Point2 p = PlacePointOnSegment(tables.xy[a], tables.xy[b], t);
  // When AddPoint fails nothing is added and the line is untouched; on success last_point names
  // the new point.
  if (engine_->AddPoint(p, tag, -1) < 0) return kMsgNoMoreRoom;
  // A refusal still leaves the new point in the table, unlisted.
  return AddPointToLine(tables, engine_->model, engine_->dimension, tables.last_point, line) ? 0 : kMsgLineRefusesPoint;
}

int StepExecutors::PlacePointOnCircle(int centre, int b, int circle, const kernel::Real& radians, std::uint16_t tag) {
  FigureTables& tables = engine_->tables;
  // A circle of the plane of the drawing turns plainly about its centre point, in any window.
  const kernel::Point2 p = tables.InDrawingPlane(circle)
                               ? kernel::TurnedAbout2(tables.xy[centre], tables.xy[b], radians)
                               : PlacePointOnCircle(tables.xy[centre], tables.xy[b], radians);
  if (engine_->AddPoint(p, tag, -1) < 0) return kMsgNoMoreRoom;
  return AddPointToCircle(tables, tables.last_point, circle) ? 0 : kMsgCurveRefusesPoint;
}

int StepExecutors::EvaluateText(std::string& text, kernel::Real& value) {
  // Nothing is evaluated here and value keeps its old contents.
  if (engine_ == nullptr || engine_->compiler == nullptr) return kMsgCannotUnderstand;
  ExprValue result;
  const int code = engine_->compiler->CompileExpression(text, result);
  // value takes the result's x whatever code came back, so callers must test the code first.
  value = result.x;
  return code;
}

}  // namespace engine
