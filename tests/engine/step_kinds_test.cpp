#include "engine/step_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "engine/history_piece.h"
#include "kernel/construction_record.h"
#include "step_engine_fixture.h"

namespace {

using engine::StepDispatch;
using engine::StepKindEntry;

std::set<int> Range(int first, int last) {
  std::set<int> s;
  for (int k = first; k <= last; ++k) s.insert(k);
  return s;
}

std::set<int> Join(std::initializer_list<std::set<int>> parts) {
  std::set<int> s;
  for (const auto& p : parts) s.insert(p.begin(), p.end());
  return s;
}

// The kinds that do nothing, as the dispatch table lists them.
std::set<int> NothingKinds() {
  return Join({Range(23, 29), Range(32, 49), Range(68, 70), {74}, Range(76, 80), Range(83, 89), Range(96, 98),
               {109, 110, 140}, Range(151, 154), {156, 158, 159}, Range(161, 166), Range(178, 200), Range(213, 299),
               Range(313, 315), {355, 356, 362, 372}, Range(391, 400), Range(405, 421), Range(424, 426),
               Range(428, 439), {453, 454}, Range(458, 500), {512, 513, 517, 551, 563, 584}});
}

std::set<int> OwnKinds() {
  return {50, 51, 52, 53, 67, 56, 58, 63, 91, 101, 102, 111, 116, 117, 112, 120, 123, 129, 142, 143, 160,
          201, 202, 204, 207, 209};
}

TEST(StepKinds, EveryKindHasTheDispatchOfTheTable) {
  const std::set<int> nothing = NothingKinds();
  const std::set<int> own = OwnKinds();
  const std::set<int> library = Join({Range(316, 350), Range(501, 599)});
  int window = 0;
  for (int kind = engine::kFirstStepKind; kind <= engine::kLastStepKind; ++kind) {
    const auto& e = StepKindEntry(kind);
    SCOPED_TRACE(kind);
    if (nothing.count(kind)) {
      EXPECT_EQ(e.dispatch, StepDispatch::kNone);
    } else if (own.count(kind)) {
      EXPECT_EQ(e.dispatch, StepDispatch::kOwn);
    } else if (library.count(kind)) {
      EXPECT_EQ(e.dispatch, StepDispatch::kLibrary);
    } else {
      EXPECT_EQ(e.dispatch, StepDispatch::kWindow);
      ++window;
    }
  }
  EXPECT_EQ(window, 165);  // one per-kind operation of the window layers each
  EXPECT_EQ(StepKindEntry(10).dispatch, StepDispatch::kNone);
  EXPECT_EQ(StepKindEntry(600).dispatch, StepDispatch::kNone);
  EXPECT_EQ(StepKindEntry(-5).dispatch, StepDispatch::kNone);
  EXPECT_EQ(StepKindEntry(138).name, "DoHorocycle");
  EXPECT_EQ(StepKindEntry(115).name, "DoPerpendicularParallel");
  EXPECT_EQ(StepKindEntry(53).name, "DoTriangleFromData");
}

TEST(StepKinds, LibraryCodes) {
  const struct {
    int kind;
    int code;
  } cases[] = {{316, 1000}, {321, 1005}, {322, 1115}, {323, 1006}, {338, 1021}, {339, 1114}, {340, 1105},
               {341, 1072}, {342, 1033}, {343, 1034}, {344, 1038}, {345, 1084}, {346, 1116}, {350, 1120},
               {501, 1022}, {592, 1113}, {593, 1121}, {596, 1124}, {598, 1127}, {599, 1128}, {512, 0},
               {584, 0}, {23, 0}};
  for (const auto& c : cases) EXPECT_EQ(engine::LibrarySolidCode(c.kind, 0), c.code) << c.kind;
  // The flag byte of a kind 597 step picks the small icosihemidodecahedron, else the small
  // dodecahemidodecahedron.
  EXPECT_EQ(engine::LibrarySolidCode(597, 1), 1125);
  EXPECT_EQ(engine::LibrarySolidCode(597, 0), 1126);
}

// The library's list of solids: the step kind of each code from 1000 to 1128, every library kind
// mapped back to its code (597 to 1125 or 1126 by the flag byte), and the six kinds between 501
// and 592 that have no solid of their own.
TEST(StepKinds, EveryLibrarySolidHasItsListedKind) {
  // clang-format off
  constexpr int kKindOfCode[129] = {
      316, 317, 318, 319, 320, 321, 323, 324, 325, 326, 327, 328,  // 1000-1011
      329, 330, 331, 332, 333, 334, 335, 336, 337, 338, 501, 502,  // 1012-1023
      503, 504, 505, 506, 507, 508, 509, 510, 511, 342, 343, 514,  // 1024-1035
      515, 516, 344, 518, 519, 520, 521, 522, 523, 524, 525, 526,  // 1036-1047
      527, 528, 529, 530, 531, 532, 533, 534, 535, 536, 537, 538,  // 1048-1059
      539, 540, 541, 542, 543, 544, 545, 546, 547, 548, 549, 550,  // 1060-1071
      341, 552, 553, 554, 555, 556, 557, 558, 559, 560, 561, 562,  // 1072-1083
      345, 564, 565, 566, 567, 568, 569, 570, 571, 572, 573, 574,  // 1084-1095
      575, 576, 577, 578, 579, 580, 581, 582, 583, 340, 585, 586,  // 1096-1107
      587, 588, 589, 590, 591, 592, 339, 322, 346, 347, 348, 349,  // 1108-1119
      350, 593, 594, 595, 596, 597, 597, 598, 599,                 // 1120-1128
  };
  // clang-format on
  std::set<int> kinds;
  for (int code = 1000; code <= 1128; ++code) {
    const int kind = kKindOfCode[code - 1000];
    kinds.insert(kind);
    const std::uint8_t flag = code == 1125 ? 1 : 0;
    EXPECT_EQ(engine::LibrarySolidCode(kind, flag), code) << kind;
    EXPECT_EQ(StepKindEntry(kind).dispatch, StepDispatch::kLibrary) << kind;
  }
  std::set<int> unused;
  for (int kind = 316; kind <= 599; kind = kind == 350 ? 501 : kind + 1) {
    if (!kinds.count(kind)) unused.insert(kind);
  }
  EXPECT_EQ(unused, (std::set<int>{512, 513, 517, 551, 563, 584}));
  for (const int kind : unused) {
    EXPECT_EQ(StepKindEntry(kind).dispatch, StepDispatch::kNone) << kind;
    EXPECT_EQ(engine::LibrarySolidCode(kind, 0), 0) << kind;
  }
}

using StepDispatchTest = engine_test::StepFixture;

TEST_F(StepDispatchTest, LibraryKindsBuildTheirSolidAndUnusedKindsNothing) {
  const int kinds[] = {342, 512, 597, 597};
  for (int k = 0; k < 4; ++k) {
    kernel::ConstructionRecord& step = engine.history.BeginStep(static_cast<kernel::StepKind>(kinds[k]));
    step.flag = k == 3 ? 1 : 0;
    engine.RedoStep(nullptr);
  }
  EXPECT_EQ(executors.library_codes, (std::vector<int>{1033, 1126, 1125}));
}

TEST_F(StepDispatchTest, KindWithoutOperationIsSkippedByReplay) {
  FreePoint(1, 2);
  engine.history.BeginStep(23, 0, 0, 0);
  engine.history.AppendStep();
  FreePoint(3, 4);
  EXPECT_EQ(engine.ReplayConstruction(true), 3);
  EXPECT_EQ(engine.tables.last_point, 1);
  EXPECT_EQ(engine.tables.names[1].label, 1);
  EXPECT_EQ(engine.ends[1], engine.ends[0]);
}

kernel::ConstructionRecord Record(int kind, std::vector<int> ops) {
  kernel::ConstructionRecord r;
  kernel::InitConstruction(r, static_cast<kernel::StepKind>(kind), -1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0);
  for (std::size_t i = 0; i < ops.size(); ++i) r.operands[i] = static_cast<std::uint16_t>(ops[i]);
  return r;
}

TEST(StepKinds, RecordsThatDoNotFitTheirKindAreRefused) {
  const struct {
    int kind;
    std::vector<int> ops;
    int result;
  } cases[] = {
      {121, {5}, 0},                         // a movable point with its label
      {121, {}, 0},                          // without one
      {121, {0, 1, -1, 0, 0, 0}, 1},         // the operands of a circle
      {91, {0, 1, -1, 0, 0, 0}, 0},
      {91, {0, 8000, -1, 0, 0, 0}, 1},       // no such point
      {91, {0, -1, -1, 0, 0, 0}, 1},
      {111, {0, 1, 7, 2, 0, 1}, 1},          // a stray operand
      // A segment an attachment copied lists the points of its run; after the run, nothing.
      {111, {0, 1, -1, 2, 0, 1, 7, 8}, 0},
      {111, {0, 1, -1, 2, 0, 1, 7, 9000}, 1},
      {111, {0, 1, -1, 2, 0, 1, 7, -1, 8}, 1},
      {201, {0, 1, 2, 5, 0, 1}, 0},          // the current line attributes, unused
      {201, {0, 1, 2, 5000}, 1},
      {201, {0, 1, 9001}, 1},                // no such line
      {202, {0, 1, 1000}, 0},
      {202, {0, 1, 1001}, 1},
      {207, {25}, 0},
      {207, {26}, 1},
      {208, {2, 0, 1, 2, 3, 4}, 0},          // two vectors and the start point
      {208, {20, 0, 1}, 1},                  // 41 operands would be needed
      {160, {2, 3, 0, 1, 4, 5}, 0},
      {160, {37, 3, 0, 1}, 1},
      {142, {0, 1, 4, 2, 3, 9001}, 1},       // the second line is out of range
      {142, {0, 1, 4, 2, 3, 5}, 0},
      {103, {0, 1, 2, 3, -10, -20}, 0},      // the x axis and the y axis
      {103, {0, 1, 2, 3, -10, -9}, 1},       // -9 to -1 name no line
      {169, {6, 1, 19, 7, 0, 0, 0}, 0},
      {169, {6, 1, 18, 7, 0, 0, 0}, 1},      // a ring of 6 has 19 points
      {169, {51, 0, 153, 52}, 1},
      {23, {1, 2, 3}, 0},                    // nothing to check
      {300, {1, 2, 3, 4, 5, 6, 7, 8}, 0},    // opaque
      {342, {-1, 2010}, 0},                  // a library solid without a centre
      {342, {9000, 2010}, 1},
      // The counts a touching-circle step records: circles 0 to 2, four points each, a circle.
      {127, {0, 1, 2, -1, 0, 0, 0, 3, 4, 5, 2, 8, -1}, 0},
      {127, {0, 1, 2, -1, 0, 0, 0, 3, 4, 5, 1, 4, 7}, 0},
      {127, {0, 1, 2, -1, 0, 0, 0, 3, 4, 5, 3, 12, -1}, 1},
      {127, {0, 1, 2, -1, 0, 0, 0, 3, 4, 5, 2, 4, -1}, 1},
      {127, {0, 1, 2, -1, 0, 0, 0, 3, 4, 5, 1, 4, 1001}, 1},
      {127, {0, 1, 2, -1, 0, 0, 0, 3, 4, 5}, 1},           // never executed
      {133, {0, 1, 2, 0, 0, 0, 0, 3, 4, 5}, 0},            // without touching circles
      {133, {0, 1, 2, 1, 0, 0, 0, 3, 4, 5, 0, 0, -1}, 0},  // whose touching circles failed
      {133, {0, 1, 2, 1, 0, 0, 0, 3, 4, 5}, 1},
      // A hinged polygon: its triangle, and the points of the polygon it copies.
      {456, {0, 1, 2, 5, 3}, 0},
      {456, {0, 1, 2, 1004, 3, -1, -1, -1, -1, -1, -1, 4, 5, 6, 7}, 0},
      {456, {0, 1, 2, 1004, 3, -1, -1, -1, -1, -1, -1, 4, 5, 6, 9000}, 1},
      {456, {0, 8000, 2, 4, 3}, 1},
      // An attached copy's two triangles.
      {455, {0, 1, 2, 3, 4, 5, 7}, 0},
      {455, {0, 1, 2, 3, 4, 9000}, 1},
      // A rotation about a coordinate axis or about the line of two points.
      {446, {1, -30}, 0},
      {446, {1, 0, 9000}, 1},
      // A plane through a point perpendicular to a line, a projection from a vertex.
      {441, {0, 1, 2, -1, -1, 3}, 0},
      {441, {0, 9000, 2}, 1},
      {440, {-1, -1, -1, -1, -1, 9000}, 1},
      // A face named by its vertices, a point on a circle of latitude by its centre and axis point.
      {387, {-1, 0, 1, 2, 3}, 0},
      {387, {-1, 0, 1, 9000}, 1},
      {404, {3, 0, 1, -1}, 0},
      {404, {3, 0, -1}, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::CheckStepOperands(Record(c.kind, c.ops)), c.result) << "kind " << c.kind;
  }
  // A point run may fill all 40 operands; every entry must be a point.
  kernel::ConstructionRecord run = Record(141, {});
  run.operands.fill(3);
  EXPECT_EQ(engine::CheckStepOperands(run), 0);
  run.operands[39] = 7878;
  EXPECT_EQ(engine::CheckStepOperands(run), 1);
}

TEST(StepKinds, TheCommonPerpendicularKeepsLinesInThePlaneAndTheirPointsInSpace) {
  using engine::StepLayouts;
  const struct {
    std::vector<int> ops;
    StepLayouts layouts;
    int result;
  } cases[] = {
      {{4, 7, -1, 0, 0, 0}, StepLayouts::kPlane, 0},    // lines 4 and 7 with the line attributes
      {{4, 1, 0, 2}, StepLayouts::kPlane, 1},           // the points E, B, A, C are no plane step
      {{4, 1, 0, 2}, StepLayouts::kSpace, 0},           // the lines EB and AC in space
      {{4, 1, 0, 2000}, StepLayouts::kSpace, 0},        // a fourth point beyond 999
      {{4, 1, 0, 7878}, StepLayouts::kSpace, 1},        // no such point
      {{4, 1, 0, 2, -1, -1, 7}, StepLayouts::kSpace, 1},  // a stray operand
      {{4, 1, -1, 2}, StepLayouts::kSpace, 1},          // a line without its second point
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::CheckStepOperands(Record(139, c.ops), c.layouts), c.result);
  }
  // What a step in space reads decides which steps a drag runs again.
  const engine::StepKindInfo& inSpace = StepKindEntry(139, StepLayouts::kSpace);
  int points = 0;
  engine::ForEachObjectOperand(Record(139, {4, 1, 0, 2}), inSpace, [&](engine::OperandKind kind, std::uint16_t) {
    points += kind == engine::OperandKind::kPoint ? 1 : 0;
  });
  EXPECT_EQ(points, 4);
  EXPECT_EQ(inSpace.creates.points, StepKindEntry(139).creates.points);
  EXPECT_EQ(inSpace.dispatch, StepKindEntry(139).dispatch);
  EXPECT_EQ(&StepKindEntry(91, StepLayouts::kSpace), &StepKindEntry(91));
}

