#pragma once
// The shared-commands layer of the geometry windows: the construction commands, object lists,
// figure-file pieces, fills, tracing and animation that the plane, hyperbolic, spherical and 3-D
// windows have in common; and the point markers and labels every drawing pass ends with.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/circle_rows.h"
#include "engine/command_needs.h"
#include "engine/curve_list_index.h"
#include "engine/curve_tables.h"
#include "engine/data_table.h"
#include "engine/solid_tables.h"
#include "engine/windows/dialog_actions.h"
#include "engine/windows/line_attributes.h"
#include "engine/windows/geom09_win.h"
#include "engine/windows/point_label_stamps.h"
#include "shell/list_rows.h"
#include "view/figure_painter.h"

namespace platform {
class Dialog;
}
namespace shell {
class TTextWin;
}

namespace engine {

// How the points of the figure are marked and labelled.
struct LabelDisplay {
  // 0: the labels of points whose shown flag is set; 1: all labels; any other value: none.
  int labelMode = 1;
  // 0: each point's own marker style; 1 to 4 every point's.
  int globalMarker = 0;
  // The marker's half size, pixels.
  int markerSize = 3;
  // Colour indices: marker style 1, marker style 2 (the labels have colour role 1).
  int markerColor = 0;
  int secondMarkerColor = 4;
};

// Marker styles of a point: 0 none, 1 a dot, 2 a dot in the second colour, 3 a diagonal cross,
// 4 an upright cross.
inline constexpr int kMarkerStyles = 5;

}  // namespace engine

namespace shell {
class TDataWin;
}  // namespace shell

namespace engine {

// The control modes of an animated export.
inline constexpr int kAnimateNothing = 0;
inline constexpr int kAnimateVTurn = 1;
inline constexpr int kAnimateUTurn = 2;
inline constexpr int kAnimateSliders = 3;
inline constexpr int kAnimatePoints = 4;
// The most points an animation text lists.
inline constexpr int kMaxAnimatedPoints = 50;

struct AnimationControl {
  int mode = kAnimateNothing;
  // The sliders named by their symbols "#", "$", "@", "&", "%", "?" and the time "[T]" / "[TIME]".
  std::array<std::uint8_t, kSliderCount> symbols{};
  // The axis of a U-turn (a unit vector; zero when none).
  kernel::Point3 axis{0, 0, 0};
  std::vector<std::uint16_t> selected;
  // While an export runs: the values the frames change, to be put back at its end.
  std::array<Real, kSliderCount> savedSliders{};
  std::vector<Real> savedParameters;
  // The window's animating flag before the export set it.
  std::uint8_t savedAnimating = 0;
  bool saved = false;
};

class TDoUndoDlg;
class TToolDlg;
class TCTSDlg;
class TFuncDlg;
class TSlideDlg;

// Other > Colors > Fill mix modes: how the fills are laid over the picture on raster targets.
inline constexpr int kCmdFillOpaque = 901;
inline constexpr int kCmdFillNotXor = 902;
inline constexpr int kCmdFillXor = 903;
// Edit > Functions: the user-defined functions dialog.
inline constexpr int kCmdUserFunctions = 965;
// Other > Replay in slow motion.
inline constexpr int kCmdReplaySlowMotion = 1163;
// Other > Data > Zero: empties the data table.
inline constexpr int kCmdZeroData = 52;

// The six texts of the circle-and-arc dialog.
struct ArcDialogTexts {
  std::string centre;
  std::string point;   // circle through
  std::string radius;  // circle of a radius
  std::string first;   // arc starting at
  std::string second;  // arc ending at
  std::string angle;   // arc of an angular size
};

class TGeom10Win : public TGeom09Win, public DialogActions {
 public:
  TGeom10Win(platform::FrameWindow* parent, std::string_view title);
  ~TGeom10Win() override;

  LabelDisplay labelDisplay;

  // --- When the window offers a command (engine/command_needs.h) --------------------------------
  // The enabling table of the window's kind (none here: each kind gives its own) and what the
  // figure holds for its rows: the counts and every fact, or the counts and the facts asked (the
  // others left false).
  virtual std::span<const CommandEnabler> CommandEnablers() const { return {}; }
  FigureHoldings Holdings() const { return ReadHoldings(kEveryFact); }
  virtual FigureHoldings ReadHoldings(FactsAsked asked) const;

  // --- The line, circle, hypercycle and horocycle tables (engine/curve_tables.h) -----------------
  int FindLineThrough(int p, int q) const { return engine::FindLineThrough(tables(), p, q); }
  int FindCircle(int c, int p, Real angle) const { return engine::FindCircle(tables(), c, p, angle); }
  int FindEqualCircle(const Point2& centre, const Point2& onCircle) const {
    return engine::FindEqualCircle(tables(), model(), centre, onCircle);
  }
  int FindHypercycleThrough(int l, int p) const { return engine::FindHypercycleThrough(tables(), l, p); }
  int FindHorocycleThrough(int l, int p) const { return engine::FindHorocycleThrough(tables(), l, p); }
  bool AddPointToLine(int p, int i) { return engine::AddPointToLine(tables(), model(), dimension(), p, i); }
  bool AddPointToCircle(int p, int i) { return engine::AddPointToCircle(tables(), p, i); }
  bool AddPointToHypercycle(int p, int i) { return engine::AddPointToHypercycle(tables(), p, i); }
  bool AddPointToHorocycle(int p, int i) { return engine::AddPointToHorocycle(tables(), p, i); }
  // The triangle of the pending step's first three operands (see engine::StepTriangle).
  int StepTriangle(std::array<int, 3>& vertices, std::string& text, int& tag) {
    return engine::StepTriangle(tables(), *history().current, vertices, text, tag);
  }

