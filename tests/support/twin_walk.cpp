#include "support/twin_walk.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <span>
#include <string_view>

#include "engine/figure_tables.h"
#include "kernel/byte_io.h"
#include "kernel/file_bytes.h"
#include "kernel/labels.h"
#include "kernel/line_circle_records.h"
#include "kernel/random.h"
#include "plane/geom_d_win.h"
#include "plane/geom_e_win.h"
#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/modeless_dialogs.h"
#include "platform/scripted_responder.h"
#include "resources/resource_library.h"
#include "resources/resource_script.h"
#include "shell/file_msg_win.h"
#include "shell/msg_dlg.h"
#include "support/figure_difference.h"
#include "support/figure_roundtrip.h"
#include "support/menu_walk.h"
#include "support/mouse_drag.h"
#include "view/view_mapping.h"
#include "view/wing_settings.h"

namespace twin_walk {

namespace {

using kernel::Point2;
using kernel::Real;
using platform::PointI;

// Edit > Undo, Edit > Redo and Edit > Center vertex.
constexpr int kCmdUndo = 98;
constexpr int kCmdRedo = 94;
constexpr int kCmdCentreVertex = 759;
// Edit > Macro > Open macro window, Define and Apply; Edit > Import > Open source window and
// Attach; Units > Random > Triangle, Circle > Circumcircle and Point > Special > Incenter.
constexpr int kCmdOpenMacroWindow = 1114;
constexpr int kCmdDefineMacro = 1121;
constexpr int kCmdApplyMacro = 1115;
constexpr int kCmdOpenSourceWindow = 1171;
constexpr int kCmdAttachImport = 1172;
constexpr int kCmdRandomTriangle = 712;
constexpr int kCmdCircumcircle = 761;
constexpr int kCmdIncentre = 717;

// The commands a walk draws from: those that make images and copies, then the plain
// constructions; each of the first counts twice.
constexpr int kImageCommands[] = {
    802,  // Transf > Invert
    752,  // Transf > Rotate
    751,  // Transf > Translate
    753,  // Transf > Reflect
    756,  // Transf > Glide-reflect
    95,   // Units > Duplicate
    809,  // Units > Polygon > Attach > Figure
};
constexpr int kPlainCommands[] = {
    712,  // Units > Random > Triangle
    705,  // Units > Segment
    704,  // Units > Triangle > SSS
    789,  // Point > Coordinates
    780,  // Point > Intersection > Line-Line
    781,  // Point > Intersection > Line-Circle
    782,  // Point > Intersection > Circle-Circle
    771,  // Line > Segments
    761,  // Circle > Circumcircle
    763,  // Circle > Radius-center
    768,  // Circle > Apollonian
};
// The commands whose dialogs are answered with names drawn from the figure.
struct NamingCommand {
  int command;
  Action::Names names;
};
constexpr NamingCommand kNamingCommands[] = {
    {1112, Action::Names::kPointAndFreeLabel},  // Edit > Labels > Swap: a point relabelled
    {1112, Action::Names::kTwoPoints},          // Edit > Labels > Swap: two labels swapped
};

// The other commands users reach often, each with the texts drawn from the figure for its dialog's
// edits (EditAt 0, 1, ...; null: as proposed), the list boxes whose rows the seed draws (control
// id and how many), those that take a row counted from the end, and the buttons it checks. A
// command whose dialog proposes nothing that acts always takes the drawn texts, rows and checks;
// the others half the time. A command that needs a figure the walk seldom makes by chance comes
// after the commands that make it.
constexpr std::uint8_t kPlaneWindow = 1;
constexpr std::uint8_t kHyperbolicWindow = 2;
constexpr std::uint8_t kBothWindows = kPlaneWindow | kHyperbolicWindow;
struct EverydayCommand {
  int id;
  std::uint8_t windows;
  const char* names[2];
  bool alwaysNamed = false;
  std::pair<int, int> rows[2] = {};
  std::pair<int, bool> checks[2] = {};
  std::pair<int, int> lastRows[2] = {};
  std::span<const EverydayCommand> leadIn = {};
};
// Three circles about a triangle's vertices that touch in pairs, and the common tangents of the
// last two: Soddy circles from two circles then have a pair and a tangent to propose.
constexpr EverydayCommand kTouchingCirclesAndTheirTangents[] = {
    {1134, kBothWindows, {"PPP"}, true},                                 // Circle > Tangent circles
    {797, kBothWindows, {}, true, {}, {}, {{293, 1}, {294, 0}}},         // Line > Tangents > Circle-circle
};
constexpr EverydayCommand kEverydayCommands[] = {
    {794, kBothWindows, {"L"}},                // Point > on Segment
    {778, kBothWindows, {"C"}},                // Point > on Circle
    {891, kBothWindows, {"PPP"}},              // Point > on Polygon
    {795, kBothWindows, {"PPP"}},              // Point > in Triangle
    {717, kBothWindows, {"PPP"}},              // Point > Special > Incenter
    {723, kBothWindows, {"PPP"}},              // Point > Special > Orthocenter
    {767, kBothWindows, {"PPP"}},              // Point > Special > Circumcenter
    {765, kBothWindows, {"PPP"}},              // Point > Special > Polygon centroid
    {766, kBothWindows, {"PPP"}},              // Point > Special > Vertex centroid
    {725, kBothWindows, {"PPP"}},              // Point > Special > Fermat point
    {732, kBothWindows, {"PPP"}},              // Point > Special > Brocard point
    {779, kBothWindows, {"PP"}, true},         // Line > Lines
    {792, kBothWindows, {"PP"}, true},         // Line > Rays
    {772, kBothWindows, {"L"}, true},          // Line > Extensions
    {773, kBothWindows, {"PPP"}, true},        // Line > Angles > Bisect old
    {774, kBothWindows, {"PP"}},               // Line > Angles > New angles
    {775, kBothWindows, {"L", "P"}},           // Line > Parallels
    {776, kBothWindows, {"L", "P"}},           // Line > Perpendiculars > General
    {736, kBothWindows, {"PP"}, true},         // Line > Perpendiculars > Perpendicular bisectors
    {670, kBothWindows, {"L", "P"}},           // Line > Perpendiculars > Altitudes
    {665, kHyperbolicWindow, {"L L"}, true},   // Line > Perpendiculars > Common
    {803, kBothWindows, {"P"}},                // Line > Tangents > Point-circle
    {835, kHyperbolicWindow, {"L", "P"}},      // Line > Equidistant curve
    {836, kHyperbolicWindow, {"L", "P"}},      // Line > Horocycle
    {762, kBothWindows, {"PPP"}},              // Circle > Incircle
    {769, kBothWindows, {"PPP"}},              // Circle > Excircle
    {819, kBothWindows, {"PPP"}},              // Circle > Nine-point circle
    {1134, kBothWindows, {"PPP"}},             // Circle > Tangent circles
    {706, kBothWindows, {}},                   // Units > Random > Circle
    {714, kBothWindows, {}},                   // Units > Random > Inscribed polygon
    {715, kBothWindows, {}},                   // Units > Random > Convex polygon
    {873, kBothWindows, {}},                   // Units > Random > Isosceles triangle
    {713, kBothWindows, {}},                   // Units > Random > Right triangle
    {722, kBothWindows, {}},                   // Units > Random > Kite
    {875, kBothWindows, {}},                   // Units > Random > Rhombus
    {709, kPlaneWindow, {}},                   // Units > Random > Trapezoid
    {721, kPlaneWindow, {}},                   // Units > Random > Parallelogram
    {871, kPlaneWindow, {}},                   // Units > Random > Isosceles trapezoid
    {872, kPlaneWindow, {}},                   // Units > Random > Rectangle
    {702, kPlaneWindow, {}},                   // Units > Triangle > ASA
    {703, kBothWindows, {}},                   // Units > Triangle > SAS
    {798, kBothWindows, {}},                   // Units > Triangle > HL
    {700, kHyperbolicWindow, {}},              // Units > Triangle > AAA
    {707, kPlaneWindow, {}},                   // Units > Polygon > Regular
    {876, kHyperbolicWindow, {}},              // Units > Polygon > Regular
    {711, kPlaneWindow, {}},                   // Units > Polygon > Star
    {708, kBothWindows, {}},                   // Units > Polygon > Parallelogram
    {710, kBothWindows, {}},                   // Units > Polygon > Kite
    {883, kBothWindows, {}},                   // Units > Polygon > Isosceles trapezoid
    {808, kBothWindows, {nullptr, "L"}},       // Units > Polygon > Attach > Regular
    {667, kBothWindows, {}},                   // Units > Chain of circles
    {663, kBothWindows, {}},                   // Units > Array of circles > Rectangular
    {664, kBothWindows, {}},                   // Units > Array of circles > Triangular
    {754, kBothWindows, {}},                   // Transf > Dilate
    {741, kBothWindows, {"P"}, true},          // Edit > Delete > Point
    {758, kBothWindows, {}},                   // Edit > Delete > Circle
    {742, kBothWindows, {"L"}, true},          // Edit > Delete > Line
    {1160, kBothWindows, {}},                  // Edit > Delete > All lines
    {784, kBothWindows, {"L", "2"}},           // Edit > Highlights > Line attributes
    {786, kBothWindows, {}},                   // Edit > Highlights > Circle attributes
    {760, kBothWindows, {"PP"}, true},         // Meas: a length
    {760, kBothWindows, {"<PPP"}, true},       // Meas: an angle
    {1135, kBothWindows, {}, true, {{293, 3}}},          // Circle > Soddy circles > 3 circles
    {1136, kBothWindows, {}},                            // Circle > Soddy circles > 2 circles
    {1136, kBothWindows, {}, true, {{293, 2}}},          // Circle > Soddy circles > 2 circles
    {1136, kBothWindows, {}, false, {}, {}, {}, kTouchingCirclesAndTheirTangents},  // the same, proposed
    {797, kBothWindows, {}, true, {{293, 1}, {294, 1}}},  // Line > Tangents > Circle-circle
    {788, kBothWindows, {"PPP"}, true, {}, {{251, true}, {252, false}}},   // Edit > Highlights > Fill regions
    {788, kBothWindows, {"PPPP"}, true, {}, {{251, true}, {252, false}}},  // Edit > Highlights > Fill regions
    {788, kBothWindows, {}, true, {{294, 1}}, {{252, true}, {251, false}}},  // the same, a circle or curve
    {828, kBothWindows, {}},                             // Transf > Fill copy
    {827, kBothWindows, {}},                             // Transf > Attribute copy
    {1158, kBothWindows, {}},                            // Transf > Save labels
    {352, kBothWindows, {}},                             // Transf > Last repeat
    {730, kBothWindows, {}},                             // Point > Random point > on Segment
    {731, kBothWindows, {}},                             // Point > Random point > on Circle
    {720, kBothWindows, {}},                             // Edit > Randomize
    {889, kBothWindows, {}},                             // Circle > Poincaré
    {831, kPlaneWindow, {}},                             // Line > Equation
    {832, kPlaneWindow, {}},                             // Circle > Equation
    {673, kPlaneWindow, {}},                             // Line > Vector sum
    {109, kPlaneWindow, {}},                             // View > Axes > Axes
    {1156, kBothWindows, {}},                            // Other > Autoextend
    {971, kBothWindows, {"L", "tick"}, true},            // Edit > Highlights > Markings
    {971, kBothWindows, {"PPP", "angle arc"}, true},     // Edit > Highlights > Markings
    {971, kBothWindows, {"L", "ray/vector"}, true},      // Edit > Highlights > Markings
    {1167, kPlaneWindow, {nullptr, "PP"}, true},         // Units > Conics > 2-point
    {1168, kPlaneWindow, {"PP", "P"}},                   // Units > Conics > 3-point
    {719, kPlaneWindow, {"PPPPP"}},                      // Units > Conics > 5-point
    {844, kPlaneWindow, {}},                             // Units > Conics > Equation
    {818, kPlaneWindow, {}},                             // Point > Intersection > Line-Conic
    {801, kPlaneWindow, {}},                             // Line > Tangents > Point-conic
    // Run from a window opened for them (LinkedWindowCommand): a macro of a triangle's circumcircle
    // and incentre applied to three points; a triangle, its circumcircle and incentre attached by
    // its side AB onto two points.
    {kCmdApplyMacro, kBothWindows, {"PPP"}, true},        // Edit > Macro > Apply
    {kCmdAttachImport, kBothWindows, {"AB", "PP"}, true},  // Edit > Import > Attach
};

bool MakesImages(int command) {
  return std::find(std::begin(kImageCommands), std::end(kImageCommands), command) != std::end(kImageCommands);
}

std::string PointName(const engine::FigureTables& t, int i) {
  std::string name;
  if (t.PointExists(i)) t.GetPointName(i, name);
  return name;
}

// The text of a pattern of Action::named drawn from the figure; empty when the figure lacks what
// it asks for.
std::string DrawNames(const engine::FigureTables& t, std::string_view pattern, std::mt19937& random) {
  std::vector<int> points;
  for (int i = 0; i <= t.last_point; ++i) {
    if (t.PointExists(i)) points.push_back(i);
  }
  const auto listed = [&](const std::uint16_t* entries, int count, bool last) -> int {
    for (int k = 0; k < count; ++k) {
      const std::uint16_t p = entries[last ? count - 1 - k : k];
      if (p != kernel::kNoListedPoint && t.PointExists(p)) return p;
    }
    return -1;
  };
  std::vector<int> taken;
  std::string text;
  for (const char c : pattern) {
    if (c == 'P') {
      std::vector<int> free;
      for (const int p : points) {
        if (std::find(taken.begin(), taken.end(), p) == taken.end()) free.push_back(p);
      }
      if (free.empty()) return {};
      taken.push_back(free[random() % free.size()]);
      text += PointName(t, taken.back());
    } else if (c == 'L') {
      std::vector<std::pair<int, int>> lines;
      for (int l = 0; l <= t.last_line; ++l) {
        const kernel::SegmentRecord& r = t.lines[static_cast<std::size_t>(l)];
        if (r.exists == 0) continue;
        const int count = std::clamp<int>(r.points.count, 0, kernel::kLinePointCapacity);
        const int first = listed(r.points.entries.data(), count, false);
        const int last = listed(r.points.entries.data(), count, true);
        if (first >= 0 && last >= 0 && first != last) lines.emplace_back(first, last);
      }
      if (lines.empty()) return {};
      const auto [first, last] = lines[random() % lines.size()];
      text += PointName(t, first) + PointName(t, last);
    } else if (c == 'C') {
      std::vector<std::pair<int, int>> circles;
      for (int k = 0; k <= t.last_circle; ++k) {
        const kernel::CircleRecord& r = t.circles[static_cast<std::size_t>(k)];
        if (r.exists == 0 || !t.PointExists(r.centre)) continue;
        const int through = listed(r.points.data(), std::clamp<int>(r.count, 0, kernel::kCirclePointCapacity), false);
        if (through >= 0) circles.emplace_back(r.centre, through);
      }
      if (circles.empty()) return {};
      const auto [centre, through] = circles[random() % circles.size()];
      text += PointName(t, centre) + PointName(t, through);
    } else {
      text += c;
    }
  }
  return text;
}

// The texts of a dialog's edits and combo boxes as it was answered.
struct DialogTexts {
  std::string templateName;
  std::vector<std::pair<int, std::string>> texts;
  // Its check boxes and radio buttons (a dialog shown again keeps what was checked in it).
  std::vector<std::pair<int, bool>> checks;
  // The row chosen in each list box of one choice, and each row chosen in a list of several, by
  // its text (a dialog may propose a row by what the figure's numbers say, which rounding may tell
  // otherwise in another window).
  std::vector<std::pair<int, std::string>> lists;
  // The list boxes whose rows are drawn from the seed, and how many (the walked window's answer).
  std::vector<std::pair<int, int>> drawn;
  // The list boxes of one choice that take a row counted from the end (the walked window's answer).
  std::vector<std::pair<int, int>> fromEnd = {};
};

// A row of a list by its text; a row whose text an earlier row shows too by its text, " #" and
// which row of that text it is ("center F; through D' #2").
constexpr std::string_view kRowOfText = " #";

std::string RowName(const platform::Dialog& dialog, int item, int row) {
  const std::string text = dialog.ListText(item, row);
  int nth = 1;
  for (int r = 0; r < row; ++r) nth += dialog.ListText(item, r) == text ? 1 : 0;
  return nth == 1 ? text : text + std::string(kRowOfText) + std::to_string(nth);
}

int FindRow(const platform::Dialog& dialog, int item, const std::string& name) {
  const std::size_t mark = name.rfind(kRowOfText);
  const std::string_view digits = mark == std::string::npos
                                      ? std::string_view()
                                      : std::string_view(name).substr(mark + kRowOfText.size());
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), digit)) return dialog.ListFind(item, name);
  const std::string text = name.substr(0, mark);
  int nth = std::atoi(std::string(digits).c_str());
  for (int r = 0; r < dialog.ListCount(item); ++r) {
    if (dialog.ListText(item, r) == text && --nth == 0) return r;
  }
  return -1;
}

