#pragma once

namespace gx {
namespace ui {

// Registers the create function of every widget class made by name with the
// object factory. The director calls it when it starts; calling again is harmless.
void registerWidgetTypes();

}  // namespace ui
}  // namespace gx
