// Writes the seed corpora of the fuzz targets with the program's own writers:
//   fuzz_seed_writer FOLDER     (FOLDER is fuzz/corpus; each target's seeds go to FOLDER/NAME/seeds)
// The seeds are small: a figure of each window kind, the settings file, a metafile, a bitmap, a few
// texts, steps and reals.
#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "fuzz/support/fuzz_windows.h"
#include "fuzz/support/window_files.h"
#include "engine/history_piece.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/step_contract.h"
#include "engine/step_kinds.h"
#include "engine/step_marks.h"
#include "kernel/byte_io.h"
#include "kernel/construction_record.h"
#include "kernel/file_bytes.h"
#include "kernel/labels.h"
#include "plane/plane_figure_file.h"
#include "platform/scripted_responder.h"
#include "view/common_block.h"
#include "platform/bitmap.h"
#include "platform/metafile_dc.h"
#include "shell/page_win.h"
#include "solid/solid_figure_file.h"
#include "sphere/sphere_figure_file.h"
#include "view/metafile_export.h"
#include "view/settings_files.h"

namespace {

std::filesystem::path corpus;

void Seed(const std::string& target, const std::string& name, const kernel::Bytes& bytes) {
  const std::filesystem::path folder = corpus / target / "seeds";
  std::filesystem::create_directories(folder);
  kvfuzz::Require(!bytes.empty() && kernel::WriteFileAtomically((folder / name).string(), bytes), "a seed is not written");
}

kernel::Bytes TextBytes(const std::string& text) { return kernel::Bytes(text.begin(), text.end()); }

// The bytes after a first byte that picks the window of a target.
kernel::Bytes Prefixed(int first, const kernel::Bytes& bytes) {
  kernel::Bytes prefixed{static_cast<std::uint8_t>(first)};
  prefixed.insert(prefixed.end(), bytes.begin(), bytes.end());
  return prefixed;
}

void FigureSeeds() {
  for (const std::uint8_t hyperbolic : {0, 1}) {
    plane::TGeom2Win& w = kvfuzz::PlaneWindowOf(hyperbolic);
    const std::string extension = hyperbolic != 0 ? ".kvh" : ".kv2";
    w.ClearFigure();
    const kernel::Bytes empty = kvfuzz::SavedBytes(w, "empty" + extension);
    kvfuzz::BuildSampleFigure(w);
    const kernel::Bytes sample = kvfuzz::SavedBytes(w, "sample" + extension);
    for (const char* target : {"plane_file", "plane_window", "halfplane_window"}) {
      if (hyperbolic == 0 && std::string(target) == "halfplane_window") continue;
      Seed(target, "empty" + extension, empty);
      Seed(target, "sample" + extension, sample);
    }
    // The sample's steps after its four free points, over those points.
    kernel::ByteWriter steps;
    steps.U8(hyperbolic);
    for (int i = 0; i < 4; ++i) steps.Point(w.tables().xy[static_cast<std::size_t>(i)]);
    for (std::size_t i = 4; i < w.history().steps.size(); ++i) kernel::WriteConstructionRecord(steps, w.history().steps[i]);
    Seed("step_replay", hyperbolic != 0 ? "sample-hyperbolic" : "sample-euclidean", steps.bytes());
    if (hyperbolic == 0) Seed("common_block", "figure-head.kv2", sample);
  }
  Seed("voronoi_window", "sample.vor", kvfuzz::ReadWholeFile(kvfuzz::VoronoiBaseFile()));
  Seed("penrose_window", "ace.kit", kvfuzz::ReadWholeFile(kvfuzz::PenroseBaseFile(0)));
  Seed("penrose_window", "start.rho", kvfuzz::SavedBytes(kvfuzz::PenroseWindowOf(1), "start.rho"));
}

// The figure of every step kind that carries a mark in the plane windows, made as the commands make
// them, on four free points A, B, C, D (the step replay gives it four): the triangle ABC with its
// sides and excircle, the circles about A through B and about B through A and where they meet,
// a point placed on AB, the circle about C through D with a point placed on it and the arc about C
// from D to that point, a typed point, the circle and the segment CD carried by each
// transformation and by Units > Duplicate, Edit > Import > Attach of a figure with lines and a
// circle, in a hyperbolic window a hypercycle and a horocycle with points placed on them, and at
// the end a relabel and a swap of labels.
struct MarkedWindow {
  const char* name;
  std::uint8_t hyperbolic;
  std::uint8_t halfPlane;
};
constexpr MarkedWindow kMarkedWindows[] = {{"euclidean", 0, 0}, {"disk", 1, 0}, {"half-plane", 1, 1}};

std::string NameOf(plane::TGeomEWin& w, std::initializer_list<int> points) {
  std::string name;
  for (const int p : points) w.tables().AppendPointName(name, p);
  return name;
}

void RequireMade(int result, const char* what) { kvfuzz::Require(result == 0, what); }

// A step that places a point on an object at a parameter, as a click on the object makes it.
void PlacePoint(plane::TGeomEWin& w, int kind, std::int16_t op0, std::int16_t op1, std::int16_t op2, kernel::Real at) {
  engine::CarryParameter(w.history().BeginStep(static_cast<kernel::StepKind>(kind), op0, op1, op2), at);
  RequireMade(w.RunNewStep(), "a placed point is not made");
}

// Edit > Import > Attach onto the target's points `onto` of a source figure: a segment, a line, a
// ray and a circle, a point placed on each.
void AttachSourceFigure(plane::TGeom2Win& target, const std::string& onto) {
  plane::TGeomEWin* source = target.OpenSourceWindow();
  kvfuzz::Require(source != nullptr, "the source window does not open");
  const int a = kvfuzz::AddFreePoint(*source, 0, 0);
  const int b = kvfuzz::AddFreePoint(*source, 1, 0);
  const int c = kvfuzz::AddFreePoint(*source, 0, 1);
  const int d = kvfuzz::AddFreePoint(*source, 1, 1);
  const std::pair<int, int> lines[] = {{a, c}, {b, d}, {c, d}};
  for (const int kind : {111, 116, 117}) {
    const auto [p, q] = lines[kind == 111 ? 0 : kind == 116 ? 1 : 2];
    RequireMade(kvfuzz::AddStep(*source, kind, {p, q, -1, 0, 0, 0}), "a line of the source is not made");
    PlacePoint(*source, 201, static_cast<std::int16_t>(p), static_cast<std::int16_t>(q),
               static_cast<std::int16_t>(source->tables().last_line), 0.5L);
  }
  RequireMade(kvfuzz::AddStep(*source, 91, {a, b, -1, 0, 0, 0}), "the source's circle is not made");
  PlacePoint(*source, 202, static_cast<std::int16_t>(a), static_cast<std::int16_t>(b),
             static_cast<std::int16_t>(source->tables().last_circle), 1);
  {
    platform::ScriptedResponder script;
    script.FillAndPress("TWOINPUT", {{211, NameOf(*source, {a, b})}, {212, onto}}, platform::IDOK);
    RequireMade(source->AttachImport(false), "the source figure is not attached");
  }
  source->Destroy();
  delete source;
}

void BuildMarkedFigure(plane::TGeom2Win& w, const MarkedWindow& window) {
  w.ClearFigure();
  if (w.halfPlane != window.halfPlane) w.ToggleHalfPlane();
  const bool hyperbolic = window.hyperbolic != 0;
  const kernel::Real s = hyperbolic ? 0.25L : 1;
  const auto place = [&](kernel::Real x, kernel::Real y) {
    kernel::Point2 p{x * s, y * s};
    if (window.halfPlane != 0) engine::DiskToHalfPlane(p);
    return kvfuzz::AddFreePoint(w, p.x, p.y);
  };
  const int a = place(-1, -0.5L);
  const int b = place(1, -0.8L);
  const int c = place(0.2L, 1.2L);
  const int d = place(-0.8L, 0.9L);
  const engine::FigureTables& t = w.tables();
  const auto segment = [&](int p, int q) {
    RequireMade(kvfuzz::AddStep(w, 111, {p, q, -1, 0, 0, 0}), "a segment is not made");
    return t.last_line;
  };
  const auto circle = [&](int centre, int p) {
    RequireMade(kvfuzz::AddStep(w, 91, {centre, p, -1, 0, 0, 0}), "a circle is not made");
    return t.last_circle;
  };
  const int ab = segment(a, b);
  const int bc = segment(b, c);
  const int ca = segment(c, a);
  RequireMade(kvfuzz::AddStep(w, 134, {a, b, c, ab, bc, ca, 0, 0, 0}), "the excircle is not made");
  const int aroundA = circle(a, b);
  const int aroundB = circle(b, a);
  RequireMade(kvfuzz::AddStep(w, 105, {a, b, b, a, aroundA, aroundB}), "the circles' points are not made");
  PlacePoint(w, 201, static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), static_cast<std::int16_t>(ab), 0.3L);
  const int onAB = t.last_point;
  const int aroundC = circle(c, d);
  PlacePoint(w, 202, static_cast<std::int16_t>(c), static_cast<std::int16_t>(d), static_cast<std::int16_t>(aroundC), 1);
  RequireMade(kvfuzz::AddStep(w, 93, {c, d, t.last_point, 0, 0, 0}, {}, 1), "the arc is not made");
  {
    std::string x = window.halfPlane != 0 ? "0.3" : hyperbolic ? "0.1" : "0.5";
    std::string y = window.halfPlane != 0 ? "1.4" : hyperbolic ? "0.05" : "0.25";
    RequireMade(w.DoPointFromCoordinates(x, y), "the typed point is not made");
  }
  const int typed = t.last_point;
  segment(c, d);
  // Each carries a point onto a point of the figure (the image of A by the translation along AB
  // is B), which its step keeps.
  const std::string objects = NameOf(w, {c, d});
  const std::string withA = NameOf(w, {a, c, d});
  RequireMade(kvfuzz::AddStep(w, 145, {a, b, 0}, {"1", withA}), "the translation is not made");
  RequireMade(kvfuzz::AddStep(w, 146, {a}, {"90", "1", withA}), "the rotation is not made");
  RequireMade(kvfuzz::AddStep(w, 147, {a, b}, {"", withA}), "the reflection is not made");
  RequireMade(kvfuzz::AddStep(w, 148, {a, b}, {"", NameOf(w, {b, c, d})}), "the inversion is not made");
  RequireMade(kvfuzz::AddStep(w, 150, {a, b}, {"1", withA}), "the glide reflection is not made");
  RequireMade(kvfuzz::AddStep(w, 155, {a, onAB, c, d, 0}, {withA}), "the attached copy is not made");
  {
    kernel::ConstructionRecord& copy = w.history().BeginStep(90);
    copy.parameters[0] = 0.5L;
    copy.text[0] = "0.5";
    copy.text[1] = objects;
    RequireMade(w.RunNewStep(), "the duplicate is not made");
  }
  if (hyperbolic) {
    std::string line = NameOf(w, {a, b});
    std::string through = NameOf(w, {c});
    RequireMade(w.DoEquidistantCurve(line, through), "the hypercycle is not made");
    PlacePoint(w, 207, static_cast<std::int16_t>(t.last_hypercycle), -1, -1, 0.5L);
    RequireMade(kvfuzz::AddStep(w, 116, {d, a, -1, 0, 0, 0}), "the line is not made");
    line = NameOf(w, {a, d});
    through = NameOf(w, {a});
    RequireMade(w.DoHorocycleThrough(line, through), "the horocycle is not made");
    PlacePoint(w, 209, static_cast<std::int16_t>(t.last_horocycle), -1, -1, 0.5L);
  }
  AttachSourceFigure(w, NameOf(w, {a, onAB}));
  std::string from = NameOf(w, {typed});
  std::string to;
  kernel::FormatLabel(t.FindFreeLabel(), to);
  RequireMade(w.DoRelabelOrSwap(from, to), "the relabel is not made");
  std::string first = NameOf(w, {a});
  std::string second = NameOf(w, {b});
  RequireMade(w.DoRelabelOrSwap(first, second), "the swap is not made");
}