// The question whether to save the changes first.
constexpr std::string_view kSaveQuestion = "YNCMBOX";

// Answers every dialog as proposed, each shown to a hook first, and keeps the messages shown.
class ProposalResponder : public platform::ScriptedResponder {
 public:
  explicit ProposalResponder(std::function<void(platform::Dialog&)> beforeEnter) : beforeEnter_(std::move(beforeEnter)) {
    AcceptProposalsWhenUnscripted();
  }
  void DriveDialog(platform::Dialog& dialog) override {
    beforeEnter_(dialog);
    ScriptedResponder::DriveDialog(dialog);
  }

 private:
  std::function<void(platform::Dialog&)> beforeEnter_;
};

// Runs the command with the random numbers of `seed`, every dialog answered as proposed but where
// `answers` gives the texts (the nth dialog shown the nth entry, when its template matches or the
// entry names none); the texts each dialog held when it was answered go into `shown`. Hides the
// construction dialogs the command left shown.
std::string RunCommandIn(plane::TGeomEWin& window, int id, std::uint32_t seed, std::vector<DialogTexts>* shown,
                         const std::vector<DialogTexts>* answers) {
  kernel::SeedRandom(seed);
  window.UpdateMenu();
  if (!window.QueryCommand(id).enabled || menu_walk::GreyInModel(window.menu().items(), id) != 0) return "greyed";
  std::size_t next = 0;
  const auto answer = [&](platform::Dialog& dialog) {
    // Whether to save the changes first: no (the twin may not hold changes).
    if (dialog.templateName() == kSaveQuestion) {
      dialog.PressButton(shell::kNoButton);
      return;
    }
    DialogTexts texts{dialog.templateName(), {}, {}, {}, {}};
    const bool templated = resources::HasDialogTemplate(texts.templateName);
    const std::vector<resources::ControlTemplate> controls =
        templated ? resources::LoadDialogTemplate(texts.templateName).controls : std::vector<resources::ControlTemplate>{};
    // A combo box that takes no typing is a list of one choice.
    const auto typed = [](const resources::ControlTemplate& control) {
      return control.kind == resources::ControlKind::Edit ||
             (control.kind == resources::ControlKind::ComboBox && !control.readOnly);
    };
    const auto oneChoice = [](const resources::ControlTemplate& control) {
      return (control.kind == resources::ControlKind::ListBox && !control.multiSelect) ||
             (control.kind == resources::ControlKind::ComboBox && control.readOnly);
    };
    const auto severalChoices = [&](int item) {
      return std::any_of(controls.begin(), controls.end(), [&](const resources::ControlTemplate& control) {
        return control.id == item && control.kind == resources::ControlKind::ListBox && control.multiSelect;
      });
    };
    if (answers != nullptr && next < answers->size() &&
        ((*answers)[next].templateName.empty() || (*answers)[next].templateName == texts.templateName)) {
      // The rows first, as a user clicks them: a click may propose texts the answer then types over.
      // A list of several choices takes the rows named and no others.
      std::vector<int> cleared;
      for (const auto& [item, row] : (*answers)[next].lists) {
        const int index = dialog.HasItem(item) ? FindRow(dialog, item, row) : -1;
        if (index < 0) continue;
        if (!severalChoices(item)) {
          if (dialog.ListSelection(item) != index) dialog.ListChoose(item, index);
          continue;
        }
        if (std::find(cleared.begin(), cleared.end(), item) == cleared.end()) {
          cleared.push_back(item);
          for (const int chosen : dialog.ListSelections(item)) dialog.ListSetSelected(item, chosen, false);
        }
        dialog.ListSetSelected(item, index, true);
      }
      // Lists of one choice side by side (two circles) draw other rows while there are.
      std::mt19937 random(seed);
      std::vector<int> drawn;
      for (const auto& [item, count] : (*answers)[next].drawn) {
        const int rows = dialog.HasItem(item) ? dialog.ListCount(item) : 0;
        if (rows == 0) continue;
        if (!severalChoices(item)) {
          std::vector<int> free;
          for (int r = 0; r < rows; ++r) {
            if (std::find(drawn.begin(), drawn.end(), r) == drawn.end()) free.push_back(r);
          }
          const int row = free.empty() ? static_cast<int>(random() % static_cast<std::uint32_t>(rows))
                                       : free[random() % free.size()];
          drawn.push_back(row);
          dialog.ListChoose(item, row);
          continue;
        }
        for (const int chosen : dialog.ListSelections(item)) dialog.ListSetSelected(item, chosen, false);
        std::vector<int> order(static_cast<std::size_t>(rows));
        for (int r = 0; r < rows; ++r) order[static_cast<std::size_t>(r)] = r;
        std::shuffle(order.begin(), order.end(), random);
        for (int k = 0; k < std::min(count, rows); ++k) dialog.ListSetSelected(item, order[static_cast<std::size_t>(k)], true);
      }
      for (const auto& [item, fromEnd] : (*answers)[next].fromEnd) {
        const int rows = dialog.HasItem(item) ? dialog.ListCount(item) : 0;
        if (fromEnd < rows) dialog.ListChoose(item, rows - 1 - fromEnd);
      }
      for (const auto& [item, text] : (*answers)[next].texts) {
        int target = item;
        if (item <= EditAt(0)) {
          // The nth typed control.
          int n = EditAt(0) - item;
          target = -1;
          for (const resources::ControlTemplate& control : controls) {
            if (typed(control) && n-- == 0) {
              target = control.id;
              break;
            }
          }
        }
        if (dialog.HasItem(target)) dialog.SetItemText(target, text);
      }
      for (const auto& [item, checked] : (*answers)[next].checks) {
        if (dialog.HasItem(item)) dialog.CheckItem(item, checked);
      }
    }
    ++next;
    // What a dialog draws once it is answered does not hang on what its set-up drew.
    kernel::SeedRandom(seed + static_cast<std::uint32_t>(next));
    if (shown == nullptr) return;
    for (const resources::ControlTemplate& control : controls) {
      if (control.id < 0 || !dialog.HasItem(control.id)) continue;
      if (typed(control)) texts.texts.emplace_back(control.id, dialog.GetItemText(control.id));
      if (control.kind == resources::ControlKind::CheckBox || control.kind == resources::ControlKind::Radio) {
        texts.checks.emplace_back(control.id, dialog.IsChecked(control.id));
      }
      if (control.kind == resources::ControlKind::ListBox && control.multiSelect) {
        for (const int row : dialog.ListSelections(control.id)) {
          texts.lists.emplace_back(control.id, RowName(dialog, control.id, row));
        }
      } else if (oneChoice(control)) {
        if (const int row = dialog.ListSelection(control.id); row >= 0) {
          texts.lists.emplace_back(control.id, RowName(dialog, control.id, row));
        }
      }
    }
    shown->push_back(std::move(texts));
  };
  std::vector<platform::Dialog*> before;
  for (platform::Dialog* dialog : platform::ModelessDialogs(window)) {
    if (dialog->IsVisible()) before.push_back(dialog);
  }
  std::string said;
  {
    ProposalResponder script(answer);
    window.DispatchCommand(id);
    // A construction dialog the command showed builds from what it holds.
    for (platform::Dialog* dialog : platform::ModelessDialogs(window)) {
      if (dialog->IsVisible() && std::find(before.begin(), before.end(), dialog) == before.end()) {
        answer(*dialog);
        dialog->PressKey(resources::kKeyEnter);
      }
    }
    for (const std::string& message : script.Messages()) said += (said.empty() ? "" : "; ") + message;
  }
  platform::Application::ProcessPendingEvents();
  for (platform::Dialog* dialog : platform::ModelessDialogs(window)) {
    if (dialog->IsVisible()) dialog->Hide();
  }
  return said;
}

