// Quads of the drawable particle system: indices, corners, colours, positions,
// texture mapping, capacity, and the GL buffers and commands of its draw path,
// on a recording GL.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ParticleQuadSupport.h"
#include "base/Configuration.h"
#include "renderer/QuadCommand.h"
#include "scene/SpriteFrame.h"

namespace gx::test {
namespace {

// Checks the quads that a particle system computes and the GL calls it makes, without producing
// pixels. Tests place particles by hand, rebuild the quads with updateParticleQuads, or with
// update where the upload matters, and then read the vertices back. The buffer tests clear the
// recorded calls just before the step they examine, so setup calls are not counted. The draw test
// looks at the renderer's queue instead. Sizes in bytes rest on a vertex of 24 bytes, which makes
// a quad 96.
TEST_F(ParticleQuadTest, IndicesAndCorners) {
  QuadProbe* s = QuadProbe::still(3);
  ASSERT_NE(s, nullptr);
  // Each quad is two triangles that share vertices 1 and 2, and the second quad repeats the
  // pattern with 4 added.
  const std::vector<unsigned short> want = {0, 1, 2, 3, 2, 1, 4, 5, 6, 7, 6, 5};
  EXPECT_EQ(std::vector<unsigned short>(s->getIndices(), s->getIndices() + 12), want);

  // Rotation is clockwise in degrees: 90 puts the bottom-left corner up-left.
  s->place(0, 20, 30, 10, 90);
  // With a side of 10, the bottom-left offset (-5, -5) turns clockwise into (-5, 5), which gives
  // (15, 35). The top-right offset (5, 5) becomes (5, -5), which gives (25, 25).
  s->updateParticleQuads();
  const TexturedQuad& q = s->getQuads()[0];
  EXPECT_NEAR(q.bl.vertices.x, 15, 1e-4);
  EXPECT_NEAR(q.bl.vertices.y, 35, 1e-4);
  EXPECT_NEAR(q.tr.vertices.x, 25, 1e-4);
  EXPECT_NEAR(q.tr.vertices.y, 25, 1e-4);
  EXPECT_EQ(q.bl.vertices.z, 0);

  // Without rotation the top-left and bottom-right corners sit where the turned bottom-left and
  // top-right ones were.
  s->place(0, 20, 30, 10, 0);
  s->updateParticleQuads();
  EXPECT_NEAR(s->getQuads()[0].tl.vertices.x, 15, 1e-4);
  EXPECT_NEAR(s->getQuads()[0].tl.vertices.y, 35, 1e-4);
  EXPECT_NEAR(s->getQuads()[0].br.vertices.x, 25, 1e-4);
  EXPECT_NEAR(s->getQuads()[0].br.vertices.y, 25, 1e-4);
}

TEST_F(ParticleQuadTest, ColoursTruncateWithAndWithoutOpacity) {
  struct Case {
    bool opacityModifiesRGB;
    Color4B want;
  };
  // Scaling by 255 truncates: 0.5 gives 127.5 and so 127, 0.25 gives 63.75 and so 63. With opacity
  // applied, red is 0.5 * 0.5 * 255 = 63.75, also 63, and green is 31.875, so 31. Alpha itself is
  // not multiplied.
  for (const Case& c : {Case{false, Color4B(127, 63, 255, 127)}, Case{true, Color4B(63, 31, 127, 127)}}) {
    QuadProbe* s = QuadProbe::still(1);
    s->setOpacityModifyRGB(c.opacityModifiesRGB);
    s->place(0, 0, 0, 4, 0, Color4F(0.5f, 0.25f, 1, 0.5f));
    s->updateParticleQuads();
    const TexturedQuad& q = s->getQuads()[0];
    for (const TexturedVertex* v : {&q.tl, &q.bl, &q.tr, &q.br}) {
      EXPECT_EQ(v->colors.r, c.want.r) << c.opacityModifiesRGB;
      EXPECT_EQ(v->colors.g, c.want.g) << c.opacityModifiesRGB;
      EXPECT_EQ(v->colors.b, c.want.b) << c.opacityModifiesRGB;
      EXPECT_EQ(v->colors.a, c.want.a) << c.opacityModifiesRGB;
    }
  }
}

TEST_F(ParticleQuadTest, MovingTheNodeMovesGroupedParticlesOnly) {
  struct Case {
    ParticleSystem::PositionType type;
    float centreAfterMove;  // in node space; the node moved by +10
  };
  // Free and relative particles stay where they were emitted, so in the moved node's space they
  // shift by -10. Grouped ones travel with the node and keep their place in it.
  const Case cases[] = {{ParticleSystem::PositionType::FREE, -10},
                        {ParticleSystem::PositionType::RELATIVE, -10},
                        {ParticleSystem::PositionType::GROUPED, 0}};
  for (const Case& c : cases) {
    QuadProbe* s = QuadProbe::still(1);
    s->setPositionType(c.type);
    s->place(0, 0, 0, 2);
    s->updateParticleQuads();
    EXPECT_NEAR(s->getQuads()[0].bl.vertices.x, -1, 1e-4);
    s->setPosition(Vec2(10, 0));
    s->updateParticleQuads();
    // The quad has a side of 2, so adding 1 to its left edge gives the centre.
    EXPECT_NEAR(s->getQuads()[0].bl.vertices.x + 1, c.centreAfterMove, 1e-4) << static_cast<int>(c.type);
  }
}

TEST_F(ParticleQuadTest, TextureRectangleAndDisplayFrame) {
  director()->setContentScaleFactor(2);
  QuadProbe* s = QuadProbe::still(2);
  Texture2D* texture = makeWhiteTexture(64, 32);
  s->setTexture(texture);
  s->setBlendFunc(BlendFunc::ADDITIVE);
  // The rectangle is in points. At scale 2 it covers 32 x 32 pixels of the 64 x 32 texture, so u
  // ends at 0.5 and v at 1, with v = 0 at the top.
  s->setTextureWithRect(texture, Rect(0, 0, 16, 16));
  EXPECT_EQ(s->getTexture(), texture);
  // Setting a texture rectangle must not replace the blend function chosen earlier.
  EXPECT_EQ(s->getBlendFunc().src, BlendFunc::ADDITIVE.src);
  EXPECT_EQ(s->getBlendFunc().dst, BlendFunc::ADDITIVE.dst);
  // Texture coordinates are written for the whole capacity, although no particle is live yet.
  for (int i = 0; i < 2; ++i) {
    const TexturedQuad& q = s->getQuads()[i];
    EXPECT_FLOAT_EQ(q.tl.texCoords.u, 0);
    EXPECT_FLOAT_EQ(q.tl.texCoords.v, 0);
    EXPECT_FLOAT_EQ(q.br.texCoords.u, 0.5f);
    EXPECT_FLOAT_EQ(q.br.texCoords.v, 1);
    EXPECT_FLOAT_EQ(q.bl.texCoords.v, 1);
    EXPECT_FLOAT_EQ(q.tr.texCoords.u, 0.5f);
  }

  director()->setContentScaleFactor(1);
  Texture2D* other = makeWhiteTexture(64, 32);
  // At scale 1 the rectangle is in pixels: u runs from 16 / 64 = 0.25 to 24 / 64 = 0.375, v from 8
  // / 32 = 0.25 to 16 / 32 = 0.5.
  s->setDisplayFrame(SpriteFrame::createWithTexture(other, Rect(16, 8, 8, 8)));
  EXPECT_EQ(s->getTexture(), other);
  const TexturedQuad& q = s->getQuads()[1];
  EXPECT_FLOAT_EQ(q.tl.texCoords.u, 0.25f);
  EXPECT_FLOAT_EQ(q.tl.texCoords.v, 0.25f);
  EXPECT_FLOAT_EQ(q.br.texCoords.u, 0.375f);
  EXPECT_FLOAT_EQ(q.br.texCoords.v, 0.5f);
}

TEST_F(ParticleQuadTest, CapacityAndDescription) {
  QuadProbe* s = QuadProbe::still(50);
  s->setTag(3);
  EXPECT_EQ(s->getDescription(), "<ParticleSystemQuad | Tag = 3, Total Particles = 50>");

  // Lowering keeps the buffers and resets: the live particles die on the next step.
  s->place(0, 1, 1, 2);
  s->place(1, 2, 2, 2);
  s->setLife(2);
  const TexturedQuad* quads = s->getQuads();
  const GLuint vertexBuffer = s->getVertexBuffer();
  s->setTotalParticles(10);
  EXPECT_EQ(s->getTotalParticles(), 10);
  EXPECT_EQ(s->getQuads(), quads);
  EXPECT_EQ(s->getVertexBuffer(), vertexBuffer);
  // Changing the total also resets the emission rate to total / life, here 10 / 2 = 5.
  EXPECT_FLOAT_EQ(s->getEmissionRate(), 5);
  // The rate was just recomputed, so it goes back to 0; otherwise new particles could hide whether
  // the old ones died.
  s->setEmissionRate(0);
  s->update(0);
  EXPECT_EQ(s->getParticleCount(), 0);

  // Raising past the arrays makes new ones and new buffers.
  s->setTotalParticles(80);
  EXPECT_EQ(s->getTotalParticles(), 80);
  EXPECT_NE(s->getVertexBuffer(), vertexBuffer);
  // Slot 79 is the last of the new 80, so building its quad exercises the end of the enlarged
  // arrays.
  s->place(79, 1, 1, 2);
  s->updateParticleQuads();

  // Past 16-bit indices: refused, the old capacity kept.
  s->setTotalParticles(16385);
  EXPECT_EQ(s->getTotalParticles(), 80);
  EXPECT_EQ(ParticleSystemQuad::createWithTotalParticles(16385), nullptr);
  ParticleSystemQuad* most = ParticleSystemQuad::createWithTotalParticles(16384);
  ASSERT_NE(most, nullptr);
  // The fourth index of the last quad is its vertex 3: 16383 * 4 + 3 = 65535, the largest 16-bit
  // value.
  EXPECT_EQ(most->getIndices()[16383 * 6 + 3], 65535);
}

TEST_F(ParticleQuadTest, DrawQueuesOneQuadCommandOfTheLiveCount) {
  QuadProbe* s = QuadProbe::still(5);
  // With no live particles, draw must queue nothing rather than an empty command.
  s->draw(&renderer, Mat4::IDENTITY, 0);
  EXPECT_EQ(queuedCommands(), 0u);

  s->place(0, 1, 1, 2);
  s->place(1, 2, 2, 2);
  s->draw(&renderer, Mat4::IDENTITY, 0);
  ASSERT_EQ(queuedCommands(), 1u);
  auto* command = dynamic_cast<QuadCommand*>(renderer.getRenderQueue(0).getSubQueue(RenderQueue::GLOBALZ_ZERO)[0]);
  ASSERT_NE(command, nullptr);
  // The command covers the 2 live particles, not the capacity of 5.
  EXPECT_EQ(command->getQuadCount(), 2);
  // Nothing renders this queue, so the test empties it itself.
  renderer.clean();
}

TEST_F(ParticleQuadTest, OneWholeBufferUploadPerFrameAndNoneInABatch) {
  QuadProbe* s = QuadProbe::still(4);
  s->place(0, 1, 1, 2);
  gl.clear();
  s->update(0.1f);
  const auto uploads = gl.callsTo("glBufferSubData");
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(uploads[0].args[1], 0);
  // All 4 quads of 96 bytes are uploaded from offset 0, although only one particle is live.
  EXPECT_EQ(uploads[0].args[2], 4 * 96);

  Texture2D* texture = makeWhiteTexture(4, 4);
  s->setTexture(texture);
  ParticleBatchNode* batch = ParticleBatchNode::createWithTexture(texture, 10);
  batch->addChild(s);
  // Cleared after joining the batch, so that only calls made by update are counted.
  gl.clear();
  s->update(0.1f);
  // A batched system's quads go to the batch's atlas, so it must not upload a buffer of its own.
  EXPECT_EQ(gl.count("glBufferSubData"), 0u);
}

TEST_F(ParticleQuadTest, RendererRecreatedMakesNewBuffers) {
  QuadProbe* s = QuadProbe::still(4);
  const GLuint before = s->getVertexBuffer();
  gl.clear();
  s->listenRendererRecreated(nullptr);
  EXPECT_EQ(gl.count("glGenBuffers"), 1u);
  EXPECT_EQ(gl.count("glDeleteBuffers"), 0u);  // the old names died with the context
  EXPECT_NE(s->getVertexBuffer(), before);
  EXPECT_NE(s->getVertexBuffer(), 0u);
}

// Where the configuration offers shareable vertex arrays the buffers' layout goes
// into one; entering a batch node deletes it, a recreated renderer makes a new one.
TEST_F(ParticleQuadTest, VertexArrayFormWhereTheConfigurationOffersIt) {
  Configuration::GPUFacts facts;
  facts.shareableVertexArrays = true;
  // The facts have to be in place before the system is created, because it chooses its buffer
  // layout while initialising.
  Configuration::getInstance()->gatherGPUInfo(facts);
  gl.clear();
  QuadProbe* s = QuadProbe::still(4);
  const GLuint vertexArray = s->getVertexArray();
  ASSERT_NE(vertexArray, 0u);
  const auto binds = gl.callsTo("glBindVertexArray");
  ASSERT_EQ(binds.size(), 2u);
  EXPECT_EQ(binds[0].args[0], vertexArray);
  // The second bind is to 0, so later buffer and attribute calls cannot alter this vertex array.
  EXPECT_EQ(binds[1].args[0], 0);
  const auto pointers = gl.callsTo("glVertexAttribPointer");
  ASSERT_EQ(pointers.size(), 3u);
  // Columns are attribute, component count, type, normalised, stride and offset. Three position
  // floats take 12 bytes, the colour 4 and the texture coordinates 8, which makes the stride of
  // 24. Only two position components are passed on.
  const double expected[3][6] = {{0, 2, GL_FLOAT, GL_FALSE, 24, 0},
                                 {1, 4, GL_UNSIGNED_BYTE, GL_TRUE, 24, 12},
                                 {2, 2, GL_FLOAT, GL_FALSE, 24, 16}};
  for (int i = 0; i < 3; ++i) {
    for (int a = 0; a < 6; ++a) EXPECT_EQ(pointers[i].args[a], expected[i][a]) << "attribute " << i << " arg " << a;
  }
  const auto uploads = gl.callsTo("glBufferData");
  ASSERT_EQ(uploads.size(), 2u);
  EXPECT_EQ(uploads[0].args[1], 4 * 96);
  // Each quad needs six 2-byte indices, or 12 bytes.
  EXPECT_EQ(uploads[1].args[1], 4 * 12);

  gl.clear();
  s->listenRendererRecreated(nullptr);
  EXPECT_EQ(gl.count("glDeleteVertexArrays"), 0u);  // the old name died with the context
  EXPECT_NE(s->getVertexArray(), 0u);
  EXPECT_NE(s->getVertexArray(), vertexArray);

  Texture2D* texture = makeWhiteTexture(4, 4);
  s->setTexture(texture);
  ParticleBatchNode* batch = ParticleBatchNode::createWithTexture(texture, 10);
  gl.clear();
  batch->addChild(s);
  EXPECT_EQ(gl.count("glDeleteVertexArrays"), 1u);
  EXPECT_EQ(s->getVertexArray(), 0u);
  // The configuration is shared by the whole process, so the facts set here must not reach later
  // tests.
  Configuration::destroyInstance();
}

}  // namespace
}  // namespace gx::test
