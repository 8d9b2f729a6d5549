#include "renderer/MaterialParser.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "base/Mat4.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "base/Vec4.h"
#include "renderer/Material.h"
#include "renderer/Properties.h"
#include "renderer/RenderResources.h"

namespace gx {

namespace {

std::string upper(const char* text) {
  std::string out = text ? text : "";
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
  return out;
}

GLenum wrapMode(const char* value) {
  // Anything but REPEAT clamps: the texture gets a defined mode either way.
  return upper(value) == "REPEAT" ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}

GLenum filterMode(const char* value, GLenum fallback) {
  static const struct {
    const char* name;
    GLenum mode;
  } kFilters[] = {{"NEAREST", GL_NEAREST},
                  {"LINEAR", GL_LINEAR},
                  {"NEAREST_MIPMAP_NEAREST", GL_NEAREST_MIPMAP_NEAREST},
                  {"LINEAR_MIPMAP_NEAREST", GL_LINEAR_MIPMAP_NEAREST},
                  {"NEAREST_MIPMAP_LINEAR", GL_NEAREST_MIPMAP_LINEAR},
                  {"LINEAR_MIPMAP_LINEAR", GL_LINEAR_MIPMAP_LINEAR}};
  std::string name = upper(value);
  for (const auto& filter : kFilters) {
    if (name == filter.name) return filter.mode;
  }
  return fallback;
}

}  // namespace

void MaterialParser::parseMaterial(Material* material, Properties* section) {
  material->setName(section->getId());
  while (Properties* child = section->getNextNamespace()) {
    std::string name = child->getNamespace();
    if (name == "technique") {
      parseTechnique(material, child);
    } else if (name == "renderState") {
      parseRenderState(material, child);
    }
  }
}

void MaterialParser::parseTechnique(Material* material, Properties* section) {
  Technique* technique = Technique::create(material);
  if (!technique) return;
  material->addTechnique(technique);
  technique->setName(section->getId());
  while (Properties* child = section->getNextNamespace()) {
    std::string name = child->getNamespace();
    if (name == "pass") {
      parsePass(technique, child);
    } else if (name == "renderState") {
      parseRenderState(technique, child);
    }
  }
}

void MaterialParser::parsePass(Technique* technique, Properties* section) {
  Pass* pass = Pass::create(technique);
  if (!pass) return;
  technique->addPass(pass);
  while (Properties* child = section->getNextNamespace()) {
    std::string name = child->getNamespace();
    if (name == "shader") {
      parseShader(pass, child);
    } else if (name == "renderState") {
      parseRenderState(pass, child);
    } else {
      // Any other section ends the pass.
      section->rewind();
      return;
    }
  }
}

void MaterialParser::parseShader(Pass* pass, Properties* section) {
  const char* vertexShader = section->getString("vertexShader", nullptr);
  const char* fragmentShader = section->getString("fragmentShader", nullptr);
  const char* defines = section->getString("defines", "");
  if (!vertexShader || !fragmentShader) return;
  ProgramStateCalls& calls = programStateCalls();
  GLProgramState* state =
      calls.getOrCreateWithShaders ? calls.getOrCreateWithShaders(vertexShader, fragmentShader, defines) : nullptr;
  if (!state) return;
  pass->setGLProgramState(state);

  section->rewind();
  while (const char* property = section->getNextProperty()) {
    std::string name = property;
    if (name == "defines" || name == "vertexShader" || name == "fragmentShader") continue;
    switch (section->getType()) {
      case Properties::NUMBER:
        if (calls.setUniformFloat) calls.setUniformFloat(state, name, section->getFloat());
        break;
      case Properties::VEC2: {
        Vec2 value;
        section->getVec2(nullptr, &value);
        if (calls.setUniformVec2) calls.setUniformVec2(state, name, value);
        break;
      }
      case Properties::VEC3: {
        Vec3 value;
        section->getVec3(nullptr, &value);
        if (calls.setUniformVec3) calls.setUniformVec3(state, name, value);
        break;
      }
      case Properties::VEC4: {
        Vec4 value;
        section->getVec4(nullptr, &value);
        if (calls.setUniformVec4) calls.setUniformVec4(state, name, value);
        break;
      }
      case Properties::MAT4: {
        Mat4 value;
        section->getMat4(nullptr, &value);
        if (calls.setUniformMat4) calls.setUniformMat4(state, name, value);
        break;
      }
      default:
        if (calls.setParameterAutoBinding) calls.setParameterAutoBinding(state, name, section->getString());
        break;
    }
  }

  while (Properties* child = section->getNextNamespace()) {
    if (std::strcmp(child->getNamespace(), "sampler") == 0) parseSampler(pass, child);
  }
}

void MaterialParser::parseSampler(Pass* pass, Properties* section) {
  TextureCalls& textures = textureCalls();
  const char* path = section->getString("path", nullptr);
  Texture2D* texture = path && textures.addImage ? textures.addImage(path) : nullptr;
  if (!texture) return;
  bool mipmap = upper(section->getString("mipmap", "false")) == "TRUE";
  if (mipmap && textures.generateMipmap) textures.generateMipmap(texture);
  GLenum defaultMin = mipmap ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
  GLenum minFilter = filterMode(section->getString("minFilter", nullptr), defaultMin);
  GLenum magFilter = filterMode(section->getString("magFilter", nullptr), GL_LINEAR);
  if (magFilter != GL_NEAREST) magFilter = GL_LINEAR;
  GLenum wrapS = wrapMode(section->getString("wrapS", "CLAMP_TO_EDGE"));
  GLenum wrapT = wrapMode(section->getString("wrapT", "CLAMP_TO_EDGE"));
  if (textures.setTexParameters) textures.setTexParameters(texture, minFilter, magFilter, wrapS, wrapT);
  ProgramStateCalls& calls = programStateCalls();
  if (calls.setUniformTexture) calls.setUniformTexture(pass->getGLProgramState(), section->getId(), texture);
}

void MaterialParser::parseRenderState(RenderState* state, Properties* section) {
  RenderState::StateBlock* block = state->getStateBlock();
  if (!block) return;
  while (const char* name = section->getNextProperty()) {
    block->setState(name, section->getString());
  }
}

}  // namespace gx
