/*
 * Holds one drawable piece of a model: index and vertex data, an optional skin, textures by usage
 * and a material. Setters for these shared objects keep a reference of their own and bring the
 * bounding box, the material's passes and the render command in line with the change. Vertex
 * bindings are made in setMaterial from the index data held at that moment, so index data belongs
 * before the material. draw skips a mesh that lacks a needed part, then gives the passes their
 * colour, bone palette and light values and hands the command to the renderer.
 */
#include "3d/Mesh.h"

#include <algorithm>

#include "3d/BaseLight.h"
#include "3d/MeshVertexData.h"
#include "3d/Skeleton3D.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "base/Log.h"
#include "renderer/GLProgramState.h"
#include "renderer/Image.h"
#include "renderer/Material.h"
#include "renderer/Pass.h"
#include "renderer/Renderer.h"
#include "renderer/Technique.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "renderer/VertexAttribBinding.h"
#include "renderer/VertexBuffer.h"
#include "scene/Scene.h"

namespace gx {
namespace {

constexpr int kMeshUsageDiffuse = 2;
constexpr int kMeshUsageNormal = 7;
constexpr int kMeshAttribNormalBit = 1 << 6;
// The skinning shaders hold 60 bones.
constexpr int kMeshMaxPaletteRows = 180;

// Stands in for a missing texture with a single pixel whose four channels are 0. The cache holds
// it under a fixed key, so later calls find it instead of building it again. Returns null without
// a cache or when the image cannot be set up.
Texture2D* meshPlaceholderTexture() {
  TextureCache* cache = Director::getInstance()->getTextureCache();
  if (!cache) return nullptr;
  static const char* const kKey = "/dummyTexture";
  if (Texture2D* texture = cache->getTextureForKey(kKey)) return texture;
  auto* image = new Image();
  const unsigned char pixel[4] = {0, 0, 0, 0};
  Texture2D* texture = nullptr;
  if (image->initWithRawData(pixel, 4, 1, 1, 8, false)) texture = cache->addImage(image, kKey);
  image->release();
  return texture;
}

// The caller picks the scale: 1/255 brings byte channels to the 0 to 1 range before intensity,
// while 1 keeps byte units so that a sum can be divided once at the end.
Vec3 meshLightColor(const BaseLight* light, float scale) {
  const Color3B& c = light->getDisplayedColor();
  const float k = light->getIntensity() * scale;
  return Vec3(c.r * k, c.g * k, c.b * k);
}

bool meshLightTakesPart(const BaseLight* light, unsigned int lightMask) {
  return light->isEnabled() && (static_cast<unsigned int>(light->getLightFlag()) & lightMask) != 0;
}

// A light shines along its local negative z axis, which is the negated third column of its world
// matrix. Normalizing removes any scale inherited from parent nodes.
Vec3 meshWorldDirection(const BaseLight* light) {
  const Mat4 world = light->getNodeToWorldTransform();
  Vec3 d(-world.m[8], -world.m[9], -world.m[10]);
  d.normalize();
  return d;
}

}  // namespace

Mesh::Mesh() = default;

// The mesh is autoreleased, so a caller that keeps it must retain it. There is no material yet, so
// nothing can be drawn until setMaterial or setGLProgramState supplies one.
Mesh* Mesh::create(const std::string& name, MeshIndexData* indexData, MeshSkin* skin) {
  auto* mesh = new Mesh();
  mesh->autorelease();
  mesh->refreshMeshCommand();
  mesh->name_ = name;
  mesh->setMeshIndexData(indexData);
  mesh->setSkin(skin);
  return mesh;
}

Mesh::~Mesh() {
  // An entry may be null, because getTextureByUsage adds one when asked for a usage that was never
  // set.
  for (auto& entry : textures_)
    if (entry.second) entry.second->release();
  if (skin_) skin_->release();
  if (meshIndexData_) meshIndexData_->release();
  if (vertexData_) vertexData_->release();
  if (material_) material_->release();
}

void Mesh::setMeshIndexData(MeshIndexData* indexData) {
  if (indexData == meshIndexData_) return;
  MeshVertexData* vertexData = indexData ? indexData->getMeshVertexData() : nullptr;
  // New objects are retained before old ones are released: different index data may share the same
  // vertex data, which could otherwise be freed between the two steps.
  if (indexData) indexData->retain();
  if (vertexData) vertexData->retain();
  if (meshIndexData_) meshIndexData_->release();
  if (vertexData_) vertexData_->release();
  meshIndexData_ = indexData;
  vertexData_ = vertexData;
  calculateAABB();
  refreshMeshCommand();
}

void Mesh::setSkin(MeshSkin* skin) {
  if (skin == skin_) return;
  if (skin) skin->retain();
  if (skin_) skin_->release();
  skin_ = skin;
  // A new skin's palette may not be marked dirty, yet the program states still hold the old one;
  // this flag makes the next draw send it anyway.
  arrayUniformsStale_ = true;
  calculateAABB();
}

void Mesh::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  // Runs only on a real change, after visible_ is updated, so the callback sees the new value.
  if (visibilityCallback_) visibilityCallback_();
}

