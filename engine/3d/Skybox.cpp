/*
 * Draws a cube texture behind the scene with a single quad. Initialisation makes the program state
 * first, then the buffers, and last hands over the texture, since each step uses the one before.
 * During the scene visit draw only queues a custom command; the GL work happens in onDraw when the
 * renderer runs it. There the visiting camera's rotation and projection are packed into one matrix
 * uniform, the render state is fixed and the quad is drawn, through the vertex array object if
 * there is one.
 */
#include "3d/Skybox.h"

#include <new>

#include "base/Configuration.h"
#include "base/Log.h"
#include "base/Vec3.h"
#include "base/Vec4.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/RenderState.h"
#include "renderer/Renderer.h"
#include "renderer/TextureCube.h"
#include "scene/Camera.h"
#include "scene/SkyboxDraw.h"

namespace gx {

namespace {

// A quad at the far end of the view, in model space.
constexpr float kSkyboxQuad[12] = {1, -1, -1, 1, 1, -1, -1, 1, -1, -1, -1, -1};
// Both triangles run counter-clockwise seen from +z, GL's default front side, so back-face culling
// in onDraw keeps them. The byte type has to match the GL_UNSIGNED_BYTE passed to the draw call.
constexpr GLubyte kSkyboxQuadIndices[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

Skybox* Skybox::create(const std::string& positiveX, const std::string& negativeX, const std::string& positiveY,
                       const std::string& negativeY, const std::string& positiveZ, const std::string& negativeZ) {
  auto* skybox = new (std::nothrow) Skybox();
  if (!skybox) return nullptr;
  if (!skybox->init(positiveX, negativeX, positiveY, negativeY, positiveZ, negativeZ)) {
    log("Skybox: no cube texture from \"%s\", \"%s\", \"%s\", \"%s\", \"%s\", \"%s\"; it draws nothing",
        positiveX.c_str(), negativeX.c_str(), positiveY.c_str(), negativeY.c_str(), positiveZ.c_str(),
        negativeZ.c_str());
  }
  skybox->autorelease();
  return skybox;
}

Skybox* Skybox::create() {
  auto* skybox = new (std::nothrow) Skybox();
  if (!skybox) return nullptr;
  skybox->init();
  skybox->autorelease();
  return skybox;
}

Skybox::~Skybox() {
  gl::Api& api = gl::api();
  if (_vertexBuffer) api.deleteBuffers(1, &_vertexBuffer);
  if (_indexBuffer) api.deleteBuffers(1, &_indexBuffer);
  _vertexBuffer = _indexBuffer = 0;
  if (_vao) {
    // Unbound through the state cache first, so the cache does not go on holding the name of a
    // deleted array.
    GL::bindVAO(0);
    api.deleteVertexArrays(1, &_vao);
    _vao = 0;
  }
  if (_texture) _texture->release();
}

bool Skybox::init(const std::string& positiveX, const std::string& negativeX, const std::string& positiveY,
                  const std::string& negativeY, const std::string& positiveZ, const std::string& negativeZ) {
  // Made before anything else, so a missing image leaves the buffer names at zero, and draw then
  // returns early.
  TextureCube* cube = TextureCube::create(positiveX, negativeX, positiveY, negativeY, positiveZ, negativeZ);
  if (!cube) return false;
  if (!init()) return false;
  setTexture(cube);
  return true;
}

bool Skybox::init() {
  GLProgramState* state = createSkyboxProgramState("Skybox");
  if (!state) return false;
  // Has to precede initBuffers, which uses the program state to record the attribute pointer in
  // the vertex array.
  setGLProgramState(state);
  initBuffers();
  return true;
}

// Overwrites the names it finds without deleting them, so it suits a first call or a context whose
// objects are gone.
void Skybox::initBuffers() {
  gl::Api& api = gl::api();
  const bool vertexArray = Configuration::getInstance()->supportsShareableVAO();
  if (vertexArray) {
    api.genVertexArrays(1, &_vao);
    GL::bindVAO(_vao);
  }
  api.genBuffers(1, &_vertexBuffer);
  api.bindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  api.bufferData(GL_ARRAY_BUFFER, sizeof(kSkyboxQuad), kSkyboxQuad, GL_STATIC_DRAW);
  api.genBuffers(1, &_indexBuffer);
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  api.bufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(kSkyboxQuadIndices), kSkyboxQuadIndices, GL_STATIC_DRAW);
  if (vertexArray) {
    // The array records the position pointer and the index buffer; the state
    // cache's attribute flags describe array 0 and stay as they are.
    api.enableVertexAttribArray(kAttribPosition);
    if (programState_) programState_->applyAttributes(false);
    // The index buffer binding belongs to the vertex array object. Unbinding that buffer while the
    // array is still bound would erase it from the array, so here only the array is released.
    GL::bindVAO(0);
  } else {
    api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  }
  api.bindBuffer(GL_ARRAY_BUFFER, 0);
}

void Skybox::reload() { initBuffers(); }

void Skybox::setTexture(TextureCube* texture) {
  // Retained before the old one is released, so setting the same texture again cannot free it.
  if (texture) texture->retain();
  if (_texture) _texture->release();
  _texture = texture;
  if (programState_) programState_->setUniformTexture("u_Env", _texture);
}

void Skybox::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (!renderer || !programState_ || !_vertexBuffer) return;
  _customCommand.init(globalZOrder_);
  // The transform is captured by value because the command runs later. The node itself is captured
  // as a bare pointer and must still exist at that point.
  _customCommand.func = [this, transform, flags] { onDraw(transform, flags); };
  _customCommand.setTransparent(false);
  _customCommand.set3D(true);
  renderer->addCommand(&_customCommand);
}

void Skybox::onDraw(const Mat4& transform, uint32_t) {
  Camera* camera = Camera::getVisitingCamera();
  if (!camera || !programState_) return;
  Mat4 rotation = camera->getNodeToWorldTransform();
  // Without the translation the sky stays equally far away however the camera moves.
  rotation.m[12] = rotation.m[13] = rotation.m[14] = 0;
  const Mat4& projection = camera->getProjectionMatrix();
  // Undoes the projection's scaling, so the quad's corners span the field of view. With m[0] = 0.5
  // and m[5] = 1, a 90 degree view twice as wide as high, x is scaled by 2 and y by 1, and the
  // corner (1, 1, -1) stands for the direction (2, 1, -1) before rotation.
  rotation.scale(Vec3(1.0f / projection.m[0], 1.0f / projection.m[5], 1.0f));

  // Set before the apply, so this frame's camera is the one uploaded.
  const Color3B& color = getDisplayedColor();
  programState_->setUniformVec4("u_color", Vec4(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1.0f));
  programState_->setUniformMat4("u_cameraRot", rotation);
  programState_->apply(transform);

  gl::Api& api = gl::api();
  RenderState::StateBlock* defaults = RenderState::StateBlock::getDefaultState();
  api.enable(GL_DEPTH_TEST);
  // Each GL call is mirrored in the default state block, so that the recorded state keeps matching
  // the real one.
  if (defaults) defaults->setDepthTest(true);
  // A quad on the far plane has the same depth as a cleared depth buffer, so a strict less-than
  // test would reject it.
  api.depthFunc(GL_LEQUAL);
  if (defaults) defaults->setDepthFunction(GL_LEQUAL);
  api.enable(GL_CULL_FACE);
  if (defaults) defaults->setCullFace(true);
  api.cullFace(GL_BACK);
  if (defaults) defaults->setCullFaceSide(GL_BACK);
  api.disable(GL_BLEND);
  if (defaults) defaults->setBlend(false);

  if (_vao) {
    GL::bindVAO(_vao);
    // The null pointer is an offset of zero into the index buffer recorded in the vertex array.
    api.drawElements(GL_TRIANGLES, 6, GL_UNSIGNED_BYTE, nullptr);
    GL::bindVAO(0);
  } else {
    drawSkyboxElements(_vertexBuffer, _indexBuffer, 6);
  }
  Renderer::countDraw(1, 4);
}

}  // namespace gx
