#pragma once

#include <string>
#include <vector>

namespace vx::kit {

// Hands URLs to programs outside the game. Only http, https and the schemes
// configured as installed are passed on, without control characters or blanks,
// and no mail link that attaches files; anything else is refused.
class UrlOpener {
 public:
  explicit UrlOpener(std::vector<std::string> installedSchemes = {});
  virtual ~UrlOpener() = default;

  bool canOpen(const std::string& url) const;
  // False (and nothing opened) when the URL may not be opened.
  bool open(const std::string& url);

  // The scheme in lower case, or empty when the URL has none.
  static std::string schemeOf(const std::string& url);

 protected:
  virtual bool launch(const std::string& url) = 0;

 private:
  std::vector<std::string> schemes_;
};

// The desktop's handler: the engine host's desktop opener (xdg-open with the URL
// as its one argument, no shell, never waited for, one launch per press of the
// player's).
class HostUrlOpener : public UrlOpener {
 public:
  using UrlOpener::UrlOpener;
  // The argument vector a launch would use (empty when refused).
  std::vector<std::string> argumentsFor(const std::string& url) const;

 protected:
  bool launch(const std::string& url) override;
};

// Keeps what would have been opened (tests and headless runs).
class RecordingUrlOpener : public UrlOpener {
 public:
  using UrlOpener::UrlOpener;
  const std::vector<std::string>& opened() const { return opened_; }

 protected:
  bool launch(const std::string& url) override {
    opened_.push_back(url);
    return true;
  }

 private:
  std::vector<std::string> opened_;
};

// The text pasteboard. This one keeps the text in memory; the application
// installs one over the desktop's clipboard (UiHost::setPasteboard).
class Pasteboard {
 public:
  virtual ~Pasteboard() = default;
  virtual std::string string() const { return text_; }
  virtual void setString(const std::string& text) { text_ = text; }
  bool hasString() const { return !string().empty(); }

 private:
  std::string text_;
};

}  // namespace vx::kit
