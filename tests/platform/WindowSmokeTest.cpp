// A real window under Xvfb: it opens, draws frames, and mouse events from SDL
// reach a touch listener as began, moved and ended.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventKeyboard.h"
#include "base/EventListenerKeyboard.h"
#include "base/EventListenerTouch.h"
#include "base/IMEDelegate.h"
#include "base/Touch.h"
#include "platform/GLViewImpl.h"
#include "platform/host/HostKeys.h"
#include "platform/host/NativeGLView.h"
#include "support/EnvironmentMissing.h"
#include "support/SceneDoubles.h"
#include "support/ChildTranscript.h"
#include "support/GlErrorGuard.h"
#include "support/VirtualDisplay.h"

// Drives one real window from inside a child process and checks the result as a single string. The
// window function registers touch, key and text receivers first, then queues synthetic SDL events,
// then runs the director's loop. Each receiver appends to the same transcript, so the text records
// the order of delivery as well as the content. The parent test compares that transcript whole.
// The remaining tests need no window: they call the key mapping functions directly with tables of
// keys and expected codes, where 0 stands for no mapping.
extern char** environ;

namespace gx {
namespace {

// SDL_Event is a union, so the type decides which member may be filled: motion for a move, button
// for a press or release. Fields not set here stay zero.
void pushMouse(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
    // A move carries a mask of the buttons held, so this one reads as a drag with the left button
    // down.
    event.motion.state = SDL_BUTTON_LMASK;
  } else {
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  }
  SDL_PushEvent(&event);
}

// Only the key symbol and state are filled; scancode and modifiers stay zero.
void pushKey(Uint32 type, SDL_Keycode key) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&event);
}

// The event holds a fixed-size array: longer text is cut to fit and still terminated.
void pushText(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  SDL_strlcpy(event.text.text, text, sizeof event.text.text);
  SDL_PushEvent(&event);
}

// Takes typed text while attached.
class TextSink : public IMEDelegate {
 public:
  // The string is borrowed and must outlive the sink.
  explicit TextSink(std::string* transcript) : transcript_(transcript) {}
  bool canAttachWithIME() override { return true; }
  void insertText(const char* text, size_t len) override { transcript_->append(";text ").append(text, len); }
  void controlKey(EventKeyboard::KeyCode code) override {
    transcript_->append(";control " + std::to_string(static_cast<int>(code)));
  }

 private:
  std::string* transcript_;
};

// Opens the window, draws three frames with mouse, key and text events queued and
// returns a transcript: the surface size, the touches, keys and text seen and the
// frames drawn.
std::string runWindow() {
  NativeGLView::Options options;
  options.flavour = NativeGLView::Flavour::Window;
  options.width = 320;
  options.height = 240;
  options.multiSampling = true;
  options.samples = 4;
  std::unique_ptr<NativeGLView> native = NativeGLView::create(options);
  if (!native) return "no window";
  // The size is read now because the native view is moved into the GL view below, which leaves
  // this pointer null.
  std::string transcript =
      std::to_string(native->getWidth()) + "x" + std::to_string(native->getHeight());

  Director* director = Director::getInstance();
  director->setOpenGLView(GLViewImpl::createWithEAGLView(std::move(native)));
  auto* scene = new testing::FakeScene();
  director->runWithScene(scene);
  scene->release();

  auto* listener = EventListenerTouchOneByOne::create();
  // The listeners copy this lambda, but each copy refers to the same transcript. Only x is noted,
  // cut to an int, so a press at (10, 20) adds ";began 10".
  auto note = [&transcript](const char* phase, Touch* t) {
    transcript += std::string(";") + phase + " " +
                  std::to_string(static_cast<int>(t->getLocationInView().x));
  };
  listener->onTouchBegan = [note](Touch* t, Event*) {
    note("began", t);
    // Claims the touch, so that its move and end are delivered to this listener too.
    return true;
  };
  listener->onTouchMoved = [note](Touch* t, Event*) { note("moved", t); };
  listener->onTouchEnded = [note](Touch* t, Event*) { note("ended", t); };
  director->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
  auto* keys = EventListenerKeyboard::create();
  keys->onKeyPressed = [&transcript](EventKeyboard::KeyCode code, Event*) {
    transcript += ";key " + std::to_string(static_cast<int>(code)) + " down";
  };
  keys->onKeyReleased = [&transcript](EventKeyboard::KeyCode code, Event*) {
    transcript += ";key " + std::to_string(static_cast<int>(code)) + " up";
  };
  director->getEventDispatcher()->addEventListenerWithFixedPriority(keys, 1);
  TextSink sink(&transcript);
  sink.attachWithIME();
  director->getOpenGLView()->setIMEKeyboardState(true);

  // Taken before the loop, so the difference counts just the frames drawn by it.
  const unsigned before = director->getTotalFrames();
  pushMouse(SDL_MOUSEBUTTONDOWN, 10, 20);
  pushMouse(SDL_MOUSEMOTION, 30, 20);
  pushMouse(SDL_MOUSEBUTTONUP, 40, 20);
  // Escape goes down both routes: its press gives "control 6" and "key 6 down", its release "key 6
  // up". Home and Left reach just the text sink, as 21 and 26, and x leaves no entry.
  pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  pushKey(SDL_KEYUP, SDLK_ESCAPE);
  pushKey(SDL_KEYDOWN, SDLK_x);  // not one of the engine's keys
  pushKey(SDL_KEYDOWN, SDLK_HOME);
  pushKey(SDL_KEYDOWN, SDLK_LEFT);
  pushKey(SDL_KEYUP, SDLK_LEFT);
  pushText("a");
  for (int i = 0; i < 3; ++i) director->mainLoop(1.0f / 60);
  transcript += ";frames " + std::to_string(director->getTotalFrames() - before);
  {
    // The window's context reports GL errors like every other.
    test::ExpectedGlErrors provoked;
    // Not a valid capability, so GL records one error. The loop below drains the error state, and
    // the count is read while the guard is still in scope.
    glEnable(0x1234);
    while (glGetError() != GL_NO_ERROR) {
    }
    transcript += ";GL errors seen " + std::to_string(provoked.count());
  }
  // Released while the transcript and the sink are still alive, since the listeners hold
  // references to the string.
  director->release();
  return transcript;
}

