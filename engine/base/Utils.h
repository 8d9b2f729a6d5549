#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gx {

class Data;
class Image;
class Node;
class Sprite;

namespace utils {

// Schedules one capture of the next drawn frame into the file (relative names go
// under the writable path). The callback gets whether the file was saved and
// its path. A request while one is pending, or without an event dispatcher to
// wait on, is answered at once with (false, the file name).
void captureScreen(const std::function<void(bool, const std::string&)>& afterCaptured,
                   const std::string& filename);
// A capture of the director's waits for its frame or its file is being saved.
// The director's reset answers both: a file being saved is waited for and
// answered true when it was saved whole, a capture still waiting false.
bool isCaptureBusy();
// The program ends: what the captures wait on is answered now, as at a reset,
// and later requests are not taken (the first is logged).
void answerCapturesBeforeTheEnd();
// The capture itself, run inside the extra render pass after the frame.
void onCaptureScreen(const std::function<void(bool, const std::string&)>& afterCaptured,
                     const std::string& filename);
// The frame drawn into the director's view so far, rows from the top; null
// without a view or when the image cannot be made. Main thread, GL context current.
std::shared_ptr<Image> readFrameImage();

std::vector<Node*> findChildren(const Node& node, const std::string& name);
// A direct child of that name first, then depth first through each child.
Node* findChild(Node* node, const std::string& name);

double gettime();
int64_t getTimeInMilliseconds();

// MD5 as 32 lower-case hexadecimal digits; empty for an empty or missing input.
std::string getFileMD5Hash(const std::string& filename);
std::string getDataMD5Hash(const Data& data);

// A sprite of the image whose base64 text is given, decoded once per key and
// kept in the director's texture cache under it; null when the bytes are no
// readable image. Defined with the sprite.
Sprite* createSpriteFromBase64Cached(const char* base64String, const char* key);

}  // namespace utils
}  // namespace gx
