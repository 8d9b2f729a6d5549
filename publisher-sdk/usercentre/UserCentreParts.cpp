/*
 * Small helpers shared by the user-centre screens: filling request parameters, reading reply
 * fields, making labelled parts and laying out a pager. They keep no state of their own; the
 * sub-account id is read afresh from the session at each call.
 */
#include "publisher-sdk/usercentre/UserCentreParts.h"

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/ScrollView.h"
#include "publisher-sdk/platform/kit/ViewController.h"

namespace vx {

void ucPutParam(JsonValue& params, const char* key, const std::optional<std::string>& value) {
  if (value) params.set(key, *value);
}

std::optional<std::string> ucSubAccountId() {
  const auto& id = ShareVale::sharedInstance().xiaohao_id;
  if (!id) return std::nullopt;
  return std::to_string(*id);
}

void ucLayoutPager(kit::ScrollView& pager, const std::vector<std::shared_ptr<kit::ViewController>>& pages, int shown) {
  const double w = pager.width(), h = pager.height();
  // Pages not loaded yet are skipped, so that a layout pass does not build them early; their
  // places still count in the content width.
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (pages[i]->isViewLoaded()) pages[i]->view().setFrame(kit::Rect(w * static_cast<double>(i), 0, w, h));
  // Three pages in a 375 wide pager give a content width of 1125, and page 1 is shown at offset
  // 375. The offset is worked out again because a change of width moves the start of each page
  // after the first.
  pager.setContentSize(kit::Size{w * static_cast<double>(pages.size()), 0});
  pager.setContentOffset(kit::Point{w * shown, pager.contentOffset().y});
}

std::shared_ptr<kit::Label> ucLabel(kit::View& parent, const std::string& id, kit::Rect frame) {
  auto label = std::make_shared<kit::Label>(frame);
  label->setAccessibilityIdentifier(id);
  parent.addSubview(label);
  return label;
}

std::shared_ptr<kit::Label> ucLabel(kit::View& parent, const std::string& id, kit::Rect frame, double fontSize) {
  auto label = ucLabel(parent, id, frame);
  label->setFont(kit::Font::system(fontSize));
  return label;
}

std::shared_ptr<kit::Button> ucButton(kit::View& parent, const std::string& id, kit::Rect frame,
                                      const std::string& title, std::function<void(kit::Button&)> action) {
  auto button = std::make_shared<kit::Button>(frame);
  button->setAccessibilityIdentifier(id);
  if (!title.empty()) button->setTitle(title);
  if (action) {
    // The cast holds because the action is attached to this button alone, so the sender is a
    // kit::Button.
    button->addTarget(kit::ControlEvent::kTouchUpInside,
                      [action](kit::Control& c) { action(static_cast<kit::Button&>(c)); });
  }
  parent.addSubview(button);
  return button;
}

const JsonValue* ucList(const JsonValue& reply, const char* key) {
  if (!reply.isObject()) return nullptr;
  const JsonValue* list = reply.find(key);
  // A reply that is no object, a missing key and a value of another kind all give null, so callers
  // need one test. The list belongs to the reply and must not outlive it.
  return list && list->isArray() ? list : nullptr;
}

std::string ucText(const JsonValue& record, const char* key) {
  // A row that is not an object reads as empty text, so one odd entry in a list does not stop the
  // rest.
  if (!record.isObject()) return "";
  return textOrEmpty(replyValue(record, key));
}

}  // namespace vx
