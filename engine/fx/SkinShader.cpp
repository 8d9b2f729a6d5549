/*
 * Finds a GL program by a text key and builds it only when the engine's program cache has none.
 * Each getter turns its feature values into a key and returns the shared state on a hit; on a miss
 * it assembles GLSL and lets skinShaderProgram compile, cache and wrap it. Key and sources must
 * follow the same values: a feature that changed the text but not the key would return the wrong
 * program.
 */
#include "fx/SkinShader.h"

#include <cstdio>

#include "fx/SkinShaderSources.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"

namespace gx {

namespace {

// A failed build returns null and caches nothing, so callers must expect null and the next request
// tries to compile again.
GLProgramState* skinShaderProgram(const std::string& key, const std::string& vertex, const std::string& fragment) {
  GLProgramCache* cache = GLProgramCache::getInstance();
  if (GLProgram* program = cache->getGLProgram(key)) return GLProgramState::getOrCreateWithGLProgram(program);
  GLProgram* program = GLProgram::createWithByteArrays(vertex.c_str(), fragment.c_str());
  if (!program) return nullptr;
  cache->addGLProgram(program, key);
  return GLProgramState::getOrCreateWithGLProgram(program);
}

bool skinShaderHas(int64_t bits, int64_t bit) { return (bits & bit) != 0; }

}  // namespace

std::string SkinShader::programKey(int64_t bits) {
  // The longest result takes 32 bytes: 11 of prefix, 20 for the lowest int64 and the terminator.
  char key[64];
  std::snprintf(key, sizeof key, "skin_cross_%lld", static_cast<long long>(bits));
  return key;
}

// Example: kSkinned | kAlpha | kFlow | kFlowMask is 1 + 4 + 8 + 16 = 29. The fragment source
// starts with USE_ALPHA, USE_FLOW and USE_FLOW_MASK, and the vertex source is the skinned one
// without a define.
void SkinShader::programSources(int64_t bits, std::string& vertex, std::string& fragment) {
  std::string defines;
  if (skinShaderHas(bits, kAlpha)) defines += "#define USE_ALPHA\n";
  if (skinShaderHas(bits, kWhite)) defines += "#define USE_WRITE\n";
  // Mask and light bits count only with their own flow bit, and the second flow only with the
  // first, just as the fragment source nests its blocks.
  if (skinShaderHas(bits, kFlow)) {
    defines += "#define USE_FLOW\n";
    if (skinShaderHas(bits, kFlowMask)) defines += "#define USE_FLOW_MASK\n";
    if (skinShaderHas(bits, kFlowLight)) defines += "#define USE_FLOW_LIGHT\n";
    if (skinShaderHas(bits, kFlow2)) {
      defines += "#define USE_FLOW2\n";
      if (skinShaderHas(bits, kFlowMask2)) defines += "#define USE_FLOW_MASK2\n";
      if (skinShaderHas(bits, kFlowLight2)) defines += "#define USE_FLOW_LIGHT2\n";
    }
  }
  if (skinShaderHas(bits, kTwoTextureAlpha)) defines += "#define RGD\n";
  const bool specular = skinShaderHas(bits, kSpecular);
  if (specular) defines += "#define SPECULAR\n";
  fragment = defines + kSkinModelFragment;
  // SPECULAR must reach both stages, because the fragment shader reads the v_normal that the
  // vertex shader writes.
  vertex = std::string(specular ? "#define SPECULAR\n" : "") +
           (skinShaderHas(bits, kSkinned) ? kSkinModelVertexSkinned : kSkinModelVertex);
}

std::string SkinShader::shadowKey(int skinned, int alphaTest, int twoTextureAlpha, int clip) {
  char key[96];
  // Flags shrink to 0 or 1, so 1 and 2 share a program, like the truth tests in shadowSources.
  std::snprintf(key, sizeof key, "skin_shadow_cross_%d_%d_%d_%d", skinned ? 1 : 0, alphaTest ? 1 : 0,
                twoTextureAlpha ? 1 : 0, clip ? 1 : 0);
  return key;
}

void SkinShader::shadowSources(int skinned, int alphaTest, int twoTextureAlpha, int clip, std::string& vertex,
                               std::string& fragment) {
  vertex = skinned ? kSkinShadowVertexSkinned : kSkinShadowVertex;
  fragment = kSkinShadowFragment;
  // Each define goes in front, so the last added stands first.
  if (alphaTest) {
    vertex = "#define USE_ALPHA\n" + vertex;
    fragment = "#define USE_ALPHA\n" + fragment;
    if (twoTextureAlpha) fragment = "#define RGD\n" + fragment;
  }
  // RealY passes between the stages, so both need CLIP. With alpha test and two-texture alpha too,
  // the fragment source opens with CLIP, RGD, USE_ALPHA.
  if (clip) {
    vertex = "#define CLIP\n" + vertex;
    fragment = "#define CLIP\n" + fragment;
  }
}

std::string SkinShader::waterKey(int twoTextureAlpha) {
  return twoTextureAlpha ? "skin_water_cross_1" : "skin_water_cross_0";
}

void SkinShader::waterSources(int twoTextureAlpha, std::string& vertex, std::string& fragment) {
  // This is the unskinned vertex source without SPECULAR, so water uses neither bone palette nor
  // normals.
  vertex = kSkinModelVertex;
  fragment = std::string(twoTextureAlpha ? "#define RGD\n" : "") + kSkinWaterFragment;
}

void SkinShader::clipSources(std::string& vertex, std::string& fragment) {
  vertex = kSkinClipVertex;
  fragment = kSkinClipFragment;
}

GLProgramState* SkinShader::getProgram(int64_t bits) {
  const std::string key = programKey(bits);
  if (GLProgram* program = GLProgramCache::getInstance()->getGLProgram(key)) {
    return GLProgramState::getOrCreateWithGLProgram(program);
  }
  std::string vertex, fragment;
  programSources(bits, vertex, fragment);
  return skinShaderProgram(key, vertex, fragment);
}

GLProgramState* SkinShader::getProgramShadow(int skinned, int alphaTest, int twoTextureAlpha, int clip) {
  const std::string key = shadowKey(skinned, alphaTest, twoTextureAlpha, clip);
  if (GLProgram* program = GLProgramCache::getInstance()->getGLProgram(key)) {
    return GLProgramState::getOrCreateWithGLProgram(program);
  }
  std::string vertex, fragment;
  shadowSources(skinned, alphaTest, twoTextureAlpha, clip, vertex, fragment);
  return skinShaderProgram(key, vertex, fragment);
}

GLProgramState* SkinShader::getProgramWater(int twoTextureAlpha) {
  const std::string key = waterKey(twoTextureAlpha);
  if (GLProgram* program = GLProgramCache::getInstance()->getGLProgram(key)) {
    return GLProgramState::getOrCreateWithGLProgram(program);
  }
  std::string vertex, fragment;
  waterSources(twoTextureAlpha, vertex, fragment);
  return skinShaderProgram(key, vertex, fragment);
}

GLProgramState* SkinShader::getProgramClip() {
  static const std::string kKey = "skin_clip_0";
  if (GLProgram* program = GLProgramCache::getInstance()->getGLProgram(kKey)) {
    return GLProgramState::getOrCreateWithGLProgram(program);
  }
  std::string vertex, fragment;
  clipSources(vertex, fragment);
  return skinShaderProgram(kKey, vertex, fragment);
}

}  // namespace gx
