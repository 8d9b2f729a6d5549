/*
 * Wraps libsndfile to deliver 16-bit frames from a mono or stereo file. open() validates the
 * header and fills the format fields, after which read, readFixedFrames and seek work on the one
 * open handle and share its position. Offsets and lengths are counted in frames, while buffers are
 * addressed in bytes through bytesPerFrame_.
 */
#include "audio/AudioDecoder.h"

#include <sndfile.h>

#include <cstring>

#include "audio/AudioLog.h"

namespace gx::experimental {

namespace {
constexpr const char* kDecoderTag = "AudioDecoder";
SNDFILE* decoderFile(void* file) { return static_cast<SNDFILE*>(file); }
}  // namespace

AudioDecoder::~AudioDecoder() { close(); }

bool AudioDecoder::open(const char* path) {
  // Lets one decoder be reused: an earlier file is released first, and a failed open leaves the
  // decoder closed with zeroed fields.
  close();
  if (path == nullptr || std::strlen(path) == 0) {
    audioLog('E', kDecoderTag, 56, "(path == nullptr || strlen(path) == 0) failed, message: Invalid path!");
    return false;
  }
  SF_INFO info;
  // libsndfile expects the format field to be zero when a file is opened for reading.
  std::memset(&info, 0, sizeof(info));
  SNDFILE* file = sf_open(path, SFM_READ, &info);
  if (file == nullptr) {
    audioLog('E', kDecoderTag, 64, "(status != noErr) failed, message: ExtAudioFileOpenURL FAILED, Error = %d\n",
             sf_error(nullptr));
    return false;
  }
  if (info.channels > 2) {
    audioLog('E', kDecoderTag, 72,
             "(fileFormat.mChannelsPerFrame > 2) failed, message: Unsupported Format, channel count is greater "
             "than stereo!");
    sf_close(file);
    return false;
  }
  // The upper bound makes the cast to 32 bits below lossless and keeps a real length from
  // equalling INVALID_FRAME_INDEX.
  if (info.frames <= 0 || info.frames >= INVALID_FRAME_INDEX || info.channels <= 0 || info.samplerate <= 0) {
    audioLog('E', kDecoderTag, 98,
             "(totalFrames <= 0) failed, message: Total frames is 0, it's an invalid audio file: %s\n", path);
    sf_close(file);
    return false;
  }
  file_ = file;
  opened_ = true;
  sampleRate_ = static_cast<uint32_t>(info.samplerate);
  channelCount_ = static_cast<uint32_t>(info.channels);
  // Two bytes per sample: 2 for mono, 4 for stereo.
  bytesPerFrame_ = 2 * channelCount_;
  totalFrames_ = static_cast<uint32_t>(info.frames);
  return true;
}

void AudioDecoder::close() {
  if (file_) sf_close(decoderFile(file_));
  file_ = nullptr;
  opened_ = false;
  totalFrames_ = 0;
  bytesPerFrame_ = 0;
  sampleRate_ = 0;
  channelCount_ = 0;
}

uint32_t AudioDecoder::read(uint32_t framesToRead, char* pcmBuf) {
  if (!isOpened()) {
    audioLog('E', kDecoderTag, 135, "(!isOpened()) failed, message: decoder isn't openned");
    return 0;
  }
  if (framesToRead == INVALID_FRAME_INDEX) {
    audioLog('E', kDecoderTag, 136,
             "(framesToRead == INVALID_FRAME_INDEX) failed, message: frameToRead is INVALID_FRAME_INDEX");
    return 0;
  }
  if (framesToRead == 0) {
    audioLog('E', kDecoderTag, 137, "(framesToRead == 0) failed, message: frameToRead is 0");
    return 0;
  }
  if (pcmBuf == nullptr) {
    audioLog('E', kDecoderTag, 138, "(pcmBuf == nullptr) failed, message: pcmBuf is nullptr");
    return 0;
  }
  const sf_count_t got = sf_readf_short(decoderFile(file_), reinterpret_cast<short*>(pcmBuf), framesToRead);
  // End of file and a read error both come back as 0, so callers can't tell them apart.
  return got > 0 ? static_cast<uint32_t>(got) : 0;
}

uint32_t AudioDecoder::readFixedFrames(uint32_t framesToRead, char* pcmBuf) {
  uint32_t framesRead = 0;
  while (framesRead < framesToRead) {
    const uint32_t got = read(framesToRead - framesRead, pcmBuf + framesRead * bytesPerFrame_);
    if (got == 0) break;
    framesRead += got;
  }
  // If 1000 stereo frames are asked for and 600 arrive, the last 400 frames, 1600 bytes, are
  // zeroed. On a closed decoder bytesPerFrame_ is 0 and the buffer is left untouched.
  if (framesRead < framesToRead && pcmBuf != nullptr && bytesPerFrame_ > 0) {
    std::memset(pcmBuf + framesRead * bytesPerFrame_, 0,
                static_cast<size_t>(framesToRead - framesRead) * bytesPerFrame_);
  }
  return framesRead;
}

bool AudioDecoder::seek(uint32_t frameOffset) {
  if (!isOpened()) {
    audioLog('E', kDecoderTag, 178, "(!isOpened()) failed, message: decoder isn't openned");
    return false;
  }
  if (frameOffset == INVALID_FRAME_INDEX) {
    audioLog('E', kDecoderTag, 179,
             "(frameOffset == INVALID_FRAME_INDEX) failed, message: frameIndex is INVALID_FRAME_INDEX");
    return false;
  }
  // The offset is absolute, in frames. AudioCache also seeks to the reported end itself to look
  // for frames beyond it.
  return sf_seek(decoderFile(file_), frameOffset, SEEK_SET) >= 0;
}

}  // namespace gx::experimental
