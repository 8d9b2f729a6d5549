// Routing, sorting and batching of render commands, on the recording GL fake.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "renderer/CustomCommand.h"
#include "renderer/GroupCommand.h"
#include "renderer/MeshCommand.h"
#include "renderer/QuadCommand.h"
#include "renderer/RenderQueue.h"
#include "renderer/Renderer.h"
#include "renderer/TrianglesCommand.h"
#include "support/RecordingGL.h"
#include "support/SceneDoubles.h"

namespace gx {
namespace {

using test::GLCall;
using test::RecordingGL;
using testing::FakeCamera;

// A triangles command over its own vertices and indices.
struct Tris {
  // The command is given pointers into v and i and reads them when it is rendered, so a Tris has
  // to stay at one address, with both vectors unresized, until render() returns.
  explicit Tris(int verts, int indices, GLuint texture = 1, float z = 0) : v(verts), i(indices) {
    // Indices walk round the vertices: Tris(4, 6) gets 0, 1, 2, 3, 0, 1. The max keeps the
    // remainder from dividing by zero when there are no vertices.
    for (int k = 0; k < indices; ++k) i[k] = static_cast<unsigned short>(k % std::max(verts, 1));
    TrianglesCommand::Triangles t{v.data(), i.data(), verts, indices};
    // Blend function, transform and the null argument are the same for every Tris, so two of them
    // with equal textures get equal material ids and can share a batch.
    cmd.init(z, texture, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, t, Mat4(), 0);
  }
  std::vector<TexturedVertex> v;
  std::vector<unsigned short> i;
  TrianglesCommand cmd;
};

// Gives each test a fresh renderer over a fresh GL recording. Calls pile up in gl from SetUp on,
// so a test that counts or indexes the calls of a single frame clears it first.
class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override { renderer.initGLView(); }
  // The visiting camera is static state. Tests point it at cameras on their own stack, so it is
  // reset here even when a failed ASSERT leaves the test early.
  void TearDown() override { Camera::setVisitingCamera(nullptr); }

  // In a recorded glDrawElements call, args[1] is the index count and args[3] the byte offset into
  // the index buffer.
  std::vector<GLCall> draws() const { return gl.callsTo("glDrawElements"); }

