#pragma once
// The meetings of two great circles in a history of the ball, by the points they may pair: a
// meeting whose great circles both list a point made the other point where they meet, its
// antipode. Which of them does on a run depends on where the points stand then; which steps are
// meetings, what they read and which points they made does not while the history keeps its shape
// (StepEngine::ShapeSerial). The index is read once for each shape, grown as a whole replay
// reaches later steps and as steps are appended, so that a run of a turn or a reflection looks up
// only the meetings of the points it fixes.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/step_ends.h"

namespace engine {
class StepEngine;
}

namespace sphere {

class BallAntipodeIndex {
 public:
  // A meeting of two lines: its position in the history, the two lines (operands 4 and 5), the
  // point both list (operand 6, -1 for none) and the range of points the step made.
  struct Meeting {
    std::size_t position = 0;
    int first = -1;
    int second = -1;
    int common = -1;
    int from = 0;
    int to = -1;
  };

  // Makes the index hold the steps of e's history before position `before`, read again when the
  // history's shape changed since.
  void Cover(const engine::StepEngine& e, std::size_t before);

  // Calls visit(meeting) for each meeting before position `before` that names p as its common
  // point or made a point at index p.
  template <class Visit>
  void ForEachMeetingOf(int p, std::size_t before, Visit&& visit) const {
    if (p < 0 || static_cast<std::size_t>(p) >= lastLink_.size()) return;
    for (int k = lastLink_[static_cast<std::size_t>(p)]; k >= 0; k = links_[static_cast<std::size_t>(k)].next) {
      const Meeting& m = meetings_[static_cast<std::size_t>(links_[static_cast<std::size_t>(k)].meeting)];
      if (m.position < before) visit(m);
    }
  }

 private:
  void Clear();
  void Read(const engine::StepEngine& e, std::size_t s);
  void Link(int p, int meeting);

  const engine::StepEngine* engine_ = nullptr;
  std::uint64_t serial_ = 0;
  // How many steps were read, and where the tables ended after the last of them.
  std::size_t read_ = 0;
  engine::StepEnds lastEnds_;
  std::vector<Meeting> meetings_;
  // By point: the last entry of links_ naming a meeting of it (-1: none), each entry linking to
  // the one before.
  struct MeetingLink {
    int meeting = -1;
    int next = -1;
  };
  std::vector<int> lastLink_;
  std::vector<MeetingLink> links_;
};

}  // namespace sphere
