// Applying a macro: choosing the target points of its given points, replaying its steps into the
// target one by one with everything they name translated, copying its fills and conics, and
// taking an application back as a whole.
#include <algorithm>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "engine/curve_tables.h"
#include "engine/figure_tables.h"
#include "engine/solid_tables.h"
#include "kernel/conic_equation_records.h"
#include "plane/conic_inventories.h"
#include "plane/learned_step_rules.h"
#include "plane/mac_win.h"
#include "plane/macro_remap.h"
#include "plane/transform_images.h"
#include "resources/resource_library.h"
#include "platform/modal_responder.h"
#include "shell/author_data.h"
#include "shell/generic_dialogs.h"

namespace plane {

namespace {

constexpr int kStringApply = 106;
constexpr int kStringMacro = 141;
constexpr int kStringToVertices = 284;
constexpr int kApplyTextChars = 256;
constexpr int kFillColorRole = 11;
constexpr int kFillVertexLimit = 100;
constexpr std::uint16_t kFillLast = 5;

// The operands a step in space numbers the curved elements it makes from: the cuts by a plane
// number their sections, projections and reflections their copies from 37; every other step from 38
// (a section keeps its label option in 38).
std::vector<std::size_t> SerialOperands(int kind) {
  if (kind == 448 || kind == 450) return {37};
  if (kind >= 440 && kind <= 452) return {37, 38};
  return {38};
}

}  // namespace

int TMacWin::GivenCount() const {
  int n = 0;
  while (n < static_cast<int>(macroInputs.size()) && macroInputs[static_cast<std::size_t>(n)] < engine::kPointCapacity) ++n;
  return n;
}

namespace {

// Whether the step of identity `id` is in the history. Identities grow along the history and are
// never given twice, not even to the steps of a figure opened or started later.
bool StepStands(const std::deque<kernel::ConstructionRecord>& steps, std::uint32_t id) {
  for (auto it = steps.rbegin(); it != steps.rend() && it->id >= id; ++it) {
    if (it->id == id) return true;
  }
  return false;
}

}  // namespace

const ApplyMark* TMacWin::StandingApplication() const {
  if (linkedParent == nullptr) return nullptr;
  const engine::FigureTables& tt = linkedParent->tables();
  const std::deque<kernel::ConstructionRecord>& steps = linkedParent->history().steps;
  // Marks come in pairs, the mark that ends each application on top of the one before it.
  for (std::size_t k = applyMarks.size(); k >= 2; k -= 2) {
    const ApplyMark& after = applyMarks[k - 1];
    if (!StepStands(steps, after.lastId) || after.returnImages.empty()) continue;
    if (std::all_of(after.returnImages.begin(), after.returnImages.end(), [&tt](int p) { return tt.PointExists(p); })) {
      return &after;
    }
  }
  return nullptr;
}

bool TMacWin::LastApplicationInTarget() const {
  return linkedParent != nullptr && applyMarks.size() >= 2 &&
         StepStands(linkedParent->history().steps, applyMarks.back().lastId);
}

bool TMacWin::CanReapply() const {
  const ApplyMark* standing = StandingApplication();
  return standing != nullptr && static_cast<int>(standing->returnImages.size()) >= GivenCount() && GivenCount() >= 1;
}

int TMacWin::ChooseMacroPoints(bool reapply, bool mouse) {
  if (linkedParent == nullptr) return engine::kMsgNothingToDo;
  TMacWin& target = *linkedParent;
  const engine::FigureTables& tt = target.tables();
  const bool ready = CanReapply();
  const ApplyMark* standing = ready ? StandingApplication() : nullptr;
  const int n = GivenCount();
  int e = 0;
  if (n < 1 || MacroStepRange().last == 0) {
    e = kMsgUndefinedMacro;
  } else if (reapply && !ready) {
    e = engine::kMsgInconsistentData;
  } else if (tt.last_point + 1 < n) {
    e = kMsgNotEnoughVertices;
  }
  if (e != 0) return e;

  // The images of the return points of the application that stands, else the target's last n
  // points that exist.
  std::vector<int> d(static_cast<std::size_t>(n), -1);
  if (standing != nullptr) {
    std::copy_n(standing->returnImages.begin(), n, d.begin());
  } else {
    for (int p = tt.last_point, i = n - 1; p >= 0 && i >= 0; --p) {
      if (tt.PointExists(p)) d[static_cast<std::size_t>(i--)] = p;
    }
  }
  if (std::find(d.begin(), d.end(), -1) != d.end()) return kMsgNotEnoughVertices;
  std::string defaults;
  for (const int p : d) tt.AppendPointName(defaults, p);
  if (mouse) {
    std::string names;
    tables().PointListWithCommas(std::vector<std::int16_t>(macroInputs.begin(), macroInputs.begin() + n), names);
    std::vector<std::int16_t> picked(static_cast<std::size_t>(n) + 1, -1);
    if (const int r = target.PickPoints(picked, n, names, kStringMacro); r != 0) return r;
    for (int i = 0; i < n; ++i) d[static_cast<std::size_t>(i)] = picked[static_cast<std::size_t>(i)];
  } else if (!reapply) {
    std::string text = defaults;
    shell::TInpDlg dialog(this, resources::LoadString(kStringApply) + " " + macroCaption,
                          resources::LoadString(kStringToVertices), &text, kApplyTextChars);
    if (dialog.Execute() != platform::IDOK) return -1;
    std::vector<std::uint16_t> found(kMacroPointLimit + 1);
    if (tt.ParseExistingPoints(text, found, kMacroPointLimit) < n) return engine::kMsgInconsistentData;
    for (int i = 0; i < n; ++i) d[static_cast<std::size_t>(i)] = found[static_cast<std::size_t>(i)];
  }
  std::fill(pointMap.begin(), pointMap.end(), -1);
  std::fill(surfaceMap.begin(), surfaceMap.end(), -1);
  bool complete = true;
  for (int i = 0; i < n; ++i) {
    pointMap[macroInputs[static_cast<std::size_t>(i)]] = static_cast<std::int16_t>(d[static_cast<std::size_t>(i)]);
    complete = complete && d[static_cast<std::size_t>(i)] >= 0;
  }
  return complete ? 0 : engine::kMsgInconsistentData;
}

void TMacWin::MarkApply(bool push) {
  if (!push) {
    if (!applyMarks.empty()) applyMarks.pop_back();
    return;
  }
  if (linkedParent == nullptr) return;
  TMacWin& target = *linkedParent;
  ApplyMark mark;
  engine::StepHistory& h = target.history();
  h.LastStepId();  // a last step read from a file gets its identity now, below the mark
  mark.lastId = h.LastIdGiven();
  applyMarks.push_back(mark);
}

int TMacWin::ReplayMacroSteps(TMacWin& target, std::vector<kernel::ConstructionRecord>& stretch, MacroRemap& remap) {
  engine::StepHistory& th = target.history();
  engine::StepHistory& mh = history();
  target.PrepareStepEngine();
  for (const kernel::ConstructionRecord& macroStep : stretch) {
    // A copy: it keeps the revision and the marks its step carries, and makes what it made.
    kernel::ConstructionRecord& pending = th.BeginCopiedStep(macroStep);
    const int e = RemapStep(pending, remap);

    // The macro window advances by this step, so the next one finds what it made.
    const int pointsBefore = tables().last_point;
    const int numberBefore = SurfaceCounter();
    const int elementsBefore = solid().last_surface;
    const int linesBefore = tables().last_line;
    const int circlesBefore = tables().last_circle;
    mh.RehearseStep(macroStep);
    ReplayConstruction(true);
    const int made = SurfaceCounter() - numberBefore;
    if (e != 0) {
      th.EndStep(true);
      return e;
    }
    // The points its images fell on, which a step of an earlier file may keep in its words, are
    // the target's; the macro window's images now are those of this step.
    CarryLearnedMerges(pending, transformImages.sources.size(), [this](int p) {
      return p >= 0 && p < static_cast<int>(pointMap.size()) ? pointMap[static_cast<std::size_t>(p)] : -1;
    });
    const int targetNumber = target.SurfaceCounter();
    const int targetElementsBefore = target.solid().last_surface;
    const int targetLinesBefore = target.tables().last_line;
    const int targetCirclesBefore = target.tables().last_circle;
    if (made > 0) {
      // The step numbers its curved elements from the target's counter as it numbered them from the
      // macro window's.
      for (const std::size_t slot : SerialOperands(macroStep.kind)) {
        const int number = static_cast<std::int16_t>(macroStep.operands[slot]);
        if (number >= 0) pending.operands[slot] = static_cast<std::uint16_t>(number - numberBefore + targetNumber);
      }
      target.SetSurfaceCounter(targetNumber + made);
    }
    // A step that cannot run where the target's points stand is refused as the command would be,
    // and the application with it.
    const std::size_t stepsBefore = th.steps.size();
    const int targetPointsBefore = target.tables().last_point;
    const int result = target.RunBlockStep(engine::StepEngine::NewStepKept::kWhenMade);
    if (th.steps.size() == stepsBefore) return result > 0 ? result : engine::kMsgCannotUnderstand;
    MapMadePoints(macroStep.kind, pointsBefore, target, targetPointsBefore);
    MapMadeElements(elementsBefore, target, targetElementsBefore);
    remap.surfaceMap = surfaceMap;
    MapMadeCurves(linesBefore, circlesBefore, target, targetLinesBefore, targetCirclesBefore);
    if (MakesImageLines(macroStep.kind)) {
      MapImagesOfSources({pointsBefore, linesBefore, circlesBefore}, target,
                         {targetPointsBefore, targetLinesBefore, targetCirclesBefore}, remap);
    }
  }
  return 0;
}

namespace {

// map[i] := j for the objects a step made here (past before, up to last) and there (past
// targetBefore, up to targetLast), in order.
void MapMadeObjects(std::vector<std::int16_t>& map, int before, int last, int targetBefore, int targetLast) {
  last = std::min<int>(last, static_cast<int>(map.size()) - 1);
  for (int i = std::max(before, -1) + 1, j = targetBefore + 1; i <= last && j <= targetLast; ++i, ++j) {
    map[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(j);
  }
}

}  // namespace

void TMacWin::MapMadeCurves(int linesBefore, int circlesBefore, const TMacWin& target, int targetLinesBefore,
                            int targetCirclesBefore) {
  MapMadeObjects(lineMap, linesBefore, tables().last_line, targetLinesBefore, target.tables().last_line);
  MapMadeObjects(circleMap, circlesBefore, tables().last_circle, targetCirclesBefore, target.tables().last_circle);
}

void TMacWin::MapMadePoints(int kind, int pointsBefore, TMacWin& target, int targetPointsBefore) {
  // A step that takes a point standing in the target where it made one here makes fewer points
  // there: the points after it are not found by one offset.
  const int last = tables().last_point;
  const int targetLast = target.tables().last_point;
  for (int i = pointsBefore + 1, j = targetPointsBefore + 1; i <= last; ++i, ++j) {
    pointMap[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(j <= targetLast ? j : -1);
  }
  // A point placed on a side of a face, made here, may be a point the target had there already:
  // it stands for what the step placed on the image of the same side.
  const auto image = [this](int p) { return p < 0 ? -1 : pointMap[static_cast<std::size_t>(p)]; };
  const std::span<const engine::SidePoint> placedThere = target.SidePoints(kind);
  for (const engine::SidePoint& placed : SidePoints(kind)) {
    if (placed.point <= pointsBefore || placed.from < 0) continue;
    const int there = engine::PointOnSide(placedThere, image(placed.from), image(placed.to));
    if (there >= 0) pointMap[static_cast<std::size_t>(placed.point)] = static_cast<std::int16_t>(there);
  }
  const std::span<const std::int16_t> here = PointCopies(kind);
  const std::span<const std::int16_t> there = target.PointCopies(kind);
  if (here.empty() || there.empty()) return;
  for (int p = 0; p <= pointsBefore && p < static_cast<int>(here.size()); ++p) {
    const int copy = here[static_cast<std::size_t>(p)];
    const int source = pointMap[static_cast<std::size_t>(p)];
    if (copy <= pointsBefore || source < 0 || source >= static_cast<int>(there.size())) continue;
    pointMap[static_cast<std::size_t>(copy)] = there[static_cast<std::size_t>(source)];
  }
}

namespace {

// The points a line lists, or a circle.
std::span<const std::uint16_t> Listed(const kernel::SegmentRecord& line) {
  const int count = std::clamp<int>(line.points.count, 0, kernel::kLinePointCapacity);
  return std::span(line.points.entries).first(static_cast<std::size_t>(count));
}
std::span<const std::uint16_t> Listed(const kernel::CircleRecord& circle) {
  const int count = std::clamp<int>(circle.count, 0, kernel::kCirclePointCapacity);
  return std::span(circle.points).first(static_cast<std::size_t>(count));
}

// The first of records[after + 1 .. last] that lists the images of the first and the last point
// `listed` names; -1 when none does.
template <class Records>
int MadeThroughImages(const Records& records, int after, int last, std::span<const std::uint16_t> listed,
                      const MacroRemap& remap) {
  if (listed.empty()) return -1;
  const int first = MapMacroPoint(remap, listed.front());
  const int end = MapMacroPoint(remap, listed.back());
  if (first < 0 || end < 0) return -1;
  for (int m = after + 1; m <= last; ++m) {
    const std::span<const std::uint16_t> there = Listed(records[static_cast<std::size_t>(m)]);
    const auto lists = [&there](int p) { return std::find(there.begin(), there.end(), p) != there.end(); };
    if (lists(first) && lists(end)) return m;
  }
  return -1;
}

}  // namespace

void TMacWin::MapImagesOfSources(const MadeBefore& here, const TMacWin& target, const MadeBefore& there,
                                 const MacroRemap& remap) {
  const TransformImages& images = transformImages;
  const TransformImages& targetImages = target.transformImages;
  const engine::FigureTables& mt = tables();
  const engine::FigureTables& tt = target.tables();
  const auto entry = [](const std::vector<int>& of, int i) {
    return i >= 0 && i < static_cast<int>(of.size()) ? of[static_cast<std::size_t>(i)] : -1;
  };
  // Only the points the step made here: an image that fell on a point standing before keeps that
  // point's own map.
  const auto standFor = [&](int p, int image) {
    if (p > here.points && p <= mt.last_point) {
      pointMap[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(image);
    }
  };
  for (const int source : images.sources) {
    standFor(entry(images.image_of, source), entry(targetImages.image_of, MapMacroPoint(remap, source)));
  }
  std::vector<bool> imageOfACircle(static_cast<std::size_t>(std::max(mt.last_circle + 1, 0)), false);
  for (int c = 0; c <= here.circles; ++c) {
    const int made = entry(images.circle_image_of, c);
    if (made <= here.circles || made > mt.last_circle) continue;
    imageOfACircle[static_cast<std::size_t>(made)] = true;
    const int image = entry(targetImages.circle_image_of, MapMacroCircle(remap, c));
    circleMap[static_cast<std::size_t>(made)] = static_cast<std::int16_t>(image);
    if (image < 0) continue;
    const kernel::CircleRecord& mine = mt.circles[static_cast<std::size_t>(made)];
    const kernel::CircleRecord& theirs = tt.circles[static_cast<std::size_t>(image)];
    standFor(mine.centre, theirs.centre);
    // A start the step made where no image was.
    const bool start = mine.count > 0 && theirs.count > 0 &&
                       std::find(images.images.begin(), images.images.end(), mine.points[0]) == images.images.end();
    if (start) standFor(mine.points[0], theirs.points[0]);
  }
  // The lines the step made, and the circles that are no images of circles (an inverted line's),
  // go through the images of their points.
  for (int l = here.lines + 1; l <= mt.last_line; ++l) {
    const std::span<const std::uint16_t> listed = Listed(mt.lines[static_cast<std::size_t>(l)]);
    const int found = MadeThroughImages(tt.lines, there.lines, tt.last_line, listed, remap);
    lineMap[static_cast<std::size_t>(l)] = static_cast<std::int16_t>(found);
  }
  for (int c = here.circles + 1; c <= mt.last_circle; ++c) {
    if (imageOfACircle[static_cast<std::size_t>(c)]) continue;
    const kernel::CircleRecord& mine = mt.circles[static_cast<std::size_t>(c)];
    const int found = MadeThroughImages(tt.circles, there.circles, tt.last_circle, Listed(mine), remap);
    circleMap[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(found);
    if (found >= 0) standFor(mine.centre, tt.circles[static_cast<std::size_t>(found)].centre);
  }
}

void TMacWin::MapMadeElements(int elementsBefore, TMacWin& target, int targetElementsBefore) {
  // Each curved element the step made here stands for the one it made in the target, in order.
  const engine::SolidTables& from = solid();
  const engine::SolidTables& to = target.solid();
  for (int i = elementsBefore + 1, j = targetElementsBefore + 1; i <= from.last_surface && j <= to.last_surface; ++i, ++j) {
    const int number = from.surfaces[static_cast<std::size_t>(i)].code / 100;
    if (number < 0) continue;
    if (static_cast<int>(surfaceMap.size()) <= number) surfaceMap.resize(static_cast<std::size_t>(number) + 1, -1);
    surfaceMap[static_cast<std::size_t>(number)] = static_cast<std::int16_t>(to.surfaces[static_cast<std::size_t>(j)].code / 100);
  }
}

int TMacWin::ApplyMacro() {
  if (linkedParent == nullptr) return engine::kMsgInconsistentData;
  TMacWin& target = *linkedParent;
  // The target's lists follow once, when the application is in or taken back.
  const ListsHold hold(target);
  // A refused application leaves the target as if it had never run.
  engine::TGeomWin::StepBlock block = target.BeginStepBlock();
  MarkApply(true);

  // The macro window goes back to the figure before its first macro step. Its steps are those the
  // history keeps as the macro's, which a step made after the macro was defined never joins.
  // Run in parts and then whole again, its figure keeps the places of the points a step of the
  // macro takes away, as it does when it runs whole, for the Undo of that step.
  stepEngine.keeps_vanished_places = true;
  engine::StepHistory& mh = history();
  const int first = mh.MacroStepPositions().first;
  std::deque<kernel::ConstructionRecord> all = mh.SetAsideSteps(static_cast<std::size_t>(std::max(first, 0)));
  std::vector<kernel::ConstructionRecord> stretch;
  for (std::size_t k = static_cast<std::size_t>(std::max(first, 0)); k < all.size(); ++k) {
    if (mh.InMacro(all[k])) stretch.push_back(all[k]);
  }
  // A step of an earlier file takes with it the rule its first run here found it saved under, as
  // it would once the figure was saved and opened again.
  WriteLearnedRules(transformImages, stretch);
  PrepareStepEngine();
  ReplayConstruction(true);

  const engine::FigureTables& mt = tables();
  const engine::FigureTables& tt = target.tables();
  pointOffset = tt.last_point - mt.last_point;
  firstOffset = tt.last_line - mt.last_line;
  secondOffset = tt.last_circle - mt.last_circle;
  for (int i = mt.last_point + 1; i < engine::kPointCapacity; ++i) {
    const int image = i + pointOffset;
    pointMap[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(image < engine::kPointCapacity ? image : -1);
  }
  std::fill(lineMap.begin(), lineMap.end(), -1);
  std::fill(circleMap.begin(), circleMap.end(), -1);

  MacroRemap remap{mt, tt, pointMap, surfaceMap, compiler.settings.user_functions};
  remap.dimension = dimension();
  remap.pointOffset = pointOffset;
  remap.firstOffset = firstOffset;
  remap.secondOffset = secondOffset;
  remap.attributeCopy = target.transform.attributeCopy != 0;
  remap.fillColour = target.preWin.roles[kFillColorRole];
  remap.layouts = dimension() == 3 && !model().Spherical ? engine::StepLayouts::kSpace : engine::StepLayouts::kPlane;
  remap.macroSolid = &solid();
  remap.targetSolid = &target.solid();
  remap.lineMap = lineMap;
  remap.circleMap = circleMap;
  const int error = ReplayMacroSteps(target, stretch, remap);

  // The macro window gets its whole history back.
  mh.ReplaceSteps(std::move(all));

  if (error == 0) {
    CopyMacroFills(target);
    CopyMacroConics(target);
    ReplayConstruction(true);
    stepEngine.keeps_vanished_places = false;
    target.ReplayConstruction(true);
    target.RecomputeMeasurements(-1);
    MarkApply(true);
    // Reapply goes on from the images of the return points while this application stands.
    std::vector<std::int16_t>& images = applyMarks.back().returnImages;
    for (int i = 0; i < GivenCount() && i < static_cast<int>(macroOutputs.size()); ++i) {
      const int r = macroOutputs[static_cast<std::size_t>(i)];
      images.push_back(r < engine::kPointCapacity ? pointMap[static_cast<std::size_t>(r)] : -1);
    }
    AfterTargetChange(target);
    BringToFront();
    return 0;
  }

  // The steps made so far go as a block taken back goes, each with what it owned.
  target.RefuseStepBlock(std::move(block));
  ReplayConstruction(true);
  stepEngine.keeps_vanished_places = false;
  MarkApply(false);
  return error;
}

void TMacWin::CopyMacroFills(TMacWin& target) {
  if (fills.empty() || transform.fillCopy == 0) return;
  const engine::FigureTables& mt = tables();
  const std::size_t first = target.fills.size();
  // Only points the application reached count: a fill never refers to a point the target lacks.
  const auto image = [this, &target](int p) {
    const int q = p >= 0 && p < engine::kPointCapacity ? pointMap[static_cast<std::size_t>(p)] : -1;
    return target.tables().PointExists(q) ? q : -1;
  };
  for (const kernel::FillRecord& source : fills) {
    kernel::FillRecord copy = source;
    copy.next = nullptr;
    copy.serial = 0;
    bool maps = true;
    if (source.mode == kernel::kFillInsideCircle) {
      const int c = source.circle;
      maps = c >= 0 && c <= mt.last_circle;
      if (maps) {
        const kernel::CircleRecord& circle = mt.circles[static_cast<std::size_t>(c)];
        const int centre = image(circle.centre);
        int through = -1;
        for (int k = 0; k < circle.count && k < kernel::kCirclePointCapacity && through < 0; ++k) {
          through = image(circle.points[static_cast<std::size_t>(k)]);
        }
        // A circle a step of the application made is the one that step made in the target; another
        // is looked up among the target's circles, where the images are.
        const int made = MadeCircle(circleMap, target.tables(), c);
        const int found = made >= 0                          ? made
                          : centre >= 0 && through >= 0 ? engine::FindCircleOfKind(target.tables(), centre, through,
                                                                                   -1.0L, mt.InDrawingPlane(c))
                                                        : -1;
        maps = found >= 0;
        copy.circle = static_cast<std::int16_t>(found);
      }
    } else if (source.mode == kernel::kFillPolygon || source.mode == 2 || source.mode == 3 || source.mode == kFillLast) {
      const int limit = source.mode == kernel::kFillPolygon ? kFillVertexLimit : source.mode;
      int k = 0;
      for (; k < limit && maps; ++k) {
        const std::uint16_t p = source.vertices[static_cast<std::size_t>(k)];
        if (source.mode == kernel::kFillPolygon && p >= 0x8000) break;
        const int q = image(p);
        maps = q >= 0;
        copy.vertices[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(q);
      }
      maps = maps && k > 0;
    } else {
      maps = false;
    }
    if (!maps) continue;
    copy.word0 = target.fills.empty() ? 0 : static_cast<std::uint16_t>(target.fills.back().word0 + 1);
    target.fills.push_back(copy);
  }
  // They belong to the application's last step: its Undo takes them away, whatever the user did to
  // the fill list since.
  target.GiveFillsToLastStep(first);
}

void TMacWin::CopyMacroConics(TMacWin& target) {
  ConicInventories* from = conicLists();
  ConicInventories* to = target.conicLists();
  if (from == nullptr || to == nullptr) return;
  const auto image = [this, &target](int p) {
    const int q = p >= 0 && p < engine::kPointCapacity ? pointMap[static_cast<std::size_t>(p)] : -1;
    return target.tables().PointExists(q) ? q : -1;
  };
  const std::array<int, 4> before = to->Counts();
  bool copied = false;
  // Oldest first, so the copies keep their order at the head of the target's lists.
  for (auto it = from->threePoint.rbegin(); it != from->threePoint.rend(); ++it) {
    ConicDefinitionFields fields = ReadDefinition(*it);
    bool maps = true;
    for (int& p : fields.points) {
      p = image(p);
      maps = maps && p >= 0;
    }
    if (!maps) continue;
    ConicDefinition copy = *it;
    const ConicDefinition mapped = MakeDefinition(fields);
    // Only the three point words change; the rest of the record is copied as it is.
    std::copy(mapped.begin(), mapped.begin() + 6, copy.begin());
    to->threePoint.insert(to->threePoint.begin(), copy);
    copied = true;
  }
  for (auto it = from->fivePoint.rbegin(); it != from->fivePoint.rend(); ++it) {
    std::array<std::uint16_t, 5> slots{};
    bool maps = true;
    for (std::size_t k = 0; k < slots.size() && maps; ++k) {
      const int p = image(it->point_slots[k]);
      maps = p >= 0;
      slots[k] = static_cast<std::uint16_t>(p);
    }
    if (!maps) continue;
    kernel::ConicRecord copy;
    kernel::InitConicRecord(copy);
    copy.point_slots = slots;
    copy.drawing_word = it->drawing_word;
    to->fivePoint.insert(to->fivePoint.begin(), copy);
    copied = true;
  }
  if (!copied) return;
  // They belong to the application's last step: its Undo takes them away, whatever the user did to
  // the conic lists since.
  const std::array<int, 4> after = to->Counts();
  target.GiveCurveListHeadsToLastStep({after[0] - before[0], after[1] - before[1], after[2] - before[2]});
  target.RefreshConicDialog();
}

int TMacWin::UndoMacro() {
  if (applyMarks.size() < 2 || linkedParent == nullptr) return engine::kMsgNothingToDo;
  TMacWin& target = *linkedParent;
  const engine::StepHistory& th = target.history();
  // The application's last step must still end the target's history.
  const std::uint32_t last = th.steps.empty() ? 0 : th.steps.back().id;
  if (last != applyMarks.back().lastId) return kMsgCannotUndoThis;
  // Refused, the application keeps its marks and can still be taken back.
  if (!target.CheckPassword(shell::kGuardHistory)) return 0;
  MarkApply(false);
  const ApplyMark before = applyMarks.back();
  MarkApply(false);
  // The application is taken back step by step as Edit > Undo takes steps back, each with what it
  // owned (the fills and conics it brought belong to its last step): Edit > Redo in the target
  // makes it again.
  {
    const ListsHold hold(target);
    while (!th.steps.empty() && th.steps.back().id > before.lastId) {
      if (target.UndoRedo(0, false) == 0) break;
    }
  }
  AfterTargetChange(target);
  return 0;
}

}  // namespace plane
