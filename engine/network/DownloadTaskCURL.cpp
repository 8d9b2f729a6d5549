/*
 * Holds one download's progress, error, buffered bytes and files for the worker thread and the
 * engine thread. A file task is prepared once; writeHeader() then collects the header request's
 * text, evaluateHeader() decides whether earlier partial bytes are kept, writeData() appends the
 * body and finish() renames the temporary file. A data task has no files and gathers its bytes in
 * the buffer. Tasks share a locked set of temporary file names, so a second task is refused a name
 * that is still in use.
 */
#include "network/DownloadTaskCURL.h"

#include <curl/curl.h>

#include <cstring>
#include <set>

#include "base/Utils.h"
#include "network/StoragePath.h"
#include "platform/FileUtils.h"

namespace gx::network {
namespace {

// Temporary files in use by file tasks of all downloaders. A task state may be
// deleted on a worker thread, so the set has a lock; it is never destroyed, as a
// worker may still end after the process has begun to exit.
std::mutex& downloadTaskFilesMutex() {
  static auto* mutex = new std::mutex();
  return *mutex;
}

std::set<std::string>& downloadTaskActiveTempFiles() {
  static auto* files = new std::set<std::string>();
  return *files;
}

}  // namespace

DownloadTaskCURL::DownloadTaskCURL() { headerText.reserve(384); }

// An abandoned task never reaches finish(), so its name is released here; left in the set, it
// would make later downloads to that file fail in prepare().
DownloadTaskCURL::~DownloadTaskCURL() {
  if (registeredTempFile_) {
    std::lock_guard<std::mutex> lock(downloadTaskFilesMutex());
    downloadTaskActiveTempFiles().erase(tempFileName);
  }
  if (file) std::fclose(file);
}

// For "data/a.bin" and ".tmp" the bytes go to "data/a.bin.tmp", the validator to "data/a.bin.etag"
// and the finished file to "data/a.bin". An empty path makes a data task.
void DownloadTaskCURL::prepare(const std::string& storagePath, const std::string& tempSuffix) {
  if (storagePath.empty()) {
    buffer.reserve(16384);
    return;
  }
  fileName = storagePath;
  tempFileName = storagePath + tempSuffix;
  etagFileName = storagePath + ".etag";
  const size_t separator = tempFileName.find_last_of("/\\");
  // The temporary and validator files are opened as well: a link planted under
  // one of their names is refused like one on the path.
  std::string refusal;
  if (separator != std::string::npos) {
    for (const std::string& name : {storagePath, tempFileName, etagFileName}) {
      if (refusal.empty()) refusal = storagePathRefusal(name);
    }
  }
  {
    std::lock_guard<std::mutex> lock(downloadTaskFilesMutex());
    if (downloadTaskActiveTempFiles().count(tempFileName)) {
      // registeredTempFile_ stays false here, so neither the destructor nor finish() releases the
      // name or deletes the file that the other task is using.
      setError(DownloadTask::DOWNLOAD_FILE_FAILED, 0,
               "More than one download file task write to same file:" + tempFileName);
      return;
    }
    // Refused paths are not registered: such a task owns no file and touches none.
    if (separator == std::string::npos) {
      setError(DownloadTask::DOWNLOAD_INVALID_ARGUMENTS, 0, "Can't find dirname in storagePath.");
      return;
    }
    if (!refusal.empty()) {
      setError(DownloadTask::DOWNLOAD_INVALID_ARGUMENTS, 0, refusal);
      return;
    }
    downloadTaskActiveTempFiles().insert(tempFileName);
    registeredTempFile_ = true;
  }
  FileUtils* files = FileUtils::getInstance();
  // The separator itself is kept: in "data/a.bin.tmp" it is at index 4, which gives "data/".
  const std::string directory = tempFileName.substr(0, separator + 1);
  if (!files->isDirectoryExist(directory) && !files->createDirectory(directory)) {
    setError(DownloadTask::DOWNLOAD_FILE_FAILED, 0, "Can't create dir:" + directory);
    return;
  }
  // Resolved here: the worker thread may outlive the file utilities.
  tempFileOpenName = files->getSuitableFOpen(tempFileName);
  // Append mode keeps the bytes of an earlier attempt; evaluateHeader() decides later whether they
  // are resumed or dropped.
  file = std::fopen(tempFileOpenName.c_str(), "ab");
  if (!file) setError(DownloadTask::DOWNLOAD_FILE_FAILED, 0, "Can't open file:" + tempFileName);
}

void DownloadTaskCURL::resetForStart() {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  acceptRanges = false;
  // While this is false, the worker takes a completed request to be the header request.
  headerReceived = false;
  totalBytesExpected = 0;
  bytesReceived = 0;
  totalBytesReceived = 0;
  errorCode = DownloadTask::DOWNLOAD_OK;
  errorCodeInternal = 0;
  cancelled = false;
  restartedWithoutRange_ = false;
  headerText.clear();
  headerText.reserve(384);
}

void DownloadTaskCURL::setError(int32_t code, int32_t internalCode, const std::string& text) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  errorCode = code;
  errorCodeInternal = internalCode;
  errorText = text;
}

