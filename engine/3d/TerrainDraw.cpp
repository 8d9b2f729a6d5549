// Terrain rendering: detail, alpha and light textures, the program's uniforms and
// the per-frame draw of the visible chunks.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "3d/Terrain.h"
#include "base/Log.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/Image.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "scene/Camera.h"

namespace gx {
namespace {

// A texture from an image file; one that fails to load stays without image data.
Texture2D* terrainLoadTexture(const std::string& path, const Texture2D::TextureParams& params, bool mipmaps) {
  auto* texture = new Texture2D();
  auto* image = new Image();
  if (image->initWithImageFile(path) && texture->initWithImage(image)) {
    // The detail parameters sample between mip levels, so their texture needs the whole chain. The
    // alpha and light maps filter within one level and go without it.
    if (mipmaps) texture->generateMipmap();
    texture->setTexParameters(params);
  } else if (!path.empty()) {
    // An empty path is not logged. Either way the caller gets a texture object, not null, and owns
    // the reference that new made.
    log("Terrain: cannot load the texture \"%s\"", path.c_str());
  }
  image->release();
  return texture;
}

const Texture2D::TextureParams kTerrainDetailParams{GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT};
// Clamped, so filtering at the terrain's border does not blend in texels from the opposite edge.
// The detail maps repeat instead, so they can tile.
const Texture2D::TextureParams kTerrainAlphaParams{GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE};
const Texture2D::TextureParams kTerrainLightParams{GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT};

// Nulling the slot lets it be released again without harm and marks it empty for the code that
// tests for a texture.
void terrainRelease(Texture2D*& texture) {
  if (texture) texture->release();
  texture = nullptr;
}

}  // namespace

Terrain::~Terrain() {
  // Pairs with the retain in initProperties.
  if (stateBlock_) stateBlock_->release();
  terrainRelease(alphaTexture_);
  terrainRelease(lightMapTexture_);
  for (Texture2D*& texture : detailTextures_) terrainRelease(texture);
  releaseGeometry();
  deleteIndexCaches();
}

// Empties the slots first, so a second call, as reload makes, neither leaks a texture nor keeps
// one from earlier data. Without an alpha map only detail slot 0 is filled.
void Terrain::initTextures() {
  for (Texture2D*& texture : detailTextures_) terrainRelease(texture);
  terrainRelease(alphaTexture_);
  if (!data_._alphaMapSrc.empty()) {
    alphaTexture_ = terrainLoadTexture(data_._alphaMapSrc, kTerrainAlphaParams, false);
    // Keeps the amount from the data within the slots that exist; a negative amount loads nothing.
    const int amount = std::max(0, std::min(data_._detailMapAmount, TerrainData::kMaxDetailMaps));
    for (int i = 0; i < amount; ++i)
      detailTextures_[i] = terrainLoadTexture(data_._detailMaps[i]._detailMapSrc, kTerrainDetailParams, true);
  } else {
    detailTextures_[0] = terrainLoadTexture(data_._detailMaps[0]._detailMapSrc, kTerrainDetailParams, true);
  }
  // Comes last, because the setter counts the slots that were just filled.
  setMaxDetailMapAmount(data_._detailMapAmount);
}

// Limits the count to the unbroken run of filled slots from slot 0. With two filled, 5 becomes 2
// and -1 becomes 0. A texture whose file failed to load still fills its slot.
void Terrain::setMaxDetailMapAmount(int count) {
  int loaded = 0;
  while (loaded < TerrainData::kMaxDetailMaps && detailTextures_[loaded]) ++loaded;
  maxDetailMapAmount_ = std::max(0, std::min(count, loaded));
}

void Terrain::initProperties() {
  if (GLProgram* program = GLProgramCache::getInstance()->getGLProgram(ProgramKey::Terrain3D))
    setGLProgramState(GLProgramState::create(program));
  // Created on the first call and held until the destructor; later calls only reset its settings.
  if (!stateBlock_) {
    stateBlock_ = RenderState::StateBlock::create();
    stateBlock_->retain();
  }
  stateBlock_->setBlend(false);
  stateBlock_->setDepthWrite(true);
  stateBlock_->setDepthTest(true);
  // With culling on, the index patterns have to keep one winding, or some triangles would vanish.
  stateBlock_->setCullFace(true);
  drawWire_ = false;
  frustumCull_ = true;
  setAnchorPoint(Vec2(0, 0));
}

void Terrain::setLightMap(const std::string& path) {
  terrainRelease(lightMapTexture_);
  lightMapTexture_ = terrainLoadTexture(path, kTerrainLightParams, false);
}

void Terrain::setAlphaMap(Texture2D* texture) {
  // Retained before the old one is released, so passing the texture already set does not destroy
  // it. Null just removes the alpha map.
  if (texture) texture->retain();
  terrainRelease(alphaTexture_);
  alphaTexture_ = texture;
}

void Terrain::reload() {
  for (TerrainChunk* chunk : chunks_) chunk->finish();
  initTextures();
  // The old buffers went with the lost context.
  lowerCache_.clear();
  skirtCache_.clear();
}

void Terrain::onEnter() {
  Node::onEnter();
  // Gives onFrame a matrix to compare with, so the world boxes are recomputed only once the node
  // has moved.
  modelMatrix_ = getNodeToWorldTransform();
  updateWorldBoxes(modelMatrix_);
  cacheLocations();
}

// Which names are looked up depends on alphaTexture_ and maxDetailMapAmount_, so the textures must
// be set up before this runs.
void Terrain::cacheLocations() {
  GLProgram* program = getGLProgram();
  if (!program) return;
  positionLocation_ = program->getAttribLocation("a_position");
  texCoordLocation_ = program->getAttribLocation("a_texCoord");
  normalLocation_ = program->getAttribLocation("a_normal");
  // -1 is GL's answer for a name it does not find. Resetting first keeps a location that is not
  // looked up below from holding a stale value.
  for (int i = 0; i < 4; ++i) detailMapLocation_[i] = detailSizeLocation_[i] = -1;
  alphaMapLocation_ = lightMapLocation_ = lightDirLocation_ = -1;
  alphaIsHasAlphaMapLocation_ = program->getUniformLocationForName("u_has_alpha");
  lightMapCheckLocation_ = program->getUniformLocationForName("u_has_light_map");
  char name[32];
  if (alphaTexture_) {
    for (int i = 0; i < maxDetailMapAmount_; ++i) {
      std::snprintf(name, sizeof name, "u_texture%d", i);
      detailMapLocation_[i] = program->getUniformLocationForName(name);
      // Each element of a uniform array has its own location, asked for by a name such as
      // u_detailSize[2].
      std::snprintf(name, sizeof name, "u_detailSize[%d]", i);
      detailSizeLocation_[i] = program->getUniformLocationForName(name);
    }
    alphaMapLocation_ = program->getUniformLocationForName("u_alphaMap");
  } else {
    detailMapLocation_[0] = program->getUniformLocationForName("u_texture0");
  }
  lightMapLocation_ = program->getUniformLocationForName("u_lightMap");
  lightDirLocation_ = program->getUniformLocationForName("u_lightDir");
}

void Terrain::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  renderer_ = renderer;
  drawTransform_ = transform;
  drawFlags_ = flags;
  // Only queues the work. The renderer is given the command's address, so the command is a member
  // that outlives this call.
  command_.init(0, transform, flags);
  renderer->addCommand(&command_);
}

