/*
 * Keeps one shared record of GL driver limits and features, held both as typed members for the
 * getters and as values in a text-keyed map. Creating the instance fills only the gx.* keys; the
 * gl.* keys appear once gatherGPUInfo has run. Gathering writes each member and its key together,
 * so a new capability needs both to keep the two views in step.
 */
#include "base/Configuration.h"

#include <new>

#include "base/Version.h"

namespace gx {

namespace {
Configuration* s_sharedConfiguration = nullptr;
}  // namespace

Configuration* Configuration::getInstance() {
  if (!s_sharedConfiguration) {
    // If this allocation fails the pointer stays null, so the caller gets null and the next call
    // tries again.
    s_sharedConfiguration = new (std::nothrow) Configuration();
    if (s_sharedConfiguration) s_sharedConfiguration->init();
  }
  return s_sharedConfiguration;
}

void Configuration::destroyInstance() {
  if (s_sharedConfiguration) {
    Configuration* c = s_sharedConfiguration;
    // Cleared before the release, so a getInstance call made while release runs builds a new
    // object instead of returning the outgoing one.
    s_sharedConfiguration = nullptr;
    c->release();
  }
}

Configuration::~Configuration() {}

void Configuration::init() {
  valueDict_["gx.version"] = Value(gxVersion());
  valueDict_["gx.compiled_with_profiler"] = Value(false);
  valueDict_["gx.compiled_with_gl_state_cache"] = Value(true);
  valueDict_["gx.build_type"] = Value("RELEASE");
}

bool Configuration::checkForGLExtension(const std::string& name) const {
  // An empty name is found at position 0 of any string, so before gathering it is the flag that
  // makes the answer false.
  return hasExtensions_ && glExtensions_.find(name) != std::string::npos;
}

void Configuration::gatherGPUInfo(const GPUFacts& facts) {
  valueDict_["gl.vendor"] = Value(facts.vendor);
  valueDict_["gl.renderer"] = Value(facts.renderer);
  valueDict_["gl.version"] = Value(facts.version);

  // The flag and the string must be set before the checkForGLExtension calls below, which read
  // them; otherwise a second gathering would test the previous driver's list.
  hasExtensions_ = facts.hasExtensions;
  glExtensions_ = facts.hasExtensions ? facts.extensions : std::string();

  maxTextureSize_ = facts.maxTextureSize;
  valueDict_["gl.max_texture_size"] = Value(maxTextureSize_);
  maxTextureUnits_ = facts.maxTextureUnits;
  valueDict_["gl.max_texture_units"] = Value(maxTextureUnits_);
  maxSamplesAllowed_ = facts.maxSamples;
  valueDict_["gl.max_samples_allowed"] = Value(maxSamplesAllowed_);

  // The ETC1 and S3TC keys report what the driver lists, so they can be true while supportsETC()
  // and supportsS3TC() return false.
  supportsETC1_ = checkForGLExtension("GL_OES_compressed_ETC1_RGB8_texture");
  valueDict_["gl.supports_ETC1"] = Value(supportsETC1_);
  supportsS3TC_ = checkForGLExtension("GL_EXT_texture_compression_s3tc");
  valueDict_["gl.supports_S3TC"] = Value(supportsS3TC_);
  supportsATITC_ = checkForGLExtension("GL_AMD_compressed_ATC_texture");
  valueDict_["gl.supports_ATITC"] = Value(supportsATITC_);
  supportsPVRTC_ = checkForGLExtension("GL_IMG_texture_compression_pvrtc");
  valueDict_["gl.supports_PVRTC"] = Value(supportsPVRTC_);

  // Set without consulting the facts; until gathering, the getter returns false and the key is
  // absent.
  supportsNPOT_ = true;
  valueDict_["gl.supports_NPOT"] = Value(true);

  supportsBGRA8888_ = checkForGLExtension("GL_IMG_texture_format_BGRA8888");
  valueDict_["gl.supports_BGRA8888"] = Value(supportsBGRA8888_);
  supportsDiscardFramebuffer_ = checkForGLExtension("GL_EXT_discard_framebuffer");
  valueDict_["gl.supports_discard_framebuffer"] = Value(supportsDiscardFramebuffer_);

  supportsShareableVAO_ = facts.shareableVertexArrays;
  valueDict_["gl.supports_vertex_array_object"] = Value(supportsShareableVAO_);

  supportsOESMapBuffer_ = checkForGLExtension("GL_OES_mapbuffer");
  valueDict_["gl.supports_OES_map_buffer"] = Value(supportsOESMapBuffer_);
  supportsOESDepth24_ = checkForGLExtension("GL_OES_depth24");
  valueDict_["gl.supports_OES_depth24"] = Value(supportsOESDepth24_);
  supportsOESPackedDepthStencil_ = checkForGLExtension("GL_OES_packed_depth_stencil");
  valueDict_["gl.supports_OES_packed_depth_stencil"] = Value(supportsOESPackedDepthStencil_);
}

void Configuration::gatherGPUInfo() { gatherGPUInfo(readGPUFacts()); }

Value Configuration::getValue(const std::string& key, const Value& defaultValue) const {
  // A key stored as false is still found, so defaultValue does not replace it.
  auto it = valueDict_.find(key);
  return it != valueDict_.end() ? it->second : defaultValue;
}

std::string Configuration::getInfo() const { return Value(valueDict_).getDescription(); }

}  // namespace gx
