#pragma once
// The one shared dictionary of animations by name, filled by code or from
// animation description files (layouts 1 and 2) that name the sprite sheets to
// load first.
#include <string>
#include <unordered_map>

#include "base/Ref.h"
#include "base/Value.h"

namespace gx {

class Animation;

class AnimationCache : public Ref {
 public:
  static AnimationCache* getInstance();
  static void destroyInstance();

  // A cache of its own (scripts' "new"), apart from the shared one.
  AnimationCache() = default;
  bool init() { return true; }
  void addAnimation(Animation* animation, const std::string& name);
  void removeAnimation(const std::string& name);
  Animation* getAnimation(const std::string& name) const;
  void addAnimationsWithFile(const std::string& plist);
  void addAnimationsWithDictionary(const ValueMap& dictionary, const std::string& plist);

 private:
  ~AnimationCache() override;

  void parseVersion1(const ValueMap& animations);
  void parseVersion2(const ValueMap& animations);

  std::unordered_map<std::string, Animation*> animations_;
};

}  // namespace gx
