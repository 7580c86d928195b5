/*
 * Looks a command up in kCommandEnablers, giving null when absent.
 */
#include "solidview/command_table.h"

namespace solidview {

const CommandEnabler* FindCommandEnabler(int command) { return engine::FindCommandEnabler(kCommandEnablers, command); }

}  // namespace solidview
