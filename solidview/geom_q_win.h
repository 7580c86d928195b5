#pragma once
// The 3-D viewing layer: observer, rotation and display commands, hidden lines, the scene passes
// and faces in painter's order, the ray-traced display, the model box, and the 3-D figure update.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/windows/do_undo_dlg.h"
#include "kernel/index_heap_sort.h"
#include "solid/edge_list.h"
#include "solid/geom_ps_win.h"
#include "solidview/arc_samples.h"
#include "solidview/face_outlines.h"
#include "solidview/occluder_grid.h"
#include "solidview/ray_caster.h"
#include "solidview/sight_shortlist.h"
#include "solidview/solid_display_options.h"
#include "solidview/vertex_sight.h"

namespace solidview {

class TGeomQWin : public solid::TGeomPSWin {
 public:
  // The 3-D or the spherical personality: menu, help, file kind, settings file, extension and
  // filter of the figure files (see view_personality.h).
  TGeomQWin(platform::FrameWindow* parent, std::string_view title, bool spherical);

  // The menu and accelerator table the window shows.
  std::string menuName;
  SolidDisplayOptions display;

  // 0.0001 of the model box's diagonal.
  kernel::Real modelEpsilon = 0;

  // The box of the model (points, curved elements, the fixed axes, the origin) widened by 1 %;
  // the observer looks at its middle and is kept within reach of it.
  void ComputeModelBox();
  // The 2-D view around the model box as the observer sees it, with a margin; the texts tied to
  // the frame keep their place. A window with no client area keeps its view.
  void FitViewToModel();
  // After points were moved by typed coordinates or a slider: the model's box and epsilon measured
  // again, while the observer, the point it looks at and the 2-D view stay as they are, so that
  // what stood still keeps its pixels (a point moved out of the view stays out until the view is
  // fitted again, by the next step or a View command). Then repainted.
  void MeasureModelKeepingView();
  // The 2-D view to save: the view as it stands, or, after a move left the observer looking at
  // another point than the middle of the model's box, the view that shows the points the window
  // shows (the corners of the box when it shows none) where they stand now, once an opening of the
  // file looks at that middle (as nearly as a shift and a scale can).
  view::ViewMapping ViewAsOpened() const;
  // The observer brought back within reach of the model (halved while too far, doubled while too
  // close); the observer dialog shows where it went.
  void KeepObserverInRange();
  // After a new step, Undo and replay: a figure in space is measured again and fitted into the
  // window; the spherical ball keeps its view. Then repainted.
  void Update(bool keepView) override;
  // A slider moved or an animation frame: a figure in space is fitted into the window again, as
  // after any other change, and projected; the ball keeps its view.
  void AfterSliderReplay() override;
  // The view from the observer: fitted around the model again when refit is set, else as it
  // stands (the frame from the observer, kept when there is none, and the mark sizes); every
  // point projected again, the picture repainted.
  void Redraw(int flag) override;
  // The view fitted to the model again and the figure redrawn (the Transf and View commands that
  // bring the whole figure back into the window).
  void RestoreView() override;
  int ReplayConstruction(bool replaying) override;
  // Pasted points: a text headed "KV3FACES" (face_list_import.cpp) brings a polyhedron, its faces
  // as backslash lists of point numbers and then its coordinates; any other text, coordinates.
  int ImportPointsText(std::string_view text) override;
  // Pasted coordinates (pasted_points.cpp): one point step per three numbers, each computed from
  // its texts. Nothing is made unless every three read as a point: 9 for no three numbers, 116
  // when the points would not fit, else the first reading's message (6 for the origin on the ball).
  int ImportCoordinatePoints(std::string_view text);
  // The same without letting the view follow, as steps of the caller's block: the caller refuses
  // the block when this fails after a step was made, and lets the view follow once it has made
  // the rest.
  int MakePastedPoints(std::string_view text);
  int PastedCoordinatesCheck(const std::vector<std::array<std::string, 3>>& points);
  // The three coordinate texts of the step that made point i from typed coordinates, edited in a
  // dialog (coordinate_editor.cpp); texts that all read as numbers replace the step's, and the
  // point is computed from them from then on, the model's box measured again (the view kept).
  // 0 when the dialog was shown, 18 when point i was not made so.
  int EditCoordinates(int i);
  // Point > Coordinates (absolute) (point_from_coordinates.cpp): the dialog, made on first use,
  // kept and shown. Its step, a point at the typed x, y and z: movable on its own (choice 1), fixed
  // where its texts put it (2), or in the unit of the point named in the fourth text (3). 0, 116
  // when the point table is full, or the message of the step.
  engine::TDoUndoDlg* ShowPointCoordinatesDialog();
  engine::TDoUndoDlg* pointCoordinatesDialog() const { return pointCoordinatesDialog_.get(); }
  int DoPointFromCoordinates3D(engine::DialogTexts& texts, int choice) override;
  // Units > Regular polygon in space (regular_polygon_command.cpp): the dialog, then the step.
  void RegularPolygon() override;
  // The step of a regular polygon of the sides and side-length texts; 0, or 17 for fewer than 3
  // or more than 24 sides or too few free points, 4 when the face table is full, or the
  // executor's message; nothing is kept on a failure.
  int RegularPolygonStep(const std::string& sides, const std::string& length);
  // The volume (volume set) or the surface area of the hull of the points the text names
  // (volume_or_area.cpp): the text is upper-cased, its points selected, and it becomes "volume = "
  // or "surface area = " and the value in the window's number format. False, the text left
  // upper-cased, when it names fewer than four existing points.
  bool VolumeOrArea(std::string& text, bool volume);
  // Every projection drops the occluder grid until the faces are drawn again; a projection of the
  // whole model projects the temporary trace's dots too.
  void UpdateProjection(int i) override;
  // The temporary trace in space keeps the places in space its points passed beside the dots, so
  // that a view fitted again shows each dot where the model's place is now seen.
  void RecordTrailSample() override;
  void FreeTrail() override;
  void DropTrailOfVanishedPoints() override;
  // The temporary trace and the paths of traced points leave out what the observer does not see:
  // the face outlines follow the replayed figure, then the hidden-point test of the window.
  void RefreshSight() override;
  bool PointSeen(int i) override;

