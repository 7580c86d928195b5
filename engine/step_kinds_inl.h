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

template <class Visit>
void ForEachObjectOperand(const kernel::ConstructionRecord& record, const StepKindInfo& info, Visit&& visit) {
  const auto& op = record.operands;
  constexpr int n_ops = kernel::kConstructionOperands;
  for (int s = 0; s < info.slot_count; ++s) {
    const OperandSlot& slot = info.slots[s];
    if (IsObjectOperand(slot.kind) && op[slot.slot] != kernel::kNoOperand) {
      // A coordinate axis names no point.
      if (slot.kind == OperandKind::kPointOrAxis && static_cast<std::int16_t>(op[slot.slot]) < 0) continue;
      const OperandKind kind = slot.kind == OperandKind::kPointOrNone || slot.kind == OperandKind::kPointOrAxis
                                   ? OperandKind::kPoint
                               : slot.kind == OperandKind::kLineOrNone ? OperandKind::kLine
                                                                       : slot.kind;
      visit(kind, op[slot.slot]);
    }
  }
  switch (info.form) {
    case OperandForm::kPointRun:
      for (int i = 0; i < n_ops && op[i] != kernel::kNoOperand; ++i) visit(OperandKind::kPoint, op[i]);
      break;
    case OperandForm::kVectorPairs: {
      const int n = op[0];
      if (n >= 0 && 2 * n + 1 < n_ops) {
        for (int i = 1; i <= 2 * n + 1; ++i) {
          if (op[i] != kernel::kNoOperand) visit(OperandKind::kPoint, op[i]);
        }
      }
      break;
    }
    case OperandForm::kDeletionTriples:
      for (int i = 0; i + 2 < n_ops && static_cast<std::int16_t>(op[i]) >= 0; i += 3) {
        visit(OperandKind::kPoint, op[i]);
        if (op[i + 1] != kernel::kNoOperand) visit(OperandKind::kPoint, op[i + 1]);
        if (op[i + 2] != kernel::kNoOperand) visit(info.list_kind, op[i + 2]);
      }
      break;
    case OperandForm::kCountedObjects: {
      const int n = op[0];
      if (n >= 0 && 4 + n <= n_ops) {
        const OperandKind kind = record.flag ? OperandKind::kLine : OperandKind::kCircle;
        for (int i = 4; i < 4 + n; ++i) {
          if (op[i] != kernel::kNoOperand) visit(kind, op[i]);
        }
      }
      break;
    }
    case OperandForm::kToggledRecord:
      if (op[0] != kernel::kNoOperand) visit(record.flag ? OperandKind::kSurface : OperandKind::kFace, op[0]);
      break;
    case OperandForm::kHingedPolygon: {
      const int n = HingedPolygonReferences(record);
      for (int i = kHingedPolygonFirstReference; i < kHingedPolygonFirstReference + n; ++i) {
        if (op[i] != kernel::kNoOperand) visit(OperandKind::kPoint, op[i]);
      }
      break;
    }
    case OperandForm::kCuttingPlane:
      for (int i = 0; i < CuttingPlanePoints(record); ++i) {
        if (op[i] != kernel::kNoOperand) visit(OperandKind::kPoint, op[i]);
      }
      break;
    case OperandForm::kVertexRun:
      for (int i = info.list_from; i < kVertexRunEnd && op[i] != kernel::kNoOperand; ++i) visit(OperandKind::kPoint, op[i]);
      break;
    case OperandForm::kFixed:
    case OperandForm::kCircleRing:
      break;
  }
}

}  // namespace engine
