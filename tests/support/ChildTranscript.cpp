#include "support/ChildTranscript.h"

#include "support/GlErrorGuard.h"

#include <EGL/egl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gx::test {

ChildResult runInChild(const std::function<std::string()>& work) {
  ChildResult result;
  int fds[2];
  if (pipe(fds) != 0) return result;
  const pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    return result;
  }
  if (child == 0) {
    close(fds[0]);
    // An earlier test's headless context may still be current on this thread;
    // the child's own window context must not find it in place.
    if (eglGetCurrentContext() != EGL_NO_CONTEXT)
      eglMakeCurrent(eglGetCurrentDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // A GL error fails the test in the child, whose results nobody reads: it
    // fails the child's exit instead.
    const int glErrors = GlErrorGuard::unexpectedCount();
    const std::string transcript = work();
    const ssize_t written = write(fds[1], transcript.data(), transcript.size());
    const bool wrote = written == static_cast<ssize_t>(transcript.size());
    _exit(wrote && GlErrorGuard::unexpectedCount() == glErrors ? 0 : 1);
  }
  close(fds[1]);
  char buffer[512];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) result.transcript.append(buffer, n);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  result.exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return result;
}

}  // namespace gx::test
