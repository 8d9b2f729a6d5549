// Bindings between a mesh part's buffers and a program's attributes, on the real GL.
#include <gtest/gtest.h>

#include "3d/MeshVertexData.h"
#include "gl/HeadlessFixture.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/Pass.h"
#include "renderer/VertexAttribBinding.h"
#include "renderer/VertexBuffer.h"

namespace gx::test {
namespace {

// Checks how a mesh part's vertex layout is matched to a program's attributes, and how long the
// result lives. Both tests build the same one-triangle mesh, make a program state and ask for a
// binding of the pair, then bind it and read the outcome back from GL itself.
class VertexAttribBindingTest : public HeadlessGLTest {};

MeshData bindingTestMesh() {
  MeshData mesh;
  mesh.attribs.resize(3);
  mesh.attribs[0] = {3, GL_FLOAT, 0, 12};  // position
  mesh.attribs[1] = {3, GL_FLOAT, 6, 12};  // normal: not read by an unlit program
  mesh.attribs[2] = {2, GL_FLOAT, 2, 8};   // texture coordinate
  // Three vertices of 3 + 3 + 2 floats; the attributes are interleaved in the order listed above.
  mesh.vertex.assign(3 * 8, 0.0f);
  mesh.subMeshIndices = {{0, 1, 2}};
  return mesh;
}

TEST_F(VertexAttribBindingTest, OneBindingPerPairAndOnlyUsedAttributes) {
  GLProgram* program = GLProgramCache::getInstance()->getGLProgram(ProgramKey::PositionTexture3D);
  ASSERT_NE(program, nullptr);
  MeshData mesh = bindingTestMesh();
  MeshVertexData* vertexData = MeshVertexData::create(mesh);
  MeshIndexData* part = vertexData->getMeshIndexDataByIndex(0);
  GLProgramState* state = GLProgramState::create(program);
  VertexAttribBinding* binding = VertexAttribBinding::create(part, state);
  ASSERT_NE(binding, nullptr);
  EXPECT_EQ(binding, VertexAttribBinding::create(part, state));
  // The pair is keyed by the state object, not its program: a second state of the same program
  // gets a binding of its own.
  EXPECT_NE(binding, VertexAttribBinding::create(part, GLProgramState::create(program)));
  EXPECT_EQ(nullptr, VertexAttribBinding::create(nullptr, state));

  const GLuint position = program->getVertexAttrib("a_position")->index;
  const GLuint texCoord = program->getVertexAttrib("a_texCoord")->index;
  // One bit per attribute location, so locations 0 and 1 would give 3. Equality also proves that
  // the normal set no bit.
  EXPECT_EQ((1u << position) | (1u << texCoord), binding->getVertexAttribsFlags());

  // The texture coordinate sits behind the unused normal: offset 24, stride 32.
  binding->bind();
  GLint stride = 0;
  void* offset = nullptr;
  glGetVertexAttribiv(texCoord, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &stride);
  glGetVertexAttribPointerv(texCoord, GL_VERTEX_ATTRIB_ARRAY_POINTER, &offset);
  EXPECT_EQ(32, stride);
  EXPECT_EQ(24u, reinterpret_cast<uintptr_t>(offset));
  binding->unbind();
}

TEST_F(VertexAttribBindingTest, APassKeepsItsBindingUsableAfterMeshAndStateAreGone) {
  GLProgram* program = GLProgramCache::getInstance()->getGLProgram(ProgramKey::PositionTexture3D);
  ASSERT_NE(program, nullptr);
  MeshData mesh = bindingTestMesh();
  MeshVertexData* vertexData = MeshVertexData::create(mesh);
  GLProgramState* state = GLProgramState::create(program);
  Pass* pass = Pass::createWithGLProgramState(nullptr, state);
  // Keeps the pass alive through the pool clear below; the release at the end pairs with it.
  pass->retain();
  pass->setVertexAttribBinding(VertexAttribBinding::create(vertexData->getMeshIndexDataByIndex(0), state));
  // The buffer name is read now because vertexData must not be used after the pool is cleared.
  const GLuint vbo = vertexData->getVertexBuffer()->getVBO();
  // Takes the state away from the pass, so that whatever the binding still needs has to be kept by
  // the binding.
  pass->setGLProgramState(nullptr);
  // Frees everything the test made except the pass and what its binding keeps.
  PoolManager::getInstance()->getCurrentPool()->clear();
  pass->getVertexAttributeBinding()->bind();
  GLint bound = 0;
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
  EXPECT_EQ(vbo, static_cast<GLuint>(bound));
  pass->getVertexAttributeBinding()->unbind();
  pass->release();
}

}  // namespace
}  // namespace gx::test
