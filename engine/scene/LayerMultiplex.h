#pragma once
// Holds a list of layers and shows exactly one of them at a time.
#include <string>
#include <vector>

#include "scene/Layer.h"

namespace gx {

class LayerMultiplex : public Layer {
 public:
  static LayerMultiplex* create();
  static LayerMultiplex* createWithArray(const std::vector<Layer*>& layers);

  bool init() override;
  bool initWithArray(const std::vector<Layer*>& layers);

  void addLayer(Layer* layer);
  // Shows layer n in place of the current one, which is removed (with cleanup unless
  // asked otherwise). An index outside the list or an emptied slot changes nothing.
  void switchTo(int n);
  void switchTo(int n, bool cleanup);
  // As switchTo, and the current layer is released and its slot emptied.
  void switchToAndReleaseMe(int n);

  int getEnabledLayer() const { return enabledLayer_; }
  std::string getDescription() const override;

  // Scripts make these with "new"; init has not run.
  LayerMultiplex() = default;

 protected:
  ~LayerMultiplex() override;
  bool canSwitchTo(int n, const char* what) const;

  int enabledLayer_ = 0;
  std::vector<Layer*> layers_;  // each retained; null once released
};

}  // namespace gx
