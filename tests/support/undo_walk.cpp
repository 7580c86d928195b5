#include "support/undo_walk.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string_view>

#include "engine/windows/geom10_win.h"
#include "kernel/construction_record.h"
#include "kernel/file_bytes.h"
#include "kernel/line_circle_records.h"
#include "kernel/random.h"
#include "kernel/vector2.h"
#include "plane/fill_dlg.h"
#include "plane/geom_d_win.h"
#include "resources/resource_library.h"
#include "resources/resource_script.h"
#include "shell/msg_dlg.h"
#include "solid/geom_p_win.h"
#include "solidview/coordinate_sliders.h"
#include "solidview/geom_r_win.h"
#include "sphere/geom_s_win.h"
#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/modeless_dialogs.h"
#include "platform/scripted_responder.h"
#include "support/figure_difference.h"
#include "support/figure_roundtrip.h"
#include "support/menu_walk.h"
#include "support/mouse_drag.h"
#include "view/qel_wing.h"

namespace undo_walk {

namespace {

using figure_roundtrip::PointBytes;
using figure_roundtrip::StepBytes;

// The seed of the random numbers of the walk's nth command.
std::uint32_t CommandSeed(std::uint32_t seed, int serial) { return seed * 7919u + static_cast<std::uint32_t>(serial) * 104729u + 1u; }

engine::TGeom10Win& Geometry(view::TQELWin& window) { return dynamic_cast<engine::TGeom10Win&>(window); }

std::size_t StepCount(view::TQELWin& window) { return Geometry(window).history().steps.size(); }

// The command's id in the window's menu: its own, or the one its path names (0 when none does).
int CommandId(view::TQELWin& window, const Action& action) {
  if (action.command != 0) return action.command;
  if (action.edit.command != 0) return action.edit.command;
  for (const int id : figure_roundtrip::MenuCommands(window)) {
    if (menu_walk::MenuPath(window.menu().items(), id) == action.path) return id;
  }
  return 0;
}

// The texts of a dialog's edits and combo boxes as it was answered.
struct DialogTexts {
  std::string templateName;
  std::vector<std::pair<int, std::string>> texts;
};

// What an edit did in the dialog its command showed: the list entry it chose (-1: none) and the
// point names it typed.
struct Pressed {
  bool chosen = false;
  int entry = -1;
  std::string points;
};

// The names of three points of the figure, drawn from the pick.
std::string ThreePointNames(view::TQELWin& window, std::uint32_t pick) {
  const engine::FigureTables& t = Geometry(window).tables();
  std::vector<int> points;
  for (int i = 0; i <= t.last_point; ++i) {
    if (t.PointExists(i)) points.push_back(i);
  }
  std::mt19937 random(pick);
  std::shuffle(points.begin(), points.end(), random);
  std::string names;
  for (std::size_t k = 0; k < std::min<std::size_t>(points.size(), 3); ++k) t.AppendPointName(names, points[k]);
  return names;
}

// The fills of the window's list.
std::size_t FillCount(view::TQELWin& window) { return dynamic_cast<engine::TGeomWin&>(window).fills.size(); }

// Whether the edit makes or deletes one fill in the fill regions' dialog.
bool MakesOrDeletesAFill(const Edit& edit) {
  return !edit.companion && edit.list == plane::kFillList &&
         (edit.button == plane::kFillMake || edit.button == plane::kFillDeleteOne);
}

// The place in the list of `count` fills where the edit put its fill or took one away, as the
// dialog reckons it from the chosen entry; none when it did neither.
std::optional<std::size_t> FillPlace(const Edit& edit, const Pressed& pressed, std::size_t count) {
  const int chosen = count == 0 ? -1 : pressed.entry;
  if (edit.button == plane::kFillDeleteOne) {
    const int selected = count == 1 ? 0 : chosen;
    if (selected < 0 || static_cast<std::size_t>(selected) >= count) return std::nullopt;
    return static_cast<std::size_t>(selected);
  }
  const bool before = edit.radio == plane::kFillBefore;
  if (chosen < 0) return before ? 0 : count;
  return std::min(static_cast<std::size_t>(chosen) + (before ? 0 : 1), count);
}

// The entry and the radio button that make or delete a fill at `place` in a list of `count`.
void ChooseFillPlace(Edit& edit, Pressed& pressed, std::size_t place, std::size_t count) {
  if (edit.button == plane::kFillDeleteOne) {
    pressed.entry = static_cast<int>(place);
    return;
  }
  const bool atEnd = place >= count;
  pressed.entry = atEnd ? -1 : static_cast<int>(place);
  edit.radio = atEnd ? plane::kFillAfter : plane::kFillBefore;
  edit.otherRadio = atEnd ? plane::kFillBefore : plane::kFillAfter;
}

// Runs an edit that presses a button of the modeless dialog its command shows; `pressed` holds
// what it chose, or is filled with what the pick chooses.
void PressInDialog(view::TQELWin& window, int id, const Edit& edit, std::uint32_t pick, Pressed& pressed) {
  std::vector<platform::Dialog*> before;
  for (platform::Dialog* dialog : platform::ModelessDialogs(window)) {
    if (dialog->IsVisible()) before.push_back(dialog);
  }
  platform::ScriptedResponder script;
  script.AcceptProposalsWhenUnscripted();
  window.DispatchCommand(id);
  if (window.IsDestroyed()) return;
  platform::Dialog* shown = nullptr;
  for (platform::Dialog* dialog : platform::ModelessDialogs(window)) {
    if (dialog->IsVisible() && std::find(before.begin(), before.end(), dialog) == before.end()) shown = dialog;
  }
  if (shown == nullptr) return;
  if (!pressed.chosen) {
    const int count = edit.list != 0 ? shown->ListCount(edit.list) : 0;
    pressed.entry = count > 0 ? static_cast<int>(pick % static_cast<std::uint32_t>(count + 1)) - 1 : -1;
    if (edit.points != 0) pressed.points = ThreePointNames(window, pick);
    pressed.chosen = true;
  }
  if (edit.list != 0) {
    if (pressed.entry >= 0 && pressed.entry < shown->ListCount(edit.list)) {
      shown->ListChoose(edit.list, pressed.entry);
    } else {
      shown->ListSelect(edit.list, -1);
    }
  }
  if (edit.radio != 0) {
    shown->CheckItem(edit.radio, true);
    if (edit.otherRadio != 0) shown->CheckItem(edit.otherRadio, false);
  }
  if (edit.points != 0) shown->SetItemText(edit.points, pressed.points);
  shown->PressButton(edit.button);
}

// The question whether to save the changes first (before Condense).
constexpr std::string_view kSaveQuestion = "YNCMBOX";

// Runs the command with its own random numbers as a user who takes what is proposed; hides the
// construction dialogs it left shown. The dialogs' texts go into `shown`; with `answers`, the
// dialogs are given those texts instead (a dialog proposes what earlier commands left in it, and
// the fresh window ran fewer of them). An edit with a button presses it in the dialog the command
// shows instead, as `pressed` says or the pick chooses.
void RunCommand(view::TQELWin& window, int id, std::uint32_t seed, std::vector<DialogTexts>* shown,
                const std::vector<DialogTexts>* answers = nullptr, const Edit* edit = nullptr,
                std::uint32_t pick = 0, Pressed* pressed = nullptr) {
  kernel::SeedRandom(seed);
  window.UpdateMenu();
  if (!window.QueryCommand(id).enabled || menu_walk::GreyInModel(window.menu().items(), id) != 0) return;
  if (edit != nullptr && edit->button != 0 && pressed != nullptr) {
    PressInDialog(window, id, *edit, pick, *pressed);
    platform::Application::ProcessPendingEvents();
    for (platform::Dialog* dialog : platform::ModelessDialogs(window)) {
      if (dialog->IsVisible()) dialog->Hide();
    }
    // The colour window the fill regions open beside their dialog.
    window.UpdateColorWindow();
    return;
  }
  std::size_t next = 0;
  const auto answer = [&](platform::Dialog& dialog) {
    // Whether to save the changes first: no. Whether the figure holds changes not saved hangs on
    // the commands made and undone, which the fresh window does not make; a Yes would end in the
    // file dialog, cancelled, and refuse the command in one window only.
    if (dialog.templateName() == kSaveQuestion) {
      dialog.PressButton(shell::kNoButton);
      return;
    }
    DialogTexts texts{dialog.templateName(), {}};
    // Answers without a template name are typed into whichever dialog shows.
    if (answers != nullptr && next < answers->size() &&
        ((*answers)[next].templateName.empty() || (*answers)[next].templateName == texts.templateName)) {
      for (const auto& [item, text] : (*answers)[next].texts) dialog.SetItemText(item, text);
    }
    ++next;
    // What a dialog draws once it is answered does not hang on what its set-up drew (a dialog
    // shown again is not set up again).
    kernel::SeedRandom(seed + static_cast<std::uint32_t>(next));
    if (shown == nullptr || !resources::HasDialogTemplate(texts.templateName)) return;
    for (const resources::ControlTemplate& control : resources::LoadDialogTemplate(texts.templateName).controls) {
      const bool typed = control.kind == resources::ControlKind::Edit || control.kind == resources::ControlKind::ComboBox;
      if (typed && control.id >= 0 && dialog.HasItem(control.id)) {
        texts.texts.emplace_back(control.id, dialog.GetItemText(control.id));
      }
    }
    shown->push_back(std::move(texts));
  };
  if (!figure_roundtrip::RunAsProposed(window, id, answer)) return;
  platform::Application::ProcessPendingEvents();
  for (platform::Dialog* dialog : platform::ModelessDialogs(window)) {
    if (dialog->IsVisible()) dialog->Hide();
  }
}

// A point the mouse can take in the drag mode: one that is free, in a group or bound to a line, a
// circle or a curve, lies in the view, and is the point a press on its pixel finds.
bool Draggable(plane::TGeomDWin& window, int i, platform::PointI& pixel) {
  const engine::FigureTables& t = window.tables();
  if (!t.PointExists(i)) return false;
  const engine::PointAttrRecord& attr = t.attrs[static_cast<std::size_t>(i)];
  if (attr.tag < 0 && attr.words[0] < 0 && attr.words[1] < 0) return false;
  if (!window.InView(t.xy[static_cast<std::size_t>(i)])) return false;
  window.WorldToPixel(t.xy[static_cast<std::size_t>(i)], pixel);
  return window.PointNearPixel(pixel, plane::kPressPixels) == i;
}

// Presses the left button on the pixel, moves the mouse by (dx, dy) in two moves and lets go.
void DragFrom(view::TQELWin& window, platform::PointI press, int dx, int dy) {
  const platform::PointI end{press.x + dx, press.y + dy};
  test_support::DragMouse(window, {press, {{press.x + dx / 2, press.y + dy / 2}, end}, end});
  platform::Application::ProcessPendingEvents();
}

// A point of the ball the mouse can take in the drag mode: one on the near side that a press on
// its pixel finds.
bool BallDraggable(sphere::TGeomSWin& window, int i, platform::PointI& pixel) {
  const engine::FigureTables& t = window.tables();
  if (!t.PointExists(i)) return false;
  const engine::PixelPoint at = window.PointToScreen(t.xyz[static_cast<std::size_t>(i)]);
  pixel = {at.x, at.y};
  if (pixel.x < 0 || pixel.y < 0 || pixel.x >= window.ClientWidth() || pixel.y >= window.ClientHeight()) return false;
  return window.PointAtMouse(pixel, window.pickDistance) == i;
}

// A point of space the coordinate sliders move (with its solid): one the mouse may take in the
// mode that opens them.
bool SpaceMovable(solidview::TGeomRWin& window, int i) {
  const engine::FigureTables& t = window.tables();
  return t.PointExists(i) && t.attrs[static_cast<std::size_t>(i)].tag >= 0;
}

constexpr std::array kSliderEdits{solidview::kCoordEditX, solidview::kCoordEditY, solidview::kCoordEditZ};
constexpr std::array kSliderAxes{solidview::kCoordAxisX, solidview::kCoordAxisY, solidview::kCoordAxisZ};

// Opens the coordinate sliders on the point, types into the axis's edit the coordinate the slider
// gives at the position (of the window's slider steps) as the dialog writes it, and moves the
// point there with Enter; the three texts the move took.
std::array<std::string, 3> SlidePoint(solidview::TGeomRWin& window, int point, int axis, int position) {
  std::array<std::string, 3> typed;
  platform::ScriptedResponder script;
  script.OnDialog("XYZSLIDE", [&](platform::Dialog& dialog) {
    auto& d = dynamic_cast<solidview::TCoordDlg&>(dialog);
    const kernel::Real value = solidview::SliderValueOf(d.axis(axis), position, std::max(window.sliders.steps, 1));
    std::string text = window.FormatNumber(value, true);
    text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
    d.SetItemText(kSliderEdits[static_cast<std::size_t>(axis)], text);
    for (std::size_t k = 0; k < typed.size(); ++k) typed[k] = d.GetItemText(kSliderEdits[k]);
    d.PressKey(resources::kKeyEnter);
  });
  script.AnswerMessage(platform::IDOK);
  window.OpenCoordinateSliders(point);
  platform::Application::ProcessPendingEvents();
  return typed;
}

// Opens the coordinate sliders on the point and moves it to the typed coordinates with Enter.
void TypeCoordinates(solidview::TGeomRWin& window, int point, const std::array<std::string, 3>& typed) {
  platform::ScriptedResponder script;
  script.OnDialog("XYZSLIDE", [&](platform::Dialog& d) {
    for (std::size_t k = 0; k < typed.size(); ++k) d.SetItemText(kSliderEdits[k], typed[k]);
    d.PressKey(resources::kKeyEnter);
  });
  script.AnswerMessage(platform::IDOK);
  window.OpenCoordinateSliders(point);
  platform::Application::ProcessPendingEvents();
}

// How a window shows its figure: the view box and its axes, and in space and on the ball the
// observer, the point it looks at and the axes' lengths besides (a new solid is placed beside the
// model as the observer sees it; Undo leaves a far observer where it stands; a move by the
// coordinate sliders leaves the observer looking where it looked).
struct WindowView {
  std::optional<view::ViewMapping> mapping;
  std::optional<view::AxesSettings> axes;
  std::optional<kernel::Point3> observer;
  kernel::Point3 viewCentre{};
  kernel::Point3 axisLengths{};
  std::uint8_t axisLengthsFixed = 0;
};

WindowView TakeView(view::TQELWin& window) {
  WindowView v;
  if (auto* wing = dynamic_cast<view::TQELWing*>(&window)) {
    v.mapping = wing->mapping;
    v.axes = wing->axes;
  }
  if (auto* space = dynamic_cast<solid::TGeomPWin*>(&window)) {
    v.observer = space->observer;
    v.viewCentre = space->viewCentre;
    v.axisLengths = space->axisLengths;
    v.axisLengthsFixed = space->axisLengthsFixed;
  }
  return v;
}

void PutView(view::TQELWin& window, const WindowView& v) {
  auto* wing = dynamic_cast<view::TQELWing*>(&window);
  if (wing == nullptr) return;
  if (v.mapping) wing->mapping = *v.mapping;
  if (v.axes) wing->axes = *v.axes;
  if (auto* space = dynamic_cast<solid::TGeomPWin*>(&window); space != nullptr && v.observer) {
    space->observer = *v.observer;
    space->viewCentre = v.viewCentre;
    space->axisLengths = v.axisLengths;
    space->axisLengthsFixed = v.axisLengthsFixed;
    // The frame and the projection from that observer, the view box kept.
    space->Redraw(0);
  }
  wing->wing.pictureValid = 0;
}

// One thing the fresh window runs: a command that stands at the end, an edit, or a drag.
struct Replayed {
  enum class Type { Steps, Edit, Drag };
  Type type = Type::Steps;
  bool isCommand() const { return type != Type::Drag; }
  int command = 0;
  Edit edit;  // an edit's command: on the macro window, pressing a button of its dialog
  std::uint32_t pick = 0;
  Pressed pressed;  // what it chose in that dialog
  // An edit that made or deleted a fill: the place in the list where it did (the fresh window
  // makes or deletes its fill there, which its list may give another entry).
  std::optional<std::size_t> fillPlace;
  std::uint32_t seed = 0;
  std::size_t steps = 0;  // the steps the command added
  std::vector<DialogTexts> dialogs;  // what its dialogs held when they were answered
  bool standing = true;   // the command is not undone
  // Where replayed_ ended when the command was last undone.
  std::size_t undoneAt = 0;
  // A command: where its fills begin in the list (it added them after every fill there was), as
  // the fill edits made since moved them; and whether a fill edit made while it was last undone
  // acted at or past that place, where the fresh window, which runs the edit with the command
  // standing, finds the command's own fills.
  std::size_t fillsAt = 0;
  bool fillsPassed = false;
  // An edit that took steps away or changed steps that stand.
  bool renumbers = false;
  // A command that gave points that were there other names (Edit > Labels > Swap).
  bool relabels = false;
  // Drag: the point and the mouse's move; in space, the coordinates the sliders left it at.
  int point = -1;
  int dx = 0;
  int dy = 0;
  std::array<std::string, 3> typed;
  // The points the drag or the edit moved (with the dragged one: its unit, or the whole figure),
  // and whether that was every point of the figure.
  std::vector<int> moved;
  bool whole = false;
  // The view the command or the drag was made in (the random units place their figures in it).
  WindowView view;
};

// The view and its axes (a command may show the axes on its way).
void CopyView(view::TQELWin& from, view::TQELWin& to) { PutView(to, TakeView(from)); }

std::string Describe(view::TQELWin& window, int id) {
  const std::string path = menu_walk::MenuPath(window.menu().items(), id);
  return path.empty() ? std::to_string(id) : path;
}

kernel::Bytes SavedBytes(view::TQELWin& window, const std::filesystem::path& path, std::string& fault) {
  if (!figure_roundtrip::SaveAs(window, path.string(), fault)) return {};
  const std::optional<kernel::Bytes> bytes = kernel::ReadFileBytes(path.string());
  if (!bytes) fault = "not saved";
  return bytes.value_or(kernel::Bytes{});
}

// The figure's file as a save would write it now, the window left as it was: its name, its
// modified flag, its settings file (a command may ask to save an unsaved figure first, and write
// the file's name into a step).
kernel::Bytes FileOfFigure(view::TQELWin& window, const std::filesystem::path& path, std::string& fault) {
  const shell::FileMsgData file = window.fileMsg;
  const std::uint8_t writeSettings = window.qelWin.writeSettings;
  window.qelWin.writeSettings = 0;
  const kernel::Bytes bytes = SavedBytes(window, path, fault);
  window.qelWin.writeSettings = writeSettings;
  window.fileMsg = file;
  window.UpdateCaption(false);
  return bytes;
}

std::string FirstDifference(const kernel::Bytes& a, const kernel::Bytes& b) {
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  std::string text = "at byte " + std::to_string(ia - a.begin()) + " of " + std::to_string(a.size()) + "/" +
                     std::to_string(b.size());
  if (a.size() == b.size()) {
    int differing = 0;
    for (std::size_t k = 0; k < a.size(); ++k) differing += a[k] != b[k] ? 1 : 0;
    text += ", " + std::to_string(differing) + " bytes differ";
  }
  return text;
}

// The first step the two windows hold differently, as text.
std::string StepDifference(view::TQELWin& walked, view::TQELWin& fresh) {
  const auto& a = Geometry(walked).history().steps;
  const auto& b = Geometry(fresh).history().steps;
  for (std::size_t k = 0; k < std::min(a.size(), b.size()); ++k) {
    kernel::ByteWriter x, y;
    kernel::WriteConstructionRecord(x, a[k]);
    kernel::WriteConstructionRecord(y, b[k]);
    const kernel::Bytes first = x.Take(), second = y.Take();
    if (first == second) continue;
    std::string operands;
    for (std::size_t o = 0; o < a[k].operands.size(); ++o) {
      if (a[k].operands[o] == b[k].operands[o]) continue;
      operands += ", operand " + std::to_string(o) + " " + std::to_string(static_cast<std::int16_t>(a[k].operands[o])) + "/" +
                  std::to_string(static_cast<std::int16_t>(b[k].operands[o]));
    }
    return "step " + std::to_string(k) + " of kind " + std::to_string(a[k].kind) + " " + FirstDifference(first, second) +
           operands;
  }
  return std::to_string(a.size()) + "/" + std::to_string(b.size()) + " steps";
}

// The first point whose name or attribute record differs, as text.
std::string EntryDifference(view::TQELWin& walked, view::TQELWin& fresh) {
  const engine::FigureTables& a = Geometry(walked).tables();
  const engine::FigureTables& b = Geometry(fresh).tables();
  for (int i = 0; i <= std::min(a.last_point, b.last_point); ++i) {
    const auto k = static_cast<std::size_t>(i);
    kernel::ByteWriter x, y;
    engine::WritePointNameRecord(x, a.names[k]);
    engine::WritePointAttrRecord(x, a.attrs[k]);
    engine::WritePointNameRecord(y, b.names[k]);
    engine::WritePointAttrRecord(y, b.attrs[k]);
    if (x.Take() == y.Take()) continue;
    std::string name, other;
    a.GetPointName(i, name);
    b.GetPointName(i, other);
    const auto record = [&](const engine::FigureTables& t) {
      const engine::PointNameRecord& n = t.names[k];
      const engine::PointAttrRecord& r = t.attrs[k];
      char text[200];
      snprintf(text, sizeof text,
               "%s label %d shown %d marker %d box (%d, %d, %d, %d) offset (%d, %d) tag %d words %d %d %d %d",
               t.exists[k] != 0 ? "exists" : "missing", n.label, n.shown, n.marker, n.left, n.top, n.width, n.height,
               n.dx, n.dy, r.tag, r.words[0], r.words[1], r.words[2], r.words[3]);
      return std::string(text);
    };
    return "; point " + std::to_string(i) + " (" + name + "/" + other + ") " + record(a) + " / " + record(b);
  }
  return {};
}

// The first point that exists in one window and not the other, or stands elsewhere, as text.
std::string PointDifference(view::TQELWin& walked, view::TQELWin& fresh) {
  const engine::FigureTables& a = Geometry(walked).tables();
  const engine::FigureTables& b = Geometry(fresh).tables();
  const bool space = Geometry(walked).dimension() > 2;
  const auto place = [&](const engine::FigureTables& t, std::size_t k) {
    char text[160];
    if (space) {
      snprintf(text, sizeof text, "(%.21Lg, %.21Lg, %.21Lg)", t.xyz[k].x, t.xyz[k].y, t.xyz[k].z);
    } else {
      snprintf(text, sizeof text, "(%.21Lg, %.21Lg)", t.xy[k].x, t.xy[k].y);
    }
    return std::string(text);
  };
  for (int i = 0; i <= std::min(a.last_point, b.last_point); ++i) {
    const auto k = static_cast<std::size_t>(i);
    const bool same = a.exists[k] == b.exists[k] &&
                      (a.exists[k] == 0 || (space ? a.xyz[k] == b.xyz[k] : a.xy[k] == b.xy[k]));
    if (same) continue;
    std::string name;
    a.GetPointName(i, name);
    return "; point " + std::to_string(i) + " (" + name + ") " + (a.exists[k] != 0 ? place(a, k) : "missing") + "/" +
           (b.exists[k] != 0 ? place(b, k) : "missing");
  }
  return {};
}

// Compares the walked window with the fresh one; the fault, or empty.
std::string Compare(const WindowKind& kind, view::TQELWin& walked, view::TQELWin& fresh) {
  if (StepBytes(walked) != StepBytes(fresh)) return "other steps: " + StepDifference(walked, fresh);
  const auto points = [&](view::TQELWin& w) { return kind.savedPoints ? kind.savedPoints(w) : PointBytes(w); };
  if (points(walked) != points(fresh)) {
    return "other points " + FirstDifference(points(walked), points(fresh)) + PointDifference(walked, fresh);
  }
  // What a save does not keep: the figure's lines and circles are made again from its steps when
  // it is read.
  if (const std::string curves =
          figure_difference::CurveDifference(Geometry(walked).tables(), Geometry(fresh).tables());
      !curves.empty()) {
    return "other lines or circles; " + curves;
  }
  CopyView(walked, fresh);
  figure_roundtrip::PaintOnce(walked);
  figure_roundtrip::PaintOnce(fresh);
  std::string fault;
  const std::filesystem::path path = kind.folder / ("walk" + kind.extension);
  const kernel::Bytes first = SavedBytes(walked, path, fault);
  if (!fault.empty()) return "the walked figure " + fault;
  const kernel::Bytes second = SavedBytes(fresh, path, fault);
  if (!fault.empty()) return "the fresh figure " + fault;
  if (first != second) {
    if (const char* keep = std::getenv("UNDO_WALK_KEEP")) {
      kernel::WriteFileAtomically((std::filesystem::path(keep) / (kind.name + ".walked")).string(), first);
      kernel::WriteFileAtomically((std::filesystem::path(keep) / (kind.name + ".fresh")).string(), second);
    }
    return "saved to other bytes " + FirstDifference(first, second) + EntryDifference(walked, fresh);
  }
  return {};
}

class WalkRun {
 public:
  WalkRun(const WindowKind& kind, std::uint32_t seed) : kind_(kind), seed_(seed) {}

