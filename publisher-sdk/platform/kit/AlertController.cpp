/*
 * Collects actions and text fields, then builds a panel from them each time the view is about to
 * appear. The panel is stacked from the top down: title, message, fields, buttons, with a running
 * y that ends as the panel's height. A button's tap comes back through tapAction by index, which
 * lets one tap through, dismisses the alert and runs the handler from the dismissal's completion.
 * Actions and fields must therefore be added before the alert appears to be part of that panel.
 */
#include "publisher-sdk/platform/kit/AlertController.h"

#include <algorithm>

#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/TextField.h"

namespace vx::kit {

AlertController::AlertController(std::string title, std::string message, AlertStyle style)
    : title_(std::move(title)), message_(std::move(message)), style_(style) {
  modalPresentationStyle = ModalPresentationStyle::kCustom;
  modalTransitionStyle = ModalTransitionStyle::kCrossDissolve;
}

void AlertController::addAction(AlertAction action) { actions_.push_back(std::move(action)); }

std::shared_ptr<TextField> AlertController::addTextField(const std::function<void(TextField&)>& configure) {
  if (style_ != AlertStyle::kAlert) {
    logLine("alert: text fields belong to the alert style only");
    return nullptr;
  }
  auto field = std::make_shared<TextField>(Rect(0, 0, 240, 30));
  // A thin frame shows where to type, as the system's alert fields have.
  field->layer().borderWidth = 1;
  field->layer().borderColor = Color{0.78, 0.78, 0.8, 1};
  field->setTextInsets(EdgeInsets{0, 6, 0, 6});
  field->setFont(Font::system(13));
  // Runs after the defaults are set, so the caller can override them. buildPanel later keeps the
  // field's width and height but chooses its position.
  if (configure) configure(*field);
  fields_.push_back(field);
  view().addSubview(field);
  return field;
}

namespace {

constexpr double kAlertWidth = 270;
constexpr double kAlertInset = 16;
constexpr double kAlertButtonHeight = 44;
constexpr double kSheetMargin = 8;
constexpr double kSheetButtonHeight = 57;

// Adds a wrapped, centred label at `y` and returns the y below it.
double alertAddText(View& panel, const std::string& text, Font font, Color color, double y) {
  // A missing title or message takes no room, not even the gap of 4 below it.
  if (text.empty()) return y;
  auto label = std::make_shared<Label>(Rect(kAlertInset, y, panel.width() - 2 * kAlertInset, 0));
  label->setText(text);
  label->setFont(font);
  label->setTextColor(color);
  label->setAlignment(TextAlignment::kCenter);
  label->setNumberOfLines(0);
  // The label starts with height 0 and is measured only now, because the wrapped height depends on
  // the text, the font and the line limit set above.
  label->setHeight(label->sizeThatFits(Size{label->width(), 0}).height);
  panel.addSubview(label);
  return y + label->height() + 4;
}

Color alertActionColor(AlertActionStyle style) {
  return style == AlertActionStyle::kDestructive ? Color{1, 59.0 / 255, 48.0 / 255, 1}
                                                 : Color{0, 122.0 / 255, 1, 1};
}

}  // namespace

void AlertController::viewWillAppear(bool animated) {
  ViewController::viewWillAppear(animated);
  buildPanel();
}

void AlertController::buildPanel() {
  View& root = view();
  root.setBackgroundColor(Color{0, 0, 0, 0.4});
  // The alert can appear more than once; without this the old panel would stay under the new one,
  // and buttons_ would hold buttons of both.
  if (panel_) panel_->removeFromSuperview();
  for (auto& b : buttons_) b->removeFromSuperview();
  buttons_.clear();

  const bool sheet = style_ == AlertStyle::kActionSheet;
  // In a root 320 wide this is 304: a sheet takes all of it, an alert stops at 270. The lower
  // bound keeps the width from going negative in a very narrow root.
  const double fits = std::max(0.0, root.width() - 2 * kSheetMargin);
  const double width = sheet ? fits : std::min(kAlertWidth, fits);
  panel_ = std::make_shared<View>(Rect(0, 0, width, 0));
  panel_->setBackgroundColor(Color::white());
  panel_->layer().cornerRadius = 13;
  panel_->setClipsToBounds(true);

  double y = title_.empty() && message_.empty() ? 0 : 20;
  y = alertAddText(*panel_, title_, sheet ? Font::bold(13) : Font::bold(17), sheet ? Color{0.56, 0.56, 0.58, 1} : Color::black(), y);
  y = alertAddText(*panel_, message_, Font::system(13), sheet ? Color{0.56, 0.56, 0.58, 1} : Color::black(), y);
  // Only text asks for space below it; an alert with neither title nor message starts its fields
  // or buttons at the panel's top edge.
  if (y > 0) y += 12;
  for (auto& field : fields_) {
    field->setFrame(Rect((width - field->width()) / 2, y, field->width(), field->height()));
    panel_->addSubview(field);
    y += field->height() + 8;
  }
  if (!fields_.empty()) y += 8;

  // Two actions of an alert share one row; otherwise each has its own.
  const bool row = !sheet && actions_.size() == 2;
  const double buttonHeight = sheet ? kSheetButtonHeight : kAlertButtonHeight;
  // The controller owns the buttons and the buttons own their targets, so a strong reference here
  // would be a cycle that keeps the alert alive.
  std::weak_ptr<ViewController> weak = weak_from_this();
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    const AlertAction& action = actions_[i];
    // With a width of 270, two alert actions get 135 each, side by side at the same y. In a sheet
    // they are stacked, 57 apart.
    Rect frame = row ? Rect(i * width / 2, y, width / 2, buttonHeight) : Rect(0, y + i * buttonHeight, width, buttonHeight);
    auto button = std::make_shared<Button>(frame);
    button->setTitle(action.title);
    button->setTitleColor(alertActionColor(action.style));
    button->addTarget(ControlEvent::kTouchUpInside, [weak, i](Control&) {
      if (auto self = std::static_pointer_cast<AlertController>(weak.lock())) self->tapAction(i);
    });
    panel_->addSubview(button);
    buttons_.push_back(button);
  }
  // A shared row counts once: two alert actions add 44, three add 132.
  y += actions_.empty() ? 0 : (row ? buttonHeight : buttonHeight * static_cast<double>(actions_.size()));
  panel_->setHeight(y);
  if (sheet)
    panel_->setOrigin(Point{kSheetMargin, root.height() - kSheetMargin - y});
  else
    panel_->setOrigin(Point{(root.width() - width) / 2, (root.height() - y) / 2});
  // It stays where it is put relative to the screen when the window's size changes.
  panel_->setAutoresizingMask(sheet ? kFlexibleTopMargin | kFlexibleRightMargin : kFlexibleMargins);
  root.addSubview(panel_);
}

bool AlertController::tapAction(std::size_t index) {
  // The alert may go with the last reference its presenter held: keep it for the handler.
  auto self = std::static_pointer_cast<AlertController>(weak_from_this().lock());
  // Without an owning shared pointer there is nothing to keep the alert alive through the
  // dismissal, so the tap is refused. tapped_ is set before the dismissal starts, so a second tap
  // during the transition cannot run another handler.
  if (!self || tapped_ || index >= actions_.size()) return false;
  tapped_ = true;
  view().endEditing(true);
  // The captured self keeps actions_ alive, so the reference passed to the handler stays valid
  // while it runs.
  dismiss(true, [self, index] {
    const AlertAction& action = self->actions_[index];
    if (action.handler) action.handler(action);
  });
  return true;
}

// Where titles repeat, the earliest added action wins; the checks of the index version still
// apply.
bool AlertController::tapAction(const std::string& title) {
  for (std::size_t i = 0; i < actions_.size(); ++i)
    if (actions_[i].title == title) return tapAction(i);
  return false;
}

}  // namespace vx::kit
