/*
 * Checks how server replies become typed values. readJson parses a text and refuses one that holds
 * too many values for its size; replyValue picks a field, and the reading functions turn it into
 * an integer, a flag or a text; a model's responseWithDic fills its members from the keys it
 * knows. The tests get their replies from JSON literals through modelsTestReply. Throughout, a
 * missing key, a null or a value of an unsuitable kind comes out as zero, false or nullopt, not as
 * an error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/net/ResponseModels.h"
#include "support/MemoryProbe.h"

namespace vx::test {
namespace {

// A literal that does not parse records a failure with the parser's message but does not stop the
// test.
JsonValue modelsTestReply(const std::string& json) {
  JsonValue value;
  std::string error;
  EXPECT_TRUE(readJson(json, &value, &error)) << json << ": " << error;
  return value;
}

// The value of `key` in `json`, as a reply field.
ReplyValue modelsTestField(const std::string& json) { return replyValue(modelsTestReply("{\"v\":" + json + "}"), "v"); }

TEST(ReplyReadings, IntegerBooleanAndTextReadingsOfEveryKind) {
  struct Case {
    const char* json;  // the field's JSON, or nullptr for a missing key
    std::int64_t integer;
    bool boolean;
    std::optional<std::string> text;
  };
  // The integer reading of a text skips leading spaces, takes a sign and stops at the first
  // character that is no digit, so "  +7x" gives 7. Fractions are cut toward zero: -1.9 gives -1.
  // Numbers beyond 64 bits stop at the nearest limit. The boolean reading does not follow the
  // integer one: "yes" and 0.25 are true although their integer is 0.
  const Case cases[] = {
      {"\"  +7x\"", 7, true, "  +7x"},
      {"\"abc\"", 0, false, "abc"},
      {"1.9", 1, true, "1.9"},
      {"-1.9", -1, true, "-1.9"},
      {"\"  -0012\"", -12, true, "  -0012"},
      {"\"00\"", 0, false, "00"},
      {"\"yes\"", 0, true, "yes"},
      {"\"True\"", 0, true, "True"},
      {"\"no\"", 0, false, "no"},
      {"\"\"", 0, false, ""},
      {"0", 0, false, "0"},
      {"2", 2, true, "2"},
      {"0.25", 0, true, "0.25"},
      {"true", 1, true, "1"},
      {"false", 0, false, "0"},
      {"1e300", std::numeric_limits<std::int64_t>::max(), true, "1e+300"},
      {"\"99999999999999999999\"", std::numeric_limits<std::int64_t>::max(), true, "99999999999999999999"},
      {"\"-99999999999999999999\"", std::numeric_limits<std::int64_t>::min(), true, "-99999999999999999999"},
      // Values of another kind read as absent.
      {"null", 0, false, std::nullopt},
      {"[1]", 0, false, std::nullopt},
      {"{\"a\":1}", 0, false, std::nullopt},
      {nullptr, 0, false, std::nullopt},
  };
  for (const Case& c : cases) {
    // The last case has a null pointer for its JSON, so it needs a label of its own and, below, a
    // reply without the key.
    SCOPED_TRACE(c.json ? c.json : "missing");
    ReplyValue value = c.json ? modelsTestField(c.json) : replyValue(modelsTestReply("{}"), "v");
    EXPECT_EQ(integerReading(value), c.integer);
    EXPECT_EQ(booleanReading(value), c.boolean);
    EXPECT_EQ(textReading(value), c.text);
  }
  // The kind counts as well as the content: the number 1 fails, and so does a text with a leading
  // space.
  EXPECT_TRUE(isTextOne(modelsTestField("\"1\"")));
  EXPECT_FALSE(isTextOne(modelsTestField("1")));
  EXPECT_FALSE(isTextOne(modelsTestField("\" 1\"")));
  // A reply that is not a dictionary has no fields.
  EXPECT_EQ(replyValue(modelsTestReply("[1,2]"), "0"), std::nullopt);
}

// Forwards to textReading under a short name for the rows below. The number 1 and the text "1"
// look the same through it, so the kind is checked separately at the end of the test.
std::optional<std::string> modelsText(const ReplyValue& value) { return textReading(value); }

TEST(ResponseModels, EachModelReadsItsOwnKeys) {
  // One reply carrying every key the models read, each key's value naming it.
  const JsonValue reply = modelsTestReply(
      R"({"z":1,"a":"A","b":"B","c":"C","d":"D","e":"E","x":"X","msg":"MSG","code":1,"sid":"SID","rz":"RZ",)"
      R"("ic":"IC","isck":"ISCK","frz":"yes","nrz":"NRZ","lmit":"LMIT",)"
      R"("data":{"content":"CONTENT","status":1,"id":9,"z":"DZ","b":"DB","c":"DC","d":"DD","e":"DE","f":"DF",)"
      R"("appid":"APPID","noncestr":"NONCE","package":"PKG","partnerid":"PID","prepayid":"PPID","sign":"SIGN",)"
      R"("timestamp":1700000000}})");
  using Row = std::vector<std::optional<std::string>>;
  // Members are compared by position, so got and want must list them in the same order.
  struct Case {
    const char* model;
    Row got;
    Row want;
  };
  // The models share one reply, so a model that reads a neighbour's key shows the wrong name. The
  // same member can come from different keys: mesage is x in LoginResult, d in RegisterResult, b
  // in rzResult and msg in GetNotice.
  LoginResult login = LoginResult::responseWithDic(reply);
  RegisterResult reg = RegisterResult::responseWithDic(reply);
  rzResult rz = rzResult::responseWithDic(reply);
  GetNotice notice = GetNotice::responseWithDic(reply);
  PtbPay ptbPay = PtbPay::responseWithDic(reply);
  DiscountPayWay discount = DiscountPayWay::responseWithDic(reply);
  QuickPay quick = QuickPay::responseWithDic(reply);
  HelpQQAndTel help = HelpQQAndTel::responseWithDic(reply);
  GetMyPtbResult ptb = GetMyPtbResult::responseWithDic(reply);
  GetMyDiscountResult myDiscount = GetMyDiscountResult::responseWithDic(reply);
  LoginOut logout = LoginOut::responseWithDic(reply);
  GameDetail game = GameDetail::responseWithDic(reply);
  // timestamp arrives as a number but is held as a text, so it goes into its row without
  // modelsText; status in GetNotice is the same.
  WeiXinInfo wx = WeiXinInfo::responseWithDic(reply);
  AlipayInfo ali = AlipayInfo::responseWithDic(reply);
  NotifyServer notify = NotifyServer::responseWithDic(reply);
  VXBaseResponse base = VXBaseResponse::responseWithDic(reply);
  // Values inside data carry an extra D, so DB means the key b of data and B the top-level b.
  // HelpQQAndTel and GameDetail take their fields from data. A nullopt in a want row means that
  // the model leaves this member empty for this reply, even where a likely key is present.
  const Case cases[] = {
      {"LoginResult",
       {modelsText(login.code), modelsText(login.mesage), modelsText(login.userName), modelsText(login.urserPwd),
        modelsText(login.sign), modelsText(login.sinceTime), modelsText(login.sid), modelsText(login.rz),
        modelsText(login.isCancel), modelsText(login.isck), modelsText(login.rzStatus), modelsText(login.lmitTime)},
       {"1", "X", "B", "C", "D", "E", "SID", "RZ", "IC", "ISCK", "NRZ", "LMIT"}},
      {"RegisterResult",
       {modelsText(reg.code), modelsText(reg.mesage), modelsText(reg.userName), modelsText(reg.userPwd),
        modelsText(reg.sign), modelsText(reg.sinceTime)},
       {"1", "D", "B", "C", std::nullopt, std::nullopt}},
      {"rzResult",
       {modelsText(rz.code), modelsText(rz.mesage), modelsText(rz.rzStatus), modelsText(rz.lmitTime)},
       {"1", "B", "NRZ", "LMIT"}},
      {"GetNotice",
       {modelsText(notice.code), modelsText(notice.mesage), modelsText(notice.content), notice.status,
        modelsText(notice.noticeId)},
       {"1", "MSG", "CONTENT", "1", "9"}},
      {"PtbPay", {modelsText(ptbPay.code), modelsText(ptbPay.mesage), modelsText(ptbPay.orderID)}, {"1", "C", "B"}},
      {"DiscountPayWay",
       {modelsText(discount.code), modelsText(discount.mesage), modelsText(discount.orderID)},
       {"1", "C", "B"}},
      {"QuickPay",
       {modelsText(quick.code), modelsText(quick.mesage), modelsText(quick.url), modelsText(quick.orderID)},
       {"1", "C", "B", "D"}},
      {"HelpQQAndTel",
       {modelsText(help.code), modelsText(help.mesage), modelsText(help.TEL), modelsText(help.QQ),
        modelsText(help.ttbRate), modelsText(help.libaoShow)},
       {std::nullopt, "DD", "DZ", "DB", "DC", "DE"}},
      {"GetMyPtbResult", {modelsText(ptb.code), modelsText(ptb.mesage), modelsText(ptb.ptb)}, {"1", "C", "B"}},
      {"GetMyDiscountResult",
       {modelsText(myDiscount.code), modelsText(myDiscount.mesage), modelsText(myDiscount.discountNum)},
       {"1", "C", "B"}},
      {"LoginOut", {modelsText(logout.code), modelsText(logout.mesage)}, {"1", "B"}},
      {"GameDetail",
       {modelsText(game.code), modelsText(game.iconURL), modelsText(game.desc), modelsText(game.downLoadURL),
        modelsText(game.gameName)},
       {std::nullopt, "DZ", "DB", "DE", "DF"}},
      {"WeiXinInfo",
       {modelsText(wx.appid), modelsText(wx.noncestr), modelsText(wx.package), modelsText(wx.partnerid),
        modelsText(wx.prepayid), modelsText(wx.sign), wx.timestamp},
       {"APPID", "NONCE", "PKG", "PID", "PPID", "SIGN", "1700000000"}},
      {"AlipayInfo",
       {modelsText(ali.code), modelsText(ali.mesage), modelsText(ali.signStr)},
       {std::nullopt, std::nullopt, "C"}},
      {"NotifyServer", {modelsText(notify.code), modelsText(notify.messge), modelsText(notify.url)}, {"1", "B", "C"}},
      {"VXBaseResponse", {modelsText(base.code), modelsText(base.mesage)}, {std::nullopt, std::nullopt}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.model;
  // frz is "yes" in the shared reply and reads as true; the text "0" reads as false.
  EXPECT_TRUE(login.isMustRZ);
  EXPECT_TRUE(rz.isMustRZ);
  EXPECT_FALSE(rzResult::responseWithDic(modelsTestReply(R"({"frz":"0"})")).isMustRZ);
  // Values keep their kind: a numeric status stays a number.
  ASSERT_TRUE(login.code.has_value());
  // Compares the raw value, since textReading would give "1" for a number and for a text alike.
  EXPECT_EQ(*login.code, JsonValue(1));
}

TEST(ResponseModels, ListsKeepTheReplyOrderAndOtherShapesGiveEmptyModels) {
  const JsonValue records =
      modelsTestReply(R"({"z":1,"c":"C","data":[{"z":"o1","b":"6.00","paytype":"ali","create_time":"t1","d":"d1"},)"
                      R"({"z":"o2","b":7}]})");
  OrderRecords orders = OrderRecords::responseWithDic(records);
  ASSERT_EQ(orders.dataArray.size(), 2u);
  EXPECT_EQ(textReading(orders.dataArray[0].orderID), "o1");
  EXPECT_EQ(textReading(orders.dataArray[0].amount), "6.00");
  EXPECT_EQ(textReading(orders.dataArray[0].Paytype), "ali");
  EXPECT_EQ(textReading(orders.dataArray[0].creatSinceTime), "t1");
  EXPECT_EQ(textReading(orders.dataArray[0].creatTime), "d1");
  EXPECT_EQ(textReading(orders.dataArray[1].orderID), "o2");
  // Sent as a bare number, so it stays one, while the first amount was sent as a text and keeps
  // its trailing zeros.
  EXPECT_EQ(orders.dataArray[1].amount, JsonValue(7));
  // The reply does have z and c at the top, but OrderRecords fills neither member from them.
  EXPECT_EQ(orders.code, std::nullopt);
  EXPECT_EQ(orders.mesage, std::nullopt);

  // The outer mesage comes from msg, while an entry takes code from z and mesage from b. The
  // second entry lacks b and is kept with an empty mesage.
  PayWay ways = PayWay::responseWithDic(modelsTestReply(R"({"code":1,"msg":"M","data":[{"z":2,"b":"w1"},{"z":1}]})"));
  EXPECT_EQ(textReading(ways.mesage), "M");
  ASSERT_EQ(ways.data.size(), 2u);
  EXPECT_EQ(textReading(ways.data[0].code), "2");
  EXPECT_EQ(textReading(ways.data[0].mesage), "w1");
  EXPECT_EQ(ways.data[1].mesage, std::nullopt);

  // "data" of the wrong kind, fields of the wrong kind, replies that are no dictionary.
  EXPECT_TRUE(OrderRecords::responseWithDic(modelsTestReply(R"({"data":{"z":"o1"}})")).dataArray.empty());
  EXPECT_TRUE(OrderRecords::responseWithDic(modelsTestReply(R"({"data":[]})")).dataArray.empty());
  EXPECT_TRUE(PayWay::responseWithDic(modelsTestReply(R"({"data":"x"})")).data.empty());
  // An array as code and a dictionary as msg come out absent, not as raw values. data is a list
  // where GetNotice looks for a dictionary, so content and status are empty too.
  GetNotice notice = GetNotice::responseWithDic(modelsTestReply(R"({"code":[1],"msg":{"a":1},"data":[1,2]})"));
  EXPECT_EQ(notice.code, std::nullopt);
  EXPECT_EQ(notice.mesage, std::nullopt);
  EXPECT_EQ(notice.content, std::nullopt);
  EXPECT_EQ(notice.status, std::nullopt);
  LoginResult fromList = LoginResult::responseWithDic(modelsTestReply("[1,2,3]"));
  EXPECT_EQ(fromList.code, std::nullopt);
  EXPECT_FALSE(fromList.isMustRZ);
  // An entry of a list that is not a dictionary gives an empty element, in its place.
  OrderRecords mixed = OrderRecords::responseWithDic(modelsTestReply(R"({"data":["x",{"z":"o3"}]})"));
  // The entry that is no dictionary keeps its slot, so positions in dataArray still match those in
  // the reply.
  ASSERT_EQ(mixed.dataArray.size(), 2u);
  EXPECT_EQ(mixed.dataArray[0].orderID, std::nullopt);
  EXPECT_EQ(textReading(mixed.dataArray[1].orderID), "o3");
}

// Each value read costs far more than its bytes (some 120 bytes: its JsonValue
// and the parser's node), so what a text may hold is bounded by 24 times its
// size, after an allowance of 1024 values every text gets.
TEST(ReadJson, TextsThatWouldCostMoreThan24TimesTheirBytesAreRefused) {
  // Writes an array of count zeros. digits(3) is [0,0,0]: 7 bytes, and 4 values because the array
  // itself counts.
  const auto digits = [](std::size_t count) {
    std::string text = "[";
    for (std::size_t i = 0; i < count; ++i) text += i ? ",0" : "0";
    return text + "]";
  };
  // A further entry adds three bytes, a comma and two brackets, so the finished text is just under
  // 16 MiB and holds about 5.6 million empty arrays.
  std::string empties = "[";
  while (empties.size() < (16u << 20) - 4) empties += empties.size() > 1 ? ",[]" : "[]";
  empties += "]";
  struct Case {
    std::string text;
    bool read;
  };
  // digits(1800) holds 1801 values. Past the allowance that leaves 777, which at 120 bytes come to
  // 93240, more than 24 * 3601 = 86424, so it is refused. With 2000 spaces the same values sit in
  // 5601 bytes, which allow 134424, so it is read.
  const std::vector<Case> cases = {
      {"[1,2,3]", true},
      {digits(1023), true},           // 1024 values: the allowance
      {digits(1800), false},          // 1801 values in 3601 bytes
      {"[" + std::string(2000, ' ') + digits(1800).substr(1), true},  // the same values with room
      {digits(8u << 20), false},      // 16 MiB of digits: 8 Mi + 1 values
      {empties, false},               // 16 MiB of empty arrays
      {"{\"a\":" + digits(1800) + "}", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    // The value starts with an entry of its own, so that a refused read can be shown to leave it
    // as it was.
    JsonValue value = JsonValue::object();
    value.set("kept", 1);
    std::string error;
    EXPECT_EQ(readJson(c.text, &value, &error), c.read) << error;
    if (c.read) continue;
    EXPECT_NE(error.find("more values"), std::string::npos) << error;
    // A lost entry counts as 0, so the check fails instead of following a null pointer.
    EXPECT_EQ(value.find("kept") ? value.find("kept")->asInt() : 0, 1);  // untouched
  }
  // The refusal builds nothing: the empty arrays cost less than their text.
  const bool peakResets = gxtest::resetPeakResident();
  const int64_t before = gxtest::residentBytes();
  JsonValue value;
  std::string error;
  EXPECT_FALSE(readJson(empties, &value, &error));
  const int64_t growth = gxtest::peakResidentBytes() - before;
  RecordProperty("empty_arrays_peak_growth_bytes", std::to_string(growth));
#if !defined(__SANITIZE_ADDRESS__)
  // The limit is about 64 MiB. Building the arrays would take some 5.6 million times 120 bytes,
  // about 640 MiB, so a parser that refuses after building would stand out.
  if (peakResets) {
    EXPECT_LT(growth, 4 * static_cast<int64_t>(empties.size()));
  }
#else
  (void)peakResets;  // the sanitizer's quarantine keeps freed blocks
#endif
}

}  // namespace
}  // namespace vx::test
