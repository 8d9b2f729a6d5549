// Feeds arbitrary bytes to the publisher SDK's reply readers. The first byte
// picks the road: a scrambled body decoded with a fixed key table, a gzip body
// of plain JSON, or JSON text; whatever value comes out is handed to every
// reply reader of the table below (the response models and the field readings).
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSeedFolder.h"
#include "publisher-sdk/login/VXNoticeVC.h"
#include "publisher-sdk/login/VXSubViewModel.h"
#include "publisher-sdk/net/DecodeGzipBase64.h"
#include "publisher-sdk/net/GzipUtility.h"
#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/net/ResponseModels.h"
#include "publisher-sdk/pay/VXCouponsVC.h"
#include "publisher-sdk/pay/VXPayVC.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/kit/EmojiText.h"
#include "publisher-sdk/platform/kit/Utf8.h"
#include "publisher-sdk/ui/LogDescription.h"
#include "publisher-sdk/usercentre/UserCentreParts.h"
#include "publisher-sdk/usercentre/VXSuCouponModel.h"
#include "publisher-sdk/usercentre/VXSuBillVC.h"
#include "publisher-sdk/usercentre/VXSuOrderVC.h"
#include "publisher-sdk/usercentre/VXSuSubNameVC.h"
#include "publisher-sdk/usercentre/VXUserMsgVC.h"
#include "publisher-sdk/usercentre/VXPingModel.h"

