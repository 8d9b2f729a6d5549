// The system alert as the desktop toolkit's message dialog: the title in the
// window's title bar and as the headline, the message below it, one button. It
// is never run modally: the per-frame pump delivers the answer, so the game
// keeps drawing while it shows.
#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "platform/host/NativeGLView.h"
#include "platform/host/OverGameWindow.h"
#include "platform/host/SystemAlert.h"
#include "platform/host/ToolkitLoop.h"

namespace gx::host {

namespace {

// The toolkit takes only UTF-8: anything else is shown with replacement marks.
std::string validText(const std::string& text) {
  gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  std::string result = valid;
  g_free(valid);
  return result;
}

// The screen the dialog shows on: the game's window's, else the first.
GdkRectangle workArea(GtkWidget* dialog, unsigned long parent) {
  GdkDisplay* display = gtk_widget_get_display(dialog);
  GdkMonitor* monitor = nullptr;
#ifdef GDK_WINDOWING_X11
  if (parent != 0 && GDK_IS_X11_DISPLAY(display)) {
    if (GdkWindow* foreign = gdk_x11_window_foreign_new_for_display(display, parent)) {
      monitor = gdk_display_get_monitor_at_window(display, foreign);
      g_object_unref(foreign);
    }
  }
#else
  (void)parent;
#endif
  if (!monitor) monitor = gdk_display_get_primary_monitor(display);
  if (!monitor) monitor = gdk_display_get_monitor(display, 0);
  GdkRectangle area{0, 0, 800, 600};
  if (monitor) gdk_monitor_get_workarea(monitor, &area);
  return area;
}

// A long title or message scrolls inside the dialog, which stays within the
// screen's height; short ones show as the toolkit lays them out.
void keepWithinScreen(GtkWidget* dialog, unsigned long parent) {
  GtkWidget* area = gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(dialog));
  GtkWidget* texts = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_box_set_spacing(GTK_BOX(texts), gtk_box_get_spacing(GTK_BOX(area)));
  GList* children = gtk_container_get_children(GTK_CONTAINER(area));
  for (GList* c = children; c; c = c->next) {
    GtkWidget* label = GTK_WIDGET(c->data);
    g_object_ref(label);
    gtk_container_remove(GTK_CONTAINER(area), label);
    gtk_box_pack_start(GTK_BOX(texts), label, FALSE, FALSE, 0);
    g_object_unref(label);
  }
  g_list_free(children);
  // Room for the button and the dialog's frame.
  const int room = std::max(workArea(dialog, parent).height - 160, 80);
  GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
  gtk_scrolled_window_set_propagate_natural_height(GTK_SCROLLED_WINDOW(scroller), TRUE);
  gtk_scrolled_window_set_propagate_natural_width(GTK_SCROLLED_WINDOW(scroller), TRUE);
  gtk_scrolled_window_set_max_content_height(GTK_SCROLLED_WINDOW(scroller), room);
  gtk_container_add(GTK_CONTAINER(scroller), texts);
  gtk_box_pack_start(GTK_BOX(area), scroller, TRUE, TRUE, 0);
}

// A zero-width space into every run of 64 characters without a blank: the
// toolkit wraps a long word there at once, where breaking it between any two
// characters would take it seconds.
std::string breakableText(const std::string& text) {
  constexpr int kRun = 64;
  std::string out;
  out.reserve(text.size() + text.size() / kRun * 3);
  int run = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    out.push_back(text[i]);
    if (c == ' ' || c == '\n' || c == '\t') {
      run = 0;
      continue;
    }
    const bool lastByte = i + 1 == text.size() || (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80;
    if (lastByte && ++run == kRun) {
      out += "\u200b";
      run = 0;
    }
  }
  return out;
}

void forgetAnswer(gpointer answered, GClosure*) { delete static_cast<std::function<void()>*>(answered); }

void onResponse(GtkDialog* dialog, gint, gpointer data) {
  // Destroying the dialog frees `data`: the answer is copied out first.
  std::function<void()> answered = *static_cast<std::function<void()>*>(data);
  gtk_widget_destroy(GTK_WIDGET(dialog));
  answered();
}

class MessageDialogPresenter : public AlertPresenter {
 public:
  bool present(const AlertTexts& texts, std::function<void()> answered) override {
    NativeGLView* window = gameWindow();
    if (!window || !openToolkit()) return false;
    const std::string title = breakableText(validText(texts.title)), message = breakableText(validText(texts.message));
    // "%s": the texts are shown as they are, never read as a format or as markup.
    GtkWidget* dialog =
        gtk_message_dialog_new(nullptr, GtkDialogFlags(0), GTK_MESSAGE_OTHER, GTK_BUTTONS_NONE, "%s", title.c_str());
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", message.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), title.c_str());
    GtkWidget* button = gtk_dialog_add_button(GTK_DIALOG(dialog), validText(texts.button).c_str(), GTK_RESPONSE_ACCEPT);
    gtk_button_set_use_underline(GTK_BUTTON(button), FALSE);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
    // Closing the dialog by its frame answers it too.
    g_signal_connect_data(dialog, "response", G_CALLBACK(onResponse), new std::function<void()>(std::move(answered)),
                          forgetAnswer, GConnectFlags(0));
    keepWithinScreen(dialog, window->getX11Window());
    // Everything inside shows before the dialog is measured for its place.
    gtk_container_foreach(GTK_CONTAINER(dialog), [](GtkWidget* child, gpointer) { gtk_widget_show_all(child); },
                          nullptr);
    if (!placeOverGame(dialog, window->getX11Window())) gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    gtk_widget_show_all(dialog);
    return true;
  }
};

}  // namespace

AlertPresenter* windowAlertPresenter() {
  static MessageDialogPresenter presenter;
  return gameWindow() && openToolkit() ? &presenter : nullptr;
}

}  // namespace gx::host
