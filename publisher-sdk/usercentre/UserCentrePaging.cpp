/*
 * Runs one page request for a refreshable list screen and turns the reply into rows, page counters
 * and a finished refresh. The caller says through the keys where the reply keeps its parts and
 * stores the rows itself in its callback. Whichever way the request ends, a screen that still
 * exists is told that the load is over.
 */
#include "publisher-sdk/usercentre/UserCentrePaging.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/net/ZQTSdpNetTool.h"
#include "publisher-sdk/ui/VXRefreshViewController.h"
#include "publisher-sdk/ui/ZQTMessage.h"

namespace vx {
namespace {

// Page counters from the server, kept where the next page number cannot overflow.
std::int32_t userCentrePageCounter(const ReplyValue& value) {
  // A negative counter becomes 0 and anything from INT32_MAX up becomes 2147483646, so adding 1
  // still fits.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(integerReading(value), 0, INT32_MAX - 1));
}

}  // namespace

JsonValue userCentreShareText(const std::optional<std::string>& text) { return JsonValue(text.value_or("")); }

void requestUserCentrePage(VXRefreshViewController& screen, const std::string& path, JsonValue params, bool first,
                           const UserCentrePageKeys& keys,
                           std::function<void(VXRefreshViewController&, const JsonValue* records, bool first)> take) {
  params.set("pagecode", JsonValue(static_cast<std::int64_t>(first ? 1 : screen.nextPage())));
  std::weak_ptr<kit::ViewController> weak = screen.weak_from_this();
  ZQTSdpNetTool::sharedTool().PostWithURLString(
      path, params,
      [weak, first, keys, take](const JsonValue& reply) {
        auto self = std::static_pointer_cast<VXRefreshViewController>(weak.lock());
        if (!self) return;
        // A refusal returns before the callback and the counters, so rows and page stay as they
        // were.
        if (keys.status && integerReading(replyValue(reply, keys.status)) != 1) {
          ZQTMessage::showMessage(textReading(replyValue(reply, "b")), &self->view());
          self->tableViewDidFinishTriggerHeader(first, false);
          return;
        }
        // Records and counters are read from the same holder. When the named container is missing,
        // the callback gets null, yet the load still finishes as a good one.
        const JsonValue* holder = keys.container ? replyDictionary(reply, keys.container) : &reply;
        const JsonValue* records = holder ? holder->find(keys.records) : nullptr;
        // The callback runs before page and totalPage change and before the finishing call, so the
        // new rows have to be stored by the time it returns.
        take(*self, records, first);
        const JsonValue none;
        const JsonValue& counters = holder ? *holder : none;
        self->page = userCentrePageCounter(replyValue(counters, keys.nowPage));
        if (first) {
          self->totalPage = userCentrePageCounter(replyValue(counters, keys.totalPages));
          self->setShowRefreshFooter(true);
        }
        self->tableViewDidFinishTriggerHeader(first, true);
      },
      [weak, first](const NetError&) {
        if (auto self = std::static_pointer_cast<VXRefreshViewController>(weak.lock()))
          self->tableViewDidFinishTriggerHeader(first, false);
      });
}

}  // namespace vx
