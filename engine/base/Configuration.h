#pragma once
// The engine's record of what the GL driver can do, plus a few engine-wide
// settings kept as values under text keys.
#include <string>

#include "base/Ref.h"
#include "base/Value.h"

namespace gx {

class Configuration : public Ref {
 public:
  // What gathering reads from the driver. Tests hand in their own.
  struct GPUFacts {
    std::string vendor;
    std::string renderer;
    std::string version;
    bool hasExtensions = false;  // false when the driver gave no extension string
    std::string extensions;
    int maxTextureSize = 0;
    int maxTextureUnits = 0;
    int maxSamples = 0;  // GL_MAX_SAMPLES_APPLE; 0 where the driver lacks the extension
    // Whether the engine may keep vertex array objects; readGPUFacts never offers
    // them, so the host's contexts use the buffer-only forms.
    bool shareableVertexArrays = false;
  };

  static Configuration* getInstance();
  static void destroyInstance();

  ~Configuration() override;

  // Reads the current GL context (main thread, context current).
  void gatherGPUInfo();
  // Fills every GPU field and key from the given facts; gathering again overwrites.
  void gatherGPUInfo(const GPUFacts& facts);
  // The facts of the current GL context.
  static GPUFacts readGPUFacts();

  // The stored value, or defaultValue when the key is absent.
  Value getValue(const std::string& key, const Value& defaultValue = Value::Null) const;
  // The description of the whole value map, for the console.
  std::string getInfo() const;

  // Substring match against the gathered extension string; false before gathering.
  bool checkForGLExtension(const std::string& name) const;

  int getMaxTextureSize() const { return maxTextureSize_; }
  int getMaxTextureUnits() const { return maxTextureUnits_; }
  bool supportsNPOT() const { return supportsNPOT_; }
  bool supportsPVRTC() const { return supportsPVRTC_; }
  bool supportsATITC() const { return supportsATITC_; }
  bool supportsBGRA8888() const { return supportsBGRA8888_; }
  bool supportsShareableVAO() const { return supportsShareableVAO_; }
  // ETC1 and S3TC data are always decoded in software, whatever the driver says.
  bool supportsETC() const { return false; }
  bool supportsS3TC() const { return false; }
  // Buffers are always filled through mapping.
  bool supportsMapBuffer() const { return true; }
  int getMaxDirLights() const { return maxDirLights_; }
  int getMaxPointLights() const { return maxPointLights_; }
  int getMaxSpotLights() const { return maxSpotLights_; }
  int get3DAnimationQuality() const { return animate3DQuality_; }

 private:
  Configuration() = default;
  void init();

  int maxTextureSize_ = 0;
  bool supportsPVRTC_ = false;
  bool supportsETC1_ = false;
  bool supportsS3TC_ = false;
  bool supportsATITC_ = false;
  bool supportsNPOT_ = false;
  bool supportsBGRA8888_ = false;
  bool supportsDiscardFramebuffer_ = false;
  bool supportsShareableVAO_ = false;
  bool supportsOESMapBuffer_ = false;
  bool supportsOESDepth24_ = false;
  bool supportsOESPackedDepthStencil_ = false;
  int maxSamplesAllowed_ = 0;
  int maxTextureUnits_ = 0;
  // A copy: the driver's string dies with its context, this record may outlive it.
  bool hasExtensions_ = false;
  std::string glExtensions_;
  int maxDirLights_ = 1;
  int maxPointLights_ = 1;
  int maxSpotLights_ = 1;
  int animate3DQuality_ = 1;
  ValueMap valueDict_;
};

}  // namespace gx
