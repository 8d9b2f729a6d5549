/*
 * Keeps builder functions under a nib's name or a storyboard and scene pair, and calls the builder
 * anew for each request. The typed lookups in the header go through these and then check the class
 * of the result.
 */
#include "publisher-sdk/platform/kit/BuilderRegistry.h"

#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/kit/View.h"
#include "publisher-sdk/platform/kit/ViewController.h"

namespace vx::kit {

void BuilderRegistry::registerNib(const std::string& name, ViewBuilder builder) {
  nibs_[name] = std::move(builder);
}

void BuilderRegistry::registerScene(const std::string& storyboard, const std::string& scene, SceneBuilder builder) {
  scenes_[{storyboard, scene}] = std::move(builder);
}

std::shared_ptr<View> BuilderRegistry::viewFromNib(const std::string& name) const {
  auto it = nibs_.find(name);
  // An empty builder, or one that returns null, ends like an unknown name: null and a log line.
  std::shared_ptr<View> view = (it != nibs_.end() && it->second) ? it->second() : nullptr;
  if (!view) logLine("builder: no nib named \"" + name + "\"");
  return view;
}

std::shared_ptr<ViewController> BuilderRegistry::instantiateScene(const std::string& storyboard,
                                                                  const std::string& scene) const {
  auto it = scenes_.find({storyboard, scene});
  std::shared_ptr<ViewController> vc = (it != scenes_.end() && it->second) ? it->second() : nullptr;
  if (!vc) logLine("builder: no scene \"" + scene + "\" in storyboard \"" + storyboard + "\"");
  return vc;
}

// Called only for registered names, so an unknown name gets just the lookup's own log line.
void BuilderRegistry::noteWrongClass(const char* kind, const std::string& name) {
  logLine(std::string("builder: the ") + kind + " \"" + name + "\" builds another class");
}

}  // namespace vx::kit
