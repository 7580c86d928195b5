#pragma once
// The revisions of the rules by which a step makes its objects, in one table: each revision, the
// rules it brought and the record layouts a step of it is read by. Readers and the replay ask the
// table whether a step's revision has a rule (StepRevisionHas), never compare revision numbers.
//
// A step made in this program carries kCurrentStepRevision, kept in the two first bytes of the
// record's link field, which readers skip; a step read from a file that carries no revision word of
// its own (engine/history_piece.h) has kUnrevisedStep, and its replay takes the rule it was saved
// under from what the file holds. Every later change of what a kind makes is a rule named after the
// change, brought by the revision whose row lists it, never a guess. A revision a program has
// written into files is never given a new meaning: a change of rules takes the next revision (a new
// row and a new kCurrentStepRevision), and a step of an earlier one keeps the rules it was saved
// under.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "kernel/magnified_copy_layout.h"

namespace kernel {

using StepRevision = std::uint16_t;
inline constexpr StepRevision kUnrevisedStep = 0;
inline constexpr StepRevision kCurrentStepRevision = 30;

// The rules, each named after the change it made; the row of the table that lists it tells the
// revision that brought it.
enum class RevisionRule : std::uint8_t {
  // Revision 1.
  // A counterclockwise arc from one point to another (kind 93) turns as asked in every window.
  kRevisionArcsTurnAsAsked,
  // A copy by a similarity of the model's coordinates draws the copy of a line through the images of
  // the line's own two points, whichever points are placed on it.
  kRevisionCopiedLineThroughOwnPoints,
  // A copy by a similarity of the model's coordinates gives the copy of a circle of the plane of the
  // drawing a centre of its own in either hyperbolic model, so that the step makes as many points in
  // both.
  kRevisionCopiedDrawnCircleOwnCentre,
  // An inversion keeps a place for the image of a segment, ray, line or arc both as lines and as a
  // circle, whichever of them a drag makes it.
  kRevisionInvertedCurveKeepsBothPlaces,
  // The copy of a circle of an attached figure that makes the centre it is drawn about names that
  // point first in its description ("C = circle AB"); before, it named the circle's given points only.
  kRevisionNamesAttachedCircleCentre,
  // The attached copy in space (kind 455) carries its curves and curved surfaces over as their
  // images: radii and heights multiplied by the scale of its similarity. Earlier it copied them at
  // their own sizes.
  kRevisionAttachCopyScalesCurves,
  // The common perpendicular of two lines (kind 139) names the lines in its texts as they were
  // before its feet were listed on them; an unrevised step names them by their first two listed
  // points after the feet, as it did when saved.
  kRevisionCommonPerpendicularNamesItsLines,
  // A point clicked onto a circle of the plane of the drawing (kind 202) in a hyperbolic window keeps
  // its place when the window changes model: the share of the arc it keeps is the disk's. Every
  // program that wrote revision 1 did so. An unrevised one kept either that or, as earlier programs
  // did, the share of the arc the model shown draws, keeping the share (not the place) across a
  // change of model; its file tells which.
  kRevisionPlaceOnDrawnArcKeptAcrossModels,
  // A turn with a change of scale in a hyperbolic window, which is no motion there, lists on the
  // copies of lines and circles it draws only the images that lie on them as drawn. Some programs
  // that wrote revision 1 listed every image on them: their figures show the same, nothing in their
  // files tells the two apart, and a list of a point off its line was no figure's meaning, so every
  // step of revision 1 lists only what lies on its copies.
  kRevisionDilationListsOnlyPointsOnCopies,

  // Revision 2. Some steps of revision 1 were saved under the rules before these; the file tells
  // which where it can (plane/revision_one_rules.h).
  // A copy by a similarity of the disk's coordinates whose image of a circle would leave the
  // hyperbolic plane is refused as a whole ("out of bounds"); before, the copy was made without the
  // circle.
  kRevisionCopyLeavingThePlaneIsRefused,
  // A magnified copy keeps the similarity it was made by in its record (kCopyKeepingItsSimilarity),
  // and draws its lines and circles by it whenever it runs again, so that the copy stays whole where
  // it was.
  kRevisionDuplicateKeepsItsSimilarity,
  // A magnified copy run again, refused when its copy of a circle would leave the hyperbolic plane,
  // measures the copy it draws, from its sources as they were copied; before, it measured the sources
  // where they stand, and a drag that grew a source circle took the copy away.
  kRevisionDuplicateMeasuredAsCopied,

  // Revision 3.
  // A magnified copy stays whole however it is moved: every point it makes belongs to the copy's unit
  // (the centres its circles are drawn about and the starts of its arcs too), so that a drag of the
  // copy takes them along; and in a hyperbolic window, run again, it draws each circle of the window
  // it copied about the centre point it made, where that point stands, from the point the circle
  // started at, turning as it turned. A motion of the copy or of the whole figure then carries its
  // circles with its points. Before, those points stood alone, and each circle was drawn anew by the
  // copy's similarity from its sources as copied, which no motion of the hyperbolic plane keeps.
  kRevisionCopyStaysWhole,