namespace {

// The scramble key table of the tests: entry i is the i-th Base64 letter.
const std::u16string& replyFuzzKeys() {
  static const std::u16string keys = [] {
    const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::u16string k;
    for (const char* c = letters; *c; ++c) k.push_back(static_cast<char16_t>(*c));
    return k;
  }();
  return keys;
}

volatile std::size_t g_replySink = 0;

void replyFuzzTouch(const vx::ReplyValue& v) {
  g_replySink = g_replySink + static_cast<std::size_t>(vx::integerReading(v)) + vx::booleanReading(v) +
                vx::textOrEmpty(v).size() + vx::isTextOne(v);
}

void replyFuzzModel(const vx::VXBaseResponse& m) { replyFuzzTouch(m.code), replyFuzzTouch(m.mesage); }

// Every reader a reply reaches; the screens' row models belong here too.
const std::vector<std::function<void(const vx::JsonValue&)>>& replyFuzzReaders() {
  using namespace vx;
  static const std::vector<std::function<void(const JsonValue&)>> readers = {
      [](const JsonValue& d) { replyFuzzModel(VXBaseResponse::responseWithDic(d)); },
      [](const JsonValue& d) {
        LoginResult m = LoginResult::responseWithDic(d);
        replyFuzzModel(m);
        for (const ReplyValue* v : {&m.userName, &m.urserPwd, &m.sign, &m.sinceTime, &m.rz, &m.isCancel, &m.sid,
                                    &m.isck, &m.rzStatus, &m.lmitTime})
          replyFuzzTouch(*v);
      },
      [](const JsonValue& d) { replyFuzzModel(RegisterResult::responseWithDic(d)); },
      [](const JsonValue& d) { replyFuzzModel(rzResult::responseWithDic(d)); },
      [](const JsonValue& d) { replyFuzzModel(GetMyPtbResult::responseWithDic(d)); },
      [](const JsonValue& d) { replyFuzzModel(GetNotice::responseWithDic(d)); },
      [](const JsonValue& d) { replyFuzzModel(LoginOut::responseWithDic(d)); },
      [](const JsonValue& d) { replyFuzzModel(PtbPay::responseWithDic(d)); },
      [](const JsonValue& d) { replyFuzzModel(PayWay::responseWithDic(d)); },
      [](const JsonValue& d) { replyFuzzModel(HelpQQAndTel::responseWithDic(d)); },
      [](const JsonValue& d) { replyFuzzModel(QuickPay::responseWithDic(d)); },
      [](const JsonValue& d) { replyFuzzModel(OrderRecords::responseWithDic(d)); },
      [](const JsonValue& d) { replyFuzzModel(GameDetail::responseWithDic(d)); },
      [](const JsonValue& d) { replyFuzzModel(NotifyServer::responseWithDic(d)); },
      [](const JsonValue& d) { replyFuzzModel(WeiXinInfo::responseWithDic(d)); },
      [](const JsonValue& d) { replyFuzzModel(DiscountPayWay::responseWithDic(d)); },
      [](const JsonValue& d) { replyFuzzModel(GetMyDiscountResult::responseWithDic(d)); },
      [](const JsonValue& d) { replyFuzzModel(AlipayInfo::responseWithDic(d)); },
      // The readings every caller applies to the status, message and paging keys.
      [](const JsonValue& d) {
        for (const char* key : {"z", "a", "code", "b", "x", "c", "d", "msg", "now_page", "total_page"})
          replyFuzzTouch(replyValue(d, key));
        if (const JsonValue* inner = replyDictionary(d, "c")) replyFuzzTouch(replyValue(*inner, "a"));
        if (d.isObject())
          for (const auto& m : d.members()) replyFuzzTouch(replyValue(d, m.first.c_str()));
      },
      [](const JsonValue& d) { g_replySink = g_replySink + vx::logDescription(d).size(); },
      // The sub-account chooser's rows, from the reply's list or the value itself.
      [](const JsonValue& d) {
        const JsonValue* list = d.isObject() ? d.find("data") : &d;
        for (const VXSubViewModel& m : VXSubViewModel::modelsOf(list)) {
          replyFuzzTouch(m.xiaohao_id);
          g_replySink = g_replySink + m.nickname.size() + m.username.size() + m.sign.size() + m.login_time.size() +
                        m.isLast();
        }
      },
      // The comment board's rows and the guide list's records.
      [](const JsonValue& d) {
        const JsonValue* list = d.isObject() ? d.find("lists") : &d;
        if (!list || !list->isArray()) return;
        for (const JsonValue& item : list->items()) {
          auto ping = VXPingModel::fromReply(item);
          VXGuideRecord guide = VXGuideRecord::fromReply(item);
          g_replySink = g_replySink + ping->content.size() + ping->paypicUrl.size() +
                        static_cast<std::size_t>(ping->good + ping->Id + ping->level) + guide.openurl.size() +
                        guide.post_title.size();
        }
      },
      // The cash desk's pay-way entries and the coupon chooser's rows.
      [](const JsonValue& d) {
        const JsonValue* list = d.isObject() ? d.find("data") : &d;
        if (!list || !list->isArray()) return;
        for (const JsonValue& item : list->items()) {
          VXPayWayEntry way = VXPayWayEntry::read(item);
          VXCouponsModel coupon = VXCouponsModel::initWithDictionary(item);
          g_replySink = g_replySink + static_cast<std::size_t>(way.style) + way.name.size() + way.billion +
                        coupon.cid.size() + coupon.pay_money.size() + coupon.coupon_money.size() + coupon.av.size() +
                        coupon.gid.size();
        }
      },
      // The user centre's rows: coupons from "c"."data" and "lists", and the
      // activity, gift, server and VIP records read field by field, from a
      // reply's list or a bare list (the gift list is one).
      [](const JsonValue& d) {
        std::vector<const JsonValue*> lists = {d.isArray() ? &d : nullptr, ucList(d, "lists"), ucList(d, "c")};
        if (const JsonValue* inner = replyDictionary(d, "c")) {
          lists.push_back(ucList(*inner, "data"));
          lists.push_back(ucList(*inner, "vipList"));
          g_replySink = g_replySink + ucText(*inner, "fanli").size() + ucText(*inner, "box_content").size();
        }
        for (const JsonValue* list : lists) {
          if (!list) continue;
          for (const JsonValue& row : list->items()) {
            VXSuCouponModel m = VXSuCouponModel::fromJson(row);
            g_replySink = g_replySink + static_cast<std::size_t>(m.cid) + m.isClaimed() + m.coupon_money.size();
            for (const char* key : {"id", "nickname", "status", "name", "code", "end_time", "flag_color",
                                    "openurl", "servername", "day", "hour", "item1", "item2"})
              g_replySink = g_replySink + ucText(row, key).size();
            replyFuzzTouch(replyValue(row, "status"));
          }
        }
      },
      // The user centre's rows: sub-accounts, messages, ledger records and reservation games.
      [](const JsonValue& d) {
        const JsonValue* list = d.isObject() ? d.find("c") : &d;
        for (const auto& m : VXSuSubNameModel::modelsOf(list))
          g_replySink = g_replySink + m->nickname.size() + m->username.size() + m->rolename.size() +
                        m->zonename.size() + m->rolelevel.size() + m->isLast();
        for (const auto& m : VXUserMsgModel::modelsOf(list)) {
          replyFuzzTouch(m->msgId);
          g_replySink = g_replySink + m->title.size() + m->content.size() + m->addtime.size() + m->url.size() +
                        m->isRead();
        }
      },
      [](const JsonValue& d) {
        const JsonValue* holder = d.isObject() ? replyDictionary(d, "c") : nullptr;
        const JsonValue* list = holder ? holder->find("lists") : (d.isObject() ? d.find("lists") : &d);
        if (list && list->isArray())
          for (const JsonValue& record : list->items())
            g_replySink = g_replySink + billAmountText(record, true).size() + billAmountText(record, false).size();
        for (const auto& m : VXSuOrderModel::modelsOf(list)) {
          replyFuzzTouch(m->gid);
          g_replySink = g_replySink + m->gamename.size() + m->downloadnum.size() + m->fuli.size() +
                        m->box_discount.size() + m->booking.size();
        }
      },
      // The notice decision after a login.
      [](const JsonValue& d) {
        GetNotice notice = GetNotice::responseWithDic(d);
        for (const std::optional<std::string>& shown : {std::optional<std::string>(), std::optional<std::string>("7")})
          g_replySink = g_replySink + VXNoticeVC::noticeToShow(notice, shown).value_or("").size();
      },
  };
  return readers;
}

void writeReplySeed(const std::string& name, char road, const std::string& body) {
  std::ofstream(fuzzseeds::seedFolder() + "/" + name, std::ios::binary) << road << body;
}

// The seeds: an empty object, malformed UTF-8, a login reply (as JSON, gzip and
// scrambled) and a scrambled reply with its numbers shuffled.
void writeReplySeeds() {
  using vx::JsonValue;
  JsonValue login = JsonValue::object();
  login.set("z", 1);
  login.set("b", "player1");
  login.set("c", "e10adc3949ba59abbe56e057f20f883e");
  login.set("d", 1700000000);
  login.set("rz", "1");
  login.set("tk", "tk-1");
  JsonValue page = JsonValue::object();
  JsonValue rows = JsonValue::array();
  rows.push(login);
  page.set("lists", rows);
  page.set("now_page", 1);
  page.set("total_page", "3");
  std::string loginText, pageText, error;
  vx::writeJson(login, &loginText, &error);
  vx::writeJson(page, &pageText, &error);
  writeReplySeed("empty_object", 2, "{}");
  // Text the comment bar's emoji conversions must read as U+FFFD: an encoded
  // surrogate, an overlong form and a code point past U+10FFFF.
  writeReplySeed("malformed_utf8", 2, "{\"msg\":\"\xED\xA0\x80 \xC0\xAF \xF4\x90\x80\x80\"}");
  writeReplySeed("login_json", 2, loginText);
  writeReplySeed("page_json", 2, pageText);
  if (auto gz = vx::zqtLFCGzipUtillity::gzipData(loginText)) writeReplySeed("login_gzip", 1, *gz);
  if (auto scrambled = vx::DecodeGzipBase64::codingJSON(login, replyFuzzKeys())) {
    writeReplySeed("login_scrambled", 0, *scrambled);
    // The same numbers, reversed inside the frame.
    if (auto plain = vx::zqtLFCGzipUtillity::uncompressZippedData(*scrambled)) {
      std::string mixed = *plain;
      if (mixed.size() > 2) std::reverse(mixed.begin() + 1, mixed.end() - 1);
      if (auto gz = vx::zqtLFCGzipUtillity::gzipData(mixed)) writeReplySeed("scrambled_shuffled", 0, *gz);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  vx::setLogSink([](const std::string&) {});
  fuzzseeds::useSeedFolder(argc, argv, "fuzz_publisher_reply_", [](const std::string&) { writeReplySeeds(); });
  return 0;
}

namespace {

// Comment text goes through both emoji conversions: escaping then reading back
// gives the text as its characters, and a read that succeeds is valid text.
void checkEmojiConversions(const std::string& bytes) {
  const std::string canonical = vx::kit::codePointsToUtf8(vx::kit::utf8ToCodePoints(bytes));
  if (vx::kit::emojiImage(vx::kit::emojiText(bytes)) != canonical) std::abort();
  if (const auto read = vx::kit::emojiImage(bytes)) {
    if (vx::kit::emojiImage(vx::kit::emojiText(*read)) != *read) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  checkEmojiConversions(body);
  std::optional<vx::JsonValue> value;
  switch (data[0] % 3) {
    case 0: value = vx::DecodeGzipBase64::decodingJSON(body, replyFuzzKeys()); break;
    case 1: value = vx::DecodeGzipBase64::zqt_decodingJSON(body); break;
    default: {
      vx::JsonValue parsed;
      std::string error;
      if (vx::readJson(body, &parsed, &error)) value = std::move(parsed);
      break;
    }
  }
  if (!value) return 0;
  for (const auto& reader : replyFuzzReaders()) reader(*value);
  return 0;
}
