#pragma once
// GLSL ES 1.00 bodies of the effect programs; the define lines go in front.
namespace gx::fx {

extern const char* const kFxPlainVertex;
extern const char* const kFxCylinderVertex;
extern const char* const kFxSkinnedVertex;
extern const char* const kFxFragment;

}  // namespace gx::fx
