// Another program's sound for the sound-server tests: one stream of silence on
// the default sink of PULSE_SERVER. Standard input steers it, a line each:
// "pause" corks the stream, "play" uncorks it; the end of input ends it. It prints
// "playing" when the stream runs and "paused"/"resumed" once the server agrees.
#include <pulse/pulseaudio.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

pa_mainloop* s_loop = nullptr;
pa_stream* s_stream = nullptr;
// Input not yet ended by a line feed, kept for the next read.
std::string s_input;

void say(const char* what) {
  std::printf("%s\n", what);
  // Output to a pipe is buffered in full, so without the flush a waiting test would not see the
  // line.
  std::fflush(stdout);
}

void onWritable(pa_stream* stream, size_t bytes, void*) {
  // Static storage is zero-filled, which is silence in signed 16-bit samples. A request of 100000
  // bytes goes out as 65536 and then 34464.
  static char silence[65536];
  while (bytes > 0) {
    const size_t n = bytes < sizeof silence ? bytes : sizeof silence;
    pa_stream_write(stream, silence, n, nullptr, 0, PA_SEEK_RELATIVE);
    bytes -= n;
  }
}

// The user data only tells the two requests apart: non-null for a pause, null for a resume.
void onCorked(pa_stream*, int success, void* paused) {
  if (success) say(paused ? "paused" : "resumed");
}

void onStreamState(pa_stream* stream, void*) {
  if (pa_stream_get_state(stream) == PA_STREAM_READY) say("playing");
  if (pa_stream_get_state(stream) == PA_STREAM_FAILED) pa_mainloop_quit(s_loop, 1);
}

void onContextState(pa_context* context, void*) {
  switch (pa_context_get_state(context)) {
    // A stream can only be connected once the context is ready, so it is made here and not in
    // main().
    case PA_CONTEXT_READY: {
      const pa_sample_spec spec = {PA_SAMPLE_S16LE, 44100, 2};
      s_stream = pa_stream_new(context, "silence", &spec, nullptr);
      pa_stream_set_state_callback(s_stream, onStreamState, nullptr);
      pa_stream_set_write_callback(s_stream, onWritable, nullptr);
      pa_stream_connect_playback(s_stream, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr);
      break;
    }
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
      pa_mainloop_quit(s_loop, 1);
      break;
    default:
      break;
  }
}

void onInput(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void*) {
  char buffer[256];
  const ssize_t n = read(fd, buffer, sizeof buffer);
  // End of input and a read error both end the program with status 0; a failed connection or
  // stream ends it with 1.
  if (n <= 0) {
    pa_mainloop_quit(s_loop, 0);
    return;
  }
  s_input.append(buffer, static_cast<size_t>(n));
  // One read may hold several lines or part of one: "pause\npl" runs the pause and keeps "pl".
  for (size_t end; (end = s_input.find('\n')) != std::string::npos; s_input.erase(0, end + 1)) {
    const std::string line = s_input.substr(0, end);
    // Commands before the stream exists are dropped; `continue` still runs the erase, so the loop
    // moves on.
    if (!s_stream) continue;
    if (line == "pause") pa_operation_unref(pa_stream_cork(s_stream, 1, onCorked, s_stream));
    if (line == "play") pa_operation_unref(pa_stream_cork(s_stream, 0, onCorked, nullptr));
  }
}

}  // namespace

int main() {
  s_loop = pa_mainloop_new();
  pa_mainloop_api* api = pa_mainloop_get_api(s_loop);
  pa_context* context = pa_context_new(api, "pulse_test_player");
  pa_context_set_state_callback(context, onContextState, nullptr);
  // NOAUTOSPAWN makes this fail where no server runs, instead of starting one.
  if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return 1;
  api->io_new(api, STDIN_FILENO, PA_IO_EVENT_INPUT, onInput, nullptr);
  int result = 0;
  // Blocks until one of the callbacks quits the loop; `result` receives the code it passed.
  pa_mainloop_run(s_loop, &result);
  if (s_stream) pa_stream_unref(s_stream);
  pa_context_disconnect(context);
  pa_context_unref(context);
  pa_mainloop_free(s_loop);
  return result;
}
