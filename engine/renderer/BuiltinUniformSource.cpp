#include "renderer/BuiltinUniformSource.h"

namespace gx {

namespace {
BuiltinUniformSource* installed = nullptr;
}

BuiltinUniformSource::~BuiltinUniformSource() {
  if (installed == this) installed = nullptr;
}

BuiltinUniformSource* BuiltinUniformSource::get() { return installed; }
void BuiltinUniformSource::set(BuiltinUniformSource* source) { installed = source; }

}  // namespace gx
