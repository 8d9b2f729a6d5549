#pragma once
// A node component whose behaviour is a Lua script. The script runs once when the
// component is made and returns a table; the table is kept in the registry table
// "component" under the component's instance key, its functions "onEnter", "onExit"
// and "update" are called with the component, and its fields are copied onto the
// component's Lua class so scripts reach them through the component's objects.
// Main thread only.
#include <string>

#include "scene/Component.h"

namespace gx {

class ComponentLua : public Component {
 public:
  // Autoreleased. A missing a.lua is looked for as a.luac and a missing a.luac as
  // a.lua; other paths are kept. A script that is missing, does not compile, fails
  // or returns no table leaves the component unloaded: it then does nothing.
  static ComponentLua* create(const std::string& path);
  // Loads the script at exactly this path (no suffix swap); not autoreleased.
  explicit ComponentLua(const std::string& path);
  ~ComponentLua() override;

  void update(float delta) override;
  void onEnter() override;
  void onExit() override;

  bool isLoaded() const { return loaded_; }
  const std::string& getScriptFileName() const { return scriptFileName_; }
  // The decimal sequence number of the component, empty when unloaded.
  const std::string& getInstanceKey() const { return instanceKey_; }

 private:
  bool loadScript();
  void storeScriptTable();
  void dropScriptTable();
  // Leaves the script's function `name` on the stack and answers true, else leaves nothing.
  bool hasScriptFunction(const char* name);
  // Pushes this component, calls the script's function `name` with it.
  void callScriptFunction(const char* name);

  std::string scriptFileName_;
  bool loaded_ = false;
  std::string instanceKey_;
};

}  // namespace gx
