#pragma once
// The skinned character node scripts drive: a model by name, named actions with
// cross-fades and a follow-up, a speed, a white flash, a material and a flow
// effect by name, nodes on bones, and a script listener told "setSourceSuccess".
// Missing files are downloaded and waited for.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "fx/SkinFlowEffect.h"
#include "fx/SkinTouchable.h"

namespace gx {

class EventListenerCustom;
class Mesh;
class SkinAnimate3D;
class SkinAnimation3D;

class SkinNode : public SkinTouchable {
 public:
  using EventCallback = std::function<void(const char* event, const char* argument)>;
  using ReleaseCallback = std::function<void()>;

  static SkinNode* create();

  void onEnter() override;
  void onExit() override;
  using SkinTouchable::visit;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
  bool init() override;
  AttachNode* getAttachNode(const std::string& boneName) override;

  bool setSource(const std::string& name);
  const std::string& getSource() const { return _modelName; }
  void setAction(const std::string& name, float fade = 0);
  void setActionWithNext(const std::string& name, const std::string& next, float fade = 0, float nextFade = 0);
  const std::string& getAction() const { return actionName_; }
  const std::string& getNextAction() const { return nextActionName_; }
  void replayAction();
  void pauseAction() { actionPaused_ = true; }
  void resumeAction() { actionPaused_ = false; }
  void setLoop(bool loop);
  float getCurrentActionTime() const;
  void setActionSpeed(float speed);
  void setActionTimeOffset(float seconds) { timeOffset_ = seconds; }
  void setWhiteRate(float rate);
  float getWhiteRate() const { return whiteRate_; }
  void setMaterial(const std::string& name);
  const std::string& getMaterial() const { return materialName_; }
  void setFlowEffect(const std::string& name);
  SkinFlowEffect& getFlowEffect() { return flow_; }
  // Null attaches nothing.
  void attachNode(Node* node, const std::string& bone);
  void detachNode(Node* node);
  void setEventListener(EventCallback onEvent, ReleaseCallback onRelease);
  void removeEventListener();
  bool isUpdatedThisFrame() const { return updatedThisFrame_; }
  void setLoaded(bool loaded) { loaded_ = loaded; }
  bool isLoaded() const { return loaded_; }
  void startAnimation(SkinAnimation3D* animation, float fade);
  void update(float dt) override;

  // Told by the player when its action reaches the end: plays the queued action.
  void playNextAction();
  SkinAnimate3D* getAnimate() const { return animate_.get(); }
  // How many times the mesh programs were rebuilt (for the flash's cost).
  int getShaderBuildCount() const { return shaderBuilds_; }
  // The program key `applyShaders` gives the mesh.
  int64_t meshProgramBits(Mesh* mesh, bool alpha) const;

 protected:
  SkinNode();
  ~SkinNode() override;

 private:
  void applyShaders(bool alpha);
  void applyMeshShader(Mesh* mesh, bool alpha);
  void stepAnimation(float dt);
  void playFromFolder(const std::string& folder, const std::string& name, float fade);
  void waitWithNext(const std::string& folder, const std::string& name, const std::string& next, float fade,
                    float nextFade);
  void waitForModel(const std::string& name);
  void waitForTexture(const std::string& path);
  std::string defaultTexturePath() const;
  void sendEvent(const char* event, const std::string& argument);

  SkinFlowEffect flow_;
  std::unordered_map<Node*, std::string> attached_;
  std::string materialName_;
  std::string actionName_;
  std::string nextActionName_;
  std::shared_ptr<SkinAnimate3D> animate_;
  float speed_ = 1.0f;
  float whiteRate_ = 0.0f;
  float nextFade_ = 0.0f;
  float timeOffset_ = 0.0f;
  bool loaded_ = false;
  bool actionPaused_ = false;
  bool posePending_ = false;
  bool loop_ = true;
  bool updatedThisFrame_ = false;
  EventListenerCustom* modelListener_ = nullptr;
  EventListenerCustom* actionListener_ = nullptr;
  EventListenerCustom* textureListener_ = nullptr;
  EventCallback onEvent_;
  ReleaseCallback onRelease_;
  int shaderBuilds_ = 0;
};

}  // namespace gx