// Edit > Macro > Apply and Edit > Import > Attach, run from a window opened from `window` for them:
// a macro window (in the model of `window`) or a source window, its figure a random triangle of
// the seed, its circumcircle and incentre. In the macro window those two steps are the macro, the
// triangle's vertices given. The linked window closes once the command ran.
std::string LinkedWindowCommand(plane::TGeomEWin& window, int id, std::uint32_t seed, std::vector<DialogTexts>* shown,
                                const std::vector<DialogTexts>* answers) {
  const bool macro = id == kCmdApplyMacro;
  const std::size_t before = window.linkedWindows.size();
  {
    platform::ScriptedResponder script;
    script.AcceptProposalsWhenUnscripted();
    window.DispatchCommand(macro ? kCmdOpenMacroWindow : kCmdOpenSourceWindow);
  }
  if (window.linkedWindows.size() <= before) return "no linked window";
  auto* linked = dynamic_cast<plane::TGeomEWin*>(window.linkedWindows.back());
  if (linked == nullptr) return "no linked window";
  RunCommandIn(*linked, kCmdRandomTriangle, seed ^ 0x5bd1e995u, nullptr, nullptr);
  const std::size_t triangle = linked->history().steps.size();
  const std::vector<DialogTexts> vertices{{"", {{EditAt(0), "ABC"}}, {}, {}, {}}};
  RunCommandIn(*linked, kCmdCircumcircle, seed, nullptr, &vertices);
  RunCommandIn(*linked, kCmdIncentre, seed, nullptr, &vertices);
  const std::size_t last = linked->history().steps.size();
  std::string said;
  if (macro && last > triangle) {
    platform::ScriptedResponder script;
    script.OnDialog("MACDEF", [&](platform::Dialog& dialog) {
      dialog.ListSelect(293, static_cast<int>(triangle));
      dialog.PressButton(1130);
      dialog.ListSelect(293, static_cast<int>(last) - 1);
      dialog.PressButton(1131);
      dialog.SetItemText(211, "A,B,C");
      dialog.PressButton(platform::IDOK);
    });
    script.AcceptProposalsWhenUnscripted();
    linked->DispatchCommand(kCmdDefineMacro);
    for (const std::string& message : script.Messages()) said += (said.empty() ? "" : "; ") + message;
  }
  if (said.empty()) said = RunCommandIn(*linked, id, seed, shown, answers);
  linked->fileMsg.modified = 0;
  linked->Destroy();
  delete linked;
  platform::Application::ProcessPendingEvents();
  return said;
}

