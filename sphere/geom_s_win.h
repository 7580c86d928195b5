#pragma once
// The sphere layer: a figure drawn on the unit sphere seen from a movable observer. Points are
// unit vectors; lines are great-circle segments or whole great circles and circles are circles of
// the sphere about a pole, each with its frame (engine/sphere_frames.h). The ball is filled and
// outlined by its horizon; the parts of lines and circles behind it are left out, dotted or drawn
// as the display mode says.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/sphere_primitives.h"
#include "kernel/ball_horizon.h"
#include "kernel/frame_projection.h"
#include "plane/fill_dlg.h"
#include "plane/measuring_terms.h"
#include "plane/moving_objects.h"
#include "solidview/geom_q_win.h"
#include "sphere/arc_sample_memo.h"
#include "sphere/arc_trig_memo.h"
#include "sphere/ball_fill_work.h"
#include "sphere/ball_images_by_construction.h"
#include "sphere/command_enablers.h"
#include "sphere/sphere_figure_file.h"
#include "sphere/sphere_settings.h"

namespace sphere {

// The colour roles of the ball and of its outline (kept with the window's colours; the outline
// itself is drawn as DrawBall says).
inline constexpr int kBallColorRole = 11;
inline constexpr int kBallOutlineRole = 14;
// What the ball is drawn on: the window's background (the screen, a bitmap, a metafile with the
// background), a blank page (the vector exports, a metafile without it), or a PiCTeX picture.
enum class BallGround { kBackground, kBlankPage, kPiCTeX };
// View > Restore (Ctrl+W).
inline constexpr int kCmdRestoreView = 764;
// NewPointAtMouse answers a point already under the mouse with its index plus this.
inline constexpr int kPointUnderMouse = 1000;

class TGeomSWin : public solidview::TGeomQWin {
 public:
  // A macro window (macroWindow set) reads and writes no settings and opens no file.
  TGeomSWin(platform::FrameWindow* parent, std::string_view title, bool macro = false);

  // The ball's table (sphere/command_enablers.h).
  std::span<const engine::CommandEnabler> CommandEnablers() const override { return kBallCommandEnablers; }

  // The horizon of the ball as the observer sees it, and the half width of the view fitted to the
  // ball when the window was set up or a figure was read (the reference of the arcs' step counts).
  kernel::HorizonFrame horizon;
  kernel::Real initialHalfWidth = 0;

  // The view from the observer, then the horizon; an observer that does not stand outside the
  // ball keeps the last horizon.
  bool ComputeViewFromObserver() override;
  // Display mode 2 shows every point; a point inside the ball is hidden; a point of the sphere
  // is visible when it faces the observer.
  bool IsVisible(const kernel::Point3& p) const override;
  // The ball hides what lies behind it or inside it (the axes in space from the origin): the
  // hidden-point test of the segments drawn in space is the ball's own.
  bool IsPointVisible(const kernel::Point3& p) const override { return IsVisible(p); }
  // Every point's visibility flag (drawn label and marker): all in display mode 2, all in mode 1
  // when labels show in the dotted mode, else the points that face the observer.
  void ComputePointVisibility();
  // View > Restore: the box, view centre and observer of a new window, the view fitted again.
  // The temporary trace is dropped with the view it was seen in, as by a turn, zoom or shift.
  void RestoreView() override;
  void SquareViewChanged() override { FreeTrail(); }
  void ViewExtentsChanged() override { FreeTrail(); }
  // The ball's hidden-point test needs no face outlines.
  void RefreshSight() override {}
  // File > New: an empty figure seen as in a new window.
  void NewFigure() override;

  // The settings this window keeps, from its state, and back.
  SphereSettings CollectSettings() const;
  void ApplySettings(const SphereSettings& settings);

