// The system alert in a window run under Xvfb: a real message dialog over the
// game's window with the title, the message and the one button, its text drawn
// whole with the system's fonts, the game drawing on while it shows, and a second
// alert shown only once the first is answered; a megabyte alert cut to what a
// player can read, in a dialog that fits the screen. Set TOLVIK_TEST_SHOTS to a
// folder to keep screenshots there ("alert-dialog.png", "alert-long.png").
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gdk/gdkx.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "base/Color.h"
#include "base/Director.h"
#include "platform/GLViewImpl.h"
#include "platform/host/NativeGLView.h"
#include "platform/host/SystemAlert.h"
#include "platform/host/ToolkitLoop.h"
#include "renderer/Image.h"
#include "support/EnvironmentMissing.h"
#include "support/SceneDoubles.h"
#include "support/ChildTranscript.h"
#include "support/VirtualDisplay.h"

namespace gx {
namespace {

constexpr int kGameWidth = 480, kGameHeight = 320;
const char* const kLongMessage = "初始化失败，请检查手机网络，并重启游戏";

GtkWidget* shownDialog() {
  GtkWidget* found = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w; w = w->next) {
    if (GTK_IS_MESSAGE_DIALOG(w->data) && gtk_widget_get_mapped(GTK_WIDGET(w->data))) found = GTK_WIDGET(w->data);
  }
  g_list_free(windows);
  return found;
}

std::string property(GtkWidget* dialog, const char* name) {
  gchar* value = nullptr;
  g_object_get(dialog, name, &value, nullptr);
  std::string text = value ? value : "";
  g_free(value);
  return text;
}

// Every label of the dialog has all its glyphs in a font and fits its allocation.
bool labelsWhole(GtkWidget* widget) {
  if (GTK_IS_LABEL(widget)) {
    PangoLayout* layout = gtk_label_get_layout(GTK_LABEL(widget));
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    return pango_layout_get_unknown_glyphs_count(layout) == 0 && width <= gtk_widget_get_allocated_width(widget) &&
           !pango_layout_is_ellipsized(layout);
  }
  bool whole = true;
  if (GTK_IS_CONTAINER(widget)) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* c = children; c; c = c->next) whole = labelsWhole(GTK_WIDGET(c->data)) && whole;
    g_list_free(children);
  }
  return whole;
}

xcb_window_t transientFor(xcb_connection_t* connection, xcb_window_t window) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1), nullptr);
  xcb_window_t parent = 0;
  if (reply && xcb_get_property_value_length(reply) == 4) parent = *static_cast<xcb_window_t*>(xcb_get_property_value(reply));
  free(reply);
  return parent;
}

// Where a window is on the screen.
GdkRectangle screenRect(xcb_connection_t* connection, xcb_window_t window) {
  GdkRectangle rect{};
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
  xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
      connection, xcb_translate_coordinates(connection, window, screen->root, 0, 0), nullptr);
  if (geometry && origin) rect = {origin->dst_x, origin->dst_y, geometry->width, geometry->height};
  free(geometry);
  free(origin);
  return rect;
}

// The screen as RGBA rows (depth 24 comes as 32-bit words, blue first).
std::vector<unsigned char> screenPixels(xcb_connection_t* connection, int* width, int* height) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  *width = screen->width_in_pixels;
  *height = screen->height_in_pixels;
  std::vector<unsigned char> rgba;
  xcb_get_image_reply_t* image = xcb_get_image_reply(
      connection,
      xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, *width, *height, ~0u), nullptr);
  if (!image) return rgba;
  const uint8_t* bytes = xcb_get_image_data(image);
  const int length = xcb_get_image_data_length(image);
  for (int i = 0; i + 3 < length; i += 4) rgba.insert(rgba.end(), {bytes[i + 2], bytes[i + 1], bytes[i], 255});
  free(image);
  return rgba;
}

// Whether a rectangle of the screen shows a dialog: mostly a light background,
// with dark text on it.
bool drawnAsDialog(const std::vector<unsigned char>& rgba, int screenWidth, int screenHeight, GdkRectangle r) {
  long dark = 0, light = 0;
  for (int y = std::max(r.y, 0); y < std::min(r.y + r.height, screenHeight); ++y) {
    for (int x = std::max(r.x, 0); x < std::min(r.x + r.width, screenWidth); ++x) {
      const unsigned char* p = &rgba[(static_cast<size_t>(y) * screenWidth + x) * 4];
      dark += p[0] < 96 && p[1] < 96 && p[2] < 96;
      light += p[0] > 200 && p[1] > 200 && p[2] > 200;
    }
  }
  return light * 2 > static_cast<long>(r.width) * r.height && dark > 200;
}

