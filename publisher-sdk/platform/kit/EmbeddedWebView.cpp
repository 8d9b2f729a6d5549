// The page side of the embedded web view: WebKit in an offscreen toplevel, its
// load events, navigation decisions, history and time-outs, and the copy of its
// pixels into the view's picture.
#include "publisher-sdk/platform/kit/EmbeddedWebView.h"

#include <webkit2/webkit2.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/UrlCache.h"
#include "publisher-sdk/platform/kit/EmbeddedWebPage.h"
#include "publisher-sdk/platform/kit/Image.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/platform/kit/WebViewCacheFolder.h"

namespace vx::kit {
namespace {

// Main thread only, as every page is.
int s_embeddedPagesDrawing = 0;

bool embeddedWebScheme(const std::string& url) {
  const std::string scheme = UrlOpener::schemeOf(url);
  return scheme == "http" || scheme == "https";
}

bool embeddedBlankFrame(const std::string& url) { return url == "about:blank" || url == "about:srcdoc"; }

WebNavigationType embeddedNavigationType(WebKitNavigationType type) {
  switch (type) {
    case WEBKIT_NAVIGATION_TYPE_LINK_CLICKED: return WebNavigationType::kLinkClicked;
    case WEBKIT_NAVIGATION_TYPE_FORM_SUBMITTED:
    case WEBKIT_NAVIGATION_TYPE_FORM_RESUBMITTED: return WebNavigationType::kFormSubmitted;
    case WEBKIT_NAVIGATION_TYPE_BACK_FORWARD: return WebNavigationType::kBackForward;
    case WEBKIT_NAVIGATION_TYPE_RELOAD: return WebNavigationType::kReload;
    default: return WebNavigationType::kOther;
  }
}

// WebKit's own disk cache sits in a folder beside the shared URL cache's, when the
// launch installed one (cleared first when it grew too large); otherwise WebKit
// keeps its default folder. Either way WebKit caches as little as it can: the
// pages are small and the URL cache keeps the SDK's images.
WebKitWebContext* embeddedContextWithCacheFolder() {
  std::shared_ptr<UrlCache> cache = Host::installed() ? Host::get().sharedUrlCache() : nullptr;
  WebKitWebContext* made = nullptr;
  if (!cache) {
    made = webkit_web_context_get_default();
  } else {
    const std::string folder = cache->webViewFolder();
    clearWebViewCacheFolderIfLarge(folder);
    WebKitWebsiteDataManager* data = webkit_website_data_manager_new("base-cache-directory", folder.c_str(), nullptr);
    made = webkit_web_context_new_with_website_data_manager(data);
    g_object_unref(data);
  }
  webkit_web_context_set_cache_model(made, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  return made;
}

// One context for every page of the process: downloads are refused, TLS errors
// fail the load.
WebKitWebContext* embeddedWebContext() {
  static WebKitWebContext* context = [] {
    WebKitWebContext* made = embeddedContextWithCacheFolder();
    webkit_website_data_manager_set_tls_errors_policy(webkit_web_context_get_website_data_manager(made),
                                                      WEBKIT_TLS_ERRORS_POLICY_FAIL);
    g_signal_connect(made, "download-started", G_CALLBACK(+[](WebKitWebContext*, WebKitDownload* download, gpointer) {
                       logLine("web page: refused a download");
                       webkit_download_cancel(download);
                     }),
                     nullptr);
    return made;
  }();
  return context;
}

}  // namespace

// What WebKit tells the page, as plain functions with the page as their data.
struct EmbeddedWebSignals {
  static EmbeddedWebView& owner(gpointer data) { return *static_cast<EmbeddedWebPage*>(data)->owner; }

