#pragma once
// The 3-D model layer: the tables of the solid model, projection and observer, the 3-D terms of
// expressions, point picking, plane sections, sections of curved surfaces and curve copies.

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "kernel/byte_io.h"
#include "kernel/central_projection.h"
#include "kernel/model_box.h"
#include "plane/mac_win.h"
#include "solid/model_operations.h"
#include "solid/model_tables.h"
#include "solid/solid_step.h"

namespace solid {

class TObsDlg;

class TGeomPWin : public plane::TMacWin {
 public:
  TGeomPWin(platform::FrameWindow* parent, std::string_view title);
  ~TGeomPWin() override;

  // --- The view ---------------------------------------------------------------------------
  // The eye point and the point it looks at, in model coordinates.
  kernel::Point3 observer{25, 32, 18};
  kernel::Point3 viewCentre{1, 1, 1};
  // The lowest and highest x, y and z of the model.
  kernel::Point3 boxMin{0, 0, 0};
  kernel::Point3 boxMax{2, 2, 2};
  // The lengths of the drawn axes, and whether they stay as set.
  kernel::Point3 axisLengths{2, 2, 2};
  std::uint8_t axisLengthsFixed = 0;
  // The solids are taken to be convex when faces are sorted and hidden lines found.
  std::uint8_t convexityAssumed = 1;
  // The angle of one turn of the observer (5 degrees).
  Real rotationStep = kernel::Pi / 36;
  // The weights of the light in the ray-traced picture.
  Real shadingWeights[2] = {50, 100 - 50};
  // The viewing frame (sight vector, distances, the screen axes U and V), valid after
  // ComputeViewFromObserver.
  kernel::ViewFrame frame;

  // --- The model tables -------------------------------------------------------------------
  // Face planes and screen boxes, images, edges, cutting plane, rotation rows, attached lists.
  ModelTables modelTables;
  // The transformations, the projections and reflections by a plane and the attached copy keep
  // the copy of each point they made or took.
  std::span<const std::int16_t> PointCopies(int kind) const override;
  std::span<const engine::SidePoint> SidePoints(int kind) const override;

  // The frame of the observer and the view centre. False, the frame kept, when the observer
  // stands straight above or below the centre.
  virtual bool ComputeViewFromObserver();
  // Central projection from the observer onto the view plane.
  virtual kernel::Point2 ProjectToView(const kernel::Point3& p) const;
  // The model point of the view plane at view coordinates ab (the inverse of ProjectToView there).
  kernel::Point3 ViewPlanePoint(const kernel::Point2& ab) const;
  // Point i (every point for i below 0) projected: its view position and pixel, the screen boxes
  // of the faces, the planes of the faces it moved.
  virtual void UpdateProjection(int i);
  // The pixel of a model point.
  engine::PixelPoint PointToScreen(const kernel::Point3& p) const;
  // The point of the unit ball nearest the observer on the line of sight through the pixel; false
  // when the line misses the ball.
  bool SightLineHit(platform::PointI pixel, kernel::Point3& out) const;
  // Where a new free solid spanning low to high around its reference point is built: beside the
  // model as it stands now, its curved elements with their whole extent.
  kernel::Point3 PlaceNewSolid(const kernel::Point3& low, const kernel::Point3& high) const;
  // The model box measured afresh (points, curved elements, fixed axes, origin, widened by 1 %)
  // into lo..hi, with the centre the observer looks at.
  kernel::ModelBoxView MeasureModelBox(kernel::Point3& lo, kernel::Point3& hi) const;
  bool ObserverTooClose(const kernel::Point3& p) const;
  bool ObserverTooFar(const kernel::Point3& p) const;
  // The view is computed again from the observer and the model is shown anew (by the viewing
  // layer); here nothing.
  virtual void Redraw(int /*flag*/) {}

