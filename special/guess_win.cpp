/*
 * Runs the transformation guessing game in a plane window. NewExample clears the figure, then runs
 * coordinate, segment and relabel steps that build six points, two triangles and their fills, and
 * protects those steps from Undo. Each transformation the player applies reaches AfterTransform,
 * which counts the attempt, checks the images of points 0 to 2 against points 3 to 5, and on
 * success turns the blue fill red. ShowHint sets hintPending; the next PaintAll draws the hint and
 * clears the flag, and Paint marks the cached bitmap stale so that the following paint leaves the
 * hint out. TGuessDlg edits a copy of the enabled kinds, which ChooseTypes takes over only on OK.
 */
#include "special/guess_win.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/windows/arrow_drawing.h"
#include "kernel/fill_trace_records.h"
#include "kernel/number_text.h"
#include "kernel/transform_hint.h"
#include "kernel/vector2.h"
#include "plane/step_operands.h"
#include "platform/modal_responder.h"
#include "resources/resource_library.h"
#include "shell/message_numbers.h"
#include "view/dc_figure_painter.h"
#include "view/settings_files.h"

namespace special {

namespace {

using kernel::Point2;

// The step kinds NewExample begins: points given by coordinate texts, segments between two points,
// and relabelling.
constexpr int kCoordinatePointKind = 122;
constexpr int kSegmentKind = 111;
constexpr int kRelabelKind = 120;
// The coordinates of the given points: 17 decimals in a field of 19.
constexpr int kCoordinateWidth = 19;
constexpr int kCoordinateDecimals = 17;
// The triangles' colour indexes: red, and blue until the player succeeds.
constexpr std::uint16_t kRed = 4;
constexpr std::uint16_t kBlue = 6;

constexpr int kStringCaption = 784;
constexpr int kStringAttempt = 785;
constexpr int kStringSuccess = 88;
constexpr int kStringCentreOutside = 789;
// The hint's word of each kind.
constexpr std::array<int, kernel::kGuessKindCount> kHintWords{221, 225, 773, 788, 772, 224};

// The hint's word and note stand this many pixels in from the edges.
constexpr int kHintMargin = 15;
// The centre's disc is never smaller than this (pixels).
constexpr int kSmallestDisc = 4;

// The six segments: the sides of triangle 0-1-2 and of triangle 3-4-5, each side list closing back
// at its first vertex.
constexpr std::array<std::array<int, 2>, 6> kSides{{{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}}};

// The kinds whose hint marks a centre; DrawHint draws their pen 1 wide instead of 2.
bool HasCentre(int kind) {
  return kind == kernel::kGuessRotation || kind == kernel::kGuessDilation || kind == kernel::kGuessRotaryDilation;
}

// Whether the fill lists exactly the three points from `first` on.
bool FillsTriangle(const kernel::FillRecord& fill, int first) {
  // The fourth slot must be the end marker, so a fill that lists more points never matches.
  return fill.mode == kernel::kFillPolygon && fill.vertices[0] == first && fill.vertices[1] == first + 1 &&
         fill.vertices[2] == first + 2 && fill.vertices[3] == kernel::kFillListEnd;
}

// The fill numbered `number` in the list.
kernel::FillRecord TriangleFill(std::uint16_t number, int first, std::uint16_t colour) {
  kernel::FillRecord fill;
  kernel::InitFillRecord(fill);
  // word0 carries the fill's number in the list: 0 for red, 1 for blue.
  fill.word0 = number;
  fill.mode = kernel::kFillPolygon;
  for (int k = 0; k < 3; ++k) fill.vertices[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(first + k);
  fill.vertices[3] = kernel::kFillListEnd;
  fill.style = colour;
  return fill;
}

}  // namespace

// --- The kinds dialog ------------------------------------------------------------------------------

TGuessDlg::TGuessDlg(TGeomGWin* owner, kernel::GuessKinds* kinds) : TDlg(owner, "GUESS"), owner_(owner), kinds_(kinds) {}

void TGuessDlg::SetupWindow() {
  TDlg::SetupWindow();
  for (int i = 0; i < kernel::kGuessKindCount; ++i) CheckItem(kGuessKindBox + i, (*kinds_)[static_cast<std::size_t>(i)]);
}

void TGuessDlg::OnOk() {
  kernel::GuessKinds ticked{};
  for (int i = 0; i < kernel::kGuessKindCount; ++i) ticked[static_cast<std::size_t>(i)] = IsChecked(kGuessKindBox + i);
  // With no box ticked, the message shows, the dialog stays open and the kinds stay unchanged.
  if (std::find(ticked.begin(), ticked.end(), true) == ticked.end()) {
    owner_->Msg(shell::kNeedAtLeastOne);
    return;
  }
  *kinds_ = ticked;
  TDlg::OnOk();
}

// --- The window ------------------------------------------------------------------------------------

TGeomGWin::TGeomGWin(platform::FrameWindow* parent, std::string_view title) : TGeomEWin(parent, title, 0) {
  qelWin.settingsFileName = view::kGuessSettingsFile;
  fileMsg.mainHelp = "KVGHELP";
}

void TGeomGWin::SetupWindow() {
  TGeomEWin::SetupWindow();
  const char* menuName = "GUESSMENU";
  SetMenu(menuName);
  SetAccelerators(menuName);
  // The window opens with a game already drawn.
  NewExample();
}

void TGeomGWin::NewExample() {
  ClearFigure();
  engine::StepHistory& h = history();
  // No step is protected while the example is built; the end of NewExample protects the new steps.
  h.protected_step = -1;
  attemptCount = 0;
  hintPending = false;
  taskCaption = resources::LoadString(kStringCaption);
  SetCaption(taskCaption);
  // The example is drawn inside the current view's mapping, from the enabled kinds only.
  example = kernel::DrawGuessExample(mapping.centre, mapping.halfWidth, mapping.halfHeight, kindEnabled);
  transformKind = example.kind;
  for (const Point2& p : example.points) {
    kernel::ConstructionRecord& step = h.BeginStep(static_cast<kernel::StepKind>(kCoordinatePointKind));
    step.text[0] = kernel::FixedText(p.x, kCoordinateWidth, kCoordinateDecimals);
    step.text[1] = kernel::FixedText(p.y, kCoordinateWidth, kCoordinateDecimals);
    RunNewStep();
  }
  for (const auto& [a, b] : kSides) {
    h.BeginStep(static_cast<kernel::StepKind>(kSegmentKind), static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), -1);
    SetStepAttributes(3);
    RunNewStep();
  }
  const engine::FigureTables& t = tables();
  for (int k = 0; k < 3; ++k) {
    // Each blue point trades its current label for example.blueLabels[k].
    const int i = kFirstBlue + k;
    h.BeginStep(static_cast<kernel::StepKind>(kRelabelKind), static_cast<std::int16_t>(t.names[static_cast<std::size_t>(i)].label),
                static_cast<std::int16_t>(i), static_cast<std::int16_t>(example.blueLabels[static_cast<std::size_t>(k)]));
    RunNewStep();
  }
  fills.push_back(TriangleFill(0, kFirstRed, kRed));
  fills.push_back(TriangleFill(1, kFirstBlue, kBlue));
  // The example is no work of the player's: Undo stops above it.
  if (!h.steps.empty()) h.protected_step = h.steps.back().sequence;
  // Building the example is no edit, so the figure starts unmodified.
  fileMsg.modified = 0;
  wing.pictureValid = 0;
  Invalidate(false);
  SetupMenuChecks(false);
}

void TGeomGWin::ChooseTypes() {
  kernel::GuessKinds kinds = kindEnabled;
  TGuessDlg dialog(this, &kinds);
  // The dialog works on a copy; Cancel leaves kindEnabled untouched.
  if (dialog.Execute() == platform::IDOK) kindEnabled = kinds;
}

bool TGeomGWin::HasExample() const {
  // All six points, 0 to 5, must exist.
  for (int i = kFirstRed; i < kFirstBlue + 3; ++i) {
    if (!tables().PointExists(i)) return false;
  }
  return true;
}

std::string TGeomGWin::OfferedTransformObjects() const {
  // Before the example stands, or once its points are gone, the base class chooses what to offer.
  if (history().protected_step < 0 || !HasExample()) return TGeomEWin::OfferedTransformObjects();
  std::string red;
  for (int i = kFirstRed; i < kFirstRed + 3; ++i) tables().AppendPointName(red, i);
  return red;
}

void TGeomGWin::ShowHint() {
  if (!HasExample()) {
    Msg(shell::kNothingToShow);
    return;
  }
  hintPending = true;
  wing.pictureValid = 0;
  Invalidate(false);
}

bool TGeomGWin::LastTransformSolves() const {
  // image_of maps each source point index to the point the last transformation made from it.
  const std::vector<int>& image = transformImages.image_of;
  const engine::FigureTables& t = tables();
  for (int k = 0; k < 3; ++k) {
    const int source = kFirstRed + k;
    const int target = kFirstBlue + k;
    // A source outside the map counts as not carried, so the attempt fails.
    if (static_cast<std::size_t>(source) >= image.size()) return false;
    const int made = image[static_cast<std::size_t>(source)];
    if (made == target) continue;
    // An image kept as a point of its own (Save labels off) still lands on the vertex.
    if (made < 0 || !t.PointExists(made) || !t.PointExists(target) ||
        kernel::TaxiDist2(t.xy[static_cast<std::size_t>(made)], t.xy[static_cast<std::size_t>(target)]) >
            plane::kCoincidenceTolerance) {
      return false;
    }
  }
  return true;
}

std::string TGeomGWin::AttemptCaption(bool solved) const {
  std::string caption = resources::LoadString(kStringCaption);
  if (solved) return caption + " : " + resources::LoadString(kStringSuccess);
  // The plural adds "s" to the resource word: 1 attempt gives "(1 word)" and 3 gives "(3 words)".
  caption += " (" + std::to_string(attemptCount) + " " + resources::LoadString(kStringAttempt);
  if (attemptCount > 1) caption += "s";
  return caption + ")";
}

// Both arguments are ignored; the task caption always stands.
void TGeomGWin::UpdateCaption(bool /*saving*/, std::string_view /*extraText*/) { SetCaption(taskCaption); }

void TGeomGWin::AfterTransform() {
  // Every transformation counts, the one that succeeds included.
  ++attemptCount;
  const bool solved = LastTransformSolves();
  taskCaption = AttemptCaption(solved);
  SetCaption(taskCaption);
  if (!solved) return;
  // The blue triangle turns red.
  for (kernel::FillRecord& record : fills) {
    // FillsTriangle matches by vertices, not colour, and only the first matching fill is
    // recoloured.
    if (FillsTriangle(record, kFirstBlue)) {
      record.style = kRed;
      break;
    }
  }
}

int TGeomGWin::EditCoordinates(int i) {
  // Points 0 to 5 are refused with kCannotEditThis.
  if (i >= kFirstRed && i < kFirstBlue + 3) return shell::kCannotEditThis;
  return TGeomEWin::EditCoordinates(i);
}

void TGeomGWin::Paint(platform::DC& dc) {
  // The flag is read before the base paint because PaintAll clears it.
  const bool hinted = hintPending;
  TGeomEWin::Paint(dc);
  // The hint lives in the cached picture; the next paint draws that picture again without it.
  if (hinted) preWin.bufferValid[shell::kWholeBitmap] = shell::kLevelStale;
}

void TGeomGWin::PaintAll(view::FigurePainter& painter) {
  if (hintPending) {
    // Over the figure's fills, under the labels and texts; shown once: the next paint is without it.
    DrawHint(painter);
    hintPending = false;
  }
  TGeomEWin::PaintAll(painter);
}

void TGeomGWin::DrawHint(view::FigurePainter& painter) {
  if (!HasExample()) return;
  const engine::FigureTables& t = tables();
  std::array<Point2, 6> p{};
  // The first six coordinates: red A, B, C, then blue D, E, F; HasExample has made sure they
  // exist.
  std::copy_n(t.xy.begin(), p.size(), p.begin());
  // The clamp keeps kHintWords indexed in range whatever transformKind holds.
  const int kind = std::clamp(transformKind, 0, kernel::kGuessKindCount - 1);
  const kernel::TransformHint hint = kernel::ComputeTransformHint(kind, p);
  // Colour role 0 backs the texts and fills the disc's brush.
  const kernel::ColorRef background = Color(preWin.roles[0]);
  painter.Save();
  view::TextStyle text = painter.state().text;
  text.font = SlotFont(0);
  text.pointSize = fontWin.pointSizes[0];
  text.color = view::InkColor::Index(kRed);
  text.formula = false;
  painter.SetTextStyle(text);
  const view::LinePen pen{view::InkColor::Index(kRed), HasCentre(kind) ? 1 : 2, view::kLineSolid};
  painter.SetPen(pen);
  painter.SetBrush({true, view::InkColor::Index(preWin.roles[0]), 0});

  // The line runs through linePoint and linePoint plus lineDirection.
  if (hint.hasLine) engine::DrawPointChain(painter, hint.linePoint, hint.linePoint + hint.lineDirection, pen, true);
  if (hint.hasArrow) {
    painter.Segment(hint.arrowTail, hint.arrowTip, true);
    Point2 wing1, wing2;
    // The wings' length comes from the arrow marking size at the current scale.
    const kernel::Real length = markingSizes.Size(engine::MarkingSettings::kArrow, mapping.unitsPerPixelX);
    if (kernel::ArrowWings(hint.arrowTail, hint.arrowTip, length, wing1, wing2)) {
      painter.Segment(hint.arrowTip, wing1, true);
      painter.Segment(hint.arrowTip, wing2, true);
    }
  }
  const int right = mapping.offsetX + mapping.width - kHintMargin;
  const int bottom = mapping.offsetY + mapping.height - kHintMargin;
  painter.Text({right, mapping.offsetY + kHintMargin}, resources::LoadString(kHintWords[static_cast<std::size_t>(kind)]), -1,
               -1, background);
  if (hint.found) {
    // A hint whose anchor lies outside the view gets the note at the bottom left instead of a
    // disc.
    const bool inView = InView(hint.anchor);
    if (!inView) {
      painter.Text({mapping.offsetX + kHintMargin, bottom}, resources::LoadString(kStringCentreOutside), 1, 1, background);
    } else if (hint.hasCentre) {
      const int thickness = std::max<int>(1, wing.printLineThickness);
      // The disc grows with the device: the screen's width, or the printer's page.
      const int screenWidth = ScreenRect().width;
      const int deviceWidth =
          qelWin.printing ? kernel::RoundLD(screenWidth * qelWin.deviceFactor) : screenWidth;
      // With a 1600-pixel screen and thickness 1: (1600+150)/1250 = 1, raised to 4; when printing
      // with deviceFactor 4: (6400+150)/1250 = 5.
      const int radius = (deviceWidth + 150) / std::max(1, 1250 / thickness);
      painter.PixelCircle({XToScreen(hint.centre.x), YToScreen(hint.centre.y)}, std::max(kSmallestDisc, radius));
    }
  }
  painter.Restore();
}

bool TGeomGWin::OnCommand(int id) {
  switch (id) {
    case kCmdNewExample: NewExample(); return true;
    case kCmdGuessTypes: ChooseTypes(); return true;
    case kCmdGuessHint: ShowHint(); return true;
    default: return TGeomEWin::OnCommand(id);
  }
}

bool TGeomGWin::EnableByWindowState(platform::CommandState& state) {
  // The game's three commands are always enabled; all others go to the base window.
  if (state.id == kCmdNewExample || state.id == kCmdGuessTypes || state.id == kCmdGuessHint) {
    state.enabled = true;
    return true;
  }
  return TGeomEWin::EnableByWindowState(state);
}

}  // namespace special
