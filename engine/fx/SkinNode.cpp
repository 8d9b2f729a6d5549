/*
 * Runs a skinned model as a scene node: its mesh, material, actions, flow effect and the nodes
 * hung on its bones. setSource tears down what depends on the old model, loads the new one and
 * then puts the remembered action, attached nodes and shaders back. A model, texture or action
 * that is listed but not on disk is requested, and a listener continues the step when the file
 * arrives. update advances the animation and the flow clock, and visit brings the uniforms and a
 * pending pose up to date just before drawing. Changes to texture, white rate or flow effect go
 * through applyShaders, which gives each mesh a program state of its own.
 */
#include "fx/SkinNode.h"

#include <new>
#include <utility>
#include <vector>

#include "3d/AttachNode.h"
#include "3d/Bundle3DData.h"
#include "3d/Mesh.h"
#include "3d/Skeleton3D.h"
#include "base/Director.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "base/MissingResourceReporter.h"
#include "fx/SkinAnimate3D.h"
#include "fx/SkinAttachNode.h"
#include "fx/SkinAnimation3D.h"
#include "fx/SkinSetting.h"
#include "fx/SkinShader.h"
#include "fx/SkinSprite3DCache.h"
#include "platform/FileUtils.h"
#include "renderer/GLProgramState.h"
#include "renderer/Material.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace gx {