  Outcome Run(const std::vector<Action>& actions) {
    kernel::SeedRandom(seed_);
    view::TQELWin* window = kind_.open();
    PrepareDrags(*window);
    for (const Action& action : actions) {
      if (!outcome_.fault.empty()) break;
      switch (action.kind) {
        case Action::Kind::Command: Command(*window, action); break;
        case Action::Kind::Undo: Undo(*window, action.count); break;
        case Action::Kind::Redo: Redo(*window, action.count); break;
        case Action::Kind::Drag: Drag(*window, action); break;
      }
    }
    if (outcome_.fault.empty()) Fresh(*window);
    kind_.close(window);
    return outcome_;
  }

 private:
  void Log(const std::string& line) {
    outcome_.log += line + "\n";
    if (std::getenv("UNDO_WALK_TRACE")) fprintf(stderr, "undo walk %s %u: %s\n", kind_.name.c_str(), seed_, line.c_str());
  }

  static void PrepareDrags(view::TQELWin& window) {
    auto* d = dynamic_cast<plane::TGeomDWin*>(&window);
    if (d != nullptr && d->ToolbarMode() != plane::kModeDragVertices) d->DispatchCommand(plane::kModeDragVertices);
    // The ball's drag mode has the plane's command.
    if (dynamic_cast<sphere::TGeomSWin*>(&window) != nullptr) window.DispatchCommand(plane::kModeDragVertices);
  }