  // Draws the marker and the label of point `point` (-1: of every point) that exists, lies in the
  // view and is visible, in the label font and the colour of role `colourRole` (the dragged
  // point's, drawn on its own, is where it is at rest, in the move colour). On the screen each
  // label's box is kept for the label hit test.
  void DrawLabels(view::FigurePainter& painter, int point, int colourRole = kLabelColorRole);
  // The pixels point i's marker and label cover on the screen, the label where it was last drawn
  // there (empty when neither is drawn).
  platform::Rect LabelBox(int i) const;
  // In the text mode a press on a label drags it: the label's offset from its point follows the
  // mouse until the button goes up. True when a label was hit.
  bool DragLabel(platform::PointI mouse);
  // While a drag paints its picture in layers: a point whose entry here equals labelLayerSkip is
  // left out of DrawLabels (empty: every point is drawn).
  std::span<const std::uint8_t> labelLayer;
  std::uint8_t labelLayerSkip = 1;

  // --- The cached pictures (picture_levels.cpp) -------------------------------------------------
  // The window keeps its picture in three off-screen levels, each with its state (preWin.bufferValid:
  // stale, kept in its bitmap, or only shown): the background (colour, background bitmap, axes,
  // grid, pasted pictures), the figure picture (the background with PaintFigure over it) and the
  // whole picture (the figure picture with PaintAll over it). A new or changed step clears the
  // figure picture (wing.pictureValid), a changed text the whole picture, a view change the
  // background; a level drawn for another view, size or colours counts as stale too, and so does
  // what lies over a stale level. In a hyperbolic window the background is stale at every paint.
  // The window's paint: the view follows the client size; a whole picture kept is copied onto dc.
  // A stale one is painted once, straight onto dc, over the highest level kept, and the levels
  // painted are marked shown. A level shown and asked for again is kept instead: the same picture
  // painted again, new texts over a figure shown, a new figure over a background shown; and so
  // is every level for a target a straight paint would not match (clipped, another size, not
  // raster, its state changed), the whole picture then copied onto it.
  void DrawFigure(platform::DC& dc);
  // When the client size changed: the view is fitted to it, the saved views dropped, the texts
  // rescaled (unless holdTextScale is set: it holds them over that one change, and is cleared),
  // the levels made anew and the figure redrawn.
  void RefreshView();
  // The background level, drawn and kept first when it is not kept (the drags paint over it).
  const platform::Bitmap& BackgroundPicture();
  // What each level draws over the one below it.
  virtual void PaintBackgroundPicture(platform::DC& dc);
  // What else the background level shows depends on (the spherical ball: the observer); a level
  // drawn for other values is stale. Nothing here.
  virtual std::array<kernel::Real, 3> BackgroundScene() const { return {}; }
  virtual void PaintFigure(view::FigurePainter& /*painter*/) {}
  virtual void PaintAll(view::FigurePainter& painter);
  void TextPictureChanged() override;
  // The picture of a bitmap copy or export: the cached whole picture, its stale levels drawn first.
  bool PaintToBitmap(platform::DC& dc) override;

  // --- Construction dialogs and the shared construction commands (construction_commands*.cpp) ----
  // The colour, thickness and style new lines and circles receive.
  LineAttributes lineAttributes;
  // Copies the current line attributes into operands first to first + 2 of the pending step.
  void SetStepAttributes(int first);
  // Runs the operation of a construction dialog's action kind; a positive code is shown as its
  // message. 1 when the operation succeeded, else 0.
  int DoDialogAction(int actionKind, DialogTexts& texts, int choice, int extra);
  // The construction dialogs of the window register themselves; their Undo buttons follow the
  // history.
  void AddConstructionDialog(TDoUndoDlg* dialog);
  void RemoveConstructionDialog(TDoUndoDlg* dialog);
  void RefreshConstructionDialogs();
  const std::vector<TDoUndoDlg*>& constructionDialogs() const { return constructionDialogs_; }
  void SetupMenuChecks(bool redraw) override;
  // The line attribute dialog, made on first use and shown beside the window.
  void ShowLineAttributes();
  TCTSDlg* lineAttributeDialog() { return attributeDialog_.get(); }
  // The panel of slider k (0 to 6), made on first use and shown; each existing panel sets its
  // scroll bar up again after a calibration.
  void ShowSliderDialog(int k);
  // The panel of slider k, made when it is first shown: the full panel here.
  virtual std::unique_ptr<TSlideDlg> MakeSliderDialog(int k);
  TSlideDlg* sliderDialog(int k) { return k >= 0 && k < kSliderCount ? sliderDialogs_[static_cast<std::size_t>(k)].get() : nullptr; }
  void SetupSliderDialogs();
  // The intersection dialog, null until first used.
  TDoUndoDlg* intersectionDialog() { return intersectionDialog_.get(); }

