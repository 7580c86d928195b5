#pragma once
// One motion of the whole figure of a hyperbolic window, whatever command makes it (Edit > Center
// vertex, the drag of a point that cannot move): the points at typed coordinates take the numbers
// of where the motion takes them, older copies take on the rule of a copy that stays whole, the
// figure is made again where the motion took it, and it must have moved as one; where it did not,
// it is put back as it was and the message names a point that could not follow.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kernel/construction_record.h"
#include "kernel/vector2.h"
#include "plane/geom_c1_win.h"

namespace plane {

class TGeomDWin;

class WholeFigureMotion {
 public:
  using Motion = std::function<void(kernel::Point2&)>;

  // Takes the figure as it stands, older copies made whole. False, with the figure left as it
  // was, when a point at typed coordinates is placed by an expression and cannot follow
  // (`Astray` then names it).
  bool Begin(TGeomDWin& window);
  // Puts every point where the motion takes it from where it stood at Begin, with the numbers of
  // the points at typed coordinates; false when a motion gives numbers too long to keep (nothing
  // is changed then). The caller makes the figure again (TGeomDWin::ReplayCarriedFigure over the
  // points that stood at Begin).
  bool Place(const Motion& motion);
  // Place, then the figure made again.
  bool Move(const Motion& motion);
  // After Move: -1 when every point stands where the motion takes it and every circle is still
  // there, else a point that does not (the centre of a circle that went).
  int Astray(const Motion& motion) const;
  // Begin, Move and the check at once: true when the figure moved as one; else it is put back as
  // it was and the message says why (Refuse).
  bool Carry(TGeomDWin& window, const Motion& motion);
  // The figure as it stood at Begin, the rules of its copies too, made again.
  void PutBack();
  // PutBack, and the message that names the point (a point the user sees in the figure).
  void Refuse(int astray);

 private:
  struct Typed {
    kernel::ConstructionRecord* step = nullptr;
    kernel::ConstructionRecord before;
    kernel::Point2 stored;  // where its numbers place it, in the model the figure is held in
  };

  TGeomDWin* window_ = nullptr;
  FigureState state_;
  std::vector<Typed> typed_;
  int unfollowed_ = -1;  // a point at typed coordinates placed by an expression
  bool begun_ = false;   // the figure was taken
  std::vector<std::uint8_t> existed_;
  std::vector<bool> circleExisted_;
  std::vector<std::uint8_t> drawingOnly_;
};

}  // namespace plane
