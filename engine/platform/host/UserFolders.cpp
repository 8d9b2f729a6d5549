/*
 * Works out the per-user config and cache folders, each ending in a slash. A folder given to
 * setUserFolders() is used as it is; an empty one brings back the default, built from the XDG
 * variable if that is an absolute path, else from the home folder. One lock guards both overrides,
 * as the getters return copies.
 */
#include "platform/host/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

#include "platform/host/UserStore.h"

namespace gx::host {

namespace {

std::mutex s_lock;
std::string s_configFolder;
std::string s_cacheFolder;

std::string withSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

std::string homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  struct passwd entry;
  struct passwd* found = nullptr;
  char buffer[4096];
  if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return "/tmp";
}

}  // namespace

std::string xdgFolder(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  std::string base = (value && value[0] == '/') ? value : homeFolder() + "/" + fallback;
  return withSlash(base) + "tolvik/";
}

std::string userConfigFolder() {
  std::lock_guard<std::mutex> guard(s_lock);
  return s_configFolder.empty() ? xdgFolder("XDG_CONFIG_HOME", ".config") : s_configFolder;
}

std::string userCacheFolder() {
  std::lock_guard<std::mutex> guard(s_lock);
  return s_cacheFolder.empty() ? xdgFolder("XDG_CACHE_HOME", ".cache") : s_cacheFolder;
}

void setUserFolders(const std::string& configFolder, const std::string& cacheFolder) {
  {
    std::lock_guard<std::mutex> guard(s_lock);
    s_configFolder = withSlash(configFolder);
    s_cacheFolder = withSlash(cacheFolder);
  }
  // Called after the lock is released: the mutex is not recursive, so a getter called from in
  // there would otherwise deadlock.
  UserStore::standard().folderChanged();
}

}  // namespace gx::host
