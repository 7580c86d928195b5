#pragma once
// Btns > Pick's theorem: the vertices of a lattice polygon typed as labels, checked and handed to
// the window, which then shows the polygon with its lattice points; two buttons open the colour
// window on the colours of the points inside and on the edges.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialog.h"

namespace engine {
class TGeom10Win;
}

namespace plane {

// What of its window the dialog shows and sets: the vertex list as typed and the vertices taken
// from it, and the colours of the points inside and on the edges.
struct PickChoice {
  std::string& text;
  std::vector<std::int16_t>& vertices;
  std::uint16_t& interiorColor;
  std::uint16_t& boundaryColor;
};

inline constexpr int kPickListBox = 293;
inline constexpr int kPickVertexEdit = 211;
inline constexpr int kPickSecondEdit = 212;
inline constexpr int kPickFirstLabel = 5;
inline constexpr int kPickPointsLabel = 31;
inline constexpr int kPickInteriorColorButton = 1130;
inline constexpr int kPickBoundaryColorButton = 1131;
// The longest vertex list.
inline constexpr int kPickMaxVertices = 255;

class TPickDlg : public platform::Dialog {
 public:
  // title: the menu item's text without "..." and "&".
  TPickDlg(engine::TGeom10Win* owner, PickChoice choice, std::string title);

  // The vertex list as the owner would take it: 0, or the message that refuses it (9 fewer than
  // three vertices, 6 a vertex that is no free point, 127 two vertices closer than 0.5).
  int CheckVertices(std::string text);

 protected:
  void SetupWindow() override;
  bool OnCommand(int id) override;

 private:
  void Ok();

  engine::TGeom10Win* owner_;
  PickChoice choice_;
  std::string title_;
};

}  // namespace plane
