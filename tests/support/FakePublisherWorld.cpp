#include "support/FakePublisherWorld.h"

namespace vx::test {
namespace {

JsonValue worldObject(std::initializer_list<std::pair<const char*, JsonValue>> fields) {
  JsonValue object = JsonValue::object();
  for (const auto& field : fields) object.set(field.first, field.second);
  return object;
}

}  // namespace

FakePublisherWorld::FakePublisherWorld(PublisherFakeServer& fake) : fake_(fake) {
  fake_.reset();
  accounts_ = std::make_unique<FakeAccountServer>(fake_);
  pay_ = std::make_unique<FakePayServer>(fake_);
  coupons_ = std::make_unique<FakeUserCentreServer>(fake_);
  // Last: its sub-account routes replace the account server's.
  centre_ = std::make_unique<FakeAccountCentreServer>(fake_);
  accounts_->issueFixedToken(kToken);
  accounts_->addAccount(kAccount, kPassword);
  phoneSub_ = accounts_->addSubAccount(kPhone, "大号");
  accountSub_ = accounts_->addSubAccount(kAccount, "大号");
  setNotice(7);
}

void FakePublisherWorld::setUpdateUrl(const std::string& url) {
  fake_.route("Service/getkefu", [url](const FakeRequest&) {
    JsonValue data = worldObject({{"qq", "10000"}, {"tel", "400-000"}, {"url", url}});
    return FakeReply::scrambled(worldObject({{"code", 1}, {"msg", "ok"}, {"data", data}}));
  });
}

void FakePublisherWorld::setNotice(int id, int status) {
  fake_.route("Sdkmsg/getmsg", [id, status](const FakeRequest&) {
    JsonValue data = worldObject({{"content", "维护公告"}, {"status", status}, {"id", id}});
    return FakeReply::scrambled(worldObject({{"code", 1}, {"msg", "ok"}, {"data", data}}));
  });
}

std::vector<FakeRequest> FakePublisherWorld::requestsOn(const std::string& path) const {
  std::vector<FakeRequest> out;
  for (auto& r : fake_.requests())
    if (r.path == path) out.push_back(r);
  return out;
}

}  // namespace vx::test
