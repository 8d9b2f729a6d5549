#pragma once
// The per-user folders of the application on this host: where the user-defaults
// store lives (the config folder) and the caches folder. Both default to the XDG
// folders with a "tolvik" sub-folder; start-up code and tests may set them.
#include <cstdint>
#include <string>

namespace gx::host {

// $<variable>/tolvik/ when the variable holds an absolute path, else
// ~/<fallback>/tolvik/ (HOME, or the password entry's home folder).
std::string xdgFolder(const char* variable, const char* fallback);

// $XDG_CONFIG_HOME/tolvik/ (or ~/.config/tolvik/) unless set; ends with "/".
std::string userConfigFolder();
// $XDG_CACHE_HOME/tolvik/ (or ~/.cache/tolvik/) unless set; ends with "/".
std::string userCacheFolder();

// Sets both folders (empty: the default). The user-defaults store writes its pending
// changes to its old file and loads from the new folder on next use.
void setUserFolders(const std::string& configFolder, const std::string& cacheFolder);

}  // namespace gx::host
