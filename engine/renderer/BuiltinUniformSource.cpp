#include "renderer/BuiltinUniformSource.h"

#include "base/Director.h"
#include "base/Mat4.h"

namespace gx {

namespace {

// The usual source: whichever director is running now (directors are rebuilt by a
// purge, so it is looked up on every read). Without one: identities and time 0.
class DirectorUniformSource final : public BuiltinUniformSource {
 public:
  const Mat4& getModelViewMatrix() const override {
    Director* d = Director::peekInstance();
    return d ? d->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW) : Mat4::IDENTITY;
  }
  const Mat4& getProjectionMatrix(size_t index) const override {
    Director* d = Director::peekInstance();
    return d && index < d->getProjectionMatrixStackCount() ? d->getProjectionMatrix(index)
                                                           : Mat4::IDENTITY;
  }
  size_t getProjectionMatrixStackCount() const override {
    Director* d = Director::peekInstance();
    return d ? d->getProjectionMatrixStackCount() : 1;
  }
  unsigned int getTotalFrames() const override {
    Director* d = Director::peekInstance();
    return d ? d->getTotalFrames() : 0;
  }
  float getAnimationInterval() const override {
    Director* d = Director::peekInstance();
    return d ? d->getAnimationInterval() : 0.0f;
  }
};

DirectorUniformSource directorSource;
BuiltinUniformSource* installed = nullptr;

}  // namespace

BuiltinUniformSource::~BuiltinUniformSource() {
  if (installed == this) installed = nullptr;
}

BuiltinUniformSource* BuiltinUniformSource::get() { return installed ? installed : &directorSource; }
void BuiltinUniformSource::set(BuiltinUniformSource* source) { installed = source; }

}  // namespace gx
