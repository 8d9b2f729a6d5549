#pragma once

#include <vector>

#include "publisher-sdk/net/ReplyReadings.h"

namespace vx {

// One sub-account as the server lists it.
struct VXSubViewModel {
  ReplyValue xiaohao_id;  // the entry's "id"
  std::string nickname;
  std::string username;
  std::string sign;
  std::string login_time;
  std::string lasttime;

  // One model from an entry; texts from numbers and Booleans as "as text" reads them.
  static VXSubViewModel modelWithDic(const JsonValue& entry);
  // The models of a reply's list, in order; entries that are not dictionaries
  // are skipped, and anything but a list gives none.
  static std::vector<VXSubViewModel> modelsOf(const JsonValue* list);
  // Whether this row was used last.
  bool isLast() const;
};

}  // namespace vx
