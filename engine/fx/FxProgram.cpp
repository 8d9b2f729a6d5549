/*
 * Turns a set of feature bits into a GL program state. The bits give both the cache key and the
 * define lines placed before the shader bodies, so sources are assembled and compiled only when
 * the key is not in the program cache.
 */
#include "fx/FxProgram.h"

#include <cstdio>

#include "fx/FxProgramSources.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"

namespace gx::fx {

std::string programKey(int64_t bits) {
  char key[64];
  std::snprintf(key, sizeof key, "fx_cross_%lld", static_cast<long long>(bits));
  return key;
}

void programSources(int64_t bits, std::string& vertex, std::string& fragment) {
  vertex.clear();
  fragment.clear();
  auto both = [&](int64_t bit, const char* line) {
    if ((bits & bit) == 0) return;
    vertex += line;
    fragment += line;
  };
  both(kFxHorizonKill, "#define HORIZON_KILL\n");
  both(kFxVertexColor, "#define HAS_VERTEX_COLOR\n");
  // The colour varying must be declared in both stages, while only the vertex stage needs to know
  // that alpha replaces the colour. Setting kFxVertexColor too just repeats an identical define,
  // which GLSL accepts.
  if (bits & kFxVertexAlpha) {
    vertex += "#define HAS_VERTEX_COLOR\n#define HAS_VERTEX_ALPHA\n";
    fragment += "#define HAS_VERTEX_COLOR\n";
  }
  both(kFxNormal, "#define HAS_NORMAL\n");
  if (bits & kFxRim) fragment += "#define RIM\n";
  if (bits & kFxUVRepeat) fragment += "#define UV_REPEAT\n";
  if (bits & kFxUVExtend) vertex += "#define UV_EXTEND\n";
  both(kFxMask, "#define TEXTURE1_MASK\n");
  if (bits & kFxSeparateAlpha) fragment += "#define RGD\n";
  if (bits & kFxColorKill) fragment += "#define COLOR_KILL\n";
  // One vertex body is chosen, and the cylinder bit wins over the skinned one.
  if (bits & kFxCylinder) {
    vertex += kFxCylinderVertex;
  } else if (bits & kFxSkinned) {
    vertex += kFxSkinnedVertex;
  } else {
    vertex += kFxPlainVertex;
  }
  fragment += kFxFragment;
}

GLProgramState* getProgram(int64_t bits) {
  const std::string key = programKey(bits);
  GLProgramCache* cache = GLProgramCache::getInstance();
  if (GLProgram* program = cache->getGLProgram(key)) return GLProgramState::getOrCreateWithGLProgram(program);
  std::string vertex, fragment;
  programSources(bits, vertex, fragment);
  GLProgram* program = GLProgram::createWithByteArrays(vertex.c_str(), fragment.c_str());
  // A failed build is not cached, so the next call with these bits compiles again.
  if (!program) return nullptr;
  cache->addGLProgram(program, key);
  return GLProgramState::getOrCreateWithGLProgram(program);
}

}  // namespace gx::fx