std::string RunCommand(plane::TGeomEWin& window, int id, std::uint32_t seed, std::vector<DialogTexts>* shown,
                       const std::vector<DialogTexts>* answers) {
  if (id == kCmdApplyMacro || id == kCmdAttachImport) return LinkedWindowCommand(window, id, seed, shown, answers);
  return RunCommandIn(window, id, seed, shown, answers);
}

// A point the mouse can take in the drag mode (free, in a group or bound to a line or circle), in
// the view and the point a press on its pixel finds; `fixed` asks for a fixed point instead.
bool Pressable(plane::TGeomDWin& window, int i, PointI& pixel, bool fixed = false) {
  const engine::FigureTables& t = window.tables();
  if (!t.PointExists(i)) return false;
  const engine::PointAttrRecord& attr = t.attrs[static_cast<std::size_t>(i)];
  const bool isFixed = attr.tag < 0 && attr.words[0] < 0 && attr.words[1] < 0 && attr.words[2] < 0;
  const bool movable = !(attr.tag < 0 && attr.words[0] < 0 && attr.words[1] < 0);
  if (fixed ? !isFixed : !movable) return false;
  if (!window.InView(t.xy[static_cast<std::size_t>(i)])) return false;
  window.WorldToPixel(t.xy[static_cast<std::size_t>(i)], pixel);
  return window.PointNearPixel(pixel, plane::kPressPixels) == i;
}

std::vector<int> PressablePoints(plane::TGeomDWin& window, bool fixed) {
  std::vector<int> points;
  PointI pixel;
  for (int i = 0; i <= window.tables().last_point; ++i) {
    if (Pressable(window, i, pixel, fixed)) points.push_back(i);
  }
  return points;
}

// How a window shows its figure: its view and axes. Commands place what they make in the view,
// and a drag goes by pixels: the twin acts in the view the walked window acted in (Undo may fit the
// view to the figure there, a file open it elsewhere).
struct WindowView {
  view::ViewMapping mapping;
  view::AxesSettings axes;
};

WindowView TakeView(const plane::TGeomEWin& window) { return {window.mapping, window.axes}; }

// The texts tied to the frame keep their place in the window as with any change of the view.
void PutView(plane::TGeomEWin& window, const WindowView& v) {
  const Real oldHalfWidth = window.mapping.halfWidth;
  const Real oldHalfHeight = window.mapping.halfHeight;
  window.mapping = v.mapping;
  window.axes = v.axes;
  window.RescaleTexts(window.mapping.halfWidth, window.mapping.halfHeight, oldHalfWidth, oldHalfHeight);
  window.wing.pictureValid = 0;
}

void PrepareDrags(plane::TGeomEWin& window) {
  if (window.ToolbarMode() != plane::kModeDragVertices) window.DispatchCommand(plane::kModeDragVertices);
}

std::string Extension(Model model) { return model == Model::kPlane ? ".kv2" : ".kvh"; }

class TwinRun {
 public:
  TwinRun(const Walk& walk, const Windows& windows) : walk_(walk), windows_(windows) {}

  Outcome Run() {
    outcome_.walk = Describe(walk_);
    walked_ = windows_.open(walk_.model, walk_.startFigure);
    PrepareDrags(*walked_);
    // Save and Open makes its twin from the file; every other path runs the commands beside.
    if (walk_.fork != Fork::kSaveAndOpen) {
      twin_ = windows_.open(walk_.model, walk_.startFigure);
      PrepareDrags(*twin_);
    }
    for (std::size_t k = 0; k <= walk_.actions.size() && outcome_.fault.empty(); ++k) {
      if (k == walk_.forkAt) {
        outcome_.ranAtFork = outcome_.ran.size();
        TakeFork();
        if (outcome_.fault.empty()) Check("the fork");
      }
      if (k == walk_.actions.size() || !outcome_.fault.empty()) break;
      const Action& action = walk_.actions[k];
      const std::string what = action.kind == Action::Kind::kCommand   ? RunCommands(action)
                               : action.kind == Action::Kind::kMeeting ? RunMeeting(action)
                                                                       : RunDrags(action);
      if (twin_ != nullptr && k >= walk_.forkAt && outcome_.fault.empty()) {
        Check("action " + std::to_string(k + 1) + " (" + what + ")");
      }
    }
    if (outcome_.fault.empty() && twin_ != nullptr) CompareFiles();
    if (twin_ != nullptr) windows_.close(twin_);
    windows_.close(walked_);
    return outcome_;
  }

