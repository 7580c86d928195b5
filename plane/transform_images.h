#pragma once
// The image objects of a plane transformation: image points at the moved positions of the
// selected points (named after their sources), the lines and circles among them, and the rule that
// brings the tables back to where the step ended when it was first made.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/sphere_frames.h"
#include "engine/step_engine.h"
#include "engine/step_marks.h"
#include "kernel/line_circle_records.h"
#include "kernel/real.h"
#include "plane/circle_source_index.h"
#include "plane/image_line_index.h"

namespace plane {

// The entries of a line slot in every table kept beside a line (its record, its drawn geodesic,
// its frame on the ball), and of a circle slot (its record, radius, arc angle and frame).
struct KeptLineSlot {
  kernel::SegmentRecord line;
  kernel::HypCurveRecord side;
  engine::SphereSideRecord frame;
};
struct KeptCircleSlot {
  kernel::CircleRecord circle;
  kernel::Real radius = 0;
  engine::SphereSideRecord frame;
};

// The line and circle slots past the ends a step of the history recorded when it was made, as they
// stood before its image lines and circles took them (from the first such slot on, in order). A
// slot is kept when an image is about to take it, which a replay that makes no more images than
// the step made does not do; a new step keeps none.
struct CurveSlots {
  static constexpr int kNone = 1 << 30;
  int lineFirst = kNone;
  int circleFirst = kNone;
  std::vector<KeptLineSlot> lines;
  std::vector<KeptCircleSlot> circles;
};

// What a step of an earlier file learned of the rules it was saved under on its first replay after
// reading (kLearnedMergedImages, kCirclesOfFirstListedPoints), kept beside the step by its id, so
// that the figure opens holding the steps its file holds; written into the step when it is saved.
struct LearnedStepRules {
  // For each chosen point in order, the point its image fell on (-1 for none), in the plane or the
  // disk and in the upper half-plane: an earlier step may have found other points in each model.
  std::array<bool, 2> knowsMerges{};
  std::array<std::vector<int>, 2> fell;
  bool knowsCircleRule = false;
  bool circlesOfFirstListedPoints = false;
  // An attached copy in a hyperbolic window: whether it attaches by the shift and the turn
  // (plane/older_attached_copies.h).
  bool knowsAttachMap = false;
  bool attachesByShiftAndTurn = false;
};

// A point a copy made for its copy of one circle of the figure: the centre it drew the copy about,
// or the start of an arc whose first point has no image. Named by the circle copied, as it stood
// (its centre and first point), so that a later run finds it whatever slot it gives the point.
struct CopiedCirclePoint {
  int circle = -1;
  int centre = -1;
  int start = -1;
  bool arcStart = false;
  auto operator<=>(const CopiedCirclePoint&) const = default;
};

// What a copy that stays whole (a magnified copy of kRevisionCopyStaysWhole in a hyperbolic window)
// made besides its images: the places of those points and their parameters (the turn of the circle
// each centre point is drawn about).
// In the window that runs it, by what each point was made for (madeFor, in order), from every run
// that drew the circle with nothing placed by the copy's map: a circle it did not draw on its last
// run (a source of it is gone) keeps what it had, so that the copy is drawn whole when it comes
// back, and every motion of the whole figure carries it along; from
// kRevisionCopyForgetsWhatItsFileDoesNotHold on it keeps nothing, as a file saved then holds nothing
// for it, and the copy is drawn by its map when it comes back; from
// kRevisionCopyKeepsCirclesBesideItsFollowers on it keeps them from every run, a run that placed an
// image by the map too, but for the circles that hang on such an image, which every run draws by the
// map: what it keeps is what a file saved after the run holds. atSlot gives for each slot from
// pointsFrom on the point kept for what the last run made there, -1 for none.
// On the first run of a copy read from a file (bySlot), by slot from pointsFrom (where this run
// makes the first of them) on, as the file holds them.
struct KeptCopy {
  bool bySlot = false;
  int pointsFrom = 0;
  std::vector<kernel::Point2> places;
  std::vector<kernel::Real> turns;
  std::vector<CopiedCirclePoint> madeFor;
  std::vector<int> atSlot;
};

// While a copy is drawn from its sources as copied: the sources that were put back there, with the
// places they stand at (every other source stands where the point table has it).
using StandingSources = std::vector<std::pair<int, kernel::Point2>>;

// What a run of a step's map makes besides its images (MakeImages, step_map.h): the unit tag of the
// points it makes besides them (-1 for none); whether it is a copy that stays whole, what such a
// copy made on its earlier runs (none on its first), and which of its sources stand away from where
// it copied them.
struct ImageRun {
  int extraPointTag = -1;
  bool staysWhole = false;
  const KeptCopy* kept = nullptr;
  const StandingSources* standing = nullptr;
};
// The run of a map that makes nothing besides its images in a unit and keeps nothing.
inline constexpr ImageRun kPlainImageRun{};

// The image of a segment under an inversion that keeps places for it both as a circle and as
// lines (kRevisionInvertedCurveKeepsBothPlaces): the circle slot the arc takes, the line slots the
// two rays take while the segment passes through the centre of inversion, and the segment and the
// inversion as the step's last run found them. A point placed on the image is the image of a point
// of the segment (kRevisionPointOnInvertedSegmentFollowsSource).
struct SegmentImage {
  std::size_t position = 0;  // the inversion's position in the history
  int circle = -1;
  int firstLine = -1;
  int lastLine = -1;
  kernel::Point2 from;  // the segment's first and last listed points
  kernel::Point2 to;
  kernel::Point2 centre;  // the centre of inversion and its power (the squared radius)
  kernel::Real power = 0;
  // The point slot of the arc's centre (empty while the image is lines; the far point of the first
  // ray then, for a step of a revision before kRevisionInvertedCurveCentreKeepsItsSlot) and the
  // image of the segment's first point, which the arc starts from.
  int centreSlot = -1;
  int firstImage = -1;
};

// The position in the history of the step the engine runs: a new one is the next.
std::size_t StepPosition(const engine::StepEngine& e);

struct TransformImages {
  // The image of each point index, -1 for none.
  std::vector<int> image_of;
  // The images in the order of their sources.
  std::vector<int> images;
  // The last point index before the images were made: the images past it are new points.
  int last_point_before = -1;
  // The moved points, by index: the sources of the images.
  std::vector<int> sources;
  // Room for the images on one image circle while it is made.
  std::vector<int> on_circle;
  // The image circle of each circle index, -1 for none: a circle's fill goes to it.
  std::vector<int> circle_image_of;
  // How many points the step may add besides the images (an inversion's centres and the points
  // its image lines and circles need); set before the images are made.
  int extra_points = 0;
  // The entries of the slots the images and those points may take, as they stood before the step
  // ran: a step of the history cut back to where it ended when it was made gives those past its
  // end back to the points of the steps after it.
  engine::PointEntries slots_before;
  // The same for the slots its image lines and circles take past its ends.
  CurveSlots curve_slots_before;
  // The rule of a step with the mark kImagesOfChosenPoints (see step_map.h): a circle's image goes through the
  // images of its chosen listed points only; never an image of a point nobody chose.
  bool by_chosen_points = false;
  // Whether the step keeps a slot for every image (KeepsImageSlots).
  bool keeps_slots = false;
  // The chosen points that are gone on this run, whose images keep their slots empty.
  std::vector<int> gone_sources;
  // The images that fell on points when the step was made and, parted from them, took their slots
  // on this run: taken away when the step ends.
  std::vector<int> parted;
  // For each point index, the point its image is by the step's construction (-1 for none), for a
  // step of kRevisionImagesByConstruction that keeps its image slots (images_by_construction.h):
  // that image is the point on every run, however close the two land. Empty for any other step.
  std::vector<int> by_construction;
  // For a step of kRevisionPartedImagesStandInTheirSlots that keeps its image slots, run again: for
  // each chosen point in the order of the bits, the point its image fell on when the step was made
  // (-1 for none, -2 where the step found no word to keep it in). Empty for any other step.
  std::vector<int> fell_on;
  // What the steps of earlier files learned, by step id.
  std::map<std::uint32_t, LearnedStepRules> learned;
  // For a step of an earlier file that knows which of its images fell on points: for each chosen
  // point, the point its image fell on (-1 for none); and the points standing in on this run for
  // those images that are parted from them. What the step makes through a stand-in is taken away
  // when it ends.
  bool knows_fell = false;
  std::vector<int> fell_when_saved;
  std::vector<int> stand_ins;
  // Where the images stand for which those points stand in, in the same order (in the plane and
  // the hyperbolic windows).
  std::vector<kernel::Point2> stand_in_places;
  // The last line and circle before the step: its own are those past them.
  int last_line_before = -1;
  int last_circle_before = -1;
  // The rule of a step of an earlier file saved when a circle was copied only with its first listed
  // point (kCirclesOfFirstListedPoints in step_map.h).
  bool by_first_listed_points = false;
  // Whether the last run of a step of the history made, before its tables were brought back, as
  // many points, lines and circles as it recorded (RecordStepCounts).
  bool ended_as_recorded = false;
  // The images of segments the inversions of the history made on their last runs.
  std::vector<SegmentImage> segment_images;
  // What the slots of the images of circles a step does not draw are decided from, kept from run
  // to run (UndrawnCircleSlots).
  UndrawnCircleMemory undrawn_circles;
  // The lines that list each point, kept from run to run while they stay (AddImageLines).
  ImageLineIndex image_lines;
};

// Where image point p of the step stands on this run: the image's own place for a point standing in
// for an image parted from it, so that what the step places through that image (the centre of an
// image circle) stands where the image does.
kernel::Point2 ImagePlace(const engine::FigureTables& t, const TransformImages& images, int p);

// The selected existing points, by index.
std::vector<int> SelectedPoints(const engine::FigureTables& t);

// How many existing circles are about a selected point (or about point `also`): those that may get
// image circles; with onlyArcsStartingUnselected, only the arcs among them whose first point is not
// selected (an image arc about the image of its centre may need a new point at its start).
int CirclesAboutSelected(const engine::FigureTables& t, int also = -1, bool onlyArcsStartingUnselected = false);

// Which circles a transformation carries onto circles about the images of their centres: those of
// the window's geometry (in a hyperbolic window, circles about their hyperbolic centres), and the
// circles of the plane of the drawing (about their Euclidean centres). A motion of a hyperbolic
// window keeps the first, a similarity of the model's coordinates the second; in the plane window
// every circle is of both kinds. Each map says which it keeps (see step_map.h); there is no
// default.
struct KeptCentres {
  constexpr KeptCentres(bool windowCircles, bool drawnCircles)
      : ofWindowCircles(windowCircles), ofDrawnCircles(drawnCircles) {}
  bool ofWindowCircles;
  bool ofDrawnCircles;
};

// How many points the image circles of the circles about selected points may add besides the
// images: a start for an image arc about a kept centre whose first point is not moved, a centre
// and a start for every other image circle.
int ImageCirclePoints(const engine::StepEngine& e, KeptCentres kept);

// The label the image of a point labelled source takes: the source's label with one prime more
// when that label is free, else with the next subscript when free; -1 for the next free label.
int ImageLabel(const engine::FigureTables& t, int source);

// The image of point `source` at position p, named by label (-1: the next free one): with
// searchExisting, an existing point at p is the image instead of a new point. Records it in
// images and marks it as one of the "previous images". False when the point table is full.
bool AddImagePoint(engine::StepEngine& e, int source, const kernel::Point2& p, int label, int tag,
                   bool searchExisting, TransformImages& images);
// The same for a figure on the ball, p a unit vector.
bool AddImagePoint(engine::StepEngine& e, int source, const kernel::Point3& p, int label, int tag,
                   bool searchExisting, TransformImages& images);
// Adds an image point (AddImagePoint) for every selected point at moved[index], named by
// ImageLabel. The images become the "previous images" an empty selection stands for. False when
// the point table is full.
// goneSources: chosen points that are gone (in order), each keeping the slot of its image, empty,
// between the images of the points before and after it.
bool AddImagePoints(engine::StepEngine& e, const std::vector<kernel::Point2>& moved, bool merge, int tag,
                    TransformImages& out, std::span<const int> goneSources = {});
// The points a list of chosen points (as typed: "A-G", "ABD") names that are gone now (a drag took
// them away), in index order.
std::vector<int> GoneChosenPoints(const engine::FigureTables& t, const std::string& chosen);
// Those of them whose images keep their slots in a transformation or attached copy: all for a step
// of kRevisionImagesKeepSlotsOfGoneSources, none for an earlier one.
std::vector<int> GoneSourcesKeptBy(const engine::FigureTables& t, const kernel::ConstructionRecord& step,
                                   const std::string& chosen);
// On the ball, goneSources as above. byConstruction gives, for a step that keeps its image slots,
// the point each point index's image is by the step's construction (-1 for none; empty for none at
// all), as ImagesByConstruction does in the plane.
bool AddImagePoints(engine::StepEngine& e, const std::vector<kernel::Point3>& moved, bool merge, int tag,
                    TransformImages& out, std::span<const int> goneSources = {},
                    std::vector<int> byConstruction = {});

// Where the transformation of a step sends any position of the window (of the plane, of either
// hyperbolic model, or of the ball).
using PlaneMap = std::function<kernel::Point2(const kernel::Point2&)>;
using BallMap = std::function<kernel::Point3(const kernel::Point3&)>;

// Adds the image of every line made before the step that lists at least two selected points with
// images, unless a line already holds two of the images. The images take the source's pen, or the
// given one.
void AddImageLines(engine::StepEngine& e, TransformImages& images, int lastLineBefore,
                   const kernel::LinePen* pen = nullptr);
// Adds the image of every circle made before the step whose centre has an image and which lists a
// point with an image (or, listing none, on which a moved point lies). A circle whose centre the map
// keeps (see KeptCentres) goes about the image of its centre; any other image circle gets its own
// centre as a new point. The image of a circle of the plane of the drawing is one too; the centre
// of its own a step of kRevisionImageCircleCentreOfTheDrawingOnly makes for it is a point of the
// drawing only (engine::PointsOfTheDrawingOnly).
void AddImageCircles(engine::StepEngine& e, TransformImages& images, int lastCircleBefore,
                     const PlaneMap& map, KeptCentres kept, const kernel::LinePen* pen = nullptr,
                     const ImageRun& run = kPlainImageRun);
void AddImageCircles(engine::StepEngine& e, TransformImages& images, int lastCircleBefore, const BallMap& map,
                     const kernel::LinePen* pen = nullptr);
// Whether the image of circle c would have a point on it: an image of a listed point, or of a moved
// point lying on the circle (on the arc).
bool HasImageOnCircle(engine::StepEngine& e, TransformImages& images, int c);
// The image of circle c about point `centre`: through the images of its listed points and, for an
// arc, from the image of its start to the image of its end the way the image of its middle lies.
// The image arc starts at the image of the first listed point, else at a listed image at the end
// (and runs back), else at a new point at the image of the start. A copy that stays whole
// (run.staysWhole, AddImageCircles) starts the copy of an arc of the window at the image of its
// start, else at a new point, and keeps the turn of each such copy in the parameter of the centre
// point it is drawn about; run again (run.kept), it draws them as kept: the new start at its kept place,
// turning by the kept turn. Its index, or -1 when the circle lists no point with an image or a
// table is full.
int AddImageCircle(engine::StepEngine& e, TransformImages& images, int c, int centre, const PlaneMap& map,
                   const kernel::LinePen& pen);
// The arc of the window from image point first through the position middle to image point last,
// listing the others too, about a new centre point (the hyperbolic centre in a hyperbolic window):
// the image of a segment under a map that turns lines into circles. Its index, or -1 when the
// three lie on a line, the circle leaves the hyperbolic plane or a table is full.
int AddArcThroughImages(engine::StepEngine& e, TransformImages& images, int first, const kernel::Point2& middle,
                        int last, const std::vector<int>& others, const kernel::LinePen& pen,
                        const ImageRun& run = kPlainImageRun);
// A new point at the centre, for the window, of the image of circle c: the Euclidean centre of the
// circle through the images of three of its points, in a hyperbolic window the hyperbolic centre of
// that circle unless c is a circle of the plane of the drawing. The point is one of the previous
// images a repeat moves. A copy that stays whole, run again (run.kept), puts the centre of a
// circle of the window where it kept it. -1 when the images lie on a line, the circle leaves the
// hyperbolic plane, or the point table is full.
int AddImageCircleCentre(engine::StepEngine& e, const TransformImages& images, int c, const PlaneMap& map,
                         const ImageRun& run = kPlainImageRun);
// The image under map of the arc of the plane of the drawing about centre that starts at start and
// turns by sweep radians (a whole circle when full), found as AddImageCircle finds it: the
// Euclidean centre of the image circle, and the turn about it from the image of start through the
// images of the arc's middle and end (a whole circle keeps its turn, with the sign of the way its
// image runs). False when the images lie on a line or leave the finite plane.
bool ImageOfDrawnArc(engine::StepEngine& e, const PlaneMap& map, const kernel::Point2& centre,
                     const kernel::Point2& start, kernel::Real sweep, bool full, kernel::Point2& imageCentre,
                     kernel::Real& imageSweep);
// The next point slot taken and left empty (no point, at the origin) for a point the step makes on
// other runs, holding the label that point takes (label, or the next free one for -1, or when
// label is taken), so that no other point of the step takes it meanwhile. False when the point
// table is full.
bool AddEmptyPointSlot(engine::StepEngine& e, int label = -1);
// Before an image line (circle) of the step takes the next slot: keeps what the slot holds when it
// lies past the step's recorded end.
void KeepNextLineSlot(const engine::FigureTables& t, CurveSlots& kept);
void KeepNextCircleSlot(const engine::FigureTables& t, CurveSlots& kept);

// The pen the image lines and circles of a transformation take, kept by its step as it is made:
// with Transf > Attribute copy off the window's current pen, in operands 36 to 38 (colour,
// thickness, style, as they are); with the option on none (operand 36 empty), and the images keep
// their sources' pens, as they do in steps made before steps kept their pen.
inline constexpr std::size_t kImagePenOperand = 36;
// Whether steps of the kind make image lines and circles: the transformations and copies of the
// plane and the ball.
bool MakesImageLines(int kind);
// Writes into a new step of such a kind the pen its images take.
void KeepImagePen(kernel::ConstructionRecord& step, bool attributeCopy, const kernel::LinePen& current);
// The pen the step keeps, copied into pen; null when its images keep their sources' pens.
const kernel::LinePen* KeptImagePen(const kernel::ConstructionRecord& step, kernel::LinePen& pen);

// A step with the mark kKeepsImageSlots in operand kImageSlotsOperand (engine/step_marks.h): every
// image of a chosen point takes a point slot of its own in the order of the chosen points, left empty while the image is a
// point already there, and every line through two of the images a line slot, left empty while it
// is not drawn, so that the objects after them keep their places whichever images fall on points.
// The step records on its first execution which images fell on points, and a replay finds points
// for those only: an image that fell on a point when the step was made and no longer does is not
// there (the steps after it may name the point for it), nor is what cannot stand without it, until
// the points meet again. A step without the mark makes its images as it did when it was saved. The
// kinds that carry it are the transformations and copies that may find their images on points
// already there: all but the magnified copy, whose images are new points.
using engine::kImageSlotsOperand;
using engine::KeepsImageSlots;
// A step of a file without the revision (kUnrevisedStep) has no slot for an image that fell on a
// point: its images after it took the slots the file keeps for them. On its first replay after
// reading, where the figure stands as saved, it learns which images fell on points and on which
// (kept beside it, LearnedStepRules); saved again, a step whose images fell on points keeps that in
// the same words as a marked step (a bit for each chosen point from operand 5 on, the points fallen
// on from operand 33 down) with the mark kLearnedMergedImages (engine/step_marks.h). A later replay
// finds points for those images only; one that no longer falls on a point stands on the point it
// fell on for what the step makes through it, which is taken away when it ends, so that the step's
// other images, lines and circles keep their slots.
// Writes into such a step what it learned that a later reading could not learn again from the
// figure as saved: which images fell on points, and the rule of first listed points (a save and a
// macro's copy write it: learned_step_rules.h).
void KeepLearnedRules(const TransformImages& images, kernel::ConstructionRecord& step);
// Carries the points such a step keeps in its words as those its images fell on, for the first
// chosen of its chosen points, through image (a point of the figure the step is copied from to one
// of the figure it is copied into, -1 for none): a copy names the points of its own figure. A copy
// one of whose points has none keeps none of them, and learns them on its first replay where it
// runs, as a step of such a file does.
void CarryLearnedMerges(kernel::ConstructionRecord& step, std::size_t chosen, const std::function<int(int)>& image);

// The image lines and circles a step makes (make), by the rule the step was saved under: a step of
// such a file that has not yet learned its rule for circles (step_map.h) is made, on its first
// replay after reading, by the rule whose table ends are those it recorded when it was saved.
void MakeImageCurves(engine::StepEngine& e, TransformImages& images, const std::function<void()>& make);

// The table ends of a step whose object count depends on the figure: recorded in the step on its
// first execution, restored (the tables grown or cut) on every later one. With images, the point,
// line and circle slots it is cut back from hold again what they held before the images took them.
// After a cut no line or circle names a point cut away: those that cannot stand without it go.
// With images, whether the step ended where it recorded is kept in them (ended_as_recorded).
void RecordStepCounts(engine::StepEngine& e, TransformImages* images = nullptr);
// A failed transformation: a step of the history still ends the tables where it ended when it was
// made, so later steps keep their indices; a new step adds nothing. Returns code.
int FailTransform(engine::StepEngine& e, int code);
// The points A, B, C, D of operands 0 to 3 of a copy that carries A onto C and B onto D: 0 when all
// four exist and A differs from B and C from D, else the failure (FailTransform) the step ends with.
int ReadCarriedPairs(engine::StepEngine& e, std::array<int, 4>& abcd);

// The names of the points the step produced (FigureTables::StepPointNames): every point it made,
// then its images that fell on points already there, each once, at most limit of them, then "..."
// when some were left out.
std::string ImageNames(const engine::FigureTables& t, const TransformImages& images, std::size_t limit);

}  // namespace plane

