// The album's file chooser, the camera's window and the crop window on a
// virtual display: a file chosen in GTK's chooser, a picture taken from a
// generated camera (libavdevice's lavfi input) and a region dragged with the
// X server's own mouse and keys reach the written JPEG. Screenshots go to
// $TOLVIK_TEST_SHOTS when it is set.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/Director.h"
#include "base/Scheduler.h"
#include "bridge/KXCameraManager.h"
#include "bridge/KXImagePicker.h"
#include "host/CameraWindow.h"
#include "host/CropWindow.h"
#include "host/ImagePickerHost.h"
#include "platform/FileUtils.h"
#include "platform/host/ToolkitLoop.h"
#include "renderer/Image.h"
#include "support/EnvironmentMissing.h"
#include "support/SceneDoubles.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"
#include "XTestInput.h"

namespace gx::test {

namespace {

// One display for the program, a laptop's screen: the toolkit stays connected to
// it until exit. No accessibility bus or settings service is started for it.
bool desktopShown() {
  // A function-local static is built on the first call and lives until the program exits, so the
  // tests share one display. Starting it again for each test would leave the toolkit connected to
  // a screen that is gone.
  static VirtualDisplay display;
  // The order in this chain matters: the variables and the display must be in place before the
  // toolkit opens, because it reads them while connecting. The result is kept too, so after one
  // failed start later tests get false at once and nothing is retried.
  static const bool open = setenv("NO_AT_BRIDGE", "1", 1) == 0 && setenv("GSETTINGS_BACKEND", "memory", 1) == 0 &&
                           display.start("1366x768x24") && gx::host::openToolkit();
  return open;
}

// GTK's work happens on this thread, so a window appears or closes for the tests only while the
// toolkit is pumped. The condition is checked before the first pump, and a condition that already
// holds returns true without handling any event.
bool pumpUntil(const std::function<bool()>& done, int seconds = 10) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    // The deadline is looked at only after the condition has failed, so a condition met during the
    // last pump still counts even when time has run out.
    if (std::chrono::steady_clock::now() > deadline) return false;
    gx::host::pumpToolkit();
    g_usleep(10000);
  }
  return true;
}

// Only a mapped window counts, so one that is built but not yet on the screen, or already hidden,
// gives null. That lets the same call serve to wait for a window to open and for it to close. If
// several mapped windows share the title, the last in the list wins.
GtkWindow* shownWindowTitled(const char* title) {
  GtkWindow* found = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w; w = w->next) {
    GtkWindow* window = GTK_WINDOW(w->data);
    const char* text = gtk_window_get_title(window);
    if (text && std::string(text) == title && gtk_widget_get_mapped(GTK_WIDGET(window))) found = window;
  }
  // The list belongs to the caller but its windows do not, so the list alone is freed.
  g_list_free(windows);
  return found;
}

struct ButtonSearch {
  std::string label;
  GtkWidget* found = nullptr;
};

// A depth-first walk that hands itself to GTK as the callback, with the search passed along as
// data. It does not stop at a match, so of several buttons with the label the last one visited is
// returned.
void searchButton(GtkWidget* widget, gpointer data) {
  auto* search = static_cast<ButtonSearch*>(data);
  // A button may have no label text of its own and give null here. It is then walked like another
  // container, since a button can hold child widgets.
  const char* label = GTK_IS_BUTTON(widget) ? gtk_button_get_label(GTK_BUTTON(widget)) : nullptr;
  if (label && search->label == label) {
    search->found = widget;
  } else if (GTK_IS_CONTAINER(widget)) {
    // forall also visits a container's internal children, which foreach leaves out, so buttons
    // that a composite widget made for itself are found as well.
    gtk_container_forall(GTK_CONTAINER(widget), searchButton, data);
  }
}

GtkWidget* buttonLabelled(GtkWidget* window, const std::string& label) {
  ButtonSearch search{label};
  searchButton(window, &search);
  return search.found;
}

void findButton(GtkWidget* widget, gpointer out) { *static_cast<GtkWidget**>(out) = buttonLabelled(widget, "拍照"); }

