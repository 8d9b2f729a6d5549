#pragma once
// The point bookkeeping both motion streaks share: ageing and compacting the
// path, and the strip's texture coordinates. P is the point type (2D or 3D).
#include <cstdint>

namespace gx {

// Ages every live point by `delta`, drops the dead ones (oldest first) and moves
// the survivors down with their strip vertices and colours; the alpha of each
// survivor follows its remaining life. Answers the new point count.
template <class P>
unsigned streakAgePoints(float delta, unsigned count, float* state, P* points, P* vertices, uint8_t* colors) {
  unsigned mov = 0;
  for (unsigned i = 0; i < count; ++i) {
    state[i] -= delta;
    if (state[i] <= 0) {
      ++mov;
      continue;
    }
    const unsigned newIdx = i - mov;
    uint8_t* to = colors + newIdx * 8;
    if (mov > 0) {
      state[newIdx] = state[i];
      points[newIdx] = points[i];
      vertices[newIdx * 2] = vertices[i * 2];
      vertices[newIdx * 2 + 1] = vertices[i * 2 + 1];
      const uint8_t* from = colors + i * 8;
      to[0] = from[0];
      to[1] = from[1];
      to[2] = from[2];
      to[4] = from[4];
      to[5] = from[5];
      to[6] = from[6];
    }
    const auto alpha = static_cast<uint8_t>(state[newIdx] * 255.0f);
    to[3] = alpha;
    to[7] = alpha;
  }
  return count - mov;
}

// u 0 and 1 on the two edges, v in steps of 1 / count along the path.
inline void streakFillTexCoords(float* texCoords, unsigned count) {
  const float texDelta = 1.0f / static_cast<float>(count);
  for (unsigned i = 0; i < count; ++i) {
    texCoords[i * 4] = 0;
    texCoords[i * 4 + 1] = texDelta * static_cast<float>(i);
    texCoords[i * 4 + 2] = 1;
    texCoords[i * 4 + 3] = texDelta * static_cast<float>(i);
  }
}

// The RGB bytes of both vertices of every live point; alpha stays.
inline void streakTint(uint8_t* colors, unsigned count, uint8_t r, uint8_t g, uint8_t b) {
  for (unsigned i = 0; i < count * 2; ++i) {
    colors[i * 4] = r;
    colors[i * 4 + 1] = g;
    colors[i * 4 + 2] = b;
  }
}

}  // namespace gx
