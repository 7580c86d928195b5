// Edit > Coordinates of the 3-D window: the point asked for by name, then moved by its
// coordinates in the coordinate sliders, or, for a constructed point, edited in the coordinate
// editor.
#include <string>

#include "platform/modal_responder.h"
#include "resources/resource_library.h"
#include "shell/generic_dialogs.h"
#include "solidview/coordinate_sliders.h"
#include "solidview/geom_r_win.h"

namespace solidview {

namespace {

constexpr int kStringEditCoordinatesFor = 731;
constexpr int kStringWhichPoint = 732;
// A point's name takes at most 9 characters.
constexpr int kNameBuffer = 10;

}  // namespace

void TGeomRWin::CmCoordinates() {
  const engine::FigureTables& t = tables();
  std::string name;
  if (t.PointExists(t.last_point)) AppendPointName(name, t.last_point);
  shell::TInpDlg ask(this, resources::LoadString(kStringEditCoordinatesFor),
                     resources::LoadString(kStringWhichPoint), &name, kNameBuffer);
  if (ask.Execute() != platform::IDOK || IsDestroyed()) return;
  const int i = FindPointByName(name);
  if (i < 0 || !t.PointExists(i)) {
    Msg(engine::kMsgCouldNotFind);
    return;
  }
  if (t.attrs[static_cast<std::size_t>(i)].tag < 0) {
    if (const int code = EditCoordinates(i); code > 0) Msg(code);
    return;
  }
  OpenCoordinateSliders(i);
}

void TGeomRWin::OpenCoordinateSliders(int i) {
  if (!tables().PointExists(i) || coordinateSliders_ != nullptr) return;
  TCoordDlg dialog(this, i);
  coordinateSliders_ = &dialog;
  dialog.Execute();
  coordinateSliders_ = nullptr;
}

}  // namespace solidview
