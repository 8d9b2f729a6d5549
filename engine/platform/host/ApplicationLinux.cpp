// What the application object asks of the host: the language from the locale
// environment, the device profile, the version from the application info file
// and the opening of links.
#include <strings.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "base/Log.h"
#include "base/Value.h"
#include "platform/Application.h"
#include "platform/FileUtils.h"
#include "platform/LoggedUrl.h"
#include "platform/host/DesktopOpener.h"
#include "platform/host/DeviceProfile.h"

namespace gx {

const char* const Application::kInfoFile = "Info.plist";

namespace {

// Language codes in the order they are matched, with their results.
const struct {
  // Compared with the whole lower-case code, so a three-letter code matches no row and ends up as
  // English.
  const char* code;
  ApplicationProtocol::LanguageType type;
} kLanguages[] = {
    {"zh", ApplicationProtocol::LanguageType::CHINESE},
    {"en", ApplicationProtocol::LanguageType::ENGLISH},
    {"fr", ApplicationProtocol::LanguageType::FRENCH},
    {"it", ApplicationProtocol::LanguageType::ITALIAN},
    {"de", ApplicationProtocol::LanguageType::GERMAN},
    {"es", ApplicationProtocol::LanguageType::SPANISH},
    {"nl", ApplicationProtocol::LanguageType::DUTCH},
    {"ru", ApplicationProtocol::LanguageType::RUSSIAN},
    {"ko", ApplicationProtocol::LanguageType::KOREAN},
    {"ja", ApplicationProtocol::LanguageType::JAPANESE},
    {"hu", ApplicationProtocol::LanguageType::HUNGARIAN},
    {"pt", ApplicationProtocol::LanguageType::PORTUGUESE},
    {"ar", ApplicationProtocol::LanguageType::ARABIC},
    {"nb", ApplicationProtocol::LanguageType::NORWEGIAN},
    {"pl", ApplicationProtocol::LanguageType::POLISH},
    {"tr", ApplicationProtocol::LanguageType::TURKISH},
    {"uk", ApplicationProtocol::LanguageType::UKRAINIAN},
    {"ro", ApplicationProtocol::LanguageType::ROMANIAN},
    {"bg", ApplicationProtocol::LanguageType::BULGARIAN},
};

// Two letters and a terminator. getCurrentLanguageCode returns a pointer to this buffer, so its
// next call overwrites what an earlier caller still holds.
char s_languageCode[3] = {0, 0, 0};

}  // namespace

// Returns the first usable value with its territory and encoding still attached: "de_AT:en" gives
// "de_AT". A value that starts with a colon has an empty first entry, so the next variable is
// tried.
std::string Application::localeFromEnvironment() {
  // LANGUAGE is a preference list; its first entry is the first preferred language.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string text(value);
    const size_t colon = text.find(':');
    if (colon != std::string::npos) text.erase(colon);
    if (!text.empty()) return text;
  }
  return std::string();
}

// Takes the leading letters in lower case and stops at the first other character: "pt_BR.UTF-8"
// gives "pt", while "C.UTF-8" gives "c", which is too short and becomes "en".
std::string Application::languageCodeFromLocale(const std::string& locale) {
  std::string code;
  for (char c : locale) {
    // The cast matters because isalpha is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // "C", "POSIX" and names that are not languages fall back to English, as a
  // device always has a first preferred language.
  if (code.size() < 2 || code.size() > 3 || code == "posix") return "en";
  return code;
}

// A code without a row, such as "sv", gives ENGLISH here, although getCurrentLanguageCode still
// reports "sv".
int Application::languageFromCode(const std::string& code) {
  for (const auto& language : kLanguages) {
    if (code == language.code) return static_cast<int>(language.type);
  }
  return static_cast<int>(LanguageType::ENGLISH);
}

int Application::getCurrentLanguage() {
  return languageFromCode(languageCodeFromLocale(localeFromEnvironment()));
}

const char* Application::getCurrentLanguageCode() {
  const std::string code = languageCodeFromLocale(localeFromEnvironment());
  // The code has at least two letters, so strncpy fills both places and writes no terminator; the
  // next line adds it.
  std::strncpy(s_languageCode, code.c_str(), 2);
  s_languageCode[2] = '\0';
  return s_languageCode;
}

// Any idiom other than Tablet counts as a phone.
int Application::getTargetPlatform() {
  return DeviceProfile::get().idiom == DeviceProfile::Idiom::Tablet
             ? static_cast<int>(Platform::OS_IPAD)
             : static_cast<int>(Platform::OS_IPHONE);
}

// Empty when there is no FileUtils, the key is absent or its value is not a string; a version
// stored as a number is not converted.
std::string Application::getVersion() {
  FileUtils* files = FileUtils::getInstance();
  if (!files) return std::string();
  const ValueMap info = files->getValueMapFromFile(kInfoFile);
  auto it = info.find("CFBundleShortVersionString");
  if (it == info.end() || it->second.getType() != Value::Type::STRING) return std::string();
  return it->second.asString();
}

bool Application::isOpenableURL(const std::string& url) {
  static const char* const kSchemes[] = {"http://", "https://", "mailto:"};
  bool schemeOk = false;
  for (const char* scheme : kSchemes) {
    const size_t n = std::strlen(scheme);
    if (url.size() > n && strncasecmp(url.c_str(), scheme, n) == 0) schemeOk = true;
  }
  // A listed scheme is not enough: linkMayLeave must also agree, and it is asked only once the
  // scheme has matched.
  return schemeOk && host::linkMayLeave(url);
}

namespace {

// The static is built on first use, so an opener can be set even during another file's static
// initialisation. It starts empty, which openURL takes to mean the desktop opener.
Application::URLOpener& urlOpener() {
  static Application::URLOpener opener;
  return opener;
}

// Only Started counts as success. Two of the failures are logged here; Refused returns false
// without a message from this function.
bool openWithDesktop(const std::string& url) {
  switch (host::openOutside(url)) {
    case host::OpenOutcome::Started:
      return true;
    case host::OpenOutcome::NoPress:
      gx::log("openURL: no press of the player's asked for this link; it stays closed");
      return false;
    case host::OpenOutcome::Refused:
      return false;
    case host::OpenOutcome::NotStarted:
      gx::log("openURL: xdg-open could not be started");
      return false;
  }
  // Reached only for a value outside the four outcomes above.
  return false;
}

}  // namespace

// Passing an empty opener brings back the desktop route.
void Application::setURLOpener(URLOpener opener) { urlOpener() = std::move(opener); }

// The check comes before the choice of opener, so an installed opener receives only links that
// passed isOpenableURL. A refused link is logged through urlForLog, not as it came.
bool Application::openURL(const std::string& url) {
  if (!isOpenableURL(url)) {
    gx::log("openURL: refused '%s'", urlForLog(url).c_str());
    return false;
  }
  const URLOpener& opener = urlOpener();
  return opener ? opener(url) : openWithDesktop(url);
}

}  // namespace gx
