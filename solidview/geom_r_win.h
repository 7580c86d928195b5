#pragma once
// The 3-D command layer: the window's menus and their enablers, its settings, caption and printed
// picture, the element editors, coordinate sliders, the cutting-plane, intersection, sphere and
// volume dialogs, the 3-D figure file and the 3-D unit commands.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/windows/do_undo_dlg.h"
#include "plane/candidate_dialogs.h"
#include "plane/solid_window_opener.h"
#include "solid/solid_figure_file.h"
#include "solidview/command_table.h"
#include "solidview/solid_figure_enablers.h"
#include "solidview/curved_surface_table.h"
#include "solidview/geom_q_win.h"
#include "solidview/piped_dlg.h"
#include "solidview/slice_dialog.h"
#include "solidview/solid_settings.h"
#include "solidview/sphere_radius_dlg.h"
#include "solidview/surface_intersection_dlg.h"
#include "solidview/vol_surf_dlg.h"

namespace solid {
class TPolyLibDlg;
}

namespace solidview {

class TFaceDlg;
class TCurvDlg;
class TCoordDlg;

class TGeomRWin : public TGeomQWin {
 public:
  TGeomRWin(platform::FrameWindow* parent, std::string_view title);
  ~TGeomRWin() override;

  // --- Menus, settings, caption (solidview/command_layer.cpp) ---------------------------------
  // The space windows' table (solidview/solid_figure_enablers.h) and what the model holds for it.
  std::span<const engine::CommandEnabler> CommandEnablers() const override { return kSpaceCommandEnablers; }
  engine::FigureHoldings ReadHoldings(engine::FactsAsked asked) const override;
  // View > Convexity assumed: the painter may leave out faces turned away from the observer.
  void ToggleConvexityAssumed();
  // The settings this window keeps, from its state, and back.
  SolidSettings CollectSettings() const;
  void ApplySettings(const SolidSettings& settings);
  // A macro window shows the caption of its macro once it has one; any other window (or a macro
  // window without a macro yet) its file name. Nothing changes while a page prints.
  void UpdateCaption(bool saving, std::string_view extraText = {}) override;
  // The macro and attach commands are offered only with steps to take, and not in the
  // ray-traced picture.
  bool HasStepsA() const override;
  bool HasStepsB() const override;
  bool HasStepsC() const override;
  // Colour changes made while the face or curved-elements dialog is open (roles 4 to 6) belong
  // to those dialogs; others go to the figure's colours.
  void ColorChanged(int roleKind) override;
  // The client area again: the view, every point projected, the face outlines, the picture stale.
  void UpdateClientArea() override;
  // View > Last window: the view before the last zoom, with every point projected again.
  void LastView() override;
  // The lists of the dialogs that choose curved elements, after the model changed (each filled
  // again only when its entries changed); the counts of visible spheres and of circles, disks and
  // circles of the sphere on the way.
  void RefreshDialogLists() override;
  // The figure changed: those lists and the element editors' follow it.
  void FollowFigure() override;
  // The counts, the element editors' lists and the intersection dialogs' lists follow the model.
  void FollowElementLists();
  int sphereCount = 0;
  int circleCount = 0;
  // The tool dialogs hidden (the figure goes on without them).
  void HideToolDialogs() override;

  // --- The picture on a page, the clipboard and in a metafile (solidview/solid_picture.cpp) ---
  // The whole picture on the device, every display mode as the screen draws it, at the page's
  // scale while printing.
  bool PaintPicture(platform::DC& dc) override;
  // The labels, texts and pictures over the figure, and on the screen the face chosen in the face
  // dialog drawn once more, highlighted.
  void PaintAll(view::FigurePainter& painter) override;
  // The face the open face dialog has chosen, or -1 (also while there is no face dialog).
  int HighlightedFace() const;
  // Face i drawn once more with a pen four pixels wide and no fill; the face keeps its own style.
  void DrawHighlightedFace(view::FigurePainter& painter, int face);

