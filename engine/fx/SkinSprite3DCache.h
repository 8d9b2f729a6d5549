#pragma once
// The process-wide cache of parsed skinned models, by model name exactly as
// passed. Each record counts the skinned sprites that show it, so models nobody
// shows can be dropped. Parsing (load) runs on any thread; the rest on the main one.
#include <string>
#include <unordered_map>
#include <vector>

namespace gx {

struct SkinSpriteData;

class SkinSprite3DCache {
 public:
  static SkinSprite3DCache* getInstance();
  // The live cache without creating one; null before the first getInstance or after destroyInstance.
  static SkinSprite3DCache* peekInstance();
  static void destroyInstance();

  // Joins two path parts with exactly one '/' between them.
  static std::string joinPath(const std::string& first, const std::string& second);

  // Parses the model file of `name` into a new record; null when any step fails.
  // Never touches the map.
  static SkinSpriteData* load(const std::string& name);
  // The same with the mesh file name given: workers take it from the main thread,
  // since scripts may change the setting meanwhile.
  static SkinSpriteData* loadWithMeshFile(const std::string& name, const std::string& meshFileName);
  // Loads and stores the record unless the name is present (the new record is then
  // dropped). True when a record was loaded.
  bool addSprite3DData(const std::string& name);
  SkinSpriteData* getSpriteData(const std::string& name) const;
  void retainSpriteData(const std::string& name);
  void releaseSpriteData(const std::string& name);
  // Deletes the record whatever its use count, then sweeps the actions cached
  // under the folder of that name.
  void removeSprite3DData(const std::string& name);
  void removeAllSprite3DData();
  // Keeps the listed names and the records still shown; deletes the rest.
  void removeSprite3DDataExcept(const std::vector<std::string>& names);
  // Takes the record when the name is absent; false (record not taken) otherwise.
  bool storeSpriteData(const std::string& name, SkinSpriteData* data);

  size_t size() const { return _datas.size(); }

 private:
  SkinSprite3DCache();
  ~SkinSprite3DCache();

  std::unordered_map<std::string, SkinSpriteData*> _datas;  // owned
};

}  // namespace gx
