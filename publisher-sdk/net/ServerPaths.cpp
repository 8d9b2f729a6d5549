/*
 * Binds every relative server path to the transport that carries it and answers lookups by
 * scanning that table from the top. The entries use the constants from the header, so a path's
 * spelling lives in one place and the table adds only the choice of transport. The data is
 * constant and nothing here changes at run time, so lookups need no locking and no set-up call.
 */
#include "publisher-sdk/net/ServerPaths.h"

#include <cstring>

namespace vx {

// A const object at namespace scope is private to its source file unless an earlier declaration
// says extern, so the header must be included above this definition for other files to link to it.
// A new path constant needs a row here too; without one, its lookup falls through to kWebPage.
const ServerPath kServerPaths[] = {
    {path::kIndexAdddllog, ServerTransport::kForm},
    {path::kLoginOneRegister, ServerTransport::kScrambled},
    {path::kLoginTelregister, ServerTransport::kScrambled},
    {path::kLoginAutoLogin, ServerTransport::kScrambled},
    {path::kSdkhomeForgetpassword, ServerTransport::kScrambled},
    {path::kSdkhomeYzm, ServerTransport::kForm},
    {path::kLoginDologin, ServerTransport::kScrambled},
    {path::kLoginRegister, ServerTransport::kScrambled},
    {path::kLoginIdcheck, ServerTransport::kScrambled},
    {path::kSdkmsgGetmsg, ServerTransport::kScrambled},
    {path::kUserSetRole, ServerTransport::kScrambled},
    {path::kLoginxiaoXiaohao, ServerTransport::kScrambled},
    {path::kSdkhomeMyxiaohao, ServerTransport::kScrambled},
    {path::kLoginxiaoAddxiaohao, ServerTransport::kScrambled},
    {path::kLoginLogout, ServerTransport::kScrambled},
    {path::kLoginSetTime, ServerTransport::kScrambled},
    {path::kSdkhomexiaoIndex, ServerTransport::kScrambled},
    {path::kMynewsNews, ServerTransport::kForm},
    {path::kWxh5ptbWxpay, ServerTransport::kScrambled},
    {path::kAlipayAlipay, ServerTransport::kScrambled},
    {path::kSdkhomeEditxiaohao, ServerTransport::kScrambled},
    {path::kSdkhomeBdtel, ServerTransport::kScrambled},
    {path::kSdkhomeJiebang, ServerTransport::kScrambled},
    {path::kUserexpandGetptblog, ServerTransport::kForm},
    {path::kUserexpandPayptblog, ServerTransport::kForm},
    {path::kSdkhomeGetdjqlog, ServerTransport::kForm},
    {path::kSdkhomePaydjqlog, ServerTransport::kForm},
    {path::kSdkhomeGetstarcoinlog, ServerTransport::kForm},
    {path::kSdkhomePaystarcoinlog, ServerTransport::kForm},
    {path::kSdkhomeBookinglist, ServerTransport::kForm},
    {path::kSdkhomeMybookinglist, ServerTransport::kForm},
    {path::kSdkdetailxiaoCouponlists, ServerTransport::kForm},
    {path::kSdkhomexiaoMycoupon, ServerTransport::kForm},
    {path::kSdkdetailxiaoRecord, ServerTransport::kForm},
    {path::kSdkdetailxiaoAllRecord, ServerTransport::kForm},
    {path::kSdkdetailxiaoGetcoupon, ServerTransport::kScrambled},
    {path::kSdkdetailxiaoGetcouponall, ServerTransport::kScrambled},
    {path::kSdkdetailFuli, ServerTransport::kForm},
    {path::kSdkdetailGameActivity, ServerTransport::kForm},
    {path::kSdkdetail1Card, ServerTransport::kForm},
    {path::kCard1Receive, ServerTransport::kScrambled},
    {path::kServerLists2, ServerTransport::kForm},
    {path::kSdkdetailGonglue, ServerTransport::kForm},
    {path::kSdkcommentsGet, ServerTransport::kForm},
    {path::kSdkcommentsListscomments, ServerTransport::kForm},
    {path::kSdkcommentsCommit, ServerTransport::kForm},
    {path::kSdkcommentsGood, ServerTransport::kForm},
    {path::kMynewsListnews, ServerTransport::kForm},
    {path::kPayxiaoGetcoupons, ServerTransport::kScrambled},
    {path::kPayBillionGetPayWayios, ServerTransport::kScrambled},
    {path::kTtbpayGetDJQ, ServerTransport::kScrambled},
    {path::kTtbpayBillionDjqpay, ServerTransport::kScrambled},
    {path::kTtbpayBillionStarcoinpay, ServerTransport::kScrambled},
    {path::kTtbpayBillionTtbnew, ServerTransport::kScrambled},
    {path::kTtbpayGetTTB, ServerTransport::kScrambled},
    {path::kServiceGetkefu, ServerTransport::kScrambled},
    {path::kPayPayRecords, ServerTransport::kScrambled},
    {path::kH5payPay, ServerTransport::kScrambled},
    {path::kWxh5BillionH5pay, ServerTransport::kScrambled},
    {path::kWxh5otherBillionH5pay, ServerTransport::kScrambled},
    {path::kAlipayappBillionApppay, ServerTransport::kScrambled},
    {path::kAlipayappotherBillionApppay, ServerTransport::kScrambled},
    {path::kPayGetUserSuccess, ServerTransport::kScrambled},
    {path::kAgreementXieyi, ServerTransport::kWebPage},
    {path::kUserYinsi, ServerTransport::kWebPage},
};
// Worked out from the array itself, so adding or removing a row keeps the count right.
const std::size_t kServerPathCount = sizeof(kServerPaths) / sizeof(kServerPaths[0]);

// The path must be a non-null, terminated string, because it goes straight to strcmp. It has to be
// the bare relative path: "Index/adddllog" gives kForm, but the same text with a base URL in front
// or a query behind matches no row.
ServerTransport transportOfPath(const char* path) {
  for (const ServerPath& entry : kServerPaths) {
    // Compares characters, not pointers, so a path assembled at run time matches as well as the
    // constants do. Case counts: "login/register" is found, "Login/register" is not.
    if (std::strcmp(entry.path, path) == 0) return entry.transport;
  }
  // An unknown path gets the same answer as a real web page entry, so this result alone does not
  // show that the path is in the table.
  return ServerTransport::kWebPage;
}

}  // namespace vx