namespace {

std::string skinNodeJoin(const std::string& first, const std::string& second) {
  return SkinSprite3DCache::joinPath(first, second);
}

bool skinNodeFileExists(const std::string& path) { return FileUtils::getInstance()->isFileExist(path); }

MissingResourceReporter* skinNodeReporter() { return MissingResourceReporter::get(); }

// Without a reporter the list counts as not loaded and nothing is listed, so the node works from
// local files and never waits.
bool skinNodeListLoaded() {
  MissingResourceReporter* reporter = skinNodeReporter();
  return reporter != nullptr && reporter->isLoadedGameFileList();
}

bool skinNodeListed(const std::string& path) {
  MissingResourceReporter* reporter = skinNodeReporter();
  return reporter != nullptr && reporter->isFileExistGame(path);
}

void skinNodeRequest(const std::string& path) {
  if (MissingResourceReporter* reporter = skinNodeReporter()) reporter->toDownloadRes(path);
}

// The listeners capture the node, so each one must pass through here before the node goes away.
// The reference is given back even when there is no Director left.
void skinNodeDropListener(EventListenerCustom*& listener) {
  if (listener == nullptr) return;
  if (Director* director = Director::peekInstance()) director->getEventDispatcher()->removeEventListener(listener);
  listener->release();
  listener = nullptr;
}

// Waits for "missing_resource_get" naming `path`; `arrived` runs on the engine thread.
EventListenerCustom* skinNodeListen(const std::string& path, std::function<void()> arrived) {
  EventListenerCustom* listener = EventListenerCustom::create(
      "missing_resource_get", [path, arrived = std::move(arrived)](EventCustom* event) {
        const char* name = static_cast<const char*>(event->getUserData());
        // The event may name any resource, so other names are passed over and the wait goes on.
        if (name == nullptr || path != name) return;
        // The step may drop this listener; keep what it runs.
        const std::function<void()> step = arrived;
        step();
      });
  listener->retain();
  Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
  return listener;
}

// "a/b/skin.png" gives "skin.png", a name without a slash comes back whole, and a trailing slash
// gives an empty string.
std::string skinNodeLastComponent(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Alpha can come from the pixel format or from a separate alpha texture; either one calls for the
// alpha shader.
bool skinNodeTextureHasAlpha(const Texture2D* texture) {
  return SkinSprite3D::pixelFormatHasAlpha(texture->getPixelFormat()) || texture->getAlphaTexture() != nullptr;
}

}  // namespace

// init is not called here. setSource calls it after each model that loads.
SkinNode* SkinNode::create() {
  auto* node = new (std::nothrow) SkinNode();
  if (!node) return nullptr;
  node->autorelease();
  return node;
}

SkinNode::SkinNode() { attached_.max_load_factor(1.0f); }

// Attached nodes leave the bones first, then lose the reference taken in attachNode. The owner's
// release callback runs last, once no listener can call back into the node.
SkinNode::~SkinNode() {
  removeAllAttachNode();
  for (auto& entry : attached_) entry.first->release();
  attached_.clear();
  skinNodeDropListener(modelListener_);
  skinNodeDropListener(actionListener_);
  skinNodeDropListener(textureListener_);
  removeEventListener();
}

bool SkinNode::init() {
  SkinTouchable::init();
  setRotation3D(Vec3(0, 0, 0));
  return true;
}

// Attach nodes are made on first use and kept by bone name. Returns null when there is no skeleton
// or the bone is unknown, which callers have to expect.
AttachNode* SkinNode::getAttachNode(const std::string& boneName) {
  auto it = _attachNodes.find(boneName);
  if (it != _attachNodes.end()) return it->second;
  Bone3D* bone = _skeleton != nullptr ? _skeleton->getBoneByName(boneName) : nullptr;
  if (bone == nullptr) return nullptr;
  SkinAttachNode* attach = SkinAttachNode::create(bone);
  addChild(attach);
  attach->retain();  // the map holds a reference, as the sprite's own attach nodes do
  _attachNodes[boneName] = attach;
  return attach;
}

void SkinNode::onEnter() {
  SkinTouchable::onEnter();
  const int rate = SkinSetting::getFrameRate();
  // A rate of 30 updates every 1/30 second; zero or less passes an interval of 0, which means
  // every frame.
  schedule(GX_SCHEDULE_SELECTOR(SkinNode::update), rate > 0 ? 1.0f / static_cast<float>(rate) : 0.0f);
}

void SkinNode::onExit() {
  SkinTouchable::onExit();
  unschedule(GX_SCHEDULE_SELECTOR(SkinNode::update));
}

void SkinNode::sendEvent(const char* event, const std::string& argument) {
  if (!onEvent_) return;
  // The listener may remove itself, or the node: keep both alive for the call.
  const EventCallback callback = onEvent_;
  const std::string copy = argument;
  callback(event, copy.c_str());
}

// Asking again for the loaded model only sends the success event once more. Otherwise the call
// returns false if the model can't be loaded now; when its mesh file is listed, the listener
// repeats the call after the download.
bool SkinNode::setSource(const std::string& requested) {
  const std::string name = requested;  // may live in a listener dropped below
  if (name == _modelName && !name.empty()) {
    if (loaded_) {
      // The callback may drop the last outside reference to this node, so it is held until the
      // call returns.
      retain();
      sendEvent("setSourceSuccess", name);
      release();
    }
    return true;
  }
  skinNodeDropListener(modelListener_);
  skinNodeDropListener(textureListener_);
  // The nodes come off the old bones but stay in attached_ with their reference, ready to be hung
  // on the new skeleton below.
  for (auto& entry : attached_) entry.first->removeFromParent();
  removeAllAttachNode();
  removePartSprites();
  if (animate_) animate_->deactivate();
  if (MissingResourceReporter* reporter = skinNodeReporter()) reporter->getDefaultLoadingImage();
  loaded_ = loadModel(name) ? init() : false;
  materialName_.clear();
  if (loaded_) {
    const std::string texture = defaultTexturePath();
    if (!texture.empty()) {
      // Storing the default's file name makes a later setMaterial with that name a no-op, and
      // tells waitForTexture what to apply.
      materialName_ = skinNodeLastComponent(texture);
      if (!skinNodeFileExists(texture)) waitForTexture(texture);
    }
  } else {
    waitForModel(name);
  }
  if (whiteRate_ > 0.01f) {
    const float old = whiteRate_;
    whiteRate_ = 0;
    setWhiteRate(old);
  }
  if (!nextActionName_.empty()) {
    // Both arguments are this node's own members, which the callee overwrites; it copies them
    // first.
    setActionWithNext(actionName_, nextActionName_, 0, 0);
  } else {
    setAction(actionName_, 0);
  }
  // The flow effect is not carried over to the new model, so setFlowEffect has to be called again.
  // This comes before applyShaders so that the new programs carry no flow bits.
  flow_.parse("", nullptr);
  for (auto& entry : attached_) {
    // A node whose bone the new model lacks stays without a parent but is still held, and gets
    // another chance with the next model.
    if (AttachNode* attach = getAttachNode(entry.second)) {
      attach->setRotation3D(Vec3(90, 0, 0));
      attach->addChild(entry.first);
    }
  }
  applyShaders(_hasAlphaTexture);
  if (!loaded_) return false;
  retain();
  sendEvent("setSourceSuccess", name);
  release();
  return true;
}

// Takes the first diffuse texture of the first material; later materials are not looked at. Empty
// when there is none.
std::string SkinNode::defaultTexturePath() const {
  const MaterialDatas* materials = getMaterialDatas();
  if (materials == nullptr || materials->materials.empty()) return std::string();
  for (const TextureData& texture : materials->materials.front().textures)
    if (texture.type == TextureData::Diffuse) return texture.filename;
  return std::string();
}

// Only the mesh file is waited for. If it isn't listed, no wait starts.
void SkinNode::waitForModel(const std::string& name) {
  const std::string path = skinNodeJoin(name, SkinSetting::getMeshFileName());
  if (!skinNodeListed(path)) return;
  skinNodeRequest(path);
  modelListener_ = skinNodeListen(path, [this, name] { setSource(name); });
}

void SkinNode::waitForTexture(const std::string& path) {
  if (!skinNodeListed(path)) return;
  skinNodeRequest(path);
  textureListener_ = skinNodeListen(path, [this] {
    // setMaterial ignores the name already stored, so the name is moved out and the member
    // emptied. The explicit clear is needed because a moved-from string may hold anything.
    std::string name = std::move(materialName_);
    materialName_.clear();
    setMaterial(name);
  });
}

// The name is stored even before a model is loaded, so that setSource can start it. The model's
// own folder is tried first and _modelFolder is the fallback, judged by the resource list if it is
// loaded and by the disk if not.
void SkinNode::setAction(const std::string& requested, float fade) {
  const std::string name = requested;
  actionName_ = name;
  nextActionName_.clear();
  if (!loaded_ || name.empty()) return;
  skinNodeDropListener(actionListener_);
  const bool listLoaded = skinNodeListLoaded();
  std::string folder;
  if (listLoaded) {
    folder = skinNodeListed(skinNodeJoin(_modelName, name)) ? _modelName : _modelFolder;
  } else {
    folder = skinNodeFileExists(skinNodeJoin(_modelName, name)) ? _modelName : _modelFolder;
  }
  // Without the list there is no telling whether a download would help, so the action is tried at
  // once.
  if (!listLoaded || skinNodeFileExists(skinNodeJoin(folder, name))) {
    playFromFolder(folder, name, fade);
    return;
  }
  const std::string path = skinNodeJoin(folder, name);
  skinNodeRequest(path);
  actionListener_ = skinNodeListen(path, [this, folder, name, fade] {
    skinNodeDropListener(actionListener_);
    playFromFolder(folder, name, fade);
  });
}

// Clears the follow-up action, so callers that have one must store it after this call, not before.
void SkinNode::playFromFolder(const std::string& folder, const std::string& name, float fade) {
  actionName_ = name;
  nextActionName_.clear();
  if (!loaded_ || name.empty()) return;
  if (SkinAnimation3D* animation = SkinAnimation3D::create(folder, name)) startAnimation(animation, fade);
}

void SkinNode::setActionWithNext(const std::string& requested, const std::string& requestedNext, float fade,
                                 float nextFade) {
  const std::string name = requested;
  const std::string callerNext = requestedNext;
  // An empty next action means going back to the current one: with "idle" playing, ("wave", "")
  // plays "wave" and leaves "idle" as the follow-up.
  nextActionName_ = callerNext.empty() ? actionName_ : callerNext;
  actionName_ = name;
  if (!loaded_ || name.empty()) return;
  skinNodeDropListener(actionListener_);
  const std::string first = std::move(actionName_);
  const std::string next = std::move(nextActionName_);
  actionName_.clear();
  nextActionName_.clear();
  if (!skinNodeListLoaded()) {
    playFromFolder(skinNodeFileExists(skinNodeJoin(_modelName, first)) ? _modelName : _modelFolder, first, fade);
    nextActionName_ = next;
    nextFade_ = nextFade;
    return;
  }
  if (skinNodeListed(skinNodeJoin(_modelName, first))) {
    waitWithNext(_modelName, first, next, fade, nextFade);
  } else if (skinNodeListed(skinNodeJoin(_modelFolder, first))) {
    waitWithNext(_modelFolder, first, next, fade, nextFade);
  } else {
    // Neither folder lists the first action, so the caller's next one takes its place at once,
    // using the first one's fade.
    setAction(callerNext, fade);
  }
}

// Requests the follow-up ahead of time but waits only for the first action. If the follow-up is
// still missing at its turn, setAction does the waiting.
void SkinNode::waitWithNext(const std::string& folder, const std::string& name, const std::string& next, float fade,
                            float nextFade) {
  const std::string nextInModel = skinNodeJoin(_modelName, next);
  const std::string nextInFolder = skinNodeJoin(_modelFolder, next);
  if (skinNodeListed(nextInModel) && !skinNodeFileExists(nextInModel)) {
    skinNodeRequest(nextInModel);
  } else if (!skinNodeFileExists(nextInFolder)) {
    skinNodeRequest(nextInFolder);
  }
  const std::string path = skinNodeJoin(folder, name);
  if (skinNodeFileExists(path)) {
    playFromFolder(folder, name, fade);
    nextActionName_ = next;
    nextFade_ = nextFade;
    return;
  }
  skinNodeRequest(path);
  actionListener_ = skinNodeListen(path, [this, folder, name, next, fade, nextFade] {
    skinNodeDropListener(actionListener_);
    playFromFolder(folder, name, fade);
    nextActionName_ = next;
    nextFade_ = nextFade;
  });
}

// The animator is created once and then reused for later actions. setLoop may have been called
// before it existed, so the stored flag is applied on creation.
void SkinNode::startAnimation(SkinAnimation3D* animation, float fade) {
  if (!animate_) {
    animate_ = std::make_shared<SkinAnimate3D>(this);
    animate_->setLoop(loop_);
  }
  animate_->play(animation, fade);
  animate_->setQuality(speed_ < 0.98f ? Animate3D::Animate3DQuality::QUALITY_LOW
                                      : Animate3D::Animate3DQuality::QUALITY_NONE);
  // Makes visit take a tiny step if no update comes first, so the new action's pose is there for
  // the first draw.
  posePending_ = true;
}

void SkinNode::playNextAction() {
  if (nextActionName_.empty()) return;
  // The name is taken out before setAction clears it. The follow-up therefore runs once and leaves
  // none behind.
  const std::string next = std::move(nextActionName_);
  nextActionName_.clear();
  setAction(next, nextFade_);
}

void SkinNode::replayAction() {
  if (loaded_ && animate_) animate_->restart();
}

void SkinNode::setLoop(bool loop) {
  loop_ = loop;
  if (animate_) animate_->setLoop(loop);
}

float SkinNode::getCurrentActionTime() const {
  if (!animate_ || animate_->getAnimation() == nullptr) return 0;
  // The last time is scaled as a fraction of the duration: 0.25 of a 2 second action gives 0.5.
  return animate_->getLastTime() * animate_->getAnimation()->getDuration();
}

void SkinNode::setActionSpeed(float speed) {
  speed_ = speed;
  // The threshold must match the one in startAnimation, or the quality would change when the next
  // action starts.
  if (animate_)
    animate_->setQuality(speed < 0.98f ? Animate3D::Animate3DQuality::QUALITY_LOW
                                       : Animate3D::Animate3DQuality::QUALITY_NONE);
}

// A pause stops the flow clock together with the animation.
void SkinNode::update(float dt) {
  if (!loaded_ || actionPaused_) return;
  stepAnimation(dt);
  flow_.addTime(dt);
  updatedThisFrame_ = true;
}

void SkinNode::stepAnimation(float dt) {
  if (!loaded_ || !animate_) return;
  // Cleared before the step, because an action started during it sets the flag again and that
  // request must survive.
  posePending_ = false;
  // The step may end the action and start the next one, replacing nothing we hold.
  std::shared_ptr<SkinAnimate3D> animate = animate_;
  animate->advance(dt * speed_, timeOffset_);
  // The offset counts for one step only.
  timeOffset_ = 0;
  for (Mesh* mesh : _meshes)
    if (MeshSkin* skin = mesh->getSkin()) skin->setPaletteDirty(true);
}

void SkinNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  flow_.updateUniforms();
  // Runs even while actions are paused, when update does not, so a freshly started action still
  // shows its pose.
  if (posePending_) stepAnimation(0.00001f);
  SkinTouchable::visit(renderer, parentTransform, parentFlags);
  updatedThisFrame_ = false;
}

