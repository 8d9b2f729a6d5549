#include "host/AlbumChooser.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/host/NativeGLView.h"
#include "platform/host/OverGameWindow.h"

namespace tolvik::desktop {

namespace {

struct ShownChooser {
  GtkFileChooserNative* chooser = nullptr;
  std::function<void(const std::string&)> answer;
};
ShownChooser s_chooser;

const char kChooserTitle[] = "选择照片";

// The picture files the engine's image decoder reads, by name and by type.
const char* const kPictureExtensions[] = {"png", "jpg", "jpeg", "tif", "tiff", "webp", "tga"};
const char* const kPictureTypes[] = {"image/png", "image/jpeg", "image/tiff", "image/webp", "image/x-tga"};

GtkFileFilter* pictureFilter() {
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, "图片");
  for (const char* type : kPictureTypes) gtk_file_filter_add_mime_type(filter, type);
  // Patterns are matched case by case: the upper-case names from cameras too.
  for (const char* extension : kPictureExtensions) {
    std::string lower = std::string("*.") + extension, upper = lower;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    gtk_file_filter_add_pattern(filter, lower.c_str());
    gtk_file_filter_add_pattern(filter, upper.c_str());
  }
  return filter;
}

// Takes the chooser on show off the screen; its answer is returned, not called.
std::function<void(const std::string&)> dropShownChooser() {
  ShownChooser shown = std::exchange(s_chooser, ShownChooser{});
  if (shown.chooser) {
    gtk_native_dialog_destroy(GTK_NATIVE_DIALOG(shown.chooser));
    g_object_unref(shown.chooser);
  }
  return std::move(shown.answer);
}

// GTK's own chooser opens at a size of its own, taller than a laptop's screen;
// it is fitted into the screen's work area, centred, and kept above the game's
// window. (The portal's needs nothing.)
void fitChooserToScreen(const char* title) {
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w; w = w->next) {
    GtkWindow* window = GTK_WINDOW(w->data);
    const char* text = gtk_window_get_title(window);
    if (!GTK_IS_FILE_CHOOSER_DIALOG(window) || !text || std::string(text) != title ||
        !gtk_widget_get_visible(GTK_WIDGET(window))) {
      continue;
    }
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window));
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    if (!monitor) monitor = gdk_display_get_monitor(display, 0);
    if (!monitor) continue;
    GdkRectangle area{};
    gdk_monitor_get_workarea(monitor, &area);
    int width = 0, height = 0;
    gtk_window_get_size(window, &width, &height);
    width = std::min(width, area.width * 9 / 10);
    height = std::min(height, area.height * 9 / 10);
    gtk_window_resize(window, width, height);
    gtk_window_move(window, area.x + (area.width - width) / 2, area.y + (area.height - height) / 2);
    if (gx::NativeGLView* game = gx::host::gameWindow()) gx::host::keepAboveGame(GTK_WIDGET(window), game->getX11Window());
  }
  g_list_free(windows);
}

void onChooserResponse(GtkNativeDialog* dialog, gint response, gpointer) {
  if (GTK_FILE_CHOOSER_NATIVE(dialog) != s_chooser.chooser) return;
  std::string file;
  if (response == GTK_RESPONSE_ACCEPT) {
    char* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
    if (name) file = name;
    g_free(name);
  }
  // Held here: the answer may show the next chooser, which replaces the slot.
  g_object_ref(dialog);
  std::function<void(const std::string&)> answer = dropShownChooser();
  if (answer) answer(file);
  g_object_unref(dialog);
}

}  // namespace

void showAlbumChooser(std::function<void(const std::string&)> answer) {
  closeAlbumChooser();
  GtkFileChooserNative* chooser =
      gtk_file_chooser_native_new(kChooserTitle, nullptr, GTK_FILE_CHOOSER_ACTION_OPEN, nullptr, nullptr);
  gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(chooser), pictureFilter());
  const char* pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
  if (pictures) gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), pictures);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
  g_signal_connect(chooser, "response", G_CALLBACK(onChooserResponse), nullptr);
  s_chooser = {chooser, std::move(answer)};
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
  fitChooserToScreen(kChooserTitle);
}

void closeAlbumChooser() { dropShownChooser(); }

}  // namespace tolvik::desktop