 private:
  void Log(const std::string& line) {
    outcome_.log += line + "\n";
    if (std::getenv("TWIN_WALK_TRACE") != nullptr) std::fprintf(stderr, "twin walk %s: %s\n", Describe(walk_).c_str(), line.c_str());
  }

  void Fail(const std::string& where, const std::string& what) {
    if (outcome_.fault.empty()) outcome_.fault = Describe(walk_) + ": after " + where + ": " + what;
  }

  void Check(const std::string& where) {
    const std::string difference = Difference(*walked_, *twin_);
    if (!difference.empty()) Fail(where, difference);
  }

  // The figures of the two windows, shown in the same model.
  static std::string Difference(plane::TGeomEWin& a, plane::TGeomEWin& b) {
    if (a.halfPlane != b.halfPlane) return "the windows show other models";
    return figure_difference::FigureDifference(a.tables(), b.tables(), a.model());
  }

  static std::string RecordDifference(plane::TGeomEWin& a, plane::TGeomEWin& b, bool exact) {
    return figure_difference::RecordDifference(a.history().steps, a.tables(), b.history().steps, b.tables(), exact);
  }

  std::string CommandName(int id) {
    const std::string path = menu_walk::MenuPath(walked_->menu().items(), id);
    return path.empty() ? std::to_string(id) : path;
  }

  // The command in both windows: the twin is given what the walked window's dialogs held.
  std::string RunCommands(const Action& action) {
    const std::uint32_t seed = walk_.seed * 7919u + static_cast<std::uint32_t>(serial_++) * 104729u + 1u;
    std::vector<DialogTexts> typed;
    if (!action.typed.empty() || !action.named.empty() || !action.rows.empty() || !action.drawnRows.empty() ||
        !action.lastRows.empty() || !action.checks.empty()) {
      typed.push_back({"", action.typed, action.checks, action.rows, action.drawnRows, action.lastRows});
      std::mt19937 random(seed);
      for (const auto& [item, pattern] : action.named) {
        typed.front().texts.emplace_back(item, DrawNames(walked_->tables(), pattern, random));
      }
    }
    if (action.names != Action::Names::kProposed) typed.push_back({"", NamesFromFigure(action), {}, {}, {}});
    std::vector<DialogTexts> shown;
    const std::size_t before = walked_->history().steps.size();
    const WindowView view = TakeView(*walked_);
    const std::size_t measured = walked_->textItems.measurements.size();
    const std::string said = RunCommand(*walked_, action.command, seed, &shown, typed.empty() ? nullptr : &typed);
    const std::size_t added = walked_->history().steps.size() - std::min(before, walked_->history().steps.size());
    // The command with what its first dialog held.
    std::string what = CommandName(action.command);
    if (!shown.empty() && !shown.front().texts.empty()) {
      std::string texts;
      for (const auto& [item, text] : shown.front().texts) texts += (texts.empty() ? "" : ", ") + text;
      what += " [" + texts + "]";
    }
    if (!shown.empty() && !shown.front().lists.empty()) {
      std::string rows;
      for (const auto& [item, row] : shown.front().lists) rows += (rows.empty() ? "" : "; ") + row;
      what += " {" + rows + "}";
    }
    const std::size_t measurements = walked_->textItems.measurements.size();
    what += " (" + std::to_string(added) + " steps" +
            (measurements != measured ? ", " + std::to_string(measurements) + " measurements" : "") +
            (said.empty() ? "" : ", \"" + said + "\"") + ")";
    Action ran;
    ran.command = action.command;
    if (!shown.empty()) {
      ran.typed = shown.front().texts;
      ran.rows = shown.front().lists;
      ran.checks = action.checks;
    }
    outcome_.ran.push_back(std::move(ran));
    if (walked_->history().steps.size() > before) {
      ++outcome_.commands;
      if (MakesImages(action.command)) ++outcome_.images;
      commandSteps_.push_back(added);
    } else {
      outcome_.idle.push_back(std::to_string(action.command) + (said.empty() ? "" : ":" + said));
    }
    Log(what);
    if (twin_ != nullptr) {
      const std::size_t twinBefore = twin_->history().steps.size();
      PutView(*twin_, view);
      const std::string twinSaid = RunCommand(*twin_, action.command, seed, nullptr, &shown);
      const std::size_t twinAdded = twin_->history().steps.size() - std::min(twinBefore, twin_->history().steps.size());
      if (twinAdded != added || twinSaid != said) {
        Fail(what, "the twin made " + std::to_string(twinAdded) + " steps of it" +
                       (twinSaid.empty() ? "" : " and said \"" + twinSaid + "\""));
      }
    }
    return what;
  }

  // The texts of a dialog that names a point and another point or a new label, drawn by the
  // action's pick from the points of the walked figure a typed label names. The new label is one
  // no point holds, among the labels up to a few past the last one shown, so that it may be one an
  // empty slot shows or a later point would take.
  std::vector<std::pair<int, std::string>> NamesFromFigure(const Action& action) const {
    const engine::FigureTables& t = walked_->tables();
    const std::vector<std::uint8_t> passedOver = t.PointsTypedLabelsPassOver();
    std::vector<int> points;
    int lastLabel = -1;
    for (int i = 0; i <= t.last_point; ++i) {
      lastLabel = std::max<int>(lastLabel, t.names[static_cast<std::size_t>(i)].label < engine::kPointCapacity
                                               ? t.names[static_cast<std::size_t>(i)].label
                                               : -1);
      if (t.PointExists(i) && (passedOver.empty() || passedOver[static_cast<std::size_t>(i)] == 0)) points.push_back(i);
    }
    if (points.empty()) return {};
    std::uint32_t pick = action.pick;
    const auto draw = [&](std::size_t n) {
      const std::size_t k = pick % n;
      pick /= static_cast<std::uint32_t>(n);
      return k;
    };
    const int first = points[draw(points.size())];
    std::string second;
    if (action.names == Action::Names::kTwoPoints) {
      std::erase(points, first);
      if (points.empty()) return {};
      second = PointName(t, points[draw(points.size())]);
    } else {
      std::vector<int> labels;
      for (int label = 0; label <= std::min(lastLabel + 4, engine::kPointCapacity - 1); ++label) {
        const int holder = t.label_map[static_cast<std::size_t>(label)];
        if (holder < 0 || !t.PointExists(holder)) labels.push_back(label);
      }
      if (labels.empty()) return {};
      kernel::FormatLabel(labels[draw(labels.size())], second);
    }
    return {{EditAt(0), PointName(t, first)}, {EditAt(1), second}};
  }