  // Revision 4.
  // An attached copy (kind 155) made onto two points that a line of the figure joins leaves out the
  // copy of the line its operand 4 names, the line through the two points it carries onto them: that
  // copy would lie over the line already there. Before, the operand was kept but never read, and the
  // copy drew a second line over it.
  kRevisionAttachLeavesOutLineOverLink,
  // A point clicked onto the image of a segment under an inversion in the plane (kind 202 on the
  // circle the inversion keeps for that image) is the image of the point of the segment at its share
  // of the segment: it stays on the image whether that is the arc or, while the segment passes
  // through the centre of inversion, the two rays. Before, it stood at its share of the arc's turn,
  // and while the arc was not drawn it was not made, nor anything built on it.
  kRevisionPointOnInvertedSegmentFollowsSource,
  // In a hyperbolic window the centre a transformation makes of its own for its image of a circle of
  // the plane of the drawing (the copy of an arc at right angles to a circle) is a point of the
  // drawing only, in either model: each model places it where it draws the image about, which is
  // another point of the plane in each (or none), so it is neither shown, nor found at a click, nor
  // fitted into the view, and nothing is built on it. Before, it was shown as a point wherever it
  // stood: in the disk on the image of the source's centre, in the half-plane elsewhere, even below
  // the boundary.
  kRevisionImageCircleCentreOfTheDrawingOnly,

  // Revision 5.
  // In a hyperbolic window the centre an arc at right angles to a circle (kind 118) is drawn about is
  // a point of the drawing only, in either model: it is the Euclidean centre of the arc in the model
  // shown, another point of the plane in each, so it is neither shown, nor found at a click, nor
  // fitted into the view, and a motion of the whole figure does not ask it to follow. Before, it was
  // shown wherever it stood inside the model.
  kRevisionRightAngledArcCentreOfTheDrawingOnly,
  // In a hyperbolic window the centre a circle of a figure attached from a source window (kind 95) is
  // drawn about, which the step makes for that circle alone, is a point of the drawing only in either
  // model, as the centre of kRevisionImageCircleCentreOfTheDrawingOnly is. Before, it was shown: in
  // the disk on the image of the source's centre, in the half-plane elsewhere.
  kRevisionAttachedCircleCentreOfTheDrawingOnly,
  // A copy by a similarity of the disk's coordinates in a hyperbolic window (an attached copy, kind
  // 155, and a magnified copy, kind 90, where it places its images) takes a point of the drawing only
  // that a step made for its circle alone, when it copies it, as the Euclidean centre of that circle
  // in the disk's coordinates, where the copy was made: its image is one point of the plane whichever
  // model shows the figure and follows every motion of it. Before, the copy took the point where the
  // model shown placed it, so its image stood at another point of the plane in each model.
  kRevisionCopyTakesOwnCentreByItsCircle,

  // Revision 6.
  // In a hyperbolic window a step that places a point of its own by a direction or the coordinates of
  // the model (a step that keeps a motion frame: the point of a circle by centre and radius, a point
  // of a triangle by shares, the Brocard point, the Apollonian circle) computes it in the disk's
  // coordinates whichever model shows the figure, and stores it in the model shown: each of its
  // points is one point of the plane in both models. A point the Apollonian circle would place
  // outside the disk is no point of the plane and is not made. Before, each model computed in its own
  // coordinates, and a point stood at another point of the plane in each.
  kRevisionOwnPlacesInDiskCoordinates,

  // Revision 7.
  // A magnified copy (kind 90) keeps the slot of the image of every point its list names, empty while
  // the point is gone (a drag took it away), so that the images after it and the points it makes for
  // its circles stay in their slots, under their names. Before, the images after a gone point moved
  // down a slot each, taking the slots and names of the images before them.
  kRevisionCopyKeepsSlotsOfGoneSources,
  // The inversion's image of a segment, arc or circle that keeps a place both for a circle and for
  // lines keeps a slot for the image circle's centre of its own, empty while the image is lines.
  // Before, the far point of a ray (or of the line) took the centre's slot, and so its name: the
  // centre a user saw jumped onto the ray.
  kRevisionInvertedCurveCentreKeepsItsSlot,

  // Revision 8.
  // An inversion keeps the slot of the image of each chosen point a drag took away, empty, in every
  // window; in a hyperbolic window it also keeps a point (the centre) and a circle for the image of
  // each segment and circle it inverts, empty while the image leaves the window or an end of the
  // segment has no image there, and draws no arc through the empty slot of an image. Before, the
  // images after one that was not made moved down a slot each, taking the slots and names of those
  // before them, and an arc through an image that was no point left its centre standing alone.
  kRevisionInversionKeepsItsSlots,
  // A step run again that keeps a slot empty (it cannot make its point this time, or fails as a
  // whole) gives the slot the label it took in the step's last run, not the first free one, so that
  // the step's empty slots and the points after it keep their names. Before, a transformation that
  // failed on a drag gave its image slots the first free labels, and later points took other names.
  kRevisionEmptySlotsKeepTheirNames,

