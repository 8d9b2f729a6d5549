/*
 * Runs a login from the opening of its own window to its removal. The phone, password and token
 * paths meet in accepted or rejected, and a registration goes on into the password path. After
 * accepted come the real-name form if the reply asks for it, the notice, and the sub-account
 * choice, whose pick slides the panel away, reports success and closes the window. A rejected
 * login leaves the panel up for another try. The window and the screen own each other until
 * goBackToPreviousWindow parts them.
 */
#include "publisher-sdk/login/VXLoginVC.h"

#include <algorithm>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/login/VXLoginForms.h"
#include "publisher-sdk/login/VXLoginRzView.h"
#include "publisher-sdk/login/VXLoginWebView.h"
#include "publisher-sdk/login/VXNoticeVC.h"
#include "publisher-sdk/login/VXSubView.h"
#include "publisher-sdk/login/VXSubViewModel.h"
#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/net/ResponseModels.h"
#include "publisher-sdk/net/VXLoginAPI.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/KeyValueStore.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/kit/AlertController.h"
#include "publisher-sdk/platform/kit/BuilderRegistry.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/ProgressHud.h"
#include "publisher-sdk/platform/kit/ScrollView.h"
#include "publisher-sdk/platform/kit/TextView.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/platform/kit/Window.h"
#include "publisher-sdk/ui/VXNavigationController.h"
#include "publisher-sdk/ui/ZQTHelperBtn.h"
#include "publisher-sdk/ui/ZQTMessage.h"
#include "publisher-sdk/usercentre/VXSuWebVC.h"

