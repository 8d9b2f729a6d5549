#pragma once
// Which Lua handler (by handler id) an engine object calls for which kind of
// event. Bindings register handlers per (object, type); the Lua engine looks them
// up when the engine raises the event; ids are forgotten when a handler is
// replaced, unregistered, or its object dies. Main thread only.
#include <unordered_map>
#include <vector>

namespace gx {

class ScriptHandlerMgr {
 public:
  // The one numbering of script handler kinds. Scripts pass these numbers, so the
  // values are fixed; gaps have no use (3 is kept by the scheduler's entries).
  enum class HandlerType : int {
    NODE_EVENT = 0,
    MENU_ITEM_TAP = 1,
    CALL_FUNC = 2,
    LAYER_TOUCH = 4,
    LAYER_KEYPAD = 5,
    LAYER_ACCELEROMETER = 6,
    CONTROL_EVENT_0 = 7,
    CONTROL_EVENT_8 = 15,
    WEBSOCKET_OPEN = 16,
    WEBSOCKET_MESSAGE = 17,
    WEBSOCKET_CLOSE = 18,
    WEBSOCKET_ERROR = 19,
    GL_NODE_DRAW = 20,
    TABLE_VIEW_EVENT_1 = 21,
    TABLE_VIEW_EVENT_2 = 22,
    TABLE_CELL_EVENT_1 = 23,
    TABLE_CELL_EVENT_4 = 26,
    TABLE_DATA_QUERY_1 = 27,
    TABLE_DATA_QUERY_2 = 28,
    TABLE_DATA_QUERY_3 = 29,
    XML_HTTP_REQUEST_STATE = 30,
    NUMBER_EVENT_1 = 31,
    PLAIN_EVENT = 32,
    NUMBER_EVENT_2 = 33,
    ARMATURE_EVENT = 35,
    ACCELERATION_LISTENER = 36,
    CUSTOM_LISTENER = 37,
    KEY_PRESSED = 38,
    KEY_RELEASED = 39,
    TOUCH_BEGAN = 40,
    TOUCH_MOVED = 41,
    TOUCH_ENDED = 42,
    TOUCH_CANCELLED = 43,
    TOUCHES_BEGAN = 44,
    TOUCHES_MOVED = 45,
    TOUCHES_ENDED = 46,
    TOUCHES_CANCELLED = 47,
    MOUSE_DOWN = 48,
    MOUSE_UP = 49,
    MOUSE_MOVE = 50,
    MOUSE_SCROLL = 51,
    FOCUS_CHANGED = 57,
    // Types handed out per object by addHandlerUnderNewType start here.
    PER_OBJECT_BASE = 10000,
  };

  struct Entry {
    int type;
    int handlerId;
  };

  static ScriptHandlerMgr* getInstance();
  // Forgets every entry without touching Lua (tests start clean).
  static void destroyInstance();

  // Replaces the object's handler of that type; a null object does nothing.
  void registerScriptHandler(void* object, int handlerId, HandlerType type);
  void registerScriptHandler(void* object, int handlerId, int type);
  // The first handler id of that type, 0 when none.
  int findHandler(void* object, HandlerType type) const;
  int findHandler(void* object, int type) const;
  // Forgets and removes the first entry of that type; the object's list stays.
  void unregisterScriptHandler(void* object, HandlerType type);
  void unregisterScriptHandler(void* object, int type);
  // Forgets every id of the object in list order and drops its list.
  void removeObjectAllHandlers(void* object);
  // Adds the id under a type of the object's own, never one of the shared types:
  // 10000 for the first, then one above the largest per-object type it holds.
  int addHandlerUnderNewType(void* object, int handlerId);

  // The object's entries in order (empty when it has none).
  const std::vector<Entry>* entriesOf(void* object) const;

  virtual ~ScriptHandlerMgr() = default;

 private:
  ScriptHandlerMgr() = default;

  std::unordered_map<void*, std::vector<Entry>> handlers_;  // looked up for every draw of a scripted node
};

}  // namespace gx
