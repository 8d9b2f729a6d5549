/*
 * Plays the account server: login, registration, tokens, text-message codes and sub-accounts, all
 * checked against one in-memory state. A phone login runs through several routes in turn:
 * "Sdkhome/yzm" stores a code, "Login/telregister" trades it for a token, "Login/auto_login"
 * trades that token for a new one, and "Index/adddllog" admits a chosen sub-account. The handlers
 * that need the state share ownership of it and lock its mutex; the others answer from the request
 * alone. The test-side methods edit the same state under the same lock, so a change applies from
 * the next request on.
 */
#include "FakeAccountServer.h"

namespace vx::test {

FakeAccountServer::FakeAccountServer(PublisherFakeServer& fake) {
  std::shared_ptr<State> state = state_;
  // Relies on the calling handler to hold the lock. Tokens run "tk-1", "tk-2" and so on unless a
  // fixed one is set; a fixed token issued again simply points to the latest account.
  auto issueToken = [state](const std::string& account) {
    std::string token = state->fixedToken.empty() ? "tk-" + std::to_string(++state->tokenSerial) : state->fixedToken;
    state->tokens[token] = account;
    return token;
  };
  // Called with the state's lock held.
  auto loginReply = [state](const std::string& account, const char* message) {
    // Whether the account has a real name on record is told twice, as a number in "nrz" and as a
    // string in "isck". "rz" and "frz" come from setRealNameStep and are the same for every
    // account.
    const bool realNamed = state->realNamed.count(account) != 0;
    JsonValue reply = fakeObject({{"z", 1},
                                        {"rz", state->rz},
                                        {"b", account},
                                        {"d", "sign-" + account},
                                        {"e", "1700000000"},
                                        {"x", message},
                                        {"sid", "s1"},
                                        {"frz", state->frz},
                                        {"nrz", realNamed ? 1 : 0},
                                        {"isck", realNamed ? "1" : "0"},
                                        {"lmit", 90}});
    // A client may meet "c" as an empty string or not at all; leaveOutPasswordField switches to
    // the second form.
    if (state->echoEmptyPassword) reply.set("c", "");
    return reply;
  };

  fake.route("Login/telregister", [state, issueToken, loginReply](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    std::string phone = r.param("z");
    auto sent = state->smsCodes.find(phone);
    // A phone that was never sent a code and a wrong code get the same refusal. The code is not
    // used up, so the phone can log in with it again.
    if (sent == state->smsCodes.end() || sent->second != r.param("i")) {
      return FakeReply::scrambled(fakeObject({{"z", 0}, {"x", "验证码错误"}}));
    }
    // Makes the account on a first login. emplace leaves an existing entry alone, so a phone that
    // already has a password keeps it.
    state->passwords.emplace(phone, "");
    JsonValue reply = loginReply(phone, "登录成功");
    reply.set("tk", issueToken(phone));
    reply.set("url", kBoxUrl);
    return FakeReply::scrambled(reply);
  });
  fake.route("Login/auto_login", [state, issueToken, loginReply](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    auto known = state->tokens.find(r.param("tk"));
    // The token must also belong to the account named in "z"; another account's token is refused
    // like an unknown one.
    if (known == state->tokens.end() || known->second != r.param("z")) {
      return FakeReply::scrambled(fakeObject({{"z", 3}, {"x", "登录已过期"}}));
    }
    // Copied out first, because the erase below invalidates `known`.
    std::string account = known->second;
    // Each token is good for one automatic login. The erase has to come before issueToken: with a
    // fixed token the new one is the same string, and erasing afterwards would remove it.
    state->tokens.erase(known);
    JsonValue reply = loginReply(account, "登录成功");
    reply.set("tk", issueToken(account));
    return FakeReply::scrambled(reply);
  });
  fake.route("Sdkhome/yzm", [state](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    std::string phone = r.param("sj");
    // Only the length is checked. A refused number stores nothing, while an accepted one
    // overwrites any code addSmsCode set for it.
    if (phone.size() != 11) return FakeReply::plainJson(fakeObject({{"a", 0}, {"b", "手机号错误"}}));
    state->smsCodes[phone] = kSmsCode;
    return FakeReply::plainJson(fakeObject({{"a", 1}, {"b", "ok"}}));
  });
  fake.route("login/dologin", [state, loginReply](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    std::string name = r.param("z");
    auto account = state->passwords.find(name);
    // An unknown name and a wrong password get the same reply. A success carries no "tk", so
    // unlike the phone login it gives nothing to use for an automatic login.
    if (account == state->passwords.end() || account->second != r.param("b")) {
      return FakeReply::scrambled(fakeObject({{"z", 2}, {"x", "账号或密码错误"}}));
    }
    JsonValue reply = loginReply(name, "登录成功");
    reply.set("url", kBoxUrl);
    return FakeReply::scrambled(reply);
  });
  fake.route("login/register", [state](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    std::string name = r.param("z");
    // emplace tests and inserts in one step: for a name already taken it changes nothing and the
    // old password stands.
    if (!state->passwords.emplace(name, r.param("b")).second) {
      return FakeReply::scrambled(fakeObject({{"z", 0}, {"d", "账号已存在"}}));
    }
    JsonValue reply = fakeObject({{"z", 1}, {"b", name}, {"d", "注册成功"}});
    if (state->echoEmptyPassword) reply.set("c", "");
    return FakeReply::scrambled(reply);
  });
  fake.route("login/idcheck", [](const FakeRequest& r) {
    // Judges the number by its length alone and records nothing, so later logins report the
    // account as real-named only once setRealNamed has been called.
    if (r.param("id").size() != 18) {
      return FakeReply::scrambled(fakeObject({{"z", 0}, {"b", "身份证号错误"}}));
    }
    return FakeReply::scrambled(fakeObject({{"z", 1}, {"b", "认证成功"}, {"frz", 0}, {"nrz", 1}, {"lmit", 0}}));
  });
  fake.route("Sdkmsg/getmsg", [](const FakeRequest&) {
    JsonValue data = fakeObject({{"content", "维护公告"}, {"status", 1}, {"id", 7}});
    return FakeReply::scrambled(fakeObject({{"code", 1}, {"msg", "ok"}, {"data", data}}));
  });
  fake.route("login/logout", [](const FakeRequest&) {
    return FakeReply::scrambled(fakeObject({{"z", 1}, {"b", "ok"}}));
  });
  // Only asks that "c" is not empty. The role is not stored; the roles that "Sdkhome/myxiaohao"
  // lists come from setSubAccountRole.
  fake.route("User/setRole", [](const FakeRequest& r) {
    if (r.param("c").empty()) {
      return FakeReply::scrambled(fakeObject({{"code", 0}, {"msg", "缺少角色"}}));
    }
    return FakeReply::scrambled(fakeObject({{"code", 1}, {"msg", "ok"}}));
  });
  // Only proposes the name; the account exists once "login/register" or addAccount has made it.
  fake.route("login/oneRegister", [state](const FakeRequest&) {
    std::lock_guard<std::mutex> lock(state->mutex);
    if (state->proposedName.empty()) return FakeReply::scrambled(fakeObject({{"z", 0}, {"b", ""}}));
    return FakeReply::scrambled(fakeObject({{"z", 1}, {"b", state->proposedName}}));
  });
  fake.route("Sdkhome/forgetpassword", [state](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    std::string phone = r.param("phone");
    auto sent = state->smsCodes.find(phone);
    if (sent == state->smsCodes.end() || sent->second != r.param("yzm")) {
      return FakeReply::scrambled(fakeObject({{"a", 0}, {"b", "验证码错误"}}));
    }
    // Creates the account if the phone had none, since the code is the only thing checked.
    state->passwords[phone] = r.param("password");
    return FakeReply::scrambled(fakeObject({{"a", 1}, {"b", "修改成功"}}));
  });
  // Needs the lock held by its caller. Ids are positions counted from 1 on each call, not stored
  // keys, and "lasttime" changes type: a JSON true for the last used one, the string "0" for the
  // rest.
  auto subList = [state](const std::string& account) {
    JsonValue data = JsonValue::array();
    int id = 0;
    for (const State::Sub& sub : state->subs[account]) {
      data.push(fakeObject({{"id", ++id},
                                  {"nickname", sub.nickname},
                                  {"username", sub.username},
                                  {"sign", "sign-" + sub.username},
                                  {"login_time", "1700000100"},
                                  {"lasttime", sub.lastUsed ? JsonValue(true) : JsonValue("0")}}));
    }
    return data;
  };
  fake.route("loginxiao/xiaohao", [state, subList](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    JsonValue data = subList(r.param("z"));
    // Having no sub-accounts is still a success with code 1; only the message differs.
    const char* msg = data.size() == 0 ? "暂无小号" : "ok";
    return FakeReply::scrambled(
        fakeObject({{"code", 1}, {"msg", msg}, {"headimage", "https://img.example/head.png"}, {"data", data}}));
  });
  fake.route("loginxiao/addxiaohao", [state, subList](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    std::string account = r.param("z");
    std::string nickname = r.param("x");
    // Nicknames have to be unique within one account only; two accounts may use the same one.
    for (const State::Sub& sub : state->subs[account]) {
      if (sub.nickname == nickname) return FakeReply::scrambled(fakeObject({{"code", 0}, {"msg", "小号已存在"}}));
    }
    // The serial is shared by all accounts: after "p1-sub1", the first one for p2 is "p2-sub2". It
    // starts out accepted and not last used, and the reply returns the whole list with the new
    // entry in it.
    state->subs[account].push_back({nickname, account + "-sub" + std::to_string(++state->subSerial), true, false});
    return FakeReply::scrambled(fakeObject({{"code", 1}, {"msg", "ok"}, {"data", subList(account)}}));
  });
  fake.route("Index/adddllog", [state](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    for (const State::Sub& sub : state->subs[r.param("username")]) {
      if (sub.username != r.param("xh")) continue;
      if (sub.accepted) return FakeReply::plainJson(fakeObject({{"a", 1}, {"b", "ok"}}));
      // A sub-account that exists but is not accepted falls through to the refusal an unknown one
      // gets.
      break;
    }
    return FakeReply::plainJson(fakeObject({{"a", 0}, {"b", "该小号不可用"}}));
  });
  fake.route("login/setTime", [state](const FakeRequest&) {
    std::lock_guard<std::mutex> lock(state->mutex);
    // The text is the same whatever the status, so a client has to go by "z".
    return FakeReply::scrambled(fakeObject({{"z", state->onlineStatus}, {"b", "今日游戏时间已用完"}}));
  });
}

// Overwrites the password of an existing account, where "login/register" would refuse.
void FakeAccountServer::addAccount(const std::string& name, const std::string& password) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->passwords[name] = password;
}

