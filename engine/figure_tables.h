#pragma once
// The figure of a geometry window as plain data: its points with their labels, names and
// attributes, the lines, circles and hyperbolic curves built on them, and the point lists users
// type into dialogs. The window layers own one FigureTables by value; steps fill it, a replay
// rebuilds it, and nothing here draws.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/line_order.h"
#include "engine/sphere_frames.h"
#include "kernel/byte_io.h"
#include "kernel/line_circle_records.h"
#include "kernel/real.h"

namespace engine {

struct GeometryModel;

using kernel::Point2;
using kernel::Point3;
using kernel::Real;

// Capacities: the largest index of each table.
inline constexpr int kPointCapacity = 7878;
inline constexpr int kLastPointLimit = kPointCapacity - 1;  // 7877
inline constexpr int kLastLineLimit = 9000;
inline constexpr int kLastCircleLimit = 1000;
inline constexpr int kLastHypCurveLimit = 25;

// What circle_in_drawing_plane holds for a circle of a hyperbolic window: one of the window's
// geometry, its centre point its hyperbolic centre; one of the plane of the drawing, drawn about
// its centre point as it stands (the Euclidean centre of an arc made at right angles to a circle);
// the same drawn about a point the step made for it alone, which is where the model shown draws
// the circle about and so no point of the window in either model (PointsOfTheDrawingOnly).
inline constexpr std::uint8_t kCircleOfTheWindow = 0;
inline constexpr std::uint8_t kCircleOfTheDrawing = 1;
inline constexpr std::uint8_t kCircleOfTheDrawingAboutItsOwnCentre = 2;

// Ends a point list handed to callers that want points only.
inline constexpr std::uint16_t kPointListEnd = 65535;
// Ends each group of a parsed point list.
inline constexpr std::uint16_t kGroupEnd = 10000;

// Message numbers the tables and steps report.
inline constexpr int kMsgCannotUnderstand = 1;
inline constexpr int kMsgCouldNotFind = 2;
inline constexpr int kMsgNoMoreRoom = 4;
inline constexpr int kMsgInconsistentData = 6;
inline constexpr int kMsgNothingToDo = 9;
inline constexpr int kMsgPositiveValue = 14;
inline constexpr int kMsgOutOfBounds = 17;
inline constexpr int kMsgNoSuchLine = 105;
inline constexpr int kMsgLabelInUse = 118;
inline constexpr int kMsgDuplicateLabel = 122;
inline constexpr int kMsgTextsTooLong = 142;
inline constexpr int kMsgCoincidentLines = 148;
inline constexpr int kMsgLinesMeetAt = 149;

// Label and label display of a point (17 bytes in figure files).
struct PointNameRecord {
  std::uint16_t label = 0;   // label id 0..7877
  std::uint8_t shown = 0;    // label shown
  std::uint16_t marker = 0;  // point marker style 0..4
  std::int16_t left = 0;     // label rectangle relative to the point's screen position
  std::int16_t top = 0;
  std::int16_t width = 0;
  std::int16_t height = 0;
  std::int16_t dx = 0;  // label offset from the point, pixels
  std::int16_t dy = 0;
};
inline constexpr std::size_t kPointNameRecordBytes = 17;

// What a point belongs to and its parameter (20 bytes in figure files).
struct PointAttrRecord {
  std::int16_t tag = 0;  // the unit the point belongs to when at least 1
  std::array<std::int16_t, 4> words{-1, -1, -1, -1};
  Real value = 0;  // the parameter of a movable point
};
inline constexpr std::size_t kPointAttrRecordBytes = 20;

void WritePointNameRecord(kernel::ByteWriter& writer, const PointNameRecord& record);
std::optional<PointNameRecord> ReadPointNameRecord(kernel::ByteReader& reader);
void WritePointAttrRecord(kernel::ByteWriter& writer, const PointAttrRecord& record);
std::optional<PointAttrRecord> ReadPointAttrRecord(kernel::ByteReader& reader);

// A pixel position.
struct PixelPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// The entries of the points of a run of slots (coordinates, name and attribute records) as they
// stood, to be put back: Undo keeps those of the points it takes away for Redo.
struct PointEntries {
  int first = 0;
  std::vector<Point2> xy;
  std::vector<Point3> xyz;
  std::vector<PointNameRecord> names;
  std::vector<PointAttrRecord> attrs;
  // Whether each point existed in the figure they were taken from (Undo: before the step went);
  // the taker fills it in, and putting the entries back leaves the exists flags alone.
  std::vector<std::uint8_t> exists;
  // The points a motion of the whole figure carried while the circle of the drawing they slide on
  // was gone too: the step that makes each again takes its share at the place the motion put it,
  // on the circle as it stands then (one flag a point, empty for none).
  std::vector<std::uint8_t> share_at_place;
};

// A step that renames points, as the history holds it: a relabel of point `first` from old_label
// to new_label (second -1), or a swap of the labels of points `first` and `second`. A figure read
// from a file takes the labels its renamed slots had back through them, as its name records show
// them done; a window that runs them notes what each renames as it runs
// (FigureTables::NoteRenamed).
struct LabelRenaming {
  int first = -1;
  int second = -1;
  std::uint16_t old_label = 0;
  std::uint16_t new_label = 0;
};
// A slot no point has used: what Undo and a refused step give back, set by a window as it clears.
struct BlankPointEntry {
  Point2 xy{};
  Point3 xyz{};
  PointNameRecord name{};
  PointAttrRecord attr{};
};

class FigureTables {
 public:
  FigureTables();