  // Line > Segments (the 3-D window has its own).
  virtual int NewSegments() { return NewSegmentLineRay(kSegmentKind); }
  // Segments, lines (116) or rays (117) between neighbours of a typed point list; the code of the
  // last pair handled (0 when every step was made), already shown.
  int NewSegmentLineRay(int kind);
  // The same with the list given: no question is asked and nothing is shown.
  int SegmentsLinesRays(int kind, std::string text);
  // Point > on Segment: a division point (kind 101) at the typed ratio of each segment typed as
  // its two points ("AB/CD"), its label shown. 0, or the code of the first pair that fails: 1, 2,
  // 122 (the same point twice), 135 (no segment through the two) or the step's.
  int NewDivisionPoints(std::string& points, const std::string& ratio);
  // Point > Special > centroids: mode 2 of the polygon, 0 of its vertices.
  int NewCentroidStep(int mode);
  int CentroidStep(int mode, std::string text);
  // A line typed as two of its points, or as "XX" or "YY" (the axes, lines -10 and -20, in the
  // Euclidean plane only): 0 with its index in line, else 1.
  int ParseLineText(std::string text, int& line) const;
  // Point > Intersection > Line-Line.
  virtual void ShowLineIntersectionDialog();
  // The dialog's action: LineIntersection, which shows where two lines already meet itself (-1).
  int DoLineIntersection(std::string& line1, std::string& line2) override;
  // The point where two typed lines meet (kind 103): 0 or the code; 148 for one line twice, 149
  // with the point in meeting when the lines meet only at a point they both list.
  int LineIntersection(std::string& line1, std::string& line2, int& meeting);
  // Whether two lines that both list point `common` meet at a second point where both are drawn;
  // the plane's lines never do.
  virtual bool LinesMeetAgain(int /*line1*/, int /*line2*/, int /*common*/) const { return false; }
  // Whether the intersection step would make a point where line records (or, in the Euclidean
  // plane, axes) line1 and line2 meet (the dialog offers two such lines).
  virtual bool LinesCross(int /*line1*/, int /*line2*/) const { return true; }
  // Whether the line-circle step on line record (or axis) `line` and circle record `circle` would
  // find a point that is not one of theirs already; where it would not, there is nothing to do.
  virtual bool LineCircleMeetsAnew(int /*line*/, int /*circle*/) const { return true; }
  // Whether that step would make a new point there (the Line-Circle dialog offers such a line).
  virtual bool LineCircleGivesPoint(int /*line*/, int /*circle*/) const { return true; }
  // Whether two circles meet at a point their construction did not put on both already.
  virtual bool CirclesMeetAnew(int /*circle1*/, int /*circle2*/) const { return true; }
  int DoParallelPerpendicular(std::string& line, std::string& point, int mode) override;
  int DoDrawAngle(std::string& points, std::string& value) override;
  int DoDivideCircles(std::string& circles, std::string& count) override;
  int DoRelabelOrSwap(std::string& t1, std::string& t2) override;
  // The right button on a point's label in text mode: asks the point's new label and relabels it
  // (kind 120). -1 when no label lies under the mouse, -2 when cancelled or left as it was, else 0
  // or the code, already shown.
  int RelabelPoint(platform::PointI mouse);
  // Point > Coordinates: a point at two typed coordinate expressions (kind 122).
  void ShowCoordinateDialog();
  TDoUndoDlg* coordinateDialog() const { return coordinateDialog_.get(); }
  int DoPointFromCoordinates(std::string& x, std::string& y) override;
  // The intersections of line l (or an axis) with circle c (kind 104) and of two circles (105).
  int NewLineCircleIntersection(int line, int circle);
  int NewCircleCircleIntersection(int circle1, int circle2);
  // Tangents from a point to circle `curve` (kind 135), or at a point listed on it (136); 0 or
  // the code, already shown. curveClass 0 names a circle.
  virtual int NewTangentStep(int curve, std::string pointText, int curveClass);
  // The common tangents of two circles (kind 137 only).
  virtual int NewCommonTangentStep(int circle1, int circle2, int flag, int kind);
  // The windows in space: the Soddy spheres of the four spheres chosen in the Soddy dialog's list
  // (0, or the message, not shown), and a point on the circle chosen in the point-on-circle
  // dialog's list at the typed angle (0 or the message, already shown). The plane has neither.
  virtual int ElementHook373(std::span<const int> /*rows*/) { return kMsgNothingToDo; }
  virtual int ElementHook377(int /*row*/, std::string /*text*/) { return kMsgNothingToDo; }
  // The arc through two typed points orthogonal to circle `circle` (kind 118); 0 or the code,
  // already shown.
  int NewOrthogonalArcStep(int circle, std::string text);
  // The intersections of a line, circle, hypercycle or horocycle with a hypercycle or horocycle,
  // by object index (kinds 171 to 177); a point the two already share alone is written into the
  // step and not made again. 0, 9 ("nothing to do") when the two meet only at points the
  // construction put on both already, or the executor's code (not shown).
  int NewLineHypercycleIntersection(int line, int hypercycle);
  int NewCircleHypercycleIntersection(int circle, int hypercycle);
  int NewHypercycleHypercycleIntersection(int hypercycle1, int hypercycle2);
  int NewHorocycleHorocycleIntersection(int horocycle1, int horocycle2);
  int NewLineHorocycleIntersection(int line, int horocycle);
  int NewCircleHorocycleIntersection(int circle, int horocycle);
  int NewHypercycleHorocycleIntersection(int horocycle, int hypercycle);
  int NewCurveIntersection(int kind, int first, int second);
  // Whether the step of kind 171 to 177 on objects first and second would find a point that is not
  // one of theirs already; where it would not, there is nothing to do.
  virtual bool CurvesMeetAnew(int /*kind*/, int /*first*/, int /*second*/) const { return true; }
  // Units > Triangle (type 0 AAA, 1 ASA, 2 SAS, 3 SSS, 4 HL): asks the three measures and makes the
  // triangle; its code, already shown (-1 when cancelled).
  int TriangleUnitCommand(int type);
  // The triangle of the step kind (50 to 53, 67) from the typed measures; 0 or the code.
  int NewTriangleUnitStep(int kind, const std::array<std::string, 3>& texts);
  // True when id is one of the Units > Triangle commands, which it then runs.
  bool TriangleUnitMenuCommand(int id);
  // A new free point at the place of point p (kind 121), for a slider: 1 when it was made; a full
  // point table or no free label shows "no more room" and makes nothing.
  int NewPointStep(int p) override;

