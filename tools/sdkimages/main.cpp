// sdk_images OUTDIR: writes the SDK's pictures into OUTDIR as RGBA PNG files,
// drawn from simple shapes with 4 × 4 supersampling. Sizes are in points; each
// picture is written as asked for ("x.png", one pixel a point) and at twice
// that ("x@2x.png", which names without an extension find first).
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kSamples = 4;

struct Rgba {
  double r, g, b, a;
};

const Rgba kAccent{0x61 / 255.0, 0x37 / 255.0, 0xE7 / 255.0, 1};
const Rgba kWhite{1, 1, 1, 1};
const Rgba kGrey{0.6, 0.6, 0.62, 1};
const Rgba kLightGrey{0.9, 0.9, 0.92, 1};
const Rgba kRed{0.95, 0.2, 0.2, 1};
const Rgba kOrange{1.0, 0.6, 0.2, 1};
const Rgba kBlue{0.09, 0.47, 1.0, 1};
const Rgba kGreen{0.1, 0.72, 0.3, 1};
const Rgba kYellow{1.0, 0.8, 0.2, 1};
const Rgba kLightAccent{0x82 / 255.0, 0x62 / 255.0, 0xEC / 255.0, 1};
const Rgba kRibbonGold{0xE6 / 255.0, 0xA0 / 255.0, 0x4D / 255.0, 1};
// The user centre's tab bar: its tint for the chosen tab, a darker grey than
// the system's for the others (readable on the white bar).
const Rgba kTabBlue{0x49 / 255.0, 0x88 / 255.0, 0xFD / 255.0, 1};
const Rgba kTabGrey{0.45, 0.45, 0.47, 1};
const Rgba kDarkGrey{0.4, 0.4, 0.42, 1};
const Rgba kShade{0, 0, 0, 0.28};

// A coverage test in point coordinates (y down).
using Shape = std::function<bool(double x, double y)>;

class Picture {
 public:
  Picture(int w, int h, int scale)
      : scale_(scale), w_(w * scale), h_(h * scale), pixels_(static_cast<std::size_t>(w_) * h_, Rgba{0, 0, 0, 0}) {}

  void fill(const Shape& shape, Rgba colour) {
    for (int py = 0; py < h_; ++py) {
      for (int px = 0; px < w_; ++px) {
        int hits = 0;
        for (int sy = 0; sy < kSamples; ++sy)
          for (int sx = 0; sx < kSamples; ++sx)
            hits += shape((px + (sx + 0.5) / kSamples) / scale_, (py + (sy + 0.5) / kSamples) / scale_);
        if (hits == 0) continue;
        const double a = colour.a * hits / (kSamples * kSamples);
        Rgba& d = pixels_[static_cast<std::size_t>(py) * w_ + px];
        const double out = a + d.a * (1 - a);
        d.r = (colour.r * a + d.r * d.a * (1 - a)) / out;
        d.g = (colour.g * a + d.g * d.a * (1 - a)) / out;
        d.b = (colour.b * a + d.b * d.a * (1 - a)) / out;
        d.a = out;
      }
    }
  }