void Mesh::setTexture(const std::string& path) {
  textureFileName_ = path;
  TextureCache* cache = Director::getInstance()->getTextureCache();
  setTexture(cache ? cache->addImage(path) : nullptr, kMeshUsageDiffuse, true);
}

void Mesh::setTexture(Texture2D* texture) { setTexture(texture, kMeshUsageDiffuse, true); }

// Null is replaced by the placeholder; if that is missing too, the slot keeps its texture. A
// normal map goes to the passes as a uniform, a diffuse texture as the pass texture, and other
// usages are just stored. Only the current technique's passes are updated.
void Mesh::setTexture(Texture2D* texture, int usage, bool cacheFileName) {
  if (!texture) texture = meshPlaceholderTexture();
  if (!texture) return;
  // Retaining first matters when the slot already holds this same texture, as happens when
  // setMaterial reapplies the map.
  texture->retain();
  Texture2D*& slot = textures_[usage];
  if (slot) slot->release();
  slot = texture;

  if (usage == kMeshUsageNormal) {
    if (material_ && material_->getTechnique())
      for (Pass* pass : material_->getTechnique()->getPasses())
        if (pass->getGLProgramState()) pass->getGLProgramState()->setUniformTexture("u_normalTex", texture);
  } else if (usage == kMeshUsageDiffuse) {
    if (material_ && material_->getTechnique())
      for (Pass* pass : material_->getTechnique()->getPasses()) pass->setTexture(texture);
    // The command's material ID is built from the first pass's texture, so it must be rebuilt
    // after the passes change.
    refreshMeshCommand();
    if (cacheFileName) textureFileName_ = texture->getPath();
  }
}

Texture2D* Mesh::getTexture() const {
  auto it = textures_.find(kMeshUsageDiffuse);
  return it == textures_.end() ? nullptr : it->second;
}

// Unlike getTexture, this inserts a null entry for a usage not yet in the map.
Texture2D* Mesh::getTextureByUsage(int usage) { return textures_[usage]; }

// Passing the current material again is not a no-op: the bindings, textures and blend function are
// applied once more, which picks up changes made to its passes. Null drops the material, and draw
// then does nothing.
void Mesh::setMaterial(Material* material) {
  if (material != material_) {
    if (material) material->retain();
    if (material_) material_->release();
    material_ = material;
  }
  // The new material's program states have not received the palette yet, even when the skin itself
  // has not changed.
  arrayUniformsStale_ = true;
  if (material_) {
    // Covers the passes of all techniques, not just the current one, so a later technique switch
    // finds its bindings ready.
    for (Technique* technique : material_->getTechniques())
      for (Pass* pass : technique->getPasses())
        pass->setVertexAttribBinding(VertexAttribBinding::create(meshIndexData_, pass->getGLProgramState()));
  }
  // Copy first: setTexture writes into the map while we walk it.
  const std::map<int, Texture2D*> textures = textures_;
  for (const auto& entry : textures) setTexture(entry.second, entry.first, true);
  // Only a blend function that was explicitly changed overrides the material's own.
  if (blendDirty_) setBlendFunc(blend_);
  refreshMeshCommand();
}

