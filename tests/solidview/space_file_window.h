#pragma once
// Saving and opening a figure file in a window in space as File > Save and File > Open do, and
// the checks the file tests of the 3-D and the spherical window share: a figure opened has the
// saved one's points, texts and user functions, and saved again comes out byte for byte; a cut or
// newer file is refused and leaves the window as it was; a save that fails keeps the old file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/figure_tables.h"
#include "engine/history_piece.h"
#include "kernel/file_bytes.h"
#include "kernel/real.h"
#include "platform/scripted_responder.h"
#include "solidview/geom_q_win.h"
#include "view/common_block.h"
#include "view/qel_win.h"

namespace space_file_window {

inline void SaveAs(view::TQELWin& w, const std::string& path) {
  w.fileMsg.fileName = path;
  w.fileMsg.named = 1;
  platform::ScriptedResponder script;
  ASSERT_TRUE(w.Save());
}

inline int Open(view::TQELWin& w, const std::string& path) {
  w.fileMsg.fileName = path;
  return w.LoadFile();
}

// The file at the path, saved again from the window, comes out byte for byte.
// Two numbers alike to the last bit.
inline bool SameBits(kernel::Real a, kernel::Real b) {
  std::uint8_t x[kernel::kRealBytes];
  std::uint8_t y[kernel::kRealBytes];
  kernel::RealToBytes(a, x);
  kernel::RealToBytes(b, y);
  return std::memcmp(x, y, sizeof x) == 0;
}

// The opened figure has the saved one's points to the last bit, each with its label, found by
// its label.
inline void ExpectSamePoints(const engine::FigureTables& saved, const engine::FigureTables& opened) {
  ASSERT_EQ(opened.last_point, saved.last_point);
  for (int i = 0; i <= saved.last_point; ++i) {
    SCOPED_TRACE(i);
    const kernel::Point3& a = saved.xyz[i];
    const kernel::Point3& b = opened.xyz[i];
    EXPECT_TRUE(SameBits(b.x, a.x) && SameBits(b.y, a.y) && SameBits(b.z, a.z));
    EXPECT_EQ(opened.names[i].label, saved.names[i].label);
    EXPECT_EQ(opened.label_map[opened.names[i].label], i);
  }
}

inline void ExpectSavedAgainAlike(view::TQELWin& w, const std::string& path, bool gainsRevisionWord = false) {
  kernel::Bytes saved = *kernel::ReadFileBytes(path);
  if (gainsRevisionWord) {
    // A file without the revision word saved again gains it, and nothing else changes.
    const std::size_t word = view::kCommonBlockBytes + 2 * engine::kFileRevisionWord;
    ASSERT_EQ(saved[word] | saved[word + 1] << 8, engine::kNoFileRevision);
    saved[word] = static_cast<std::uint8_t>(engine::kFileRevision & 0xFF);
    saved[word + 1] = static_cast<std::uint8_t>(engine::kFileRevision >> 8);
  }
  SaveAs(w, path);
  const kernel::Bytes again = *kernel::ReadFileBytes(path);
  ASSERT_EQ(again.size(), saved.size());
  const auto differ = std::mismatch(saved.begin(), saved.end(), again.begin());
  EXPECT_EQ(differ.first, saved.end()) << "first difference at byte " << differ.first - saved.begin();
}

// The good file's bytes cut in each stretch (every `stride` bytes, and all but the last byte) are
// refused with 11, the file made newer (format version 64) with 8, one of version 0 or below with
// 11; each is written to `bad` and opened in the window, and `unchanged` checks the window after
// each.
inline void ExpectCutAndNewerFilesRefused(view::TQELWin& w, const kernel::Bytes& bytes,
                                          const std::string& bad, std::size_t stride,
                                          const std::function<void(const std::string&)>& unchanged) {
  // Every cut is refused by the reader (its own test); here a cut in each stretch of the file.
  std::vector<std::size_t> cuts;
  for (std::size_t size = 0; size < bytes.size(); size += stride) cuts.push_back(size);
  cuts.push_back(bytes.size() - 1);
  for (const std::size_t size : cuts) {
    ASSERT_TRUE(kernel::WriteFileAtomically(
        bad, kernel::Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size))));
    ASSERT_EQ(Open(w, bad), 11) << "cut at " << size;
    unchanged("cut at " + std::to_string(size));
  }
  kernel::Bytes newer = bytes;
  newer[4] = 64;  // the common block's format version
  ASSERT_TRUE(kernel::WriteFileAtomically(bad, newer));
  EXPECT_EQ(Open(w, bad), 8);
  unchanged("version 64");
  // A version word of 0 or below names no file the program wrote.
  for (const std::int32_t version : {0, -1, -63}) {
    kernel::Bytes odd = bytes;
    for (int k = 0; k < 4; ++k) odd[4 + k] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(version) >> (8 * k));
    ASSERT_TRUE(kernel::WriteFileAtomically(bad, odd));
    EXPECT_EQ(Open(w, bad), 11) << version;
    unchanged("version " + std::to_string(version));
  }
}

