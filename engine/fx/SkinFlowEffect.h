#pragma once
// Textures that stream over a skinned model: up to two tiling layers that scroll,
// turn and scale in the model's texture space. The layers of a file are read once
// per process; missing files are downloaded and waited for.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "base/Vec4.h"

namespace gx {

class EventListenerCustom;
class GLProgramState;
class Texture2D;
class Vec3;

struct SkinFlowLayer {
  std::string mask;
  std::string texture;
  Vec4 color{0, 0, 0, 0};
  float uSpeed = 0;
  float vSpeed = 0;
  float uvScaleY = 0;
  float uvScaleX = 0;
  float uvRotate = 0;
  float uvOffsetX = 0;
  float uvOffsetY = 0;
  bool light = false;
  bool ready = false;
};

// The layers of a flow-effect file's text (`path` names the file, for its masks),
// the first `limit` of them. False, with no layers, when the text is no flow-effect
// file: not a JSON array, or a number past float's range.
bool readSkinFlowLayers(const std::string& text, const std::string& path, size_t limit,
                        std::vector<SkinFlowLayer>* layers);

class SkinFlowEffect {
 public:
  SkinFlowEffect() = default;
  ~SkinFlowEffect();
  SkinFlowEffect(const SkinFlowEffect&) = delete;
  SkinFlowEffect& operator=(const SkinFlowEffect&) = delete;

  // Shows the flow effect of `path`; `done` runs once it is ready or has nothing to
  // show, never when `path` is the one already shown.
  void parse(const std::string& path, std::function<void()> done);
  float addTime(float seconds);
  bool isReady() const;
  int getFlowCount() const { return static_cast<int>(flowTextures_.size()); }
  int getMaskCount() const { return static_cast<int>(maskTextures_.size()); }
  bool isLightLayer(int index) const;
  void addProgramState(GLProgramState* state);
  void clearProgramStates();
  void refreshUniforms();
  void updateUniforms();

  const std::string& getPath() const { return path_; }
  float getTime() const { return time_; }
  const std::vector<SkinFlowLayer>* getLayers() const { return layers_; }
  Texture2D* getFlowTexture(int index) const { return flowTextures_.at(index); }
  Texture2D* getMaskTexture(int index) const { return maskTextures_.at(index); }
  // Texture-space transforms of layer `index` at the current time (index < flow count).
  void computeTransform(int index, Vec3& u, Vec3& v) const;

 private:
  void removeListeners();
  void releaseTextures();
  void loadTextures();
  void onTextureArrived(const char* name, const std::function<void()>& done);

  std::string path_;
  std::vector<GLProgramState*> programStates_;
  std::vector<Texture2D*> maskTextures_;
  std::vector<Texture2D*> flowTextures_;
  std::vector<SkinFlowLayer>* layers_ = nullptr;  // owned by the process-wide cache
  std::vector<const std::string*> missing_;
  EventListenerCustom* fileListener_ = nullptr;
  EventListenerCustom* textureListener_ = nullptr;
  float time_ = 0;
  bool dirty_ = false;
};

}  // namespace gx
