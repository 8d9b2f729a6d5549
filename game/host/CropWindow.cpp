/*
 * Lets the user pick a region of fixed shape from a picture, by mouse, wheel or keys, in a GTK
 * window. showCropWindow() scales the picture for display and fills the single `s_crop`; the event
 * handlers change the frame in it, bring it back within bounds with keepInside() and ask for a
 * redraw. The frame is held in picture pixels while events and drawing use shown pixels, and
 * `scale` converts between the two. shownCropRegion() rounds the frame to whole pixels for the
 * answer, and closeCropWindow() releases what the window held.
 */
#include "host/CropWindow.h"

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/host/NativeGLView.h"
#include "platform/host/OverGameWindow.h"
#include "renderer/Image.h"

namespace tolvik::desktop {

namespace {

const char kCropTitle[] = "移动和缩放";
// The picture is drawn no larger than this.
constexpr double kMaxShownWidth = 800;
constexpr double kMaxShownHeight = 600;
// The corner handle's half side, in shown pixels; it sits inside the frame's
// bottom right corner, so the picture's edge never hides it.
constexpr double kHandle = 8;
// The smallest frame, as a part of the largest.
constexpr double kSmallestPart = 0.1;

enum class Drag { None, Move, Scale };

// Holds one reference each to `shown` and `picture`, given back by closeCropWindow(). A null
// `window` means that nothing is on show.
struct ShownCrop {
  GtkWidget* window = nullptr;
  GtkWidget* area = nullptr;
  GdkPixbuf* shown = nullptr;
  gx::Image* picture = nullptr;
  CropWindowAnswers answers;
  double pictureWidth = 0, pictureHeight = 0;
  // shape height per width
  double shape = 1;
  // shown pixels per picture pixel
  double scale = 1;
  // The frame in picture pixels; its height is width * shape.
  double x = 0, y = 0, width = 0;
  // The width of the largest frame of this shape that fits in the picture.
  double largest = 0;
  Drag drag = Drag::None;
  // The pointer and the frame as they were at the press, in picture pixels.
  double pressX = 0, pressY = 0, startX = 0, startY = 0, startWidth = 0;
};
ShownCrop s_crop;

double frameHeight() { return s_crop.width * s_crop.shape; }

// Keeps the frame's size within its bounds and the frame inside the picture.
void keepInside() {
  // The width comes first because the bounds of x and y depend on it.
  s_crop.width = std::clamp(s_crop.width, s_crop.largest * kSmallestPart, s_crop.largest);
  s_crop.x = std::clamp(s_crop.x, 0.0, s_crop.pictureWidth - s_crop.width);
  s_crop.y = std::clamp(s_crop.y, 0.0, s_crop.pictureHeight - frameHeight());
}

// Scales the frame about its centre.
void scaleBy(double factor) {
  // The first keepInside() settles the width, so the position is worked out from the size the
  // frame really gets; the second moves the frame back in if it now crosses an edge. At the
  // largest width of 400, a factor of 1.1 gives 440, is cut back to 400, and the frame stays where
  // it was.
  const double cx = s_crop.x + s_crop.width / 2, cy = s_crop.y + frameHeight() / 2;
  s_crop.width *= factor;
  keepInside();
  s_crop.x = cx - s_crop.width / 2;
  s_crop.y = cy - frameHeight() / 2;
  keepInside();
}

void redraw() { gtk_widget_queue_draw(s_crop.area); }

gboolean onDraw(GtkWidget*, cairo_t* cr, gpointer) {
  gdk_cairo_set_source_pixbuf(cr, s_crop.shown, 0, 0);
  cairo_paint(cr);
  const double s = s_crop.scale;
  const double fx = s_crop.x * s, fy = s_crop.y * s, fw = s_crop.width * s, fh = frameHeight() * s;
  // What falls outside the frame is dimmed.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // With the even-odd rule the area covered by both rectangles is left unfilled, so the frame
  // stays bright.
  cairo_rectangle(cr, 0, 0, s_crop.pictureWidth * s, s_crop.pictureHeight * s);
  cairo_rectangle(cr, fx, fy, fw, fh);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, 2);
  // Inset by half the line's width of 2, so that the whole line lies within the frame.
  cairo_rectangle(cr, fx + 1, fy + 1, fw - 2, fh - 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, fx + fw - kHandle * 2, fy + fh - kHandle * 2, kHandle * 2, kHandle * 2);
  cairo_fill(cr);
  return FALSE;
}

gboolean onPress(GtkWidget* area, GdkEventButton* event, gpointer) {
  // A double click also sends its own event type, which is ignored here; its plain presses have
  // already been handled.
  if (event->button != 1 || event->type != GDK_BUTTON_PRESS) return FALSE;
  gtk_widget_grab_focus(area);
  const double s = s_crop.scale;
  const double px = event->x / s, py = event->y / s;
  // The middle of the handle. The test below reaches 12 shown pixels from it, so with the frame's
  // right edge at 500 the middle is 492 and a press from 480 to 504 takes it across. It is tested
  // before the move because the handle lies inside the frame.
  const double handleX = (s_crop.x + s_crop.width) * s - kHandle, handleY = (s_crop.y + frameHeight()) * s - kHandle;
  if (std::fabs(event->x - handleX) <= kHandle * 1.5 && std::fabs(event->y - handleY) <= kHandle * 1.5) {
    s_crop.drag = Drag::Scale;
  } else if (px >= s_crop.x && px <= s_crop.x + s_crop.width && py >= s_crop.y && py <= s_crop.y + frameHeight()) {
    s_crop.drag = Drag::Move;
  } else {
    return FALSE;
  }
  // Drags are worked out from these values and not from the last motion, so a frame held back at
  // an edge meets the pointer again when it returns.
  s_crop.pressX = px;
  s_crop.pressY = py;
  s_crop.startX = s_crop.x;
  s_crop.startY = s_crop.y;
  s_crop.startWidth = s_crop.width;
  return TRUE;
}

// The drag under way follows the pointer at (ex, ey) in shown pixels.
void dragTo(double ex, double ey) {
  const double px = ex / s_crop.scale, py = ey / s_crop.scale;
  if (s_crop.drag == Drag::Move) {
    s_crop.x = s_crop.startX + px - s_crop.pressX;
    s_crop.y = s_crop.startY + py - s_crop.pressY;
  } else {
    // The top left corner stays and the handle follows the pointer, however far
    // from its middle it was taken; the frame keeps its shape and stays inside.
    const double room = std::min(s_crop.pictureWidth - s_crop.x, (s_crop.pictureHeight - s_crop.y) / s_crop.shape);
    // Both movements are expressed as a change of width and the larger wins. With a shape of 0.5,
    // 30 right and 20 down give max(30, 40) = 40, so the frame grows 40 wide and 20 high.
    const double grown = std::max(px - s_crop.pressX, (py - s_crop.pressY) / s_crop.shape);
    // Without the limit of `room`, keepInside() would make space by shifting the top left corner.
    s_crop.width = std::min(room, s_crop.startWidth + grown);
  }
  keepInside();
  redraw();
}

gboolean onMotion(GtkWidget*, GdkEventMotion* event, gpointer) {
  if (s_crop.drag == Drag::None) return FALSE;
  dragTo(event->x, event->y);
  return TRUE;
}

gboolean onRelease(GtkWidget*, GdkEventButton* event, gpointer) {
  if (event->button != 1 || s_crop.drag == Drag::None) return FALSE;
  // Takes in the release position too, which may differ from the last motion's.
  dragTo(event->x, event->y);
  s_crop.drag = Drag::None;
  return TRUE;
}

gboolean onScroll(GtkWidget*, GdkEventScroll* event, gpointer) {
  if (event->direction == GDK_SCROLL_UP) scaleBy(1.1);
  if (event->direction == GDK_SCROLL_DOWN) scaleBy(1 / 1.1);
  // Smooth scrolling reports upward movement as negative, hence the sign: -1 enlarges by 1.1 like
  // one wheel step up, and fractions give proportionally smaller steps.
  if (event->direction == GDK_SCROLL_SMOOTH && event->delta_y != 0) scaleBy(std::pow(1.1, -event->delta_y));
  redraw();
  return TRUE;
}

// The answers run from copies: they close the window, which drops its own.
void onChoose(GtkButton*, gpointer) {
  std::function<void(const CropRegion&)> choose = s_crop.answers.choose;
  // Read before the answer runs, since closing the window empties the state it comes from. The
  // window is not closed here; that is left to the answer.
  const CropRegion region = shownCropRegion();
  if (choose) choose(region);
}

void onCancel(GtkButton*, gpointer) {
  std::function<void()> cancel = s_crop.answers.cancel;
  // The window and its hold on the picture are gone before the answer runs, so the answer may open
  // another crop window.
  closeCropWindow();
  if (cancel) cancel();
}

// Connected to the window, so it sees keys before the focused button does: Return chooses even
// when the cancel button has the focus. Keys not listed are passed on. The step is in picture
// pixels, so at a scale of 0.5 an arrow moves the frame by 2, or by 20 with Shift.
gboolean onKey(GtkWidget*, GdkEventKey* event, gpointer) {
  // One shown pixel at a time, ten with Shift.
  const double step = ((event->state & GDK_SHIFT_MASK) ? 10 : 1) / s_crop.scale;
  switch (event->keyval) {
    case GDK_KEY_Left: s_crop.x -= step; break;
    case GDK_KEY_Right: s_crop.x += step; break;
    case GDK_KEY_Up: s_crop.y -= step; break;
    case GDK_KEY_Down: s_crop.y += step; break;
    case GDK_KEY_plus: case GDK_KEY_equal: case GDK_KEY_KP_Add: scaleBy(1.1); break;
    case GDK_KEY_minus: case GDK_KEY_KP_Subtract: scaleBy(1 / 1.1); break;
    // These two return at once because the answer may have closed the window, leaving no area to
    // redraw.
    case GDK_KEY_Return: case GDK_KEY_KP_Enter: onChoose(nullptr, nullptr); return TRUE;
    case GDK_KEY_Escape: onCancel(nullptr, nullptr); return TRUE;
    default: return FALSE;
  }
  keepInside();
  redraw();
  return TRUE;
}

// TRUE keeps GTK from destroying the window a second time.
gboolean onDelete(GtkWidget*, GdkEvent*, gpointer) {
  onCancel(nullptr, nullptr);
  return TRUE;
}

void freePixels(guchar* pixels, gpointer) { g_free(pixels); }

// The picture as the toolkit draws it, scaled to its shown size; null for a
// format other than RGBA or RGB.
GdkPixbuf* shownPicture(gx::Image* picture, int width, int height) {
  const gx::PixelFormat format = picture->getRenderFormat();
  const int channels = format == gx::PixelFormat::RGBA8888 ? 4 : format == gx::PixelFormat::RGB888 ? 3 : 0;
  if (channels == 0 || !picture->getData()) return nullptr;
  // Rows are taken as tightly packed, here and in the row length given to the pixbuf.
  const size_t bytes = size_t(picture->getWidth()) * picture->getHeight() * channels;
  auto* pixels = static_cast<guchar*>(g_malloc(bytes));
  // The pixbuf gets its own copy, freed by freePixels(), and does not depend on the picture's
  // buffer.
  std::memcpy(pixels, picture->getData(), bytes);
  GdkPixbuf* full = gdk_pixbuf_new_from_data(pixels, GDK_COLORSPACE_RGB, channels == 4, 8, picture->getWidth(),
                                             picture->getHeight(), picture->getWidth() * channels, freePixels, nullptr);
  GdkPixbuf* shown = gdk_pixbuf_scale_simple(full, width, height, GDK_INTERP_BILINEAR);
  g_object_unref(full);
  return shown;
}

}  // namespace

