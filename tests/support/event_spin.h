#pragma once
// Lets the event loop of a window test run for a while: until a condition holds, or until the
// time given has passed.

#include <chrono>
#include <functional>
#include <thread>

#include "platform/application.h"

namespace test_support {

inline void SpinEventsUntil(const std::function<bool()>& done, int milliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!done() && std::chrono::steady_clock::now() < end) {
    platform::Application::ProcessPendingEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

inline void SpinEvents(int milliseconds) {
  SpinEventsUntil([] { return false; }, milliseconds);
}

}  // namespace test_support