  // The macro window beside the window, opened the first time it is asked for; null for a kind
  // without one.
  view::TQELWin* Companion(view::TQELWin& window) {
    if (!kind_.companion) return nullptr;
    const auto found = companions_.find(&window);
    if (found != companions_.end()) return found->second;
    view::TQELWin* companion = kind_.companion(window);
    companions_[&window] = companion;
    return companion;
  }

  // The window a command runs in.
  view::TQELWin* Target(view::TQELWin& window, const Edit& edit) {
    return edit.companion ? Companion(window) : &window;
  }

  static std::string Name(view::TQELWin& target, int id, const Edit& edit) {
    std::string name = (edit.companion ? "macro window: " : "") + Describe(target, id);
    if (!edit.name.empty()) name += " [" + edit.name + "]";
    return name;
  }

  // The group the counts put a command in: the top menu, or for an edit the first two words of
  // its path.
  static std::string Group(const std::string& name, bool edit) {
    std::string group;
    std::size_t from = 0;
    for (int words = 0; words < (edit ? 2 : 1); ++words) {
      const std::size_t to = name.find(" > ", from);
      group = name.substr(0, to);
      if (to == std::string::npos) break;
      from = to + 3;
    }
    if (const std::size_t dots = group.find(" ..."); dots != std::string::npos) group.erase(dots);
    const std::size_t bracket = name.find(" [");
    return bracket != std::string::npos && group.find(" [") == std::string::npos ? group + name.substr(bracket) : group;
  }