  // The polygon handed over by a plane window as the first step of the figure (kind 300): its
  // points at height 0 with their labels, then the prism or pyramid over it; the figure is brought
  // into view and repainted. The executor's result.
  int BuildSolidFromPolygon(const plane::SolidHandOver& handOver);

  // Linear > Perpendiculars > Point to Line and Point to Plane: the modeless dialogs that drop the
  // perpendicular from a point to a typed line or plane (or an axis or coordinate plane).
  void CmPerpendicularToLine();
  void CmPerpendicularToPlane();
  engine::TDoUndoDlg* perpendicularDialog(bool toPlane) const {
    return toPlane ? planeAltitudeDialog_.get() : lineAltitudeDialog_.get();
  }

  // --- Line meets plane, hinged polygon, attached copy (solidview/hinge_attach_commands.cpp) --
  // Point > Intersection of Line and > Plane (refused with message 4 when the point table is
  // full), Linear > Dihedral and Units > Attach copy (nothing with fewer than three points): the
  // dialogs that stay open, made on first use.
  enum class StepDialog { kLinePlane, kHinge, kAttachCopy, kCount };
  void ShowLineIntersectionDialog() override;
  void CmDihedral();
  void CmAttachCopy();
  engine::TDoUndoDlg* stepDialog(StepDialog which) const { return stepDialogs_[static_cast<std::size_t>(which)].get(); }
  // The dialogs' steps, each 0 or the message (shown by the dialog). The point where the typed
  // line (two points, or "XX", "YY", "ZZ") meets the typed plane (three points, or "XXX", "YYY",
  // "ZZZ"): 2 for a line and 6 for a plane that names other than that many existing points.
  using TGeomQWin::DoIntersection;
  int DoIntersection(std::string& line, std::string& plane);
  int DoLineIntersection(std::string& line, std::string& plane) override { return DoIntersection(line, plane); }
  // The polygon of a number of edges, or copying the listed points, hinged on the first two points
  // of the triangle at the typed angle: 17 for fewer than 3 or more than 24 edges, 2 for a
  // triangle of fewer than three points.
  int DoHinge(std::string& edges, std::string& triangle, std::string& angle) override;
  // A copy of the vertex set attached by the match triple onto each "/"-separated target triple,
  // one step each, up to the first that fails; choice 1 hides the face glued on, 2 keeps it.
  int DoAttachCopy(std::string& vertexSet, std::string& matchTriple, std::string& toTriples, int choice);
  int DoAttachFigure(std::string& vertexSet, std::string& matchTriple, std::string* toTriples, int choice) override {
    return toTriples == nullptr ? 0 : DoAttachCopy(vertexSet, matchTriple, *toTriples, choice);
  }

  // The polyhedral library's builds: a step of the kind made and run as a new step. Message 4
  // when the model has no room for the solid, and the executor's message when it fails; nothing is
  // added then. A solid that is not convex switches "Convexity assumed" off.
  int BuildLibraryPolyhedron(int kind, const std::string& edge, int colour, bool mirror, int centre) override;
  int BuildLibraryPolyhedronEx(int kind, const std::string& edge, int n, int colour, int centre) override;

  // Units > Polyhedral > Classics: the polyhedral-library dialog, made on first use, shown.
  solid::TPolyLibDlg* CmClassics();
  solid::TPolyLibDlg* polyLibDialog() const { return polyLibDialog_.get(); }

