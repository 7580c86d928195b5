/*
 * Looks a command up in the plane windows' table through the engine's search.
 */
#include "plane/command_enablers.h"

namespace plane {

const PlaneCommandEnabler* FindPlaneCommandEnabler(int command) {
  return engine::FindCommandEnabler(kPlaneCommandEnablers, command);
}

}  // namespace plane