  bool write(const std::string& path) const {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
      png_destroy_write_struct(&png, &info);
      std::fclose(file);
      return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, w_, h_, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<std::size_t>(w_) * 4);
    auto byte = [](double v) { return static_cast<png_byte>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    for (int y = 0; y < h_; ++y) {
      for (int x = 0; x < w_; ++x) {
        const Rgba& p = pixels_[static_cast<std::size_t>(y) * w_ + x];
        row[x * 4 + 0] = byte(p.r);
        row[x * 4 + 1] = byte(p.g);
        row[x * 4 + 2] = byte(p.b);
        row[x * 4 + 3] = byte(p.a);
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
  }

 private:
  int scale_;
  int w_, h_;
  std::vector<Rgba> pixels_;
};

Shape disc(double cx, double cy, double r) {
  return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

Shape roundRect(double x0, double y0, double x1, double y1, double r) {
  return [=](double x, double y) {
    if (x < x0 || x > x1 || y < y0 || y > y1) return false;
    const double dx = std::max({x0 + r - x, 0.0, x - (x1 - r)});
    const double dy = std::max({y0 + r - y, 0.0, y - (y1 - r)});
    return dx * dx + dy * dy <= r * r;
  };
}

// A thick line from a to b (round caps).
Shape stroke(double ax, double ay, double bx, double by, double width) {
  return [=](double x, double y) {
    const double dx = bx - ax, dy = by - ay;
    const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    const double px = ax + t * dx - x, py = ay + t * dy - y;
    return px * px + py * py <= width * width / 4;
  };
}

Shape both(Shape a, Shape b) {
  return [=](double x, double y) { return a(x, y) || b(x, y); };
}

Shape minus(Shape a, Shape b) {
  return [=](double x, double y) { return a(x, y) && !b(x, y); };
}

// The outline of a rounded rectangle, `width` thick.
Shape frame(double x0, double y0, double x1, double y1, double r, double width) {
  return minus(roundRect(x0, y0, x1, y1, r),
               roundRect(x0 + width, y0 + width, x1 - width, y1 - width, std::max(0.0, r - width)));
}

Shape ring(double cx, double cy, double r, double width) {
  return [=](double x, double y) {
    const double d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
    return d <= r && d >= r - width;
  };
}

// My coupons' ticket, 260 × 90: a coloured stub of 105 points on the left
// ended by a perforation with half discs bitten from the top and bottom, a
// white body and a thin coloured edge on the right.
std::function<void(Picture&)> myCouponTicket(Rgba colour) {
  return [colour](Picture& p) {
    p.fill(roundRect(0, 0, 260, 90, 6), kWhite);
    p.fill(roundRect(0, 0, 105, 90, 6), colour);
    p.fill(roundRect(99, 0, 105, 90, 0), colour);
    p.fill([](double x, double y) { return std::fabs(x - 106) < 0.75 && std::fmod(y, 8) < 4; }, kLightGrey);
    p.fill(both(disc(106, 0, 6), disc(106, 90, 6)), kLightGrey);
    const Shape ticket = roundRect(0, 0, 260, 90, 6);
    p.fill([ticket](double x, double y) { return ticket(x, y) && x > 255; }, colour);
  };
}

struct Entry {
  const char* name;
  int w, h;
  std::function<void(Picture&)> draw;
};

std::vector<Entry> sdkPictures() {
  const auto chevron = [](double ax, double ay, double mx, double my, double bx, double by, Rgba c) {
    return [=](Picture& p) { p.fill(both(stroke(ax, ay, mx, my, 2), stroke(mx, my, bx, by, 2)), c); };
  };
  const auto badge = [](Rgba back, std::function<Shape()> mark) {
    return [=](Picture& p) {
      p.fill(disc(12, 12, 11), back);
      p.fill(mark(), kWhite);
    };
  };
  const auto check = [] { return both(stroke(7, 12.5, 10.5, 16, 2.2), stroke(10.5, 16, 17, 8.5, 2.2)); };
  const auto heart = [] {
    return both(both(disc(5.5, 6, 3.5), disc(10.5, 6, 3.5)),
                [](double x, double y) { return y >= 6 && y <= 14 && std::abs(x - 8) <= (14 - y) * 0.75; });
  };
  // A band across the top right corner, where the turned reward text lies.
  const auto ribbon = [](Rgba c) {
    return [=](Picture& p) { p.fill([](double x, double y) { return x - y > 14 && x - y < 34; }, c); };
  };
  const auto placeholder = [](Picture& p) {
    p.fill(roundRect(0, 0, 40, 40, 4), kLightGrey);
    p.fill(disc(14, 14, 4), kGrey);
    p.fill([](double x, double y) { return y > 34 - (x < 20 ? x - 4 : 36 - x) && y < 34 && x > 4 && x < 36; },
           kGrey);
  };
  // Tab bar icons, 25 points: a person, a gift, a task list, a book, a chat bubble.
  const auto tabIcon = [](int kind, Rgba c) {
    return [=](Picture& p) {
      switch (kind) {
        case 0:
          p.fill(ring(12.5, 8, 4.5, 2), c);
          p.fill(minus(ring(12.5, 23, 9, 2), [](double, double y) { return y > 22; }), c);
          break;
        case 1:
          p.fill(frame(4, 10, 21, 22, 1.5, 2), c);
          p.fill(roundRect(3, 7, 22, 11, 1), c);
          p.fill(roundRect(11.5, 7, 13.5, 22, 0), c);
          p.fill(both(ring(9.5, 5.5, 2.5, 1.6), ring(15.5, 5.5, 2.5, 1.6)), c);
          break;
        case 2:
          p.fill(frame(5, 4, 20, 22, 2, 2), c);
          for (int i = 0; i < 3; ++i) p.fill(roundRect(8.5, 9 + i * 4, 16.5, 10.8 + i * 4, 0.6), c);
          break;
        case 3:
          p.fill(frame(3, 5, 12.5, 21, 1.5, 2), c);
          p.fill(frame(12.5, 5, 22, 21, 1.5, 2), c);
          break;
        default:
          p.fill(frame(3, 5, 22, 18, 4, 2), c);
          p.fill(stroke(8, 17, 6.5, 21.5, 2.2), c);
          p.fill(both(disc(8.5, 11.5, 1.4), both(disc(12.5, 11.5, 1.4), disc(16.5, 11.5, 1.4))), c);
          break;
      }
    };
  };
  const auto cross = [](double a, double b, double width) {
    return both(stroke(a, a, b, b, width), stroke(a, b, b, a, width));
  };
  // A switch: the track and its knob, at the right when on.
  const auto toggle = [](bool on) {
    return [=](Picture& p) {
      p.fill(roundRect(1, 1, 43, 25, 12), on ? kAccent : Rgba{0.8, 0.8, 0.82, 1});
      p.fill(disc(on ? 31 : 13, 13, 10), kWhite);
    };
  };
  return {
      {"VX_nav_back.png", 24, 24, chevron(15, 5, 8, 12, 15, 19, {0.2, 0.2, 0.22, 1})},
      {"vx_tabbar_one0.png", 25, 25, tabIcon(0, kTabGrey)},
      {"vx_tabbar_one1.png", 25, 25, tabIcon(0, kTabBlue)},
      {"vx_tabbar_two0.png", 25, 25, tabIcon(1, kTabGrey)},
      {"vx_tabbar_two1.png", 25, 25, tabIcon(1, kTabBlue)},
      {"vx_tabbar_three0.png", 25, 25, tabIcon(2, kTabGrey)},
      {"vx_tabbar_three1.png", 25, 25, tabIcon(2, kTabBlue)},
      {"vx_tabbar_four0.png", 25, 25, tabIcon(3, kTabGrey)},
      {"vx_tabbar_four1.png", 25, 25, tabIcon(3, kTabBlue)},
      {"vx_tabbar_five0.png", 25, 25, tabIcon(4, kTabGrey)},
      {"vx_tabbar_five1.png", 25, 25, tabIcon(4, kTabBlue)},
      // The mine page's close button over its coloured header, and the forms' on white.
      {"vx_su_close.png", 24, 24,
       [cross](Picture& p) {
         p.fill(disc(12, 12, 12), kShade);
         p.fill(cross(7.5, 16.5, 2), kWhite);
       }},
      {"vx_login_close.png", 24, 24, [cross](Picture& p) { p.fill(cross(6.5, 17.5, 2), kDarkGrey); }},
      {"vx_su_switchOn.png", 44, 26, toggle(true)},
      {"vx_su_switchOff.png", 44, 26, toggle(false)},
      // The mine page's entries: the box app, messages, customer service, reservations.
      {"vx_su_box.png", 28, 28,
       [](Picture& p) {
         p.fill(disc(14, 14, 14), kAccent);
         p.fill(frame(7, 9, 21, 20, 2, 2), kWhite);
         p.fill(roundRect(10, 12.5, 18, 14.5, 0.5), kWhite);
       }},
      {"vx_su_msg.png", 28, 28,
       [](Picture& p) {
         p.fill(disc(14, 14, 14), kOrange);
         p.fill(frame(7, 9, 21, 19.5, 1.5, 1.8), kWhite);
         p.fill(both(stroke(8, 10.5, 14, 15, 1.8), stroke(14, 15, 20, 10.5, 1.8)), kWhite);
       }},
      {"vx_su_kefu.png", 28, 28,
       [](Picture& p) {
         p.fill(disc(14, 14, 14), kBlue);
         p.fill(minus(ring(14, 15, 7, 2), [](double, double y) { return y > 15; }), kWhite);
         p.fill(both(roundRect(6, 14, 9, 20, 1.2), roundRect(19, 14, 22, 20, 1.2)), kWhite);
       }},
      {"vx_su_order.png", 28, 28,
       [](Picture& p) {
         p.fill(disc(14, 14, 14), kGreen);
         p.fill(frame(7.5, 8.5, 20.5, 20.5, 1.5, 1.8), kWhite);
         p.fill(roundRect(7.5, 8.5, 20.5, 12, 1), kWhite);
         p.fill(both(roundRect(10.5, 6.5, 12, 10, 0.5), roundRect(16, 6.5, 17.5, 10, 0.5)), kWhite);
       }},
      // The agreement tick box, the password's eye, the pay row's mark.
      {"vx_login_protocol0.png", 16, 16, [](Picture& p) { p.fill(frame(1, 1, 15, 15, 3, 1.5), kGrey); }},
      {"vx_login_protocol1.png", 16, 16,
       [](Picture& p) {
         p.fill(roundRect(1, 1, 15, 15, 3), kAccent);
         p.fill(both(stroke(4.5, 8.5, 7, 11, 1.8), stroke(7, 11, 11.8, 5.5, 1.8)), kWhite);
       }},
      {"vx_login_eye0.png", 20, 20,
       [](Picture& p) {
         p.fill([](double x, double y) { return ring(10, 2, 10, 1.8)(x, y) && y > 6; }, kGrey);
         for (double x : {5.0, 10.0, 15.0}) p.fill(stroke(x, 11.5, x + (x - 10) * 0.2, 14.5, 1.5), kGrey);
       }},
      {"vx_login_eye1.png", 20, 20,
       [](Picture& p) {
         p.fill([](double x, double y) {
           const double a = (x - 10) / 9, b = (y - 10) / 5.5;
           return a * a + b * b <= 1 && !(a * a * 0.8 + b * b * 0.8 <= 0.62);
         }, kGrey);
         p.fill(disc(10, 10, 2.8), kGrey);
       }},
      {"vel_pay_check0.png", 20, 20, [](Picture& p) { p.fill(ring(10, 10, 9, 1.5), kGrey); }},
      {"vel_pay_check1.png", 20, 20,
       [](Picture& p) {
         p.fill(disc(10, 10, 9), kAccent);
         p.fill(both(stroke(5.5, 10.5, 8.5, 13.5, 2), stroke(8.5, 13.5, 14.5, 6.5, 2)), kWhite);
       }},
      {"vx_login_subArrow.png", 16, 16, chevron(4, 6, 8, 10, 12, 6, kGrey)},
      {"vx_tab_autoArrow.png", 16, 16, chevron(6, 4, 10, 8, 6, 12, kGrey)},
      {"vx_noPic.png", 40, 40, placeholder},
      {"vx_tab_noPic.png", 40, 40, placeholder},
      // The docked halves are as wide as the button's visible half (30
      // points), the flat side on the screen's edge.
      {"vx_suIcon_left.png", 30, 48,
       [](Picture& p) {
         p.fill(disc(0, 24, 23), kAccent);
         p.fill(disc(6, 24, 6), kWhite);
       }},
      {"vx_suIcon_center.png", 48, 48,
       [](Picture& p) {
         p.fill(disc(24, 24, 23), kAccent);
         p.fill(ring(24, 24, 14, 3), kWhite);
         p.fill(disc(24, 24, 5), kWhite);
       }},
      {"vx_suIcon_right.png", 30, 48,
       [](Picture& p) {
         p.fill(disc(30, 24, 23), kAccent);
         p.fill(disc(24, 24, 6), kWhite);
       }},
      {"vx_tab_point.png", 8, 8, [](Picture& p) { p.fill(disc(4, 4, 4), kRed); }},
      {"vx_tab_emoji0.png", 24, 24,
       [](Picture& p) {
         p.fill(disc(12, 12, 11), kYellow);
         p.fill(both(disc(8.5, 9.5, 1.5), disc(15.5, 9.5, 1.5)), {0.3, 0.2, 0.1, 1});
         p.fill([](double x, double y) { return ring(12, 12, 7, 1.6)(x, y) && y > 13; }, {0.3, 0.2, 0.1, 1});
       }},
      {"vx_tab_emoji1.png", 24, 24,
       [](Picture& p) {
         p.fill(roundRect(2, 5, 22, 19, 3), kGrey);
         for (int i = 0; i < 4; ++i) p.fill(roundRect(4.5 + i * 4.5, 8, 7 + i * 4.5, 10.5, 0.5), kWhite);
         p.fill(roundRect(7, 14, 17, 16, 0.5), kWhite);
       }},
      // Coupon tickets, drawn stretched with cap insets: my coupons keep 226
      // points on the left (the coloured stub, a perforation, the text's start)
      // and 18 on the right; the coupon centre's ticket 36 on the left and 179
      // on the right (its coloured edges and rounded ends).
      // The usable list draws its tickets on Bg1, the used and expired ones on Bg0.
      {"vx_tab_myCouponBg0.png", 260, 90, myCouponTicket(kGrey)},
      {"vx_tab_myCouponBg1.png", 260, 90, myCouponTicket(kOrange)},
      {"vx_su_couponCellBg.png", 240, 100,
       [](Picture& p) {
         const Shape ticket = roundRect(0, 0, 240, 100, 6);
         p.fill(ticket, kWhite);
         p.fill([ticket](double x, double y) { return ticket(x, y) && (x < 6 || x > 234); }, kOrange);
       }},
      {"vx_tab_gamePlace.png", 24, 24, badge(kAccent, [] { return roundRect(7, 8, 17, 16, 2); })},
      {"vx_tab_webMore.png", 24, 24,
       badge(kGrey, [] { return both(disc(7.5, 12, 1.6), both(disc(12, 12, 1.6), disc(16.5, 12, 1.6))); })},
      {"vx_tabbar_xin.png", 24, 24,
       badge(kRed, [] { return both(disc(9.5, 10.5, 3), both(disc(14.5, 10.5, 3), stroke(12, 17, 12, 13, 5))); })},
      {"vx_user_msg.png", 24, 24, badge(kAccent, [] { return roundRect(6.5, 8, 17.5, 16, 1.5); })},
      {"vel_pay_titleIcon.png", 24, 24, badge(kAccent, check)},
      {"vel_pay_alipayIcon.png", 24, 24, badge(kBlue, [] { return stroke(7, 12, 17, 12, 2.5); })},
      {"vel_pay_wxIcon.png", 24, 24, badge(kGreen, [] { return both(disc(10, 11, 4), disc(15, 14, 3.5)); })},
      {"vel_pay_djqIcon.png", 24, 24, badge(kOrange, [] { return roundRect(6, 8, 18, 16, 2); })},
      {"vel_pay_ptbIcon.png", 24, 24, badge(kAccent, [] { return ring(12, 12, 6, 2.2); })},
      // The comment board: its banner, the like icon (not liked, liked) and a
      // corner ribbon for each reward level (level 1 in the accent colour).
      {"vx_tab_ping_topPic.png", 375, 44,
       [](Picture& p) {
         p.fill(roundRect(0, 0, 375, 44, 6), kAccent);
         p.fill([](double x, double y) { return std::fmod(x + y, 28) < 6 && y > 4 && y < 40; }, kLightAccent);
       }},
      {"vx_tab_ping_good0.png", 16, 16, [heart](Picture& p) { p.fill(heart(), kGrey); }},
      {"vx_tab_ping_good1.png", 16, 16, [heart](Picture& p) { p.fill(heart(), kAccent); }},
      {"vx_tab_ping_gold1.png", 56, 56, ribbon(kAccent)},
      {"vx_tab_ping_gold2.png", 56, 56, ribbon(kRibbonGold)},
      {"vx_tab_ping_gold3.png", 56, 56, ribbon(kRibbonGold)},
      {"vx_tab_ping_gold4.png", 56, 56, ribbon(kRibbonGold)},
      {"vx_tab_ping_gold5.png", 56, 56, ribbon(kRibbonGold)},
      // The top-up page's payment choices: cards drawn stretched to the width
      // of the page's right column with cap insets (0, 6, 0, 18).
      {"vel_pay_btnNormalBg.png", 200, 40,
       [](Picture& p) {
         p.fill(roundRect(0, 0, 200, 40, 5), kLightGrey);
         p.fill(roundRect(1, 1, 199, 39, 4.5), kWhite);
       }},
      {"vel_pay_btnSelectedBg.png", 200, 40,
       [](Picture& p) {
         p.fill(roundRect(0, 0, 200, 40, 5), kAccent);
         p.fill(roundRect(1.5, 1.5, 198.5, 38.5, 4), kWhite);
         // A check mark in the corner.
         p.fill([](double x, double y) { return x > 184 && y > 24 && (200 - x) + (40 - y) < 18; }, kAccent);
         p.fill(both(stroke(189, 34, 191.5, 36.5, 1.5), stroke(191.5, 36.5, 196, 31.5, 1.5)), kWhite);
       }},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sdk_images OUTDIR\n");
    return 2;
  }
  const std::string folder = argv[1];
  for (const Entry& e : sdkPictures()) {
    for (int scale : {1, 2}) {
      Picture picture(e.w, e.h, scale);
      e.draw(picture);
      std::string name = e.name;
      if (scale == 2) name.insert(name.size() - 4, "@2x");
      if (!picture.write(folder + "/" + name)) {
        std::fprintf(stderr, "sdk_images: cannot write %s/%s\n", folder.c_str(), name.c_str());
        return 1;
      }
    }
  }
  return 0;
}
