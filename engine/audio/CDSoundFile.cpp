/*
 * Reads whole sound files through libsndfile into sample bytes with an OpenAL format and rate,
 * resolves relative paths, and runs a process-wide list of notification observers. The file
 * extension selects one of two readers: one copies raw PCM bytes unchanged, the other decodes to
 * 16-bit samples. Both write the caller's CDSoundData only once they have succeeded. The observer
 * list is guarded by one mutex, so it can be used from several threads.
 */
#include "audio/CDSoundFile.h"

#include <AL/al.h>
#include <sndfile.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <utility>

#include "platform/FileUtils.h"

namespace GxAudio {

namespace {

std::string lowerSoundFileExtension(const std::string& path) {
  // Only the last path component is searched, so "/snd.v2/boom" has no extension rather than
  // "v2/boom".
  const size_t slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  if (dot == std::string::npos) return {};
  std::string ext = name.substr(dot + 1);
  // std::tolower is undefined for negative char values, hence the unsigned char parameter.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

bool readStrictPcmSoundFile(const std::string& path, CDSoundData& out) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) return false;
  const int major = info.format & SF_FORMAT_TYPEMASK;
  const int subtype = info.format & SF_FORMAT_SUBMASK;
  const int endian = info.format & SF_FORMAT_ENDMASK;
  // The bytes go to OpenAL without conversion, so big-endian data is refused; AIFF counts as such
  // even when the file states no byte order.
  const bool bigEndian = endian == SF_ENDIAN_BIG || major == SF_FORMAT_AIFF;
  const bool eightBit = subtype == SF_FORMAT_PCM_U8 || subtype == SF_FORMAT_PCM_S8;
  const bool sixteenBit = subtype == SF_FORMAT_PCM_16;
  if (info.channels < 1 || info.channels > 2 || bigEndian || !(eightBit || sixteenBit) || info.frames < 0) {
    sf_close(file);
    return false;
  }
  const sf_count_t byteCount = info.frames * info.channels * (sixteenBit ? 2 : 1);
  std::vector<uint8_t> bytes(static_cast<size_t>(byteCount), 0);
  const sf_count_t got = byteCount > 0 ? sf_read_raw(file, bytes.data(), byteCount) : 0;
  sf_close(file);
  if (got < 0) return false;
  // OpenAL's 8-bit formats are unsigned.
  if (subtype == SF_FORMAT_PCM_S8) {
    // Flipping the top bit shifts signed to unsigned: -128 (0x80) becomes 0, and silence at 0
    // becomes 128.
    for (uint8_t& b : bytes) b ^= 0x80;
  }
  out.bytes = std::move(bytes);
  // Relies on the four OpenAL constants being consecutive: mono 8, mono 16, stereo 8, stereo 16.
  // Stereo 16-bit adds 2 + 1 = 3.
  out.format = AL_FORMAT_MONO8 + (info.channels > 1 ? 2 : 0) + (sixteenBit ? 1 : 0);
  out.sampleRate = info.samplerate;
  return true;
}

bool readDecodedSoundFile(const std::string& path, CDSoundData& out) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) return false;
  if (info.channels < 1 || info.channels > 2 || info.frames < 0) {
    sf_close(file);
    return false;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(info.frames * info.channels * 2), 0);
  const sf_count_t got = info.frames > 0 ? sf_readf_short(file, reinterpret_cast<short*>(bytes.data()), info.frames) : 0;
  sf_close(file);
  // A partly readable file is accepted, its missing end staying zero, which is silence in 16-bit
  // samples. Getting no frames from a file that claims some is a failure.
  if (got < 0 || (info.frames > 0 && got == 0)) return false;
  out.bytes = std::move(bytes);
  out.format = info.channels < 2 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
  out.sampleRate = info.samplerate;
  return true;
}

struct CDNotificationRegistry {
  std::mutex mutex;
  std::vector<std::pair<int, std::pair<std::string, std::function<void()>>>> observers;
  int nextToken = 1;
};

// Built on first use, which C++ makes thread-safe, so it also works for callers that run during
// static initialization.
CDNotificationRegistry& cdNotificationRegistry() {
  static CDNotificationRegistry registry;
  return registry;
}

}  // namespace

CDSoundFileReader soundFileReaderFor(const std::string& path) {
  const std::string ext = lowerSoundFileExtension(path);
  // A file without an extension is treated as wave.
  return ext.empty() || ext == "wav" ? CDSoundFileReader::Wave : CDSoundFileReader::Decoded;
}

bool readWholeSoundFile(const std::string& path, CDSoundData& out) {
  if (path.empty()) return false;
  return soundFileReaderFor(path) == CDSoundFileReader::Wave ? readStrictPcmSoundFile(path, out)
                                                              : readDecodedSoundFile(path, out);
}

std::string CDUtilities::fullPathFromRelativePath(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  const std::string found = gx::FileUtils::getInstance()->fullPathForFilename(path);
  // A file that is not found keeps its given path, so the failure shows up when it is opened.
  return found.empty() ? path : found;
}

int CDNotifications::addObserver(const std::string& name, std::function<void()> observer) {
  CDNotificationRegistry& registry = cdNotificationRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  const int token = registry.nextToken++;
  registry.observers.push_back({token, {name, std::move(observer)}});
  return token;
}

void CDNotifications::removeObserver(int token) {
  CDNotificationRegistry& registry = cdNotificationRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  auto& list = registry.observers;
  list.erase(std::remove_if(list.begin(), list.end(), [token](const auto& e) { return e.first == token; }), list.end());
}

// Callbacks are copied under the lock and run after it is released, on the posting thread. The
// mutex is not recursive, so an observer that adds or removes observers would otherwise deadlock.
// One removed during a post may still be called in that round.
void CDNotifications::post(const std::string& name) {
  std::vector<std::function<void()>> targets;
  {
    CDNotificationRegistry& registry = cdNotificationRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    for (const auto& entry : registry.observers) {
      if (entry.second.first == name) targets.push_back(entry.second.second);
    }
  }
  for (auto& target : targets) target();
}

}  // namespace GxAudio
