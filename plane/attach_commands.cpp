// Attaching figures: a figure named by two of its points copied onto every link of a chain of
// points (Units > Polygon > Attach > Figure), and the whole figure of a source window carried onto
// two points of its target (Edit > Import > Attach).
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/curve_tables.h"
#include "engine/line_suggestions.h"
#include "engine/step_contract.h"
#include "engine/windows/do_undo_dlg.h"
#include "kernel/file_names.h"
#include "plane/copied_circle_models.h"
#include "plane/geom_d_win.h"
#include "plane/similarity_copies.h"
#include "plane/step_operands.h"
#include "plane/transform_images.h"

namespace plane {

namespace {

constexpr int kAttachFigureAction = 15;
constexpr int kAttachFigureKind = 155;
constexpr int kAttachedPointsKind = 157;
constexpr int kChainPoints = 99;
constexpr int kSegmentKind = 111;
constexpr int kLineKind = 116;
constexpr int kRayKind = 117;
constexpr int kCircleKind = 95;

// The points of a typed list in order, in the groups the user separated them into (a blank, a
// comma or "/" ends a group); a group that names no point is left out.
std::vector<std::vector<int>> ListedGroups(const engine::FigureTables& t, std::string text) {
  std::vector<std::uint16_t> parsed(kChainPoints + 1);
  const int last = t.ParsePointList(text, parsed, kChainPoints);
  std::vector<std::vector<int>> groups(1);
  for (int i = 0; i <= last; ++i) {
    const std::uint16_t p = parsed[static_cast<std::size_t>(i)];
    if (p < engine::kPointCapacity) {
      groups.back().push_back(p);
    } else if (p == engine::kGroupEnd && !groups.back().empty()) {
      groups.emplace_back();
    }
  }
  if (groups.back().empty()) groups.pop_back();
  return groups;
}

// The points of a typed list in order, the ends of its groups left out.
std::vector<int> ListedPoints(const engine::FigureTables& t, std::string text) {
  std::vector<int> points;
  for (const std::vector<int>& group : ListedGroups(t, std::move(text))) points.insert(points.end(), group.begin(), group.end());
  return points;
}

// A pen as a step keeps it: each word one less.
void SetStepPen(kernel::ConstructionRecord& step, int first, const kernel::LinePen& pen) {
  step.operands[static_cast<std::size_t>(first)] = static_cast<std::uint16_t>(pen.colour - 1);
  step.operands[static_cast<std::size_t>(first) + 1] = static_cast<std::uint16_t>(pen.width - 1);
  step.operands[static_cast<std::size_t>(first) + 2] = static_cast<std::uint16_t>(pen.style - 1);
}

// Marks a step that copies a line or circle of an attached figure and writes into its run the
// images of the further points its source lists, as far as the run reaches.
template <class Image>
void CopyListedPoints(kernel::ConstructionRecord& step, std::span<const std::uint16_t> listed, const Image& image) {
  engine::SetMark(step, engine::StepMark::CopiesAttachedObject);
  std::size_t slot = engine::kCopiedListFrom;
  for (const std::uint16_t p : listed) {
    if (slot >= static_cast<std::size_t>(engine::kVertexRunEnd)) break;
    step.operands[slot++] = static_cast<std::uint16_t>(image(p));
  }
}

// How many points the copies of the circles of a source figure make besides the attached points:
// in a hyperbolic window each makes the centre it is drawn about.
int CirclePoints(TGeomDWin& target, const engine::FigureTables& source) {
  return target.model().Hyperbolic ? source.last_circle + 1 : 0;
}

}  // namespace

void TGeomDWin::ShowAttachFigureDialog() {
  if (!attachFigureDialog_) {
    std::string figure;
    std::string chain;
    if (!engine::SuggestLineInput(tables(), figure, engine::LineSuggestion::kTwoLines, chain)) return;
    attachFigureDialog_ = std::make_unique<engine::TDoUndoDlg>(this, "GLUE2", kAttachFigureAction, kAttachFigureKind,
                                                               engine::kDoUndoTextLimit,
                                                               engine::DialogTexts{figure, chain, "", "", ""});
  }
  attachFigureDialog_->Show();
}

int TGeomDWin::DoAttachFigure(std::string& figure, std::string& chain, std::string* /*extra*/, int /*choice*/) {
  const std::vector<int> shape = ListedPoints(tables(), figure);
  const std::vector<std::vector<int>> groups = ListedGroups(tables(), chain);
  std::size_t chainPoints = 0;
  for (const std::vector<int>& group : groups) chainPoints += group.size();
  if (shape.size() < 2 || chainPoints < 2) return engine::kMsgCannotUnderstand;
  // A link joins two consecutive points of one group; a link the copy cannot be made on is passed
  // over, and the attachment is made when it made a copy on any link.
  int made = 0;
  for (const std::vector<int>& links : groups) {
    for (std::size_t k = 0; k + 1 < links.size(); ++k) {
      const int p = links[k];
      const int q = links[k + 1];
      if (!tables().PointExists(p) || !tables().PointExists(q)) continue;
      kernel::ConstructionRecord& step = history().BeginStep(kAttachFigureKind, static_cast<std::int16_t>(shape[0]),
                                                             static_cast<std::int16_t>(shape[1]),
                                                             static_cast<std::int16_t>(p), static_cast<std::int16_t>(q));
      if (FindLineThrough(p, q) >= 0) step.operands[4] = static_cast<std::uint16_t>(FindLineThrough(shape[0], shape[1]));
      step.text[0] = figure.substr(0, kernel::kConstructionTextFieldChars);
      const std::size_t before = history().steps.size();
      RunNewStep();
      if (history().steps.size() != before) ++made;
    }
  }
  if (made == 0) return engine::kMsgCouldNotFind;
  Update(true);
  wing.pictureValid = 0;
  Invalidate(false);
  return 0;
}

// Where the points of a source figure go in the target: the source's last point n, its anchors a0
// and a1 carried onto the target's b0 and b1, each source point's index in the target and the
// label a new one takes, and how many points the attachment adds (k).
struct ImportPlacement {
  int n = -1;
  int a0 = -1;
  int a1 = -1;
  int b0 = -1;
  int b1 = -1;
  int k = 0;
  std::vector<kernel::Point2> sourcePoints;
  std::vector<std::uint16_t> index;
  std::vector<std::uint16_t> labels;
  // The name part of the source's file name, which the steps keep.
  std::string name;

