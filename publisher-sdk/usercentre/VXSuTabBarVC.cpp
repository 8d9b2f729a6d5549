/*
 * Builds the user centre's five tabs and guards how the frame closes. Loading the view sets the
 * bar's colours, then creates the pages in tab order, each wrapped in a navigation controller and
 * appended to the bar's list. Two of the tabs are web pages whose addresses are put together here
 * from the shared account values and the settings. A logout on the first page comes back through a
 * block that raises the dismissal flag, runs the frame's own logout block and then dismisses;
 * without that flag or a presented controller, a dismissal is refused.
 */
#include "publisher-sdk/usercentre/VXSuTabBarVC.h"

#include <utility>
#include <vector>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/core/URLEncode.h"
#include "publisher-sdk/platform/DeviceFacts.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/platform/kit/BuilderRegistry.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/VXNavigationController.h"
#include "publisher-sdk/usercentre/VXSuStrategyVC.h"
#include "publisher-sdk/usercentre/VXSuUserVC.h"
#include "publisher-sdk/usercentre/VXSuWebVC.h"
#include "publisher-sdk/usercentre/VXSuWelfareVC.h"

namespace vx {
namespace {

// The scene's controller, or a plain one of the class when no scene is registered.
template <typename T>
std::shared_ptr<T> tabBarScene(const char* scene) {
  std::shared_ptr<T> vc;
  if (kit::UiHost::installed()) vc = kit::UiHost::get().builders().instantiateSceneAs<T>(VXSuTabBarVC::kStoryboard, scene);
  return vc ? vc : std::make_shared<T>();
}

std::string tabBarApiUrl() { return Host::get().settings().apiUrl().value_or(""); }

// An absent value prints "(null)", as a "%@" of nothing does.
std::string tabBarShareText(const ShareVale::Text& text) { return text.value_or("(null)"); }

}  // namespace

std::string userCentreTasksUrl(const std::string& timestamp) {
  const Settings& settings = Host::get().settings();
  // Nothing can be signed without the key, so the result is an empty address; addChildVcs still
  // adds the tasks tab with it.
  auto key = settings.secret(setting::kTaskWebKey);
  if (!key) return "";
  ShareVale& share = ShareVale::sharedInstance();
  const std::string user = tabBarShareText(share.userName());
  // The digest covers the raw values in this fixed order: user "ann", key "K" and timestamp "100"
  // give "username=ann&appkey=K&logintime=100". Encoding the name first would change the digest.
  // The key enters the digest only and is not part of the returned address.
  const std::string sign =
      URLEncode::md5String("username=" + user + "&appkey=" + *key + "&logintime=" + timestamp);
  const std::string imel = advertisingIdentifier(settings).value_or("00000000-0000-0000-0000-000000000000");
  using URLEncode::percentEncodeUtf8;
  return tabBarApiUrl() + "Agreement/rw?username=" + percentEncodeUtf8(user) +
         "&device=ios&imel=" + percentEncodeUtf8(imel) + "&gameid=" + percentEncodeUtf8(tabBarShareText(share.gameID())) +
         "&logintime=" + percentEncodeUtf8(timestamp) + "&sign=" + sign;
}

std::string userCentreServiceUrl() {
  ShareVale& share = ShareVale::sharedInstance();
  using URLEncode::percentEncodeUtf8;
  return tabBarApiUrl() + "sdkservicesdk/sdk_kefu_index?username=" + percentEncodeUtf8(tabBarShareText(share.userName())) +
         "&type=ios&cpsId=" + percentEncodeUtf8(tabBarShareText(share.chanelid())) +
         "&appid=" + percentEncodeUtf8(tabBarShareText(share.appID()));
}

void VXSuTabBarVC::viewDidLoad() {
  kit::TabBarController::viewDidLoad();
  barTintColor = kit::Color::white();
  tintColor = colorWithHexString("#4988FD");
  shadowImage = kit::imageWithColor(kit::Color{250 / 255.0, 250 / 255.0, 250 / 255.0, 1});
  addChildVcs();
}

void VXSuTabBarVC::addChildVcs() {
  auto user = tabBarScene<VXSuUserVC>(VXSuUserVC::kScene);
  // The page is held through this controller's own tabs, so its block keeps a weak reference; a
  // strong one would close an ownership cycle.
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  user->logoutBlock = [weak] {
    auto self = std::static_pointer_cast<VXSuTabBarVC>(weak.lock());
    if (!self) return;
    // The flag has to be raised before dismiss(true) below, which otherwise goes through only
    // while something is presented.
    self->isShouldDismiss = true;
    if (auto block = self->logoutBlock) block();
    self->dismiss(true);
  };
  addChildViewController(user, "我的", "vx_tabbar_one0", "vx_tabbar_one1");
  addChildViewController(std::make_shared<VXSuWelfareVC>(), "福利", "vx_tabbar_two0", "vx_tabbar_two1");

  // The timestamp is taken once, here, so the signed address keeps the time of building however
  // late the tab is opened.
  tasksUrl_ = userCentreTasksUrl(URLEncode::getNowTimeTimestamp());
  auto tasks = tabBarScene<VXSuWebVC>(VXSuWebVC::kScene);
  tasks->name = "任务";
  tasks->url = tasksUrl_;
  addChildViewController(tasks, "任务", "vx_tabbar_three0", "vx_tabbar_three1");
  addChildViewController(std::make_shared<VXSuStrategyVC>(), "攻略", "vx_tabbar_four0", "vx_tabbar_four1");

  serviceUrl_ = userCentreServiceUrl();
  auto service = tabBarScene<VXSuWebVC>(VXSuWebVC::kScene);
  service->name = "客服";
  service->url = serviceUrl_;
  addChildViewController(service, "客服", "vx_tabbar_five0", "vx_tabbar_five1");
}

void VXSuTabBarVC::addChildViewController(const std::shared_ptr<kit::ViewController>& content,
                                          const std::string& title, const std::string& image,
                                          const std::string& selectedImage) {
  kit::TabBarItem item;
  item.title = title;
  item.image = image;
  item.selectedImage = selectedImage;
  item.imageRef = sdkImageNamed(image);
  item.selectedImageRef = sdkImageNamed(selectedImage);
  auto nav = std::make_shared<VXNavigationController>(content);
  // The new tab is appended to copies of both lists. They must grow together, because a tab and
  // its bar item are matched by position.
  std::vector<std::shared_ptr<kit::ViewController>> tabs = viewControllers();
  std::vector<kit::TabBarItem> list = items();
  tabs.push_back(nav);
  list.push_back(std::move(item));
  // The kit replaces the whole list; the first tab stays selected.
  setViewControllers(std::move(tabs), std::move(list));
}

void VXSuTabBarVC::dismiss(bool animated, Completion completion) {
  // An open presentation is let through without the flag, since the dismissal is then meant for
  // what is presented on top of the frame.
  if (presentedViewController() || isShouldDismiss) {
    kit::TabBarController::dismiss(animated, std::move(completion));
    return;
  }
  // Callers may rely on a refused dismissal never running its completion.
  if (completion) logLine("VXSuTabBarVC: dismissal refused, its completion dropped");
}

}  // namespace vx
