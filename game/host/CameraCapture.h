#pragma once
// A video-capture device read through libavdevice on a thread of its own, its
// newest picture kept as RGBA. Opening happens on the caller's thread; reading
// never blocks it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tolvik {

class CameraCapture {
 public:
  struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
    uint64_t serial = 0;  // grows with each new picture; 0: none yet
  };

  // Opens the device (`input` names libavdevice's input format, "video4linux2"
  // for a camera); null, with a log line, when it does not open.
  static std::unique_ptr<CameraCapture> open(const std::string& input, const std::string& device);
  // Stops the reader and waits for it.
  ~CameraCapture();
  CameraCapture(const CameraCapture&) = delete;
  CameraCapture& operator=(const CameraCapture&) = delete;

  // The newest picture; its serial is 0 before the first one came.
  Picture latest() const;
  // The serial of the newest picture, without copying it.
  uint64_t latestSerial() const;

 private:
  struct Reader;
  explicit CameraCapture(std::unique_ptr<Reader> reader);
  std::unique_ptr<Reader> reader_;
};

}  // namespace tolvik
