// Render-state keys and values of material files.
#include <algorithm>
#include <cctype>

#include "renderer/RenderState.h"

namespace gx {

namespace {

// One accepted spelling and its GL constant. The text must be upper case, because lookup converts
// the value before comparing and a lower-case entry would never match.
struct Name {
  const char* text;
  GLenum value;
};

std::string upper(std::string s) {
  // The character is taken as unsigned because toupper is undefined for negative values, which a
  // plain char can hold.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// N is deduced from the table, so entries can be added without keeping a count. The scan ends at
// the first match, and a value not in the table gives the fallback.
template <size_t N>
GLenum lookup(const Name (&names)[N], const std::string& value, GLenum fallback) {
  const std::string key = upper(value);
  for (const Name& n : names)
    if (key == n.text) return n.value;
  return fallback;
}

const Name kBlendFactors[] = {
    {"ZERO", GL_ZERO},
    {"ONE", GL_ONE},
    {"SRC_COLOR", GL_SRC_COLOR},
    {"ONE_MINUS_SRC_COLOR", GL_ONE_MINUS_SRC_COLOR},
    {"DST_COLOR", GL_DST_COLOR},
    {"ONE_MINUS_DST_COLOR", GL_ONE_MINUS_DST_COLOR},
    {"SRC_ALPHA", GL_SRC_ALPHA},
    {"ONE_MINUS_SRC_ALPHA", GL_ONE_MINUS_SRC_ALPHA},
    {"DST_ALPHA", GL_DST_ALPHA},
    {"ONE_MINUS_DST_ALPHA", GL_ONE_MINUS_DST_ALPHA},
    {"CONSTANT_ALPHA", GL_CONSTANT_ALPHA},
    {"ONE_MINUS_CONSTANT_ALPHA", GL_ONE_MINUS_CONSTANT_ALPHA},
    {"SRC_ALPHA_SATURATE", GL_SRC_ALPHA_SATURATE},
};

const Name kCullFaceSides[] = {
    {"BACK", GL_BACK}, {"FRONT", GL_FRONT}, {"FRONT_AND_BACK", GL_FRONT_AND_BACK}};

const Name kFrontFaces[] = {{"CW", GL_CW}, {"CCW", GL_CCW}};

const Name kDepthFunctions[] = {
    {"NEVER", GL_NEVER},   {"LESS", GL_LESS},         {"EQUAL", GL_EQUAL},
    {"LEQUAL", GL_LEQUAL}, {"GREATER", GL_GREATER},   {"NOTEQUAL", GL_NOTEQUAL},
    {"GEQUAL", GL_GEQUAL}, {"ALWAYS", GL_ALWAYS},
};

}  // namespace

// Turns one key and value into a setter call, so the modified bit is kept up to date as well. Keys
// are case-sensitive, but named values are not: "src_alpha" finds GL_SRC_ALPHA. For switches,
// "TRUE" or "1" counts as false.
void RenderState::StateBlock::setState(const std::string& key, const std::string& value) {
  // "true" is matched exactly; every other value is matched upper-cased.
  const bool on = value == "true";
  if (key == "blend")
    setBlend(on);
  else if (key == "blendSrc")
    setBlendSrc(lookup(kBlendFactors, value, GL_ONE));
  else if (key == "blendDst")
    setBlendDst(lookup(kBlendFactors, value, GL_ONE));
  else if (key == "cullFace")
    setCullFace(on);
  else if (key == "cullFaceSide")
    setCullFaceSide(lookup(kCullFaceSides, value, GL_BACK));
  else if (key == "frontFace")
    setFrontFace(lookup(kFrontFaces, value, GL_CCW));
  else if (key == "depthTest")
    setDepthTest(on);
  else if (key == "depthWrite")
    setDepthWrite(on);
  else if (key == "depthFunc")
    setDepthFunction(lookup(kDepthFunctions, value, GL_LESS));
}

}  // namespace gx
