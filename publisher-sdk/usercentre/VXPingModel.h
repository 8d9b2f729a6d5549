#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "publisher-sdk/net/JsonValue.h"

namespace vx {

// One comment of the game's board. The list's row and the thread's head share
// one object, so a like in the thread shows in the list.
class VXPingModel {
 public:
  // From one element of a reply's "lists"; missing or odd fields read empty or 0.
  static std::shared_ptr<VXPingModel> fromReply(const JsonValue& item);

  std::string full_name;
  std::string content;
  std::string createtime;
  std::string plpic;
  std::string avatar;
  std::int64_t number_reply = 0;
  std::int64_t good = 0;
  std::int64_t isgood = 0;
  std::int64_t level = 0;
  std::int64_t goldcoin = 0;
  std::int64_t Id = 0;
  std::string vippic;
  // The pay-level mark's picture; empty means no mark.
  std::string paypicUrl;
  bool hasPaypic = false;
  // The thread's head height, measured once; 0 until then.
  double headH = 0;
};

// One guide of "Sdkdetail/gonglue": the fields the guide list reads.
struct VXGuideRecord {
  std::string post_title;
  std::string post_date;
  std::string pic1;
  std::string openurl;
  static VXGuideRecord fromReply(const JsonValue& item);
};

}  // namespace vx