// A step as a file of the original layout holds it: revision 0, none of the marks its kind
// declares and no counts recorded.
void AsSavedBeforeTheMarks(kernel::ConstructionRecord& step) {
  step.revision = kernel::kUnrevisedStep;
  step.extra_words.fill(kernel::kNoOperand);
  engine::ClearMarks(step);
}

// The figure file's bytes with its steps changed by `change`, and without the revision word, as
// the program wrote it before files kept one, unless `revised`.
kernel::Bytes ChangedFile(const kernel::Bytes& saved, std::int32_t kind,
                          const std::function<void(kernel::ConstructionRecord&)>& change, bool revised = false) {
  plane::PlaneFigureFile file;
  kernel::ByteReader in(saved);
  kvfuzz::Require(plane::ReadPlaneFigureFile(in, kind, 1, file) == 0, "a saved figure is not read");
  for (kernel::ConstructionRecord& step : file.history) change(step);
  kernel::ByteWriter out;
  kvfuzz::Require(plane::WritePlaneFigureFile(out, kind, file), "a figure is not written");
  kernel::Bytes bytes = out.Take();
  if (revised) return bytes;
  const std::size_t word = view::kCommonBlockBytes + 2 * engine::kFileRevisionWord;
  bytes[word] = static_cast<std::uint8_t>(engine::kNoFileRevision & 0xFF);
  bytes[word + 1] = static_cast<std::uint8_t>(engine::kNoFileRevision >> 8);
  return bytes;
}