// The window's figure saved to the path; then, after `change`, a save that cannot make its
// temporary file (a folder of its name stands there) says "cannot save file" and keeps the old
// file.
inline void ExpectFailedSaveKeepsOldFile(view::TQELWin& w, const std::string& path,
                                         const std::function<void()>& change) {
  SaveAs(w, path);
  const kernel::Bytes before = *kernel::ReadFileBytes(path);
  std::filesystem::create_directory(path + ".kvtmp");
  change();
  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK);
  EXPECT_FALSE(w.Save());
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0], "cannot save file");
  EXPECT_EQ(*kernel::ReadFileBytes(path), before);
}

// A figure with two texts tied to the frame (measurements, one of them hidden), a text on the
// figure, an evaluated text in the third entry of its table and two user-defined functions is saved
// to the path and opened in the empty window: all come back, the hidden measurement hidden, the
// evaluated text numbered from the table's first entry with its entry.
inline void ExpectTextsAndFunctionsComeBack(solidview::TGeomQWin& figure, solidview::TGeomQWin& empty,
                                            const std::string& path) {
  view::TextItem frame;
  frame.text = "on the frame";
  figure.textItems.measurements.push_back(frame);
  // A measurement hidden with Meas > "display" stays hidden.
  view::TextItem hidden;
  hidden.text = "hidden";
  hidden.shown = 0;
  figure.textItems.measurements.push_back(hidden);
  view::TextItem plain;
  plain.text = "on the figure";
  figure.textItems.plain.push_back(plain);
  view::TextItem evaluated;
  evaluated.text = "sum ~1+2~";
  evaluated.evalCode = 5002;
  figure.SetEvalTableSize(view::kEvalTableInitialHighest);
  figure.textItems.evalTable[2].strings[0] = "1+2";
  figure.textItems.evalTable[2].places[0] = 4;
  figure.textItems.lastEvalEntry = 2;
  figure.textItems.evaluated.push_back(evaluated);
  figure.compiler.settings.user_functions = {{"X*2", "DBL"}, {"X+1", "INC"}};
  SaveAs(figure, path);
  ASSERT_EQ(Open(empty, path), 0);

  const view::TextLayerData& texts = empty.textItems;
  ASSERT_EQ(texts.measurements.size(), 2u);
  EXPECT_EQ(texts.measurements[0].text, "on the frame");
  EXPECT_EQ(texts.measurements[0].shown, 1);
  EXPECT_EQ(texts.measurements[1].text, "hidden");
  EXPECT_EQ(texts.measurements[1].shown, 0);
  ASSERT_EQ(texts.plain.size(), 1u);
  EXPECT_EQ(texts.plain[0].text, "on the figure");
  ASSERT_EQ(texts.evaluated.size(), 1u);
  EXPECT_EQ(texts.evaluated[0].text, "sum ~1+2~");
  EXPECT_EQ(texts.evaluated[0].evalCode, 5000);
  EXPECT_EQ(texts.lastEvalEntry, 0);
  EXPECT_EQ(texts.evalTable[0].strings[0], "1+2");
  EXPECT_EQ(texts.evalTable[0].places[0], 4);
  const std::vector<engine::UserFunction>& functions = empty.compiler.settings.user_functions;
  ASSERT_EQ(functions.size(), 2u);
  EXPECT_EQ(functions[0].name, "DBL");
  EXPECT_EQ(functions[0].body, "X*2");
  EXPECT_EQ(functions[1].name, "INC");
  EXPECT_EQ(functions[1].body, "X+1");
}

}  // namespace space_file_window
