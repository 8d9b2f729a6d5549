/*
 * Drives the steps of a login through their views: the real-name form, the sub-account chooser,
 * the notice and the in-app web page. Each test loads a view, taps its controls or table rows, and
 * checks what changed on screen, in the shared values and in the requests the fake server
 * recorded. Replies arrive asynchronously, so tests pump until an expected change shows, and pump
 * for a fixed time where nothing should happen. Scripted replies stand in for the server's own
 * answer where a test needs a failure.
 */
#include <gtest/gtest.h>

#include "LoginScreenTestSupport.h"
#include "publisher-sdk/login/VXLoginRzView.h"
#include "publisher-sdk/login/VXLoginWebView.h"
#include "publisher-sdk/login/VXNoticeVC.h"
#include "publisher-sdk/login/VXSubView.h"
#include "publisher-sdk/net/ResponseModels.h"
#include "publisher-sdk/platform/kit/AlertController.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/platform/kit/TextView.h"
#include "publisher-sdk/platform/kit/ProgressHud.h"
#include "publisher-sdk/ui/HexColor.h"

namespace vx::test {
namespace {

using std::chrono::milliseconds;

// Adds a login reply, a ready chooser and access to the presented alert to the login screen
// fixture.
class LoginStepsTest : public LoginScreenTest {
 protected:
  // Only the mandatory flag varies. The status "0" and the limit 90 are starting values that an
  // accepted real name later turns into "1" and "0".
  std::shared_ptr<LoginResult> loginReply(bool mandatory) {
    auto reply = std::make_shared<LoginResult>();
    reply->rz = JsonValue("1");
    reply->isMustRZ = mandatory;
    reply->rzStatus = JsonValue("0");
    reply->lmitTime = JsonValue(90);
    return reply;
  }
  // The user name is shared state and goes out as parameter `z` when the list loads, so it is set
  // first. `myVC` is `root` because `alert()` looks for presented alerts there.
  std::shared_ptr<VXSubView> chooser(const std::string& account) {
    ShareVale::sharedInstance().setUserName(account);
    auto sub = nib<VXSubView>("VXSubView");
    sub->myVC = root;
    return sub;
  }
  // Null when `root` presents nothing, or something other than an alert.
  kit::AlertController* alert() { return dynamic_cast<kit::AlertController*>(root->presentedViewController()); }
};

TEST_F(LoginStepsTest, TheRealNameFormLaysOutForMandatoryAndOptionalSteps) {
  auto form = nib<VXLoginRzView>("VXLoginRzView");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->closeBtn->layer().borderColor, colorWithHexString("#999999"));
  form->setLoginData(loginReply(true));
  EXPECT_TRUE(form->closeBtn->isHidden());
  EXPECT_EQ(form->rzBtnLeft(), 15);
  EXPECT_EQ(form->rzBtn->x(), 15);
  // The same form is laid out a second time, so the optional layout has to bring back the close
  // button that the mandatory one hid and move the commit button from 15 to 157.5.
  form->setLoginData(loginReply(false));
  EXPECT_FALSE(form->closeBtn->isHidden());
  EXPECT_EQ(form->rzBtnLeft(), 157.5);
}

TEST_F(LoginStepsTest, AnAcceptedRealNameUpdatesTheStatusOnce) {
  ShareVale::sharedInstance().setUserName(std::string("hank01"));
  auto form = nib<VXLoginRzView>("VXLoginRzView");
  auto reply = loginReply(true);
  form->setLoginData(reply);
  int continued = 0;
  form->rzBlock = [&] { ++continued; };

  // Empty fields send nothing.
  for (auto texts : {std::pair<const char*, const char*>{"", "x"}, {"张三", ""}}) {
    // The pair with no name must ask for the name, and the pair with a name but no number must ask
    // for the number.
    form->nameF->setText(texts.first);
    form->codeF->setText(texts.second);
    tapControl(*form, "doCommit");
    EXPECT_EQ(lastToast(*form), *texts.first ? "请输入身份证号" : "请输入姓名");
  }
  // Pumping gives a wrongly sent request time to reach the server, without which the zero count
  // would prove little.
  pumpFor(milliseconds(50));
  EXPECT_EQ(requestsTo("login/idcheck"), 0u);

  // Refused: the server's message, the form stays with its texts.
  form->nameF->setText("张三");
  form->codeF->setText("1101011990");
  tapControl(*form, "doCommit");
  ASSERT_TRUE(pumpUntil([&] { return lastToast(*form) == "身份证号错误"; }));
  EXPECT_EQ(form->superview(), panel.get());
  EXPECT_EQ(continued, 0);

  const std::string number = "110101199003071234";
  form->codeF->setText(number);
  tapControl(*form, "doCommit");
  // Leaving the panel is the sign that the accepted reply was handled, so the checks below wait
  // for it.
  ASSERT_TRUE(pumpUntil([&] { return form->superview() == nullptr; }));
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(ShareVale::sharedInstance().isRz(), std::optional<std::string>("1"));
  // The test and the form share one reply object, and acceptance is written into it: no longer
  // mandatory, status from "0" to "1", limit from 90 to "0".
  EXPECT_FALSE(reply->isMustRZ);
  EXPECT_EQ(textOrEmpty(reply->rzStatus), "1");
  EXPECT_EQ(textOrEmpty(reply->lmitTime), "0");
  EXPECT_EQ(form->nameF->text() + form->codeF->text(), "");
  // Neither the accepted number nor the refused one may reach the log.
  EXPECT_EQ(log.joined().find(number), std::string::npos);
  EXPECT_EQ(log.joined().find("1101011990"), std::string::npos);
}

// Closing has two outcomes. On the panel it runs `rzBlock` and removes the form; with
// `isShowCover` set it removes the view holding the form and leaves `rzBlock` alone.
TEST_F(LoginStepsTest, ClosingContinuesOnThePanelAndDropsTheCoverElsewhere) {
  auto form = nib<VXLoginRzView>("VXLoginRzView");
  form->setLoginData(loginReply(false));
  int continued = 0;
  form->rzBlock = [&] { ++continued; };
  tapControl(*form, "doClose");
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(form->superview(), nullptr);

  // The first close detached the form, but the test still owns it and can put it on a cover.
  // `continued` staying at 1 shows that the second close took the other path.
  auto cover = std::make_shared<kit::View>(kit::Rect(0, 0, 568, 320));
  game().addSubview(cover);
  cover->addSubview(form);
  form->isShowCover = true;
  tapControl(*form, "doClose");
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(cover->superview(), nullptr);

  // The reward link opens the box page outside; the rules go to the owner.
  ShareVale::sharedInstance().iosWapBoxUrl = std::string("https://box.example/home");
  int details = 0;
  form->goToDetail = [&] { ++details; };
  tapControl(*form, "doReceive");
  tapControl(*form, "showDetail");
  EXPECT_EQ(opener->opened(), (std::vector<std::string>{"https://box.example/home"}));
  EXPECT_EQ(details, 1);
}

TEST_F(LoginStepsTest, TheChooserListsTheAccountsSubAccounts) {
  accounts->addSubAccount("hank01", "大号");
  // Only this account is added with the fourth argument, and only its row shows `lastL`.
  accounts->addSubAccount("hank01", "小号二", true, true);
  auto sub = chooser("hank01");
  sub->loadData();
  ASSERT_TRUE(pumpUntil([&] { return sub->dataSource.size() == 2; }));
  auto r = requestsOn("loginxiao/xiaohao").at(0);
  // The joined values read as account hank01, game g7, channel c9, app a3 and platform ios; the
  // middle three come from the settings made in SetUp. Joining checks five parameters at once but
  // hides which one is wrong.
  EXPECT_EQ(param(r, "z") + param(r, "c") + param(r, "e") + param(r, "f") + param(r, "t"), "hank01g7c9a3ios");
  EXPECT_EQ(sub->nameL->text(), "hank01");
  // No image loader here: the placeholder stays in place of the avatar.
  ASSERT_NE(sub->iconView->image(), nullptr);
  EXPECT_EQ(std::filesystem::path(sub->iconView->image()->path).filename(), "vx_noPic.png");
  auto* first = dynamic_cast<VXSubViewCell*>(sub->tableView->cellForRow({0, 0}));
  auto* second = dynamic_cast<VXSubViewCell*>(sub->tableView->cellForRow({0, 1}));
  // A cast gives null for a missing row or another cell type, so both are checked before their
  // labels are read.
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->nameL->text(), "大号");
  EXPECT_TRUE(first->lastL->isHidden());
  EXPECT_FALSE(second->lastL->isHidden());
  EXPECT_EQ(sub->tableView->rowHeight(), 55);