// The drawing area of the crop window and its top left corner on the screen.
GtkWidget* cropArea(GtkWindow* window, int* rootX, int* rootY) {
  // The crop window is expected to hold one column whose first child is the drawing area; a change
  // of that layout must be followed here. The window has to be realized before this call, since
  // its GDK window is asked for the origin.
  GtkWidget* column = gtk_bin_get_child(GTK_BIN(window));
  GList* children = gtk_container_get_children(GTK_CONTAINER(column));
  GtkWidget* area = children ? GTK_WIDGET(children->data) : nullptr;
  g_list_free(children);
  int x = 0, y = 0, originX = 0, originY = 0;
  // The area's place inside the window plus the window's origin on the screen gives root
  // coordinates, which is what the mouse input needs. With no area the offset stays 0 and null is
  // returned.
  if (area) gtk_widget_translate_coordinates(area, GTK_WIDGET(window), 0, 0, &x, &y);
  gdk_window_get_origin(gtk_widget_get_window(GTK_WIDGET(window)), &originX, &originY);
  *rootX = originX + x;
  *rootY = originY + y;
  return area;
}

// The whole screen as a PNG, when the run asks for screenshots.
void screenshot(const std::string& name) {
  const char* folder = std::getenv("TOLVIK_TEST_SHOTS");
  if (!folder) return;
  // Lets pending redraws finish, for two seconds at most. The result is ignored on purpose: a
  // picture of a busy window is still worth having.
  pumpUntil([] { return !gtk_events_pending(); }, 2);
  GdkWindow* root = gdk_get_default_root_window();
  GdkPixbuf* shot =
      gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root), gdk_window_get_height(root));
  // A fatal assertion leaves this helper only. The calling test goes on, with the failure
  // recorded.
  ASSERT_NE(shot, nullptr);
  EXPECT_TRUE(gdk_pixbuf_save(shot, (std::string(folder) + "/" + name).c_str(), "png", nullptr, nullptr));
  g_object_unref(shot);
}

class PickerWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!desktopShown()) return environmentMissing("no virtual display or toolkit");
    // The host is one object for the whole program and the tests set its camera and editing
    // fields, so it is reset both before and after each test.
    tolvik::ImagePickerHost::instance().reset();
    picker = KXImagePicker::getInstance();
  }
  void TearDown() override {
    // The director and the folder are members of the fixture and are destroyed after this method,
    // so both still exist while the singletons are taken down.
    KXImagePicker::destroyInstance();
    KXCameraManager::destroyInstance();
    tolvik::ImagePickerHost::instance().reset();
    FileUtils::destroyInstance();
  }

  // The picker writes half a second after the pick.
  void runDelayedSave() {
    // Feeds the scheduler 0.9 seconds in three steps without waiting in real time. Tests that
    // expect no file call it as well: without it the file would be absent merely because the save
    // had not come due.
    for (int i = 0; i < 3; ++i) director.director->getScheduler()->update(0.3f);
  }

  // Gives null when the file is missing or cannot be decoded. Otherwise the caller owns the image
  // and must release it.
  Image* written(const std::string& path) {
    Image* image = new Image();
    if (!image->initWithImageFile(path)) {
      image->release();
      return nullptr;
    }
    return image;
  }

  testing::DirectorScope director;
  TempDir folder;
  KXImagePicker* picker = nullptr;
};