  static void loadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
    auto* page = static_cast<EmbeddedWebPage*>(data);
    // The delegate may drop the view: keep it until this returns.
    auto keep = page->owner->weak_from_this().lock();
    if (event == WEBKIT_LOAD_STARTED) {
      page->loading = true;
      page->setDrawing(true);
      page->copyEndsDrawing = false;
      page->failed = false;
      ++page->loadsStarted;
      if (page->timerAwaitsStart) {
        page->timerAwaitsStart = false;
        page->timedLoad = page->loadsStarted;
      }
      owner(data).tellStarted();
    } else if (event == WEBKIT_LOAD_FINISHED) {
      page->loadEnded();
      page->loading = false;
      // What it ended with is copied even when no more damage comes.
      if (page->failed) page->endDrawingWithCopy();
      else page->awaitFirstFrame();
      if (!page->failed) owner(data).tellFinished();
    }
  }

  static gboolean loadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError* error, gpointer data) {
    auto* page = static_cast<EmbeddedWebPage*>(data);
    if (page->failed) return TRUE;
    auto keep = page->owner->weak_from_this().lock();
    page->failed = true;
    page->loadEnded();
    owner(data).tellFailed(error && error->message ? error->message : "load failed");
    return TRUE;
  }

  // The page's process ended (it does so on a redirect to a local file, for
  // one): a load under way will neither finish nor fail by itself.
  static void processEnded(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer data) {
    auto* page = static_cast<EmbeddedWebPage*>(data);
    logLine(std::string("web page: the page's process ended (") +
            (reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "out of memory" : "it stopped") + ")");
    if (page->failed || !(page->loading || page->timerAwaitsStart)) return;
    auto keep = page->owner->weak_from_this().lock();
    page->failed = true;
    page->loading = false;
    page->timerAwaitsStart = false;
    page->ownLoadPending = false;
    page->stopTimer();
    page->endDrawingWithCopy();
    owner(data).tellFailed("the page's process ended");
  }

  static gboolean tlsFailed(WebKitWebView*, gchar*, GTlsCertificate*, GTlsCertificateFlags, gpointer data) {
    auto* page = static_cast<EmbeddedWebPage*>(data);
    if (page->failed) return TRUE;
    auto keep = page->owner->weak_from_this().lock();
    page->failed = true;
    page->loadEnded();
    logLine("web page: the server's certificate is not trusted; the page is not shown");
    owner(data).tellFailed("the server's certificate is not trusted");
    return TRUE;
  }