// Wraps the program state in a fresh material and carries over the old state block, so render
// settings survive the change of program. If no material can be made, the current one stays.
void Mesh::setGLProgramState(GLProgramState* state) {
  Material* material = Material::createWithGLStateProgram(state);
  if (!material) return;
  if (material_) material->setStateBlock(material_->getStateBlock());
  setMaterial(material);
}

GLProgramState* Mesh::getGLProgramState() const {
  if (!material_ || !material_->getTechnique() || material_->getTechnique()->getPasses().empty())
    return nullptr;
  return material_->getTechnique()->getPassByIndex(0)->getGLProgramState();
}

// An equal value does not return early, since setMaterial passes blend_ itself to push it into a
// new material. Without a material the value is only remembered until one arrives.
void Mesh::setBlendFunc(const BlendFunc& blend) {
  if (blend.src != blend_.src || blend.dst != blend_.dst) {
    blendDirty_ = true;
    blend_ = blend;
  }
  if (material_) {
    material_->getStateBlock()->setBlendFunc(blend_);
    refreshMeshCommand();
  }
}

// Rebuilds the command's material ID from the first pass and the two GL buffers, so it has to run
// after any of these change. It does nothing until both a material with a pass and index data are
// present, which lets the setters call it in any order.
void Mesh::refreshMeshCommand() {
  if (!material_ || !meshIndexData_ || !material_->getTechnique() ||
      material_->getTechnique()->getPasses().empty())
    return;
  Pass* pass = material_->getTechnique()->getPassByIndex(0);
  Texture2D* texture = pass->getTexture();
  meshCommand_.genMaterialID(texture ? texture->getName() : 0, pass->getGLProgramState(),
                             getVertexBuffer(), getIndexBuffer(), BlendFunc{1, 0x0303});
  material_->getStateBlock()->setCullFace(true);
  material_->getStateBlock()->setDepthTest(true);
}

// Starts from the index data's own box. With a skin, that box is moved by the topmost bone alone,
// so it follows the skeleton's placement but not the bending of single limbs. It is worked out
// when the index data or skin is set, not on each draw.
void Mesh::calculateAABB() {
  if (!meshIndexData_) return;
  aabb_ = meshIndexData_->getAABB();
  if (!skin_ || skin_->getBoneCount() == 0) return;
  Bone3D* root = skin_->getBoneByIndex(0);
  // Bone 0 need not be the root, so the walk below climbs through parents for as long as they
  // belong to this skin. A parent outside the skin ends it, since getInvBindPose is asked for one
  // of the skin's bones.
  auto inSkin = [this](const Bone3D* bone) {
    for (int i = 0; i < skin_->getBoneCount(); ++i)
      if (skin_->getBoneByIndex(i) == bone) return true;
    return false;
  };
  // A parent cycle cannot occur in a skeleton, but the walk is bounded by the bone count anyway.
  for (int steps = 0; root->getParentBone() && inSkin(root->getParentBone()) && steps < skin_->getBoneCount();
       ++steps)
    root = root->getParentBone();
  // The right-hand matrix acts first: the inverse bind pose takes the box into the bone's space,
  // then the world matrix places it where the bone is now.
  aabb_.transform(root->getWorldMat() * skin_->getInvBindPose(root));
}

