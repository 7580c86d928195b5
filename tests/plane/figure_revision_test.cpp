// A figure file's revision is read, never guessed: a file or a step of a revision past the
// program's is refused as a file of a later version ("incompatible versions!"); a revision word no
// program wrote (a step past its file's, an earlier program's steps under a damaged word) and a
// magnified copy's kept turn that is no turn are refused as a damaged file ("cannot open file").
// Each time the open figure stays as it was, and a save writes it, not the refused file's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/history_piece.h"
#include "kernel/file_bytes.h"
#include "plane/plane_figure_file.h"
#include "plane_window.h"
#include "shell/message_numbers.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"
#include "view/settings_files.h"

namespace figure_revision {

using kernel::Real;
using plane_test::PlaneWindow;
using FigureRevision = IsolatedFolders;

constexpr int kNone = 0xFFFF;
constexpr std::uint16_t kLater = kernel::kCurrentStepRevision + 1;
constexpr std::size_t kRevisionWordAt = view::kCommonBlockBytes + 2 * engine::kFileRevisionWord;

std::int32_t FileKind(bool hyperbolic) { return hyperbolic ? view::kHyperbolicFileKind : view::kPlaneFileKind; }

// An arc, a circle, a segment and points placed on them, and a turned copy of them all at half
// their size.
void BuildCopiedArc(PlaneWindow& w) {
  const int c = w.FreePoint(0.15L, 0.25L);
  const int a = w.FreePoint(0.45L, 0.25L);
  ASSERT_EQ(w.Step(94, {c, a, kNone, 0, 0, 0}, {"100"}), 0);
  const int o = w.FreePoint(0.1L, -0.3L);
  const int p = w.FreePoint(0.3L, -0.3L);
  ASSERT_EQ(w.Step(91, {o, p, kNone, 0, 0, 0}), 0);
  ASSERT_EQ(w.Step(111, {o, a, kNone, 0, 0, 0}), 0);
  w.tables().attrs[w.tables().last_point + 1].value = 0.4L;
  ASSERT_EQ(w.Step(201, {o, a, w.tables().last_line}), 0);
  std::string names;
  for (int i = 0; i <= w.tables().last_point; ++i) w.tables().AppendPointName(names, i);
  ASSERT_EQ(plane_test::DuplicateStep(w, names, "0.5", true), 0);
}

// The figure a window holds, as a save writes it.
kernel::Bytes Saved(PlaneWindow& w, const std::string& path) {
  const std::string name = w.fileMsg.fileName;
  EXPECT_TRUE(plane_test::SaveFigureTo(w, path));
  w.fileMsg.fileName = name;
  return kernel::ReadFileBytes(path).value_or(kernel::Bytes{});
}

// The figure's part of the file: what follows the window's placement and the file's kind (saved
// under one name, as the name of its background bitmap follows it).
kernel::Bytes FigureOf(const kernel::Bytes& bytes) {
  return kernel::Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(view::kCommonBlockBytes), bytes.end());
}

// The file's bytes with its figure changed by `change` and its revision word set to `word`.
kernel::Bytes Changed(const kernel::Bytes& saved, bool hyperbolic, std::uint16_t word,
                      const std::function<void(plane::PlaneFigureFile&)>& change) {
  plane::PlaneFigureFile file;
  kernel::ByteReader in(saved);
  EXPECT_EQ(plane::ReadPlaneFigureFile(in, FileKind(hyperbolic), 1, file), 0);
  change(file);
  kernel::ByteWriter out;
  EXPECT_TRUE(plane::WritePlaneFigureFile(out, FileKind(hyperbolic), file));
  kernel::Bytes bytes = out.Take();
  bytes[kRevisionWordAt] = static_cast<std::uint8_t>(word & 0xFF);
  bytes[kRevisionWordAt + 1] = static_cast<std::uint8_t>(word >> 8);
  return bytes;
}

std::function<void(plane::PlaneFigureFile&)> EveryStepAt(std::uint16_t revision) {
  return [revision](plane::PlaneFigureFile& file) {
    for (kernel::ConstructionRecord& step : file.history) step.revision = revision;
  };
}