namespace plane {

// Inversion in the circle of centre point o and the given power (the squared radius), whose map is
// `map`: the image of every line made before the step (a line through O gives a line for each side
// of O that has images, any other a circle through O, an arc of it for a segment; in a hyperbolic
// window a segment gives the arc of a circle of the window through the images of its points, a
// line or ray nothing, since its image has ends that are no points of the figure) and of every
// circle made before the step whose centre (or O) is selected and which lists a point with an
// image; a circle through O gives a line (an arc through O the two rays out from the images of its
// ends), any other a circle whose centre is added as a point. The images take the source's pen, or
// the given one. A step of the plane window of kRevisionInvertedCurvesKeepFixedPlaces keeps for
// the image of every line and circle that has or may have one (standing, or gone with a chosen
// point it comes back through) one place of three points, two lines and a circle, whatever the
// image is, so that the images after it keep their slots while a drag takes a source away.
void InvertLines(engine::StepEngine& e, int o, kernel::Real power, TransformImages& images, int lastLineBefore,
                 const PlaneMap& map, const kernel::LinePen* pen = nullptr);
void InvertCircles(engine::StepEngine& e, int o, TransformImages& images, int lastCircleBefore, const PlaneMap& map,
                   const kernel::LinePen* pen = nullptr);

}  // namespace plane
