/*
 * Builds GL programs from vertex and fragment sources and records what the linked program exposes.
 * The create functions follow a fixed order: init compiles and attaches the shaders, link() fixes
 * attribute locations and reads the active attributes and uniforms, and updateUniforms() finds the
 * built-ins and assigns texture units. The sources are kept, so rebuild() can repeat these steps
 * after reset() has forgotten the GL objects. While program_ is 0 there is no program object, and
 * location lookups answer -1.
 */
#include "renderer/GLProgram.h"

#include <cinttypes>
#include <cstring>
#include <new>
#include <vector>

#include "base/Log.h"
#include "base/StringUtils.h"
#include "platform/FileUtils.h"
#include "renderer/BuiltinUniformSource.h"
#include "renderer/GLApi.h"
#include "renderer/GLStateCache.h"

namespace gx {

// The index of a name is the location link() binds it to, so the order must agree with the numbers
// drawing code passes to GL, such as 0 for the position.
const char* const GLProgram::kAttributeNames[kAttribLocationCount] = {
    "a_position", "a_color", "a_texCoord", "a_texCoord1", "a_texCoord2", "a_texCoord3", "a_normal",
};

// In the order of the BuiltinUniform slots: updateUniforms() stores the location of name i in slot
// i, so the two must change together.
const char* const GLProgram::kUniformNames[UNIFORM_MAX] = {
    "GX_AmbientColor", "GX_PMatrix",   "GX_MultiViewPMatrix", "GX_MVMatrix", "GX_MVPMatrix",
    "GX_MultiViewMVPMatrix", "GX_NormalMatrix", "GX_Time", "GX_SinTime", "GX_CosTime",
    "GX_Random01",     "GX_Texture0",  "GX_Texture1",         "GX_Texture2", "GX_Texture3",
};

namespace {

const char kVertexPrecision[] = "precision highp float;\n precision highp int;\n";
const char kFragmentPrecision[] = "precision mediump float;\n precision mediump int;\n";
// A fragment shader's samplers default to low precision without a word in the
// text, so what they fetch would still pass through 16-bit floats on a CPU
// rasteriser; this names their precision before the built-in samplers.
const char kFullPrecisionSamplers[] = "precision highp sampler2D;\n precision highp samplerCube;\n";

// GLSL ES wants a uniform seen by both stages to carry the same precision, so
// the shared built-ins name theirs instead of taking each stage's default.
const char kBuiltinUniforms[] =
    "#ifdef GL_FRAGMENT_PRECISION_HIGH\n"
    "#define GX_BUILTIN_PRECISION highp\n"
    "#else\n"
    "#define GX_BUILTIN_PRECISION mediump\n"
    "#endif\n"
    "uniform GX_BUILTIN_PRECISION mat4 GX_PMatrix;\n"
    "uniform GX_BUILTIN_PRECISION mat4 GX_MultiViewPMatrix[4];\n"
    "uniform GX_BUILTIN_PRECISION mat4 GX_MVMatrix;\n"
    "uniform GX_BUILTIN_PRECISION mat4 GX_MVPMatrix;\n"
    "uniform GX_BUILTIN_PRECISION mat4 GX_MultiViewMVPMatrix[4];\n"
    "uniform GX_BUILTIN_PRECISION mat3 GX_NormalMatrix;\n"
    "uniform GX_BUILTIN_PRECISION vec4 GX_Time;\n"
    "uniform GX_BUILTIN_PRECISION vec4 GX_SinTime;\n"
    "uniform GX_BUILTIN_PRECISION vec4 GX_CosTime;\n"
    "uniform GX_BUILTIN_PRECISION vec4 GX_Random01;\n"
    "uniform sampler2D GX_Texture0;\n"
    "uniform sampler2D GX_Texture1;\n"
    "uniform sampler2D GX_Texture2;\n"
    "uniform sampler2D GX_Texture3;\n"
    "//GX INCLUDES END\n\n";

// Whether the GL runs shaders on the CPU (Mesa's llvmpipe and softpipe). Their
// compiler lowers medium and low precision to 16-bit floats, and the CPU then
// converts every value back and forth around each operation: there, shaders
// cost less at full precision, and no colour loses bits on the way.
bool glProgramRunsOnCpu() {
  const auto* renderer = reinterpret_cast<const char*>(gl::api().getString(GL_RENDERER));
  // A null renderer string counts as not running on the CPU.
  return renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe"));
}

// The text with each lowp and mediump qualifier (whole words only) made highp.
std::string glProgramAtFullPrecision(const char* text) {
  // Digits and underscores belong to a word, so an identifier such as lowp_value is copied
  // unchanged.
  auto isWordChar = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  };
  std::string out;
  // lowp grows by one character and mediump shrinks by two, so the spare 64 bytes absorb 64 lowp
  // qualifiers before the string has to grow.
  out.reserve(std::strlen(text) + 64);
  for (const char* p = text; *p;) {
    if (!isWordChar(*p)) {
      out += *p++;
      continue;
    }
    const char* end = p;
    while (isWordChar(*end)) ++end;
    const size_t length = static_cast<size_t>(end - p);
    const bool lowered = (length == 4 && std::strncmp(p, "lowp", 4) == 0) ||
                         (length == 7 && std::strncmp(p, "mediump", 7) == 0);
    if (lowered) {
      out += "highp";
    } else {
      out.append(p, length);
    }
    p = end;
  }
  return out;
}

std::string shaderLog(GLuint shader) {
  // Name 0 means there is no shader object to ask, as after a successful link.
  if (!shader) return "";
  gl::Api& gl = gl::api();
  GLint length = 0;
  gl.getShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  if (length < 1) return "";
  std::vector<char> log(static_cast<size_t>(length) + 1, '\0');
  gl.getShaderInfoLog(shader, length, nullptr, log.data());
  return log.data();
}

std::string programLog(GLuint program) {
  // A fixed buffer: a log longer than 1023 characters is cut off.
  std::vector<char> log(1024, '\0');
  gl::api().getProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
  return log.data();
}

// Hands the name, size and type of each active attribute or uniform of a linked
// program to `visit`; `getActive` is the matching gl::Api query.
template <typename Visit>
void forEachActive(GLuint program, GLenum countQuery, GLenum maxLengthQuery,
                   void (gl::Api::*getActive)(GLuint, GLuint, GLsizei, GLsizei*, GLint*, GLenum*, GLchar*),
                   Visit visit) {
  gl::Api& gl = gl::api();
  GLint count = 0;
  gl.getProgramiv(program, countQuery, &count);
  if (count <= 0) {
    programLog(program);
    return;
  }
  GLint maxLength = 0;
  gl.getProgramiv(program, maxLengthQuery, &maxLength);
  // One buffer, sized for the longest name, serves every entry, so `visit` must copy a name it
  // wants to keep.
  std::vector<GLchar> name(static_cast<size_t>(maxLength) + 1, '\0');
  for (GLint i = 0; i < count; ++i) {
    GLint size = 0;
    GLenum type = 0;
    GLsizei length = 0;
    (gl.*getActive)(program, static_cast<GLuint>(i), maxLength, &length, &size, &type, name.data());
    name[static_cast<size_t>(length)] = '\0';
    visit(name.data(), size, type);
  }
}

}  // namespace

