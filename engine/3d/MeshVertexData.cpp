/*
 * Turns the loaded data of one model mesh into GL buffers and hands out its parts.
 * MeshVertexData::create uploads the interleaved vertices, records one stream per attribute, then
 * makes a MeshIndexData with a bounding box for each index list. The vertex data retains its
 * parts, while a part points back at it without retaining, which avoids a reference cycle. Whoever
 * keeps a part must therefore keep its vertex data alive too.
 */
#include "3d/MeshVertexData.h"

#include <GLES2/gl2.h>

#include "3d/Bundle3D.h"
#include "renderer/VertexBuffer.h"
#include "renderer/VertexData.h"

namespace gx {

// The result is autoreleased, so a caller that keeps it must retain it. The vertex data is stored
// as a bare pointer and may be null, in which case getVertexBuffer gives null.
MeshIndexData* MeshIndexData::create(const std::string& id, MeshVertexData* vertexData,
                                     IndexBuffer* indexBuffer, const AABB& aabb) {
  auto* data = new MeshIndexData();
  data->id_ = id;
  data->vertexData_ = vertexData;
  data->indexBuffer_ = indexBuffer;
  if (indexBuffer) indexBuffer->retain();
  data->aabb_ = aabb;
  data->autorelease();
  return data;
}

MeshIndexData::~MeshIndexData() {
  if (indexBuffer_) indexBuffer_->release();
}

VertexBuffer* MeshIndexData::getVertexBuffer() const {
  return vertexData_ ? vertexData_->getVertexBuffer() : nullptr;
}

// Vertex data is a flat array of 4-byte floats. With 20 bytes per vertex there are 5 floats each,
// so 100 floats make 20 vertices. A vertex size below 4 bytes gives a count of 0 instead of a
// division by zero.
MeshVertexData* MeshVertexData::create(const MeshData& meshData) {
  auto* data = new MeshVertexData();
  const int sizePerVertex = meshData.getPerVertexSize();
  const int floatsPerVertex = sizePerVertex / 4;
  const int vertexCount =
      floatsPerVertex > 0 ? static_cast<int>(meshData.vertex.size()) / floatsPerVertex : 0;

  data->vertexBuffer_ = VertexBuffer::create(sizePerVertex, vertexCount, GL_STATIC_DRAW);
  if (data->vertexBuffer_) data->vertexBuffer_->retain();
  data->vertexData_ = VertexData::create();
  if (data->vertexData_) data->vertexData_->retain();

  // Attributes are packed in list order, so each offset is the sum of the sizes before it:
  // attributes of 12 and 8 bytes start at 0 and 12.
  int offset = 0;
  for (const MeshVertexAttrib& attrib : meshData.attribs) {
    VertexStreamAttribute stream;
    stream.normalize = false;
    stream.offset = offset;
    stream.semantic = attrib.vertexAttrib;
    stream.type = attrib.type;
    stream.size = attrib.size;
    // The vertex data refuses a null buffer, so a mesh without vertices records no streams.
    if (data->vertexData_) data->vertexData_->setStream(data->vertexBuffer_, stream);
    offset += attrib.attribSizeBytes;
  }
  data->attribs_ = meshData.attribs;

  if (data->vertexBuffer_) {
    const int count = static_cast<int>(meshData.vertex.size() * 4 /
                                       static_cast<size_t>(data->vertexBuffer_->getSizePerVertex()));
    data->vertexBuffer_->updateVertices(meshData.vertex.data(), count, 0);
  }

  const size_t lists = meshData.subMeshIndices.size();
  // Stored boxes are used only when there is exactly one per index list; otherwise all of them are
  // computed from the vertices each list refers to.
  const bool storedBoxes = meshData.subMeshAABB.size() == lists;
  for (size_t i = 0; i < lists; ++i) {
    const MeshData::IndexArray& indices = meshData.subMeshIndices[i];
    // An empty list keeps an index data without a buffer so later ids keep their positions.
    IndexBuffer* buffer = nullptr;
    if (!indices.empty()) {
      buffer = IndexBuffer::create(IndexBuffer::IndexType::INDEX_TYPE_SHORT_16,
                                   static_cast<int>(indices.size()), GL_STATIC_DRAW);
      if (buffer) buffer->updateIndices(indices.data(), static_cast<int>(indices.size()), 0);
    }
    const std::string id = i < meshData.subMeshIds.size() ? meshData.subMeshIds[i] : std::string();
    const AABB box = storedBoxes ? meshData.subMeshAABB[i]
                                 : Bundle3D::calculateAABB(meshData.vertex, sizePerVertex, indices);
    MeshIndexData* indexData = MeshIndexData::create(id, data, buffer, box);
    indexData->retain();
    data->indexDatas_.push_back(indexData);
  }
  data->autorelease();
  return data;
}

// Parts retained elsewhere outlive this release, but their back pointer is then no longer valid.
MeshVertexData::~MeshVertexData() {
  if (vertexData_) vertexData_->release();
  if (vertexBuffer_) vertexBuffer_->release();
  for (MeshIndexData* indexData : indexDatas_) indexData->release();
  indexDatas_.clear();
  attribs_.clear();
}

// Linear search; with duplicate ids the first part wins, and an unknown id gives null.
MeshIndexData* MeshVertexData::getMeshIndexDataById(const std::string& id) const {
  for (MeshIndexData* indexData : indexDatas_)
    if (indexData->getId() == id) return indexData;
  return nullptr;
}

bool MeshVertexData::hasVertexAttrib(int semantic) const {
  for (const MeshVertexAttrib& attrib : attribs_)
    if (attrib.vertexAttrib == semantic) return true;
  return false;
}

int MeshVertexData::getSizePerVertex() const {
  return vertexBuffer_ ? vertexBuffer_->getSizePerVertex() : 0;
}

}  // namespace gx