  // --- The model --------------------------------------------------------------------------
  void SyncPointCount() { solid::SyncPointCount(stepEngine); }
  void AdjustTables(int delta) { solid::AdjustTables(stepEngine, delta); }
  void FacePlane(int face);
  // The frames of all active curves and surfaces recomputed from where their points stand.
  void UpdateSurfaces();
  void FacePlanesOf(int vertex);
  int ParseVertexList(std::string_view text, kernel::FaceRecord& face) const {
    return solid::ParseVertexList(tables(), text, face);
  }
  // Copies the selected points to their images with the faces among them; the window's "Attribute
  // copy" toggle and face colour decide the colour of the copied faces.
  void CopySelection(int kind, bool merge, std::uint16_t pointKind, int hideFace);
  // --- Images of points and curves (point_images_win.cpp) ---------------------------------
  // The point under the mouse: the first existing point whose view position lies within the
  // tolerance of the pixel's, or -1.
  int PointAtMouse(platform::PointI mouse, Real tolerance) const override;
  // The attached points carried by the similarity of two triangles into the images 0..n: 0, 6 or
  // 123 (MapPointsBySimilarity3D in solid/image_placement.h).
  int MapPointsBySimilarity3D(const std::array<kernel::Point3, 3>& abc, const std::array<kernel::Point3, 3>& target,
                              int n, std::span<const kernel::Point3> points);
  // The plan of the image points 0..m under "Save labels": the number of new points, or
  // kPlanOutOfRoom (ImagePointPlan).
  int FindPointAt(int m, std::span<std::int16_t> index, std::span<std::int16_t> label) const;
  void ProjectImagesCentral(const kernel::Point3& e);
  void ProjectImagesOnPlane(bool reflect);
  void SetAxisRotation(const kernel::Point3& axis, Real angle);
  void ApplyRotation(kernel::Point3& p) const;
  void DilateMarkedPoints(const kernel::Point3& centre, Real factor, int last);
  void RotateMarkedPoints(const kernel::Point3& centre, const kernel::Point3& axis, Real angle, int last);
  // The curves and surfaces of the selected points copied onto their images, or projected onto the
  // cutting plane (solid/curve_images.h); the number of records appended.
  int CopyCurvesToImages(int codeBase);
  int ProjectCurvesToPlane(int codeBase, std::uint16_t tag);
  // 134 when a curve or surface needs point p, 133 when a visible face does, else 0.
  int FindObjectOfPoint(int p) const;
  // A point deletion is refused for the objects in space first, then for the lines and circles.
  int PointDeletionRefusal(int p) const override;

  // The imported point-list block of the 3-D figure file. A damaged block is refused (false) and
  // the window's lists stay.
  void WritePointLists(kernel::ByteWriter& out) const;
  bool ReadPointLists(kernel::ByteReader& in);

  // --- Expressions (geom_p_win_measures.cpp) ---------------------------------------------
  // The compiler's two measuring passes: every SLICE, then every measuring term, measured on the
  // positions in space. 0 or the code of the term that failed.
  int CompileHook117(engine::ExprTokenArray& tokens) override { return SliceTerms(tokens); }
  int CompileHook116(engine::ExprTokenArray& tokens) override { return MeasureTerms3D(tokens); }
  virtual int SliceTerms(engine::ExprTokenArray& tokens);
  virtual int MeasureTerms3D(engine::ExprTokenArray& tokens);

  // --- The observer dialog ----------------------------------------------------------------
  // Opens the modeless "observer coordinates" dialog (made on first use) with the observer in it.
  TObsDlg* ShowObserverDialog();
  TObsDlg* observerDialog() const { return observerDialog_.get(); }
  void CloseObserverDialog();

  // --- The polyhedral library's builds (the 3-D window runs them; nothing here) -----------
  // A solid of the library by its step kind: the edge-length text, one colour for every face
  // (-1: the table's colours), the mirror image, the centre point (-1: none). The executor's
  // result.
  virtual int BuildLibraryPolyhedron(int /*kind*/, const std::string& /*edge*/, int /*colour*/, bool /*mirror*/,
                                     int /*centre*/) {
    return 0;
  }
  // The n-prism (303) or n-antiprism (306) of n sides; nothing for n below 3.
  virtual int BuildLibraryPolyhedronEx(int /*kind*/, const std::string& /*edge*/, int /*n*/, int /*colour*/,
                                       int /*centre*/) {
    return 0;
  }

  // The colour new faces take.
  std::uint16_t faceColour = 1;

 private:
  std::unique_ptr<TObsDlg> observerDialog_;
};

}  // namespace solid
