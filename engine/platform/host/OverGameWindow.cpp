/*
 * Finds the game's native window and ties toolkit windows to it over X11. keepAboveGame wraps the
 * game's window id in a foreign GdkWindow and makes that the transient parent; placeOverGame
 * builds on it and then centres the window by hand. Builds without GDK's X11 backend get versions
 * that just return false.
 */
#include "platform/host/OverGameWindow.h"

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include "base/Director.h"
#include "platform/GLViewImpl.h"
#include "platform/host/NativeGLView.h"

namespace gx::host {

NativeGLView* gameWindow() {
  Director* director = Director::peekInstance();
  auto* view = director ? dynamic_cast<GLViewImpl*>(director->getOpenGLView()) : nullptr;
  NativeGLView* native = view ? view->getNativeView() : nullptr;
  return native && native->getFlavour() == NativeGLView::Flavour::Window ? native : nullptr;
}

#ifdef GDK_WINDOWING_X11
namespace {

// The game's window as the toolkit's foreign window, held by `window` for as long
// as it lives; null where there is none.
GdkWindow* foreignParent(GtkWidget* window, unsigned long parent) {
  GdkDisplay* display = gtk_widget_get_display(window);
  if (parent == 0 || !GDK_IS_X11_DISPLAY(display)) return nullptr;
  // Reused while the id matches; for another id the new wrapper replaces the old one under the
  // same key, which unrefs the old one.
  auto* held = static_cast<GdkWindow*>(g_object_get_data(G_OBJECT(window), "tolvik-parent"));
  if (held && gdk_x11_window_get_xid(held) == parent) return held;
  GdkWindow* foreign = gdk_x11_window_foreign_new_for_display(display, parent);
  if (!foreign) return nullptr;
  g_object_set_data_full(G_OBJECT(window), "tolvik-parent", foreign, g_object_unref);
  return foreign;
}

}  // namespace

bool keepAboveGame(GtkWidget* window, unsigned long parent) {
  GdkWindow* foreign = foreignParent(window, parent);
  if (!foreign) return false;
  // Before realization the widget has no GdkWindow to attach to the parent.
  gtk_widget_realize(window);
  gdk_window_set_transient_for(gtk_widget_get_window(window), foreign);
  return true;
}

bool placeOverGame(GtkWidget* window, unsigned long parent) {
  if (!keepAboveGame(window, parent)) return false;
  GdkWindow* foreign = foreignParent(window, parent);
  GdkDisplay* display = gtk_widget_get_display(window);
  int x = 0, y = 0, width = 0, height = 0;
  gdk_window_get_origin(foreign, &x, &y);
  gdk_window_get_geometry(foreign, nullptr, nullptr, &width, &height);
  GtkRequisition size{};
  gtk_widget_get_preferred_size(window, nullptr, &size);
  GdkRectangle area{};
  gdk_monitor_get_workarea(gdk_display_get_monitor_at_window(display, foreign), &area);
  // A game at x 100, 800 wide, puts a 300 wide dialog at 100 + 250 = 350. The inner MAX keeps the
  // upper bound from falling below area.x when the dialog is wider than the work area.
  const int left = CLAMP(x + (width - size.width) / 2, area.x, MAX(area.x, area.x + area.width - size.width));
  const int top = CLAMP(y + (height - size.height) / 2, area.y, MAX(area.y, area.y + area.height - size.height));
  gtk_window_move(GTK_WINDOW(window), left, top);
  return true;
}
#else
bool keepAboveGame(GtkWidget*, unsigned long) { return false; }
bool placeOverGame(GtkWidget*, unsigned long) { return false; }
#endif

}  // namespace gx::host
