// Camera background brushes. Vertex-array objects are never offered by the
// configuration, so every brush describes its buffers at each draw.
#include "scene/CameraBackgroundBrush.h"

#include <cstddef>
#include <new>

#include "base/Director.h"
#include "base/Log.h"
#include "base/Mat4.h"
#include "base/Vec4.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/RenderState.h"
#include "renderer/Renderer.h"
#include "renderer/TextureCube.h"
#include "scene/Camera.h"
#include "scene/SkyboxDraw.h"

namespace gx {

namespace {

// Second half of the two-step construction: runs init and deletes the brush if that fails, so
// callers see either a usable brush or null. The result is not yet autoreleased; each create
// method does that itself.
template <class T>
T* brushCreated(T* brush) {
  if (brush && brush->init()) return brush;
  delete brush;
  return nullptr;
}

// Two triangles sharing the diagonal from bottom-left (1) to top-right (2), both counterclockwise
// on screen.
constexpr GLushort kDepthBrushIndices[6] = {0, 1, 2, 3, 2, 1};

// Corners 0 to 3 lie at z = 1 and corners 4 to 7 at z = -1.
constexpr float kSkyBoxCorners[24] = {1, -1, 1,  1, 1, 1,  -1, 1, 1,  -1, -1, 1,
                                      1, -1, -1, 1, 1, -1, -1, 1, -1, -1, -1, -1};
// Two triangles for each of six faces. They wind counterclockwise as seen from inside the cube: 2,
// 1, 0 on the z = 1 face has a normal towards negative z. This matters because drawBackground
// culls back faces.
constexpr GLubyte kSkyBoxIndices[36] = {2, 1, 0, 3, 2, 0, 1, 5, 4, 1, 4, 0, 4, 5, 6, 4, 6, 7,
                                        7, 6, 2, 7, 2, 3, 2, 6, 5, 2, 5, 1, 3, 0, 4, 3, 4, 7};

}  // namespace

// ---- base ----

CameraBackgroundBrush::~CameraBackgroundBrush() {
  // Releases the reference that the subclasses' init methods retain; a plain brush has none.
  if (programState_) programState_->release();
}

CameraBackgroundBrush* CameraBackgroundBrush::createNoneBrush() {
  CameraBackgroundBrush* brush = brushCreated(new (std::nothrow) CameraBackgroundBrush());
  if (brush) brush->autorelease();
  return brush;
}

CameraBackgroundBrush* CameraBackgroundBrush::createDepthBrush(float depth) {
  return CameraBackgroundDepthBrush::create(depth);
}

CameraBackgroundBrush* CameraBackgroundBrush::createColorBrush(const Color4F& color, float depth) {
  return CameraBackgroundColorBrush::create(color, depth);
}

CameraBackgroundBrush* CameraBackgroundBrush::createSkyboxBrush(
    const std::string& positiveX, const std::string& negativeX, const std::string& positiveY,
    const std::string& negativeY, const std::string& positiveZ, const std::string& negativeZ) {
  return CameraBackgroundSkyBoxBrush::create(positiveX, negativeX, positiveY, negativeY, positiveZ,
                                             negativeZ);
}

// ---- depth ----

CameraBackgroundDepthBrush* CameraBackgroundDepthBrush::create(float depth) {
  CameraBackgroundDepthBrush* brush = brushCreated(new (std::nothrow) CameraBackgroundDepthBrush());
  if (!brush) return nullptr;
  // Stored after init because depth is a uniform sent at each draw, not part of the vertex data.
  brush->depth_ = depth;
  brush->autorelease();
  return brush;
}

CameraBackgroundDepthBrush::~CameraBackgroundDepthBrush() {
  gl::Api& api = gl::api();
  // A zero name means init failed before making its buffers, or never ran.
  if (vertexBuffer_) api.deleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) api.deleteBuffers(1, &indexBuffer_);
}

bool CameraBackgroundDepthBrush::init() {
  GLProgram* program = GLProgramCache::getInstance()->getGLProgram(ProgramKey::CameraClear);
  if (!program) {
    log("CameraBackgroundDepthBrush: the clear program is missing");
    return false;
  }
  programState_ = GLProgramState::getOrCreateWithGLProgram(program);
  if (!programState_) return false;
  // Balanced by the release in the base destructor.
  programState_->retain();

  // top-left, bottom-left, top-right, bottom-right
  const float positions[4][3] = {{-1, 1, 0}, {-1, -1, 0}, {1, 1, 0}, {1, -1, 0}};
  const float texCoords[4][2] = {{0, 1}, {0, 0}, {1, 1}, {1, 0}};
  for (int i = 0; i < 4; ++i) {
    for (int k = 0; k < 3; ++k) quad_[i].position[k] = positions[i][k];
    for (int k = 0; k < 2; ++k) quad_[i].texCoord[k] = texCoords[i][k];
    // Colours start as black here, so a colour set before init is lost; the colour brush's create
    // calls setColor afterwards.
    quad_[i].color[0] = quad_[i].color[1] = quad_[i].color[2] = 0;
    quad_[i].color[3] = 1;
  }

  gl::Api& api = gl::api();
  api.genBuffers(1, &vertexBuffer_);
  api.bindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  api.bufferData(GL_ARRAY_BUFFER, sizeof(quad_), quad_, GL_STATIC_DRAW);
  api.genBuffers(1, &indexBuffer_);
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  // The indices do not change after this, while uploadQuad rewrites the vertices.
  api.bufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(kDepthBrushIndices), kDepthBrushIndices,
                 GL_STATIC_DRAW);
  api.bindBuffer(GL_ARRAY_BUFFER, 0);
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  return true;
}

