/*
 * Mirrors the keychain's items in memory and carries changes to the Secret Service from one worker
 * thread. Callers touch only the maps and flags under mutex_: write() updates items_ and waiting_,
 * sets attempt_ and wakes the worker through changed_. The worker loops in run(), connecting until
 * the items are read and then flushing waiting_. Each asynchronous libsecret or D-Bus call is made
 * into a blocking step by SecretLinkCall, which turns the worker's own GLib context until the
 * answer or a cancellation arrives. The mutex is not held during those steps, so callers are not
 * held up by the service.
 */
#include "publisher-sdk/platform/SecretServiceLink.h"

#include <libsecret/secret.h>

#include <algorithm>
#include <utility>

#include "publisher-sdk/platform/Log.h"

namespace vx {
namespace {

const SecretSchema* secretLinkSchema() {
  // Static because asynchronous calls are handed a pointer to it. With SECRET_SCHEMA_NONE the
  // schema's name takes part in matching too, so items of other schemas that also have a `service`
  // attribute are not found.
  static const SecretSchema schema = {"com.tolvik.PublisherSdk.Keychain",
                                      SECRET_SCHEMA_NONE,
                                      {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &schema;
}

GHashTable* secretLinkAttributes(const std::string& service) {
  // The caller owns the table and must unref it.
  return secret_attributes_build(secretLinkSchema(), "service", service.c_str(), nullptr);
}

std::string secretLinkTakeError(GError* error) {
  // Consumes the error: the text is copied before the free, and the caller must not free it again.
  // A null error gives "unknown error".
  std::string text = error && error->message ? error->message : "unknown error";
  if (error) g_error_free(error);
  return text;
}

// The end of one asynchronous call, caught for the worker that waits on it.
struct SecretLinkAwait {
  GAsyncResult* result = nullptr;
};

void secretLinkReady(GObject*, GAsyncResult* result, gpointer data) {
  // GLib lends the result only for the length of the callback, so a reference is taken here and
  // released by ~SecretLinkCall.
  static_cast<SecretLinkAwait*>(data)->result = G_ASYNC_RESULT(g_object_ref(result));
}

gboolean secretLinkTimeUp(gpointer data) {
  // Cancelling does not end the wait by itself. The call then completes with a cancelled error,
  // and that callback is what lets SecretLinkCall::finish() return.
  g_cancellable_cancel(G_CANCELLABLE(data));
  return G_SOURCE_REMOVE;
}

}  // namespace

// The worker's side: its own main context (the service's proxies and every
// answer live there), the service once connected, and the call under way.
struct SecretServiceLink::Worker {
  GMainContext* context = g_main_context_new();
  SecretService* service = nullptr;
  GCancellable* current = nullptr;  // guarded by the link's mutex
  // Keeps repeated attempts from repeating the log line; cleared once the collection is found
  // unlocked again.
  bool toldLocked = false;
  // Never cleared, so the worker logs a refusal once in its life.
  bool toldRefused = false;

  ~Worker() {
    if (service) g_object_unref(service);
    // Let the proxies' last sources go before the context does.
    while (g_main_context_iteration(context, FALSE)) {
    }
    g_main_context_unref(context);
  }
};

SecretServiceLink::SecretServiceLink() : worker_(std::make_unique<Worker>()) {
  // Started in the body, when the members already exist, because run() uses them at once.
  thread_ = std::thread([this] { run(); });
}

SecretServiceLink::~SecretServiceLink() { finish(); }

std::size_t SecretServiceLink::finish() {
  // After the first call the thread is no longer joinable, so a later one, such as the
  // destructor's, only counts what still waits.
  if (thread_.joinable()) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!waiting_.empty() && !busy_) attempt_ = true;
    changed_.notify_all();
    // One more bounded attempt for what waits; the worker's own bound ends it.
    changed_.wait_for(lock, kBound + std::chrono::milliseconds(500), [this] { return !busy_ && !attempt_; });
    // Set under the same mutex that begin() takes. A call already registered is cancelled on the
    // next line, and one registered later sees the flag and cancels itself, so the join does not
    // wait for a full bound.
    stopping_ = true;
    if (worker_->current) g_cancellable_cancel(worker_->current);
    changed_.notify_all();
    lock.unlock();
    thread_.join();
  }
  std::lock_guard<std::mutex> lock(mutex_);
  // Counts names, not changes: several writes to one name share one entry.
  return waiting_.size();
}

SecretServiceLink::Reach SecretServiceLink::waitForFirstAnswer(std::string* why) {
  std::unique_lock<std::mutex> lock(mutex_);
  // Waits at most 2000 + 500 ms; the margin lets an attempt that used its whole bound still report
  // its own outcome. The wake comes when the worker returns to the top of its loop.
  changed_.wait_for(lock, kBound + std::chrono::milliseconds(500), [this] { return firstDone_; });
  if (!firstDone_) {
    // Provisional: the attempt goes on, and settle() replaces this when it ends.
    reach_ = Reach::Silent;
    why_ = "the Secret Service did not answer";
  }
  if (why) *why = why_;
  return reach_;
}

SecretServiceLink::Reach SecretServiceLink::reach() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return reach_;
}

