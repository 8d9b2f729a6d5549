#pragma once
// The engine's one file service: turns resource names into full paths (search paths,
// resolution directories, the lookup dictionary, the game's three-folder and
// scrambled names, a full-path cache) and reads and writes whole files and value
// files. The platform subclass (FileUtilsLinux) supplies the existence tests.
//
// Threads: lookups and reads may run on any thread while the main thread changes
// the path state. The path state is kept in immutable snapshots swapped under one
// lock; a cache hit costs one hash lookup under that lock, and a search runs on a
// snapshot without it.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Data.h"
#include "base/Value.h"

namespace gx {

class ResizableBuffer;

class FileUtils {
 public:
  enum class Status {
    Ok = 0,          // the whole file was read
    NotFound = 1,    // empty name, or found nowhere
    OpenFailed = 2,  // the file could not be opened for reading
    ReadFailed = 3,  // the size query failed, or fewer bytes arrived than the size
  };

  // The one instance, created (as FileUtilsLinux) on first use; null when init fails.
  static FileUtils* getInstance();
  // Waits for work running in useExistingInstance, then deletes the instance.
  static void destroyInstance();
  // The instance if there is one; never creates it.
  static FileUtils* peekInstance();
  // Runs `work` on the instance, which is not destroyed before `work` returns;
  // without an instance `work` does not run and the result is false. Never
  // creates one: for work on other threads that may outlive it.
  static bool useExistingInstance(const std::function<void(FileUtils&)>& work);

  virtual ~FileUtils();

  virtual void purgeCachedEntries();

  // --- whole-file reads ---------------------------------------------------------
  virtual std::string getStringFromFile(const std::string& filename) const;
  virtual Data getDataFromFile(const std::string& filename) const;
  // Resolves the name, reads the file in one piece and unwraps a content envelope.
  virtual Status getContents(const std::string& filename, ResizableBuffer* buffer) const;
  // A malloc'd buffer the caller frees, or null (size 0) unless the whole file was read.
  virtual unsigned char* getFileData(const std::string& filename, const char* mode, int64_t* size) const;
  // One entry of a zip archive (path used as given) as a malloc'd buffer, or null.
  virtual unsigned char* getFileDataFromZip(const std::string& zipFilePath, const std::string& filename,
                                            int64_t* size) const;

  // --- lookup -------------------------------------------------------------------
  // The full path of a resource, or the empty string when it is found nowhere.
  virtual std::string fullPathForFilename(const std::string& filename) const;
  virtual void loadFilenameLookupDictionaryFromFile(const std::string& filename);
  virtual void setFilenameLookupDictionary(const ValueMap& dictionary);
  virtual std::string fullPathFromRelativeFile(const std::string& filename, const std::string& relativeFile) const;

  virtual void setSearchResolutionsOrder(const std::vector<std::string>& orders);
  virtual void addSearchResolutionsOrder(const std::string& order, bool front = false);
  virtual std::vector<std::string> getSearchResolutionsOrder() const;

  virtual void setSearchPaths(const std::vector<std::string>& searchPaths);
  virtual std::vector<std::string> getSearchPaths() const;
  virtual std::vector<std::string> getOriginalSearchPaths() const;

  virtual std::string getWritablePath() const = 0;
  virtual void setWritablePath(const std::string& writablePath);
  // The absolute folders that names inside content may resolve into
  // (resolveContentPath): the absolute search paths and the writable folder.
  virtual std::vector<std::string> getContentRoots() const;

  virtual void setPopupNotify(bool notify);
  virtual bool isPopupNotify() const;

  // --- value files --------------------------------------------------------------
  virtual ValueMap getValueMapFromFile(const std::string& filename) const;
  virtual ValueMap getValueMapFromData(const char* bytes, int64_t size) const;
  virtual bool writeToFile(const ValueMap& dictionary, const std::string& fullPath);