TEST_F(PickerWindowTest, AFileChosenInTheChooserIsWrittenAtTheRequestedSize) {
  std::vector<unsigned char> pixels(size_t(1280) * 1280 * 4, 90);
  Image* source = new Image();
  ASSERT_TRUE(source->initWithRawData(pixels.data(), ssize_t(pixels.size()), 1280, 1280, 8));
  const std::string big = folder.path() + "big.png";
  ASSERT_TRUE(source->saveToFile(big, false));
  source->release();

  // A folder whose name mentions another format changes nothing: a JPEG.
  const std::string target = folder.path() + "x.png.d/picked.jpg";
  // A cancel writes nothing.
  picker->setPhotoPath(target.c_str(), 640, 480, 0);
  picker->openFromAlbum();
  ASSERT_TRUE(pumpUntil([] { return shownWindowTitled("选择照片") != nullptr; }));
  gtk_dialog_response(GTK_DIALOG(shownWindowTitled("选择照片")), GTK_RESPONSE_CANCEL);
  // The chooser has to be gone before the next one opens, or the search by title could find the
  // old window.
  ASSERT_TRUE(pumpUntil([] { return shownWindowTitled("选择照片") == nullptr; }));
  runDelayedSave();
  EXPECT_FALSE(FileUtils::getInstance()->isFileExist(target));

  // The path and the size are not set again: the picker must still hold them after a cancel.
  picker->openFromAlbum();
  ASSERT_TRUE(pumpUntil([] { return shownWindowTitled("选择照片") != nullptr; }));
  GtkWindow* chooser = shownWindowTitled("选择照片");
  ASSERT_TRUE(GTK_IS_FILE_CHOOSER(chooser));
  int width = 0, height = 0;
  EXPECT_TRUE(pumpUntil([&] {
    gtk_window_get_size(chooser, &width, &height);
    return width <= 1366 && height <= 768;
  })) << "the chooser fits a laptop's screen: " << width << " x " << height;
  gtk_file_chooser_set_filename(GTK_FILE_CHOOSER(chooser), big.c_str());
  // The chooser takes up a file name asynchronously while it loads the folder, so accepting right
  // away could answer with no file. Its own answer is polled until it names the chosen picture.
  ASSERT_TRUE(pumpUntil([&] {
    char* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(chooser));
    const bool chosen = name && big == name;
    // The chooser returns a newly allocated string, or null while nothing is selected, and g_free
    // accepts both.
    g_free(name);
    return chosen;
  }));
  screenshot("album-chooser.png");
  gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
  ASSERT_TRUE(pumpUntil([] { return shownWindowTitled("选择照片") == nullptr; }));
  // Decoded off the main thread; the answer comes through the pump.
  ASSERT_TRUE(pumpUntil([] { return !tolvik::ImagePickerHost::instance().decoding(); }));
  runDelayedSave();
  Image* jpeg = written(target);
  ASSERT_NE(jpeg, nullptr) << target;
  EXPECT_EQ(jpeg->getFileType(), Image::Format::JPG);
  // The 1280 x 1280 source keeps its shape inside 640 x 480: the smaller scale is 480 / 1280 =
  // 0.375, which makes both sides 480.
  EXPECT_EQ(jpeg->getWidth(), 480);
  EXPECT_EQ(jpeg->getHeight(), 480);
  jpeg->release();
  // Two choosers were shown, one cancelled and one accepted, and each leaves a true followed by a
  // false. A cancel must therefore give the orientation back just as a pick does.
  EXPECT_EQ(tolvik::ImagePickerHost::instance().orientationPosts, (std::vector<bool>{true, false, true, false}));
}

TEST_F(PickerWindowTest, APictureTakenFromTheCameraIsWrittenWithItsColours) {
  tolvik::ImagePickerHost& host = tolvik::ImagePickerHost::instance();
  host.cameraInput = "lavfi";
  host.cameraDevice = "smptebars=size=320x240:rate=10";
  const std::string target = folder.path() + "cam/p.jpg";
  picker->setPhotoPath(target.c_str(), 320, 240, 0);
  picker->openFromCamera();
  // Waits for a picture and not merely for the window, so that there is a frame to take when the
  // button is clicked.
  ASSERT_TRUE(pumpUntil([&] { return host.cameraPictureShown(); }));
  GtkWindow* window = shownWindowTitled("相机");
  ASSERT_NE(window, nullptr);
  screenshot("camera-window.png");
  GtkWidget* take = nullptr;
  findButton(GTK_WIDGET(window), &take);
  ASSERT_NE(take, nullptr);
  gtk_button_clicked(GTK_BUTTON(take));
  // Nothing is pumped between the click and this check, so the window has to be closed within the
  // click's own handler.
  EXPECT_EQ(shownWindowTitled("相机"), nullptr) << "the window closes on taking";
  runDelayedSave();
  Image* jpeg = written(target);
  ASSERT_NE(jpeg, nullptr) << target;
  ASSERT_EQ(jpeg->getWidth(), 320);
  ASSERT_EQ(jpeg->getHeight(), 240);
  // The seven bars at 75%: grey, yellow, cyan, green, magenta, red, blue.
  const int bars[7][3] = {{191, 191, 191}, {191, 191, 0}, {0, 191, 191}, {0, 191, 0},
                          {191, 0, 191},   {191, 0, 0},   {0, 0, 191}};
  const int bytes = jpeg->hasAlpha() ? 4 : 3;
  for (int i = 0; i < 7; ++i) {
    // The middle of each bar, away from its blurred edges: bar 0 is read at x = 22 and bar 6 at x
    // = 297. Row 60 of 240 lies in the tall upper bars of the test pattern.
    const int x = static_cast<int>((i + 0.5) * 320 / 7);
    const unsigned char* p = jpeg->getData() + (size_t(60) * 320 + x) * bytes;
    // A tolerance of 40 absorbs the losses of colour conversion and JPEG, yet still tells 0 from
    // 191, so swapped channels fail.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(p[c], bars[i][c], 40) << "bar " << i << " channel " << c;
  }
  jpeg->release();
}

