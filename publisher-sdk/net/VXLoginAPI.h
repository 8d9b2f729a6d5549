#pragma once

#include <functional>
#include <string>

#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/net/ResponseModels.h"

namespace vx {

// The account half of the server API. The calls keep no state: each builds one
// request from its arguments and the session store's values at the moment of
// the call, posts it, and holds the caller's blocks until the reply arrives on
// the main queue. An empty block is simply not called.
namespace VXLoginAPI {

using LoginSuccess = std::function<void(const LoginResult&)>;
using RegisterSuccess = std::function<void(const RegisterResult&)>;
using RzSuccess = std::function<void(const rzResult&)>;
using NoticeSuccess = std::function<void(const GetNotice&)>;
using BaseSuccess = std::function<void(const VXBaseResponse&)>;
using PlainSuccess = std::function<void()>;
using MessageBlock = std::function<void(const std::string& message)>;
// The code is the reply's status as text ("" when the reply did not decode), or
// "501" when the server could not be reached.
using MessageCodeBlock = std::function<void(const std::string& message, const std::string& code)>;

// Phone number and SMS code; on success the stored login token becomes the
// reply's "tk" (removed when absent) and the box address its "url".
void doPhoneYzmLoginWithNumber(const std::string& number, const std::string& code, LoginSuccess success,
                               MessageCodeBlock failed);
// The stored account and login token; on success the token becomes the reply's "tk".
void doNoPwdLoginWithSuccess(LoginSuccess success, MessageCodeBlock failed);
// Asks for an SMS code (form transport); `type` names what it is for.
void getSdkCodeWithNumber(const std::string& number, const std::string& name, const std::string& type,
                          BaseSuccess success, MessageBlock failed);
// Account and password; on success the box address becomes the reply's "url".
void LonginWithUsername(const std::string& name, const std::string& password, LoginSuccess success,
                        MessageCodeBlock failed);
void registerNewWithUsername(const std::string& name, const std::string& password, RegisterSuccess success,
                             MessageBlock failed);
void postRealNameToServerWithRealName(const std::string& realName, const std::string& userNumber, RzSuccess success,
                                      MessageBlock failed);
void GetNoticeWithSuccess(NoticeSuccess success, MessageCodeBlock failed);
// Reports the logout; any reply with a body clears the stored account name.
void LonginOutSendToService();
// The role report; `info` holds "roleId", "roleName", "roleLevel", "zoneId",
// "zoneName" and "ext", and a missing one is left out of the request.
void SetRoleInfoWithInfoDic(const JsonValue& info, PlainSuccess success, MessageBlock failed);
// The online-time upload; `block` hears only the play-time limit (status -2)
// with the reply's message.
void doUploadUserOlineTimeBlock(MessageBlock block);

// Records the model's account last in the local account list ("VX_accounts"),
// once. Passwords are never stored: every entry's second element is "".
void userLoginInfoWriteToLocal(const LoginResult& model);

}  // namespace VXLoginAPI

// The local account list's key in the user defaults.
constexpr const char* kLocalAccountsKey = "VX_accounts";

}  // namespace vx
