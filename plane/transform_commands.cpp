// The commands of the Transf menu that rotate, dilate and reflect the chosen points, repeat the
// last transformation on its images, and the fills the images of filled shapes receive.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/step_engine.h"
#include "engine/step_kinds.h"
#include "engine/windows/do_undo_dlg.h"
#include "kernel/fill_trace_records.h"
#include "kernel/vector2.h"
#include "plane/geom11_win.h"
#include "plane/save_labels_word.h"
#include "plane/transform_images.h"
#include "platform/modal_responder.h"
#include "shell/generic_dialogs.h"

namespace plane {

namespace {

// Menu command ids that TransformCommand turns into the Transf commands; any other id is answered
// false there.
constexpr int kCmdRotate = 752;
constexpr int kCmdMirror = 753;
constexpr int kCmdDilate = 754;
constexpr int kCmdLastRepeat = 352;
constexpr int kCmdTranslate = 751;
constexpr int kCmdGlideReflect = 756;
constexpr int kCmdInvert = 802;

// Step kinds written into the history; LastRepeat repeats a step only when the last one has
// kKindTranslate, kKindRotateDilate or kKindGlideReflect.
constexpr int kKindTranslate = 145;
constexpr int kKindRotateDilate = 146;
constexpr int kKindReflect = 147;
constexpr int kKindInvert = 148;
constexpr int kKindGlideReflect = 150;
constexpr int kReflectAction = 16;
constexpr int kTransformTextLimit = 40;
constexpr int kMsgCoincidentPoints = 127;
// A vertex this close to the centre of inversion has no image.
constexpr kernel::Real kCentreTolerance = static_cast<kernel::Real>(1e-13);

// A polygon fill lists at most this many vertices.
constexpr int kPolygonFillVertices = 100;
// Fill modes: a polygon lists its vertices until an entry of 0x8000 or more (or
// kPolygonFillVertices entries), and a circle fill names its circle.
constexpr std::uint16_t kFillPolygonMode = 0;
constexpr std::uint16_t kFillCircleMode = 1;

// Only ASCII a to z change, so the names typed in any case parse alike; other bytes pass through
// unchanged.
void UpperCase(std::string& text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
}

// The existing points the text names, at most n; their number.
int ExistingPoints(const engine::FigureTables& t, std::string text, std::vector<std::uint16_t>& out, int n) {
  // The buffer gets n + 1 zeroed entries before the parse. Callers pass one more than they want
  // and demand an exact count: with n = 3 and a need of 2, "A B C" gives 3 and is rejected.
  out.assign(static_cast<std::size_t>(n) + 1, 0);
  return t.ParseExistingPoints(text, out, n);
}

// The dialog of a translation or glide reflection: in the Euclidean plane the multiple, the vector
// (or axis) and the points; in the hyperbolic plane the points and the axis. True after OK.
bool AskMultipleVectorObjects(platform::FrameWindow* owner, bool hyperbolic, const char* euclideanResource,
                              const char* hyperbolicResource, std::string& multiple, std::string& vector,
                              std::string& objects) {
  // The hyperbolic dialog has no multiple field, so multiple keeps the "1.0" the caller put in it.
  if (hyperbolic) {
    shell::TGenDlg dialog(owner, hyperbolicResource, kTransformTextLimit, &objects, &vector);
    return dialog.Execute() == platform::IDOK;
  }
  shell::TGenDlg dialog(owner, euclideanResource, kTransformTextLimit, &multiple, &vector, &objects);
  return dialog.Execute() == platform::IDOK;
}

// The number of vertices a fill of the mode defines by its points; 0 for the polygon and the
// circle fills (their own rules) and for modes without points.
int FixedVertexCount(std::uint16_t mode) {
  // Modes 2, 3 and 5 take exactly that many leading entries of vertices; ImageFill copies no fill
  // of any other mode but 0 and 1.
  switch (mode) {
    case 2: return 2;
    case 3: return 3;
    case 5: return 5;
    default: return 0;
  }
}

}  // namespace

bool TGeom11Win::TransformCommand(int id) {
  switch (id) {
    case kCmdRotate: Rotate(); return true;
    case kCmdDilate: Dilate(); return true;
    case kCmdMirror: Mirror(); return true;
    case kCmdLastRepeat: LastRepeat(); return true;
    case kCmdTranslate: Translate(); return true;
    case kCmdGlideReflect: GlideReflect(); return true;
    case kCmdInvert: Invert(); return true;
    default: return false;
  }
}

std::string TGeom11Win::OfferedTransformObjects() const {
  std::string text;
  tables().PointNameRange(text);
  return text;
}

// A rotation is RotateDilate with factor "1.0" and the remembered angle; a dilation uses the
// remembered factor and angle "0.0".
void TGeom11Win::Rotate() { RotateDilate("1.0", transform.angleText); }

void TGeom11Win::Dilate() { RotateDilate(transform.factorText, "0.0"); }

// Returns -1 when the dialog is cancelled or the centre is not exactly one existing point, with no
// message. Returns the message code RunNewStep gives (already shown). Returns 0 after success.
int TGeom11Win::RotateDilate(std::string factorText, std::string angleText) {
  const engine::FigureTables& t = tables();
  std::string centre;
  // The default centre is the highest-numbered existing point; the loop ends as soon as a name is
  // found.
  for (int i = t.last_point; i >= 0 && centre.empty(); --i) {
    if (t.PointExists(i)) t.GetPointName(i, centre);
  }
  std::string objects = OfferedTransformObjects();
  shell::TGenDlg dialog(this, "ROTDIL", kTransformTextLimit, &angleText, &centre, &factorText, &objects);
  if (dialog.Execute() != platform::IDOK) return -1;
  std::vector<std::uint16_t> found;
  UpperCase(centre);
  // With n = 2, a centre text naming two points gives a count of 2 and is rejected like one naming
  // none.
  if (ExistingPoints(t, centre, found, 2) != 1) return -1;
  UpperCase(objects);
  kernel::ConstructionRecord& step = history().BeginStep(static_cast<kernel::StepKind>(kKindRotateDilate));
  step.operands[0] = found[0];
  step.text[0] = angleText;
  step.text[1] = factorText;
  step.text[2] = objects;
  const int result = RunNewStep();
  if (result > 0) {
    Msg(result);
    return result;
  }
  // The texts become the next defaults only after a successful step, so a failed one leaves the
  // old ones.
  FinishTransform(true);
  transform.angleText = angleText;
  transform.factorText = factorText;
  return 0;
}

void TGeom11Win::FinishTransform(bool activate) {
  Update(true);
  AfterTransform();
  wing.pictureValid = 0;
  Invalidate(false);
  RefreshConstructionDialogs();
  if (activate) BringToFront();
}

// The default axis is the first two existing points in index order; with fewer there is nothing to
// reflect across.
void TGeom11Win::Mirror() {
  const engine::FigureTables& t = tables();
  std::string line;
  int found = 0;
  for (int i = 0; i <= t.last_point && found < 2; ++i) {
    if (t.PointExists(i)) {
      t.AppendPointName(line, i);
      ++found;
    }
  }
  if (found < 2) {
    Msg(engine::kMsgNothingToDo);
    return;
  }
  // The dialog is made once and then only shown again, so the texts it was built with come from
  // the first call.
  if (!mirrorDialog_) {
    mirrorDialog_ = std::make_unique<engine::TDoUndoDlg>(this, "MIRRA", kReflectAction, kKindReflect,
                                                         engine::kDoUndoTextLimit,
                                                         engine::DialogTexts{line, OfferedTransformObjects(), "", "", ""});
  }
  mirrorDialog_->Show();
}

int TGeom11Win::DoReflect(std::string& line, std::string& objects) {
  std::vector<std::uint16_t> found;
  if (ExistingPoints(tables(), line, found, 3) != 2) return engine::kMsgCouldNotFind;
  // Operands 0 and 1 are the axis points; activate is false, so a reflection does not bring the
  // window to the front.
  return RunTransformStep(kKindReflect, {found[0], found[1], kernel::kNoOperand}, {"", objects, ""}, false);
}

void TGeom11Win::Translate() {
  const engine::FigureTables& t = tables();
  std::string objects = OfferedTransformObjects();
  // With no point at all there is nothing to move.
  if (objects.empty()) return;
  std::string multiple = "1.0";
  std::string vector;
  // With fewer than two points the vector offered is typed components rather than point names.
  if (!t.ListPointNames(vector, 2)) vector = "[2,-1]";
  if (!AskMultipleVectorObjects(this, model().Hyperbolic, "VECBOX", "TRANSLATE", multiple, vector, objects)) return;
  if (const int code = TranslateStep(multiple, vector, objects); code > 0) Msg(code);
}

int TGeom11Win::TranslateStep(const std::string& multiple, std::string vector, std::string objects) {
  // Only in the Euclidean plane does a leading '[' mean typed components. For "[2,-1]" components
  // becomes "2,-1", operands 0 and 1 stay kNoOperand and operand 2 is 1. Otherwise the text must
  // name exactly two existing points.
  const bool typed = !model().Hyperbolic && !vector.empty() && vector.front() == '[';
  std::vector<std::uint16_t> found(3, kernel::kNoOperand);
  std::string components;
  if (typed) {
    const std::size_t close = vector.find(']');
    // An unclosed bracket is reported as a failure to find the vector.
    if (close == std::string::npos) return engine::kMsgCouldNotFind;
    components = vector.substr(1, close - 1);
  } else {
    UpperCase(vector);
    if (ExistingPoints(tables(), vector, found, 3) != 2) return engine::kMsgCouldNotFind;
  }
  return RunTransformStep(kKindTranslate, {found[0], found[1], static_cast<std::uint16_t>(typed ? 1 : kernel::kNoOperand)},
                          {multiple, objects, components}, true);
}

// texts[1] is always the objects text and is uppercased here for every caller. A result above 0 is
// returned before FinishTransform, so a failed step leaves the window as it was.
int TGeom11Win::RunTransformStep(int kind, std::array<std::uint16_t, 3> operands, std::array<std::string, 3> texts,
                                 bool activate) {
  UpperCase(texts[1]);
  kernel::ConstructionRecord& step = history().BeginStep(static_cast<kernel::StepKind>(kind));
  for (std::size_t k = 0; k < operands.size(); ++k) step.operands[k] = operands[k];
  for (std::size_t k = 0; k < texts.size(); ++k) step.text[k] = texts[k];
  if (const int result = RunNewStep(); result > 0) return result;
  FinishTransform(activate);
  return 0;
}

void TGeom11Win::GlideReflect() {
  const engine::FigureTables& t = tables();
  std::string axis;
  if (!t.ListPointNames(axis, 2)) {
    Msg(engine::kMsgNothingToDo);
    return;
  }
  std::string objects = OfferedTransformObjects();
  std::string multiple = "1.0";
  if (!AskMultipleVectorObjects(this, model().Hyperbolic, "GLIDER", "HGLIDER", multiple, axis, objects)) return;
  if (const int code = GlideReflectStep(multiple, axis, objects); code > 0) Msg(code);
}

int TGeom11Win::GlideReflectStep(const std::string& multiple, std::string axis, std::string objects) {
  std::vector<std::uint16_t> found;
  UpperCase(axis);
  if (ExistingPoints(tables(), axis, found, 3) != 2) return engine::kMsgCouldNotFind;
  return RunTransformStep(kKindGlideReflect, {found[0], found[1], kernel::kNoOperand}, {multiple, objects, ""}, true);
}

// Offers the centre and first point of the first existing circle whose centre and first point both
// exist. Failing that it offers the first two point names, or an empty text, which Invert treats
// as nothing to do.
std::string TGeom11Win::SuggestCircleInput() const {
  const engine::FigureTables& t = tables();
  std::string text;
  for (int c = 0; c <= t.last_circle; ++c) {
    const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(c)];
    if (!circle.exists || circle.count < 1 || !t.PointExists(circle.centre) || !t.PointExists(circle.points[0])) {
      continue;
    }
    t.AppendPointName(text, circle.centre);
    t.AppendPointName(text, circle.points[0]);
    return text;
  }
  if (!t.ListPointNames(text, 2)) text.clear();
  return text;
}

