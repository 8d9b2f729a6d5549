// Reads the bytes as a property list (XML or binary), applies it to a particle
// system, texture step included, and runs 60 frames of the simulation.
// Run with a scratch corpus first and the committed seeds second, e.g.
//   fuzz_particle_plist $(mktemp -d) fuzz/corpus/fuzz_particle_plist
#include <cstddef>
#include <cstdint>

#include "FuzzHeadlessEngine.h"
#include "actions/particles/ParticleSystem.h"
#include "base/Value.h"
#include "platform/Plist.h"
#include "platform/ZipUtils.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // An empty bundle: relative texture names find nothing and get the placeholder.
  fuzzengine::startHeadlessEngine("fuzz_particle_plist");
  gx::ZipUtils::setInflateLimit(8u << 20);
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
  fuzzengine::finishInput();
  return 0;
}
