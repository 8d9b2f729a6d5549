#include "Tolvik.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <utility>

#include "DeviceStatus.h"
#include "DeviceUtil.h"
#include "KXEngineUtil.h"
#include "KXHttpClient.h"
#include "ResourceManager.h"
#include "ScriptBundleLoader.h"
#include "ScriptBundleManager.h"
#include "astar/MapAStar.h"
#include "audio/AudioEngine.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/StringUtils.h"
#include "bridge/KXAudioManager.h"
#include "engine/rmi/RMIServer.h"
#include "network/HttpClient.h"
#include "debug/KXHttpServer.h"
#include "notify/KXPushNotificationCenter.h"
#include "platform/FileUtils.h"
#include "platform/StoredFile.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "user/UserSystemManager.h"

namespace {

Tolvik* s_tolvik = nullptr;
// Set once the RMI runtime has been started; the runtime lives for the process.
cde::CRMIServer* s_rmiServer = nullptr;

std::function<void()>& tolvikDirectorReadyHook() {
  static std::function<void()> hook;
  return hook;
}

// The object the network tick is scheduled for; made again on every run.
class TolvikNetworkTickTarget : public gx::Ref {};
TolvikNetworkTickTarget* s_networkTickTarget = nullptr;

}  // namespace

Tolvik* Tolvik::getInstance() {
  if (!s_tolvik) s_tolvik = new (std::nothrow) Tolvik();
  return s_tolvik;
}

void Tolvik::destroyInstance() {
  Tolvik* shell = s_tolvik;
  s_tolvik = nullptr;
  if (shell) shell->release();
}

Tolvik::Tolvik() {
  const std::string writable = gx::FileUtils::getInstance()->getWritablePath();
  updateFolderPath_ = writable + "update/";
  updateInfoPath_ = writable + "updateInfo.db";
}

Tolvik::~Tolvik() = default;

void Tolvik::run() {
  gx::logToNSLog("******** TolVik run **********");
  // Every run, also after a purge, works on a fresh Lua state.
  StartupScriptState::getInstance()->resetScriptEngine();
  StartupScriptState::getInstance()->installScriptLoader();
  gx::LuaEngine* engine = gx::LuaEngine::getInstance();
  if (engine && engine->getLuaStack()) register_qd_script_modules(engine->getLuaStack()->luaState());

  gx::Director* director = gx::Director::getInstance();
  if (!director->getOpenGLView()) director->setOpenGLView(nullptr);
  if (std::function<void()> hook = tolvikDirectorReadyHook()) hook();

  startNetwork();

  gx::network::HttpClient::getInstance();
  UserSystemManager::getInstance();
  KXPushNotificationCenter::getInstance();
  // Both bridges outlive a purge; their listeners move to this run's director.
  if (KXAudioManager* audio = KXAudioManager::peekInstance()) audio->listenOnCurrentDirector();
  QDNetworkUtil::getInstance()->startMonitoring();
  if (QDDeviceStatusListener* listener = QDDeviceStatusListener::getInstance()) listener->init();

  if (checkAppVersion()) StartupScriptState::getInstance()->runStartupChunk();
}

void Tolvik::setDirectorReadyHook(std::function<void()> hook) { tolvikDirectorReadyHook() = std::move(hook); }

void Tolvik::purgeGame() {
  gx::logToNSLog("******** purgeGame **********");
  gx::Director::getInstance()->runPurification([]() { Tolvik::getInstance()->run(); });
  // The engine HTTP client, the A* map service, the debug HTTP server, the engine
  // utility object and the script HTTP client's downloader are destroyed in this
  // order around the bundle manager and the resource manager.
  gx::network::HttpClient::destroyInstance();
  gx::MapAStar::destroyInstance();
  ScriptBundleManager::destroyInstance();
  KXHttpServer::destroyInstance();
  KXEngineUtil::destroyInstance();
  KXHttpClient::purgeDownloader();
  gx::ResourceManager::destroyInstance();
  stopNetworkTick();
  QDNetworkUtil* network = QDNetworkUtil::getInstance();
  network->stopMonitoring();
  network->clearStatusListener();
  if (QDDeviceStatusListener* listener = QDDeviceStatusListener::peekInstance()) listener->clear();
  // The old game's sounds stop with it; the next run starts the engine afresh on
  // its first play. The simple audio engine is not ended: its music plays on.
  gx::experimental::AudioEngine::end();
}

