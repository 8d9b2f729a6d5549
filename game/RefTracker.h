#pragma once
// Descriptions of live objects by kind, and the HTML difference between two looks
// that the debug web page shows.
#include <set>
#include <string>

class RefTracker {
 public:
  static RefTracker* getInstance();

  // Appends the header, then for kind 1 or 2: the first call of a pair records a
  // snapshot, the second appends the descriptions the snapshot lacked. Other kinds
  // append a refusal line.
  void renderDiffHtml(int kind, std::string& html);

  std::set<std::string> kind1;
  std::set<std::string> kind2;

 private:
  RefTracker() = default;
  std::set<std::string> snapshot_;
  int lastKind_ = 0;
};
