#include "plane/macro_remap.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/curve_tables.h"
#include "engine/step_contract.h"
#include "engine/step_kinds.h"
#include "kernel/label_parsing.h"
#include "resources/resource_library.h"

namespace plane {

namespace {

using Operands = std::array<std::uint16_t, kernel::kConstructionOperands>;

constexpr int kFirstAxisCode = -9;  // line codes below this are the axes
constexpr std::size_t kStepTextChars = kernel::kConstructionTextFieldChars;
constexpr std::size_t kLabelRoom = 255;
constexpr int kStringAxis = 763;
// The Soddy circles' operands: the circles they touch from 7, the arrangement in 13.
constexpr int kSoddyFirstCircle = 7;
constexpr int kSoddyArrangement = 13;
constexpr int kSoddyCirclesAndLine = 13;
// A transparency's curved element by its number, its face by the vertices from 1.
constexpr int kToggledNumber = 9;
constexpr int kToggledFirstVertex = 1;

constexpr int kStringPlane = 749;

// A step that meets an axis names it in a text ("x axis", "z axis"), a foot on a coordinate plane
// names the plane ("xy plane"): the same axis or plane in the target.
bool IsAxisName(const std::string& text) {
  const std::string axis = " " + resources::LoadString(kStringAxis);
  const std::string plane = " " + resources::LoadString(kStringPlane);
  for (const char* name : {"x", "y", "z"}) {
    if (text == name + axis) return true;
  }
  for (const char* name : {"yz", "xz", "xy"}) {
    if (text == name + plane) return true;
  }
  return false;
}

int Value(const Operands& ops, int i) { return static_cast<std::int16_t>(ops[static_cast<std::size_t>(i)]); }
void Set(Operands& ops, int i, int value) {
  ops[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
}

bool IsLabelStart(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLabelContinuation(char c) {
  return IsLabelStart(c) || (c >= '0' && c <= '9') || c == '\'' || c == '"' || c == '_';
}

// The centre point of a prism or antiprism of the library, or none.
constexpr int kSolidCentre = 2;

// A segment meeting a curved element that is a coordinate axis: its first operand holds the axis
// code, its text the axis as typed.
bool SegmentIsAnAxis(const kernel::ConstructionRecord& step) {
  if (step.kind < 374 || step.kind > 378) return false;
  const int code = static_cast<std::int16_t>(step.operands[0]);
  return code == -10 || code == -20 || code == -30;
}

// The hand-written rules of the kinds whose operands the step-kind table does not lay out, over a
// copy of their operands.
class OperandRemap {
 public:
  OperandRemap(const MacroRemap& r, Operands& ops) : r_(r), ops_(ops) {}

  bool failed = false;

  // Operand i through the point map; a negative operand or a point without image fails.
  int Point(int i) {
    const int p = MapMacroPoint(r_, Value(ops_, i));
    if (p < 0) failed = true;
    Set(ops_, i, p);
    return p;
  }
  void Points(int k, int from = 0) {
    for (int i = from; i < from + k; ++i) Point(i);
  }
  // As Points, but a failure is ignored.
  void PointsUnchecked(int k, int from = 0) {
    const bool before = failed;
    Points(k, from);
    failed = before;
  }
  // At most k points from operand `from`, ended by the first negative one (written as none).
  void List(int k, int from, bool checked) {
    for (int i = from; i < from + k && i < kernel::kConstructionOperands; ++i) {
      if (Value(ops_, i) < 0) {
        ops_[static_cast<std::size_t>(i)] = kernel::kNoOperand;
        return;
      }
      const int p = MapMacroPoint(r_, Value(ops_, i));
      if (p < 0 && checked) failed = true;
      Set(ops_, i, p);
    }
  }
  // Operand i through the surface map when it is positive.
  void Surface(int i, bool mustExist = false) {
    const int s = Value(ops_, i);
    if (s < 0 || (s == 0 && !mustExist)) {
      if (mustExist) failed = true;
      return;
    }
    const int mapped = MapMacroSurface(r_, s);
    if (mustExist && mapped < 0) failed = true;
    Set(ops_, i, mapped);
  }

 private:
  const MacroRemap& r_;
  Operands& ops_;
};

// The kinds without a layout in the step-kind table (objects of space), by their own rules.
void RemapUnlaidKind(const kernel::ConstructionRecord& step, Operands& ops, OperandRemap& m, const MacroRemap& r) {
  switch (step.kind) {
    case 352: case 357: case 365:
      m.Points(2);
      return;
    case 358: case 359: case 370:
      m.Points(3);
      return;
    case 363: case 366:
      m.Points(4);
      return;
    case 310: m.PointsUnchecked(3); return;
    case 311: m.PointsUnchecked(4); return;
    case 353: case 373: m.Points(5); return;
    case 303: case 306:
      // A prism or antiprism of the library stands about its centre point, when it names one.
      if (ops[kSolidCentre] != kernel::kNoOperand) m.Point(kSolidCentre);
      return;
    case 374: case 375: case 376: case 378:
      // A coordinate axis met by a curved element stays itself; the element's points follow.
      if (SegmentIsAnAxis(step)) {
        m.Points(2, 2);
      } else {
        m.Points(4);
      }
      m.Surface(9);
      m.Surface(8);
      m.Surface(7);
      return;
    case 377:
      if (SegmentIsAnAxis(step)) {
        m.Points(3, 2);
      } else {
        m.Points(5);
      }
      m.Surface(9);
      return;
    case 379: m.Surface(0, true); return;
    case 380:
      if (step.flag != 0) m.List(39, 0, false);
      if (!r.attributeCopy) ops[38] = r.fillColour;
      return;
    default: return;
  }
}

// An object of the macro through the map of its kind; -1 when it has no image. An axis stays itself.
int MapMacroObject(const MacroRemap& r, engine::OperandKind kind, int index) {
  using engine::OperandKind;
  switch (kind) {
    case OperandKind::kPoint:
    case OperandKind::kPointOrNone: return MapMacroPoint(r, index);
    case OperandKind::kLine:
    case OperandKind::kLineOrNone: return MapMacroLine(r, index);
    case OperandKind::kCircle: return MapMacroCircle(r, index);
    case OperandKind::kHypercycle: return MapMacroHypercycle(r, index);
    case OperandKind::kHorocycle: return MapMacroHorocycle(r, index);
    case OperandKind::kFace: return MapMacroFace(r, index);
    // A coordinate axis stays itself.
    case OperandKind::kPointOrAxis: return index < 0 ? index : MapMacroPoint(r, index);
    // A curved element named by its number: 0 names none.
    case OperandKind::kSurfaceNumber: return index <= 0 ? index : MapMacroSurface(r, index);
    // A curved element by its index is one the step found, and finds again when it runs.
    default: return index;
  }
}

bool MayBeNone(engine::OperandKind kind) {
  using engine::OperandKind;
  return kind == OperandKind::kPointOrNone || kind == OperandKind::kLineOrNone || kind == OperandKind::kFace ||
         kind == OperandKind::kSurface || kind == OperandKind::kSurfaceNumber;
}

// An image that is no object of the target but stands for itself: an axis.
bool StandsForItself(engine::OperandKind kind, int image) {
  using engine::OperandKind;
  if (kind == OperandKind::kLine || kind == OperandKind::kLineOrNone) return image < kFirstAxisCode;
  return kind == OperandKind::kPointOrAxis && image < kFirstAxisCode;
}

// Every object slot the kind lays out, each through the map of its kind: false when one has no
// image (a slot that may be none stays none).
// Whether an object of the kind is looked up among the target's objects (a line, a circle, a
// curve, a face), not carried by the point map.
bool FoundInTarget(engine::OperandKind kind) {
  using engine::OperandKind;
  switch (kind) {
    case OperandKind::kLine:
    case OperandKind::kLineOrNone:
    case OperandKind::kCircle:
    case OperandKind::kHypercycle:
    case OperandKind::kHorocycle:
    case OperandKind::kFace: return true;
    default: return false;
  }
}

// The line an attached copy leaves out, since the copy of it would lie over the line that joins
// the link's points: it names nothing the copy needs, and one the target does not have is none.
constexpr int kAttachedCopyKind = 155;
constexpr int kAttachedLineLeftOut = 4;
bool NamesWhatIsLeftOut(const kernel::ConstructionRecord& step, int slot) {
  return step.kind == kAttachedCopyKind && slot == kAttachedLineLeftOut;
}

// The laid-out slots translated: 0, the message of an object the target does not have (could not
// find), or of a point without image (cannot understand).
int RemapLaidOut(const kernel::ConstructionRecord& step, const engine::StepKindInfo& info, Operands& ops,
                 const MacroRemap& r) {
  int code = 0;
  engine::ForEachObjectSlot(step, info, [&](engine::OperandKind kind, int slot) {
    if (step.operands[static_cast<std::size_t>(slot)] == kernel::kNoOperand && MayBeNone(kind)) return;
    const int image = MapMacroObject(r, kind, Value(step.operands, slot));
    if (image < 0 && NamesWhatIsLeftOut(step, slot)) {
      ops[static_cast<std::size_t>(slot)] = kernel::kNoOperand;
      return;
    }
    if (image < 0 && !StandsForItself(kind, image) && code != engine::kMsgCannotUnderstand) {
      code = FoundInTarget(kind) ? engine::kMsgCouldNotFind : engine::kMsgCannotUnderstand;
    }
    Set(ops, slot, image);
  });
  return code;
}

// What a kind's layout cannot say, after its laid-out slots are translated: false when it fails.
bool RemapBeyondLayout(kernel::ConstructionRecord& step, Operands& ops, const MacroRemap& r) {
  switch (step.kind) {
    case 112: {
      // The extension toggled is the one at the same end of the line as found in the target.
      const int macroLine = Value(step.operands, 1);
      const int line = Value(ops, 1);
      if (line >= 0 && macroLine >= 0 && macroLine <= r.macro.last_line) {
        const kernel::IndexList& list = r.macro.lines[static_cast<std::size_t>(macroLine)].points;
        const kernel::IndexList& found = r.target.lines[static_cast<std::size_t>(line)].points;
        if (list.count > 0) {
          const int first = kernel::IndexListFind(found, static_cast<std::uint16_t>(MapMacroPoint(r, list.entries[0])));
          const int last = kernel::IndexListFind(
              found, static_cast<std::uint16_t>(MapMacroPoint(r, list.entries[static_cast<std::size_t>(list.count - 1)])));
          if (first >= 0 && last >= 0 && last < first) Set(ops, 0, -Value(ops, 0));
        }
      }
      return true;
    }
    case 127: {
      // Two circles and a line (operand 13) name the line where three circles name a third circle.
      const bool line = Value(step.operands, kSoddyArrangement) == kSoddyCirclesAndLine;
      for (int i = kSoddyFirstCircle; i < kSoddyFirstCircle + 3; ++i) {
        if (step.operands[static_cast<std::size_t>(i)] == kernel::kNoOperand) continue;
        const int macroObject = Value(step.operands, i);
        const int image = line && i == kSoddyFirstCircle + 2 ? MapMacroLine(r, macroObject) : MapMacroCircle(r, macroObject);
        if (image < 0 && image >= kFirstAxisCode) return false;
        Set(ops, i, image);
      }
      return true;
    }
    case 201: case 202: case 207: case 209: {
      // The point stands where its point stands in the macro window, dragged there or clicked.
      const int made = r.macro.last_point + 1;
      if (made < 0 || made >= engine::kPointCapacity) return false;
      engine::CarryParameter(step, r.macro.attrs[static_cast<std::size_t>(made)].value);
      return true;
    }
    case 384:
      // A transparency names its curved element by its number, its face by its vertices.
      if (step.flag != 0) {
        const int number = Value(step.operands, kToggledNumber);
        const int image = number > 0 ? MapMacroSurface(r, number) : number;
        if (image < 0 && number > 0) return false;
        Set(ops, kToggledNumber, image);
        return true;
      }
      for (int i = kToggledFirstVertex; i < engine::kVertexRunEnd && step.operands[static_cast<std::size_t>(i)] != kernel::kNoOperand; ++i) {
        const int image = MapMacroPoint(r, Value(step.operands, i));
        if (image < 0) return false;
        Set(ops, i, image);
      }
      return true;
    case kAttachedCopyKind:
      // As the command leaves it out: only where a line joins the link's points in the target.
      if (ops[kAttachedLineLeftOut] != kernel::kNoOperand && engine::FindLineThrough(r.target, Value(ops, 2), Value(ops, 3)) < 0) {
        ops[kAttachedLineLeftOut] = kernel::kNoOperand;
      }
      return true;
    case 440: case 448:
      // A projection or section by a plane typed as an equation has nothing of the macro's figure
      // to follow.
      return step.flag != 0;
    case 208: {
      // The text names the images: AB,CD;E for the vectors AB and CD from E.
      const int last = 2 * Value(ops, 0) + 1;
      std::string text;
      for (int j = 1; j <= last; ++j) {
        r.target.AppendPointName(text, Value(ops, j));
        if (j == last - 1) {
          text += ';';
        } else if (j % 2 == 0 && j < last) {
          text += ',';
        }
      }
      if (text.size() > kStepTextChars) return false;
      step.text[0] = text;
      return true;
    }
    default:
      return true;
  }
}

// Where the run of label characters from `from` ends.
std::size_t RunEnd(const std::string& work, std::size_t from) {
  std::size_t end = from + 1;
  while (end < work.size() && IsLabelContinuation(work[end])) ++end;
  return end;
}

// The macro point a label names, or -1.
int MacroPointOfLabel(const MacroRemap& r, int label) {
  return label >= 0 && label < static_cast<int>(r.macro.label_map.size()) ? r.macro.label_map[static_cast<std::size_t>(label)]
                                                                           : -1;
}

// A range of a point list, from the label written last to the label `to`: each point it passes
// over is translated on its own. The range stays a range only where the images of its points are
// consecutive labels of the target, so the target's range names exactly the images; otherwise
// the images between its ends are written out. 0, or 1 for a point without image.
int AppendRangeInside(std::string& rebuilt, int from, int fromImage, int to, const MacroRemap& r) {
  const int direction = to >= from ? 1 : -1;
  std::vector<int> chain{fromImage};
  for (int label = from + direction; label != to; label += direction) {
    // A label that names no point of the macro window selects nothing there.
    const int macroPoint = MacroPointOfLabel(r, label);
    if (!r.macro.PointExists(macroPoint)) continue;
    const int image = MapMacroPoint(r, macroPoint);
    if (image < 0) return engine::kMsgCannotUnderstand;
    chain.push_back(image);
  }
  const int toImage = MapMacroPoint(r, MacroPointOfLabel(r, to));
  if (toImage < 0) return engine::kMsgCannotUnderstand;
  chain.push_back(toImage);
  int step = 0;
  bool consecutive = true;
  for (std::size_t k = 0; k + 1 < chain.size() && consecutive; ++k) {
    const int d = r.target.names[static_cast<std::size_t>(chain[k + 1])].label -
                  r.target.names[static_cast<std::size_t>(chain[k])].label;
    consecutive = (d == 1 || d == -1) && (step == 0 || d == step);
    step = d;
  }
  if (consecutive) {
    rebuilt += '-';
    return 0;
  }
  for (std::size_t k = 1; k + 1 < chain.size(); ++k) {
    if (r.target.AppendPointName(rebuilt, chain[k]) == 0) return engine::kMsgCannotUnderstand;
  }
  return 0;
}

// The texts that list the points a step acts on, which may name a range ("A-H"): the objects of
// a transformation, the vertices of a solid cut or mapped by a plane, the points of a centroid.
bool ListsPoints(int kind, std::size_t text) {
  switch (text) {
    case 0: return kind == 155 || kind == 455;
    case 1:
      return kind == 90 || kind == 108 || kind == 145 || kind == 147 || kind == 148 || kind == 150 || kind == 390 ||
             (kind >= 443 && kind <= 446);
    case 2: return kind == 146 || kind == 440 || kind == 441 || (kind >= 447 && kind <= 452);
    default: return false;
  }
}

// The kinds whose texts name what the step makes, written by the step when it runs: the common
// perpendicular names the lines through the feet it adds.
bool WritesItsTexts(int kind) { return kind == 139; }

}  // namespace

int MapMacroPoint(const MacroRemap& r, int p) {
  if (p < 0 || p >= static_cast<int>(r.pointMap.size())) return -1;
  return r.pointMap[static_cast<std::size_t>(p)];
}

int MapMacroLine(const MacroRemap& r, int l) {
  if (l < kFirstAxisCode) return l;
  if (l < 0 || l > r.macro.last_line) return -1;
  if (const int made = MadeLine(r.lineMap, r.target, l); made >= 0) return made;
  const kernel::IndexList& list = r.macro.lines[static_cast<std::size_t>(l)].points;
  if (list.count < 1) return -1;
  return engine::FindLineThrough(r.target, MapMacroPoint(r, list.entries[0]),
                                 MapMacroPoint(r, list.entries[static_cast<std::size_t>(list.count - 1)]));
}

namespace {

// The object map[i] names among records[0..last], while it exists; -1 otherwise.
template <class Records>
int MadeObject(std::span<const std::int16_t> map, const Records& records, int last, int i) {
  if (i < 0 || i >= static_cast<int>(map.size())) return -1;
  const int made = map[static_cast<std::size_t>(i)];
  return made >= 0 && made <= last && records[static_cast<std::size_t>(made)].exists ? made : -1;
}

}  // namespace

int MadeCircle(std::span<const std::int16_t> circleMap, const engine::FigureTables& target, int c) {
  return MadeObject(circleMap, target.circles, target.last_circle, c);
}

int MadeLine(std::span<const std::int16_t> lineMap, const engine::FigureTables& target, int l) {
  return MadeObject(lineMap, target.lines, target.last_line, l);
}

int MapMacroCircle(const MacroRemap& r, int c) {
  if (c < 0 || c > r.macro.last_circle) return -1;
  // An arc and a full circle about the same centre from the same point are told apart by the step
  // that made them.
  if (const int made = MadeCircle(r.circleMap, r.target, c); made >= 0) return made;
  const kernel::CircleRecord& circle = r.macro.circles[static_cast<std::size_t>(c)];
  if (circle.count < 1) return -1;
  // A circle of the plane of the drawing and one of the window's geometry are never the same.
  return engine::FindCircleOfKind(r.target, MapMacroPoint(r, circle.centre), MapMacroPoint(r, circle.points[0]), -1.0L,
                                  r.macro.InDrawingPlane(c));
}

int MapMacroFace(const MacroRemap& r, int f) {
  if (r.macroSolid == nullptr || r.targetSolid == nullptr || f < 0 || f > r.macroSolid->last_face) return -1;
  const kernel::FaceRecord& face = r.macroSolid->faces[static_cast<std::size_t>(f)];
  const int n = std::clamp<int>(face.count, 0, kernel::kFaceVertexCapacity);
  std::vector<std::uint16_t> images;
  for (int k = 0; k < n; ++k) {
    const int p = MapMacroPoint(r, face.vertices[static_cast<std::size_t>(k)]);
    if (p < 0) return -1;
    images.push_back(static_cast<std::uint16_t>(p));
  }
  return engine::FindFaceByVertices(*r.targetSolid, images, n);
}

int MapMacroSurface(const MacroRemap& r, int s) {
  return s >= 0 && s < static_cast<int>(r.surfaceMap.size()) ? r.surfaceMap[static_cast<std::size_t>(s)] : -1;
}

int MapMacroHypercycle(const MacroRemap& r, int h) {
  if (h < 0 || h > r.macro.last_hypercycle) return -1;
  const kernel::HypCurveRecord& curve = r.macro.hypercycles[static_cast<std::size_t>(h)];
  return engine::FindHypercycleThrough(r.target, MapMacroLine(r, curve.owner), MapMacroPoint(r, curve.index1));
}

int MapMacroHorocycle(const MacroRemap& r, int h) {
  if (h < 0 || h > r.macro.last_horocycle) return -1;
  const kernel::HypCurveRecord& curve = r.macro.horocycles[static_cast<std::size_t>(h)];
  const int a = MapMacroPoint(r, curve.owner);
  const int b = MapMacroPoint(r, curve.index1);
  const int c = MapMacroPoint(r, curve.index2);
  if (a < 0 || b < 0 || c < 0) return -1;
  for (int i = 0; i <= r.target.last_horocycle; ++i) {
    const kernel::HypCurveRecord& found = r.target.horocycles[static_cast<std::size_t>(i)];
    if (r.target.horocycle_points[static_cast<std::size_t>(i)].exists && found.owner == a && found.index1 == b &&
        found.index2 == c) {
      return i;
    }
  }
  return -1;
}

int TranslateStepText(std::string& text, const MacroRemap& r, bool pointList) {
  if (text.empty()) return 0;
  std::string work = text;
  std::erase(work, ' ');
  for (char& c : work) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  kernel::InsertSubscriptMarks(work);
  if (const int e = engine::ExpandUserFunctions(work, r.functions)) return e;
  int depth = 0;
  for (const char c : work) {
    if (c == '(') ++depth;
    if (c == ')' && --depth < 0) return engine::kMsgCannotUnderstand;
  }
  if (depth != 0) return engine::kMsgCannotUnderstand;

  std::string rebuilt;
  std::array<std::uint16_t, kLabelRoom> labels{};
  // The last label written and its image, while a range may follow it.
  int lastLabel = -1;
  int lastImage = -1;
  for (std::size_t i = 0; i < work.size();) {
    // Names of functions and measuring terms stand in brackets and are no labels.
    if (work[i] == '[') {
      const std::size_t close = work.find(']', i + 1);
      if (close == std::string::npos) return engine::kMsgCannotUnderstand;
      rebuilt += work.substr(i, close + 1 - i);
      i = close + 1;
      lastLabel = -1;
      continue;
    }
    if (pointList && work[i] == '-' && lastLabel >= 0 && i + 1 < work.size() && IsLabelStart(work[i + 1])) {
      std::string next = work.substr(i + 1, RunEnd(work, i + 1) - (i + 1));
      if (kernel::LabelToIndex(next, labels) < 0) return engine::kMsgCannotUnderstand;
      if (const int e = AppendRangeInside(rebuilt, lastLabel, lastImage, labels[0], r)) return e;
      ++i;
      continue;
    }
    if (!IsLabelStart(work[i])) {
      rebuilt += work[i++];
      lastLabel = -1;
      continue;
    }
    const std::size_t end = RunEnd(work, i);
    std::string run = work.substr(i, end - i);
    const int last = kernel::LabelToIndex(run, labels);
    if (last < 0) return engine::kMsgCannotUnderstand;
    for (int k = 0; k <= last; ++k) {
      const int label = labels[static_cast<std::size_t>(k)];
      const int p = MapMacroPoint(r, MacroPointOfLabel(r, label));
      if (p < 0 || r.target.AppendPointName(rebuilt, p) == 0) return engine::kMsgCannotUnderstand;
      lastLabel = label;
      lastImage = p;
    }
    i = end;
  }
  if (rebuilt.size() > kStepTextChars) return engine::kMsgOutOfBounds;
  text = rebuilt;
  return 0;
}

int RemapStep(kernel::ConstructionRecord& step, const MacroRemap& r) {
  int error = 0;
  const engine::StepKindInfo& info = engine::StepKindEntry(static_cast<std::int16_t>(step.kind), r.layouts);
  // The texts a step writes itself from what it finds are written again when it runs.
  const auto translate = [&r, &info, &step](std::string& text, std::size_t k) {
    const bool axis = IsAxisName(text) || (k == 0 && SegmentIsAnAxis(step));
    return axis || (info.own_texts >> k & 1) != 0 ? 0 : TranslateStepText(text, r, ListsPoints(step.kind, k));
  };
  if (WritesItsTexts(step.kind)) {
    for (std::string& text : step.text) text.clear();
  } else {
    // A sum of vectors names its points in its first text, rebuilt below from its operands.
    if (step.kind != 208) error = translate(step.text[0], 0);
    for (std::size_t k = 1; k < step.text.size() && error == 0; ++k) error = translate(step.text[k], k);
  }
  const std::array<int, 3> offsets{r.pointOffset, r.firstOffset, r.secondOffset};
  for (std::size_t k = 0; k < step.extra_words.size(); ++k) {
    // A counter the step never set stays unset.
    if (step.extra_words[k] == kernel::kNoOperand) continue;
    step.extra_words[k] = static_cast<std::uint16_t>(static_cast<std::int16_t>(step.extra_words[k]) + offsets[k]);
  }
  if (info.dispatch == engine::StepDispatch::kNone) return error;
  Operands ops = step.operands;
  bool mapped = true;
  if (info.Has(engine::kOpaque)) {
    OperandRemap remap(r, ops);
    RemapUnlaidKind(step, ops, remap, r);
    mapped = !remap.failed;
  } else {
    // A record that does not fit its kind's layout has nothing to walk.
    mapped = engine::CheckStepOperands(step, r.layouts) == 0;
    // A line or circle of the macro the target does not have is not found.
    if (const int code = mapped ? RemapLaidOut(step, info, ops, r) : 0; code != 0) {
      mapped = false;
      if (error == 0) error = code;
    }
  }
  mapped = mapped && RemapBeyondLayout(step, ops, r);
  step.operands = ops;
  if (error == 0 && !mapped) error = engine::kMsgCannotUnderstand;
  return error;
}

}  // namespace plane
