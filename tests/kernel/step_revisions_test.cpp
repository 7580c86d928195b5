/*
 * Checks two lookups that replay reads old files by: the revision that brought each rule, and the
 * record layout a magnified copy is read with at a given revision. For each rule the test wants
 * StepRevisionHas off at kUnrevisedStep and one revision below the rule's own, and on at that
 * revision and at kCurrentStepRevision. For layouts, a few chosen revisions must map to fixed
 * layout constants. Both tables are written out by hand here, so moving a rule to another revision
 * or changing a layout boundary fails a line of them.
 */
#include "kernel/step_revisions.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using kernel::RevisionRule;
using kernel::StepRevision;

// Files hold the revision numbers: a rule moved to another row would replay their steps by other
// rules. Each rule stays with the revision that brought it.
TEST(StepRevisions, EveryRuleKeepsTheRevisionFilesWereWrittenUnder) {
  // Several rules share a revision: nine came with revision 1 and six with revision 30. A new rule
  // needs a pair here with the revision it is added under.
  const std::pair<RevisionRule, StepRevision> brought[] = {
      {kernel::kRevisionArcsTurnAsAsked, 1},
      {kernel::kRevisionCopiedLineThroughOwnPoints, 1},
      {kernel::kRevisionCopiedDrawnCircleOwnCentre, 1},
      {kernel::kRevisionInvertedCurveKeepsBothPlaces, 1},
      {kernel::kRevisionNamesAttachedCircleCentre, 1},
      {kernel::kRevisionAttachCopyScalesCurves, 1},
      {kernel::kRevisionCommonPerpendicularNamesItsLines, 1},
      {kernel::kRevisionPlaceOnDrawnArcKeptAcrossModels, 1},
      {kernel::kRevisionDilationListsOnlyPointsOnCopies, 1},
      {kernel::kRevisionCopyLeavingThePlaneIsRefused, 2},
      {kernel::kRevisionDuplicateKeepsItsSimilarity, 2},
      {kernel::kRevisionDuplicateMeasuredAsCopied, 2},
      {kernel::kRevisionCopyStaysWhole, 3},
      {kernel::kRevisionAttachLeavesOutLineOverLink, 4},
      {kernel::kRevisionPointOnInvertedSegmentFollowsSource, 4},
      {kernel::kRevisionImageCircleCentreOfTheDrawingOnly, 4},
      {kernel::kRevisionRightAngledArcCentreOfTheDrawingOnly, 5},
      {kernel::kRevisionAttachedCircleCentreOfTheDrawingOnly, 5},
      {kernel::kRevisionCopyTakesOwnCentreByItsCircle, 5},
      {kernel::kRevisionOwnPlacesInDiskCoordinates, 6},
      {kernel::kRevisionCopyKeepsSlotsOfGoneSources, 7},
      {kernel::kRevisionInvertedCurveCentreKeepsItsSlot, 7},
      {kernel::kRevisionInversionKeepsItsSlots, 8},
      {kernel::kRevisionEmptySlotsKeepTheirNames, 8},
      {kernel::kRevisionCopyKeepsItsMotion, 9},
      {kernel::kRevisionCopyKeepsItsFollowers, 10},
      {kernel::kRevisionImagesKeepSlotsOfGoneSources, 11},
      {kernel::kRevisionEmptySlotsHoldOnlyTheirOwnNames, 11},
      {kernel::kRevisionFileKeepsDisplayOptions, 12},
      {kernel::kRevisionImagesByConstruction, 13},
      {kernel::kRevisionPartedImagesStandInTheirSlots, 14},
      {kernel::kRevisionCurvesThroughGoneSourcesKeepSlots, 15},
      {kernel::kRevisionRenamedSlotsKeepTheirOwnLabels, 16},
      {kernel::kRevisionTypedAndRandomPointsMeasureFromEndsListedNow, 17},
      {kernel::kRevisionInvertedCurvesKeepFixedPlaces, 18},
      {kernel::kRevisionLineMeetsCircleAtPointsKnownOnBoth, 19},
      {kernel::kRevisionLinesLosingAGoneSourceKeepSlots, 20},
      {kernel::kRevisionRandomPointOnInvertedSegmentFollowsSource, 20},
      {kernel::kRevisionOwnImageSlotsHoldNoLabel, 21},
      {kernel::kRevisionCirclesMeetAtPointsKnownOnBoth, 22},
      {kernel::kRevisionCurvesMeetAtPointsKnownOnBoth, 23},
      {kernel::kRevisionBallImagesKeepFallenOnPointsBySlot, 24},
      {kernel::kRevisionCirclesLosingAGoneSourceKeepSlots, 25},
      {kernel::kRevisionPolygonVerticesKeepTheirPoints, 26},
      {kernel::kRevisionBallImagesByConstruction, 27},
      {kernel::kRevisionInversionImagesOnTheEdgeAreNoPoints, 28},
      {kernel::kRevisionFileKeepsFillCopy, 28},
      {kernel::kRevisionLinesListPointsAtOnePlaceOldestFirst, 29},
      {kernel::kRevisionCopyForgetsWhatItsFileDoesNotHold, 29},
      {kernel::kRevisionCurveMeetingsInTheFigureOrder, 30},
      {kernel::kRevisionCopyKeepsCirclesBesideItsFollowers, 30},
      {kernel::kRevisionCircleOfTheDrawingFromItsMark, 30},
      {kernel::kRevisionLinesMeetAtSegmentEnds, 30},
      {kernel::kRevisionEmptySlotsShowEarlierSlotsLabels, 30},
      {kernel::kRevisionRandomizeKeepsEmptySlotNames, 30},
  };
  // Each pair is checked at four revisions: kUnrevisedStep, the one just below the rule's own, the
  // rule's own, and the current one.
  for (const auto& [rule, revision] : brought) {
    // The pairs carry no names, so the trace prints the rule's number to say which pair failed.
    SCOPED_TRACE(static_cast<int>(rule));
    EXPECT_EQ(kernel::RevisionOf(rule), revision);
    EXPECT_FALSE(kernel::StepRevisionHas(kernel::kUnrevisedStep, rule));
    // For a rule of revision 1 the cast gives revision 0, so this checks the step just before the
    // rule came in, whatever value kUnrevisedStep holds.
    EXPECT_FALSE(kernel::StepRevisionHas(static_cast<StepRevision>(revision - 1), rule));
    EXPECT_TRUE(kernel::StepRevisionHas(revision, rule));
    // A rule whose revision lies past kCurrentStepRevision fails here, so the current revision has
    // to be raised along with the newest rule.
    EXPECT_TRUE(kernel::StepRevisionHas(kernel::kCurrentStepRevision, rule));
  }
}