  // --- The spherical figure file (sphere_figure_io.cpp) -------------------------------------
  // Writes the figure as a ".kvs" file; reads one whole before the figure is replaced by it, then
  // replays its history (which builds the lines and circles) and shows the ball from the file's
  // observer in the view it was saved in.
  bool WriteData() override;
  int ReadData() override;
  // Clearing the figure keeps the file's settings of the layers that keep none of their own.
  void ClearFigure() override;
  SphereFigureFile CollectFigureFile();
  void TakeFigureFile(SphereFigureFile& file);
  // What the last file read carried beyond the window's own state, written back as it was.
  SphereFigureFile fileData;

  // Kind 121 on the ball: a free point at the position waiting after the last point.
  int DoMovablePoint(std::string* out) override;

  // --- Points on the ball (ball_points.cpp) -----------------------------------------------------
  // The taxicab distance within which the mouse finds a point, line or circle.
  kernel::Real pickDistance = engine::kSpherePickDistance;
  // Adds a point through the step engine and keeps its pixel for the mouse's hit tests: every
  // construction adds its points here. The engine's result (-1 when the point table is full).
  int AddPoint3D(const kernel::Point3& p, std::uint16_t tag, std::int16_t label);
  // The new points of kinds 101 and 201: at the fraction t of the great-circle arc from A to B (at
  // A when the arc has no pole); of kinds 102 and 202: B turned about the pole by the angle. Each
  // gets the tag A and B share (or none) and is listed on its segment (in order along it) or its
  // circle. 0; 4 when the point table is full; 9 when the segment or circle refuses the point.
  using engine::StepExecutors::PlacePointOnCircle;
  using engine::StepExecutors::PlacePointOnSegment;
  int PlacePointOnSegment(int a, int b, int segment, const kernel::Real& t, std::uint16_t planeTag) override;
  int PlacePointOnCircle(int centre, int b, int circle, const kernel::Real& radians, std::uint16_t planeTag) override;
  // A bound point dragged towards q: put on the nearest point of its segment (circle) and given
  // the parameter its step places it by (the fraction of the arc length, of the arc angle).
  // Nothing when enable is false, or when the nearest point is off the drawn part or there is none.
  void SnapPointToSide(int point, int segment, const kernel::Point3& q, bool enable);
  void SnapPointToCircle(int point, int circle, const kernel::Point3& q, bool enable);
  // The first point within the taxicab tolerance of the ball point under the mouse; -1 when none
  // or when the mouse misses the ball.
  int PointAtMouse(platform::PointI mouse, kernel::Real tolerance) const override;
  // The right button's new point: kPointUnderMouse + the index of a point already under the mouse
  // (within the pick distance); 116 when no label is free, 4 when the point table is full; else a
  // point on the lines and circles there (PlaceClickedPoint) or a free point (kind 121) and 0, or
  // the code of a step that could not be made and was not yet shown. 0 when the mouse misses.
  int NewPointAtMouse(platform::PointI mouse);
  // A point where the ball was clicked at q, tied to what passes near: the intersection of two
  // lines, else of two circles, else of a line and a circle, else a movable point on the one line
  // (kind 201) or circle (kind 202) at the clicked place. The creator's or step's code (shown is
  // set when the creator showed it already); -1 when nothing passes near.
  int PlaceClickedPoint(const kernel::Point3& q, bool* shown = nullptr);
  // Line > Segments: segments (kind 111) between neighbours of a typed list; no lines or rays.
  int NewSegments() override;
  // Point > on Segment: division points (kind 101) of segments of the ball.
  int DoRelativePoint(int which, std::string& points, std::string& ratio, std::string& second,
                      std::string& third) override;

  // --- Measurements on the ball (ball_measures.cpp) --------------------------------------------
  // Other > Negative angles and CCL angles.
  plane::AngleOptions angleOptions;
  // The measuring terms of an expression measured on the ball, then unary minus marked; 0 or the
  // code of the term that failed.
  int CompileHook116(engine::ExprTokenArray& tokens) override;

