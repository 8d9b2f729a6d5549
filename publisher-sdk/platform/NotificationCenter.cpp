/*
 * Delivers named notifications to observers kept in one vector in registration order. A post notes
 * the matching tokens first and looks each one up again just before its call, so observers may add
 * or remove others while it runs. There is no lock, so the calls must not overlap between threads.
 */
#include "publisher-sdk/platform/NotificationCenter.h"

#include <algorithm>
#include <utility>

namespace vx {

NotificationCenter::Token NotificationCenter::addObserver(const std::string& name, Observer observer) {
  Token token = nextToken_++;
  entries_.push_back(Entry{token, name, std::move(observer)});
  return token;
}

void NotificationCenter::removeObserver(Token token) {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [token](const Entry& e) { return e.token == token; }),
                 entries_.end());
}

const NotificationCenter::Entry* NotificationCenter::find(Token token) const {
  for (const Entry& e : entries_) {
    if (e.token == token) return &e;
  }
  return nullptr;
}

void NotificationCenter::post(const std::string& name, std::map<std::string, std::string> payload) {
  Notification note{name, std::move(payload)};
  // Tokens rather than pointers, because an observer that adds or removes entries can move the
  // vector's contents.
  std::vector<Token> targets;
  for (const Entry& e : entries_) {
    if (e.name == name) targets.push_back(e.token);
  }
  for (Token token : targets) {
    const Entry* entry = find(token);
    if (!entry) continue;  // removed by an earlier observer of this delivery
    Observer observer = entry->observer;  // the call may remove it
    observer(note);
  }
}

std::size_t NotificationCenter::observerCount(const std::string& name) const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; }));
}

}  // namespace vx
