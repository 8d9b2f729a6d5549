/*
 * Starts a virtual X display and the web engine once for the whole test program, through a
 * GoogleTest global environment registered while statics are initialised. Tests then wait on pages
 * with pumpWebUntil, which alternates the GLib context, the main queue of an installed Host and a
 * short sleep. Pages that are still closing need the display, so teardown pumps the toolkit before
 * stopping it.
 */
#include "WebTestDisplay.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <thread>

#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/kit/EmbeddedWebView.h"
#include "support/VirtualDisplay.h"

namespace vx::test {
namespace {

class WebTestDisplay : public ::testing::Environment {
 public:
  void SetUp() override {
    // The web engine starts before any test's headless GL context, as the program's does.
    ready = display.start() && kit::EmbeddedWebView::startEngine();
  }
  void TearDown() override {
    // Pages still closing finish before the display goes.
    for (int i = 0; i < 50; ++i) pumpWebToolkit();
    display.stop();
  }
  gx::test::VirtualDisplay display;
  bool ready = false;
};

WebTestDisplay* const webTestDisplay =
    static_cast<WebTestDisplay*>(::testing::AddGlobalTestEnvironment(new WebTestDisplay));

}  // namespace

bool webTestDisplayReady() { return webTestDisplay->ready; }

void pumpWebToolkit() {
  // At most 64 iterations, none of them blocking, so a source that is always ready cannot hold the
  // caller here.
  for (int i = 0; i < 64 && g_main_context_iteration(nullptr, FALSE); ++i) {
  }
}

bool pumpWebUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    pumpWebToolkit();
    if (Host::installed()) Host::get().mainQueue().pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace vx::test
