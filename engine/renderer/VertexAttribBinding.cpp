/*
 * Matches a mesh's vertex layout with a program's attributes once, so that a draw only replays the
 * result. create looks the pair up in a map shared by all bindings and builds one if none is
 * alive; init walks the layout and records a byte offset for each attribute the program has; bind
 * then sets buffers, arrays and pointers. The map holds no reference, so the destructor removes
 * the entry. Access to the map is not locked.
 */
#include "renderer/VertexAttribBinding.h"

#include <functional>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "3d/MeshVertexData.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLStateCache.h"
#include "renderer/VertexBuffer.h"

namespace gx {
namespace {

using BindingKey = std::pair<const MeshIndexData*, const GLProgramState*>;

// Mixing shifted bits of the first hash into the second makes the order of the pair count; a plain
// XOR would give 0 for any two equal hashes.
struct BindingKeyHash {
  size_t operator()(const BindingKey& key) const {
    const size_t a = std::hash<const void*>()(key.first);
    return a ^ (std::hash<const void*>()(key.second) + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
  }
};

// Keyed by the pair, so a scene of many meshes finds and drops its bindings in constant time.
std::unordered_map<BindingKey, VertexAttribBinding*, BindingKeyHash>& liveVertexAttribBindings() {
  static std::unordered_map<BindingKey, VertexAttribBinding*, BindingKeyHash> bindings;
  return bindings;
}

// Asked from GL once and then kept; 0 means not known yet.
GLint maxVertexAttribsForBinding = 0;

}  // namespace

// Indexed by the mesh's vertexAttrib number, so the order is fixed, and the 11 returns as the
// bound in init.
const char* const VertexAttribBinding::kAttributeNames[11] = {
    "a_position",   "a_color",    "a_texCoord",    "a_texCoord1", "a_texCoord2", "a_texCoord3",
    "a_normal",     "a_blendWeight", "a_blendIndex", "a_tangent",   "a_binormal"};

VertexAttribBinding* VertexAttribBinding::create(MeshIndexData* meshIndexData,
                                                 GLProgramState* glProgramState) {
  if (!meshIndexData || !glProgramState) return nullptr;
  auto& live = liveVertexAttribBindings();
  auto found = live.find(BindingKey(meshIndexData, glProgramState));
  // A found binding comes back without an added reference; a caller that keeps it must retain it.
  if (found != live.end()) return found->second;
  auto* binding = new (std::nothrow) VertexAttribBinding();
  if (!binding) return nullptr;
  if (!binding->init(meshIndexData, glProgramState)) {
    delete binding;
    return nullptr;
  }
  live.emplace(BindingKey(meshIndexData, glProgramState), binding);
  binding->autorelease();
  return binding;
}

VertexAttribBinding::~VertexAttribBinding() {
  auto& live = liveVertexAttribBindings();
  auto found = live.find(BindingKey(meshIndexData_, glProgramState_));
  // A binding whose init failed was never entered, so the entry must be checked to be this one. It
  // goes before the releases below, while the key's addresses cannot yet be reused by new objects.
  if (found != live.end() && found->second == this) live.erase(found);
  if (meshIndexData_) meshIndexData_->release();
  if (vertexData_) vertexData_->release();
  if (glProgramState_) glProgramState_->release();
}

bool VertexAttribBinding::init(MeshIndexData* meshIndexData, GLProgramState* glProgramState) {
  if (maxVertexAttribsForBinding == 0) gl::api().getIntegerv(GL_MAX_VERTEX_ATTRIBS, &maxVertexAttribsForBinding);
  if (maxVertexAttribsForBinding <= 0) {
    // Back to 0, so the next init asks GL again.
    maxVertexAttribsForBinding = 0;
    return false;
  }
  meshIndexData_ = meshIndexData;
  meshIndexData_->retain();
  // The index data does not keep its vertex data alive; the binding may outlive the mesh.
  vertexData_ = meshIndexData->getMeshVertexData();
  if (vertexData_) vertexData_->retain();
  glProgramState_ = glProgramState;
  glProgramState_->retain();

  attributes_.clear();
  vertexAttribsFlags_ = 0;
  // Each value is given the address of the program's own attribute entry, not a copy, and reads
  // the index through it later.
  if (GLProgram* program = glProgramState->getGLProgram())
    for (const auto& entry : program->getVertexAttribs())
      attributes_.emplace(entry.first, VertexAttribValue(&entry.second));

  MeshVertexData* vertexData = meshIndexData->getMeshVertexData();
  // Without vertex data the binding is still valid, with an empty mask and no pointers.
  if (!vertexData) return true;
  const GLsizei stride = vertexData->getSizePerVertex();
  intptr_t offset = 0;
  for (int i = 0; i < vertexData->getMeshVertexAttribCount(); ++i) {
    const MeshVertexAttrib& attrib = vertexData->getMeshVertexAttrib(i);
    if (attrib.vertexAttrib >= 0 && attrib.vertexAttrib < 11)
      setVertexAttribPointer(kAttributeNames[attrib.vertexAttrib], attrib.size, attrib.type, GL_FALSE,
                             stride, offset);
    // Advances for skipped attributes too, since their bytes still lie in every vertex: sizes 12,
    // 16 and 8 give offsets 0, 12 and 28.
    offset += attrib.attribSizeBytes;
  }
  return true;
}

void VertexAttribBinding::setVertexAttribPointer(const std::string& name, GLint size, GLenum type,
                                                 GLboolean normalized, GLsizei stride, intptr_t offset) {
  auto it = attributes_.find(name);
  if (it == attributes_.end()) return;
  it->second.setBufferOffset(size, type, normalized, stride, offset);
  const GLuint index = it->second.getAttribute()->index;
  // Index 2 sets bit 0x4. The guard is there because shifting a 32-bit value by 32 or more is
  // undefined.
  if (index < 32) vertexAttribsFlags_ |= 1u << index;
}

void VertexAttribBinding::bind() {
  gl::Api& api = gl::api();
  VertexBuffer* vertices = meshIndexData_ ? meshIndexData_->getVertexBuffer() : nullptr;
  IndexBuffer* indices = meshIndexData_ ? meshIndexData_->getIndexBuffer() : nullptr;
  // Buffers come first: an attribute pointer takes the array buffer bound at the time of its call,
  // and apply skips offsets when none is bound.
  api.bindBuffer(GL_ARRAY_BUFFER, vertices ? vertices->getVBO() : 0);
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices ? indices->getVBO() : 0);
  GL::enableVertexAttribs(vertexAttribsFlags_);
  for (auto& entry : attributes_) entry.second.apply();
}

// Attribute arrays stay enabled; only the two buffer bindings return to 0.
void VertexAttribBinding::unbind() {
  gl::Api& api = gl::api();
  api.bindBuffer(GL_ARRAY_BUFFER, 0);
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

}  // namespace gx