  static bool StartsWith(const kernel::Bytes& bytes, const kernel::Bytes& head) {
    return bytes.size() >= head.size() && std::equal(head.begin(), head.end(), bytes.begin());
  }

  // Moves the entry at position `at` of replayed_ to the end, where the fresh window runs it last.
  void MoveToEnd(std::size_t at) {
    Replayed entry = std::move(replayed_[at]);
    replayed_.erase(replayed_.begin() + static_cast<std::ptrdiff_t>(at));
    replayed_.push_back(std::move(entry));
    // What came after an Undo still comes after it: a command redone later finds the edits made
    // while it was undone, and the commands moved past it before it.
    for (Replayed& r : replayed_) {
      if (r.undoneAt > at) --r.undoneAt;
    }
    for (std::vector<std::size_t>* positions : {&standing_, &undone_}) {
      for (std::size_t& position : *positions) {
        if (position == at) position = replayed_.size() - 1;
        else if (position > at) --position;
      }
    }
  }

  void Command(view::TQELWin& window, const Action& action) {
    view::TQELWin* target = Target(window, action.edit);
    if (target == nullptr) {
      Log("no macro window");
      return;
    }
    const int id = CommandId(*target, action);
    if (id == 0) {
      outcome_.fault = "no command " + action.path;
      return;
    }
    auto& g = Geometry(window);
    const std::uint32_t seed = CommandSeed(seed_, serial_++);
    const std::size_t before = StepCount(window);
    const std::size_t redoBefore = g.history().redo.size();
    const kernel::Bytes stepsBefore = StepBytes(window);
    const std::vector<kernel::Point3> placesBefore = Places(window);
    const std::vector<std::string> namesBefore = Names(window);
    const int shownBefore = platform::Application::ShownWindowCount();
    const WindowView view = TakeView(window);
    const std::size_t fillsBefore = FillCount(window);
    // What an edit changes shows in the figure's file. A command named by its path may be one.
    const bool edit = action.edit.command != 0 || action.edit.companion || !action.path.empty();
    std::string fault;
    const std::filesystem::path scratch = kind_.folder / ("edit" + kind_.extension);
    const kernel::Bytes fileBefore = edit ? FileOfFigure(window, scratch, fault) : kernel::Bytes{};
    std::vector<DialogTexts> dialogs;
    std::vector<DialogTexts> typed;
    for (const auto& texts : action.typed) typed.push_back({"", texts});
    Pressed pressed;
    if (action.entry || !action.points.empty()) {
      pressed.chosen = true;
      pressed.entry = action.entry.value_or(-1);
      pressed.points = action.points;
    }
    RunCommand(*target, id, seed, &dialogs, typed.empty() ? nullptr : &typed, &action.edit, action.pick, &pressed);
    if (window.IsDestroyed() || target->IsDestroyed() || platform::Application::ShownWindowCount() != shownBefore) {
      outcome_.fault = Name(*target, id, action.edit) + " left the window or showed another";
      return;
    }
    const std::size_t after = StepCount(window);
    const kernel::Bytes stepsAfter = StepBytes(window);
    const bool redoKept = !g.history().redo.empty();
    ++outcome_.counts.byMenu[Group(Name(*target, id, action.edit), edit)];
    std::string name = Name(*target, id, action.edit);
    if (pressed.chosen) {
      name += " (entry " + std::to_string(pressed.entry) + (pressed.points.empty() ? "" : ", " + pressed.points) + ")";
    }
    Replayed command;
    command.command = id;
    command.edit = action.edit;
    command.pick = action.pick;
    command.pressed = pressed;
    if (pressed.chosen && MakesOrDeletesAFill(action.edit)) {
      command.fillPlace = FillPlace(action.edit, pressed, fillsBefore);
    }
    command.seed = seed;
    command.dialogs = std::move(dialogs);
    command.view = view;
    if (after > before && StartsWith(stepsAfter, stepsBefore)) {
      const std::vector<std::string> namesAfter = Names(window);
      for (std::size_t i = 0; i < std::min(namesBefore.size(), namesAfter.size()); ++i) {
        command.relabels = command.relabels || (!namesBefore[i].empty() && namesBefore[i] != namesAfter[i]);
      }
      Log(name + " (" + std::to_string(after - before) + " steps)");
      ++outcome_.counts.commands;
      // A new command puts the undone ones out of reach: they stay out of the fresh window.
      undone_.clear();
      command.steps = after - before;
      command.fillsAt = fillsBefore;
      replayed_.push_back(std::move(command));
      standing_.push_back(replayed_.size() - 1);
      return;
    }
    // The program's redo list decides what can be redone.
    if (!redoKept) undone_.clear();
    if (after == before && stepsAfter == stepsBefore) {
      // A command that added no step, or an edit that changed nothing, has nothing to run again.
      if (!edit || FileOfFigure(window, scratch, fault) == fileBefore) {
        Log(name + (edit ? " (changed nothing)" : " (no step)"));
        return;
      }
      if (!fault.empty()) {
        outcome_.fault = "the figure before or after " + name + " " + fault;
        return;
      }
      const std::vector<kernel::Point3> placesAfter = Places(window);
      for (std::size_t i = 0; i < std::min(placesBefore.size(), placesAfter.size()); ++i) {
        if (!(placesBefore[i] == placesAfter[i])) command.moved.push_back(static_cast<int>(i));
      }
      command.whole = MovedEveryPoint(window, command.moved);
      Log(name + (command.moved.empty() ? " (an edit)" : " (an edit that moved " + std::to_string(command.moved.size()) + " points)"));
      ++outcome_.counts.edits;
      outcome_.counts.motions += command.moved.empty() ? 0 : 1;
      command.type = Replayed::Type::Edit;
      if (command.fillPlace && command.moved.empty()) {
        FollowFillEdit(command.edit.button == plane::kFillDeleteOne, *command.fillPlace);
      }
      replayed_.push_back(std::move(command));
      return;
    }
    // The last command's steps taken away: that command taken back, onto the redo list when the
    // history keeps its steps there.
    if (after < before && StartsWith(stepsBefore, stepsAfter) && !standing_.empty() &&
        replayed_[standing_.back()].steps == before - after) {
      const std::size_t last = standing_.back();
      Replayed& taken = replayed_[last];
      taken.standing = false;
      standing_.pop_back();
      ++outcome_.counts.takenBack;
      if (g.history().redo.size() == redoBefore + (before - after)) {
        taken.undoneAt = replayed_.size();
        taken.fillsPassed = false;
        undone_.push_back(last);
        Log(name + " took back " + Describe(window, taken.command) + " (to redo)");
      } else {
        Log(name + " took back " + Describe(window, taken.command));
      }
      return;
    }
    // Steps taken away or changed: the commands before stand for good, as far as the walk goes.
    Log(name + " (steps " + std::to_string(before) + " to " + std::to_string(after) + ", changed)");
    ++outcome_.counts.edits;
    ++outcome_.counts.renumbered;
    command.type = Replayed::Type::Edit;
    command.renumbers = true;
    standing_.clear();
    replayed_.push_back(std::move(command));
  }