  // --- points ---------------------------------------------------------------------------
  std::int16_t last_point = -1;  // -1 when the figure has no point
  std::vector<Point2> xy;        // coordinates stay across a replay
  std::vector<Point3> xyz;
  std::vector<std::uint8_t> exists;
  std::vector<std::int16_t> label_map;  // label id -> point index, -1 when free
  std::vector<PointNameRecord> names;
  std::vector<PointAttrRecord> attrs;
  // The labels of the points made to exist from the tables (the tabled-vertices step of the
  // window in space), by point index: a replay empties the name records' labels, not these.
  std::vector<std::uint16_t> tabled_labels;
  std::vector<std::uint8_t> selected;
  std::vector<std::uint8_t> saved_selected;
  std::vector<std::int16_t> order;       // per-point image indices read by AppendStepPointNames
  std::vector<std::uint16_t> scratch;    // 7879 entries, work list of SelectPoints
  std::vector<PixelPoint> projected;     // screen positions of a projected 3-D view
  std::vector<std::uint8_t> second_flag; // 1 for every point when the window is made
  // What a freed slot is reset to: kept beside the slots, never in one of them, so a point made in
  // the last slot and undone leaves nothing to the slots freed after it.
  BlankPointEntry blank_point;

  // --- lines, circles, hyperbolic curves --------------------------------------------------
  std::int16_t last_line = -1;
  std::vector<kernel::SegmentRecord> lines;        // 9001 entries
  std::vector<kernel::HypCurveRecord> line_sides;  // hyperbolic window: the drawn geodesic of each line
  // The order along each line of the plane as its last entry left it (AddPointToLine).
  LineOrders line_orders;
  std::int16_t last_circle = -1;
  std::vector<kernel::CircleRecord> circles;  // 1001 entries
  std::vector<Real> circle_radius;            // the radius kept for each circle when it was made
  // Hyperbolic window: kCircleOfTheDrawing (or kCircleOfTheDrawingAboutItsOwnCentre) where the
  // circle is one of the plane of the drawing (an arc made at right angles to a circle as drawn),
  // its centre point the Euclidean centre it is drawn about; kCircleOfTheWindow where the centre
  // point is the circle's hyperbolic centre. Written for every circle a step makes.
  std::vector<std::uint8_t> circle_in_drawing_plane;
  std::int16_t last_hypercycle = -1;
  std::vector<kernel::SegmentRecord> hypercycle_points;  // 26 point lists
  std::vector<kernel::HypCurveRecord> hypercycles;
  std::int16_t last_horocycle = -1;
  std::vector<kernel::SegmentRecord> horocycle_points;
  std::vector<kernel::HypCurveRecord> horocycles;
  // Spherical window: the frames of the lines and circles (empty in other windows).
  SphereFrames sphere_frames;

