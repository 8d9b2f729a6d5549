/*
 * Answers the user centre's requests from one in-memory state: a bound phone, sub-accounts,
 * messages, ledger records, mine-page figures and reservation games. The constructor registers a
 * handler per path on the shared fake, and each handler holds its own shared_ptr to the state, so
 * it does not depend on this object staying alive. The remaining methods seed, change or read that
 * same state from the test's side, and the next request sees the result. Handlers and methods all
 * take the state's mutex, so nothing that runs under it may call back into this class.
 */
#include "FakeAccountCentreServer.h"

#include <algorithm>

namespace vx::test {
namespace {

// Page `page` (from 1) of `rows`, `per` rows a page; and the number of pages.
JsonValue userCentreSlice(const std::vector<JsonValue>& rows, int page, int per, int* pages) {
  *pages = static_cast<int>((rows.size() + per - 1) / per);
  // The page count is set before any early return, so a page below 1 or past the end gives an
  // empty array beside the true count. 45 rows at 20 a page make (45 + 19) / 20 = 3 pages; no rows
  // make 0.
  JsonValue out = JsonValue::array();
  if (page < 1) return out;
  // Page 3 of 45 rows at 20 a page starts at index 40 and stops at 45, where the rows run out,
  // before the page's own end at 60.
  for (std::size_t i = static_cast<std::size_t>(page - 1) * per; i < rows.size() && i < static_cast<std::size_t>(page) * per; ++i)
    out.push(rows[i]);
  return out;
}

// These strings double as ledger keys: records given to addLedger under a path spelled
// differently, even in case, never show up here.
const char* const kUserCentreLedgerPaths[] = {"Userexpand/getptblog", "Userexpand/payptblog",   "Sdkhome/getdjqlog",
                                              "Sdkhome/paydjqlog",    "Sdkhome/getstarcoinlog", "Sdkhome/paystarcoinlog"};

}  // namespace

FakeAccountCentreServer::FakeAccountCentreServer(PublisherFakeServer& fake, bool subAccounts) {
  std::shared_ptr<State> state = state_;
  // Holds `fake` by reference, which is enough because it runs only during construction; the
  // handlers passed through it capture the state and not the fake.
  auto guarded = [&fake](const std::string& path, PublisherFakeServer::Handler handler) {
    fake.route(path, std::move(handler));
    fake.requireBearer(path, kToken);
  };
  // Only the code is checked. A second bind replaces the earlier number without an unbind in
  // between.
  guarded("Sdkhome/bdtel", [state](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    if (r.param("newcode") != kSmsCode)
      return FakeReply::scrambled(fakeObject({{"a", 0}, {"b", "验证码错误"}}));
    state->boundPhone = r.param("tel");
    return FakeReply::scrambled(fakeObject({{"a", 1}, {"b", "绑定成功"}}));
  });
  // With no phone bound, even the right code is refused, and with the same reply as a wrong code.
  guarded("Sdkhome/jiebang", [state](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    if (state->boundPhone.empty() || r.param("code") != kSmsCode)
      return FakeReply::scrambled(fakeObject({{"a", 0}, {"b", "验证码错误"}}));
    state->boundPhone.clear();
    return FakeReply::scrambled(fakeObject({{"a", 1}, {"b", "解绑成功"}}));
  });
  // The three paths go in together or not at all, since listing, adding and renaming work on the
  // same `subs`.
  if (subAccounts) {
    guarded("Sdkhome/myxiaohao", [state](const FakeRequest&) {
      std::lock_guard<std::mutex> lock(state->mutex);
      JsonValue list = JsonValue::array();
      for (const Sub& s : state->subs) {
        list.push(fakeObject({{"nickname", s.nickname},
                                   {"username", s.username},
                                   {"rolename", s.rolename},
                                   {"zonename", s.zonename},
                                   {"rolelevel", s.rolelevel},
                                   {"lasttime", s.lasttime}}));
      }
      return FakeReply::scrambled(fakeObject({{"a", 1}, {"b", "ok"}, {"c", list}}));
    });
    guarded("loginxiao/addxiaohao", [state](const FakeRequest& r) {
      std::lock_guard<std::mutex> lock(state->mutex);
      // The nickname is checked before the serial moves, so a refused add uses up no number.
      std::string name = r.param("x");
      for (const Sub& s : state->subs)
        if (s.nickname == name) return FakeReply::scrambled(fakeObject({{"code", 0}, {"msg", "名称已存在"}}));
      // The first one added becomes "sub1". addSub leaves the serial alone, so a seeded entry
      // already called "sub1" would share its username with this one.
      state->subs.push_back({name, "sub" + std::to_string(++state->subSerial), "", "", "", "0"});
      return FakeReply::scrambled(fakeObject({{"code", 1}, {"msg", "ok"}}));
    });
    guarded("Sdkhome/editxiaohao", [state](const FakeRequest& r) {
      std::lock_guard<std::mutex> lock(state->mutex);
      for (Sub& s : state->subs) {
        // The username is the lasting key; a rename changes only the nickname.
        if (s.username != r.param("xiaohao")) continue;
        s.nickname = r.param("nickname");
        return FakeReply::scrambled(fakeObject({{"a", 1}, {"b", "ok"}}));
      }
      return FakeReply::scrambled(fakeObject({{"a", 0}, {"b", "小号不存在"}}));
    });
  }
  guarded("Mynews/listnews", [state](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    // Rows are rebuilt for each request, so a read flag set by "Mynews/news" shows in the next
    // listing. They keep the order of addMessage: the eleventh message opens page 2.
    std::vector<JsonValue> rows;
    for (const Message& m : state->messages) {
      rows.push_back(fakeObject({{"id", m.id},
                                      {"status", m.read ? "1" : "0"},
                                      {"title", m.title},
                                      {"content", "text of " + m.title},
                                      {"addtime", "2026-12-01"},
                                      {"url", m.url}}));
    }
    int pages = 0;
    const int page = fakeWholeNumber(r.param("pagecode"));
    JsonValue list = userCentreSlice(rows, page, kMessagesPerPage, &pages);
    return FakeReply::plainJson(fakeObject({{"a", 1}, {"b", "ok"}, {"c", list}, {"nowpage", page}, {"allnum", pages}}));
  });
  guarded("Mynews/news", [state](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    for (Message& m : state->messages) {
      // Ids are compared as text, so "07" does not find message 7.
      if (std::to_string(m.id) != r.param("id")) continue;
      // Leaves the loop for the refusal below, the same one an unknown id gets, with the message
      // still unread.
      if (m.refuseRead) break;
      m.read = true;
      return FakeReply::plainJson(fakeObject({{"a", 1}, {"b", "ok"}}));
    }
    return FakeReply::plainJson(fakeObject({{"a", 0}, {"b", "no"}}));
  });
  for (const char* path : kUserCentreLedgerPaths) {
    std::string p = path;
    guarded(p, [state, p](const FakeRequest& r) {
      std::lock_guard<std::mutex> lock(state->mutex);
      const int page = fakeWholeNumber(r.param("pagecode"));
      int pages = 0;
      // A path and "screen" pair that was never filled gets an empty entry here, so the reply is a
      // success with no rows and 0 pages.
      JsonValue list =
          userCentreSlice(state->ledger[{p, fakeWholeNumber(r.param("screen"))}], page, kLedgerRowsPerPage, &pages);
      JsonValue c = fakeObject({{"lists", list}, {"now_page", page}, {"total_page", pages}});
      return FakeReply::plainJson(fakeObject({{"a", 1}, {"b", "ok"}, {"c", c}}));
    });
  }
  guarded("sdkhomexiao/index", [state](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    // A copy, so what the callback fills in lasts for this reply only.
    Home h = state->home;
    // Runs with the state's lock held: a callback that calls this server's own methods would lock
    // the same mutex twice.
    if (state->homeFigures) state->homeFigures(h, r);
    int unread = 0;
    for (const Message& m : state->messages) unread += !m.read;
    // From seven characters on, the fourth to seventh are masked: "12345678901" is shown as
    // "123****8901". A shorter number is shown whole, and an empty one also sets "ismobile" to 0.
    const std::string& phone = state->boundPhone;
    JsonValue uinfo = fakeObject({{"avatar", h.avatar},
                                       {"vippic", h.vippic},
                                       {"paypic", h.paypic},
                                       {"nicename", h.nicename},
                                       {"user_login", h.userLogin},
                                       {"money", h.money},
                                       {"djq", h.djq},
                                       {"starcoin", h.starcoin},
                                       {"ismobile", phone.empty() ? 0 : 1},
                                       {"mobile", phone.size() < 7 ? phone : phone.substr(0, 3) + "****" + phone.substr(7)},
                                       {"id_card", h.realName ? "1" : "0"}});
    // Added apart from the other fields so that `omitUnread` leaves the key out altogether instead
    // of sending a zero.
    if (!h.omitUnread) uinfo.set("weidu", unread);
    JsonValue coupon = fakeObject({{"money", h.couponMoney}, {"count", h.couponCount}});
    return FakeReply::scrambled(
        fakeObject({{"a", 1}, {"b", "ok"}, {"c", fakeObject({{"uinfo", uinfo}, {"coupon", coupon}})}}));
  });
  // Both lists share one handler that differs only in the vector it reads. The page fields sit at
  // the top level here, not under "c" as in the ledger replies.
  for (bool mine : {false, true}) {
    guarded(mine ? "Sdkhome/mybookinglist" : "Sdkhome/bookinglist", [state, mine](const FakeRequest& r) {
      std::lock_guard<std::mutex> lock(state->mutex);
      const int page = fakeWholeNumber(r.param("pagecode"));
      int pages = 0;
      JsonValue list = userCentreSlice(mine ? state->myGames : state->games, page, 10, &pages);
      return FakeReply::plainJson(fakeObject({{"lists", list}, {"now_page", page}, {"total_page", pages}}));
    });
  }
}

void FakeAccountCentreServer::addSub(Sub sub) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->subs.push_back(std::move(sub));
}

