/*
 * Holds the emitter's settings, the particle arrays and the state of a run. Initialisation
 * allocates the arrays and restores a few defaults, after which setters or a description fill in
 * the rest; entering the scene schedules update() and lists the system, and leaving it undoes
 * both. Capacity is tracked twice, as the requested total and as the entries that exist, and code
 * that indexes the arrays must respect the smaller. Texture and blend function are linked:
 * changing one through its setter may adjust the other's companion state, so the order of
 * assignments matters.
 */
#pragma once
// The engine's 2D particle emitter: emits particles at a rate, moves them under
// gravity with radial and tangential acceleration or on a circle of changing
// radius, and fades their colour, size and spin over their lives. This base
// simulates only; drawable systems derive from it. Configured in code or from a
// property-list dictionary (ParticleSystemConfig.cpp).
#include <cstdint>
#include <string>

#include "actions/particles/ParticleData.h"
#include "actions/particles/PlayableProtocol.h"
#include "base/Color.h"
#include "base/Value.h"
#include "base/Vec2.h"
#include "base/Vector.h"
#include "renderer/TextureProtocol.h"
#include "scene/Node.h"

namespace gx {

class ParticleBatchNode;
class Texture2D;

class ParticleSystem : public Node, public TextureProtocol, public PlayableProtocol {
 public:
  // In a description "emitterType" 0 selects GRAVITY and 1 selects RADIUS; another number makes
  // loading fail.
  enum class Mode { GRAVITY = 0, RADIUS = 1 };
  enum class PositionType { FREE = 0, RELATIVE = 1, GROUPED = 2 };
  // Durations and end sizes/radii use -1 for "forever" / "same as the start".
  static constexpr float DURATION_INFINITY = -1;
  static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1;
  static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1;

  // Autoreleased; null when initialisation fails.
  static ParticleSystem* create(const std::string& plistFile);
  // Gives a system with capacity but no behaviour yet: life and emission rate are still 0 and must
  // be set by the caller.
  static ParticleSystem* createWithTotalParticles(int numberOfParticles);
  // Every system that is in the running scene, each held once.
  static Vector<ParticleSystem*>& getAllParticleSystems();
  // The largest capacity a description ("maxParticles") may ask for; larger ones
  // are refused. A setting: kMaxParticlesFromFile unless changed.
  static constexpr int kMaxParticlesFromFile = 100000;
  // Shared by all systems and atomic, and consulted at each load, so a change affects later loads
  // only. The bound itself is allowed: with 100000, a description asking for 100000 passes and
  // 100001 is refused.
  static void setMaxParticlesFromFile(int count);
  static int getMaxParticlesFromFile();

  // Leaves capacity at 0 with no arrays set up; one of the init functions must succeed before use.
  ParticleSystem();
  ~ParticleSystem() override;

  bool init() override;
  // Virtual so that init() and description loading both run a derived class's own initialisation.
  virtual bool initWithTotalParticles(int numberOfParticles);
  // The texture folder comes from the name as passed, not from the resolved path: "fx/fire.plist"
  // gives "fx/", and "fire.plist" gives an empty folder. An unreadable description is logged and
  // then processed as an empty dictionary.
  bool initWithFile(const std::string& plistFile);
  bool initWithDictionary(ValueMap& dictionary);
  // Sets up the capacity first, because that step resets the blend and mode read afterwards. A
  // later failure, such as an unknown emitter type, leaves the fields already read in place, so
  // discard the object. Under a batch node the texture and "yCoordFlipped" are not read.
  bool initWithDictionary(ValueMap& dictionary, const std::string& dirname);

  // Adds `count` particles now (counts below 1 add nothing; nothing while paused).
  void addParticles(int count);
  // A system with capacity 0 counts as full, since 0 equals 0.
  bool isFull() const { return particleCount_ == totalParticles_; }
  void stopSystem();
  void resetSystem();
  void start() override { resetSystem(); }
  void stop() override { stopSystem(); }

  // Empty here because the base does not draw; a drawing subclass overrides it.
  virtual void updateParticleQuads() {}
  virtual void postStep() {}
  // Runs a full update with a time step of zero, so an override of update() is used as well.
  virtual void updateWithNoTime() { update(0); }
  void update(float dt) override;
  void onEnter() override;
  void onExit() override;

  void setScaleX(float scaleX) override { Node::setScaleX(scaleX); }
  void setScaleY(float scaleY) override { Node::setScaleY(scaleY); }
  // Declaring this overload hides Node's others of the same name; the using-declaration below
  // makes them visible again.
  void setScale(float scale) override { Node::setScale(scale); }
  using Node::setScale;
  void setRotation(float rotation) override { Node::setRotation(rotation); }
  // Lasts only until the next refreshBlendFunc() with a texture set, which recomputes the flag.
  // Set it after the texture and blend function.
  void setOpacityModifyRGB(bool value) override { opacityModifyRGB_ = value; }
  bool isOpacityModifyRGB() const override { return opacityModifyRGB_; }