  // --- Polyhedral units (solidview/polyhedral_unit_commands.cpp) -----------------------------
  // Units > Polyhedral > Box, Tetrahedron and Vertex type: their dialogs, then the step.
  void CmBox();
  void CmTetrahedron();
  void CmVertexType();
  // Units > Polyhedral > Random > Tetrahedron: a random pyramid over a triangle.
  void CmRandomTetrahedron();
  // Linear > Convex hull: a face step for every face of the hull of the listed points that the
  // model does not have yet.
  void CmConvexHull();
  // Units > Surface > Array of spheres (variant 0 square pyramid, 1 triangular pyramid, 2 cube)
  // and Units > Polyhedral > Pyramid of cubes.
  void BuildSphereArray(int variant);
  void CmCubePyramid();
  // The modeless unit dialogs: prism, pyramid, random prism and pyramid, antiprism, spherical
  // polyhedron; made on first use, kept and shown.
  enum class UnitDialog { kPrism, kPyramid, kRandomPrism, kRandomPyramid, kAntiprism, kSpherical, kCount };
  engine::TDoUndoDlg* ShowUnitDialog(UnitDialog which);
  engine::TDoUndoDlg* unitDialog(UnitDialog which) const {
    return unitDialogs_[static_cast<std::size_t>(which)].get();
  }
  // Transf > Last repeat: the last translation, dilation or rotation once more.
  void LastRepeat() override;
  // A point on face `face` at fraction t of its perimeter, remembering the face; 0, or 4.
  int PlaceFacePoint(int face, std::int16_t label, kernel::Real t);

  // --- Cutting, projecting and reflecting by a plane (solidview/plane_cut_commands.cpp) -------
  // The cutting-plane dialog of the mode (Linear > Cutting plane cuts; the projection and the
  // reflection dialogs map), made on first use, kept and shown.
  TSliceDlg* ShowSliceDialog(SliceMode mode);
  TSliceDlg* sliceDialog(SliceMode mode) const { return sliceDialogs_[static_cast<std::size_t>(mode)].get(); }
  // Each validates its texts (2 for a plane, line or discard vertex that names too few existing
  // points, 139 for a coefficient text of more than 80 characters), then builds and runs the step
  // of the plane's form. A cut with discard is followed by the removal of the discard vertex's
  // side, kept only when it succeeds. A step that fails leaves the figure as it was; its message
  // is the result.
  int SliceByEquation(const std::string& vertices, const std::string& a, const std::string& b, const std::string& c,
                      const std::string& d, const std::string& discardVertex, bool discard, int hide) override;
  int SliceByVertexPlane(const std::string& vertices, const std::string& planeVertices,
                         const std::string& discardVertex, bool discard, int hide) override;
  int SliceByLinePlane(const std::string& vertices, const std::string& point, const std::string& firstLine,
                       const std::string& secondLine, const std::string& discardVertex, bool discard, int hide,
                       bool parallel) override;
  int MapByVertexPlane(const std::string& vertices, const std::string& planeVertices, int kind,
                       int fromVertex) override;
  int MapByEquation(const std::string& vertices, const std::string& a, const std::string& b, const std::string& c,
                    const std::string& d, int kind, int fromVertex) override;
  int MapByLinePlane(const std::string& vertices, const std::string& point, const std::string& firstLine,
                     const std::string& secondLine, bool parallel, int kind, int fromVertex) override;

  // --- Transformations in space (solidview/space_transform_commands.cpp) ----------------------
  // Transf > Dilate, Translate, Rotate and Normal translate, Linear > Perpendiculars > Plane
  // Normal: the dialog, then the step. Translate, Normal translate and Plane Normal do nothing
  // without the points their dialogs offer. Transf > Mirror shows the reflection dialog.
  void Dilate() override;
  void Translate() override;
  void Rotate() override;
  void Mirror() override;
  void CmNormalTranslate();
  void CmPlaneNormal();
  // The steps from the dialogs' texts: 0, or the message (not shown). A text that names no usable
  // centre, vector, plane or axis builds no step; a step that fails is dropped.
  int DilateStep(const std::string& vertices, const std::string& centre, const std::string& factor);
  int TranslateStep3(const std::string& multiple, const std::string& vector, const std::string& vertices);
  int NormalTranslateStep(const std::string& plane, const std::string& distance, const std::string& vertices);
  int PlaneNormalStep(const std::string& plane, const std::string& length, int choice);
  // Choice 1 to 4: the axis through two points (or "XX", "YY", "ZZ"), the normal through the
  // circumcentre of a triangle, from the centre of four points to the midpoint of the first two or
  // to the first. A kept rotation switches "Convexity assumed" off.
  int RotateStep(const std::string& vertices, const std::string& angle, const std::string& axis, int choice);
  // A new step that copies faces keeps the colour its copies take (solid::kCopyColourOperand):
  // with Transf > Attribute copy off the colour new faces take now, else none (they keep their
  // sources' colours).
  void KeepWindowSettings(kernel::ConstructionRecord& step) override;
  // Linear > Parallelepiped: its dialog, made on first use, kept and shown.
  TPipedDlg* ShowPipedDialog();
  TPipedDlg* pipedDialog() const { return pipedDialog_.get(); }

