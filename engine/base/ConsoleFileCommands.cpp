// Console commands over files and textures: the FileUtils report and flush, the
// texture report and flush, and the upload of a file into the upload folder.
#include <sys/socket.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/Base64.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/RenderBackend.h"
#include "platform/FileUtils.h"

namespace gx {

namespace {

// The characters a file name may not hold; a leading dot is refused too.
bool isRefusedNameByte(char c) { return std::strchr(":/\\?%*<>\"|\r\n\t", c) != nullptr; }

}  // namespace

void Console::commandFileUtils(int fd, const std::string& args) {
  if (args == "flush") {
    // The full-path cache takes its own lock.
    if (FileUtils* files = FileUtils::getInstance()) files->purgeCachedEntries();
  } else if (args.empty()) {
    replyOnEngineThread(fd, [](int fd) {
      FileUtils* files = FileUtils::getInstance();
      if (files) {
        sendFormatted(fd, "\nSearch Paths:\n");
        for (const std::string& path : files->getSearchPaths()) sendFormatted(fd, "%s\n", path.c_str());
        sendFormatted(fd, "\nResolution Order:\n");
        for (const std::string& order : files->getSearchResolutionsOrder()) {
          sendFormatted(fd, "%s\n", order.c_str());
        }
        sendFormatted(fd, "\nWriteble Path:\n");
        sendFormatted(fd, "%s\n", files->getWritablePath().c_str());
        sendFormatted(fd, "\nFull Path Cache:\n");
        for (const auto& entry : files->getFullPathCacheEntries()) {
          sendFormatted(fd, "%s -> %s\n", entry.first.c_str(), entry.second.c_str());
        }
      }
      sendPrompt(fd);
    });
  } else {
    sendFormatted(fd, "Unsupported argument: '%s'. Supported arguments: 'flush' or nothing",
                  args.c_str());
  }
}

void Console::commandTextures(int fd, const std::string& args) {
  if (args == "flush") {
    runOnEngineThread([] {
      Director* director = Director::peekInstance();
      if (director && director->getRenderBackend() && director->getTextureCache()) {
        director->getRenderBackend()->removeAllTextures(director->getTextureCache());
      }
    });
  } else if (args.empty()) {
    replyOnEngineThread(fd, [](int fd) {
      Director* director = Director::peekInstance();
      std::string info;
      if (director && director->getRenderBackend()) {
        info = director->getRenderBackend()->getCachedTextureInfo(director->getTextureCache());
      }
      sendFormatted(fd, "%s", info.c_str());
      sendPrompt(fd);
    });
  } else {
    sendFormatted(fd, "Unsupported argument: '%s'. Supported arguments: 'flush' or nothing",
                  args.c_str());
  }
}

// The transfer after "upload ": a file name ended by a blank, then base64 text in
// groups of four up to the end of the line, taken as the bytes arrive. Files go
// into the upload folder under the writable path; names with separators or a
// leading dot are refused, and a file stops growing at the size cap.
Console::ClientInput::~ClientInput() {
  if (uploadFile) std::fclose(uploadFile);
}

bool Console::takeUploadName(int fd, ClientInput& input) {
  std::string& pending = input.pending;
  constexpr size_t kMaxUploadName = 511;
  size_t used = 0;
  bool complete = false;
  while (used < pending.size()) {
    if (input.uploadName.size() >= kMaxUploadName) {
      complete = true;
      break;
    }
    const char c = pending[used++];
    if (c == ' ') {
      complete = true;
      break;
    }
    if (isRefusedNameByte(c) || (input.uploadName.empty() && c == '.')) {
      pending.erase(0, used);
      sendWithZero(fd, "upload: invalid file name!\n");
      if (c == '\n') {
        input.mode = ClientInput::Mode::Line;
        sendPrompt(fd);
      } else {
        input.mode = ClientInput::Mode::Discard;
      }
      return true;
    }
    input.uploadName += c;
  }
  pending.erase(0, used);
  if (!complete) return false;
  if (input.uploadName.empty()) {
    sendWithZero(fd, "upload: invalid file name!\n");
    input.mode = ClientInput::Mode::Discard;
    return true;
  }
  openUpload(fd, input);
  return true;
}

void Console::openUpload(int fd, ClientInput& input) {
  if (uploadFolder_.empty()) {
    FileUtils* files = FileUtils::getInstance();
    if (files) uploadFolder_ = files->getWritablePath() + kUploadFolder;
  }
  if (!uploadFolder_.empty()) {
    mkdir(uploadFolder_.c_str(), 0700);
    FileUtils* files = FileUtils::getInstance();
    const std::string path = uploadFolder_ + input.uploadName;
    input.uploadFile = std::fopen(files ? files->getSuitableFOpen(path).c_str() : path.c_str(), "wb");
  }
  if (!input.uploadFile) {
    sendWithZero(fd, "can't create file!\n");
    input.mode = ClientInput::Mode::Discard;
    return;
  }
  input.uploadWritten = 0;
  input.uploadTooLarge = false;
  input.mode = ClientInput::Mode::UploadData;
}

// Whole groups of four are decoded and written; a newline ends the data, and the
// group it cuts short is not written.
bool Console::takeUploadData(int fd, ClientInput& input) {
  std::string& pending = input.pending;
  size_t used = 0;
  while (used < pending.size()) {
    const size_t available = std::min<size_t>(4, pending.size() - used);
    const void* newline = std::memchr(pending.data() + used, '\n', available);
    if (newline) {
      pending.erase(0, static_cast<size_t>(static_cast<const char*>(newline) - pending.data()) + 1);
      endUpload(fd, input);
      return true;
    }
    if (available < 4) break;
    const auto* group = reinterpret_cast<const unsigned char*>(pending.data() + used);
    used += 4;
    if (input.uploadTooLarge) continue;
    unsigned char* decoded = nullptr;
    const int length = base64DecodeToBuffer(group, 4, &decoded);
    if (decoded && length > 0) {
      if (input.uploadWritten + static_cast<size_t>(length) > kMaxUploadBytes) {
        input.uploadTooLarge = true;
      } else {
        std::fwrite(decoded, 1, static_cast<size_t>(length), input.uploadFile);
        input.uploadWritten += static_cast<size_t>(length);
      }
    }
    std::free(decoded);
  }
  pending.erase(0, used);
  return false;
}

void Console::endUpload(int fd, ClientInput& input) {
  if (input.uploadFile) std::fclose(input.uploadFile);
  input.uploadFile = nullptr;
  if (input.uploadTooLarge) {
    gx::log("Console: upload of '%s' stopped at %zu bytes", input.uploadName.c_str(), input.uploadWritten);
    sendWithZero(fd, "upload: file too large!\n");
  }
  input.mode = ClientInput::Mode::Line;
  input.deadline = {};
  sendPrompt(fd);
}

}  // namespace gx
