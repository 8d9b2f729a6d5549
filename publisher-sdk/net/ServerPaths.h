/*
 * Names the server's relative paths as compile-time strings and declares the table and lookup that
 * give each one its transport. A caller passes a constant to a transport, which joins it to the
 * base URL, or to transportOfPath to learn which transport applies. The constants and the table
 * are separate lists that must be kept in step by hand, since the compiler does not notice a
 * constant without a row.
 */
#pragma once

#include <cstddef>

namespace vx {

// The server's relative paths. Each is appended to the API base URL as plain
// text; the transport that carries it is fixed per path.
enum class ServerTransport { kScrambled, kForm, kWebPage };

namespace path {
// None of the paths starts with a slash, and the join adds none, so the base URL has to end with
// one: a base ending in "/api/" gives "/api/Index/adddllog", while "/api" would give
// "/apiIndex/adddllog".
constexpr const char* kIndexAdddllog = "Index/adddllog";
// Capitals vary between paths, as "login" here and "Login" on the next one show. Keep each
// spelling as it is, because the table lookup is case-sensitive.
constexpr const char* kLoginOneRegister = "login/oneRegister";
constexpr const char* kLoginTelregister = "Login/telregister";
constexpr const char* kLoginAutoLogin = "Login/auto_login";
constexpr const char* kSdkhomeForgetpassword = "Sdkhome/forgetpassword";
constexpr const char* kSdkhomeYzm = "Sdkhome/yzm";
constexpr const char* kLoginDologin = "login/dologin";
constexpr const char* kLoginRegister = "login/register";
constexpr const char* kLoginIdcheck = "login/idcheck";
constexpr const char* kSdkmsgGetmsg = "Sdkmsg/getmsg";
constexpr const char* kUserSetRole = "User/setRole";
constexpr const char* kLoginxiaoXiaohao = "loginxiao/xiaohao";
constexpr const char* kSdkhomeMyxiaohao = "Sdkhome/myxiaohao";
constexpr const char* kLoginxiaoAddxiaohao = "loginxiao/addxiaohao";
constexpr const char* kLoginLogout = "login/logout";
constexpr const char* kLoginSetTime = "login/setTime";
// Starts with a small "s", unlike kSdkhomexiaoMycoupon, which shares the rest of the prefix.
constexpr const char* kSdkhomexiaoIndex = "sdkhomexiao/index";
constexpr const char* kMynewsNews = "Mynews/news";
constexpr const char* kWxh5ptbWxpay = "Wxh5ptb/wxpay";
constexpr const char* kAlipayAlipay = "Alipay/alipay";
constexpr const char* kSdkhomeEditxiaohao = "Sdkhome/editxiaohao";
constexpr const char* kSdkhomeBdtel = "Sdkhome/bdtel";
constexpr const char* kSdkhomeJiebang = "Sdkhome/jiebang";
constexpr const char* kUserexpandGetptblog = "Userexpand/getptblog";
constexpr const char* kUserexpandPayptblog = "Userexpand/payptblog";
constexpr const char* kSdkhomeGetdjqlog = "Sdkhome/getdjqlog";
constexpr const char* kSdkhomePaydjqlog = "Sdkhome/paydjqlog";
constexpr const char* kSdkhomeGetstarcoinlog = "Sdkhome/getstarcoinlog";
constexpr const char* kSdkhomePaystarcoinlog = "Sdkhome/paystarcoinlog";
constexpr const char* kSdkhomeBookinglist = "Sdkhome/bookinglist";
constexpr const char* kSdkhomeMybookinglist = "Sdkhome/mybookinglist";
constexpr const char* kSdkdetailxiaoCouponlists = "Sdkdetailxiao/couponlists";
constexpr const char* kSdkhomexiaoMycoupon = "Sdkhomexiao/mycoupon";
constexpr const char* kSdkdetailxiaoRecord = "Sdkdetailxiao/record";
constexpr const char* kSdkdetailxiaoAllRecord = "Sdkdetailxiao/allRecord";
// The prefix does not decide the transport: this path and kSdkdetailxiaoGetcouponall are
// scrambled, while the other "Sdkdetailxiao" paths go as forms.
constexpr const char* kSdkdetailxiaoGetcoupon = "Sdkdetailxiao/getcoupon";
constexpr const char* kSdkdetailxiaoGetcouponall = "Sdkdetailxiao/getcouponall";
constexpr const char* kSdkdetailFuli = "Sdkdetail/fuli";
constexpr const char* kSdkdetailGameActivity = "Sdkdetail/gameActivity";
// The digit belongs to the path, so "Sdkdetail1" and "Sdkdetail" are different prefixes.
constexpr const char* kSdkdetail1Card = "Sdkdetail1/card";
constexpr const char* kCard1Receive = "Card1/receive";
constexpr const char* kServerLists2 = "Server/lists2";
constexpr const char* kSdkdetailGonglue = "Sdkdetail/gonglue";
constexpr const char* kSdkcommentsGet = "Sdkcomments/get";
constexpr const char* kSdkcommentsListscomments = "Sdkcomments/listscomments";
constexpr const char* kSdkcommentsCommit = "Sdkcomments/commit";
constexpr const char* kSdkcommentsGood = "Sdkcomments/good";
constexpr const char* kMynewsListnews = "Mynews/listnews";
constexpr const char* kPayxiaoGetcoupons = "payxiao/getcoupons";
constexpr const char* kPayBillionGetPayWayios = "PayBillion/getPayWayios";
constexpr const char* kTtbpayGetDJQ = "Ttbpay/getDJQ";
constexpr const char* kTtbpayBillionDjqpay = "TtbpayBillion/djqpay";
constexpr const char* kTtbpayBillionStarcoinpay = "TtbpayBillion/starcoinpay";
constexpr const char* kTtbpayBillionTtbnew = "TtbpayBillion/ttbnew";
constexpr const char* kTtbpayGetTTB = "Ttbpay/getTTB";
constexpr const char* kServiceGetkefu = "Service/getkefu";
constexpr const char* kPayPayRecords = "pay/payRecords";
constexpr const char* kH5payPay = "H5pay/pay";
constexpr const char* kWxh5BillionH5pay = "Wxh5Billion/h5pay";
// Differs from kWxh5BillionH5pay only by "other" in the first segment; the two Alipayapp paths
// below form the same kind of pair.
constexpr const char* kWxh5otherBillionH5pay = "Wxh5otherBillion/h5pay";
constexpr const char* kAlipayappBillionApppay = "AlipayappBillion/apppay";
constexpr const char* kAlipayappotherBillionApppay = "AlipayappotherBillion/apppay";
constexpr const char* kPayGetUserSuccess = "Pay/getUserSuccess";
// This path and kUserYinsi are the two mapped to kWebPage, which is also the lookup's fallback
// value.
constexpr const char* kAgreementXieyi = "Agreement/xieyi";
constexpr const char* kUserYinsi = "User/yinsi";
}  // namespace path

// Holds a plain pointer and does not own the text. The rows point at string literals, which last
// for the whole program.
struct ServerPath {
  const char* path;
  ServerTransport transport;
};

// Every path with its transport.
extern const ServerPath kServerPaths[];
// The array above is declared without a size, so code that sees only this header can't use sizeof
// or a range-based for on it and needs this count to walk it.
extern const std::size_t kServerPathCount;

// The transport of a path of the table; kWebPage for a path it does not hold.
ServerTransport transportOfPath(const char* path);

}  // namespace vx
