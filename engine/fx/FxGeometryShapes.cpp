/*
 * Turns the sizes and edge counts of effect records into vertex data. Strip keys and strips both
 * go through the same segment cap, so two edge counts above the cap share one key and one shape.
 * The plane functions keep no state; positions and texture coordinates are matched purely by
 * corner index, so both must keep the same corner order.
 */
#include "fx/FxGeometryShapes.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "base/Mat4.h"
#include "fx/FxTextureTransform.h"

namespace gx::fx {

namespace {

constexpr double kShapesTwoPi = 6.283185307179586;

// The fourth argument of 1 treats the input as a point, so the matrix's translation applies.
void fxShapesPoint(const Mat4& m, float x, float y, float z, Vec3* out) { m.transformVector(x, y, z, 1.0f, out); }

}  // namespace

int32_t cylinderEdgeCount(float edges) {
  // The negated test also catches NaN. 0.9 gives 0 and 12.7 gives 12.
  if (!(edges >= 1.0f)) return 0;
  return edges > 1000.0f ? 1000 : static_cast<int32_t>(edges);
}

int32_t cylinderSegments(int32_t edges) { return edges < 1 ? 0 : std::min(edges, kCylinderMaxSegments); }

int32_t cylinderStripKey(int32_t edges, bool sphereTexture) {
  // Segments stop at 100, so the two key ranges cannot meet: 250 edges give 100 plain and 1100
  // with the sphere mapping.
  return cylinderSegments(edges) + (sphereTexture ? 1000 : 0);
}

bool buildCylinderStrip(int32_t edges, bool sphereTexture, std::vector<CylinderVertex>* out) {
  const int32_t n = cylinderSegments(edges);
  if (n == 0) {
    // The segment angles divide by the count.
    log("Effect cylinder with %d edges has no shape", edges);
    return false;
  }
  // The first ring position is repeated at i = n to close the seam with its own u of 1, so 4
  // segments need 10 vertices.
  out->resize(static_cast<size_t>(2 * n + 2));
  const float step = static_cast<float>(-kShapesTwoPi / n);
  for (int32_t i = 0; i <= n; ++i) {
    const float theta = step * static_cast<float>(i);
    CylinderVertex& top = (*out)[static_cast<size_t>(2 * i)];
    CylinderVertex& bottom = (*out)[static_cast<size_t>(2 * i + 1)];
    if (sphereTexture) {
      const float c = std::cos(theta), s = std::sin(theta);
      top = {0.5f + 0.5f * c, 0.5f + 0.5f * s, theta, 1.0f};
      bottom = {0.5f + 0.01f * c, 0.5f + 0.01f * s, theta, 0.0f};
    } else {
      const float u = static_cast<float>(i) / static_cast<float>(n);
      top = {u, 1.0f, theta, 1.0f};
      bottom = {u, 0.0f, theta, 0.0f};
    }
  }
  return true;
}

void placePlaneCorners(const Mat4& transform, float width, float length, bool towardsCamera, Vec3 corners[4]) {
  const float w = width / 2.0f, l = length / 2.0f;
  if (towardsCamera) {
    Vec3 scale, translation;
    // The rotation is dropped. With width 2 and scale.x 3 the corners lie 3 to either side of the
    // translation.
    transform.decompose(&scale, nullptr, &translation);
    const float xs[4] = {-w, w, -w, w}, ys[4] = {-l, -l, l, l};
    for (int i = 0; i < 4; ++i) corners[i] = Vec3(translation.x + scale.x * xs[i], translation.y + scale.y * ys[i], translation.z);
    return;
  }
  fxShapesPoint(transform, -w, 0, l, &corners[0]);
  fxShapesPoint(transform, w, 0, l, &corners[1]);
  fxShapesPoint(transform, -w, 0, -l, &corners[2]);
  fxShapesPoint(transform, w, 0, -l, &corners[3]);
}

void planeTexCoords(const TextureTransform& map, float out[4][2]) {
  const float o[2] = {map.origin.x, map.origin.y};
  const float u[2] = {map.uAxis.x, map.uAxis.y};
  const float v[2] = {map.vAxis.x, map.vAxis.y};
  // With O (0,0), U (1,0) and V (0,1) the corners get (1,0), (0,0), (1,1) and (0,1).
  out[0][0] = o[0] + u[0];
  out[0][1] = o[1] + u[1];
  out[1][0] = o[0];
  out[1][1] = o[1];
  out[2][0] = o[0] + u[0] + v[0];
  out[2][1] = o[1] + u[1] + v[1];
  out[3][0] = o[0] + v[0];
  out[3][1] = o[1] + v[1];
}

}  // namespace gx::fx
