/*
 * Builds a runnable copy of the program around a test's own Lua and runs it. Staging lays out the
 * program folder, packing writes the main bundle into it, and running starts that copy, so a
 * folder must be staged and packed before it is run. Tests share one staged folder by default, and
 * a run there uses the bundle packed last.
 */
#include "OwnLuaRun.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "support/RunCommand.h"

namespace gx::test {

// A file that cannot be opened reads as an empty string, so callers check for that where it
// matters.
std::string readSource(const std::string& relative) {
  std::ifstream in(std::string(TOLVIK_SOURCE_DIR) + "/" + relative, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string settingsWith(const TempDir& home, const std::string& members) {
  std::ifstream in(TOLVIK_SETTINGS, std::ios::binary);
  std::string settings((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t open = settings.find('{');
  if (open == std::string::npos) return "";
  // The added comma relies on the file's object having a member already: "a":1 put into {"b":2}
  // gives {"a":1,"b":2}.
  settings.insert(open + 1, members + ",");
  return home.write("settings.json", settings);
}

void stageInto(const TempDir& folder) {
  namespace fs = std::filesystem;
  const fs::path app(TOLVIK_APP_DIR);
  // copy_file throws if the target exists, so a folder can be staged only once.
  fs::copy_file(TOLVIK_PROGRAM, folder.path() + "tolvik");
  fs::copy_file(app / "Info.plist", folder.path() + "Info.plist");
  fs::copy(app / "images", folder.path() + "images", fs::copy_options::recursive);
}

const TempDir& stage() {
  static const std::unique_ptr<TempDir> folder = [] {
    auto made = std::make_unique<TempDir>();
    stageInto(*made);
    return made;
  }();
  return *folder;
}

std::string packOwnLua(const EntryScripts& scripts, const TempDir& program) {
  const TempDir sources;
  sources.write("Agent.lua", scripts.agent);
  sources.write("CodeRename.lua", scripts.codeRename);
  sources.write("Main.lua", scripts.main);
  const std::string pack = std::string("'") + TOLVIK_RESPACK + "' bundle --key-file '" TOLVIK_BUNDLE_KEY "' '" +
                           sources.path() + "' '" + program.path() + "MorvaneS_arm64'";
  return runCommand(pack) == 0 ? std::string() : "respack failed: " + pack;
}

RunResult runPackedLua(const std::string& extra, const TempDir& home, const TempDir& program,
                       const std::string& environment) {
  return runTolvik(home,
                   "--frames 5 --settings '" TOLVIK_SETTINGS "' --screenshot '" + home.path() + "shot.png' " + extra,
                   environment, program.path() + "tolvik");
}

RunResult runOwnLua(const EntryScripts& scripts, const std::string& extra, const TempDir& home,
                    const TempDir& program, const std::string& environment) {
  const std::string failed = packOwnLua(scripts, program);
  // The failure text takes the place of the run's output, so a test's status check prints it.
  if (!failed.empty()) return RunResult{-1, failed};
  return runPackedLua(extra, home, program, environment);
}

}  // namespace gx::test
