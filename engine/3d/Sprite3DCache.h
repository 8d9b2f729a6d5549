#pragma once
// Records and GPU vertex data of every model loaded from a file, keyed by the
// path as given, so the next sprite of that file is built without reading it.
#include <string>
#include <unordered_map>
#include <vector>

namespace gx {

class GLProgramState;
class MeshVertexData;
struct MaterialDatas;
struct NodeDatas;

class Sprite3DCache {
 public:
  struct Sprite3DData {
    std::vector<MeshVertexData*> meshVertexDatas;  // retained
    std::vector<GLProgramState*> programStates;    // retained, in mesh order
    NodeDatas* nodeDatas = nullptr;                // owned
    MaterialDatas* materialDatas = nullptr;        // owned

    Sprite3DData() = default;
    Sprite3DData(const Sprite3DData&) = delete;
    Sprite3DData& operator=(const Sprite3DData&) = delete;
    ~Sprite3DData();
  };

  static Sprite3DCache* getInstance();
  // The shared cache, or null; never creates it.
  static Sprite3DCache* peekInstance();
  static void destroyInstance();

  // Scripts make separate caches with "new".
  Sprite3DCache();
  ~Sprite3DCache();
  Sprite3DCache(const Sprite3DCache&) = delete;
  Sprite3DCache& operator=(const Sprite3DCache&) = delete;

  // Takes the entry when the path has none; otherwise it stays with the caller.
  bool addSprite3DData(const std::string& key, Sprite3DData* data);
  Sprite3DData* getSprite3DData(const std::string& key) const;
  void removeSprite3DData(const std::string& key);
  void removeAllSprite3DData();

 private:
  std::unordered_map<std::string, Sprite3DData*> _spriteDatas;
};

}  // namespace gx