void DownloadTaskCURL::closeFile() {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  if (file) {
    std::fclose(file);
    // checkMd5() and finish() may both close the file and the destructor looks at it again; the
    // null keeps it from being closed twice.
    file = nullptr;
  }
}

void DownloadTaskCURL::restartTempFile() {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  // Closed before the removal, since Windows does not normally delete a file that is still open.
  // Append mode then creates it empty.
  if (file) std::fclose(file);
  std::remove(tempFileName.c_str());
  file = std::fopen(tempFileOpenName.c_str(), "ab");
}

bool DownloadTaskCURL::restartWithoutRange() {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  // Only a transfer that resumed can restart, and once per start, so a server that keeps failing
  // the range cannot cause an endless loop.
  if (restartedWithoutRange_ || !acceptRanges || totalBytesReceived == 0 || tempFileName.empty()) return false;
  restartedWithoutRange_ = true;
  std::remove(etagFileName.c_str());
  restartTempFile();
  // configureHandle() reads this and the total; cleared, they make the next request carry no
  // resume offset.
  acceptRanges = false;
  bytesReceived = 0;
  totalBytesReceived = 0;
  return true;
}

void DownloadTaskCURL::cancel() {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  cancelled = true;
}

size_t DownloadTaskCURL::writeData(char* data, size_t size, size_t count, void* self) {
  auto* task = static_cast<DownloadTaskCURL*>(self);
  std::lock_guard<std::recursive_mutex> lock(task->mutex);
  if (task->cancelled) return 0;  // libcurl aborts the transfer with its write error
  size_t taken = 0;
  if (task->file) {
    // fwrite counts whole items, hence the product. After a short write the result is less than
    // libcurl offered, which ends the transfer with a write error.
    taken = std::fwrite(data, size, count, task->file) * size;
  } else {
    taken = size * count;
    // Compares with the space left: at a cap of 100 with 90 bytes held, 10 more fit and 11 are
    // refused. The buffer never grows past the cap, so the unsigned difference does not wrap.
    if (task->maxBufferBytes > 0 && static_cast<uint64_t>(task->maxBufferBytes) - task->buffer.size() < taken) {
      task->bufferOverCap = true;
      return 0;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    task->buffer.insert(task->buffer.end(), bytes, bytes + taken);
  }
  if (taken) {
    // The poll reports this counter and sets it back to zero; the total keeps growing and includes
    // a resumed part.
    task->bytesReceived += static_cast<int64_t>(taken);
    task->totalBytesReceived += static_cast<int64_t>(taken);
  }
  return taken;
}

size_t DownloadTaskCURL::writeHeader(char* data, size_t size, size_t count, void* self) {
  auto* task = static_cast<DownloadTaskCURL*>(self);
  task->headerText.append(data, size * count);
  return size * count;
}

bool DownloadTaskCURL::evaluateHeader(void* handle, const DownloadTask& task) {
  CURL* curl = static_cast<CURL*>(handle);
  long code = 0;
  CURLcode rc = curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
  if (rc != CURLE_OK) {
    setError(DownloadTask::DOWNLOAD_TRANSFER_FAILED, rc, curl_easy_strerror(rc));
    return false;
  }
  if (code != 200) {
    // Sized to the URL, so a long one is never cut.
    const char* format = "When request url(%s) header info, return unexcept http response code(%ld)";
    std::string text(task.url.size() + 128, '\0');
    const int length = std::snprintf(&text[0], text.size(), format, task.url.c_str(), code);
    // snprintf returns the length without the terminator, so this drops the padding; a negative
    // result gives an empty text.
    text.resize(length > 0 ? static_cast<size_t>(length) : 0);
    setError(DownloadTask::DOWNLOAD_TRANSFER_FAILED, 0, text);
  }
  // libcurl reports -1 for an unknown length. That never equals a positive byte count, so the
  // worker's test for a complete file fails and the body is requested.
  curl_off_t contentLength = -1;
  rc = curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &contentLength);
  if (rc != CURLE_OK) {
    setError(DownloadTask::DOWNLOAD_TRANSFER_FAILED, rc, curl_easy_strerror(rc));
    return false;
  }
  bool ranges = false;
  int64_t resumeOffset = 0;
  if (task.resumable && headerText.find("Accept-Ranges") != std::string::npos) {
    size_t at = headerText.find("ETag: \"");
    // A weak tag, written ETag: W/"...", does not match the quoted form above, so the modification
    // date serves instead when there is one.
    if (at == std::string::npos) at = headerText.find("Last-Modified: ");
    std::string validator;
    if (at != std::string::npos) {
      const size_t end = headerText.find_first_of("\r\n", at);
      // The header's name stays in the validator, so a stored ETag line never equals a
      // Last-Modified line.
      if (end != std::string::npos) validator = headerText.substr(at, end - at);
    }
    // A purge detaches the worker, which then must neither reach destroyed file
    // utilities nor make new ones.
    const bool filesThere = FileUtils::useExistingInstance([&](FileUtils& files) {
      if (validator.empty()) {
        // Without a validator nothing shows that the partial bytes belong to the present content.
        restartTempFile();
      } else if (!files.isFileExist(etagFileName) || files.getStringFromFile(etagFileName) != validator) {
        files.writeStringToFile(validator, etagFileName);
        restartTempFile();
      }
      // With an unchanged validator and 4096 bytes on disk the offset is 4096, and the content
      // request asks for the rest from there.
      if (!tempFileName.empty()) resumeOffset = files.getFileSize(tempFileName);
    });
    if (!filesThere) {
      setError(DownloadTask::DOWNLOAD_FILE_FAILED, 0, "No file utilities to resume:" + tempFileName);
      return false;
    }
    ranges = true;
  } else if (!tempFileName.empty()) {
    // A content request that does not resume never appends to an earlier attempt.
    restartTempFile();
  }
  std::lock_guard<std::recursive_mutex> lock(mutex);
  totalBytesExpected = contentLength;
  acceptRanges = ranges;
  if (ranges && resumeOffset > 0) totalBytesReceived = resumeOffset;
  headerReceived = true;
  return true;
}

