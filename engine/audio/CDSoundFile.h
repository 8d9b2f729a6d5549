#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace GxAudio {

// A sound file read whole into memory, ready for alBufferData.
struct CDSoundData {
  std::vector<uint8_t> bytes;
  int format = 0;  // an AL_FORMAT_* value
  int sampleRate = 0;
};

enum class CDSoundFileReader { Wave, Decoded };

// Files without an extension or with "wav" (any case) go to the strict PCM reader;
// every other extension to the decoding reader.
CDSoundFileReader soundFileReaderFor(const std::string& path);

// Reads the whole file; false (and `out` untouched) when the reader refuses it or it
// does not decode. The strict reader takes at most two channels of little-endian
// linear PCM, 8 or 16 bits, as stored; the decoding reader gives 16-bit samples of
// whatever it decodes (at most two channels).
bool readWholeSoundFile(const std::string& path, CDSoundData& out);

class CDUtilities {
 public:
  // An absolute path as is; otherwise the file utilities' resolution of it, or the
  // input itself when nothing is found.
  static std::string fullPathFromRelativePath(const std::string& path);
};

// The stack's named notifications ("kCDN_BadAlContext", "kCDN_AudioManagerInitialised",
// "kCDN_AsynchLoadComplete"): observers run on the posting thread.
class CDNotifications {
 public:
  static int addObserver(const std::string& name, std::function<void()> observer);
  static void removeObserver(int token);
  static void post(const std::string& name);
};

}  // namespace GxAudio
