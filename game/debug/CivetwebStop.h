#pragma once
// Stopping a civetweb server without its two-second wait.

struct mg_context;

namespace gx {

// mg_stop(), woken at once: civetweb's listener polls in two-second slices and
// looks at the stop request only between them, so a plain stop holds the caller
// up to two seconds. Connections to the listening ports end the slice.
void stopCivetwebPromptly(mg_context* context);

}  // namespace gx