  // --- Cutting, projecting and reflecting by a plane (the command layer builds the steps) ----
  // The listed vertices' solid cut by the plane ax + by + cz = d (the coefficients as typed), by
  // the plane through three typed vertices, or by the plane through a point perpendicular to a
  // line (parallel 0) or parallel to two lines (parallel 1); with discard, what lies on the side
  // of the discard vertex is then removed. The hide code: -1 labels and dots shown, 1 new labels
  // hidden, 0 new dots hidden, 2 both. The listed vertices projected onto (kinds 440, 441, from
  // the vertex fromVertex unless it is -1) or reflected in (447, 452) such a plane. Each gives 0
  // or a message number; here they do nothing.
  virtual int SliceByEquation(const std::string& /*vertices*/, const std::string& /*a*/, const std::string& /*b*/,
                              const std::string& /*c*/, const std::string& /*d*/, const std::string& /*discardVertex*/,
                              bool /*discard*/, int /*hide*/) {
    return 0;
  }
  virtual int SliceByVertexPlane(const std::string& /*vertices*/, const std::string& /*planeVertices*/,
                                 const std::string& /*discardVertex*/, bool /*discard*/, int /*hide*/) {
    return 0;
  }
  virtual int SliceByLinePlane(const std::string& /*vertices*/, const std::string& /*point*/,
                               const std::string& /*firstLine*/, const std::string& /*secondLine*/,
                               const std::string& /*discardVertex*/, bool /*discard*/, int /*hide*/,
                               bool /*parallel*/) {
    return 0;
  }
  virtual int MapByVertexPlane(const std::string& /*vertices*/, const std::string& /*planeVertices*/, int /*kind*/,
                               int /*fromVertex*/) {
    return 0;
  }
  virtual int MapByEquation(const std::string& /*vertices*/, const std::string& /*a*/, const std::string& /*b*/,
                            const std::string& /*c*/, const std::string& /*d*/, int /*kind*/, int /*fromVertex*/) {
    return 0;
  }
  virtual int MapByLinePlane(const std::string& /*vertices*/, const std::string& /*point*/,
                             const std::string& /*firstLine*/, const std::string& /*secondLine*/, bool /*parallel*/,
                             int /*kind*/, int /*fromVertex*/) {
    return 0;
  }
  // Set while the cutting-plane dialog's "do" runs.
  std::uint8_t slicing = 0;
  // --- The View menu (view_menu_commands.cpp) ---------------------------------------------
  // Observer In, Out, Far out and Isometric; Turn (sign 1) and Back (-1); Up and Down.
  void ObserverIn();
  void ObserverOut();
  void ObserverFarOut();
  void IsometricObserver();
  void TurnObserver(int sign);
  void TiltObserver(bool up);
  // Asks the angle of a turn in degrees (an expression); message 1 for a text that is not a
  // finite number.
  void AskRotationStep();
  // Asks the arrowhead size as a percentage of the screen width; message 17 outside 2 to 200
  // pixels.
  void AskArrowheadSize();
  // The axis-length dialog: "freeze" fixes the typed lengths (message 1 for one that is no number
  // or below 1e-13), "cancel" lets the axes follow the model.
  void AskAxisLengths();
  // A new display mode repaints and marks the figure changed; the mode in use changes nothing.
  void SetDisplayMode(int mode);
  void ToggleOutlines();
  void ToggleDisplayFlag(std::uint8_t& flag, bool modifies);