  // --- Triangles from data (ball_triangles.cpp) -------------------------------------------------
  // Units > Triangle on the ball: the vertices after the last point, from the current step's three
  // numbers (AAA degrees; SAS side, angle, side and SSS sides in radians). A new triangle starts
  // about the observer's direction, a replayed one keeps its second vertex and the direction to its
  // first. 0; 4 when the point table has no room; 6 when no such triangle exists.
  int SolveTriangleAAASpherical() override;
  int SolveTriangleSASSpherical(bool quadrilateral) override;
  int SolveTriangleSSSSpherical() override;

  // --- Transformations on the ball (ball_transforms.cpp) ---------------------------------------
  // Transf > Rotate and Dilate (kind 146): about a point, angular distances multiplied by the
  // factor; Transf > Mirror (kind 147): the reflection in the great circle through two points.
  int DoTransform146(std::string* out) override;
  int DoTransform147(std::string* out) override;
  // A new transformation keeps the pen its images take (Transf > Attribute copy).
  void KeepWindowSettings(kernel::ConstructionRecord& step) override;

  // --- Random figures, regular polygons and rings of circles (ball_random_figures.cpp,
  // ball_regular_polygons.cpp, ball_circle_rings.cpp) -------------------------------------------
  // The Units figures drawn about the observer's direction: random values only while the step is
  // new, the points kept where they stand on every later execution.
  int DoRandomCircle(std::string* out) override;
  int DoRandomTriangle(std::string* out) override;
  int DoRandomRightTriangle(std::string* out) override;
  int DoKind62(std::string* out) override;
  int DoUnitSegment(std::string* out) override;
  int DoRandomKite(std::string* out) override;
  int DoRandomIsoscelesTriangle(std::string* out) override;
  int DoRandomRhombus(std::string* out) override;
  // Kind 55: the regular polygon of a typed side or interior angle at a random place; kind 149:
  // the regular polygon erected on a side AB; kind 170: the polar triangle of a triangle.
  int DoRegularPolygon(std::string* out) override;
  int DoKind149(std::string* out) override;
  int DoPolarTriangle(std::string* out) override;
  // Kind 169: a chain, ring or ring of congruent circles about a central circle.
  int DoKind169(std::string* out) override;

  // --- Tessellations by the triangle groups (ball_tessellation.cpp) ----------------------------
  // Kind 31, the figure's first step: the vertices of the family's tessellation (operand 0: 0 the
  // dihedral group of order operand 3, 1 to 3 (2,3,3), (2,3,4), (2,3,5)) named A, B, C... in order,
  // its mirrors as whole great circles and, when the step is new, every second triangle filled in
  // the fill colour. Every execution lays the mirrors over the points as they stand. 0; 17 for a
  // dihedral order outside 2 to 25 and 6 for a step after others, with nothing built.
  int DoSphericalTessellation(std::string* out) override;

  // --- Rays, perpendiculars and triangle centres on the ball (ball_rays.cpp, ball_centres.cpp) --
  // The whole great circle from P turned from the direction of Q by radians (counter-clockwise
  // about P seen from outside), through a new point at arccos 0.352 from P with the tag, drawn with
  // the pen. False, nothing added, when P and Q are equal or antipodal.
  bool AddGreatCircleAtAngle(int p, int q, kernel::Real radians, int tag, const kernel::LinePen& pen);
  int DoAngleBisector(std::string* out) override;
  int DoAngle(std::string* out) override;
  int DoPerpendicularParallel(std::string* out) override;
  int DoIncenter(std::string* out) override;
  int DoCentroid(std::string* out) override;
  int DoCircumcenter(std::string* out) override;
  int DoCircumcenter131(std::string* out) override;
  int DoOrthocenter(std::string* out) override;
  int DoIncenter132(std::string* out) override;
  int DoExcenter(std::string* out) override;
  // Line > Angles > Bisect old: the bisectors of the angles of a typed list, three points each
  // (ball_angle_commands.cpp). 0, or the code of the first that fails; -1 when cancelled.
  int CmBisectAngles();
  int BisectAngles(std::string text);