  static constexpr int kSegmentKind = 111;

  // --- Filled regions (fill_regions.cpp) -----------------------------------------------------
  // The mix mode of the fills: kCmdFillOpaque, kCmdFillNotXor or kCmdFillXor.
  int fillMixMode = kCmdFillOpaque;
  // Every fill in list order under the mix mode (nothing while Hide color is on). Targets
  // without raster operations (printer pages, export files) get plain fills.
  void DrawFillsXor(view::FigurePainter& painter);
  // Whether the paint pass under way draws the fill (a drag paints in layers).
  virtual bool FillInPass(const kernel::FillRecord& /*record*/) const { return true; }
  // One fill: a polygon through its listed points, the inside of its circle, or the region of
  // its conic. A fill whose points or circle no longer exist, or whose conic cannot be built,
  // draws nothing.
  void DrawFill(view::FigurePainter& painter, const kernel::FillRecord& record);
  // The mix mode from its command: stored, checked in the menu, the figure marked changed and
  // the fills repainted; nothing when it is the mode already set.
  void SetFillMixMode(int id);
  // The inside of the fill's circle: the disc or, for an arc, its sector (in the hyperbolic
  // window about the circle's drawn centre).
  virtual void DrawGeometryModel(view::FigurePainter& painter, const kernel::FillRecord& record);

  // --- The data table (data_table_win.cpp) ----------------------------------------------------
  // The rows recorded while a slider moves, in recording order.
  std::vector<DataRow> dataRows;
  // A row of the first measurements' values, unless it equals a stored row, no measurement gives
  // a value, or the user has edited the data window's text; 1 when a row was added.
  int RecordDataRow() override;
  // The data window's text: the whole table (row kWholeListing), or the new last row appended.
  void ListingText(int row) override;
  // Other > Data > Zero: after the question, the table is emptied; 1 when it was.
  int CmZeroData();
  // The rows gone with the figure they were measured on (and an unedited listing of them).
  void FreeDataRows();
  // The measurements that give the columns.
  std::vector<DataColumnItem> DataTableColumns();
  // The data window, made hidden on first use with the field width a figure file gave.
  shell::TDataWin* dataWindow();
  // The data window's field width as a figure file gives it: taken at once when the window is
  // made, else when it is; a width narrower than the window's numbers is ignored.
  void TakeDataFieldWidth(int width);
  // The data window when it was made, else null.
  const shell::TDataWin* dataWindowIfMade() const { return dataWindow_; }
  // The data window's caption: "data" and the figure file's name.
  void UpdateDataCaption();

  // --- User-defined functions (func_dlg.cpp) --------------------------------------------------
  // Edit > Functions: the modeless dialog, made on first use.
  void ShowFunctionDialog();
  TFuncDlg* functionDialog() { return functionDialog_.get(); }
  // The dialog's list follows the window's functions (after a file is read or the figure cleared).
  void RefreshFunctionDialog();