  // A fill made or deleted at `place`: the fills of the commands after it move, and an undone
  // command's fills are passed when it acted at or past where they come back (or when more than one
  // command is undone, whose fills the fresh window has in between).
  void FollowFillEdit(bool deletes, std::size_t place) {
    const auto moves = [&](const Replayed& r) { return deletes ? place < r.fillsAt : place <= r.fillsAt; };
    for (const std::size_t at : standing_) {
      Replayed& r = replayed_[at];
      if (moves(r)) r.fillsAt = deletes ? r.fillsAt - 1 : r.fillsAt + 1;
    }
    for (const std::size_t at : undone_) {
      Replayed& r = replayed_[at];
      if (undone_.size() > 1 || !moves(r)) {
        r.fillsPassed = true;
      } else {
        r.fillsAt = deletes ? r.fillsAt - 1 : r.fillsAt + 1;
      }
    }
  }

  // The names of the points, "" for a slot without a point.
  static std::vector<std::string> Names(view::TQELWin& window) {
    const engine::FigureTables& t = Geometry(window).tables();
    std::vector<std::string> names(static_cast<std::size_t>(t.last_point + 1));
    for (int i = 0; i <= t.last_point; ++i) {
      if (t.PointExists(i)) t.GetPointName(i, names[static_cast<std::size_t>(i)]);
    }
    return names;
  }