  // The check marks of the display options, then those of the lower layers.
  void SetupMenuChecks(bool redraw) override;

  // Clearing the figure also empties the model: every point and label free, no face or surface,
  // the solid and curved-element numbers from the start, no attached piece, no marking and nothing
  // highlighted; the axis arrows and solid arrowheads are switched off.
  void ClearFigure() override;
  // The observer dialog hides with the tool dialogs of the lower layers.
  void HideToolDialogs() override;
  void ClearLabels();
  // Moves point i to p: a free point alone, a vertex of a solid with its whole solid, a point that
  // belongs to no solid (negative tag) with every point. Then the figure is replayed, the model's
  // box measured again (the view kept) and the figure repainted. 2 when point i does not exist,
  // else 0.
  int MovePointXYZ(int i, const kernel::Point3& p);
  // After the points `moved` were moved in place: the steps that made them (other than free
  // points) and every step downstream of them run again, each from where the tables stood before
  // it; the rest of the figure stays as it is. The number of steps run.
  int ReplayAfterMove(std::span<const std::uint16_t> moved);

  // --- Hidden points and hidden lines (hidden_points.cpp) ------------------------------------
  // Whether the observer sees p: false when an opaque face (or curved element) lies between. The
  // point is first moved a thousandth of the model's size towards the observer, so the faces it
  // lies on do not hide it. In Show hidden lines every point is seen. Reads the face outlines of
  // the last DrawAllFaces.
  virtual bool IsPointVisible(const kernel::Point3& p) const;
  // Whether face i hides the test point q, whose pixel is (px, py): an opaque face of three or
  // more vertices whose plane separates q from the observer and whose outline covers the pixel
  // within the client area.
  bool FaceHidesPoint(int i, const kernel::Point3& q, int px, int py) const;
  // Whether curved element i hides q.
  bool SurfaceHidesPoint(int i, const kernel::Point3& q) const;
  // The segment AB in one pen. While a PiCTeX export runs in the Painted mode a dotted segment is
  // left out of the file.
  void DrawSegment3D(view::FigurePainter& painter, const kernel::Point3& a, const kernel::Point3& b,
                     const view::LinePen& pen, bool dotted);
  // The segment AB with its seen runs in the first pen and, in Dot hidden lines and Painted and
  // dotted, its hidden runs in the second. The segment is sampled at 40 points per half width of
  // the view (at least 2); one that reaches out of the view is first cut to the view widened by a
  // pixel. With convexity assumed only its ends and middle are tested.
  void DrawSegmentHidden(view::FigurePainter& painter, const kernel::Point3& a, const kernel::Point3& b,
                         const view::LinePen& visiblePen, const view::LinePen& hiddenPen);
  // DrawSegmentHidden of an edge from vertex va to vertex vb (-1 for an end that is no vertex):
  // where a test point falls on a vertex, the answer of the pass is taken (vertexSight_).
  void DrawEdgeSegmentHidden(view::FigurePainter& painter, int va, int vb, const kernel::Point3& a,
                             const kernel::Point3& b, const view::LinePen& visiblePen,
                             const view::LinePen& hiddenPen);
  // While it lives, the hidden-point test asks only the faces and elements that can hide a point
  // within the radius of the centre: every point tested meanwhile must lie there. A segment's
  // points are seen along the segment pq of the view plane, and `points` of them are tested.
  class SightBall {
   public:
    SightBall(TGeomQWin& window, const kernel::Point3& centre, kernel::Real radius);
    SightBall(TGeomQWin& window, const kernel::Point3& a, const kernel::Point3& b, const kernel::Point2& p,
              const kernel::Point2& q, int points);
    ~SightBall();
    SightBall(const SightBall&) = delete;
    SightBall& operator=(const SightBall&) = delete;