  // --- Tangents and touching circles (ball_tangents.cpp, ball_touching_circles.cpp) ------------
  // Kind 135: the tangent arcs from a point outside a circle to their points of contact; kind 136:
  // the tangent great circle at a point listed on a circle; kind 137: two common tangent arcs of two
  // circles, which ones the step's flag says. The points of contact are listed on their circles.
  int DoTangentToCircle(std::string* out) override;
  int DoTangentToCircle2(std::string* out) override;
  int DoCommonTangents(std::string* out) override;
  // Kind 133: the circles about the vertices of a triangle, each touching the other two where the
  // incircle touches the sides, and with operand 3 above 0 the circles touching all three (kind
  // 127 on the same step). Kind 127: the two circles touching three pairwise touching circles, each
  // as its centre and three points of contact; a circle already drawn is left out at the first
  // execution, and every later one adds as many points and circles as the first did.
  int DoTangentCircles(std::string* out) override;
  int DoKind127(std::string* out) override;

  // --- Circles, arcs and their intersections (ball_circle_steps.cpp, ball_intersections.cpp) ---
  // Kind 92: the circle about a centre at a typed spherical radius (radians) and its defining point
  // at the step's angle k / 10000 of a turn from the centre's reference direction. Kind 93: the
  // arc about a centre from a first point to a second at the same distance, turning the signed
  // angle between them (counter-clockwise when the step's flag says so). Kind 94: the arc about a
  // centre from a point through a typed angle (degrees) and its end point.
  int DoCircleCenterRadius(std::string* out) override;
  int DoArcCenter(std::string* out) override;
  int DoArcCenter2(std::string* out) override;
  // Kinds 103 to 105: where two lines, a line and a circle, or two circles meet. Each step accounts
  // for two points: a point where both drawn parts pass, other than the point the step names as
  // already common, is added and listed on both objects; any other a placeholder.
  int DoIntersection103(std::string* out) override;
  // Two great circles that list a common point meet again at its antipode.
  bool LinesMeetAgain(int line1, int line2, int common) const override;
  bool LinesCross(int line1, int line2) const override;
  int DoLineCircleIntersection(std::string* out) override;
  int DoCircleCircleIntersection(std::string* out) override;

  // --- The mouse on the ball (ball_mouse.cpp) ---------------------------------------------------
  // The axis rotation mode turns about; the origin (nothing turns) until the right button chooses.
  kernel::Point3 rotationCenter{0, 0, 0};
  // Set for the whole of a vertex drag: the construction dialogs do not refresh their lists.
  std::uint8_t dragging = 0;
  // Set by windows whose figure moves as one: a vertex drag turns every point.
  std::uint8_t wholeFigure = 0;
  // The dragged point's label shows while it is dragged.
  std::uint8_t dragLabel = 1;
  // While a drag paints its picture in two layers: the layer the paint passes draw, and what moves
  // (ball_drag_layers.cpp). A fill moves with a point it lists, a text or picture with its point,
  // and the measured and evaluated texts with anything.
  plane::DrawLayer drawLayer = plane::DrawLayer::kAll;
  plane::MovingObjects moving;
  bool FillInPass(const kernel::FillRecord& record) const override;
  bool TextInPass(const view::TextList& list, const view::TextItem& item) const override;
  bool PictureInPass(const view::PictureItem& item) const override {
    return plane::LayerDraws(drawLayer, moving.points, item.tie);
  }
  // What a drag of the points `moved` moves: the points, what the steps at `positions` make, and
  // the whole figure when a fill moves (the fills lie under every line and circle).
  void MarkMovingObjects(std::span<const int> positions, std::span<const std::uint16_t> moved);
  // The press that starts a drag of the points `moved`: the steps each move runs again found
  // (FindDragSteps) and what they move marked, as MarkMovingObjects marks it.
  engine::DragSteps PressDrag(std::span<const std::uint16_t> moved);
  // The whole figure marked as moving when a fill moves with what is marked (the fills lie under
  // every line and circle).
  void MarkMovingFills();
  // Segments, Lines and Circles: a rubber band from the point pressed; on release over another point
  // a segment (kind 111), line (116) or circle (91) step, or the deletion of the one already there
  // when deletion by redrawing is on. A circle released on the bare ball first makes a point there.
  void DragSegmentOrCircle(platform::PointI mouse);
  // Drag vertices: a free point follows the mouse over the ball, a bound point slides on its arc or
  // circle, a member of a rigid figure turns the figure by the great-circle rotation carrying the
  // point pressed to the mouse; everything built on them follows.
  void DragVertices(platform::PointI mouse);
  // Rotation: the point pressed (with its rigid figure) turns about the rotation centre.
  void DragRotation(platform::PointI mouse);
  // The rotation centre: the point under the mouse, else the ball point there.
  void SetRotationCenter(platform::PointI mouse);
  // The point under the mouse (on the ball, not by pixel) hides its shown label, or shows its hidden
  // one at the next of the five positions. False when no point is there.
  bool CycleLabelPosition(platform::PointI mouse);
  // While the fill dialog is shown with its "mouse" box ticked, a left press appends the label of
  // the point under the mouse to the dialog's polygon field (when the field's 250 characters hold
  // it) and starts no drag.
  void PickPointIntoDialog(platform::PointI mouse) override;
  void RefreshDialogLists() override;