  // --- Curved surfaces and spheres (solidview/curved_surface_commands.cpp, sphere_commands.cpp) -
  // A command of the curved-surface table: the room and the points it needs checked, its dialog,
  // then its step, kept or given back whole (points and serial numbers) with its message.
  void RunCurvedSurfaceCommand(const CurvedSurfaceCommand& row);
  // The texts a row's dialog opens with.
  std::array<std::string, 4> CurvedSurfaceDefaults(const CurvedSurfaceCommand& row) const;
  // The serial counter of the curved elements, which the figure file keeps.
  int SurfaceCounter() const override { return solid().object_counter; }
  void SetSurfaceCounter(int counter) override { solid().object_counter = static_cast<std::uint16_t>(counter); }
  // Point > Latitude-longitude and Curved > Sphere > Meridian, Latitude circle and Great circle:
  // dialogs that stay open, made on first use on the first sphere of the model.
  enum class SphereDialog { kLatLong, kMeridian, kLatitude, kGreatCircle, kCount };
  engine::TDoUndoDlg* ShowSphereDialog(SphereDialog which);
  engine::TDoUndoDlg* sphereDialog(SphereDialog which) const {
    return sphereDialogs_[static_cast<std::size_t>(which)].get();
  }
  // Point > Intersection of Line and > Curved surface, Curved > Intersections and the sphere by
  // centre and radius (surface_dialog_commands.cpp): dialogs that stay open, made on first use.
  TSegIntDlg* ShowSegmentIntersectionDialog();
  TSurfIntDlg* ShowSurfaceIntersectionDialog();
  TSphDlg* ShowSphereRadiusDialog();
  TSegIntDlg* segmentIntersectionDialog() const { return segIntDialog_.get(); }
  TSurfIntDlg* surfaceIntersectionDialog() const { return surfIntDialog_.get(); }
  TSphDlg* sphereRadiusDialog() const { return sphereRadiusDialog_.get(); }
  // Curved > Sphere > Circumsphere and inscribe in Tetrahedron: a sphere for each group of four
  // points of the typed list ("ABCD/EFGH"); Curved > Sphere > Dandelin: the two spheres of a cone
  // cut by a plane.
  void CmCircumsphere();
  void CmInsphere();
  void CmDandelin();
  // The spheres of the groups of the list; groups that do not name four existing points are
  // passed over. Stops at the first step that fails, or when the model has no room for the next.
  void SpheresOfTetrahedra(std::string list, bool inscribed);

