// The plane, disk and half-plane windows offer a command only while the figure holds what it acts
// on: one table per window kind, by figure state, of the items that are grey.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/scripted_responder.h"
#include "plane/command_enablers.h"
#include "plane_window.h"
#include "support/isolated_folders.h"

namespace menu_offers_test {
namespace {

using plane_test::PlaneWindow;
using MenuOffers = IsolatedFolders;
namespace cmd = plane::commands;

constexpr int kSave = 57;
constexpr int kDuplicate = 95;
constexpr int kLines = 779;
constexpr int kRays = 792;
constexpr int kRandomTriangle = 712;
constexpr int kPasteCoordinates = 734;
constexpr int kDeleteAllLines = 1160;
constexpr int kUndo = 98;
constexpr int kKindCircleByRadius = 92;
constexpr int kKindTranslate = 145;

enum Figure { kEmpty, kOnePoint, kOneCircle, kTwoCircles };
constexpr std::array kFigures{kEmpty, kOnePoint, kOneCircle, kTwoCircles};
constexpr std::array<const char*, 4> kFigureNames{"empty", "one point", "one circle", "two circles"};

enum Kind { kPlane, kDisk, kHalfPlane };

// A window of the kind holding the figure: a point A; a circle about A (with its point B); a third
// point and a circle about it (four points). The half-plane's figure is built in the disk and then shown in the half-plane.
struct FigureWindow {
  PlaneWindow w;
  FigureWindow(Kind kind, Figure figure) : w(kind == kPlane ? 0 : 1) {
    const kernel::Real unit = kind == kPlane ? 1 : 0.3L;
    if (figure >= kOnePoint) w.FreePoint(0, 0);
    if (figure >= kOneCircle) {
      EXPECT_EQ(w.Step(kKindCircleByRadius, {0, -1, -1, -1, 0, -1}, {"1"}), 0);
    }
    if (figure >= kTwoCircles) {
      const int b = w.FreePoint(unit, 0);
      EXPECT_EQ(w.Step(kKindCircleByRadius, {b, -1, -1, -1, 0, -1}, {"1"}), 0);
    }
    if (kind == kHalfPlane) w.ToggleHalfPlane();
  }
};

// Enabled in the empty figure, with one point, one circle, two circles.
struct Offer {
  int command;
  std::array<bool, 4> enabled;
};

constexpr bool F = false;
constexpr bool T = true;

// What both planes offer alike.
const std::vector<Offer> kAlike{
    {cmd::kDilate, {F, F, T, T}},
    {cmd::kTranslate, {F, F, T, T}},
    {cmd::kRotate, {F, F, T, T}},
    {cmd::kMirror, {F, F, F, T}},
    {cmd::kDeletePoint, {F, T, T, T}},
    // Save writes only what the figure holds: an empty figure, never saved, gives no file.
    {kSave, {F, T, T, T}},
    {cmd::kSaveAs, {F, T, T, T}},
    {cmd::kPrint, {F, T, T, T}},
    {cmd::kBitmapToClipboard, {F, T, T, T}},
    {cmd::kExportPiCTeX, {F, T, T, T}},
    {cmd::kHeader, {F, T, T, T}},
    {cmd::kMeasurements, {F, T, T, T}},
    {cmd::kDefineMacro, {F, T, T, T}},
    {cmd::kGraphWindow, {F, F, F, F}},
    {cmd::kCollect, {F, F, F, F}},
    {cmd::kCircleCircle, {F, F, F, T}},
    {cmd::kCommonTangents, {F, F, F, T}},
    {cmd::kPointCircleTangents, {F, F, T, T}},
    {cmd::kPointConicTangents, {F, F, F, F}},
    {cmd::kLineConic, {F, F, F, F}},
    {cmd::kLastRepeat, {F, F, F, F}},
    {cmd::kHistory, {F, T, T, T}},
    {cmd::kLabelsHome, {F, F, T, T}},
    {cmd::kRadiusCentre, {F, T, T, T}},
    {cmd::kSoddyThreeCircles, {F, F, F, F}},
    {cmd::kSoddyTwoCircles, {F, F, F, T}},
    {cmd::kDeleteCircle, {F, F, T, T}},
    {cmd::kApollonian, {F, F, T, T}},
    {cmd::kTangentCircles, {F, F, F, T}},
    {cmd::kExcircle, {F, F, F, F}},
    {cmd::kExtensions, {F, F, F, F}},
    {cmd::kFillRegions, {F, F, T, T}},
    {cmd::kRandomize, {F, F, F, F}},
    {kDuplicate, {F, T, T, T}},
    {kLines, {F, F, T, T}},
    {kRays, {F, F, T, T}},
    {cmd::kVertexCentroid, {F, F, F, T}},
    {kDeleteAllLines, {F, F, F, F}},
    {kUndo, {F, F, T, T}},
};

// The Euclidean plane meets lines anywhere and a line meets a circle it is drawn through; the
// hyperbolic commands start from drawn lines.
const std::vector<Offer> kEuclidean{
    {cmd::kLineLine, {T, T, T, T}},
    {cmd::kLineCircle, {F, F, T, T}},
    {cmd::kPolygonCentroid, {F, F, F, T}},
};
const std::vector<Offer> kHyperbolic{
    {cmd::kLineLine, {F, F, F, F}},
    {cmd::kLineCircle, {F, F, F, F}},
    {cmd::kPolygonCentroid, {F, F, F, F}},
};

void ExpectOffers(Kind kind, const std::vector<Offer>& offers, const char* kindName) {
  for (Figure figure : kFigures) {
    FigureWindow f(kind, figure);
    for (const Offer& offer : offers) {
      EXPECT_EQ(f.w.QueryCommand(offer.command).enabled, offer.enabled[figure])
          << kindName << ", " << kFigureNames[figure] << ": command " << offer.command;
    }
  }
}

TEST_F(MenuOffers, ThePlaneOffersWhatCanAct) {
  std::vector<Offer> offers = kAlike;
  offers.insert(offers.end(), kEuclidean.begin(), kEuclidean.end());
  ExpectOffers(kPlane, offers, "plane");
}

TEST_F(MenuOffers, TheDiskOffersWhatCanAct) {
  std::vector<Offer> offers = kAlike;
  offers.insert(offers.end(), kHyperbolic.begin(), kHyperbolic.end());
  ExpectOffers(kDisk, offers, "disk");
}

TEST_F(MenuOffers, TheHalfPlaneOffersWhatCanAct) {
  std::vector<Offer> offers = kAlike;
  offers.insert(offers.end(), kHyperbolic.begin(), kHyperbolic.end());
  ExpectOffers(kHalfPlane, offers, "half-plane");
}

// Edit > Coordinates moves a vertex of the plane; the disk's Center vertex takes one to the
// centre, which the half-plane has not.
TEST_F(MenuOffers, CoordinatesWantAVertexAndTheDiskACentre) {
  const std::array<std::pair<Kind, std::array<bool, 4>>, 3> cases{
      {{kPlane, {F, T, T, T}}, {kDisk, {F, T, T, T}}, {kHalfPlane, {F, F, F, F}}}};
  for (const auto& [kind, enabled] : cases) {
    for (Figure figure : kFigures) {
      FigureWindow f(kind, figure);
      EXPECT_EQ(f.w.QueryCommand(cmd::kCoordinates).enabled, enabled[figure]) << kind << ", " << kFigureNames[figure];
    }
  }
}

// The menu as shown: the command on the bar itself and the submenus follow the figure; a submenu
// none of whose items acts is grey.
TEST_F(MenuOffers, TheShownMenuFollowsTheFigure) {
  struct Shown {
    std::vector<std::string> path;
    std::array<bool, 3> empty;     // plane, disk, half-plane
    std::array<bool, 3> triangle;  // after Ctrl+T
  };
  const std::vector<Shown> shown{
      {{"&Meas"}, {F, F, F}, {T, T, T}},
      {{"&Point", "&Intersection"}, {T, F, F}, {T, T, T}},
      {{"&Point", "&Special"}, {F, F, F}, {T, T, T}},
      {{"&Circle", "&Soddy circles"}, {F, F, F}, {F, F, F}},
      {{"&Edit", "&Labels"}, {T, T, T}, {T, T, T}},
  };
  for (const Kind kind : {kPlane, kDisk, kHalfPlane}) {
    FigureWindow f(kind, kEmpty);
    for (const Shown& s : shown) EXPECT_EQ(f.w.ShownItemEnabled(s.path), s.empty[kind]) << kind << " " << s.path.back();
    ASSERT_TRUE(f.w.DispatchCommand(kRandomTriangle));
    for (const Shown& s : shown) {
      EXPECT_EQ(f.w.ShownItemEnabled(s.path), s.triangle[kind]) << kind << " " << s.path.back();
    }
    f.w.fileMsg.modified = 0;
  }
}

TEST_F(MenuOffers, TheHyperbolicIntersectionsWaitForDrawnLines) {
  FigureWindow f(kDisk, kTwoCircles);
  f.w.FreePoint(0, 0.3L);
  ASSERT_EQ(f.w.SegmentsLinesRays(111, "AC"), 0);
  EXPECT_FALSE(f.w.QueryCommand(cmd::kLineLine).enabled);
  EXPECT_TRUE(f.w.QueryCommand(cmd::kLineCircle).enabled);
  EXPECT_TRUE(f.w.QueryCommand(kDeleteAllLines).enabled);
  ASSERT_EQ(f.w.SegmentsLinesRays(111, "BC"), 0);
  EXPECT_TRUE(f.w.QueryCommand(cmd::kLineLine).enabled);
}

TEST_F(MenuOffers, LastRepeatFollowsTheLastStepAndTextsOfferTheGraph) {
  FigureWindow f(kPlane, kTwoCircles);
  ASSERT_EQ(f.w.Step(kKindTranslate, {0, 1, 0}, {"1", ""}), 0);
  EXPECT_TRUE(f.w.QueryCommand(cmd::kLastRepeat).enabled);
  f.w.FreePoint(2, 2);
  EXPECT_FALSE(f.w.QueryCommand(cmd::kLastRepeat).enabled);
  // Undone back to the translation and past it: the window offers what a window opening its file
  // offers, the last step of the file deciding.
  const std::string path = (folder_ / "repeat.kvh").string();
  for (const bool offered : {true, false}) {
    SCOPED_TRACE(offered);
    ASSERT_TRUE(f.w.DispatchCommand(kUndo));
    EXPECT_EQ(f.w.QueryCommand(cmd::kLastRepeat).enabled, offered);
    ASSERT_TRUE(plane_test::SaveFigureTo(f.w, path));
    PlaneWindow opened(0);
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, path), 0);
    EXPECT_EQ(opened.QueryCommand(cmd::kLastRepeat).enabled, offered);
    opened.fileMsg.modified = 0;
  }

