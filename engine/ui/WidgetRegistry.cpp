/*
 * Gives the object factory a name and a create function for each widget class listed here, so that
 * a widget can be made from its name alone. Classes without a fitting function of their own go
 * through one small template.
 */
#include "ui/WidgetRegistry.h"

#include "base/ObjectFactory.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/PageView.h"
#include "ui/ScrollView.h"
#include "ui/RadioButton.h"
#include "ui/Slider.h"
#include "ui/UIText.h"
#include "ui/UITextAtlas.h"
#include "ui/UITextBMFont.h"
#include "ui/UITextField.h"
#include "ui/Widget.h"

namespace gx {
namespace ui {
namespace {

// Each instantiation is a plain function returning the new widget as a Ref*, so classes whose
// create functions return their own pointer types share the one signature the records take.
template <typename T>
Ref* widgetRegistryCreate() {
  return T::create();
}

}  // namespace

void registerWidgetTypes() {
  // Constructing a record registers it; a name already known keeps its first creator.
  ObjectFactory::TInfo("Widget", &widgetRegistryCreate<Widget>);
  ObjectFactory::TInfo("Layout", &widgetRegistryCreate<Layout>);
  ObjectFactory::TInfo("ImageView", &widgetRegistryCreate<ImageView>);
  ObjectFactory::TInfo("LoadingBar", &widgetRegistryCreate<LoadingBar>);
  ObjectFactory::TInfo("ScrollView", &widgetRegistryCreate<ScrollView>);
  ObjectFactory::TInfo("ListView", &widgetRegistryCreate<ListView>);
  // This class brings a createInstance that fits the record directly, as do the four after it.
  ObjectFactory::TInfo("PageView", &PageView::createInstance);
  ObjectFactory::TInfo("Button", &Button::createInstance);
  ObjectFactory::TInfo("Slider", &Slider::createInstance);
  ObjectFactory::TInfo("CheckBox", &CheckBox::createInstance);
  ObjectFactory::TInfo("RadioButton", &RadioButton::createInstance);
  ObjectFactory::TInfo("Text", &widgetRegistryCreate<Text>);
  ObjectFactory::TInfo("TextBMFont", &widgetRegistryCreate<TextBMFont>);
  ObjectFactory::TInfo("TextAtlas", &widgetRegistryCreate<TextAtlas>);
  ObjectFactory::TInfo("TextField", &widgetRegistryCreate<TextField>);
}

}  // namespace ui
}  // namespace gx