  // --- The construction dialogs' steps (solidview/construction_builders.cpp) -----------------
  // Point > 1, 2, 3 relative coordinates (relative_point_steps.cpp): for n = 1 a point on each
  // segment of the list ("AB/CD") at the typed multiple of it, for n = 2 and 3 one point in the
  // frame of the three or four points typed; 2 for a point of a segment that does not exist, 122
  // for a segment from a point to itself, 1 for a frame of other than n + 1 existing points, or
  // the message of the step. The steps made before one fails are kept.
  int DoRelativePoint(int n, std::string& points, std::string& first, std::string& second,
                      std::string& third) override;
  // Linear > Perpendiculars > 3: Line to Line opens with the first two skew edges of the shown
  // faces, or empty when no two edges are skew; false with fewer than two faces.
  bool SuggestCommonPerpendicularLines(std::string& first, std::string& second) const override;
  int DoGreatCircleThrough(std::string& centre, std::string& first, std::string& second, int choice) override;
  int DoMeridianThrough(engine::DialogTexts& texts) override;
  int DoLatitude(std::string& centre, std::string& pole, std::string& latitude) override;
  int DoPointAtLatLong(engine::DialogTexts& texts) override;
  int DoPrismPyramid(std::string& sides, std::string& length, std::string& height, int pyramid, int choice) override;
  int DoRandomPrismPyramid(std::string& sides, int choice, int pyramid) override;
  int DoAntiprism(std::string& sides, std::string& length, std::string& height) override;
  int DoPolarPolyhedron(std::string& levels, std::string& sectors, std::string& radius, int choice) override;
  // The colour index new solids take (colour role 11).
  std::uint16_t FaceColour() const;

  // --- Typed linear elements (solidview/typed_linear_elements.cpp) --------------------------
  // Linear > Segment or face: the typed list of segments and faces, or "\" and a line of the
  // table text, each item a face step; a segment with a colour, ticks or an arrow is marked. A
  // list that makes nothing shows message 6; an item that cannot be added ends the list.
  int NewSegments() override;
  int TypedLinearElements(std::string text);
  // "\" and a line number (shorter than 41 characters, with a table text held): the faces of
  // that line as one step; true when the text was such a reference.
  bool FacesFromTableLine(const std::string& text);
  // A face (a segment for two vertices) added as a step, in the colour (new faces' colour when
  // negative), text 1 the text; 0, or the message shown.
  int NewFaceStep(std::span<const std::uint16_t> vertices, const std::string& text, int colour);

  // --- The editors' steps (solidview/face_step_builders.cpp) --------------------------------
  // Each returns 0, or the message it showed with nothing kept. A sphere by centre and radius, or
  // through the north pole (by radius when the pole is not found); face `face` cut about its
  // centroid or at its edges' midpoints; curve or surface j hidden (false, nothing built, for no
  // such j); the transparency of face or surface i toggled.
  int NewSphereStep(const std::string& centre, const std::string& radiusText, const std::string& poleLabel,
                    bool byRadius);
  int NewSubdivideFaceStep(int face, bool central);
  bool NewDeleteSurfaceStep(int j);
  int NewOpacityStep(bool isSurface, int i);
  // Other > Colors > Transparent faces all, and All faces (the colour new faces take).
  void CmTransparentFacesAll();
  void CmAllFacesColor();

  // --- Reports on the solid and the curve tools (solidview/solid_report_commands.cpp) ------
  // Other > Euler: the numbers of vertices, edges and faces in a message box; the box's text.
  void CmEulerData();
  std::string EulerDataText();
  // Meas: the measurements dialog, every label shown while it is open.
  void ShowMeasurements() override;
  // Other > Volume and Other > Surface area: each its own volume dialog, made on first use and
  // shown again with what the user left in it.
  TVolSurfDlg* CmVolume();
  TVolSurfDlg* CmSurfaceArea();
  // The curve tools in space, each made on first use and shown again: a point on a circle at an
  // angle, the common tangent points of two spheres, the tangent points from a point to a sphere.
  void ShowDivideCirclesDialog() override;
  void TangentsCircleCircle() override;
  void TangentsPointCircle() override;
  // The dialogs, null before their first use.
  TVolSurfDlg* volumeDialog(TVolSurfDlg::Mode mode) const {
    return mode == TVolSurfDlg::kVolume ? volumeDialog_.get() : surfaceAreaDialog_.get();
  }
  plane::TCurvPtDlg* pointOnCircleDialog() const { return pointOnCircleDialog_.get(); }
  plane::TCurvCurvDlg* sphereTangentsDialog() const { return sphereTangentsDialog_.get(); }
  plane::TCurvPtDlg* tangentPointsDialog() const { return tangentPointsDialog_.get(); }

