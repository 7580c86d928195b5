#pragma once
// The operand walk of the step-kind table (included by step_kinds.h).

namespace engine {

inline bool IsObjectOperand(OperandKind kind) {
  switch (kind) {
    case OperandKind::kPoint:
    case OperandKind::kPointOrNone:
    case OperandKind::kLine:
    case OperandKind::kLineOrNone:
    case OperandKind::kCircle:
    case OperandKind::kHypercycle:
    case OperandKind::kHorocycle:
    case OperandKind::kFace:
    case OperandKind::kSurface:
    case OperandKind::kPointOrAxis:
    case OperandKind::kSurfaceNumber:
      return true;
    default:
      return false;
  }
}

// The reference points of a hinged polygon (from slot 11): n when slot 3 is n + 1000 with n of 3
// to 24, else none.
inline constexpr int kHingedPolygonFirstReference = 11;
inline int HingedPolygonReferences(const kernel::ConstructionRecord& record) {
  const int code = record.operands[3];
  const int n = code - 1000;
  return n >= 3 && n <= 24 ? n : 0;
}

// The points that give the plane of a step that acts with a plane in space (slots 0 on): the kinds
// 441, 450, 451 and 452 give it by a point and a line (3), or with the flag byte by a point and two
// lines (5); the others by an equation (none), or with the flag byte by three points.
inline int CuttingPlanePoints(const kernel::ConstructionRecord& record) {
  const int kind = record.kind;
  const bool normal_form = kind == 441 || (kind >= 450 && kind <= 452);
  if (normal_form) return record.flag != 0 ? 5 : 3;
  return record.flag != 0 ? 3 : 0;
}

// The vertex slots of a kVertexRun step: from list_from while not none, before slot 36.
inline constexpr int kVertexRunEnd = 36;

// The object slots of a step as its kind lays them out, each handed to visit(kind, slot) with the
// kind the slot is declared as (a slot that may be none is handed over as such, whatever it
// holds); lists are walked by their form as far as the record's counts reach.
template <class Visit>
void ForEachObjectSlot(const kernel::ConstructionRecord& record, const StepKindInfo& info, Visit&& visit) {
  const auto& op = record.operands;
  constexpr int n_ops = kernel::kConstructionOperands;
  for (int s = 0; s < info.slot_count; ++s) {
    const OperandSlot& slot = info.slots[s];
    if (IsObjectOperand(slot.kind)) visit(slot.kind, static_cast<int>(slot.slot));
  }
  switch (info.form) {
    case OperandForm::kPointRun:
      for (int i = 0; i < n_ops && op[i] != kernel::kNoOperand; ++i) visit(OperandKind::kPoint, i);
      break;
    case OperandForm::kVectorPairs: {
      const int n = op[0];
      if (n >= 0 && 2 * n + 1 < n_ops) {
        for (int i = 1; i <= 2 * n + 1; ++i) visit(OperandKind::kPoint, i);
      }
      break;
    }
    case OperandForm::kDeletionTriples:
      for (int i = 0; i + 2 < n_ops && static_cast<std::int16_t>(op[i]) >= 0; i += 3) {
        visit(OperandKind::kPoint, i);
        visit(OperandKind::kPointOrNone, i + 1);
        visit(info.list_kind, i + 2);
      }
      break;
    case OperandForm::kCountedObjects: {
      const int n = op[0];
      if (n >= 0 && 4 + n <= n_ops) {
        const OperandKind kind = record.flag ? OperandKind::kLine : OperandKind::kCircle;
        for (int i = 4; i < 4 + n; ++i) visit(kind, i);
      }
      break;
    }
    case OperandForm::kToggledRecord:
      visit(record.flag ? OperandKind::kSurface : OperandKind::kFace, 0);
      break;
    case OperandForm::kHingedPolygon: {
      const int n = HingedPolygonReferences(record);
      for (int i = kHingedPolygonFirstReference; i < kHingedPolygonFirstReference + n; ++i) visit(OperandKind::kPoint, i);
      break;
    }
    case OperandForm::kCuttingPlane:
      for (int i = 0; i < CuttingPlanePoints(record); ++i) visit(OperandKind::kPoint, i);
      break;
    case OperandForm::kVertexRun:
      for (int i = info.list_from; i < kVertexRunEnd && op[i] != kernel::kNoOperand; ++i) visit(OperandKind::kPoint, i);
      break;
    case OperandForm::kFixed:
    case OperandForm::kCircleRing:
      break;
  }
}

template <class Visit>
void ForEachObjectOperand(const kernel::ConstructionRecord& record, const StepKindInfo& info, Visit&& visit) {
  ForEachObjectSlot(record, info, [&](OperandKind kind, int slot) {
    const std::uint16_t index = record.operands[static_cast<std::size_t>(slot)];
    if (index == kernel::kNoOperand) return;
    // A coordinate axis names no point.
    if (kind == OperandKind::kPointOrAxis) {
      if (static_cast<std::int16_t>(index) >= 0) visit(OperandKind::kPoint, index);
      return;
    }
    visit(kind == OperandKind::kPointOrNone  ? OperandKind::kPoint
          : kind == OperandKind::kLineOrNone ? OperandKind::kLine
                                             : kind,
          index);
  });
}

}  // namespace engine