// A window on show is closed even when this one is then refused. The answers are not called on a
// false return.
bool showCropWindow(gx::Image* picture, int shapeWidth, int shapeHeight, CropWindowAnswers answers) {
  closeCropWindow();
  if (!picture || picture->getWidth() <= 0 || picture->getHeight() <= 0 || shapeWidth <= 0 || shapeHeight <= 0)
    return false;
  const double pw = picture->getWidth(), ph = picture->getHeight();
  // A 1600 by 900 picture gives min(1, 0.5, 0.67) = 0.5 and is shown at 800 by 450. The lower
  // limit of 1 below matters for very thin pictures: 4000 by 2 scales by 0.2 and its height would
  // round to 0.
  const double scale = std::min({1.0, kMaxShownWidth / pw, kMaxShownHeight / ph});
  const int shownWidth = std::max(1, int(std::lround(pw * scale))), shownHeight = std::max(1, int(std::lround(ph * scale)));
  // Made before any widget, so a format that cannot be shown leaves nothing to undo.
  GdkPixbuf* shown = shownPicture(picture, shownWidth, shownHeight);
  if (!shown) return false;

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), kCropTitle);
  // The area keeps the size of the shown picture, which is drawn from its top left corner; event
  // positions therefore convert by scale alone.
  gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
  GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 6);
  gtk_container_set_border_width(GTK_CONTAINER(column), 6);
  GtkWidget* area = gtk_drawing_area_new();
  gtk_widget_set_size_request(area, shownWidth, shownHeight);
  gtk_widget_set_can_focus(area, TRUE);
  gtk_widget_add_events(area, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
                                  GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK);
  GtkWidget* buttons = gtk_button_box_new(GTK_ORIENTATION_HORIZONTAL);
  gtk_button_box_set_layout(GTK_BUTTON_BOX(buttons), GTK_BUTTONBOX_END);
  gtk_box_set_spacing(GTK_BOX(buttons), 6);
  GtkWidget* cancel = gtk_button_new_with_label("取消");
  GtkWidget* choose = gtk_button_new_with_label("选取");
  gtk_container_add(GTK_CONTAINER(buttons), cancel);
  gtk_container_add(GTK_CONTAINER(buttons), choose);
  gtk_box_pack_start(GTK_BOX(column), area, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(column), buttons, FALSE, FALSE, 0);
  gtk_container_add(GTK_CONTAINER(window), column);
  g_signal_connect(area, "draw", G_CALLBACK(onDraw), nullptr);
  g_signal_connect(area, "button-press-event", G_CALLBACK(onPress), nullptr);
  g_signal_connect(area, "motion-notify-event", G_CALLBACK(onMotion), nullptr);
  g_signal_connect(area, "button-release-event", G_CALLBACK(onRelease), nullptr);
  g_signal_connect(area, "scroll-event", G_CALLBACK(onScroll), nullptr);
  g_signal_connect(window, "key-press-event", G_CALLBACK(onKey), nullptr);
  g_signal_connect(choose, "clicked", G_CALLBACK(onChoose), nullptr);
  g_signal_connect(cancel, "clicked", G_CALLBACK(onCancel), nullptr);
  g_signal_connect(window, "delete-event", G_CALLBACK(onDelete), nullptr);

  // Taken after the last failing return and matched by the release in closeCropWindow().
  picture->retain();
  s_crop.window = window;
  s_crop.area = area;
  s_crop.shown = shown;
  s_crop.picture = picture;
  s_crop.answers = std::move(answers);
  s_crop.pictureWidth = pw;
  s_crop.pictureHeight = ph;
  s_crop.shape = double(shapeHeight) / shapeWidth;
  // Drawn pixels per picture pixel, as the shown picture was rounded.
  s_crop.scale = shownWidth / pw;
  // The frame starts as large as it can be, in the middle. For a 1600 by 900 picture and a square
  // shape the width is min(1600, 900) = 900, with x = 350 and y = 0.
  s_crop.largest = std::min(pw, ph / s_crop.shape);
  s_crop.width = s_crop.largest;
  s_crop.x = (pw - s_crop.width) / 2;
  s_crop.y = (ph - frameHeight()) / 2;
  s_crop.drag = Drag::None;

  // Shows the contents but not yet the window, which is placed first and shown below.
  gtk_container_foreach(GTK_CONTAINER(window), [](GtkWidget* child, gpointer) { gtk_widget_show_all(child); },
                        nullptr);
  gx::NativeGLView* game = gx::host::gameWindow();
  if (!game || !gx::host::placeOverGame(window, game->getX11Window()))
    gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
  gtk_widget_show_all(window);
  gtk_widget_grab_focus(area);
  return true;
}