// The texture units are fixed: detail maps from 0 up, the alpha map on 4, the light map on 5. A
// fifth detail map would collide with the alpha map. onFrame calls use() first, so the uniforms
// reach this program.
void Terrain::bindTextures() {
  GLProgram* program = getGLProgram();
  if (alphaTexture_) {
    for (int i = 0; i < maxDetailMapAmount_; ++i) {
      GL::bindTexture2DN(static_cast<GLuint>(i), detailTextures_[i] ? detailTextures_[i]->getName() : 0);
      program->setUniformLocationWith1i(detailMapLocation_[i], i);
      program->setUniformLocationWith1f(detailSizeLocation_[i], data_._detailMaps[i]._detailMapSize);
    }
    program->setUniformLocationWith1i(alphaIsHasAlphaMapLocation_, 1);
    GL::bindTexture2DN(4, alphaTexture_->getName());
    program->setUniformLocationWith1i(alphaMapLocation_, 4);
  } else {
    GL::bindTexture2DN(0, detailTextures_[0] ? detailTextures_[0]->getName() : 0);
    program->setUniformLocationWith1i(detailMapLocation_[0], 0);
    program->setUniformLocationWith1i(alphaIsHasAlphaMapLocation_, 0);
  }
  if (lightMapTexture_) {
    program->setUniformLocationWith1i(lightMapCheckLocation_, 1);
    GL::bindTexture2DN(5, lightMapTexture_->getName());
    program->setUniformLocationWith1i(lightMapLocation_, 5);
  } else {
    program->setUniformLocationWith1i(lightMapCheckLocation_, 0);
  }
}