void DownloadTaskCURL::checkMd5(const DownloadTask& task) {
  {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    if (errorCode != DownloadTask::DOWNLOAD_OK || task.md5.empty()) return;
  }
  // Closing flushes the stream, so the hash covers the last bytes written.
  closeFile();
  // Without file utilities (the worker outlived them) the file counts as unverified.
  std::string hash;
  FileUtils::useExistingInstance([&](FileUtils&) { hash = utils::getFileMD5Hash(tempFileName); });
  if (hash == task.md5) return;
  setError(DownloadTask::DOWNLOAD_MD5_MISMATCH, 0,
           "md5 need:" + task.md5.substr(0, 6) + ", get:" + (hash.empty() ? std::string("0") : hash.substr(0, 6)));
}

void DownloadTaskCURL::finish(const DownloadTask& task) {
  closeFile();
  FileUtils* files = FileUtils::getInstance();
  if (errorCode == DownloadTask::DOWNLOAD_OK) {
    // A finished download needs no validator. A failed resumable task keeps it with the temporary
    // file, for a later attempt to resume from.
    if (task.resumable && files->isFileExist(etagFileName)) files->removeFile(etagFileName);
    if (!fileName.empty() && !files->renameFile(tempFileName, fileName)) {
      // The poll reads the error after finish(), so a failed rename is still reported as the
      // task's result.
      setError(DownloadTask::DOWNLOAD_FILE_FAILED, 0, "Can't renamefile from: " + tempFileName + " to: " + fileName);
    }
  } else if (registeredTempFile_ && !task.resumable && files->isFileExist(tempFileName)) {
    files->removeFile(tempFileName);
  }
  if (registeredTempFile_) {
    // Released only after the rename or removal, so no other task can take the name while this one
    // still handles the file.
    std::lock_guard<std::mutex> lock(downloadTaskFilesMutex());
    downloadTaskActiveTempFiles().erase(tempFileName);
    registeredTempFile_ = false;
  }
}

int64_t DownloadTaskCURL::drainInto(void* destination, int64_t length) {
  const auto size = static_cast<int64_t>(buffer.size());
  // All or nothing: 5000 buffered bytes do not go into a space of 4096, and they stay buffered.
  // The result is 0 for an empty buffer too.
  if (size > length) return 0;
  if (size > 0) std::memcpy(destination, buffer.data(), buffer.size());
  buffer.clear();
  return size;
}

}  // namespace gx::network