  // --- Other > Lists (solidview/model_list_commands.cpp) -------------------------------------
  // The visible faces, and the active curves and surfaces, listed in their text windows; nothing
  // while the model has none.
  void CmListFaces();
  void CmListSurfaces();
  std::optional<ListContent> ListOf(ListKind kind) override;
  // The colour and opacity steps that later steps override or undo taken out of the history (the
  // first step stays), the rest numbered again; the figure is modified only when some went. The
  // number taken out, which the command shows as "not used: n".
  int RemoveExtraSteps();
  void CmRemoveExtraSteps();
  // Other > Lists > Condense (solidview/condense_command.cpp): after the question to save a
  // changed figure and the password of the history commands, the history is written anew as
  // one step of tabled vertices (the existing points renumbered densely, all of unit 1), one
  // add-face step per visible face and one stored-element step per active curve or surface, each
  // naming the figure's file; a face or element on a point that no longer exists is left out.
  // The figure keeps its protection and its description and is modified. False, nothing
  // changed, when the question was cancelled or the password refused, or with "nothing to do"
  // when the figure has no point.
  bool Condense();

  // --- Turning units and views (solidview/unit_rotations.cpp, turning_exports.cpp) --------
  // Anim > Unit rotations: the units spin about the vertical axis until Q.
  void CmUnitRotations();
  // Every unit (the points of one tag) spins about an axis through its centre, first `axis`,
  // then as the keys steer it, the picture repainted after every turn; afterwards the figure is
  // as it was. Nothing more happens when the window was closed meanwhile.
  void AnimateView(const kernel::Point3& axis);
  // An export whose animation text asks for a turn: the observer goes once round the vertical
  // axis ("\VTURN"), or every unit once round its centre ("\UTURN" and the axis), over the
  // frames; the observer and every point are put back exactly when the export ends. An
  // animation of fewer than one frame shows message 9 and writes nothing.
  bool PrepareExport(view::ExportKind kind) override;
  void PrepareExportFrame(const view::ExportFrame& at) override;
  void FinishExport(view::ExportKind kind) override;

  // --- The element editors (solidview/element_editor_commands.cpp) -------------------------
  // Edit > Linear elements and Edit > Curved elements: the modeless dialogs, made on first use,
  // kept, shown.
  TFaceDlg* CmLinearElements();
  TCurvDlg* CmCurvedElements();
  TFaceDlg* faceDialog() const { return faceDialog_.get(); }
  TCurvDlg* curvDialog() const { return curvDialog_.get(); }
  // The face list again after the model changed, its first entry chosen, when its entries
  // changed.
  void RefreshFaceDialog() override;
  // The curved-elements list again after the model changed, when its entries changed.
  void RefreshCurvDialog();
  // Colour roles 4 (face), 5 (fill) and 6 (pen): the open dialog's colour given to its chosen
  // face or curved element as a step; nothing while the dialog is closed or has chosen none.
  void ElementColourChanged(int roleKind);
  // Face `face` hidden as a step; 0, or the message shown.
  int NewDeleteFaceStep(int face);
  // The step that hid curve or surface j, or the step that made it transparent, taken out of the
  // history and its effect undone; false when the history holds none.
  bool UndeleteSurface(int j);
  bool RemoveSurfaceTransparency(int j);
  // The two dialogs hidden (kept), or gone with the window.
  void HideElementEditors();
  void CloseElementEditors();
  // --- Moving points (solidview/coordinate_slider_command.cpp) -------------------------------
  // Edit > Coordinates: asks for a point (the last one proposed); a constructed point goes to the
  // coordinate editor, any other to the coordinate sliders. Message 2 for a name of no point.
  void CmCoordinates();
  // The coordinate sliders on point i, run modally.
  void OpenCoordinateSliders(int i);
  // The running coordinate sliders, or null.
  TCoordDlg* coordinateSliders() const { return coordinateSliders_; }

