#pragma once

#include <AL/alc.h>

namespace gx::experimental {

// The one OpenAL device and context of the process, shared by every sound stack
// that plays through OpenAL: source and buffer names are only valid in the context
// that made them, so two stacks with contexts of their own would break each other.
// The first user opens the device and creates the context; the last one closes them.
class SharedALContext {
 public:
  // Opens the default device and a context on it when no user holds them, and makes
  // the context current. False when the device or the context cannot be made (the
  // caller is then not counted).
  static bool acquire();
  // As acquire(); a context made by this call mixes at `mixerRate` Hz.
  static bool acquire(int mixerRate);
  // One user less; the last makes no context current and closes everything.
  static void release();

  static ALCcontext* context();
  static ALCdevice* device();
  static int users();
};

}  // namespace gx::experimental
