#pragma once
// Benchmarks that compare with a floor measured in the same run: the floor keeps its CPU time per
// iteration under a name, and every benchmark timed against it prints its own time and the
// multiple of the floor's ("xFloor"). A floor must run before the benchmarks that name it.

#include <benchmark/benchmark.h>

#include <ctime>
#include <map>
#include <string>

namespace bench {

// The CPU time the calling thread has used, in seconds.
inline double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

inline std::map<std::string, double>& FloorSeconds() {
  static std::map<std::string, double> floors;
  return floors;
}

// Runs body once per iteration of the benchmark; the CPU seconds of one iteration.
template <class Body>
double TimeIterations(benchmark::State& state, Body&& body) {
  const double start = ThreadSeconds();
  for (auto _ : state) body();
  const double seconds = ThreadSeconds() - start;
  return state.iterations() == 0 ? 0 : seconds / static_cast<double>(state.iterations());
}

// A floor: its time kept under the name.
template <class Body>
void RunFloor(benchmark::State& state, const std::string& name, Body&& body) {
  const double seconds = TimeIterations(state, body);
  FloorSeconds()[name] = seconds;
  state.counters["ms"] = 1e3 * seconds;
}

// Prints the benchmark's time (its "ms" counter) as the multiple `counter` of the time kept under
// the name; nothing when none is kept.
inline void CompareWith(benchmark::State& state, const std::string& name, const std::string& counter) {
  const auto kept = FloorSeconds().find(name);
  if (kept != FloorSeconds().end() && kept->second > 0) {
    state.counters[counter] = state.counters["ms"] / (1e3 * kept->second);
  }
}

// A benchmark timed against the floor of the name.
template <class Body>
void RunAgainstFloor(benchmark::State& state, const std::string& name, Body&& body) {
  state.counters["ms"] = 1e3 * TimeIterations(state, body);
  CompareWith(state, name, "xFloor");
}

}  // namespace bench