  // Whether the points that moved are every point of the figure (a motion of the whole figure).
  static bool MovedEveryPoint(view::TQELWin& window, const std::vector<int>& moved) {
    const engine::FigureTables& t = Geometry(window).tables();
    int existing = 0;
    for (int i = 0; i <= t.last_point; ++i) existing += t.PointExists(i) ? 1 : 0;
    return existing > 1 && static_cast<int>(moved.size()) >= existing;
  }

  void Undo(view::TQELWin& window, int count) {
    auto& g = dynamic_cast<engine::TGeomWin&>(window);
    for (int k = 0; k < count; ++k) {
      ++outcome_.counts.undos;
      if (standing_.empty()) {
        // Past the first command: into the start figure until Undo is refused, then back.
        int undone = 0;
        while (g.UndoRedo(0, true) != 0) ++undone;
        for (int r = 0; r < undone; ++r) {
          if (g.UndoRedo(-1, true) == 0) {
            outcome_.fault = "a step of the start figure undone, not redone";
            return;
          }
        }
        Log("Undo past the first step (" + std::to_string(undone) + " steps of the start figure)");
        continue;
      }
      Replayed& command = replayed_[standing_.back()];
      for (std::size_t s = 0; s < command.steps; ++s) {
        if (g.UndoRedo(0, true) == 0) {
          outcome_.fault = "Undo refused on a step of " + Describe(window, command.command);
          return;
        }
      }
      // An edit made while the command stood named points by the names it gave them: without it,
      // in the fresh window, the names are other points'.
      const bool editAfter = std::any_of(replayed_.begin() + static_cast<std::ptrdiff_t>(standing_.back()) + 1,
                                         replayed_.end(), [](const Replayed& r) { return r.type == Replayed::Type::Edit; });
      if (command.relabels && editAfter) {
        if (outcome_.comparable) Log("(an edit named points a relabelling undone now had named: not compared)");
        outcome_.comparable = false;
      }
      command.standing = false;
      command.undoneAt = replayed_.size();
      command.fillsPassed = false;
      undone_.push_back(standing_.back());
      standing_.pop_back();
      Log("Undo " + Describe(window, command.command));
    }
  }

