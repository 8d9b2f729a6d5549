/*
 * Reduces URLs to scheme and host, either alone or inside a longer text. The text version widens
 * each "://" it finds to a whole URL and hands that piece to the single-URL version, so both
 * follow the same rules.
 */
#include "platform/LoggedUrl.h"

#include <cctype>

namespace gx {

namespace {

// Limits scheme and host separately: a longer scheme counts as no URL, a longer host is cut.
constexpr size_t kMostShown = 100;

bool schemeCharacter(char c, bool first) {
  const unsigned char u = static_cast<unsigned char>(c);
  return std::isalpha(u) || (!first && (std::isdigit(u) || c == '+' || c == '-' || c == '.'));
}

bool hostCharacter(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '[' || c == ']' || c == ':' || u >= 0x80;
}

bool urlEnds(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return u <= 0x20 || u == 0x7F || c == '"' || c == '\'' || c == '<' || c == '>' || c == '`';
}

}  // namespace

std::string urlForLog(const std::string& url) {
  size_t colon = 0;
  while (colon < url.size() && colon < kMostShown && schemeCharacter(url[colon], colon == 0)) ++colon;
  if (colon == 0 || colon >= url.size() || url[colon] != ':') return "(not a URL)";
  std::string shown = url.substr(0, colon + 1);
  if (url.compare(colon + 1, 2, "//") != 0) return shown;
  size_t start = colon + 3;
  const size_t end = url.find_first_of("/?#", start);
  const std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // Past user information, and without the port.
  std::string host = authority.substr(authority.rfind('@') == std::string::npos ? 0 : authority.rfind('@') + 1);
  if (host.empty()) return shown + "//";
  // "[::1]:80" is cut after the bracket to keep its inner colons. Without a closing bracket, npos
  // + 1 wraps to 0 and the host becomes empty.
  host = host.substr(0, host.front() == '[' ? host.find(']') + 1 : host.find(':'));
  shown += "//";
  for (size_t i = 0; i < host.size() && i < kMostShown && hostCharacter(host[i]); ++i) shown += host[i];
  return shown;
}

std::string urlsInTextForLog(const std::string& text) {
  std::string shown;
  size_t copied = 0;
  for (size_t mark = text.find("://"); mark != std::string::npos; mark = text.find("://", mark + 3)) {
    size_t start = mark;
    while (start > copied && schemeCharacter(text[start - 1], false)) --start;
    while (start < mark && !schemeCharacter(text[start], true)) ++start;
    if (start == mark) continue;
    size_t end = mark + 3;
    while (end < text.size() && !urlEnds(text[end])) ++end;
    shown.append(text, copied, start - copied);
    shown += urlForLog(text.substr(start, end - start));
    copied = end;
    // The loop adds 3, so the next search resumes exactly at the end of this URL.
    mark = end - 3;
  }
  return shown + text.substr(copied);
}

}  // namespace gx
