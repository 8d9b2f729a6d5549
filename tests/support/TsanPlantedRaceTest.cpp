// The ThreadSanitizer suppressions leave the races between our own threads
// reported even where one side hands the bytes to OpenAL or Mesa, or destroys a
// condition variable or mutex the other still uses: a race is planted around
// alBufferData and glBufferData, and around the destroy of a condition variable
// and of a mutex, and run in a child process; the child's report and exit
// status are checked. Under the lines for the programs that run WebKit whole, a
// race between a GObject signal handler of ours and a thread of ours is still
// reported too.
#include <AL/al.h>
#include <AL/alc.h>
#include <GLES2/gl2.h>
#include <glib-object.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/HeadlessGL.h"
#include "support/TempDir.h"

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

// ThreadSanitizer's exit status when it reported anything.
constexpr int kTsanReportedExit = 66;

// One of our threads fills the bytes; `filled` is relaxed, so it orders nothing:
// the thread that waits on it and hands the bytes to a library races with this.
__attribute__((noinline)) void tsanPlantedFill(std::vector<int16_t>& bytes, std::atomic<bool>& filled) {
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<int16_t>(i * 7);
  filled.store(true, std::memory_order_relaxed);
}

void tsanPlantedWait(const std::atomic<bool>& filled) {
  while (!filled.load(std::memory_order_relaxed)) std::this_thread::yield();
}

// Exits with 0 unless ThreadSanitizer reported something (its own exit status then).
void plantAroundAlBufferData() {
  setenv("ALSOFT_DRIVERS", "null", 1);
  ALCdevice* device = alcOpenDevice(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  if (!context || !alcMakeContextCurrent(context)) std::_Exit(3);
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  std::vector<int16_t> samples(8192);
  std::atomic<bool> filled{false};
  std::thread filler([&] { tsanPlantedFill(samples, filled); });
  std::thread caller([&] {
    tsanPlantedWait(filled);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * 2), 22050);
  });
  filler.join();
  caller.join();
  const bool loaded = alGetError() == AL_NO_ERROR;
  alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
  std::exit(loaded ? 0 : 4);
}

void plantAroundGlBufferData() {
  std::vector<int16_t> vertices(8192);
  std::atomic<bool> filled{false};
  std::atomic<bool> loaded{false};
  std::thread filler([&] { tsanPlantedFill(vertices, filled); });
  std::thread caller([&] {
    gx::test::HeadlessGL gl;
    if (!gl.ok()) return;
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    tsanPlantedWait(filled);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * 2), vertices.data(), GL_STATIC_DRAW);
    glFinish();
    loaded = glGetError() == GL_NO_ERROR;
    glDeleteBuffers(1, &buffer);
  });
  filler.join();
  caller.join();
  std::exit(loaded ? 0 : 4);
}

// One of our threads wakes a condition variable (or takes and gives back a
// mutex) and says so with a relaxed flag, which orders nothing; the other waits
// for the flag and destroys the primitive: the destroy races with the use.
__attribute__((noinline)) void tsanPlantedNotify(std::condition_variable& condition, std::atomic<bool>& used) {
  condition.notify_one();
  used.store(true, std::memory_order_relaxed);
}

// A plain pthread mutex: std::mutex is never destroyed, only freed.
struct PlantedMutex {
  PlantedMutex() { pthread_mutex_init(&mutex, nullptr); }
  ~PlantedMutex() { pthread_mutex_destroy(&mutex); }
  pthread_mutex_t mutex;
};

__attribute__((noinline)) void tsanPlantedLock(PlantedMutex& planted, std::atomic<bool>& used) {
  pthread_mutex_lock(&planted.mutex);
  pthread_mutex_unlock(&planted.mutex);
  used.store(true, std::memory_order_relaxed);
}

template <class Primitive>
__attribute__((noinline)) void tsanPlantedDestroy(Primitive* primitive) {
  delete primitive;
}

template <class Primitive, class Use>
void plantAroundDestroy(Use use) {
  auto* primitive = new Primitive();
  std::atomic<bool> used{false};
  std::thread user([&] { use(*primitive, used); });
  std::thread destroyer([&] {
    tsanPlantedWait(used);
    tsanPlantedDestroy(primitive);
  });
  user.join();
  destroyer.join();
  std::exit(0);
}

void plantAroundConditionDestroy() { plantAroundDestroy<std::condition_variable>(tsanPlantedNotify); }
void plantAroundMutexDestroy() { plantAroundDestroy<PlantedMutex>(tsanPlantedLock); }

// A GObject signal handler of ours (run under GObject's g_closure_invoke) writes
// what a thread of ours then writes too; `written` is relaxed, so it orders nothing.
struct PlantedSignal {
  int value = 0;
  std::atomic<bool> written{false};
};

__attribute__((noinline)) void tsanPlantedSignalHandler(GObject*, GParamSpec*, gpointer data) {
  auto* planted = static_cast<PlantedSignal*>(data);
  planted->value = 7;
  planted->written.store(true, std::memory_order_relaxed);
}

__attribute__((noinline)) void tsanPlantedTouch(PlantedSignal& planted) {
  while (!planted.written.load(std::memory_order_relaxed)) std::this_thread::yield();
  planted.value += 1;
}

void plantAroundSignalHandler() {
  GObject* object = G_OBJECT(g_object_new(G_TYPE_OBJECT, nullptr));
  GParamSpec* spec = g_param_spec_boolean("planted", nullptr, nullptr, FALSE, G_PARAM_READWRITE);
  g_param_spec_ref_sink(spec);
  PlantedSignal planted;
  g_signal_connect(object, "notify", G_CALLBACK(tsanPlantedSignalHandler), &planted);
  std::thread toucher([&] { tsanPlantedTouch(planted); });
  g_signal_emit_by_name(object, "notify", spec);
  toucher.join();
  g_object_unref(object);
  g_param_spec_unref(spec);
  std::exit(planted.value == 8 ? 0 : 4);
}

