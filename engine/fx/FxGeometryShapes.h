#pragma once
// Vertex data of the effect geometries: the shared strip of an open cylinder or
// cone, and the four corners and texture coordinates of a plane.
#include <cstdint>
#include <vector>

namespace gx {
class Mat4;
class Vec3;
}  // namespace gx

namespace gx::fx {

struct TextureTransform;

// One strip vertex; the shader places it from the angle and the ring (1 top, 0 bottom).
struct CylinderVertex {
  float u, v, angle, heightScale;
};
static_assert(sizeof(CylinderVertex) == 16, "cylinder vertices are 16 bytes");

constexpr int32_t kCylinderMaxSegments = 100;

// The record's edge count as an integer (saturating; NaN gives 0).
int32_t cylinderEdgeCount(float edges);
// Segments of a cylinder with `edges`; 0 when there can be no cylinder.
int32_t cylinderSegments(int32_t edges);
// Key of the shared strip: segment count, plus 1000 with the sphere mapping.
int32_t cylinderStripKey(int32_t edges, bool sphereTexture);
// 2n + 2 vertices, top and bottom ring alternating; false (with a log line) and
// nothing written when `edges` is below 1.
bool buildCylinderStrip(int32_t edges, bool sphereTexture, std::vector<CylinderVertex>* out);

// Plane corners 0..3 at half sizes width / 2 and length / 2: through `transform`
// in the xz plane, or facing the camera with only its scale and translation.
void placePlaneCorners(const Mat4& transform, float width, float length, bool towardsCamera, Vec3 corners[4]);
// Texture coordinates of corners 0..3: O + U, O, O + U + V, O + V.
void planeTexCoords(const TextureTransform& map, float out[4][2]);

}  // namespace gx::fx
