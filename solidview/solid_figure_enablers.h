#pragma once
// The table of the space windows' kind: the rows of their command layer (solidview/command_table.h)
// and of the commands every 3-D figure window has, which the ball's table takes too
// (sphere/command_enablers.h). Read by the window's enabler (engine/command_needs.h) before the
// rules that wait on the window (solidview/geom_q_win.cpp, plane/window_state_enablers.cpp).

#include <array>

#include "engine/command_needs.h"
#include "plane/command_enablers.h"
#include "solidview/command_table.h"

namespace solidview {

// The commands of the space and ball windows alike.
inline constexpr std::array kSolidFigureEnablers{
    engine::Alike(plane::commands::kMeasurements, engine::kAHistory),
    engine::Alike(plane::commands::kDefineMacro, engine::kAHistory),
    engine::Alike(plane::commands::kReplaySlowMotion, engine::kAHistory),
    // Markings of a line, or of the segment between two points.
    engine::Alike(plane::commands::kMarkings, {.fact = engine::FigureFact::kLineOrTwoPoints}),
    engine::Alike(plane::commands::kAttachRegular, {.fact = engine::FigureFact::kLineProposed}),
    engine::Alike(plane::commands::kApollonian, engine::kTwoPoints),
    engine::Alike(plane::commands::kTangentCircles, engine::kThreePoints),
    engine::Alike(plane::commands::kRandomize, {.fact = engine::FigureFact::kRandomize}),
};

// The space windows' own rows beyond the command layer: a point on a circle of the lists of
// curved elements.
inline constexpr std::array kSpaceOwnEnablers{
    engine::Alike(kCmdPointOnCircle, {.fact = engine::FigureFact::kCircleListed}),
};

inline constexpr auto kSpaceCommandEnablers =
    engine::JoinEnablers(kCommandEnablers, engine::JoinEnablers(kSolidFigureEnablers, kSpaceOwnEnablers));

}  // namespace solidview
