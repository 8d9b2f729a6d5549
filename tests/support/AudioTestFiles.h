#pragma once
// Sound files the audio binding tests play on OpenAL Soft's null device.
#include <cstdint>
#include <string>

namespace gx::test {

// A mono 16-bit PCM WAV of `frames` frames at 22050 Hz (a quiet square wave); fails
// the running test when the file cannot be written.
void writeWav(const std::string& path, uint32_t frames);

// Whether the wave file OpenAL Soft's wave output writes is complete: the
// writer fills in its sizes only when the device closes.
bool waveFileComplete(const std::string& path);

}  // namespace gx::test
