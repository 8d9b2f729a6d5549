#pragma once
// How a 3D mesh is drawn: techniques (one current) holding passes. Material,
// technique and pass are render states chained through their parents, so a
// setting made on the material applies to every pass that does not override it.
#include <string>
#include <vector>

#include "renderer/Pass.h"
#include "renderer/RenderState.h"
#include "renderer/Technique.h"

namespace gx {

class GLProgramState;
class Node;
class Properties;

class Material : public RenderState {
 public:
  // A material file found through the file utilities; null when it is missing or
  // holds no section.
  static Material* createWithFilename(const std::string& path);
  static Material* createWithProperties(Properties* materialProperties);
  static Material* createWithGLStateProgram(GLProgramState* programState);

  bool initWithFile(const std::string& fullPath);

  std::string getName() const { return materialName_; }
  void setName(const std::string& name) { materialName_ = name; }
  Technique* getTechnique() const { return currentTechnique_; }
  const std::vector<Technique*>& getTechniques() const { return techniques_; }
  Technique* getTechniqueByName(const std::string& name) const;
  Technique* getTechniqueByIndex(ssize_t index) const { return techniques_[index]; }
  void addTechnique(Technique* technique);
  void setTechnique(const std::string& techniqueName);
  ssize_t getTechniqueCount() const { return static_cast<ssize_t>(techniques_.size()); }
  virtual Material* clone() const;

  // The node whose program state passes without their own use (not retained).
  Node* getTarget() const { return target_; }
  void setTarget(Node* target) { target_ = target; }

 protected:
  Material() = default;
  ~Material() override;

 private:
  friend class MaterialParser;

  std::string materialName_;
  std::vector<Technique*> techniques_;  // retained
  Technique* currentTechnique_ = nullptr;
  Node* target_ = nullptr;
};

}  // namespace gx
