// The preset values of the eleven ready-made particle effects and their shared
// built-in texture.
#include "actions/particles/ParticlePresets.h"

#include <new>

#include "actions/particles/FirePngData.h"
#include "base/Director.h"
#include "renderer/Image.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace gx {

namespace {

// Builds ready-made emitters from constant tables, one table per effect. A create call goes
// through makeParticlePreset, which allocates the object and runs its initWithTotalParticles; that
// sets up the base system first and then lets applyParticlePreset write the table's values over
// it. The particle count serves both the base setup and, for most effects, the emission rate. The
// effects share one texture, decoded on first use and afterwards found in the texture cache under
// the key below.
constexpr const char* kFirePngKey = "/__firePngData";

// One preset's fixed values. Positions are a fraction of the window plus points;
// a rate divisor of 0 means the fixed rate.
struct ParticlePresetValues {
  // The tables below fill these members by position, so adding, removing or reordering one means
  // changing all the tables.
  float duration;
  Vec2 gravity;
  float speed, speedVar, angle, angleVar, radialAccel, radialAccelVar;
  // When false, the two values below are ignored and the system keeps what its base initialisation
  // set. hasPosVar works the same way for the position variance.
  bool hasTangential;
  float tangentialAccel, tangentialAccelVar;
  float life, lifeVar;
  float rateDivisor, fixedRate;
  float posW, posX, posH, posY;
  bool hasPosVar;
  // Only the horizontal variance can scale with the window; the vertical one is in points alone.
  float posVarW, posVarX, posVarY;
  float startSize, startSizeVar;
  Color4F startColor, startColorVar, endColor, endColorVar;
  bool additive;
  bool additiveFirst;  // set before everything else and not again
};

// These colours must stay above the tables that copy them, because objects in one source file are
// initialised in order of definition.
const Color4F kPresetNone(0, 0, 0, 0);
const Color4F kPresetBlack(0, 0, 0, 1);
const Color4F kPresetFireColor(0.76f, 0.25f, 0.12f, 1);
const Color4F kPresetGrey(0.5f, 0.5f, 0.5f, 1);
const Color4F kPresetGreyVar(0.5f, 0.5f, 0.5f, 0);

// duration, gravity, speed, angle, radial, tangential, life, rate, position, variance, size, colours, additive
const ParticlePresetValues kPresetFire = {-1, {0, 0}, 60, 20, 90, 10, 0, 0, false, 0, 0, 3, 0.25f, 3, 0,
                                          0.5f, 0, 0, 60, true, 0, 40, 20, 54, 10,
                                          kPresetFireColor, kPresetNone, kPresetBlack, kPresetNone, true, false};
// Launches at 180 along positive y and is pulled back by 90 per second, so a typical particle
// peaks after 2 seconds of its 3.5.
const ParticlePresetValues kPresetFireworks = {-1, {0, -90}, 180, 50, 90, 20, 0, 0, false, 0, 0, 3.5f, 1, 3.5f, 0,
                                               0.5f, 0, 0.5f, 0, false, 0, 0, 0, 8, 2,
                                               kPresetGrey, Color4F(0.5f, 0.5f, 0.5f, 0.1f),
                                               Color4F(0.1f, 0.1f, 0.1f, 0.2f), Color4F(0.1f, 0.1f, 0.1f, 0.2f),
                                               false, false};
// The only table with additiveFirst, so its additive member is not read. The angle variance of 360
// covers all directions.
const ParticlePresetValues kPresetSun = {-1, {0, 0}, 20, 5, 90, 360, 0, 0, false, 0, 0, 1, 0.5f, 1, 0,
                                         0.5f, 0, 0.5f, 0, true, 0, 0, 0, 30, 10,
                                         kPresetFireColor, kPresetNone, kPresetBlack, kPresetNone, true, true};
// The negative radial value pulls particles back to the centre while the tangential one pushes
// them sideways, which bends their paths into a swirl.
const ParticlePresetValues kPresetGalaxy = {-1, {0, 0}, 60, 10, 90, 360, -80, 0, true, 80, 0, 4, 1, 4, 0,
                                            0.5f, 0, 0.5f, 0, true, 0, 0, 0, 37, 10,
                                            Color4F(0.12f, 0.25f, 0.76f, 1), kPresetNone, kPresetBlack, kPresetNone,
                                            true, false};
// Start channels of 0.5 plus or minus 0.5 cover the whole range. Start alpha is 1 plus or minus
// 0.5 and clamped at emission, so it falls between 0.5 and 1.
const ParticlePresetValues kPresetFlower = {-1, {0, 0}, 80, 10, 90, 360, -60, 0, true, 15, 0, 4, 1, 4, 0,
                                            0.5f, 0, 0.5f, 0, true, 0, 0, 0, 30, 10,
                                            kPresetGrey, Color4F(0.5f, 0.5f, 0.5f, 0.5f), kPresetBlack, kPresetNone,
                                            true, false};
// Gravity adds 200 per second on each axis, which soon outweighs the launch speed of about 15 and
// draws all particles towards negative x and positive y.
const ParticlePresetValues kPresetMeteor = {-1, {-200, 200}, 15, 5, 90, 360, 0, 0, true, 0, 0, 2, 1, 2, 0,
                                            0.5f, 0, 0.5f, 0, true, 0, 0, 0, 60, 10,
                                            Color4F(0.2f, 0.4f, 0.7f, 1), Color4F(0, 0, 0.2f, 0.1f), kPresetBlack,
                                            kPresetNone, true, false};
// Speed, angle, life, size and position have no variance, so particles follow one another along
// the same curve and differ in colour.
const ParticlePresetValues kPresetSpiral = {-1, {0, 0}, 150, 0, 90, 0, -380, 0, true, 45, 0, 12, 0, 12, 0,
                                            0.5f, 0, 0.5f, 0, true, 0, 0, 0, 20, 0,
                                            kPresetGrey, kPresetGreyVar, kPresetGrey, kPresetGreyVar, false, false};
// Dividing by 0.1 emits the whole count within the 0.1 second duration: 700 particles make 7000
// per second. They then live 3 to 7 seconds and fade to an alpha of 0.
const ParticlePresetValues kPresetExplosion = {0.1f, {0, 0}, 70, 40, 90, 360, 0, 0, true, 0, 0, 5, 2, 0.1f, 0,
                                               0.5f, 0, 0.5f, 0, true, 0, 0, 0, 15, 10,
                                               Color4F(0.7f, 0.1f, 0.2f, 1), kPresetGreyVar, kPresetGreyVar,
                                               kPresetGreyVar, false, false};
const ParticlePresetValues kPresetSmoke = {-1, {0, 0}, 25, 10, 90, 5, 0, 0, false, 0, 0, 4, 1, 4, 0,
                                           0.5f, 0, 0, 0, true, 0, 20, 0, 60, 10,
                                           Color4F(0.8f, 0.8f, 0.8f, 1), Color4F(0.02f, 0.02f, 0.02f, 0),
                                           kPresetBlack, kPresetNone, false, false};
// Starts 10 points above the top edge, spread over the full width: for 800 it is 400 plus or minus
// 400. The fixed 10 per second over 45 seconds of life levels out near 450 particles if the count
// allows.
const ParticlePresetValues kPresetSnow = {-1, {0, -1}, 5, 1, -90, 5, 0, 1, true, 0, 1, 45, 15, 0, 10,
                                          0.5f, 0, 1, 10, true, 0.5f, 0, 0, 10, 5,
                                          Color4F(1, 1, 1, 1), kPresetNone, Color4F(1, 1, 1, 0), kPresetNone,
                                          false, false};
// Life has no variance, so 20 per second over 4.5 seconds keeps about 90 drops alive, given a
// large enough count.
const ParticlePresetValues kPresetRain = {-1, {10, -10}, 130, 30, -90, 5, 0, 1, true, 0, 1, 4.5f, 0, 0, 20,
                                          0.5f, 0, 1, 0, true, 0.5f, 0, 0, 4, 2,
                                          Color4F(0.7f, 0.8f, 1, 1), kPresetNone, Color4F(0.7f, 0.8f, 1, 0.5f),
                                          kPresetNone, false, false};

// Needs an initialised system, as it overwrites what the base setup chose. `count` only feeds the
// emission rate.
void applyParticlePreset(ParticleSystemQuad* s, const ParticlePresetValues& v, int count) {
  if (v.additiveFirst) s->setBlendAdditive(true);
  s->setDuration(v.duration);
  s->setEmitterMode(ParticleSystem::Mode::GRAVITY);
  s->setGravity(v.gravity);
  s->setSpeed(v.speed);
  s->setSpeedVar(v.speedVar);
  s->setRadialAccel(v.radialAccel);
  s->setRadialAccelVar(v.radialAccelVar);
  if (v.hasTangential) {
    s->setTangentialAccel(v.tangentialAccel);
    s->setTangentialAccelVar(v.tangentialAccelVar);
  }
  s->setAngle(v.angle);
  s->setAngleVar(v.angleVar);

  // Peeking copes with there being no director; a default Size then stands in for the window. The
  // size is read once, so a later resize does not move the emitter.
  const Director* director = Director::peekInstance();
  const Size win = director ? director->getWinSize() : Size();
  s->setPosition(Vec2(v.posW * win.width + v.posX, v.posH * win.height + v.posY));
  if (v.hasPosVar) s->setPosVar(Vec2(v.posVarW * win.width + v.posVarX, v.posVarY));

  s->setLife(v.life);
  s->setLifeVar(v.lifeVar);
  s->setStartSize(v.startSize);
  s->setStartSizeVar(v.startSizeVar);
  // This marker makes emission set the size change to 0, so particles keep their start size.
  s->setEndSize(ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
  // The divisor matches the mean life except in the explosion, so the population levels out near
  // the count: 300 particles over 3 seconds are 100 per second.
  s->setEmissionRate(v.rateDivisor > 0 ? static_cast<float>(count) / v.rateDivisor : v.fixedRate);
  s->setStartColor(v.startColor);
  s->setStartColorVar(v.startColorVar);
  s->setEndColor(v.endColor);
  s->setEndColorVar(v.endColorVar);

  // Without the built-in texture the preset still succeeds and keeps the texture it had. Blending
  // is set after the texture, except for the table that set it at the start.
  if (Texture2D* texture = builtInParticleTexture()) s->setTexture(texture);
  if (!v.additiveFirst) s->setBlendAdditive(v.additive);
}

// Returns an autoreleased object, so a caller that keeps it must retain it. One that fails to
// initialise has not reached the pool and is deleted directly; deleting null does nothing.
template <class Preset>
Preset* makeParticlePreset(int count) {
  auto* preset = new (std::nothrow) Preset();
  if (preset && preset->initWithTotalParticles(count)) {
    preset->autorelease();
    return preset;
  }
  delete preset;
  return nullptr;
}

}  // namespace

// Null without a director or cache, or when the image cannot be made or decoded. A failure stores
// nothing, so the next call tries again.
Texture2D* builtInParticleTexture() {
  Director* director = Director::peekInstance();
  TextureCache* cache = director ? director->getTextureCache() : nullptr;
  if (!cache) return nullptr;
  if (Texture2D* cached = cache->getTextureForKey(kFirePngKey)) return cached;
  auto* image = new (std::nothrow) Image();
  if (!image) return nullptr;
  Texture2D* texture = nullptr;
  if (image->initWithImageData(getFirePngData(), static_cast<ssize_t>(getFirePngDataLength())))
    texture = cache->addImage(image, kFirePngKey);
  // Drops the reference from creation whether or not decoding worked.
  image->release();
  return texture;
}

ParticleFire* ParticleFire::create() { return makeParticlePreset<ParticleFire>(kDefaultParticles); }

ParticleFire* ParticleFire::createWithTotalParticles(int numberOfParticles) {
  return makeParticlePreset<ParticleFire>(numberOfParticles);
}

// The base runs first because the preset replaces its defaults; if it fails, no preset value is
// applied. The other effects follow the same order.
bool ParticleFire::initWithTotalParticles(int numberOfParticles) {
  if (!ParticleSystemQuad::initWithTotalParticles(numberOfParticles)) return false;
  applyParticlePreset(this, kPresetFire, numberOfParticles);
  return true;
}

ParticleFireworks* ParticleFireworks::create() { return makeParticlePreset<ParticleFireworks>(kDefaultParticles); }

ParticleFireworks* ParticleFireworks::createWithTotalParticles(int numberOfParticles) {
  return makeParticlePreset<ParticleFireworks>(numberOfParticles);
}

bool ParticleFireworks::initWithTotalParticles(int numberOfParticles) {
  if (!ParticleSystemQuad::initWithTotalParticles(numberOfParticles)) return false;
  applyParticlePreset(this, kPresetFireworks, numberOfParticles);
  return true;
}

ParticleSun* ParticleSun::create() { return makeParticlePreset<ParticleSun>(kDefaultParticles); }

ParticleSun* ParticleSun::createWithTotalParticles(int numberOfParticles) {
  return makeParticlePreset<ParticleSun>(numberOfParticles);
}

bool ParticleSun::initWithTotalParticles(int numberOfParticles) {
  if (!ParticleSystemQuad::initWithTotalParticles(numberOfParticles)) return false;
  applyParticlePreset(this, kPresetSun, numberOfParticles);
  return true;
}

ParticleGalaxy* ParticleGalaxy::create() { return makeParticlePreset<ParticleGalaxy>(kDefaultParticles); }

ParticleGalaxy* ParticleGalaxy::createWithTotalParticles(int numberOfParticles) {
  return makeParticlePreset<ParticleGalaxy>(numberOfParticles);
}

bool ParticleGalaxy::initWithTotalParticles(int numberOfParticles) {
  if (!ParticleSystemQuad::initWithTotalParticles(numberOfParticles)) return false;
  applyParticlePreset(this, kPresetGalaxy, numberOfParticles);
  return true;
}

ParticleFlower* ParticleFlower::create() { return makeParticlePreset<ParticleFlower>(kDefaultParticles); }

ParticleFlower* ParticleFlower::createWithTotalParticles(int numberOfParticles) {
  return makeParticlePreset<ParticleFlower>(numberOfParticles);
}

bool ParticleFlower::initWithTotalParticles(int numberOfParticles) {
  if (!ParticleSystemQuad::initWithTotalParticles(numberOfParticles)) return false;
  applyParticlePreset(this, kPresetFlower, numberOfParticles);
  return true;
}

ParticleMeteor* ParticleMeteor::create() { return makeParticlePreset<ParticleMeteor>(kDefaultParticles); }

ParticleMeteor* ParticleMeteor::createWithTotalParticles(int numberOfParticles) {
  return makeParticlePreset<ParticleMeteor>(numberOfParticles);
}

bool ParticleMeteor::initWithTotalParticles(int numberOfParticles) {
  if (!ParticleSystemQuad::initWithTotalParticles(numberOfParticles)) return false;
  applyParticlePreset(this, kPresetMeteor, numberOfParticles);
  return true;
}

ParticleSpiral* ParticleSpiral::create() { return makeParticlePreset<ParticleSpiral>(kDefaultParticles); }

ParticleSpiral* ParticleSpiral::createWithTotalParticles(int numberOfParticles) {
  return makeParticlePreset<ParticleSpiral>(numberOfParticles);
}

bool ParticleSpiral::initWithTotalParticles(int numberOfParticles) {
  if (!ParticleSystemQuad::initWithTotalParticles(numberOfParticles)) return false;
  applyParticlePreset(this, kPresetSpiral, numberOfParticles);
  return true;
}

ParticleExplosion* ParticleExplosion::create() { return makeParticlePreset<ParticleExplosion>(kDefaultParticles); }

ParticleExplosion* ParticleExplosion::createWithTotalParticles(int numberOfParticles) {
  return makeParticlePreset<ParticleExplosion>(numberOfParticles);
}

// Emission stops by itself after the short duration, while the particles already out live on for
// seconds.
bool ParticleExplosion::initWithTotalParticles(int numberOfParticles) {
  if (!ParticleSystemQuad::initWithTotalParticles(numberOfParticles)) return false;
  applyParticlePreset(this, kPresetExplosion, numberOfParticles);
  return true;
}

ParticleSmoke* ParticleSmoke::create() { return makeParticlePreset<ParticleSmoke>(kDefaultParticles); }

ParticleSmoke* ParticleSmoke::createWithTotalParticles(int numberOfParticles) {
  return makeParticlePreset<ParticleSmoke>(numberOfParticles);
}

bool ParticleSmoke::initWithTotalParticles(int numberOfParticles) {
  if (!ParticleSystemQuad::initWithTotalParticles(numberOfParticles)) return false;
  applyParticlePreset(this, kPresetSmoke, numberOfParticles);
  return true;
}

ParticleSnow* ParticleSnow::create() { return makeParticlePreset<ParticleSnow>(kDefaultParticles); }

ParticleSnow* ParticleSnow::createWithTotalParticles(int numberOfParticles) {
  return makeParticlePreset<ParticleSnow>(numberOfParticles);
}

// The count is only a ceiling here, since the table's rate is fixed: 100 particles fill up after
// about 10 seconds, and new flakes then wait for old ones to die.
bool ParticleSnow::initWithTotalParticles(int numberOfParticles) {
  if (!ParticleSystemQuad::initWithTotalParticles(numberOfParticles)) return false;
  applyParticlePreset(this, kPresetSnow, numberOfParticles);
  return true;
}

ParticleRain* ParticleRain::create() { return makeParticlePreset<ParticleRain>(kDefaultParticles); }

ParticleRain* ParticleRain::createWithTotalParticles(int numberOfParticles) {
  return makeParticlePreset<ParticleRain>(numberOfParticles);
}

// As the rate is fixed, a larger count does not make denser rain; raise the emission rate as well.
bool ParticleRain::initWithTotalParticles(int numberOfParticles) {
  if (!ParticleSystemQuad::initWithTotalParticles(numberOfParticles)) return false;
  applyParticlePreset(this, kPresetRain, numberOfParticles);
  return true;
}

}  // namespace gx
