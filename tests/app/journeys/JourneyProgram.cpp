/*
 * Runs the program and the fake publisher as child processes and answers the journeys' questions
 * from the files those processes write. A start first makes sure of a stage folder, built once and
 * shared by the whole test program, then points the child at folders of its own for settings, log
 * and played sound. Afterwards state is read by polling: each look reads the file anew, so nothing
 * is cached between calls. The process id ties the rest together: zero means no child to wait for
 * or signal, and whichever wait collects a finished program sets it back to zero.
 */
#include "JourneyProgram.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include "JourneyDesktop.h"
#include "support/AudioTestFiles.h"
#include "support/RunCommand.h"

namespace gx::test {

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// A file that can't be opened reads as empty text, so the loops that poll a log simply find
// nothing until it exists.
std::string journeyRead(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string journeySource(const std::string& relative) { return journeyRead(std::string(TOLVIK_SOURCE_DIR) + "/" + relative); }

// Writes the low byte first, whatever the machine's own order: 16 in four bytes becomes 10 00 00
// 00 in hex.
void putLittle(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// One second of a 440 Hz tone at half level, 16-bit mono: a whole number of
// cycles, so it loops without a seam.
std::string journeyToneWave() {
  std::string samples;
  for (int i = 0; i < kJourneyWaveRate; ++i) {
    const double value = 0.5 * std::sin(2 * M_PI * kJourneyToneHz * i / kJourneyWaveRate);
    // Goes through the signed type first, since turning a negative double straight into an
    // unsigned one is undefined. The trough of about -16383 becomes 0xC001 and is written as 01
    // C0.
    putLittle(samples, static_cast<uint16_t>(static_cast<int16_t>(value * 32767)), 2);
  }
  std::string wave = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: the header is 44 bytes long, so 36 of them
  // count, plus the samples.
  putLittle(wave, static_cast<uint32_t>(36 + samples.size()), 4);
  wave += "WAVEfmt ";
  putLittle(wave, 16, 4);
  putLittle(wave, 1, 2);  // PCM
  putLittle(wave, 1, 2);  // mono
  putLittle(wave, kJourneyWaveRate, 4);
  // Bytes per second, then bytes per sample frame, then bits per sample; all three must change
  // together if the format stops being 16-bit mono.
  putLittle(wave, kJourneyWaveRate * 2, 4);
  putLittle(wave, 2, 2);
  putLittle(wave, 16, 2);
  wave += "data";
  putLittle(wave, static_cast<uint32_t>(samples.size()), 4);
  return wave + samples;
}

std::string journeyInfoPlist() {
  return std::string(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
             "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
             "<plist version=\"1.0\"><dict>\n"
             "<key>CFBundleIdentifier</key><string>") +
         kJourneyBusName +
         "</string>\n<key>CFBundleShortVersionString</key><string>1.0.0</string>\n"
         "<key>CFBundleURLTypes</key><array><dict><key>CFBundleURLSchemes</key><array><string>" +
         kJourneyScheme + "</string></array></dict></array>\n</dict></plist>\n";
}

}  // namespace

// The first call builds the folder; later calls hand back the same one, and also the same failure
// text, as a failed build is not tried again. The failure text is a static of its own so that it
// outlives the lambda that sets it. An empty text means the stage is ready.
const TempDir& journeyStage(std::string* failure) {
  static std::string stageFailure;
  static const std::unique_ptr<TempDir> folder = [] {
    auto made = std::make_unique<TempDir>();
    const fs::path app(TOLVIK_APP_DIR);
    std::error_code error;
    fs::copy_file(TOLVIK_PROGRAM, made->path() + "tolvik", error);
    // A folder the app doesn't have is left out without counting as a failure.
    for (const char* sub : {"images", "fonts", "VXSDK.bundle"}) {
      if (fs::exists(app / sub)) fs::copy(app / sub, made->path() + sub, fs::copy_options::recursive, error);
    }
    made->write("Info.plist", journeyInfoPlist());
    made->write("loop.wav", journeyToneWave());
    // The scripts are gathered in a folder of their own, so only the packed bundle lands in the
    // stage. It lasts until the lambda returns, so the packing has to run before that.
    const TempDir sources;
    sources.write("Agent.lua", journeySource("demo/scripts/main/Agent.lua"));
    sources.write("CodeRename.lua", journeySource("demo/scripts/main/CodeRename.lua"));
    sources.write("Main.lua", journeySource("tests/app/journeys/lua/Main.lua"));
    // The single quotes keep a path with blanks in it one word for the shell.
    const std::string pack = std::string("'") + TOLVIK_RESPACK + "' bundle --key-file '" TOLVIK_BUNDLE_KEY "' '" +
                             sources.path() + "' '" + made->path() + "MorvaneS_arm64'";
    if (error) stageFailure = "copying the program: " + error.message();
    else if (runCommand(pack) != 0) stageFailure = "respack failed: " + pack;
    return made;
  }();
  *failure = stageFailure;
  return *folder;
}

// The folder must end in a slash, as file names are appended to it directly. Returns only once the
// publisher has printed its address line, so its settings file can be handed to the game next.
bool JourneyPublisher::start(const std::string& folder, const std::string& realName, std::string* why) {
  settings_ = folder + "publisher-sdk.json";
  log_ = folder + "publisher-requests.log";
  std::vector<std::string> argv = {TOLVIK_FAKE_PUBLISHER, "--settings", settings_, "--log", log_};
  if (!realName.empty()) argv.insert(argv.end(), {"--real-name", realName});
  pid_ = spawnJourneyHelper(argv, folder + "publisher.out", {"ASAN_OPTIONS=detect_leaks=0"});
  const auto end = Clock::now() + std::chrono::seconds(60);
  while (pid_ && journeyRead(folder + "publisher.out").find("fake publisher: http") == std::string::npos) {
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child still runs and its id once it has ended, so an
    // early end is reported at once rather than after the full minute.
    if (Clock::now() > end || waitpid(pid_, &status, WNOHANG) == pid_) {
      *why = "the fake publisher did not start: " + journeyRead(folder + "publisher.out");
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return pid_ != 0;
}

// Waits without a limit after SIGTERM, so the publisher is gone on return. The cleared id makes a
// second call do nothing.
void JourneyPublisher::stop() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = 0;
}

std::string JourneyPublisher::requests() const { return journeyRead(log_); }

bool JourneyProgram::start(const std::string& arguments, std::string* why,
                           const std::vector<std::string>& environment) {
  std::string failure;
  const TempDir& stage = journeyStage(&failure);
  if (!failure.empty()) {
    *why = failure;
    return false;
  }
  logPath_ = home_.path() + "tolvik.log";
  wavePath_ = home_.path() + "played.wav";
  // Mono 16-bit samples, so the file reads as it grows.
  home_.write("alsoft.conf", "drivers = wave\nchannels = mono\nsample-type = int16\nfrequency = " +
                                 std::to_string(kJourneyWaveRate) + "\n[wave]\nfile = " + wavePath_ + "\n");
  // The demo runs the built program from where it lies; otherwise the staged copy runs, with the
  // journey's scripts and Info.plist beside it.
  std::vector<std::string> argv = {demo_ ? std::string(TOLVIK_PROGRAM) : stage.path() + "tolvik"};
  // Split on blanks; no argument of the journeys holds one.
  for (size_t at = 0; at < arguments.size();) {
    const size_t end = arguments.find(' ', at);
    const std::string word = arguments.substr(at, end == std::string::npos ? std::string::npos : end - at);
    // Two blanks in a row give an empty word, which must not reach the program as an argument.
    if (!word.empty()) argv.push_back(word);
    if (end == std::string::npos) break;
    at = end + 1;
  }
  std::vector<std::string> variables = {
      "XDG_DATA_HOME=" + home_.path() + "data",       "XDG_CONFIG_HOME=" + home_.path() + "config",
      "XDG_CACHE_HOME=" + home_.path() + "cache",     "ALSOFT_CONF=" + home_.path() + "alsoft.conf",
      "ASAN_OPTIONS=detect_leaks=0",                  "DBUS_SESSION_BUS_ADDRESS=" + desktop_.sessionBus(),
      "DBUS_SYSTEM_BUS_ADDRESS=" + desktop_.systemBus(), "TOLVIK_LOG_SDK_STATE=1"};
  // An entry of the caller's takes the place of a default of the same name.
  for (const std::string& entry : environment) {
    // The name keeps its "=", so an entry for "ALSOFT_CONF=" replaces just that variable and not
    // one whose name merely begins the same way.
    const std::string name = entry.substr(0, entry.find('=') + 1);
    variables.erase(std::remove_if(variables.begin(), variables.end(),
                                   [&](const std::string& v) { return v.compare(0, name.size(), name) == 0; }),
                    variables.end());
    variables.push_back(entry);
  }
  pid_ = spawnJourneyHelper(argv, logPath_, variables);
  if (!pid_) *why = "tolvik did not start";
  return pid_ != 0;
}

// Runs the staged program, even for a demo, on the same desktop and with the same data, config and
// cache folders as the started one. The arguments go through the shell here, so quoting counts,
// unlike in start(). Errors are folded into the output, and neither the first program's id nor its
// log is touched.
int JourneyProgram::runAnother(const std::string& arguments, std::string* output) {
  std::string failure;
  const TempDir& stage = journeyStage(&failure);
  const std::string command = "( " + desktop_.environment() + " XDG_DATA_HOME='" + home_.path() +
                              "data' XDG_CONFIG_HOME='" + home_.path() + "config' XDG_CACHE_HOME='" + home_.path() +
                              "cache' ASAN_OPTIONS=detect_leaks=0 '" + stage.path() + "tolvik' " + arguments +
                              " 2>&1 )";
  return runCommand(command, output);
}

::testing::AssertionResult JourneyProgram::waitForCount(const std::string& text, size_t count, Millis limit) {
  const auto end = Clock::now() + limit;
  for (;;) {
    const std::string now = log();
    size_t found = 0;
    // The search resumes one character on, so overlapping finds count too: "aa" is in "aaa" twice.
    for (size_t at = now.find(text); at != std::string::npos; at = now.find(text, at + 1)) ++found;
    if (found >= count) return ::testing::AssertionSuccess();
    int status = 0;
    // An ended program fails the wait early instead of using up the limit. It is collected here,
    // so a later waitForExit() returns -1 and not its exit status.
    if (pid_ && waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = 0;
      return ::testing::AssertionFailure() << "the program ended with \"" << text << "\" " << found << " of "
                                           << count << " times in its log";
    }
    if (Clock::now() > end) {
      return ::testing::AssertionFailure() << "waited " << std::chrono::duration_cast<std::chrono::seconds>(limit).count()
                                           << " s for \"" << text << "\" " << count << " times in the log, saw it "
                                           << found;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

::testing::AssertionResult JourneyProgram::waitFor(const std::string& text, Millis limit) {
  return waitForCount(text, 1, limit);
}

// Gives the number of overlay state lines when the last one says settled at this size, else 0. The
// number serves as a stamp: with three lines, the last settled at 1136x640, the answer is 3, and a
// caller that gets 3 again later knows no state line came in between.
size_t JourneyProgram::sdkSettledAt(int width, int height) const {
  const std::string text = log(), key = "sdk overlay: ";
  size_t lines = 0, last = std::string::npos;
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
    ++lines;
    last = at;
  }
  if (last == std::string::npos) return 0;
  // The newline is part of the match, so 1136x64 isn't taken for 1136x640 and a line still being
  // written doesn't count.
  const std::string settled = "settled at " + std::to_string(width) + "x" + std::to_string(height) + "\n";
  return text.compare(last + key.size(), settled.size(), settled) == 0 ? lines : 0;
}

std::string JourneyProgram::log() const { return journeyRead(logPath_); }

bool JourneyProgram::buttonAt(const std::string& name, int* x, int* y) const {
  const std::string text = log();
  const std::string key = "journey: button " + name + " at ";
  // Takes the first place the game told, whereas gameButton() in the game box fixture takes the
  // last, which matters once a resize has made the game tell its places again.
  const size_t at = text.find(key);
  return at != std::string::npos && std::sscanf(text.c_str() + at + key.size(), "%d,%d", x, y) == 2;
}

// Returns the exit status, or 128 plus the signal's number for a program ended by one (SIGKILL, 9,
// gives 137). -1 means there was no program to wait for, or it outlasted the limit and was killed.
int JourneyProgram::waitForExit(Millis limit) {
  if (!pid_) return -1;
  const auto end = Clock::now() + limit;
  while (Clock::now() < end) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = 0;
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill();
  return -1;
}

// Inside this method a plain kill would name the method itself, hence the "::" on the system call.
// SIGKILL can't be ignored, so the wait after it needs no limit.
void JourneyProgram::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = 0;
}

std::vector<float> JourneyProgram::sound(int* rate) const {
  // The writer fills in the sizes only at its end: the samples are everything
  // after the data chunk's header.
  const std::string wave = journeyRead(wavePath_);
  std::vector<float> samples;
  *rate = kJourneyWaveRate;
  const size_t data = wave.find("data");
  if (wave.size() < 44 || data == std::string::npos) return samples;
  // Skips the chunk's name and size, 4 bytes each. Asking for two bytes leaves out a last sample
  // of which only half is written yet.
  for (size_t at = data + 8; at + 1 < wave.size(); at += 2) {
    // The bytes are made unsigned first, or a low byte of 0x80 and above would spread its sign
    // over the high one. 00 C0 gives 0xC000, that is -16384, and so -0.5.
    const int16_t value = static_cast<int16_t>(static_cast<uint8_t>(wave[at]) | (static_cast<uint8_t>(wave[at + 1]) << 8));
    samples.push_back(value / 32768.0f);
  }
  return samples;
}

bool JourneyProgram::soundClosed() const { return waveFileComplete(wavePath_); }

// Matches the stored text exactly, so it finds integer entries only, with the value spelled as in
// the file. The path follows the XDG_CONFIG_HOME that start() sets.
bool JourneyProgram::storedDefault(const std::string& key, const std::string& value) const {
  const std::string stored = journeyRead(home_.path() + "config/tolvik/user-defaults.xml");
  return stored.find("<integer key=\"" + key + "\">" + value + "</integer>") != std::string::npos;
}

// Measures how strong the journey's tone is in samples from up to but not including to, as an
// amplitude; an empty range gives 0. Multiplying by both cosine and sine makes the result
// independent of where in its cycle the tone starts. A sine of amplitude 0.5 over N samples sums
// to about N/4 in one of them and 0 in the other, and 2 * (N/4) / N is 0.5 again.
double toneLevel(const std::vector<float>& samples, int rate, size_t from, size_t to) {
  to = std::min(to, samples.size());
  if (from >= to) return 0;
  double in = 0, quadrature = 0;
  for (size_t i = from; i < to; ++i) {
    const double phase = 2 * M_PI * kJourneyToneHz * static_cast<double>(i) / rate;
    in += samples[i] * std::cos(phase);
    quadrature += samples[i] * std::sin(phase);
  }
  return 2 * std::sqrt(in * in + quadrature * quadrature) / static_cast<double>(to - from);
}

}  // namespace gx::test
