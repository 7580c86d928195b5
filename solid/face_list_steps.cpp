/*
 * Adds faces from one line of a table text, and restores the point table that a tabling step
 * records. DoFacesFromList evaluates operand 0 as a 1-based line number and finds that line with
 * FindTableLine. It parses the line, checks that every vertex exists, and appends the faces with
 * their planes until the face table is full. DoVerticesTabled cuts the point table down to the
 * recorded last index and gives back the labels saved when the step was built.
 */
#include "solid/face_list_steps.h"

#include <algorithm>

#include "engine/solid_tables.h"
#include "kernel/number_text.h"
#include "solid/face_list_texts.h"
#include "solid/model_projection.h"
#include "solid/solid_step.h"

namespace solid {

namespace {

// A table line shorter than this, counted to the end of the whole text, holds no face list.
constexpr std::size_t kShortestTableLine = 6;
constexpr int kStringNoName = 29;
constexpr int kWordVerticesTabled = 854;
// Line numbers are read up to this value: the text has fewer lines anyway.
constexpr kernel::Real kLineCeiling = 1e9;

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

}  // namespace

bool FindTableLine(std::string_view text, int line, std::size_t& start, std::size_t& length) {
  std::size_t at = 0;
  for (int k = 1; k < line; ++k) {
    while (at < text.size() && !IsLineEnd(text[at])) ++at;
    if (at >= text.size()) return false;
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
    ++at;
    // A line end at the very end of the text leaves no next line, so an empty last line is never
    // found.
    if (at >= text.size()) return false;
  }
  std::size_t end = at;
  while (end < text.size() && !IsLineEnd(text[end])) ++end;
  start = at;
  length = end - at;
  return true;
}

int DoFacesFromList(engine::StepEngine& engine, ModelTables& model, std::string_view tableText,
                    std::uint16_t colour, std::string* out) {
  SolidStep step(engine, model, {});
  if (const int code = step.Begin(); code != 0) return code;
  // An empty table fails before the line number is evaluated.
  if (tableText.empty()) return step.Fail(engine::kMsgCouldNotFind);
  kernel::Real value = 0;
  if (step.Evaluate(0, value) != 0) return step.Fail(engine::kMsgCouldNotFind);
  // Rounded with an exact half toward zero: 0.5 names no line.
  const int line = kernel::RoundLD(std::min(value, kLineCeiling));
  if (line < 1) return step.Fail(engine::kMsgCouldNotFind);
  std::size_t start = 0;
  std::size_t length = 0;
  // Fails when the line lies beyond the text or starts too near the end of the whole text.
  if (!FindTableLine(tableText, line, start, length) || tableText.size() - start < kShortestTableLine) {
    return step.Fail(engine::kMsgCouldNotFind);
  }
  const std::string_view text = tableText.substr(start, length);
  const engine::FigureTables& t = step.tables();
  // A backslash anywhere in the line sends it to ParseFacesList; any other line is read as point
  // labels of the current figure.
  const ParsedFaces parsed = text.find('\\') != std::string_view::npos ? ParseFacesList(text, -1, colour)
                                                                       : ParseFaceLabels(t, text, colour);
  if (parsed.code != 0) return step.Fail(parsed.code);
  // Every face is checked before any is added, so a line with one missing point adds nothing.
  for (const kernel::FaceRecord& face : parsed.faces) {
    if (!t.AllPointsExist(face.count, face.vertices)) return step.Fail(engine::kMsgCouldNotFind);
  }
  engine::SolidTables& s = step.solid();
  for (const kernel::FaceRecord& face : parsed.faces) {
    // Faces beyond the table's capacity are dropped, and the step still succeeds.
    if (s.last_face >= engine::kFaceCapacity - 1) break;
    ++s.last_face;
    s.faces[static_cast<std::size_t>(s.last_face)] = face;
    // Each face's plane is computed from the current points as the face is stored.
    FacePlane(t, s, model, s.last_face);
  }
  if (out != nullptr) *out = step.record().text[1];
  return 0;
}

int DoVerticesTabled(engine::StepEngine& engine, std::string* out) {
  kernel::ConstructionRecord& record = *engine.current();
  // -1: no point is tabled.
  const int last = static_cast<std::int16_t>(record.operands[0]);
  // A last index below -1 or above the point limit is rejected before the tables are touched.
  if (last < -1 || last > engine::kLastPointLimit) return engine::kMsgInconsistentData;
  engine::FigureTables& t = engine.tables;
  // Only a shrinking table calls AdjustTables, with the negative count of points removed:
  // last_point 10 and last 6 pass -4.
  if (t.last_point > last) engine.AdjustTables(last - t.last_point, 0, 0);
  t.last_point = static_cast<std::int16_t>(last);
  // The labels are taken from the name records when the step is made; a replay, which finds
  // the records' labels emptied, gives them back.
  if (engine.building != 0 || t.tabled_labels.size() < static_cast<std::size_t>(last + 1)) {
    // For last -1 this resizes to 0, leaving no labels.
    t.tabled_labels.resize(static_cast<std::size_t>(last + 1));
    for (int i = 0; i <= last; ++i) t.tabled_labels[static_cast<std::size_t>(i)] = t.names[static_cast<std::size_t>(i)].label;
  }
  for (int i = 0; i <= last; ++i) {
    const std::uint16_t label = t.tabled_labels[static_cast<std::size_t>(i)];
    t.names[static_cast<std::size_t>(i)].label = label;
    // label_map is updated only for labels within its size; other labels get no reverse entry.
    if (label < t.label_map.size()) t.label_map[label] = static_cast<std::int16_t>(i);
    // Every point up to last is marked as existing.
    t.exists[static_cast<std::size_t>(i)] = 1;
    t.attrs[static_cast<std::size_t>(i)].tag = 1;
  }
  engine.figure_counter = 1;
  // A step with no name takes the no-name string, which stays in its text.
  if (record.text[0].empty()) record.text[0] = engine.words(kStringNoName);
  if (out != nullptr) {
    *out = std::to_string(last + 1) + " " + engine.words(kWordVerticesTabled) + " (" + record.text[0] + ")";
  }
  return 0;
}

}  // namespace solid
