/*
 * Turns decoded reply dictionaries into typed models, with one static factory per model. Each
 * factory starts from an empty model and copies fields through replyValue, so a missing or
 * unsuitable key leaves its field absent instead of stopping the rest. Some replies are flat,
 * others nest their fields in a dictionary or a list under "data", and two helpers fetch those.
 * The one-letter keys have no fixed meaning: "b" is the user name in a login reply, the message in
 * a logout reply and the URL in QuickPay, so a mapping must not be copied from one factory to
 * another.
 */
#include "publisher-sdk/net/ResponseModels.h"

namespace vx {
namespace {

// The dictionary under "data", or an empty one when "data" holds anything else.
const JsonValue& responseModelsData(const JsonValue& dic) {
  // Static because callers receive a reference, which has to stay valid after this function
  // returns. When "data" is a dictionary, the reference points into dic instead and lives only as
  // long as dic does.
  static const JsonValue kEmptyDictionary = JsonValue::object();
  const JsonValue* data = replyDictionary(dic, "data");
  return data ? *data : kEmptyDictionary;
}

// The list under "data", or nothing.
const JsonValue* responseModelsDataList(const JsonValue& dic) {
  if (!dic.isObject()) return nullptr;
  const JsonValue* data = dic.find("data");
  return data && data->isArray() ? data : nullptr;
}

}  // namespace

VXBaseResponse VXBaseResponse::responseWithDic(const JsonValue&) { return VXBaseResponse(); }

LoginResult LoginResult::responseWithDic(const JsonValue& dic) {
  LoginResult m;
  m.code = replyValue(dic, "z");
  m.userName = replyValue(dic, "b");
  m.urserPwd = replyValue(dic, "c");
  m.sign = replyValue(dic, "d");
  m.sinceTime = replyValue(dic, "e");
  // The message is under "x" here, since "b", "c" and "d" are taken by other login fields.
  m.mesage = replyValue(dic, "x");
  m.sid = replyValue(dic, "sid");
  m.rz = replyValue(dic, "rz");
  m.isCancel = replyValue(dic, "ic");
  m.isck = replyValue(dic, "isck");
  // Read as a Boolean at once, so an absent "frz" becomes false and can't be told apart from an
  // explicit 0.
  m.isMustRZ = booleanReading(replyValue(dic, "frz"));
  m.rzStatus = replyValue(dic, "nrz");
  m.lmitTime = replyValue(dic, "lmit");
  return m;
}

RegisterResult RegisterResult::responseWithDic(const JsonValue& dic) {
  RegisterResult m;
  m.code = replyValue(dic, "z");
  m.userName = replyValue(dic, "b");
  m.userPwd = replyValue(dic, "c");
  // "d" is the message in this reply, whereas LoginResult reads its sign from the same key.
  m.mesage = replyValue(dic, "d");
  return m;
}

rzResult rzResult::responseWithDic(const JsonValue& dic) {
  rzResult m;
  m.code = replyValue(dic, "z");
  m.mesage = replyValue(dic, "b");
  m.isMustRZ = booleanReading(replyValue(dic, "frz"));
  m.rzStatus = replyValue(dic, "nrz");
  m.lmitTime = replyValue(dic, "lmit");
  return m;
}

GetMyPtbResult GetMyPtbResult::responseWithDic(const JsonValue& dic) {
  GetMyPtbResult m;
  m.code = replyValue(dic, "z");
  m.ptb = replyValue(dic, "b");
  m.mesage = replyValue(dic, "c");
  return m;
}

// Draws on two levels: the code and message come from the top of the reply, the content, status
// and id from inside "data".
GetNotice GetNotice::responseWithDic(const JsonValue& dic) {
  GetNotice m;
  const JsonValue& data = responseModelsData(dic);
  m.code = replyValue(dic, "code");
  m.content = replyValue(data, "content");
  // replyValue returns nothing both for a missing key and for a null one, so the raw entry is
  // looked up again to tell the two apart.
  const JsonValue* content = data.isObject() ? data.find("content") : nullptr;
  m.contentIsNull = content && content->isNull();
  m.status = textReading(replyValue(data, "status"));
  m.mesage = replyValue(dic, "msg");
  m.noticeId = replyValue(data, "id");
  return m;
}

LoginOut LoginOut::responseWithDic(const JsonValue& dic) {
  LoginOut m;
  m.code = replyValue(dic, "z");
  m.mesage = replyValue(dic, "b");
  return m;
}

PtbPay PtbPay::responseWithDic(const JsonValue& dic) {
  PtbPay m;
  m.code = replyValue(dic, "z");
  m.mesage = replyValue(dic, "c");
  m.orderID = replyValue(dic, "b");
  return m;
}

// The same type serves as the outer reply and as each list element. The outer level uses "code"
// and "msg", the elements use "z" and "b", and an element's own data list stays empty.
PayWay PayWay::responseWithDic(const JsonValue& dic) {
  PayWay m;
  m.code = replyValue(dic, "code");
  m.mesage = replyValue(dic, "msg");
  if (const JsonValue* list = responseModelsDataList(dic)) {
    for (const JsonValue& element : list->items()) {
      PayWay way;
      way.code = replyValue(element, "z");
      way.mesage = replyValue(element, "b");
      // An element that is not a dictionary still adds an entry, with absent fields, so positions
      // match the reply's list.
      m.data.push_back(std::move(way));
    }
  }
  return m;
}

// Everything, including the message, comes from "data", and code is never set, so callers cannot
// judge the outcome by it.
HelpQQAndTel HelpQQAndTel::responseWithDic(const JsonValue& dic) {
  HelpQQAndTel m;
  const JsonValue& data = responseModelsData(dic);
  m.QQ = replyValue(data, "b");
  m.TEL = replyValue(data, "z");
  m.mesage = replyValue(data, "d");
  m.ttbRate = replyValue(data, "c");
  m.libaoShow = replyValue(data, "e");
  return m;
}

QuickPay QuickPay::responseWithDic(const JsonValue& dic) {
  QuickPay m;
  m.code = replyValue(dic, "z");
  m.url = replyValue(dic, "b");
  m.mesage = replyValue(dic, "c");
  m.orderID = replyValue(dic, "d");
  return m;
}

// Only the list is read: the outer model's own order fields, code and message stay absent. As in
// PayWay, the type nests inside itself, with each record stored as an OrderRecords of its own.
OrderRecords OrderRecords::responseWithDic(const JsonValue& dic) {
  OrderRecords m;
  if (const JsonValue* list = responseModelsDataList(dic)) {
    for (const JsonValue& element : list->items()) {
      OrderRecords record;
      record.orderID = replyValue(element, "z");
      record.amount = replyValue(element, "b");
      record.Paytype = replyValue(element, "paytype");
      // Two separate times are kept: "create_time" goes to creatSinceTime and "d" to creatTime.
      record.creatSinceTime = replyValue(element, "create_time");
      record.creatTime = replyValue(element, "d");
      m.dataArray.push_back(std::move(record));
    }
  }
  return m;
}

GameDetail GameDetail::responseWithDic(const JsonValue& dic) {
  GameDetail m;
  const JsonValue& data = responseModelsData(dic);
  m.iconURL = replyValue(data, "z");
  m.desc = replyValue(data, "b");
  m.downLoadURL = replyValue(data, "e");
  m.gameName = replyValue(data, "f");
  return m;
}

NotifyServer NotifyServer::responseWithDic(const JsonValue& dic) {
  NotifyServer m;
  m.messge = replyValue(dic, "b");
  m.code = replyValue(dic, "z");
  m.url = replyValue(dic, "c");
  return m;
}

WeiXinInfo WeiXinInfo::responseWithDic(const JsonValue& dic) {
  WeiXinInfo m;
  const JsonValue& data = responseModelsData(dic);
  m.appid = replyValue(data, "appid");
  m.noncestr = replyValue(data, "noncestr");
  m.package = replyValue(data, "package");
  m.partnerid = replyValue(data, "partnerid");
  m.prepayid = replyValue(data, "prepayid");
  m.sign = replyValue(data, "sign");
  // Normalised to text whichever way the server sends it, so the number 1700000000 and the string
  // "1700000000" give the same value.
  m.timestamp = textReading(replyValue(data, "timestamp"));
  return m;
}

// Uses the same keys as PtbPay: "b" for the order and "c" for the message.
DiscountPayWay DiscountPayWay::responseWithDic(const JsonValue& dic) {
  DiscountPayWay m;
  m.code = replyValue(dic, "z");
  m.mesage = replyValue(dic, "c");
  m.orderID = replyValue(dic, "b");
  return m;
}

GetMyDiscountResult GetMyDiscountResult::responseWithDic(const JsonValue& dic) {
  GetMyDiscountResult m;
  m.code = replyValue(dic, "z");
  m.discountNum = replyValue(dic, "b");
  m.mesage = replyValue(dic, "c");
  return m;
}

// Only "c" is read, so code and mesage remain absent even when the reply carries them.
AlipayInfo AlipayInfo::responseWithDic(const JsonValue& dic) {
  AlipayInfo m;
  m.signStr = replyValue(dic, "c");
  return m;
}

}  // namespace vx