  // --- Object lists and the table text (object_lists.cpp) -----------------------------------------
  // The faces and the curves and surfaces are listed by the window in space.
  enum class ListKind { kPoints, kLines, kCircles, kTable, kFaces, kSurfaces, kCount };
  // Other > Lists > Points, Lines, Circles: the objects as text in a companion text window.
  void CmListPoints();
  void CmListLines();
  void CmListCircles();
  // The companion text window of the list, made hidden on first use.
  shell::TTextWin* ListWindow(ListKind kind);
  // Whether the list window of the kind stands open on the screen.
  bool ListOpen(ListKind kind) const;
  // A list of the figure's objects as it stands: its text, its heading and the word that names
  // the list's file.
  struct ListContent {
    std::string text;
    std::string heading;
    int word = 0;
  };
  // The list of the kind (the points, lines and circles here; the layers in space add theirs);
  // none for a kind the window does not list from its figure.
  virtual std::optional<ListContent> ListOf(ListKind kind);
  // Every list the user has open (and has not edited) follows the figure, once a command changed
  // it; each is filled again where it stands, not brought to the front.
  void FollowFigure() override;
  // The lists' titles name the figure's file: when the window takes another name (Save As, a
  // file opened), every open list follows at once.
  void UpdateCaption(bool saving, std::string_view extraText = {}) override;
  // The history list of the command layers follows with them (nothing here).
  virtual void FollowHistoryList() {}
  // Text pasted into the table; shown in the table window and saved with the figure.
  std::string tableText;
  int AppendTableText(std::string_view text);
  void ShowTableText();
  // The clipboard's text as points (mode 0) or appended to the table text (1); 0 or a message.
  int PasteClipboardText(int mode);
  void CmTablePaste();
  // Other > Lists > Table > Clear: the table text goes; an open table window shows it empty.
  void CmTableClear();

  // --- Deleting lines and circles, pasting coordinates (deletion_paste_commands.cpp) ----------------
  // Edit > Delete > Line: the lines through neighbours of a typed point list, as steps of 13
  // (point, point, line) triples each. 0, or 1 when the list names fewer than two points.
  void CmDeleteLines();
  int DeleteLines(std::string text);
  std::vector<std::array<int, 3>> LinesToDelete(std::string text) const;
  void CmDeleteAllLines();
  // A step deleting circle `circle`; 0, or 2 when it does not exist.
  int NewCircleDeletionStep(int circle);
  // Point > Paste coordinates: a point for each pair of numbers of the clipboard's text.
  void CmPasteCoordinates();
  // Points from the numbers of a text, two (three in space) to a point; the last point's code.
  virtual int ImportPointsText(std::string_view text);
  // "[AB]" becomes "AB"; 2 (the text unchanged) when there is no closing bracket.
  static int StripBrackets(std::string& text);

  // --- Arc dialog, duplication and element lists (arc_copy_steps.cpp) -----------------------------
  // A circle through a point (mode 1), of a radius (2), an arc between two points (3) or of an
  // angle (4) about the named centre; 1 when a step was made, else 0 (the reason shown).
  int CmArcDialogOk(int mode, const ArcDialogTexts& texts, bool counterClockwise);
  // A copy of the listed points magnified by the factor (and turned at random with rotate); 0 or
  // the message shown.
  int NewListFactorStep(std::string listText, std::string factorText, bool rotate);
  // The circles (mode 0), the curves (1) or both (4), one text each, in the order the dialogs'
  // lists number them.
  std::vector<std::string> ElementTexts(int mode) const;
  const CircleRows& circleRows() const { return circleRows_; }
  // The rows of the circles (mode 0) as kept, valid until the figure's circles are listed again.
  kernel::PackedRowsView CircleListRows() const;
  // The rows a dialog's list of elements of the mode shows (the layers with lists of their own
  // replace them, and keep mode 0 as the circles).
  virtual std::vector<std::string> ElementRows(int mode) { return ElementTexts(mode); }
  // Shows them in the list kept by `rows`, filled again only when they changed; true when it was.
  bool ShowElementRows(platform::Dialog& dialog, shell::ListRows& rows, int mode);
  // The curve lists' entries (the layers that keep conic lists add them).
  virtual void AppendCurveTexts(std::vector<std::string>& /*lines*/) const {}

  // The pen (thickness, style, colour) of drawn lines or circles as one step (kind 160); the text
  // names them in the history. 0, or 1 for more objects than a step holds.
  int NewColorStep(bool lines, const std::string& text, const std::vector<int>& objects, int thickness, int style,
                   int colour);

  // --- Dialog openers, perpendicular bisectors, triangle centres (dialog_openers.cpp) -----------
  bool DialogOpenerCommand(int id);
  // The first line's two points and the first point off it; "XX" and the first point without a
  // line; empty texts without points.
  DialogTexts SuggestLineTexts() const;
  void ShowPerpendicularDialog(bool altitude);
  TDoUndoDlg* perpendicularDialog(bool altitude) const {
    return altitude ? altitudeDialog_.get() : perpendicularDialog_.get();
  }
  TDoUndoDlg* divideCirclesDialog() const { return divideCirclesDialog_.get(); }
  virtual void ShowDivideCirclesDialog();
  // Line > Perpendiculars > Perpendicular bisectors: for each typed segment its midpoint and the
  // perpendicular there.
  void CmPerpendicularBisectors();
  int PerpendicularBisectors(std::string text);
  // One step of the kind per typed triangle ("ABC/DEF"); the first failure's code.
  void TriangleCentreCommand(int kind, int stringId, int flag);
  int TriangleCentres(int kind, std::string text, int flag);
  int DoCircleChain(std::string& inner, std::string& radius, int count, int mode) override;

