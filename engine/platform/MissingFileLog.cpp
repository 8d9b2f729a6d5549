/*
 * Keeps one process-wide set of reported paths behind a mutex, so a path is logged on its first
 * report and stays quiet until the set is cleared.
 */
#include "platform/MissingFileLog.h"

#include <mutex>
#include <unordered_set>

#include "base/Log.h"

namespace gx {

namespace {

struct MissingFileReports {
  std::mutex lock;
  std::unordered_set<std::string> paths;
};

MissingFileReports& missingFileReports() {
  static MissingFileReports reports;
  return reports;
}

}  // namespace

void logMissingFile(const char* loader, const std::string& path) {
  MissingFileReports& reports = missingFileReports();
  {
    std::lock_guard<std::mutex> guard(reports.lock);
    // The path alone is the key: a second loader missing the same file logs nothing.
    if (!reports.paths.insert(path).second) return;
  }
  log("%s: cannot find the file \"%s\"", loader ? loader : "", path.c_str());
}

void forgetReportedMissingFiles() {
  MissingFileReports& reports = missingFileReports();
  std::lock_guard<std::mutex> guard(reports.lock);
  reports.paths.clear();
}

}  // namespace gx
