#pragma once
// The effect constants and the archetype store. Effect and particle files spell
// their enumerations with the values of named constants kept in one shared file.
#include <memory>
#include <string>

#include <rapidjson/fwd.h>

namespace gx::fx {

class EffectArchetype;
class ParticleArchetype;

class FxEffect {
 public:
  // Parses "EffectSystem/Common/EffectDunConst.json" unless already parsed; a
  // failed load is tried again at the next call.
  static void loadConstants();
  // The string value of a constant; "" when not loaded, absent or not a string.
  static std::string getConstantString(const std::string& name);

  // The shared effect of a path: one store for effects whose model files and particle
  // descriptions were checked, one for unchecked ones (only used to list files).
  // Null after "failed to parse %s"; failures are not cached.
  static const EffectArchetype* getArchetype(const std::string& path, bool checkFiles);
  // The shared particle description of a path (one store per `checkFiles` value);
  // null when it fails, and a failure is parsed again at the next request.
  static const ParticleArchetype* getParticleArchetype(const std::string& path, bool checkFiles);

  // Reads and parses an effect file; null when missing, not JSON, null or malformed.
  static std::unique_ptr<EffectArchetype> parseEffectFile(const std::string& path, bool checkFiles);
  static bool parseArchetype(EffectArchetype& archetype, const rapidjson::Value& document, bool checkFiles);

  // Empties every store and the random tables and unloads the constants (tests and
  // shutdown; no archetype may be in use).
  static void purgeArchetypes();
};

}  // namespace gx::fx