  // --- Curve lists, 3-D face and surface searches, centre and width (upper_hooks.cpp) -------------
  // The lengths of the window's four curve lists (list A, list B, the conics, list D); the layers
  // that keep such lists report them, this one has none.
  virtual std::array<int, 4> CountCurveLists() const { return {}; }
  // Where entry `index` of the running index over the four lists lies (see engine/curve_list_index.h).
  CurveListPlace LocateInCurveLists(int index) const { return engine::LocateInCurveLists(CountCurveLists(), index); }
  // The faces and curved objects of a 3-D figure (allocated by the 3-D window only).
  SolidTables& solid() { return stepEngine.solid; }
  const SolidTables& solid() const { return stepEngine.solid; }
  int FindSphereThrough(int centre, int p) const {
    return engine::FindSphereThrough(solid(), tables().last_point, centre, p);
  }
  int FindDiskRecord(int a, int b, int c) const { return engine::FindDiskRecord(solid(), tables().last_point, a, b, c); }
  int FindFaceByVertices(std::span<const std::uint16_t> list, int n) const {
    return engine::FindFaceByVertices(solid(), list, n);
  }
  int FindEqualFace(const kernel::FaceRecord& face, int lastFace) const {
    return engine::FindEqualFace(solid(), face, lastFace);
  }
  // Asks for a view centre and width ("CENWID", preset with the given centre and twice the
  // half-width). On OK each text is evaluated in turn; a text that does not evaluate returns its
  // message number (nothing changed). Otherwise the centre takes the first two values and the
  // half-width half the third: 0, or 14 when that half-width is below 1e-16 (stored all the same).
  // -1 when cancelled.
  int AskCentreWidth(kernel::Point2& centre, Real& halfWidth);
  // Evaluates the text of every measurement again and stores its state (engine::MeasurementState),
  // keeping whether the item shows its value alone; the figure is marked changed.
  void CheckTextItems();
  // The same without marking the figure changed (a figure just read).
  void RefreshTextItemStates();
  // The toolbar of the mouse modes, made on first use and shown: the 3-D window's ("TOOLS3") in
  // a window of space, the plane one ("TOOLS2") in the plane and sphere windows.
  void ShowToolbar();
  TToolDlg* toolbar() { return toolbar_.get(); }
  // The toolbar, the pen attributes and the slider panels belong to the window, not to the
  // figure: clearing the figure leaves them on the screen.
  bool OutlivesFigure(const platform::Dialog& dialog) const;
  // --- Panels and view in the figure files (file_panels.cpp) -------------------------------------
  // Where a figure file's flag bytes keep the open panels: one byte per slider panel 0 to 2 (1 for
  // shown) from firstSliderShown, one per panel 3 to 5 (1 for hidden) from firstSliderHidden, and
  // the toolbar's (1 for shown) at toolbarShown.
  struct PanelFlagPlaces {
    int firstSliderShown = 0;
    int firstSliderHidden = 0;
    int toolbarShown = 0;
  };
  bool SliderPanelShown(int k);
  // The toolbar is made and on the screen (not hidden by its close box).
  bool ToolbarShown() const;
  // Writes which panels are open now into a file's flag bytes.
  void StorePanelFlags(std::span<std::uint8_t> flags, const PanelFlagPlaces& at);
  // After a figure file is read: evaluates its measurement texts again (files of versions 50 to 55
  // kept stale states and count as changed once checked), closes the slider panels of the figure
  // before and, with openPanels, opens the panels and the toolbar the file's flags name.
  void RestoreFilePanels(std::int32_t fileVersion, std::span<const std::uint8_t> flags, const PanelFlagPlaces& at,
                         bool openPanels);
  // Shows the view a figure file stored (centre, half-width, half-height; 0 for a square view) when it
  // is a usable one: within the view limit and wider than 1e-12. False, nothing changed, otherwise.
  bool RestoreStoredView(Real cx, Real cy, Real hw, Real hh);
  // Whether a stored view is such a usable one.
  static bool UsableStoredView(Real cx, Real cy, Real hw, Real hh);
  // --- Point, common-perpendicular and angle dialogs (point_dialog_openers.cpp) ------------------
  // Point > on Segment, in Triangle (n = 1, 2; 3 in space), on Polygon, Line > Perpendiculars >
  // Common, Line > Angles > New angles: each dialog made on first use with texts from the figure
  // and shown again later with the texts typed last. True when id was one of them.
  bool PointDialogOpenerCommand(int id);
  void ShowRelativePointDialog(int n);
  void ShowPolygonPointDialog();
  void ShowCommonPerpendicularDialog();
  // The two lines the common-perpendicular dialog opens with: the first two lines of the figure;
  // false, no dialog, when it has fewer. Both texts may stay empty when no two lines will do.
  virtual bool SuggestCommonPerpendicularLines(std::string& first, std::string& second) const;
  void ShowNewAngleDialog();
  TDoUndoDlg* relativePointDialog(int n) const {
    return n >= 1 && n <= 3 ? relativePointDialogs_[static_cast<std::size_t>(n - 1)].get() : nullptr;
  }
  TDoUndoDlg* polygonPointDialog() const { return polygonPointDialog_.get(); }
  TDoUndoDlg* commonPerpendicularDialog() const { return commonPerpendicularDialog_.get(); }
  TDoUndoDlg* newAngleDialog() const { return newAngleDialog_.get(); }
  // A point on the typed polygon (kind 204): at a random place along it that can be dragged
  // (choice 1), or at the typed parameter (choice 2). 0 or the code.
  int DoPointOnPolygon(std::string& vertices, std::string& parameter, int choice) override;
  // --- Animation control of exports (animation_control.cpp) -------------------------------------
  // What changes from frame to frame of an animated export: the parsed animation text.
  AnimationControl animation;
  // Parses the export dialog's animation text, upper-casing it in place first: the control mode.
  int SetAnimationControl(std::string& parameterText) override;
  // The listed points whose parameters run from 0 to 1 over the frames: 4 when at least one
  // exists, else 0.
  virtual int ParsePointSelection(std::string text);
  void PrepareExportFrame(const view::ExportFrame& frame) override;
  void FinishExport(view::ExportKind kind) override;

