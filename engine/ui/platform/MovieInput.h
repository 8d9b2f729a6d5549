#pragma once
// An input a movie reads, as the hops hand it to the demuxer: the input the
// library's own open made, read through a context of ours so that every read
// first asks the movie's interrupt (its end, its deadline, its failure), and so
// that a playlist can be read whole and measured before the demuxer sees a byte
// of it. What the demuxer asks of the context's options (a redirect's
// location, cookies) is answered by the input inside.
#include <cstddef>
#include <cstdint>
#include <vector>

struct AVIOContext;

namespace gx {
namespace ui {

class MovieInput {
 public:
  using Interrupt = int (*)(void*);

  // Wraps `inner`, taking it; null when out of memory (`inner` is closed then).
  static MovieInput* wrap(AVIOContext* inner, Interrupt interrupt, void* opaque);
  // The input behind a context `wrap` made; null for any other.
  static MovieInput* of(AVIOContext* context);
  // Closes the input and frees it with its context.
  static void close(MovieInput* input);

  AVIOContext* context() const { return context_; }
  AVIOContext* inner() const { return inner_; }

  // Reads ahead until `count` bytes are held or the input ends; reads still
  // begin at its start. 0, or the error that stopped it.
  int readAhead(size_t count);
  enum class Whole { Read, TooLong, Failed };
  // Reads the rest of the input into memory, at most `limit` bytes in all;
  // reads come from memory from then on. `error`: why it failed.
  Whole readWhole(size_t limit, int* error);
  // What was read ahead: the input's first bytes, or all of it.
  const char* held() const { return held_.data(); }
  size_t heldSize() const { return held_.size(); }

 private:
  MovieInput(AVIOContext* inner, Interrupt interrupt, void* opaque)
      : inner_(inner), interrupt_(interrupt), opaque_(opaque) {}
  ~MovieInput() = default;
  bool interrupted() const { return interrupt_ && interrupt_(opaque_) != 0; }
  // Appends up to `count` bytes from the inner input, holding at most `most`:
  // how many, 0 at its end, or an error.
  int readInner(size_t count, size_t most);
  static int read(void* opaque, uint8_t* buffer, int size);
  static int64_t seek(void* opaque, int64_t offset, int whence);

  AVIOContext* inner_;
  AVIOContext* context_ = nullptr;
  Interrupt interrupt_;
  void* opaque_;
  std::vector<char> held_;
  size_t heldAt_ = 0;  // the next held byte a read gives
  bool whole_ = false;
};

}  // namespace ui
}  // namespace gx