  // An account without sub-accounts: the placeholder and the server's message.
  auto empty = chooser("nobody");
  empty->loadData();
  ASSERT_TRUE(pumpUntil([&] { return lastToast(*empty) == "暂无小号"; }));
  ASSERT_NE(empty->iconView->image(), nullptr);
  EXPECT_TRUE(empty->dataSource.empty());
}

// The limit counts characters, not bytes: the nine-letter "abcdefghi" is refused, while the eight
// Chinese characters used at the end pass although they take 24 bytes in UTF-8. An empty name is
// refused too.
TEST_F(LoginStepsTest, AddingChecksTheNicknameAndTakesTheServersList) {
  accounts->addSubAccount("hank01", "大号");
  auto sub = chooser("hank01");
  for (const char* name : {"", "九个字符的小号名称", "abcdefghi"}) {
    tapControl(*sub, "addSub:");
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->alertTitle(), "添加新小号");
    alert()->textFields().at(0)->setText(name);
    ASSERT_TRUE(alert()->tapAction("确认"));
    // The clock step and the pump let work that came due after the tap run before the toast is
    // read.
    clock->advance(1);
    Host::get().mainQueue().pump();
    EXPECT_EQ(lastToast(*sub), "请输入有效字符") << name;
  }
  tapControl(*sub, "addSub:");
  ASSERT_TRUE(alert()->tapAction("取消"));
  clock->advance(1);
  Host::get().mainQueue().pump();
  pumpFor(milliseconds(50));
  // The count runs from the start of the test, so it covers the three refused names as well as the
  // cancelled alert.
  EXPECT_EQ(requestsTo("loginxiao/addxiaohao"), 0u);

  tapControl(*sub, "addSub:");
  alert()->textFields().at(0)->setText("八个字的小号名称");
  ASSERT_TRUE(alert()->tapAction("确认"));
  clock->advance(1);
  // The test never calls `loadData`, so both entries, the existing 大号 included, can only have come
  // in after the add.
  ASSERT_TRUE(pumpUntil([&] { return sub->dataSource.size() == 2; }));
  EXPECT_EQ(param(requestsOn("loginxiao/addxiaohao").at(0), "x"), "八个字的小号名称");
  EXPECT_EQ(sub->dataSource[1].nickname, "八个字的小号名称");
}