 private:
  mutable int free_label_hint_ = 0;  // no label below it is free
  int ParsePoints(std::string& text, std::span<std::uint16_t> out, int n, bool typed) const;
  int ParseNumbers(std::string_view text, std::span<std::uint16_t> out, int n, bool typed) const;
  // The name records from this slot on hold no label (label 0), unless a writer failed to note it.
  int labels_end_ = 0;
  std::vector<std::uint16_t> labels_had_;  // per slot: the label it had, or kNoLabelHad
  bool labels_had_known_ = false;
  // The slots renamed since the last replay began, each with the label it had before (as kept in
  // labels_had_), the first renaming's.
  std::vector<std::pair<std::int16_t, std::uint16_t>> renamed_;
  // The renamings that gave the name records the labels they show, for the labels had to be taken
  // from them (NoteRenamingsBehindNames).
  std::vector<LabelRenaming> renamings_behind_names_;
  // The labels had as the name records of the first `used` slots show them, each renamed slot's
  // taken back through the renamings behind them.
  void TakeLabelsHadFromNames(int used);

 public:

  // Empties the tables before the history is replayed: labels, exists flags, label map and last
  // indices; coordinates and attribute values stay. Of the name records, only the slots below the
  // last point and those noted since the last replay are emptied: the others hold no label.
  void ResetForReplay();
  // Notes that the name records of the slots up to `last` may hold labels, for the next replay to
  // empty them. Whoever writes a label (or a whole name record) past the last point, or lowers the
  // last point below a slot that has one, notes it.
  void NoteLabelsThrough(int last) {
    if (last >= labels_end_) labels_end_ = std::min(last + 1, kPointCapacity);
  }

  // --- the labels slots had ----------------------------------------------------------------
  // Each slot remembers the label it had when the last run ended (a point's, or an empty slot's
  // that a step kept). A step run again keeps an empty slot under that label, so that a step that
  // cannot make its points this time takes no other names, and the points after it keep theirs.
  // The first replay after the figure was cleared (by a file read, say), or the first note a drag's
  // replay makes before any whole replay, takes them from the name records as they stand.
  // Notes that slot i had `label` (held: in the label map, as a point holds its name; an empty
  // slot may show a name no point holds).
  void NoteLabelHad(int i, std::uint16_t label, bool held);
  // Notes that slot i shows the label it had without holding it, as the empty slot of an image its
  // step's construction makes a point already there does.
  void ShowLabelHadOnly(int i);
  // The label slot i had, if any: *held tells whether the slot held it. -1 when there is none, or
  // when a label it held is taken now.
  int LabelHad(int i, bool* held) const;
  // The label slot i had when a slot before it (a point, or an empty slot that holds its name)
  // holds that label now and had it too, so that the two showed one label; -1 otherwise.
  int LabelHadByEarlierSlot(int i) const;
  // Forgets every label had: the next replay takes them from the name records.
  void ForgetLabelsHad() { labels_had_known_ = false; }
  // Whether the labels had are known, or are to be taken from the name records.
  bool LabelsHadKnown() const { return labels_had_known_; }
  // The renamings, in the order of the history, that the name records show done, while the labels
  // had are to be taken from them: a point they renamed had the label it showed before the first
  // of them, as in the window that ran them (NoteRenamed).
  void NoteRenamingsBehindNames(std::vector<LabelRenaming> renamings);
  // Notes, before a step renames point i, the label it has: the label its own step gave it is the
  // one it had, whatever later steps call it (a step of kRevisionRenamedSlotsKeepTheirOwnLabels; an
  // older one leaves the slot the label it gave, as a file read always took it).
  void NoteRenamed(int i);

  // --- points and labels ------------------------------------------------------------------
  bool PointExists(int i) const { return i >= 0 && i <= last_point && exists[i] != 0; }
  // Whether a line is left that has not been deleted.
  bool AnyLineLeft() const;
  // Whether a circle is left that has not been deleted.
  bool AnyCircleLeft() const;
  // Whether circle i of a hyperbolic window is drawn about its centre point as it stands.
  bool InDrawingPlane(int circle) const;
  bool AllPointsExist(int n, std::span<const std::uint16_t> list) const;
  // Lowest free label id; -1 when all 7878 are taken.
  int FindFreeLabel() const;
  // Frees a label: its label map entry becomes -1. Labels are freed only through this (or
  // ResetForReplay), so the search for the lowest free label can start where it last ended.
  void FreeLabel(int label);
  // Appends n points without coordinates; the caller makes sure there is room. False (nothing
  // added) when there is not.
  bool AddPoints(int n, std::int16_t tag, bool has_display, std::uint8_t shown, std::uint16_t marker);
  // The label a new point at index i takes: the lowest free one (-1 when none).
  int LabelForNewPoint(int i) const;

