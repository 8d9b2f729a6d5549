#pragma once
// Files the program reads from outside its own install: its stored state, the
// settings, the notifications it hands over, the version record, the kernel's
// device attributes. Each is a claim: it may be a FIFO, a link, a device, a
// folder or huge, and none of that may hold or crash the program. One reader
// serves the engine, the game and the publisher SDK; what each kind of file may
// be is stated in one table (StoredFile.cpp), which the writers of the kinds the
// program writes keep within too: a file it writes is always one it can read.
#include <cstdint>
#include <string>

namespace gx {

enum class StoredFileKind {
  kSettings,            // settings.json and the publisher SDK's settings file
  kUserStore,           // the engine's user defaults (user-defaults.xml)
  kLegacyUserStore,     // the old UserDefault.xml in the caches folder
  kSdkUserDefaults,     // the publisher SDK's VXUserDefaults.json
  kSdkKeychain,         // the publisher SDK's keychain file
  kVersionRecord,       // updateInfo.db
  kHandedNotification,  // a notification waiting for its timer
  kSystemRelease,       // /etc/os-release, a link by design
  kDeviceAttribute,     // a sysfs or IIO attribute: a few dozen bytes
  kPickedPicture,       // a picture the player picked, maybe through a link
  kAccessToken,         // a debugging port's token file (read by the person at the machine)
};

// What a kind of file may be.
struct StoredFileRule {
  const char* what;        // for the log: "settings file"
  std::uint64_t maxBytes;  // a longer file is refused whole
  bool followsLinks;       // else a link in the file's place is refused
  bool device;             // an attribute: a character device is allowed, and the
                           // stated size is not believed (sysfs says 4096)
  int maxJsonNesting;      // 0: no JSON; else a deeper document is refused whole
};
const StoredFileRule& storedFileRule(StoredFileKind kind);
// For a writer, before it writes `bytes` bytes of a kind: "" when they fit the
// bound its reader takes, else why not, for the writer's one log line ("the
// file would be N bytes, past its bound of M bytes").
std::string storedFileOverBound(StoredFileKind kind, std::uint64_t bytes);

// kRefused: the file is not one the kind may be (a FIFO, a link, a folder, too
// large, too deep): it stays so until someone changes it. kFailed: an error of
// the moment kept the file from being read (no descriptor or memory left, an
// I/O error, no permission now): the file may be perfectly good, so nothing
// may be moved or written over on its account; the next try may read it.
enum class StoredFileStatus { kOk, kMissing, kRefused, kFailed };

struct StoredFileRead {
  StoredFileStatus status = StoredFileStatus::kMissing;
  // Why it was refused or could not be read: "a FIFO", "larger than 65536
  // bytes", "cannot be opened now (Too many open files)" ...
  std::string reason;
  // The line to log: for a refusal set only the first time this path is
  // refused in the process (a refused file is said once, whatever reads it
  // again); for a failure every time.
  std::string report;

  bool ok() const { return status == StoredFileStatus::kOk; }
  bool missing() const { return status == StoredFileStatus::kMissing; }
  bool refused() const { return status == StoredFileStatus::kRefused; }
  bool failed() const { return status == StoredFileStatus::kFailed; }
};

// Reads the whole file under the kind's rules. Never waits on another process:
// the file is opened without following a link (unless the kind allows one) and
// without blocking, and only a regular file (or, for an attribute, a character
// device) is read, in a short loop, never past the kind's bound. A refused file
// is left as it is. `bytes` holds the content only when the result is kOk.
StoredFileRead readStoredFile(const std::string& path, StoredFileKind kind, std::string* bytes);
// The same rules for a regular file of this program's own with a bound the
// caller knows (a cached body whose length an index states); no links, no JSON
// check, no report.
StoredFileRead readStoredFile(const std::string& path, std::uint64_t maxBytes, std::string* bytes);

// Whether the JSON text nests arrays and objects at most `maxDepth` deep
// (brackets inside strings do not count). Parsers recurse per level.
bool jsonNestingWithin(const std::string& text, int maxDepth);

// Writes `bytes` to a temporary file beside `path` with a name of its own
// (".<name>.tolvik-XXXXXX.tmp", made anew, so nothing planted at any fixed name,
// nor another writer of the same file, meets it), with `mode`, synced unless `sync` is false, and renames it
// over `path`: a reader sees the old file or the new one, and whatever stood at
// `path` (a FIFO, a link) is replaced, never written through. False (errno set,
// the temporary file gone, `path` as it was) when it could not be written; the
// caller says so.
bool writeStoredFile(const std::string& path, const std::string& bytes, unsigned mode, bool sync = true);

// Removes from `folder` the temporary files the writer above left there in a
// run that has ended (a crash or a kill between the write and the rename):
// regular files bearing its mark (".<name>.tolvik-XXXXXX.tmp") last changed
// before this run began. Nothing else is touched, whatever its name (a link of
// that name neither). The number removed.
int sweepStoredFileLeftovers(const std::string& folder);

// Moves whatever stands at `path` (a link or a FIFO as the name it is) to
// `path + suffix`, or to that name with ".1", ".2" ... when it is taken: it
// never replaces another file. The new path, or "" (errno set) when nothing
// was moved.
std::string setStoredFileAside(const std::string& path, const std::string& suffix);

// Keeps `bytes` (a file as it was read) beside `path` as `path + suffix`,
// numbered as above: written whole to a new file (mode 0600), which then takes
// the first free name. The name, or "" (errno set) when it could not be kept.
std::string keepStoredFileCopy(const std::string& path, const std::string& bytes, const std::string& suffix);

// For a file of a kind the program writes that its reader refused (`reason`,
// as StoredFileRead has it): sets it aside as "<path>.refused" (numbered as
// above), so the next write starts a fresh file and never replaces it. The
// line to log, naming both paths; `*moved` tells whether it was moved (when
// not, the caller must not write over it).
std::string setRefusedStoredFileAside(const std::string& path, StoredFileKind kind, const std::string& reason,
                                      bool* moved);

// Tests: forget which paths were reported.
void resetStoredFileReports();

}  // namespace gx