TEST(StepKinds, SlotsAreDistinctOperands) {
  for (int kind = engine::kFirstStepKind; kind <= engine::kLastStepKind; ++kind) {
    const auto& e = StepKindEntry(kind);
    std::set<int> slots;
    for (int s = 0; s < e.slot_count; ++s) {
      EXPECT_LT(e.slots[s].slot, kernel::kConstructionOperands) << kind;
      EXPECT_TRUE(slots.insert(e.slots[s].slot).second) << kind << " slot " << int{e.slots[s].slot};
    }
    if (e.dispatch == StepDispatch::kNone) {
      EXPECT_FALSE(e.AlwaysReplayed()) << kind;
    }
  }
  EXPECT_EQ(StepKindEntry(133).slot_count, 14);
}

TEST(StepKinds, DependenciesOfAKind) {
  const auto& circle = StepKindEntry(91);
  EXPECT_FALSE(circle.AlwaysReplayed());
  EXPECT_EQ(circle.creates.circles, 1);
  std::vector<std::pair<engine::OperandKind, int>> seen;
  kernel::ConstructionRecord r = Record(91, {4, 7, -1, 0, 0, 0});
  engine::ForEachObjectOperand(r, circle, [&](engine::OperandKind k, std::uint16_t i) { seen.push_back({k, i}); });
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].second, 7);
  for (int kind : {60, 169, 55}) EXPECT_TRUE(StepKindEntry(kind).Has(engine::kUsesRandom)) << kind;
  for (int kind : {60, 56, 53}) EXPECT_TRUE(StepKindEntry(kind).Has(engine::kUsesCounter)) << kind;
  EXPECT_TRUE(StepKindEntry(300).AlwaysReplayed());
  EXPECT_TRUE(StepKindEntry(145).Has(engine::kMovesOtherPoints));
  EXPECT_TRUE(StepKindEntry(455).Has(engine::kMovesOtherPoints));
  // A hinged polygon depends on its triangle and, as a copy, on the reference polygon's points.
  const auto& hinge = StepKindEntry(456);
  std::vector<int> points;
  const auto collect = [&](engine::OperandKind k, std::uint16_t i) {
    EXPECT_EQ(k, engine::OperandKind::kPoint);
    points.push_back(i);
  };
  engine::ForEachObjectOperand(Record(456, {0, 1, 2, 1003, 3, -1, -1, -1, -1, -1, -1, 7, 8, 9}), hinge, collect);
  EXPECT_EQ(points, (std::vector<int>{0, 1, 2, 7, 8, 9}));
  points.clear();
  engine::ForEachObjectOperand(Record(456, {0, 1, 2, 3, 3, -1, -1, -1, -1, -1, -1, 7, 8, 9}), hinge, collect);
  EXPECT_EQ(points, (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(StepKindEntry(23).AlwaysReplayed());
}

}  // namespace


