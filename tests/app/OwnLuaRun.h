#pragma once
// A script author's own entry scripts packed as the main bundle of a copy of
// `tolvik`, and run.
#include <string>

#include "TolvikRunSupport.h"
#include "support/TempDir.h"

namespace gx::test {

// A file of the source tree.
std::string readSource(const std::string& relative);

// The build's settings file with `members` ("\"key\":value,...") added, written
// to settings.json in `home`; its path.
std::string settingsWith(const TempDir& home, const std::string& members);

// Copies `tolvik`, the demo's Info.plist and its images into `folder`.
void stageInto(const TempDir& folder);

// A folder holding a copy of `tolvik` with the demo's Info.plist and images beside
// it (its resource root), made once; each run packs its own main bundle into it.
const TempDir& stage();

// The demo's Agent.lua and CodeRename.lua, and a Main.lua of one's own.
struct EntryScripts {
  std::string agent = readSource("demo/scripts/main/Agent.lua");
  std::string codeRename = readSource("demo/scripts/main/CodeRename.lua");
  std::string main;
};

// Packs the three entry scripts as the main bundle of the program staged in
// `program` (the shared stage by default); empty, or what failed.
std::string packOwnLua(const EntryScripts& scripts, const TempDir& program = stage());

// Runs the staged program five frames headless with the build's settings and a
// screenshot in `home` (later arguments in `extra` win).
RunResult runPackedLua(const std::string& extra, const TempDir& home, const TempDir& program = stage(),
                       const std::string& environment = "");

// Packs the scripts and runs them.
RunResult runOwnLua(const EntryScripts& scripts, const std::string& extra, const TempDir& home,
                    const TempDir& program = stage(), const std::string& environment = "");

}  // namespace gx::test
