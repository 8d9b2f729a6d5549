#pragma once
// The slots through which the loaded libwebsockets calls the functions it
// imports (recv, SSL_read, poll). The network thread's watches sit in some of
// them: the library's calls lead to ours, which call the original.

#include <atomic>

namespace gx {
namespace network {

// Points every slot of the library's import `name` at `replacement`, once
// `original` holds the target they had (so a call through a slot always finds
// it). False when the library does not import it or cannot be found.
bool wsRedirectLibraryImport(const char* name, void* replacement, std::atomic<void*>& original);

}  // namespace network
}  // namespace gx