void TGeom11Win::Invert() {
  std::string circle = SuggestCircleInput();
  if (circle.empty()) {
    Msg(engine::kMsgNothingToDo);
    return;
  }
  std::string objects = OfferedTransformObjects();
  shell::TGenDlg dialog(this, "INVBOX", kTransformTextLimit, &objects, &circle);
  if (dialog.Execute() != platform::IDOK) return;
  if (const int code = InvertStep(circle, objects); code > 0) Msg(code);
}

// found[0] is the centre and found[1] the point setting the radius. SelectPoints marks the objects
// in the tables before the check. Any selected existing point other than the centre itself whose
// Dist2 to the centre is at most kCentreTolerance stops the step with kMsgCoincidentPoints.
int TGeom11Win::InvertStep(std::string circle, std::string objects) {
  engine::FigureTables& t = tables();
  std::vector<std::uint16_t> found;
  UpperCase(circle);
  if (ExistingPoints(t, circle, found, 3) != 2) return engine::kMsgCouldNotFind;
  const int centre = found[0];
  UpperCase(objects);
  // A vertex at the centre would go to infinity.
  t.SelectPoints(objects);
  for (int i = 0; i <= t.last_point; ++i) {
    if (i == centre || t.selected[static_cast<std::size_t>(i)] == 0 || !t.PointExists(i)) continue;
    if (kernel::Dist2(t.xy[static_cast<std::size_t>(i)], t.xy[static_cast<std::size_t>(centre)]) <= kCentreTolerance) {
      return kMsgCoincidentPoints;
    }
  }
  return RunTransformStep(kKindInvert, {found[0], found[1], kernel::kNoOperand}, {"", objects, ""}, true);
}