  // --- Replay in slow motion (slow_replay.cpp) -------------------------------------------------
  // Other > Replay in slow motion: the figure is built again one step at a time, the picture shown
  // after each step until space (next), Z (back one step) or Q (the rest unseen); then its fills
  // one at a time. The figure is complete afterwards.
  void CmReplaySlowMotion();
  // Waits for space (32), Q (81; an accelerator key or the window closing count as Q) or, with
  // allowBack, Z (90); that code.
  int WaitReplayKey(bool allowBack);
  // Set while the slow replay runs: the paint passes leave out fills, tracings, conics and
  // markings; the one fill of the fill phase (its index, -1 none) is drawn instead.
  std::uint8_t slowReplay = 0;
  int slowReplayFill = -1;

  // The history one line a step: its number padded with zeros to the width the last step's
  // number needs, ": " and its description (with " [save labels]" after a transformation that
  // keeps labels), appended to out while out is shorter than capacity. The steps of a starting
  // figure are walked but not listed. The history is replayed to describe each step. The number of
  // steps walked.
  int HistoryText(std::string& out, std::size_t capacity);

  // --- Temporary tracing and the vector sum (temporary_tracing.cpp) ----------------------------
  // The points whose positions leave dots while the figure moves (at most 20), and the dots,
  // oldest first. Not part of the figure, never saved.
  std::vector<std::int16_t> trailPoints;
  std::vector<Point2> trail;
  // The traced point of each dot.
  std::vector<std::int16_t> trailOwners;
  // Anim > Temporary tracing: asks for the traced points; the trail starts afresh.
  void CmTemporaryTracing();
  // Keeps the traced points of the typed labels that exist (at most 20, in order).
  void SetTrailPoints(std::string text);
  // After each move of the figure: a dot for each traced point that exists, lies in the view and
  // is seen by the observer.
  void RecordTrailSample() override;
  void FreeTrail() override {
    trail.clear();
    trailOwners.clear();
  }
  // The trail is of points that exist: after the history changed, the dots of the traced points
  // that no longer exist go.
  void DropTrailOfVanishedPoints() override;
  // The dots of the trail, in the marker colour and size.
  void DrawMarkList(view::FigurePainter& painter);
  // Line > Vector sum: asks for the vectors ("AB CD; E") and adds their sum at the base vertex,
  // as a step; 0, -1 when cancelled, or the message shown.
  int CmVectorSum();
  int VectorSum(const std::string& text);
  // Two comma-separated expressions (three in the 3-D window) into a vector: 0, 6 without the
  // commas, or the first evaluation's error.
  int ParseVectorText(const std::string& text, Point3& out);

 protected:
  // One flag a dot: set for the dots of the traced points that no longer exist. Empty when none is
  // gone, or when the trail was set from outside and the points of its dots are not known.
  std::vector<std::uint8_t> VanishedTrailDots() const;
  bool OnCommand(int id) override;
  // The one enabler of the figure windows (shared_command_enablers.cpp): the row of the kind's
  // table first, then the kind's rules on the window's own state; the rules of the layers below
  // (files, view, texts) for a command that neither has.
  void EnableCommand(platform::CommandState& state) final;
  // The command's state by its row of the kind's table; false when the table has none for it.
  bool EnableByTable(platform::CommandState& state);
  // The rules that wait on the window rather than the figure (the clipboard's text, the table's
  // text, data rows, check marks, windows open): run after the table; true when the command is
  // settled. A kind adds its own and hands the other commands on to its base's.
  virtual bool EnableByWindowState(platform::CommandState& state);
  void Paint(platform::DC& dc) override { DrawFigure(dc); }
  // The list window of the kind shown with the list, titled by its heading and the figure file's
  // name in brackets, and the file name word + ".txt"; not modified.
  void ShowList(ListKind kind, const ListContent& list);
  void OnDestroy() override;

