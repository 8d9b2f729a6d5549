// Preloaded into `tolvik` by a journey: the first call to the SDL function that
// JOURNEY_PAUSE_IN names (SDL_CreateWindow or SDL_GL_CreateContext) writes the
// file JOURNEY_PAUSE_FILE + ".at" and waits until JOURNEY_PAUSE_FILE + ".go"
// exists, so the journey can end the X server while the window is being made.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void pauseIn(const char* function) {
  static bool paused = false;
  const char* name = std::getenv("JOURNEY_PAUSE_IN");
  const char* file = std::getenv("JOURNEY_PAUSE_FILE");
  if (paused || !name || !file || std::strcmp(name, function) != 0) return;
  paused = true;
  const std::string at = std::string(file) + ".at", go = std::string(file) + ".go";
  if (FILE* mark = std::fopen(at.c_str(), "w")) std::fclose(mark);
  // Two minutes at most: a journey that failed never holds the program.
  for (int i = 0; i < 6000 && access(go.c_str(), F_OK) != 0; ++i) usleep(20000);
}

template <class Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" void* SDL_CreateWindow(const char* title, int x, int y, int w, int h, unsigned flags) {
  pauseIn("SDL_CreateWindow");
  static auto real = next<void* (*)(const char*, int, int, int, int, unsigned)>("SDL_CreateWindow");
  return real(title, x, y, w, h, flags);
}

extern "C" void* SDL_GL_CreateContext(void* window) {
  pauseIn("SDL_GL_CreateContext");
  static auto real = next<void* (*)(void*)>("SDL_GL_CreateContext");
  return real(window);
}