namespace {

TEST(HistoryPiece, ReadsBackNumberedAndRefusesMisfits) {
  std::deque<kernel::ConstructionRecord> steps;
  steps.push_back(Record(121, {0}));
  steps.push_back(Record(91, {0, 1, -1, 0, 0, 0}));
  steps[0].sequence = 7;
  steps[1].sequence = 3;
  kernel::ByteWriter w;
  engine::WriteHistory(w, steps);
  kernel::Bytes bytes = w.Take();
  ASSERT_EQ(bytes.size(), 2 + 2 * kernel::kConstructionRecordBytes);
  {
    kernel::ByteReader r(bytes.data(), bytes.size());
    std::deque<kernel::ConstructionRecord> read;
    ASSERT_EQ(engine::ReadHistory(r, read, engine::kFileRevision), 0);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].sequence, 0);
    EXPECT_EQ(read[1].sequence, 1);
    EXPECT_EQ(read[1].kind, 91);
  }
  {
    kernel::ByteReader r(bytes.data(), bytes.size() - 1);
    std::deque<kernel::ConstructionRecord> read;
    EXPECT_EQ(engine::ReadHistory(r, read, engine::kFileRevision), engine::kMsgInconsistentData);
  }
  // The second step turned into a movable point that still carries a circle's operands.
  bytes[2 + kernel::kConstructionRecordBytes + 2] = 121;
  bytes[2 + kernel::kConstructionRecordBytes + 3] = 0;
  kernel::ByteReader r(bytes.data(), bytes.size());
  std::deque<kernel::ConstructionRecord> read;
  EXPECT_EQ(engine::ReadHistory(r, read, engine::kFileRevision), engine::kMsgCannotUnderstand);

  kernel::ByteWriter empty;
  engine::WriteHistory(empty, {});
  EXPECT_EQ(empty.Take(), (kernel::Bytes{0, 0}));
}