  // --- Filled regions on the ball (ball_fills.cpp) ---------------------------------------------
  // Edit > Highlights > Fill regions: the fill dialog, made on first use, its lists rebuilt.
  void ShowFillDialog();
  plane::TFillDlg* fillDialog() { return fillDialog_.get(); }
  // The open fill dialog's lists follow the figure (during a block, at its notice).
  void FillListChanged() override;
  void FollowFigure() override;

  // The ball filled with its colour and outlined by its horizon. Over the background the rim is
  // where the ball's colour meets the background's, as on the screen; on a blank page, where a
  // ball of the page's colour would not show, the rim is drawn in the frame colour; PiCTeX, which
  // has no fills, gets the rim alone as one circle. A ball of the background's colour, which the
  // screen does not show, has no rim in any picture.
  void DrawBall(view::FigurePainter& painter, BallGround ground);
  // The lines and the circles.
  void DrawLines(view::FigurePainter& painter);
  void DrawCircles(view::FigurePainter& painter);
  // The arc M + U cos t + V sin t of a line or circle of the sphere, drawn as DrawArc draws it
  // (ball_arcs.cpp). With quick set (a raster device), where the display mode leaves the hidden
  // parts out, a point surely behind the ball is neither projected nor tested.
  void DrawSideArc(view::FigurePainter& painter, const kernel::Point3& M, const kernel::Point3& U,
                   const kernel::Point3& V, kernel::Real t0, kernel::Real t1, int n, const view::LinePen& pen,
                   bool quick);
  // Point > Triangle is grey below three points.
  void UpdateMenu() override;

 protected:
  void SetupWindow() override;
  // Set-up runs before the window has its own size: a new window's view is fitted to the ball
  // again at each new size until the window is first painted, and so is the reference of the
  // arcs' step counts (also for a figure read meanwhile, which keeps its view); later sizes keep
  // both.
  void OnSize(int width, int height) override;
  void OnDestroy() override;
  bool OnCommand(int id) override;
  // The ball's rules on the window's own state, after its table: the check marks.
  bool EnableByWindowState(platform::CommandState& state) override;
  void SetupMenuChecks(bool redraw) override;

