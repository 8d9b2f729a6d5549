/*
 * Runs the login screen from its opening to the success or failure callback, against a fake
 * account server and a clock the tests move by hand. A login passes through the real-name form if
 * required, a notice if one is due and the sub-account chooser; success is reported after the
 * panel has slid out. The callbacks join their arguments with bars into texts, so tests can count
 * outcomes and compare them whole. Tests use pumpUntil for replies and settle for delays and
 * animations, often one after the other. Login settings live in a shared object, so tests that
 * depend on them set them before opening the screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "LoginScreenTestSupport.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/login/VXLoginForms.h"
#include "publisher-sdk/login/VXLoginRzView.h"
#include "publisher-sdk/login/VXLoginVC.h"
#include "publisher-sdk/login/VXNoticeVC.h"
#include "publisher-sdk/login/VXSubView.h"
#include "publisher-sdk/login/VXLoginWebView.h"
#include "publisher-sdk/usercentre/VXSuWebVC.h"
#include "publisher-sdk/platform/kit/AlertController.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/ProgressHud.h"
#include "publisher-sdk/platform/kit/ScrollView.h"
#include "publisher-sdk/platform/kit/TableView.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/platform/kit/WebView.h"
#include "publisher-sdk/ui/UiHelpers.h"

namespace vx::test {
namespace {

constexpr const char* kRoadPhone = "13800138000";

class LoginRoadTest : public LoginScreenTest {
 protected:
  void TearDown() override {
    // A screen still open holds its own window; let both go.
    if (screen && screen->keyWindow) {
      // Moving the window out first leaves the screen's own pointer empty while the window is
      // taken apart.
      auto window = std::move(screen->keyWindow);
      window->hide();
      // The window holds its root controller and the screen holds the window; clearing the root
      // controller breaks that ring so both can be freed.
      window->setRootViewController(nullptr);
    }
    // The screen goes before the base class takes down what the screen still uses.
    screen.reset();
    LoginScreenTest::TearDown();
  }

  void open() {
    // Both callbacks capture the fixture and write to its vectors, so the screen must not outlive
    // it.
    screen = VXLoginVC::loadAlterLoginVCResultSuccess(
        [this](const std::string& t, const std::string& u, const std::string& s, const std::string& rz) {
          // The order is login time, sub-account, sign and real-name value, for example
          // "1700000100|sub-1|sign-1|" followed by the last one.
          successes.push_back(t + "|" + u + "|" + s + "|" + rz);
        },
        [this](const std::string& m, const std::string& c) { failures.push_back(m + "|" + c); });
    ASSERT_NE(screen, nullptr);
  }
  // Text goes to whichever field is first responder, so the field takes the focus before any
  // typing.
  void typeInto(kit::TextField& field, const std::string& text) {
    field.becomeFirstResponder();
    kit::UiHost::get().typeText(text);
  }
  void phoneLogin(const std::string& code) {
    typeInto(*screen->phoneView->phoneF, kRoadPhone);
    typeInto(*screen->phoneView->codeF, code);
    tapControl(*screen->phoneView, "loginBtnClick:");
  }
  // Moves the clock and then pumps the queue, so delayed steps that fall due can run within the
  // call. It does not wait for the server; a reply needs pumpUntil or pumpFor first.
  void settle(double seconds) {
    clock->advance(seconds);
    Host::get().mainQueue().pump();
  }
  // The login screen lives in a window of its own, so any window other than the game's counts as
  // the screen being shown.
  bool screenWindowShown() const {
    for (const auto& w : kit::UiHost::get().windows())
      if (w.get() != kit::UiHost::get().gameWindow().get()) return true;
    return false;
  }
  // Joins the bytes of every regular file below the folder, so one search covers them all. The
  // order of the files is unspecified, so the result is fit for searching only.
  static std::string folderText(const std::string& folder) {
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return all;
  }

  std::shared_ptr<VXLoginVC> screen;
  std::vector<std::string> successes, failures;
};

TEST_F(LoginRoadTest, PhoneLoginRunsRealNameNoticeAndChooserToSuccess) {
  // An account that must still give its real name.
  fake->route("Login/telregister", [](const FakeRequest&) {
    // This reply takes the place of the server's usual one for the path. Its b and sid values
    // return at the end of the test as the stored user name and sid.
    return FakeReply::scrambled(replyObject({{"z", 1}, {"b", kRoadPhone}, {"c", ""}, {"d", "sign-main"},
                                             {"e", "1700000000"}, {"x", "登录成功"}, {"sid", "s1"}, {"rz", 1},
                                             {"frz", "1"}, {"nrz", 0}, {"tk", "tk-road"}}));
  });
  const std::string sub = accounts->addSubAccount(kRoadPhone, "大号");
  open();
  // The login window is visible, yet the game's window remains the key window.
  EXPECT_EQ(kit::UiHost::get().keyWindow(), kit::UiHost::get().gameWindow().get());
  EXPECT_TRUE(screenWindowShown());
  // Only the one-tap form's name request, which the open screen sends on its own
  // and which may reach the server before this line or after it.
  EXPECT_EQ(fake->requestCount() - requestsTo("login/oneRegister"), 0u);

  phoneLogin(FakeAccountServer::kSmsCode);
  // The login style turning 1 shows that the reply has been handled. The real-name form does not
  // exist yet at that point; it appears only once the clock has moved.
  ASSERT_TRUE(pumpUntil([&] { return ShareVale::sharedInstance().loginStyle() == 1; }));
  EXPECT_EQ(screen->rzView, nullptr);
  settle(1);
  ASSERT_NE(screen->rzView, nullptr);
  EXPECT_EQ(screen->rzView->superview(), screen->loginView.get());
  EXPECT_TRUE(screen->rzView->closeBtn->isHidden());  // mandatory
  tapControl(*screen->rzView, "showDetail");
  ASSERT_NE(screen->webView, nullptr);
  EXPECT_EQ(screen->webView->superview(), screen->rzView.get());
  EXPECT_EQ(screen->webView->url(), apiUrl() + "Agreement/Information2");
  // The agreement page lies on top of the real-name form, so it is taken off before the form is
  // filled in.
  screen->webView->removeFromSuperview();

  screen->rzView->nameF->setText("张三");
  screen->rzView->codeF->setText("110101199001011234");
  tapControl(*screen->rzView, "doCommit");
  VXNoticeVC* notice = nullptr;
  // The notice becomes a child of the screen only after the real-name reply and its own reply have
  // both come in. The pointer does not own it, so it is not used after the close tap.
  ASSERT_TRUE(pumpUntil([&] {
    for (const auto& child : screen->children())
      if ((notice = dynamic_cast<VXNoticeVC*>(child.get()))) return true;
    return false;
  }));
  EXPECT_TRUE(screen->loginView->isHidden());
  tapControl(notice->view(), "doCloseBtnClick");
  ASSERT_NE(screen->subNameView, nullptr);
  // The chooser exists as soon as the notice closes, but its list is filled by a later reply.
  ASSERT_TRUE(pumpUntil([&] { return screen->subNameView->dataSource.size() == 1; }));
  EXPECT_FALSE(screen->loginView->isHidden());

  screen->subNameView->tableView->selectRow({0, 0});
  ASSERT_TRUE(pumpUntil([&] { return requestsTo("Index/adddllog") == 1; }));
  // Gives the reply time to be handled. Success must still be missing, because it waits for the
  // slide-out, which needs the clock.
  pumpFor(std::chrono::milliseconds(50));
  EXPECT_TRUE(successes.empty());
  // The first 0.3 s end the panel's slide-out and bring the success call; the next 0.3 s clear the
  // backdrop and remove the window. Other tests pass both in one step of 0.6 s.
  settle(0.3);
  ASSERT_EQ(successes.size(), 1u);
  EXPECT_EQ(successes[0], "1700000100|" + sub + "|sign-" + sub + "|1");
  settle(0.3);
  EXPECT_FALSE(screenWindowShown());
  EXPECT_EQ(screen->keyWindow, nullptr);
  EXPECT_TRUE(failures.empty());

  EXPECT_FALSE(ZQTHelperBtn::shared()->isHidden());
  EXPECT_TRUE(ZQTHelperBtn::shared()->timerRunning());
  // Requests sent during the login itself are left out by counting from here.
  const std::size_t before = requestsTo("login/setTime");
  // No new request within 119 s and exactly one after a further second, which places the interval
  // at 120 s.
  settle(119);
  pumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(requestsTo("login/setTime"), before);
  settle(1);
  EXPECT_TRUE(pumpUntil([&] { return requestsTo("login/setTime") == before + 1; }));

  auto& share = ShareVale::sharedInstance();
  EXPECT_EQ(share.userName().value_or(""), kRoadPhone);
  EXPECT_EQ(share.sid().value_or(""), "s1");
  EXPECT_EQ(share.subUserName().value_or(""), sub);
  EXPECT_TRUE(share.loginToken().has_value());
  const std::string stored = folderText(dataFolder);
  // The token is held in memory for the next automatic login, but its plain text must not occur in
  // any stored file. The SMS code is held to the same rule.
  EXPECT_EQ(stored.find(*share.loginToken()), std::string::npos);
  EXPECT_EQ(stored.find(FakeAccountServer::kSmsCode), std::string::npos);
  screen.reset();
}

TEST_F(LoginRoadTest, AFailedNoticeGoesOnToTheChooserAndASwitchedOffButtonStaysHidden) {
  accounts->addAccount("hank01", "pw123456");
  const std::string sub = accounts->addSubAccount("hank01", "大号");
  // Without a reply there is no notice to show, so the flow goes straight to the chooser and the
  // screen gets no child controller.
  fake->script("Sdkmsg/getmsg", FakeReply::closed());
  ShareVale::sharedInstance().isHideSuspend = true;
  open();
  screen->pwdView->nameF->setText("hank01");
  screen->pwdView->pwdF->setText("pw123456");
  tapControl(*screen->pwdView, "loginBtnClick:");
  ASSERT_TRUE(pumpUntil([&] { return ShareVale::sharedInstance().loginStyle() == 1; }));
  settle(1);
  ASSERT_TRUE(pumpUntil([&] { return screen->subNameView && screen->subNameView->dataSource.size() == 1; }));
  EXPECT_TRUE(screen->children().empty());
  EXPECT_FALSE(screen->loginView->isHidden());
  screen->subNameView->tableView->selectRow({0, 0});
  ASSERT_TRUE(pumpUntil([&] { return requestsTo("Index/adddllog") == 1; }));
  pumpFor(std::chrono::milliseconds(50));
  settle(0.6);
  ASSERT_EQ(successes.size(), 1u);
  EXPECT_TRUE(ZQTHelperBtn::shared()->isHidden());
  // The setting hides the button only; its timer runs as it does for a visible one.
  EXPECT_TRUE(ZQTHelperBtn::shared()->timerRunning());
  // The password never reaches the data folder.
  EXPECT_EQ(folderText(dataFolder).find("pw123456"), std::string::npos);
  EXPECT_FALSE(screenWindowShown());
}

TEST_F(LoginRoadTest, ARefusedLoginReportsOnceAndLeavesThePagesUsable) {
  // The right code is registered, so the refusal below is due to the wrong code that is typed.
  accounts->addSmsCode(kRoadPhone, FakeAccountServer::kSmsCode);
  open();
  phoneLogin("0000");
  ASSERT_TRUE(pumpUntil([&] { return failures.size() == 1; }));
  // A refusal by the server carries its own message and code 0; a closed connection gives a fixed
  // text and code 501.
  EXPECT_EQ(failures[0], "验证码错误|0");
  EXPECT_EQ(kit::ProgressHud::hudFor(*screen->loginView), nullptr);
  EXPECT_EQ(lastToast(*screen->loginView), "验证码错误");

  fake->script("Login/telregister", FakeReply::closed());
  // Typing goes into the fields as they stand, so both are emptied before the second attempt.
  screen->phoneView->phoneF->setText("");
  screen->phoneView->codeF->setText("");
  phoneLogin(FakeAccountServer::kSmsCode);
  ASSERT_TRUE(pumpUntil([&] { return failures.size() == 2; }));
  EXPECT_EQ(failures[1], "服务器错误|501");
  // Neither failure closes the screen, so the user can try again.
  EXPECT_TRUE(screenWindowShown());
}

TEST_F(LoginRoadTest, AutoLoginUsesOnlyAStoredToken) {
  struct Row {
    const char* name;
    std::uint32_t style;
    bool autoOff;
    bool token;
    bool sends;
  };
  // Only the first row meets all three conditions: style 1, automatic login not switched off and a
  // stored token. Every other row changes one of them and must send nothing.
  const Row rows[] = {
      {"style 1 with token", 1, false, true, true},
      {"style 2", 2, false, true, false},
      {"auto-login off", 1, true, true, false},
      {"no token", 1, false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Resetting the fake starts the request counts anew for each row. The account server is then
    // built again on it, with its account and token added again.
    fake->reset();
    accounts = std::make_unique<FakeAccountServer>(*fake);
    accounts->addAccount("hank01", "pw123456");
    accounts->addToken("tk-good", "hank01");
    auto& share = ShareVale::sharedInstance();
    // The shared settings survive from row to row, and a finished login changes them, so each row
    // writes all four.
    share.setUserName(std::string("hank01"));
    share.setLoginStyle(row.style);
    share.setIsNotAutoLogin(row.autoOff);
    share.setLoginToken(row.token ? std::optional<std::string>("tk-good") : std::nullopt);
    open();
    // Three of the rows expect no request, so there is no event to wait for and a fixed time is
    // used.
    pumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(requestsTo("Login/auto_login"), row.sends ? 1u : 0u);
    // Apart from the one-tap form's name request, which the screen sends by itself, there must be
    // no traffic beyond the automatic login.
    EXPECT_EQ(fake->requestCount() - requestsTo("login/oneRegister"), row.sends ? 1u : 0u);
    if (row.sends) {
      EXPECT_EQ(param(requestsOn("Login/auto_login")[0], "tk"), "tk-good");
      EXPECT_TRUE(failures.empty());
    }
    // Each row opens a new screen, so the old one closes its window and is released first.
    screen->goBackToPreviousWindow();
    settle(0.3);
    screen.reset();
  }

  // A refused token: one failure, and the token is gone.
  fake->reset();
  accounts = std::make_unique<FakeAccountServer>(*fake);
  auto& share = ShareVale::sharedInstance();
  share.setLoginStyle(1);
  share.setIsNotAutoLogin(false);
  // The new account server was never given this token, so it refuses it.
  share.setLoginToken(std::string("tk-stale"));
  failures.clear();
  open();
  ASSERT_TRUE(pumpUntil([&] { return failures.size() == 1; }));
  EXPECT_EQ(failures[0], "登录已过期|3");
  // Dropping the refused token keeps the next opening from sending it again.
  EXPECT_FALSE(share.loginToken().has_value());
}

TEST_F(LoginRoadTest, OneTapShowsTheNameCopiesOnlyTheNameAndLogsIn) {
  open();
  kit::Button* tab = dynamic_cast<kit::Button*>(screen->btnsView->viewWithTag(12));
  ASSERT_NE(tab, nullptr);
  tab->sendActions(kit::ControlEvent::kTouchUpInside);
  ASSERT_TRUE(pumpUntil([&] { return !screen->randomView->nameF->text().empty(); }));
  const std::string name = screen->randomView->nameF->text();
  // A password is typed only if the form has not filled one in already.
  if (screen->randomView->pwdF->text().empty()) typeInto(*screen->randomView->pwdF, "abc12345");
  tapControl(*screen->randomView, "doLoginBtnClick:");
  // The tap registers the account and the login follows without another tap. If the request never
  // comes, the form's last message is printed with the failure.
  ASSERT_TRUE(pumpUntil([&] { return requestsTo("login/dologin") == 1; })) << lastToast(*screen->randomView);
  auto* alert = dynamic_cast<kit::AlertController*>(screen->navigationController()->presentedViewController());
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->alertTitle(), "注册成功");
  EXPECT_EQ(alert->message(), name);
  ASSERT_TRUE(alert->tapAction("复制账号"));
  settle(1);
  // Comparing the whole text shows that the password is not copied along with the name.
  EXPECT_EQ(kit::UiHost::get().pasteboard().string(), name);
  EXPECT_EQ(param(requestsOn("login/dologin")[0], "z"), name);
  EXPECT_TRUE(pumpUntil([&] { return ShareVale::sharedInstance().loginStyle() == 1; }));
}

TEST_F(LoginRoadTest, ARefusedOneTapRegistrationGivesMinusEight) {
  open();
  // Only the registration is scripted to fail; the name and password are long enough to pass the
  // form's own checks.
  fake->script("login/register", FakeReply::scrambled(replyObject({{"z", 0}, {"b", "注册失败"}})));
  screen->randomView->nameF->setText("vx_auto_1");
  screen->randomView->pwdF->setText("abc12345");
  tapControl(*screen->randomView, "doLoginBtnClick:");
  ASSERT_TRUE(pumpUntil([&] { return failures.size() == 1; }));
  // Takes the text from the last bar on, so the code is checked whatever the message says.
  EXPECT_EQ(failures[0].substr(failures[0].rfind('|')), "|-8");
}

TEST_F(LoginRoadTest, TabsFollowTapsAndSwipes) {
  open();
  auto* first = screen->nowBtn;
  ASSERT_EQ(first, screen->oneBtn.get());
  const double indicatorX = screen->indicator->center().x;
  // Tapping the tab that is already selected must move neither the indicator nor the pages.
  first->sendActions(kit::ControlEvent::kTouchUpInside);
  EXPECT_EQ(screen->nowBtn, first);
  EXPECT_EQ(screen->indicator->center().x, indicatorX);
  EXPECT_EQ(screen->scrollView->contentOffset().x, 0);

  // The pages are as wide as the panel, 300, so an offset of 600 is page 2, counted from 0, whose
  // tab has tag 12.
  screen->scrollView->setContentOffset(kit::Point{600, 0});
  // Setting the offset in code is not a swipe, so the end of the swipe is reported by hand.
  screen->scrollViewDidEndDecelerating();
  EXPECT_EQ(screen->nowBtn->tag(), 12);
  EXPECT_TRUE(screen->nowBtn->isSelected());
  EXPECT_FALSE(first->isSelected());
  EXPECT_EQ(screen->indicator->center().x, screen->nowBtn->center().x);

  // The agreement links push the web page over the screen, which it pops back to.
  tapControl(*screen->phoneView, "goToWebVc:");
  auto* page = dynamic_cast<VXSuWebVC*>(screen->navigationController()->topViewController());
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->isShowSuperVc);
  EXPECT_FALSE(page->url.empty());
  // With its bar: the title, and the back button that is the only way out.
  kit::NavigationController* nav = screen->navigationController();
  EXPECT_FALSE(nav->isNavigationBarHidden());
  // The web view starts below the bar, so the bar does not cover its top.
  EXPECT_EQ(page->webView->y(), navigationBarAllowance());
  page->goBack();
  clock->advance(1);
  EXPECT_EQ(nav->topViewController(), screen.get());
  // The bar belongs to the web page only, so going back has to hide it again.
  EXPECT_TRUE(nav->isNavigationBarHidden());
}

TEST_F(LoginRoadTest, BackdropAndPanelKeepTheirTimings) {
  // Looks for a running animation with exactly these values; the defaults stand for no damping and
  // no starting speed. Finished animations are no longer listed, so it is called right after the
  // step that starts them.
  auto has = [](double duration, bool spring, double damping = 1, double velocity = 0) {
    for (const auto& spec : kit::UiHost::get().animator().activeSpecs())
      if (spec.duration == duration && spec.spring == spring && spec.damping == damping && spec.velocity == velocity)
        return true;
    return false;
  };
  open();
  // The backdrop darkens to half over 0.5 s; the panel springs back in 0.5 s.
  EXPECT_TRUE(has(0.5, false));
  EXPECT_TRUE(has(0.5, true, 0.6, 0.8));
  // Colour and frame already hold their end values while the animations still run.
  EXPECT_EQ(screen->keyWindow->backgroundColor(), (kit::Color{0, 0, 0, 0.5}));
  // 134 on either side of a width of 300 makes a screen 568 wide.
  EXPECT_EQ(screen->loginView->frame(), kit::Rect(134, 5, 300, VXLoginVC::kPanelHeight)) << "in the screen's middle";
  settle(0.5);
  EXPECT_EQ(kit::UiHost::get().animator().activeCount(), 0u);

  // The model is filled by hand and passed straight in, so the closing can be timed without any
  // server reply in between.
  VXSubViewModel model;
  model.username = "sub-1";
  model.login_time = "1700000100";
  model.sign = "sign-1";
  screen->callBackLoginWithModel(model);
  // Slide-out: 0.3 s spring; success only when it has finished.
  EXPECT_TRUE(has(0.3, true, 0.75));
  EXPECT_EQ(screen->loginView->y(), 5 + VXLoginVC::kPanelOffset);
  // Nothing is reported at 0.29 s and success comes at 0.3 s, so it depends on the end of the
  // slide-out and not on its start.
  settle(0.29);
  EXPECT_TRUE(successes.empty());
  settle(0.01);
  ASSERT_EQ(successes.size(), 1u);
  // 23 characters cover "1700000100|sub-1|sign-1", that is 10, 5 and 6 plus two bars; the
  // real-name value after them is not compared.
  EXPECT_EQ(successes[0].substr(0, 23), "1700000100|sub-1|sign-1");
  // Then the backdrop clears over 0.3 s before the window goes.
  EXPECT_TRUE(has(0.3, false));
  EXPECT_TRUE(screenWindowShown());
  settle(0.3);
  EXPECT_FALSE(screenWindowShown());
  EXPECT_EQ(screen->keyWindow, nullptr);
}

TEST_F(LoginRoadTest, NoticeIsShownWhenDueAndOnlyThen) {
  // Status 1 shows the notice even if its id is the stored one; status 0 shows it only for an id
  // that differs. With 7 stored, id 8 is shown and stored, and the same notice after that is not.
  // Null content is neither shown nor stored, while content that is absent altogether still counts
  // as a notice.
  struct Row {
    const char* name;
    std::string stored;
    JsonValue data;
    bool shown;
    std::string storedAfter;
  };
  const Row rows[] = {
      {"status 1 with the stored id", "7", replyObject({{"content", "维护"}, {"status", 1}, {"id", 7}}), true, "7"},
      {"status 0, stored id", "7", replyObject({{"content", "维护"}, {"status", 0}, {"id", 7}}), false, "7"},
      {"status 0, new id", "7", replyObject({{"content", "活动"}, {"status", 0}, {"id", 8}}), true, "8"},
      {"status 0, the id just shown", "8", replyObject({{"content", "活动"}, {"status", 0}, {"id", 8}}), false, "8"},
      {"null content", "8", replyObject({{"content", JsonValue()}, {"status", 1}, {"id", 9}}), false, "8"},
      {"absent content", "8", replyObject({{"status", 1}, {"id", 10}}), true, "10"},
  };
  accounts->addAccount("hank01", "pw123456");
  accounts->addSubAccount("hank01", "大号");
  ShareVale::sharedInstance().setUserName(std::string("hank01"));
  open();
  // The requests add up over the rows, since the fake is not reset between them, so each row waits
  // for one more than the last.
  std::size_t asked = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto& share = ShareVale::sharedInstance();
    share.setNoticeId(row.stored);
    fake->script("Sdkmsg/getmsg", FakeReply::scrambled(replyObject({{"code", 1}, {"msg", "ok"}, {"data", row.data}})));
    screen->ShowOrHideNotice();
    ASSERT_TRUE(pumpUntil([&] { return requestsTo("Sdkmsg/getmsg") == asked + 1; }));
    ++asked;
    // The request count alone does not show that the reply was handled, and a missing notice
    // proves something only once it was.
    ASSERT_TRUE(pumpUntilAnswered());
    VXNoticeVC* notice = nullptr;
    for (const auto& child : screen->children())
      if (auto* n = dynamic_cast<VXNoticeVC*>(child.get())) notice = n;
    // The child list was emptied by the previous row, so a notice found here belongs to this one.
    EXPECT_EQ(notice != nullptr, row.shown);
    EXPECT_EQ(share.noticeId().value_or(""), row.storedAfter);
    // Shown or not, the chooser follows on the panel.
    if (notice) {
      EXPECT_TRUE(screen->loginView->isHidden());
      // While a notice is up the panel is hidden; closing it removes the child and brings the
      // panel back with the chooser.
      tapControl(notice->view(), "doCloseBtnClick");
      EXPECT_TRUE(screen->children().empty());
    }
    ASSERT_NE(screen->subNameView, nullptr);
    EXPECT_EQ(screen->subNameView->superview(), screen->loginView.get());
    EXPECT_FALSE(screen->loginView->isHidden());
  }
  EXPECT_TRUE(failures.empty());
}

TEST_F(LoginRoadTest, ARefusedSubAccountGoesBackToTheFormsWithoutFailing) {
  accounts->addAccount("hank01", "pw123456");
  const std::string good = accounts->addSubAccount("hank01", "好号");
  // The last argument makes the server refuse this sub-account when it is chosen; it is the second
  // row of the list.
  accounts->addSubAccount("hank01", "封号", false);
  // No notice on either visit: straight on to the chooser.
  fake->script("Sdkmsg/getmsg", FakeReply::closed());
  fake->script("Sdkmsg/getmsg", FakeReply::closed());
  open();
  auto login = [&] {
    screen->pwdView->nameF->setText("hank01");
    screen->pwdView->pwdF->setText("pw123456");
    tapControl(*screen->pwdView, "loginBtnClick:");
  };
  login();
  ASSERT_TRUE(pumpUntil([&] { return ShareVale::sharedInstance().loginStyle() == 1; }));
  settle(1);
  ASSERT_TRUE(pumpUntil([&] { return screen->subNameView && screen->subNameView->dataSource.size() == 2; }));
  screen->subNameView->tableView->selectRow({0, 1});
  kit::AlertController* alert = nullptr;
  // The refusal arrives as an alert on the navigation controller, which keeps the chooser in place
  // until it is confirmed.
  ASSERT_TRUE(pumpUntil([&] {
    alert = dynamic_cast<kit::AlertController*>(screen->navigationController()->presentedViewController());
    return alert != nullptr;
  }));
  ASSERT_TRUE(alert->tapAction("确定"));
  settle(1);
  // The forms show again; nothing was reported.
  EXPECT_EQ(screen->subNameView->superview(), nullptr);
  EXPECT_FALSE(screen->loginView->isHidden());
  // The chooser leaves the panel and the password form is back in the scroll view, ready for
  // another login.
  EXPECT_EQ(screen->pwdView->superview(), screen->scrollView.get());
  EXPECT_TRUE(failures.empty());
  EXPECT_TRUE(successes.empty());
  EXPECT_TRUE(screenWindowShown());

  // Logging in again from the forms reaches the chooser afresh and completes.
  login();
  // The login style has been 1 since the first login, so it cannot signal the second; the request
  // count does.
  ASSERT_TRUE(pumpUntil([&] { return requestsTo("login/dologin") == 2; }));
  pumpFor(std::chrono::milliseconds(50));
  settle(1);
  ASSERT_TRUE(pumpUntil([&] { return screen->subNameView->dataSource.size() == 2; }));
  screen->subNameView->tableView->selectRow({0, 0});
  // The refused choice sent this request as well, so the accepted one is the second.
  ASSERT_TRUE(pumpUntil([&] { return requestsTo("Index/adddllog") == 2; }));
  pumpFor(std::chrono::milliseconds(50));
  settle(0.6);
  ASSERT_EQ(successes.size(), 1u);
  // The bars on both sides make sure the whole field matches and not just a part of a longer name.
  EXPECT_NE(successes[0].find("|" + good + "|"), std::string::npos);
  EXPECT_TRUE(failures.empty());
}

}  // namespace
}  // namespace vx::test
