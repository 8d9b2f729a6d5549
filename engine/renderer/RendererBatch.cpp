// Merging triangle commands: their vertices (moved to world space) and indices go
// into one upload, and runs of equal material ids share one draw call. The batch
// buffers keep their GL storage from frame to frame; batches of whole quads draw
// with one index pattern uploaded once.
#include <algorithm>
#include <vector>

#include "renderer/BufferUpload.h"
#include "renderer/GLApi.h"
#include "renderer/GLStateCache.h"
#include "renderer/QuadCommand.h"
#include "renderer/Renderer.h"

namespace gx {

namespace {

// Copies the vertices with their positions moved by mv: one pass over the
// batch array (the sources are scattered over the commands, often cold).
void copyTransformed(const Mat4& mv, const TexturedVertex* from, int count, TexturedVertex* to) {
  const float* m = mv.m;
  for (int i = 0; i < count; ++i) {
    const Vec3& p = from[i].vertices;
    const float x = p.x, y = p.y, z = p.z;
    to[i].vertices = Vec3(m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
                          m[2] * x + m[6] * y + m[10] * z + m[14]);
    to[i].colors = from[i].colors;
    to[i].texCoords = from[i].texCoords;
  }
}

// Indices of quad k: 4k + {0, 1, 2, 3, 2, 1}, as quad commands share them.
constexpr unsigned short kQuadCorner[6] = {0, 1, 2, 3, 2, 1};
constexpr int kQuadPatternIndices = QuadCommand::kMaxQuadsPerDraw * 6;
static_assert(kQuadPatternIndices <= Renderer::INDEX_VBO_SIZE, "the pattern is built in the batch index array");

void writeQuadPattern(unsigned short* indices, int count) {
  for (int i = 0; i < count; ++i) indices[i] = static_cast<unsigned short>(i / 6 * 4 + kQuadCorner[i % 6]);
}

// A run whose indices are the quad commands' shared ones over whole quads, or
// one quad with the same six corners of its own (a sprite's).
bool isQuadRun(const unsigned short* indices, int vertCount, int indexCount) {
  if (indices == QuadCommand::sharedIndices()) return vertCount % 4 == 0 && indexCount == vertCount / 4 * 6;
  return vertCount == 4 && indexCount == 6 && std::equal(indices, indices + 6, kQuadCorner);
}

// Each command's matrix and vertices sit in their own node, which the visit
// touched long before: fetching a few runs ahead hides the wait for memory.
constexpr size_t kFillLookAhead = 4;

}  // namespace

void Renderer::prefetchRun(const QueuedTriangles& run) {
  __builtin_prefetch(run.command);
  __builtin_prefetch(run.command->getModelView().m);
  __builtin_prefetch(run.verts);
  __builtin_prefetch(reinterpret_cast<const char*>(run.verts + run.vertCount) - 1);
}

void setTexturedVertexPointers(const void* base) {
  const char* start = static_cast<const char*>(base);
  gl::Api& api = gl::api();
  api.vertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(TexturedVertex), start + 0);
  api.vertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(TexturedVertex), start + 12);
  api.vertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(TexturedVertex), start + 16);
}

void Renderer::processTriangles(TrianglesCommand* command) {
  endMeshBatch();
  int quads = command->getQuadCount();
  if (quads > QuadCommand::kMaxQuadsPerDraw) {
    // More quads than one index array covers: queue them in runs that each fit.
    const TexturedVertex* verts = command->getVertices();
    for (int start = 0; start < quads; start += QuadCommand::kMaxQuadsPerDraw) {
      int count = std::min(QuadCommand::kMaxQuadsPerDraw, quads - start);
      queueTriangles({command, verts + start * 4, count * 4, command->getIndices(), count * 6});
    }
    return;
  }
  if (command->getVertexCount() > VBO_SIZE || command->getIndexCount() > INDEX_VBO_SIZE) {
    // Larger than the batch arrays: drawn from its own upload.
    drawTrianglesAlone(command);
    return;
  }
  queueTriangles({command, command->getVertices(), command->getVertexCount(), command->getIndices(),
                  command->getIndexCount()});
}

void Renderer::queueTriangles(const QueuedTriangles& run) {
  if (filledVertex_ + run.vertCount > VBO_SIZE || filledIndex_ + run.indexCount > VBO_SIZE) {
    drawBatchedTriangles();
  }
  queuedTriangleCommands_.push_back(run);
  filledVertex_ += run.vertCount;
  filledIndex_ += run.indexCount;
}

void Renderer::fillVerticesAndIndices(const QueuedTriangles& run, bool* quadPattern) {
  copyTransformed(run.command->getModelView(), run.verts, run.vertCount, verts_.get() + filledVertex_);
  // While every run so far is whole quads, the batch's indices are the quad
  // pattern and need not be written; the first other run writes them out.
  if (*quadPattern && !isQuadRun(run.indices, run.vertCount, run.indexCount)) {
    *quadPattern = false;
    writeQuadPattern(indices_.get(), filledIndex_);
  }
  if (!*quadPattern) {
    unsigned short* indices = indices_.get() + filledIndex_;
    for (int i = 0; i < run.indexCount; ++i) {
      indices[i] = static_cast<unsigned short>(filledVertex_ + run.indices[i]);
    }
  }
  filledVertex_ += run.vertCount;
  filledIndex_ += run.indexCount;
}