// The figure file's bytes with its steps and its revision word at `revision`.
kernel::Bytes AtRevision(const kernel::Bytes& saved, std::int32_t kind, kernel::StepRevision revision) {
  kernel::Bytes bytes =
      ChangedFile(saved, kind, [revision](kernel::ConstructionRecord& step) { step.revision = revision; }, true);
  const std::size_t word = view::kCommonBlockBytes + 2 * engine::kFileRevisionWord;
  bytes[word] = static_cast<std::uint8_t>(revision & 0xFF);
  bytes[word + 1] = static_cast<std::uint8_t>(revision >> 8);
  return bytes;
}

// A step read without the revision as a first run that found the older rules leaves it: each
// rule its kind learns on the first run that the step has not learned, the older one (a
// transformation that copies circles by their first listed points, an arc turning by its signed
// angle, an intersection counting only the points not placed on its circles); and, on a copy of
// an attached line, the mark of its listed points, which the command writes only in the plane.
class OlderRules {
 public:
  // variant: which of the rules a first run may learn into one operand slot of a kind is given
  // (counted in the order of the table, round).
  explicit OlderRules(int variant = 0) : variant_(variant) {}

  void operator()(kernel::ConstructionRecord& step) {
    if (step.kind == 157) afterAttach_ = true;
    const auto learned = [&](const engine::StepMarkEntry& mark) {
      return mark.writer == engine::MarkWriter::kFirstRun && engine::KindCarries(mark.mark, step.kind);
    };
    const auto sameSlot = [](const engine::StepMarkEntry& a, const engine::StepMarkEntry& b) {
      return a.place == engine::MarkPlace::kOperandValue && b.place == engine::MarkPlace::kOperandValue &&
             a.slot == b.slot;
    };
    for (const engine::StepMarkEntry& mark : engine::StepMarkTable()) {
      if (!learned(mark)) continue;
      if (engine::HasMark(step, mark.mark)) continue;
      // Of the rules learned into one slot, the variant's.
      int rank = 0, rules = 0;
      for (const engine::StepMarkEntry& other : engine::StepMarkTable()) {
        if (!learned(other) || !sameSlot(mark, other)) continue;
        if (&other == &mark) rank = rules;
        ++rules;
      }
      if (rules > 1 && rank != variant_ % rules) continue;
      // The newer rule of the same flag gives way.
      for (const engine::StepMarkEntry& newer : engine::StepMarkTable()) {
        if (newer.writer == engine::MarkWriter::kWhenMade && newer.place == engine::MarkPlace::kFlagBits &&
            engine::KindCarries(newer.mark, step.kind)) {
          step.flag = static_cast<std::uint8_t>(step.flag & ~newer.value);
        }
      }
      engine::SetMark(step, mark.mark);
    }
    if (afterAttach_) engine::SetMark(step, engine::StepMark::CopiesAttachedObject);
  }