  // Revision 9.
  // A magnified copy (kind 90) keeps in its record the similarity it copies by as the motions of the
  // whole figure since it was made have carried it (kernel/moved_similarity.h): its factor, the turn
  // of its ratio (the ratio is the factor turned by it), the shift, and where the motions took the
  // disk's centre (kCopyKeepingItsMotion). A file, Undo and Redo so keep where the copy went with the
  // figure: the image of a source that comes back after the figure was moved and saved lands on the
  // moved copy. Before, the record held the ratio and the shift (kCopyKeepingItsSimilarity), and
  // only the window that moved the figure knew the motion.
  kRevisionCopyKeepsItsMotion,

  // Revision 10.
  // A magnified copy (kind 90) keeps in its record which of its images follow their sources
  // (kCopyKeepingItsFollowers): the image of a point its list names that was gone when the copy was
  // made has no place of its own and stands, on every run, where the copy's map puts its source;
  // every other image keeps its place (where it was drawn, or dragged), one that comes with a source
  // that has none too, from that run on. Before, only the window that made the copy knew which
  // images followed: a window that opened its file kept every image where the file held it.
  kRevisionCopyKeepsItsFollowers,

  // Revision 11.
  // A translation, rotation, reflection, glide reflection and attached copy keep the slot of the
  // image of every point their list names, empty while the point is gone (a drag took it away), as a
  // magnified copy and an inversion do; a point that comes back has its image in its own slot, also
  // when the step was made while it was gone. The bit that tells whether an image fell on a point is
  // that of the image's slot among the chosen points, gone ones included. Before, the images after a
  // gone point moved down a slot each, taking the slots and names of the images before them.
  kRevisionImagesKeepSlotsOfGoneSources,
  // An empty slot a step keeps holds the label it keeps for the point it makes there on other runs
  // (the image's name, or the one the slot had), and only that: a slot with no name of its own shows
  // the first free label without holding it, so that the points after the step take the names they
  // take on every other path (a whole replay after Undo and Redo, or a file read). Before, such a slot
  // held the first free label, and the points made after it in a whole replay took other names than
  // in a drag's replay.
  kRevisionEmptySlotsHoldOnlyTheirOwnNames,

  // Revision 12.
  // A 2-D figure file (Euclidean or hyperbolic) keeps the window's display settings beside its
  // figure: solid arrowheads, show units, negative and counterclockwise angles, opaque labels, the
  // dot mode and the bullet size (plane/figure_display_options.h). Before, it kept none of them, and
  // a file opened with the settings the window had.
  kRevisionFileKeepsDisplayOptions,

  // Revision 13.
  // A transformation or an attached copy that keeps its image slots makes the image of a chosen point
  // a point already there by what its construction makes, whatever a drag does to the figure: a
  // point on the circle of inversion (the point the circle goes through, a point a circle about the
  // centre lists with it, a vertex of the triangle whose circumcentre the centre is) is its own
  // image, as are the centre of a turn and the points a line through the axis of a reflection lists,
  // and an attached copy carries its two anchors onto the points of its link. Before, such an image
  // was the point only while a search found it there within rounding: in a hyperbolic window a
  // drag parted it, and it went with what the step made through it, for good.
  kRevisionImagesByConstruction,

  // Revision 14.
  // A transformation or an attached copy that keeps its image slots keeps in its record, besides
  // which images fell on points already there when it was made, the point each fell on, and finds
  // no other: run again, such an image is that point while the two meet, and no search decides it.
  // While a drag holds them apart the image stands in the slot kept for it, under the name kept for
  // it, with what the step makes through it (its image lines and circles run through it where the
  // step's map puts it); when they meet again the slot is empty again. A translation or glide
  // reflection along AB carries A onto B by its construction. A point placed on a line or circle
  // between points of it that the object no longer lists (an image line or circle through an image
  // standing apart) measures its share from the ends, or the start, the object lists now.
  // Before, the image was the point only while a search found one there within rounding; parted,
  // it and what the step made through it were taken away until the points met again, which a
  // rounding could keep from ever happening.
  kRevisionPartedImagesStandInTheirSlots,

  // Revision 15.
  // A transformation, an attached copy and a magnified copy keep a line slot for the image
  // of each line, and a circle slot (with a point slot for a centre of its own) for the image of
  // each circle, that is gone while its step would put two chosen points on it (a drag took a point
  // it is drawn through away), empty, as it keeps the slot of a gone point's image: when the line or
  // circle comes back its image takes that slot, also when the step was made while it was gone, and
  // the images after it keep theirs. An inversion in a hyperbolic window keeps such a place (a
  // point and a circle) for the image of each gone segment and circle, and for a line or ray whose
  // ends have images, which has none. On the ball a turn and a reflection keep the slot of the image
  // of every chosen point that is gone too, as they do in the plane from revision 11. Before, a gone
  // line or circle kept no slot: made while it was gone, the step never made its image, and made
  // before, the images after it moved down a slot (on the ball those of gone points too).
  kRevisionCurvesThroughGoneSourcesKeepSlots,

