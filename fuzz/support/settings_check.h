#pragma once
// The property every window's settings file must keep: a file the window refuses changes none of
// its settings (what it writes is what it wrote before); a file it takes is written back and, read
// again, written to the same bytes.

#include <map>

#include "fuzz/support/fuzz_support.h"
#include "kernel/file_bytes.h"
#include "platform/scripted_responder.h"
#include "view/qel_win.h"

namespace kvfuzz {

inline kernel::Bytes WrittenSettings(view::TQELWin& w) {
  w.qelWin.writeSettings = 1;
  Require(w.WriteSettings(), "the settings file cannot be written");
  w.qelWin.writeSettings = 0;
  return ReadWholeFile(w.SettingsPath());
}

inline bool ReadSettingsFrom(view::TQELWin& w, const kernel::Bytes& bytes) {
  Require(kernel::WriteFileAtomically(w.SettingsPath(), bytes), "the settings file cannot be written");
  platform::ScriptedResponder script;  // a damaged file is reported
  w.readSettings = 1;
  return w.ReadSettings();
}

// What the window wrote before its first input, written on the first call.
inline const kernel::Bytes& BaseSettings(view::TQELWin& w) {
  static std::map<const view::TQELWin*, kernel::Bytes> bases;
  auto found = bases.find(&w);
  if (found == bases.end()) found = bases.emplace(&w, WrittenSettings(w)).first;
  return found->second;
}

// base: what the window wrote before any input, read back first so each input starts from it.
inline void CheckSettingsFile(view::TQELWin& w, const kernel::Bytes& base, const kernel::Bytes& input) {
  Require(ReadSettingsFrom(w, base), "the window's own settings file is refused");
  const kernel::Bytes before = WrittenSettings(w);
  if (!ReadSettingsFrom(w, input)) {
    Require(WrittenSettings(w) == before, "a refused settings file changed the settings");
    return;
  }
  const kernel::Bytes first = WrittenSettings(w);
  Require(ReadSettingsFrom(w, first), "written settings are refused");
  Require(WrittenSettings(w) == first, "settings read and written twice give other bytes");
}

}  // namespace kvfuzz