GLProgram* GLProgram::createWithByteArrays(const char* vShader, const char* fShader,
                                           const std::string& compileTimeDefines) {
  return createWithByteArrays(vShader, fShader, "", compileTimeDefines);
}

GLProgram* GLProgram::createWithByteArrays(const char* vShader, const char* fShader,
                                           const std::string& compileTimeHeaders,
                                           const std::string& compileTimeDefines) {
  auto* program = new (std::nothrow) GLProgram();
  if (!program) return nullptr;
  // When a stage does not compile, releasing the object lets the destructor delete whatever init
  // had already created.
  if (!program->initWithByteArrays(vShader, fShader, compileTimeHeaders, compileTimeDefines)) {
    program->release();
    return nullptr;
  }
  // After a failed link the caller still gets an object, one with program_ at 0 and every built-in
  // location at -1.
  program->link();
  program->updateUniforms();
  // Hands the creation reference to the pool, so a caller that keeps the program must retain it.
  program->autorelease();
  return program;
}

GLProgram* GLProgram::createWithFilenames(const std::string& vShaderFile,
                                          const std::string& fShaderFile,
                                          const std::string& compileTimeDefines) {
  return createWithFilenames(vShaderFile, fShaderFile, "", compileTimeDefines);
}

GLProgram* GLProgram::createWithFilenames(const std::string& vShaderFile, const std::string& fShaderFile,
                                          const std::string& compileTimeHeaders,
                                          const std::string& compileTimeDefines) {
  auto* program = new (std::nothrow) GLProgram();
  if (!program) return nullptr;
  if (!program->initWithFilenames(vShaderFile, fShaderFile, compileTimeHeaders, compileTimeDefines)) {
    program->release();
    return nullptr;
  }
  // Linking comes first because uniform locations exist only in a linked program.
  program->link();
  program->updateUniforms();
  program->autorelease();
  return program;
}

