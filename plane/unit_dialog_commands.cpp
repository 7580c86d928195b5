// The Units and Circle commands that ask for their data in a dialog: the segment of given length
// and direction, the regular and star polygons, the parallelogram, kite and isosceles trapezoid
// from two sides and the angle between them, regular polygons erected on the segments of a chain,
// the Apollonian circle of two points and the three touching circles centred at the vertices of a
// triangle.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/line_suggestions.h"
#include "engine/step_engine.h"
#include "engine/windows/do_undo_dlg.h"
#include "kernel/number_text.h"
#include "kernel/random.h"
#include "plane/geom11_win.h"
#include "plane/reg_poly_dlg.h"
#include "platform/modal_responder.h"
#include "resources/resource_library.h"
#include "shell/generic_dialogs.h"

namespace plane {

namespace {

// Menu command ids handled by UnitDialogCommand.
constexpr int kCmdUnitSegment = 705;
constexpr int kCmdRegularPolygon = 707;
constexpr int kCmdHypRegularPolygon = 876;
constexpr int kCmdStarPolygon = 711;
constexpr int kCmdParallelogram = 708;
constexpr int kCmdKite = 710;
constexpr int kCmdIsoscelesTrapezoid = 883;
constexpr int kCmdAttachRegular = 808;
constexpr int kCmdApollonian = 768;
constexpr int kCmdTangentCircles = 1134;

// Step kinds begun by these commands; kAttachRegularAction identifies the attach dialog's action.
constexpr int kKindRegularPolygon = 55;
constexpr int kKindUnitSegment = 64;
constexpr int kKindApollonian = 129;
constexpr int kKindTangentCircles = 133;
constexpr int kKindRegularOnSide = 149;
constexpr int kAttachRegularAction = 14;

constexpr int kDialogTextChars = 40;
// The one-value inputs of the segment: 40 characters and the terminating NUL.
constexpr int kSegmentInputSize = 41;
constexpr int kStringDegrees = 199;
constexpr int kStringAngle = 208;
constexpr int kStringNewSegment = 237;
constexpr int kStringLength = 244;
constexpr int kTangentCirclesChars = 50;
constexpr int kStringTangentCircles = 697;
constexpr int kStringThreeCentres = 699;
// Entries of a typed chain of points.
constexpr int kChainEntries = 99;

// A quadrilateral from side, angle, side: its kind and the defaults of each geometry.
struct SideAngleSide {
  // The menu command that selects this entry in AskSideAngleSide.
  int command;
  // The step kind begun for it.
  int kind;
  // Default texts for the three SASDATA fields in the Euclidean model; they become step.text[0] to
  // [2] in order.
  std::array<const char*, 3> euclidean;
  std::array<const char*, 3> hyperbolic;
  std::array<const char*, 3> spherical;
};

// The parallelogram and the kite share every default. The isosceles trapezoid differs only in the
// third text.
constexpr std::array<SideAngleSide, 3> kSideAngleSide{{
    {kCmdParallelogram, 56, {"5.0", "60.0", "8.0"}, {"1.0", "60.0", "1.6"}, {"0.6", "80.0", "0.8"}},
    {kCmdKite, 58, {"5.0", "60.0", "8.0"}, {"1.0", "60.0", "1.6"}, {"0.6", "80.0", "0.8"}},
    {kCmdIsoscelesTrapezoid, 63, {"5.0", "60.0", "3.0"}, {"1.0", "60.0", "1.0"}, {"0.6", "80.0", "3.0"}},
}};

// Only ASCII letters a to z are changed.
void UpperCase(std::string& text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
}

// The points a typed chain names in order, the group ends left out.
std::vector<int> ChainPoints(const engine::FigureTables& t, std::string text) {
  UpperCase(text);
  std::array<std::uint16_t, kChainEntries + 1> list{};
  const int last = t.ParsePointList(text, list, kChainEntries);
  std::vector<int> points;
  for (int k = 0; k <= last && k < kChainEntries; ++k) {
    if (list[static_cast<std::size_t>(k)] != engine::kGroupEnd) points.push_back(list[static_cast<std::size_t>(k)]);
  }
  return points;
}

}  // namespace

int TGeom11Win::UnitSegmentStep(const std::string& length, const std::string& angle) {
  // The two new points must fit; otherwise kMsgCouldNotFind is returned before any step is begun.
  if (tables().last_point + 2 > engine::kLastPointLimit) return engine::kMsgCouldNotFind;
  kernel::ConstructionRecord& step = BeginUnitStep(kKindUnitSegment);
  // Texts longer than the record's field are cut to kConstructionTextFieldChars.
  step.text[0] = length.substr(0, kernel::kConstructionTextFieldChars);
  step.text[1] = angle.substr(0, kernel::kConstructionTextFieldChars);
  return RunNewStep();
}

void TGeom11Win::AskUnitSegment() {
  // The same room check runs before the dialogs, so the user is not asked for values that cannot
  // be used.
  if (tables().last_point + 2 > engine::kLastPointLimit) {
    Msg(engine::kMsgCouldNotFind);
    return;
  }
  std::string length = "1.0";
  if (AskValue(kStringNewSegment, kStringLength, length, kSegmentInputSize) != platform::IDOK) return;
  std::string angle = "0.0";
  // In the spherical model no angle is asked for, and "0.0" is stored.
  if (!model().Spherical) {
    const std::string degrees = resources::LoadString(kStringDegrees);
    const std::string prompt = resources::LoadString(kStringAngle) + " (" + degrees + ")";
    shell::TInpDlg dialog(this, degrees, prompt, &angle, kSegmentInputSize);
    if (dialog.Execute() != platform::IDOK) return;
  }
  if (const int code = UnitSegmentStep(length, angle); code > 0) Msg(code);
}

int TGeom11Win::RegularPolygonStep(const std::string& sides, const PolygonShape& shape, const std::string& length,
                                   const std::string& angle) {
  const engine::FigureTables& t = tables();
  int n = 0;
  if (!kernel::ReadWholeNumber(sides, n)) return engine::kMsgCannotUnderstand;
  // A count below 3 is refused. A star needs an offset of at least 1 and at most n - 1; n = 5 with
  // offset 2 passes, while offset 5 fails. The n new lines must also fit.
  if (n < 3 || (shape.star && (shape.offset < 1 || n < shape.offset + 1)) ||
      t.last_line + n > engine::kLastLineLimit) {
    return engine::kMsgOutOfBounds;
  }
  if (t.last_point + n > engine::kLastPointLimit) return engine::kMsgCouldNotFind;
  kernel::ConstructionRecord& step = BeginUnitStep(kKindRegularPolygon);
  step.operands[0] = static_cast<std::uint16_t>(n);
  // A star stores its offset and sets the flag. Otherwise a non-zero mode is stored in operand 1,
  // and mode 0 leaves that operand as BeginUnitStep made it.
  if (shape.star) {
    step.operands[1] = static_cast<std::uint16_t>(shape.offset);
    step.flag = 1;
  } else if (shape.mode != 0) {
    step.operands[1] = static_cast<std::uint16_t>(shape.mode);
  }
  step.text[0] = length.substr(0, kernel::kConstructionTextFieldChars);
  step.text[1] = angle.substr(0, kernel::kConstructionTextFieldChars);
  const int code = RunNewStep();
  // Menu checks are refreshed only when the step did not fail.
  if (code <= 0) SetupMenuChecks(false);
  return code;
}

void TGeom11Win::RegularPolygon() {
  // The default count of sides is 5, 6 or 7, with a length of 1.
  std::string sides = std::to_string(kernel::Rand31() % 3 + 5);
  std::string length = kernel::FormatLD(1, 0, 3);
  shell::TGenDlg dialog(this, "REGPOLY", kDialogTextChars, &sides, &length);
  if (dialog.Execute() != platform::IDOK) return;
  if (const int code = RegularPolygonStep(sides, {}, length, ""); code > 0) Msg(code);
}

void TGeom11Win::HypRegularPolygon() {
  const bool spherical = model().Spherical != 0;
  int n = static_cast<int>(kernel::Rand31() % 3 + 5);
  // In the spherical model a drawn 6 becomes 4, so the default there is 4, 5 or 7.
  if (spherical && n == 6) n = 4;
  std::string sides = std::to_string(n);
  std::string length = kernel::FormatLD(static_cast<kernel::Real>(0.6L), 0, 3);
  // The default angle is 180 - 360/(n - 1), or 180 - 360/(n + 1) in the spherical model. For n = 5
  // that gives 90, or 120 on the sphere.
  std::string angle = kernel::FormatLD(180 - static_cast<kernel::Real>(360) / (spherical ? n + 1 : n - 1), 0, 4);
  int mode = kRegPolyByAngle;
  // The dialog may change mode through its pointer, and the chosen mode goes into the step.
  THRegPolyDlg dialog(this, &mode, kDialogTextChars, &sides, &length, &angle);
  if (dialog.Execute() != platform::IDOK) return;
  if (const int code = RegularPolygonStep(sides, {.mode = mode}, length, angle); code > 0) Msg(code);
}

void TGeom11Win::StarPolygon() {
  // The default count of sides is odd: 5, 7 or 9.
  std::string sides = std::to_string(2 * (kernel::Rand31() % 3) + 5);
  std::string offset = "2";
  std::string length = kernel::FormatLD(1, 0, 3);
  shell::TGenDlg dialog(this, "STARPOLY", kDialogTextChars, &sides, &offset, &length);
  if (dialog.Execute() != platform::IDOK) return;
  int typed = 0;
  // The offset must read as a whole number before its range is considered. A negative one clamps
  // to 0 and is then refused as below 1.
  if (!kernel::ReadWholeNumber(offset, typed)) {
    Msg(engine::kMsgCannotUnderstand);
    return;
  }
  // Any offset past the largest count of sides is refused as one.
  const long k = std::clamp<long>(typed, 0, engine::kLastLineLimit + 1);
  const PolygonShape shape{.star = true, .offset = static_cast<int>(k)};
  if (const int code = RegularPolygonStep(sides, shape, length, ""); code > 0) Msg(code);
}

int TGeom11Win::SideAngleSideQuadrilateral(int kind, const std::array<std::string, 3>& texts) {
  const engine::FigureTables& t = tables();
  // Room is checked for four new points and four new lines.
  if (t.last_point + 4 > engine::kLastPointLimit || t.last_line + 4 > engine::kLastLineLimit) {
    return engine::kMsgNoMoreRoom;
  }
  kernel::ConstructionRecord& step = BeginUnitStep(kind);
  for (std::size_t k = 0; k < texts.size(); ++k) step.text[k] = texts[k].substr(0, kernel::kConstructionTextFieldChars);
  return RunNewStep();
}

void TGeom11Win::AskSideAngleSide(int command) {
  // The entry is found by linear search, and a command with no entry does nothing. Geometry is
  // tested hyperbolic first, then spherical, and otherwise Euclidean.
  for (const SideAngleSide& shape : kSideAngleSide) {
    if (shape.command != command) continue;
    const std::array<const char*, 3>& defaults =
        model().Hyperbolic ? shape.hyperbolic : model().Spherical ? shape.spherical : shape.euclidean;
    std::array<std::string, 3> texts{defaults[0], defaults[1], defaults[2]};
    shell::TGenDlg dialog(this, "SASDATA", kDialogTextChars, &texts[0], &texts[1], &texts[2]);
    if (dialog.Execute() != platform::IDOK) return;
    if (const int code = SideAngleSideQuadrilateral(shape.kind, texts); code > 0) Msg(code);
    // Menu checks are refreshed after any confirmed dialog, even when the step failed.
    SetupMenuChecks(false);
    return;
  }
}

void TGeom11Win::ShowAttachRegularDialog() {
  std::string line;
  std::string unused;
  // The suggested line is computed on every call but used only when the dialog is first created.
  // Later calls only show the kept dialog with its current texts.
  engine::SuggestLineInput(tables(), line, engine::LineSuggestion::kLine, unused);
  if (!attachRegularDialog_) {
    attachRegularDialog_ = std::make_unique<engine::TDoUndoDlg>(
        this, "GLUEREG", kAttachRegularAction, kKindRegularOnSide, engine::kDoUndoTextLimit,
        engine::DialogTexts{"4", line, "", "", ""});
  }
  attachRegularDialog_->Show();
}

int TGeom11Win::DoAttachRegular(std::string& sides, std::string& chain) {
  const engine::FigureTables& t = tables();
  const std::vector<int> points = ChainPoints(t, chain);
  if (points.size() < 2) return engine::kMsgCannotUnderstand;
  // The executor refuses a count of sides it cannot draw.
  int n = 0;
  // The count must read as a whole number from 0 up to kLastLineLimit; otherwise no step is begun.
  if (!kernel::ReadWholeNumber(sides, n) || n < 0 || n > engine::kLastLineLimit) return engine::kMsgCannotUnderstand;
  bool appended = false;
  int code = 0;
  // One step per consecutive pair: chain "ABC" gives steps on AB and then BC. Repeated or missing
  // points skip their pair silently.
  for (std::size_t k = 1; k < points.size(); ++k) {
    const int p = points[k - 1];
    const int q = points[k];
    if (p == q || !t.PointExists(p) || !t.PointExists(q)) continue;
    history().BeginStep(static_cast<kernel::StepKind>(kKindRegularOnSide), static_cast<std::int16_t>(n),
                        static_cast<std::int16_t>(p), static_cast<std::int16_t>(q),
                        static_cast<std::int16_t>(FindLineThrough(p, q)));
    SetStepAttributes(4);
    code = RunNewStep();
    // The first positive code ends the loop. Steps already run for earlier pairs stay.
    if (code > 0) break;
    appended = true;
  }
  // The window is updated only when at least one step ran.
  if (appended) {
    Update(true);
    Invalidate(false);
  }
  return code > 0 ? code : 0;
}

int TGeom11Win::ApollonianStep(const std::string& a, const std::string& b, const std::string& ratio) {
  std::string nameA = a;
  std::string nameB = b;
  // Names are upper-cased before lookup, and both points must exist before a step is begun.
  UpperCase(nameA);
  UpperCase(nameB);
  const int pa = FindPointByName(nameA);
  const int pb = FindPointByName(nameB);
  if (!tables().PointExists(pa) || !tables().PointExists(pb)) return engine::kMsgCannotUnderstand;
  kernel::ConstructionRecord& step = BeginUnitStep(kKindApollonian);
  step.operands[0] = static_cast<std::uint16_t>(pa);
  step.operands[1] = static_cast<std::uint16_t>(pb);
  step.text[0] = ratio.substr(0, kernel::kConstructionTextFieldChars);
  return RunNewStep();
}

void TGeom11Win::AskApollonianCircle() {
  const engine::FigureTables& t = tables();
  std::array<std::string, 2> names;
  int found = 0;
  // The last two points a typed label names are proposed.
  const std::vector<std::uint8_t> passedOver = t.PointsTypedLabelsPassOver();
  // The walk goes from the highest index down and fills names[1] first, so the earlier-made of the
  // two ends up in the first field. Indices beyond passedOver count as named.
  for (int i = t.last_point; i >= 0 && found < 2; --i) {
    const bool named = static_cast<std::size_t>(i) >= passedOver.size() || passedOver[static_cast<std::size_t>(i)] == 0;
    if (t.PointExists(i) && named) t.GetPointName(i, names[static_cast<std::size_t>(1 - found++)]);
  }
  std::string ratio = "2.0";
  shell::TGenDlg dialog(this, "APOLLO", kDialogTextChars, &names[0], &names[1], &ratio);
  if (dialog.Execute() != platform::IDOK) return;
  if (const int code = ApollonianStep(names[0], names[1], ratio); code > 0) Msg(code);
  // Lists are refreshed after any confirmed dialog, whether or not the step ran.
  RefreshDialogLists();
}

int TGeom11Win::TangentCirclesStep(const std::string& centres) {
  const std::vector<int> points = ChainPoints(tables(), centres);
  // Only the first three typed points are used and extra ones are ignored. The fourth operand is
  // 0.
  if (points.size() < 3) return engine::kMsgCannotUnderstand;
  history().BeginStep(static_cast<kernel::StepKind>(kKindTangentCircles), static_cast<std::int16_t>(points[0]),
                      static_cast<std::int16_t>(points[1]), static_cast<std::int16_t>(points[2]), 0);
  SetStepAttributes(4);
  const int code = RunNewStep();
  if (code <= 0) RefreshDialogLists();
  return code;
}

void TGeom11Win::AskTangentCircles() {
  const engine::FigureTables& t = tables();
  // Room for three new points and three new circles is checked before the user is asked.
  if (t.last_point + 3 > engine::kLastPointLimit || t.last_circle + 3 > engine::kLastCircleLimit) {
    Msg(engine::kMsgNoMoreRoom);
    return;
  }
  std::string text;
  // When ListPointNames returns false, the command ends without a dialog or a message.
  if (!t.ListPointNames(text, 3)) return;
  if (AskValue(kStringTangentCircles, kStringThreeCentres, text, kTangentCirclesChars) != platform::IDOK) return;
  if (const int code = TangentCirclesStep(text); code > 0) Msg(code);
}

// Returns false for ids it does not take, so OnCommand goes on to its other handlers. The three
// quadrilateral commands share AskSideAngleSide, which tells them apart by id.
bool TGeom11Win::UnitDialogCommand(int id) {
  switch (id) {
    case kCmdUnitSegment: AskUnitSegment(); return true;
    case kCmdRegularPolygon: RegularPolygon(); return true;
    case kCmdHypRegularPolygon: HypRegularPolygon(); return true;
    case kCmdStarPolygon: StarPolygon(); return true;
    case kCmdParallelogram:
    case kCmdKite:
    case kCmdIsoscelesTrapezoid: AskSideAngleSide(id); return true;
    case kCmdAttachRegular: ShowAttachRegularDialog(); return true;
    case kCmdApollonian: AskApollonianCircle(); return true;
    case kCmdTangentCircles: AskTangentCircles(); return true;
    default: return false;
  }
}

}  // namespace plane
