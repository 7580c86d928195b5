#pragma once
// The plane step executors of random figures and units, circles, arcs, magnified copies, vector
// sums, tessellation units and hyperbolic triangles from data.

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>
#include <string_view>

#include "kernel/hyperbolic_tiling.h"
#include "kernel/real.h"
#include "plane/geom_c_win.h"
#include "plane/similarity_copies.h"
#include "plane/transform_images.h"

namespace plane {

// What a magnified copy keeps for its later runs (TGeomC1Win::magnifiedCopyPlaces): where the
// images of its sources lie (images[k] that of sources[k]); for a copy that stays whole what else it
// made on its last run with every source there (none when it has not had one since it was read from
// a file); the sources of its last run; and the sources of its first slots on that run, in order
// (those of its last run, and the gone points whose images kept their slots empty).
struct MagnifiedCopyPlaces {
  std::vector<int> sources;
  std::vector<kernel::Point2> images;
  KeptCopy others;
  std::vector<int> lastRun;
  std::vector<int> lastRunSlots;
  // For a copy saved before kRevisionCopyKeepsItsMotion in a hyperbolic window, the places of the
  // disk's centre and of the point (1/2, 0) as the motions of the whole figure since the copy kept
  // its similarity carried them (in the model the figure is held in): the copy's map goes with the
  // figure, as its points do, while the window is open. A later copy keeps its map as moved in its
  // step (engine/magnified_copy_record.h).
  std::vector<kernel::Point2> frame;
  // Where the image of point `source` lies; null when none is kept.
  kernel::Point2* ImageOf(int source) {
    const auto at = std::find(sources.begin(), sources.end(), source);
    return at == sources.end() ? nullptr : &images[static_cast<std::size_t>(at - sources.begin())];
  }
};

// What a motion of the whole figure or a trial run may change in a plane window, taken so that it
// can be put back as it was (TGeomC1Win::TakeFigureState, PutFigureState): the places of the
// figure (with those Undo keeps for Redo, those the steps keep and their frames) and what the
// magnified copies keep, always; and the parts a caller asks for besides. A part not taken is
// left as it is when the state is put back.
struct FigureState {
  enum Part : unsigned {
    kPlacesOnly = 0,
    // The points' parameters (their attribute values), those kept for Redo too.
    kParameters = 1u << 0,
    // The revisions of the steps of the history, by position.
    kRevisions = 1u << 1,
    // The whole figure tables.
    kTables = 1u << 2,
    // The polygons points slide on.
    kPolygons = 1u << 3,
    // Where each step of the last run ended.
    kStepEnds = 1u << 4,
  };
  unsigned parts = kPlacesOnly;
  engine::TGeomWin::FigurePlaces places;
  MagnifiedCopies copyPlaces;
  std::vector<kernel::Real> parameters;
  std::vector<std::vector<kernel::Real>> keptParameters;  // of the steps undone, in their order
  std::vector<std::vector<std::uint8_t>> keptSharesAtPlaces;  // likewise (PointEntries::share_at_place)
  std::vector<kernel::StepRevision> revisions;
  std::optional<engine::FigureTables> tables;
  std::vector<engine::PolygonRecord> polygons;
  std::int16_t lastPolygon = -1;
  std::vector<engine::StepEnds> ends;
};

class TGeomC1Win : public TGeomCWin {
 public:
  TGeomC1Win(platform::FrameWindow* parent, std::string_view title);

  // Circles and arcs from a centre and data, and vector sums (circle_arc_executors.cpp).
  int DoCircleCenterRadius(std::string* out) override;
  int DoArcCenter(std::string* out) override;
  int DoArcCenter2(std::string* out) override;
  int DoKind95(std::string* out) override;
  int DoVectorSum(std::string* out) override;
  // Before a figure read from a file replays: each counterclockwise arc of a hyperbolic window that
  // says neither by its revision nor by its flag byte whether it turned as asked or by the signed
  // angle takes the rule under which the figure puts the most points at the places `stored` the
  // file keeps (turning as asked where they tell nothing), and keeps it in its flag byte.
  void ReadStoredArcTurns(std::span<const kernel::Point2> stored);
  // The magnified copy of a selection (similarity_copies.cpp), at the image positions drawn
  // when the step was made, or where its images were dragged since.
  int DoKind90(std::string* out) override;
  // What each magnified copy keeps for its later runs, by the copy's history position: where its
  // images lie, in the order of their sources, and for a copy that stays whole what else it made
  // (KeptCopy). A copy read from a file has none: its images stay where the point table has them
  // (a copy that stays whole keeps them from its first run on).
  MagnifiedCopies magnifiedCopyPlaces;
  // After points were dragged (all of them with everything): the images of magnified copies among
  // them keep their new places on every later execution.
  void KeepMagnifiedCopyPlaces(std::span<const std::uint16_t> moved, bool everything);
  // After the first run of a figure read from a file: its older magnified copies become copies that
  // stay whole (MakeOlderCopiesWhole) where the figure stays as it was, every point where it stood and
  // every line and circle drawn as before; any other is left under the rule it was saved under.
  // From then on every motion of the whole figure, a drag, Undo and Redo take them along whole.
  void MakeCopiesWhole();
  // Every save of the window's figure before a motion or a trial run, and its return, goes
  // through this pair (FigureState): parts is a combination of FigureState::Part.
  FigureState TakeFigureState(unsigned parts) const;
  void PutFigureState(const FigureState& state);
  // A motion of the whole figure moves the places of the magnified copies' images too.
  std::vector<std::vector<kernel::Point2>*> StepKeptPlaces() override;
  // --- Random figures (random_figure_executors.cpp) -----------------------------------------------
  // Kinds 54, 57, 59 to 62, 65, 71 to 73, 75: free vertices placed at random while the step is new
  // (building flag), kept where they are (or dragged) on every later execution.
  int DoRandomCircle(std::string* out) override;
  int DoRandomTrapezoid(std::string* out) override;
  int DoRandomParallelogram(std::string* out) override;
  int DoRandomTriangle(std::string* out) override;
  int DoRandomRightTriangle(std::string* out) override;
  int DoKind62(std::string* out) override;
  int DoRandomKite(std::string* out) override;
  int DoRandomIsoscelesTrapezoid(std::string* out) override;
  int DoRandomRectangle(std::string* out) override;
  int DoRandomIsoscelesTriangle(std::string* out) override;
  int DoRandomRhombus(std::string* out) override;
  // The Euclidean parallelogram, rhombus and kite, and the triangle from two angles and a side,
  // placed from the step's parameters.
  void RandomFigureHook(std::uint16_t kind) override;
  int SolveTriangleASA() override;
  // The Euclidean triangle from three sides (side-angle-side and hypotenuse-leg arrive so).
  int SolveTrianglePlane() override;
  // The hyperbolic triangles from three angles, two sides and their angle, or three sides,
  // placed in the window's model (hyperbolic_triangle_solvers.cpp).
  int SolveTriangleAAAHyperbolic() override;
  int SolveTriangleSASHyperbolic(bool quadrilateral) override;
  int SolveTriangleSSSHyperbolic() override;

