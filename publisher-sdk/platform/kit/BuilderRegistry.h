#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace vx::kit {

class View;
class ViewController;

// Views and controllers made by name where the layouts would come from nibs
// and storyboard scenes. An unknown name gives nothing and one log line.
class BuilderRegistry {
 public:
  using ViewBuilder = std::function<std::shared_ptr<View>()>;
  using SceneBuilder = std::function<std::shared_ptr<ViewController>()>;

  // A second registration under a name replaces the first.
  void registerNib(const std::string& name, ViewBuilder builder);
  void registerScene(const std::string& storyboard, const std::string& scene, SceneBuilder builder);
  bool hasNib(const std::string& name) const { return nibs_.count(name) != 0; }
  bool hasScene(const std::string& storyboard, const std::string& scene) const {
    return scenes_.count({storyboard, scene}) != 0;
  }

  std::shared_ptr<View> viewFromNib(const std::string& name) const;
  std::shared_ptr<ViewController> instantiateScene(const std::string& storyboard, const std::string& scene) const;

  // The same, as a given class; null (and a log line) when the built object is another.
  template <typename T>
  std::shared_ptr<T> viewFromNibAs(const std::string& name) const {
    auto typed = std::dynamic_pointer_cast<T>(viewFromNib(name));
    if (!typed && hasNib(name)) noteWrongClass("nib", name);
    return typed;
  }
  template <typename T>
  std::shared_ptr<T> instantiateSceneAs(const std::string& storyboard, const std::string& scene) const {
    auto typed = std::dynamic_pointer_cast<T>(instantiateScene(storyboard, scene));
    if (!typed && hasScene(storyboard, scene)) noteWrongClass("scene", storyboard + "/" + scene);
    return typed;
  }

 private:
  static void noteWrongClass(const char* kind, const std::string& name);

  std::map<std::string, ViewBuilder> nibs_;
  std::map<std::pair<std::string, std::string>, SceneBuilder> scenes_;
};

}  // namespace vx::kit
