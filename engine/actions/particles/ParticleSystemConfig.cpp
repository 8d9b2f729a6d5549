// Reading a particle system from a property-list dictionary: every emitter key
// with its conversion and default, then the texture, named relative to the
// description file or embedded as base64 of compressed image bytes.
#include <atomic>
#include <cmath>
#include <cstdlib>

#include "actions/particles/ParticleSystem.h"
#include "base/Base64.h"
#include "base/Director.h"
#include "base/Log.h"
#include "platform/ContentPath.h"
#include "platform/FileUtils.h"
#include "platform/ZipUtils.h"
#include "renderer/Image.h"
#include "renderer/TextureCache.h"

namespace gx {

namespace {

// Frees a C-allocated buffer on every path out.
struct ParticleConfigBuffer {
  unsigned char* bytes = nullptr;
  ~ParticleConfigBuffer() { std::free(bytes); }
};

std::atomic<int> g_particleConfigCapacityBound{ParticleSystem::kMaxParticlesFromFile};

// The blend factors GL ES 2.0 takes; SRC_ALPHA_SATURATE (0x308) only as the source.
bool particleConfigBlendFactorValid(uint32_t factor, bool source) {
  switch (factor) {
    case 0:       // ZERO
    case 1:       // ONE
    case 0x300:   // SRC_COLOR
    case 0x301:   // ONE_MINUS_SRC_COLOR
    case 0x302:   // SRC_ALPHA
    case 0x303:   // ONE_MINUS_SRC_ALPHA
    case 0x304:   // DST_ALPHA
    case 0x305:   // ONE_MINUS_DST_ALPHA
    case 0x306:   // DST_COLOR
    case 0x307:   // ONE_MINUS_DST_COLOR
    case 0x8001:  // CONSTANT_COLOR
    case 0x8002:  // ONE_MINUS_CONSTANT_COLOR
    case 0x8003:  // CONSTANT_ALPHA
    case 0x8004:  // ONE_MINUS_CONSTANT_ALPHA
      return true;
    case 0x308:  // SRC_ALPHA_SATURATE
      return source;
    default:
      return false;
  }
}

}  // namespace

void ParticleSystem::setMaxParticlesFromFile(int count) { g_particleConfigCapacityBound = count; }
int ParticleSystem::getMaxParticlesFromFile() { return g_particleConfigCapacityBound; }

bool ParticleSystem::initWithFile(const std::string& plistFile) {
  FileUtils* files = FileUtils::getInstance();
  plistFile_ = files->fullPathForFilename(plistFile);
  ValueMap dictionary = files->getValueMapFromFile(plistFile_);
  if (dictionary.empty()) log("ParticleSystem: cannot read the description \"%s\"", plistFile.c_str());
  const size_t slash = plistFile.rfind('/');
  const std::string dirname = slash == std::string::npos ? std::string() : plistFile.substr(0, slash + 1);
  return initWithDictionary(dictionary, dirname);
}

bool ParticleSystem::initWithDictionary(ValueMap& dictionary) { return initWithDictionary(dictionary, ""); }

bool ParticleSystem::initWithDictionary(ValueMap& dictionary, const std::string& dirname) {
  ValueMap& d = dictionary;
  const int maxParticles = d["maxParticles"].asInt();
  if (maxParticles < 0) {
    log("ParticleSystem: \"maxParticles\" %d is negative", maxParticles);
    return false;
  }
  // The capacity is allocated up front; a description cannot claim gigabytes.
  if (maxParticles > getMaxParticlesFromFile()) {
    log("ParticleSystem: \"maxParticles\" %d is above the bound of %d", maxParticles, getMaxParticlesFromFile());
    return false;
  }
  if (!initWithTotalParticles(maxParticles)) return false;

  configName_ = d["configName"].asString();
  angle_ = d["angle"].asFloat();
  angleVar_ = d["angleVariance"].asFloat();
  duration_ = d["duration"].asFloat();
  // Named configurations store the source factor as a float; the GL enum is its
  // whole part. Out-of-range values wrap like the integer form does.
  BlendFunc blend;
  if (!configName_.empty()) {
    const float source = d["blendFuncSource"].asFloat();
    blend.src = std::isfinite(source) && std::fabs(source) < 4294967296.0f
                    ? static_cast<uint32_t>(static_cast<int64_t>(source))
                    : 0u;
  } else {
    blend.src = static_cast<uint32_t>(d["blendFuncSource"].asInt());
  }
  blend.dst = static_cast<uint32_t>(d["blendFuncDestination"].asInt());
  // GL would refuse an unknown factor and report it against a later call: keep the
  // default the system has (premultiplied alpha, fitted to the texture when it is set).
  if (particleConfigBlendFactorValid(blend.src, true) && particleConfigBlendFactorValid(blend.dst, false)) {
    blendFunc_ = blend;
  } else {
    log("ParticleSystem: blend factors 0x%x, 0x%x are not GL blend factors; the default blend is used", blend.src,
        blend.dst);
  }

  startColor_ = Color4F(d["startColorRed"].asFloat(), d["startColorGreen"].asFloat(), d["startColorBlue"].asFloat(),
                        d["startColorAlpha"].asFloat());
  startColorVar_ = Color4F(d["startColorVarianceRed"].asFloat(), d["startColorVarianceGreen"].asFloat(),
                           d["startColorVarianceBlue"].asFloat(), d["startColorVarianceAlpha"].asFloat());
  endColor_ = Color4F(d["finishColorRed"].asFloat(), d["finishColorGreen"].asFloat(), d["finishColorBlue"].asFloat(),
                      d["finishColorAlpha"].asFloat());
  endColorVar_ = Color4F(d["finishColorVarianceRed"].asFloat(), d["finishColorVarianceGreen"].asFloat(),
                         d["finishColorVarianceBlue"].asFloat(), d["finishColorVarianceAlpha"].asFloat());
  startSize_ = d["startParticleSize"].asFloat();
  startSizeVar_ = d["startParticleSizeVariance"].asFloat();
  endSize_ = d["finishParticleSize"].asFloat();
  endSizeVar_ = d["finishParticleSizeVariance"].asFloat();

  const float x = d["sourcePositionx"].asFloat();
  const float y = d["sourcePositiony"].asFloat();
  if (sourcePositionCompatible_)
    setPosition(Vec2(x, y));
  else
    sourcePosition_ = Vec2(x, y);
  posVar_ = Vec2(d["sourcePositionVariancex"].asFloat(), d["sourcePositionVariancey"].asFloat());
  startSpin_ = d["rotationStart"].asFloat();
  startSpinVar_ = d["rotationStartVariance"].asFloat();
  endSpin_ = d["rotationEnd"].asFloat();
  endSpinVar_ = d["rotationEndVariance"].asFloat();

  const int mode = d["emitterType"].asInt();
  if (mode == 0) {
    emitterMode_ = Mode::GRAVITY;
    gravity_ = Vec2(d["gravityx"].asFloat(), d["gravityy"].asFloat());
    speed_ = d["speed"].asFloat();
    speedVar_ = d["speedVariance"].asFloat();
    radialAccel_ = d["radialAcceleration"].asFloat();
    radialAccelVar_ = d["radialAccelVariance"].asFloat();
    tangentialAccel_ = d["tangentialAcceleration"].asFloat();
    tangentialAccelVar_ = d["tangentialAccelVariance"].asFloat();
    rotationIsDir_ = d["rotationIsDir"].asBool();
  } else if (mode == 1) {
    emitterMode_ = Mode::RADIUS;
    // Named configurations keep whole numbers for these three.
    auto radiusValue = [&](const char* key) {
      return configName_.empty() ? d[key].asFloat() : static_cast<float>(d[key].asInt());
    };
    startRadius_ = radiusValue("maxRadius");
    startRadiusVar_ = d["maxRadiusVariance"].asFloat();
    endRadius_ = radiusValue("minRadius");
    endRadiusVar_ = d.find("minRadiusVariance") != d.end() ? d["minRadiusVariance"].asFloat() : 0.0f;
    rotatePerSecond_ = radiusValue("rotatePerSecond");
    rotatePerSecondVar_ = d["rotatePerSecondVariance"].asFloat();
  } else {
    log("ParticleSystem: unknown \"emitterType\" %d", mode);
    return false;
  }

  life_ = d["particleLifespan"].asFloat();
  lifeVar_ = d["particleLifespanVariance"].asFloat();
  // A life of 0 gives an infinite rate (fill the free slots); 0 / 0 is no rate.
  emissionRate_ = static_cast<float>(totalParticles_) / life_;
  if (std::isnan(emissionRate_)) emissionRate_ = 0;

  if (batchNode_) return true;
  opacityModifyRGB_ = false;
  if (!readTextureFromDictionary(d, dirname)) return false;
  yCoordFlipped_ = d.find("yCoordFlipped") != d.end() ? d["yCoordFlipped"].asInt() : 1;
  return true;
}

bool ParticleSystem::readTextureFromDictionary(ValueMap& d, const std::string& dirname) {
  // The name comes with the description: it may not leave the folders content may name.
  std::string name = d["textureFileName"].asString();
  const size_t slash = name.rfind('/');
  if (slash != std::string::npos) {
    const std::string textureDir = name.substr(0, slash + 1);
    name = !dirname.empty() && dirname != textureDir ? resolveContentPath(name.substr(slash + 1), dirname)
                                                      : resolveContentPath(name, "");
  } else {
    name = resolveContentPath(name, dirname);
  }

  Director* director = Director::peekInstance();
  TextureCache* cache = director ? director->getTextureCache() : nullptr;
  Texture2D* texture = nullptr;
  if (!name.empty() && cache) {
    // A missing texture is the cache's to handle (it substitutes a placeholder);
    // the file lookup stays quiet about it.
    FileUtils* files = FileUtils::getInstance();
    const bool notify = files->isPopupNotify();
    files->setPopupNotify(false);
    texture = cache->addImage(name);
    files->setPopupNotify(notify);
  }
  if (texture) {
    setTexture(texture);
    return true;
  }

  auto embedded = d.find("textureImageData");
  if (embedded == d.end()) return true;
  const std::string data = embedded->second.asString();
  if (data.empty()) return true;

  ParticleConfigBuffer decoded;
  const int decodedLength = base64DecodeToBuffer(reinterpret_cast<const unsigned char*>(data.data()),
                                                 static_cast<unsigned int>(data.size()), &decoded.bytes);
  if (decodedLength <= 0 || !decoded.bytes) {
    log("ParticleSystem: \"textureImageData\" is not base64");
    return false;
  }
  ParticleConfigBuffer inflated;
  const ssize_t inflatedLength = ZipUtils::inflateMemory(decoded.bytes, decodedLength, &inflated.bytes);
  if (inflatedLength <= 0 || !inflated.bytes) {
    log("ParticleSystem: \"textureImageData\" does not inflate");
    return false;
  }
  auto* image = new (std::nothrow) Image();
  if (!image || !image->initWithImageData(inflated.bytes, inflatedLength)) {
    log("ParticleSystem: \"textureImageData\" is not an image");
    if (image) image->release();
    return false;
  }
  if (cache) setTexture(cache->addImage(image, plistFile_ + name));
  image->release();
  return true;
}

}  // namespace gx