  // --- Units (unit_executors.cpp) ---------------------------------------------------------------
  // Kind 55: a regular or star polygon of a typed side (or, hyperbolic, of a typed angle).
  int DoRegularPolygon(std::string* out) override;
  // Kind 64: a segment of typed length and direction from a free first point.
  int DoUnitSegment(std::string* out) override;
  // Kind 66: an m x n grid of points of typed width, height and inclination, with gridlines when
  // the flag byte asks; m and n from 2 to 50.
  int DoUnitGrid(std::string* out) override;

  // --- Tessellation units (tessellation_unit_executors.cpp) -------------------------------------
  // Kinds 11 to 21: a unit of regular polygons from its table (plane/tessellation_units.h), turned
  // by the inclination of text 1 while the step is new; its points and sides are numbered from the
  // first entries the unit takes. Kind 21 with the flag byte 1 is the left-handed unit.
  int DoTess33344(std::string* out) override { return DoTessellationUnit(11, out); }
  int DoTess3636(std::string* out) override { return DoTessellationUnit(12, out); }
  int DoTess333333(std::string* out) override { return DoTessellationUnit(13, out); }
  int DoHexagonTess(std::string* out) override { return DoTessellationUnit(14, out); }
  int DoTess488(std::string* out) override { return DoTessellationUnit(15, out); }
  int DoTess4444(std::string* out) override { return DoTessellationUnit(16, out); }
  int DoTess4612(std::string* out) override { return DoTessellationUnit(17, out); }
  int DoTess3464(std::string* out) override { return DoTessellationUnit(18, out); }
  int DoTess31212(std::string* out) override { return DoTessellationUnit(19, out); }
  int DoTess33434(std::string* out) override { return DoTessellationUnit(20, out); }
  int DoTess33336r(std::string* out) override { return DoTessellationUnit(21, out); }
  int DoTessellationUnit(int kind, std::string* out);
  // Kind 22: a random quadrilateral and the images of its first two vertices under the half-turn
  // about the midpoint of its third side, which follow the quadrilateral when it is dragged.
  int DoQuadTess(std::string* out) override;
  // Kind 30: the tessellation of the hyperbolic plane by the triangle group (p, q, r) of operands 0
  // to 2, grown by the layers of operand 3 (hyperbolic_tessellation_executor.cpp).
  int DoHyperbolicTessellation(std::string* out) override;

  // --- Random sliding points (random_sliding_points.cpp) ----------------------------------------
  // Kinds 81 and 82: a sliding point at a random parameter on a segment or circle.
  int DoRandomPointOnSegment(std::string* out) override;
  int DoRandomPointOnCircle(std::string* out) override;

 private:
  // The last tiling built, for p, q, r, the layers and the room left for points and sides: the
  // executions after the first lay its sides again without building it anew.
  const kernel::HyperbolicTiling* TilingFor(const std::array<int, 6>& key);
  std::array<int, 6> tilingKey_{-1, -1, -1, -1, -1, -1};
  bool tilingBuilt_ = false;
  kernel::HyperbolicTiling tiling_;
  // The n vertices waiting after the last point, or an empty span when they do not fit.
  std::span<kernel::Point2> NewVertices(int n);
  // The end of every random polygon: room for n points and n sides checked first (message 4 and
  // placeholders otherwise), the vertices placed by place() while the step is new, the randomizable
  // flag, the sides in the step's attributes, the description.
  template <class Place>
  int RandomPolygonStep(int n, bool unitTag, std::int16_t word, std::string* out, Place place);
};

}  // namespace plane