  // The meeting of two objects (kinds 171 to 177) in the walked window and in the twin, by the
  // objects' indices.
  std::string RunMeeting(const Action& action) {
    enum Class { kLine, kCircle, kHypercycle, kHorocycle };
    static constexpr Class kClasses[7][2] = {{kLine, kHypercycle},       {kCircle, kHypercycle}, {kHypercycle, kHypercycle},
                                             {kHorocycle, kHorocycle},   {kLine, kHorocycle},    {kCircle, kHorocycle},
                                             {kHorocycle, kHypercycle}};
    const int kind = action.command;
    if (kind < 171 || kind > 177) return "no meeting";
    const engine::FigureTables& t = walked_->tables();
    const auto standing = [&](Class c) {
      std::vector<int> found;
      const int last = c == kLine ? t.last_line : c == kCircle ? t.last_circle : c == kHypercycle ? t.last_hypercycle
                                                                                                  : t.last_horocycle;
      for (int i = 0; i <= last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const bool exists = c == kLine       ? t.lines[k].exists && t.lines[k].points.count >= 2
                            : c == kCircle   ? t.circles[k].exists != 0
                            : c == kHypercycle ? t.hypercycle_points[k].exists != 0
                                               : t.horocycle_points[k].exists != 0;
        if (exists) found.push_back(i);
      }
      return found;
    };
    int first = action.first;
    int second = action.second;
    if (first < 0 || second < 0) {
      const Class (&classes)[2] = kClasses[kind - 171];
      const std::vector<int> firsts = standing(classes[0]);
      std::vector<int> seconds = standing(classes[1]);
      if (!firsts.empty()) first = firsts[action.pick % firsts.size()];
      if (classes[0] == classes[1]) std::erase(seconds, first);
      if (firsts.empty() || seconds.empty()) {
        Log("meeting " + std::to_string(kind) + ": no objects to meet");
        outcome_.idle.push_back("meeting " + std::to_string(kind) + ":none");
        return "no meeting";
      }
      second = seconds[(action.pick / firsts.size()) % seconds.size()];
    }
    Action ran;
    ran.kind = Action::Kind::kMeeting;
    ran.command = kind;
    ran.first = first;
    ran.second = second;
    outcome_.ran.push_back(ran);
    const std::size_t before = walked_->history().steps.size();
    const WindowView view = TakeView(*walked_);
    const int code = walked_->NewCurveIntersection(kind, first, second);
    const std::size_t added = walked_->history().steps.size() - std::min(before, walked_->history().steps.size());
    if (added > 0) {
      ++outcome_.commands;
      commandSteps_.push_back(added);
    } else {
      outcome_.idle.push_back("meeting " + std::to_string(kind) + ":code " + std::to_string(code));
    }
    const std::string what = "meeting " + std::to_string(kind) + " of " + std::to_string(first) + " and " +
                             std::to_string(second) + " (" + std::to_string(added) + " steps, code " +
                             std::to_string(code) + ")";
    Log(what);
    if (twin_ != nullptr) {
      const std::size_t twinBefore = twin_->history().steps.size();
      PutView(*twin_, view);
      const int twinCode = twin_->NewCurveIntersection(kind, first, second);
      const std::size_t twinAdded = twin_->history().steps.size() - std::min(twinBefore, twin_->history().steps.size());
      if (twinAdded != added || twinCode != code) {
        Fail(what, "the twin made " + std::to_string(twinAdded) + " steps of it, code " + std::to_string(twinCode));
      }
    }
    return what;
  }

  // Drags the point in the walked window by the action's pixels, and the same point along the same
  // pixels in the twin.
  std::string RunDrags(const Action& action) {
    std::vector<int> candidates = PressablePoints(*walked_, false);
    const engine::FigureTables& t = walked_->tables();
    if (action.back) {
      std::erase_if(candidates, [&](int i) { return i != lastDragged_; });
    } else if (!action.point.empty()) {
      std::erase_if(candidates, [&](int i) { return PointName(t, i) != action.point; });
    }
    if (candidates.empty()) {
      Log(std::string("drag") + (action.back ? " back" : "") + ": no point to take");
      outcome_.idle.push_back("drag:no point");
      return "no drag";
    }
    const int point = candidates[action.pick % candidates.size()];
    lastDragged_ = point;
    Action ran;
    ran.kind = Action::Kind::kDrag;
    ran.point = PointName(t, point);
    ran.dx = action.dx;
    ran.dy = action.dy;
    outcome_.ran.push_back(ran);
    PointI press;
    Pressable(*walked_, point, press);
    const PointI middle{press.x + action.dx / 2, press.y + action.dy / 2};
    const PointI end{press.x + action.dx, press.y + action.dy};
    const std::string what = "drag " + PointName(t, point) + " by (" + std::to_string(action.dx) + ", " +
                             std::to_string(action.dy) + ") pixels";
    const std::vector<Point2> before(t.xy.begin(), t.xy.begin() + t.last_point + 1);
    const WindowView view = TakeView(*walked_);
    test_support::DragMouse(*walked_, {press, {middle, end}, end});
    platform::Application::ProcessPendingEvents();
    int moved = 0;
    for (int i = 0; i <= std::min<int>(t.last_point, static_cast<int>(before.size()) - 1); ++i) {
      moved += t.PointExists(i) && !(t.xy[static_cast<std::size_t>(i)] == before[static_cast<std::size_t>(i)]) ? 1 : 0;
    }
    outcome_.drags += moved > 0 ? 1 : 0;
    if (moved == 0) outcome_.idle.push_back("drag:moved none");
    Log(what + " (moved " + std::to_string(moved) + ")");
    if (twin_ != nullptr) {
      PutView(*twin_, view);
      PointI twinPress;
      if (!Pressable(*twin_, point, twinPress)) {
        Fail(what, "the mouse cannot take " + PointName(t, point) + " in the twin");
        return what;
      }
      test_support::DragMouse(*twin_, {twinPress, {middle, end}, end});
      platform::Application::ProcessPendingEvents();
    }
    return what;
  }

  void TakeFork() {
    switch (walk_.fork) {
      case Fork::kSaveAndOpen: SaveAndOpen(); break;
      case Fork::kUndoAndRedo: UndoAndRedo(); break;
      case Fork::kCentreAndDrag: CentreAndDrag(); break;
      case Fork::kModelThereAndBack: ModelThereAndBack(); break;
    }
  }

  // Opens the file in a bare window of the model with File > Open, shown in the model the walked
  // window shows, with its view.
  plane::TGeomEWin* OpenFile(const std::filesystem::path& path, std::string& fault) {
    plane::TGeomEWin* opened = windows_.open(walk_.model, false);
    platform::ScriptedResponder script;
    script.ChooseFile(path.string());
    opened->DispatchCommand(shell::kCmdFileOpen);
    for (const std::string& message : script.Messages()) fault += (fault.empty() ? "" : "; ") + message;
    if (opened->fileMsg.fileName != path.string() && fault.empty()) fault = "not opened";
    if (opened->hyperbolic && opened->halfPlane != walked_->halfPlane) opened->DispatchCommand(plane::kCmdUpperHalfPlane);
    PutView(*opened, TakeView(*walked_));
    PrepareDrags(*opened);
    return opened;
  }

  void SaveAndOpen() {
    std::string fault;
    const std::filesystem::path path = windows_.folder / ("fork" + Extension(walk_.model));
    if (!figure_roundtrip::SaveAs(*walked_, path.string(), fault)) {
      Fail("the fork", "the walked figure " + fault);
      return;
    }
    twin_ = OpenFile(path, fault);
    if (!fault.empty()) Fail("the fork", "opening the saved figure: " + fault);
    outcome_.forked = outcome_.fault.empty();
    Log("fork: saved and opened in a second window");
  }

  void UndoAndRedo() {
    const std::size_t commands = std::min(static_cast<std::size_t>(std::max(walk_.undone, 1)), commandSteps_.size());
    std::size_t steps = 0;
    for (std::size_t k = 0; k < commands; ++k) steps += commandSteps_[commandSteps_.size() - 1 - k];
    platform::ScriptedResponder script;
    script.AcceptProposalsWhenUnscripted();
    const std::size_t before = twin_->history().steps.size();
    for (std::size_t s = 0; s < steps; ++s) twin_->DispatchCommand(kCmdUndo);
    const std::size_t undone = before - std::min(before, twin_->history().steps.size());
    for (std::size_t s = 0; s < steps; ++s) twin_->DispatchCommand(kCmdRedo);
    platform::Application::ProcessPendingEvents();
    if (undone != steps || twin_->history().steps.size() != before) {
      Fail("the fork", "Undo took " + std::to_string(undone) + " of " + std::to_string(steps) + " steps, Redo left " +
                           std::to_string(twin_->history().steps.size()) + " of " + std::to_string(before));
      return;
    }
    outcome_.forked = commands > 0;
    Log("fork: the twin undid and redid " + std::to_string(commands) + " commands (" + std::to_string(steps) + " steps)");
  }

