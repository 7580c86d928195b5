#pragma once
// The window of the tessellations of the sphere by the finite triangle groups: the dihedral groups
// (2,2,n) and the tetrahedral (2,3,3), octahedral (2,3,4) and icosahedral (2,3,5) groups, on the
// rotatable ball of the spherical window. Each Tess command makes the chosen tessellation the
// figure's one step: its vertices, its mirror great circles and every second triangle filled.
// Dragging a vertex turns the whole tessellation.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "special/triangle_group_window.h"
#include "sphere/geom_s_win.h"

namespace special {

// Tess > (2,2,n) ..., (2,3,3), (2,3,4), (2,3,5).
inline constexpr int kCmdDihedralTessellation = 654;
inline constexpr int kCmdTetrahedralTessellation = 655;
inline constexpr int kCmdOctahedralTessellation = 656;
inline constexpr int kCmdIcosahedralTessellation = 657;

class TGeomWWin : public TriangleGroupWindow<sphere::TGeomSWin> {
 public:
  TGeomWWin(platform::FrameWindow* parent, std::string_view title);

  // The group built last, (p, q, r); the dihedral dialog offers its r.
  std::array<std::int16_t, 3> triple{2, 3, 4};

  // The family of the tessellation shown (0 dihedral to 3 icosahedral), whose Tess item is
  // checked; choosing it again says "nothing to do". -1 when none is shown.
  int ShownFamily() const;
  // A Tess command: family 0 asks the dihedral order first. 0, -1 when cancelled, or the message
  // shown with the figure as it was.
  int BuildGroupStep(int family);
  // The dihedral tessellation of the order typed: "out of bounds" (not shown) unless it is a whole
  // number from 2 to 25.
  int Tessellate(std::string_view order);
  // The figure becomes the tessellation of the family (0 dihedral of order n, 1 to 3 (2,3,3),
  // (2,3,4), (2,3,5)); 0 or the message (not shown) with the figure as it was: "nothing to do" for
  // the tessellation shown.
  int Tessellate(int family, int n = 0);

  // File > New: an empty ball under the window's own name.
  void NewFigure() override;

 protected:
  void SetupWindow() override;
  bool OnCommand(int id) override;
  bool EnableByWindowState(platform::CommandState& state) override;

 private:
  void Rename(std::string name);
};

}  // namespace special