void TGeom11Win::LastRepeat() {
  engine::StepHistory& h = history();
  const int kind = h.steps.empty() ? -1 : h.steps.back().kind;
  if (kind != kKindTranslate && kind != kKindRotateDilate && kind != kKindGlideReflect) {
    Msg(engine::kMsgNothingToDo);
    return;
  }
  // The last step is copied by value before BeginStep, so nothing here reads h.steps after a new
  // step is begun.
  const kernel::ConstructionRecord last = h.steps.back();
  kernel::ConstructionRecord& step = h.BeginStep(static_cast<kernel::StepKind>(kind));
  kernel::CopyConstruction(step, last);
  // With sequence -1 and extra_words[0] set to kNoOperand, RunsAgain is false and RecordStepCounts
  // writes the tables' new ends as for a first execution.
  step.sequence = -1;
  step.flag = 1;
  // A new step records where it ends the tables.
  step.extra_words.fill(kernel::kNoOperand);
  const int result = RunNewStep();
  if (result > 0) {
    Msg(result);
    return;
  }
  FinishTransform(true);
}

// Works on a copy whose list link, owner and serial are cleared. A vertex maps only if it lies in
// the point table, is selected and has an image; any unmapped vertex drops the whole copy.
// Example: polygon {3, 7, 0x8000} with images 12 and 13 becomes {12, 13, 0x8000}.
std::optional<kernel::FillRecord> TGeom11Win::ImageFill(const kernel::FillRecord& source,
                                                      const std::vector<int>& image) const {
  const engine::FigureTables& t = tables();
  const auto mapped = [&](int p) {
    return p >= 0 && p <= t.last_point && t.selected[static_cast<std::size_t>(p)] != 0 && image[static_cast<std::size_t>(p)] >= 0;
  };
  kernel::FillRecord copy = source;
  copy.next = nullptr;
  copy.owner = 0;
  copy.serial = 0;
  bool maps = true;
  if (copy.mode == kFillPolygonMode) {
    int n = 0;
    while (n < kPolygonFillVertices && copy.vertices[static_cast<std::size_t>(n)] < 0x8000) ++n;
    for (int k = 0; k < n && maps; ++k) {
      const int p = copy.vertices[static_cast<std::size_t>(k)];
      maps = mapped(p);
      if (maps) copy.vertices[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(image[static_cast<std::size_t>(p)]);
    }
    // A polygon with no vertices yields no copy.
    maps = maps && n > 0;
  } else if (copy.mode == kFillCircleMode) {
    // A circle's fill goes to the circle the step made its image, wherever its centre went.
    const std::vector<int>& circleImage = transformImages.circle_image_of;
    // The circle must lie within last_circle and have an entry of at least 0 in circle_image_of.
    const int c = copy.circle;
    maps = c >= 0 && c <= t.last_circle && static_cast<std::size_t>(c) < circleImage.size() &&
           circleImage[static_cast<std::size_t>(c)] >= 0;
    if (maps) copy.circle = static_cast<std::int16_t>(circleImage[static_cast<std::size_t>(c)]);
  } else if (const int n = FixedVertexCount(copy.mode); n > 0) {
    for (int k = 0; k < n && maps; ++k) {
      const int p = copy.vertices[static_cast<std::size_t>(k)];
      maps = mapped(p);
      if (maps) copy.vertices[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(image[static_cast<std::size_t>(p)]);
    }
  } else {
    maps = false;
  }
  if (!maps) return std::nullopt;
  return copy;
}

// Fills are copied by the kinds that make image lines and by the magnified copy in space.
bool TGeom11Win::CopiesFills(int kind) {
  return MakesImageLines(kind) || kind == engine::kMagnifiedCopyInSpaceKind;
}

void TGeom11Win::KeepWindowSettings(kernel::ConstructionRecord& step) {
  TGeom10Win::KeepWindowSettings(step);
  if (KeepsSaveLabelsChoice(step.kind)) KeepSaveLabelsChoice(step, history().save_labels != 0);
}

// The undo mark is pushed before TransformFills adds the copies, so both follow the appended step.
void TGeom11Win::StepAppended(const kernel::ConstructionRecord& step) {
  TGeom10Win::StepAppended(step);
  if (!CopiesFills(step.kind)) return;
  PushUndoMark(step.kind);
  TransformFills();
}

void TGeom11Win::TransformFills() {
  // Nothing is copied while the fill-copy setting is 0 or the step recorded no images.
  if (fills.empty() || transform.fillCopy == 0) return;
  const std::vector<int>& image = transformImages.image_of;
  if (image.empty()) return;
  const std::size_t before = fills.size();
  // Only the fills present before the step are read, so copies made in this pass are never copied
  // again. Each copy's word0 is one past the last fill's: after fills 0 to 2, the first copy gets
  // 3.
  for (std::size_t f = 0; f < before; ++f) {
    std::optional<kernel::FillRecord> copy = ImageFill(fills[f], image);
    if (!copy) continue;
    copy->word0 = static_cast<std::uint16_t>(fills.back().word0 + 1);
    fills.push_back(std::move(*copy));
  }
  GiveFillsToLastStep(before);
}

// From index from on, a later polygon fill with the same set of vertices as an earlier one is
// erased; order and repeats do not matter, so {1,2,3} equals {3,1,2,2}. Fills before from are
// neither erased nor compared. Other modes are kept.
int TGeom11Win::RemoveDuplicateFills(int from) {
  const auto vertexSet = [](const kernel::FillRecord& record) {
    std::vector<std::uint16_t> set;
    for (int k = 0; k < kPolygonFillVertices && record.vertices[static_cast<std::size_t>(k)] < 0x8000; ++k) {
      set.push_back(record.vertices[static_cast<std::size_t>(k)]);
    }
    std::sort(set.begin(), set.end());
    set.erase(std::unique(set.begin(), set.end()), set.end());
    return set;
  };
  for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < fills.size(); ++i) {
    if (fills[i].mode != kFillPolygonMode) continue;
    const std::vector<std::uint16_t> set = vertexSet(fills[i]);
    for (std::size_t j = i + 1; j < fills.size();) {
      if (fills[j].mode == kFillPolygonMode && vertexSet(fills[j]) == set) {
        fills.erase(fills.begin() + static_cast<std::ptrdiff_t>(j));
      } else {
        ++j;
      }
    }
  }
  // All fills are renumbered 0 to n-1 after the erasures, and the count is returned.
  for (std::size_t i = 0; i < fills.size(); ++i) fills[i].word0 = static_cast<std::uint16_t>(i);
  return static_cast<int>(fills.size());
}

}  // namespace plane
