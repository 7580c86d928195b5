#pragma once
// When the ball offers the commands whose condition is a count: its lists once they have an entry.
// The table of the ball's kind, read by the window's enabler (engine/command_needs.h).

#include <array>

#include "engine/command_needs.h"

namespace sphere {

inline constexpr int kCmdLineList = 746;
inline constexpr int kCmdCircleList = 787;
inline constexpr int kCmdPointList = 811;

inline constexpr std::array kBallCommandEnablers{
    engine::Alike(kCmdLineList, engine::kOneLine),
    engine::Alike(kCmdCircleList, engine::kOneCircle),
    engine::Alike(kCmdPointList, engine::kOnePoint),
};

}  // namespace sphere
