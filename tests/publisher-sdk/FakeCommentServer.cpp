/*
 * Answers comment-board and guide requests from one in-memory state. The constructor registers
 * handlers that each hold a shared pointer to that state, so they stay usable even if the
 * FakeCommentServer object goes away first. Handlers and public methods take the same mutex, so a
 * test can add comments or change page sizes between requests and the next reply reflects it.
 * Likes and comments posted through the routes land in the list that comments() copies out.
 */
#include "FakeCommentServer.h"

#include <algorithm>

namespace vx::test {
namespace {

JsonValue fakeCommentStatus(int a, const std::string& b) {
  JsonValue reply = JsonValue::object();
  reply.set("a", a);
  reply.set("b", b);
  return reply;
}

// Builds the row as `user` would see it: "isgood" depends on whether that name is in likedBy, the
// rest on the comment alone. The day in "createtime" comes from the id and wraps, so id 27 gives
// day 28 and id 28 gives day 1; it can't be used to check the order of a page.
JsonValue fakeCommentRecord(const FakeCommentServer::Comment& c, const std::string& user) {
  JsonValue row = JsonValue::object();
  row.set("id", c.id);
  row.set("full_name", c.author);
  row.set("content", c.content);
  row.set("createtime", "2026-12-" + std::to_string(c.id % 28 + 1));
  row.set("avatar", "http://127.0.0.1/a" + std::to_string(c.id) + ".png");
  // Seeded likes and likes made through the route add up: baseLikes 5 with two names in likedBy
  // shows 7.
  row.set("good", c.baseLikes + static_cast<int>(c.likedBy.size()));
  row.set("isgood", c.likedBy.count(user) ? 1 : 0);
  row.set("level", c.level);
  row.set("goldcoin", c.goldcoin);
  row.set("vippic", c.vippic);
  // "paypic" stays an object even without a picture; then it just lacks "pic".
  JsonValue pay = JsonValue::object();
  if (!c.paypic.empty()) pay.set("pic", c.paypic);
  row.set("paypic", pay);
  return row;
}

// Page `page` (from 1) of `rows`, inside "c" with the status fields.
JsonValue fakeCommentPage(const std::vector<JsonValue>& rows, int perPage, int page) {
  // Keeps the division for "total_page" below from dividing by zero.
  perPage = perPage > 0 ? perPage : 1;
  const int count = static_cast<int>(rows.size());
  JsonValue lists = JsonValue::array();
  // With 25 rows and 10 per page, page 3 covers indexes 20 to 24. A page past the end gives an
  // empty list, and the `page > 0` test stops page 0 or below from indexing before the first row.
  for (int i = (page - 1) * perPage; page > 0 && i < count && i < page * perPage; ++i)
    lists.push(rows[static_cast<std::size_t>(i)]);
  JsonValue c = JsonValue::object();
  c.set("lists", lists);
  c.set("now_page", page);
  // Rounds up, so 25 rows at 10 per page make (25 + 9) / 10 = 3 pages; an empty list still counts
  // as one page.
  c.set("total_page", count == 0 ? 1 : (count + perPage - 1) / perPage);
  JsonValue reply = fakeCommentStatus(1, "ok");
  reply.set("c", c);
  return reply;
}

}  // namespace

FakeCommentServer::FakeCommentServer(PublisherFakeServer& fake, const std::string& token) {
  // A local copy for the lambdas to capture by value; capturing `this` instead would tie the
  // routes to the object's lifetime.
  std::shared_ptr<State> state = state_;
  for (const char* path : {"Sdkcomments/get", "Sdkcomments/good", "Sdkcomments/commit", "Sdkcomments/listscomments",
                           "Sdkdetail/gonglue"})
    fake.requireBearer(path, token);

  // "px" 1 by likes (most first), 0 by time (newest first).
  fake.route("Sdkcomments/get", [state](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    // Pointers into state->comments hold only while the lock does, since a commit may reallocate
    // the vector.
    std::vector<const Comment*> board;
    for (const Comment& c : state->comments)
      if (c.pid == 0) board.push_back(&c);
    const bool byLikes = fakeWholeNumber(r.paramText("px")) == 1;
    // Being stable, the sort leaves comments with equal likes in the order they were added. Time
    // order goes by id, which grows with each comment.
    std::stable_sort(board.begin(), board.end(), [byLikes](const Comment* a, const Comment* b) {
      if (byLikes) return a->baseLikes + a->likedBy.size() > b->baseLikes + b->likedBy.size();
      return a->id > b->id;
    });
    std::vector<JsonValue> rows;
    const std::string user = r.paramText("username");
    for (const Comment* c : board) rows.push_back(fakeCommentRecord(*c, user));
    return FakeReply::plainJson(fakeCommentPage(rows, state->perPage, fakeWholeNumber(r.paramText("pagecode"))));
  });

  fake.route("Sdkcomments/listscomments", [state](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    const int pid = fakeWholeNumber(r.paramText("comments_id"));
    std::vector<JsonValue> rows;
    const std::string user = r.paramText("username");
    // Replies keep the order they were added. The pid test matters because board comments carry
    // pid 0 and would otherwise be listed as replies to comment 0.
    for (const Comment& c : state->comments)
      if (pid != 0 && c.pid == pid) rows.push_back(fakeCommentRecord(c, user));
    return FakeReply::plainJson(fakeCommentPage(rows, state->perPage, fakeWholeNumber(r.paramText("pagecode"))));
  });

  fake.route("Sdkcomments/good", [state](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    const int id = fakeWholeNumber(r.paramText("comments_id"));
    const std::string user = r.paramText("username");
    for (Comment& c : state->comments) {
      if (c.id != id) continue;
      // insert() reports false for a name already present, so a second like changes nothing and
      // gets the same refusal as a request without a user name.
      if (user.empty() || !c.likedBy.insert(user).second) return FakeReply::plainJson(fakeCommentStatus(0, "已点赞"));
      return FakeReply::plainJson(fakeCommentStatus(1, "点赞成功"));
    }
    return FakeReply::plainJson(fakeCommentStatus(0, "评论不存在"));
  });

  fake.route("Sdkcomments/commit", [state](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    const std::string content = r.paramText("content");
    if (content.empty()) return FakeReply::plainJson(fakeCommentStatus(0, "内容不能为空"));
    Comment c;
    // Takes ids from the same counter as addComment, so seeded and posted comments never share
    // one. A refused empty comment uses up no id.
    c.id = state->nextId++;
    c.author = r.paramText("username");
    c.content = content;
    c.pid = fakeWholeNumber(r.paramText("pid"));
    const char* said = c.pid ? "回复成功" : "评论成功";
    state->comments.push_back(std::move(c));
    return FakeReply::plainJson(fakeCommentStatus(1, said));
  });

  // Guides answer without a status field.
  fake.route("Sdkdetail/gonglue", [state](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    const int page = fakeWholeNumber(r.paramText("pagecode"));
    const int perPage = state->guidesPerPage > 0 ? state->guidesPerPage : 1;
    JsonValue lists = JsonValue::array();
    // Guides exist just as a count; rows are made up from their index. With 12 guides at 5 per
    // page, page 3 holds guides 10 and 11.
    for (int i = (page - 1) * perPage; page > 0 && i < state->guides && i < page * perPage; ++i) {
      JsonValue row = JsonValue::object();
      row.set("post_title", "guide " + std::to_string(i));
      row.set("post_date", "2026-12-01");
      row.set("pic1", "http://127.0.0.1/g" + std::to_string(i) + ".png");
      row.set("openurl", "http://127.0.0.1/guide/" + std::to_string(i));
      lists.push(row);
    }
    JsonValue reply = JsonValue::object();
    reply.set("lists", lists);
    reply.set("now_page", page);
    reply.set("total_page", state->guides == 0 ? 1 : (state->guides + perPage - 1) / perPage);
    return FakeReply::plainJson(reply);
  });
}

// Replaces whatever id the caller set and returns the new one, which replies then use as their
// pid.
int FakeCommentServer::addComment(Comment comment) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  comment.id = state_->nextId++;
  state_->comments.push_back(std::move(comment));
  return state_->comments.back().id;
}

// Sets the total instead of adding to it: a second call replaces the first.
void FakeCommentServer::addGuides(int count, int perPage) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->guides = count;
  state_->guidesPerPage = perPage;
}

void FakeCommentServer::setCommentsPerPage(int perPage) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->perPage = perPage;
}

// Returns a copy, so a test can inspect it without the lock while requests go on.
std::vector<FakeCommentServer::Comment> FakeCommentServer::comments() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->comments;
}

}  // namespace vx::test