// Picks the shader variant from the current state. Two flow textures, one mask and a light flag on
// the second layer only, for example, give kFlow, kFlow2, kFlowMask and kFlowLight2. While the
// flow effect is waiting for files, none of its bits are set.
int64_t SkinNode::meshProgramBits(Mesh* mesh, bool alpha) const {
  int64_t bits = 0;
  if (mesh->getSkin() != nullptr) bits |= SkinShader::kSkinned;
  if (whiteRate_ > 0.01f) bits |= SkinShader::kWhite;
  if (alpha) bits |= SkinShader::kAlpha;
  if (flow_.isReady()) {
    if (flow_.getFlowCount() >= 1) bits |= SkinShader::kFlow;
    if (flow_.getMaskCount() >= 1) bits |= SkinShader::kFlowMask;
    if (flow_.isLightLayer(0)) bits |= SkinShader::kFlowLight;
    if (flow_.getFlowCount() >= 2) bits |= SkinShader::kFlow2;
    if (flow_.getMaskCount() >= 2) bits |= SkinShader::kFlowMask2;
    if (flow_.isLightLayer(1)) bits |= SkinShader::kFlowLight2;
  }
  Texture2D* texture = mesh->getTexture();
  if (alpha && texture != nullptr && texture->getAlphaTexture() != nullptr) bits |= SkinShader::kTwoTextureAlpha;
  if (_specularTexture != nullptr && _hasNormals) bits |= SkinShader::kSpecular;
  return bits;
}