  // Declared before renderer so that it is constructed first and destroyed last: the recording
  // exists for the renderer's whole life.
  RecordingGL gl;
  Renderer renderer;
};

// One row of the routing table: the state a command is queued under and the one group it has to
// land in.
struct RouteCase {
  float z;
  int cameraFlag;  // 0 = no camera
  bool is3D;
  bool transparent;
  bool culling;
  RenderQueue::QUEUE_GROUP group;
};

class RoutingTest : public ::testing::TestWithParam<RouteCase> {};

TEST_P(RoutingTest, CommandLandsInItsGroup) {
  const RouteCase& c = GetParam();
  testing::DirectorScope directorScope;  // cameras take the director's services
  // The camera lives on the heap and is reference counted, so it is given back with release()
  // below rather than deleted.
  FakeCamera* camera = c.cameraFlag ? new FakeCamera(static_cast<uint16_t>(c.cameraFlag)) : nullptr;
  // Has to come before push_back, because the queue picks the group from the camera visiting at
  // that moment.
  Camera::setVisitingCamera(camera);
  if (c.culling) Renderer::setCullingFlag(true);
  CustomCommand cmd;
  cmd.init(c.z);
  cmd.set3D(c.is3D);
  cmd.setTransparent(c.transparent);
  RenderQueue queue;
  queue.push_back(&cmd);
  // Every group is checked, not just the expected one, so a command that lands in two groups fails
  // as well.
  for (int g = 0; g < RenderQueue::QUEUE_COUNT; ++g) {
    EXPECT_EQ(queue.getSubQueueSize(static_cast<RenderQueue::QUEUE_GROUP>(g)), g == c.group ? 1u : 0u) << g;
  }
  // The culling flag is static too; left on, it would change the routing of the rows that follow.
  if (c.culling) Renderer::setCullingFlag(false);
  // Cleared before the release, so the static pointer never refers to a camera that is gone.
  Camera::setVisitingCamera(nullptr);
  if (camera) camera->release();
}

// The rows show the precedence. A z other than 0 decides by its sign, whatever the camera. At z 0,
// a camera flag other than 2, or no camera, gives GLOBALZ_ZERO even for 3D commands. Under flag 2,
// 3D commands split by transparency, and a 2D one joins TRANSPARENT_3D unless culling is on, which
// sends it back to GLOBALZ_ZERO.
INSTANTIATE_TEST_SUITE_P(
    Table, RoutingTest,
    ::testing::Values(RouteCase{-1, 2, true, true, false, RenderQueue::GLOBALZ_NEG},
                      RouteCase{3, 2, true, false, false, RenderQueue::GLOBALZ_POS},
                      RouteCase{0, 0, false, true, false, RenderQueue::GLOBALZ_ZERO},
                      RouteCase{0, 1, true, false, false, RenderQueue::GLOBALZ_ZERO},
                      RouteCase{0, 1, false, true, false, RenderQueue::GLOBALZ_ZERO},
                      RouteCase{0, 2, true, false, false, RenderQueue::OPAQUE_3D},
                      RouteCase{0, 2, true, true, false, RenderQueue::TRANSPARENT_3D},
                      RouteCase{0, 2, true, true, true, RenderQueue::TRANSPARENT_3D},
                      RouteCase{0, 2, false, true, false, RenderQueue::TRANSPARENT_3D},
                      RouteCase{0, 2, false, true, true, RenderQueue::GLOBALZ_ZERO},
                      RouteCase{0, 4, false, true, false, RenderQueue::GLOBALZ_ZERO}));

// The z values are a -1, b -5, c -1, d 2, e 1. Sorted, that runs b, a, c, e, d, or tags 1, 0, 2,
// 4, 3. a and c tie at -1 and keep the order they were added in.
TEST_F(RendererTest, NegativeAndPositiveGroupsSortStablyByZ) {
  std::vector<int> order;
  CustomCommand a, b, c, d, e;
  int tag = 0;
  for (CustomCommand* cmd : {&a, &b, &c, &d, &e}) {
    // A copy per command: capturing tag itself by reference would make each callback report its
    // final value, 5.
    int mine = tag++;
    cmd->func = [&order, mine] { order.push_back(mine); };
  }
  a.init(-1);
  b.init(-5);
  c.init(-1);
  d.init(2);
  e.init(1);
  for (CustomCommand* cmd : {&a, &b, &c, &d, &e}) renderer.addCommand(cmd);
  renderer.render();
  EXPECT_EQ(order, (std::vector<int>{1, 0, 2, 4, 3}));
  // Rendering empties the queue, so a command has to be added again for each frame it should
  // appear in.
  EXPECT_EQ(renderer.getRenderQueue(0).size(), 0u);
}

TEST_F(RendererTest, GroupStateFor2DAndTransparent3D) {
  CustomCommand cmd;
  cmd.init(0);
  renderer.addCommand(&cmd);
  // Drops the calls made by SetUp, so that index 0 below is the first call of this render.
  gl.clear();
  renderer.render();
  EXPECT_EQ(gl.callsTo("glDisable")[0].args[0], GL_DEPTH_TEST);
  EXPECT_EQ(gl.callsTo("glEnable")[0].args[0], GL_BLEND);
  EXPECT_EQ(gl.callsTo("glDisable")[1].args[0], GL_CULL_FACE);

  testing::DirectorScope directorScope;
  FakeCamera camera(2);
  Camera::setVisitingCamera(&camera);
  renderer.addCommand(&cmd);
  // The camera can go before render(): the group was settled when the command was added.
  Camera::setVisitingCamera(nullptr);
  gl.clear();
  renderer.render();
  std::vector<GLCall> enables = gl.callsTo("glEnable");
  ASSERT_GE(enables.size(), 3u);
  EXPECT_EQ(enables[0].args[0], GL_DEPTH_TEST);
  EXPECT_EQ(enables[1].args[0], GL_BLEND);
  EXPECT_EQ(enables[2].args[0], GL_CULL_FACE);
  // The transparent group tests depth but does not write it, so one transparent surface does not
  // hide another drawn later.
  EXPECT_EQ(gl.callsTo("glDepthMask")[0].args[0], GL_FALSE);
}

TEST_F(RendererTest, EqualMaterialsShareOneDrawCall) {
  Tris a(100, 99), b(100, 99);
  Tris one(4, 100), two(4, 100);
  ASSERT_EQ(one.cmd.getIndexCount(), 99);  // cut to a multiple of 3
  // 102 is already a multiple of 3, so nothing is cut and the merged draw has 2 x 102 = 204
  // indices.
  Tris p(10, 102), q(10, 102);
  ASSERT_EQ(p.cmd.getMaterialID(), q.cmd.getMaterialID());
  renderer.addCommand(&p.cmd);
  renderer.addCommand(&q.cmd);
  renderer.render();
  ASSERT_EQ(draws().size(), 1u);
  EXPECT_EQ(draws()[0].args[1], 204);
  EXPECT_EQ(renderer.getDrawnBatches(), 1);
  // The count is of indices drawn, not of distinct vertices: the two commands hold 20 vertices
  // between them.
  EXPECT_EQ(renderer.getDrawnVertices(), 204);
}

// A change of texture splits the draw but not the upload: both commands sit in one index buffer,
// so the second draw starts after the 99 two-byte indices of the first, at byte 198.
TEST_F(RendererTest, DifferentMaterialsDrawSeparatelyAtTheRightOffset) {
  Tris p(10, 99, 1), q(10, 99, 2);
  EXPECT_NE(p.cmd.getMaterialID(), q.cmd.getMaterialID());
  renderer.addCommand(&p.cmd);
  renderer.addCommand(&q.cmd);
  renderer.render();
  ASSERT_EQ(draws().size(), 2u);
  EXPECT_EQ(draws()[1].args[1], 99);
  EXPECT_EQ(draws()[1].args[3], 99 * 2);  // byte offset
}

// All three share a material and would otherwise be one draw. b may neither join a's batch nor let
// c join its own, hence three.
TEST_F(RendererTest, SkipBatchingStartsNewDrawCallsOnBothSides) {
  Tris a(4, 6), b(4, 6), c(4, 6);
  b.cmd.setSkipBatching(true);
  for (Tris* t : {&a, &b, &c}) renderer.addCommand(&t->cmd);
  renderer.render();
  EXPECT_EQ(draws().size(), 3u);
}

TEST_F(RendererTest, DrawCallbackMakesAMaterialOfItsOwn) {
  Tris a(4, 6), b(4, 6);
  EXPECT_EQ(a.cmd.getMaterialID(), b.cmd.getMaterialID());
  uint32_t before = a.cmd.getMaterialID();
  // A second init with the same values has to arrive at the same id; the id depends on the
  // material's contents and not on how often it was set.
  a.cmd.init(0, 1, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, a.cmd.getTriangles(), Mat4::IDENTITY, 0);
  EXPECT_EQ(a.cmd.getMaterialID(), before);
  int calls = 0;
  a.cmd.setDrawCallback([&calls] { ++calls; });
  // With equal ids the two would merge into one draw, and the callback meant for a would cover b's
  // triangles as well.
  EXPECT_NE(a.cmd.getMaterialID(), b.cmd.getMaterialID());
  renderer.addCommand(&a.cmd);
  renderer.addCommand(&b.cmd);
  renderer.render();
  EXPECT_EQ(draws().size(), 2u);
  EXPECT_EQ(calls, 1);
}

TEST_F(RendererTest, FullBatchIsDrawnBeforeTheNextCommand) {
  Tris a(40000, 30000), b(30000, 30000);
  renderer.addCommand(&a.cmd);
  renderer.addCommand(&b.cmd);
  renderer.render();
  // Same material, but 70000 vertices do not fit: two uploads of each buffer,
  // into storage allocated once, and two draws.
  EXPECT_EQ(gl.count("glBufferSubData"), 4u);
  // Nothing clears the recording, so this counts from SetUp on. b needs no more room than a (30000
  // vertices against 40000, and 30000 indices each), so the storage reserved for a serves both
  // uploads.
  EXPECT_EQ(gl.count("glBufferData"), 2u);
  EXPECT_EQ(draws().size(), 2u);
}

// The small command is drawn first to keep the order, then the huge one goes out by itself instead
// of being copied into arrays it does not fit.
TEST_F(RendererTest, CommandLargerThanTheBatchArraysIsDrawnAlone) {
  Tris small(4, 6);
  Tris huge(70000, 99999);  // beyond both batch arrays
  renderer.addCommand(&small.cmd);
  renderer.addCommand(&huge.cmd);
  renderer.render();
  ASSERT_EQ(draws().size(), 2u);
  EXPECT_EQ(draws()[1].args[1], 99999);
  std::vector<GLCall> uploads = gl.callsTo("glBufferSubData");
  ASSERT_EQ(uploads.size(), 4u);
  // Each draw uploads vertices and then indices, so entry 2 is the huge command's vertex upload;
  // args[2] of glBufferSubData is its size in bytes.
  EXPECT_EQ(uploads[2].args[2], 70000.0 * sizeof(TexturedVertex));
  EXPECT_EQ(renderer.getVertexCapacity(), static_cast<GLsizeiptr>(70000 * sizeof(TexturedVertex)));
}

// The GL calls of one frame that write the two batch buffers or reserve their storage.
std::vector<GLCall> bufferWrites(const RecordingGL& gl, GLenum target) {
  // Both calls take the buffer target as their first argument, so one test on args[0] serves for
  // both; the result keeps the order of the calls.
  std::vector<GLCall> out;
  for (const GLCall& call : gl.calls) {
    if ((call.name == "glBufferData" || call.name == "glBufferSubData") && call.args[0] == target) {
      out.push_back(call);
    }
  }
  return out;
}

TEST_F(RendererTest, SteadyFramesReuseTheBufferStorageAndGrowingDoublesIt) {
  Tris a(10, 12), b(10, 12);
  // Clearing first makes every count below that of a single frame.
  auto frame = [this](std::initializer_list<Tris*> commands) {
    gl.clear();
    for (Tris* t : commands) renderer.addCommand(&t->cmd);
    renderer.render();
  };
  frame({&a});
  // The first frame reserves just what it needs, 10 vertices, which is what makes the doubling to
  // 20 visible later.
  EXPECT_EQ(renderer.getVertexCapacity(), static_cast<GLsizeiptr>(10 * sizeof(TexturedVertex)));
  for (int i = 0; i < 2; ++i) {
    frame({&a});
    EXPECT_EQ(gl.count("glBufferData"), 0u) << "a frame of the same size allocates nothing";
    EXPECT_EQ(gl.count("glBufferSubData"), 2u);
  }
  frame({&a, &b});  // 20 vertices: the storage doubles
  const std::vector<GLCall> vertexWrites = bufferWrites(gl, GL_ARRAY_BUFFER);
  ASSERT_EQ(vertexWrites.size(), 2u);
  EXPECT_EQ(vertexWrites[0].name, "glBufferData");
  // The argument positions differ between the two calls: glBufferData has its size in args[1] and
  // its data in args[2], while glBufferSubData has its size in args[2].
  EXPECT_EQ(vertexWrites[0].args[1], 20.0 * sizeof(TexturedVertex));
  EXPECT_EQ(vertexWrites[0].args[2], 0) << "storage only; the data follows";
  EXPECT_EQ(vertexWrites[1].args[2], 20.0 * sizeof(TexturedVertex));
  frame({&a});  // smaller again: written into the storage there is
  EXPECT_EQ(gl.count("glBufferData"), 0u);
  // The index storage doubled along with the vertices, from 12 to 24, and the smaller frame did
  // not shrink it.
  EXPECT_EQ(renderer.getIndexCapacity(), static_cast<GLsizeiptr>(24 * sizeof(unsigned short)));
}

// Quads all use the same corner order, so one static index buffer can serve every quad batch. It
// is filled for the largest draw in frame 0, and later frames write no indices.
TEST_F(RendererTest, QuadBatchesDrawWithOneIndexPatternUploadedOnce) {
  std::vector<TexturedQuad> quads(3);
  QuadCommand first, second;
  first.init(0, 1, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, quads.data(), 1, Mat4(), 0);
  second.init(0, 1, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, quads.data(), 2, Mat4(), 0);
  for (int frame = 0; frame < 3; ++frame) {
    gl.clear();
    renderer.addCommand(&first);
    renderer.addCommand(&second);
    renderer.render();
    const std::vector<GLCall> indexWrites = bufferWrites(gl, GL_ELEMENT_ARRAY_BUFFER);
    if (frame == 0) {
      ASSERT_EQ(indexWrites.size(), 1u);
      EXPECT_EQ(indexWrites[0].name, "glBufferData");
      EXPECT_EQ(indexWrites[0].args[1], QuadCommand::kMaxQuadsPerDraw * 6.0 * sizeof(unsigned short));
      // The recording keeps the data pointer as a number, not the bytes behind it. Casting it back
      // works just as long as the source array exists, so this has to precede
      // releaseSharedIndices().
      const auto* pattern = reinterpret_cast<const unsigned short*>(static_cast<uintptr_t>(indexWrites[0].args[2]));
      // Each quad adds 4 to the corners 0, 1, 2, 3, 2, 1, so the second reads 4, 5, 6, 7, 6, 5.
      EXPECT_EQ(std::vector<unsigned short>(pattern, pattern + 12),
                (std::vector<unsigned short>{0, 1, 2, 3, 2, 1, 4, 5, 6, 7, 6, 5}));
    } else {
      EXPECT_TRUE(indexWrites.empty()) << "frame " << frame;
    }
    ASSERT_EQ(draws().size(), 1u);
    // One quad and two quads merge into a draw of 3 x 6 = 18 indices.
    EXPECT_EQ(draws()[0].args[1], 18);
  }
  EXPECT_EQ(gl.count("glBufferData"), 0u);
  // The index array is shared by all quad commands and outlives the test; releasing it keeps its
  // size from carrying over into the next one.
  QuadCommand::releaseSharedIndices();
}

// A sprite's command is one quad with the same corners in an index array of its
// own: such batches draw with the pattern too; other corners upload their indices.
TEST_F(RendererTest, OneQuadCommandsWithTheCornersOfTheirOwnDrawWithThePattern) {
  Tris a(4, 6), b(4, 6), other(4, 6);  // other keeps the corners 0, 1, 2, 3, 0, 1
  const unsigned short corners[6] = {0, 1, 2, 3, 2, 1};
  // Written after the commands were initialised, which works because the renderer reads the index
  // arrays when it draws.
  std::copy(corners, corners + 6, a.i.begin());
  std::copy(corners, corners + 6, b.i.begin());
  for (int frame = 0; frame < 3; ++frame) {
    gl.clear();
    renderer.addCommand(&a.cmd);
    renderer.addCommand(&b.cmd);
    renderer.render();
    const std::vector<GLCall> indexWrites = bufferWrites(gl, GL_ELEMENT_ARRAY_BUFFER);
    if (frame == 0) {
      ASSERT_EQ(indexWrites.size(), 1u);
      EXPECT_EQ(indexWrites[0].name, "glBufferData");
    } else {
      EXPECT_TRUE(indexWrites.empty()) << "frame " << frame;
    }
    ASSERT_EQ(draws().size(), 1u);
    EXPECT_EQ(draws()[0].args[1], 12);
  }
  gl.clear();
  renderer.addCommand(&a.cmd);
  renderer.addCommand(&other.cmd);
  renderer.render();
  const std::vector<GLCall> indexWrites = bufferWrites(gl, GL_ELEMENT_ARRAY_BUFFER);
  ASSERT_FALSE(indexWrites.empty());
  // The last write is the one to look at: a write before it may merely reserve storage and carry
  // no data.
  ASSERT_EQ(indexWrites.back().args[2], 12.0 * sizeof(unsigned short));
  const auto* indices = reinterpret_cast<const unsigned short*>(static_cast<uintptr_t>(indexWrites.back().args[3]));
  // One command with other corners is enough to make the whole batch upload its indices. Those of
  // the second command are shifted by the 4 vertices before it: 0, 1, 2, 3, 0, 1 become 4, 5, 6,
  // 7, 4, 5.
  EXPECT_EQ(std::vector<unsigned short>(indices, indices + 12),
            (std::vector<unsigned short>{0, 1, 2, 3, 2, 1, 4, 5, 6, 7, 4, 5}));
  QuadCommand::releaseSharedIndices();
}

TEST_F(RendererTest, AMixedBatchUploadsTheQuadIndicesBeforeItsOwn) {
  std::vector<TexturedQuad> quads(1);
  QuadCommand quad;
  quad.init(0, 1, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, quads.data(), 1, Mat4(), 0);
  Tris tri(3, 3);  // indices 0, 1, 2 of its own
  ASSERT_EQ(quad.getMaterialID(), tri.cmd.getMaterialID());
  renderer.addCommand(&quad);
  renderer.addCommand(&tri.cmd);
  renderer.render();
  const std::vector<GLCall> indexWrites = bufferWrites(gl, GL_ELEMENT_ARRAY_BUFFER);
  // The first write reserves the storage and the second fills it with 9 indices, 6 from the quad
  // and 3 from the triangle.
  ASSERT_EQ(indexWrites.size(), 2u);
  EXPECT_EQ(indexWrites[1].name, "glBufferSubData");
  ASSERT_EQ(indexWrites[1].args[2], 9.0 * sizeof(unsigned short));
  const auto* indices = reinterpret_cast<const unsigned short*>(static_cast<uintptr_t>(indexWrites[1].args[3]));
  // The triangle's 0, 1, 2 follow the quad's 4 vertices and become 4, 5, 6.
  EXPECT_EQ(std::vector<unsigned short>(indices, indices + 9),
            (std::vector<unsigned short>{0, 1, 2, 3, 2, 1, 4, 5, 6}));
  ASSERT_EQ(draws().size(), 1u);
  EXPECT_EQ(draws()[0].args[1], 9);
  QuadCommand::releaseSharedIndices();
}

TEST_F(RendererTest, BatchRecordsGrowByHalfAgainAndTwoFifths) {
  std::vector<std::unique_ptr<Tris>> commands;
  for (int k = 0; k < 500; ++k) {
    // Each command has its own texture, so none merge and 500 batches result. The unique_ptr keeps
    // every Tris in place while the vector grows, as the queue holds pointers to their commands.
    commands.push_back(std::make_unique<Tris>(3, 3, static_cast<GLuint>(k + 1)));
    renderer.addCommand(&commands.back()->cmd);
  }
  EXPECT_EQ(renderer.getBatchCapacity(), 500);
  renderer.render();
  // The records grow by two fifths once the 500 batches reach the capacity: 500 x 1.4 = 700.
  EXPECT_EQ(renderer.getBatchCapacity(), 700);
  EXPECT_EQ(draws().size(), 500u);
}

// Without initGLView() nothing is executed, but the queue still has to be emptied: it holds bare
// pointers to commands that may be gone by the next frame.
TEST_F(RendererTest, RenderBeforeTheViewDrawsNothingButEmptiesTheQueues) {
  RecordingGL local;
  Renderer fresh;
  CustomCommand cmd;
  bool ran = false;
  cmd.func = [&ran] { ran = true; };
  fresh.addCommand(&cmd);
  fresh.render();
  EXPECT_FALSE(ran);
  EXPECT_EQ(fresh.getRenderQueue(0).size(), 0u);
}

TEST(QuadCommandTest, SharedIndicesGrowAndRetiredArraysOutliveTheFrame) {
  RecordingGL gl;
  // Starts from no shared array, whatever earlier tests left behind, since the capacities below
  // depend on it.
  QuadCommand::releaseSharedIndices();
  Renderer renderer;
  renderer.initGLView();
  std::vector<TexturedQuad> few(10), many(1000);
  QuadCommand first, second;
  first.init(0, 1, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, few.data(), 10, Mat4(), 0);
  // 10 quads need 60 indices, far below the smallest size the array is given.
  EXPECT_EQ(QuadCommand::sharedIndexCapacity(), 2560);
  renderer.addCommand(&first);
  second.init(0, 1, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, many.data(), 1000, Mat4(), 0);
  // 1000 quads need 6000 indices, and the array gets a quarter more: 7500.
  EXPECT_EQ(QuadCommand::sharedIndexCapacity(), 7500);
  EXPECT_EQ(second.getRetiredArrayCount(), 1u);
  // The first command still reads its (retired) indices while the frame is drawn.
  renderer.addCommand(&second);
  renderer.render();
  std::vector<GLCall> draws = gl.callsTo("glDrawElements");
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].args[1], 1010 * 6);

  QuadCommand big;
  std::vector<TexturedQuad> lots(9000);
  big.init(0, 1, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, lots.data(), 9000, Mat4(), 0);
  // 9000 quads need 54000 indices, and the capacity is now at its upper limit.
  EXPECT_EQ(QuadCommand::sharedIndexCapacity(), QuadCommand::kMaxIndices);
  QuadCommand::releaseSharedIndices();
}