void Renderer::bindQuadIndexPattern() {
  gl::Api& api = gl::api();
  if (!quadIndexBuffer_) {
    // This batch needs none of the index array, so the pattern is built there.
    writeQuadPattern(indices_.get(), kQuadPatternIndices);
    api.genBuffers(1, &quadIndexBuffer_);
    api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndexBuffer_);
    api.bufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(unsigned short)) * kQuadPatternIndices,
                   indices_.get(), GL_STATIC_DRAW);
    return;
  }
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndexBuffer_);
}

void Renderer::drawBatchedTriangles() {
  if (queuedTriangleCommands_.empty()) return;
  filledVertex_ = 0;
  filledIndex_ = 0;
  batchRecords_[0] = TriBatchToDraw();
  int batchesTotal = 0;
  int64_t prevMaterialID = -1;
  bool first = true;
  bool quadPattern = true;
  const size_t runCount = queuedTriangleCommands_.size();
  for (size_t i = 0; i < runCount; ++i) {
    const QueuedTriangles& run = queuedTriangleCommands_[i];
    if (i + kFillLookAhead < runCount) prefetchRun(queuedTriangleCommands_[i + kFillLookAhead]);
    fillVerticesAndIndices(run, &quadPattern);
    const TrianglesCommand* cmd = run.command;
    if (!cmd->isSkipBatching() && (first || cmd->getMaterialID() == prevMaterialID)) {
      batchRecords_[batchesTotal].indicesToDraw += run.indexCount;
      batchRecords_[batchesTotal].cmd = cmd;
      prevMaterialID = cmd->getMaterialID();
    } else {
      if (!first) {
        ++batchesTotal;
        batchRecords_[batchesTotal].offset =
            batchRecords_[batchesTotal - 1].offset + batchRecords_[batchesTotal - 1].indicesToDraw;
      }
      batchRecords_[batchesTotal].cmd = cmd;
      batchRecords_[batchesTotal].indicesToDraw = run.indexCount;
      prevMaterialID = cmd->isSkipBatching() ? -1 : static_cast<int64_t>(cmd->getMaterialID());
    }
    if (batchesTotal + 1 >= static_cast<int>(batchRecords_.size())) {
      batchRecords_.resize(static_cast<size_t>(static_cast<int>(batchRecords_.size() * 1.4)));
    }
    first = false;
  }

  gl::Api& api = gl::api();
  api.bindBuffer(GL_ARRAY_BUFFER, buffersVBO_[0]);
  uploadToBoundBuffer(GL_ARRAY_BUFFER, &vertexCapacity_,
                      static_cast<GLsizeiptr>(sizeof(TexturedVertex)) * filledVertex_, verts_.get());
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
  setTexturedVertexPointers(nullptr);
  if (quadPattern && filledIndex_ <= kQuadPatternIndices) {
    bindQuadIndexPattern();
  } else {
    if (quadPattern) writeQuadPattern(indices_.get(), filledIndex_);
    api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffersVBO_[1]);
    uploadToBoundBuffer(GL_ELEMENT_ARRAY_BUFFER, &indexCapacity_,
                        static_cast<GLsizeiptr>(sizeof(unsigned short)) * filledIndex_, indices_.get());
  }

  for (int i = 0; i <= batchesTotal; ++i) {
    const TriBatchToDraw& record = batchRecords_[i];
    record.cmd->useMaterial();
    api.drawElements(GL_TRIANGLES, record.indicesToDraw, GL_UNSIGNED_SHORT,
                     reinterpret_cast<const void*>(static_cast<uintptr_t>(record.offset) * sizeof(unsigned short)));
    drawnBatches_ += 1;
    drawnVertices_ += record.indicesToDraw;
  }

  api.bindBuffer(GL_ARRAY_BUFFER, 0);
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  queuedTriangleCommands_.clear();
  filledVertex_ = 0;
  filledIndex_ = 0;
}

void Renderer::drawTrianglesAlone(const TrianglesCommand* command) {
  drawBatchedTriangles();
  std::vector<TexturedVertex> verts(static_cast<size_t>(command->getVertexCount()));
  copyTransformed(command->getModelView(), command->getVertices(), command->getVertexCount(), verts.data());

  gl::Api& api = gl::api();
  api.bindBuffer(GL_ARRAY_BUFFER, buffersVBO_[0]);
  uploadToBoundBuffer(GL_ARRAY_BUFFER, &vertexCapacity_, static_cast<GLsizeiptr>(sizeof(TexturedVertex) * verts.size()),
                      verts.data());
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
  setTexturedVertexPointers(nullptr);
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffersVBO_[1]);
  uploadToBoundBuffer(GL_ELEMENT_ARRAY_BUFFER, &indexCapacity_,
                      static_cast<GLsizeiptr>(sizeof(unsigned short)) * command->getIndexCount(),
                      command->getIndices());
  command->useMaterial();
  api.drawElements(GL_TRIANGLES, command->getIndexCount(), GL_UNSIGNED_SHORT, nullptr);
  drawnBatches_ += 1;
  drawnVertices_ += command->getIndexCount();
  api.bindBuffer(GL_ARRAY_BUFFER, 0);
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

}  // namespace gx