   private:
    TGeomQWin& window_;
  };

  // --- Painted faces and edge passes (painted_solids.cpp) ------------------------------------
  // The picture of the figure level (scene_passes.cpp): the face outlines and the seen points,
  // the pass of the display mode (faces farthest first, edges with their hidden parts dotted,
  // haloed edges, rays), the space axes, the curved elements, the outlines, then, unless a slow
  // replay runs, the markings and the tracings. A figure without steps shows only the axes.
  void PaintFigure(view::FigurePainter& painter) override;
  // Over the figure level: the temporary trace, the texts, the highlighted curved element (on
  // the screen only), and the labels of the points drawn as seen.
  void PaintAll(view::FigurePainter& painter) override;
  // Whether the paint that runs is the window's own: the selections of the element dialogs are
  // highlighted there, never on a printed page or in an exported picture.
  bool PaintsTheScreen() const;
  // The pixel outline of every face, and which faces and opaque curved elements may cover each
  // part of the client area (read by the hidden-point test while the view stays).
  void DrawAllFaces();
  // Which points are seen: every point in Show hidden lines, and with labels in the dotted modes.
  void ComputePointVisibility();
  // One face: filled in its colour (hollow when transparent), outlined in black with Outlines on,
  // else in its colour. The screen takes the pixel outline, other targets the view-plane outline.
  void DrawFace(view::FigurePainter& painter, int face);
  // Faces and curved elements farthest first. With convexity assumed, one solid and no curved
  // element, a face is drawn only when its centroid is seen. In a PiCTeX file: the hidden-line
  // edges and the faces shaded instead.
  void PaintDepthSorted(view::FigurePainter& painter);
  // Every edge in black, seen parts solid, hidden parts dotted (each part tested).
  void DrawEdgesHiddenDotted(view::FigurePainter& painter);
  // Every edge in colour 0, seen parts solid, hidden parts dotted; Q stops the pass after the
  // edge it is on ("press Q to quit" in the caption meanwhile). Then the space axes.
  void DrawEdgesHidden(view::FigurePainter& painter);
  // Every edge farthest first over a band in the background colour, so nearer edges cut gaps
  // into farther ones; plain segments in a PiCTeX file.
  void DrawEdgesHaloed(view::FigurePainter& painter);
  void DrawHaloEdge(view::FigurePainter& painter, int edge, const view::LinePen& haloPen,
                    const view::LinePen& edgePen);
  // A PiCTeX file's shading of the opaque coloured faces whose vertices are all seen and in view.
  void TeXShadeFaces(view::FigurePainter& painter);
  // A PiCTeX file's shading of the shown curved elements with a fill colour (not white): each
  // fills its outline as in the painted display.
  void TeXShadeSurfaces(view::FigurePainter& painter);
  // Curved element i by its kind (nothing when it is hidden): in the painter's order, after the
  // mode passes, and highlighted.
  virtual void DrawSurface(view::FigurePainter& painter, int surface);

  OccluderGrid occluders;
  // Per point: 1 when it is drawn as seen (ComputePointVisibility).
  std::vector<std::uint8_t> pointVisible;
  // The pixel outline of each face (DrawAllFaces).
  FaceOutlines faceOutlines;
  // The width of the background band of a haloed edge, in pixels.
  std::int16_t haloWidth = 4;

