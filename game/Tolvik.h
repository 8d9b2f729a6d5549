#pragma once
// The game's shell: starts the game on a fresh Lua state (Tolvik::run), tears
// the game's services down for a restart (purgeGame), checks once per start
// whether downloaded script bundles belong to an older installation, and carries
// a few text and version operations for scripts. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"

struct lua_State;

// The glyph metrics getTextNewlineInfoByPixel measures with: the labels' font
// atlases in the program, a fake in tests.
class GlyphMetrics {
 public:
  virtual ~GlyphMetrics() = default;
  virtual void prepare(const std::u32string& text) = 0;
  // The glyph's horizontal advance in pixels; false when the font has none.
  virtual bool advance(char32_t code, int* advance) = 0;
  virtual float lineHeight() = 0;
};
// Null when the font cannot be loaded.
using GlyphMetricsSource = std::function<std::unique_ptr<GlyphMetrics>(const std::string& fontFile, float fontSize)>;

class Tolvik : public gx::Ref {
 public:
  static Tolvik* getInstance();
  // The shell lives for the process; tests drop it to start from other folders.
  static void destroyInstance();

  void run();
  void purgeGame();
  bool checkAppVersion();
  static bool startNetwork();
  static void stopNetworkTick();

  std::string getUpdateFolderPath() const { return updateFolderPath_; }
  std::string getUpdateInfoPath() const { return updateInfoPath_; }
  static std::string getAppVersion();
  static int getEngineVersionCode() { return 1066; }
  static int getLuaScriptType() { return 1; }
  static const std::string& getLuaDirectory();
  static int getStringLength(const std::string& text);
  static std::vector<std::string> getTextNewlineInfoByPixel(int startX, int width, const std::string& text,
                                                            const std::string& fontFile, float fontSize);
  // Null restores the font atlases.
  static void setGlyphMetricsSource(GlyphMetricsSource source);

  // Called in every run once the director has its GL view, before the scripts
  // start: the host puts what it layers over the game (the publisher SDK's
  // views) on this run's director, the first and after each purge. Empty: none.
  static void setDirectorReadyHook(std::function<void()> hook);

  void addEnterForeBackGroundEventListener(std::function<void(bool)> listener);
  void removeEnterForeBackGroundEventListener();
  void dispatchEnterForeBackGround(bool foreground);

  ~Tolvik() override;

 private:
  Tolvik();

  std::function<void(bool)> enterForeBackGroundListener_;
  std::string updateFolderPath_;
  std::string updateInfoPath_;
};

// Registers every Lua module of the game into the state in the one fixed order,
// then empties the stack; returns 0.
int register_qd_script_modules(lua_State* L);
