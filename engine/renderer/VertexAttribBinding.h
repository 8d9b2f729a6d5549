#pragma once
// Connects a mesh's vertex and index buffers with the attributes a pass's program
// reads: binding sets the buffers and every attribute pointer the program uses.
// One binding lives per (mesh index data, program state) pair.
#include <GLES2/gl2.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "base/Ref.h"
#include "renderer/GLProgramState.h"

namespace gx {

class MeshIndexData;
class MeshVertexData;

class VertexAttribBinding : public Ref {
 public:
  // Attribute names by mesh vertex attribute kind (0..10).
  static const char* const kAttributeNames[11];

  // The live binding of the pair when there is one, else a new autoreleased one;
  // null when either is null or GL reports no vertex attributes.
  static VertexAttribBinding* create(MeshIndexData* meshIndexData, GLProgramState* glProgramState);

  // Records the pointer when the program uses the attribute, and sets its mask bit.
  void setVertexAttribPointer(const std::string& name, GLint size, GLenum type, GLboolean normalized,
                              GLsizei stride, intptr_t offset);
  void bind();
  void unbind();
  uint32_t getVertexAttribsFlags() const { return vertexAttribsFlags_; }
  MeshIndexData* getMeshIndexData() const { return meshIndexData_; }
  GLProgramState* getGLProgramState() const { return glProgramState_; }

 protected:
  VertexAttribBinding() = default;
  ~VertexAttribBinding() override;

 private:
  bool init(MeshIndexData* meshIndexData, GLProgramState* glProgramState);

  MeshIndexData* meshIndexData_ = nullptr;    // retained
  GLProgramState* glProgramState_ = nullptr;  // retained
  MeshVertexData* vertexData_ = nullptr;      // retained
  std::unordered_map<std::string, VertexAttribValue> attributes_;
  uint32_t vertexAttribsFlags_ = 0;
};

}  // namespace gx