  // --- The scene (scene_passes.cpp) ---------------------------------------------------------
  // The scene of an EPS, SVG or PiCTeX frame: the face outlines and the seen points, the pass of
  // the display mode, the space axes (the edge pass of Dot hidden lines draws them itself), the
  // outlines, the curved elements, the tracings, the markings, the labels and texts, the frame.
  // Nothing in Ray-traced.
  virtual void DrawScene(view::FigurePainter& painter);
  // The figure a trace repeats: the model projected again and its passes, without labels.
  virtual void DrawScene2(view::FigurePainter& painter);
  void DrawTracedFigure(view::FigurePainter& painter, bool labels) override;
  // The vector exports say "nothing to do" in Ray-traced before they ask for a file: a picture
  // made of rays has no lines to write.
  bool ExportAvailable(view::ExportKind kind) override;
  // The curved element drawn highlighted over the figure (-1 none), as the curved-elements
  // dialog selects it (element_highlight.cpp); the picture is repainted.
  void HighlightElement(int i);
  int highlightedElement = -1;
  // --- Attaching the figure of a source window (figure_attach.cpp) --------------------------
  // Edit > Import > Attach (F8) and Attach with mouse (Ctrl+F8), in the source window: the whole
  // figure carried onto the target by the similarity of three anchor points, as one piece of
  // points (a kind-457 step) and one step per face and curved element naming this window's file.
  // 0 (also when the anchors were cancelled or refused with a message), 4 when the target has no
  // room for the figure or holds 25 pieces, or the similarity's message; nothing changes then.
  int AttachImport(bool mouse) override;
  // Edit > Import > Undo (F9), in the source window: the last attachment's steps taken back at
  // once, with its piece. 0; 9 when there is none, 106 when the target made steps since.
  int UndoAttach() override;
  // --- Faces and curved elements copied from another figure (attached_steps.cpp) -----------
  // The other figure's faces and elements arrive with that figure's point indices; indexMap gives
  // each such index its point here (-1 for none). Each becomes one step, run and appended to this
  // window's history at once, whose text ends with " (" + suffix + ")". With keepAttributes the
  // copies keep their colours and pens; else a face takes the colour new faces take, an element
  // fill colour 1 and a black solid pen of width 1.
  // One add-face step (kind 380) per visible face, in order, its text naming the vertices: point
  // i by the label id labels[i], or, when that is -1, by the name of its point here. A face with
  // a vertex the map does not carry over is left out. The number of steps appended.
  int AddFaceSteps(std::span<const kernel::FaceRecord> faces, std::span<const std::int16_t> indexMap,
                   std::span<const std::int16_t> labels, std::string_view suffix, bool keepAttributes);
  // One stored-element step (kind 354) per element, in order, numbered by the next curved-element
  // number; negative point indices stay. An element with a point the map does not carry over is
  // left out. The number of steps appended.
  int AddSurfaceSteps(std::span<const kernel::SurfaceRecord> surfaces, std::span<const std::int16_t> indexMap,
                      std::string_view suffix, bool keepAttributes);
  // --- The space axes (space_axes.cpp) ------------------------------------------------------
  // With View > Axes: the x, y and z axes from the origin as far as the view allows, hidden parts
  // as the display mode shows them, arrowheads and names at the seen tips when asked. Nothing
  // when the origin lies outside the view. Returns 0.
  virtual int DrawSpaceAxes(view::FigurePainter& painter);
  // The axis lengths that fit the view (kept when they are fixed).
  void ComputeAxisLengths();
  // The length of the arrowheads in model units at the present scale.
  kernel::Real ArrowheadWorldLength() const;
  // --- Markings in space (space_markings.cpp) -----------------------------------------------
  // Segments with their arrowheads, angle arcs and right-angle squares of the marking list, drawn
  // in space; angle markings are never hidden.
  void DrawMarkings3D(view::FigurePainter& painter);
  // The radius of arc k of an angle marking of radius r: r, 1.12 r, 0.88 r, 1.24 r, 0.76 r ...
  static kernel::Real AngleArcRadius(kernel::Real r, int k);

  // --- The ray-traced display (ray_traced_view.cpp) -----------------------------------------
  // One ray per pixel of the client area (of the printed picture while printing), painted into a
  // bitmap and put on the device in one piece; black and white from the dither table while
  // printing without colour. In a PiCTeX file: the hidden-line edges and the faces shaded. A
  // figure without faces and curved elements, and targets without a device, get nothing.
  void RayTraceView(view::FigurePainter& painter);
  // What the rays read for the view as it stands (the face outlines of the last DrawAllFaces).
  RayScene CurrentRayScene();
  // The lighting of the ray-traced picture, in percent: the ambient share and the diffuse share.
  kernel::Real ambientLight = 50;
  kernel::Real diffuseLight = 50;

