#pragma once
// The enciphered archives of the game: XXTEA (with the plaintext length as the
// last word) over a zip archive whose first entry holds the payload. The script
// bundles' payload is their index of modules; the resource lists' payload is
// their text.
#include <string>
#include <utility>
#include <vector>

namespace respack {

// name -> content, in index order.
using ModuleList = std::vector<std::pair<std::string, std::string>>;

// The index: a size-encoded count, then each name and content as size-encoded byte strings.
std::string buildScriptIndex(const ModuleList& modules);
// A zip archive (in memory) with one entry of the given name and bytes, deflated
// unless `stored`; empty on failure.
std::string zipOneEntry(const std::string& entryName, const std::string& bytes, bool stored = false);
// XXTEA encipherment with the length word; keys are zero-padded to 16 bytes.
std::string xxteaEncrypt(const std::string& plain, const std::string& key);

}  // namespace respack