// Opens bytes in a window holding a figure of its own: the code the open answers, the window's
// figure as a save then writes it expected unchanged when the file is refused.
class OpenOverAFigure {
 public:
  OpenOverAFigure(const std::filesystem::path& folder, bool hyperbolic) : folder_(folder), w_(hyperbolic ? 1 : 0) {
    const int a = w_.FreePoint(-0.2L, -0.1L);
    const int b = w_.FreePoint(0.3L, -0.2L);
    w_.FreePoint(0.1L, 0.4L);
    EXPECT_EQ(w_.Step(111, {a, b, kNone, 0, 0, 0}), 0);
    before_ = FigureOf(Saved(w_, (folder_ / "kept.kvh").string()));
  }

  int Open(const kernel::Bytes& bytes) {
    const std::string path = (folder_ / "opened.kvh").string();
    EXPECT_TRUE(kernel::WriteFileAtomically(path, bytes));
    const int code = plane_test::ReadFigureFrom(w_, path);
    if (code != 0) {
      EXPECT_EQ(w_.history().steps.size(), 4u);
      EXPECT_EQ(FigureOf(Saved(w_, (folder_ / "kept.kvh").string())), before_);
    }
    return code;
  }

  PlaneWindow& window() { return w_; }

 private:
  std::filesystem::path folder_;
  PlaneWindow w_;
  kernel::Bytes before_;
};

// Saved now, the revision word and the steps' revisions set past the program's or past each
// other.
TEST_F(FigureRevision, ARevisionPastTheProgramsOrTheFilesIsRefused) {
  struct Case {
    const char* what;
    std::uint16_t word;
    std::uint16_t steps;
    int expected;
  };
  const Case cases[] = {
      {"as saved", engine::kFileRevision, kernel::kCurrentStepRevision, 0},
      {"a later program's", kLater, kLater, shell::kIncompatibleVersions},
      {"the word of a later program", kLater, kernel::kCurrentStepRevision, shell::kIncompatibleVersions},
      {"steps of a later program", engine::kFileRevision, kLater, shell::kIncompatibleVersions},
      {"no revision at all", 0xFFFF, 0xFFFF, shell::kIncompatibleVersions},
      {"steps past their file", 1, kernel::kCurrentStepRevision, shell::kCannotOpenFile},
  };
  for (const bool hyperbolic : {true, false}) {
    PlaneWindow w(hyperbolic ? 1 : 0);
    BuildCopiedArc(w);
    const kernel::Bytes made = Saved(w, (folder_ / "made.kvh").string());
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(hyperbolic ? "disk, " : "plane, ") + c.what);
      OpenOverAFigure open(folder_, hyperbolic);
      EXPECT_EQ(open.Open(Changed(made, hyperbolic, c.word, EveryStepAt(c.steps))), c.expected);
    }
  }
}

// Files an earlier program wrote before files kept the revision, whose word and steps were set to
// a revision: their steps lack what every program of a revision writes into them, and replayed by
// its rules they would lose copies. The word alone set leaves the steps unrevised as before.
TEST_F(FigureRevision, AnEarlierProgramsFileUnderADamagedWordIsRefused) {
  const char* const kFiles[] = {"disk-duplicate.kvh", "disk-rotate-arc.kvh", "plane-invert-arc.kv2",
                                "plane-translate-arc-beside-a-circumcircle.kv2"};
  for (const char* name : kFiles) {
    const bool hyperbolic = std::string(name).ends_with(".kvh");
    const std::string path = test_support::SourceRoot() + "/tests/plane/data/previous/" + name;
    const kernel::Bytes older = kernel::ReadFileBytes(path).value_or(kernel::Bytes{});
    ASSERT_FALSE(older.empty()) << name;
    PlaneWindow asSaved(hyperbolic ? 1 : 0);
    ASSERT_EQ(plane_test::ReadFigureFrom(asSaved, path), 0);
    for (kernel::StepRevision revision = 1; revision <= kernel::kCurrentStepRevision; ++revision) {
      SCOPED_TRACE(std::string(name) + ", revision " + std::to_string(revision));
      {
        OpenOverAFigure open(folder_, hyperbolic);
        EXPECT_EQ(open.Open(Changed(older, hyperbolic, revision, EveryStepAt(revision))), shell::kCannotOpenFile);
      }
      OpenOverAFigure open(folder_, hyperbolic);
      ASSERT_EQ(open.Open(Changed(older, hyperbolic, revision, [](plane::PlaneFigureFile&) {})), 0);
      const engine::FigureTables& t = open.window().tables();
      ASSERT_EQ(t.last_point, asSaved.tables().last_point);
      ASSERT_EQ(t.last_circle, asSaved.tables().last_circle);
      for (int i = 0; i <= t.last_point; ++i) {
        EXPECT_EQ(t.exists[i], asSaved.tables().exists[i]) << i;
        EXPECT_EQ(t.xy[i].x, asSaved.tables().xy[i].x) << i;
      }
      for (int c = 0; c <= t.last_circle; ++c) {
        EXPECT_EQ(t.circles[c].exists, asSaved.tables().circles[c].exists) << c;
      }
    }
  }
}