// A picture whose pixels say where they are: red grows to the right, green downwards.
std::string writeGradient(const std::string& path, int width, int height) {
  std::vector<unsigned char> pixels(size_t(width) * height * 4, 255);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      unsigned char* p = &pixels[(size_t(y) * width + x) * 4];
      // Spreads 0 to 255 over the whole width: at 400 wide, x = 0 gives 0, x = 157 gives 100 and x
      // = 399 gives 255. Both sides must be at least 2, or this divides by zero.
      p[0] = static_cast<unsigned char>(x * 255 / (width - 1));
      p[1] = static_cast<unsigned char>(y * 255 / (height - 1));
      p[2] = 0;
    }
  }
  Image* image = new Image();
  const bool made = image->initWithRawData(pixels.data(), ssize_t(pixels.size()), width, height, 8) &&
                    image->saveToFile(path, false);
  image->release();
  return made ? path : "";
}

TEST_F(PickerWindowTest, TheRegionDraggedAndKeyedInTheCropWindowIsWrittenAtTheRequestedSize) {
  XTestInput input;
  if (!input.usable()) return environmentMissing("no test extension on the display");
  tolvik::ImagePickerHost& host = tolvik::ImagePickerHost::instance();
  const std::string picture = writeGradient(folder.path() + "wide.png", 400, 200);
  ASSERT_FALSE(picture.empty());
  const std::string target = folder.path() + "crop/p.jpg";
  picker->setPhotoPath(target.c_str(), 50, 50, 1);

  // Cancelled: nothing is written and nobody hears a pick.
  host.present("album", picker);
  // Hands the file to the host directly, as if the chooser had returned it; the chooser itself has
  // its own test.
  host.pick(picture);
  ASSERT_TRUE(pumpUntil([] { return shownWindowTitled("移动和缩放") != nullptr; }));
  EXPECT_EQ(shownWindowTitled("选择照片"), nullptr);
  gtk_button_clicked(GTK_BUTTON(buttonLabelled(GTK_WIDGET(shownWindowTitled("移动和缩放")), "取消")));
  EXPECT_FALSE(tolvik::desktop::cropWindowShown());
  runDelayedSave();
  EXPECT_FALSE(FileUtils::getInstance()->isFileExist(target));

  host.present("album", picker);
  host.pick(picture);
  ASSERT_TRUE(pumpUntil([] { return shownWindowTitled("移动和缩放") != nullptr; }));
  GtkWindow* window = shownWindowTitled("移动和缩放");
  int left = 0, top = 0;
  // An area 400 wide shows the picture at one screen pixel for each picture pixel, so the drags
  // below can be written in picture pixels. The last poll also leaves the area's final corner in
  // left and top.
  ASSERT_TRUE(pumpUntil([&] {
    return cropArea(window, &left, &top) && gtk_widget_get_allocated_width(cropArea(window, &left, &top)) == 400 &&
           !gtk_events_pending();
  }));
  // The frame starts as the largest centred square: (100, 0) 200 x 200.
  auto region = [] {
    const tolvik::desktop::CropRegion r = tolvik::desktop::shownCropRegion();
    return std::vector<int>{r.left, r.top, r.width, r.height};
  };
  EXPECT_EQ(region(), (std::vector<int>{100, 0, 200, 200}));
  screenshot("crop-window.png");

  // Its middle dragged 60 to the right, its corner handle dragged up and left to
  // half its side, then moved four left and three down by the keys.
  input.drag(left + 200, top + 100, left + 260, top + 100);
  ASSERT_TRUE(pumpUntil([&] { return region()[0] == 160; })) << region()[0];
  // The frame now spans x 160 to 360 and y 0 to 200, so the grab is 8 pixels inside its bottom
  // right corner. Moving that by 100 both ways leaves a side of 100 with the top left corner still
  // at (160, 0).
  input.drag(left + 352, top + 192, left + 252, top + 92);
  ASSERT_TRUE(pumpUntil([&] { return region()[2] == 100; })) << region()[2];
  input.focus(GTK_WIDGET(window));
  input.key("Left", 4);
  input.key("Down", 3);
  // Each key press moves the frame by one picture pixel: 160 - 4 = 156 and 0 + 3 = 3.
  ASSERT_TRUE(pumpUntil([&] { return region() == std::vector<int>{156, 3, 100, 100}; }))
      << ::testing::PrintToString(region());
  screenshot("crop-window-moved.png");
  gtk_button_clicked(GTK_BUTTON(buttonLabelled(GTK_WIDGET(window), "选取")));
  EXPECT_FALSE(tolvik::desktop::cropWindowShown());
  runDelayedSave();

  Image* jpeg = written(target);
  ASSERT_NE(jpeg, nullptr) << target;
  ASSERT_EQ(jpeg->getWidth(), 50);
  ASSERT_EQ(jpeg->getHeight(), 50);
  const int bytes = jpeg->hasAlpha() ? 4 : 3;
  // Written pixel (x, y) is the picture's (156 + 2x + 1, 3 + 2y + 1).
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {25, 10}, {49, 49}, {10, 40}}) {
    const unsigned char* p = jpeg->getData() + (size_t(y) * 50 + x) * bytes;
    // At x = 0 this expects 157 * 255 / 399 = 100, and at x = 49 it expects 162. One picture pixel
    // is about 0.64 of a red level, so a region left at its place before the 60 pixel drag would
    // miss by some 38 levels, far outside the tolerance of 6.
    EXPECT_NEAR(p[0], (157 + 2 * x) * 255 / 399, 6) << x << "," << y;
    EXPECT_NEAR(p[1], (4 + 2 * y) * 255 / 199, 6) << x << "," << y;
  }
  jpeg->release();
}

