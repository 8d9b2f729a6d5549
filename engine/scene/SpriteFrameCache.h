/*
 * Declares the one shared store that maps frame names to SpriteFrame pointers; the private
 * constructor leaves getInstance as the way in. Callers name a description file, or pass its
 * content, with a texture path or a texture, and the private dictionary methods take the parsed
 * ValueMap. Lookups go by name, while removal can go by name, by description file or content, or
 * by texture. Aliases and the names of loaded files are kept beside the frames, so a change to one
 * container has to keep the other two in step.
 */
#pragma once
// The one shared dictionary of sprite frames by name, filled from texture-atlas
// description files (property lists, frame layouts 0-3), with aliases for frame
// names and a record of the description files already read.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/Ref.h"
#include "base/Value.h"

namespace gx {

class SpriteFrame;
class Texture2D;

class SpriteFrameCache : public Ref {
 public:
  static SpriteFrameCache* getInstance();
  static void destroyInstance();

  bool init();

  void addSpriteFramesWithFile(const std::string& plist);
  void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName);
  void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
  void addSpriteFramesWithFileContent(const std::string& plistContent, Texture2D* texture);
  bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

  void addSpriteFrame(SpriteFrame* frame, const std::string& frameName);
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;

  void removeSpriteFrames();
  void removeUnusedSpriteFrames();
  void removeSpriteFrameByName(const std::string& name);
  void removeSpriteFramesFromFile(const std::string& plist);
  void removeSpriteFramesFromFileContent(const std::string& plistContent);
  void removeSpriteFramesFromTexture(Texture2D* texture);
  bool reloadTexture(const std::string& plist);

  // Counts the entries of frames_ alone; aliases live in their own map and add nothing.
  size_t getFrameCount() const { return frames_.size(); }

 private:
  SpriteFrameCache() = default;
  ~SpriteFrameCache() override;

  void addFramesWithDictionary(const ValueMap& dictionary, const std::string& texturePath);
  void addFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture);
  void removeFramesWithDictionary(const ValueMap& dictionary);
  void eraseFrame(const std::string& name);

  // The map holds raw pointers, so erasing an entry does not by itself release the frame.
  std::unordered_map<std::string, SpriteFrame*> frames_;
  ValueMap aliases_;
  std::unordered_set<std::string> loadedFileNames_;
};

}  // namespace gx