// A magnified copy keeps the turn of each arc it drew about a centre of its own in that point's
// parameter; a turn that is no arc's is refused as any damaged number. In the plane the copy's
// points keep no turn, and hold none that is not a number either.
TEST_F(FigureRevision, AKeptTurnThatIsNoTurnIsRefused) {
  for (const bool hyperbolic : {true, false}) {
    PlaneWindow w(hyperbolic ? 1 : 0);
    BuildCopiedArc(w);
    const engine::FigureTables& t = w.tables();
    // The copy's last point: in the disk, the centre of its circle's copy.
    const int last = t.last_point;
    // In the disk, the centre the copy of the arc is drawn about.
    int arcCentre = last;
    for (int c = 0; c <= t.last_circle; ++c) {
      if (t.circles[c].full_circle == 0 && t.circles[c].centre > 4) arcCentre = t.circles[c].centre;
    }
    if (hyperbolic) {
      ASSERT_NE(arcCentre, last);
    }
    const kernel::Bytes made = Saved(w, (folder_ / "made.kvh").string());
    struct Case {
      int point;
      Real turn;
      int expected;
    };
    const Real kept = t.attrs[arcCentre].value;
    const Case cases[] = {
        {arcCentre, kept, 0},
        {arcCentre, -kept, 0},
        {last, 360, 0},
        {arcCentre, std::numeric_limits<Real>::quiet_NaN(), shell::kCannotOpenFile},
        {arcCentre, std::numeric_limits<Real>::infinity(), shell::kCannotOpenFile},
        {arcCentre, 1e30L, shell::kCannotOpenFile},
        {arcCentre, -7200, shell::kCannotOpenFile},
        {last, 360.5L, shell::kCannotOpenFile},
    };
    for (const Case& c : cases) {
      if (!hyperbolic && std::isfinite(c.turn) && c.expected != 0) continue;
      SCOPED_TRACE(std::string(hyperbolic ? "disk, " : "plane, ") + std::to_string(c.point) + " " +
                   std::to_string(static_cast<double>(c.turn)));
      OpenOverAFigure open(folder_, hyperbolic);
      EXPECT_EQ(open.Open(Changed(made, hyperbolic, engine::kFileRevision,
                                  [&c](plane::PlaneFigureFile& file) { file.attrs[c.point].value = c.turn; })),
                c.expected);
    }
  }
}