  virtual bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
  virtual void setAutoRemoveOnFinish(bool value) { autoRemoveOnFinish_ = value; }
  // The resolved full path, empty unless the system was loaded with initWithFile().
  const std::string& getResourceFile() const { return plistFile_; }

  // Gravity mode.
  virtual const Vec2& getGravity() const { return gravity_; }
  // The setters for either mode do not check emitterMode_, so values can be stored before the mode
  // is chosen.
  virtual void setGravity(const Vec2& g) { gravity_ = g; }
  virtual float getSpeed() const { return speed_; }
  virtual void setSpeed(float v) { speed_ = v; }
  virtual float getSpeedVar() const { return speedVar_; }
  virtual void setSpeedVar(float v) { speedVar_ = v; }
  virtual float getTangentialAccel() const { return tangentialAccel_; }
  virtual void setTangentialAccel(float v) { tangentialAccel_ = v; }
  virtual float getTangentialAccelVar() const { return tangentialAccelVar_; }
  virtual void setTangentialAccelVar(float v) { tangentialAccelVar_ = v; }
  virtual float getRadialAccel() const { return radialAccel_; }
  virtual void setRadialAccel(float v) { radialAccel_ = v; }
  virtual float getRadialAccelVar() const { return radialAccelVar_; }
  virtual void setRadialAccelVar(float v) { radialAccelVar_ = v; }
  virtual bool getRotationIsDir() const { return rotationIsDir_; }
  virtual void setRotationIsDir(bool v) { rotationIsDir_ = v; }
  // Radius mode.
  virtual float getStartRadius() const { return startRadius_; }
  // Descriptions call this "maxRadius" and the end radius "minRadius", but nothing here requires
  // the start to be the larger.
  virtual void setStartRadius(float v) { startRadius_ = v; }
  virtual float getStartRadiusVar() const { return startRadiusVar_; }
  virtual void setStartRadiusVar(float v) { startRadiusVar_ = v; }
  virtual float getEndRadius() const { return endRadius_; }
  virtual void setEndRadius(float v) { endRadius_ = v; }
  virtual float getEndRadiusVar() const { return endRadiusVar_; }
  virtual void setEndRadiusVar(float v) { endRadiusVar_ = v; }
  virtual float getRotatePerSecond() const { return rotatePerSecond_; }
  virtual void setRotatePerSecond(float v) { rotatePerSecond_ = v; }
  virtual float getRotatePerSecondVar() const { return rotatePerSecondVar_; }
  virtual void setRotatePerSecondVar(float v) { rotatePerSecondVar_ = v; }

  virtual bool isActive() const { return isActive_; }
  virtual bool isBlendAdditive() const;
  virtual void setBlendAdditive(bool value);
  virtual ParticleBatchNode* getBatchNode() const { return batchNode_; }
  virtual void setBatchNode(ParticleBatchNode* batchNode);
  int getAtlasIndex() const { return atlasIndex_; }
  void setAtlasIndex(int index) { atlasIndex_ = index; }
  int getParticleCount() const { return particleCount_; }
  float getDuration() const { return duration_; }
  void setDuration(float v) { duration_ = v; }
  const Vec2& getSourcePosition() const { return sourcePosition_; }
  void setSourcePosition(const Vec2& v) { sourcePosition_ = v; }
  const Vec2& getPosVar() const { return posVar_; }
  void setPosVar(const Vec2& v) { posVar_ = v; }
  float getLife() const { return life_; }
  void setLife(float v) { life_ = v; }
  float getLifeVar() const { return lifeVar_; }
  void setLifeVar(float v) { lifeVar_ = v; }
  float getAngle() const { return angle_; }
  void setAngle(float v) { angle_ = v; }
  float getAngleVar() const { return angleVar_; }
  void setAngleVar(float v) { angleVar_ = v; }
  Mode getEmitterMode() const { return emitterMode_; }
  void setEmitterMode(Mode mode) { emitterMode_ = mode; }
  float getStartSize() const { return startSize_; }
  void setStartSize(float v) { startSize_ = v; }
  float getStartSizeVar() const { return startSizeVar_; }
  void setStartSizeVar(float v) { startSizeVar_ = v; }
  float getEndSize() const { return endSize_; }
  void setEndSize(float v) { endSize_ = v; }
  float getEndSizeVar() const { return endSizeVar_; }
  void setEndSizeVar(float v) { endSizeVar_ = v; }
  const Color4F& getStartColor() const { return startColor_; }
  void setStartColor(const Color4F& c) { startColor_ = c; }
  const Color4F& getStartColorVar() const { return startColorVar_; }
  void setStartColorVar(const Color4F& c) { startColorVar_ = c; }
  const Color4F& getEndColor() const { return endColor_; }
  void setEndColor(const Color4F& c) { endColor_ = c; }
  const Color4F& getEndColorVar() const { return endColorVar_; }
  void setEndColorVar(const Color4F& c) { endColorVar_ = c; }
  float getStartSpin() const { return startSpin_; }
  void setStartSpin(float v) { startSpin_ = v; }
  float getStartSpinVar() const { return startSpinVar_; }
  void setStartSpinVar(float v) { startSpinVar_ = v; }
  float getEndSpin() const { return endSpin_; }
  void setEndSpin(float v) { endSpin_ = v; }
  float getEndSpinVar() const { return endSpinVar_; }
  void setEndSpinVar(float v) { endSpinVar_ = v; }
  float getEmissionRate() const { return emissionRate_; }
  // Independent of life and capacity once set: changing either later does not recompute the rate.
  void setEmissionRate(float v) { emissionRate_ = v; }
  virtual int getTotalParticles() const { return totalParticles_; }
  // Stores the capacity only; emission never goes past the allocated particles.
  virtual void setTotalParticles(int total) { totalParticles_ = total; }
  PositionType getPositionType() const { return positionType_; }
  void setPositionType(PositionType type) { positionType_ = type; }
  virtual bool isPaused() const { return paused_; }
  // Separate from isActive_. Neither resetSystem() nor initWithTotalParticles() clears the flag,
  // so a paused system stays paused through both.
  virtual void pauseEmissions() { paused_ = true; }
  virtual void resumeEmissions() { paused_ = false; }
  bool isSourcePositionCompatible() const { return sourcePositionCompatible_; }
  // Loading a description reads this flag, so set it beforehand to affect where the source
  // position goes.
  void setSourcePositionCompatible(bool v) { sourcePositionCompatible_ = v; }
  int getYCoordFlipped() const { return yCoordFlipped_; }

