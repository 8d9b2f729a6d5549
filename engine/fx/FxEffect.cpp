/*
 * Keeps the shared data behind effects: the constants document and the stores of parsed effect and
 * particle files. A lookup loads the constants if needed, searches the store chosen by
 * `checkFiles`, and parses and stores the file on a miss. The stores own the archetypes and hand
 * out plain pointers, which stay valid until purgeArchetypes() empties everything.
 */
#include "fx/FxEffect.h"

#include <map>
#include <memory>

#include <rapidjson/document.h>

#include "base/Log.h"
#include "fx/FxBatchRenderer.h"
#include "fx/FxDownloadChecker.h"
#include "fx/FxEffectArchetype.h"
#include "fx/FxParticleArchetype.h"
#include "fx/FxRandomTable.h"
#include "platform/FileUtils.h"

namespace gx::fx {

namespace {

struct FxEffectConstants {
  rapidjson::Document document;
  bool loaded = false;
};

FxEffectConstants& fxEffectConstants() {
  static FxEffectConstants constants;
  return constants;
}

using FxParticleStore = std::map<std::string, std::unique_ptr<ParticleArchetype>>;

// Two maps, so that a description parsed without file checks never answers a request that wants
// them.
FxParticleStore& fxParticleStore(bool checkFiles) {
  static FxParticleStore checked;
  static FxParticleStore unchecked;
  return checkFiles ? checked : unchecked;
}

using FxEffectStore = std::map<std::string, std::unique_ptr<EffectArchetype>>;

FxEffectStore& fxEffectStore(bool checkFiles) {
  static FxEffectStore verified;
  static FxEffectStore unverified;
  return checkFiles ? verified : unverified;
}

}  // namespace

void FxEffect::loadConstants() {
  FxEffectConstants& constants = fxEffectConstants();
  if (constants.loaded) return;
  const std::string text = FileUtils::getInstance()->getStringFromFile("EffectSystem/Common/EffectDunConst.json");
  // Parsed into a local first: a failed parse leaves the shared document as it was, and Swap hands
  // over the values without a copy.
  rapidjson::Document document;
  document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
  if (text.empty() || document.HasParseError() || !document.IsObject()) {
    log("JsonConst Parse json failed");
    return;
  }
  constants.document.Swap(document);
  constants.loaded = true;
}

std::string FxEffect::getConstantString(const std::string& name) {
  const FxEffectConstants& constants = fxEffectConstants();
  if (!constants.loaded) return std::string();
  // StringRef points at the characters of `name` without copying them, so the key is good for this
  // lookup only.
  const rapidjson::Value key(rapidjson::StringRef(name.data(), name.size()));
  auto member = constants.document.FindMember(key);
  if (member == constants.document.MemberEnd() || !member->value.IsString()) return std::string();
  return std::string(member->value.GetString(), member->value.GetStringLength());
}

const EffectArchetype* FxEffect::getArchetype(const std::string& path, bool checkFiles) {
  // Must come before parsing, which compares each layer's type string with the constants.
  loadConstants();
  FxEffectStore& store = fxEffectStore(checkFiles);
  auto found = store.find(path);
  if (found != store.end()) return found->second.get();
  std::unique_ptr<EffectArchetype> archetype = parseEffectFile(path, checkFiles);
  if (!archetype) {
    log("failed to parse %s", path.c_str());
    return nullptr;
  }
  // The map holds unique_ptrs, so the returned address does not change when other paths are added.
  return store.emplace(path, std::move(archetype)).first->second.get();
}

const ParticleArchetype* FxEffect::getParticleArchetype(const std::string& path, bool checkFiles) {
  loadConstants();
  FxParticleStore& store = fxParticleStore(checkFiles);
  auto found = store.find(path);
  if (found != store.end()) return found->second.get();
  std::unique_ptr<ParticleArchetype> archetype = ParticleArchetype::parseFile(path, checkFiles);
  if (!archetype) return nullptr;
  return store.emplace(path, std::move(archetype)).first->second.get();
}

void FxEffect::purgeArchetypes() {
  // Running checks go first, so no arrival can parse a file into the stores while they are being
  // emptied.
  DownloadChecker::purge();
  // Its GL name belongs to the context being torn down.
  QuadBatchBuffer::purgeSharedIndexBuffer();
  fxEffectStore(true).clear();
  fxEffectStore(false).clear();
  fxParticleStore(true).clear();
  fxParticleStore(false).clear();
  purgeRandomTables();
  FxEffectConstants& constants = fxEffectConstants();
  rapidjson::Document empty;
  constants.document.Swap(empty);
  constants.loaded = false;
}

}  // namespace gx::fx