// A magnified copy keeps the similarity it copies by as the motions of the whole figure carried it:
// its factor, the turn of its ratio, the shift and where the motions took the disk's centre. Numbers
// such as no program writes (not numbers, a turn beyond a whole one, a centre on or past the disk's
// rim, or off the origin in the plane, a factor of 0 or other than the one typed, in the disk a
// shift that takes no point of the disk into it) are refused as any damaged number; a copy moved in
// the disk opens, and so does one shifted far in the plane.
TEST_F(FigureRevision, AKeptMovedSimilarityThatNoProgramWritesIsRefused) {
  constexpr Real kNaN = std::numeric_limits<Real>::quiet_NaN();
  struct Case {
    std::size_t parameter;
    Real value;
    int inDisk;
    int inPlane;
  };
  const Case cases[] = {
      {1, -6, 0, 0},
      {4, 0.3L, 0, shell::kCannotOpenFile},
      {5, -0.99L, 0, shell::kCannotOpenFile},
      {1, 7, shell::kCannotOpenFile, shell::kCannotOpenFile},
      {1, kNaN, shell::kCannotOpenFile, shell::kCannotOpenFile},
      {2, std::numeric_limits<Real>::infinity(), shell::kCannotOpenFile, shell::kCannotOpenFile},
      {4, 1, shell::kCannotOpenFile, shell::kCannotOpenFile},
      {5, kNaN, shell::kCannotOpenFile, shell::kCannotOpenFile},
      {0, 0, shell::kCannotOpenFile, shell::kCannotOpenFile},
      // The factor typed is 0.5.
      {0, 1e30L, shell::kCannotOpenFile, shell::kCannotOpenFile},
      {0, -1, shell::kCannotOpenFile, shell::kCannotOpenFile},
      {0, 0.5L * (1 + 1e-12L), 0, 0},
      // A shift of at least one and a half carries the unit disk out of it at half its size.
      {2, 1.2L, 0, 0},
      {2, 5, shell::kCannotOpenFile, 0},
      {3, -1.6L, shell::kCannotOpenFile, 0},
      {2, 1e30L, shell::kCannotOpenFile, 0},
  };
  for (const bool hyperbolic : {true, false}) {
    PlaneWindow w(hyperbolic ? 1 : 0);
    BuildCopiedArc(w);
    ASSERT_GE(w.history().steps.back().revision, kernel::RevisionOf(kernel::kRevisionCopyKeepsItsMotion));
    const kernel::Bytes made = Saved(w, (folder_ / "made.kvh").string());
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(hyperbolic ? "disk, " : "plane, ") + "parameter " + std::to_string(c.parameter) +
                   " " + std::to_string(static_cast<double>(c.value)));
      OpenOverAFigure open(folder_, hyperbolic);
      EXPECT_EQ(open.Open(Changed(made, hyperbolic, engine::kFileRevision,
                                  [&c](plane::PlaneFigureFile& file) {
                                    file.history.back().parameters[c.parameter] = c.value;
                                  })),
                hyperbolic ? c.inDisk : c.inPlane);
    }
  }
}

// A figure whose steps carry any revision the program reads opens, saves, opens again and saves
// again to the same bytes: what its first run learned or changed is written the first time.
TEST_F(FigureRevision, AFigureOfEachRevisionSavesTheSameTheSecondTime) {
  // A disk figure with a step of every kind that carries a mark: each transformation, copies,
  // attached figures, points placed on curves.
  const std::string path = test_support::SourceRoot() + "/tests/plane/data/saved/disk-every-marked-step-kind.kvh";
  const kernel::Bytes made = kernel::ReadFileBytes(path).value_or(kernel::Bytes{});
  ASSERT_FALSE(made.empty());
  for (kernel::StepRevision revision = 0; revision <= kernel::kCurrentStepRevision; ++revision) {
    SCOPED_TRACE("revision " + std::to_string(revision));
    const std::string at = (folder_ / "at-revision.kvh").string();
    ASSERT_TRUE(kernel::WriteFileAtomically(at, Changed(made, true, revision, EveryStepAt(revision))));
    PlaneWindow first(1);
    // Steps that lack what an earlier revision writes are refused; the figure as saved opens.
    const int opened = plane_test::ReadFigureFrom(first, at);
    if (revision == kernel::kCurrentStepRevision) {
      ASSERT_EQ(opened, 0);
    }
    if (opened != 0) continue;
    first.UpdateNow();
    const std::string again = (folder_ / "again.kvh").string();
    const kernel::Bytes once = Saved(first, again);
    PlaneWindow second(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(second, again), 0);
    second.UpdateNow();
    const kernel::Bytes twice = Saved(second, again);
    EXPECT_TRUE(twice == once) << "first difference at byte "
                               << std::mismatch(once.begin(), once.end(), twice.begin(), twice.end()).first - once.begin();
  }
}

}  // namespace figure_revision