  // The entries of slots first..last (clipped to the table), and putting them back.
  PointEntries TakePointEntries(int first, int last) const;
  void PutPointEntries(const PointEntries& entries);
  // Gives slots first..last the blank entry: a point later made there keeps nothing (a parameter,
  // a place, a label offset) of a point that was undone or never made.
  void ClearPointEntries(int first, int last);
  // The points from slot first on that existed by `existed` (a flag a slot) and exist no more take
  // the blank entry's place: a point that does not exist holds no place of the way it came to
  // vanish. A point that did not exist before keeps its place (the one a file brings, for one).
  void ForgetPlacesOfVanishedPoints(int first, std::span<const std::uint8_t> existed);

  // --- point lists ------------------------------------------------------------------------
  // The model of the window whose user types the labels (set by the step engine, which owns it;
  // none while steps run again). While it is set, a typed label or number never names a point of
  // the drawing only (PointsOfTheDrawingOnly): nothing is built on a point that each model places
  // elsewhere. A replay reads every label as its step was made.
  const GeometryModel* typed_labels_model = nullptr;
  // The points a typed label does not name, a flag a point up to the last (empty for none).
  std::vector<std::uint8_t> PointsTypedLabelsPassOver() const;
  // Parses what the user typed ("AB/CD", or point numbers with a backslash) into point indices,
  // each group ended by 10000; out needs n + 1 entries and out[n] is always 10000. Returns the
  // index of the last entry written, -1 when none. The text is left in its normalised form.
  // A label of a point no typed label names (PointsTypedLabelsPassOver) is passed over as a free
  // one, a number of one fails as a number past the last point.
  int ParsePointList(std::string& text, std::span<std::uint16_t> out, int n) const;
  int ParsePointNumbers(std::string_view text, std::span<std::uint16_t> out, int n) const;
  // ParsePointList for a list that selects the objects a step copies or maps (Duplicate, the
  // objects of a transformation, SelectPoints): every point it names is taken, as a circle is
  // copied with the centre it is drawn about.
  int ParseSelectedPoints(std::string& text, std::span<std::uint16_t> out, int n) const;
  // The existing points of the text, at most n, then 65535 (out needs n + 1 entries).
  int ParseExistingPoints(std::string& text, std::span<std::uint16_t> out, int n) const;
  int FindPointByName(std::string_view text) const;
  void SelectPoints(std::string_view text);

  // --- names ------------------------------------------------------------------------------
  // Writes the name of point i: 1, or 0 with an empty text outside 0..last point index.
  int GetPointName(int i, std::string& out) const;
  int AppendPointName(std::string& text, int i) const;
  // The names of the first n existing points a typed label names (a dialog's proposal); false
  // when there are fewer.
  bool ListPointNames(std::string& text, int n) const;
  void AppendNewPointNames(std::string& text, int k, int m) const;
  // The names of the points a step produced (step_point_names.cpp): every point it made (those past
  // index k), then the images it collected that are points made before it, each once, in the
  // order of their sources; at most m names, then "..." when some were left out. The images are
  // the step's own, or those the order table gives the selected points.
  void AppendStepPointNames(std::string& text, int k, int m);
  void AppendStepPointNames(std::string& text, int k, std::span<const int> images, std::size_t m) const;
  std::string StepPointNames(int k, std::span<const int> images, std::size_t m) const;
  void PointListText(const kernel::IndexList& list, std::string& text, int max_length) const;
  int PointListNames(std::span<const std::int16_t> list, std::string& text) const;
  int PointListWithCommas(std::span<const std::int16_t> list, std::string& text) const;
  int PointNameRange(std::string& text) const;
  void LineName(int i, std::string& text) const;
  void CircleName(int i, std::string& text) const;
  void HypercycleName(int i, std::string& text) const;
  void HorocycleName(int i, std::string& text) const;

  // --- finding points ---------------------------------------------------------------------
  int FindPointNear(Real x, Real y, Real tolerance) const;
  int FindPoint3DNear(const Point3& p, Real tolerance) const;
  // The first existing point whose label rectangle holds the mouse strictly inside.
  int FindLabelAt(PixelPoint mouse, const std::function<PixelPoint(int)>& to_pixel, int all_labels_counter) const;
  // The tag all the given points share when it is at least 1, else -1; a negative index ends
  // the list.
  int CommonPointTag(int i1, int i2, int i3 = -1, int i4 = -1, int i5 = -1) const;
};

}  // namespace engine
