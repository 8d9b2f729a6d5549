#pragma once
// The GPU layout of every batched 2D vertex and quad.
#include <cstddef>
#include <cstdint>

#include "base/Color.h"
#include "base/Vec3.h"

namespace gx {

struct Tex2F {
  float u = 0;
  float v = 0;
};

// 24 bytes: position (3 floats), colour (4 bytes, read normalised), texture coordinates.
struct TexturedVertex {
  Vec3 vertices;
  Color4B colors;
  Tex2F texCoords;
};
static_assert(sizeof(TexturedVertex) == 24, "textured vertex layout");
static_assert(offsetof(TexturedVertex, colors) == 12, "textured vertex layout");
static_assert(offsetof(TexturedVertex, texCoords) == 16, "textured vertex layout");

// Top-left, bottom-left, top-right, bottom-right.
struct TexturedQuad {
  TexturedVertex tl;
  TexturedVertex bl;
  TexturedVertex tr;
  TexturedVertex br;
};
static_assert(sizeof(TexturedQuad) == 96, "textured quad layout");

// Sets the three attribute pointers of the textured vertex layout at `base`
// (a client pointer, or a byte offset into the bound buffer).
void setTexturedVertexPointers(const void* base);

}  // namespace gx