SecretServiceLink::Item SecretServiceLink::item(const std::string& service) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto found = items_.find(service);
  if (found != items_.end()) return Item{true, found->second};
  // A name not in the map is a known absence only once the items were read; before that the answer
  // is "not known". A removal made in this run is found above, as known with no value.
  return Item{itemsRead_, std::nullopt};
}

void SecretServiceLink::write(const std::string& service, std::optional<std::string> value) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Copied here and moved on the next line; the other way round this map would get an emptied
  // value.
  items_[service] = value;
  waiting_[service] = std::move(value);
  // If the worker is busy the flag stays set, and another round follows the current one.
  attempt_ = true;
  changed_.notify_all();
}

void SecretServiceLink::retry() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (busy_ || attempt_) return;
  if (itemsRead_ && waiting_.empty()) return;
  attempt_ = true;
  changed_.notify_all();
}

std::vector<std::string> SecretServiceLink::takeStored() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> stored;
  stored.swap(stored_);
  return stored;
}

std::size_t SecretServiceLink::waitingWrites() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return waiting_.size();
}

namespace {

// One step of an attempt: a call to the service that ends by itself, or is
// cancelled when the attempt's time is up. False when it was cancelled.
class SecretLinkCall {
 public:
  SecretLinkCall(GMainContext* context, std::chrono::steady_clock::time_point deadline)
      : context_(context), cancellable_(g_cancellable_new()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // The time left is clamped at 0, since a negative count would turn into a huge unsigned one. A
    // deadline 1300 ms away gives 1300; one already passed cancels as soon as the context turns.
    timer_ = g_timeout_source_new(static_cast<guint>(std::max<long long>(left.count(), 0)));
    g_source_set_callback(timer_, secretLinkTimeUp, cancellable_, nullptr);
    g_source_attach(timer_, context_);
  }
  ~SecretLinkCall() {
    // Destroying a source that already fired is harmless, so both endings of the call share this
    // path.
    g_source_destroy(timer_);
    g_source_unref(timer_);
    if (await_.result) g_object_unref(await_.result);
    g_object_unref(cancellable_);
  }
  GCancellable* cancellable() const { return cancellable_; }
  // Points into this object, so finish() must be reached before the object goes; otherwise the
  // callback would write into a dead one.
  gpointer data() { return &await_; }
  // Runs the worker's context until the call ended.
  GAsyncResult* finish() {
    while (!await_.result) g_main_context_iteration(context_, TRUE);
    return await_.result;
  }
  bool timedOut(const GError* error) const {
    // A cancellation from the link's own shutdown counts here as well. A null error matches none
    // of these.
    return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED) ||
           g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT) ||
           g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NO_REPLY);
  }

 private:
  GMainContext* context_;
  GCancellable* cancellable_;
  GSource* timer_ = nullptr;
  SecretLinkAwait await_;
};

}  // namespace