void CameraBackgroundDepthBrush::uploadQuad() {
  // Without a buffer the change stays in quad_ alone.
  if (!vertexBuffer_) return;
  gl::Api& api = gl::api();
  api.bindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  api.bufferSubData(GL_ARRAY_BUFFER, 0, sizeof(quad_), quad_);  // the storage made in init stays
  api.bindBuffer(GL_ARRAY_BUFFER, 0);
}

void CameraBackgroundDepthBrush::drawBackground(Camera*) {
  gl::Api& api = gl::api();
  if (!clearColor_) {
    // Depth is all this brush writes: without a depth buffer the quad would
    // change no pixel, and a software rasteriser would still walk the screen.
    GLint depthBits = 0;
    api.getIntegerv(GL_DEPTH_BITS, &depthBits);
    // Leaves before any GL state is touched, so nothing has to be restored.
    if (depthBits == 0) return;
  }
  const GLboolean colorWrite = clearColor_ ? GL_TRUE : GL_FALSE;
  api.colorMask(colorWrite, colorWrite, colorWrite, colorWrite);
  // Keeps the quad from altering stencil values.
  api.stencilMask(0);

  // The depth state is read back from GL so that the end of this method can restore what the
  // caller had.
  const GLboolean oldDepthTest = api.isEnabled(GL_DEPTH_TEST);
  GLint oldDepthFunc = GL_LESS;
  api.getIntegerv(GL_DEPTH_FUNC, &oldDepthFunc);
  GLboolean oldDepthMask = GL_TRUE;
  api.getBooleanv(GL_DEPTH_WRITEMASK, &oldDepthMask);

  api.depthMask(GL_TRUE);
  // GL writes no depth while the depth test is off, even with the mask on. The test is therefore
  // enabled with GL_ALWAYS, which lets every fragment replace the stored depth.
  api.enable(GL_DEPTH_TEST);
  api.depthFunc(GL_ALWAYS);

  // Sent at each draw, so a setDepth call takes effect without uploading the quad again.
  programState_->setUniformFloat("depth", depth_);
  programState_->apply(Mat4::IDENTITY);

  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
  api.bindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // A vertex takes 24 bytes: position at 0, colour at 12, texture coordinates at 16.
  const GLsizei stride = sizeof(QuadVertex);
  api.vertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, position)));
  // Normalised, so a colour byte of 255 reaches the shader as 1.0.
  api.vertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, color)));
  api.vertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, texCoord)));
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  // With an index buffer bound, the null pointer means offset 0 in that buffer.
  api.drawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
  api.bindBuffer(GL_ARRAY_BUFFER, 0);
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);

  if (!oldDepthTest) api.disable(GL_DEPTH_TEST);
  api.depthFunc(static_cast<GLenum>(oldDepthFunc));
  if (!oldDepthMask) api.depthMask(GL_FALSE);
  api.stencilMask(0xFFFFF);
  // All channels are switched on here whatever the mask was on entry.
  api.colorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// ---- colour ----

CameraBackgroundColorBrush* CameraBackgroundColorBrush::create(const Color4F& color, float depth) {
  CameraBackgroundColorBrush* brush = brushCreated(new (std::nothrow) CameraBackgroundColorBrush());
  if (!brush) return nullptr;
  // Has to follow init, which creates the vertex buffer and blackens the quad.
  brush->setColor(color);
  brush->setDepth(depth);
  brush->autorelease();
  return brush;
}

bool CameraBackgroundColorBrush::init() {
  if (!CameraBackgroundDepthBrush::init()) return false;
  // Makes the inherited drawBackground write colour, and skip its early exit for a missing depth
  // buffer, since the quad then has pixels to change.
  clearColor_ = true;
  return true;
}

void CameraBackgroundColorBrush::setColor(const Color4F& color) {
  const Color4B bytes(color);
  // All four corners get the same colour, so interpolation gives a flat fill.
  for (QuadVertex& vertex : quad_) {
    vertex.color[0] = bytes.r;
    vertex.color[1] = bytes.g;
    vertex.color[2] = bytes.b;
    vertex.color[3] = bytes.a;
  }
  uploadQuad();
}

void CameraBackgroundColorBrush::drawBackground(Camera* camera) {
  // Set before the base class draws the quad. With these factors an alpha of 0.25 takes a quarter
  // of the brush colour and keeps three quarters of what was there.
  GL::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  CameraBackgroundDepthBrush::drawBackground(camera);
}

// ---- sky box ----