  // Center vertex of a fixed point in the walked window; in the twin that point dragged to the
  // centre: one motion of the whole figure. Without a fixed point the mouse can take, the model
  // there and back instead.
  void CentreAndDrag() {
    PutView(*twin_, TakeView(*walked_));
    const std::vector<int> fixed = PressablePoints(*walked_, true);
    PointI centre;
    const bool centred = walked_->WorldToPixel({0, 0}, centre) && walked_->WorldOf(centre) == Point2{0, 0} &&
                         twin_->WorldOf(centre) == Point2{0, 0};
    std::vector<int> away;
    for (const int i : fixed) {
      const Point2& p = walked_->tables().xy[static_cast<std::size_t>(i)];
      PointI pixel;
      walked_->WorldToPixel(p, pixel);
      if (std::abs(pixel.x - centre.x) + std::abs(pixel.y - centre.y) > 4) away.push_back(i);
    }
    if (!centred || away.empty()) {
      Log(std::string("fork: ") + (centred ? "no fixed point to take" : "no pixel at the centre") +
          ", the model there and back instead");
      ModelThereAndBack();
      outcome_.forked = false;
      return;
    }
    const int vertex = away[walk_.vertexPick % away.size()];
    const std::string name = PointName(walked_->tables(), vertex);
    PointI press;
    if (!Pressable(*twin_, vertex, press, true)) {
      Fail("the fork", "the mouse cannot take " + name + " in the twin");
      return;
    }
    const std::vector<DialogTexts> answer{{"", {{EditAt(0), name}}, {}, {}, {}}};
    const std::string said = RunCommand(*walked_, kCmdCentreVertex, walk_.seed, nullptr, &answer);
    const std::vector<std::string> dragShowed = test_support::DragMouse(*twin_, {press, {test_support::Halfway(press, centre), centre}, centre});
    platform::Application::ProcessPendingEvents();
    outcome_.forked = true;
    std::string words = said.empty() ? "" : " (Center vertex said \"" + said + "\")";
    for (const std::string& shown : dragShowed) words += " (the drag showed: " + shown + ")";
    Log("fork: Center vertex " + name + " in the walked window, " + name + " dragged to the centre in the twin" + words);
  }

  void ModelThereAndBack() {
    platform::ScriptedResponder script;
    script.AcceptProposalsWhenUnscripted();
    twin_->DispatchCommand(plane::kCmdUpperHalfPlane);
    twin_->DispatchCommand(plane::kCmdUpperHalfPlane);
    platform::Application::ProcessPendingEvents();
    outcome_.forked = true;
    Log(std::string("fork: the twin switched to the ") + (walked_->halfPlane ? "disk" : "half-plane") + " and back");
  }

  // Saves both figures: a figure that went round a file or Undo and Redo saves to the same bytes;
  // every file opens to the same figure.
  void CompareFiles() {
    // The file keeps where its window stood and what it showed.
    twin_->MoveTo(walked_->Placement());
    platform::Application::ProcessPendingEvents();
    PutView(*twin_, TakeView(*walked_));
    figure_roundtrip::PaintOnce(*walked_);
    figure_roundtrip::PaintOnce(*twin_);
    // Both under one name, then each kept under its own.
    std::string fault;
    const std::filesystem::path saved = windows_.folder / ("saved" + Extension(walk_.model));
    const std::filesystem::path first = windows_.folder / ("walked" + Extension(walk_.model));
    const std::filesystem::path second = windows_.folder / ("twin" + Extension(walk_.model));
    std::optional<kernel::Bytes> a;
    std::optional<kernel::Bytes> b;
    if (figure_roundtrip::SaveAs(*walked_, saved.string(), fault)) a = kernel::ReadFileBytes(saved.string());
    if (a && figure_roundtrip::SaveAs(*twin_, saved.string(), fault)) b = kernel::ReadFileBytes(saved.string());
    if (!a || !b || !kernel::WriteFileAtomically(first.string(), *a) || !kernel::WriteFileAtomically(second.string(), *b)) {
      Fail("the last action", "saving: " + fault);
      return;
    }
    // A figure that went round Undo and Redo, or a file, saves to the same bytes; but the file holds
    // the disk's coordinates, and the half-plane opened from it stands where the change of model
    // there and back takes each point: its records the same, its places within rounding. A motion
    // of the whole figure by two paths leaves it where both took it within rounding.
    const bool viaDisk = walk_.model == Model::kHalfPlane && walk_.fork == Fork::kSaveAndOpen;
    const bool sameBytes = (walk_.fork == Fork::kSaveAndOpen || walk_.fork == Fork::kUndoAndRedo) && !viaDisk;
    if (viaDisk) {
      if (const std::string records = RecordDifference(*walked_, *twin_, false); !records.empty()) {
        Fail("the last action", "the saved figures differ" + records);
        return;
      }
    }
    if (sameBytes && a != b) {
      const kernel::Bytes x = a.value_or(kernel::Bytes{});
      const kernel::Bytes y = b.value_or(kernel::Bytes{});
      const auto at = std::mismatch(x.begin(), x.end(), y.begin(), y.end()).first - x.begin();
      int differing = 0;
      for (std::size_t k = 0; k < std::min(x.size(), y.size()); ++k) differing += x[k] != y[k] ? 1 : 0;
      Fail("the last action", "the saved files differ from byte " + std::to_string(at) + " of " + std::to_string(x.size()) +
                                  "/" + std::to_string(y.size()) + ", " + std::to_string(differing) + " bytes" +
                                  RecordDifference(*walked_, *twin_, true));
      if (const char* keep = std::getenv("TWIN_WALK_KEEP")) {
        kernel::WriteFileAtomically((std::filesystem::path(keep) / ("walked" + Extension(walk_.model))).string(), x);
        kernel::WriteFileAtomically((std::filesystem::path(keep) / ("twin" + Extension(walk_.model))).string(), y);
      }
      return;
    }
    plane::TGeomEWin* walkedAgain = OpenFile(first, fault);
    plane::TGeomEWin* twinAgain = OpenFile(second, fault);
    if (!fault.empty()) {
      Fail("the last action", "opening the saved figures: " + fault);
    } else if (const std::string difference = Difference(*walkedAgain, *twinAgain); !difference.empty()) {
      Fail("both figures were saved and opened", difference);
    }
    windows_.close(twinAgain);
    windows_.close(walkedAgain);
  }

  const Walk& walk_;
  const Windows& windows_;
  Outcome outcome_;
  plane::TGeomEWin* walked_ = nullptr;
  plane::TGeomEWin* twin_ = nullptr;
  int serial_ = 0;
  int lastDragged_ = -1;
  // The steps each command that added some added, in order.
  std::vector<std::size_t> commandSteps_;
};

}  // namespace

const char* ModelName(Model model) {
  switch (model) {
    case Model::kPlane: return "plane";
    case Model::kDisk: return "disk";
    case Model::kHalfPlane: return "half-plane";
  }
  return "";
}

const char* ForkName(Fork fork) {
  switch (fork) {
    case Fork::kSaveAndOpen: return "save and open";
    case Fork::kUndoAndRedo: return "undo and redo";
    case Fork::kCentreAndDrag: return "center vertex against a drag to the centre";
    case Fork::kModelThereAndBack: return "the model there and back";
  }
  return "";
}

bool HasFork(Model model, Fork fork) {
  switch (fork) {
    case Fork::kSaveAndOpen:
    case Fork::kUndoAndRedo: return true;
    case Fork::kCentreAndDrag: return model == Model::kDisk;
    case Fork::kModelThereAndBack: return model != Model::kPlane;
  }
  return false;
}

std::string Describe(const Walk& walk) {
  return std::string(ModelName(walk.model)) + " seed " + std::to_string(walk.seed) + ", " + ForkName(walk.fork) +
         " after action " + std::to_string(walk.forkAt);
}