  // --- Arcs in space (arc_drawing.cpp) ------------------------------------------------------
  // While fillPass is set the curved elements fill their closed outlines instead of drawing their
  // lines; while forceVisible is set, every point of an arc counts as visible; while
  // highlightPass is set, an element is drawn in one pen with no hidden test. After each arc,
  // arcInView tells whether all of its points lay in the view.
  std::uint8_t fillPass = 0;
  std::uint8_t forceVisible = 0;
  std::uint8_t highlightPass = 0;
  std::uint8_t arcInView = 0;
  // The shape kind of the curved element being drawn, which names its fills ("begin cylinder
  // fill"); -1 outside an element, where a whole-turn arc fills the ball behind the figure.
  int fillShapeCode = -1;
  // Appends to points and flags the |n| + 1 points of the curve of the family (6 circle, 11
  // ellipse, 12 hyperbola, 13 parabola) in the frame C, U, V for the angles t0 to t1 in |n| steps
  // (n <= 0 walks from t1 back to t0; the last point is the exact end), projected through the
  // view; a flag is 1 for a point seen and in the view. True when some point lies outside the
  // view. The fill pass leaves the hidden-point test out.
  bool ArcPolyline(int family, const kernel::Point3& C, const kernel::Point3& U, const kernel::Point3& V,
                   kernel::Real t0, kernel::Real t1, int n, std::vector<kernel::Point2>& points,
                   std::vector<std::uint8_t>& flags);
  // The points and flags of the segment AB (replacing those given): count comes in as the steps of
  // a segment as long as the client area's diagonal and goes out as the steps used, from the part
  // of the segment within the view widened by one diagonal, at least 5 and at most 20 000. True
  // when some point lies outside the view.
  bool SegmentPolyline(const kernel::Point3& A, const kernel::Point3& B, int& count,
                       std::vector<kernel::Point2>& points, std::vector<std::uint8_t>& flags);
  // A flagged polyline in the pen (a width below 1 draws 1 wide), its hidden parts as the display
  // mode shows them; the same call for the screen and every export.
  void DrawPolyline(view::FigurePainter& painter, std::span<const kernel::Point2> points,
                    std::span<const std::uint8_t> flags, const view::LinePen& pen);
  // The closed outline filled in the fill colour without outline, named by fillShapeCode; cut to
  // the view first when clip is set and the target does not clip by itself.
  void FillArcPolygon(view::FigurePainter& painter, std::span<const kernel::Point2> points, bool clip,
                      view::InkColor fillColour);
  // The arc C + U cos t + V sin t for t from t0 to t1 in |n| steps (n <= 0 walks from t1 back to
  // t0), drawn with the pen: solid between visible points, the hidden parts as the display mode
  // shows hidden lines; in the fill pass a whole turn is filled in the fill colour and a part of
  // one draws nothing. The same pass for every target.
  void DrawArc(view::FigurePainter& painter, const kernel::Point3& C, const kernel::Point3& U,
               const kernel::Point3& V, kernel::Real t0, kernel::Real t1, int n, const view::LinePen& pen,
               view::InkColor fillColour);
  // An ellipse, hyperbola or parabola (kind 11 to 13) for the angles t0 to t1 in n steps; with a
  // branch count other than 1 the mirrored branch (2 pi - t1 to 2 pi - t0) follows. Two branches
  // or a partial arc close on the first point. Filled in the fill pass, else drawn.
  void DrawConic(view::FigurePainter& painter, int kind, const kernel::Point3& C, const kernel::Point3& U,
                 const kernel::Point3& V, kernel::Real t0, kernel::Real t1, int n, int branches,
                 const view::LinePen& pen, view::InkColor fillColour);
  // The four-sided frame of a section conic (kernel/conic_frames.h), its corners in order round
  // it: filled in the fill pass, else drawn side by side with the hidden parts as the display mode
  // shows them.
  void DrawConicFrame(view::FigurePainter& painter, std::span<const kernel::Point3> corners,
                      const view::LinePen& pen, view::InkColor fillColour);
  // Whether a point of the model is drawn as visible: the hidden-point test here.
  virtual bool IsVisible(const kernel::Point3& p) const;
  // How the flagged polylines of the display mode show hidden parts (kernel/flag_runs.h): only
  // the visible segments (-1), dotted (1) or all (0).
  int HiddenLineRule() const;

