/*
 * Declares a render state with a name and an ordered list of passes.
 */
#pragma once
// One way of drawing a material: its passes, drawn one after the other.
#include <string>
#include <vector>

#include "renderer/RenderState.h"

namespace gx {

class GLProgramState;
class Material;
class Pass;

class Technique : public RenderState {
 public:
  static Technique* create(Material* parent);
  static Technique* createWithGLProgramState(Material* parent, GLProgramState* state);

  void addPass(Pass* pass);
  std::string getName() const { return techniqueName_; }
  void setName(const std::string& name) { techniqueName_ = name; }
  // The index must lie between 0 and getPassCount() - 1; it is not checked.
  Pass* getPassByIndex(ssize_t index) const { return passes_[index]; }
  ssize_t getPassCount() const { return static_cast<ssize_t>(passes_.size()); }
  // The vector itself, not a copy: adding a pass while iterating over it may invalidate the
  // iterators.
  const std::vector<Pass*>& getPasses() const { return passes_; }
  Technique* clone() const;

 protected:
  // Protected, so that outside code obtains instances from the factories or clone() and gives them
  // up through the reference count.
  Technique() = default;
  ~Technique() override;

 private:
  std::string techniqueName_;
  std::vector<Pass*> passes_;  // retained
};

}  // namespace gx
