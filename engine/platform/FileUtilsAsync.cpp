// FileUtils: the asynchronous forms of the slow operations.
#include <utility>

#include "base/AsyncTaskPool.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "platform/FileUtils.h"

namespace gx {

namespace {

// Queues `action` on the file worker; its result goes to `callback` on the engine
// thread. The action owns copies of everything it needs and runs on the file
// utilities that exist when the job runs: a job that finds none (they were
// destroyed after it was queued) drops its work rather than making new ones.
template <class Result, class Action>
void performOperationOffthread(Action action, std::function<void(Result)> callback) {
  // Mutable for two reasons: the callback is moved onward into the engine-thread function, which
  // in a const lambda would become a copy, and the value-map action is itself mutable, so a const
  // job could not call it.
  auto job = [action = std::move(action), callback = std::move(callback)]() mutable {
    Result result{};
    // The action has to finish inside this call, because it fills the local result by reference.
    // On a false answer the callback is never run, so a requester must not wait on it
    // unconditionally.
    if (!FileUtils::useExistingInstance([&](FileUtils& files) { result = action(files); })) {
      log("FileUtils: no file utilities for a file job; it is dropped");
      return;
    }
    // Never create a director from a worker: without one there is no frame loop.
    Director* director = Director::peekInstance();
    Scheduler* scheduler = director ? director->getScheduler() : nullptr;
    if (!scheduler) {
      // The file work is already done at this point, so a write or removal may have succeeded
      // although the requester is never told.
      log("FileUtils: no director to deliver a file job's result; it is dropped");
      return;
    }
    scheduler->performFunctionInEngineThread(
        [callback = std::move(callback), result = std::move(result)]() {
          // An empty callback is accepted, so a caller can request a write and ignore its outcome.
          if (callback) callback(result);
        });
  };
  // The job delivers its result itself; the pool's own callback has nothing to do.
  // Requests may come from any thread, so the pool is reached without racing its
  // destruction.
  if (!AsyncTaskPool::enqueueOnInstance(AsyncTaskPool::TASK_FILE, nullptr, nullptr, std::move(job))) {
    log("FileUtils: no task pool; the file job is dropped");
  }
}

}  // namespace

// The name is resolved on the calling thread at the time of the request, and the worker starts
// from the path found then. The read's status is not passed on: a missing file arrives as an empty
// string, and a read that stops short arrives as the bytes it got.
void FileUtils::getStringFromFile(const std::string& filename, std::function<void(std::string)> callback) const {
  performOperationOffthread<std::string>(
      [path = fullPathForFilename(filename)](FileUtils& files) {
        return files.getStringFromFile(path);
      },
      std::move(callback));
}

void FileUtils::getDataFromFile(const std::string& filename, std::function<void(Data)> callback) const {
  performOperationOffthread<Data>(
      [path = fullPathForFilename(filename)](FileUtils& files) {
        return files.getDataFromFile(path);
      },
      std::move(callback));
}

// The text is taken by value and moved into the job, so the caller may change or free its own copy
// as soon as this returns. Unlike the reads, the path is used as given, with no lookup.
void FileUtils::writeStringToFile(std::string text, const std::string& fullPath,
                                  std::function<void(bool)> callback) const {
  performOperationOffthread<bool>(
      [text = std::move(text), fullPath](FileUtils& files) {
        return files.writeStringToFile(text, fullPath);
      },
      std::move(callback));
}

void FileUtils::writeDataToFile(Data data, const std::string& fullPath, std::function<void(bool)> callback) const {
  performOperationOffthread<bool>(
      [data = std::move(data), fullPath](FileUtils& files) {
        return files.writeDataToFile(data, fullPath);
      },
      std::move(callback));
}

void FileUtils::writeValueMapToFile(ValueMap dictionary, const std::string& fullPath,
                                    std::function<void(bool)> callback) {
  // The synchronous writer compacts the map in place through a non-const reference, hence the
  // mutable lambda. The job compacts its own copy, so the caller's map keeps its entries.
  performOperationOffthread<bool>(
      [dictionary = std::move(dictionary), fullPath](FileUtils& files) mutable {
        return files.writeValueMapToFile(dictionary, fullPath);
      },
      std::move(callback));
}

void FileUtils::writeValueVectorToFile(ValueVector vector, const std::string& fullPath,
                                       std::function<void(bool)> callback) {
  performOperationOffthread<bool>(
      [vector = std::move(vector), fullPath](FileUtils& files) {
        return files.writeValueVectorToFile(vector, fullPath);
      },
      std::move(callback));
}

void FileUtils::isFileExist(const std::string& filename, std::function<void(bool)> callback) const {
  performOperationOffthread<bool>(
      [path = fullPathForFilename(filename)](FileUtils& files) {
        return files.isFileExist(path);
      },
      std::move(callback));
}

// The path goes to the worker as given, whereas the file check above resolves its name first.
void FileUtils::isDirectoryExist(const std::string& dirPath, std::function<void(bool)> callback) const {
  performOperationOffthread<bool>(
      [dirPath](FileUtils& files) {
        return files.isDirectoryExist(dirPath);
      },
      std::move(callback));
}

// Missing parents are made too: "a/b/c" makes "a", then "a/b", then "a/b/c". A directory that
// already exists gives true. After a failure partway, the components already made stay.
void FileUtils::createDirectory(const std::string& dirPath, std::function<void(bool)> callback) {
  performOperationOffthread<bool>(
      [dirPath](FileUtils& files) {
        return files.createDirectory(dirPath);
      },
      std::move(callback));
}

// Removes the whole tree, contents before their directory, without following symbolic links. It
// stops at the first entry that cannot be removed, so false can mean a partly emptied directory.
void FileUtils::removeDirectory(const std::string& dirPath, std::function<void(bool)> callback) {
  performOperationOffthread<bool>(
      [dirPath](FileUtils& files) {
        return files.removeDirectory(dirPath);
      },
      std::move(callback));
}

void FileUtils::removeFile(const std::string& filepath, std::function<void(bool)> callback) {
  performOperationOffthread<bool>(
      [path = fullPathForFilename(filepath)](FileUtils& files) {
        return files.removeFile(path);
      },
      std::move(callback));
}

// The directory and the names are joined without a separator, so the path must end in one:
// "saves/" with "a.txt" gives "saves/a.txt", but "saves" gives "savesa.txt".
void FileUtils::renameFile(const std::string& path, const std::string& oldname, const std::string& name,
                           std::function<void(bool)> callback) {
  performOperationOffthread<bool>(
      [path, oldname, name](FileUtils& files) {
        return files.renameFile(path, oldname, name);
      },
      std::move(callback));
}

void FileUtils::renameFile(const std::string& oldfullpath, const std::string& newfullpath,
                           std::function<void(bool)> callback) {
  performOperationOffthread<bool>(
      [oldfullpath, newfullpath](FileUtils& files) {
        return files.renameFile(oldfullpath, newfullpath);
      },
      std::move(callback));
}

// The callback gets -1 when the file cannot be examined, but 0 when a relative name cannot be
// resolved, so 0 does not prove that an empty file exists.
void FileUtils::getFileSize(const std::string& filepath, std::function<void(int64_t)> callback) const {
  performOperationOffthread<int64_t>(
      [path = fullPathForFilename(filepath)](FileUtils& files) {
        return files.getFileSize(path);
      },
      std::move(callback));
}

// The entries come in directory order, unsorted, and include the two dot entries. Directories end
// in a slash, so listing "/d" yields "/d/./" and "/d/../" among the rest.
void FileUtils::listFilesAsync(const std::string& dirPath,
                               std::function<void(std::vector<std::string>)> callback) const {
  performOperationOffthread<std::vector<std::string>>(
      [path = fullPathForFilename(dirPath)](FileUtils& files) {
        return files.listFiles(path);
      },
      std::move(callback));
}

void FileUtils::listFilesRecursivelyAsync(const std::string& dirPath,
                                          std::function<void(std::vector<std::string>)> callback) const {
  performOperationOffthread<std::vector<std::string>>(
      [path = fullPathForFilename(dirPath)](FileUtils& files) {
        // The synchronous form appends to a caller's vector, so a local one collects the paths to
        // give the job a value to return. Each directory comes just before its own contents, and
        // the dot entries are left out.
        std::vector<std::string> result;
        files.listFilesRecursively(path, &result);
        return result;
      },
      std::move(callback));
}

}  // namespace gx
