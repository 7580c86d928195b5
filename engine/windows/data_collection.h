#pragma once
// Other > Data > Collect: while the data window shows, the window records a row of its first
// measurements at every move of the figure.

namespace engine {

class TGeom10Win;

// Whether the data window is made and shown.
bool DataCollecting(const TGeom10Win& window);
// Shows the data window (made on first use) when it is hidden, hides it when it shows.
void ToggleDataWindow(TGeom10Win& window);

}  // namespace engine