// 30000 quads make 180000 indices, more than one index array holds. The command refers to one
// array's worth at most, and the renderer draws the quads in several runs whose counts have to add
// up to the full number.
TEST(QuadCommandTest, MoreQuadsThanOneIndexArrayAreDrawnInRuns) {
  RecordingGL gl;
  Renderer renderer;
  renderer.initGLView();
  const int quads = 30000;
  std::vector<TexturedQuad> data(quads);
  QuadCommand cmd;
  cmd.init(0, 1, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, data.data(), quads, Mat4(), 0);
  EXPECT_LE(cmd.getIndexCount(), QuadCommand::kMaxIndices);
  renderer.addCommand(&cmd);
  renderer.render();
  int64_t indices = 0;
  for (const GLCall& call : gl.callsTo("glDrawElements")) {
    EXPECT_LE(call.args[1], Renderer::VBO_SIZE);
    indices += static_cast<int64_t>(call.args[1]);
  }
  EXPECT_EQ(indices, quads * 6);
  EXPECT_EQ(renderer.getDrawnVertices(), quads * 6);
  QuadCommand::releaseSharedIndices();
}

// Queue 0 is the renderer's own, so group ids start at 1. A released id is handed out again before
// a new queue is made, which leaves three queues: 0, 1 and 2.
TEST(GroupCommandTest, QueueIdsAreReused) {
  RecordingGL gl;
  Renderer renderer;
  GroupCommandManager* manager = renderer.getGroupCommandManager();
  int a = manager->getGroupID();
  int b = manager->getGroupID();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  manager->releaseGroupID(a);
  EXPECT_EQ(manager->getGroupID(), a);
  EXPECT_EQ(renderer.getRenderQueueCount(), 3u);
}

