// Reads the bytes as the publisher SDK's settings file, through the loader the
// SDK starts with, and asks a loaded file for every setting the SDK reads: the
// addresses it builds, the hosts it trusts, the secrets and the limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "FuzzScratchFolder.h"
#include "FuzzSeedFolder.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/Settings.h"

namespace {

void writeSdkSettingsSeeds(const std::string& folder) {
  const auto seed = [&folder](const char* name, const std::string& text) {
    std::ofstream(folder + "/" + name, std::ios::binary) << text;
  };
  // Builds the JSON array ["k0","k1",...,"k63"]. The comma goes before each entry but the first,
  // since a leading or trailing one would make the whole seed invalid JSON.
  std::string keys = "[";
  for (int i = 0; i < 64; ++i) keys += std::string(i ? "," : "") + "\"k" + std::to_string(i) + "\"";
  keys += "]";
  // The adjacent literals join into one before the + is applied. The last piece stops right after
  // "scrambleKeys": so that the array and the closing brace complete the object; a setting added
  // here must go before that key.
  seed("full", R"({"VELMAR_GAMEID": "1001", "VELMAR_APPID": "77", "VELMAR_AGENT": "tolvik", "channel": "desk",)"
               R"( "apiBaseUrl": "https://api.example.com", "apiPath": "sdkapicoupon2/",)"
               R"( "chatBaseUrl": "https://chat.example.com/", "refererHost": "pay.example.com",)"
               R"( "webHosts": ["api.example.com", "Help.Example.com"], "plainHttpHosts": ["127.0.0.1"],)"
               R"( "allowLoopbackHttp": true, "trackingEnabled": false, "scrambledTimeoutSeconds": 15,)"
               R"( "formTimeoutSeconds": 0.5, "replyCapBytes": 8388608, "imageCapBytes": 4194304,)"
               R"( "UISupportedInterfaceOrientations": ["UIInterfaceOrientationLandscapeLeft"],)"
               R"( "VELMAR_APPKEY": "0123456789abcdef0123456789abcdef", "taskWebKey": "abcdefghijkl",)"
               R"( "pageWebKey": "abcdefghi", "screenPoints": "568x320", "osVersion": "17.2", "scrambleKeys": )" +
                   keys + "}");
  seed("loopback", R"({"apiBaseUrl": "http://127.0.0.1:8080", "allowLoopbackHttp": true, "sysNum": "3"})");
  seed("wrong_kinds", R"({"webHosts": "api", "replyCapBytes": -1, "formTimeoutSeconds": "x"})");
}

// Takes settings that have already loaded. The results are dropped because making the calls is the
// test: a getter passes by returning, whatever kinds of value the file holds.
void sdkSettingsUse(const vx::Settings& settings) {
  for (const char* key : {vx::setting::kGameId, vx::setting::kChannel, vx::setting::kApiPath, vx::setting::kCaFile,
                          vx::setting::kScreenPoints, vx::setting::kUiFontFile})
    (void)settings.text(key);
  (void)settings.list(vx::setting::kOrientations);
  (void)settings.list(vx::setting::kPlainHttpHosts);
  (void)settings.apiUrl();
  (void)settings.boxDownloadUrl();
  (void)settings.refererHost();
  (void)settings.webHosts();
  (void)settings.osVersion();
  (void)settings.machine();
  (void)settings.secret(vx::setting::kAppKey);
  (void)settings.optionalSecret(vx::setting::kTaskWebKey);
  (void)settings.scrambleKeys();
  // Writing the sum to a volatile makes it an observable effect, so the compiler cannot drop the
  // four numbers as unused.
  volatile double sink = settings.scrambledTimeout() + settings.formTimeout() +
                         static_cast<double>(settings.replyCap() + settings.imageCap());
  (void)sink;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // This sink ignores its message, which keeps logging from filling the fuzzer's own output over
  // many runs.
  vx::setLogSink([](const std::string&) {});
  fuzzseeds::useSeedFolder(argc, argv, "fuzz_sdk_settings_", writeSdkSettingsSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The file name is appended with no separator, so the folder string has to end in one.
  const std::string path = fuzzscratch::scratchFolder("fuzz_sdk_settings_") + "settings.json";
  fuzzscratch::writeScratchFile(path, data, size);
  // A refused file gives an empty optional and the run ends normally. The optional lives as long
  // as the if statement, so the reference passed on stays valid throughout the call.
  if (const std::optional<vx::Settings> settings = vx::Settings::loadFile(path)) sdkSettingsUse(*settings);
  return 0;
}