  static gboolean decidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                               gpointer data) {
    auto* page = static_cast<EmbeddedWebPage*>(data);
    auto keep = page->owner->weak_from_this().lock();
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
      auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
      if (!webkit_response_policy_decision_is_mime_type_supported(response)) {
        logLine("web page: refused a download");
        webkit_policy_decision_ignore(decision);
      } else {
        webkit_policy_decision_use(decision);
      }
      return TRUE;
    }
    auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(navigation);
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const std::string url = uri ? uri : "";
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
      // No second window: a tapped link that wants one opens here instead.
      webkit_policy_decision_ignore(decision);
      page->follow(url, webkit_navigation_action_is_user_gesture(action));
      return TRUE;
    }
    const bool redirect = webkit_navigation_action_is_redirect(action);
    const bool use = page->decideNavigation(url, webkit_navigation_action_get_navigation_type(action),
                                            webkit_navigation_action_is_user_gesture(action), redirect);
    if (use) {
      webkit_policy_decision_use(decision);
    } else {
      webkit_policy_decision_ignore(decision);
      if (redirect) page->failRefusedRedirect(url);
    }
    return TRUE;
  }

  static void mouseTarget(WebKitWebView*, WebKitHitTestResult* hit, guint, gpointer data) {
    auto* page = static_cast<EmbeddedWebPage*>(data);
    page->editableTarget = webkit_hit_test_result_context_is_editable(hit);
    page->targetKnown = true;
    if (page->tapPending) {
      auto keep = page->owner->weak_from_this().lock();
      page->settleTapFocus();
    }
  }

  // Scripts get no second window.
  static GtkWidget* create(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

  static gboolean damaged(GtkWidget*, GdkEvent*, gpointer data) {
    static_cast<EmbeddedWebPage*>(data)->scheduleCopy();
    return FALSE;
  }

  static gboolean timedOut(gpointer data) {
    auto* page = static_cast<EmbeddedWebPage*>(data);
    page->timeoutSource = 0;
    if (page->timedLoadRunning() && !(page->failed && page->loading)) {
      auto keep = page->owner->weak_from_this().lock();
      page->failed = true;
      page->timerAwaitsStart = false;
      page->ownLoadPending = false;
      webkit_web_view_stop_loading(WEBKIT_WEB_VIEW(page->web));
      owner(data).tellFailed("The request timed out.");
    }
    return G_SOURCE_REMOVE;
  }

  static gboolean copyNow(gpointer data) {
    auto* page = static_cast<EmbeddedWebPage*>(data);
    page->copySource = 0;
    page->copyPixels();
    if (page->copyEndsDrawing && !page->loading) page->setDrawing(false);
    return G_SOURCE_REMOVE;
  }

  // The page drew a frame after its load (or cannot say): the window's next
  // paint, which a damage copies, has it.
  static void frameDrawn(GObject* web, GAsyncResult* result, gpointer data) {
    GError* error = nullptr;
    if (JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(web), result, &error))
      g_object_unref(value);
    const bool cancelled = error && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
    if (error) g_error_free(error);
    if (cancelled) return;  // the page went, or waits for a newer frame
    auto* page = static_cast<EmbeddedWebPage*>(data);
    page->copyEndsDrawing = true;
    // A copy still to come may hold a paint from before: the next one counts.
    if (page->copySource) g_source_remove(page->copySource);
    page->copySource = 0;
    gtk_widget_queue_draw(page->window);
  }
};

namespace {

// The screen's pixels per point, within what a page is sensibly drawn at.
double embeddedScreenScale() {
  constexpr double kMaxScale = 4;
  UiHost* host = UiHost::current();
  const double scale = host ? host->profile().scale : 1;
  return std::isfinite(scale) ? std::clamp(scale, 1.0, kMaxScale) : 1;
}

}  // namespace

EmbeddedWebPage::EmbeddedWebPage(EmbeddedWebView& view) : owner(&view), scale(embeddedScreenScale()) {
  window = gtk_offscreen_window_new();
  g_object_ref_sink(window);
  web = webkit_web_view_new_with_context(embeddedWebContext());
  WebKitSettings* settings = webkit_web_view_get_settings(WEBKIT_WEB_VIEW(web));
  // Software drawing: the offscreen toplevel is read back from its surface.
  webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  webkit_settings_set_allow_file_access_from_file_urls(settings, FALSE);
  webkit_settings_set_allow_universal_access_from_file_urls(settings, FALSE);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  // The page lays out at the view's size in points and draws at the screen's scale.
  webkit_web_view_set_zoom_level(WEBKIT_WEB_VIEW(web), scale);
  gtk_container_add(GTK_CONTAINER(window), web);
  g_signal_connect(web, "load-changed", G_CALLBACK(EmbeddedWebSignals::loadChanged), this);
  g_signal_connect(web, "load-failed", G_CALLBACK(EmbeddedWebSignals::loadFailed), this);
  g_signal_connect(web, "load-failed-with-tls-errors", G_CALLBACK(EmbeddedWebSignals::tlsFailed), this);
  g_signal_connect(web, "decide-policy", G_CALLBACK(EmbeddedWebSignals::decidePolicy), this);
  g_signal_connect(web, "mouse-target-changed", G_CALLBACK(EmbeddedWebSignals::mouseTarget), this);
  g_signal_connect(web, "create", G_CALLBACK(EmbeddedWebSignals::create), this);
  g_signal_connect(web, "web-process-terminated", G_CALLBACK(EmbeddedWebSignals::processEnded), this);
  g_signal_connect(window, "damage-event", G_CALLBACK(EmbeddedWebSignals::damaged), this);
  resize(view.bounds().size);
  gtk_widget_show_all(window);
}

