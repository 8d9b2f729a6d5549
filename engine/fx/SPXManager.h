#pragma once
// The process-wide cache of loaded SPX files, by file name.
#include <map>
#include <string>

#include "base/Vec2.h"

namespace gx {

class SPX_Data;
class SPX_Sprite;

class SPX_Manager {
 public:
  // The cached data under the name, or null; never loads.
  static SPX_Data* findSpxData(const std::string& fileName);
  // The cached data, else loaded and cached; null for an empty name or a failed load.
  static SPX_Data* loadSpxData(const std::string& fileName);
  // A named point (file coordinates) of the named action, or of the first action
  // without a name; loads and caches the file when needed. (0, 0) when absent.
  static Vec2 getNamedPoint(const std::string& fileName, const std::string& pointName, const char* actionName);
  // A new sprite (autoreleased) bound to the placeholder data of the empty name.
  static SPX_Sprite* createEmptySprite();
  // An empty sprite whose source is then set to the file.
  static SPX_Sprite* createSprite(const std::string& fileName, bool asynchronous);
  // Frees cached data no sprite shows; the placeholder always stays.
  static void removeUnusedSpxData();

  // The cache itself, for the sprite node that also adds to it.
  static std::map<std::string, SPX_Data*>& cache();
};

}  // namespace gx