// Hands back a copy, so a test can go through it while requests keep changing the state.
std::vector<FakeAccountCentreServer::Sub> FakeAccountCentreServer::subs() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->subs;
}

void FakeAccountCentreServer::addMessage(Message message) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->messages.push_back(std::move(message));
}

// An unknown id also answers false.
bool FakeAccountCentreServer::isRead(int id) const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  for (const Message& m : state_->messages)
    if (m.id == id) return m.read;
  return false;
}

void FakeAccountCentreServer::addLedger(const std::string& path, int screen, int count, int money) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  auto& rows = state_->ledger[{path, screen}];
  // Appends to what is there. The remark counts on from the existing rows, so a second call after
  // three rows starts at "r3", while the day starts again at 01 in each call and wraps after nine.
  for (int i = 0; i < count; ++i) {
    rows.push_back(fakeObject(
        {{"time", "2026-12-0" + std::to_string(1 + i % 9)}, {"remark", "r" + std::to_string(rows.size())}, {"money", money}}));
  }
}

// The record joins one list only; a game meant to appear in both has to be added twice.
void FakeAccountCentreServer::addGame(JsonValue record, bool mine) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  (mine ? state_->myGames : state_->games).push_back(std::move(record));
}

std::string FakeAccountCentreServer::boundPhone() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->boundPhone;
}

void FakeAccountCentreServer::setBoundPhone(const std::string& phone) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->boundPhone = phone;
}

// The callback runs on each mine-page request, after the stored figures are copied, so what it
// writes wins over setHome.
void FakeAccountCentreServer::setHomeFigures(std::function<void(Home&, const FakeRequest&)> fill) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->homeFigures = std::move(fill);
}

// Replaces all the figures at once: a field the caller leaves alone goes back to its default, not
// to its previous value.
void FakeAccountCentreServer::setHome(Home home) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->home = std::move(home);
}

}  // namespace vx::test
