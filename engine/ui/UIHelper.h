#pragma once
// Class functions for scripts and layouts: widget-tree searches, UTF-8 cuts by
// character, layout-component refresh of a node's children, a node's box in
// screen pixels and nine-slice inset clamping.
#include <string>

#include "base/Rect.h"

namespace gx {

class Node;

namespace ui {

class Widget;

class Helper {
 public:
  Helper() = delete;

  static Widget* seekWidgetByTag(Widget* root, int tag);
  static Widget* seekWidgetByName(Widget* root, const std::string& name);
  static Widget* seekActionWidgetByActionTag(Widget* root, int tag);
  // The characters [start, start + length) of the text, fewer at its end; empty
  // for a negative start or length and for text that is not UTF-8.
  static std::string getSubStringOfUTF8String(const std::string& str, long start, long length);
  static void changeLayoutSystemActiveState(bool active);
  static bool isLayoutSystemActive();
  static void doLayout(Node* rootNode);
  static Rect convertBoundingBoxToScreen(Node* node);
  static Rect restrictCapInsetRect(const Rect& capInsets, const Size& textureSize);
};

}  // namespace ui
}  // namespace gx
