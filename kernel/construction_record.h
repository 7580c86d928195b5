#pragma once
// One construction step of a figure's history: its kind, operands, real parameters and text.
// The history is a singly linked list of these records, owned by the figure engine; figure files
// hold them as 278-byte images (a count, then the records).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kernel/byte_io.h"
#include "kernel/real.h"
#include "kernel/plain_records.h"

namespace kernel {

// The code of a step (preset figures, plane, 3-D and polyhedron constructions); the record does
// not interpret it.
using StepKind = std::uint16_t;

inline constexpr std::uint16_t kNoOperand = 0xFFFF;
inline constexpr int kConstructionOperands = 40;
inline constexpr int kConstructionParameters = 6;
inline constexpr int kConstructionExtraWords = 3;
inline constexpr int kConstructionTextFields = 3;
inline constexpr std::size_t kConstructionTextFieldChars = 40;  // each field is 41 bytes with its NUL
inline constexpr std::size_t kConstructionTextChars = kConstructionTextFields * kConstructionTextFieldChars;
inline constexpr std::size_t kConstructionRecordBytes = 278;

// The revision of the rules by which a step makes its objects. A step made in this program carries
// kCurrentStepRevision, kept in the two first bytes of the record's link field, which readers skip;
// a step read from a file that carries no revision word of its own (engine/history_piece.h) has
// kUnrevisedStep, and its replay takes the rule it was saved under from what the file holds.
// Every later change of what a kind makes is keyed on a revision named after the change
// (kRevision... = the revision that brought it), never on a guess. A revision a program has written
// into files is never given a new meaning: a change of rules takes the next revision, and a step of
// an earlier one keeps the rules it was saved under.
using StepRevision = std::uint16_t;
inline constexpr StepRevision kUnrevisedStep = 0;
inline constexpr StepRevision kCurrentStepRevision = 13;

// Revision 1.
// A counterclockwise arc from one point to another (kind 93) turns as asked in every window.
inline constexpr StepRevision kRevisionArcsTurnAsAsked = 1;
// A copy by a similarity of the model's coordinates draws the copy of a line through the images of
// the line's own two points, whichever points are placed on it.
inline constexpr StepRevision kRevisionCopiedLineThroughOwnPoints = 1;
// A copy by a similarity of the model's coordinates gives the copy of a circle of the plane of the
// drawing a centre of its own in either hyperbolic model, so that the step makes as many points in
// both.
inline constexpr StepRevision kRevisionCopiedDrawnCircleOwnCentre = 1;
// An inversion keeps a place for the image of a segment, ray, line or arc both as lines and as a
// circle, whichever of them a drag makes it.
inline constexpr StepRevision kRevisionInvertedCurveKeepsBothPlaces = 1;
// The copy of a circle of an attached figure that makes the centre it is drawn about names that
// point first in its description ("C = circle AB"); before, it named the circle's given points only.
inline constexpr StepRevision kRevisionNamesAttachedCircleCentre = 1;
// The attached copy in space (kind 455) carries its curves and curved surfaces over as their
// images: radii and heights multiplied by the scale of its similarity. Earlier it copied them at
// their own sizes.
inline constexpr StepRevision kRevisionAttachCopyScalesCurves = 1;
// The common perpendicular of two lines (kind 139) names the lines in its texts as they were
// before its feet were listed on them; an unrevised step names them by their first two listed
// points after the feet, as it did when saved.
inline constexpr StepRevision kRevisionCommonPerpendicularNamesItsLines = 1;
// A point clicked onto a circle of the plane of the drawing (kind 202) in a hyperbolic window keeps
// its place when the window changes model: the share of the arc it keeps is the disk's. Every
// program that wrote revision 1 did so. An unrevised one kept either that or, as earlier programs
// did, the share of the arc the model shown draws, keeping the share (not the place) across a
// change of model; its file tells which.
inline constexpr StepRevision kRevisionPlaceOnDrawnArcKeptAcrossModels = 1;
// A turn with a change of scale in a hyperbolic window, which is no motion there, lists on the
// copies of lines and circles it draws only the images that lie on them as drawn. Some programs
// that wrote revision 1 listed every image on them: their figures show the same, nothing in their
// files tells the two apart, and a list of a point off its line was no figure's meaning, so every
// step of revision 1 lists only what lies on its copies.
inline constexpr StepRevision kRevisionDilationListsOnlyPointsOnCopies = 1;

// Revision 2. Some steps of revision 1 were saved under the rules before these; the file tells
// which where it can (plane/revision_one_rules.h).
// A copy by a similarity of the disk's coordinates whose image of a circle would leave the
// hyperbolic plane is refused as a whole ("out of bounds"); before, the copy was made without the
// circle.
inline constexpr StepRevision kRevisionCopyLeavingThePlaneIsRefused = 2;
// A magnified copy keeps the similarity it was made by in its parameters 1 to 4, and draws its
// lines and circles by it whenever it runs again, so that the copy stays whole where it was.
inline constexpr StepRevision kRevisionDuplicateKeepsItsSimilarity = 2;
// A magnified copy run again, refused when its copy of a circle would leave the hyperbolic plane,
// measures the copy it draws, from its sources as they were copied; before, it measured the sources
// where they stand, and a drag that grew a source circle took the copy away.
inline constexpr StepRevision kRevisionDuplicateMeasuredAsCopied = 2;

// Revision 3.
// A magnified copy stays whole however it is moved: every point it makes belongs to the copy's unit
// (the centres its circles are drawn about and the starts of its arcs too), so that a drag of the
// copy takes them along; and in a hyperbolic window, run again, it draws each circle of the window
// it copied about the centre point it made, where that point stands, from the point the circle
// started at, turning as it turned. A motion of the copy or of the whole figure then carries its
// circles with its points. Before, those points stood alone, and each circle was drawn anew by the
// copy's similarity from its sources as copied, which no motion of the hyperbolic plane keeps.
inline constexpr StepRevision kRevisionCopyStaysWhole = 3;

// Revision 4.
// An attached copy (kind 155) made onto two points that a line of the figure joins leaves out the
// copy of the line its operand 4 names, the line through the two points it carries onto them: that
// copy would lie over the line already there. Before, the operand was kept but never read, and the
// copy drew a second line over it.
inline constexpr StepRevision kRevisionAttachLeavesOutLineOverLink = 4;
// A point clicked onto the image of a segment under an inversion in the plane (kind 202 on the
// circle the inversion keeps for that image) is the image of the point of the segment at its share
// of the segment: it stays on the image whether that is the arc or, while the segment passes
// through the centre of inversion, the two rays. Before, it stood at its share of the arc's turn,
// and while the arc was not drawn it was not made, nor anything built on it.
inline constexpr StepRevision kRevisionPointOnInvertedSegmentFollowsSource = 4;
// In a hyperbolic window the centre a transformation makes of its own for its image of a circle of
// the plane of the drawing (the copy of an arc at right angles to a circle) is a point of the
// drawing only, in either model: each model places it where it draws the image about, which is
// another point of the plane in each (or none), so it is neither shown, nor found at a click, nor
// fitted into the view, and nothing is built on it. Before, it was shown as a point wherever it
// stood: in the disk on the image of the source's centre, in the half-plane elsewhere, even below
// the boundary.
inline constexpr StepRevision kRevisionImageCircleCentreOfTheDrawingOnly = 4;

// Revision 5.
// In a hyperbolic window the centre an arc at right angles to a circle (kind 118) is drawn about is
// a point of the drawing only, in either model: it is the Euclidean centre of the arc in the model
// shown, another point of the plane in each, so it is neither shown, nor found at a click, nor
// fitted into the view, and a motion of the whole figure does not ask it to follow. Before, it was
// shown wherever it stood inside the model.
inline constexpr StepRevision kRevisionRightAngledArcCentreOfTheDrawingOnly = 5;
// In a hyperbolic window the centre a circle of a figure attached from a source window (kind 95) is
// drawn about, which the step makes for that circle alone, is a point of the drawing only in either
// model, as the centre of kRevisionImageCircleCentreOfTheDrawingOnly is. Before, it was shown: in
// the disk on the image of the source's centre, in the half-plane elsewhere.
inline constexpr StepRevision kRevisionAttachedCircleCentreOfTheDrawingOnly = 5;
// A copy by a similarity of the disk's coordinates in a hyperbolic window (an attached copy, kind
// 155, and a magnified copy, kind 90, where it places its images) takes a point of the drawing only
// that a step made for its circle alone, when it copies it, as the Euclidean centre of that circle
// in the disk's coordinates, where the copy was made: its image is one point of the plane whichever
// model shows the figure and follows every motion of it. Before, the copy took the point where the
// model shown placed it, so its image stood at another point of the plane in each model.
inline constexpr StepRevision kRevisionCopyTakesOwnCentreByItsCircle = 5;

// Revision 6.
// In a hyperbolic window a step that places a point of its own by a direction or the coordinates of
// the model (a step that keeps a motion frame: the point of a circle by centre and radius, a point
// of a triangle by shares, the Brocard point, the Apollonian circle) computes it in the disk's
// coordinates whichever model shows the figure, and stores it in the model shown: each of its
// points is one point of the plane in both models. A point the Apollonian circle would place
// outside the disk is no point of the plane and is not made. Before, each model computed in its own
// coordinates, and a point stood at another point of the plane in each.
inline constexpr StepRevision kRevisionOwnPlacesInDiskCoordinates = 6;

// Revision 7.
// A magnified copy (kind 90) keeps the slot of the image of every point its list names, empty while
// the point is gone (a drag took it away), so that the images after it and the points it makes for
// its circles stay in their slots, under their names. Before, the images after a gone point moved
// down a slot each, taking the slots and names of the images before them.
inline constexpr StepRevision kRevisionCopyKeepsSlotsOfGoneSources = 7;
// The inversion's image of a segment, arc or circle that keeps a place both for a circle and for
// lines keeps a slot for the image circle's centre of its own, empty while the image is lines.
// Before, the far point of a ray (or of the line) took the centre's slot, and so its name: the
// centre a user saw jumped onto the ray.
inline constexpr StepRevision kRevisionInvertedCurveCentreKeepsItsSlot = 7;

// Revision 8.
// An inversion keeps the slot of the image of each chosen point a drag took away, empty, in every
// window; in a hyperbolic window it also keeps a point (the centre) and a circle for the image of
// each segment and circle it inverts, empty while the image leaves the window or an end of the
// segment has no image there, and draws no arc through the empty slot of an image. Before, the
// images after one that was not made moved down a slot each, taking the slots and names of those
// before them, and an arc through an image that was no point left its centre standing alone.
inline constexpr StepRevision kRevisionInversionKeepsItsSlots = 8;
// A step run again that keeps a slot empty (it cannot make its point this time, or fails as a
// whole) gives the slot the label it took in the step's last run, not the first free one, so that
// the step's empty slots and the points after it keep their names. Before, a transformation that
// failed on a drag gave its image slots the first free labels, and later points took other names.
inline constexpr StepRevision kRevisionEmptySlotsKeepTheirNames = 8;

// Revision 9.
// A magnified copy (kind 90) keeps in its record the similarity it copies by as the motions of the
// whole figure since it was made have carried it (kernel/moved_similarity.h): its factor in
// parameter 0, the turn of its ratio in 1 (the ratio is the factor turned by it), the shift in 2
// and 3, and in 4 and 5 where the motions took the disk's centre. A file, Undo and Redo so keep
// where the copy went with the figure: the image of a source that comes back after the figure was
// moved and saved lands on the moved copy. Before, the record held the ratio in 1 and 2 and the
// shift in 3 and 4, and only the window that moved the figure knew the motion.
inline constexpr StepRevision kRevisionCopyKeepsItsMotion = 9;

// Revision 10.
// A magnified copy (kind 90) keeps in its record which of its images follow their sources: the
// image of a point its list names that was gone when the copy was made has no place of its own and
// stands, on every run, where the copy's map puts its source; every other image keeps its place
// (where it was drawn, or dragged), one that comes with a source that has none too, from that run
// on. Before, only the window that made the copy knew which images followed: a window that opened
// its file kept every image where the file held it.
inline constexpr StepRevision kRevisionCopyKeepsItsFollowers = 10;

// Revision 11.
// A translation, rotation, reflection, glide reflection and attached copy keep the slot of the
// image of every point their list names, empty while the point is gone (a drag took it away), as a
// magnified copy and an inversion do; a point that comes back has its image in its own slot, also
// when the step was made while it was gone. The bit that tells whether an image fell on a point is
// that of the image's slot among the chosen points, gone ones included. Before, the images after a
// gone point moved down a slot each, taking the slots and names of the images before them.
inline constexpr StepRevision kRevisionImagesKeepSlotsOfGoneSources = 11;
// An empty slot a step keeps holds the label it keeps for the point it makes there on other runs
// (the image's name, or the one the slot had), and only that: a slot with no name of its own shows
// the first free label without holding it, so that the points after the step take the names they
// take on every other path (a whole replay after Undo and Redo, or a file read). Before, such a slot
// held the first free label, and the points made after it in a whole replay took other names than
// in a drag's replay.
inline constexpr StepRevision kRevisionEmptySlotsHoldOnlyTheirOwnNames = 11;

// Revision 12.
// A 2-D figure file (Euclidean or hyperbolic) keeps the window's display settings beside its
// figure: solid arrowheads, show units, negative and counterclockwise angles, opaque labels, the
// dot mode and the bullet size (plane/figure_display_options.h). Before, it kept none of them, and
// a file opened with the settings the window had.
inline constexpr StepRevision kRevisionFileKeepsDisplayOptions = 12;

// Revision 13.
// A transformation or an attached copy that keeps its image slots makes the image of a chosen point
// a point already there by what its construction makes, whatever a drag does to the figure: a
// point on the circle of inversion (the point the circle goes through, a point a circle about the
// centre lists with it, a vertex of the triangle whose circumcentre the centre is) is its own
// image, as are the centre of a turn and the points a line through the axis of a reflection lists,
// and an attached copy carries its two anchors onto the points of its link. Before, such an image
// was the point only while a search found it there within rounding: in a hyperbolic window a
// drag parted it, and it went with what the step made through it, for good.
inline constexpr StepRevision kRevisionImagesByConstruction = 13;

template <std::size_t N>
constexpr std::array<std::uint16_t, N> NoOperandWords() {
  std::array<std::uint16_t, N> words{};
  words.fill(kNoOperand);
  return words;
}

// A default record equals one made by InitConstruction with kind 0, no operands and zero parameters.
struct ConstructionRecord {
  std::int16_t sequence = -1;  // position in the history; -1 until appended
  StepKind kind = 0;
  // 0-based object indices or small numbers as the kind defines them; kNoOperand for none.
  std::array<std::uint16_t, kConstructionOperands> operands = NoOperandWords<kConstructionOperands>();
  std::array<Real, kConstructionParameters> parameters{};
  std::array<std::uint16_t, kConstructionExtraWords> extra_words = NoOperandWords<kConstructionExtraWords>();
  std::uint8_t flag = 0;  // an option of the kind, tested when the step is replayed
  // The rules the step was made under; copies of a step (a macro's, an import's) keep it.
  StepRevision revision = kCurrentStepRevision;
  // The step's text (Windows-1252 bytes) in three pieces of at most 40 characters.
  std::array<std::string, kConstructionTextFields> text;
  ConstructionRecord* next = nullptr;  // next step of the history; not owned, never stored
  // The step's identity in its window's history, which renumbering leaves alone: what the window
  // keeps beside a step refers to it by this. 0 for none; never stored, and CopyConstruction
  // leaves it alone.
  std::uint32_t id = 0;
};

// Fills every field: sequence -1, the kind, operand slots 0..5 from the six operands and the rest
// kNoOperand (so an operand of -1 is none), the six parameters, the further words kNoOperand,
// flag 0, the current revision, empty texts and no next record.
void InitConstruction(ConstructionRecord& record, StepKind kind, std::int16_t op0, std::int16_t op1,
                      std::int16_t op2, std::int16_t op3, std::int16_t op4, std::int16_t op5, Real p0, Real p1,
                      Real p2, Real p3, Real p4, Real p5);

// Stores three 1-based numbers into operand slots first, first + 1 and first + 2 as 0-based
// indices (0 becomes kNoOperand). Slots outside 0..39 are left alone.
void SetConstructionOperands3(ConstructionRecord& record, int first, const Short3& numbers);

// Distributes a text of up to 120 characters over the three fields (40 characters each); text
// beyond 120 characters, or after a NUL, is dropped and fields the text does not reach are emptied.
void SplitConstructionText(ConstructionRecord& record, std::string_view text);
// The three fields joined: the inverse of SplitConstructionText.
std::string JoinConstructionText(const ConstructionRecord& record);

// Copies every field of src into dest; the copy belongs to no list (next is null).
void CopyConstruction(ConstructionRecord& dest, const ConstructionRecord& src);

// The last record of a history (whose next is null); null for an empty history.
ConstructionRecord* ConstructionListLast(ConstructionRecord* head);
const ConstructionRecord* ConstructionListLast(const ConstructionRecord* head);
// The number of records of a history; 0 for an empty history.
int CountConstructions(const ConstructionRecord* head);

// The 278-byte file image: the next field is written as the revision (u16) and 2 zero bytes.
void WriteConstructionRecord(ByteWriter& writer, const ConstructionRecord& record);
// Reads one image; nullopt when the bytes run out. The revision is read from the next field; a
// file that carries no revision of its own sets it to kUnrevisedStep after reading.
std::optional<ConstructionRecord> ReadConstructionRecord(ByteReader& reader);

}  // namespace kernel
