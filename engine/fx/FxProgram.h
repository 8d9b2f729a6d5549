#pragma once
// The GL program family of effect drawables (models, cylinders, quad buffers),
// specialised by feature bits, compiled on first use and kept in the program cache
// under "fx_cross_<bits>". Callers clone the shared state before setting uniforms.
#include <cstdint>
#include <string>

namespace gx {
class GLProgramState;
}

namespace gx::fx {

enum FxProgramBits : int64_t {
  kFxSkinned = 0x1,
  kFxSeparateAlpha = 0x2,
  kFxHorizonKill = 0x4,
  kFxNormal = 0x8,
  kFxRim = 0x10,
  kFxVertexColor = 0x20,
  kFxVertexAlpha = 0x40,
  kFxMask = 0x80,
  kFxUVRepeat = 0x400,
  kFxUVExtend = 0x800,
  kFxCylinder = 0x1000,
  kFxColorKill = 0x2000,
};

// The shared program state for the bits; null when the program does not build.
GLProgramState* getProgram(int64_t bits);
std::string programKey(int64_t bits);
void programSources(int64_t bits, std::string& vertex, std::string& fragment);

}  // namespace gx::fx
