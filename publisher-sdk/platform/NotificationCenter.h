#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vx {

// Names the SDK posts or listens for.
namespace notification {
constexpr const char* kSendQuickLogin = "SendQuickLogin";
constexpr const char* kDidBecomeActive = "DidBecomeActive";
constexpr const char* kKeyboardWillShow = "KeyboardWillShow";
constexpr const char* kKeyboardWillHide = "KeyboardWillHide";
}  // namespace notification

struct Notification {
  std::string name;
  std::map<std::string, std::string> payload;
};

// Observers by name, called synchronously on the main thread in the order they
// registered. An observer removed during a delivery is not called after its removal;
// one added during a delivery waits for the next post.
class NotificationCenter {
 public:
  using Token = std::uint64_t;
  using Observer = std::function<void(const Notification&)>;

  Token addObserver(const std::string& name, Observer observer);
  void removeObserver(Token token);
  void post(const std::string& name, std::map<std::string, std::string> payload = {});
  std::size_t observerCount(const std::string& name) const;

 private:
  struct Entry {
    Token token;
    std::string name;
    Observer observer;
  };
  const Entry* find(Token token) const;

  Token nextToken_ = 1;
  std::vector<Entry> entries_;
};

}  // namespace vx
