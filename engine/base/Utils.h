#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gx {

class Data;
class Node;

namespace utils {

// Schedules one capture of the next drawn frame into the file (relative names go
// under the writable path). The callback gets whether the file was saved and
// its path. A request while one is pending is dropped without a callback.
void captureScreen(const std::function<void(bool, const std::string&)>& afterCaptured,
                   const std::string& filename);
// The capture itself, run inside the extra render pass after the frame.
void onCaptureScreen(const std::function<void(bool, const std::string&)>& afterCaptured,
                     const std::string& filename);

std::vector<Node*> findChildren(const Node& node, const std::string& name);
// A direct child of that name first, then depth first through each child.
Node* findChild(Node* node, const std::string& name);

double gettime();
int64_t getTimeInMilliseconds();

// MD5 as 32 lower-case hexadecimal digits; empty for an empty or missing input.
std::string getFileMD5Hash(const std::string& filename);
std::string getDataMD5Hash(const Data& data);

}  // namespace utils
}  // namespace gx
