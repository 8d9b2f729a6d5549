// The sound of a movie as the device hears it, captured by OpenAL's wave output:
// the clip's 440 Hz tone runs without a gap while one frame of the main thread
// stalls for 150 ms.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <fstream>
#include <iterator>

#include "VideoFixture.h"

namespace gx::test {
namespace {

using experimental::ui::VideoPlayer;
using Event = VideoPlayer::VideoEvent;

// The 16-bit samples of a wave file's data chunk; a header the writer did not
// finish (sizes of 0) counts as data up to the end of the file.
std::vector<int16_t> waveSamples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    uint32_t size = 0;
    std::memcpy(&size, bytes.data() + at + 4, 4);
    if (bytes.compare(at, 4, "data") == 0) {
      const size_t begin = at + 8;
      const size_t end = size == 0 || begin + size > bytes.size() ? bytes.size() : begin + size;
      samples.resize((end - begin) / 2);
      std::memcpy(samples.data(), bytes.data() + begin, samples.size() * 2);
      break;
    }
    at += 8 + size + (size & 1);
  }
  return samples;
}

// The longest run of near-silent samples between the tone's first and last.
size_t longestGap(const std::vector<int16_t>& samples) {
  size_t first = samples.size(), last = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    if (std::abs(samples[i]) > 3000) {
      first = std::min(first, i);
      last = i;
    }
  }
  size_t longest = 0, run = 0;
  for (size_t i = first; i < last; ++i) {
    run = std::abs(samples[i]) < 300 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

constexpr const char* kSoundGapChildVariable = "TOLVIK_SOUND_GAP_CHILD";

using VideoSoundGapChild = VideoTest;

// Plays the lossy clip in real time with one frame stalled; the device writes
// what it plays to the wave file its configuration names.
TEST_F(VideoSoundGapChild, PlaysTheToneThroughAStall) {
  if (!std::getenv(kSoundGapChildVariable)) GTEST_SKIP() << "run by VideoSoundGapTest";
  setenv("ALSOFT_DRIVERS", "wave", 1);
  VideoPlayer* p = player(40, 30, 64, 48);
  p->setFileName(VideoClips::lossy());
  p->play();
  bool heard = false;
  for (int i = 0; i < 600 && (events.empty() || events.back() != Event::COMPLETED); ++i) {
    std::this_thread::sleep_for(std::chrono::duration<double>(kStep));
    // A busy frame, well into the tone.
    if (i == 45) std::this_thread::sleep_for(std::chrono::milliseconds(150));
    frame();
    heard = heard || movie(p)->hasSound();
  }
  ASSERT_TRUE(heard) << "the wave output plays";
  EXPECT_EQ(events, (std::vector<Event>{Event::PLAYING, Event::COMPLETED}));
  // The player goes, the device closes and the file is complete.
  scene->removeChild(p);
  frame();
  PoolManager::getInstance()->getCurrentPool()->clear();
}

// OpenAL reads its configuration once per process: the capture runs in a fresh
// process of this program.
TEST(VideoSoundGapTest, AStalledFrameLeavesNoGapInTheSound) {
  const TempDir folder;
  const std::string wave = folder.path() + "heard.wav";
  const std::string conf = folder.write("alsoft.conf",
                                        "[general]\nchannels = mono\nsample-type = int16\nfrequency = 44100\n"
                                        "[wave]\nfile = " + wave + "\n");
  const std::string command = "env -u GTEST_SHARD_INDEX -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_STATUS_FILE " +
                              std::string(kSoundGapChildVariable) + "=1 ASAN_OPTIONS=detect_leaks=0 ALSOFT_CONF='" + conf +
                              "' /proc/" + std::to_string(getpid()) +
                              "/exe --gtest_filter=VideoSoundGapChild.PlaysTheToneThroughAStall > '" + folder.path() +
                              "log' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream logFile(folder.path() + "log");
  const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
  ASSERT_EQ(status, 0) << log;
  const std::vector<int16_t> samples = waveSamples(wave);
  ASSERT_GT(samples.size(), 44100u) << "a second of sound at least\n" << log;
  EXPECT_LE(longestGap(samples), 441u) << "no gap above 10 ms";
}

}  // namespace
}  // namespace gx::test
