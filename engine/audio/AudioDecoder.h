#pragma once

#include <cstdint>

namespace gx::experimental {

// Reads a sound file as 16-bit signed interleaved PCM at the file's own rate and
// channel count (mono or stereo only). Files are whatever libsndfile decodes.
class AudioDecoder {
 public:
  static constexpr uint32_t INVALID_FRAME_INDEX = 0xFFFFFFFF;

  AudioDecoder() = default;
  ~AudioDecoder();
  AudioDecoder(const AudioDecoder&) = delete;
  AudioDecoder& operator=(const AudioDecoder&) = delete;

  bool open(const char* path);
  void close();
  bool isOpened() const { return opened_; }

  // One read of up to framesToRead frames; the frames read (0 on error).
  uint32_t read(uint32_t framesToRead, char* pcmBuf);
  // Reads until framesToRead frames came or the file yields none; the rest of the
  // request is zero-filled. Answers the frames actually read.
  uint32_t readFixedFrames(uint32_t framesToRead, char* pcmBuf);
  bool seek(uint32_t frameOffset);

  uint32_t getTotalFrames() const { return totalFrames_; }
  uint32_t getBytesPerFrame() const { return bytesPerFrame_; }
  uint32_t getSampleRate() const { return sampleRate_; }
  uint32_t getChannelCount() const { return channelCount_; }

 private:
  bool opened_ = false;
  void* file_ = nullptr;  // SNDFILE*
  uint32_t totalFrames_ = 0;
  uint32_t bytesPerFrame_ = 0;
  uint32_t sampleRate_ = 0;
  uint32_t channelCount_ = 0;
};

}  // namespace gx::experimental
