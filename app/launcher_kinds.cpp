/*
 * Maps window kinds to their table entries, a menu command to a kind, a file name to its
 * upper-case three-letter extension, and that extension to the kind that opens it. Every lookup is
 * a linear scan of a small constant array, and the first match wins.
 */
#include "app/launcher_kinds.h"

#include <array>
#include <string>

namespace app {

namespace {

using enum WindowKind;
using enum NotebookChoice;
using enum SettingsChoice;

// One entry per kind, found by InfoOf and KindForCommand. An entry with an empty untitled
// extension keeps OpenWindow's untitled counter unchanged.
constexpr std::array<WindowKindInfo, 12> kKinds{{
    {Plane, 402, "2-D", ".kv2", Yes, true, UnlessDefaults, true},
    {Hyperbolic, 410, "hyperbolic", ".kvh", Yes, true, UnlessDefaults, true},
    {Solid, 403, "3-D", ".kv3", Yes, true, UnlessDefaults, true},
    {Spherical, 412, "spherical", ".kvs", Yes, true, UnlessDefaults, true},
    {Voronoi, 404, "Voronoi", ".vor", WindowDefault, true, UnlessDefaults, true},
    {KitesAndDarts, 407, "kites and darts", ".kit", Yes, true, UnlessDefaults, true},
    {Rhombs, 408, "rhombs", ".rho", Yes, true, UnlessDefaults, true},
    {Guess, 405, "guessing game", "", WindowDefault, false, UnlessDefaults, false},
    {RgbDemo, 409, "RGB demo", "", No, false, UnlessDefaults, false},
    {ClassicTessellations, 406, "classic tessellations", ".kv2", WindowDefault, false, Never, false},
    {HyperbolicTessellations, 411, "hyperbolic tessellations", "", WindowDefault, false, Never, false},
    {SphericalTessellations, 413, "spherical tessellations", "", WindowDefault, false, Never, false},
}};

struct ExtensionKind {
  std::string_view extension;
  WindowKind kind;
};

// In the order they are tried.
constexpr std::array<ExtensionKind, 7> kFileKinds{{
    {"KV2", Plane}, {"KV3", Solid}, {"VOR", Voronoi}, {"KIT", KitesAndDarts},
    {"RHO", Rhombs}, {"KVH", Hyperbolic}, {"KVS", Spherical},
}};

}  // namespace

const WindowKindInfo& InfoOf(WindowKind kind) {
  for (const WindowKindInfo& info : kKinds)
    if (info.kind == kind) return info;
  // A kind missing from the table falls back to the first entry.
  return kKinds.front();
}

std::optional<WindowKind> KindForCommand(int command) {
  for (const WindowKindInfo& info : kKinds)
    if (info.command == command) return info.kind;
  return std::nullopt;
}

std::optional<std::string> LastExtension3(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  const std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
  const std::size_t dot = file.rfind('.');
  // Only an extension of exactly three characters after the last dot of the part after the last
  // slash counts: "dir.x/fig.kv2" gives "KV2", while "a.tar.gz" and "name" give nothing.
  if (dot == std::string_view::npos || file.size() - dot != 4) return std::nullopt;
  std::string extension(file.substr(dot + 1));
  // Only ASCII lower-case letters are raised, to match the upper-case keys of kFileKinds.
  for (char& c : extension)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return extension;
}

// The comparison is case-sensitive, so pass the output of LastExtension3. Any extension not in
// kFileKinds, including those of kinds without a file entry, gives nothing.
std::optional<WindowKind> KindForExtension(std::string_view extension) {
  for (const ExtensionKind& entry : kFileKinds)
    if (entry.extension == extension) return entry.kind;
  return std::nullopt;
}

}  // namespace app
