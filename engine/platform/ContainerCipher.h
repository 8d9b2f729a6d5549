#pragma once

#include <cstddef>
#include <cstdint>

namespace gx::detail {

// The "GXZp" payload cipher. It only hides the payload from casual inspection:
// the key ships with the application, so this is obfuscation, not protection.
void setContainerKey(const uint32_t key[4]);
void clearContainerKey();
bool hasContainerKey();

// XORs `count` words (native order) with the key stream; applying it twice restores
// the input. Returns false (nothing changed) while no key is set.
bool applyContainerCipher(uint32_t* words, size_t count);

}  // namespace gx::detail