namespace vx {

namespace {

constexpr double kLoginPageWidth = 300;
// Together with the 40-high tab strip this fills kPanelHeight: 40 + 270 = 310.
constexpr double kLoginPageHeight = 270;

kit::Color loginBackdrop(double alpha) { return kit::Color{0, 0, 0, alpha}; }

}  // namespace

// Needs a shared_ptr to own the screen already, so it can't be used from a constructor.
std::weak_ptr<VXLoginVC> VXLoginVC::weakSelf() {
  return std::static_pointer_cast<VXLoginVC>(shared_from_this());
}

// Both blocks are stored before the window shows, because showing it can load the view and start
// an auto-login that reports through them. The window sits one level above the game's; without a
// game window it falls back to 568 x 320 at level 1.
std::shared_ptr<VXLoginVC> VXLoginVC::loadAlterLoginVCResultSuccess(SuccessBlockType success,
                                                                    FailedBlockType failed) {
  if (!kit::UiHost::installed()) return nullptr;
  ZQTHelperBtn::hide();
  auto screen = kit::UiHost::get().builders().instantiateSceneAs<VXLoginVC>(kStoryboard, kScene);
  if (!screen) return nullptr;
  screen->SuccessBlock = std::move(success);
  screen->FailedBlock = std::move(failed);
  kit::Window* game = kit::UiHost::get().gameWindow().get();
  auto window = std::make_shared<kit::Window>(game ? game->bounds() : kit::Rect(0, 0, 568, 320));
  window->setOpaque(false);
  window->setWindowLevel(game ? game->windowLevel() + 1 : 1);
  window->setBackgroundColor(loginBackdrop(0));
  // The screen holds its window while the window holds the screen through the navigation
  // controller. This cycle keeps both alive even if the caller drops the returned pointer.
  screen->keyWindow = window;
  window->setRootViewController(std::make_shared<VXNavigationController>(screen));
  // Shown above the game without taking the key window from it.
  window->show();
  kit::animate(0.5, [w = window.get()] { w->setBackgroundColor(loginBackdrop(0.5)); });
  return screen;
}

void VXLoginVC::loadView() {
  VXBaseVC::loadView();
  const kit::Point home = panelHome();
  loginView = std::make_shared<kit::View>(kit::Rect(home.x, home.y, kLoginPageWidth, kPanelHeight));
  loginView->setBackgroundColor(kit::Color::white());
  // In the screen's middle, whatever its size.
  loginView->setAutoresizingMask(kit::kFlexibleMargins);
  btnsView = std::make_shared<kit::View>(kit::Rect(0, 0, kLoginPageWidth, 40));
  const char* titles[] = {"手机登录", "账号登录", "一键注册"};
  // Tags run 10, 11, 12 from left to right, the same order as the pages in initScrollView; tab and
  // page are matched by tag alone.
  for (int i = 0; i < 3; ++i) {
    auto button = std::make_shared<kit::Button>(kit::Rect(i * 100, 0, 100, 38));
    button->setTitle(titles[i]);
    button->setTitleColor(kit::Color{0.4, 0.4, 0.4, 1});
    button->setTitleColor(kit::Color{0x61 / 255.0, 0x37 / 255.0, 0xE7 / 255.0, 1}, kit::kStateSelected);
    button->setTag(kFirstTabTag + i);
    button->setAccessibilityIdentifier("tab" + std::to_string(i));
    // A raw `this` is enough here, as the screen owns the button through btnsView, and a shared
    // pointer would add another cycle.
    button->addTarget(kit::ControlEvent::kTouchUpInside, [this](kit::Control& c) {
      doTypeBtnClick(static_cast<kit::Button&>(c));
    });
    btnsView->addSubview(button);
    if (i == 0) oneBtn = button;
  }
  // Centred under the first tab: 30 + 40 / 2 = 50, the middle of a 100-wide button.
  indicator = std::make_shared<kit::View>(kit::Rect(30, 38, 40, 2));
  indicator->setBackgroundColor(kit::Color{0x61 / 255.0, 0x37 / 255.0, 0xE7 / 255.0, 1});
  btnsView->addSubview(indicator);
  loginView->addSubview(btnsView);
  scrollView = std::make_shared<kit::ScrollView>(kit::Rect(0, 40, kLoginPageWidth, kLoginPageHeight));
  loginView->addSubview(scrollView);
  view().addSubview(loginView);
}

// On a 568 x 320 screen the panel rests at x = (568 - 300) / 2 = 134 and y = (320 - 310) / 2 = 5.
// A screen smaller than the panel gives 0, so its top left corner stays visible. Before the view
// is loaded, 568 x 320 is assumed.
kit::Point VXLoginVC::panelHome() {
  const kit::Size screen = isViewLoaded() ? view().bounds().size : kit::Size{568, 320};
  return kit::Point{std::max(0.0, (screen.width - kLoginPageWidth) / 2),
                    std::max(0.0, (screen.height - kPanelHeight) / 2)};
}

void VXLoginVC::viewDidLoad() {
  VXBaseVC::viewDidLoad();
  view().setBackgroundColor(kit::Color{0, 0, 0, 0});
  nowBtn = oneBtn.get();
  nowBtn->setSelected(true);
  indicator->setCenter(kit::Point{oneBtn->center().x, indicator->center().y});
  // Parks the panel above the screen, for example at 5 - 600 = -595; viewDidAppear drops it into
  // place.
  loginView->setY(loginView->y() - kPanelOffset);
  loginView->layer().cornerRadius = 8;
  loginView->setClipsToBounds(true);
  initScrollView();
  auto& share = ShareVale::sharedInstance();
  // accepted sets login style 1, so a player who has logged in before goes straight on with the
  // stored token unless auto-login is switched off. This comes last because tokenLogin puts its
  // progress display on the finished panel.
  if (share.loginStyle() == 1 && !share.isNotAutoLogin()) tokenLogin();
}

// Runs on each appearance, so the bar is hidden again when the player comes back from an agreement
// page.
void VXLoginVC::viewWillAppear(bool animated) {
  VXBaseVC::viewWillAppear(animated);
  hiddenNavBar(true);
}

void VXLoginVC::viewWillDisappear(bool animated) {
  VXBaseVC::viewWillDisappear(animated);
  hiddenNavBar(false);
}

// The drop plays when the panel is away from its resting place. After a pushed page is closed the
// panel is normally already there, and nothing moves.
void VXLoginVC::viewDidAppear(bool animated) {
  VXBaseVC::viewDidAppear(animated);
  const double homeY = panelHome().y;
  if (loginView->y() == homeY) return;
  kit::animateSpring(0.5, 0, 0.6, 0.8, [panel = loginView.get(), homeY] { panel->setY(homeY); });
}

void VXLoginVC::initScrollView() {
  // Three pages make a width of 900; the height of 0 leaves nothing to scroll vertically.
  scrollView->setContentSize(kit::Size{kLoginPageWidth * 3, 0});
  scrollView->setPagingEnabled(true);
  scrollView->setBounces(false);
  scrollView->delegate.didEndDecelerating = [this](kit::ScrollView&) { scrollViewDidEndDecelerating(); };
  // The forms pass the address first and the title second, while goToProtocalVcWithName takes them
  // the other way round. The screen is held weakly here and in the login blocks, since it owns the
  // forms that store them.
  auto protocol = [weak = weakSelf()](const std::string& url, const std::string& title) {
    if (auto self = weak.lock()) self->goToProtocalVcWithName(title, url);
  };
  phoneView = VXPhoneLoginView::fromNib();
  pwdView = VXPwdLoginView::fromNib();
  randomView = VXRandomLoginView::fromNib();
  // A form that can't be built leaves its page blank; the others keep their fixed positions at 0,
  // 300 and 600, so the tabs still match.
  if (phoneView) {
    phoneView->setFrame(kit::Rect(0, 0, kLoginPageWidth, kLoginPageHeight));
    phoneView->loginBlock = [weak = weakSelf()](const std::string& phone, const std::string& code) {
      if (auto self = weak.lock()) self->phoneLoginWithNumber(phone, code);
    };
    phoneView->protocolBlock = protocol;
    scrollView->addSubview(phoneView);
  }
  if (pwdView) {
    pwdView->setFrame(kit::Rect(kLoginPageWidth, 0, kLoginPageWidth, kLoginPageHeight));
    // Gives the password form the whole panel, not just its page, as the place to put the reset
    // form.
    pwdView->loginView = loginView;
    pwdView->loginBlock = [weak = weakSelf()](const std::string& name, const std::string& pwd) {
      if (auto self = weak.lock()) self->pwdLoginWithName(name, pwd);
    };
    pwdView->protocolBlock = protocol;
    scrollView->addSubview(pwdView);
  }
  if (randomView) {
    randomView->setFrame(kit::Rect(kLoginPageWidth * 2, 0, kLoginPageWidth, kLoginPageHeight));
    randomView->loginBlock = [weak = weakSelf()](const std::string& name, const std::string& pwd) {
      if (auto self = weak.lock()) self->doRegisterWithName(name, pwd);
    };
    randomView->protocolBlock = protocol;
    scrollView->addSubview(randomView);
  }
}

kit::Button* VXLoginVC::tabButton(int tag) const {
  return dynamic_cast<kit::Button*>(btnsView->viewWithTag(tag));
}

// Reached from a tap and from the end of a swipe. The early return makes a repeated choice
// harmless, and nowBtn must be the one selected tab for the old highlight to be cleared. Tag 11
// scrolls to 300 * (11 - 10) = 300.
void VXLoginVC::doTypeBtnClick(kit::Button& button) {
  if (&button == nowBtn) return;
  indicator->setCenter(kit::Point{button.center().x, indicator->center().y});
  button.setSelected(true);
  if (nowBtn) nowBtn->setSelected(false);
  nowBtn = &button;
  scrollView->setContentOffset(
      kit::Point{scrollView->width() * (button.tag() - kFirstTabTag), scrollView->contentOffset().y}, false);
}

void VXLoginVC::scrollViewDidEndDecelerating() {
  // Avoids a division by zero before the scroll view has a width. With one, an offset of 600 gives
  // 600 / 300 = page 2, which is tag 12.
  if (scrollView->width() <= 0) return;
  const int page = static_cast<int>(scrollView->contentOffset().x / scrollView->width());
  if (kit::Button* button = tabButton(kFirstTabTag + page)) doTypeBtnClick(*button);
}

// Common end of each successful login. It leaves the progress display up, since more requests
// follow; ShowOrHideNotice takes it down.
void VXLoginVC::accepted(const LoginResult& result) {
  auto& share = ShareVale::sharedInstance();
  {
    // The login's values are stored together, before the game view comes up.
    KeyValueStore::Batch together(Host::get().defaults());
    share.setUserName(textReading(result.userName));
    // The password stays in memory for this run; it is never written out.
    share.passWord = textReading(result.urserPwd);
    share.setSid(textReading(result.sid));
    share.setIsRz(textReading(result.isck));
    share.setLoginStyle(1);
  }
  // Copied because the reply is only lent to the callback. The real-name form shares this copy and
  // updates it, and loginSuccessLogintime reads the result.
  loginData = std::make_shared<LoginResult>(result);
  initGameView();
}

// The screen stays open, so FailedBlock can be called several times before a login succeeds.
void VXLoginVC::rejected(const std::string& message, const std::string& code) {
  kit::ProgressHud::hide(*loginView, true);
  ZQTMessage::showMessage(message, loginView.get());
  loginFailedMessage(message, code);
}

void VXLoginVC::phoneLoginWithNumber(const std::string& number, const std::string& code) {
  kit::ProgressHud::show(*loginView, true);
  auto weak = weakSelf();
  VXLoginAPI::doPhoneYzmLoginWithNumber(
      number, code, [weak](const LoginResult& r) { if (auto self = weak.lock()) self->accepted(r); },
      [weak](const std::string& m, const std::string& c) { if (auto self = weak.lock()) self->rejected(m, c); });
}

// Also the second half of a registration, called from registered with the new name and password.
void VXLoginVC::pwdLoginWithName(const std::string& name, const std::string& pwd) {
  kit::ProgressHud::show(*loginView, true);
  auto weak = weakSelf();
  VXLoginAPI::LonginWithUsername(
      name, pwd, [weak](const LoginResult& r) { if (auto self = weak.lock()) self->accepted(r); },
      [weak](const std::string& m, const std::string& c) { if (auto self = weak.lock()) self->rejected(m, c); });
}

void VXLoginVC::tokenLogin() {
  if (!ShareVale::sharedInstance().loginToken()) return;
  kit::ProgressHud::show(*loginView, true);
  auto weak = weakSelf();
  VXLoginAPI::doNoPwdLoginWithSuccess(
      [weak](const LoginResult& r) { if (auto self = weak.lock()) self->accepted(r); },
      [weak](const std::string& m, const std::string& c) {
        // A refused token is stale: the next run must not try it again.
        ShareVale::sharedInstance().setLoginToken(std::nullopt);
        // The token is cleared before this check, so that happens even when the screen is gone.
        if (auto self = weak.lock()) self->rejected(m, c);
      });
}

// Name and password are captured by value because the login that follows needs them after this
// call has returned. The failure callback brings no code, so FailedBlock gets the fixed \"-8\".
void VXLoginVC::doRegisterWithName(const std::string& name, const std::string& pwd) {
  kit::ProgressHud::show(*loginView, true);
  auto weak = weakSelf();
  VXLoginAPI::registerNewWithUsername(
      name, pwd,
      [weak, name, pwd](const RegisterResult&) {
        if (auto self = weak.lock()) self->registered(name, pwd);
      },
      [weak](const std::string& m) { if (auto self = weak.lock()) self->rejected(m, "-8"); });
}

// No screenshot of the credentials is taken: the player sees the account name
// in an alert and may copy it (never the password), and the login starts at once.
void VXLoginVC::registered(const std::string& name, const std::string& pwd) {
  // Takes down the registration's progress display; pwdLoginWithName shows its own a few lines
  // below, and the login runs on behind the alert.
  kit::ProgressHud::hide(*loginView, true);
  auto alert = std::make_shared<kit::AlertController>("注册成功", name);
  alert->addAction({"确定", kit::AlertActionStyle::kDefault, {}});
  alert->addAction({"复制账号", kit::AlertActionStyle::kDefault, [name](const kit::AlertAction&) {
                      if (kit::UiHost::installed()) kit::UiHost::get().pasteboard().setString(name);
                    }});
  present(alert, true);
  pwdLoginWithName(name, pwd);
}

// Needs the navigation controller that loadAlterLoginVCResultSuccess puts around the screen;
// without it, or without the page's scene, the tap does nothing.
void VXLoginVC::goToProtocalVcWithName(const std::string& name, const std::string& url) {
  auto page = kit::UiHost::get().builders().instantiateSceneAs<VXSuWebVC>(VXSuWebVC::kStoryboard, VXSuWebVC::kScene);
  auto* nav = dynamic_cast<VXNavigationController*>(navigationController());
  if (!page || !nav) return;
  page->name = name;
  page->url = url;
  page->isShowSuperVc = true;
  nav->pushViewController(page, true);
}

// The page is made once and reused. It lies on top of the real-name form, so there must be one.
void VXLoginVC::goToDetailWebVc() {
  if (!webView) webView = VXLoginWebView::fromNib();
  if (!webView || !rzView) return;
  webView->setName("防沉迷系统详情");
  // The two parts are joined as they are, so the base address has to bring its own trailing slash.
  webView->setUrl(Host::get().settings().apiUrl().value_or("") + "Agreement/Information2");
  webView->setIsShowMore(false);
  rzView->addSubview(webView);
}

// The delayed task holds the screen strongly, so it is still there when kFollowUpDelay has passed.
// An `rz` reading of 1 asks for the real-name form; with any other value, or no form to show, the
// notice comes next.
void VXLoginVC::initGameView() {
  auto self = std::static_pointer_cast<VXLoginVC>(shared_from_this());
  Host::get().mainQueue().postAfter(kFollowUpDelay, [self] {
    if (self->loginData && integerReading(self->loginData->rz) == 1) {
      if (!self->rzView) {
        self->rzView = VXLoginRzView::fromNib();
        if (!self->rzView) return self->ShowOrHideNotice();
        self->rzView->setFrame(kit::Rect(0, 0, kLoginPageWidth, kPanelHeight));
        self->rzView->goToDetail = [weak = self->weakSelf()] {
          if (auto screen = weak.lock()) screen->goToDetailWebVc();
        };
        std::weak_ptr<VXLoginVC> weak = self;
        // Runs after an accepted submission and also when the player puts the step off, as
        // isShowCover stays false here. The panel is hidden until goToSuNameVC shows it again. A
        // strong capture would be a cycle, because the screen owns the form.
        self->rzView->rzBlock = [weak] {
          if (auto screen = weak.lock()) {
            screen->loginView->setHidden(true);
            screen->ShowOrHideNotice();
          }
        };
      }
      // Outside the creation branch on purpose: a reused form must take the latest reply and lay
      // out its buttons for it.
      self->rzView->setLoginData(self->loginData);
      self->loginView->addSubview(self->rzView);
    } else {
      self->ShowOrHideNotice();
    }
  });
}

// The notice never blocks the login: a failed request, nothing to show or a missing scene all lead
// to goToSuNameVC. Both callbacks keep the screen alive until the answer is in.
void VXLoginVC::ShowOrHideNotice() {
  auto self = std::static_pointer_cast<VXLoginVC>(shared_from_this());
  VXLoginAPI::GetNoticeWithSuccess(
      [self](const GetNotice& notice) {
        self->loginView->setHidden(true);
        kit::ProgressHud::hide(*self->loginView, true);
        auto& share = ShareVale::sharedInstance();
        auto content = VXNoticeVC::noticeToShow(notice, share.noticeId());
        auto noticeVC = content ? kit::UiHost::get().builders().instantiateSceneAs<VXNoticeVC>(
                                      VXNoticeVC::kStoryboard, VXNoticeVC::kScene)
                                : nullptr;
        if (!noticeVC) return self->goToSuNameVC();
        // Stored once the notice is sure to be shown; the next login hands this id to
        // noticeToShow.
        share.setNoticeId(textReading(notice.noticeId));
        std::weak_ptr<VXLoginVC> weak = self;
        noticeVC->noticeHiddenBlock = [weak](VXNoticeVC& vc) {
          vc.view().removeFromSuperview();
          // Locked before removeFromParent, which may free the notice and, with it, this block and
          // its captured `weak`. The local pointer outlives both.
          auto screen = weak.lock();
          vc.removeFromParent();  // may release vc
          if (screen) screen->goToSuNameVC();
        };
        self->view().addSubview(noticeVC->view().shared_from_this());
        if (noticeVC->textView) noticeVC->textView->setText(*content);
        self->addChild(noticeVC);
      },
      [self](const std::string&, const std::string&) {
        kit::ProgressHud::hide(*self->loginView, true);
        self->goToSuNameVC();
      });
}

// The view is built once, but its data is loaded on each visit. Showing the panel again undoes the
// hiding done before the notice.
void VXLoginVC::goToSuNameVC() {
  if (!subNameView) {
    subNameView = VXSubView::fromNib();
    if (!subNameView) return;
    subNameView->myVC = weakSelf();
    subNameView->loginBlock = [weak = weakSelf()](const VXSubViewModel& model) {
      if (auto self = weak.lock()) self->callBackLoginWithModel(model);
    };
  }
  subNameView->loadData();
  loginView->addSubview(subNameView);
  loginView->setHidden(false);
}

void VXLoginVC::callBackLoginWithModel(const VXSubViewModel& model) {
  auto& share = ShareVale::sharedInstance();
  share.setSubUserName(model.username);
  share.xiaohao_id = integerReading(model.xiaohao_id);
  // The strong pointer and the copied model last until the slide ends, when success is reported.
  // Moving down by kPanelOffset takes the panel from y = 5 to 605, below a 320-high screen.
  auto self = std::static_pointer_cast<VXLoginVC>(shared_from_this());
  kit::AnimationSpec spec;
  spec.duration = 0.3;
  spec.spring = true;
  spec.damping = 0.75;
  kit::UiHost::get().animator().animate(
      spec, [panel = loginView.get()] { panel->setY(panel->y() + kPanelOffset); },
      [self, model](bool) { self->loginSuccessLogintime(model.login_time, model.username, model.sign); });
}

// Replaces the status that accepted stored from `isck` with the reply's rzStatus, which a
// real-name submission may have changed in between. The game and the session therefore see the
// same value, empty when there is no reply.
void VXLoginVC::loginSuccessLogintime(const std::string& time, const std::string& userName,
                                      const std::string& sign) {
  auto& share = ShareVale::sharedInstance();
  const std::string rzStatus = loginData ? textOrEmpty(loginData->rzStatus) : "";
  share.setIsRz(rzStatus);
  if (SuccessBlock) SuccessBlock(time, userName, sign, rzStatus);
  if (!share.isHideSuspend) ZQTHelperBtn::show();
  const auto& button = ZQTHelperBtn::shared();
  // The floating button outlives this screen, so it gets its own copies of the failure block and
  // the reply. Its timer starts even when the button itself is kept hidden.
  button->FailedBlock = FailedBlock;
  if (loginData) button->loginData = *loginData;
  button->startTimer();
  goBackToPreviousWindow();
}

// Fades the backdrop first and tears the window down afterwards. The completion holds the screen,
// which could otherwise be freed in the middle of the teardown once the window lets go of it.
void VXLoginVC::goBackToPreviousWindow() {
  auto self = std::static_pointer_cast<VXLoginVC>(shared_from_this());
  kit::animate(0.3, [w = keyWindow.get()] { if (w) w->setBackgroundColor(loginBackdrop(0)); },
               [self](bool) {
                 // A second call finds the window already gone and stops here.
                 if (!self->keyWindow) return;
                 // Moving the pointer out ends the screen's hold on the window, while the local
                 // one keeps it valid for the remaining steps.
                 std::shared_ptr<kit::Window> window = std::move(self->keyWindow);
                 window->hide();
                 if (kit::UiHost::installed()) kit::UiHost::get().removeWindow(window.get());
                 // Breaks the cycle window → navigation → screen.
                 window->setRootViewController(nullptr);
               });
}

void VXLoginVC::loginFailedMessage(const std::string& message, const std::string& code) {
  if (FailedBlock) FailedBlock(message, code);
}

}  // namespace vx
