/*
 * Counts the errors a GL driver reports through KHR_debug and decides who hears of them. The
 * callback set on each attached context takes one process-wide mutex, then either credits the
 * error to the innermost ExpectedGlErrors scope or hands its text to the reporter. Scopes form a
 * linked stack through their State records, so they must end in the reverse order of their
 * creation.
 */
#include "support/GlErrorGuard.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstdio>
#include <cstring>
#include <mutex>

namespace gx::test {

struct ExpectedGlErrors::State {
  int count = 0;
  std::string last;
  State* previous = nullptr;
};

namespace {

struct GuardState {
  std::mutex mutex;
  GlErrorGuard::Reporter reporter = nullptr;
  ExpectedGlErrors::State* expected = nullptr;  // the innermost ExpectedGlErrors
  int errors = 0;
  int unexpected = 0;
};

// Allocated once and left allocated, so no static destructor can take the mutex away from a late
// callback.
GuardState& guard() {
  static auto* state = new GuardState();  // errors may come while the process ends
  return *state;
}

void GL_APIENTRY onDebugMessage(GLenum source, GLenum type, GLuint, GLenum, GLsizei length, const GLchar* text,
                                const void*) {
  if (source != GL_DEBUG_SOURCE_API_KHR || type != GL_DEBUG_TYPE_ERROR_KHR) return;
  std::string message = "GL error: ";
  // KHR_debug passes a negative length for text that is null-terminated.
  if (text) message.append(text, length >= 0 ? static_cast<size_t>(length) : std::char_traits<char>::length(text));
  GuardState& state = guard();
  // The reporter is copied under the lock and called after it is released, so a reporter may
  // itself call errorCount() or setReporter() without deadlocking on the non-recursive mutex.
  GlErrorGuard::Reporter reporter = nullptr;
  {
    std::lock_guard<std::mutex> lock(state.mutex);
    ++state.errors;
    if (state.expected) {
      ++state.expected->count;
      state.expected->last = message;
      return;
    }
    ++state.unexpected;
    reporter = state.reporter;
  }
  if (reporter)
    reporter(message);
  else
    std::fprintf(stderr, "%s\n", message.c_str());
}

}  // namespace

bool GlErrorGuard::attachToCurrentContext() {
  auto callback = reinterpret_cast<PFNGLDEBUGMESSAGECALLBACKKHRPROC>(eglGetProcAddress("glDebugMessageCallbackKHR"));
  auto control = reinterpret_cast<PFNGLDEBUGMESSAGECONTROLKHRPROC>(eglGetProcAddress("glDebugMessageControlKHR"));
  if (!callback || !control) return false;
  // Null without a current context (whichever window system made it current).
  const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  if (!extensions || !std::strstr(extensions, "GL_KHR_debug")) return false;
  // Only errors: the driver's notes on performance and portability are no fault.
  control(GL_DONT_CARE, GL_DONT_CARE, GL_DONT_CARE, 0, nullptr, GL_FALSE);
  // Comes after the call that switches every message off, since later control calls override
  // earlier ones for the messages they match.
  control(GL_DEBUG_SOURCE_API_KHR, GL_DEBUG_TYPE_ERROR_KHR, GL_DONT_CARE, 0, nullptr, GL_TRUE);
  callback(onDebugMessage, nullptr);
  glEnable(GL_DEBUG_OUTPUT_KHR);
  // Makes the driver call back on the calling thread, before the offending GL call returns.
  glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS_KHR);
  return true;
}

void GlErrorGuard::setReporter(Reporter reporter) {
  std::lock_guard<std::mutex> lock(guard().mutex);
  guard().reporter = reporter;
}

int GlErrorGuard::errorCount() {
  std::lock_guard<std::mutex> lock(guard().mutex);
  return guard().errors;
}

int GlErrorGuard::unexpectedCount() {
  std::lock_guard<std::mutex> lock(guard().mutex);
  return guard().unexpected;
}

ExpectedGlErrors::ExpectedGlErrors() : state_(new State()) {
  std::lock_guard<std::mutex> lock(guard().mutex);
  state_->previous = guard().expected;
  guard().expected = state_;
}

ExpectedGlErrors::~ExpectedGlErrors() {
  {
    std::lock_guard<std::mutex> lock(guard().mutex);
    guard().expected = state_->previous;  // scopes nest
  }
  // Freed after the guard has stopped pointing here, so a callback on another thread cannot reach
  // a deleted record.
  delete state_;
}

int ExpectedGlErrors::count() const {
  std::lock_guard<std::mutex> lock(guard().mutex);
  return state_->count;
}

std::string ExpectedGlErrors::last() const {
  std::lock_guard<std::mutex> lock(guard().mutex);
  return state_->last;
}

}  // namespace gx::test
