#pragma once

// Decoding of base64 payloads embedded in text (standard alphabet, "=" ends the data).

namespace gx {

// Bytes `out` must hold for `inLength` bytes of input.
unsigned long long base64DecodeCapacity(unsigned int inLength);

// Decodes `inLength` bytes of `in` into `out` and stores the decoded length in
// `*outLength`. Bytes outside the alphabet are skipped; a tail without its "=" decodes
// as if one followed. Returns the error count: 1 when a single symbol stands before
// "=", else 0. `out` must hold base64DecodeCapacity(inLength) bytes.
int base64Decode(const unsigned char* in, unsigned int inLength, unsigned char* out,
                 unsigned int* outLength);

// Decodes into a new buffer from malloc that the caller frees. Returns the decoded length,
// or 0 with `*out` null when decoding fails.
int base64DecodeToBuffer(const unsigned char* in, unsigned int inLength, unsigned char** out);

}  // namespace gx