TEST_F(LoginStepsTest, TheServerAcceptsOrRefusesTheChosenSubAccount) {
  // The returned value is the sub-account's user name, expected later both in the `xh` parameter
  // and in the model passed to `loginBlock`.
  const std::string good = accounts->addSubAccount("hank01", "好号");
  accounts->addSubAccount("hank01", "封号", false);
  auto sub = chooser("hank01");
  std::vector<std::string> chosen;
  sub->loginBlock = [&](const VXSubViewModel& m) { chosen.push_back(m.username + "|" + m.sign + "|" + m.login_time); };
  sub->loadData();
  ASSERT_TRUE(pumpUntil([&] { return sub->dataSource.size() == 2; }));

  // A failed request keeps the list.
  fake->script("Index/adddllog", FakeReply::closed());
  // The scripted closed connection answers this selection only; selecting the same row again below
  // gets the server's normal reply.
  sub->tableView->selectRow({0, 0});
  ASSERT_TRUE(pumpUntil([&] { return lastToast(*sub) == "服务器错误"; }));
  EXPECT_EQ(sub->dataSource.size(), 2u);
  // The progress display must be gone after a failure too, or it would stay over the list the user
  // needs for another try.
  EXPECT_EQ(kit::ProgressHud::hudFor(*sub), nullptr);

  sub->tableView->selectRow({0, 0});
  ASSERT_TRUE(pumpUntil([&] { return chosen.size() == 1; }));
  EXPECT_EQ(chosen[0], good + "|sign-" + good + "|1700000100");
  // The failed attempt went to the same path, so the last request is the one that was accepted.
  auto check = requestsOn("Index/adddllog").back();
  EXPECT_EQ(param(check, "xh"), good);
  EXPECT_EQ(param(check, "version"), "4");
  EXPECT_EQ(param(check, "imeil"), "<absent>");
  EXPECT_EQ(ShareVale::sharedInstance().xiaohao_nickName, std::optional<std::string>("好号"));

  // Row 1 is the account added with `false`, which the server refuses. Confirming the alert
  // removes the chooser and empties its list, and `loginBlock` is not run again.
  sub->tableView->selectRow({0, 1});
  ASSERT_TRUE(pumpUntil([&] { return alert() != nullptr; }));
  EXPECT_EQ(alert()->alertTitle(), "提示");
  EXPECT_EQ(alert()->message(), "该小号不可用");
  ASSERT_TRUE(alert()->tapAction("确定"));
  clock->advance(1);
  Host::get().mainQueue().pump();
  EXPECT_EQ(sub->superview(), nullptr);
  EXPECT_TRUE(sub->dataSource.empty());
  EXPECT_EQ(chosen.size(), 1u);
}