void SkinNode::applyMeshShader(Mesh* mesh, bool alpha) {
  const int64_t bits = meshProgramBits(mesh, alpha);
  GLProgramState* shared = SkinShader::getProgram(bits);
  if (shared == nullptr) return;
  // The program state from SkinShader is shared, so each mesh gets a clone and its uniforms don't
  // spill over to others.
  GLProgramState* state = shared->clone();
  if (state == nullptr) return;
  // This bit is set only when both the mesh texture and its alpha texture exist, so neither
  // pointer needs another check.
  if (bits & SkinShader::kTwoTextureAlpha)
    state->setUniformTexture("u_alphaTexture", mesh->getTexture()->getAlphaTexture()->getName());
  if (bits & SkinShader::kSpecular) {
    state->setUniformTexture("u_specularTexture", _specularTexture);
    static const char* const kDirections[] = {"u_lightDirPow1", "u_lightDirPow2", "u_lightDirPow3"};
    static const char* const kColors[] = {"u_lightColor1", "u_lightColor2", "u_lightColor3"};
    for (int i = 0; i < 3; ++i) {
      // The settings number the lights from 1 and the uniform tables from 0. The light's power
      // travels in the direction's fourth component.
      const Vec3& direction = SkinSetting::getLightDirection(i + 1);
      state->setUniformVec4(kDirections[i], Vec4(direction.x, direction.y, direction.z, SkinSetting::getLightPower(i + 1)));
      state->setUniformVec3(kColors[i], SkinSetting::getLightColor(i + 1));
    }
  }
  mesh->setGLProgramState(state);
  if (Material* material = mesh->getMaterial())
    if (material->getStateBlock() != nullptr) material->getStateBlock()->setDepthWrite(true);
  if (MeshSkin* skin = mesh->getSkin()) skin->setPaletteDirty(true);
}

