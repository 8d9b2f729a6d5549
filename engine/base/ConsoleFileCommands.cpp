// Console commands over files and textures: the FileUtils report and flush, the
// texture report and flush, and the upload of a file into the upload folder.
#include <sys/socket.h>
#include <sys/stat.h>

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

// Reads and drops the rest of the line, so what follows a refused upload is not
// taken for a command.
void discardLine(int fd) {
  char c = 0;
  for (;;) {
    const ssize_t got = recv(fd, &c, 1, 0);
    if (got == 1 && c != '\n') continue;
    if (got < 0 && errno == EINTR) continue;
    return;
  }
}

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
// groups of four up to the end of the line. Files go into the upload folder under
// the writable path; names with separators or a leading dot are refused, and a
// file stops growing at the size cap.
void Console::commandUpload(int fd) {
  std::string name;
  for (int count = 0; count < 511; ++count) {
    char c = 0;
    const ssize_t got = recv(fd, &c, 1, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got != 1 || c == ' ') break;
    if (isRefusedNameByte(c) || (name.empty() && c == '.')) {
      sendWithZero(fd, "upload: invalid file name!\n");
      if (c != '\n') discardLine(fd);
      return;
    }
    name += c;
  }
  if (name.empty()) {
    sendWithZero(fd, "upload: invalid file name!\n");
    discardLine(fd);
    return;
  }

  if (uploadFolder_.empty()) {
    FileUtils* files = FileUtils::getInstance();
    if (files) uploadFolder_ = files->getWritablePath() + kUploadFolder;
  }
  FILE* file = nullptr;
  if (!uploadFolder_.empty()) {
    mkdir(uploadFolder_.c_str(), 0700);
    FileUtils* files = FileUtils::getInstance();
    const std::string path = uploadFolder_ + name;
    file = std::fopen(files ? files->getSuitableFOpen(path).c_str() : path.c_str(), "wb");
  }
  if (!file) {
    sendWithZero(fd, "can't create file!\n");
    discardLine(fd);
    return;
  }

  size_t written = 0;
  bool tooLarge = false;
  for (;;) {
    char group[4] = {'=', '=', '=', '='};
    bool more = false;
    const ssize_t got = readBytes(fd, group, 4, &more);
    if (got != 4 || !more) break;  // a newline, the end or an error ends the data
    if (tooLarge) continue;
    unsigned char* decoded = nullptr;
    const int length =
        base64DecodeToBuffer(reinterpret_cast<const unsigned char*>(group), 4, &decoded);
    if (decoded && length > 0) {
      if (written + static_cast<size_t>(length) > kMaxUploadBytes) {
        tooLarge = true;
      } else {
        std::fwrite(decoded, 1, static_cast<size_t>(length), file);
        written += static_cast<size_t>(length);
      }
    }
    std::free(decoded);
  }
  std::fclose(file);
  if (tooLarge) {
    gx::log("Console: upload of '%s' stopped at %zu bytes", name.c_str(), written);
    sendWithZero(fd, "upload: file too large!\n");
  }
}

}  // namespace gx