// Three bad replies are queued in order: bytes that cannot be decoded, a well-formed reply whose
// `data` is text instead of a list, and one that does not arrive. After each, the one loaded
// account must remain.
TEST_F(LoginStepsTest, StalledAndGarbledRepliesLeaveTheChooserAsItWas) {
  accounts->addSubAccount("hank01", "大号");
  auto sub = chooser("hank01");
  sub->loadData();
  ASSERT_TRUE(pumpUntil([&] { return sub->dataSource.size() == 1; }));
  fake->script("loginxiao/xiaohao", FakeReply::bytes("\x01\xff{not base64", "text/html"));
  fake->script("loginxiao/xiaohao", FakeReply::scrambled(replyObject({{"data", "nope"}, {"msg", "坏"}})));
  fake->script("loginxiao/xiaohao", FakeReply::stall());
  // The first load was request 1, so the bad ones are 2 to 4. The wait is on the request count
  // because the chooser itself should show no change.
  for (std::size_t n = 2; n <= 4; ++n) {
    sub->loadData();
    ASSERT_TRUE(pumpUntil([&] { return requestsTo("loginxiao/xiaohao") == n; }));
    pumpFor(milliseconds(50));
    EXPECT_EQ(sub->dataSource.size(), 1u);
  }
  // The last reply is still held back at this point and is let go before the fixture is torn down.
  fake->releaseStalls();
}

TEST_F(LoginStepsTest, TheNoticeIsReadOnlyAndShownWhenDue) {
  auto notice = kit::UiHost::get().builders().instantiateSceneAs<VXNoticeVC>("VXUserShow", "VXNoticeVC");
  ASSERT_NE(notice, nullptr);
  // The result is dropped: the call is made so that the view is there before `textView` is read.
  notice->view();
  EXPECT_FALSE(notice->textView->isEditable());
  VXNoticeVC* heard = nullptr;
  notice->noticeHiddenBlock = [&](VXNoticeVC& vc) { heard = &vc; };
  tapControl(notice->view(), "doCloseBtnClick");
  // Comparing addresses shows that the block was handed this very controller.
  EXPECT_EQ(heard, notice.get());

  auto reading = [](const char* json) {
    JsonValue value;
    std::string error;
    EXPECT_TRUE(readJson(json, &value, &error)) << error;
    return GetNotice::responseWithDic(value);
  };
  // Each row holds a reply, the id already shown and the text expected. Status 1 shows the notice
  // even when its id was shown before. Status "0" shows it only for a new id: 7 against "7" gives
  // nothing, 8 against "7" gives the text. Null content gives nothing whatever the status.
  struct Row {
    const char* reply;
    std::optional<std::string> shown;
    std::optional<std::string> text;
  } rows[] = {
      {R"({"data":{"content":"维护","status":1,"id":7}})", "7", "维护"},
      {R"({"data":{"content":"维护","status":"0","id":7}})", "7", std::nullopt},
      {R"({"data":{"content":"维护","status":"0","id":8}})", "7", "维护"},
      {R"({"data":{"content":null,"status":1,"id":8}})", "7", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reply);
    EXPECT_EQ(VXNoticeVC::noticeToShow(reading(row.reply), row.shown), row.text);
  }
}

TEST_F(LoginStepsTest, TheLoginWebViewLoadsThroughThePolicy) {
  auto page = nib<VXLoginWebView>("VXLoginWebView");
  page->setName("防沉迷系统详情");
  page->setIsShowMore(false);
  page->setUrl(apiUrl() + "Agreement/Information2");
  EXPECT_EQ(page->titleL->text(), "防沉迷系统详情");
  EXPECT_TRUE(page->moreBtn->isHidden());
  // The reference cast throws if the page was given another kind of web view, so this relies on
  // the maker installed in SetUp.
  auto& web = dynamic_cast<kit::ScriptedWebView&>(*page->webView);
  ASSERT_EQ(web.history().size(), 1u);
  EXPECT_NE(log.joined().find("开始加载"), std::string::npos);

  // A page elsewhere goes outside; the more button only opens URLs.
  web.followLink("https://elsewhere.example/x");
  // The history stays at one entry because the link was handed to the opener instead of being
  // loaded in the page.
  EXPECT_EQ(web.history().size(), 1u);
  page->setIsShowMore(true);
  EXPECT_FALSE(page->moreBtn->isHidden());
  tapControl(*page, "doMoreBtnClick");
  page->setUrl("not a url");
  tapControl(*page, "doMoreBtnClick");
  // The first address comes from the followed link, the second from the first tap on the more
  // button. The tap made with "not a url" adds nothing.
  EXPECT_EQ(opener->opened(), (std::vector<std::string>{"https://elsewhere.example/x", apiUrl() + "Agreement/Information2"}));
  tapControl(*page, "goBack");
  EXPECT_EQ(page->superview(), nullptr);
}

}  // namespace
}  // namespace vx::test