TEST(WindowSmoke, OpensDrawsFramesAndTurnsTheMouseIntoTouches) {
  test::VirtualDisplay display;
  if (!display.start()) return gx::test::environmentMissing("Xvfb is not available");

  const test::ChildResult child = test::runInChild(runWindow);
  EXPECT_TRUE(child.exitedCleanly);
  const std::string& transcript = child.transcript;
  EXPECT_EQ(transcript, "320x240;began 10;moved 30;ended 40;control 6;key 6 down;key 6 up;control 21;control 26;text a;frames 3;"
                        "GL errors seen 1");
}

TEST(HostKeys, OnlyBackAndMenuKeysReachTheEngine) {
  const struct {
    SDL_Keycode key;
    int code;
  } cases[] = {{SDLK_ESCAPE, 6}, {SDLK_AC_BACK, 6}, {SDLK_MENU, 18}, {SDLK_APPLICATION, 18},
               {SDLK_BACKSPACE, 0}, {SDLK_a, 0}, {SDLK_RETURN, 0}};
  for (const auto& c : cases) EXPECT_EQ(hostKeyCode(c.key), c.code) << SDL_GetKeyName(c.key);
}

// With num lock on, the keypad keys type characters and are not controls: keypad 7 gives 36 with
// it off and 0 with it on.
TEST(HostKeys, TextInputControlKeys) {
  const struct {
    SDL_Keycode key;
    bool numLock;
    int code;
  } cases[] = {{SDLK_HOME, false, 21},   {SDLK_DELETE, false, 23},   {SDLK_END, false, 24},
               {SDLK_LEFT, false, 26},   {SDLK_RIGHT, false, 27},    {SDLK_KP_7, false, 36},
               {SDLK_KP_PERIOD, false, 46}, {SDLK_KP_7, true, 0},    {SDLK_KP_PERIOD, true, 0},
               {SDLK_ESCAPE, false, 6},  {SDLK_UP, false, 28},       {SDLK_DOWN, false, 29},
               {SDLK_a, false, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(hostTextControlKeyCode(c.key, c.numLock), c.code) << SDL_GetKeyName(c.key) << " " << c.numLock;
  }
}

// The button is passed as an int, so SDL's invalid value can be tried as well; it maps to 0 like
// the A button.
TEST(HostKeys, ControllerDpadBecomesTheDirectionKeys) {
  const struct {
    int button;
    int code;
  } cases[] = {{SDL_CONTROLLER_BUTTON_DPAD_LEFT, 159}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 160},
               {SDL_CONTROLLER_BUTTON_DPAD_UP, 161},   {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 162},
               {SDL_CONTROLLER_BUTTON_A, 0},           {SDL_CONTROLLER_BUTTON_INVALID, 0}};
  for (const auto& c : cases) EXPECT_EQ(hostControllerKeyCode(c.button), c.code) << c.button;
}

}  // namespace
}  // namespace gx
