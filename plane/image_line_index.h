#pragma once
// The lines of a figure that list each point, for the image lines a transformation makes at every
// move of a drag: the lines below those the drag's replays make again stand and list the same points
// from one move to the next (engine::StepEngine::KeptLinesSerial), so a run looks up the few lines
// through its chosen points and images instead of reading every line twice. The index is read again
// whenever those lines may have changed: an Undo, a load, a new step, a drag of other points.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {
class StepEngine;
class FigureTables;
}  // namespace engine

namespace plane {

class ImageLineIndex {
 public:
  // Makes the index hold the lines of e's tables that stay as they are through the replays of the
  // drag that runs (none outside one); the first line it does not hold, which the caller reads from
  // the tables.
  int Cover(const engine::StepEngine& e);

  // The standing lines below Cover's line that list point p, ascending.
  std::span<const int> LinesListing(int p) const {
    if (p < 0 || static_cast<std::size_t>(p) + 1 >= from_.size()) return {};
    return std::span<const int>(lines_).subspan(from_[static_cast<std::size_t>(p)],
                                                from_[static_cast<std::size_t>(p) + 1] - from_[static_cast<std::size_t>(p)]);
  }
  // The lines below Cover's line that do not stand, ascending.
  std::span<const int> GoneLines() const { return gone_; }

  // Whether the index holds what the tables stand and list below its line now.
  bool Matches(const engine::FigureTables& t) const;

  // Room for a run's own lists, kept from run to run: the lines it visits, and by point index the
  // image's entry in `last` (-1 for none; as many as the run set are set back), by image the last
  // entry of `through` naming a line that lists it, and those entries (line, the entry before).
  struct Scratch {
    std::vector<int> lines;
    std::vector<int> slot;
    std::vector<int> last;
    std::vector<std::array<int, 2>> through;
    std::vector<int> listed;
  };
  Scratch scratch;

 private:
  void Read(const engine::FigureTables& t, int below);

  const engine::StepEngine* engine_ = nullptr;
  std::uint64_t serial_ = 0;
  int below_ = 0;
  // By point: where its lines begin in lines_ (one more entry at the end).
  std::vector<std::uint32_t> from_;
  std::vector<int> lines_;
  std::vector<int> gone_;
};

}  // namespace plane
