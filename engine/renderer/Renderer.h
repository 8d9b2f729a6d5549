#pragma once
// The one object through which everything on screen is drawn. Nodes submit
// render commands during the scene visit; render() routes them into five groups
// per queue, sorts, merges runs of triangle commands into one upload with one
// draw call per material, draws, and forgets the commands.
#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Color.h"
#include "renderer/RenderQueue.h"
#include "renderer/TexturedVertex.h"

namespace gx {

class Camera;
class GroupCommandManager;
class Mat4;
class MeshCommand;
class RenderCommand;
class Size;
class TrianglesCommand;

class Renderer {
 public:
  // Batch storage: vertices, and indices for as many quads.
  static constexpr int VBO_SIZE = 65536;
  static constexpr int INDEX_VBO_SIZE = VBO_SIZE * 6 / 4;
  static constexpr int BATCH_TRIAGCOMMAND_RESERVED_SIZE = 64;
  static constexpr int MATERIAL_ID_DO_NOT_BATCH = 0;

  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void initGLView();
  bool isGLReady() const { return glViewAssigned_; }

  // The command must stay alive and unchanged until render() has finished.
  void addCommand(RenderCommand* command);
  void addCommand(RenderCommand* command, int renderQueue);
  void pushGroup(int renderQueueID);
  void popGroup();
  int createRenderQueue();

  void render();
  void clean();
  void clear();
  void setClearColor(const Color4F& clearColor) { clearColor_ = clearColor; }
  const Color4F& getClearColor() const { return clearColor_; }
  void setDepthTest(bool enable);
  bool checkVisibility(const Mat4& transform, const Size& size);

  // Draw statistics since the last clearDrawStats.
  void addDrawnBatches(int64_t number) { drawnBatches_ += number; }
  void addDrawnVertices(int64_t number) { drawnVertices_ += number; }
  int64_t getDrawnBatches() const { return drawnBatches_; }
  int64_t getDrawnVertices() const { return drawnVertices_; }
  void clearDrawStats() { drawnBatches_ = drawnVertices_ = 0; }

  // Adds to the counters of the renderer that is rendering, else the director's.
  static void countDraw(int64_t batches, int64_t vertices);

  // A node that wants its 2D children kept out of the 3D transparent group raises this.
  static void setCullingFlag(bool flag) { cullingCounter_ += flag ? 1 : -1; }
  static int getCullingCounter() { return cullingCounter_; }

  GroupCommandManager* getGroupCommandManager() const { return groupCommandManager_; }
  size_t getRenderQueueCount() const { return renderGroups_.size(); }
  const RenderQueue& getRenderQueue(int id) const { return renderGroups_[id]; }
  int getBatchCapacity() const { return static_cast<int>(batchRecords_.size()); }
  GLuint getVertexBuffer() const { return buffersVBO_[0]; }
  GLuint getIndexBuffer() const { return buffersVBO_[1]; }
  // Bytes the GL storage of the two batch buffers holds (0 before the first upload).
  GLsizeiptr getVertexCapacity() const { return vertexCapacity_; }
  GLsizeiptr getIndexCapacity() const { return indexCapacity_; }

 private:
  // A run of a triangles command copied into the batch (a whole command, or part
  // of a quad command too large for one index array).
  struct QueuedTriangles {
    const TrianglesCommand* command;
    const TexturedVertex* verts;
    int vertCount;
    const unsigned short* indices;
    int indexCount;
  };
  struct TriBatchToDraw {
    const TrianglesCommand* cmd = nullptr;
    int indicesToDraw = 0;
    int offset = 0;
  };

  void visitRenderQueue(RenderQueue& queue);
  void setGroupState(int group);
  void processRenderCommand(RenderCommand* command);
  void processTriangles(TrianglesCommand* command);
  void processMesh(MeshCommand* command);
  void queueTriangles(const QueuedTriangles& run);
  void drawTrianglesAlone(const TrianglesCommand* command);
  void flush();
  void drawBatchedTriangles();
  void fillVerticesAndIndices(const QueuedTriangles& run, bool* quadPattern);
  static void prefetchRun(const QueuedTriangles& run);
  void bindQuadIndexPattern();
  void endMeshBatch();

  struct VisibilityView;
  const VisibilityView* visibilityViewFor(Camera* camera);

  static int cullingCounter_;
  static Renderer* rendering_;

  Color4F clearColor_{0, 0, 0, 1};
  std::vector<int> commandGroupStack_;
  std::vector<RenderQueue> renderGroups_;
  MeshCommand* lastBatchedMeshCommand_ = nullptr;
  std::vector<QueuedTriangles> queuedTriangleCommands_;
  std::unique_ptr<TexturedVertex[]> verts_;
  std::unique_ptr<unsigned short[]> indices_;
  GLuint buffersVBO_[2] = {0, 0};
  GLsizeiptr vertexCapacity_ = 0;
  GLsizeiptr indexCapacity_ = 0;
  // Batches of whole quads all share one index pattern: uploaded once, on first use.
  GLuint quadIndexBuffer_ = 0;
  std::vector<TriBatchToDraw> batchRecords_;
  int filledVertex_ = 0;
  int filledIndex_ = 0;
  bool glViewAssigned_ = false;
  int64_t drawnBatches_ = 0;
  int64_t drawnVertices_ = 0;
  bool isDepthTestFor2D_ = false;
  // The culling inputs of the camera being visited, taken once per visit.
  std::unique_ptr<VisibilityView> visibilityView_;
  GroupCommandManager* groupCommandManager_ = nullptr;
  int visitDepth_ = 0;
};

}  // namespace gx