void FakeAccountServer::setRealNamed(const std::string& account) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->realNamed.insert(account);
}

// Lets a phone log in or reset its password without a call to "Sdkhome/yzm", and with no check on
// the number's length.
void FakeAccountServer::addSmsCode(const std::string& phone, const std::string& code) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->smsCodes[phone] = code;
}

// The token then works like an issued one: good for one automatic login, for this account only.
void FakeAccountServer::addToken(const std::string& token, const std::string& account) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->tokens[token] = account;
}

// Returns the username it made up, which is what "Index/adddllog" expects in "xh". With `accepted`
// false the entry is listed but refused there.
std::string FakeAccountServer::addSubAccount(const std::string& account, const std::string& nickname, bool accepted,
                                             bool lastUsed) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  std::string username = account + "-sub" + std::to_string(++state_->subSerial);
  state_->subs[account].push_back({nickname, username, accepted, lastUsed});
  return username;
}

void FakeAccountServer::setSubAccountRole(const std::string& username, const std::string& role,
                                          const std::string& zone, const std::string& level) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  // The username comes without its account, so every account is searched; if none has it, nothing
  // changes.
  for (auto& [account, subs] : state_->subs)
    for (State::Sub& sub : subs)
      if (sub.username == username) {
        sub.role = role;
        sub.zone = zone;
        sub.level = level;
      }
}