// A delegate that shows the next picker from inside its answer, as a script
// handler may; it counts the answers it hears.
class ReopeningDelegate : public tolvik::ImagePickerDelegate {
 public:
  void didFinishPicking(Image* image, bool) override {
    ++picked;
    // The width is noted before the next picker is shown, and the image is not kept beyond the
    // call.
    if (image) pickedWidth = image->getWidth();
    // Calls back into the host while it is still delivering this answer. The host must have
    // finished with the old picker by then, or its closing would take the new one along.
    if (reopen) tolvik::ImagePickerHost::instance().present(next, this);
  }
  void didCancelPicking() override {
    ++cancelled;
    if (reopen) tolvik::ImagePickerHost::instance().present(next, this);
  }
  std::string next;
  bool reopen = true;
  int picked = 0;
  int cancelled = 0;
  int pickedWidth = 0;
};

TEST_F(PickerWindowTest, AnAnswerMayShowTheNextPickerAndADelegateGoingAwayClosesItsPicker) {
  tolvik::ImagePickerHost& host = tolvik::ImagePickerHost::instance();
  host.cameraInput = "lavfi";
  host.cameraDevice = "smptebars=size=64x48";
  ReopeningDelegate delegate;

  // The chooser's cancel shows the camera; the camera's take shows the camera again.
  delegate.next = "camera";
  host.present("album", &delegate);
  ASSERT_TRUE(pumpUntil([] { return shownWindowTitled("选择照片") != nullptr; }));
  gtk_dialog_response(GTK_DIALOG(shownWindowTitled("选择照片")), GTK_RESPONSE_CANCEL);
  ASSERT_TRUE(pumpUntil([&] { return host.cameraPictureShown(); }));
  EXPECT_EQ(delegate.cancelled, 1);
  EXPECT_EQ(shownWindowTitled("选择照片"), nullptr);
  GtkWidget* take = nullptr;
  findButton(GTK_WIDGET(shownWindowTitled("相机")), &take);
  ASSERT_NE(take, nullptr);
  gtk_button_clicked(GTK_BUTTON(take));
  EXPECT_EQ(delegate.picked, 1);
  EXPECT_EQ(delegate.pickedWidth, 64);
  // This is the second camera window, opened while the first was still answering its click.
  ASSERT_TRUE(pumpUntil([&] { return host.cameraPictureShown(); })) << "the camera shown from the answer stays";

  // The delegate goes away while its camera shows: the window closes unanswered.
  delegate.reopen = false;
  host.forgetDelegate(&delegate);
  EXPECT_EQ(tolvik::desktop::shownCamera(), nullptr);
  ASSERT_TRUE(pumpUntil([] { return shownWindowTitled("相机") == nullptr; }));
  EXPECT_EQ(delegate.picked + delegate.cancelled, 2);
}