  // After the Redo of the command at `at`: an edit that ran while it was undone stands before it
  // now. The fresh window makes it after that edit when nothing but other commands' steps came
  // between its making and its Undo and nothing moved since; else the two windows are not
  // compared.
  void PlaceRedone(std::size_t at) {
    const Replayed& command = replayed_[at];
    const auto begin = replayed_.begin();
    const auto undoneAt = begin + static_cast<std::ptrdiff_t>(std::min(command.undoneAt, replayed_.size()));
    // A motion (an edit that moved points) goes where it went, as a drag does.
    const bool editSince = std::any_of(undoneAt, replayed_.end(), [](const Replayed& r) {
      return r.type == Replayed::Type::Edit && r.moved.empty();
    });
    if (!editSince) return;
    // Redo gives the step back with the fills it made then, after those in the list: made again
    // after a fill the user made or took away meanwhile, it could make fills of that one too. A
    // fill edit goes where it went among the fills, so the command stays where it was made.
    const bool fillsOnly = std::all_of(undoneAt, replayed_.end(), [](const Replayed& r) {
      return r.type != Replayed::Type::Edit || !r.moved.empty() || r.fillPlace.has_value();
    });
    const bool fillSince =
        std::any_of(undoneAt, replayed_.end(), [](const Replayed& r) { return r.fillPlace.has_value(); });
    const bool onlySteps = std::all_of(begin + static_cast<std::ptrdiff_t>(at) + 1, undoneAt, [](const Replayed& r) {
      return r.type == Replayed::Type::Steps;
    });
    // A step keeps in its record what it found when it was made, and Redo gives it back as it was:
    // made later, after drags, it could find another figure.
    const bool moved = std::any_of(undoneAt, replayed_.end(), [](const Replayed& r) {
      return r.type == Replayed::Type::Drag || !r.moved.empty();
    });
    if (onlySteps && !moved && fillSince && fillsOnly) return;
    // Fill edits between the command and its Undo ran on the same list in both windows; the Redo
    // gives its fills back among those that stayed, where the fresh window has them as long as no
    // fill edit while it was undone acted at or past them.
    const bool stepsAndFills = std::all_of(begin + static_cast<std::ptrdiff_t>(at) + 1, undoneAt, [](const Replayed& r) {
      return r.type == Replayed::Type::Steps || (r.type == Replayed::Type::Edit && r.moved.empty() && r.fillPlace.has_value());
    });
    if (stepsAndFills && !moved && fillSince && fillsOnly && !command.fillsPassed) return;
    if (onlySteps && !moved && !fillSince) {
      MoveToEnd(at);
      return;
    }
    if (outcome_.comparable) Log("(a Redo after an edit the fresh window cannot put in its place: not compared)");
    outcome_.comparable = false;
  }

  void Redo(view::TQELWin& window, int count) {
    auto& g = dynamic_cast<engine::TGeomWin&>(window);
    for (int k = 0; k < count; ++k) {
      ++outcome_.counts.redos;
      if (undone_.empty()) {
        if (g.UndoRedo(-1, true) != 0) {
          outcome_.fault = "Redo with nothing undone redid a step";
          return;
        }
        Log("Redo (nothing to redo)");
        continue;
      }
      Replayed& command = replayed_[undone_.back()];
      for (std::size_t s = 0; s < command.steps; ++s) {
        if (g.UndoRedo(-1, true) == 0) {
          outcome_.fault = "Redo refused on a step of " + Describe(window, command.command);
          return;
        }
      }
      command.standing = true;
      Log("Redo " + Describe(window, command.command));
      const std::size_t at = undone_.back();
      standing_.push_back(at);
      undone_.pop_back();
      PlaceRedone(at);
    }
  }

  // Where the points stand, in the plane with z = 0.
  static std::vector<kernel::Point3> Places(view::TQELWin& window) {
    const engine::FigureTables& t = Geometry(window).tables();
    std::vector<kernel::Point3> places;
    for (int i = 0; i <= t.last_point; ++i) {
      const auto k = static_cast<std::size_t>(i);
      places.push_back(Geometry(window).dimension() > 2 ? t.xyz[k] : kernel::Point3{t.xy[k].x, t.xy[k].y, 0});
    }
    return places;
  }

  // The points a drag may take in the window, with their pixels (none in space).
  static std::vector<std::pair<int, platform::PointI>> DragCandidates(view::TQELWin& window) {
    std::vector<std::pair<int, platform::PointI>> candidates;
    const int last = Geometry(window).tables().last_point;
    for (int i = 0; i <= last; ++i) {
      platform::PointI pixel;
      bool takes = false;
      if (auto* d = dynamic_cast<plane::TGeomDWin*>(&window)) takes = Draggable(*d, i, pixel);
      if (auto* ball = dynamic_cast<sphere::TGeomSWin*>(&window)) takes = BallDraggable(*ball, i, pixel);
      if (auto* space = dynamic_cast<solidview::TGeomRWin*>(&window)) takes = SpaceMovable(*space, i);
      if (takes) candidates.emplace_back(i, pixel);
    }
    return candidates;
  }

  void Drag(view::TQELWin& window, const Action& action) {
    if (!kind_.drags) return;
    std::vector<std::pair<int, platform::PointI>> candidates = DragCandidates(window);
    const engine::FigureTables& t = Geometry(window).tables();
    if (!action.point.empty()) {
      // The point named, when the mouse can take it.
      std::erase_if(candidates, [&](const auto& candidate) {
        std::string name;
        t.GetPointName(candidate.first, name);
        return name != action.point;
      });
    }
    if (candidates.empty()) return;
    const auto& [point, pixel] = candidates[action.pick % candidates.size()];
    Replayed drag;
    drag.type = Replayed::Type::Drag;
    drag.point = point;
    drag.dx = action.dx;
    drag.dy = action.dy;
    drag.view = TakeView(window);
    std::string name;
    t.GetPointName(point, name);
    const std::vector<kernel::Point3> before = Places(window);
    if (auto* space = dynamic_cast<solidview::TGeomRWin*>(&window)) {
      // The sliders: the axis and the slider's position from the mouse's move.
      const int steps = std::max(space->sliders.steps, 1);
      const int axis = (action.dy + 40) % 3;
      const int position = std::clamp((action.dx + 40) * steps / 80, 0, steps);
      drag.typed = SlidePoint(*space, point, axis, position);
      Log("slide " + name + " to (" + drag.typed[0] + ", " + drag.typed[1] + ", " + drag.typed[2] + ")");
    } else {
      DragFrom(window, pixel, action.dx, action.dy);
      Log("drag " + name + " by (" + std::to_string(action.dx) + ", " + std::to_string(action.dy) + ") pixels");
    }
    const std::vector<kernel::Point3> after = Places(window);
    for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
      if (!(before[i] == after[i])) drag.moved.push_back(static_cast<int>(i));
    }
    drag.whole = MovedEveryPoint(window, drag.moved);
    Log("  (moved " + std::to_string(drag.moved.size()) + " points" + (drag.whole ? ", the whole figure)" : ")"));
    ++outcome_.counts.drags;
    replayed_.push_back(drag);
  }

  // The drag in the fresh window; false when the point cannot be taken there as in the walk.
  static bool DragAgain(view::TQELWin& fresh, const Replayed& r) {
    PutView(fresh, r.view);
    if (auto* space = dynamic_cast<solidview::TGeomRWin*>(&fresh)) {
      if (!SpaceMovable(*space, r.point)) return false;
      TypeCoordinates(*space, r.point, r.typed);
      return true;
    }
    platform::PointI pixel;
    auto* d = dynamic_cast<plane::TGeomDWin*>(&fresh);
    auto* ball = dynamic_cast<sphere::TGeomSWin*>(&fresh);
    const bool takes = d != nullptr ? Draggable(*d, r.point, pixel) : ball != nullptr && BallDraggable(*ball, r.point, pixel);
    if (!takes) return false;
    DragFrom(fresh, pixel, r.dx, r.dy);
    return true;
  }

