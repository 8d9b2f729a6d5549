#pragma once
// The effect constants and the archetype store. Effect and particle files spell
// their enumerations with the values of named constants kept in one shared file.
#include <string>

namespace gx::fx {

class ParticleArchetype;

class FxEffect {
 public:
  // Parses "EffectSystem/Common/EffectDunConst.json" unless already parsed; a
  // failed load is tried again at the next call.
  static void loadConstants();
  // The string value of a constant; "" when not loaded, absent or not a string.
  static std::string getConstantString(const std::string& name);

  // The shared particle description of a path (one store per `checkFiles` value);
  // null when it fails, and a failure is parsed again at the next request.
  static const ParticleArchetype* getParticleArchetype(const std::string& path, bool checkFiles);

  // Empties every store and unloads the constants (tests and shutdown).
  static void purgeArchetypes();
};

}  // namespace gx::fx
