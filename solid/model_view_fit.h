#pragma once
// Where the view of a model in space looks and how wide it is: the model box measured from the
// points and curved elements, and the 2-D view fitted around the box as the observer sees it.

#include <span>

#include "engine/figure_tables.h"
#include "engine/solid_tables.h"
#include "kernel/central_projection.h"
#include "kernel/model_box.h"
#include "view/view_mapping.h"

namespace solid {

// Two points stand on one place when they are nearer than this share of the model box's epsilon
// (the window's point tolerance).
inline constexpr kernel::Real kPointTolerancePerEpsilon = static_cast<kernel::Real>(0.0001);

// True when every coordinate of p is a number within the reach of a view.
bool WithinViewLimit(const kernel::Point3& p);
// True when an existing point lies beyond the reach of a view: the model box leaves it out.
bool ModelBeyondViewLimit(const engine::FigureTables& tables);

// The box of the existing points and active curved elements (with the axis ends when the axes
// are fixed or there is no point), each within the reach of a view, finished by kernel::FinishModelBox into lo..hi.
kernel::ModelBoxView ComputeModelBox(const engine::FigureTables& tables, const engine::SolidTables& solid,
                                     const kernel::Point3& axisLengths, bool axesFixed, kernel::Point3& lo,
                                     kernel::Point3& hi);

// The view centred on the projected box with 0.55 of its extent (plus a hair) on each side, the
// scales equal, widened when the client's shape would cut off the height. False, the mapping as
// it was, when the client area has no width or height (a minimised window). A box whose projection
// gives no finite, positive view leaves the view as it was when that one can be drawn, else sets
// the default view; false then too.
bool FitViewToBox(const kernel::ViewFrame& frame, const kernel::Point3& lo, const kernel::Point3& hi,
                  view::ViewMapping& mapping);

// The 2-D view under the frame `to` that shows the marks where `shown` shows them under the frame
// `from`, as nearly as a shift and a scale of the view can (a least-squares fit): the centre and
// half width of `shown` moved and scaled (one mark only moves it), the rest fitted to the client.
// False, the view left as it was, with no mark, a mark beyond the reach of a view, or a fit that
// gives no usable view.
bool CarryViewAcrossFrames(const kernel::ViewFrame& from, const kernel::ViewFrame& to,
                           std::span<const kernel::Point3> marks, const view::ViewMapping& shown,
                           view::ViewMapping& carried);

}  // namespace solid
