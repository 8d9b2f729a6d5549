#pragma once
// One named skeletal animation of a model file as curves per bone, shared
// process-wide through the animation cache.
#include <string>
#include <unordered_map>

#include "3d/AnimationCurve.h"
#include "base/Ref.h"

namespace gx {

struct Animation3DData;

class Animation3D : public Ref {
 public:
  // Curves of one bone; each may be null.
  struct Curve {
    AnimationCurve<3>* translateCurve = nullptr;
    AnimationCurve<4>* rotCurve = nullptr;
    AnimationCurve<3>* scaleCurve = nullptr;

    Curve() = default;
    Curve(const Curve&) = delete;
    Curve& operator=(const Curve&) = delete;
    ~Curve();
  };

  // The cached animation of (full path, name), loaded and cached on first use; null
  // when the file or the animation cannot be read.
  static Animation3D* create(const std::string& fileName, const std::string& animationName = "");

  // Scripts make empty animations with "new".
  Animation3D() = default;
  ~Animation3D() override;

  bool initWithFile(const std::string& fileName, const std::string& animationName);
  bool init(const Animation3DData& data);

  Curve* getBoneCurveByName(const std::string& name) const;
  float getDuration() const { return _duration; }
  const std::unordered_map<std::string, Curve*>& getBoneCurves() const { return _boneCurves; }

 private:
  Curve* curveFor(const std::string& name);

  std::unordered_map<std::string, Curve*> _boneCurves;  // owned
  float _duration = 0.0f;
};

// Animations by full path, "#" and animation name. Never emptied in play.
class Animation3DCache {
 public:
  static Animation3DCache* getInstance();
  // Tests rebuild the cache between cases.
  static void destroyInstance();

  Animation3D* getAnimation(const std::string& key) const;
  // Nothing happens when the key is present.
  void addAnimation(const std::string& key, Animation3D* animation);

 private:
  Animation3DCache() = default;
  ~Animation3DCache();

  std::unordered_map<std::string, Animation3D*> _animations;  // retained
};

}  // namespace gx