 private:
  int variant_ = 0;
  bool afterAttach_ = false;
};

// The step replay's input: the first byte, the window's four free points in the disk's
// coordinates, then the steps after them.
kernel::Bytes ReplayInput(plane::TGeomEWin& w, const std::deque<kernel::ConstructionRecord>& steps, std::uint8_t first) {
  kernel::ByteWriter out;
  out.U8(first);
  for (std::size_t i = 0; i < 4; ++i) {
    kernel::Point2 p = w.tables().xy[i];
    if (w.halfPlane != 0) engine::HalfPlaneToDisk(p);
    out.Point(p);
  }
  for (std::size_t i = 4; i < steps.size(); ++i) kernel::WriteConstructionRecord(out, steps[i]);
  return out.Take();
}

// The marks of the window (a MarkWindow bit) that no step of its kinds holds, one a line. The
// Euclidean plane has no hypercycles and horocycles to place points on.
std::string MissingMarks(const std::deque<kernel::ConstructionRecord>& steps, std::uint8_t windowBit) {
  std::string missing;
  for (const engine::StepMarkEntry& mark : engine::StepMarkTable()) {
    if ((mark.windows & windowBit) == 0) continue;
    for (const std::uint16_t kind : mark.kinds) {
      if (kind == 0) break;
      if (windowBit == engine::kEuclideanWindow && (kind == 207 || kind == 209)) continue;
      const bool held = std::any_of(steps.begin(), steps.end(), [&](const kernel::ConstructionRecord& step) {
        return step.kind == kind && engine::HasMark(step, mark.mark);
      });
      if (!held) missing += "kind " + std::to_string(kind) + ": " + std::string(mark.meaning) + "\n";
    }
  }
  return missing;
}

