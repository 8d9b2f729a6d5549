#pragma once
// Where the runtime reads script files: the Lua stack's runScriptFile and the
// module loader go through this seam. By default it is the engine's file
// utilities; tests install plain folders.
//
// Bytecode is only accepted from files the source vouches for as part of the
// read-only resource root; everything else (update and writable folders) loads as
// source text only, because LuaJIT does not verify bytecode.
#include <memory>
#include <string>
#include <vector>

#include "base/Data.h"

namespace gx {

class ScriptFileSource {
 public:
  virtual ~ScriptFileSource() = default;
  virtual bool isFileExist(const std::string& name) = 0;
  // The path the name resolves to, or the name itself when nothing matches.
  virtual std::string fullPathForFilename(const std::string& name) = 0;
  // The whole file; empty Data when it cannot be read.
  virtual Data getDataFromFile(const std::string& name) = 0;
  // True only for a resolved path inside the read-only resource root.
  virtual bool isReadOnlyResource(const std::string& fullPath) = 0;
};

// Plain files (tests, tools): names are looked up in each search folder in order (an absolute
// name as is); bytecode is trusted only below the resource root, when one is set.
class DirectoryScriptFileSource : public ScriptFileSource {
 public:
  void setSearchPaths(std::vector<std::string> folders) { searchPaths_ = std::move(folders); }
  void setResourceRoot(const std::string& folder) { resourceRoot_ = folder; }

  bool isFileExist(const std::string& name) override;
  std::string fullPathForFilename(const std::string& name) override;
  Data getDataFromFile(const std::string& name) override;
  bool isReadOnlyResource(const std::string& fullPath) override;

 private:
  std::vector<std::string> searchPaths_;
  std::string resourceRoot_;
};

// The engine's file utilities (search paths, resolution orders, the game's lookup
// rule); bytecode is trusted below the default resource root only.
class FileUtilsScriptFileSource : public ScriptFileSource {
 public:
  bool isFileExist(const std::string& name) override;
  std::string fullPathForFilename(const std::string& name) override;
  Data getDataFromFile(const std::string& name) override;
  bool isReadOnlyResource(const std::string& fullPath) override;
};

// True when `path` lies inside `root` once both are made canonical.
bool isPathInside(const std::string& root, const std::string& path);

// The installed source; a FileUtilsScriptFileSource until one is set. Main thread only.
ScriptFileSource* scriptFileSource();
// Installs a source (null restores the default).
void setScriptFileSource(std::unique_ptr<ScriptFileSource> source);

}  // namespace gx