// Optional routes over the same sub-accounts the login routes use, so one added through
// "loginxiao/addxiaohao" is listed here and a rename here shows at the next login. They reuse
// paths that FakeAccountCentreServer also registers unless told to leave sub-accounts out.
void FakeAccountServer::serveSubAccountManagement(PublisherFakeServer& fake, const std::string& bearer) {
  std::shared_ptr<State> state = state_;
  fake.route("Sdkhome/myxiaohao", [state](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    JsonValue list = JsonValue::array();
    for (const State::Sub& sub : state->subs[r.param("username")])
      list.push(fakeObject({{"nickname", sub.nickname},
                            {"username", sub.username},
                            {"rolename", sub.role},
                            {"zonename", sub.zone},
                            {"rolelevel", sub.level},
                            {"lasttime", sub.lastUsed ? "1" : "0"}}));
    return FakeReply::scrambled(fakeObject({{"a", 1}, {"b", "ok"}, {"c", list}}));
  });
  fake.route("Sdkhome/editxiaohao", [state](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    // Looks only within the account named in "username". The entry's own username stays as it was,
    // so "Index/adddllog" still finds it after a rename.
    for (State::Sub& sub : state->subs[r.param("username")]) {
      if (sub.username != r.param("xiaohao")) continue;
      sub.nickname = r.param("nickname");
      return FakeReply::scrambled(fakeObject({{"a", 1}, {"b", "ok"}}));
    }
    return FakeReply::scrambled(fakeObject({{"a", 0}, {"b", "小号不存在"}}));
  });
  fake.requireBearer("Sdkhome/myxiaohao", bearer);
  fake.requireBearer("Sdkhome/editxiaohao", bearer);
}

void FakeAccountServer::setProposedName(const std::string& name) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->proposedName = name;
}

// An empty result means either no such account or one made by a phone login that has no password
// yet.
std::string FakeAccountServer::password(const std::string& account) const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  auto it = state_->passwords.find(account);
  return it == state_->passwords.end() ? "" : it->second;
}

// Tokens issued earlier stay in the table and keep working until they are used.
void FakeAccountServer::issueFixedToken(const std::string& token) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->fixedToken = token;
}

// Applies to the login replies and to the reply of "login/register" alike.
void FakeAccountServer::leaveOutPasswordField() {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->echoEmptyPassword = false;
}

// The two settings are independent and differ in type, "rz" being a number and "frz" a string.
// Replies of "login/idcheck" do not follow them.
void FakeAccountServer::setRealNameStep(bool asked, bool mandatory) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->rz = asked ? 1 : 0;
  state_->frz = mandatory ? "1" : "0";
}

void FakeAccountServer::setOnlineStatus(int status) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->onlineStatus = status;
}

}  // namespace vx::test