// The revision each step reads back with, by the file's revision word: a file written now keeps
// each step's own; a file without the word may hold anything in a record's link bytes, and every
// step of it is unrevised.
TEST(HistoryPiece, StepRevisionsStandOnlyInAFileWithItsRevisionWord) {
  struct Case {
    std::uint16_t fileRevision;
    std::array<std::uint8_t, 4> linkBytes;
    kernel::StepRevision expected;
  };
  const Case cases[] = {
      {engine::kFileRevision, {static_cast<std::uint8_t>(kernel::kCurrentStepRevision), 0, 0, 0}, kernel::kCurrentStepRevision},
      // A step a program of an earlier revision wrote keeps that revision.
      {engine::kFileRevision, {1, 0, 0, 0}, 1},
      {engine::kFileRevision, {0, 0, 0, 0}, kernel::kUnrevisedStep},
      {engine::kNoFileRevision, {1, 0, 0, 0}, kernel::kUnrevisedStep},
      {engine::kNoFileRevision, {0x38, 0xF2, 0x41, 0x00}, kernel::kUnrevisedStep},
      {engine::kNoFileRevision, {0xFF, 0xFF, 0xFF, 0xFF}, kernel::kUnrevisedStep},
  };
  for (const Case& c : cases) {
    std::deque<kernel::ConstructionRecord> steps{Record(121, {0}), Record(91, {0, 1, -1, 0, 0, 0})};
    kernel::ByteWriter w;
    engine::WriteHistory(w, steps);
    kernel::Bytes bytes = w.Take();
    // The link field ends each record.
    for (std::size_t k = 1; k <= steps.size(); ++k)
      std::copy(c.linkBytes.begin(), c.linkBytes.end(), bytes.begin() + 2 + k * kernel::kConstructionRecordBytes - 4);
    kernel::ByteReader r(bytes.data(), bytes.size());
    std::deque<kernel::ConstructionRecord> read;
    ASSERT_EQ(engine::ReadHistory(r, read, c.fileRevision), 0);
    ASSERT_EQ(read.size(), 2u);
    for (const kernel::ConstructionRecord& step : read)
      EXPECT_EQ(step.revision, c.expected) << c.fileRevision << " " << int{c.linkBytes[0]};
  }
}

}  // namespace