EmbeddedWebPage::~EmbeddedWebPage() {
  setDrawing(false);
  if (frameWait) {
    g_cancellable_cancel(frameWait);
    g_object_unref(frameWait);
  }
  stopTimer();
  if (copySource) g_source_remove(copySource);
  g_signal_handlers_disconnect_by_data(web, this);
  g_signal_handlers_disconnect_by_data(window, this);
  gtk_widget_destroy(window);
  g_object_unref(window);
}

void EmbeddedWebPage::resize(Size points) {
  // Sizes past any screen are cut to one.
  constexpr double kMaxPixels = 16384;
  const int width = static_cast<int>(std::lround(std::clamp(points.width * scale, 1.0, kMaxPixels)));
  const int height = static_cast<int>(std::lround(std::clamp(points.height * scale, 1.0, kMaxPixels)));
  gtk_widget_set_size_request(web, width, height);
  gtk_window_resize(GTK_WINDOW(window), width, height);
}

void EmbeddedWebPage::stopTimer() {
  timerAwaitsStart = false;
  if (timeoutSource) g_source_remove(timeoutSource);
  timeoutSource = 0;
}

void EmbeddedWebPage::loadEnded() {
  if (!timerAwaitsStart && loadsStarted == timedLoad) stopTimer();
}

void EmbeddedWebPage::setDrawing(bool on) {
  if (on == drawing) return;
  drawing = on;
  s_embeddedPagesDrawing += on ? 1 : -1;
}

void EmbeddedWebPage::awaitFirstFrame() {
  // A second animation frame begins once the first was drawn, and the page's
  // process sends its drawing before the answer; a script world of our own,
  // out of the page's scripts' reach.
  static const char kTwoFrames[] =
      "return new Promise(done => requestAnimationFrame(() => requestAnimationFrame(() => done(true))));";
  if (frameWait) {
    g_cancellable_cancel(frameWait);
    g_object_unref(frameWait);
  }
  frameWait = g_cancellable_new();
  copyEndsDrawing = false;
  webkit_web_view_call_async_javascript_function(WEBKIT_WEB_VIEW(web), kTwoFrames, -1, nullptr, "tolvik", nullptr,
                                                 frameWait, EmbeddedWebSignals::frameDrawn, this);
}

void EmbeddedWebPage::endDrawingWithCopy() {
  copyEndsDrawing = true;
  scheduleCopy();
}

void EmbeddedWebPage::scheduleCopy() {
  // Damage comes in bursts while the page draws: one copy after them.
  if (!copySource) copySource = g_idle_add(EmbeddedWebSignals::copyNow, this);
}

void EmbeddedWebPage::copyPixels() {
  cairo_surface_t* surface = gtk_offscreen_window_get_surface(GTK_OFFSCREEN_WINDOW(window));
  if (!surface) return;
  const int width = gtk_widget_get_allocated_width(window), height = gtk_widget_get_allocated_height(window);
  if (width <= 0 || height <= 0) return;
  cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(copy);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(copy);
  auto pixels = std::make_shared<ImagePixels>();
  pixels->width = width;
  pixels->height = height;
  pixels->rgba.resize(static_cast<std::size_t>(width) * height * 4);
  const unsigned char* data = cairo_image_surface_get_data(copy);
  const int stride = cairo_image_surface_get_stride(copy);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    std::uint8_t* out = pixels->rgba.data() + static_cast<std::size_t>(y) * width * 4;
    for (int x = 0; x < width; ++x) {
      // Cairo's premultiplied ARGB in a native word.
      const std::uint32_t argb = row[x];
      out[4 * x] = static_cast<std::uint8_t>(argb >> 16);
      out[4 * x + 1] = static_cast<std::uint8_t>(argb >> 8);
      out[4 * x + 2] = static_cast<std::uint8_t>(argb);
      out[4 * x + 3] = static_cast<std::uint8_t>(argb >> 24);
    }
  }
  cairo_surface_destroy(copy);
  auto image = std::make_shared<Image>();
  image->name = "web page";
  image->size = owner->bounds().size;
  image->scale = owner->bounds().size.width > 0 ? width / owner->bounds().size.width : 1;
  image->pixels = std::move(pixels);
  owner->picture_->setImage(std::move(image));
}