void Terrain::onFrame(const Mat4& transform, uint32_t) {
  GLProgram* program = getGLProgram();
  if (!quadRoot_ || !program) return;
  const Mat4 world = getNodeToWorldTransform();
  // The boxes are kept in world space, so any difference in the node's matrix makes them out of
  // date.
  if (std::memcmp(world.m, modelMatrix_.m, sizeof world.m) != 0) {
    modelMatrix_ = world;
    updateWorldBoxes(modelMatrix_);
  }
  program->use();
  stateBlock_->bind();
  uint32_t attribs = 0;
  // Sets one bit per attribute found: locations 0, 1 and 2 give 7. A missing one (-1) is left out,
  // and the upper bound keeps the shift within 32 bits. drawNode fills the fixed kAttrib slots, so
  // these locations have to match them.
  for (GLint location : {positionLocation_, texCoordLocation_, normalLocation_})
    if (location >= 0 && location < 32) attribs |= 1u << location;
  GL::enableVertexAttribs(attribs);
  program->setUniformsForBuiltins(transform);
  getGLProgramState()->applyUniforms();
  program->setUniformLocationWith3f(lightDirLocation_, lightDir_.x, lightDir_.y, lightDir_.z);
  bindTextures();
  if (Camera* camera = Camera::getVisitingCamera()) {
    const Mat4& view = camera->getViewMatrix();
    if (std::memcmp(view.m, cameraView_.m, sizeof view.m) != 0) {
      cameraViewChanged_ = true;
      cameraView_ = view;
    }
    // The flag stays set through drawNode, which then updates the indices of the chunks it draws,
    // and is cleared only afterwards.
    if (cameraViewChanged_) updateLODAndCulling(camera);
  }
  drawNode(quadRoot_.get());
  gl::Api& gl = gl::api();
  // With a buffer still bound, later code passing client memory would have its pointers read as
  // buffer offsets.
  gl.bindBuffer(GL_ARRAY_BUFFER, 0);
  gl.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  cameraViewChanged_ = false;
  GL::setActiveTexture(GL_TEXTURE0);
}

void Terrain::drawNode(TerrainQuadTree* node) {
  // A node marked as not drawn cuts off its whole subtree.
  if (!node->needDraw) return;
  if (!node->isTerminal) {
    for (auto& child : node->children)
      if (child) drawNode(child.get());
    return;
  }
  TerrainChunk* chunk = node->chunk;
  if (!chunk) return;
  gl::Api& gl = gl::api();
  // Bound before the pointer calls below, since each of them records the array buffer bound at
  // that moment.
  gl.bindBuffer(GL_ARRAY_BUFFER, chunk->vertexBuffer);
  // With a still camera a chunk keeps its indices unless one of its lods is negative. This runs
  // before indexBuffer is read, so a buffer it replaces is not the one bound.
  if (cameraViewChanged_ || chunk->oldLod < 0 || chunk->indexLod < 0) chunk->updateIndices();
  gl.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, chunk->indexBuffer);
  const auto stride = static_cast<GLsizei>(sizeof(TerrainVertex));
  // The byte offsets follow the layout of TerrainVertex: three position floats take 12 bytes, two
  // texture coordinates 8 more, so the normal starts at 20. A change to the struct must be
  // repeated here.
  gl.vertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
  gl.vertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(12));
  gl.vertexAttribPointer(kAttribNormal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(20));
  gl.drawElements(GL_TRIANGLES, chunk->indexCount, GL_UNSIGNED_SHORT, nullptr);
  if (renderer_) {
    renderer_->addDrawnBatches(1);
    renderer_->addDrawnVertices(chunk->indexCount);
  }
}

}  // namespace gx
