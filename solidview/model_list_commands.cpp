// Other > Lists of the window in space: the faces and the curves and surfaces in their companion
// text windows, and the colour and opacity steps that later steps make useless taken out of the
// history.
#include <optional>
#include <string>

#include "platform/message_box.h"
#include "resources/resource_library.h"
#include "solid/extra_steps.h"
#include "solid/model_list_texts.h"
#include "solidview/geom_r_win.h"

namespace solidview {

namespace {

constexpr int kStepsWord = 142;    // "steps"
constexpr int kNotUsedWord = 162;  // "not used"
constexpr int kFacesWord = 729;    // "faces"
constexpr int kSurfacesWord = 730; // "curves and surfaces"

}  // namespace

void TGeomRWin::CmListFaces() {
  if (solid().last_face >= 0) ShowList(ListKind::kFaces, *ListOf(ListKind::kFaces));
}

void TGeomRWin::CmListSurfaces() {
  if (solid().last_surface >= 0) ShowList(ListKind::kSurfaces, *ListOf(ListKind::kSurfaces));
}

std::optional<TGeomRWin::ListContent> TGeomRWin::ListOf(ListKind kind) {
  if (kind == ListKind::kFaces) {
    const engine::ObjectListText list = solid::FaceListText(solid(), tables());
    return ListContent{list.text, engine::ObjectListCaption(list, resources::LoadString(kFacesWord)), kFacesWord};
  }
  if (kind == ListKind::kSurfaces) {
    const engine::ObjectListText list =
        solid::SurfaceListText(solid(), [this](int i) { return DescribeSurface(i, solid::kSurfaceLineLength); });
    return ListContent{list.text, engine::ObjectListCaption(list, resources::LoadString(kSurfacesWord)),
                       kSurfacesWord};
  }
  return TGeomQWin::ListOf(kind);
}

int TGeomRWin::RemoveExtraSteps() {
  engine::StepHistory& h = history();
  solid::StepList steps = h.steps;
  int removed = solid::RemoveSupersededSteps(steps);
  removed += solid::RemoveTogglePairs(steps);
  if (removed > 0) {
    h.ReplaceSteps(std::move(steps));
    h.StepsTakenOut();
    stepEngine.ends.clear();  // where the tables ended after each step: the next drag replays all
    SetModified();
  }
  return removed;
}

void TGeomRWin::CmRemoveExtraSteps() {
  const int removed = RemoveExtraSteps();
  platform::MessageBox(this, resources::LoadString(kNotUsedWord) + ": " + std::to_string(removed),
                       resources::LoadString(kStepsWord), platform::MessageButtons::Ok);
}

}  // namespace solidview
