#pragma once
// A URL as a log may show it: its scheme and host, never its path, query or
// fragment (any of which may carry a token, whatever its key is called), nor
// user information. Shared by the engine, the game and the publisher SDK.
#include <string>

namespace gx {

// "https://example.com" for "https://user:pw@example.com:8443/a?token=x"; the
// scheme alone ("orvobox:") for a URL without a host; "(not a URL)" for text
// without a scheme. Control characters never reach the result.
std::string urlForLog(const std::string& url);

// The text with every URL in it ("scheme://" up to a blank, a quote or an angle
// bracket) shown as urlForLog shows it: for lines a library writes itself.
std::string urlsInTextForLog(const std::string& text);

}  // namespace gx
