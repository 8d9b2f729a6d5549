/*
 * Collects flat-shadow records while the scene is visited and paints them later, when the queued
 * commands run. addShadow files a record with the layer being visited, or with the shared renderer
 * if there is none; each of these owners has a command that passes its list to drawShadows and
 * then empties it. drawShadows clears stencil bit 0, marks the silhouettes in it and blends the
 * shadow colour once where it is set. Records hold plain mesh pointers, so the meshes must live
 * until the command has run.
 */
#include "fx/SkinShadowRenderer.h"

#include <GLES2/gl2.h>

#include <new>

#include "3d/Mesh.h"
#include "3d/Skeleton3D.h"
#include "base/Director.h"
#include "fx/SkinSetting.h"
#include "fx/SkinShader.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/RenderState.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"

namespace gx {

namespace {

// Engine attribute slots of the model files.
constexpr int kSkinShadowAttribPosition = 0;
constexpr int kSkinShadowAttribTexCoord = 2;
constexpr int kSkinShadowAttribBlendWeight = 7;
constexpr int kSkinShadowAttribBlendIndex = 8;

// Both matrices are set to identity so that corners at -1 and 1 are clip coordinates and span the
// whole viewport. Which pixels change is left to the stencil and blend state set by the caller.
void skinShadowFullScreenQuad() {
  Director* director = Director::peekInstance();
  if (director) {
    director->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    director->loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    director->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
    director->loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
  }
  static const GLfloat kCorners[] = {-1, -1, 1, -1, 1, 1, -1, 1};
  gl::Api& api = gl::api();
  if (GLProgram* program = GLProgramCache::getInstance()->getGLProgram(ProgramKey::PositionUColor)) {
    const SkinSetting::ShadowColor& color = SkinSetting::getShadowColor();
    program->use();
    program->setUniformsForBuiltins();
    program->setUniformLocationWith4f(program->getUniformLocationForName("u_color"), color.r, color.g, color.b,
                                      color.a);
  }
  // The corners come from client memory: a buffer a script left bound would be read instead.
  GL::unbindArrayBuffer();
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POSITION);
  api.vertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
  api.drawArrays(GL_TRIANGLE_FAN, 0, 4);
  Renderer::countDraw(1, 4);
  if (director) {
    director->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
    director->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  }
}

void skinShadowDrawMesh(const SkinShadowRecord& record) {
  Mesh* mesh = record.mesh;
  if (mesh == nullptr || mesh->getVertexBuffer() == 0 || mesh->getIndexBuffer() == 0) return;
  gl::Api& api = gl::api();
  api.bindBuffer(GL_ARRAY_BUFFER, mesh->getVertexBuffer());
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh->getIndexBuffer());
  MeshSkin* skin = mesh->getSkin();
  const int skinned = skin != nullptr ? 1 : 0;
  Texture2D* texture = record.useAlpha ? mesh->getTexture() : nullptr;
  GLProgramState* state = nullptr;
  if (texture != nullptr) {
    // A texture may keep its alpha in a companion texture. The third argument selects the program
    // for that case, and the sampler gets the companion if there is one, else the texture itself.
    Texture2D* companion = texture->getAlphaTexture();
    state = SkinShader::getProgramShadow(skinned, 1, companion != nullptr ? 1 : 0, record.clip);
    if (state) state->setUniformTexture("u_aplhaTexture", companion != nullptr ? companion->getName() : texture->getName());
  } else {
    state = SkinShader::getProgramShadow(skinned, 0, 0, record.clip);
  }
  if (state == nullptr) return;
  const GLsizei stride = mesh->getVertexSizeInBytes();
  if (skinned) {
    state->setUniformVec4v("u_matrixPalette", skin->getMatrixPaletteSize(), skin->getMatrixPalette());
    // Attributes are interleaved, so the offset grows by the size of each one, including those the
    // shadow program does not use. With a 12-byte position and a 12-byte normal in front, the
    // texture coordinate gets offset 24.
    intptr_t offset = 0;
    for (int i = 0; i < mesh->getMeshVertexAttribCount(); ++i) {
      const MeshVertexAttrib attrib = mesh->getMeshVertexAttribute(i);
      const char* name = nullptr;
      if (attrib.vertexAttrib == kSkinShadowAttribPosition) name = "a_position";
      if (attrib.vertexAttrib == kSkinShadowAttribTexCoord && record.useAlpha) name = "a_texCoord";
      if (attrib.vertexAttrib == kSkinShadowAttribBlendWeight) name = "a_blendWeight";
      if (attrib.vertexAttrib == kSkinShadowAttribBlendIndex) name = "a_blendIndex";
      if (name) state->setVertexAttribBufferOffset(name, attrib.size, attrib.type, GL_FALSE, stride, offset);
      offset += attrib.attribSizeBytes;
    }
  } else {
    // The first attribute is taken as the position without a look at its slot, so an unskinned
    // vertex layout must begin with it.
    const MeshVertexAttrib first = mesh->getMeshVertexAttribute(0);
    state->setVertexAttribBufferOffset("a_position", first.size, first.type, GL_FALSE, stride, 0);
  }
  state->setUniformVec2("u_shadowYScale", record.offset);
  state->setUniformMat4("u_matrixShadowPre", record.preMatrix);
  state->apply(record.drawMatrix);
  api.drawElements(mesh->getPrimitiveType(), mesh->getIndexCount(), GL_UNSIGNED_SHORT, nullptr);
  Renderer::countDraw(1, mesh->getIndexCount());
}