// Rebuilds the program state of every mesh, including those of part sprites, and remembers `alpha`
// for later rebuilds.
void SkinNode::applyShaders(bool alpha) {
  ++shaderBuilds_;
  _hasAlphaTexture = alpha;
  std::vector<Mesh*> meshes(_meshes.begin(), _meshes.end());
  for (SkinSprite3D* part : _partSprites)
    for (Mesh* mesh : part->getMeshes()) meshes.push_back(mesh);
  for (Mesh* mesh : meshes) applyMeshShader(mesh, alpha);
  if (!flow_.isReady()) return;
  // The flow effect still holds the states just replaced. They are swapped for the new clones,
  // whose transforms are written at once because a paused node may not get another addTime.
  flow_.clearProgramStates();
  for (Mesh* mesh : meshes) flow_.addProgramState(mesh->getGLProgramState());
  flow_.refreshUniforms();
}

void SkinNode::setWhiteRate(float rate) {
  if ((rate > 0.01f) != (whiteRate_ > 0.01f)) {
    // Must be stored before the rebuild, since meshProgramBits reads it.
    whiteRate_ = rate;
    applyShaders(_hasAlphaTexture);
  }
  whiteRate_ = rate;
  if (rate <= 0.01f) return;
  for (Mesh* mesh : _meshes)
    if (GLProgramState* state = mesh->getGLProgramState()) state->setUniformFloat("u_whiteRate", rate);
}

