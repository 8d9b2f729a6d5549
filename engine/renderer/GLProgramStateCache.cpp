/*
 * Shares one state object per program: the first request builds it, later ones get the same
 * pointer, and destroying the cache releases them.
 */
#include <new>

#include "base/EngineHooks.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramState.h"

namespace gx {

namespace {
GLProgramStateCache* instance = nullptr;
}

GLProgramStateCache* GLProgramStateCache::getInstance() {
  if (!instance) {
    instance = new (std::nothrow) GLProgramStateCache();
    // A director reset tears the cache down; the next getInstance builds it again.
    if (instance) setEngineHook(EngineHook::DestroyProgramStateCache, &GLProgramStateCache::destroyInstance);
  }
  return instance;
}

void GLProgramStateCache::destroyInstance() {
  delete instance;
  instance = nullptr;
}

GLProgramStateCache::GLProgramStateCache() { glProgramStates_.max_load_factor(1.0f); }

GLProgramStateCache::~GLProgramStateCache() {
  for (auto& entry : glProgramStates_) entry.second->release();
}

GLProgramState* GLProgramStateCache::getGLProgramState(GLProgram* program) {
  if (!program) return nullptr;
  auto it = glProgramStates_.find(program);
  if (it != glProgramStates_.end()) return it->second;
  auto* state = new (std::nothrow) GLProgramState();
  if (!state) return nullptr;
  // A state that fails init is released and never stored, so a later request for the same program
  // tries afresh.
  if (!state->init(program)) {
    state->release();
    return nullptr;
  }
  // The map keeps the reference that came with new, and the destructor gives it up; the caller
  // gets none of its own.
  glProgramStates_[program] = state;
  return state;
}

}  // namespace gx