bool cropWindowShown() { return s_crop.window != nullptr; }

CropRegion shownCropRegion() {
  // With no window on show the result is a default CropRegion.
  if (!s_crop.window) return {};
  CropRegion region;
  region.width = std::max(1, int(std::lround(s_crop.width)));
  region.height = std::max(1, int(std::lround(frameHeight())));
  region.width = std::min(region.width, int(s_crop.pictureWidth));
  region.height = std::min(region.height, int(s_crop.pictureHeight));
  // Size and position are rounded separately and could together pass the edge, so the position
  // gives way. In a picture 100 wide, x = 0.5 and width = 99.5 round to 1 and 100; left is then
  // clamped to 0.
  region.left = std::clamp(int(std::lround(s_crop.x)), 0, int(s_crop.pictureWidth) - region.width);
  region.top = std::clamp(int(std::lround(s_crop.y)), 0, int(s_crop.pictureHeight) - region.height);
  return region;
}

void closeCropWindow() {
  // Emptied first, so cropWindowShown() is already false while the window is being destroyed.
  // Calling this with nothing on show does no harm, as each handle is tested.
  ShownCrop shown = std::exchange(s_crop, ShownCrop{});
  if (shown.window) gtk_widget_destroy(shown.window);
  if (shown.shown) g_object_unref(shown.shown);
  if (shown.picture) shown.picture->release();
}

}  // namespace tolvik::desktop
