/*
 * Builds GL programs from the shader texts of shader_roles and keeps them in a map by name,
 * holding one reference to each. Creating the shared instance compiles the default table at once,
 * while effect programs join when checkEffectShaderExist first names them. Each build runs in the
 * same order: hand over the sources, link, then look up the uniforms. Reloads reset the existing
 * GLProgram objects and build them again in place, so pointers held elsewhere stay valid. One
 * reload covers the whole map, the other runs on an event and covers the lit types.
 */
#include "renderer/GLProgramCache.h"

#include <new>

#include "base/Director.h"
#include "base/EngineHooks.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "base/StringUtils.h"
#include "renderer/GLProgram.h"
#include "renderer/ShaderRoles.h"

namespace gx {

namespace {

GLProgramCache* instance = nullptr;
// Borrowed: a reference is taken only when a cache's init() picks it up, so it must stay alive
// until then.
EventDispatcher* configuredDispatcher = nullptr;

// Effect programs in lookup order: (effect type, variant).
const int kEffects[][2] = {{4, 0}, {4, 3}, {2, 0}, {2, 3}, {8, 0}, {8, 3}, {1, 0}, {1, 3}};

std::string effectProgramName(int type, int variant) {
  return StringUtils::format("effect_program_%d_%d", type, variant);
}

}  // namespace

GLProgramCache* GLProgramCache::getInstance() {
  if (!instance) {
    instance = new (std::nothrow) GLProgramCache();
    if (instance && !instance->init()) {
      instance->release();
      instance = nullptr;
    }
    // A director reset tears the cache down; the next getInstance builds it again.
    if (instance) setEngineHook(EngineHook::DestroyProgramCache, &GLProgramCache::destroyInstance);
  }
  return instance;
}

// Drops only the shared reference; a cache retained elsewhere lives on, while the next getInstance
// builds a new one.
void GLProgramCache::destroyInstance() {
  if (instance) instance->release();
  instance = nullptr;
}

void GLProgramCache::setEventDispatcher(EventDispatcher* dispatcher) {
  configuredDispatcher = dispatcher;
}

GLProgramCache::~GLProgramCache() {
  // The listener's callback captures this, so it has to leave the dispatcher before the cache is
  // gone, and before the dispatcher reference is given up.
  if (lightsListener_ && dispatcher_) dispatcher_->removeEventListener(lightsListener_);
  if (lightsListener_) lightsListener_->release();
  if (dispatcher_) dispatcher_->release();
  for (auto& entry : programs_) entry.second->release();
}

bool GLProgramCache::init() {
  loadDefaultGLPrograms();
  EventDispatcher* dispatcher = configuredDispatcher;
  // With neither a configured dispatcher nor a director, the cache still works but does not react
  // to the event.
  if (!dispatcher) {
    if (Director* director = Director::peekInstance()) dispatcher = director->getEventDispatcher();
  }
  if (dispatcher) {
    dispatcher_ = dispatcher;
    dispatcher_->retain();
    lightsListener_ = EventListenerCustom::create(
        "config_file_loaded", [this](EventCustom*) { reloadDefaultGLProgramsRelativeToLights(); });
    lightsListener_->retain();
    dispatcher_->addEventListenerWithFixedPriority(lightsListener_, -1);
  }
  return true;
}

const char* GLProgramCache::keyForType(int type) {
  const shader_roles::DefaultProgram* p = shader_roles::defaultProgram(type);
  return p ? p->key : nullptr;
}

void GLProgramCache::loadDefaultGLPrograms() {
  int count = 0;
  const shader_roles::DefaultProgram* table = shader_roles::defaultPrograms(&count);
  for (int i = 0; i < count; ++i) {
    auto* program = new (std::nothrow) GLProgram();
    if (!program) continue;
    loadDefaultGLProgram(program, table[i].type);
    // A key already present keeps its program. The release below gives up the creating reference,
    // so a program that was not added is dropped here.
    if (!programs_.count(table[i].key)) addGLProgram(program, table[i].key);
    program->release();
  }
  auto* program = new (std::nothrow) GLProgram();
  if (!program) return;
  loadAlphaTestUColorProgram(program);
  if (!programs_.count(ProgramKey::PositionTextureAlphaTestUColor))
    addGLProgram(program, ProgramKey::PositionTextureAlphaTestUColor);
  program->release();
}

void GLProgramCache::loadDefaultGLProgram(GLProgram* program, int type) {
  const shader_roles::DefaultProgram* p = shader_roles::defaultProgram(type);
  if (!p || !program) return;
  if (p->lights) {
    // Light settings are compiled in as text ahead of both sources, so changing them takes a
    // rebuild. The joined strings may be local because GLProgram keeps its own copies.
    const std::string defines = shader_roles::lightDefines(p->lights == 2);
    const std::string vertex = defines + *p->vertex;
    const std::string fragment = defines + *p->fragment;
    program->initWithByteArrays(vertex.c_str(), fragment.c_str());
  } else {
    program->initWithByteArrays(*p->vertex, *p->fragment);
  }
  // GL applies attribute bindings at link time, so this must come before link().
  if (type == 10) program->bindAttribLocation("aVertex", 0);
  program->link();
  program->updateUniforms();
}

void GLProgramCache::loadAlphaTestUColorProgram(GLProgram* program) {
  program->initWithByteArrays(shader_roles::alphaTestUColorVertex(),
                              shader_roles::alphaTestUColorFragment());
  program->link();
  program->updateUniforms();
}

bool GLProgramCache::loadEffectProgram(GLProgram* program, const std::string& name) {
  // Names are matched by formatting each known pair: "effect_program_4_3" is type 4, variant 3,
  // and compiles with AT3, while variant 0 gets AT0. An unknown name returns false with the
  // program untouched.
  for (const auto& effect : kEffects) {
    if (name != effectProgramName(effect[0], effect[1])) continue;
    program->initWithByteArrays(shader_roles::effectVertex(),
                                shader_roles::effectFragment(effect[0]), "",
                                effect[1] == 3 ? "AT3" : "AT0");
    program->link();
    program->updateUniforms();
    return true;
  }
  return false;
}

void GLProgramCache::reloadDefaultGLPrograms() {
  // Every stored program holds GL names of the old context: rebuild them all,
  // the separate-alpha effect variants and programs added by key included.
  for (auto& [key, program] : programs_) {
    int count = 0;
    const shader_roles::DefaultProgram* table = shader_roles::defaultPrograms(&count);
    const shader_roles::DefaultProgram* builtIn = nullptr;
    for (int i = 0; i < count && !builtIn; ++i)
      if (key == table[i].key) builtIn = &table[i];
    // Reset comes first so that the build starts without the old GL names. The key then picks the
    // texts: a program the game stored under a built-in key gets the built-in sources, and only
    // keys matching nothing fall back to the program's own last texts.
    program->reset();
    if (builtIn) {
      loadDefaultGLProgram(program, builtIn->type);
    } else if (key == ProgramKey::PositionTextureAlphaTestUColor) {
      loadAlphaTestUColorProgram(program);
    } else if (!loadEffectProgram(program, key)) {
      program->rebuild();
    }
  }
}

void GLProgramCache::reloadDefaultGLProgramsRelativeToLights() {
  // Types missing from the map are skipped, not created.
  for (int type = 20; type <= 24; ++type) {
    GLProgram* program = getGLProgram(keyForType(type));
    if (!program) continue;
    program->reset();
    loadDefaultGLProgram(program, type);
  }
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key) const {
  auto it = programs_.find(key);
  return it == programs_.end() ? nullptr : it->second;
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key) {
  auto it = programs_.find(key);
  if (it != programs_.end()) {
    // Adding the same program again must not retain it twice, since the destructor releases each
    // entry once.
    if (it->second == program) return;
    GLProgram* old = it->second;
    programs_.erase(it);
    old->release();
  }
  // A null program therefore just removes the key.
  if (!program) return;
  program->retain();
  programs_[key] = program;
}

void GLProgramCache::checkEffectShaderExist(const std::string& name) {
  if (programs_.count(name)) return;
  auto* program = new (std::nothrow) GLProgram();
  if (!program) return;
  // No retain here: the reference from new passes to the map. Names that are not effects store
  // nothing, and the new program is released.
  if (loadEffectProgram(program, name)) programs_[name] = program;  // the cache's only reference
  else program->release();
}

// Sources are read through the table at each build, so programs already linked keep their old
// texts until a reload.
void GLProgramCache::setPrecisionHeightShader() { shader_roles::usePreciseFragmentTexts(); }

}  // namespace gx
