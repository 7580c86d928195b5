#pragma once
// The 3-D geometry window: the one the launcher's 3-D command and ".kv3" files open.

#include <string_view>

#include "solidview/geom_r_win.h"

namespace solidview {

class TGeom3Win : public TGeomRWin {
 public:
  TGeom3Win(platform::FrameWindow* parent, std::string_view title);

  // Edit > Macro > Open macro window and Edit > Import > Open source window: a 3-D window titled
  // "noname[macro]" or "noname[attach]" linked to this one, in a free entry of the window table.
  // It reads and writes no settings and opens no file. Null after message 4 when no entry is free
  // or the window cannot be made.
  plane::TMacWin* OpenMacroWindow() override;
  plane::TMacWin* OpenSourceWindow() override;

 protected:
  void SetupWindow() override;

 private:
  TGeomRWin* OpenLinkedWindow(bool macro);
};

}  // namespace solidview