CameraBackgroundSkyBoxBrush* CameraBackgroundSkyBoxBrush::create(
    const std::string& positiveX, const std::string& negativeX, const std::string& positiveY,
    const std::string& negativeY, const std::string& positiveZ, const std::string& negativeZ) {
  // The texture comes first, so images that fail to load end the call before a brush is made.
  TextureCube* texture =
      TextureCube::create(positiveX, negativeX, positiveY, negativeY, positiveZ, negativeZ);
  if (!texture) return nullptr;
  // Clamping keeps linear filtering at a face's border from mixing in texels of its opposite edge,
  // which would show as seams.
  texture->setTexParameters({GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE});
  CameraBackgroundSkyBoxBrush* brush = brushCreated(new (std::nothrow) CameraBackgroundSkyBoxBrush());
  if (!brush) return nullptr;
  brush->setTexture(texture);
  brush->autorelease();
  return brush;
}

// This brush has no texture until setTexture is called.
CameraBackgroundSkyBoxBrush* CameraBackgroundSkyBoxBrush::create() {
  CameraBackgroundSkyBoxBrush* brush = brushCreated(new (std::nothrow) CameraBackgroundSkyBoxBrush());
  if (brush) brush->autorelease();
  return brush;
}

CameraBackgroundSkyBoxBrush::~CameraBackgroundSkyBoxBrush() {
  // Only what this class adds is freed here; the base destructor releases the program state
  // afterwards.
  if (texture_) texture_->release();
  gl::Api& api = gl::api();
  if (vertexBuffer_) api.deleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) api.deleteBuffers(1, &indexBuffer_);
}

bool CameraBackgroundSkyBoxBrush::init() {
  programState_ = createSkyboxProgramState("CameraBackgroundSkyBoxBrush");
  if (!programState_) return false;
  // The base destructor releases this reference.
  programState_->retain();
  initBuffer();
  return true;
}

void CameraBackgroundSkyBoxBrush::initBuffer() {
  gl::Api& api = gl::api();
  // Earlier buffers are deleted first, so a repeated call does not leak them.
  if (vertexBuffer_) api.deleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) api.deleteBuffers(1, &indexBuffer_);
  vertexBuffer_ = indexBuffer_ = 0;
  api.genBuffers(1, &vertexBuffer_);
  api.bindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  api.bufferData(GL_ARRAY_BUFFER, sizeof(kSkyBoxCorners), kSkyBoxCorners, GL_STATIC_DRAW);
  api.genBuffers(1, &indexBuffer_);
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  api.bufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(kSkyBoxIndices), kSkyBoxIndices, GL_STATIC_DRAW);
  api.bindBuffer(GL_ARRAY_BUFFER, 0);
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void CameraBackgroundSkyBoxBrush::setTexture(TextureCube* texture) {
  // Retaining first keeps the texture alive when the same one is set again.
  if (texture) texture->retain();
  if (texture_) texture_->release();
  texture_ = texture;
  // The program state exists only after init, so before that the texture is stored without
  // reaching the shader.
  if (programState_) programState_->setUniformTexture("u_Env", texture_);
}

void CameraBackgroundSkyBoxBrush::drawBackground(Camera* camera) {
  if (!actived_ || !camera) return;
  Mat4 cameraModelMat = camera->getNodeToWorldTransform();
  // Elements 12 to 14 hold the translation. Clearing them leaves the rotation, so a camera moved
  // to (100, 0, 0) sees the same sky as one at the origin.
  cameraModelMat.m[12] = cameraModelMat.m[13] = cameraModelMat.m[14] = 0;

  programState_->setUniformVec4("u_color", Vec4(1, 1, 1, 1));
  programState_->setUniformMat4("u_cameraRot", cameraModelMat);
  programState_->apply(Mat4::IDENTITY);

  gl::Api& api = gl::api();
  // Each setting below is made twice: directly in GL, and in the default state block, if there is
  // one, so that its record agrees with GL.
  RenderState::StateBlock* defaults = RenderState::StateBlock::getDefaultState();
  api.enable(GL_DEPTH_TEST);
  if (defaults) defaults->setDepthTest(true);
  api.depthMask(GL_TRUE);
  if (defaults) defaults->setDepthWrite(true);
  // Lets the sky cover the viewport whatever depth was stored before.
  api.depthFunc(GL_ALWAYS);
  if (defaults) defaults->setDepthFunction(GL_ALWAYS);
  api.enable(GL_CULL_FACE);
  if (defaults) defaults->setCullFace(true);
  api.cullFace(GL_BACK);
  if (defaults) defaults->setCullFaceSide(GL_BACK);
  api.disable(GL_BLEND);
  if (defaults) defaults->setBlend(false);

  // The count must match the length of kSkyBoxIndices.
  drawSkyboxElements(vertexBuffer_, indexBuffer_, 36);

  Director* director = Director::peekInstance();
  if (Renderer* renderer = director ? director->getRenderer() : nullptr) {
    // The draw above bypasses the renderer, so its statistics are updated by hand: one batch and
    // the cube's 8 shared corners, not its 36 indices.
    renderer->addDrawnBatches(1);
    renderer->addDrawnVertices(8);
  }
}

}  // namespace gx