void SecretServiceLink::run() {
  Worker& w = *worker_;
  // Must come before the first call: GLib delivers asynchronous answers to the context that was
  // the thread's default when the call began.
  g_main_context_push_thread_default(w.context);
  using Clock = std::chrono::steady_clock;

  // Each step registers its call so the keychain's end can cancel it.
  auto begin = [&](SecretLinkCall& call) {
    std::lock_guard<std::mutex> lock(mutex_);
    w.current = call.cancellable();
    if (stopping_) g_cancellable_cancel(w.current);
  };
  auto end = [&] {
    std::lock_guard<std::mutex> lock(mutex_);
    // Cleared while the call still holds its cancellable, so the link's finish() cannot cancel one
    // that was released.
    w.current = nullptr;
  };
  auto settle = [&](Reach reach, std::string why) {
    std::lock_guard<std::mutex> lock(mutex_);
    reach_ = reach;
    why_ = std::move(why);
    // Set for failures too: it means the first attempt ended, not that it succeeded.
    firstDone_ = true;
  };

  // Whether the default collection is unlocked, asked of the service directly
  // (a locked one would raise a prompt on a write).
  auto unlocked = [&](Clock::time_point deadline, std::string* why, bool* silent) {
    SecretLinkCall call(w.context, deadline);
    begin(call);
    // The -1 leaves D-Bus its default timeout, and the call's own timer cuts that short.
    // NO_AUTO_START keeps the question from launching a service that is not running.
    g_dbus_connection_call(g_dbus_proxy_get_connection(G_DBUS_PROXY(w.service)), "org.freedesktop.secrets",
                           "/org/freedesktop/secrets/aliases/default", "org.freedesktop.DBus.Properties", "Get",
                           g_variant_new("(ss)", "org.freedesktop.Secret.Collection", "Locked"),
                           G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NO_AUTO_START, -1, call.cancellable(),
                           secretLinkReady, call.data());
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_finish(g_dbus_proxy_get_connection(G_DBUS_PROXY(w.service)),
                                                    call.finish(), &error);
    end();
    if (!reply) {
      *silent = call.timedOut(error);
      *why = *silent ? "the Secret Service did not answer" : "no default collection: " + secretLinkTakeError(error);
      // Only the other branch passes the error to secretLinkTakeError(), so here it has to be
      // cleared.
      if (*silent) g_clear_error(&error);
      return false;
    }
    GVariant* value = nullptr;
    g_variant_get(reply, "(v)", &value);
    // An answer that is not a boolean counts as locked, so no write follows it.
    const bool locked = !g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN) || g_variant_get_boolean(value);
    g_variant_unref(value);
    g_variant_unref(reply);
    *silent = false;
    *why = locked ? "the default collection is locked" : "";
    return !locked;
  };

  // Connects and reads every item of the keychain's.
  auto connect = [&] {
    // One deadline covers opening, the lock check and the search: if opening takes 1500 ms, the
    // other two share the remaining 500.
    const Clock::time_point deadline = Clock::now() + kBound;
    // A service opened by an earlier attempt is kept, so a retry starts at the lock check.
    if (!w.service) {
      SecretLinkCall call(w.context, deadline);
      begin(call);
      secret_service_open(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, call.cancellable(),
                          secretLinkReady, call.data());
      GError* error = nullptr;
      w.service = secret_service_open_finish(call.finish(), &error);
      end();
      if (!w.service) {
        const bool silent = call.timedOut(error);
        settle(silent ? Reach::Silent : Reach::Absent,
               silent ? "the Secret Service did not answer" : "no Secret Service: " + secretLinkTakeError(error));
        if (silent) g_clear_error(&error);
        return false;
      }
    }
    std::string why;
    bool silent = false;
    if (!unlocked(deadline, &why, &silent)) {
      settle(silent ? Reach::Silent : Reach::Locked, why);
      return false;
    }
    SecretLinkCall call(w.context, deadline);
    begin(call);
    // An empty attribute table asks for the schema's items whatever their `service` is.
    GHashTable* all = g_hash_table_new(g_str_hash, g_str_equal);
    // Without SECRET_SEARCH_UNLOCK: items of a locked collection come back locked, never with a prompt.
    secret_service_search(w.service, secretLinkSchema(), all,
                          SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_LOAD_SECRETS), call.cancellable(),
                          secretLinkReady, call.data());
    g_hash_table_unref(all);
    GError* error = nullptr;
    GList* found = secret_service_search_finish(w.service, call.finish(), &error);
    end();
    if (error) {
      const bool late = call.timedOut(error);
      settle(late ? Reach::Silent : Reach::Locked, late ? "the Secret Service did not answer"
                                                        : "the Secret Service did not answer: " + secretLinkTakeError(error));
      if (late) g_clear_error(&error);
      return false;
    }
    std::map<std::string, std::optional<std::string>> read;
    for (GList* it = found; it; it = it->next) {
      auto* item = static_cast<SecretItem*>(it->data);
      if (secret_item_get_locked(item)) continue;
      GHashTable* attributes = secret_item_get_attributes(item);
      const char* name = attributes ? static_cast<const char*>(g_hash_table_lookup(attributes, "service")) : nullptr;
      SecretValue* value = secret_item_get_secret(item);
      // When two items carry the same name, the first one found is kept.
      if (name && value && read.count(name) == 0) {
        gsize length = 0;
        const gchar* bytes = secret_value_get(value, &length);
        // Built from the length, so zero bytes inside the secret survive.
        read[name] = std::string(bytes, length);
      }
      if (value) secret_value_unref(value);
      if (attributes) g_hash_table_unref(attributes);
    }
    g_list_free_full(found, g_object_unref);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // What this run wrote meanwhile is newer than the service's copy.
      for (auto& [name, value] : read) items_.emplace(name, std::move(value));
      // Set in the same lock as the merge, so item() cannot report an item as absent before the
      // read values are in place.
      itemsRead_ = true;
    }
    // Called after the block above because settle() locks the same mutex, which is not recursive.
    settle(Reach::Ready, "");
    return true;
  };

  // Writes what waits, oldest first, until one is not taken.
  auto flush = [&] {
    // This deadline serves only the lock check.
    const Clock::time_point deadline = Clock::now() + kBound;
    std::string why;
    bool silent = false;
    if (!unlocked(deadline, &why, &silent)) {
      if (!w.toldLocked) logLine("keychain: " + why + "; changes wait in memory until it answers unlocked");
      w.toldLocked = true;
      return;
    }
    w.toldLocked = false;
    for (;;) {
      std::string name;
      std::optional<std::string> value;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        // Name and value are copied out because the lock is released during the call and a caller
        // may change the entry meanwhile.
        if (waiting_.empty() || stopping_) return;
        name = waiting_.begin()->first;
        value = waiting_.begin()->second;
      }
      // Each write has the bound of its own.
      SecretLinkCall call(w.context, Clock::now() + kBound);
      begin(call);
      GHashTable* attributes = secretLinkAttributes(name);
      GError* error = nullptr;
      gboolean taken = FALSE;
      if (value) {
        SecretValue* secret = secret_value_new(value->data(), static_cast<gssize>(value->size()), "text/plain");
        const std::string label = "Tolvik publisher SDK: " + name;
        secret_service_store(w.service, secretLinkSchema(), attributes, SECRET_COLLECTION_DEFAULT, label.c_str(),
                             secret, call.cancellable(), secretLinkReady, call.data());
        taken = secret_service_store_finish(w.service, call.finish(), &error);
        secret_value_unref(secret);
      } else {
        secret_service_clear(w.service, secretLinkSchema(), attributes, call.cancellable(), secretLinkReady,
                             call.data());
        // Clearing an item that does not exist returns false without an error, and that counts as
        // done.
        taken = secret_service_clear_finish(w.service, call.finish(), &error) || !error;
      }
      g_hash_table_unref(attributes);
      end();
      if (!taken) {
        const bool late = call.timedOut(error);
        if (late) {
          logLine("keychain: the Secret Service did not take " + name + " within " + std::to_string(kBound.count()) +
                  " ms; it waits in memory for the next try");
          g_clear_error(&error);
        } else {
          const std::string reason = secretLinkTakeError(error);
          if (!w.toldRefused) logLine("keychain: the Secret Service did not keep " + name + ": " + reason);
          w.toldRefused = true;
        }
        // The entry stays in waiting_, so a later write() or retry() brings it up again.
        return;
      }
      std::lock_guard<std::mutex> lock(mutex_);
      // If "1" was being stored while the caller wrote "2", the entry no longer equals the value
      // sent; it stays, and the next turn of the loop stores "2".
      auto still = waiting_.find(name);
      // A newer change made meanwhile waits for its own write.
      if (still != waiting_.end() && still->second == value) waiting_.erase(still);
      if (value) stored_.push_back(name);
    }
  };

  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // Reaching this point marks the end of an attempt; the notify wakes those waiting in
      // finish() and waitForFirstAnswer().
      busy_ = false;
      changed_.notify_all();
      // attempt_ starts out true, so the first round begins without anyone asking.
      changed_.wait(lock, [this] { return attempt_ || stopping_; });
      if (stopping_) break;
      // Cleared before the work rather than after it, so a write arriving during the attempt is
      // not forgotten.
      attempt_ = false;
      busy_ = true;
    }
    bool ready = false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // flush() leaves reach_ alone, so after a write that was not taken the next attempt goes
      // straight to flushing.
      ready = itemsRead_ && reach_ == Reach::Ready;
    }
    if (!ready) ready = connect();
    if (ready) flush();
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    busy_ = false;
  }
  // Has to happen on the thread that pushed the context, and before ~Worker releases it.
  g_main_context_pop_thread_default(w.context);
}

}  // namespace vx