  view::TextItem text;
  text.text = "a note";
  f.w.textItems.plain.push_back(text);
  EXPECT_TRUE(f.w.QueryCommand(cmd::kGraphWindow).enabled);
  EXPECT_TRUE(f.w.QueryCommand(cmd::kCollect).enabled);
}

TEST_F(MenuOffers, PasteCoordinatesWantsTextOnTheClipboard) {
  FigureWindow f(kPlane, kEmpty);
  platform::CopyImageToClipboard(platform::Bitmap(2, 2));
  EXPECT_FALSE(f.w.QueryCommand(kPasteCoordinates).enabled);
  platform::CopyTextToClipboard("1 2");
  EXPECT_TRUE(f.w.QueryCommand(kPasteCoordinates).enabled);
}

TEST_F(MenuOffers, DeletingAllLinesOfAFigureWithoutLinesAddsNoStep) {
  FigureWindow f(kPlane, kOneCircle);
  const std::size_t steps = f.w.history().steps.size();
  platform::ScriptedResponder script;
  f.w.CmDeleteAllLines();  // as a stale menu or a script would reach it
  EXPECT_EQ(f.w.history().steps.size(), steps);
  f.w.FreePoint(1, 1);
  ASSERT_EQ(f.w.SegmentsLinesRays(111, "AB"), 0);
  ASSERT_TRUE(f.w.DispatchCommand(kDeleteAllLines));
  EXPECT_EQ(f.w.history().steps.size(), steps + 3);
  EXPECT_FALSE(f.w.QueryCommand(kDeleteAllLines).enabled);  // nothing is left to delete
}

// Every row names a command once, and the table holds the rows of the layer's rules.
TEST_F(MenuOffers, EachCommandHasOneRow) {
  for (const plane::PlaneCommandEnabler& row : plane::kPlaneCommandEnablers) {
    EXPECT_EQ(plane::FindPlaneCommandEnabler(row.command), &row) << row.command;
  }
}

}  // namespace
}  // namespace menu_offers_test