// A magnified copy's record is read by the layout its revision wrote: the similarity from revision
// 2 (and where an older copy learned one), the moved similarity from 9, its followers too from 10.
TEST(StepRevisions, MagnifiedCopyLayoutFollowsTheRevision) {
  // The boundaries checked are unrevised through 8 on the similarity layout, 9 on the motion
  // layout, and 10 on to the current revision on the followers layout. Revisions 2 to 7 are not
  // listed.
  const std::pair<StepRevision, const kernel::MagnifiedCopyLayout*> layouts[] = {
      {kernel::kUnrevisedStep, &kernel::kCopyKeepingItsSimilarity},
      {1, &kernel::kCopyKeepingItsSimilarity},
      {8, &kernel::kCopyKeepingItsSimilarity},
      {9, &kernel::kCopyKeepingItsMotion},
      {10, &kernel::kCopyKeepingItsFollowers},
      {kernel::kCurrentStepRevision, &kernel::kCopyKeepingItsFollowers},
  };
  for (const auto& [revision, layout] : layouts) {
    // Addresses are compared, so MagnifiedCopyLayoutOf has to return a reference to one of these
    // very constants and not to a copy of it.
    EXPECT_EQ(&kernel::MagnifiedCopyLayoutOf(revision), layout) << revision;
  }
  // The shift moved from parameter 3 to 2 when the ratio gave way to its turn.
  EXPECT_EQ(kernel::kCopyKeepingItsSimilarity.shift, 3);
  // The shift's parameter index is checked only for these two layouts: 3 under similarity and 2
  // under motion. The followers layout's shift is not checked here.
  EXPECT_EQ(kernel::kCopyKeepingItsMotion.shift, 2);
}

}  // namespace
