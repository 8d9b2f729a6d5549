/*
 * Stores uniform values, sampler units and vertex attribute pointers for one GL program and sends
 * them to GL when the state is applied. init() builds one value per uniform location and one per
 * attribute name from the program's records, and the setters then find a value by name and change
 * it without touching GL state here. apply() makes the program current, then applies attributes
 * and uniforms. Auto-bindings add a second way to set values: registered resolvers are asked to
 * fill a uniform from the bound node, whenever a node or a binding is set.
 */
#include "renderer/GLProgramState.h"

#include <algorithm>
#include <new>

#include "base/Configuration.h"
#include "base/Log.h"
#include "base/RefLiveSet.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLStateCache.h"
#include "renderer/Texture2D.h"
#include "scene/Node.h"

namespace gx {

namespace {

// A local static is created on first use, so a resolver that is itself a global object can
// register during start-up, whatever order the source files are initialised in.
std::vector<UniformAutoBindingResolver*>& resolvers() {
  static std::vector<UniformAutoBindingResolver*> list;
  return list;
}

// The separate-alpha variants of the programs sprites draw with.
std::string separateAlphaProgram(const std::string& name) {
  // Names without a separate-alpha variant come back unchanged. UIGrayScale maps to a NoMVP
  // program because its own table row uses the NoMVP vertex text as well.
  if (name == ProgramKey::PositionTextureColor) return ProgramKey::ETC1ASPositionTextureColor;
  if (name == ProgramKey::PositionTextureColorNoMVP) return ProgramKey::ETC1ASPositionTextureColorNoMVP;
  if (name == ProgramKey::UIGrayScale) return ProgramKey::ETC1ASPositionTextureGrayNoMVP;
  return name;
}

// Units samplers may use: the state cache's size, or fewer when the driver has
// fewer (a limit not yet read from the driver counts as no limit).
int samplerUnitLimit() {
  Configuration* conf = Configuration::getInstance();
  const int driver = conf ? conf->getMaxTextureUnits() : 0;
  return driver > 0 ? std::min(driver, GL::kMaxTextureUnits) : GL::kMaxTextureUnits;
}

}  // namespace

// The list holds plain pointers and owns nothing; the destructor takes the entry out again, so
// applyAutoBinding() never calls a destroyed resolver.
UniformAutoBindingResolver::UniformAutoBindingResolver() { resolvers().push_back(this); }

UniformAutoBindingResolver::~UniformAutoBindingResolver() {
  auto& list = resolvers();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// ---- creation and sharing ----

GLProgramState* GLProgramState::create(GLProgram* program) {
  auto* state = new (std::nothrow) GLProgramState();
  if (!state) return nullptr;
  if (!state->init(program)) {
    // init() fails for a null program; the state is not yet autoreleased here, so its reference is
    // dropped by hand.
    state->release();
    return nullptr;
  }
  state->autorelease();
  return state;
}

// The result is shared: a value set on it is seen by everyone using the same program's state. Use
// create() or clone() for separate values.
GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) {
  GLProgramStateCache* cache = GLProgramStateCache::getInstance();
  return cache ? cache->getGLProgramState(program) : nullptr;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& programName) {
  GLProgramCache* programs = GLProgramCache::getInstance();
  GLProgram* program = programs ? programs->getGLProgram(programName) : nullptr;
  return program ? getOrCreateWithGLProgram(program) : nullptr;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& programName,
                                                             Texture2D* texture) {
  // The recursive call takes the overload without a texture, so the name is mapped once.
  if (texture && texture->getAlphaTexture())
    return getOrCreateWithGLProgramName(separateAlphaProgram(programName));
  return getOrCreateWithGLProgramName(programName);
}

// The program is cached under its file names and defines, for example "a.vert+b.frag+X", and so is
// created once. The state is new on each call, so callers with the same shaders do not share
// uniform values.
GLProgramState* GLProgramState::getOrCreateWithShaders(const std::string& vertexShader,
                                                       const std::string& fragShader,
                                                       const std::string& compileTimeDefines) {
  GLProgramCache* programs = GLProgramCache::getInstance();
  if (!programs) return nullptr;
  const std::string key = vertexShader + "+" + fragShader + "+" + compileTimeDefines;
  GLProgram* program = programs->getGLProgram(key);
  if (!program) {
    program = GLProgram::createWithFilenames(vertexShader, fragShader, compileTimeDefines);
    if (!program) return nullptr;
    programs->addGLProgram(program, key);
  }
  return create(program);
}

GLProgramState::GLProgramState() {
  uniformsByName_.max_load_factor(1.0f);
  uniforms_.max_load_factor(1.0f);
  attributes_.max_load_factor(1.0f);
  boundTextureUnits_.max_load_factor(1.0f);
  autoBindings_.max_load_factor(1.0f);
}

GLProgramState::~GLProgramState() {
  // Values go first: they hold pointers into the program's records.
  uniforms_.clear();
  attributes_.clear();
  if (glprogram_) glprogram_->release();
}

// Copies the values and sampler units and takes its own reference on the program. The node binding
// is left out, while the auto-binding names are copied, so setNodeBinding() on the copy resolves
// them for its own node.
GLProgramState* GLProgramState::clone() const {
  auto* copy = new (std::nothrow) GLProgramState();
  if (!copy) return nullptr;
  copy->glprogram_ = glprogram_;
  if (glprogram_) glprogram_->retain();
  copy->attributes_ = attributes_;
  copy->vertexAttribsFlags_ = vertexAttribsFlags_;
  copy->uniformsByName_ = uniformsByName_;
  copy->uniforms_ = uniforms_;
  copy->uniformAttributeValueDirty_ = uniformAttributeValueDirty_;
  copy->textureUnitIndex_ = textureUnitIndex_;
  copy->boundTextureUnits_ = boundTextureUnits_;
  copy->autoBindings_ = autoBindings_;
  copy->nodeBinding_ = nullptr;
  copy->autorelease();
  return copy;
}

bool GLProgramState::init(GLProgram* program) {
  if (!program) return false;
  glprogram_ = program;
  glprogram_->retain();
  for (const auto& attribute : program->getVertexAttribs())
    attributes_[attribute.first] = VertexAttribValue(&attribute.second);
  for (const auto& uniform : program->getUniforms()) {
    // Values are keyed by location, and uniformsByName_ leads from a name to that key. The value
    // keeps a pointer to the program's record, which is why the program is retained first.
    uniforms_[uniform.second.location] = UniformValue(&uniform.second, program);
    uniformsByName_[uniform.first] = uniform.second.location;
  }
  return true;
}

void GLProgramState::resetGLProgram() {
  // Names of the old program must not reach the new program's locations.
  uniformsByName_.clear();
  uniforms_.clear();
  attributes_.clear();
  if (glprogram_) glprogram_->release();
  glprogram_ = nullptr;
  nodeBinding_ = nullptr;
  textureUnitIndex_ = 1;
}

// A null program or the one already in use changes nothing, so existing values survive. Otherwise
// all uniform and attribute values are dropped and rebuilt by init(), which takes the state's own
// reference; the temporary one is then returned.
void GLProgramState::setGLProgram(GLProgram* program) {
  if (!program || program == glprogram_) return;
  program->retain();  // it may be held only through this state
  resetGLProgram();
  init(program);
  program->release();
}

// ---- records ----

void GLProgramState::updateUniformsAndAttributes() {
  // The flag starts out true, so the first use does the lookup and later calls return at once.
  if (!uniformAttributeValueDirty_ || !glprogram_) return;
  for (const auto& entry : uniformsByName_) {
    auto it = uniforms_.find(entry.second);
    const ProgramUniform* uniform = glprogram_->getUniform(entry.first);
    if (it != uniforms_.end() && uniform) it->second.setUniform(uniform);
  }
  // The mask is rebuilt from nothing, one bit per enabled attribute that the program has: indices
  // 0 and 2 give 1 | 4 = 5.
  vertexAttribsFlags_ = 0;
  for (auto& entry : attributes_) {
    const ProgramAttribute* attribute = glprogram_->getVertexAttrib(entry.first);
    entry.second.setAttribute(attribute);
    if (attribute && entry.second.isEnabled()) vertexAttribsFlags_ |= 1u << attribute->index;
  }
  uniformAttributeValueDirty_ = false;
}

// Goes from name to location to value. Null for an unknown name is what makes the setUniform
// methods ignore it silently. The pointer refers into the map and is valid until setGLProgram()
// switches to another program.
UniformValue* GLProgramState::getUniformValue(const std::string& uniformName) {
  updateUniformsAndAttributes();
  auto name = uniformsByName_.find(uniformName);
  if (name == uniformsByName_.end()) return nullptr;
  auto it = uniforms_.find(name->second);
  return it != uniforms_.end() ? &it->second : nullptr;
}

VertexAttribValue* GLProgramState::getVertexAttribValue(const std::string& attributeName) {
  updateUniformsAndAttributes();
  auto it = attributes_.find(attributeName);
  return it != attributes_.end() ? &it->second : nullptr;
}

int GLProgramState::getTextureUnit(const std::string& uniformName) const {
  auto it = boundTextureUnits_.find(uniformName);
  return it != boundTextureUnits_.end() ? it->second : -1;
}

// A sampler keeps its unit once given, so setting another texture on it uses up no further unit.
// In a new state the counter starts at 4: with a limit of 8, four samplers get units 4 to 7 and a
// fifth is refused.
bool GLProgramState::textureUnitFor(const std::string& uniformName, GLuint* unit) {
  auto it = boundTextureUnits_.find(uniformName);
  if (it != boundTextureUnits_.end()) {
    *unit = static_cast<GLuint>(it->second);
    return true;
  }
  const int limit = samplerUnitLimit();
  if (textureUnitIndex_ >= limit) {
    gx::log("GLProgramState: no texture unit left for sampler '%s' (%d units); it is not bound",
            uniformName.c_str(), limit);
    return false;
  }
  const int next = textureUnitIndex_++;
  boundTextureUnits_[uniformName] = next;
  *unit = static_cast<GLuint>(next);
  return true;
}

// ---- applying ----

void GLProgramState::apply(const Mat4& modelView) {
  // The program has to be current before the uniforms are applied, because GL writes uniform
  // values to the program in use.
  applyGLProgram(modelView);
  applyAttributes(true);
  applyUniforms();
}

void GLProgramState::applyGLProgram(const Mat4& modelView) {
  updateUniformsAndAttributes();
  if (!glprogram_) return;
  glprogram_->use();
  glprogram_->setUniformsForBuiltins(modelView);
}

void GLProgramState::applyAttributes(bool applyAttribFlags) {
  updateUniformsAndAttributes();
  // With no attribute set, the vertex arrays enabled in GL are left as they are. Passing false for
  // applyAttribFlags also leaves them alone but still applies the pointers.
  if (vertexAttribsFlags_ == 0) return;
  if (applyAttribFlags) GL::enableVertexAttribs(vertexAttribsFlags_);
  for (auto& entry : attributes_) entry.second.apply();
}

void GLProgramState::applyUniforms() {
  updateUniformsAndAttributes();
  for (auto& entry : uniforms_) entry.second.apply();
}

// ---- setting values ----

void GLProgramState::setVertexAttribPointer(const std::string& name, GLint size, GLenum type,
                                            GLboolean normalized, GLsizei stride, GLvoid* pointer) {
  VertexAttribValue* value = getVertexAttribValue(name);
  if (!value || !value->getAttribute()) return;
  value->setPointer(size, type, normalized, stride, pointer);
  // The bit is set here because updateUniformsAndAttributes() has already run and will not rebuild
  // the mask. Index 3, for example, adds 8.
  vertexAttribsFlags_ |= 1u << value->getAttribute()->index;
}

void GLProgramState::setVertexAttribBufferOffset(const std::string& name, GLint size, GLenum type,
                                                 GLboolean normalized, GLsizei stride, intptr_t offset) {
  VertexAttribValue* value = getVertexAttribValue(name);
  if (!value || !value->getAttribute()) return;
  value->setBufferOffset(size, type, normalized, stride, offset);
  // As for a client pointer, the mask must be updated at once or applyAttributes() could return
  // early.
  vertexAttribsFlags_ |= 1u << value->getAttribute()->index;
}

void GLProgramState::setUniformInt(const std::string& uniformName, int value) {
  if (UniformValue* v = getUniformValue(uniformName)) v->setInt(value);
}

void GLProgramState::setUniformFloat(const std::string& uniformName, float value) {
  if (UniformValue* v = getUniformValue(uniformName)) v->setFloat(value);
}

void GLProgramState::setUniformFloatv(const std::string& uniformName, ssize_t size, const float* pointer) {
  if (UniformValue* v = getUniformValue(uniformName)) v->setFloatv(pointer, size);
}

void GLProgramState::setUniformVec2(const std::string& uniformName, const Vec2& value) {
  if (UniformValue* v = getUniformValue(uniformName)) v->setVec2(value);
}

void GLProgramState::setUniformVec2v(const std::string& uniformName, ssize_t size, const Vec2* pointer) {
  if (UniformValue* v = getUniformValue(uniformName)) v->setVec2v(pointer, size);
}

void GLProgramState::setUniformVec3(const std::string& uniformName, const Vec3& value) {
  if (UniformValue* v = getUniformValue(uniformName)) v->setVec3(value);
}

void GLProgramState::setUniformVec3v(const std::string& uniformName, ssize_t size, const Vec3* pointer) {
  if (UniformValue* v = getUniformValue(uniformName)) v->setVec3v(pointer, size);
}

void GLProgramState::setUniformVec4(const std::string& uniformName, const Vec4& value) {
  if (UniformValue* v = getUniformValue(uniformName)) v->setVec4(value);
}

void GLProgramState::setUniformVec4v(const std::string& uniformName, ssize_t size, const Vec4* pointer) {
  if (UniformValue* v = getUniformValue(uniformName)) v->setVec4v(pointer, size);
}

void GLProgramState::setUniformMat4(const std::string& uniformName, const Mat4& value) {
  if (UniformValue* v = getUniformValue(uniformName)) v->setMat4(value);
}

void GLProgramState::setUniformTexture(const std::string& uniformName, Texture2D* texture) {
  UniformValue* v = getUniformValue(uniformName);
  if (!v) return;
  // The texture is already on this sampler's unit, so there is nothing to do. Null is not caught
  // here and goes on to the value.
  if (texture && v->getTexture() == texture) return;
  GLuint unit = 0;
  if (textureUnitFor(uniformName, &unit)) v->setTexture(texture, unit);
}

void GLProgramState::setUniformTexture(const std::string& uniformName, GLuint textureId) {
  UniformValue* v = getUniformValue(uniformName);
  GLuint unit = 0;
  // The value is checked first, so a name the program lacks does not use up a unit.
  if (v && textureUnitFor(uniformName, &unit)) v->setTexture(textureId, unit);
}

// ---- auto-bindings ----

void GLProgramState::applyAutoBinding(const std::string& uniformName, const std::string& autoBinding) {
  Node* node = getNodeBinding();
  // Resolvers are asked in the order they registered, and the first to return true ends the
  // search. The node passed on may be null.
  for (UniformAutoBindingResolver* resolver : resolvers())
    if (resolver->resolveAutoBinding(this, node, uniformName, autoBinding)) break;
}

void GLProgramState::setParameterAutoBinding(const std::string& uniformName, const std::string& autoBinding) {
  // A repeated name replaces the earlier binding. Without a live node it is only stored, and
  // setNodeBinding() applies it later.
  autoBindings_[uniformName] = autoBinding;
  if (getNodeBinding()) applyAutoBinding(uniformName, autoBinding);
}

Node* GLProgramState::getNodeBinding() const {
  if (!nodeBinding_) return nullptr;
  // Another object may have taken a destroyed node's address: the id tells them apart.
  const Ref* live = RefLiveSet::contains(nodeBinding_);
  return live && live->getObjectId() == nodeBindingId_ ? nodeBinding_ : nullptr;
}

void GLProgramState::setNodeBinding(Node* node) {
  // The node must be in the live set and its id stored before the loop below, since
  // applyAutoBinding() gets the node through getNodeBinding(), which checks both. A null node
  // clears the binding, and the resolvers still run, with null.
  if (node) RefLiveSet::add(node);
  nodeBinding_ = node;
  nodeBindingId_ = node ? node->getObjectId() : 0;
  for (const auto& entry : autoBindings_) applyAutoBinding(entry.first, entry.second);
}

}  // namespace gx
