#pragma once
// GL buffers for one model mesh: an interleaved vertex buffer with its stream
// layout, and one index buffer per part.
#include <string>
#include <vector>

#include "3d/AABB.h"
#include "3d/Bundle3DData.h"
#include "base/Ref.h"

namespace gx {

class IndexBuffer;
class MeshVertexData;
class VertexBuffer;
class VertexData;

class MeshIndexData : public Ref {
 public:
  // Retains the index buffer (which may be null for an empty list: such a part draws nothing).
  static MeshIndexData* create(const std::string& id, MeshVertexData* vertexData,
                               IndexBuffer* indexBuffer, const AABB& aabb);

  VertexBuffer* getVertexBuffer() const;
  IndexBuffer* getIndexBuffer() const { return indexBuffer_; }
  MeshVertexData* getMeshVertexData() const { return vertexData_; }
  const AABB& getAABB() const { return aabb_; }
  const std::string& getId() const { return id_; }
  unsigned int getPrimitiveType() const { return primitiveType_; }

 protected:
  MeshIndexData() = default;
  ~MeshIndexData() override;

 private:
  IndexBuffer* indexBuffer_ = nullptr;    // retained
  MeshVertexData* vertexData_ = nullptr;  // not retained: the owner keeps it
  AABB aabb_;
  std::string id_;
  unsigned int primitiveType_ = 4;  // GL_TRIANGLES
};

class MeshVertexData : public Ref {
 public:
  static MeshVertexData* create(const MeshData& meshData);

  MeshIndexData* getMeshIndexDataById(const std::string& id) const;
  bool hasVertexAttrib(int semantic) const;

  VertexBuffer* getVertexBuffer() const { return vertexBuffer_; }
  VertexData* getVertexData() const { return vertexData_; }
  int getMeshVertexAttribCount() const { return static_cast<int>(attribs_.size()); }
  const MeshVertexAttrib& getMeshVertexAttrib(int index) const { return attribs_[index]; }
  int getMeshIndexDataCount() const { return static_cast<int>(indexDatas_.size()); }
  MeshIndexData* getMeshIndexDataByIndex(int index) const { return indexDatas_[index]; }
  // 0 when there is no vertex buffer.
  int getSizePerVertex() const;

 protected:
  MeshVertexData() = default;
  ~MeshVertexData() override;

 private:
  VertexData* vertexData_ = nullptr;      // retained
  VertexBuffer* vertexBuffer_ = nullptr;  // retained
  std::vector<MeshIndexData*> indexDatas_;  // retained
  std::vector<MeshVertexAttrib> attribs_;
};

}  // namespace gx