// Sets the GL mask and the engine's default state block together, so that the block does not hold
// a value that differs from GL.
void skinShadowSetDepthWrite(GLboolean enabled) {
  gl::api().depthMask(enabled);
  RenderState::StateBlock::getDefaultState()->setDepthWrite(enabled == GL_TRUE);
}

}  // namespace

SkinShadowRenderer* SkinShadowRenderer::getInstance() {
  static SkinShadowRenderer* instance = new SkinShadowRenderer();
  return instance;
}

SkinShadowRenderer::SkinShadowRenderer() {
  records_.reserve(200);
  init(-1);
  func = [this] {
    // The flag drops and the list empties only after drawing; the next visit can then queue the
    // command again with new records.
    drawShadows(records_);
    queued_ = false;
    records_.clear();
  };
}

void SkinShadowRenderer::addShadow(Mesh* mesh, const Mat4& preMatrix, const Mat4& drawMatrix, const Vec2& offset,
                                   bool useAlpha, bool clip) {
  SkinShadowRecord record;
  record.preMatrix = preMatrix;
  record.drawMatrix = drawMatrix;
  record.mesh = mesh;
  record.offset = offset;
  record.useAlpha = useAlpha ? 1 : 0;
  record.clip = clip ? 1 : 0;
  if (currentLayer_ != nullptr) {
    currentLayer_->getRecords().push_back(record);
  } else {
    records_.push_back(record);
  }
}

void SkinShadowRenderer::queueCommand(Renderer* renderer) {
  if (queued_ || renderer == nullptr) return;
  queued_ = true;
  init(-1);
  renderer->addCommand(this);
}

void SkinShadowRenderer::drawShadows(const std::vector<SkinShadowRecord>& records) {
  gl::Api& api = gl::api();
  const GLboolean stencilWasOn = api.isEnabled(GL_STENCIL_TEST);
  GLint writeMask = 0, func = 0, ref = 0, valueMask = 0, fail = 0, depthFail = 0, depthPass = 0;
  api.getIntegerv(GL_STENCIL_WRITEMASK, &writeMask);
  api.getIntegerv(GL_STENCIL_FUNC, &func);
  api.getIntegerv(GL_STENCIL_REF, &ref);
  api.getIntegerv(GL_STENCIL_VALUE_MASK, &valueMask);
  api.getIntegerv(GL_STENCIL_FAIL, &fail);
  api.getIntegerv(GL_STENCIL_PASS_DEPTH_FAIL, &depthFail);
  api.getIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &depthPass);

  api.enable(GL_STENCIL_TEST);
  // Only bit 0 is writable from here on, so the other bits keep their values. A pixel at 6 stays 6
  // after the clear, becomes 7 under a silhouette and passes the last test, as 7 & 1 is 1.
  api.stencilMask(1);
  GLboolean depthWrite = GL_TRUE;
  api.getBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
  skinShadowSetDepthWrite(GL_FALSE);

  // GL_NEVER fails every fragment before it reaches colour or depth, so this quad only runs the
  // fail operation, which sets bit 0 to 0.
  api.stencilFunc(GL_NEVER, 1, 1);
  api.stencilOp(GL_ZERO, GL_KEEP, GL_KEEP);
  GL::blendFunc(GL_ONE, GL_ZERO);
  skinShadowFullScreenQuad();

  // Again no fragment passes, so the silhouettes leave no colour, and scene depth has no say in
  // what is marked. Marking a pixel twice still gives 1.
  api.stencilFunc(GL_NEVER, 1, 1);
  api.stencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
  for (const SkinShadowRecord& record : records) skinShadowDrawMesh(record);

  skinShadowSetDepthWrite(depthWrite);

  api.stencilFunc(GL_EQUAL, 1, 1);
  api.stencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  GL::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  skinShadowFullScreenQuad();

  api.stencilFunc(static_cast<GLenum>(func), ref, static_cast<GLuint>(valueMask));
  api.stencilOp(static_cast<GLenum>(fail), static_cast<GLenum>(depthFail), static_cast<GLenum>(depthPass));
  api.stencilMask(static_cast<GLuint>(writeMask));
  if (!stencilWasOn) api.disable(GL_STENCIL_TEST);
}

SkinShadowLayer* SkinShadowLayer::create() {
  auto* layer = new (std::nothrow) SkinShadowLayer();
  if (layer && layer->init()) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

SkinShadowLayer::SkinShadowLayer() {
  records_.reserve(10);
  // Records are read when the command runs, not when draw() queues it, so shadows added between
  // the two are included.
  command_.func = [this] {
    if (records_.empty()) return;
    SkinShadowRenderer::drawShadows(records_);
    records_.clear();
  };
}

SkinShadowLayer::~SkinShadowLayer() {
  SkinShadowRenderer* renderer = SkinShadowRenderer::getInstance();
  // A layer destroyed while it is current must not stay behind as a dangling pointer that
  // addShadow would write through.
  if (renderer->getCurrentLayer() == this) renderer->setCurrentLayer(nullptr);
}

void SkinShadowLayer::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  SkinShadowRenderer* shadows = SkinShadowRenderer::getInstance();
  // The previous layer is put back afterwards, so shadows of a nested layer go to that layer and
  // later ones to the outer layer again.
  SkinShadowLayer* previous = shadows->getCurrentLayer();
  shadows->setCurrentLayer(this);
  Node::visit(renderer, parentTransform, parentFlags);
  shadows->setCurrentLayer(previous);
}

void SkinShadowLayer::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  command_.init(globalZOrder_, transform, flags);
  renderer->addCommand(&command_);
}

}  // namespace gx