// The library's side of the report is its copy of the bytes: the stripped
// libraries show the module, not the call our thread made.
struct PlantedCall {
  const char* call;
  const char* library;
  void (*plant)();
};
const PlantedCall kPlantedCalls[] = {{"alBufferData", "libopenal.so", plantAroundAlBufferData},
                                     {"glBufferData", "swrast_dri.so", plantAroundGlBufferData}};

// The suppressions' path from the options ctest gives the program.
std::string tsanSuppressionsPath() {
  const char* options = std::getenv("TSAN_OPTIONS");
  const std::string text = options ? options : "";
  const std::string key = "suppressions=";
  const size_t at = text.find(key);
  if (at == std::string::npos) return "";
  const size_t from = at + key.size();
  return text.substr(from, text.find(':', from) - from);
}

// Our threads on both sides: the suppressions for the libraries that destroy
// their own primitives leave ours reported.
struct PlantedDestroy {
  const char* name;
  const char* use;
  void (*plant)();
};
const PlantedDestroy kPlantedDestroys[] = {{"condition variable", "tsanPlantedNotify", plantAroundConditionDestroy},
                                           {"mutex", "tsanPlantedLock", plantAroundMutexDestroy}};

TEST(TsanPlantedRaceTest, ARaceOfOurThreadsOverADestroyedPrimitiveIsReportedUnderTheSuppressions) {
  ASSERT_THAT(tsanSuppressionsPath(), HasSubstr("tsan.supp"));
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const PlantedDestroy& c : kPlantedDestroys) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(c.plant(), ::testing::ExitedWithCode(kTsanReportedExit),
                AllOf(HasSubstr("ThreadSanitizer: data race"), HasSubstr("tsanPlantedDestroy"), HasSubstr(c.use)));
  }
}

TEST(TsanPlantedRaceTest, ARaceOfOurThreadsAroundALibraryCallIsReportedUnderTheSuppressions) {
  // The child is this program again, started afresh with the environment ctest
  // gives it: tests/support/tsan.supp in TSAN_OPTIONS.
  ASSERT_THAT(tsanSuppressionsPath(), HasSubstr("tsan.supp"));
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const PlantedCall& c : kPlantedCalls) {
    SCOPED_TRACE(c.call);
    EXPECT_EXIT(c.plant(), ::testing::ExitedWithCode(kTsanReportedExit),
                AllOf(HasSubstr("ThreadSanitizer: data race"), HasSubstr("tsanPlantedFill"), HasSubstr(c.library)));
  }
}

// The suppressions of the programs that run WebKit whole, in one file with the
// common ones as those programs get them; read from the sources, as a death
// test's child runs the test again under the options its parent set.
std::string tsanWebKitSuppressions(const gx::test::TempDir& folder, const std::string& extra = "") {
  const char* sources = std::getenv("TOLVIK_TEST_DATA");
  const std::string common = std::string(sources ? sources : ".") + "/tsan.supp";
  const std::string webkit = std::string(sources ? sources : ".") + "/tsan-webkit.supp";
  auto read = [](const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  const std::string lines = read(webkit);
  if (lines.find("called_from_lib:libgobject-2.0.so.0") == std::string::npos) return "";
  return folder.write("program.supp", read(common) + lines + extra);
}

TEST(TsanPlantedRaceTest, ARaceOfOurSignalHandlerAndOurThreadIsReportedUnderTheWebKitSuppressions) {
  gx::test::TempDir folder;
  const std::string program = tsanWebKitSuppressions(folder);
  ASSERT_FALSE(program.empty()) << "tsan-webkit.supp beside tsan.supp, GObject left out by its calls alone";
  const std::string kept = std::getenv("TSAN_OPTIONS");
  setenv("TSAN_OPTIONS", ("suppressions=" + program).c_str(), 1);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(plantAroundSignalHandler(), ::testing::ExitedWithCode(kTsanReportedExit),
              AllOf(HasSubstr("ThreadSanitizer: data race"), HasSubstr("tsanPlantedSignalHandler"),
                    HasSubstr("tsanPlantedTouch")));
  setenv("TSAN_OPTIONS", kept.c_str(), 1);
}

// What a line naming a whole library does: the same race goes silent.
TEST(TsanPlantedRaceTest, WholeLibraryLinesWouldHideTheSameRace) {
  std::ifstream in(tsanSuppressionsPath());
  ASSERT_TRUE(in);
  std::string lines((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  gx::test::TempDir folder;
  const std::string wide = folder.write("wide.supp", lines + "\nrace:libopenal.so\nrace:swrast_dri.so\n");
  const std::string kept = std::getenv("TSAN_OPTIONS");
  setenv("TSAN_OPTIONS", ("suppressions=" + wide).c_str(), 1);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const PlantedCall& c : kPlantedCalls) {
    SCOPED_TRACE(c.call);
    EXPECT_EXIT(c.plant(), ::testing::ExitedWithCode(0), Not(HasSubstr("tsanPlantedFill")));
  }
  // GObject named for races: every frame of either stack is matched, and our
  // handler runs under GObject's closure call.
  const std::string program = tsanWebKitSuppressions(folder, "\nrace:libgobject-2.0.so.0\n");
  ASSERT_FALSE(program.empty());
  setenv("TSAN_OPTIONS", ("suppressions=" + program).c_str(), 1);
  EXPECT_EXIT(plantAroundSignalHandler(), ::testing::ExitedWithCode(0), Not(HasSubstr("tsanPlantedSignalHandler")));
  setenv("TSAN_OPTIONS", kept.c_str(), 1);
}

}  // namespace