  // --- Curved elements (curved_elements.cpp, curved_solids.cpp) ----------------------------
  // Every curved element, except the filled kinds that the Painted and Ray-traced passes painted
  // already when Outlines is off.
  void DrawAllSurfaces(view::FigurePainter& painter);
  // The element's pen (its colour, width and style) and its fill colour.
  view::LinePen SurfacePen(int surface) const;
  view::InkColor SurfaceFill(int surface) const;
  // A cylinder, frustum or cone: its end circles (where no visible disk closes the end) and its
  // silhouette lines with their hidden parts dash-dot; in the fill pass its outlines.
  void DrawCylinderConeFrustum(view::FigurePainter& painter, int surface);
  // A sphere, cut or whole: its silhouette and cut circle; in the fill pass its outline.
  void DrawSphere(view::FigurePainter& painter, int surface);
  // The curve where a cylinder or cone meets a sphere: both strands over the angles where the
  // generators reach the sphere, hidden parts as the display mode shows them.
  void DrawCylinderSphereCurve(view::FigurePainter& painter, int surface);

  // --- Curved elements in the construction dialogs (curved_element_steps.cpp) ---------------
  // The lists of the dialogs: plane circles when the window has any; otherwise the spheres (mode
  // 3) or the disks, circles of latitude and great circles (mode 2) by their descriptions, row r
  // standing for the curved element sphereListMap[r] (circleListMap[r]).
  std::vector<std::string> CurvedElementLines(int mode);
  // The curved elements a list of spheres (mode 3) or of circles (mode 2) shows, in order.
  std::vector<int> ListedCurvedElements(int mode) const;
  // Whether a list of circles shows any entry (Point > on Circle has something to offer).
  bool ListsAnyCircle() const;
  std::vector<std::string> ElementRows(int mode) override { return CurvedElementLines(mode); }
  std::vector<int> sphereListMap;
  std::vector<int> circleListMap;
  // The circle of contact of the cone from the typed point to the sphere of the row (kind 310);
  // the circles of contact of the cone common to the spheres of two rows (311; the flag puts the
  // apex between them). Plane circles and other modes go to the plane's steps. 0, or the message,
  // already shown: 15 no row, 2 no sphere or point, 9 one sphere twice, 116 or 117 no room.
  int NewTangentStep(int row, std::string pointText, int mode) override;
  // For a row of spheres: the newest point outside the sphere, from which the tangent cone
  // touches it; empty when there is none.
  std::string TangentPointOffer(int row, int kind) const override;
  int NewCommonTangentStep(int row1, int row2, int flag, int kind) override;
  // The Soddy spheres of the spheres of four rows (kind 427): 0, or the message (not shown); 4
  // without room for two spheres with their centres and points of contact.
  int ElementHook373(std::span<const int> rows) override;
  // The point at the typed angle on the circle of the row (kind 404): 0 or the message, shown;
  // 6 for a great circle. A refused point leaves the point count and the labels as they were.
  int ElementHook377(int row, std::string text) override;
  // The curve where a sphere meets a sphere (kind 375), a cylinder, frustum or cone (376) or a
  // disk (388), by curved-element index: 0, or the message, shown (2 for elements that are not
  // of those kinds, 4 without room).
  int NewSphereSphereStep(int sphere1, int sphere2);
  int NewSphereCylinderStep(int sphere, int cylinder);
  int NewSphereDiskStep(int sphere, int disk);
  // The parallelepiped at the named corner on three typed edge vectors (each two points) scaled by
  // the three factor texts (kind 312): 0, or the message (not shown): 2 for a corner or vector
  // that names no points, 4 without room.
  int NewParallelepipedStep(const std::string& corner, const std::array<std::string, 3>& factors,
                            const std::array<std::string, 3>& vectors);
  // The first n existing curved elements of the kind, in index order, appended to out; true when
  // n were found.
  bool FindSurfacesOfKind(int n, int kind, std::vector<int>& out) const;
  // The direction v turned a little at random, of length 1 again.
  static void JitterDirection(kernel::Point3& v);

