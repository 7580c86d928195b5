#pragma once
// Whether the observer sees each vertex, asked once in an edge pass: a vertex that many edges
// share is tested for the first of them and its answer kept for the rest, while the view stays.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace solidview {

class VertexSight {
 public:
  // Forgets every answer: a pass over the points 0 to last begins in the view of the stamp
  // (OccluderGrid::stamp).
  void Start(int lastPoint, std::uint64_t stamp) {
    answers_.assign(static_cast<std::size_t>(lastPoint < 0 ? 0 : lastPoint + 1), kNotAsked);
    stamp_ = stamp;
  }
  // Whether vertex v is seen: `test()` the first time in the pass, the kept answer after that.
  // A new stamp (the view or the grid changed meanwhile) forgets the answers found before it;
  // vertices outside the pass are tested every time.
  template <class Test>
  bool Seen(int v, std::uint64_t stamp, const Test& test) {
    if (stamp != stamp_) {
      std::fill(answers_.begin(), answers_.end(), kNotAsked);
      stamp_ = stamp;
    }
    const auto k = static_cast<std::size_t>(v);
    if (v < 0 || k >= answers_.size()) return test();
    if (answers_[k] == kNotAsked) answers_[k] = test() ? kSeen : kHidden;
    return answers_[k] == kSeen;
  }

 private:
  static constexpr std::uint8_t kNotAsked = 0;
  static constexpr std::uint8_t kHidden = 1;
  static constexpr std::uint8_t kSeen = 2;
  std::vector<std::uint8_t> answers_;
  std::uint64_t stamp_ = 0;
};

}  // namespace solidview