void Mesh::draw(Renderer* renderer, float globalZOrder, const Mat4& transform, uint32_t flags,
                unsigned int lightMask, const Vec4& color, bool /*forceDepthWrite*/) {
  if (!visible_ || !material_ || !meshIndexData_ || !meshIndexData_->getIndexBuffer() ||
      !material_->getTechnique())
    return;
  if (skin_ && skin_->getMatrixPaletteSize() == 0) {
    // No bone of the skin was found: there is no palette to place the vertices with.
    static bool loggedEmptySkin = false;
    // The flag is static, so one message is logged for all meshes together rather than one per
    // frame.
    if (!loggedEmptySkin) log("Mesh: '%s' has a skin without bones and is not drawn", name_.c_str());
    loggedEmptySkin = true;
    return;
  }
  // Either the mesh's own flag or an alpha below 1 is enough: a colour with w = 0.5 makes an
  // otherwise opaque mesh transparent for this draw.
  const bool transparent = isTransparent_ || color.w < 1.0f;
  float z = globalZOrder;
  // A transparent mesh gives up the caller's global order for 0 and is flagged as 3D; further down
  // it is also kept out of batching and has blending switched on.
  if (transparent) {
    z = 0;
    flags |= RenderCommand::FLAGS_RENDER_AS_3D;
  }
  meshCommand_.init(z, material_, getVertexBuffer(), getIndexBuffer(), getPrimitiveType(), GL_UNSIGNED_SHORT,
                    getIndexCount(), transform, flags);
  meshCommand_.setTransparent(transparent);
  meshCommand_.setSkipBatching(transparent);
  meshCommand_.set3D(!force2DQueue_);
  material_->getStateBlock()->setBlend(force2DQueue_ || transparent);

  Scene* scene = Director::getInstance()->getRunningScene();
  for (Pass* pass : material_->getTechnique()->getPasses()) {
    GLProgramState* state = pass->getGLProgramState();
    if (!state) continue;
    state->setUniformVec4("u_color", color);
    if (skin_) {
      const bool send = skin_->isPaletteDirty() || arrayUniformsStale_;
      const Vec4* palette = skin_->getMatrixPalette();
      if (send) {
        int rows = skin_->getMatrixPaletteSize();
        // Each bone takes three Vec4 rows, so 61 bones give 183 rows. Only the first 180 are sent,
        // and the bones past the sixtieth get no matrix in the shader.
        if (rows > kMeshMaxPaletteRows) {
          static bool logged = false;
          if (!logged) log("Mesh: a skin of %d bones exceeds the 60 the shaders hold", rows / 3);
          logged = true;
          rows = kMeshMaxPaletteRows;
        }
        state->setUniformVec4v("u_matrixPalette", rows, palette);
      }
    }
    // Must follow the u_color upload above, because for vertices without normals
    // applyLightUniforms overwrites u_color with a tinted value.
    if (scene && !scene->getLights().empty()) applyLightUniforms(pass, scene, color, lightMask);
  }
  // Cleared after the loop, not inside it, so that each pass sees the flag while it is set.
  arrayUniformsStale_ = false;
  // The renderer gets a pointer to a member, so the mesh must stay alive until the renderer is
  // done with the command.
  renderer->addCommand(&meshCommand_);
}

// The arrays are sent whole, so each slot is refilled first; otherwise a light that was removed or
// disabled would keep shining. Unused slots have black as their colour. A negative limit counts as
// zero and gives an empty array.
void Mesh::resetLightUniforms() {
  Configuration* conf = Configuration::getInstance();
  const size_t dirs = static_cast<size_t>(std::max(0, conf->getMaxDirLights()));
  const size_t points = static_cast<size_t>(std::max(0, conf->getMaxPointLights()));
  const size_t spots = static_cast<size_t>(std::max(0, conf->getMaxSpotLights()));
  // assign keeps the storage when the size is unchanged, so program states may point here.
  dirLightColors_.assign(dirs, Vec3(0, 0, 0));
  dirLightDirections_.assign(dirs, Vec3(0, 0, 0));
  pointLightColors_.assign(points, Vec3(0, 0, 0));
  pointLightPositions_.assign(points, Vec3(0, 0, 0));
  pointLightRangeInverses_.assign(points, 0.0f);
  spotLightColors_.assign(spots, Vec3(0, 0, 0));
  spotLightPositions_.assign(spots, Vec3(0, 0, 0));
  spotLightDirections_.assign(spots, Vec3(0, 0, 0));
  spotLightInnerAngleCos_.assign(spots, 1.0f);
  spotLightOuterAngleCos_.assign(spots, 0.0f);
  spotLightRangeInverses_.assign(spots, 0.0f);
}