 protected:
  void SetupWindow() override;
  // The observer dialog is closed before the settings are written.
  void OnDestroy() override;
  bool OnCommand(int id) override;
  // The space and ball windows' rules on the window's own state, after the kind's table: the
  // outlines are drawn in the painted pictures only.
  bool EnableByWindowState(platform::CommandState& state) override;

  // After the observer moved: the dialog shows it, the temporary trace is dropped, the view is
  // computed from it and repainted without refitting, the figure marked changed. An observer with
  // no view (straight above or below the centre) goes back to `previous`.
  void ObserverMoved(const kernel::Point3& previous);

  // Every point projected to its pixel, the picture repainted.
  void ShowProjectedModel();
  // Outside the spherical window: the model measured again and the view fitted to it; false in
  // the spherical window, whose view stays.
  bool FitSpaceViewToModel();
  // The pasted pictures, then the scene; the spherical window draws its figure and labels over
  // the picture of the lower layers.
  bool ExportPicture(view::FigurePainter& painter, const view::ExportFrame& exportFrame) override;
  // The axes of a window in space are drawn in space, with the figure.
  void PaintBackgroundPicture(platform::DC& dc) override;

 public:
  // The highest solid number among the points (0 when every point is free).
  int HighestPointTag() const;

 private:
  // The export running, if any.
  bool Exporting(view::ExportKind kind) const { return exports.running == kind; }
  // FaceHidesPoint, given the value of the face's plane at the observer.
  bool FaceHidesPointSeenFrom(int i, kernel::Real atObserver, const kernel::Point3& q, int px, int py) const;

  // The curved element i drawn in the highlight pen over the figure.
  void DrawHighlightedElement(view::FigurePainter& painter, int i);
  // The segment AB as a flagged polyline, 100 steps to the client diagonal, in the pen.
  void DrawSpaceSegment(view::FigurePainter& painter, const kernel::Point3& a, const kernel::Point3& b,
                        const view::LinePen& pen);
  void DrawAngleArcs(view::FigurePainter& painter, const engine::MarkingFields& m);
  void DrawRightAngleSquare(view::FigurePainter& painter, const engine::MarkingFields& m);
  std::unique_ptr<engine::TDoUndoDlg> pointCoordinatesDialog_;
  // Set once the space axes were drawn in the pass that runs, so that a scene draws them once.
  bool axesDrawn_ = false;

  // Work space of the passes, kept between paints.
  solid::EdgeListScratch edgeScratch_;
  kernel::SortKeys sortKeys_;
  std::vector<kernel::Real> keys_;
  std::vector<std::uint32_t> order_;
  std::vector<kernel::Point3> centroids_;
  std::vector<kernel::Point2> outline_;
  // The ray-traced pass: face planes with unit normals, outlines with their spare entry, pixels.
  std::vector<kernel::PlaneRecord> rayPlanes_;
  std::vector<std::vector<kernel::IntPoint2>> rayOutlines_;
  std::vector<RayResult> rayPixels_;

  // What can hide the points of the curve being tested (SightBall).
  SightShortlist sightShortlist_;
  // Which vertices the edge pass that runs has found seen.
  VertexSight vertexSight_;
  // The points the last MovePointXYZ moved.
  std::vector<std::uint16_t> movedPoints_;
  // The place in space of each dot of the temporary trace (in space, not on the ball), in the
  // order of the dots.
  std::vector<kernel::Point3> trailPlaces_;
  // The points and flags of the arc being drawn, kept from arc to arc.
  std::vector<kernel::Point2> arcPoints_;
  std::vector<std::uint8_t> arcFlags_;
  std::vector<kernel::Point2> arcClipped_;
  // The arcs of the curved solid being drawn (two ends of three arcs each), and its outline.
  std::array<ArcSample, 6> solidArcs_;
  ArcSample curveOutline_;
  // One side of a section's frame, sampled before it joins the frame's outline.
  std::vector<kernel::Point2> sidePoints_;
  std::vector<std::uint8_t> sideFlags_;
};

}  // namespace solidview
