/*
 * Checks the login forms and the password reset form one by one, without running the whole login
 * screen. Each test loads a form from its nib, fills the fields and taps controls by action name,
 * then reads the result from a toast, a callback or the requests the fake server recorded. Replies
 * that differ from the server's usual ones are scripted before the tap that will receive them.
 * Timed behaviour is driven by moving the test clock and then pumping the main queue, while
 * pumpUntil waits for replies.
 */
#include <gtest/gtest.h>

#include "LoginScreenTestSupport.h"
#include "publisher-sdk/login/VXLoginForms.h"
#include "publisher-sdk/login/VXSuForgetView.h"
#include "publisher-sdk/platform/kit/CountdownButton.h"
#include "publisher-sdk/platform/kit/TextField.h"

namespace vx::test {
namespace {

using std::chrono::milliseconds;

class LoginFormsTest : public LoginScreenTest {
 protected:
  // Runs the form's login action; the texts handed on, or nothing.
  template <typename Form>
  std::vector<std::string> login(Form& form, const char* action) {
    std::vector<std::string> got;
    form.loginBlock = [&got](const std::string& a, const std::string& b) { got = {a, b}; };
    tapControl(form, action);
    // The block refers to the local got, so it is cleared before the function returns; a later tap
    // would otherwise write to a dead variable.
    form.loginBlock = nullptr;
    return got;
  }
};

TEST_F(LoginFormsTest, EachFormChecksItsFieldsInOrder) {
  // Rows that break several rules at once show which check comes first. The phone form looks at
  // the agreement, the number, then the code; the password form at the name, the password, then
  // the agreement; the one-tap form at the agreement, the name, then the password. The limits are
  // tried from both sides: phone numbers of 10 and 12 digits fail and 11 pass, names of 5
  // characters fail and 6 pass.
  struct Row {
    const char* nibName;
    const char* action;
    bool ticked;
    const char* first;
    const char* second;
    const char* message;  // "" when the login goes through
  } rows[] = {
      {"VXPhoneLoginView", "loginBtnClick:", false, "123", "", "请确认用户协议"},
      {"VXPhoneLoginView", "loginBtnClick:", true, "1380000000", "1", "请检查手机号"},
      {"VXPhoneLoginView", "loginBtnClick:", true, "138000000001", "1", "请检查手机号"},
      {"VXPhoneLoginView", "loginBtnClick:", true, "13800000000", "", "输入验证码"},
      {"VXPhoneLoginView", "loginBtnClick:", true, "13800000000", "6061", ""},
      {"VXPwdLoginView", "loginBtnClick:", false, "abcde", "", "用户名不少于6位"},
      {"VXPwdLoginView", "loginBtnClick:", false, "abcdef", "", "请输入密码"},
      {"VXPwdLoginView", "loginBtnClick:", false, "abcdef", "x", "请确认用户协议"},
      {"VXPwdLoginView", "loginBtnClick:", true, "用户名六个字", "x", ""},
      {"VXRandomLoginView", "doLoginBtnClick:", false, "abcde", "", "请确认用户协议"},
      {"VXRandomLoginView", "doLoginBtnClick:", true, "abcde", "123456", "用户名不少于6位"},
      {"VXRandomLoginView", "doLoginBtnClick:", true, "abcdef", "12345", "密码不能少于6位"},
      {"VXRandomLoginView", "doLoginBtnClick:", true, "abcdef", "123456", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.nibName) + " " + row.first + " / " + row.second);
    auto form = nib<VXLoginFormView>(row.nibName);
    ASSERT_NE(form, nullptr);
    // The phone form names its fields phoneF and codeF, the other two nameF and pwdF, so the same
    // loop can fill all three.
    const bool phone = std::string(row.nibName) == "VXPhoneLoginView";
    auto* first = control<kit::TextField>(*form, phone ? "phoneF" : "nameF");
    auto* second = control<kit::TextField>(*form, phone ? "codeF" : "pwdF");
    ASSERT_TRUE(first && second);
    first->setText(row.first);
    second->setText(row.second);
    // The forms load with the agreement ticked, so one tap is needed only for the rows that want
    // it unticked.
    if (!row.ticked) tapControl(*form, "protocolBtn");
    EXPECT_EQ(form->protocolBtn->isSelected(), row.ticked);
    auto got = login(*form, row.action);
    if (*row.message) {
      EXPECT_TRUE(got.empty());
      EXPECT_EQ(lastToast(*form), row.message);
    } else {
      // On success the texts reach the block exactly as typed, and the form shows no message of
      // its own.
      EXPECT_EQ(got, (std::vector<std::string>{row.first, row.second}));
      EXPECT_TRUE(toasts(*form).empty());
    }
    form->removeFromSuperview();
  }
}

TEST_F(LoginFormsTest, ReturnMovesTheKeyboardOnlyFromTheFirstField) {
  auto phone = nib<VXPhoneLoginView>("VXPhoneLoginView");
  phone->phoneF->becomeFirstResponder();
  kit::UiHost::get().pressReturn();
  EXPECT_EQ(kit::UiHost::get().firstResponder(), phone->codeF.get());
  kit::UiHost::get().pressReturn();
  EXPECT_EQ(kit::UiHost::get().firstResponder(), nullptr);

  // The reset form has three fields, so return moves on twice, from number to password to code,
  // and the third press puts the keyboard away.
  auto reset = nib<VXSuForgetView>("VXSuForgetView");
  reset->numF->becomeFirstResponder();
  kit::UiHost::get().pressReturn();
  EXPECT_EQ(kit::UiHost::get().firstResponder(), reset->pwdF.get());
  kit::UiHost::get().pressReturn();
  EXPECT_EQ(kit::UiHost::get().firstResponder(), reset->codeF.get());
  kit::UiHost::get().pressReturn();
  EXPECT_EQ(kit::UiHost::get().firstResponder(), nullptr);
}

TEST_F(LoginFormsTest, AgreementLinksOpenByTag) {
  auto form = nib<VXPwdLoginView>("VXPwdLoginView");
  std::vector<std::pair<std::string, std::string>> opened;
  form->protocolBlock = [&](const std::string& url, const std::string& title) { opened.emplace_back(url, title); };
  // These buttons are not part of the form; goToWebVc looks at the tag of its sender, so 10 gives
  // the user agreement and 3 the privacy page.
  kit::Button user, other;
  user.setTag(10);
  other.setTag(3);
  form->goToWebVc(user);
  form->goToWebVc(other);
  // This goes through a button of the form itself, which adds the user agreement as the third
  // entry.
  tapControl(*form, "goToWebVc:");
  EXPECT_EQ(opened, (std::vector<std::pair<std::string, std::string>>{
                        {apiUrl() + "Agreement/xieyi", "用户协议"},
                        {apiUrl() + "User/yinsi", "隐私协议"},
                        {apiUrl() + "Agreement/xieyi", "用户协议"}}));
}

TEST_F(LoginFormsTest, TheCodeButtonCountsDownAfterASentCode) {
  auto form = nib<VXPhoneLoginView>("VXPhoneLoginView");
  kit::CountdownButton& button = *form->codeBtn;
  form->phoneF->setText("1380000000");
  tapControl(*form, "getCode:");
  EXPECT_EQ(lastToast(*form), "请检查手机号");
  // A request sent by mistake would need a moment to reach the server, so the zero count is read
  // only after some pumping.
  pumpFor(milliseconds(50));
  EXPECT_EQ(requestsTo("Sdkhome/yzm"), 0u);

  // Refused: the button stays usable under its first title.
  form->phoneF->setText("13800000000");
  // The scripted refusal serves one request; the two taps further down get the server's usual
  // reply.
  fake->script("Sdkhome/yzm", FakeReply::plainJson(replyObject({{"a", 0}, {"b", "发送太频繁"}})));
  tapControl(*form, "getCode:");
  ASSERT_TRUE(pumpUntil([&] { return lastToast(*form) == "发送太频繁"; }));
  EXPECT_EQ(button.currentTitle(), "获取验证码");
  EXPECT_TRUE(button.isEnabled());

  // Two taps before the reply send two requests.
  tapControl(*form, "getCode:");
  tapControl(*form, "getCode:");
  // Three requests are the refused one plus one for each of the two taps.
  ASSERT_TRUE(pumpUntil([&] { return requestsTo("Sdkhome/yzm") == 3 && button.isCounting(); }));
  // The same path serves both forms: this one sends type 8, the reset form type 5.
  EXPECT_EQ(param(requestsOn("Sdkhome/yzm").back(), "type"), "8");
  EXPECT_EQ(param(requestsOn("Sdkhome/yzm").back(), "sj"), "13800000000");
  pumpFor(milliseconds(50));
  // The clock has not moved since the count began, so the title still shows the full 30 even after
  // both replies.
  EXPECT_EQ(button.currentTitle(), "剩余30秒");
  EXPECT_FALSE(button.isEnabled());
  // Each second must show its own number, from 29 down to 1. The thirtieth second brings the retry
  // title instead of a zero.
  for (int left = 29; left >= 1; --left) {
    clock->advance(1);
    Host::get().mainQueue().pump();
    ASSERT_EQ(button.currentTitle(), "剩余" + std::to_string(left) + "秒");
  }
  clock->advance(1);
  Host::get().mainQueue().pump();
  EXPECT_EQ(button.currentTitle(), "重新获取");
  EXPECT_TRUE(button.isEnabled());
}

TEST_F(LoginFormsTest, TheOneTapFormTakesOnlyAnAcceptedProposal) {
  auto form = nib<VXRandomLoginView>("VXRandomLoginView");
  // Nothing is tapped here: the form asks for a name by itself once loaded.
  ASSERT_TRUE(pumpUntil([&] { return form->nameF->text() == "vx_auto_1001"; }));
  EXPECT_EQ(param(requestsOn("login/oneRegister").at(0), "z"), "a3");

  // Three replies that must not fill the name, used up in this order by the three forms below: a z
  // value of 2, a closed connection and an unreadable body.
  fake->script("login/oneRegister", FakeReply::scrambled(replyObject({{"z", 2}, {"b", "other"}})));
  fake->script("login/oneRegister", FakeReply::closed());
  fake->script("login/oneRegister", FakeReply::bytes("\x01garbage", "text/html"));
  for (int i = 0; i < 3; ++i) {
    auto again = nib<VXRandomLoginView>("VXRandomLoginView");
    again->nameF->setText("typed1");
    // The first form already sent one request, so pass 0 waits for the second, pass 1 for the
    // third and pass 2 for the fourth.
    ASSERT_TRUE(pumpUntil([&] { return requestsTo("login/oneRegister") == static_cast<std::size_t>(i + 2); }));
    // The count rises when the request arrives, before the form has handled the reply, so a short
    // pump follows before the name is read.
    pumpFor(milliseconds(50));
    EXPECT_EQ(again->nameF->text(), "typed1");
  }
  // The password shows in clear only while the eye is on.
  EXPECT_TRUE(form->pwdF->isSecureTextEntry());
  tapControl(*form, "showOrHidePwd:");
  EXPECT_FALSE(form->pwdF->isSecureTextEntry());
}

TEST_F(LoginFormsTest, TheResetFormSendsAndClosesOnlyWhenAccepted) {
  accounts->addAccount("13800000000", "old-pass");
  auto pwd = nib<VXPwdLoginView>("VXPwdLoginView");
  // The reset form is added to this view, which the superview check below relies on.
  pwd->loginView = panel;
  tapControl(*pwd, "forgetPwd");
  ASSERT_NE(pwd->forgetView, nullptr);
  // The reference is still read after the form has left the panel, so the form has to outlive its
  // removal.
  VXSuForgetView& reset = *pwd->forgetView;
  EXPECT_EQ(reset.superview(), panel.get());
  EXPECT_EQ(reset.frame(), kit::Rect(0, 0, 300, 310));

  // Each row breaks a single field, so the table shows the message for each fault but not the
  // order of the checks.
  struct Check {
    const char* phone;
    const char* code;
    const char* password;
    const char* message;
  } checks[] = {
      {"1380000000", "1", "123456", "请输入正确的手机号"},
      {"13800000000", "1", "12345", "密码不少于6位"},
      {"13800000000", "", "123456", "请输入验证码"},
  };
  for (const Check& c : checks) {
    reset.numF->setText(c.phone);
    reset.codeF->setText(c.code);
    reset.pwdF->setText(c.password);
    tapControl(reset, "doCommit");
    EXPECT_EQ(lastToast(reset), c.message);
  }
  // Its code button sends any number, with the reset's type.
  reset.numF->setText("12");
  tapControl(reset, "doSendCode:");
  ASSERT_TRUE(pumpUntil([&] { return requestsTo("Sdkhome/yzm") == 1; }));
  EXPECT_EQ(param(requestsOn("Sdkhome/yzm")[0], "type"), "5");

  // Refused: the server's message, the fields stay.
  reset.numF->setText("13800000000");
  reset.codeF->setText("0000");
  reset.pwdF->setText("new-pass");
  tapControl(reset, "doCommit");
  // This text comes from the server; the refusal neither closes the form nor empties it, so the
  // user can correct the code.
  ASSERT_TRUE(pumpUntil([&] { return lastToast(reset) == "验证码错误"; }));
  EXPECT_EQ(reset.superview(), panel.get());
  EXPECT_EQ(reset.codeF->text(), "0000");

  // A transport failure.
  fake->script("Sdkhome/forgetpassword", FakeReply::closed());
  tapControl(reset, "doCommit");
  // A closed connection brings no message from the server, so the form shows a fixed text.
  ASSERT_TRUE(pumpUntil([&] { return lastToast(reset) == "服务器错误"; }));

  // Accepted: the message, then the form leaves half a second later, emptied.
  accounts->addSmsCode("13800000000", "6061");
  reset.codeF->setText("6061");
  tapControl(reset, "doCommit");
  ASSERT_TRUE(pumpUntil([&] { return lastToast(reset) == "修改成功"; }));
  EXPECT_EQ(accounts->password("13800000000"), "new-pass");
  // The two steps close in on the delay: the form is still on the panel at 0.4 s and gone at 0.5
  // s.
  clock->advance(0.4);
  Host::get().mainQueue().pump();
  EXPECT_EQ(reset.superview(), panel.get());
  clock->advance(0.1);
  Host::get().mainQueue().pump();
  EXPECT_EQ(reset.superview(), nullptr);
  // The joined text is empty only if all three fields are.
  EXPECT_EQ(reset.numF->text() + reset.codeF->text() + reset.pwdF->text(), "");
  // No field ever reached the log.
  for (const char* secret : {"new-pass", "13800000000", "6061"}) EXPECT_EQ(log.joined().find(secret), std::string::npos);
}

TEST_F(LoginFormsTest, AResetOnACoverTakesTheCoverAlong) {
  auto cover = std::make_shared<kit::View>(kit::Rect(0, 0, 568, 320));
  game().addSubview(cover);
  auto reset = VXSuForgetView::fromNib();
  reset->setIsShowCover(true);
  cover->addSubview(reset);
  reset->numF->setText("13800000000");
  tapControl(*reset, "doClose");
  // With the cover flag set, closing removes the view the form sits in, and the form is detached
  // from that view as well.
  EXPECT_EQ(cover->superview(), nullptr);
  EXPECT_EQ(reset->superview(), nullptr);
  EXPECT_EQ(reset->numF->text(), "");
}

TEST_F(LoginFormsTest, QuickLoginPrefersTheBoxApp) {
  auto form = nib<VXQuickLoginView>("VXQuickLoginView");
  tapControl(*form, "doBtnClick");
  ASSERT_EQ(opener->opened().size(), 1u);
  // The default opener leads to the web page.
  EXPECT_EQ(opener->opened()[0], fake->origin() + "/cdcloud/welcome/box?ag=c9");

  auto withBox = std::make_shared<kit::RecordingUrlOpener>(std::vector<std::string>{"orvobox"});
  // The form is the same as before, so the choice is made at each tap and not once at loading. The
  // opener lists the scheme in lower case while the opened link has a capital letter; URL schemes
  // do not depend on case.
  kit::UiHost::get().setUrlOpener(withBox);
  tapControl(*form, "doBtnClick");
  EXPECT_EQ(withBox->opened(), (std::vector<std::string>{"orvoBox://quickLogin&g7"}));
}

}  // namespace
}  // namespace vx::test
