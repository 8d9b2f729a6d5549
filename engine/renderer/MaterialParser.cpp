/*
 * Walks a tree of named sections and fills in a material from it. Each level loops over its child
 * sections and hands the kinds it knows to the next function down; unknown children are skipped,
 * except inside a pass, where they end it. A new technique or pass is attached to its parent
 * before its own section is read. The loops advance a cursor kept in the section itself, so
 * reading a section changes it. Failures are silent: an object that cannot be created is left out
 * together with its section, and parsing goes on with the rest.
 */
#include "renderer/MaterialParser.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "base/Mat4.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "base/Vec4.h"
#include "base/Director.h"
#include "renderer/GLProgramState.h"
#include "renderer/Material.h"
#include "renderer/Properties.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace gx {

namespace {

// A null text gives an empty string, so callers can pass an absent property straight in. The
// lambda takes unsigned char because toupper is undefined for negative values other than EOF.
std::string upper(const char* text) {
  std::string out = text ? text : "";
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
  return out;
}

GLenum wrapMode(const char* value) {
  // Anything but REPEAT clamps: the texture gets a defined mode either way.
  return upper(value) == "REPEAT" ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}

// Case does not matter, so "linear" gives GL_LINEAR. A missing or unknown name gives the caller's
// fallback.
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
  // Both shaders are required: if either is absent the pass gets no program state here, and the
  // section's uniforms and samplers are not read.
  if (!vertexShader || !fragmentShader) return;
  GLProgramState* state = GLProgramState::getOrCreateWithShaders(vertexShader, fragmentShader, defines);
  if (!state) return;
  pass->setGLProgramState(state);

  section->rewind();
  while (const char* property = section->getNextProperty()) {
    std::string name = property;
    // These three went into building the program state above and are not uniforms.
    if (name == "defines" || name == "vertexShader" || name == "fragmentShader") continue;
    switch (section->getType()) {
      case Properties::NUMBER:
        state->setUniformFloat(name, section->getFloat());
        break;
      case Properties::VEC2: {
        Vec2 value;
        // The null name stands for the property the loop is on; the other getters in this switch
        // are used the same way.
        section->getVec2(nullptr, &value);
        state->setUniformVec2(name, value);
        break;
      }
      case Properties::VEC3: {
        Vec3 value;
        section->getVec3(nullptr, &value);
        state->setUniformVec3(name, value);
        break;
      }
      case Properties::VEC4: {
        Vec4 value;
        section->getVec4(nullptr, &value);
        state->setUniformVec4(name, value);
        break;
      }
      case Properties::MAT4: {
        Mat4 value;
        section->getMat4(nullptr, &value);
        state->setUniformMat4(name, value);
        break;
      }
      // Whatever is not a number, vector or matrix is handed over as a string for auto-binding.
      default:
        state->setParameterAutoBinding(name, section->getString());
        break;
    }
  }

  // Samplers come after setGLProgramState because parseSampler finds the program state through the
  // pass.
  while (Properties* child = section->getNextNamespace()) {
    if (std::strcmp(child->getNamespace(), "sampler") == 0) parseSampler(pass, child);
  }
}

// Loads the image through the texture cache and sets it as the uniform named by the section's id.
// Without a path, a director, a cache or a resulting texture, the sampler is skipped.
void MaterialParser::parseSampler(Pass* pass, Properties* section) {
  const char* path = section->getString("path", nullptr);
  Director* director = Director::peekInstance();
  TextureCache* cache = director ? director->getTextureCache() : nullptr;
  Texture2D* texture = path && cache ? cache->addImage(path) : nullptr;
  if (!texture) return;
  if (texture->isDefaultTexture()) {
    // The cache's shared stand-in for a missing image: other users rely on its
    // filters, so it is used as it is.
    if (GLProgramState* state = pass->getGLProgramState()) state->setUniformTexture(section->getId(), texture);
    return;
  }
  bool mipmap = upper(section->getString("mipmap", "false")) == "TRUE";
  if (mipmap) texture->generateMipmap();
  // A mipmap filter needs the smaller levels to exist, so it is the default only when they have
  // just been generated. A recognised minFilter in the section replaces either default.
  GLenum defaultMin = mipmap ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
  GLenum minFilter = filterMode(section->getString("minFilter", nullptr), defaultMin);
  GLenum magFilter = filterMode(section->getString("magFilter", nullptr), GL_LINEAR);
  // GL accepts only NEAREST and LINEAR for magnification, so LINEAR_MIPMAP_LINEAR, which
  // filterMode would let through, becomes GL_LINEAR here.
  if (magFilter != GL_NEAREST) magFilter = GL_LINEAR;
  GLenum wrapS = wrapMode(section->getString("wrapS", "CLAMP_TO_EDGE"));
  GLenum wrapT = wrapMode(section->getString("wrapT", "CLAMP_TO_EDGE"));
  // The parameters are set on the texture, not on the pass, so other draws using the same texture
  // object get them too.
  texture->setTexParameters({minFilter, magFilter, wrapS, wrapT});
  if (GLProgramState* state = pass->getGLProgramState()) state->setUniformTexture(section->getId(), texture);
}

// Serves materials, techniques and passes alike, since all three are render states. Without a
// state block the section is skipped.
void MaterialParser::parseRenderState(RenderState* state, Properties* section) {
  RenderState::StateBlock* block = state->getStateBlock();
  if (!block) return;
  while (const char* name = section->getNextProperty()) {
    block->setState(name, section->getString());
  }
}

}  // namespace gx