  // --- writes (full paths as given; no search, no folders created) ----------------
  virtual bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
  virtual bool writeDataToFile(const Data& data, const std::string& fullPath) const;
  // Removes NONE values from `dictionary` (at every depth) before writing it.
  virtual bool writeValueMapToFile(ValueMap& dictionary, const std::string& fullPath);
  virtual bool writeValueVectorToFile(const ValueVector& vector, const std::string& fullPath);

  virtual std::string getSuitableFOpen(const std::string& path) const;
  virtual ValueVector getValueVectorFromFile(const std::string& filename) const;

  virtual bool isFileExist(const std::string& filename) const;
  virtual bool isAbsolutePath(const std::string& path) const;
  virtual bool isDirectoryExist(const std::string& dirPath) const;

  // --- file system operations (paths used as given unless noted) ------------------
  // True when the directory exists afterwards (created with every missing parent) or
  // already existed; a relative path is first looked for under the search paths.
  virtual bool createDirectory(const std::string& dirPath);
  // Removes the tree depth-first without following links; stops at the first entry
  // that cannot be removed (one log line). A path naming a file removes that file.
  virtual bool removeDirectory(const std::string& dirPath);
  virtual bool removeFile(const std::string& filepath);
  // Renames path + oldname to path + name (plain concatenation, no separator added).
  virtual bool renameFile(const std::string& path, const std::string& oldname, const std::string& name);
  virtual bool renameFile(const std::string& oldfullpath, const std::string& newfullpath);
  // Size in bytes; 0 when a relative name is found nowhere, -1 when stat fails.
  virtual int64_t getFileSize(const std::string& filepath) const;
  // Full paths of every entry in directory order, "." and ".." included; directories
  // end with "/". Empty when the name is not a directory.
  virtual std::vector<std::string> listFiles(const std::string& dirPath) const;
  // Appends the whole tree, each directory before its contents, without "." and "..".
  virtual void listFilesRecursively(const std::string& dirPath, std::vector<std::string>* files) const;

  using DirectoryVisitor = std::function<void(const std::vector<int32_t>& numbers,
                                              const std::vector<bool>& isDirectory,
                                              const std::vector<std::string>& paths)>;
  // Calls the visitor once with the entries of listDirectoryEntries, numbered from 1.
  void visitDirectory(const DirectoryVisitor& visitor, const std::string& dirPath, bool recursive = false) const;
  // Appends one element per entry to the three vectors in walk order (path not
  // searched; "." and ".." skipped). The plain FileUtils adds nothing.
  virtual void listDirectoryEntries(const std::string& dirPath, std::vector<int32_t>& numbers,
                                    std::vector<bool>& isDirectory, std::vector<std::string>& paths,
                                    bool recursive, int32_t& counter) const;
  // Free bytes of the file system that holds the user's documents; 0 on error.
  virtual uint64_t getAvailableSize() const;
  // From the last "." of the path to its end, lower-cased; "" when there is none.
  virtual std::string getFileExtension(const std::string& filePath) const;

  // --- asynchronous forms -------------------------------------------------------
  // The operation runs on the async task pool's file worker (one job at a time, in
  // request order) on the FileUtils singleton; the callback gets the result on the
  // engine thread at the end of a later scheduler update. Names that the synchronous
  // form would search are resolved on the calling thread first; arguments are copied
  // into the job, so the caller may change them at once.
  virtual void getStringFromFile(const std::string& filename, std::function<void(std::string)> callback) const;
  virtual void getDataFromFile(const std::string& filename, std::function<void(Data)> callback) const;
  virtual void writeStringToFile(std::string text, const std::string& fullPath,
                                 std::function<void(bool)> callback) const;
  virtual void writeDataToFile(Data data, const std::string& fullPath, std::function<void(bool)> callback) const;
  virtual void writeValueMapToFile(ValueMap dictionary, const std::string& fullPath,
                                   std::function<void(bool)> callback);
  virtual void writeValueVectorToFile(ValueVector vector, const std::string& fullPath,
                                      std::function<void(bool)> callback);
  virtual void isFileExist(const std::string& filename, std::function<void(bool)> callback) const;
  virtual void isDirectoryExist(const std::string& dirPath, std::function<void(bool)> callback) const;
  virtual void createDirectory(const std::string& dirPath, std::function<void(bool)> callback);
  virtual void removeDirectory(const std::string& dirPath, std::function<void(bool)> callback);
  // Unlike the synchronous form, a relative name is looked up first.
  virtual void removeFile(const std::string& filepath, std::function<void(bool)> callback);
  virtual void renameFile(const std::string& path, const std::string& oldname, const std::string& name,
                          std::function<void(bool)> callback);
  virtual void renameFile(const std::string& oldfullpath, const std::string& newfullpath,
                          std::function<void(bool)> callback);
  virtual void getFileSize(const std::string& filepath, std::function<void(int64_t)> callback) const;
  virtual void listFilesAsync(const std::string& dirPath,
                              std::function<void(std::vector<std::string>)> callback) const;
  virtual void listFilesRecursivelyAsync(const std::string& dirPath,
                                         std::function<void(std::vector<std::string>)> callback) const;

