// Writes the seed corpora of the fuzz targets with the program's own writers:
//   fuzz_seed_writer FOLDER     (FOLDER is fuzz/corpus; each target's seeds go to FOLDER/NAME/seeds)
// The seeds are small: a figure of each window kind, the settings file, a metafile, a bitmap, a few
// texts, steps and reals.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "fuzz/support/fuzz_windows.h"
#include "fuzz/support/window_files.h"
#include "kernel/byte_io.h"
#include "kernel/construction_record.h"
#include "kernel/file_bytes.h"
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
