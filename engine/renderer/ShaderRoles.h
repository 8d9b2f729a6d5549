#pragma once
// The shader texts of the program cache, one pointer per role, so that the
// precision switch can point a role at another text. Internal to the renderer.
#include <string>

namespace gx::shader_roles {

// Fragment roles the precision switch can repoint.
extern const char* textureColor;         // texture x vertex colour (MVP programs)
extern const char* textureColorNoMVP;    // the same text, for the no-MVP programs
extern const char* vertexColorForUColor; // vertex colour, for the uniform-colour program
extern const char* vertexColor;
extern const char* texture;
extern const char* alphaTest;
extern const char* textureUColor;
extern const char* lengthTextureColor;
extern const char* effectGray;        // effect type 4
extern const char* effectWhite;       // effect type 2
extern const char* effectColorMatrix; // effect type 8
extern const char* effectGlow;        // effect type 1

// Fragment text of an effect type (4, 2, 8 or 1), or null.
const char* effectFragment(int effectType);

// How a default type is built.
struct DefaultProgram {
  int type;
  const char* key;
  const char* const* vertex;
  const char* const* fragment;
  int lights;  // 0 none, 1 light defines, 2 light defines and normal mapping
};

// The default programs in load order; `count` receives the number of entries.
const DefaultProgram* defaultPrograms(int* count);
const DefaultProgram* defaultProgram(int type);

// "#define MAX_..._LIGHT_NUM" lines with the configured light counts (and normal mapping).
std::string lightDefines(bool normalMapping);

// The vertex and fragment texts of the separate-alpha uniform-colour program.
const char* alphaTestUColorVertex();
const char* alphaTestUColorFragment();
// The vertex text every effect program uses.
const char* effectVertex();

void usePreciseFragmentTexts();

}  // namespace gx::shader_roles