  // Revision 16.
  // A point a relabel or a swap renamed keeps, as a slot, the label its own step gave it: when a
  // drag takes it away, its empty slot keeps that label up to the renaming step and the points made
  // between the two keep their names, on every path; a file read takes it back from the names the
  // file holds through the renamings of its history. Before, a window that opened the file took the
  // renamed label for it and named the points after the gone one otherwise than the window that
  // saved it; an older renaming now keeps it on no path, as a file read never did.
  kRevisionRenamedSlotsKeepTheirOwnLabels,

  // Revision 17.
  // A random point on a segment or a circle (kinds 81, 82), a point at a typed share of a segment
  // (101) and one at a typed angle on a circle (102), whose named points stand but one of which the
  // object no longer lists (an image line or circle through an image a drag holds apart from the
  // point it fell on), measure from the ends, or the start, the object lists now, as a point placed
  // with the mouse does from revision 14: they stay on the object, with that point at their share.
  // A gone named point still takes them away, as before. Before, they measured from the points they
  // named, and stood off the object they are listed on while those stood apart from it.
  kRevisionTypedAndRandomPointsMeasureFromEndsListedNow,

  // Revision 18.
  // An inversion in the plane window that copies by its chosen points keeps one place, of three
  // points (the first for the centre of an image circle), two lines and a circle, for the image of
  // each line and circle that has or may have one, whatever that image is: a circle, one line or two
  // rays, the slots it does not take left empty. A line has or may have an image when it lists an
  // image, when a chosen point that is gone would lie on it (the step that made the point reads the
  // line or two points it lists), or when it is gone while the step that made it draws it through
  // a chosen point; a circle about a chosen centre likewise, and a gone one when its step puts two
  // chosen points on it. So the image of a line or circle through a gone source takes its own place
  // when the source comes back, also when the inversion was made while it was gone, and the images
  // after it keep theirs. Before, a line through the centre of inversion and a whole circle took
  // fewer slots than an arc's image, and a gone line or circle, or one that lost a gone point,
  // none: the images after them moved down while the source was gone, and made while it was gone
  // the step never made its image.
  kRevisionInvertedCurvesKeepFixedPlaces,

  // Revision 19.
  // A line meeting a circle (kind 104) at a point the construction puts on both (a point both list,
  // a vertex of the circle's triangle, the point where two circles of an array touch) meets it there:
  // that point stands for the meeting, and the second meeting is the other end of the chord from it.
  // A tangent made to the circle meets it only at its touching point. Before, a computed meeting
  // counted as a point already there only within a rounding tolerance of the one point both listed,
  // so a window whose coordinates rounded otherwise (a reopened half-plane figure) made a point the
  // other did not, or lost one at the end of a segment.
  kRevisionLineMeetsCircleAtPointsKnownOnBoth,

  // Revision 20.
  // A transformation, an attached copy and a magnified copy keep a line slot, empty, for the image
  // of a standing line that lists fewer than two chosen points with images while a chosen point
  // that would lie on it is gone (the step that made the point reads the line, or two points it
  // lists), when with those points there would be two: the image is made in that slot when the
  // point comes back, also when the step was made while it was gone, and the images after it keep
  // theirs. Before, whether the image had a slot hung on whether the gone point counted: while it
  // was gone the images after it moved down a slot, and made while it was gone the step never made
  // that image.
  kRevisionLinesLosingAGoneSourceKeepSlots,
  // A random point on a circle (kind 82) placed on the image of a segment under an inversion in the
  // plane is the image of the point of the segment at its share, as a point clicked there is from
  // kRevisionPointOnInvertedSegmentFollowsSource: it stays on the image whether that is the arc or
  // the two rays, and a drag of it slides it along the segment. Before, it stood at its share of the
  // arc's turn, went while the arc was not drawn, and a drag of it wrote a share of the segment that
  // its replay read as a share of the arc.
  kRevisionRandomPointOnInvertedSegmentFollowsSource,

  // Revision 21.
  // A transformation or an attached copy that keeps its image slots marks, in the word that keeps
  // the point an image fell on, the images its construction makes points already there (the centre
  // of a turn, a point on the axis of a reflection or on the circle of inversion, the anchors of an
  // attached copy, A of a translation along AB). While the step cannot run, the empty slots of those
  // images show their labels without holding them, as while it runs, in every window: a window that
  // opened the file, or replayed the figure for Undo and Redo, while the step could not run names
  // the points after it as the window that made it. Before, such a window took the label that slot
  // alone showed as held by it, and a later image of the same point took another name there.
  kRevisionOwnImageSlotsHoldNoLabel,
  // Revision 22.
  // Two circles meeting (kind 105) at a point the construction puts on both (a point both list, a
  // vertex of a circumcircle's triangle, the point where two circles of an array touch) meet there:
  // that point stands for the meeting, in the first place, and the second meeting is its mirror
  // image in the line of the centres. With no such point a meeting is a point either circle lists
  // only where it stands there to rounding. Before, a computed meeting was any existing point found
  // within a thousandth of a pixel of it, so the zoom, or a window whose coordinates rounded
  // otherwise (a reopened half-plane figure), made a point the other did not, or took an unrelated
  // point lying near.
  kRevisionCirclesMeetAtPointsKnownOnBoth,