 private:
  // The view, size and colours a background was drawn for.
  struct BackgroundKey {
    std::array<kernel::Real, 4> box{};
    int width = 0;
    int height = 0;
    std::array<std::uint16_t, shell::kColorRoleCount> roles{};
    kernel::ColorArray colors{};
    std::array<kernel::Real, 3> scene{};
    // Per picture tied to an object: whether the object exists, and where it stands.
    std::vector<std::array<kernel::Real, 3>> tiedPictures{};
    bool operator==(const BackgroundKey&) const = default;
  };
  BackgroundKey CurrentBackgroundKey() const;
  BackgroundKey backgroundKey_;
  // The rows of the lists of circles, kept between the lists' refreshes (ElementTexts).
  mutable CircleRows circleRows_;
  // Makes the three levels anew when their size is not the client size.
  void EnsurePictureLevels();
  // Whether the background level would show another picture now.
  bool BackgroundChanged() const;
  // Marks stale what the figure flag, the background key and the size of the levels make stale,
  // and what lies over a stale level.
  void NoteStaleLevels();
  // The stale picture painted straight onto dc over the highest level kept.
  void PaintStraight(platform::DC& dc);
  // Draws and keeps every level that is not kept.
  void KeepLevels();
  // Runs the pending step as a new step; a result of -1 or -2 (the step stands) counts as 0.
  int RunBuiltStep();
  std::vector<TDoUndoDlg*> constructionDialogs_;
  std::array<std::unique_ptr<TDoUndoDlg>, 3> relativePointDialogs_;
  std::unique_ptr<TDoUndoDlg> polygonPointDialog_;
  std::unique_ptr<TDoUndoDlg> commonPerpendicularDialog_;
  std::unique_ptr<TDoUndoDlg> newAngleDialog_;
  std::unique_ptr<TDoUndoDlg> intersectionDialog_;
  std::unique_ptr<TDoUndoDlg> coordinateDialog_;
  std::unique_ptr<TCTSDlg> attributeDialog_;
  std::unique_ptr<TFuncDlg> functionDialog_;
  std::unique_ptr<TToolDlg> toolbar_;
  shell::TDataWin* dataWindow_ = nullptr;
  int dataFieldWidthFromFile_ = 0;
  // The conic regions of the fills (fill_regions.cpp).
  void FillConicFociEcc(view::FigurePainter& painter, const kernel::FillRecord& record);
  void FillConicFocusDirectrix(view::FigurePainter& painter, const kernel::FillRecord& record);
  void FillFivePointConic(view::FigurePainter& painter, const kernel::FillRecord& record);
  void FillEquationConic(view::FigurePainter& painter, const kernel::FillRecord& record);
  void FillCentralConic(view::FigurePainter& painter, const kernel::FillRecord& record,
                        const std::array<kernel::Point2, 3>& shape, bool ellipse);
  void FillConicByCoefficients(view::FigurePainter& painter, const kernel::FillRecord& record,
                               const std::array<Real, 6>& coefficients);
  void FillOutline(view::FigurePainter& painter, const kernel::FillRecord& record,
                   std::span<const kernel::Point2> points);
  std::array<std::unique_ptr<TSlideDlg>, kSliderCount> sliderDialogs_;

  std::unique_ptr<TDoUndoDlg> perpendicularDialog_;
  std::unique_ptr<TDoUndoDlg> altitudeDialog_;
  std::unique_ptr<TDoUndoDlg> divideCirclesDialog_;
  std::array<shell::TTextWin*, static_cast<std::size_t>(ListKind::kCount)> listWindows_{};
  // The file name the open lists' titles show.
  std::string listsFileName_;
  // Numbers of the lists: the window's decimals, no padding.
  std::string ListNumber(Real x) const;
  // Commands of the object lists, deletions and pasting.
  bool ObjectCommand(int id);

  // The fonts of a labelling pass and their measures: the size of each letter (with its primes)
  // is measured once a pass.
  struct LabelFonts {
    static constexpr int kLetterSlots = 3 * 26;
    view::TextStyle font;
    view::TextStyle subscript;
    int height = 0;
    int subscriptWidth = 0;
    bool keepBoxes = false;
    std::array<std::optional<platform::SizeI>, kLetterSlots> letterSizes{};
    // The serial of the fonts for the labels' stamps; 0 where the target sets texts itself, or
    // where the pass draws in another colour than the labels'.
    std::uint32_t stampFonts = 0;
    // The marker of each point style, kept from one point to the next.
    std::array<view::MarkerStamp, kMarkerStyles> markers{};
  };
  void DrawPointLabel(view::FigurePainter& painter, int i, LabelFonts& fonts);
  // The label's letter and subscript placed by its offset from the point's pixel: from the label's
  // stamp where it serves, else drawn as texts, which make the stamp anew. Without `draw`, the
  // label is measured and its box kept, and nothing is drawn.
  void DrawLabelText(view::FigurePainter& painter, int i, platform::PointI pixel, LabelFonts& fonts, bool draw = true);
  PointLabelStamps labelStamps_;
};

}  // namespace engine