// Runs frames (and the toolkit's pump, as the frame caller does) until `done`;
// false after five seconds.
template <typename Done>
bool framesUntil(Done done) {
  for (int i = 0; i < 500; ++i) {
    if (done()) return true;
    Director::getInstance()->mainLoop(1.0f / 60);
    host::pumpToolkit();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

// Opens the game's window (it shows blue) and runs a scene in it; 0 when no
// window could be made.
xcb_window_t openGameWindow() {
  NativeGLView::Options options;
  options.flavour = NativeGLView::Flavour::Window;
  options.width = kGameWidth;
  options.height = kGameHeight;
  std::unique_ptr<NativeGLView> native = NativeGLView::create(options);
  if (!native) return 0;
  const xcb_window_t gameWindow = static_cast<xcb_window_t>(native->getX11Window());
  Director* director = Director::getInstance();
  director->setOpenGLView(GLViewImpl::createWithEAGLView(std::move(native)));
  auto* scene = new testing::FakeScene();
  director->runWithScene(scene);
  scene->release();
  director->setClearColor(Color4F(0.2f, 0.4f, 0.8f, 1));
  return gameWindow;
}

// Shows two alerts over a game window and answers them; returns a transcript.
std::string runAlertsInWindow() {
  const xcb_window_t gameWindow = openGameWindow();
  if (!gameWindow) return "no window";
  Director* director = Director::getInstance();

  std::string transcript;
  host::showSystemAlert({"提示", kLongMessage, "确定"});
  host::showSystemAlert({"提示", "sdk not inited！\xff", "确定"});  // not UTF-8 at the end
  transcript += "waiting " + std::to_string(host::waitingSystemAlerts());

  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  int screenWidth = 0, screenHeight = 0;
  std::vector<unsigned char> screen;
  GdkRectangle frame{};
  // Shown, and its text on the screen.
  const bool drawn = framesUntil([&] {
    GtkWidget* dialog = shownDialog();
    if (!dialog) return false;
    gdk_window_get_frame_extents(gtk_widget_get_window(dialog), &frame);
    screen = screenPixels(connection, &screenWidth, &screenHeight);
    return !screen.empty() && frame.width > 0 && drawnAsDialog(screen, screenWidth, screenHeight, frame);
  });
  GtkWidget* dialog = shownDialog();
  if (!drawn || !dialog) return transcript + ";no dialog";
  // The game draws on while the dialog waits for its answer.
  const unsigned framesBefore = director->getTotalFrames();
  for (int i = 0; i < 3; ++i) {
    director->mainLoop(1.0f / 60);
    host::pumpToolkit();
  }
  const bool drewOn = director->getTotalFrames() == framesBefore + 3 && shownDialog() == dialog;
  transcript += ";frames " + std::string(drewOn ? "go on" : "stopped");
  transcript += ";title " + std::string(gtk_window_get_title(GTK_WINDOW(dialog)));
  transcript += ";text " + property(dialog, "text") + ";secondary " + property(dialog, "secondary-text");
  GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
  transcript += ";button " + std::string(button ? gtk_button_get_label(GTK_BUTTON(button)) : "none");
  transcript += std::string(";labels ") + (labelsWhole(dialog) ? "whole" : "cut");
  const xcb_window_t dialogWindow = static_cast<xcb_window_t>(gdk_x11_window_get_xid(gtk_widget_get_window(dialog)));
  transcript += std::string(";transient ") + (transientFor(connection, dialogWindow) == gameWindow ? "game" : "other");
  const bool onScreen = frame.x >= 0 && frame.y >= 0 && frame.x + frame.width <= screenWidth &&
                        frame.y + frame.height <= screenHeight;
  transcript += std::string(";") + (onScreen ? "on screen" : "off screen");
  const GdkRectangle game = screenRect(connection, gameWindow);
  const int middleX = frame.x + frame.width / 2, middleY = frame.y + frame.height / 2;
  const bool overGame = middleX > game.x && middleX < game.x + game.width && middleY > game.y &&
                        middleY < game.y + game.height;
  transcript += std::string(";") + (overGame ? "over the game" : "beside the game");
  if (const char* folder = std::getenv("TOLVIK_TEST_SHOTS")) {
    Image shot;
    if (shot.initWithRawData(screen.data(), static_cast<ssize_t>(screen.size()), screenWidth, screenHeight, 8)) {
      shot.saveToFile(std::string(folder) + "/alert-dialog.png");
    }
  }

  // The player presses the button: the second alert follows.
  gtk_button_clicked(GTK_BUTTON(button));
  const bool second = framesUntil([] {
    GtkWidget* next = shownDialog();
    return next && property(next, "secondary-text") == "sdk not inited！\uFFFD";
  });
  transcript += std::string(";second ") + (second ? "shown" : "missing");
  if (second) {
    gtk_dialog_response(GTK_DIALOG(shownDialog()), GTK_RESPONSE_DELETE_EVENT);  // closed by its frame
    const bool gone = framesUntil([] { return shownDialog() == nullptr; });
    transcript += std::string(";") + (gone ? "all answered" : "still shown");
  }
  transcript += ";waiting " + std::to_string(host::waitingSystemAlerts());
  xcb_disconnect(connection);
  return transcript;
}

// An alert of a megabyte in 30,000 lines: what shows, and whether the dialog
// and its button fit the screen.
std::string runLongAlertInWindow() {
  if (!openGameWindow()) return "no window";
  std::string message;
  for (int i = 0; message.size() < (1u << 20); ++i) message += "第" + std::to_string(i) + "行 line of the text\n";
  std::string title(8192, 'T');
  host::showSystemAlert({title, message, "确定"});
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  int screenWidth = 0, screenHeight = 0;
  GdkRectangle frame{};
  const bool shown = framesUntil([&] {
    GtkWidget* dialog = shownDialog();
    if (!dialog) return false;
    gdk_window_get_frame_extents(gtk_widget_get_window(dialog), &frame);
    return !screenPixels(connection, &screenWidth, &screenHeight).empty() && frame.width > 0;
  });
  GtkWidget* dialog = shownDialog();
  if (!shown || !dialog) return "no dialog";
  // The whole dialog drawn before the picture is kept.
  framesUntil([&] {
    std::vector<unsigned char> screen = screenPixels(connection, &screenWidth, &screenHeight);
    return !screen.empty() && drawnAsDialog(screen, screenWidth, screenHeight, frame);
  });
  if (const char* folder = std::getenv("TOLVIK_TEST_SHOTS")) {
    std::vector<unsigned char> screen = screenPixels(connection, &screenWidth, &screenHeight);
    Image shot;
    if (shot.initWithRawData(screen.data(), static_cast<ssize_t>(screen.size()), screenWidth, screenHeight, 8)) {
      shot.saveToFile(std::string(folder) + "/alert-long.png");
    }
  }
  std::string transcript;
  // The dialog's texts, without the zero-width spaces it may break long words at.
  const auto unbroken = [](std::string shownText) {
    for (size_t at = shownText.find("\u200b"); at != std::string::npos; at = shownText.find("\u200b", at)) {
      shownText.erase(at, 3);
    }
    return shownText;
  };
  const std::string secondary = unbroken(property(dialog, "secondary-text")), text = unbroken(property(dialog, "text"));
  const auto cutRight = [](const std::string& shownText, const std::string& given) {
    const std::string mark = "\u2026";
    return shownText.size() <= 4096 + mark.size() && shownText.size() > 4000 &&
           shownText.compare(shownText.size() - mark.size(), mark.size(), mark) == 0 &&
           given.compare(0, shownText.size() - mark.size(), shownText, 0, shownText.size() - mark.size()) == 0;
  };
  transcript += std::string("message ") + (cutRight(secondary, message) ? "cut" : "whole");
  transcript += std::string(";title ") + (cutRight(text, title) ? "cut" : "whole");
  const bool onScreen = frame.y >= 0 && frame.y + frame.height <= screenHeight && frame.x >= 0 &&
                        frame.x + frame.width <= screenWidth;
  transcript += std::string(";dialog ") + (onScreen ? "on screen" : "off screen");
  if (!onScreen) {
    transcript += " (" + std::to_string(frame.x) + "," + std::to_string(frame.y) + " " + std::to_string(frame.width) +
                  "x" + std::to_string(frame.height) + ")";
  }
  GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
  int bx = 0, by = 0;
  gtk_widget_translate_coordinates(button, dialog, 0, 0, &bx, &by);
  int originX = 0, originY = 0;
  gdk_window_get_origin(gtk_widget_get_window(dialog), &originX, &originY);
  const int buttonBottom = originY + by + gtk_widget_get_allocated_height(button);
  transcript += std::string(";button ") +
                (gtk_widget_get_mapped(button) && originY + by >= 0 && buttonBottom <= screenHeight ? "on screen"
                                                                                                   : "off screen");
  gtk_button_clicked(GTK_BUTTON(button));
  transcript += std::string(";") + (framesUntil([] { return shownDialog() == nullptr; }) ? "answered" : "still shown");
  xcb_disconnect(connection);
  return transcript;
}

TEST(AlertWindow, AMegabyteAlertShowsItsFirstFourKilobytesInADialogThatFitsTheScreen) {
  test::VirtualDisplay display;
  if (!display.start()) return gx::test::environmentMissing("Xvfb is not available");
  const test::ChildResult child = test::runInChild(runLongAlertInWindow);
  EXPECT_TRUE(child.exitedCleanly);
  EXPECT_EQ(child.transcript, "message cut;title cut;dialog on screen;button on screen;answered");
}

TEST(AlertWindow, TheAlertIsAMessageDialogOverTheGameAndTheNextWaitsForItsAnswer) {
  test::VirtualDisplay display;
  if (!display.start()) return gx::test::environmentMissing("Xvfb is not available");
  const test::ChildResult child = test::runInChild(runAlertsInWindow);
  EXPECT_TRUE(child.exitedCleanly);
  const std::string& transcript = child.transcript;
  EXPECT_EQ(transcript, std::string("waiting 1;frames go on;title 提示;text 提示;secondary ") + kLongMessage +
                            ";button 确定;labels whole;transient game;on screen;over the game;second shown;all answered;waiting 0");
}

}  // namespace
}  // namespace gx