  // Revision 23.
  // A line, circle, hypercycle or horocycle of the hyperbolic window meeting a hypercycle or a
  // horocycle (kinds 171 to 177) meets it at the points the construction puts on both (a point both
  // list, a vertex of a circumcircle's triangle): that point stands for the meeting, in the first
  // place, and the second meeting is found from it; a horocycle meets the line it was built on only
  // at the point it touches it. With no such point a meeting is a point either object lists only
  // where it stands there to rounding. Before, once the step maker had seen one point listed on both,
  // a computed meeting was any existing point found within a thousandth of a pixel of it, so the
  // zoom, or a motion of the whole figure, made a point in one window that the other did not, or
  // took an unrelated point lying near; and two points listed on both were made again.
  kRevisionCurvesMeetAtPointsKnownOnBoth,

  // Revision 24.
  // On the ball a turn and a reflection keep the point each image fell on by the image's slot among
  // the chosen points, gone ones included, as in the plane: an image after the slot of a chosen point
  // a drag took away is the point it fell on when the step was made, also when the step was made
  // while that point was gone and it comes back. Before, the ball kept as many of those points as
  // chosen points stood: an image past them found its point by its place, and once a point gone
  // when the step was made came back, stood beside the point it fell on as a new one.
  kRevisionBallImagesKeepFallenOnPointsBySlot,

  // Revision 25.
  // A transformation, an attached copy, a magnified copy and an inversion keep the slot of the image
  // of every circle they do not draw, gone or standing, that two chosen points are on (points the
  // step that made the circle reads or makes, and chosen points whose steps read the circle, listed
  // on it or gone), empty, with the slot of a centre of its own where the image is drawn about one.
  // So a standing circle about a chosen point that lists no chosen point with an image while one
  // that would lie on it is gone keeps its image's slot, and the image is made there when the point
  // comes back, also when the step was made while it was gone; and a circle about a point that is not
  // chosen keeps the same empty slot standing as gone. Before, the first had no slot while the point
  // was gone and the second one only while it was gone: the images after them moved down or up a
  // slot as the point went and came, and made while it was gone the step never made the first image.
  kRevisionCirclesLosingAGoneSourceKeepSlots,

  // Revision 26.
  // A regular polygon on a side (kind 149), in the plane, the hyperbolic windows and on the ball,
  // keeps in its record the point each new vertex fell on when the step was made, and finds no
  // other: run again, that vertex is that point while it exists, wherever the two stand, and the
  // step cannot run while it is gone; every other vertex is a new point. Before, each run took any
  // point found within rounding of a vertex (on the ball, of a vertex the step had marked as fallen
  // on a point, the nearest point at all), so a drag parted a vertex from its point, or put it on an
  // unrelated one, and the figure differed from the one its file reopened.
  kRevisionPolygonVerticesKeepTheirPoints,

  // Revision 27.
  // On the ball a turn and a reflection that keep their image slots make the image of a chosen point
  // a point already there by their construction alone, as the plane's transformations do from
  // kRevisionImagesByConstruction: a turn's centre and the antipode a meeting of two lines through it
  // made, a reflection's two points, the points a line through both lists and their antipodes so
  // made. Before, each was its own image only while a search found it within rounding where it was
  // carried: a turn with a factor below 1 carried an antipode that rounding had left off its place
  // far from it, as a point of its own, and an image could fall on an unrelated point lying near.
  kRevisionBallImagesByConstruction,

  // Revision 28.
  // An inversion in a hyperbolic window takes an image at the edge of the disk within rounding (the
  // image of a point of the edge, such as the centre an arc at right angles to a circle is drawn
  // about) for no point of the plane, as one outside it: refused when the step is made, its slot
  // empty when it runs again. Before, the rounding put it just inside or just outside, so the same
  // inversion was made in one window and refused in another that opened the file.
  kRevisionInversionImagesOnTheEdgeAreNoPoints,
  // A 2-D figure file keeps Transf > Fill copy beside Attribute copy. Before, it kept none, and a file
  // opened with the setting the window had.
  kRevisionFileKeepsFillCopy,

  // Revision 29.
  // A point a step enters into the list of a line of the plane or of a hyperbolic window where points
  // the line lists stand already, to rounding, goes after them: the older first. Before, it went
  // before or after such a point as the rounding of the two places fell, so a window that opened the
  // file, whose places round otherwise, or a drag, listed the line in another order, with another
  // first or last point.
  kRevisionLinesListPointsAtOnePlaceOldestFirst,
  // A magnified copy keeps beside its record, for its later runs, only what a file saved after the
  // run holds, so that the window that ran it and one that opens the file go on alike. A copy that
  // stays whole keeps what it made for its copy of a circle of the window (the centre it draws it
  // about, the start of its arc, its turn) only while it draws that copy: a run that does not draw
  // it (a drag took a source of the circle away) forgets it, and when the circle comes back its copy
  // is drawn by the copy's map from the sources as copied. An image placed where the copy's map puts
  // its source, as a follower, forgets the place it kept from earlier runs. Before, the window that
  // ran the copy drew such a circle or image where it had kept it, a rounding or more away from where
  // the window that opened the file drew it.
  kRevisionCopyForgetsWhatItsFileDoesNotHold,