  Texture2D* getTexture() const override { return texture_; }
  void setTexture(Texture2D* texture) override;
  void setBlendFunc(const BlendFunc& blendFunc) override;
  // May differ from the value last set, since refreshBlendFunc() can replace the premultiplied
  // blend with the non-premultiplied one.
  const BlendFunc& getBlendFunc() const override { return blendFunc_; }

  // Read-only view of the particle state (tests, drawing subclasses).
  const ParticleData& getParticleData() const { return particleData_; }

 protected:
  virtual void refreshBlendFunc();
  // The emission step's own batch: a negative count drops that many particles
  // from the end (a lowered capacity), never below none.
  void emitParticles(int count);
  // The capacity emission may use: the total, but never past the arrays.
  int emissionCapacity();
  // Tries the named file first, then the embedded image. A name with its own folder is moved to
  // the description's: "img/a.png" with dirname "fx/" is looked up as "a.png" in "fx/". Finding no
  // texture at all still returns true; false means embedded data was present but could not be
  // decoded.
  bool readTextureFromDictionary(ValueMap& dictionary, const std::string& dirname);

  bool autoRemoveOnFinish_ = false;
  // Also prefixes the cache key of an embedded texture, which keeps equal texture names from
  // different description files apart.
  std::string plistFile_;
  float elapsed_ = 0;
  Vec2 gravity_;
  float speed_ = 0, speedVar_ = 0;
  float tangentialAccel_ = 0, tangentialAccelVar_ = 0;
  float radialAccel_ = 0, radialAccelVar_ = 0;
  bool rotationIsDir_ = false;
  float startRadius_ = 0, startRadiusVar_ = 0;
  float endRadius_ = 0, endRadiusVar_ = 0;
  float rotatePerSecond_ = 0, rotatePerSecondVar_ = 0;
  // The living particles occupy the first particleCount_ entries.
  ParticleData particleData_;
  std::string configName_;
  float emitCounter_ = 0;
  // As a plain pointer it dangles if the batch node is destroyed first; detach with
  // setBatchNode(nullptr) before that.
  ParticleBatchNode* batchNode_ = nullptr;  // not retained
  // One index for the whole system, unlike particleData_.atlasIndex, which has an entry per
  // particle.
  int atlasIndex_ = 0;
  // Written only after a successful allocation. After initialising with 200 and calling
  // setTotalParticles(500), this is still 200 while totalParticles_ is 500.
  int allocatedParticles_ = 0;
  bool isActive_ = true;
  int particleCount_ = 0;
  float duration_ = 0;
  Vec2 sourcePosition_;
  Vec2 posVar_;
  float life_ = 0, lifeVar_ = 0;
  float angle_ = 0, angleVar_ = 0;
  Mode emitterMode_ = Mode::GRAVITY;
  float startSize_ = 0, startSizeVar_ = 0, endSize_ = 0, endSizeVar_ = 0;
  Color4F startColor_, startColorVar_, endColor_, endColorVar_;
  float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
  // Particles per second. A description gives capacity divided by life: 200 particles living 4
  // seconds make 50.
  float emissionRate_ = 0;
  int totalParticles_ = 0;
  // Owns one reference, taken in setTexture() and given back in the destructor, so a direct
  // assignment would upset the count.
  Texture2D* texture_ = nullptr;
  // A description writes this field directly before its texture is read; setTexture() then fits
  // the pair together.
  BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
  bool opacityModifyRGB_ = false;
  int yCoordFlipped_ = 1;
  PositionType positionType_ = PositionType::FREE;
  bool paused_ = false;
  // When true, a description's source position moves the node itself; when false it goes into
  // sourcePosition_ and the node stays put.
  bool sourcePositionCompatible_ = true;
  bool overCapacityLogged_ = false;
};

}  // namespace gx