  // The name the lookup dictionary maps `filename` to, or the name itself.
  virtual std::string getNewFilename(const std::string& filename) const;

  virtual bool init();

  virtual void removeAllFullPathCache();
  virtual void removeFullPathCache(const std::string& filename);
  // A copy of the full-path cache (file name, full path), taken under its lock.
  std::vector<std::pair<std::string, std::string>> getFullPathCacheEntries() const;
  // The seed of the scrambled-name key (the bundle identifier).
  virtual std::string getResExInfo() const;

  void addSearchPath(const std::string& path, bool front = false);
  std::string getDefaultResourceRootPath() const;
  void setDefaultResourceRootPath(const std::string& path);
  void setLanguage(const std::string& language);
  std::string getLanguage() const;
  void setLanguageBase(const std::string& languageBase);
  std::string getLanguageBase() const;

 protected:
  FileUtils();

  virtual bool isFileExistInternal(const std::string& path) const = 0;
  virtual bool isDirectoryExistInternal(const std::string& dirPath) const;
  virtual std::string getPathForFilename(const std::string& filename, const std::string& resolutionDirectory,
                                         const std::string& searchPath) const;
  // The existence test of one candidate: its full path, or the empty string.
  virtual std::string getFullPathForDirectoryAndFilename(const std::string& directory,
                                                         const std::string& filename) const;
  virtual void valueMapCompact(ValueMap& dictionary);
  virtual void valueVectorCompact(ValueVector& vector);

  // Stored writable path (empty: the platform default).
  std::string storedWritablePath() const;

 private:
  struct Paths {
    std::vector<std::string> searchPaths;          // resolved, each ends with "/" unless empty
    std::vector<std::string> originalSearchPaths;  // as given
    std::vector<std::string> resolutionDirectories;
    std::string defaultRoot;
  };
  using PathsPtr = std::shared_ptr<const Paths>;
  using DictionaryPtr = std::shared_ptr<const ValueMap>;

  // Everything a search needs, taken together under the lock.
  struct Snapshot {
    PathsPtr paths;
    DictionaryPtr dictionary;
    uint64_t generation = 0;
  };

  Snapshot snapshot() const;
  std::string search(const std::string& filename, const Snapshot& state) const;
  // Inserts name -> path unless present or the cache was cleared since `generation`.
  void storeInCache(const std::string& filename, const std::string& fullPath, uint64_t generation) const;
  // Callers hold _lock.
  void clearCacheLocked() const;
  static void resolveSearchPaths(Paths& paths);

  mutable std::mutex _lock;  // guards every field below
  PathsPtr _paths;
  DictionaryPtr _dictionary;
  mutable std::unordered_map<std::string, std::string> _fullPathCache;
  // Counts cache clears, so a search that began before a clear does not store a
  // path found on the old state.
  mutable uint64_t _cacheGeneration = 0;
  std::string _writablePath;
  std::string _language;
  std::string _languageBase;

  static std::atomic<bool> s_popupNotify;
};

}  // namespace gx
