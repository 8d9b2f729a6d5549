// The built-in "GX_" uniforms: matrices from the director's stacks, time, random.
#include <cmath>
#include <cstdlib>

#include "base/Mat4.h"
#include "renderer/BuiltinUniformSource.h"
#include "renderer/GLProgram.h"

namespace gx {

namespace {
// Both multiview uploads send this many matrices, however many projections are stacked.
constexpr size_t kMultiView = 4;
}

void GLProgram::setUniformsForBuiltins() {
  setUniformsForBuiltins(source_ ? source_->getModelViewMatrix() : Mat4::IDENTITY);
}

void GLProgram::setUniformsForBuiltins(const Mat4& modelView) {
  const Mat4& projection = source_ ? source_->getProjectionMatrix(0) : Mat4::IDENTITY;
  // No source gives 0 views, and a stack deeper than four is cut so the fills below stay inside
  // their arrays.
  const size_t views =
      source_ ? std::min(kMultiView, source_->getProjectionMatrixStackCount()) : 0;

  if (flags_ & FLAG_P_MATRIX)
    setUniformLocationWithMatrix4fv(builtInUniforms_[UNIFORM_P_MATRIX], projection.m, 1);

  if (flags_ & FLAG_MULTIVIEW_P_MATRIX) {
    // Slots past views keep the identity: with two stacked projections, 0 and 1 are filled while 2
    // and 3 stay identity. The upload reads on from matrices[0].m through all four, so Mat4 must
    // hold nothing but its 16 floats.
    Mat4 matrices[kMultiView] = {Mat4::IDENTITY, Mat4::IDENTITY, Mat4::IDENTITY, Mat4::IDENTITY};
    for (size_t i = 0; i < views; ++i) matrices[i] = source_->getProjectionMatrix(i);
    setUniformLocationWithMatrix4fv(builtInUniforms_[UNIFORM_MULTIVIEW_P_MATRIX], matrices[0].m,
                                    kMultiView);
  }

  if (flags_ & FLAG_MV_MATRIX)
    setUniformLocationWithMatrix4fv(builtInUniforms_[UNIFORM_MV_MATRIX], modelView.m, 1);

  if (flags_ & FLAG_MVP_MATRIX) {
    const Mat4 mvp = projection * modelView;
    setUniformLocationWithMatrix4fv(builtInUniforms_[UNIFORM_MVP_MATRIX], mvp.m, 1);
  }

  if (flags_ & FLAG_MULTIVIEW_MVP_MATRIX) {
    Mat4 matrices[kMultiView] = {Mat4::IDENTITY, Mat4::IDENTITY, Mat4::IDENTITY, Mat4::IDENTITY};
    for (size_t i = 0; i < views; ++i) matrices[i] = source_->getProjectionMatrix(i) * modelView;
    setUniformLocationWithMatrix4fv(builtInUniforms_[UNIFORM_MULTIVIEW_MVP_MATRIX], matrices[0].m,
                                    kMultiView);
  }

  if (flags_ & FLAG_NORMAL_MATRIX) {
    // Normals need the inverse transpose of the upper 3x3, so that a scale of 2 along x becomes
    // 0.5. It is worked out on a copy because the caller's matrix is const, and the translation is
    // cleared first.
    Mat4 mv = modelView;
    mv.m[12] = mv.m[13] = mv.m[14] = 0.0f;
    mv.inverse();
    mv.transpose();
    const GLfloat normal[9] = {mv.m[0], mv.m[1], mv.m[2], mv.m[4], mv.m[5],
                               mv.m[6], mv.m[8], mv.m[9], mv.m[10]};
    setUniformLocationWithMatrix3fv(builtInUniforms_[UNIFORM_NORMAL_MATRIX], normal, 1);
  }

  if (flags_ & FLAG_TIME) {
    const float time =
        source_ ? static_cast<float>(source_->getTotalFrames()) * source_->getAnimationInterval()
                : 0.0f;
    // Time is frames times interval, not a clock: 120 frames at 1/60 s give 2, sent as 0.2, 2, 4,
    // 8.
    setUniformLocationWith4f(builtInUniforms_[UNIFORM_TIME], time / 10.0f, time, time * 2, time * 4);
    setUniformLocationWith4f(builtInUniforms_[UNIFORM_SIN_TIME], time / 8.0f, time / 4.0f,
                             time / 2.0f, std::sin(time));
    setUniformLocationWith4f(builtInUniforms_[UNIFORM_COS_TIME], time / 8.0f, time / 4.0f,
                             time / 2.0f, std::cos(time));
  }

  if (flags_ & FLAG_RANDOM01) {
    // This is 2 to the power -31, so a rand() of 1073741824 becomes 0.5.
    constexpr float kScale = 1.0f / 2147483648.0f;
    setUniformLocationWith4f(builtInUniforms_[UNIFORM_RANDOM01], static_cast<float>(rand()) * kScale,
                             static_cast<float>(rand()) * kScale, static_cast<float>(rand()) * kScale,
                             static_cast<float>(rand()) * kScale);
  }
}

// Unlike setUniformsForBuiltins, this leaves the uniform alone when there is no source and does
// not look at FLAG_MVP_MATRIX.
void GLProgram::setUniformForModelViewProjectionMatrix() {
  if (!source_) return;
  const Mat4 mvp = source_->getProjectionMatrix(0) * source_->getModelViewMatrix();
  setUniformLocationWithMatrix4fv(builtInUniforms_[UNIFORM_MVP_MATRIX], mvp.m, 1);
}

}  // namespace gx
