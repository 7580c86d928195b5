#include "plane/image_line_index.h"

#include <algorithm>

#include "engine/figure_tables.h"
#include "engine/step_engine.h"
#include "kernel/line_circle_records.h"

namespace plane {

namespace {

// The points line l lists, as many as its record holds.
std::span<const std::uint16_t> Listed(const engine::FigureTables& t, int l) {
  const kernel::IndexList& list = t.lines[static_cast<std::size_t>(l)].points;
  const int count = std::clamp<int>(list.count, 0, kernel::kLinePointCapacity);
  return std::span<const std::uint16_t>(list.entries.data(), static_cast<std::size_t>(count));
}

}  // namespace

int ImageLineIndex::Cover(const engine::StepEngine& e) {
  const int below = std::min<int>(e.LinesKeptBelow(), e.tables.last_line + 1);
  if (below <= 0) return 0;
  if (engine_ != &e || serial_ != e.KeptLinesSerial() || below_ != below) {
    engine_ = &e;
    serial_ = e.KeptLinesSerial();
    below_ = below;
    Read(e.tables, below);
  }
  return below_;
}

void ImageLineIndex::Read(const engine::FigureTables& t, int below) {
  // Counted by point first, then filled in line order: each point's lines ascend.
  std::size_t points = 0;
  for (int l = 0; l < below; ++l) {
    if (!t.lines[static_cast<std::size_t>(l)].exists) continue;
    for (const std::uint16_t p : Listed(t, l)) points = std::max<std::size_t>(points, std::size_t{p} + 1);
  }
  from_.assign(points + 1, 0);
  gone_.clear();
  for (int l = 0; l < below; ++l) {
    if (!t.lines[static_cast<std::size_t>(l)].exists) {
      gone_.push_back(l);
      continue;
    }
    for (const std::uint16_t p : Listed(t, l)) ++from_[std::size_t{p} + 1];
  }
  for (std::size_t p = 0; p < points; ++p) from_[p + 1] += from_[p];
  lines_.assign(from_[points], -1);
  // Where the next line of each point goes: from_ shifted by one, restored as it fills.
  for (int l = 0; l < below; ++l) {
    if (!t.lines[static_cast<std::size_t>(l)].exists) continue;
    for (const std::uint16_t p : Listed(t, l)) lines_[from_[p]++] = l;
  }
  for (std::size_t p = points; p > 0; --p) from_[p] = from_[p - 1];
  from_[0] = 0;
  // A line that lists a point twice counts it once.
  std::size_t kept = 0;
  std::uint32_t begin = 0;
  for (std::size_t p = 0; p < points; ++p) {
    const std::uint32_t end = from_[p + 1];
    from_[p] = static_cast<std::uint32_t>(kept);
    for (std::uint32_t k = begin; k < end; ++k) {
      if (kept == from_[p] || lines_[kept - 1] != lines_[k]) lines_[kept++] = lines_[k];
    }
    begin = end;
  }
  from_[points] = static_cast<std::uint32_t>(kept);
  lines_.resize(kept);
}

bool ImageLineIndex::Matches(const engine::FigureTables& t) const {
  if (engine_ == nullptr || below_ > t.last_line + 1) return false;
  ImageLineIndex now;
  now.Read(t, below_);
  return now.from_ == from_ && now.lines_ == lines_ && now.gone_ == gone_;
}

}  // namespace plane
