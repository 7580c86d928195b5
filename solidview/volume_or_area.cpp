// The volume or the surface area of the solid spanned by typed points, as the volume dialogs
// show it.
#include <cctype>
#include <string>
#include <vector>

#include "kernel/hull_measures3.h"
#include "resources/resource_library.h"
#include "solidview/geom_q_win.h"

namespace solidview {

namespace {

constexpr int kVolumeWord = 736;
constexpr int kSurfaceAreaWord = 703;
constexpr std::size_t kWordChars = 50;
// A solid needs four corners that do not lie in one plane.
constexpr int kLeastPoints = 4;

}  // namespace

bool TGeomQWin::VolumeOrArea(std::string& text, bool volume) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  engine::FigureTables& t = tables();
  t.SelectPoints(text);
  std::vector<kernel::Point3> corners;
  for (int i = 0; i <= t.last_point; ++i) {
    if (t.selected[static_cast<std::size_t>(i)] != 0) corners.push_back(t.xyz[static_cast<std::size_t>(i)]);
  }
  if (static_cast<int>(corners.size()) < kLeastPoints) return false;
  kernel::Real value = 0;
  const kernel::SolidMeasure measure = volume ? kernel::SolidMeasure::kVolume : kernel::SolidMeasure::kSurfaceArea;
  if (!kernel::SolidVolumeArea(corners, value, measure)) return false;
  text = resources::LoadString(volume ? kVolumeWord : kSurfaceAreaWord, kWordChars) + " = " + FormatNumber(value, false);
  return true;
}

}  // namespace solidview