  // The ball is the background level (kept while observer, view and colours stay), the axes in
  // space, lines, circles and the temporary trace the figure level, the texts, labels and pasted
  // pictures the whole picture.
  void PaintBackgroundPicture(platform::DC& dc) override;
  std::array<kernel::Real, 3> BackgroundScene() const override;
  void PaintFigure(view::FigurePainter& painter) override;
  // A tracing of the whole figure repeats its lines and circles (and labels) at each step.
  void DrawTracedFigure(view::FigurePainter& painter, bool labels) override;
  // The texts, the labels, then the pasted pictures over everything.
  void PaintAll(view::FigurePainter& painter) override;
  bool PicturesOverFigure() const override { return true; }
  void Paint(platform::DC& dc) override;
  bool PaintToBitmap(platform::DC& dc) override;
  bool PaintPicture(platform::DC& dc) override;
  bool ExportPicture(view::FigurePainter& painter, const view::ExportFrame& exportFrame) override;
  void OnMouseDown(const platform::MouseEvent& e) override;

  // The part of a fill's spherical polygon, or of its circle's sector or cap, that faces the
  // observer, closed along the horizon where the boundary passes behind the ball, in the fill's
  // colour and pattern. False when a point or the circle does not exist or nothing is seen.
  bool FillFaceSphere(view::FigurePainter& painter, const kernel::FillRecord& face) override;
  bool FillCircleRegion(view::FigurePainter& painter, const kernel::FillRecord& fill) override;

 private:
  bool fitUntilPainted_ = false;
  bool FillBallRegion(view::FigurePainter& painter, const kernel::BallRegion& region, const kernel::FillRecord& fill);
  std::unique_ptr<plane::TFillDlg> fillDialog_;
  BallFillWork fillWork_;
  // The samples of the arc DrawSideArc draws, and those of the arcs a drag moves.
  ArcSamples sideArc_;
  ArcSampleMemo arcMemo_;
  ArcTrigMemo arcTrig_;
  // The cosines and sines of the angles an arc is sampled at, kept when a point needs them.
  std::vector<kernel::Real> walkCosines_;
  std::vector<kernel::Real> walkSines_;
  // The sides of the horizon they lie on and their view points.
  std::vector<std::int8_t> walkSides_;
  kernel::FrameViewPoints walkView_;
  // The samples of an arc as DrawSideArc draws it, as view points or as pixels, into out (empty
  // when called); none when it is wholly behind the ball.
  void SampleSideArc(const kernel::Point3& M, const kernel::Point3& U, const kernel::Point3& V, kernel::Real t0,
                     kernel::Real t1, int n, bool pixels, ArcSamples& out);

  bool RestoreSavedView();
  // The half width of the view fitted to the ball at the window's size, from the observer; the
  // view itself stays.
  kernel::Real FittedHalfWidth() const;
  // The panels, the toolbar and the macro's points the file asks for, once its figure has run.
  void AfterFileLoaded(const SphereFigureFile& file);

  // The images of a transformation's moved coordinates: points (merged with existing ones as the
  // step asks), the lines and circles through them, whose images map gives; the step's table ends
  // kept; the images of the points of the list chosen (as typed) that are gone keep their slots.
  // 0 or 4.
  int MakeBallImages(const std::vector<kernel::Point3>& moved, const plane::BallMap& map, const std::string& chosen);
  // What the turns and reflections keep from run to run to know the images their construction
  // makes.
  BallImagesMemory ballImages_;
  // The places a turn or a reflection moves the chosen points to, kept for the next run's.
  std::vector<kernel::Point3> ballMoved_;

  // The drag loop of vertex drags and rotations: `move` sees every mouse message's ball point and
  // whether the mouse left the press pixel, and answers whether points moved; then the steps
  // downstream of `moved` run again (every step when everything is set) and the picture follows.
  void RunBallDrag(platform::PointI press, int point, std::span<const std::uint16_t> moved, bool everything,
                   const std::function<bool(const kernel::Point3&, bool)>& move);
  // The points of rigid figure `tag` (positive).
  std::vector<std::uint16_t> PointsTagged(int tag) const;

  // The settings of a window as it was constructed.
  SphereSettings fresh_;
  // Adds p with the tag points a and b share and lists it through list(new index): 0, 4 when the
  // point table is full, 9 when the list refuses it.
  template <class ListFn>
  int AddListedPoint(const kernel::Point3& p, int a, int b, ListFn list);
};

}  // namespace sphere
