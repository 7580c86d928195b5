#pragma once
// When the ball offers its commands: its lists once they have an entry, the commands that act on
// points, lines and texts once the figure has them, the options always, and what every 3-D figure
// window offers (solidview/solid_figure_enablers.h). The table of the ball's kind, read by the
// window's enabler (engine/command_needs.h) before the rules that wait on the window (the check
// marks, sphere/geom_s_win.cpp).

#include <array>

#include "engine/command_needs.h"
#include "plane/command_enablers.h"
#include "solidview/solid_figure_enablers.h"

namespace sphere {

namespace ball_commands {
inline constexpr int kRaysMode = 127;
inline constexpr int kNegativeAngles = 618;
inline constexpr int kCounterclockwiseAngles = 619;
inline constexpr int kDeletionByRedrawing = 750;
}  // namespace ball_commands

// The ball's own rows.
inline constexpr std::array kBallOwnEnablers{
    engine::Alike(plane::commands::kLineList, engine::kOneLine),
    engine::Alike(plane::commands::kCircleList, engine::kOneCircle),
    engine::Alike(plane::commands::kPointList, engine::kOnePoint),
    // Something to fill: three lines (a polygon's sides) or a circle.
    engine::Alike(plane::commands::kFillRegions, {.fact = engine::FigureFact::kSomethingToFill}),
    // Something to collect: a measurement or a text.
    engine::Alike(plane::commands::kCollect, engine::kATextItem),
    engine::Alike(plane::commands::kVectorSum, engine::kThreePoints),
    engine::Always(plane::commands::kRestoreView),
    engine::Always(ball_commands::kNegativeAngles),
    engine::Always(ball_commands::kCounterclockwiseAngles),
    engine::Always(ball_commands::kDeletionByRedrawing),
    // Rays are no mouse mode of the ball.
    engine::Alike(ball_commands::kRaysMode, engine::kNever),
};

// The table of the ball's kind: its own rows and those of every 3-D figure window.
inline constexpr auto kBallCommandEnablers = engine::JoinEnablers(kBallOwnEnablers, solidview::kSolidFigureEnablers);

}  // namespace sphere
