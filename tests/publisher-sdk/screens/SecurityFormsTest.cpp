/*
 * Drives the forms that bind a phone, unbind it and take a real name, against a fake account
 * server. A test fills the fields and taps a control by its action name, then reads the toast at
 * once for a local check or pumps until the server's answer has come through. A form that succeeds
 * calls its block and leaves its parent, taking its cover along if it has one. The requests are
 * read back from the fake, so parameter names and values are held fixed too.
 */
#include <gtest/gtest.h>

#include "UserCentreAccountTestSupport.h"
#include "publisher-sdk/net/ResponseModels.h"
#include "publisher-sdk/platform/kit/CountdownButton.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/usercentre/VXSuRzView.h"
#include "publisher-sdk/usercentre/VXSuSecurityForms.h"

namespace vx::test {
namespace {

class SecurityFormsTest : public UserCentreAccountTest {
 protected:
  // The form from its nib on a cover of its own, as the mine page shows it.
  template <typename T>
  std::shared_ptr<T> onCover(const char* name) {
    // The cover is kept in the fixture so a test can still look at it after the form has left.
    // Each call replaces it, so checks on an earlier form's cover must come before the next call.
    cover = std::make_shared<kit::View>(kit::Rect(0, 0, 568, 320));
    panel->addSubview(cover);
    auto form = kit::UiHost::get().builders().viewFromNibAs<T>(name);
    // A null form is passed on for the caller to assert on, rather than being added to the cover.
    if (form) cover->addSubview(form);
    return form;
  }
  std::shared_ptr<kit::View> cover;
};

TEST_F(SecurityFormsTest, TheBindingFormChecksTheNumberBeforeTheCode) {
  // Ten digits and twelve digits both fail. The second row has a code as well and still gets the
  // number's message, and only a number of eleven digits gets as far as the missing code.
  struct Row {
    const char* number;
    const char* code;
    const char* message;
  } rows[] = {
      {"1381234123", "", "请输入正确的手机号"},
      {"138123412345", "6061", "请输入正确的手机号"},
      {"13812341234", "", "请输入验证码"},
  };
  auto form = onCover<VXSuBangView>("VXSuBangView");
  ASSERT_NE(form, nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    form->numF->setText(row.number);
    form->codeF->setText(row.code);
    tapControl(*form, "doCommit");
    // The toast is read straight after the tap, with no pumping, so the check must be made before
    // any request.
    EXPECT_EQ(lastToast(*form), row.message);
  }
  // Lets anything still under way reach the fake; counting earlier could miss a request that was
  // sent by mistake.
  settle();
  EXPECT_EQ(requestsTo("Sdkhome/bdtel"), 0u);
}

TEST_F(SecurityFormsTest, ABindingHandsOnTheMaskedNumberAndClosesWithItsCover) {
  auto form = onCover<VXSuBangView>("VXSuBangView");
  std::vector<std::string> got;
  form->backBlock = [&got](const std::string& masked) { got.push_back(masked); };
  form->numF->setText("13812341234");
  // Not the code the fake accepts. The form must stay on its cover with the block uncalled, so the
  // player can correct it.
  form->codeF->setText("0000");
  tapControl(*form, "doCommit");
  ASSERT_TRUE(pumpUntil([&] { return lastToast(*form) == "验证码错误"; }));
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(form->superview(), cover.get());

  form->codeF->setText(FakeAccountCentreServer::kSmsCode);
  tapControl(*form, "doCommit");
  ASSERT_TRUE(pumpUntil([&] { return !got.empty(); }));
  // The block gets the first three and last four digits with four stars between, while the server
  // receives the full number.
  EXPECT_EQ(got, std::vector<std::string>{"138****1234"});
  EXPECT_EQ(centre->boundPhone(), "13812341234");
  EXPECT_EQ(form->superview(), nullptr);
  EXPECT_EQ(cover->superview(), nullptr);
  auto sent = requestsOn("Sdkhome/bdtel").back();
  EXPECT_EQ(param(sent, "username"), "player1");
  EXPECT_EQ(param(sent, "tel"), "13812341234");
  EXPECT_EQ(param(sent, "newcode"), FakeAccountCentreServer::kSmsCode);

  // Opened again: empty fields.
  auto again = std::make_shared<kit::View>();
  panel->addSubview(again);
  again->addSubview(form);
  EXPECT_EQ(form->numF->text(), "");
  EXPECT_EQ(form->codeF->text(), "");
}

TEST_F(SecurityFormsTest, TheUnbindingFormNeedsACodeAndAsksForItByAccount) {
  // The account starts out bound, so the empty number checked at the end can only come from the
  // unbinding.
  centre->setBoundPhone("13812341234");
  auto form = onCover<VXSuJieView>("VXSuJieView");
  ASSERT_NE(form, nullptr);
  int unbound = 0;
  form->backBlock = [&unbound] { ++unbound; };
  tapControl(*form, "doCommit");
  EXPECT_EQ(lastToast(*form), "请输入验证码");
  settle();
  EXPECT_EQ(requestsTo("Sdkhome/jiebang"), 0u);

  tapControl(*form, "doGetCode:");
  ASSERT_TRUE(pumpUntil([&] { return requestsTo("Sdkhome/yzm") == 1; }));
  auto asked = requestsOn("Sdkhome/yzm").front();
  // This form has no number to send: sj goes out empty and the account name identifies the player.
  // The type is 7 here, where the binding form sends 4.
  EXPECT_EQ(param(asked, "sj"), "");
  EXPECT_EQ(param(asked, "username"), "player1");
  EXPECT_EQ(param(asked, "type"), "7");

  form->codeF->setText(FakeAccountCentreServer::kSmsCode);
  tapControl(*form, "doCommit");
  ASSERT_TRUE(pumpUntil([&] { return unbound == 1; }));
  EXPECT_EQ(centre->boundPhone(), "");
  EXPECT_EQ(cover->superview(), nullptr);
  EXPECT_EQ(form->codeF->text(), "");
}

TEST_F(SecurityFormsTest, TheCodeButtonCountsDownOnTheClockOrResetsOnARefusal) {
  auto form = onCover<VXSuBangView>("VXSuBangView");
  // Asking for a code does not check the length first, unlike doCommit. The short number reaches
  // the server, and its refusal has to leave the button enabled with its first title.
  form->numF->setText("123");
  tapControl(*form, "doSendCode:");
  ASSERT_TRUE(pumpUntil([&] { return lastToast(*form) == "手机号错误"; }));
  EXPECT_EQ(form->codeBtn->titleForState(kit::kStateNormal), "获取验证码");
  EXPECT_TRUE(form->codeBtn->isEnabled());
  EXPECT_EQ(param(requestsOn("Sdkhome/yzm").back(), "type"), "4");

  form->numF->setText("13812341234");
  tapControl(*form, "doSendCode:");
  // The countdown starts at 30 and follows the fake clock: one second shows 29, and 29 more reach
  // zero, where the button is enabled again with its retry title.
  ASSERT_TRUE(pumpUntil([&] { return !form->codeBtn->isEnabled(); }));
  EXPECT_EQ(form->codeBtn->titleForState(kit::kStateNormal), "剩余30秒");
  clock->advance(1);
  EXPECT_EQ(form->codeBtn->titleForState(kit::kStateNormal), "剩余29秒");
  clock->advance(29);
  EXPECT_EQ(form->codeBtn->titleForState(kit::kStateNormal), "重新获取");
  EXPECT_TRUE(form->codeBtn->isEnabled());
}

TEST_F(SecurityFormsTest, StallsAndGarbageLeaveTheFormOpenAndNumbersOutOfTheLog) {
  // A timeout of 0.3 seconds keeps the stalled request below from holding up the test.
  useSettings(transportSettings(fake->origin(), R"(,"VELMAR_APPID":"a3","channel":"c9","scrambledTimeoutSeconds":0.3)"));
  auto form = onCover<VXSuBangView>("VXSuBangView");
  int bound = 0;
  form->backBlock = [&bound](const std::string&) { ++bound; };
  form->numF->setText("13812349876");
  form->codeF->setText("7319");
  fake->script("Sdkhome/bdtel", FakeReply::stall());
  tapControl(*form, "doCommit");
  ASSERT_TRUE(pumpUntil([&] { return lastToast(*form) == "服务器错误"; }));
  // This time a reply does arrive but cannot be read. It must not count as a binding, so the block
  // stays uncalled and the form stays open.
  fake->script("Sdkhome/bdtel", FakeReply::bytes("<<not a reply>>", "text/html"));
  tapControl(*form, "doCommit");
  ASSERT_TRUE(settle());
  EXPECT_EQ(requestsTo("Sdkhome/bdtel"), 2u);
  EXPECT_EQ(bound, 0);
  EXPECT_EQ(form->superview(), cover.get());
  // The typed number survives both failures, so the player can try again without entering it anew.
  EXPECT_EQ(form->numF->text(), "13812349876");

  auto unbind = onCover<VXSuJieView>("VXSuJieView");
  unbind->codeF->setText("7319");
  tapControl(*unbind, "doCommit");
  ASSERT_TRUE(settle());
  const std::string all = log.joined();
  // Both forms have sent the code by now, and the binding form the number. Neither may appear
  // anywhere in the joined log.
  for (const char* secret : {"13812349876", "7319"}) EXPECT_EQ(all.find(secret), std::string::npos) << all;
}

TEST_F(SecurityFormsTest, TheRealNameFormCallsOnOnceOnSuccessAndOnceOnAClose) {
  auto form = kit::UiHost::get().builders().viewFromNibAs<VXSuRzView>("VXSuRzView");
  ASSERT_NE(form, nullptr);
  int calls = 0;
  form->rzBlock = [&calls] { ++calls; };
  panel->addSubview(form);
  // With both fields empty the name is asked for first, and the identity number only once a name
  // is there.
  tapControl(*form, "doCommit");
  EXPECT_EQ(lastToast(*form), "请输入姓名");
  form->nameF->setText("张三");
  tapControl(*form, "doCommit");
  EXPECT_EQ(lastToast(*form), "请输入身份证号");
  form->codeF->setText("110101199001011234");
  tapControl(*form, "doCommit");
  ASSERT_TRUE(pumpUntil([&] { return form->superview() == nullptr; }));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(form->nameF->text(), "");
  EXPECT_EQ(panel->superview(), &game());  // no cover: the page stays

  panel->addSubview(form);
  // Without a cover, closing also calls the block, so the count goes from 1 to 2 although nothing
  // was submitted.
  tapControl(*form, "doClose");
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(form->superview(), nullptr);

  // On a cover the close leaves with it and the flow does not go on.
  form->isShowCover = true;
  auto cover = std::make_shared<kit::View>();
  panel->addSubview(cover);
  cover->addSubview(form);
  tapControl(*form, "doClose");
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(cover->superview(), nullptr);

  // A default LoginResult is enough: having login data at all hides the close button.
  form->setLoginData(std::make_shared<LoginResult>());
  EXPECT_TRUE(form->closeBtn->isHidden());
}

}  // namespace
}  // namespace vx::test