  // Revision 30.
  // Two meetings a hyperbolic curve meeting (kinds 171 to 177) computes go in the order they take
  // in the frame of the figure's own points (the first two points the objects are built on: the
  // first at the centre, the second on the positive x axis): the one to the left of that axis
  // first, or along it the nearer. So every motion of the whole figure keeps them in their places
  // and names. Before, they went in the order the disk's carriers met, which a motion changed where
  // a line's carrier turned from an arc into a diameter or a carrier's inside into its outside: the
  // figure could not be carried as one by one motion (a drag of a fixed point refused it) while
  // another (Edit > Center vertex) carried it.
  kRevisionCurveMeetingsInTheFigureOrder,

  // A magnified copy that stays whole keeps, after every run, what it made for each copy of a circle
  // it drew on that run whose circle hangs on no image the run placed by the copy's map (a follower
  // of its source), and forgets what it made for the others, which every run draws by the map. So
  // what it keeps is what a file saved after the run holds, also for the first run of a window that
  // opens the file. Before, a run that placed an image by the map kept nothing new: the window that
  // ran the copy drew its circles where an earlier run had made them, and a window that opened the
  // file, which had kept nothing yet, drew them anew by the map, a rounding or more away.
  kRevisionCopyKeepsCirclesBesideItsFollowers,

  // A circle a step marks as a circle of the plane of the drawing is one from the mark on, while the
  // step still runs: a dilation in a hyperbolic window that lists on its copy of such a circle only
  // the images that lie on it as drawn (the copy of an arc at right angles to a circle, drawn about
  // a point of the edge of the half-plane) measures them from the circle of the drawing. Before, the
  // step measured them from the circle of the window about the same point, which lists next to none
  // of them, while a drag's replay measured them from the circle its last run had marked, so the two
  // listed other points.
  kRevisionCircleOfTheDrawingFromItsMark,
  // Two lines of a hyperbolic window drawn as arcs that meet at an end of a segment, to rounding,
  // meet on the segment: the meeting is made whichever side of the end the rounding puts it. Before,
  // the side of the end's ray it fell on decided, so a window that opened the file made no meeting
  // ("no intersection") where the one that saved it had made one.
  kRevisionLinesMeetAtSegmentEnds,

  // An empty slot that showed the label an earlier slot holds (a point, or an empty slot holding its
  // name; the file shows both under one label) shows it again without holding it: a window that
  // opened the file, which takes the last slot under a label for the one that holds it, names the
  // slot as the window that saved it. Before, such a slot took the first free label there, and its
  // name in the file, and the names of the points after it, differed from the saving window's.
  kRevisionEmptySlotsShowEarlierSlotsLabels,
  // Edit > Randomize keeps the empty slots of the steps it runs again under the labels they had, as
  // every other run of them does. Before, it gave them the first free labels, held, so the points
  // made after it took other names than after Undo and Redo or a file read.
  kRevisionRandomizeKeepsEmptySlotNames,