  // --- The mouse (solidview/solid_mouse.cpp) ------------------------------------------------
  // The view centred at the pixel, every point projected again.
  void RecenterAtPoint(platform::PointI pixel);
  // Drags the text or the picture under the pixel; false when there is none.
  bool DragTextOrPicture(platform::PointI pixel);

  // --- The 3-D figure file (solidview/solid_figure_io.cpp) ---------------------------------
  // Writes the figure to the open file.
  bool WriteData() override;
  // Reads the open file into fresh data and takes it over only when the whole file was read: 0,
  // or 11 ("cannot open file") or 8 ("incompatible versions!") with the figure, its colours and
  // its settings unchanged. The figure is then run with the file's version in force.
  int ReadData() override;
  // Empties the figure and what the last file carried for it; the settings it carried stay.
  void ClearFigure() override;
  // View > Convexity assumed turned off by the last step (its images or its solid may not be
  // convex): Undo of that step turns it on again, Redo off (convexity_undo.cpp).
  void DropConvexity();
  // The window's state as a file, and a file read whole taken over (emptied in the process).
  solid::SolidFigureFile CollectFigureFile();
  void TakeFigureFile(solid::SolidFigureFile& file);
  // The face and reflection steps of older files in their present form.
  void RepairLoadedSteps();
  // What the last file read carried that no layer of the window keeps (the plane layers' block,
  // the reals and header words of layers still to come, the fourth real of the animation
  // records, the plot settings of a window without a graph window), written back as it came.
  solid::SolidFigureFile fileData;

 protected:
  void SetupWindow() override;
  bool OnCommand(int id) override;
  // The dialogs are closed before the settings are stored for the next window.
  void OnDestroy() override;
  // By the toolbar mode: edit coordinates (122), text edit (123), clipboard graphics (124), see
  // coordinates or recentre (125), evaluated text (129); nothing while a mouse picker waits.
  void OnMouseDown(const platform::MouseEvent& e) override;
  // A metafile (and the clipboard picture) from the observer as it stands; the ray-traced mode
  // puts no model into a metafile.
  bool ExportPicture(view::FigurePainter& painter, const view::ExportFrame& exportFrame) override;
  // A rotation and a library solid that is not convex turn Convexity assumed off, whatever
  // command made the step (convexity_undo.cpp).
  void StepAppended(const kernel::ConstructionRecord& step) override;

 private:
  std::unique_ptr<engine::TDoUndoDlg> lineAltitudeDialog_;
  std::unique_ptr<engine::TDoUndoDlg> planeAltitudeDialog_;
  std::array<std::unique_ptr<engine::TDoUndoDlg>, static_cast<std::size_t>(StepDialog::kCount)> stepDialogs_;
  engine::TDoUndoDlg* ShowStepDialog(StepDialog which, const char* resource, int action, int undoKind,
                                     const engine::DialogTexts& texts);

  // Shows message 4 and returns it when the model cannot take that many more points and faces.
  int CheckModelRoom(int points, int faces);
  // 0, or the message (shown) that refuses the edge length typed for a library solid; shortMessage
  // for an edge of 0 or below.
  int CheckLibraryEdge(const std::string& edge, int shortMessage);
  // Runs the library step made ready, showing its message when it fails.
  int RunLibraryStep();

