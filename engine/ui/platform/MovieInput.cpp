/*
 * Puts an AVIOContext of its own in front of the one the library opened, with the MovieInput as
 * its opaque pointer. Bytes read ahead collect in `held_`; `read` gives those first, then goes on
 * from the inner input, which stands just past them. Once `readWhole` succeeds, reads and seeks
 * are served from `held_` alone. Reading ahead has to come before the first read through the
 * context, since `held_` is taken to begin at the input's first byte.
 */
#include "ui/platform/MovieInput.h"

#include <algorithm>
#include <cstring>
#include <new>

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libavutil/version.h>
}

namespace gx {
namespace ui {

namespace {

constexpr int kMovieInputBuffer = 32 * 1024;
constexpr size_t kMovieInputChunk = 64 * 1024;

// Gives the inner context once, when `previous` is null, so a search through child options ends
// after it.
void* movieInputChild(void* object, void* previous) {
  const MovieInput* input = MovieInput::of(static_cast<AVIOContext*>(object));
  return previous || !input ? nullptr : input->inner();
}

// The one static object's address is the mark by which `of` knows a context made here.
const AVClass* movieInputClass() {
  static const AVClass kind = [] {
    AVClass c{};
    c.class_name = "MovieInput";
    c.item_name = av_default_item_name;
    c.version = LIBAVUTIL_VERSION_INT;
    c.child_next = movieInputChild;
    return c;
  }();
  return &kind;
}

}  // namespace

MovieInput* MovieInput::wrap(AVIOContext* inner, Interrupt interrupt, void* opaque) {
  auto* input = new (std::nothrow) MovieInput(inner, interrupt, opaque);
  auto* buffer = static_cast<unsigned char*>(av_malloc(kMovieInputBuffer));
  if (input && buffer) {
    input->context_ =
        avio_alloc_context(buffer, kMovieInputBuffer, 0, input, &MovieInput::read, nullptr, &MovieInput::seek);
  }
  if (!input || !input->context_) {
    av_free(buffer);
    // `close` also closes `inner`, which the input already owns; without an input it is closed
    // directly.
    if (input) {
      close(input);
    } else {
      avio_closep(&inner);
    }
    return nullptr;
  }
  input->context_->av_class = movieInputClass();
  input->context_->seekable = inner->seekable;
  return input;
}

MovieInput* MovieInput::of(AVIOContext* context) {
  return context && context->av_class == movieInputClass() ? static_cast<MovieInput*>(context->opaque) : nullptr;
}

void MovieInput::close(MovieInput* input) {
  if (!input) return;
  if (input->context_) {
    // The library may have put a buffer of its own in place of ours.
    av_freep(&input->context_->buffer);
    avio_context_free(&input->context_);
  }
  avio_closep(&input->inner_);
  delete input;
}

int MovieInput::readInner(size_t count, size_t most) {
  if (interrupted()) return AVERROR_EXIT;
  const size_t was = held_.size();
  // Room grows by doubling, never past what the caller may hold.
  if (held_.capacity() < was + count) held_.reserve(std::min(most, std::max(was + count, 2 * held_.capacity())));
  held_.resize(was + count);
  const int got =
      avio_read_partial(inner_, reinterpret_cast<unsigned char*>(held_.data() + was), static_cast<int>(count));
  // Cut back to what arrived; an error or the end leaves the held bytes as they were.
  held_.resize(was + static_cast<size_t>(std::max(got, 0)));
  return got == AVERROR_EOF ? 0 : got;
}

int MovieInput::readAhead(size_t count) {
  while (held_.size() < count) {
    const int got = readInner(count - held_.size(), count);
    // The end of the input returns 0 too, so fewer than `count` bytes may be held.
    if (got <= 0) return got;
  }
  return 0;
}

MovieInput::Whole MovieInput::readWhole(size_t limit, int* error) {
  // One byte past the limit tells a longer input.
  while (held_.size() <= limit) {
    const int got = readInner(std::min(kMovieInputChunk, limit + 1 - held_.size()), limit + 1);
    if (got == 0) break;
    if (got < 0) {
      *error = got;
      return Whole::Failed;
    }
  }
  if (held_.size() > limit) return Whole::TooLong;
  whole_ = true;
  heldAt_ = 0;
  // Memory can be sought in even when the inner input cannot.
  context_->seekable = AVIO_SEEKABLE_NORMAL;
  return Whole::Read;
}

int MovieInput::read(void* opaque, uint8_t* buffer, int size) {
  auto* input = static_cast<MovieInput*>(opaque);
  if (input->interrupted()) return AVERROR_EXIT;
  if (input->heldAt_ < input->held_.size()) {
    const size_t count = std::min(static_cast<size_t>(std::max(size, 0)), input->held_.size() - input->heldAt_);
    std::memcpy(buffer, input->held_.data() + input->heldAt_, count);
    input->heldAt_ += count;
    return static_cast<int>(count);
  }
  if (input->whole_) return AVERROR_EOF;
  const int got = avio_read_partial(input->inner_, buffer, size);
  // A read callback tells its end by AVERROR_EOF, not by 0.
  return got == 0 ? AVERROR_EOF : got;
}

int64_t MovieInput::seek(void* opaque, int64_t offset, int whence) {
  auto* input = static_cast<MovieInput*>(opaque);
  whence &= ~AVSEEK_FORCE;
  if (input->whole_) {
    const auto size = static_cast<int64_t>(input->held_.size());
    if (whence == AVSEEK_SIZE) return size;
    // An offset equal to the size is allowed; the next read then gives the end.
    if (whence != SEEK_SET || offset < 0 || offset > size) return AVERROR(EINVAL);
    input->heldAt_ = static_cast<size_t>(offset);
    return offset;
  }
  if (whence == AVSEEK_SIZE) return avio_size(input->inner_);
  if (whence != SEEK_SET) return AVERROR(EINVAL);
  if (input->interrupted()) return AVERROR_EXIT;
  // The bytes read ahead are the inner input's first: a seek goes past them.
  const int64_t at = avio_seek(input->inner_, offset, SEEK_SET);
  // A failed seek keeps the held bytes and the place in them.
  if (at >= 0) {
    input->held_.clear();
    input->heldAt_ = 0;
  }
  return at;
}

}  // namespace ui
}  // namespace gx
