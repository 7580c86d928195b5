// The figure layer's colours, help topics and the points of the figure on the screen.
#include <cmath>

#include "engine/windows/geom_win.h"
#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "engine/drawn_circles.h"
#include "kernel/colour_table.h"
#include "kernel/random.h"
#include "platform/dialog.h"

namespace engine {

namespace {

// The colour roles a figure window starts with (role, colour index). The labels, the measurements
// and the temporary-tracing trail start black.
constexpr std::array<std::pair<int, std::uint16_t>, 11> kDefaultRoles{
    {{1, 0}, {2, 5}, {3, 0}, {4, 4}, {5, 4}, {6, 4}, {7, 0}, {10, 21}, {11, 25}, {12, 0}, {13, 0}}};

// Role kinds the colour window reports back.
constexpr int kBackgroundKind = 0;
// ColorChanged acts on these kinds: labels recompute the contrast colour, and texts recolour the
// measurements.
constexpr int kLabelsKind = 1;
constexpr int kTextsKind = 2;
// A colour the picture shows: the picture is drawn again.
constexpr int kPictureKind = 3;
// The roles the window's colour commands edit, and the kind each reports.
constexpr std::array<std::pair<int, int>, 7> kRoleKinds{{{1, kLabelsKind},
                                                         {3, kPictureKind},
                                                         {10, kPictureKind},
                                                         {11, kPictureKind},
                                                         {12, kPictureKind},
                                                         {13, kTextsKind},
                                                         {14, kPictureKind}}};

// The largest distance in pixels, along each axis separately, between a click and a point for
// CycleLabelPosition to take that point.
constexpr int kLabelHitPixels = 3;
// The positions the tracing buffers hold after set-up.
constexpr int kTraceBuffers = 1000;

// The help of the File menu, then one help text per menu in the order of the menus.
constexpr std::array<const char*, 11> kPlaneHelp{"KV2POINTH", "KV2LINEH", "KV2CIRCH", "KV2UNITH",
                                                 "KV2TRANH",  "KV2EDITH", "KV2BTNSH", "KV2VIEWH",
                                                 "KV2ANIMH",  "KV2MISCH", "KV2MEASH"};
// The ball's help texts, in the same menu order as the plane's.
constexpr std::array<const char*, 11> kSphereHelp{"KVSPOINTH", "KVSLINEH", "KVSCIRCH", "KVSUNITH",
                                                  "KVSTRANH",  "KVSEDITH", "KVSBTNSH", "KVSVIEWH",
                                                  "KVSANIMH",  "KVSMISCH", "KVSMEASH"};
// The help texts of space, in the same menu order.
constexpr std::array<const char*, 11> kSolidHelp{"KV3POINTH", "KV3LINEH", "KV3CURVH", "KV3UNITH",
                                                 "KV3TRANH",  "KV3EDITH", "KV3BTNSH", "KV3VIEWH",
                                                 "KV3ANIMH",  "KV3MISCH", "KV3MEASH"};

}  // namespace

// The default roles are set before UpdateContrastColor, because it reads the label role.
// GeometryChanged then copies the model and dimension into the step engine and picks the help
// topics.
TGeomWin::TGeomWin(platform::FrameWindow* parent, std::string_view title) : TFuncWin(parent, title) {
  stepEngine.compiler = &compiler;
  stepEngine.colours = &preWin.colors;
  for (const auto& [role, index] : kDefaultRoles) preWin.roles[static_cast<std::size_t>(role)] = index;
  for (const auto& [role, kind] : kRoleKinds) preWin.roleValues[static_cast<std::size_t>(role)] = kind;
  UpdateContrastColor();
  GeometryChanged();
  SetTraceCapacity(kTraceBuffers);
  // Kept at 1 or more, so an empty screen rectangle never gives a zero width.
  markingSizes.screenWidth = std::max(ScreenRect().width, 1);
  // Texts can be tied to the figure's points.
  textItems.objectsAvailable = 1;
  exports.creator = "Kavrine dynamic geometry";
}

// Call this after the model or the dimension changes, so the step engine and the help topics
// follow it.
void TGeomWin::GeometryChanged() {
  stepEngine.model = model();
  stepEngine.dimension = dimension();
  HelpTopics();
}

void TGeomWin::HelpTopics() {
  // The ball and space have pages of their own: their menus are not the plane's.
  const bool ball = model().Spherical;
  // Only a two-dimensional, non-spherical figure counts as the plane; every other non-spherical
  // figure gets the topics of space.
  const bool plane = !ball && dimension() == 2;
  fileMsg.helpTopics[0] = ball ? "KVSFILEH" : plane ? "KVFILEH" : "KV3FILEH";
  const auto& names = ball ? kSphereHelp : plane ? kPlaneHelp : kSolidHelp;
  // The menu topics fill slots 1 to 11, after the File topic in slot 0.
  for (std::size_t i = 0; i < names.size(); ++i) fileMsg.helpTopics[i + 1] = names[i];
}

// The contrast source role records the label colour the contrast was last computed for, so the
// contrast is recomputed only after the label colour changes. Labels in colour 5 or 14 get
// contrast 4, and any other colour gets 5; labels in 0, for example, get 5.
void TGeomWin::UpdateContrastColor() {
  auto& roles = preWin.roles;
  if (roles[kLabelColorRole] == roles[kContrastSourceRole]) return;
  const std::uint16_t labels = roles[kLabelColorRole];
  roles[kContrastColorRole] = labels == 5 || labels == 14 ? 4 : 5;
  roles[kContrastSourceRole] = labels;
}

// Moves role i one colour off the background: up one index, or down one from the last colour. With
// a background of 0, a role in 0 becomes 1. Indices out of range are ignored.
void TGeomWin::AvoidBackgroundColor(int i) {
  if (i < 0 || i >= shell::kColorRoleCount) return;
  std::uint16_t& role = preWin.roles[static_cast<std::size_t>(i)];
  if (role != preWin.roles[0]) return;
  role = role < kernel::kColorCount - 1 ? role + 1 : role - 1;
}

// Every handled kind ends with the picture marked stale and a repaint. Other kinds go to TFuncWin
// and return before that.
void TGeomWin::ColorChanged(int roleKind) {
  switch (roleKind) {
    case kBackgroundKind: {
      const platform::Color background = platform::Color::FromColorRef(Color(preWin.roles[0]));
      SetBackgroundColor(background.r, background.g, background.b);
      UpdateContrastColor();
      break;
    }
    case kLabelsKind: UpdateContrastColor(); break;
    case kTextsKind:
      // The text colour is moved off the background only while there are texts to show.
      if (!textItems.plain.empty() || !textItems.measurements.empty()) AvoidBackgroundColor(kTextColorRole);
      // The measurements shown take the colour.
      for (view::TextItem& item : textItems.measurements) item.color = Color(preWin.roles[kTextColorRole]);
      break;
    case kPictureKind: break;
    default: TFuncWin::ColorChanged(roleKind); return;
  }
  wing.pictureValid = 0;
  Invalidate(false);
}

// Figures in space that are not spherical use their projected pixels; the rest map their plane
// coordinates. The pixel is written even when false is returned for a point outside the window.
bool TGeomWin::PointToScreen(int i, platform::PointI& pixel) const {
  if (!tables().PointExists(i)) return false;
  const auto index = static_cast<std::size_t>(i);
  if (dimension() == 3 && !model().Spherical) {
    const PixelPoint p = tables().projected[index];
    pixel = {p.x, p.y};
  } else {
    pixel = {XToScreen(tables().xy[index].x), YToScreen(tables().xy[index].y)};
  }
  return pixel.x >= 0 && pixel.y >= 0 && pixel.x < mapping.width && pixel.y < mapping.height;
}

bool TGeomWin::CycleLabelPosition(platform::PointI mouse) {
  FigureTables& t = tables();
  // Points are tried in index order, and the first within reach of the click wins.
  for (int i = 0; i <= t.last_point; ++i) {
    platform::PointI pixel;
    if (!t.PointExists(i)) continue;
    // The result is ignored, so a point outside the window is still compared by its computed
    // pixel.
    PointToScreen(i, pixel);
    if (std::abs(pixel.x - mouse.x) > kLabelHitPixels || std::abs(pixel.y - mouse.y) > kLabelHitPixels) continue;
    PointNameRecord& name = t.names[static_cast<std::size_t>(i)];
    // The marker advances only when a hidden label is shown again, so each hide-and-show moves it
    // to the next of five positions, from 4 back to 0.
    if (!name.shown) name.marker = static_cast<std::uint16_t>((name.marker + 1) % 5);
    name.shown = name.shown ? 0 : 1;
    SetModified();
    wing.pictureValid = 0;
    Invalidate(false);
    return true;
  }
  return false;
}

kernel::Point2 TGeomWin::ObjectPosition(int i) {
  if (tables().PointExists(i)) return tables().xy[static_cast<std::size_t>(i)];
  return TFuncWin::ObjectPosition(i);
}

// Lists every existing point by name and records in objectMap the point index of each row, so a
// chosen row maps back to its point. The listing stops once objectMap is full, and the row of
// point tie is selected.
void TGeomWin::ObjectName(platform::Dialog& dialog, int listId, int tie) {
  dialog.ListClear(listId);
  std::vector<std::uint16_t>& rows = textItems.objectMap;
  std::size_t row = 0;
  int tied = -1;
  for (int i = 0; i <= tables().last_point && row < rows.size(); ++i) {
    if (!tables().PointExists(i)) continue;
    std::string name;
    AppendPointName(name, i);
    dialog.ListAdd(listId, name);
    rows[row] = static_cast<std::uint16_t>(i);
    if (i == tie) tied = static_cast<int>(row);
    ++row;
  }
  if (tied >= 0) dialog.ListSelect(listId, tied);
}

int TGeomWin::PointAtMouse(platform::PointI mouse, Real tolerance) const {
  // The mouse pixel is turned into world coordinates before the search.
  return FindPointOfTheWindowNear(tables(), model(), XToWorld(mouse.x), YToWorld(mouse.y), tolerance);
}

// Angle a turns about the z axis and angle b is measured from it; the result has length 1, since
// sin²b(cos²a+sin²a)+cos²b=1.
Point3 TGeomWin::RandomUnitVector3D() {
  const Real a = 2 * kernel::Pi * kernel::RandomBetween(0, 1);
  const Real b = kernel::Pi * kernel::RandomBetween(0, 1);
  return {std::sin(b) * std::cos(a), std::sin(b) * std::sin(a), std::cos(b)};
}

}  // namespace engine