  std::unique_ptr<solid::TPolyLibDlg> polyLibDialog_;
  std::unique_ptr<TVolSurfDlg> volumeDialog_;
  std::unique_ptr<TVolSurfDlg> surfaceAreaDialog_;
  std::unique_ptr<plane::TCurvPtDlg> pointOnCircleDialog_;
  std::unique_ptr<plane::TCurvCurvDlg> sphereTangentsDialog_;
  std::unique_ptr<plane::TCurvPtDlg> tangentPointsDialog_;
  TVolSurfDlg* ShowVolumeDialog(std::unique_ptr<TVolSurfDlg>& dialog, TVolSurfDlg::Mode mode);
  // Every tool dialog of the reports and curve tools; gone or hidden together.
  std::array<shell::TDlg*, 5> ReportDialogs() const;
  std::unique_ptr<TFaceDlg> faceDialog_;
  std::unique_ptr<TCurvDlg> curvDialog_;
  std::array<std::unique_ptr<TSliceDlg>, 3> sliceDialogs_;
  // The plane of a cutting-plane step, read from the dialog's texts (0 or the message).
  struct StepPlane;
  int EquationPlane(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                    StepPlane& plane) const;
  int VertexPlane(const std::string& vertices, StepPlane& plane) const;
  int LinePlane(const std::string& point, const std::string& firstLine, const std::string& secondLine, bool parallel,
                StepPlane& plane) const;
  kernel::ConstructionRecord& BeginPlaneStep(int kind, const StepPlane& plane, const std::string& vertices);
  // Runs the begun step, moving the serial counter past its curved elements when it is kept.
  int RunPlaneStep();
  int CutByPlane(const StepPlane& plane, bool byLines, const std::string& vertices, const std::string& discardVertex,
                 bool discard, int hide);
  int MapByPlane(const StepPlane& plane, int kind, const std::string& vertices, int fromVertex);
  // After a kept step: the measurements, the dialogs' lists and the picture follow the figure.
  void AfterPlaneSteps();
  // A transformation step begun with the serial counter and the Save labels option, and run: the
  // lists and the picture follow when it is kept; the message when it fails.
  kernel::ConstructionRecord& BeginTransformStep(int kind);
  int RunTransformStep();
  std::unique_ptr<TPipedDlg> pipedDialog_;
  TCoordDlg* coordinateSliders_ = nullptr;
  std::array<std::unique_ptr<engine::TDoUndoDlg>, static_cast<std::size_t>(UnitDialog::kCount)> unitDialogs_;
  std::array<std::unique_ptr<engine::TDoUndoDlg>, static_cast<std::size_t>(SphereDialog::kCount)> sphereDialogs_;
  std::unique_ptr<TSegIntDlg> segIntDialog_;
  std::unique_ptr<TSurfIntDlg> surfIntDialog_;
  std::unique_ptr<TSphDlg> sphereRadiusDialog_;
  // Runs the begun step of a unit command: the face dialog follows on success; the result.
  int RunUnitStep();
  // Runs the begun step of curved elements, numbered from the serial counter, which moves on by
  // `serials`; the counter is taken back when the step fails.
  int RunCurvedElementStep(int serials = 1);
  // Runs the begun step of an editor: kept and shown on success, the message shown on failure.
  int RunEditorStep();
  // The units' spin on the screen, steered by the keys; false when the window was closed.
  bool SpinUnits(std::vector<kernel::Point3>& unitAxes, const std::vector<kernel::Point3>& centres);
  // What a turning export changes, kept for its end.
  struct TurningExport {
    bool active = false;
    kernel::Point3 observer{};
    std::vector<kernel::Point3> points;
    std::vector<kernel::Point3> centres;
  };
  TurningExport turningExport_;
  // The settings of a window as it was constructed.
  SolidSettings fresh_;

  // After the figure of a file was run: the measurements evaluated, the slider panels and the
  // toolbar that were open shown, the macro's points and caption.
  void AfterFileLoaded(const solid::SolidFigureFile& file);
  // The view the file was saved in (its centre and half width; the scales equal); false, nothing
  // changed, when the file holds no usable view.
  bool RestoreSavedView();
};

}  // namespace solidview