  // Past the last rule: a new rule comes before it.
  kRevisionRulesEnd,
};
using enum RevisionRule;
inline constexpr std::size_t kRevisionRuleCount = static_cast<std::size_t>(kRevisionRulesEnd);

// A set of rules, a bit for each.
using RevisionRules = std::uint64_t;
static_assert(kRevisionRuleCount <= 64, "a set of rules holds 64");
constexpr RevisionRules Rules(std::initializer_list<RevisionRule> rules) {
  RevisionRules set = 0;
  for (const RevisionRule rule : rules) set |= RevisionRules{1} << static_cast<unsigned>(rule);
  return set;
}

struct StepRevisionRow {
  StepRevision revision = 0;
  // The rules it brought.
  RevisionRules rules = 0;
  // What it changes, in short (the rules say it whole).
  std::string_view changes;
  // The record layouts a step of it is read by that an earlier revision's is not.
  std::string_view reads;
  // The layout of a magnified copy's record from this revision on; null where it stays.
  const MagnifiedCopyLayout* copyLayout = nullptr;
};

// One row for each revision, in order from 1 to kCurrentStepRevision.
inline constexpr StepRevisionRow kStepRevisions[] = {
    {1,
     Rules({kRevisionArcsTurnAsAsked, kRevisionCopiedLineThroughOwnPoints,
            kRevisionCopiedDrawnCircleOwnCentre, kRevisionInvertedCurveKeepsBothPlaces,
            kRevisionNamesAttachedCircleCentre, kRevisionAttachCopyScalesCurves,
            kRevisionCommonPerpendicularNamesItsLines, kRevisionPlaceOnDrawnArcKeptAcrossModels,
            kRevisionDilationListsOnlyPointsOnCopies}),
     "arcs, copies of lines and circles, inverted curves, attached figures and placed points as now",
     "the revision word in each record's link field; the marks each kind writes when made"},
    {2,
     Rules({kRevisionCopyLeavingThePlaneIsRefused, kRevisionDuplicateKeepsItsSimilarity,
            kRevisionDuplicateMeasuredAsCopied}),
     "a magnified copy keeps its similarity and is refused whole when it would leave the plane",
     "a magnified copy's similarity in its parameters", &kCopyKeepingItsSimilarity},
    {3, Rules({kRevisionCopyStaysWhole}), "a magnified copy is one unit that every motion carries whole",
     "the turn of each circle a magnified copy draws in its centre point's parameter"},
    {4,
     Rules({kRevisionAttachLeavesOutLineOverLink, kRevisionPointOnInvertedSegmentFollowsSource,
            kRevisionImageCircleCentreOfTheDrawingOnly}),
     "an attached copy leaves out a line over its link; points on inverted segments follow them",
     "an attached copy's operand 4 as the line it leaves out"},
    {5,
     Rules({kRevisionRightAngledArcCentreOfTheDrawingOnly, kRevisionAttachedCircleCentreOfTheDrawingOnly,
            kRevisionCopyTakesOwnCentreByItsCircle}),
     "centres of circles of the drawing are points of the drawing only", ""},
    {6, Rules({kRevisionOwnPlacesInDiskCoordinates}),
     "steps that place points of their own compute them in the disk's coordinates", ""},
    {7, Rules({kRevisionCopyKeepsSlotsOfGoneSources, kRevisionInvertedCurveCentreKeepsItsSlot}),
     "a magnified copy and an inverted curve keep their slots", ""},
    {8, Rules({kRevisionInversionKeepsItsSlots, kRevisionEmptySlotsKeepTheirNames}),
     "an inversion keeps its slots; empty slots keep their names", ""},
    {9, Rules({kRevisionCopyKeepsItsMotion}),
     "a magnified copy keeps its similarity as the motions carried it",
     "a magnified copy's factor, turn, shift and moved centre in its parameters", &kCopyKeepingItsMotion},
    {10, Rules({kRevisionCopyKeepsItsFollowers}),
     "a magnified copy keeps which of its images follow their sources",
     "a magnified copy's followers as bits of its operands", &kCopyKeepingItsFollowers},
    {11, Rules({kRevisionImagesKeepSlotsOfGoneSources, kRevisionEmptySlotsHoldOnlyTheirOwnNames}),
     "every step that makes images keeps their slots; empty slots hold only their own names", ""},
    {12, Rules({kRevisionFileKeepsDisplayOptions}), "a 2-D figure file keeps the window's display settings",
     "the display settings in the 2-D figure file's header"},
    {13, Rules({kRevisionImagesByConstruction}),
     "images on the circle of inversion, at a turn's centre, on a reflection's axis and at an attached "
     "copy's anchors are their points by construction",
     ""},
    {14, Rules({kRevisionPartedImagesStandInTheirSlots}),
     "an image that fell on a point keeps that point in its step and, parted by a drag, stands in its own "
     "slot",
     "the points images fell on, in the words of a step that keeps its image slots"},
    {15, Rules({kRevisionCurvesThroughGoneSourcesKeepSlots}),
     "the images of lines and circles a drag took away keep their slots", ""},
    {16, Rules({kRevisionRenamedSlotsKeepTheirOwnLabels}),
     "a point a relabel or swap renamed keeps the label its own step gave it, read from a file too", ""},
    {17, Rules({kRevisionTypedAndRandomPointsMeasureFromEndsListedNow}),
     "random and typed points on segments and circles measure from the ends their objects list now", ""},
    {18, Rules({kRevisionInvertedCurvesKeepFixedPlaces}),
     "an inversion in the plane keeps one place for the image of each line and circle, gone or not", ""},
    {19, Rules({kRevisionLineMeetsCircleAtPointsKnownOnBoth}),
     "a line meets a circle at the points the construction puts on both, and the other meeting is found "
     "from them",
     ""},
    {20, Rules({kRevisionLinesLosingAGoneSourceKeepSlots, kRevisionRandomPointOnInvertedSegmentFollowsSource}),
     "the image of a line that loses a gone source keeps its slot; a random point on an inverted segment "
     "follows it",
     ""},
    {21, Rules({kRevisionOwnImageSlotsHoldNoLabel}),
     "the empty slot of an image its construction makes a point already there holds no label while the "
     "step cannot run",
     "a transformation's or attached copy's mark of its own images in the words of the points its images "
     "fell on"},
    {22, Rules({kRevisionCirclesMeetAtPointsKnownOnBoth}),
     "two circles meet at the points the construction puts on both, and the other meeting is found from "
     "them",
     ""},
    {23, Rules({kRevisionCurvesMeetAtPointsKnownOnBoth}),
     "hypercycles and horocycles meet lines, circles and one another at the points the construction puts "
     "on both, and the other meeting is found from them",
     ""},
    {24, Rules({kRevisionBallImagesKeepFallenOnPointsBySlot}),
     "on the ball the points images fell on are kept by their slots among the chosen points, gone ones "
     "included",
     ""},
    {25, Rules({kRevisionCirclesLosingAGoneSourceKeepSlots}),
     "a circle a step does not draw keeps its image's slot alike standing and gone", ""},
    {26, Rules({kRevisionPolygonVerticesKeepTheirPoints}),
     "a regular polygon on a side keeps the points its vertices fell on when made",
     "a polygon on a side's points its vertices fell on in its parameters, in place of the ball's bits"},
    {27, Rules({kRevisionBallImagesByConstruction}),
     "on the ball a turn's centre and antipode and the points on a reflection's great circle are their own "
     "images by construction",
     ""},
    {28, Rules({kRevisionInversionImagesOnTheEdgeAreNoPoints, kRevisionFileKeepsFillCopy}),
     "an inversion's image at the edge of the hyperbolic plane is no point of it; the file keeps Fill copy",
     "Fill copy in byte 9 of a 2-D file's construction block"},
    {29, Rules({kRevisionLinesListPointsAtOnePlaceOldestFirst, kRevisionCopyForgetsWhatItsFileDoesNotHold}),
     "a line lists points that stand at one place oldest first; a magnified copy keeps for its later runs only what its file holds", ""},
    {30, Rules({kRevisionCurveMeetingsInTheFigureOrder, kRevisionCopyKeepsCirclesBesideItsFollowers,
                kRevisionCircleOfTheDrawingFromItsMark, kRevisionLinesMeetAtSegmentEnds,
                kRevisionEmptySlotsShowEarlierSlotsLabels, kRevisionRandomizeKeepsEmptySlotNames}),
     "two meetings of hyperbolic curves go in the order of the figure's own frame, whatever motion carried it; "
     "a magnified copy keeps what it drew for its circles on every run, beside the images that follow their sources; "
     "a circle of the drawing a step makes is one from its mark on, while the step runs; hyperbolic lines "
     "meet at an end of a segment to rounding; an empty slot that showed the label of an earlier slot shows it "
     "again; Randomize keeps empty slots' labels",
     ""},
};

namespace step_revision_detail {

// The revision that brought each rule; 0 for a rule no row lists.
constexpr std::array<StepRevision, kRevisionRuleCount> RevisionsOfRules() {
  std::array<StepRevision, kRevisionRuleCount> of{};
  for (const StepRevisionRow& row : kStepRevisions) {
    for (std::size_t rule = 0; rule < kRevisionRuleCount; ++rule) {
      if ((row.rules >> rule) & 1U) of[rule] = row.revision;
    }
  }
  return of;
}

constexpr bool EveryRuleInOneRow() {
  RevisionRules seen = 0;
  for (const StepRevisionRow& row : kStepRevisions) {
    if ((seen & row.rules) != 0) return false;
    seen |= row.rules;
  }
  const RevisionRules every =
      kRevisionRuleCount == 64 ? ~RevisionRules{0} : (RevisionRules{1} << kRevisionRuleCount) - 1;
  return seen == every;
}

constexpr bool RowsNumberedInOrder() {
  StepRevision next = 1;
  for (const StepRevisionRow& row : kStepRevisions) {
    if (row.revision != next++) return false;
  }
  return next == kCurrentStepRevision + 1;
}

inline constexpr std::array<StepRevision, kRevisionRuleCount> kRevisionOfRule = RevisionsOfRules();

}  // namespace step_revision_detail

static_assert(step_revision_detail::EveryRuleInOneRow(), "every rule is brought by one revision");
static_assert(step_revision_detail::RowsNumberedInOrder(), "one row for each revision up to the current one");

// The revision that brought a rule.
constexpr StepRevision RevisionOf(RevisionRule rule) {
  return step_revision_detail::kRevisionOfRule[static_cast<std::size_t>(rule)];
}

// Whether a step (or a file) of the revision is made (written) under the rule: one of the revision
// that brought it or later. A step of a file without the revision has none.
constexpr bool StepRevisionHas(StepRevision revision, RevisionRule rule) {
  return revision >= RevisionOf(rule);
}

// The layout of a magnified copy's record of the revision: that of the last revision up to it that
// changed it. A copy of an earlier revision that keeps a similarity (one learned on its first run)
// keeps it as revision 2 on do.
constexpr const MagnifiedCopyLayout& MagnifiedCopyLayoutOf(StepRevision revision) {
  const MagnifiedCopyLayout* layout = &kCopyKeepingItsSimilarity;
  for (const StepRevisionRow& row : kStepRevisions) {
    if (row.revision <= revision && row.copyLayout != nullptr) layout = row.copyLayout;
  }
  return *layout;
}

}  // namespace kernel