// Works in one of two ways. Vertices with normals get the full arrays of directional, point and
// spot lights plus the ambient sum. Without normals only ambient light can be applied, and it is
// multiplied into u_color instead.
void Mesh::applyLightUniforms(Pass* pass, Scene* scene, const Vec4& color, unsigned int lightMask) {
  GLProgramState* state = pass->getGLProgramState();
  VertexAttribBinding* binding = pass->getVertexAttributeBinding();
  const std::vector<BaseLight*>& lights = scene->getLights();
  if (binding && (binding->getVertexAttribsFlags() & kMeshAttribNormalBit)) {
    resetLightUniforms();
    Vec3 ambient(0, 0, 0);
    size_t dirs = 0, points = 0, spots = 0;
    for (BaseLight* light : lights) {
      if (!meshLightTakesPart(light, lightMask)) continue;
      const Vec3 c = meshLightColor(light, 1.0f / 255.0f);
      const Mat4 world = light->getNodeToWorldTransform();
      switch (light->getLightType()) {
        case 0:
          // Slots fill in the scene's order. Once the configured number is reached, further lights
          // of this type are skipped; with a limit of 1, the second matching light has no effect.
          // Point and spot lights follow the same rule.
          if (dirs < dirLightColors_.size()) {
            dirLightColors_[dirs] = c;
            dirLightDirections_[dirs] = meshWorldDirection(light);
            ++dirs;
          }
          break;
        case 1:
          if (points < pointLightColors_.size()) {
            pointLightColors_[points] = c;
            pointLightPositions_[points] = Vec3(world.m[12], world.m[13], world.m[14]);
            // The type value has just been checked, which is what this cast relies on. The inverse
            // is stored so the shader can multiply by it: a range of 50 becomes 0.02.
            pointLightRangeInverses_[points] = 1.0f / static_cast<PointLight*>(light)->getRange();
            ++points;
          }
          break;
        case 2:
          if (spots < spotLightColors_.size()) {
            auto* spot = static_cast<SpotLight*>(light);
            spotLightColors_[spots] = c;
            spotLightPositions_[spots] = Vec3(world.m[12], world.m[13], world.m[14]);
            spotLightDirections_[spots] = meshWorldDirection(light);
            spotLightInnerAngleCos_[spots] = spot->getCosInnerAngle();
            spotLightOuterAngleCos_[spots] = spot->getCosOuterAngle();
            spotLightRangeInverses_[spots] = 1.0f / spot->getRange();
            ++spots;
          }
          break;
        case 3:
          // Ambient lights need no slots: they add up into one colour, which is not capped at 1.
          ambient = ambient + c;
          break;
        default:
          break;
      }
    }
    // The configured limit may be zero, and then there is no array to send.
    if (!dirLightColors_.empty()) {
      state->setUniformVec3v("u_DirLightSourceColor", dirLightColors_.size(), dirLightColors_.data());
      state->setUniformVec3v("u_DirLightSourceDirection", dirLightDirections_.size(), dirLightDirections_.data());
    }
    if (!pointLightColors_.empty()) {
      state->setUniformVec3v("u_PointLightSourceColor", pointLightColors_.size(), pointLightColors_.data());
      state->setUniformVec3v("u_PointLightSourcePosition", pointLightPositions_.size(), pointLightPositions_.data());
      state->setUniformFloatv("u_PointLightSourceRangeInverse", pointLightRangeInverses_.size(),
                              pointLightRangeInverses_.data());
    }
    if (!spotLightColors_.empty()) {
      state->setUniformVec3v("u_SpotLightSourceColor", spotLightColors_.size(), spotLightColors_.data());
      state->setUniformVec3v("u_SpotLightSourcePosition", spotLightPositions_.size(), spotLightPositions_.data());
      state->setUniformVec3v("u_SpotLightSourceDirection", spotLightDirections_.size(), spotLightDirections_.data());
      state->setUniformFloatv("u_SpotLightSourceInnerAngleCos", spotLightInnerAngleCos_.size(),
                              spotLightInnerAngleCos_.data());
      state->setUniformFloatv("u_SpotLightSourceOuterAngleCos", spotLightOuterAngleCos_.size(),
                              spotLightOuterAngleCos_.data());
      state->setUniformFloatv("u_SpotLightSourceRangeInverse", spotLightRangeInverses_.size(),
                              spotLightRangeInverses_.data());
    }
    // Sent even when no ambient light took part, so a value from an earlier draw does not linger.
    state->setUniformVec3("u_AmbientLightSourceColor", ambient);
    return;
  }
  Vec3 ambient(0, 0, 0);
  bool found = false;
  for (BaseLight* light : lights) {
    if (light->getLightType() != 3 || !meshLightTakesPart(light, lightMask)) continue;
    ambient = ambient + meshLightColor(light, 1.0f);
    found = true;
  }
  // With no matching ambient light the plain colour set by draw stays, so the mesh appears unlit
  // rather than black.
  if (!found) return;
  // The sum is in byte units until here. One light with red 128 and intensity 0.5 gives 64, then
  // about 0.25, so a red of 1 is drawn as 0.25. Alpha is left alone.
  ambient = ambient * (1.0f / 255.0f);
  state->setUniformVec4("u_color", Vec4(color.x * ambient.x, color.y * ambient.y, color.z * ambient.z, color.w));
}


