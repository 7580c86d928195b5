#pragma once
// The objects a meeting step reads (a line, a circle, a hypercycle or a horocycle), the points each
// lists, and which two of them each meeting of the hyperbolic curves (kinds 171 to 177) meets: the
// command that makes such a step and the step that runs it read the same pairs.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

class FigureTables;

// An object a meeting step reads.
enum class MetObject { kLine, kCircle, kHypercycle, kHorocycle };

// Whether object i of its table stands.
bool MetObjectExists(const FigureTables& t, MetObject object, int i);

// The points an object lists; empty for one outside its table or gone.
std::span<const std::uint16_t> PointsListedOn(const FigureTables& t, MetObject object, int i);

inline constexpr int kFirstCurveMeetingKind = 171;
inline constexpr int kLastCurveMeetingKind = 177;

// The two objects a step of kind 171 to 177 meets, in the order of its operands.
inline constexpr std::array<std::array<MetObject, 2>, kLastCurveMeetingKind - kFirstCurveMeetingKind + 1>
    kObjectsMetByCurveMeeting{{
        {MetObject::kLine, MetObject::kHypercycle},        // 171
        {MetObject::kCircle, MetObject::kHypercycle},      // 172
        {MetObject::kHypercycle, MetObject::kHypercycle},  // 173
        {MetObject::kHorocycle, MetObject::kHorocycle},    // 174
        {MetObject::kLine, MetObject::kHorocycle},         // 175
        {MetObject::kCircle, MetObject::kHorocycle},       // 176
        {MetObject::kHorocycle, MetObject::kHypercycle},   // 177
    }};

constexpr bool IsCurveMeetingKind(int kind) {
  return kind >= kFirstCurveMeetingKind && kind <= kLastCurveMeetingKind;
}

// The objects a step of a kind IsCurveMeetingKind accepts meets.
constexpr const std::array<MetObject, 2>& ObjectsMetBy(int kind) {
  return kObjectsMetByCurveMeeting[static_cast<std::size_t>(kind - kFirstCurveMeetingKind)];
}

}  // namespace engine
