#pragma once

#include "engine/Component.h"

namespace game {

// Keeps the status line where it can be read: at its own place while the main screen is clear,
// at another while a bottom panel, a window or the offline panel covers that place. Both are
// the anchored y of the line's rectangle.
class DurumSatiriYeri : public engine::Component {
 public:
  float serbestY = 0;
  float ortuluY = 0;

  void LateUpdate() override;
};

}  // namespace game
