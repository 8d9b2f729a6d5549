/*
 * Turns the server's list of sub-accounts into plain models, with modelsOf filtering the list and
 * modelWithDic reading each remaining entry. Missing texts become empty strings, so a partly
 * filled entry still yields a model.
 */
#include "publisher-sdk/login/VXSubViewModel.h"

namespace vx {

VXSubViewModel VXSubViewModel::modelWithDic(const JsonValue& entry) {
  VXSubViewModel model;
  model.xiaohao_id = replyValue(entry, "id");
  model.nickname = textOrEmpty(replyValue(entry, "nickname"));
  model.username = textOrEmpty(replyValue(entry, "username"));
  model.sign = textOrEmpty(replyValue(entry, "sign"));
  model.login_time = textOrEmpty(replyValue(entry, "login_time"));
  model.lasttime = textOrEmpty(replyValue(entry, "lasttime"));
  return model;
}

std::vector<VXSubViewModel> VXSubViewModel::modelsOf(const JsonValue* list) {
  std::vector<VXSubViewModel> models;
  if (!list || !list->isArray()) return models;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const JsonValue& entry = list->at(i);
    if (entry.isObject()) models.push_back(modelWithDic(entry));
  }
  return models;
}

// Despite its name, lasttime is read as a Boolean flag, not compared as a time.
bool VXSubViewModel::isLast() const { return booleanReading(ReplyValue(JsonValue(lasttime))); }

}  // namespace vx