// For each window, the marked figure: as made, in the files of every revision, and as the step
// replay's input. Together they hold every mark of each window's kinds.
void MarkedFigureSeeds() {
  std::deque<kernel::ConstructionRecord> seen[2];  // the plane's steps, the hyperbolic models'
  for (const MarkedWindow& window : kMarkedWindows) {
    plane::TGeom2Win& w = kvfuzz::PlaneWindowOf(window.hyperbolic);
    const std::string extension = window.hyperbolic != 0 ? ".kvh" : ".kv2";
    const std::int32_t kind = window.hyperbolic != 0 ? view::kHyperbolicFileKind : view::kPlaneFileKind;
    const std::string name = std::string("marked-steps-") + window.name;
    BuildMarkedFigure(w, window);
    std::deque<kernel::ConstructionRecord>& held = seen[window.hyperbolic];
    held.insert(held.end(), w.history().steps.begin(), w.history().steps.end());
    // The step replay: as made, then also undone and redone, and a free point dragged; as saved
    // before steps carried marks; and as its first run after reading left it (below).
    const std::uint8_t replayFirst = static_cast<std::uint8_t>(window.hyperbolic | window.halfPlane << 1);
    std::deque<kernel::ConstructionRecord> unmarkedSteps = w.history().steps;
    for (kernel::ConstructionRecord& step : unmarkedSteps) AsSavedBeforeTheMarks(step);
    Seed("step_replay", name, ReplayInput(w, w.history().steps, replayFirst));
    Seed("step_replay", name + "-undone-dragged", ReplayInput(w, w.history().steps, replayFirst | 4 | 8));
    Seed("step_replay", name + "-unrevised-dragged", ReplayInput(w, unmarkedSteps, replayFirst | 8 | 16));
    // The half-plane's figure is saved as it stands there; files keep the disk's points.
    const kernel::Bytes made = kvfuzz::SavedBytes(w, "marked" + extension);
    kvfuzz::Require(!made.empty(), "the marked figure does not save");
    // Saved before files kept the revision: with the marks of the steps (as made), and before
    // steps carried marks.
    const kernel::Bytes marked = ChangedFile(made, kind, [](kernel::ConstructionRecord& step) {
      step.revision = kernel::kUnrevisedStep;
    });
    const kernel::Bytes unmarked = ChangedFile(made, kind, AsSavedBeforeTheMarks);
    // The unmarked file opened: its first run learns the rules its places tell, which a save keeps.
    {
      platform::ScriptedResponder script;
      w.fileMsg.fileName = kvfuzz::WriteScratchFile("unmarked" + extension, unmarked);
      kvfuzz::Require(w.LoadFile() == 0, "the unmarked figure does not open");
    }
    held.insert(held.end(), w.history().steps.begin(), w.history().steps.end());
    Seed("step_replay", name + "-learned-undone", ReplayInput(w, w.history().steps, replayFirst | 4));
    std::deque<kernel::ConstructionRecord> olderRules = w.history().steps;
    std::for_each(olderRules.begin(), olderRules.end(), OlderRules(window.halfPlane));
    held.insert(held.end(), olderRules.begin(), olderRules.end());
    Seed("step_replay", name + "-older-rules-undone-dragged", ReplayInput(w, olderRules, replayFirst | 4 | 8 | 32));
    const kernel::Bytes learned = kvfuzz::SavedBytes(w, "learned" + extension);
    kvfuzz::Require(!learned.empty(), "the learned figure does not save");
    const kernel::Bytes older = ChangedFile(learned, kind, OlderRules(window.halfPlane), true);
    std::vector<std::pair<std::string, kernel::Bytes>> files = {
        {name + extension, made},
        {name + "-unrevised-marked" + extension, marked},
        {name + "-unrevised" + extension, unmarked},
        {name + "-learned" + extension, learned},
        {name + "-older-rules" + extension, older}};
    // The disk's figure as the first revision past the program's writes it, refused.
    if (window.hyperbolic != 0 && window.halfPlane == 0) {
      files.emplace_back("revision-past-the-program" + extension,
                         AtRevision(made, kind, static_cast<kernel::StepRevision>(kernel::kCurrentStepRevision + 1)));
    }
    // The figure with its steps and its file at each revision the program reads, so that each
    // revision's rules are replayed (and a step lacking what its revision writes is refused).
    if (window.halfPlane == 0) {
      for (kernel::StepRevision revision = 0; revision <= kernel::kCurrentStepRevision; ++revision) {
        files.emplace_back(name + "-at-revision-" + std::to_string(revision) + extension, AtRevision(made, kind, revision));
      }
      // The Duplicate's kept map changed against the images the file keeps: refused where no
      // program writes it (a factor other than the one typed, in the disk a shift that carries no
      // point of the disk into it), opened where one does (a centre moved in the disk, a shift in
      // the plane).
      struct CopyMapChange {
        const char* what;
        std::size_t parameter;
        kernel::Real value;
      };
      constexpr CopyMapChange kCopyMapChanges[] = {{"centre-0.3-off", 4, 0.3L}, {"shift-5", 2, 5},
                                                   {"shift-1e30", 2, 1e30L},     {"factor-1e30", 0, 1e30L},
                                                   {"factor-minus-1", 0, -1}};
      for (const CopyMapChange& change : kCopyMapChanges) {
        files.emplace_back(name + "-copy-map-" + change.what + extension,
                           ChangedFile(
                               made, kind,
                               [&change](kernel::ConstructionRecord& step) {
                                 if (step.kind == engine::kMagnifiedCopyKind) step.parameters[change.parameter] = change.value;
                               },
                               true));
      }
    }
    for (const auto& [file, bytes] : files) {
      Seed("plane_file", file, bytes);
      Seed("plane_window", file, bytes);
      if (window.hyperbolic != 0) Seed("halfplane_window", file, bytes);
    }
  }
  for (const std::uint8_t hyperbolic : {0, 1}) {
    const std::string missing =
        MissingMarks(seen[hyperbolic], hyperbolic != 0 ? engine::kHyperbolicWindow : engine::kEuclideanWindow);
    if (!missing.empty()) std::fprintf(stderr, "%s", missing.c_str());
    kvfuzz::Require(missing.empty(), "the marked figures miss marks of their window");
  }
}

