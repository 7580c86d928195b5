// Edit > Import in space: the whole figure of a source window attached to its target by three
// anchor points, and the last attachment taken back. The target keeps the source's points as a
// piece of its own (the kind-457 step makes them again from it); the faces and curved elements
// follow as steps of their own (attached_steps.cpp).
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "kernel/file_names.h"
#include "resources/resource_library.h"
#include "shell/file_msg_win.h"
#include "solid/attached_piece_step.h"
#include "solid/image_placement.h"
#include "solidview/geom_q_win.h"

namespace solidview {

namespace {

constexpr int kCopyPieceKind = 457;
constexpr int kLastEntryOperand = 6;
constexpr int kTagOperand = 7;
constexpr int kMadeOperand = 8;
constexpr int kPieceOperand = 9;
constexpr int kStringNoname = 29;
// A target holds at most this many pieces, numbered from 1 (list 0 stays empty).
constexpr int kMostPieces = engine::kImportedListCapacity - 1;

int PieceCount(const std::vector<engine::ImportedPointList3>& lists) {
  return lists.empty() ? 0 : static_cast<int>(lists.size()) - 1;
}

// Whether the target has room for the whole source figure and one more piece.
bool TargetHasRoom(const TGeomQWin& source, const TGeomQWin& target) {
  const engine::FigureTables& st = source.tables();
  const engine::FigureTables& tt = target.tables();
  const engine::SolidTables& ss = source.solid();
  const engine::SolidTables& ts = target.solid();
  return st.last_point + tt.last_point + 1 < engine::kPointCapacity &&
         ss.last_face + ts.last_face + 1 < engine::kFaceCapacity &&
         ss.last_surface + ts.last_surface + 1 < engine::kSurfaceCapacity &&
         PieceCount(target.modelTables.point_lists) + 1 <= kMostPieces;
}

// The plan of the target's points for the source points 0..n: index and label per source point.
// Points the source does not hold are left out (-1, -1), and the new points are numbered again
// after the target's last in source order, as the attach step makes them. The number of new
// points, or -1 when the target has no room or no free labels for them.
int PlanAttachedPoints(const TGeomQWin& source, const TGeomQWin& target, int n, std::vector<std::int16_t>& index,
                       std::vector<std::int16_t>& labels) {
  if (target.FindPointAt(n, index, labels) == solid::kPlanOutOfRoom) return -1;
  const engine::FigureTables& st = source.tables();
  int next = target.tables().last_point;
  for (int i = 0; i <= n; ++i) {
    std::int16_t& at = index[static_cast<std::size_t>(i)];
    std::int16_t& label = labels[static_cast<std::size_t>(i)];
    if (!st.PointExists(i)) {
      at = -1;
      label = -1;
    } else if (label >= 0) {
      at = static_cast<std::int16_t>(++next);
    }
  }
  return next - target.tables().last_point;
}

// The source's points as the target keeps them: coordinates, and name records holding the labels
// of the plan.
engine::ImportedPointList3 MakePiece(const engine::FigureTables& st, int n, const std::vector<std::int16_t>& labels,
                                     bool keepAttributes) {
  engine::ImportedPointList3 piece;
  piece.points.assign(st.xyz.begin(), st.xyz.begin() + n + 1);
  piece.names.resize(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) {
    piece.names[static_cast<std::size_t>(i)] = engine::AttachedPointName(
        st.names[static_cast<std::size_t>(i)], static_cast<std::uint16_t>(labels[static_cast<std::size_t>(i)]), keepAttributes);
  }
  return piece;
}

}  // namespace

int TGeomQWin::AttachImport(bool mouse) {
  auto* target = dynamic_cast<TGeomQWin*>(linkedParent);
  if (target == nullptr) return 0;
  if (!TargetHasRoom(*this, *target)) return engine::kMsgNoMoreRoom;
  if (AskAttachInputs(mouse) != 0) return 0;

  const engine::FigureTables& st = tables();
  engine::FigureTables& tt = target->tables();
  const int n = st.last_point;
  std::array<std::int16_t, 3> from{};
  std::array<std::int16_t, 3> onto{};
  std::array<kernel::Point3, 3> fromAt{};
  std::array<kernel::Point3, 3> ontoAt{};
  for (std::size_t k = 0; k < 3; ++k) {
    from[k] = importInputs[k];
    onto[k] = pointMap[static_cast<std::size_t>(from[k])];
    fromAt[k] = st.xyz[static_cast<std::size_t>(from[k])];
    ontoAt[k] = tt.xyz[static_cast<std::size_t>(onto[k])];
  }
  if (const int r = solid::MapAllBySimilarity(tt, target->modelTables, st.xyz, fromAt, ontoAt, n); r != 0) return r;
  std::vector<std::int16_t> index(static_cast<std::size_t>(n) + 10, -1);
  std::vector<std::int16_t> labels(static_cast<std::size_t>(n) + 10, -1);
  const int made = PlanAttachedPoints(*this, *target, n, index, labels);
  if (made < 0) return engine::kMsgNoMoreRoom;
  const auto tagOf = [&tt](int p) { return tt.attrs[static_cast<std::size_t>(p)].tag; };
  const bool oneTag = tagOf(onto[1]) == tagOf(onto[0]) && tagOf(onto[2]) == tagOf(onto[0]);

  const bool keepAttributes = target->transform.attributeCopy != 0;
  std::string name = kernel::FileNamePart(fileMsg.fileName, false);
  if (name.empty()) name = resources::LoadString(kStringNoname);
  name = name.substr(0, kernel::kConstructionTextFieldChars);

  // The target's lists follow once, when the whole figure is in.
  const ListsHold hold(*target);
  target->PushImportMark();
  std::vector<engine::ImportedPointList3>& pieces = target->modelTables.point_lists;
  const int p = PieceCount(pieces) + 1;
  pieces.resize(static_cast<std::size_t>(p));
  pieces.push_back(MakePiece(st, n, labels, keepAttributes));

  kernel::ConstructionRecord& step =
      target->history().BeginStep(kCopyPieceKind, from[0], from[1], from[2], onto[0], onto[1], onto[2]);
  step.operands[kLastEntryOperand] = static_cast<std::uint16_t>(n);
  step.operands[kTagOperand] = oneTag ? static_cast<std::uint16_t>(tagOf(onto[0])) : kernel::kNoOperand;
  step.operands[kMadeOperand] = static_cast<std::uint16_t>(made);
  step.operands[kPieceOperand] = static_cast<std::uint16_t>(p);
  step.text[0] = name;
  target->RunBlockStep();
  target->AddFaceSteps(solid().Faces(), index, labels, name, keepAttributes);
  target->AddSurfaceSteps(solid().Surfaces(), index, name, keepAttributes);
  target->PushImportMark();

  target->ReplayConstruction(true);
  AfterTargetChange(*target);
  return 0;
}

int TGeomQWin::UndoAttach() {
  auto* target = dynamic_cast<TGeomQWin*>(linkedParent);
  if (target == nullptr) return plane::TMacWin::UndoAttach();
  // The attachment's steps go at once as any imported block does, the copy with the piece it made
  // its points from.
  std::vector<engine::ImportedPointList3>& pieces = target->modelTables.point_lists;
  const int result = target->UndoImport([&pieces](const kernel::ConstructionRecord& step) {
    if (step.kind == kCopyPieceKind && step.operands[kPieceOperand] == PieceCount(pieces) && !pieces.empty()) {
      pieces.pop_back();
    }
  });
  if (result != 0) return result;
  if (pieces.size() == 1) pieces.clear();
  AfterTargetChange(*target);
  return 0;
}

}  // namespace solidview