// Returns 0, GL's name for no buffer, when vertex data or its buffer is absent; getIndexBuffer
// does likewise.
GLuint Mesh::getVertexBuffer() const {
  VertexBuffer* buffer = vertexData_ ? vertexData_->getVertexBuffer() : nullptr;
  return buffer ? buffer->getVBO() : 0;
}

bool Mesh::hasVertexAttrib(int semantic) const { return vertexData_ && vertexData_->hasVertexAttrib(semantic); }

int Mesh::getMeshVertexAttribCount() const { return vertexData_ ? vertexData_->getMeshVertexAttribCount() : 0; }

// An index out of range, or a mesh without vertex data, gives a default-constructed attribute
// rather than an error, so check against getMeshVertexAttribCount first.
MeshVertexAttrib Mesh::getMeshVertexAttribute(int index) const {
  if (!vertexData_ || index < 0 || index >= vertexData_->getMeshVertexAttribCount()) return MeshVertexAttrib();
  return vertexData_->getMeshVertexAttrib(index);
}

int Mesh::getVertexSizeInBytes() const { return vertexData_ ? vertexData_->getSizePerVertex() : 0; }

int Mesh::getIndexCount() const {
  IndexBuffer* buffer = meshIndexData_ ? meshIndexData_->getIndexBuffer() : nullptr;
  return buffer ? buffer->getIndexNumber() : 0;
}

// Triangles are the fallback while there is no index data.
GLenum Mesh::getPrimitiveType() const {
  return meshIndexData_ ? meshIndexData_->getPrimitiveType() : GL_TRIANGLES;
}

GLuint Mesh::getIndexBuffer() const {
  IndexBuffer* buffer = meshIndexData_ ? meshIndexData_->getIndexBuffer() : nullptr;
  return buffer ? buffer->getVBO() : 0;
}

}  // namespace gx
