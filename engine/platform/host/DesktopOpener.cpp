/*
 * Checks a link, spends a player's press on it and starts an external program with it through
 * GLib. openOutside runs the link check first, then compares the press counters, and marks the
 * press as used only once the spawn succeeded. The child is reaped later by a watch on the default
 * main context, so that context must keep running for the running count to fall.
 */
#include "platform/host/DesktopOpener.h"

#include <glib.h>

#include <cctype>
#include <cstdint>

namespace gx::host {

namespace {

// Presses seen, and the press the last launch used: one launch per press.
uint64_t s_presses = 0;
// Equal to s_presses when no press is left. A launch copies the whole count, so presses don't add
// up: with 5 seen and 2 here, one launch sets 5 and the next needs a sixth press.
uint64_t s_pressUsed = 0;
int s_running = 0;

std::string& openerProgram() {
  static std::string program = "xdg-open";
  return program;
}

std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string schemeOf(const std::string& url) {
  const size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) return "";
  for (size_t i = 0; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(url[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return "";
  }
  return lowerCase(url.substr(0, colon));
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Decodes once, so "%41" becomes 4 * 16 + 1 = 65, 'A'. A '%' without two hex digits after it is
// kept as it stands.
std::string percentDecoded(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// A mail link whose parameters ask the mail client to attach files.
bool mailAttachesFiles(const std::string& url) {
  const size_t query = url.find('?');
  if (query == std::string::npos) return false;
  size_t start = query + 1;
  while (start <= url.size()) {
    size_t end = url.find('&', start);
    if (end == std::string::npos) end = url.size();
    const std::string field = url.substr(start, end - start);
    // Names are compared decoded and in lower case, so "%41ttach=x" also counts as "attach". A
    // field without '=' is taken whole as the name.
    const std::string name = lowerCase(percentDecoded(field.substr(0, field.find('='))));
    if (name == "attach" || name == "attachment") return true;
    start = end + 1;
  }
  return false;
}

void reapOpener(GPid pid, gint, gpointer) {
  g_spawn_close_pid(pid);
  --s_running;
}

}  // namespace

void notePlayerPress() { ++s_presses; }

bool linkMayLeave(const std::string& url) {
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) return false;
  }
  const std::string scheme = schemeOf(url);
  // The second test turns away a bare scheme such as "https:", which has nothing after its colon.
  if (scheme.empty() || url.size() == scheme.size() + 1) return false;
  return scheme != "mailto" || !mailAttachesFiles(url);
}

OpenOutcome openOutside(const std::string& url) {
  if (!linkMayLeave(url)) return OpenOutcome::Refused;
  if (s_presses == s_pressUsed) return OpenOutcome::NoPress;
  // Local copies, because argv needs writable char pointers.
  std::string program = openerProgram(), argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  GPid pid = 0;
  GError* error = nullptr;
  // No shell: the link is one argument. The child is not waited for; the watch
  // reaps it when it ends, however long the browser it started lives.
  const gboolean started = g_spawn_async(nullptr, argv, nullptr,
                                         GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD |
                                                     G_SPAWN_STDIN_FROM_DEV_NULL),
                                         nullptr, nullptr, &pid, &error);
  g_clear_error(&error);
  if (!started) return OpenOutcome::NotStarted;
  s_pressUsed = s_presses;
  ++s_running;
  // The watch needs G_SPAWN_DO_NOT_REAP_CHILD above; otherwise GLib would reap the child itself.
  g_child_watch_add(pid, reapOpener, nullptr);
  return OpenOutcome::Started;
}

void setOpenerProgram(const std::string& program) { openerProgram() = program.empty() ? "xdg-open" : program; }

int runningOpeners() { return s_running; }

}  // namespace gx::host
