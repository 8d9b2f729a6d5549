// Reads the bytes as a property list (XML or binary), applies it to a particle
// system, texture step included, and runs 60 frames of the simulation.
// Run with a scratch corpus first and the committed seeds second, e.g.
//   fuzz_particle_plist /tmp/particle-corpus fuzz/corpus/particle_plist
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "actions/particles/ParticleSystem.h"
#include "base/AutoreleasePool.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "base/Value.h"
#include "platform/FileUtils.h"
#include "platform/Plist.h"
#include "platform/ZipUtils.h"
#include "platform/host/FileUtilsLinux.h"
#include "renderer/GLApi.h"
#include "renderer/GLStateCache.h"
#include "renderer/RenderState.h"
#include "renderer/TextureCache.h"
#include "support/HeadlessGL.h"

namespace {

gx::test::HeadlessGL* g_particleContext = nullptr;
std::string g_particleBundle;

void removeParticleBundle() {
  std::error_code ignored;
  if (!g_particleBundle.empty()) std::filesystem::remove_all(g_particleBundle, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_particleContext = new gx::test::HeadlessGL(16, 16);
  if (!g_particleContext->ok()) {
    std::fprintf(stderr, "fuzz_particle_plist: no headless GL: %s\n", g_particleContext->error().c_str());
    std::exit(1);
  }
  gx::gl::setApi(nullptr);
  gx::GL::invalidateStateCache();
  gx::RenderState::initialize();
  gx::Configuration::GPUFacts facts;
  facts.maxTextureSize = 1024;
  gx::Configuration::getInstance()->gatherGPUInfo(facts);
  gx::ZipUtils::setInflateLimit(8u << 20);
  // An empty bundle: relative texture names find nothing and get the placeholder.
  char folder[] = "/tmp/fuzz-particle-XXXXXX";
  if (!mkdtemp(folder)) std::exit(1);
  g_particleBundle = folder;
  std::atexit(removeParticleBundle);
  gx::FileUtilsLinux::setDefaultBundle(g_particleBundle, "com.tolvik.fuzz");
  if (!gx::Director::getInstance()->getTextureCache()) {
    std::fprintf(stderr, "fuzz_particle_plist: no texture cache\n");
    std::exit(1);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gx::Value root;
  if (!gx::plist::parse(data, size, root) || root.getType() != gx::Value::Type::MAP) return 0;
  // Every capacity reaches the reader: it refuses those above its bound itself.
  gx::ValueMap& dictionary = root.asValueMap();
  auto* system = new gx::ParticleSystem();
  if (system->initWithDictionary(dictionary, "")) {
    for (int frame = 0; frame < 60; ++frame) system->update(1.0f / 60);
    system->addParticles(7);
    system->update(1.0f / 60);
  }
  system->release();
  gx::PoolManager::getInstance()->getCurrentPool()->clear();
  gx::Director::getInstance()->getTextureCache()->removeUnusedTextures();
  return 0;
}
