// Other > Lists > Condense: the history of the figure written anew as one step of tabled vertices,
// one add-face step per visible face and one stored-element step per active curve or surface,
// each naming the figure's file. The model it rebuilds is the one shown before, its points
// numbered densely.
#include <string>
#include <utility>

#include "kernel/file_names.h"
#include "shell/author_data.h"
#include "solid/condensed_figure.h"
#include "solidview/geom_r_win.h"

namespace solidview {

namespace {

constexpr kernel::StepKind kVerticesTabledKind = 423;

}  // namespace

bool TGeomRWin::Condense() {
  bool anyPoint = false;
  for (int i = 0; i <= tables().last_point && !anyPoint; ++i) anyPoint = tables().PointExists(i);
  if (!anyPoint) {
    // A figure without points condenses to nothing.
    Msg(engine::kMsgNothingToDo);
    return false;
  }
  if (!CanClose() || !CheckPassword(shell::kGuardHistory)) return false;
  const std::string name = kernel::FileNamePart(fileMsg.fileName, false);
  const solid::CondensedFigure kept = solid::CondenseFigure(tables(), solid());

  // Clearing the figure takes its protection and its description with it; the condensed figure
  // keeps both.
  shell::AuthorData author = authorData;
  std::string header = historyHeader;
  ClearFigure();
  authorData = std::move(author);
  historyHeader = std::move(header);

  solid::WriteCondensedPoints(kept, tables());
  kernel::ConstructionRecord& step = history().BeginStep(kVerticesTabledKind);
  step.operands[0] = static_cast<std::uint16_t>(static_cast<int>(kept.points.size()) - 1);
  step.text[0] = name.substr(0, kernel::kConstructionTextFieldChars);
  RunBlockStep();
  AddFaceSteps(kept.faces, kept.indexMap, kept.labels, name, true);
  AddSurfaceSteps(kept.elements, kept.indexMap, name, true);

  ReplayConstruction(true);
  Update(true);
  FigureChanged();
  // The condensed history is the window's to save.
  SetModified();
  Invalidate(false);
  return true;
}

}  // namespace solidview