// Steps in space after the cube's own, over its corners and pieces: polygons hinged on an edge,
// regular and copied; a copy attached by two triangles; the copy of an attached piece; the point
// where a line meets a plane, also an axis and a coordinate plane; a face and a stored sphere.
void SpaceStepSeeds() {
  solidview::TGeom3Win& w = kvfuzz::SpaceWindow();
  kvfuzz::ResetSpaceFigure(w);
  w.ReplayConstruction(true);
  const std::size_t own = w.history().steps.size();
  kvfuzz::AddSpaceStep(w, 456, {0, 1, 2, 5, -1}, {"90"});
  kvfuzz::AddSpaceStep(w, 456, {4, 5, 6, 1004, 3, -1, -1, -1, -1, -1, -1, 0, 1, 2, 3}, {"135"});
  kvfuzz::AddSpaceStep(w, 455, {0, 1, 2, 4, 5, 6, -1}, {"ABCD"});
  kvfuzz::AddSpaceStep(w, 457, {0, 1, 2, 4, 5, 6, 7, -1, 8, 1}, {"cube.kv3"});
  kvfuzz::AddSpaceStep(w, 457, {0, 1, 2, 0, 1, 3, 3, -1, 3, 2}, {"triangle.kv3"});
  kvfuzz::AddSpaceStep(w, 373, {0, 6, 1, 3, 4}, {"AC'", "BDA'"});
  kvfuzz::AddSpaceStep(w, 373, {-30, -1, -20, -1, -1}, {"ZZ", "YYY"});
  kvfuzz::AddSpaceStep(w, 380, {0, 2, 6, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 3, 3},
                       {"ACC'"});
  for (const std::uint8_t mode : {0, 1, 2, 3, 4}) {
    kernel::ByteWriter steps;
    steps.U8(mode);
    for (std::size_t i = own; i < w.history().steps.size(); ++i) kernel::WriteConstructionRecord(steps, w.history().steps[i]);
    Seed("space_step_replay", "cube-steps-mode-" + std::to_string(mode), steps.bytes());
  }
}

kernel::Bytes SolidFileBytes(const solid::SolidFigureFile& file) {
  kernel::ByteWriter out;
  solid::WriteSolidFigureFile(out, view::kSolidFileKind, file);
  return out.Take();
}

// An empty 3-D figure, and a triangle with a face step, a table text, notes and a graph's settings.
void SolidFileSeeds() {
  solid::SolidFigureFile file;
  Seed("solid_file", "empty.kv3", SolidFileBytes(file));
  for (std::uint16_t i = 0; i < 3; ++i) {
    file.points.push_back({static_cast<kernel::Real>(i), static_cast<kernel::Real>(i * i), 1});
    engine::PointNameRecord name;
    name.label = i;
    name.shown = 1;
    file.names.push_back(name);
    file.labelMap.push_back(static_cast<std::int16_t>(i));
  }
  kernel::ConstructionRecord face;
  face.sequence = 0;
  face.kind = 380;
  face.flag = 1;
  face.operands[0] = 0;
  face.operands[1] = 1;
  face.operands[2] = 2;
  face.operands[3] = 0;
  face.operands[39] = 4;
  face.text[0] = "ABCA";
  file.history.push_back(face);
  file.hasTableText = true;
  file.tableText = "ABC";
  file.flags[solid::kFlagNoNotebook] = 0;
  file.notebook = "notes";
  file.flags[solid::kFlagNoGraphWindow] = 0;
  Seed("solid_file", "triangle.kv3", SolidFileBytes(file));
}

kernel::Bytes SphereFileBytes(const sphere::SphereFigureFile& file) {
  kernel::ByteWriter out;
  sphere::WriteSphereFigureFile(out, file);
  return out.Take();
}

// An empty ball, and four points with two great circles and their intersection, notes and a
// graph's settings.
void SphereFileSeeds() {
  sphere::SphereFigureFile file;
  Seed("sphere_file", "empty.kvs", SphereFileBytes(file));
  const kernel::Point3 points[4] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.6L, 0, 0.8L}};
  for (std::uint16_t i = 0; i < 4; ++i) {
    file.points.push_back(points[i]);
    engine::PointNameRecord name;
    name.label = i;
    name.shown = 1;
    file.names.push_back(name);
    file.attrs.emplace_back();
  }
  kernel::ConstructionRecord line;
  line.kind = 116;
  line.operands[0] = 0;
  line.operands[1] = 1;
  file.history.push_back(line);
  line.operands[0] = 2;
  line.operands[1] = 3;
  file.history.push_back(line);
  kernel::ConstructionRecord meet;
  meet.kind = 103;
  for (std::uint16_t k = 0; k < 4; ++k) meet.operands[k] = k;
  meet.operands[4] = 0;
  meet.operands[5] = 1;
  file.history.push_back(meet);
  for (std::size_t i = 0; i < file.history.size(); ++i) file.history[i].sequence = static_cast<std::int16_t>(i);
  file.flags[sphere::kFlagNoNotebook] = 0;
  file.notebook = "notes";
  file.flags[sphere::kFlagNoGraphWindow] = 0;
  Seed("sphere_file", "great-circles.kvs", SphereFileBytes(file));
}

