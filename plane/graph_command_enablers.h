#pragma once
// When the measurement graph window offers its commands: the table of the graph window's kind,
// read by the window's enabler (engine/command_needs.h). Its figure is the graphs' history.

#include <array>

#include "engine/command_needs.h"
#include "plane/command_enablers.h"

namespace plane {

inline constexpr std::array kGraphCommandEnablers{
    engine::Alike(commands::kReplaySlowMotion, engine::kAHistory),
};

}  // namespace plane