// The source is picked once, at construction, so installing another one with
// BuiltinUniformSource::set() does not by itself redirect programs that already exist.
GLProgram::GLProgram() : source_(BuiltinUniformSource::get()) {}

GLProgram::~GLProgram() {
  gl::Api& gl = gl::api();
  // The shader names are still set here only if no link succeeded after they were compiled, since
  // link() deletes them and zeroes the fields.
  if (vertShader_) gl.deleteShader(vertShader_);
  if (fragShader_) gl.deleteShader(fragShader_);
  if (program_) GL::deleteProgram(program_);
}

std::string GLProgram::builtinUniformDeclarations() { return kBuiltinUniforms; }

// Turns a list separated by semicolons into #define lines and skips empty entries. "A 1;B" becomes
// "#define A 1" and "#define B", each on its own line, with a line break before and after the
// block.
std::string GLProgram::defineLines(const std::string& compileTimeDefines) {
  if (compileTimeDefines.empty()) return "";
  std::string out;
  size_t start = 0;
  while (start < compileTimeDefines.size()) {
    size_t end = compileTimeDefines.find(';', start);
    if (end == std::string::npos) end = compileTimeDefines.size();
    if (end > start) out += "\n#define " + compileTimeDefines.substr(start, end - start);
    start = end + 1;
  }
  return out + "\n";
}

bool GLProgram::initWithByteArrays(const char* vShader, const char* fShader,
                                   const std::string& compileTimeHeaders,
                                   const std::string& compileTimeDefines) {
  // Recorded before anything can fail, so rebuild() can also retry sources that did not compile.
  sources_.initialised = true;
  // A null source skips its stage while an empty one is still compiled. The stored strings look
  // the same in both cases, so these flags keep them apart for rebuild().
  sources_.hasVertex = vShader != nullptr;
  sources_.hasFragment = fShader != nullptr;
  sources_.vertex = vShader ? vShader : "";
  sources_.fragment = fShader ? fShader : "";
  sources_.headers = compileTimeHeaders;
  sources_.defines = compileTimeDefines;
  // Overwrites the old name without deleting its object, so program_ is expected to be 0 here, as
  // after construction or reset().
  program_ = gl::api().createProgram();
  const std::string defines = defineLines(compileTimeDefines);
  // Cleared before compiling, so that if the vertex stage fails, the destructor does not delete an
  // old fragment shader name.
  vertShader_ = fragShader_ = 0;
  if (vShader && !compileShader(&vertShader_, GL_VERTEX_SHADER, vShader, compileTimeHeaders, defines))
    return false;
  if (fShader &&
      !compileShader(&fragShader_, GL_FRAGMENT_SHADER, fShader, compileTimeHeaders, defines))
    return false;
  if (vertShader_) gl::api().attachShader(program_, vertShader_);
  if (fragShader_) gl::api().attachShader(program_, fragShader_);
  clearUniformCache();
  return true;
}

bool GLProgram::initWithFilenames(const std::string& vShaderFile, const std::string& fShaderFile,
                                  const std::string& compileTimeDefines) {
  return initWithFilenames(vShaderFile, fShaderFile, "", compileTimeDefines);
}

bool GLProgram::initWithFilenames(const std::string& vShaderFile, const std::string& fShaderFile,
                                  const std::string& compileTimeHeaders, const std::string& compileTimeDefines) {
  FileUtils* files = FileUtils::getInstance();
  if (!files) return false;
  const std::string vertex = files->getStringFromFile(files->fullPathForFilename(vShaderFile));
  const std::string fragment = files->getStringFromFile(files->fullPathForFilename(fShaderFile));
  // c_str() is never null, so both stages are compiled here even if a file yields an empty text.
  return initWithByteArrays(vertex.c_str(), fragment.c_str(), compileTimeHeaders, compileTimeDefines);
}

