#pragma once
// Edit > Coordinates: the coordinates of a point looked up by its name ("see") and the point moved
// to typed coordinates ("move"), with the last move taken back once by "undo".

#include <functional>
#include <string>

#include "shell/dlg.h"

namespace engine {
class TGeom10Win;
}

namespace plane {

// What the dialog reads and changes in its window's figure: the coordinates shown for the point
// of a name (false when there is none), and the point of a name moved to typed coordinates (0, or
// the message that refuses them).
struct GridCoordinateAccess {
  std::function<bool(std::string& x, std::string& y, std::string& name)> get;
  std::function<int(std::string& x, std::string& y, const std::string& name)> set;
};

inline constexpr int kGridEditX = 211;
inline constexpr int kGridEditY = 212;
inline constexpr int kGridEditVertex = 213;
inline constexpr int kGridEditSee = 729;
inline constexpr int kGridEditMove = 724;
inline constexpr int kGridEditUndo = 98;

class TEdGridDlg : public shell::TDlg {
 public:
  // Opens on the point with the highest index, with its coordinates.
  TEdGridDlg(engine::TGeom10Win* window, GridCoordinateAccess access);

  bool undoAvailable() const { return undoAvailable_; }

 protected:
  void SetupWindow() override;
  bool OnCommand(int id) override;

 private:
  void ShowTexts();
  void See();
  void Move();
  void Undo();
  // The vertex text as typed, at most 19 characters.
  std::string Field(int id) const;

  engine::TGeom10Win* window_;
  GridCoordinateAccess access_;
  std::string x_, y_, vertex_;
  std::string savedX_, savedY_, savedVertex_;
  bool undoAvailable_ = false;
};

}  // namespace plane