  std::int16_t Image(int p) const { return static_cast<std::int16_t>(index[static_cast<std::size_t>(p)]); }
};

namespace {

constexpr kernel::LinePen kImportPlainPen{0, 1, 0};

// Point p of the source as numbered in the target; ok turns false (and p stays) for a point past
// the source's table.
std::uint16_t RenumberImported(const ImportPlacement& placement, std::uint16_t p, bool& ok) {
  ok = ok && p <= placement.n;
  return ok ? placement.index[p] : p;
}

// Whether the copy of every circle of the source, placed by the similarity of the disk's
// coordinates that put the source's points at the target's image points, is a circle in both
// models of the hyperbolic plane.
bool CopiedCirclesShowInBothModels(TGeomDWin& target, const engine::FigureTables& source) {
  engine::StepEngine& e = target.stepEngine;
  const std::vector<kernel::Point2>& placed = target.imagePoints;
  // The image points are held in the model shown.
  const bool inDisk = !(e.model.Hyperbolic && e.model.HalfPlane);
  for (int i = 0; i <= source.last_circle; ++i) {
    const kernel::CircleRecord& circle = source.circles[static_cast<std::size_t>(i)];
    if (!circle.exists || circle.count < 1 || circle.centre > source.last_point || circle.points[0] > source.last_point) {
      continue;
    }
    const kernel::Point2& centre = placed[circle.centre];
    const kernel::Point2& start = placed[circle.points[0]];
    const bool full = circle.full_circle != 0;
    const kernel::Real degrees = full ? 360 : circle.arc_angle;
    if (!(inDisk ? CopiedCircleShowsInBothModels(e, centre, start, degrees, full)
                 : CopiedCircleShowsInBothModels(e, engine::DiskFromStored(e.model, centre),
                                                 engine::DiskFromStored(e.model, start), degrees, full))) {
      return false;
    }
  }
  return true;
}

}  // namespace

int TGeomDWin::CheckImportRoom(TGeomDWin& target) const {
  const engine::FigureTables& tt = target.tables();
  const engine::FigureTables& st = tables();
  const std::vector<AttachedPointList>* lists = target.attachedLists();
  if (lists == nullptr || static_cast<int>(lists->size()) >= kAttachedListCount ||
      tt.last_point + st.last_point + 1 + CirclePoints(target, st) > engine::kLastPointLimit ||
      tt.last_line + st.last_line + 1 > engine::kLastLineLimit ||
      tt.last_circle + st.last_circle + 1 > engine::kLastCircleLimit) {
    return engine::kMsgNoMoreRoom;
  }
  return 0;
}

int TGeomDWin::PlaceImportedFigure(TGeomDWin& target, ImportPlacement& placement) {
  const engine::FigureTables& st = tables();
  ImportPlacement& p = placement;
  p.n = st.last_point;
  p.a0 = importInputs[0];
  p.a1 = importInputs[1];
  p.b0 = pointMap[static_cast<std::size_t>(p.a0)];
  p.b1 = pointMap[static_cast<std::size_t>(p.a1)];
  p.sourcePoints.assign(st.xy.begin(), st.xy.begin() + p.n + 1);
  if (const int r = target.MapAttachedPoints({st.xy[static_cast<std::size_t>(p.a0)], st.xy[static_cast<std::size_t>(p.a1)]},
                                             {p.b0, p.b1}, p.n, p.sourcePoints, true);
      r != 0) {
    return r;
  }
  if (target.model().Hyperbolic && !CopiedCirclesShowInBothModels(target, st)) return engine::kMsgOutOfBounds;
  p.index.assign(static_cast<std::size_t>(p.n) + 1, 0);
  p.labels.assign(static_cast<std::size_t>(p.n) + 1, 0);
  p.k = target.FindPointAt(p.n, p.index, p.labels);
  p.name = kernel::FileNamePart(fileMsg.fileName, false).substr(0, kernel::kConstructionTextFieldChars);
  return 0;
}

void TGeomDWin::MakeAttachedPointsStep(TGeomDWin& target, const ImportPlacement& placement) {
  const ImportPlacement& p = placement;
  engine::FigureTables& tt = target.tables();
  const engine::FigureTables& st = tables();
  // The list keeps the source points, so the step makes them again on every replay.
  const bool attributeCopy = target.transform.attributeCopy != 0;
  AttachedPointList list;
  list.points = p.sourcePoints;
  list.names.resize(static_cast<std::size_t>(p.n) + 1);
  for (int i = 0; i <= p.n; ++i) {
    list.names[static_cast<std::size_t>(i)] =
        engine::AttachedPointName(st.names[static_cast<std::size_t>(i)], p.labels[static_cast<std::size_t>(i)], attributeCopy);
  }
  std::vector<AttachedPointList>* lists = target.attachedLists();
  target.PushImportMark();
  const int listIndex = static_cast<int>(lists->size());
  lists->push_back(std::move(list));

  kernel::ConstructionRecord& step = target.history().BeginStep(
      kAttachedPointsKind, static_cast<std::int16_t>(p.a0), static_cast<std::int16_t>(p.a1),
      static_cast<std::int16_t>(p.b0), static_cast<std::int16_t>(p.b1), static_cast<std::int16_t>(p.n));
  const int tag = tt.attrs[static_cast<std::size_t>(p.b0)].tag;
  step.operands[5] = tag == tt.attrs[static_cast<std::size_t>(p.b1)].tag ? static_cast<std::uint16_t>(tag) : kernel::kNoOperand;
  step.operands[6] = static_cast<std::uint16_t>(p.k);
  step.operands[7] = static_cast<std::uint16_t>(listIndex);
  step.extra_words[0] = static_cast<std::uint16_t>(tt.last_point + p.k);
  step.extra_words[1] = static_cast<std::uint16_t>(tt.last_line + st.last_line + 1);
  step.extra_words[2] = static_cast<std::uint16_t>(tt.last_circle + st.last_circle + 1);
  step.text[0] = p.name;
  target.RunBlockStep();
}

void TGeomDWin::CopyImportedLines(TGeomDWin& target, const ImportPlacement& placement) {
  const engine::FigureTables& st = tables();
  const auto image = [&placement](int p) { return placement.Image(p); };
  const bool attributeCopy = target.transform.attributeCopy != 0;
  // In a hyperbolic window the image of a segment is no line of the window: its points stay unlisted.
  const bool listsOnLines = !target.model().Hyperbolic;
  for (int i = 0; i <= st.last_line; ++i) {
    const kernel::SegmentRecord& line = st.lines[static_cast<std::size_t>(i)];
    if (!line.exists || line.points.count < 2) continue;
    const int kind = !line.extends_first ? kSegmentKind : line.extends_second ? kLineKind : kRayKind;
    const int count = std::min<int>(line.points.count, kernel::kLinePointCapacity);
    // The copy goes through the images of the line's own two points and lists the others.
    int own0 = line.points.entries[0];
    int own1 = line.points.entries[static_cast<std::size_t>(count - 1)];
    engine::OwnPointsOfLine(st, i, own0, own1);
    kernel::ConstructionRecord& s =
        target.history().BeginStep(static_cast<kernel::StepKind>(kind), image(own0), image(own1));
    SetStepPen(s, 3, attributeCopy ? line.pen : kImportPlainPen);
    std::vector<std::uint16_t> others;
    for (int j = 0; j < count; ++j) {
      const std::uint16_t p = line.points.entries[static_cast<std::size_t>(j)];
      if (p != own0 && p != own1) others.push_back(p);
    }
    if (listsOnLines) CopyListedPoints(s, others, image);
    s.text[2] = placement.name;
    target.RunBlockStep();
  }
}

std::vector<int> TGeomDWin::CopyImportedCircles(TGeomDWin& target, const ImportPlacement& placement) {
  const engine::FigureTables& st = tables();
  const engine::FigureTables& tt = target.tables();
  const auto image = [&placement](int p) { return placement.Image(p); };
  const bool attributeCopy = target.transform.attributeCopy != 0;
  // The copy of each circle of the source, for its fill.
  std::vector<int> copyOf(static_cast<std::size_t>(st.last_circle + 1), -1);
  for (int i = 0; i <= st.last_circle; ++i) {
    const kernel::CircleRecord& circle = st.circles[static_cast<std::size_t>(i)];
    if (!circle.exists || circle.count < 1) continue;
    const int count = std::min<int>(circle.count, kernel::kCirclePointCapacity);
    const int last = circle.points[static_cast<std::size_t>(count - 1)];
    kernel::ConstructionRecord& s = target.history().BeginStep(kCircleKind, image(circle.centre), image(circle.points[0]),
                                                               circle.full_circle ? static_cast<std::int16_t>(-1) : image(last));
    s.parameters[0] = circle.full_circle ? 360 : circle.arc_angle;
    SetStepPen(s, 3, attributeCopy ? circle.pen : kImportPlainPen);
    CopyListedPoints(s, {circle.points.begin() + 1, circle.points.begin() + count}, image);
    engine::SetMark(s, engine::StepMark::CopiesInStoredModel);
    if (target.model().Hyperbolic) engine::SetMark(s, engine::StepMark::DrawsImageOfAttachedCircle);
    s.text[2] = placement.name;
    const int circlesBefore = tt.last_circle;
    if (target.RunBlockStep() == 0 && tt.last_circle > circlesBefore) copyOf[static_cast<std::size_t>(i)] = tt.last_circle;
  }
  return copyOf;
}

void TGeomDWin::CopyImportedFills(TGeomDWin& target, const ImportPlacement& placement, const std::vector<int>& copyOf) {
  const engine::FigureTables& st = tables();
  const std::size_t firstFill = target.fills.size();
  for (const kernel::FillRecord& source : fills) {
    if (source.mode == 4) continue;
    kernel::FillRecord copy = source;
    copy.next = nullptr;
    copy.serial = 0;
    bool ok = true;
    if (source.mode == kernel::kFillInsideCircle) {
      ok = source.circle >= 0 && source.circle <= st.last_circle;
      if (ok) {
        const kernel::CircleRecord& circle = st.circles[static_cast<std::size_t>(source.circle)];
        const int centre = RenumberImported(placement, circle.centre, ok);
        const int through = circle.count > 0 ? RenumberImported(placement, circle.points[0], ok) : -1;
        // The copy of the source's circle, which in a hyperbolic window is drawn about a centre of
        // its own; a circle of the target about the same points is another object.
        int found = copyOf[static_cast<std::size_t>(source.circle)];
        if (found < 0 && ok) found = target.FindCircle(centre, through, circle.arc_angle);
        copy.circle = static_cast<std::int16_t>(found);
        ok = ok && copy.circle >= 0;
      }
    } else {
      const int limit = source.mode == kernel::kFillPolygon ? 100 : source.mode;
      for (int v = 0; v < limit && v < kernel::kFillVertexCapacity && ok; ++v) {
        const std::uint16_t p = source.vertices[static_cast<std::size_t>(v)];
        if (source.mode == kernel::kFillPolygon && p >= 0x8000) break;
        copy.vertices[static_cast<std::size_t>(v)] = RenumberImported(placement, p, ok);
      }
    }
    // A fill whose points lie outside the source's table is left behind.
    if (ok) target.fills.push_back(copy);
  }
  // They belong to the attachment's last step and go with its Undo.
  target.GiveFillsToLastStep(firstFill);
}

void TGeomDWin::CopyImportedConics(TGeomDWin& target, const ImportPlacement& placement) {
  ConicInventories* from = conicLists();
  if (from == nullptr) return;
  ConicInventories& to = target.conics;
  const auto copyDefinitions = [&](const std::vector<ConicDefinition>& source, std::vector<ConicDefinition>& into) {
    for (auto it = source.rbegin(); it != source.rend(); ++it) {
      ConicDefinitionFields fields = ReadDefinition(*it);
      bool ok = true;
      for (int& p : fields.points) p = RenumberImported(placement, static_cast<std::uint16_t>(p), ok);
      if (!ok) continue;
      ConicDefinition copy = *it;
      const ConicDefinition mapped = MakeDefinition(fields);
      std::copy(mapped.begin(), mapped.begin() + 6, copy.begin());
      into.insert(into.begin(), copy);
    }
  };
  copyDefinitions(from->twoFoci, to.twoFoci);
  copyDefinitions(from->threePoint, to.threePoint);
  for (auto it = from->fivePoint.rbegin(); it != from->fivePoint.rend(); ++it) {
    kernel::ConicRecord copy = *it;
    copy.next = nullptr;
    bool ok = true;
    for (std::uint16_t& p : copy.point_slots) p = RenumberImported(placement, p, ok);
    if (ok) to.fivePoint.insert(to.fivePoint.begin(), copy);
  }
}

int TGeomDWin::AttachImport(bool mouse) {
  auto* target = dynamic_cast<TGeomDWin*>(linkedParent);
  if (target == nullptr) return 0;
  if (const int room = CheckImportRoom(*target); room != 0) return room;
  if (AskAttachInputs(mouse) != 0) return 0;
  ImportPlacement placement;
  if (const int r = PlaceImportedFigure(*target, placement); r != 0) return r;
  // The target's lists follow once, when the whole figure is in and the hold ends.
  const ListsHold hold(*target);
  MakeAttachedPointsStep(*target, placement);
  // The source's lines and circles, each a step of the target that lists the images of the points
  // its source lists.
  CopyImportedLines(*target, placement);
  const std::vector<int> copyOf = CopyImportedCircles(*target, placement);
  target->PushImportMark();
  target->ReplayConstruction(true);
  target->PushCurveMarks();
  // Fills and conics follow with their points renumbered.
  CopyImportedFills(*target, placement, copyOf);
  CopyImportedConics(*target, placement);
  target->EndCurveMarks();
  target->FigureChanged();
  target->Update(true);
  target->wing.pictureValid = 0;
  target->Invalidate(false);
  target->SetupMenuChecks(false);
  return 0;
}

}  // namespace plane
