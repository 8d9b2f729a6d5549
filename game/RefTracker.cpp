/*
 * Appends to a page the descriptions that one of two public sets gained between two calls, using a
 * single remembered snapshot that both kinds share.
 */
#include "RefTracker.h"

RefTracker* RefTracker::getInstance() {
  // Lives for the whole process; the debug page may ask at any time.
  static RefTracker* tracker = new RefTracker();
  return tracker;
}

void RefTracker::renderDiffHtml(int kind, std::string& html) {
  // The snapshot belongs to one kind, so asking for kind 2 after kind 1 drops it and starts a new
  // pair.
  if (kind != lastKind_) {
    lastKind_ = kind;
    snapshot_.clear();
  }
  html += "<br/> begin ... <br/>";
  if (kind != 1 && kind != 2) {
    html += "<br/> Oh no <br/>";
    return;
  }
  const std::set<std::string>& current = kind == 1 ? kind1 : kind2;
  if (snapshot_.empty()) {
    snapshot_ = current;
    return;
  }
  for (const std::string& description : current) {
    if (snapshot_.count(description) == 0) html += "<br/>" + description;
  }
  snapshot_.clear();
}