void SkinNode::setMaterial(const std::string& requested) {
  const std::string name = requested;
  if (name == materialName_) return;
  skinNodeDropListener(textureListener_);
  materialName_ = name;
  if (!loaded_) return;
  // An empty name asks for the model's default texture.
  if (materialName_.empty()) materialName_ = skinNodeLastComponent(defaultTexturePath());
  const std::string path = skinNodeJoin(_modelName, materialName_);
  if (!path.empty() && !skinNodeFileExists(path)) {
    waitForTexture(path);
    return;
  }
  Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(path);
  if (texture == nullptr) return;
  setTexture(texture);
  for (SkinSprite3D* part : _partSprites) part->setTexture(texture);
  // Comes after setTexture, because the program bits depend on the texture each mesh now has.
  applyShaders(skinNodeTextureHasAlpha(texture));
}

void SkinNode::setFlowEffect(const std::string& name) {
  if (!loaded_) return;
  const bool alpha = _hasAlphaTexture;
  // The callback may run during this call or after downloads finish; programs need the flow bits
  // only then. It can hold `this` because flow_ is a member and drops its listeners when
  // destroyed.
  flow_.parse(skinNodeJoin(_modelName, name), [this, alpha] { applyShaders(alpha); });
}

// The pair is recorded even if the bone doesn't exist yet, and setSource hangs the node up once a
// model has it. A node already attached is ignored, so moving it to another bone takes a
// detachNode first.
void SkinNode::attachNode(Node* node, const std::string& bone) {
  if (node == nullptr || attached_.count(node) > 0) return;
  attached_[node] = bone;
  node->retain();
  if (AttachNode* attach = getAttachNode(bone)) {
    attach->setRotation3D(Vec3(90, 0, 0));
    attach->addChild(node);
  }
}

void SkinNode::detachNode(Node* node) {
  auto it = attached_.find(node);
  if (it == attached_.end()) return;
  attached_.erase(it);
  node->removeFromParent();
  // The reference from attachNode goes last, as it may be what keeps the node alive through
  // removeFromParent.
  node->release();
}

// The previous listener's release callback runs before the new pair is stored.
void SkinNode::setEventListener(EventCallback onEvent, ReleaseCallback onRelease) {
  removeEventListener();
  onEvent_ = std::move(onEvent);
  onRelease_ = std::move(onRelease);
}

void SkinNode::removeEventListener() {
  onEvent_ = nullptr;
  if (!onRelease_) return;
  // Emptied before the call, so that a callback that comes back here finds nothing and the release
  // runs just once.
  ReleaseCallback release = std::move(onRelease_);
  onRelease_ = nullptr;
  release();
}

}  // namespace gx
