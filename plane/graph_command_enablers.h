#pragma once
// When the measurement graph window offers its commands: the table of the graph window's kind,
// read by the window's enabler (engine/command_needs.h). Its figure is the graphs' history.

#include <array>

#include "engine/command_needs.h"

namespace plane {

inline constexpr int kCmdGraphReplaySlowMotion = 1163;

inline constexpr std::array kGraphCommandEnablers{
    engine::Alike(kCmdGraphReplaySlowMotion, engine::kAHistory),
};

}  // namespace plane
