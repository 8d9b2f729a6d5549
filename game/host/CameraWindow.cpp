/*
 * Shows a running capture in a GTK window and reports which button ended it. The window on show
 * lives in the single `s_camera`: showCameraWindow() fills it, a timer runs redrawPicture() to
 * copy new pictures into the image widget, and the button handlers call the stored answers.
 * closeCameraWindow() empties it again, which also stops the timer and the capture.
 */
#include "host/CameraWindow.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "host/CameraCapture.h"
#include "platform/host/NativeGLView.h"
#include "platform/host/OverGameWindow.h"

namespace tolvik::desktop {

namespace {

// The live picture is drawn no larger than this.
constexpr int kMaxShownWidth = 960;
constexpr int kMaxShownHeight = 720;
constexpr guint kRedrawMillis = 40;

struct ShownCamera {
  GtkWidget* window = nullptr;
  GtkWidget* picture = nullptr;
  guint redraw = 0;
  uint64_t drawnSerial = 0;
  std::unique_ptr<CameraCapture> capture;
  CameraWindowAnswers answers;
};
ShownCamera s_camera;

void freePixels(guchar* pixels, gpointer) { g_free(pixels); }

// Comparing serials first avoids copying a picture that is already drawn. Before the first picture
// both serials are 0, so the division by its width and height below is not reached.
gboolean redrawPicture(gpointer) {
  if (!s_camera.capture || s_camera.capture->latestSerial() == s_camera.drawnSerial) return G_SOURCE_CONTINUE;
  CameraCapture::Picture picture = s_camera.capture->latest();
  s_camera.drawnSerial = picture.serial;
  auto* pixels = static_cast<guchar*>(g_malloc(picture.rgba.size()));
  std::memcpy(pixels, picture.rgba.data(), picture.rgba.size());
  GdkPixbuf* full = gdk_pixbuf_new_from_data(pixels, GDK_COLORSPACE_RGB, TRUE, 8, picture.width, picture.height,
                                             picture.width * 4, freePixels, nullptr);
  // The 1.0 keeps small pictures at their own size. A 1920 by 1080 picture gives min(1, 0.5, 0.67)
  // = 0.5 and is shown at 960 by 540.
  const double scale = std::min({1.0, double(kMaxShownWidth) / picture.width, double(kMaxShownHeight) / picture.height});
  GdkPixbuf* shown = full;
  if (scale < 1.0) {
    shown = gdk_pixbuf_scale_simple(full, std::max(1, int(picture.width * scale)),
                                    std::max(1, int(picture.height * scale)), GDK_INTERP_BILINEAR);
    g_object_unref(full);
  }
  gtk_image_set_from_pixbuf(GTK_IMAGE(s_camera.picture), shown);
  // The image widget holds its own reference, so ours is dropped.
  g_object_unref(shown);
  return G_SOURCE_CONTINUE;
}

// The answers run from copies: they close the window, which drops its own.
void onTake(GtkButton*, gpointer) {
  // The window stays open here, so the answer can still reach the capture through shownCamera();
  // closing is left to it.
  std::function<void()> take = s_camera.answers.take;
  if (take) take();
}

void onCancel(GtkButton*, gpointer) {
  std::function<void()> cancel = s_camera.answers.cancel;
  // Closed before the answer runs, so a window that the answer opens is not closed in turn.
  closeCameraWindow();
  if (cancel) cancel();
}

gboolean onDelete(GtkWidget*, GdkEvent*, gpointer) {
  // Returning TRUE stops GTK's default handler, which would destroy the window that onCancel() has
  // already closed.
  onCancel(nullptr, nullptr);
  return TRUE;
}

}  // namespace

void showCameraWindow(std::unique_ptr<CameraCapture> capture, CameraWindowAnswers answers) {
  closeCameraWindow();
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "相机");
  GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 6);
  gtk_container_set_border_width(GTK_CONTAINER(column), 6);
  GtkWidget* picture = gtk_image_new();
  gtk_widget_set_size_request(picture, 320, 240);
  GtkWidget* buttons = gtk_button_box_new(GTK_ORIENTATION_HORIZONTAL);
  gtk_button_box_set_layout(GTK_BUTTON_BOX(buttons), GTK_BUTTONBOX_END);
  gtk_box_set_spacing(GTK_BOX(buttons), 6);
  GtkWidget* cancel = gtk_button_new_with_label("取消");
  GtkWidget* take = gtk_button_new_with_label("拍照");
  gtk_container_add(GTK_CONTAINER(buttons), cancel);
  gtk_container_add(GTK_CONTAINER(buttons), take);
  gtk_box_pack_start(GTK_BOX(column), picture, TRUE, TRUE, 0);
  gtk_box_pack_start(GTK_BOX(column), buttons, FALSE, FALSE, 0);
  gtk_container_add(GTK_CONTAINER(window), column);
  g_signal_connect(take, "clicked", G_CALLBACK(onTake), nullptr);
  g_signal_connect(cancel, "clicked", G_CALLBACK(onCancel), nullptr);
  g_signal_connect(window, "delete-event", G_CALLBACK(onDelete), nullptr);
  s_camera.window = window;
  s_camera.picture = picture;
  s_camera.capture = std::move(capture);
  s_camera.answers = std::move(answers);
  s_camera.drawnSerial = 0;
  s_camera.redraw = g_timeout_add(kRedrawMillis, redrawPicture, nullptr);
  // Over the game and kept above it, however often the game is clicked.
  gtk_widget_show_all(column);
  gx::NativeGLView* game = gx::host::gameWindow();
  if (!game || !gx::host::placeOverGame(window, game->getX11Window())) gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
  gtk_widget_show(window);
}

CameraCapture* shownCamera() { return s_camera.capture.get(); }

void closeCameraWindow() {
  // The state is emptied before the window is destroyed, so anything that runs during the
  // destruction sees no window on show. With nothing on show, the calls below are skipped. The
  // capture's destructor joins its reader thread, so closing waits for that.
  ShownCamera shown = std::exchange(s_camera, ShownCamera{});
  if (shown.redraw) g_source_remove(shown.redraw);
  if (shown.window) gtk_widget_destroy(shown.window);
  // The capture stops as `shown` goes.
}

}  // namespace tolvik::desktop
