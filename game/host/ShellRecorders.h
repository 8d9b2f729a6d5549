#pragma once
// Where the shell's system alerts and opened links go on this host: each is
// logged and kept, so tests and tools can see what the game showed.
#include <string>
#include <vector>

namespace tolvik {

struct ShownAlert {
  std::string title, message, button;
};

class ShellRecorders {
 public:
  static ShellRecorders& instance();
  void showAlert(const std::string& title, const std::string& message, const std::string& button);
  // Only http, https and mailto links are opened; false for anything else.
  bool openURL(const std::string& url);
  void clear();

  std::vector<ShownAlert> alerts;
  std::vector<std::string> urls;
};

}  // namespace tolvik
