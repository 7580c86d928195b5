// The view a 2-D figure file stores comes back as stored: a view of unequal scales in the plane,
// the disk and the half-plane saves, opens and saves again to the same bytes; a stored view whose
// box has no width or no height at the reals' precision is refused like any unusable view, in the
// disk and in the half-plane.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/windows/geom10_win.h"
#include "kernel/file_bytes.h"
#include "plane_window.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"
#include "view/view_mapping.h"

namespace {

using kernel::Real;
using plane_test::PlaneWindow;
using StoredViews = IsolatedFolders;

std::string FoundInput(const std::string& target, const std::string& name) {
  return test_support::SourceRoot() + "/fuzz/corpus/" + target + "/found/" + name;
}

// View > View with the four corners typed, as its dialog sets them.
void ViewWithCorners(PlaneWindow& w, Real left, Real right, Real bottom, Real top) {
  w.ApplyView({(left + right) / 2, (bottom + top) / 2}, (right - left) / 2, (top - bottom) / 2, true);
}

TEST_F(StoredViews, AViewOfUnequalScalesSavesOpensAndSavesToTheSameBytes) {
  const struct {
    const char* name;
    std::uint8_t hyperbolic;
    bool halfPlane;
    Real left, right, bottom, top;
  } cases[] = {
      {"plane", 0, false, -1.3L, 2.9L, -0.7L, 1.1L},
      {"disk", 1, false, -0.9L, 0.7L, -0.3L, 0.7L},
      {"half-plane", 1, true, -2.5L, 4.6L, 7.0L, 13.3L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (folder_ / (c.hyperbolic != 0 ? "view.kvh" : "view.kv2")).string();
    {
      PlaneWindow w(c.hyperbolic);
      if (c.halfPlane) w.ToggleHalfPlane();
      w.FreePoint(0.2L, 0.3L);
      w.FreePoint(-0.4L, 0.5L);
      ViewWithCorners(w, c.left, c.right, c.bottom, c.top);
      w.UpdateNow();
      ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
    }
    // Opened (in the disk), shown where it was made, and saved again: twice.
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      const std::optional<kernel::Bytes> read = kernel::ReadFileBytes(path);
      PlaneWindow r(c.hyperbolic);
      ASSERT_EQ(plane_test::ReadFigureFrom(r, path), 0);
      if (c.halfPlane) r.ToggleHalfPlane();
      r.UpdateNow();
      ASSERT_TRUE(plane_test::SaveFigureTo(r, path));
      const std::optional<kernel::Bytes> saved = kernel::ReadFileBytes(path);
      ASSERT_TRUE(saved && read);
      const auto differ = std::mismatch(read->begin(), read->end(), saved->begin(), saved->end());
      EXPECT_TRUE(saved == read) << "saved again, differs at byte " << (differ.first - read->begin());
    }
  }
}

TEST_F(StoredViews, AStoredViewWhoseBoxHasNoWidthOrHeightIsRefused) {
  const struct {
    Real cx, cy, hw, hh;
    bool usable;
  } views[] = {
      {0.3L, -0.2L, 2.7L, 1.9L, true},   {0.3L, -0.2L, 2.7L, 0, true},    {1e30L, 0, 0.8L, 0, false},
      {1e30L, 0, 0.8L, 1.1L, false},     {0, 1e30L, 0.8L, 1.1L, false},   {0, 1e30L, 0.8L, 0, false},
      {1e15L, 1e15L, 0.8L, 0.5L, true},
  };
  for (const auto& v : views) {
    EXPECT_EQ(engine::TGeom10Win::UsableStoredView(v.cx, v.cy, v.hw, v.hh), v.usable)
        << v.cx << " " << v.cy << " " << v.hw << " " << v.hh;
  }
  // The files: the disk's view, and the half-plane's shown by View > Upper half-plane.
  for (const auto& [name, halfPlane] : {std::pair{"view-centre-1e30-half-width-0.8-box-of-no-width.kvh", false},
                                        std::pair{"halfplane-view-centre-1e30-half-width-0.8-box-of-no-width.kvh", true}}) {
    SCOPED_TRACE(name);
    PlaneWindow w(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(w, FoundInput(halfPlane ? "halfplane_window" : "plane_window", name)), 0);
    if (halfPlane) w.ToggleHalfPlane();
    EXPECT_LT(w.mapping.box.xmin, w.mapping.box.xmax);
    EXPECT_LT(w.mapping.box.ymin, w.mapping.box.ymax);
  }
}

}  // namespace