bool EmbeddedWebPage::decideNavigation(const std::string& url, int type, bool userGesture, bool redirect) {
  const auto kind = embeddedNavigationType(static_cast<WebKitNavigationType>(type));
  if (ownLoadPending && !redirect && (url == ownLoadAsked || url == ownLoadShown)) {
    // Our own load: the delegate said yes before it started.
    ownLoadPending = false;
    return true;
  }
  UrlRequest request;
  request.url = url;
  // The player's tap (or Return) may ask once; a step back we were asked for too.
  const bool tapped = userGesture && !redirect && kind != WebNavigationType::kBackForward && takeTap();
  const bool ownBack = !tapped && ownBackPending && !redirect && kind == WebNavigationType::kBackForward;
  if (tapped || ownBack) {
    if (ownBack) ownBackPending = false;
    if (!owner->askShouldStart(request, kind)) return false;
    if (!embeddedWebScheme(url)) {
      logLine("web page: refused a page with scheme \"" + UrlOpener::schemeOf(url).substr(0, 32) + "\"");
      return false;
    }
    return true;
  }
  // Nobody tapped for it: a script moving the page, a form it submits, a frame,
  // a refresh, a redirect. It loads only where the page may go by itself, and
  // opens nothing.
  if (!redirect && embeddedBlankFrame(url)) return true;
  const bool allowed = owner->mayLoadUnasked && owner->mayLoadUnasked(url);
  return allowed && embeddedWebScheme(url);
}

void EmbeddedWebPage::follow(const std::string& url, bool userGesture) {
  if (!userGesture || !takeTap()) return;
  UrlRequest request;
  request.url = url;
  if (!owner->askShouldStart(request, WebNavigationType::kLinkClicked) || !embeddedWebScheme(url)) return;
  expectOwnLoad(url);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(web), url.c_str());
  const char* shown = webkit_web_view_get_uri(WEBKIT_WEB_VIEW(web));
  ownLoadShown = shown ? shown : "";
}

void EmbeddedWebPage::noteTap() { taps.push_back(std::chrono::steady_clock::now()); }

bool EmbeddedWebPage::takeTap() {
  // A tap that caused nothing is not kept for a later navigation.
  const auto oldest = std::chrono::steady_clock::now() - std::chrono::seconds(5);
  while (!taps.empty() && taps.front() < oldest) taps.pop_front();
  if (taps.empty()) return false;
  taps.pop_front();
  return true;
}

void EmbeddedWebPage::expectOwnLoad(const std::string& url) {
  ownLoadPending = true;
  ownLoadAsked = url;
  ownLoadShown.clear();
}

void EmbeddedWebPage::failRefusedRedirect(const std::string& url) {
  // Only a redirect of the page's own load: the engine shows its target as the
  // page's address before it asks; a frame's redirect leaves the page be.
  const char* shown = webkit_web_view_get_uri(WEBKIT_WEB_VIEW(web));
  if (failed || !(loading || timerAwaitsStart) || !shown || url != shown) return;
  auto keep = owner->weak_from_this().lock();
  failed = true;
  loading = false;
  timerAwaitsStart = false;
  ownLoadPending = false;
  stopTimer();
  endDrawingWithCopy();
  webkit_web_view_stop_loading(WEBKIT_WEB_VIEW(web));
  logLine("web page: refused a redirect off the page's hosts");
  owner->tellFailed("the page was sent where it may not go");
}

