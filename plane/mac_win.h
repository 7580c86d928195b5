#pragma once
// Macros: a block of steps defined once and applied to other points, and the import of a figure
// from a source window.
//
// A macro window is opened from a geometry window (its target); the user builds a figure there
// and defines a stretch of its history as the macro with its given and return points. Applying
// the macro copies those steps into the target with every point, line, circle and curve they name
// translated; Reapply feeds the images of the return points back in; Macro Undo takes the last
// application back as a whole. A source window opened from a target attaches its whole figure
// onto points of the target (the geometry layers place it) and Import Undo takes it back.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/solid_tables.h"
#include "plane/geom11_win.h"

namespace plane {

struct ConicInventories;
struct MacroRemap;

// Edit > Macro and Edit > Import.
inline constexpr int kCmdOpenMacroWindow = 1114;
inline constexpr int kCmdApplyMacro = 1115;
inline constexpr int kCmdApplyMacroMouse = 1123;
inline constexpr int kCmdUndoMacro = 1117;
inline constexpr int kCmdReapplyMacro = 1119;
inline constexpr int kCmdOpenSourceWindow = 1171;
inline constexpr int kCmdAttach = 1172;
inline constexpr int kCmdAttachMouse = 1173;
inline constexpr int kCmdUndoAttach = 1174;

// The most given (and return) points a macro has.
inline constexpr int kMacroPointLimit = 20;

// Where an application of a macro began or ended in the target: the last identity given to a step
// of its history then (engine::StepHistory::LastIdGiven; the application's steps are those given
// one above the first mark, its last step the second mark's).
struct ApplyMark {
  std::uint32_t lastId = 0;
  // The mark that ends an application: the target points that stand for the return points, the
  // inputs Reapply goes on from while the application stands.
  std::vector<std::int16_t> returnImages;
};

class TMacWin : public TGeom11Win {
 public:
  TMacWin(platform::FrameWindow* parent, std::string_view title);
  // A linked window forgets a target that closes first, and a target its closed linked windows,
  // as soon as the window closes (it is deleted a moment later).
  ~TMacWin() override;

  // Messages of the macro layer.
  static constexpr int kMsgUndefinedMacro = 132;
  static constexpr int kMsgNotEnoughVertices = 136;
  static constexpr int kMsgCannotUndoThis = 106;
  static constexpr int kMsgDuplicateLabel = 122;

  // The window that receives applications (of a macro window) or attachments (of a source
  // window); not owned, it outlives this window.
  TMacWin* linkedParent = nullptr;
  // The macro and source windows opened from this window that are still open.
  std::vector<TMacWin*> linkedWindows;
  // Links a macro or source window to this window as its target.
  void AdoptLinkedWindow(TMacWin& window);
  // A figure opened in this window: the macro and source windows opened for the figure before go
  // out of sight with every dialog of theirs. Edit > Macro > Open macro window and Edit > Import >
  // Open source window show such a window again. Out of sight, nothing else reaches it: it closes
  // with this window (asked about its changes first) and is freed as a shown one is.
  void HideLinkedWindows();
  // Shows again the macro (or source) window that HideLinkedWindows hid; false when there is none.
  bool ShowHiddenLinkedWindow(bool macro);
  // Set while this linked window is out of sight because its target opened a figure.
  bool hiddenWithTarget = false;
  // Set when this window was opened as a macro window or as a source window.
  std::uint8_t macroWindow = 0;
  std::uint8_t sourceWindow = 0;
  // Two marks bracket each application; the top is the last.
  std::vector<ApplyMark> applyMarks;
  // For each point of this window, the target point that stands for it (-1 for none); for each
  // surface number, the target's.
  std::vector<std::int16_t> pointMap;
  std::vector<std::int16_t> surfaceMap;
  // For each line (circle) of this window an application's step made, the line (circle) the step
  // made in the target (-1 for none).
  std::vector<std::int16_t> lineMap;
  std::vector<std::int16_t> circleMap;
  // The source points of the last attachment and the text the attach dialog offers.
  std::array<std::int16_t, 3> importInputs{-1, -1, -1};
  std::string importInputText;
  // Set at the start of an application: what the target has more than this window.
  int pointOffset = 0;
  int firstOffset = 0;
  int secondOffset = 0;

  // Whether there are steps for Open macro window (A), Open source window (B), and Apply or
  // Attach in a macro or source window (C): here, whenever the history holds a step.
  virtual bool HasStepsA() const { return !history().steps.empty(); }
  virtual bool HasStepsB() const { return !history().steps.empty(); }
  virtual bool HasStepsC() const { return !history().steps.empty(); }

  // A macro window with a macro is titled by it ("macro(A,B,C)"), saved under a name or not;
  // every other window by its file.
  void UpdateCaption(bool saving, std::string_view extraText = {}) override;
  // A macro window's place, set up: right of the windows that open at the left, three quarters
  // of their size, a little lower by chance; then its title.
  void PlaceMacroWindow();

  // --- Macros (plane/macro_apply.cpp) ---------------------------------------------------------
  // The title of a macro window ("noname[macro]") or of a source window ("noname[attach]").
  static std::string LinkedWindowTitle(bool macro);
  // Opens `window`, just made, as a macro or source window of this one in the free entry `slot`
  // of the window table: the entry taken, the window linked, created with this window's file
  // version and shown.
  void StartLinkedWindow(TMacWin& window, int slot, bool macro);
  // Opens a macro window on this window (nothing here; the window classes make their own).
  virtual TMacWin* OpenMacroWindow() { return nullptr; }
  // Opens a source window to attach figures from (nothing here).
  virtual TMacWin* OpenSourceWindow() { return nullptr; }
  // Attaches this source window's figure to the target: 0 or a message number (nothing here).
  virtual int AttachImport(bool /*mouse*/) { return 0; }