bool GLProgram::compileShader(GLuint* shader, GLenum type, const char* source,
                              const std::string& headers, const std::string& defines) {
  if (!source) return false;
  gl::Api& gl = gl::api();
  const bool fullPrecision = glProgramRunsOnCpu();
  // Headers from the caller replace the default precision lines instead of adding to them, so they
  // must declare any default precision the shader needs. On a CPU renderer the fragment stage
  // starts from the vertex defaults.
  const char* precision = headers.empty() ? (type == GL_VERTEX_SHADER || fullPrecision ? kVertexPrecision
                                                                                       : kFragmentPrecision)
                                          : headers.c_str();
  // Owns the raised texts while `sources` points into them; GL copies the strings during
  // shaderSource(), so they may go afterwards.
  std::string raised[3];
  if (fullPrecision) {
    raised[0] = glProgramAtFullPrecision(precision) + kFullPrecisionSamplers;
    raised[1] = glProgramAtFullPrecision(defines.c_str());
    raised[2] = glProgramAtFullPrecision(source);
  }
  // The order matters: precision statements must come before the built-in samplers they apply to,
  // and the defines before the shader text that tests them.
  const GLchar* sources[] = {fullPrecision ? raised[0].c_str() : precision, kBuiltinUniforms,
                             fullPrecision ? raised[1].c_str() : defines.c_str(),
                             fullPrecision ? raised[2].c_str() : source};
  *shader = gl.createShader(type);
  // Null lengths tell GL that all four strings end in a zero.
  gl.shaderSource(*shader, 4, sources, nullptr);
  gl.compileShader(*shader);
  GLint status = 0;
  gl.getShaderiv(*shader, GL_COMPILE_STATUS, &status);
  if (!status) {
    gx::log("E/GLProgram.cpp(%d): %s shader failed to compile: %s", __LINE__,
            type == GL_VERTEX_SHADER ? "vertex" : "fragment", shaderLog(*shader).c_str());
    // The shader name stays in *shader, so its log can still be read and the destructor can delete
    // it.
    return false;
  }
  return status == GL_TRUE;
}

bool GLProgram::link() {
  // Nothing to link before a program object exists (or after a failed link).
  if (!program_) return false;
  gl::Api& gl = gl::api();
  // GL applies these bindings only at the next link, so they must come before linkProgram().
  for (GLuint i = 0; i < kAttribLocationCount; ++i)
    gl.bindAttribLocation(program_, i, kAttributeNames[i]);
  gl.linkProgram(program_);
  GLint status = 0;
  gl.getProgramiv(program_, GL_LINK_STATUS, &status);
  if (status) {
    parseVertexAttribs();
    parseUniforms();
    // GL keeps an attached shader alive until its program lets go of it, so this only gives up our
    // hold. Zeroing the names keeps the destructor from deleting them a second time.
    if (vertShader_) gl.deleteShader(vertShader_);
    if (fragShader_) gl.deleteShader(fragShader_);
    vertShader_ = fragShader_ = 0;
  } else {
    gx::log("E/GLProgram.cpp(%d): program %u failed to link: %s", __LINE__, program_,
            programLog(program_).c_str());
    // With program_ at 0, a further link() returns false at once and lookups answer -1.
    GL::deleteProgram(program_);
    program_ = 0;
  }
  return status == GL_TRUE;
}

void GLProgram::parseVertexAttribs() {
  forEachActive(program_, GL_ACTIVE_ATTRIBUTES, GL_ACTIVE_ATTRIBUTE_MAX_LENGTH, &gl::Api::getActiveAttrib,
                [this](const GLchar* name, GLint size, GLenum type) {
                  ProgramAttribute attribute{0, size, type, name};
                  // The position in GL's active list is not the attribute's location, so the
                  // location has to be asked for by name.
                  attribute.index = static_cast<GLuint>(gl::api().getAttribLocation(program_, name));
                  vertexAttribs_[attribute.name] = attribute;
                });
}

void GLProgram::parseUniforms() {
  forEachActive(program_, GL_ACTIVE_UNIFORMS, GL_ACTIVE_UNIFORM_MAX_LENGTH, &gl::Api::getActiveUniform,
                [this](const GLchar* name, GLint size, GLenum type) {
                  std::string text = name;
                  // Built-ins are tracked by slot in updateUniforms(), so this map holds only the
                  // shader's own uniforms.
                  if (text.compare(0, 3, "GX_") == 0) return;
                  // Arrays report "name[0]"; they are known by their bare name.
                  const size_t bracket = text.rfind('[');
                  // "u_lights[0]" is stored as "u_lights".
                  if (bracket != std::string::npos) text.erase(bracket);
                  ProgramUniform uniform{0, size, type, text};
                  uniform.location = gl::api().getUniformLocation(program_, text.c_str());
                  userUniforms_[uniform.name] = uniform;
                });
}

