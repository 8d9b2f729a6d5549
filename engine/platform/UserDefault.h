#pragma once
// The engine's persistent key-value store for small settings, over the host's
// user-defaults store. Values of the older XML file "UserDefault.xml" in the caches
// folder move into the store when first read, and writes remove their keys from
// that file, so it empties itself over time. A null key reads the default and
// writes nothing. Main thread only.
#include <string>

#include "base/Data.h"

namespace gx {

class UserDefault {
 public:
  virtual bool getBoolForKey(const char* key, bool defaultValue);
  virtual int getIntegerForKey(const char* key, int defaultValue);
  virtual float getFloatForKey(const char* key, float defaultValue);
  virtual double getDoubleForKey(const char* key, double defaultValue);
  virtual std::string getStringForKey(const char* key, const std::string& defaultValue);
  virtual Data getDataForKey(const char* key, const Data& defaultValue);
  // Setters do not write the store to disk; flush does. A value that would push
  // the store's file past the bound its reader takes is not set: a log line
  // names the key and the bound, and the key keeps what it had.
  virtual void setBoolForKey(const char* key, bool value);
  virtual void setIntegerForKey(const char* key, int value);
  virtual void setFloatForKey(const char* key, float value);
  virtual void setDoubleForKey(const char* key, double value);
  virtual void setStringForKey(const char* key, const std::string& value);
  virtual void setDataForKey(const char* key, const Data& value);
  virtual void flush();
  // Removes the key from the store, then flushes.
  virtual void deleteValueForKey(const char* key);
  virtual ~UserDefault();

  bool getBoolForKey(const char* key) { return getBoolForKey(key, false); }
  int getIntegerForKey(const char* key) { return getIntegerForKey(key, 0); }
  float getFloatForKey(const char* key) { return getFloatForKey(key, 0.0f); }
  double getDoubleForKey(const char* key) { return getDoubleForKey(key, 0.0); }
  std::string getStringForKey(const char* key) { return getStringForKey(key, ""); }
  Data getDataForKey(const char* key) { return getDataForKey(key, Data::Null); }

  // Created on first use, after the legacy file's path is computed (again after
  // every destroyInstance, so a changed caches folder is seen).
  static UserDefault* getInstance();
  // The live store, or null; never creates one.
  static UserDefault* peekInstance();
  static void destroyInstance();
  // "" before the first getInstance.
  static const std::string& getXMLFilePath();
  static bool isXMLFileExist();
  // A script's key as the store takes it: null (a key that reads the default
  // and writes nothing) when it holds a NUL byte, which no key of the store's
  // file can carry and which would otherwise cut it into another key. With
  // `refused` ("set", "removed"), one log line says the key was refused.
  static const char* scriptKey(const std::string& key, const char* refused = nullptr);

 private:
  UserDefault() = default;
  static void initXMLFilePath();
};

}  // namespace gx