  // Runs a command or an edit again in the fresh window, with the answers it was given.
  void RunAgain(view::TQELWin& fresh, const Replayed& r) {
    view::TQELWin* target = Target(fresh, r.edit);
    if (target == nullptr) return;
    Pressed pressed = r.pressed;
    Edit edit = r.edit;
    if (r.fillPlace) {
      const std::size_t count = FillCount(*target);
      if (edit.button == plane::kFillDeleteOne && *r.fillPlace >= count) return;
      ChooseFillPlace(edit, pressed, *r.fillPlace, count);
    }
    RunCommand(*target, r.command, r.seed, nullptr, &r.dialogs, &edit, r.pick, &pressed);
  }

  // Runs the standing commands, the edits and the drags in a fresh window and compares.
  void Fresh(view::TQELWin& walked) {
    kernel::SeedRandom(seed_);
    view::TQELWin* fresh = kind_.open();
    // Under the walked window's title: a step may keep the name of its figure (Condense).
    fresh->fileMsg.fileName = walked.fileMsg.fileName;
    fresh->UpdateCaption(false);
    PrepareDrags(*fresh);
    for (const Replayed& r : replayed_) {
      if (r.isCommand()) {
        if (!r.standing) continue;
        const std::size_t before = StepCount(*fresh);
        PutView(*fresh, r.view);
        RunAgain(*fresh, r);
        const std::size_t after = StepCount(*fresh);
        const std::size_t wanted = r.type == Replayed::Type::Steps ? r.steps : 0;
        if (!r.renumbers && after != before + wanted) {
          outcome_.fault = "in the fresh window " + Name(*fresh, r.command, r.edit) + " left " + std::to_string(after) +
                           " steps of " + std::to_string(before) + ", not " + std::to_string(before + wanted);
          break;
        }
        continue;
      }
      // A drag of a point whose command is undone at the end has nothing to move; when it moved
      // points that stand (its unit, the whole figure), the fresh window cannot make that move.
      const engine::FigureTables& t = Geometry(*fresh).tables();
      if (!t.PointExists(r.point)) {
        if (std::any_of(r.moved.begin(), r.moved.end(), [&](int i) { return t.PointExists(i); })) {
          outcome_.comparable = false;
          break;
        }
        continue;
      }
      const std::vector<kernel::Point3> before = Places(*fresh);
      if (!DragAgain(*fresh, r)) {
        Log("in the fresh window the drag of point " + std::to_string(r.point) + " takes another point: not compared");
        outcome_.comparable = false;
        break;
      }
      // The drag takes the same point in both windows. A point it moves here and did not move in
      // the walk (a point of a command undone then) is named beside a fault: such a point once
      // moved because a transformation's image it gave up took its slot.
      const std::vector<kernel::Point3> after = Places(*fresh);
      int moved = 0;
      for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
        if (before[i] == after[i]) continue;
        ++moved;
        const int point = static_cast<int>(i);
        const engine::PointAttrRecord& attr = t.attrs[i];
        const bool placed = attr.tag >= 0;
        if (placed && !r.whole && std::find(r.moved.begin(), r.moved.end(), point) == r.moved.end() &&
            tookMore_.empty()) {
          tookMore_ = "in the fresh window the drag of point " + std::to_string(r.point) + " moved point " +
                      std::to_string(point) + " as well, which the walk's drag did not move";
        }
      }
      if (std::getenv("UNDO_WALK_TRACE") != nullptr) {
        Log("in the fresh window the drag of point " + std::to_string(r.point) + " moved " + std::to_string(moved) +
            " points");
      }
    }
    if (outcome_.fault.empty() && outcome_.comparable) {
      outcome_.fault = Compare(kind_, walked, *fresh);
      outcome_.counts.compared = 1;
      if (!outcome_.fault.empty() && !tookMore_.empty()) outcome_.fault += " (" + tookMore_ + ")";
    }
    kind_.close(fresh);
  }

  const WindowKind& kind_;
  const std::uint32_t seed_;
  int serial_ = 0;
  Outcome outcome_;
  // What the fresh window runs, in the order it happened; the commands standing and undone, as
  // positions in it, the most recent last.
  std::vector<Replayed> replayed_;
  std::vector<std::size_t> standing_;
  std::vector<std::size_t> undone_;
  // What a drag in the fresh window took besides what it took in the walk, when it did.
  std::string tookMore_;
  // The macro windows opened beside the walked and the fresh window.
  std::map<view::TQELWin*, view::TQELWin*> companions_;
};

}  // namespace

std::vector<Action> RandomSequence(const WindowKind& kind, std::uint32_t seed, int length) {
  // Each kind draws its own sequences from a seed.
  std::uint32_t name = 2166136261u;
  for (const char c : kind.name) name = (name ^ static_cast<unsigned char>(c)) * 16777619u;
  std::seed_seq seeds{seed, name};
  std::mt19937 random(seeds);
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<std::uint32_t>(n)); };
  std::vector<Action> actions;
  for (int k = 0; k < length; ++k) {
    Action action;
    const int roll = below(100);
    if (roll < 50 || kind.commands.empty()) {
      if (kind.commands.empty()) continue;
      if (!kind.edits.empty() && below(4) == 0) {
        // An edit, a quarter of the commands.
        action.edit = kind.edits[static_cast<std::size_t>(below(static_cast<int>(kind.edits.size())))];
        action.pick = static_cast<std::uint32_t>(random());
      } else {
        action.command = kind.commands[static_cast<std::size_t>(below(static_cast<int>(kind.commands.size())))];
      }
    } else if (roll < 65) {
      action.kind = Action::Kind::Undo;
      action.count = 1 + below(3);
    } else if (roll < 78) {
      action.kind = Action::Kind::Redo;
      action.count = 1 + below(3);
    } else {
      if (!kind.drags) continue;
      action.kind = Action::Kind::Drag;
      action.pick = static_cast<std::uint32_t>(random());
      action.dx = below(81) - 40;
      action.dy = below(81) - 40;
    }
    actions.push_back(action);
  }
  return actions;
}

void Counts::Add(const Counts& c) {
  commands += c.commands;
  edits += c.edits;
  motions += c.motions;
  takenBack += c.takenBack;
  renumbered += c.renumbered;
  undos += c.undos;
  redos += c.redos;
  drags += c.drags;
  compared += c.compared;
  for (const auto& [group, n] : c.byMenu) byMenu[group] += n;
}

Outcome Walk(const WindowKind& kind, std::uint32_t seed, const std::vector<Action>& actions) {
  return WalkRun(kind, seed).Run(actions);
}

}  // namespace undo_walk
