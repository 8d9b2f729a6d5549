#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "support/PublisherFakeServer.h"

namespace vx::test {

// The comment board's and the guides' routes of the publisher's server on the
// fake: comments and their replies with likes counted once per user, and the
// game's guides, page by page. Every route wants the bearer token.
class FakeCommentServer {
 public:
  struct Comment {
    int id = 0;
    std::string author, content;
    int level = 0, goldcoin = 0;
    std::string vippic, paypic;
    int pid = 0;  // the comment replied to; 0 for a comment of the board
    std::set<std::string> likedBy;
    int baseLikes = 0;
  };

  FakeCommentServer(PublisherFakeServer& fake, const std::string& token);

  // A comment (pid 0) or a reply; ids grow in the order added (newest last).
  int addComment(Comment comment);
  void addGuides(int count, int perPage);
  void setCommentsPerPage(int perPage);
  // What the server holds now, for checks.
  std::vector<Comment> comments() const;

 private:
  struct State {
    mutable std::mutex mutex;
    std::vector<Comment> comments;
    int nextId = 1;
    int perPage = 10;
    int guides = 0, guidesPerPage = 10;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace vx::test
