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

bool placeOverGame(GtkWidget* window, unsigned long parent) {
#ifdef GDK_WINDOWING_X11
  GdkDisplay* display = gtk_widget_get_display(window);
  if (parent == 0 || !GDK_IS_X11_DISPLAY(display)) return false;
  GdkWindow* foreign = gdk_x11_window_foreign_new_for_display(display, parent);
  if (!foreign) return false;
  gtk_widget_realize(window);
  gdk_window_set_transient_for(gtk_widget_get_window(window), foreign);
  int x = 0, y = 0, width = 0, height = 0;
  gdk_window_get_origin(foreign, &x, &y);
  gdk_window_get_geometry(foreign, nullptr, nullptr, &width, &height);
  GtkRequisition size{};
  gtk_widget_get_preferred_size(window, nullptr, &size);
  GdkRectangle area{};
  gdk_monitor_get_workarea(gdk_display_get_monitor_at_window(display, foreign), &area);
  const int left = CLAMP(x + (width - size.width) / 2, area.x, MAX(area.x, area.x + area.width - size.width));
  const int top = CLAMP(y + (height - size.height) / 2, area.y, MAX(area.y, area.y + area.height - size.height));
  gtk_window_move(GTK_WINDOW(window), left, top);
  // The foreign window lives as long as the window that names it.
  g_object_set_data_full(G_OBJECT(window), "tolvik-parent", foreign, g_object_unref);
  return true;
#else
  (void)window;
  (void)parent;
  return false;
#endif
}

}  // namespace gx::host
