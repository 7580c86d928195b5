#pragma once
// Keeps one instance of the program running on each display. The running launcher listens on a
// local socket in the user's runtime folder; a second start on the same display hands its file
// name over and ends, while a start on another display runs on its own.
//
// On the wire: a 4-byte little-endian length, then the name's bytes; the receiver answers one
// byte once it has dealt with the name (opened the file, or failed to).

#include <functional>
#include <memory>
#include <string>

namespace platform {

// The display this start shows its windows on, as a file-name part: "wl" and the Wayland
// display's name, else the X display without its screen number (":0.1" gives "_0"); empty with
// no display.
std::string DisplayOfThisStart();

// $XDG_RUNTIME_DIR/kavrine-kvprev-<display>, else <temp>/kavrine-<uid>/kavrine-kvprev-<display>;
// with no display the "-<display>" part is left out. The second folder is made for the user alone
// (mode 0700); a folder of the socket that another user owns or may enter is not used: then no
// start hands over and none listens. Both ends check that the other runs as the same user.
std::string InstanceSocketPath();

// Sends `name` to a running instance and waits for its answer. False when no instance listens
// (nothing was handed over). Needs no application object.
bool HandOffToRunningInstance(const std::string& name, int timeoutMilliseconds = 10000);

// Listens for hand-offs while it lives; each name received is passed to `onName` inside the
// event loop. A socket left behind by an instance that crashed is removed first.
class InstanceListener {
 public:
  explicit InstanceListener(std::function<void(const std::string&)> onName);
  ~InstanceListener();
  InstanceListener(const InstanceListener&) = delete;
  InstanceListener& operator=(const InstanceListener&) = delete;
  bool IsListening() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