void GLProgram::updateUniforms() {
  gl::Api& gl = gl::api();
  // Without a program object nothing has a location (GL would refuse the query).
  for (int i = 0; i < UNIFORM_MAX; ++i)
    builtInUniforms_[i] = program_ ? gl.getUniformLocation(program_, kUniformNames[i]) : -1;
  auto has = [this](BuiltinUniform slot) { return builtInUniforms_[slot] != -1; };
  // Rebuilt from zero, so a new link does not keep flags for built-ins that the program no longer
  // uses.
  flags_ = 0;
  if (has(UNIFORM_P_MATRIX)) flags_ |= FLAG_P_MATRIX;
  if (has(UNIFORM_MULTIVIEW_P_MATRIX)) flags_ |= FLAG_MULTIVIEW_P_MATRIX;
  if (has(UNIFORM_MV_MATRIX)) flags_ |= FLAG_MV_MATRIX;
  if (has(UNIFORM_MVP_MATRIX)) flags_ |= FLAG_MVP_MATRIX;
  if (has(UNIFORM_MULTIVIEW_MVP_MATRIX)) flags_ |= FLAG_MULTIVIEW_MVP_MATRIX;
  if (has(UNIFORM_NORMAL_MATRIX)) flags_ |= FLAG_NORMAL_MATRIX;
  // The three time vectors share one flag, so finding any one of them sets it.
  if (has(UNIFORM_TIME) || has(UNIFORM_SIN_TIME) || has(UNIFORM_COS_TIME)) flags_ |= FLAG_TIME;
  if (has(UNIFORM_RANDOM01)) flags_ |= FLAG_RANDOM01;

  if (!program_) return;
  // GL writes uniforms to the program in use, so this one must be current before the samplers are
  // set.
  use();
  for (int unit = 0; unit < 4; ++unit) {
    // Relies on the four sampler slots being consecutive: GX_Texture0 reads texture unit 0 and
    // GX_Texture3 unit 3.
    const GLint location = builtInUniforms_[UNIFORM_SAMPLER0 + unit];
    if (location != -1) setUniformLocationWith1i(location, unit);
  }
  // Takes a pending error flag off GL, so that a later check does not report it as its own.
  gl.getError();
}

void GLProgram::use() { GL::useProgram(program_); }

// Forgets the GL names without deleting anything, which suits objects that vanished with their
// context. sources_ is left alone so that rebuild() can follow.
void GLProgram::reset() {
  program_ = 0;
  vertShader_ = fragShader_ = 0;
  for (GLint& location : builtInUniforms_) location = 0;
  clearUniformCache();
}

bool GLProgram::rebuild() {
  if (!sources_.initialised) return false;
  // A copy is needed because initWithByteArrays() assigns to sources_ while still reading its
  // arguments, which would otherwise point into the strings being replaced.
  const Sources saved = sources_;
  if (!initWithByteArrays(saved.hasVertex ? saved.vertex.c_str() : nullptr,
                          saved.hasFragment ? saved.fragment.c_str() : nullptr, saved.headers,
                          saved.defines))
    return false;
  const bool linked = link();
  // Also runs after a failed link, where it sets the built-in locations to -1 and clears the
  // flags.
  updateUniforms();
  return linked;
}

// Without a program object (not made yet, or a failed link) there is nothing to
// bind or ask: -1, as for a name the program does not have.
void GLProgram::bindAttribLocation(const std::string& name, GLuint index) const {
  // Takes effect at the next link; the names in kAttributeNames are bound again there.
  if (program_) gl::api().bindAttribLocation(program_, index, name.c_str());
}

GLint GLProgram::getAttribLocation(const std::string& name) const {
  return program_ ? gl::api().getAttribLocation(program_, name.c_str()) : -1;
}

GLint GLProgram::getUniformLocationForName(const char* name) const {
  return program_ ? gl::api().getUniformLocation(program_, name) : -1;
}

// Looks up the shader's own uniforms by bare name, without "[0]" for arrays; built-ins with the
// GX_ prefix give null.
const ProgramUniform* GLProgram::getUniform(const std::string& name) const {
  auto it = userUniforms_.find(name);
  return it == userUniforms_.end() ? nullptr : &it->second;
}

const ProgramAttribute* GLProgram::getVertexAttrib(const std::string& name) const {
  auto it = vertexAttribs_.find(name);
  return it == vertexAttribs_.end() ? nullptr : &it->second;
}

// Both logs are empty after a successful link, which drops the shader names; a failed compile
// leaves its log readable.
std::string GLProgram::getVertexShaderLog() const { return shaderLog(vertShader_); }
std::string GLProgram::getFragmentShaderLog() const { return shaderLog(fragShader_); }

std::string GLProgram::getDescription() const {
  return StringUtils::format("<GLProgram = %08zX | Program = %i, VertexShader = %i, FragmentShader = %i>",
                             reinterpret_cast<size_t>(this), static_cast<int>(program_),
                             static_cast<int>(vertShader_), static_cast<int>(fragShader_));
}

}  // namespace gx