  // Edit > Macro > Apply (1115), Apply with mouse (1123) and Reapply (1119): 0, -1 when cancelled,
  // or the message shown.
  int ApplyCommand(bool reapply, bool mouse);
  // The mark ending the last application that still stands in the target (its last step is in
  // the target's history and every image of its return points exists); null when none does: an
  // application taken back, refused, or whose figure the target no longer holds.
  const ApplyMark* StandingApplication() const;
  // Whether the last application's last step is still in the target's history (whatever came
  // after it): not once the target's figure was cleared, another opened, or the steps undone.
  bool LastApplicationInTarget() const;
  // Whether the images of the return points of the application that stands can be the next inputs.
  bool CanReapply() const;
  // The target points of the given points, by dialog, picker or the last application; fills the
  // point map. 0 when the application may go on, -1 when cancelled, else the message (not shown).
  int ChooseMacroPoints(bool reapply, bool mouse);
  // Replays the macro's steps into the target: 0, or the message (not shown) after the target was
  // put back as it was.
  int ApplyMacro();
  // push: a mark of the target's last step; else the top mark is dropped.
  void MarkApply(bool push);
  // Edit > Macro > Undo: takes the last application back; 0 or the message (not shown).
  int UndoMacro();

  // --- Import from a source window (plane/macro_import.cpp) -----------------------------------
  // The source points and the target points of the attachment, typed or picked: 0 with the point
  // map set, -1 when cancelled or after the error was shown.
  int AskAttachInputs(bool mouse);
  // Edit > Import > Undo, in the source window: 0 or the message (not shown).
  virtual int UndoAttach();

  // --- What the geometry layers add -----------------------------------------------------------
  // The conic lists of a plane window (none here).
  virtual ConicInventories* conicLists() { return nullptr; }
  void DropCurveListHead(int k, int n) override;
  // The records go with the last step's Undo, found in the lists by what they define wherever they
  // stand by then (records the user made or deleted since are left as they are), and come back to
  // the heads with its Redo.
  void GiveCurveListHeadsToLastStep(const std::array<int, 3>& added) override;
  // The conic dialogs show their lists again after conics were copied in.
  virtual void RefreshConicDialog() { RefreshDialogLists(); }
  // The surface counter of a 3-D window (-1 and nothing here).
  virtual int SurfaceCounter() const { return -1; }
  virtual void SetSurfaceCounter(int /*counter*/) {}
  // For each point, the copy the last step of the kind made of it or took where a point stood
  // already (-1 for none); empty where the kind copies no points or the window keeps no such table.
  virtual std::span<const std::int16_t> PointCopies(int /*kind*/) const { return {}; }
  // The points the last step of the kind placed on sides of faces (or inside a face), made or
  // taken where a point stood already; empty where the kind places none.
  virtual std::span<const engine::SidePoint> SidePoints(int /*kind*/) const { return {}; }

  void ClearFigure() override;

 protected:
  bool OnCommand(int id) override;
  // The rules every plane, space and ball window keeps on its own state, after its table
  // (plane/window_state_enablers.cpp): Undo and Redo, the macro and source windows, the check
  // marks of the linked sliders and of temporary tracing.
  bool EnableByWindowState(platform::CommandState& state) override;
  void OnDestroy() override;
  // The window's own closing asks first about the changes of the linked windows it hides.
  bool QueryClose() override;
  // After the target's figure changed: it is updated and repainted, its dialogs and menu checks
  // refreshed, and this window's menu checks too.
  void AfterTargetChange(TMacWin& target);

 private:
  void Unlink();
  // The number of given points (those before the first one that is not a point).
  int GivenCount() const;
  // The step-by-step copy of the macro into the target; 0 or the first failure.
  int ReplayMacroSteps(TMacWin& target, std::vector<kernel::ConstructionRecord>& stretch, MacroRemap& remap);
  // The surface map entries of the curved elements a step made here after elementsBefore and in the
  // target after targetElementsBefore.
  void MapMadeElements(int elementsBefore, TMacWin& target, int targetElementsBefore);
  // The line and circle map entries of the lines and circles a step made here after linesBefore
  // and circlesBefore and in the target after targetLinesBefore and targetCirclesBefore, in order.
  void MapMadeCurves(int linesBefore, int circlesBefore, const TMacWin& target, int targetLinesBefore,
                     int targetCirclesBefore);
  // The point map entries of the points a step made here after pointsBefore: the points it made in
  // the target after targetPointsBefore, in order; where it places points on sides of faces, the
  // point it made or took on the image of the same side; where it copies points, the copy of the
  // image of the same point, made or taken from a point standing there.
  void MapMadePoints(int kind, int pointsBefore, TMacWin& target, int targetPointsBefore);
  // The last point, line and circle of a window before a step ran.
  struct MadeBefore {
    int points;
    int lines;
    int circles;
  };
  // After a transformation or copy: the objects it made here stand for those it made in the target
  // from the same sources, as its own tables of images say (the target may hold a point where an
  // image falls, or lines and circles the step copies too, so the order they were made in does not
  // tell). The image of each moved point for the image of its point there; the image of each
  // circle for the image of its circle there, with the centre and start the step made for it; each
  // other line or circle the step made for the one it made there through the images of its points.
  void MapImagesOfSources(const MadeBefore& here, const TMacWin& target, const MadeBefore& there,
                          const MacroRemap& remap);
  void CopyMacroFills(TMacWin& target);
  void CopyMacroConics(TMacWin& target);
};

}  // namespace plane