TEST_F(RendererTest, CustomCommandRunsAfterPendingTrianglesAreDrawn) {
  Tris pending(4, 6);
  std::vector<size_t> seen;
  CustomCommand marker;
  marker.init(0);
  // Notes how many draws have been issued by the time the command runs. The expected {1} means the
  // pending triangles were flushed first and the callback ran once.
  marker.func = [&seen, this] { seen.push_back(draws().size()); };
  renderer.addCommand(&pending.cmd);
  renderer.addCommand(&marker);
  renderer.render();
  EXPECT_EQ(seen, (std::vector<size_t>{1}));
}

TEST_F(RendererTest, MeshCommandTurnsDepthTestOffUnlessTheCameraFlagIs2) {
  testing::DirectorScope directorScope;
  for (int flag : {1, 2, 4}) {
    SCOPED_TRACE(flag);
    FakeCamera camera(static_cast<uint16_t>(flag));
    Camera::setVisitingCamera(&camera);
    MeshCommand mesh;
    mesh.init(0, 1, nullptr, nullptr, 7, 8, GL_TRIANGLES, GL_UNSIGNED_SHORT, 6, Mat4(), 0);
    EXPECT_TRUE(mesh.is3D());
    gl.clear();
    // Executed directly, without a queue, so the GL state seen here is set by the command and not
    // by a render group.
    mesh.execute();
    bool disabled = false;
    // Looks through all the disables, as the depth test need not be the first capability turned
    // off.
    for (const GLCall& call : gl.callsTo("glDisable")) disabled |= call.args[0] == GL_DEPTH_TEST;
    EXPECT_EQ(disabled, flag != 2);
    // Has to happen inside the loop, because the camera is destroyed at the end of each pass.
    Camera::setVisitingCamera(nullptr);
  }
}

TEST_F(RendererTest, MeshCommandsOfOneMaterialShareTheirBuffers) {
  MeshCommand a, b, c;
  for (MeshCommand* mesh : {&a, &b, &c}) {
    mesh->init(0, 1, nullptr, nullptr, 7, 8, GL_TRIANGLES, GL_UNSIGNED_SHORT, 6, Mat4(), 0);
    mesh->genMaterialID(1, nullptr, 7, 8, BlendFunc::ALPHA_PREMULTIPLIED);
    renderer.addCommand(mesh);
  }
  // Set after c was queued, and still in time, since batching is decided during render().
  c.setSkipBatching(true);
  renderer.render();
  // Meshes sharing a material save buffer binds, not draws: each still issues its own.
  EXPECT_EQ(draws().size(), 3u);
  // a binds, b reuses, c (skipping batching) binds on its own.
  int vertexBinds = 0;
  // 7 is the vertex buffer given to init, so binds of other buffers are left out of the count.
  for (const GLCall& call : gl.callsTo("glBindBuffer")) vertexBinds += call.args[0] == GL_ARRAY_BUFFER && call.args[1] == 7;
  EXPECT_EQ(vertexBinds, 2);
}

}  // namespace
}  // namespace gx
