// Other > Lists of the window in space: the faces and the curves and surfaces in their companion
// text windows, and the colour and opacity steps that later steps make useless taken out of the
// history.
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
  if (solid().last_face < 0) return;
  const engine::ObjectListText list = solid::FaceListText(solid(), tables());
  const std::string word = resources::LoadString(kFacesWord);
  ShowList(ListKind::kFaces, list.text, engine::ObjectListCaption(list, word), kFacesWord);
}

void TGeomRWin::CmListSurfaces() {
  if (solid().last_surface < 0) return;
  const engine::ObjectListText list =
      solid::SurfaceListText(solid(), [this](int i) { return DescribeSurface(i, solid::kSurfaceLineLength); });
  const std::string word = resources::LoadString(kSurfacesWord);
  ShowList(ListKind::kSurfaces, list.text, engine::ObjectListCaption(list, word), kSurfacesWord);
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