// The windows in space and on the ball: their base figures and empty ones for File > Open; the
// base ball's own steps and a few more for the replay on the ball; texts to paste.
void SpaceWindowSeeds() {
  Seed("solid_window", "cube.kv3", kvfuzz::ReadWholeFile(kvfuzz::SpaceBaseFile()));
  solidview::TGeom3Win& space = kvfuzz::SpaceWindow();
  space.ClearFigure();
  Seed("solid_window", "empty.kv3", kvfuzz::SavedBytes(space, "empty.kv3"));

  sphere::TGeomSWin& ball = kvfuzz::BallWindow();
  const std::string base = kvfuzz::BallBaseFile();
  Seed("sphere_window", "sample.kvs", kvfuzz::ReadWholeFile(base));
  ball.ClearFigure();
  Seed("sphere_window", "empty.kvs", kvfuzz::SavedBytes(ball, "empty.kvs"));

  kvfuzz::Require(kvfuzz::OpenBase(ball, base), "the base ball does not open");
  const std::size_t own = ball.history().steps.size();
  kernel::ByteWriter again;
  for (std::size_t i = 4; i < own; ++i) kernel::WriteConstructionRecord(again, ball.history().steps[i]);
  Seed("sphere_step_replay", "sample-steps-again", again.bytes());
  kernel::ConstructionRecord meet;  // where the great circles AB and BC meet, then the midpoint of AB
  meet.kind = 103;
  for (std::uint16_t k = 0; k < 4; ++k) meet.operands[k] = k;
  meet.operands[4] = 0;
  meet.operands[5] = 1;
  kernel::ConstructionRecord middle;
  middle.kind = 101;
  middle.operands[0] = 0;
  middle.operands[1] = 1;
  kernel::ByteWriter more;
  kernel::WriteConstructionRecord(more, meet);
  kernel::WriteConstructionRecord(more, middle);
  Seed("sphere_step_replay", "meet-and-middle", more.bytes());

  // The values the dialogs in space propose, one into each.
  const char* const proposed[] = {"0.50", "1.0", "1.0", "1.0", "72.0", "1.5", "1.2", "1.0", "30", "45", "0.75"};
  for (std::size_t dialog = 0; dialog < std::size(proposed); ++dialog)
    Seed("space_typed_value", "dialog-" + std::to_string(dialog), Prefixed(static_cast<int>(dialog), TextBytes(proposed[dialog])));
  Seed("space_typed_value", "expression-area", Prefixed(5, TextBytes("ABC*2")));

  Seed("space_paste", "triples", TextBytes("1 2 3\n-0.5 4 1e2\n"));
  Seed("space_paste", "tetrahedron-faces", TextBytes("KV3FACES1 2 3\\1 2 4\\1 3 4\\2 3 4\\0 0 0 1 0 0 0 1 0 0 0 1"));
}

void SettingsSeeds() {
  plane::TGeom2Win& w = kvfuzz::PlaneWindowOf(0);
  w.qelWin.writeSettings = 1;
  kvfuzz::Require(w.WriteSettings(), "the settings file is not written");
  const kernel::Bytes plain = kvfuzz::ReadWholeFile(w.SettingsPath());
  w.qelWin.animationDelay = 250;
  w.qelWin.settings.reals[2][20] = 2.5;
  w.fileMsg.names[0] = "/figures/last.kv2";
  kvfuzz::Require(w.WriteSettings(), "the settings file is not written");
  const kernel::Bytes changed = kvfuzz::ReadWholeFile(w.SettingsPath());
  w.qelWin.writeSettings = 0;
  for (const char* target : {"settings_file", "common_block"}) {
    Seed(target, "default.ini", plain);
    Seed(target, "changed.ini", changed);
  }
  for (int number = 0; number < kvfuzz::kSettingsWindowCount; ++number) {
    view::TQELWin& window = kvfuzz::SettingsWindowOf(number);
    window.qelWin.writeSettings = 1;
    kvfuzz::Require(window.WriteSettings(), "a settings file is not written");
    window.qelWin.writeSettings = 0;
    kernel::Bytes bytes{static_cast<std::uint8_t>(number)};
    const kernel::Bytes file = kvfuzz::ReadWholeFile(window.SettingsPath());
    bytes.insert(bytes.end(), file.begin(), file.end());
    Seed("window_settings", "window-" + std::to_string(number) + ".ini", bytes);
  }
}

// What a new window of the kind, changed by `change`, writes to its settings file when it is closed;
// the file is removed again, so that no window made later reads it.
kernel::Bytes SettingsOfClosedWindow(int kind, const std::function<void(view::TQELWin&)>& change) {
  const std::string& path = kvfuzz::NewWindowSettingsPath(kind);
  std::filesystem::remove(path);
  {
    std::unique_ptr<view::TQELWin> owned;
    view::TQELWin& w = kvfuzz::ShowNewWindow(kind, owned);
    change(w);
    w.Destroy();
  }
  kvfuzz::DeliverPendingEvents();
  const kernel::Bytes bytes = kvfuzz::ReadWholeFile(path);
  std::filesystem::remove(path);
  return bytes;
}

