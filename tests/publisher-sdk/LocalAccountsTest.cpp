/*
 * Checks the list of remembered accounts that a login writes to the host's key-value store.
 * Hand-made login results go in, and the stored JSON text is compared: [name, password] pairs with
 * the password blanked and the latest login last. The raw file is searched as well, so a password
 * left elsewhere in it would be found.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "SdkTestSupport.h"
#include "publisher-sdk/net/VXLoginAPI.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/KeyValueStore.h"

namespace vx::test {
namespace {

class LocalAccountsTest : public SdkHostTest {
 protected:
  // Takes the name as JSON so that a numeric account name can be passed too.
  static LoginResult login(JsonValue name, const char* password) {
    LoginResult model;
    model.userName = std::move(name);
    model.urserPwd = JsonValue(password);
    return model;
  }
  static std::optional<std::string> stored() { return Host::get().defaults().getText(kLocalAccountsKey); }
  static std::string fileText() {
    std::ifstream in(Host::get().defaults().path());
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
};

TEST_F(LocalAccountsTest, KnownAccountsMoveToTheEndAndNewOnesAreAppended) {
  EXPECT_EQ(stored(), std::nullopt);
  VXLoginAPI::userLoginInfoWriteToLocal(login("ann", "secret-1"));
  EXPECT_EQ(stored(), R"([["ann",""]])");
  VXLoginAPI::userLoginInfoWriteToLocal(login("ben", "secret-2"));
  // The number is stored as the text "1001".
  VXLoginAPI::userLoginInfoWriteToLocal(login(JsonValue(1001), "secret-3"));
  EXPECT_EQ(stored(), R"([["ann",""],["ben",""],["1001",""]])");
  VXLoginAPI::userLoginInfoWriteToLocal(login("ann", "secret-4"));
  EXPECT_EQ(stored(), R"([["ben",""],["1001",""],["ann",""]])");
  std::string file = fileText();
  EXPECT_NE(file.find("ann"), std::string::npos);
  EXPECT_EQ(file.find("secret"), std::string::npos);
}

TEST_F(LocalAccountsTest, OlderEntriesLoseTheirPasswordsAndBadInputKeepsTheList) {
  // A list written by an earlier build, with a password and an odd entry.
  Host::get().defaults().setText(kLocalAccountsKey, R"([["old","hunter2"],"odd",["cy","pw"]])");
  // Writing one account rewrites the whole list: "old" loses its password too, while the entry
  // that is no pair is kept as it stands.
  VXLoginAPI::userLoginInfoWriteToLocal(login("cy", "new"));
  EXPECT_EQ(stored(), R"([["old",""],"odd",["cy",""]])");
  EXPECT_EQ(fileText().find("hunter2"), std::string::npos);

  // No account name: nothing is written.
  VXLoginAPI::userLoginInfoWriteToLocal(LoginResult());
  EXPECT_EQ(stored(), R"([["old",""],"odd",["cy",""]])");

  // A stored value that is no list starts a new one.
  Host::get().defaults().setText(kLocalAccountsKey, "{broken");
  VXLoginAPI::userLoginInfoWriteToLocal(login("dee", "pw"));
  EXPECT_EQ(stored(), R"([["dee",""]])");
}

}  // namespace
}  // namespace vx::test