void EmbeddedWebPage::blurFocus() {
  // In a script world of our own, out of the page's scripts' reach; nothing waits for the answer.
  static const char kBlur[] = "if (document.activeElement) document.activeElement.blur();";
  webkit_web_view_evaluate_javascript(WEBKIT_WEB_VIEW(web), kBlur, -1, "tolvik", nullptr, nullptr, nullptr, nullptr);
}

bool EmbeddedWebView::available() {
  static const bool open = gtk_init_check(nullptr, nullptr);
  return open;
}

bool EmbeddedWebView::startEngine() {
  if (!available()) return false;
  // Any web context sets the display up, once for the process; an ephemeral
  // one leaves nothing on disk.
  static const bool started = [] {
    g_object_unref(webkit_web_context_new_ephemeral());
    return true;
  }();
  return started;
}

EmbeddedWebView::EmbeddedWebView(Rect frame) : WebView(frame) {
  picture_ = std::make_shared<ImageView>(Rect(0, 0, frame.size.width, frame.size.height));
  // Touches land on the web view itself.
  picture_->setUserInteractionEnabled(false);
  addSubview(picture_);
  page_ = std::make_unique<EmbeddedWebPage>(*this);
}

EmbeddedWebView::~EmbeddedWebView() = default;

void EmbeddedWebView::loadRequest(const UrlRequest& request) {
  if (!embeddedWebScheme(request.url)) {
    logLine("web page: refused a page with scheme \"" + UrlOpener::schemeOf(request.url).substr(0, 32) + "\"");
    tellFailed("unsupported URL");
    return;
  }
  auto keep = weak_from_this().lock();
  if (!askShouldStart(request, WebNavigationType::kOther)) return;
  WebKitURIRequest* uriRequest = webkit_uri_request_new(request.url.c_str());
  if (SoupMessageHeaders* headers = webkit_uri_request_get_http_headers(uriRequest)) {
    for (const auto& [name, value] : request.headers) soup_message_headers_replace(headers, name.c_str(), value.c_str());
  }
  page_->stopTimer();
  page_->expectOwnLoad(request.url);
  if (request.timeoutSeconds > 0) {
    page_->timerAwaitsStart = true;
    const double ms = std::min(request.timeoutSeconds * 1000.0, 24.0 * 3600 * 1000);
    page_->timeoutSource = g_timeout_add(static_cast<guint>(ms), EmbeddedWebSignals::timedOut, page_.get());
  }
  webkit_web_view_load_request(WEBKIT_WEB_VIEW(page_->web), uriRequest);
  g_object_unref(uriRequest);
  // Drawing from now: the load may start only after a few frames.
  page_->setDrawing(true);
  page_->copyEndsDrawing = false;
  // The engine's own spelling of the address, which its decision carries.
  const char* shown = webkit_web_view_get_uri(WEBKIT_WEB_VIEW(page_->web));
  page_->ownLoadShown = shown ? shown : "";
}

bool EmbeddedWebView::canGoBack() const { return webkit_web_view_can_go_back(WEBKIT_WEB_VIEW(page_->web)); }

void EmbeddedWebView::goBack() {
  if (!canGoBack()) return;
  page_->ownBackPending = true;
  webkit_web_view_go_back(WEBKIT_WEB_VIEW(page_->web));
}

std::string EmbeddedWebView::currentUrl() const {
  const char* uri = webkit_web_view_get_uri(WEBKIT_WEB_VIEW(page_->web));
  return uri ? uri : "";
}

bool EmbeddedWebView::isLoading() const { return page_->loading; }

int EmbeddedWebView::pagesDrawing() { return s_embeddedPagesDrawing; }

void EmbeddedWebView::boundsSizeChanged() {
  const Size size = bounds().size;
  picture_->setFrame(Rect(0, 0, size.width, size.height));
  page_->resize(size);
}

}  // namespace vx::kit
