/*
 * Checks how the SDK's web pages judge links, step back and place their web view. The policy is
 * first tested alone: verdict() only classifies a URL, while admit() acts on the result through
 * the opener and the log. The same rules are then driven through a live page, whose scripted web
 * view follows links and keeps a history to inspect. Closing or popping a page finishes on the
 * fake clock and the main queue, so those tests advance one and pump the other before looking at
 * the controllers.
 */
#include <gtest/gtest.h>

#include "LoginScreenTestSupport.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/pay/VXWebPayVC.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/TabBarController.h"
#include "publisher-sdk/platform/kit/WebView.h"
#include "publisher-sdk/ui/VXNavigationController.h"
#include "publisher-sdk/usercentre/VXSuWebVC.h"

namespace vx::test {
namespace {

class SdkWebPageTest : public LoginScreenTest {
 protected:
  // The fields are filled in before anything asks for the view. The pushed flag lands in
  // isShowSuperVc and decides what goBack() does once the web history is used up: true pops this
  // page, false closes the presented user centre.
  std::shared_ptr<VXSuWebVC> page(const std::string& url, bool pushed) {
    auto vc = kit::UiHost::get().builders().instantiateSceneAs<VXSuWebVC>("VXSuTabBarVC", "VXSuWebVC");
    vc->name = "客服";
    vc->url = url;
    vc->isShowSuperVc = pushed;
    return vc;
  }
  // Casting to a reference throws std::bad_cast when the page holds another kind of web view, so a
  // wrong setup stops the test here. webView is dereferenced unchecked and must be set by then.
  kit::ScriptedWebView& web(VXSuWebVC& vc) { return dynamic_cast<kit::ScriptedWebView&>(*vc.webView); }
  std::string home() const { return fake->origin() + "/page"; }
};

TEST_F(SdkWebPageTest, ThePolicyLoadsOnlyListedHostsAndRefusesOtherSchemes) {
  using V = SdkWebPolicy::Verdict;
  // Listed hosts come first, then the switch that lets plain http load from loopback. Being in the
  // third list does not make plain.example load: its http link still goes outside.
  SdkWebPolicy policy({"pages.example", "127.0.0.1"}, true, {"plain.example"});
  struct Row {
    const char* url;
    V verdict;
  } rows[] = {
      {"https://pages.example/a?b=1", V::kLoad},
      {"HTTPS://PAGES.EXAMPLE/a", V::kLoad},
      {"https://pages.example:8443/a", V::kLoad},
      {"https://evil.example/a", V::kOpenOutside},
      {"https://pages.example.evil.example/", V::kOpenOutside},
      {"https://pages.example@evil.example/", V::kRefuse},
      {"http://pages.example/a", V::kOpenOutside},
      {"http://127.0.0.1:8080/a", V::kLoad},
      {"http://plain.example/a", V::kOpenOutside},
      {"javascript:alert(1)", V::kRefuse},
      {"data:text/html,<b>x</b>", V::kRefuse},
      {"file:///etc/passwd", V::kRefuse},
      {"", V::kRefuse},
      {"velmar://rw", V::kBoxPage},
      {"https://pages.example/go?to=velmar://rw&x=1", V::kBoxPage},
  };
  for (const Row& row : rows) EXPECT_EQ(policy.verdict(row.url), row.verdict) << row.url;
  // Loopback http only with the switch.
  EXPECT_EQ(SdkWebPolicy({"127.0.0.1"}, false, {}).verdict("http://127.0.0.1/a"), V::kOpenOutside);

  // Acting: only web links reach the opener; refusals are logged by scheme.
  ShareVale::sharedInstance().iosWapBoxUrl = std::string("https://box.example/home");
  // True means the web view may load the link itself. False covers both a refusal and a link that
  // was handed to the opener instead.
  EXPECT_TRUE(policy.admit("https://pages.example/a"));
  EXPECT_FALSE(policy.admit("https://evil.example/a"));
  EXPECT_FALSE(policy.admit("javascript:alert(document.cookie)"));
  EXPECT_FALSE(policy.admit("file:///etc/passwd"));
  // Host x is not listed, but the marker in the path decides: the box address set above is opened,
  // not this link.
  EXPECT_FALSE(policy.admit("https://x/velmar://rw"));
  // Five calls give two openings, in call order; the loaded page and the two refused schemes add
  // none.
  EXPECT_EQ(opener->opened(), (std::vector<std::string>{"https://evil.example/a", "https://box.example/home"}));
  EXPECT_NE(log.joined().find("refused a link with scheme \"javascript\""), std::string::npos);
  EXPECT_NE(log.joined().find("refused a link with scheme \"file\""), std::string::npos);
  // A refusal may name the scheme but not the rest of the link. These two words come from the
  // bodies of the links refused above.
  EXPECT_EQ(log.joined().find("cookie"), std::string::npos);
  EXPECT_EQ(log.joined().find("passwd"), std::string::npos);
}

TEST_F(SdkWebPageTest, WebHostsDefaultToTheSdksOwnHosts) {
  auto settings = Settings::parse(
      R"({"apiBaseUrl":"https://Api.example","chatBaseUrl":"https://chat.example/c","refererHost":"pay.example"})");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->webHosts(), (std::vector<std::string>{"api.example", "chat.example", "pay.example"}));
  auto listed = Settings::parse(R"({"apiBaseUrl":"https://api.example","webHosts":["Help.example"]})");
  ASSERT_TRUE(listed);
  // An explicit list replaces the defaults instead of adding to them, so api.example is no longer
  // in it.
  EXPECT_EQ(listed->webHosts(), (std::vector<std::string>{"help.example"}));
  // A string in place of the array fails the whole parse; it does not fall back to the defaults.
  EXPECT_FALSE(Settings::parse(R"({"webHosts":"help.example"})"));
  // The fixture's API host is loopback: its pages load inside.
  EXPECT_EQ(SdkWebPolicy::current().verdict(home()), SdkWebPolicy::Verdict::kLoad);
}

TEST_F(SdkWebPageTest, BackWalksTheHistoryThenPopsOrClosesTheUserCentre) {
  auto tabPage = page(home(), false);
  auto nav = std::make_shared<kit::NavigationController>(tabPage);
  ASSERT_TRUE(root->present(nav, false));
  tabPage->view();
  EXPECT_EQ(tabPage->navigationItem().title, "客服");
  EXPECT_EQ(tabPage->navigationItem().leftBarItem, tabPage->backBtn());
  EXPECT_EQ(tabPage->navigationItem().rightBarItem, nullptr);
  // Hidden here so that the check after closing proves that goBack() brought the button back.
  ZQTHelperBtn::hide();

  // The history is now the page, /1 and /2. Each goBack() below drops the last entry, and only
  // when the first one is left does back act on the page's controller.
  web(*tabPage).followLink(home() + "/1");
  web(*tabPage).followLink(home() + "/2");
  tabPage->goBack();
  EXPECT_EQ(web(*tabPage).history().back().url, home() + "/1");
  tabPage->goBack();
  EXPECT_EQ(web(*tabPage).history().back().url, home());
  // Both steps stayed inside the web view, so the user centre is still up.
  EXPECT_EQ(root->presentedViewController(), nav.get());

  // A pushed page pops.
  auto pushed = page(home() + "/rules", true);
  ASSERT_TRUE(nav->push(pushed, false));
  pushed->goBack();
  clock->advance(1);
  Host::get().mainQueue().pump();
  EXPECT_EQ(nav->topViewController(), tabPage.get());

  // From a tab's page, back closes the user centre and shows the button again.
  tabPage->goBack();
  clock->advance(1);
  Host::get().mainQueue().pump();
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_FALSE(ZQTHelperBtn::shared()->isHidden());

  // Hidden for this run: it stays hidden.
  ShareVale::sharedInstance().isHideSuspend = true;
  ZQTHelperBtn::hide();
  auto again = page(home(), false);
  auto nav2 = std::make_shared<kit::NavigationController>(again);
  ASSERT_TRUE(root->present(nav2, false));
  again->view();
  again->goBack();
  clock->advance(1);
  Host::get().mainQueue().pump();
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_TRUE(ZQTHelperBtn::shared()->isHidden());
}

TEST_F(SdkWebPageTest, LinksFollowThePolicyAndTheBoxLinkNeverLoads) {
  ShareVale::sharedInstance().iosWapBoxUrl = std::string("https://box.example/home");
  auto vc = page(home(), true);
  vc->view();
  auto& w = web(*vc);
  struct Row {
    const char* link;
    std::size_t history;
  } rows[] = {
      {"https://other.example/?back=velmar://rw", 1},
      {"velmar://rw", 1},
      {"javascript:alert(1)", 1},
      {"https://other.example/page", 1},
      {"", 1},
  };
  // All rows run on one page and the count is cumulative: it stays at 1, the opening load, as long
  // as no row gets in. A single wrong load would also fail every later row.
  for (const Row& row : rows) {
    w.followLink(row.link);
    EXPECT_EQ(w.history().size(), row.history) << row.link;
  }
  // A link to the fixture's own host still loads, so the refusals before it did not leave the page
  // stuck.
  w.followLink(home() + "/next");
  EXPECT_EQ(w.history().size(), 2u);
  // Both marker links open the box page, even the one on another host. The script link and the
  // empty link open nothing.
  EXPECT_EQ(opener->opened(), (std::vector<std::string>{"https://box.example/home", "https://box.example/home",
                                                        "https://other.example/page"}));
}

TEST_F(SdkWebPageTest, GoingBackWhileADelegateLoadsDropsThePageThatWasLeft) {
  kit::ScriptedWebView w(kit::Rect(0, 0, 100, 100));
  w.loadRequest({"https://a.example/1"});
  w.loadRequest({"https://a.example/2"});
  bool once = true;
  // Starts a new load from inside goBack(). The flag lets this happen once, since the new load can
  // report its own start through the same callback.
  w.delegate.didStartLoad = [&](kit::WebView& v) {
    if (!once) return;
    once = false;
    v.loadRequest({"https://a.example/3"});
  };
  w.goBack();
  std::vector<std::string> urls;
  for (const auto& r : w.history()) urls.push_back(r.url);
  // Going back from 2 must drop 2 before the delegate runs. If the last entry were dropped
  // afterwards, it would be 3, leaving 1 and 2.
  EXPECT_EQ(urls, (std::vector<std::string>{"https://a.example/1", "https://a.example/3"}));
}

TEST_F(SdkWebPageTest, ThePageStartsBelowTheNavigationBarAndEndsAboveTheTabBar) {
  // The page's top is where the player sees it: never under the bar.
  struct Case {
    kit::DeviceProfile profile;
    double bar, tabBar;
  } cases[] = {{kit::DeviceProfile{}, 64, 49}, {kit::DeviceProfile::withHomeIndicator(), 88, 83}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bar);
    kit::UiHost::get().setProfile(c.profile);
    game().setFrame(c.profile.screenBounds());
    // Gives the area left between the bars at full width. A page 320 high with bars of 64 and 49
    // yields a top of 64 and a height of 207.
    auto between = [](kit::ViewController& vc, double top, double bottom) {
      const kit::Size size = vc.view().bounds().size;
      return kit::Rect(0, top, size.width, size.height - top - bottom);
    };
    // A tab's page, between the bars.
    auto tabPage = page(home(), false);
    auto tabNav = std::make_shared<VXNavigationController>(tabPage);
    auto tabs = std::make_shared<kit::TabBarController>();
    tabs->setViewControllers({tabNav}, {kit::TabBarItem{}});
    ASSERT_TRUE(root->present(tabs, false));
    EXPECT_EQ(tabPage->webView->frame(), between(*tabPage, c.bar, c.tabBar));
    // A pushed page hides the tab bar: down to the screen's bottom.
    auto pushed = page(home() + "/rules", true);
    ASSERT_TRUE(vxPushViewController(tabNav.get(), pushed, false));
    clock->advance(1);
    EXPECT_EQ(pushed->webView->frame(), between(*pushed, c.bar, 0));
    tabs->dismiss(false);
    // The web pay page, pushed over the cash desk.
    auto desk = std::make_shared<kit::ViewController>();
    auto deskNav = std::make_shared<VXBaseNav>(desk);
    ASSERT_TRUE(root->present(deskNav, false));
    auto pay = std::make_shared<VXWebPayVC>();
    pay->url = home() + "/pay";
    ASSERT_TRUE(deskNav->push(pay, false));
    EXPECT_EQ(pay->webView->frame(), between(*pay, c.bar, 0));
    deskNav->dismiss(false);
    clock->advance(1);
    Host::get().mainQueue().pump();
  }
  // The profile is held by the shared UiHost, so the default is put back once the loop is done.
  kit::UiHost::get().setProfile(kit::DeviceProfile{});
}

}  // namespace
}  // namespace vx::test
