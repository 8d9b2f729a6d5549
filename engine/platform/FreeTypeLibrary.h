#pragma once
// FreeType shared by every text user of the process: one library handle, the
// bytes of each font file read once, and faces opened from those bytes. A face
// keeps its library and its bytes alive, so shutting the library down (the
// director's reset) only makes the next user start a new one; fonts that outlive
// the shutdown keep working and are freed against their own library. Engine
// thread only.
#include <memory>
#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_StrokerRec_;

namespace gx {

class Data;

class FreeTypeLibrary {
 public:
  ~FreeTypeLibrary();
  FreeTypeLibrary(const FreeTypeLibrary&) = delete;
  FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;

  FT_LibraryRec_* get() const { return library_; }

  // The current library, started on first need; null when FreeType cannot start.
  static std::shared_ptr<FreeTypeLibrary> acquire();
  static bool isInitialised();
  // Forgets the current library and the cache of font bytes. Faces and strokers
  // still alive keep what they use until they go.
  static void shutdown();
  // Successful starts of FreeType since the process began.
  static int startCount();

 private:
  explicit FreeTypeLibrary(FT_LibraryRec_* library) : library_(library) {}
  FT_LibraryRec_* library_;
};

// Font files read whole into memory, shared by the faces made from them.
class FontBytesCache {
 public:
  // The bytes of the file (read through the file utilities on first use); null
  // when the file is missing or empty, and then nothing is cached.
  static std::shared_ptr<const Data> acquire(const std::string& fileName);
  // Users of the cached bytes of the file; 0 when none are cached.
  static long useCount(const std::string& fileName);
  static void clear();
};

class FreeTypeFace {
 public:
  // Face 0 of the file, opened from its shared bytes with the current library;
  // null when the file is missing or FreeType rejects it.
  static std::unique_ptr<FreeTypeFace> open(const std::string& fileName);
  // Face `index` of a font file of the system (an absolute path, mapped by
  // FreeType rather than read whole); null when FreeType rejects it.
  static std::unique_ptr<FreeTypeFace> openSystemFile(const std::string& path, int index);
  ~FreeTypeFace();
  FreeTypeFace(const FreeTypeFace&) = delete;
  FreeTypeFace& operator=(const FreeTypeFace&) = delete;

  FT_FaceRec_* get() const { return face_; }
  const std::shared_ptr<FreeTypeLibrary>& library() const { return library_; }

 private:
  FreeTypeFace() = default;
  std::shared_ptr<FreeTypeLibrary> library_;
  std::shared_ptr<const Data> bytes_;
  FT_FaceRec_* face_ = nullptr;
};

class FreeTypeStroker {
 public:
  // A stroker with round caps and joins; radius in 26.6 fixed point. Null when
  // FreeType cannot make one.
  static std::unique_ptr<FreeTypeStroker> create(std::shared_ptr<FreeTypeLibrary> library, long radius);
  ~FreeTypeStroker();
  FreeTypeStroker(const FreeTypeStroker&) = delete;
  FreeTypeStroker& operator=(const FreeTypeStroker&) = delete;

  FT_StrokerRec_* get() const { return stroker_; }

 private:
  FreeTypeStroker() = default;
  std::shared_ptr<FreeTypeLibrary> library_;
  FT_StrokerRec_* stroker_ = nullptr;
};

}  // namespace gx
