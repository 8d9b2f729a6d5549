/*
 * Has static functions only: parseMaterial is the entry, and the private steps descend from it
 * through technique, pass and shader to sampler, with render state read for material, technique
 * and pass.
 */
#pragma once
// Builds materials, techniques and passes from material description sections.
namespace gx {

class Material;
class Pass;
class Properties;
class RenderState;
class Technique;

class MaterialParser {
 public:
  static void parseMaterial(Material* material, Properties* section);

 private:
  static void parseTechnique(Material* material, Properties* section);
  static void parsePass(Technique* technique, Properties* section);
  static void parseShader(Pass* pass, Properties* section);
  static void parseSampler(Pass* pass, Properties* section);
  static void parseRenderState(RenderState* state, Properties* section);
};

}  // namespace gx
