// The GL side of the configuration: reads the driver's strings and limits.
#include <GLES2/gl2.h>

#include "base/Configuration.h"

namespace gx {

namespace {

// GL_MAX_SAMPLES_APPLE, from the APPLE framebuffer multisample extension.
constexpr GLenum kMaxSamplesApple = 0x8D57;

std::string glText(GLenum name) {
  const GLubyte* s = glGetString(name);
  return s ? reinterpret_cast<const char*>(s) : std::string();
}

int glInt(GLenum name) {
  GLint v = 0;
  glGetIntegerv(name, &v);
  return v;
}

}  // namespace

Configuration::GPUFacts Configuration::readGPUFacts() {
  GPUFacts facts;
  facts.vendor = glText(GL_VENDOR);
  facts.renderer = glText(GL_RENDERER);
  facts.version = glText(GL_VERSION);
  if (const GLubyte* ext = glGetString(GL_EXTENSIONS)) {
    facts.hasExtensions = true;
    facts.extensions = reinterpret_cast<const char*>(ext);
  }
  facts.maxTextureSize = glInt(GL_MAX_TEXTURE_SIZE);
  facts.maxTextureUnits = glInt(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS);
  // Asking a driver without the extension would only raise GL_INVALID_ENUM.
  if (facts.extensions.find("GL_APPLE_framebuffer_multisample") != std::string::npos)
    facts.maxSamples = glInt(kMaxSamplesApple);
  return facts;
}

}  // namespace gx
