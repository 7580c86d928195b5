#pragma once
// A figure in space as plain data whose executors build spheres, curves on spheres, disks and
// stored surface records; free solids are placed at (10, 0, 0). The text "minus4" evaluates to 2
// with the compiler's result -4, which some steps refuse and others take.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/vector3.h"
#include "solid/sphere_curve_steps.h"
#include "solid/sphere_steps.h"
#include "solid/surface_from_record.h"
#include "solid_figure_fixture.h"

namespace sphere_test {

using kernel::Point3;
using kernel::Real;

inline constexpr Point3 kPlacedAt{10, 0, 0};

class SphereExecutors : public solid_figure_test::FigureExecutors {
 public:
  using FigureExecutors::FigureExecutors;

  int DoSurfaceFromRecord(std::string* out) override {
    return solid::DoSurfaceFromRecord(*engine(), model_, out);
  }
  int DoLatitudeCircle(std::string* out) override { return solid::DoLatitudeCircle(*engine(), model_, out); }
  int DoMeridian(std::string* out) override { return solid::DoMeridian(*engine(), model_, out); }
  int DoGreatCircle(std::string* out) override { return solid::DoGreatCircle(*engine(), model_, out); }
  int DoDisk(std::string* out) override { return solid::DoDisk(*engine(), model_, Place(), out); }
  int DoSphere(std::string* out) override { return solid::DoSphere(*engine(), model_, Place(), out); }
  int DoCircumsphere(std::string* out) override { return solid::DoCircumsphere(*engine(), model_, out); }
  int DoHemisphere(std::string* out) override { return solid::DoHemisphere(*engine(), model_, Place(), out); }
  int DoSphereSegment(std::string* out) override { return solid::DoSphereSegment(*engine(), model_, out); }
  int DoInsphere(std::string* out) override { return solid::DoInsphere(*engine(), model_, out); }
  int DoLatLongPoint(std::string* out) override { return solid::DoLatLongPoint(*engine(), model_, out); }

  int EvaluateText(std::string& text, Real& value) override {
    if (text == "minus4") {
      value = 2;
      return -4;
    }
    return StepExecutors::EvaluateText(text, value);
  }

 private:
  Point3 FreeSolidAt() const override { return kPlacedAt; }
};

class SphereStepFixture : public solid_figure_test::FigureFixture<SphereExecutors> {
 protected:
  // A new step of the kind with the operands (the others none), text 1 and operand 38; its result.
  int Step(int kind, std::vector<int> operands, const std::string& text = {}, std::string* out = nullptr,
           int object = 1) {
    kernel::ConstructionRecord& step = engine.history.BeginStep(static_cast<kernel::StepKind>(kind));
    for (std::size_t k = 0; k < operands.size(); ++k)
      step.operands[k] = static_cast<std::uint16_t>(operands[k]);
    step.text[0] = text;
    step.operands[38] = static_cast<std::uint16_t>(object);
    return engine.ExecuteNewStep(out);
  }
};

inline void ExpectNear3(const Point3& p, const Point3& q, Real tolerance = 1e-15L) {
  solid_figure_test::ExpectNearPoint3(p, q, tolerance);
}

}  // namespace sphere_test