bool Tolvik::startNetwork() {
  if (!s_rmiServer) {
    s_rmiServer = cde::CRMIServer::getInstance();
    s_rmiServer->init();
    s_rmiServer->start();
  }
  if (!s_networkTickTarget) {
    s_networkTickTarget = new (std::nothrow) TolvikNetworkTickTarget();
    if (s_networkTickTarget) KXEngineUtil::scheduleNetworkTick(s_networkTickTarget);
  }
  return true;
}

void Tolvik::stopNetworkTick() {
  TolvikNetworkTickTarget* target = s_networkTickTarget;
  if (!target) return;
  s_networkTickTarget = nullptr;
  KXEngineUtil::unscheduleNetworkTick(target);
  target->release();
}

bool Tolvik::checkAppVersion() {
  gx::FileUtils* files = gx::FileUtils::getInstance();
  if (!files->isDirectoryExist(updateFolderPath_)) files->createDirectory(updateFolderPath_);
  files->addSearchPath(updateFolderPath_, true);

  const std::string installed = QDPlatform::getAppVersionName();
  std::string stored;
  std::string record;
  const gx::StoredFileRead read = gx::readStoredFile(updateInfoPath_, gx::StoredFileKind::kVersionRecord, &record);
  // A record that is no record of ours (a FIFO, a link, huge) counts as empty,
  // as an unreadable one does; it is set aside whole, and the new record below
  // starts afresh (never written over it when it cannot be moved).
  if (read.failed()) {
    // Not readable this moment (no descriptor left, an I/O error): the record
    // may well hold this version, so the update bundles stay and nothing is
    // written; the next start checks again.
    gx::logToNSLog("%s; the version is not checked this time", read.report.c_str());
    return true;
  }
  bool writable = true;
  if (read.refused()) {
    const std::string line =
        gx::setRefusedStoredFileAside(updateInfoPath_, gx::StoredFileKind::kVersionRecord, read.reason, &writable);
    gx::logToNSLog("%s", line.c_str());
  }
  if (!record.empty()) {
    rapidjson::Document doc;
    doc.Parse(record.c_str(), record.size());
    if (doc.HasParseError() || !doc.IsObject()) {
      // Valid JSON that is not an object is as unreadable as invalid JSON.
      files->removeFile(updateInfoPath_);
    } else {
      auto it = doc.FindMember("appVersion");
      if (it != doc.MemberEnd() && it->value.IsString()) stored.assign(it->value.GetString(), it->value.GetStringLength());
    }
  }
  if (stored == installed) return true;

  if (ScriptBundleManager* bundles = ScriptBundleManager::getInstance()) bundles->removeUpdateBundles();
  rapidjson::Document doc;
  doc.SetObject();
  doc.AddMember("appVersion", rapidjson::Value(installed.c_str(), static_cast<rapidjson::SizeType>(installed.size()), doc.GetAllocator()),
                doc.GetAllocator());
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  doc.Accept(writer);
  // Kept within what the next start reads back, and replaced whole: never
  // written through whatever stands at its name.
  const std::string over = gx::storedFileOverBound(gx::StoredFileKind::kVersionRecord, buffer.GetSize());
  if (!over.empty()) {
    gx::logToNSLog("the version record %s is not written with this \"appVersion\": %s", updateInfoPath_.c_str(),
                   over.c_str());
  } else if (writable &&
             !gx::writeStoredFile(updateInfoPath_, std::string(buffer.GetString(), buffer.GetSize()), 0644)) {
    gx::logToNSLog("the version record %s cannot be written (%s)", updateInfoPath_.c_str(), std::strerror(errno));
  }
  gx::logToNSLog("----app version changed!--from:%s to:%s", stored.c_str(), installed.c_str());
  return true;
}

std::string Tolvik::getAppVersion() {
  const std::string version = QDPlatform::getAppVersionName();
  return version.empty() ? "1.0.0" : version;
}

const std::string& Tolvik::getLuaDirectory() {
  // Scripts come from the bundles, never from a script folder.
  static const std::string root;
  return root;
}

int Tolvik::getStringLength(const std::string& text) {
  std::u16string utf16;
  if (!gx::StringUtils::UTF8ToUTF16(text, utf16)) return 0;
  return static_cast<int>(utf16.size());
}

void Tolvik::addEnterForeBackGroundEventListener(std::function<void(bool)> listener) {
  enterForeBackGroundListener_ = std::move(listener);
}

void Tolvik::removeEnterForeBackGroundEventListener() { enterForeBackGroundListener_ = nullptr; }

void Tolvik::dispatchEnterForeBackGround(bool foreground) {
  if (enterForeBackGroundListener_) enterForeBackGroundListener_(foreground);
}