Walk RandomWalk(Model model, Fork fork, std::uint32_t seed, int length, Repertoire repertoire) {
  std::seed_seq seeds{seed, static_cast<std::uint32_t>(model), static_cast<std::uint32_t>(fork)};
  std::mt19937 random(seeds);
  const auto below = [&](int n) { return static_cast<int>(random() % static_cast<std::uint32_t>(n)); };
  Walk walk;
  walk.model = model;
  walk.fork = fork;
  walk.seed = seed;
  constexpr int kImages = static_cast<int>(std::size(kImageCommands));
  constexpr int kPlain = static_cast<int>(std::size(kPlainCommands));
  constexpr int kNaming = static_cast<int>(std::size(kNamingCommands));
  while (static_cast<int>(walk.actions.size()) < length) {
    Action action;
    if (below(100) < 60) {
      // Of the wider repertoire, two commands in five are the other everyday ones.
      if (repertoire == Repertoire::kEveryday && below(5) < 2) {
        // In a hyperbolic window one in eight of them meets a hypercycle or horocycle with another
        // object, as the right button does where they cross, after a command that makes such a
        // curve: Line > Equidistant curve for a meeting with a hypercycle, else Line > Horocycle on
        // a side of the start figure at one of its ends.
        if (model != Model::kPlane && below(8) == 0) {
          static constexpr std::pair<const char*, const char*> kSidesAtEnds[] = {{"DE", "E"}, {"AB", "B"}, {"CA", "A"}};
          const int kind = 171 + below(7);
          Action curve;
          if (kind <= 173) {
            curve.command = 835;
            curve.named = {{EditAt(0), "L"}, {EditAt(1), "P"}};
          } else {
            const auto& [side, end] = kSidesAtEnds[below(3)];
            curve.command = 836;
            curve.typed = {{EditAt(0), side}, {EditAt(1), end}};
          }
          walk.actions.push_back(std::move(curve));
          action.kind = Action::Kind::kMeeting;
          action.command = kind;
          action.pick = static_cast<std::uint32_t>(random());
          walk.actions.push_back(action);
          continue;
        }
        const std::uint8_t window = model == Model::kPlane ? kPlaneWindow : kHyperbolicWindow;
        std::vector<const EverydayCommand*> rows;
        for (const EverydayCommand& row : kEverydayCommands) {
          if ((row.windows & window) != 0) rows.push_back(&row);
        }
        const EverydayCommand& drawn = *rows[static_cast<std::size_t>(below(static_cast<int>(rows.size())))];
        const auto push = [&](const EverydayCommand& row) {
          Action everyday;
          everyday.command = row.id;
          if (row.alwaysNamed || below(2) == 0) {
            for (int n = 0; n < static_cast<int>(std::size(row.names)); ++n) {
              if (row.names[n] != nullptr) everyday.named.emplace_back(EditAt(n), row.names[n]);
            }
            for (const auto& [list, count] : row.rows) {
              if (count > 0) everyday.drawnRows.emplace_back(list, count);
            }
            for (const auto& [list, fromEnd] : row.lastRows) {
              if (list != 0) everyday.lastRows.emplace_back(list, fromEnd);
            }
            for (const auto& [item, checked] : row.checks) {
              if (item != 0) everyday.checks.emplace_back(item, checked);
            }
          }
          walk.actions.push_back(std::move(everyday));
        };
        for (const EverydayCommand& before : drawn.leadIn) push(before);
        push(drawn);
        continue;
      }
      const int choice = below(2 * kImages + kPlain + kNaming);
      if (choice < 2 * kImages + kPlain) {
        action.command = choice < 2 * kImages ? kImageCommands[choice / 2] : kPlainCommands[choice - 2 * kImages];
      } else {
        const NamingCommand& naming = kNamingCommands[choice - 2 * kImages - kPlain];
        action.command = naming.command;
        action.names = naming.names;
        action.pick = static_cast<std::uint32_t>(random());
      }
      walk.actions.push_back(action);
      continue;
    }
    action.kind = Action::Kind::kDrag;
    action.pick = static_cast<std::uint32_t>(random());
    action.dx = below(121) - 60;
    action.dy = below(121) - 60;
    walk.actions.push_back(action);
    // A third of the drags come back: what they took away comes back.
    if (below(3) == 0) {
      action.back = true;
      action.dx = -action.dx;
      action.dy = -action.dy;
      walk.actions.push_back(action);
    }
  }
  walk.forkAt = static_cast<std::size_t>(length / 4 + below(std::max(length / 2, 1)));
  walk.undone = 1 + below(3);
  walk.vertexPick = static_cast<std::uint32_t>(random());
  return walk;
}

Outcome Run(const Walk& walk, const Windows& windows) { return TwinRun(walk, windows).Run(); }

std::string Summary(const Outcome& outcome, double seconds) {
  char head[160];
  std::snprintf(head, sizeof head, "walk | %s | %.1f s | ran %zu, commands %d, drags %d, images %d, idle %zu | ",
                outcome.walk.c_str(), seconds, outcome.ran.size(), outcome.commands, outcome.drags, outcome.images,
                outcome.idle.size());
  std::string line = head;
  line += outcome.fault.empty() ? "ok" : "FAULT " + outcome.fault.substr(0, outcome.fault.find('\n'));
  line += " | idle:";
  for (const std::string& idle : outcome.idle) line += " [" + idle.substr(0, 60) + "]";
  return line;
}

Walk Shrink(Walk walk, const Windows& windows, int runs, std::string_view fault) {
  const auto finds = [fault](const Outcome& outcome) {
    return !outcome.fault.empty() && outcome.fault.find(fault) != std::string::npos;
  };
  const Outcome first = Run(walk, windows);
  if (!finds(first)) return walk;
  walk.actions = first.ran;
  walk.forkAt = first.ranAtFork;
  bool shorter = true;
  while (shorter && runs > 0) {
    shorter = false;
    for (std::size_t k = walk.actions.size(); k-- > 0 && runs > 0;) {
      Walk less = walk;
      less.actions.erase(less.actions.begin() + static_cast<std::ptrdiff_t>(k));
      if (k < less.forkAt) --less.forkAt;
      --runs;
      if (finds(Run(less, windows))) {
        walk = std::move(less);
        shorter = true;
      }
    }
  }
  return walk;
}

std::string WalkCode(const Walk& walk) {
  const auto quoted = [](const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
    return out + "\"";
  };
  std::string code = std::string("Seeded(Fixed(Model::k") +
                     (walk.model == Model::kPlane ? "Plane" : walk.model == Model::kDisk ? "Disk" : "HalfPlane") +
                     ", Fork::k" +
                     (walk.fork == Fork::kSaveAndOpen   ? "SaveAndOpen"
                      : walk.fork == Fork::kUndoAndRedo ? "UndoAndRedo"
                      : walk.fork == Fork::kCentreAndDrag ? "CentreAndDrag"
                                                          : "ModelThereAndBack") +
                     ", " + std::to_string(walk.forkAt) + ", {";
  for (std::size_t k = 0; k < walk.actions.size(); ++k) {
    const Action& a = walk.actions[k];
    code += k == 0 ? "" : ", ";
    if (a.kind == Action::Kind::kDrag) {
      code += "Drag(" + quoted(a.point) + ", " + std::to_string(a.dx) + ", " + std::to_string(a.dy) + ")";
      continue;
    }
    if (a.kind == Action::Kind::kMeeting) {
      code += "Meeting(" + std::to_string(a.command) + ", " + std::to_string(a.first) + ", " + std::to_string(a.second) +
              ")";
      continue;
    }
    const auto pairs = [&](const std::vector<std::pair<int, std::string>>& entries) {
      std::string list = "{";
      for (std::size_t n = 0; n < entries.size(); ++n) {
        list += (n == 0 ? "{" : ", {") + std::to_string(entries[n].first) + ", " + quoted(entries[n].second) + "}";
      }
      return list + "}";
    };
    code += std::string(a.checks.empty() ? "" : "Checks(") + (a.rows.empty() ? "" : "Rows(") + "Command(" +
            std::to_string(a.command);
    if (!a.typed.empty()) code += ", " + pairs(a.typed);
    code += ")";
    if (!a.rows.empty()) code += ", " + pairs(a.rows) + ")";
    if (!a.checks.empty()) {
      std::string list = "{";
      for (std::size_t n = 0; n < a.checks.size(); ++n) {
        list += (n == 0 ? "{" : ", {") + std::to_string(a.checks[n].first) + ", " +
                (a.checks[n].second ? "true" : "false") + "}";
      }
      code += ", " + list + "})";
    }
  }
  return code + "}" + (walk.startFigure ? "" : ", false") + "), " + std::to_string(walk.seed) + ")";
}

}  // namespace twin_walk
