/*
 * Turns elements of server replies into comment and guide records, reading each field by its key
 * as text or as a whole number. A comment comes back as a shared object, so several views can hold
 * the same one, while a guide is a plain value.
 */
#include "publisher-sdk/usercentre/VXPingModel.h"

#include "publisher-sdk/net/ReplyReadings.h"

namespace vx {

std::shared_ptr<VXPingModel> VXPingModel::fromReply(const JsonValue& item) {
  auto m = std::make_shared<VXPingModel>();
  m->full_name = textOrEmpty(replyValue(item, "full_name"));
  m->content = textOrEmpty(replyValue(item, "content"));
  m->createtime = textOrEmpty(replyValue(item, "createtime"));
  m->plpic = textOrEmpty(replyValue(item, "plpic"));
  m->avatar = textOrEmpty(replyValue(item, "avatar"));
  m->number_reply = integerReading(replyValue(item, "number_reply"));
  m->good = integerReading(replyValue(item, "good"));
  m->isgood = integerReading(replyValue(item, "isgood"));
  m->level = integerReading(replyValue(item, "level"));
  m->goldcoin = integerReading(replyValue(item, "goldcoin"));
  m->Id = integerReading(replyValue(item, "id"));
  m->vippic = textOrEmpty(replyValue(item, "vippic"));
  if (const JsonValue* pay = replyDictionary(item, "paypic")) {
    // This flag, not paypicUrl, decides whether the mark shows: an empty dictionary hides it, and
    // with no dictionary it keeps its default of false.
    m->hasPaypic = !pay->members().empty();
    m->paypicUrl = textOrEmpty(replyValue(*pay, "pic"));
  }
  return m;
}

VXGuideRecord VXGuideRecord::fromReply(const JsonValue& item) {
  VXGuideRecord g;
  g.post_title = textOrEmpty(replyValue(item, "post_title"));
  g.post_date = textOrEmpty(replyValue(item, "post_date"));
  g.pic1 = textOrEmpty(replyValue(item, "pic1"));
  g.openurl = textOrEmpty(replyValue(item, "openurl"));
  return g;
}

}  // namespace vx