TEST_F(PickerWindowTest, TheCropWindowsAnswersMayShowTheNextPicker) {
  tolvik::ImagePickerHost& host = tolvik::ImagePickerHost::instance();
  host.allowsEditing = true;
  const std::string picture = writeGradient(folder.path() + "small.png", 40, 20);
  ReopeningDelegate delegate;
  delegate.next = "album";
  host.present("album", &delegate);
  // Each round starts from a chooser that is already open: the first from the call above, the
  // second from the delegate's answer to the first round. Picking and cancelling both have to
  // reopen it.
  for (const char* button : {"选取", "取消"}) {
    host.pick(picture);
    ASSERT_TRUE(pumpUntil([] { return shownWindowTitled("移动和缩放") != nullptr; }));
    gtk_button_clicked(GTK_BUTTON(buttonLabelled(GTK_WIDGET(shownWindowTitled("移动和缩放")), button)));
    EXPECT_FALSE(tolvik::desktop::cropWindowShown()) << button;
    ASSERT_TRUE(pumpUntil([] { return shownWindowTitled("选择照片") != nullptr; })) << button;
  }
  EXPECT_EQ(delegate.picked, 1);
  EXPECT_EQ(delegate.pickedWidth, 20) << "the largest centred square";
  EXPECT_EQ(delegate.cancelled, 1);
  // The delegate going away while its crop shows closes it unanswered.
  host.pick(picture);
  ASSERT_TRUE(pumpUntil([] { return tolvik::desktop::cropWindowShown(); }));
  delegate.reopen = false;
  host.forgetDelegate(&delegate);
  EXPECT_FALSE(tolvik::desktop::cropWindowShown());
  EXPECT_EQ(delegate.picked + delegate.cancelled, 2);
}

TEST_F(PickerWindowTest, ACameraThatDoesNotOpenShowsNothing) {
  tolvik::ImagePickerHost& host = tolvik::ImagePickerHost::instance();
  host.cameraDevice = "/nonexistent/video9";
  const std::string target = folder.path() + "none/p.jpg";
  picker->setPhotoPath(target.c_str(), 320, 240, 0);
  ::testing::internal::CaptureStdout();
  picker->openFromCamera();
  // The capture ends before any check, and nothing is pumped in between, so the message must be
  // printed during the open call itself.
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("Error! 对不起！不支持Camera"), std::string::npos) << log;
  EXPECT_TRUE(host.shown.empty());
  EXPECT_EQ(shownWindowTitled("相机"), nullptr);
}

}  // namespace

}  // namespace gx::test
