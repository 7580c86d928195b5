/*
 * Rescales the length parameters that a curve or surface record keeps beside its points, choosing
 * them per kind, so that a copied element matches its scaled points.
 */
#include "kernel/surface_scaling.h"

#include "kernel/constants.h"

namespace kernel {

void ScaleSurfaceLengths(SurfaceRecord& record, Real scale) {
  switch (record.kind) {
    case kSurfaceCylinder:
    case kSurfaceFrustum:
    case kSurfaceCone:
      record.param0 *= scale;
      record.param1 *= scale;
      record.param2 *= scale;
      // Every apex height beyond reach is a cylinder's.
      if (!(record.param3 > HugeReal)) record.param3 *= scale;
      return;
    case kSurfaceSphere:
      record.param0 *= scale;
      record.param2 *= scale;
      return;
    case kSurfaceCircle:
    case kSurfaceCircle2:
    case kSurfaceDisk:
    case kSurfaceLatitudeCircle:
    case kSurfaceGreatCircle:
    case kSurfaceSphereDiskArc:
    case kSurfaceGreatCircleArc:
    case kSurfaceGreatCircleArc2:
      record.param0 *= scale;
      return;
    case kSurfaceCylinderSphereCurve:
      record.param0 *= scale;
      record.param1 *= scale;
      record.param2 *= scale;
      return;
    // Kinds without kept lengths, the conics among them, fall through unchanged.
    default:
      return;
  }
}

}  // namespace kernel