// The settings each kind of new window writes when it is closed, for the new windows of each kind;
// the hyperbolic window's (also with axes and eight decimals) and the graph window's for theirs.
void NewWindowSeeds() {
  const auto unchanged = [](view::TQELWin&) {};
  for (int kind = 0; kind < kvfuzz::kNewWindowKinds; ++kind)
    Seed("new_window_settings", "kind-" + std::to_string(kind) + ".ini",
         Prefixed(kind, SettingsOfClosedWindow(kind, unchanged)));
  constexpr int kHyperbolicKind = 1;
  Seed("graph_hyperbolic_settings", "hyperbolic.ini", Prefixed(0, SettingsOfClosedWindow(kHyperbolicKind, unchanged)));
  Seed("graph_hyperbolic_settings", "hyperbolic-axes.ini",
       Prefixed(0, SettingsOfClosedWindow(kHyperbolicKind, [](view::TQELWin& w) {
         auto& plane = static_cast<plane::TGeom2Win&>(w);
         plane.axes.axesShown = 1;
         plane.numberFormat.decimals = 8;
       })));
  Seed("graph_hyperbolic_settings", "graph.ini", Prefixed(1, SettingsOfClosedWindow(kvfuzz::kGraphWindowKind, unchanged)));
}

// The texts the text windows save: a plane window's scratch text, and its history listing of the
// sample figure in the paged window.
void TextWindowSeeds() {
  plane::TGeom2Win& w = kvfuzz::PlaneWindowOf(0);
  shell::TTextWin& scratch = *w.scratchWindow();
  scratch.preText.text = shell::TextWindowText("x = 1,5\r\ny\t= -2\n\xB0 \xE9\r\n");
  scratch.ShowText();
  Seed("text_window", "scratch.txt", Prefixed(0, kvfuzz::SavedBytes(scratch, "scratch.txt")));
  kvfuzz::BuildSampleFigure(w);
  w.ShowHistoryList();
  Seed("text_window", "history.txt", Prefixed(1, kvfuzz::SavedBytes(*w.historyWindow(), "history.txt")));
}

void PictureSeeds() {
  platform::Bitmap bitmap(5, 3, platform::kWhite);
  bitmap.SetPixel(1, 1, platform::Color{200, 30, 40});
  bitmap.SetPixel(4, 2, platform::Color{10, 220, 90});
  Seed("bmp", "five-by-three.bmp", bitmap.ToBmp());

  platform::MetafileDC dc(view::WindowMetafileSetup(kvfuzz::PlaneWindowOf(0), 1, "kavrine"));
  dc.MoveTo({10, 10});
  dc.LineTo({120, 80});
  const platform::PointI triangle[] = {{20, 90}, {90, 20}, {150, 110}};
  dc.Polygon(triangle);
  dc.Ellipse({40, 40, 100, 90});
  dc.Arc({0, 0, 60, 60}, {60, 30}, {30, 0});
  dc.TextOut({30, 120}, "AB");
  dc.StretchBitmap({100, 100, 130, 120}, bitmap, {0, 0, 5, 3}, platform::RasterOp::Copy);
  Seed("emf", "shapes.emf", dc.Finish());
}

void TextSeeds() {
  Seed("pasted_text", "pairs", TextBytes("1 2\n3.5 -4\n"));
  Seed("pasted_text", "table", TextBytes("x\ty\n0.25\t1e3\n(1,2) (3,4)\n"));
  Seed("expression", "arithmetic", TextBytes("(1+2)*3^2-sqrt(2)/4"));
  Seed("expression", "functions", TextBytes("sin(30)+cos(60)*ln(2)"));
  Seed("expression", "labels", TextBytes("A+B"));
  // Measuring terms in space, on the unit cube A to H, and on the ball's points A to D.
  const std::pair<const char*, const char*> spaceTexts[] = {
      {"space-lengths", "AB+<ABC-[PER](ABCD)"}, {"space-solids", "[SVOL](AG)/[CVOL](ABE)+[PIE](AGB)"},
      {"space-coordinates", "[X](G)-[Z](E)*sqrt(2)"}, {"space-slice", "[SLICE](ABG)"}};
  for (const auto& [name, text] : spaceTexts) Seed("space_expression", name, Prefixed(0, TextBytes(text)));
  const std::pair<const char*, const char*> ballTexts[] = {{"ball-lengths", "AB+<ABC+ABC"},
                                                           {"ball-circles", "[PIE](CA)-[CIR](CAB)+[ARC](ABC)"}};
  for (const auto& [name, text] : ballTexts) Seed("space_expression", name, Prefixed(1, TextBytes(text)));
  for (const kernel::Real x : {1.5L, -0.1L, 1e-300L, 1e4900L}) {
    kernel::Bytes bytes(3 + kernel::kRealBytes, 6);
    kernel::RealToBytes(x, bytes.data() + 3);
    char name[32];
    std::snprintf(name, sizeof name, "%Lg", x);
    Seed("real_text", name, bytes);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seed_writer CORPUS_FOLDER\n");
    return 2;
  }
  corpus = argv[1];
  kvfuzz::StartApplication();
  FigureSeeds();
  MarkedFigureSeeds();
  SolidFileSeeds();
  SpaceStepSeeds();
  SphereFileSeeds();
  SpaceWindowSeeds();
  SettingsSeeds();
  PictureSeeds();
  TextSeeds();
  TextWindowSeeds();
  NewWindowSeeds();
  return 0;
}
