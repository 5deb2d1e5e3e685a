#pragma once

#include <string>

#include "ui/Graphic.h"

namespace ui {

// A texture drawn through a texture rectangle: moving uvRect scrolls it (the texture repeats
// outside [0, 1]).
class RawImage final : public Graphic {
 public:
  std::string texture;
  // Normalized, origin at the texture's lower-left corner.
  engine::Rect uvRect{0, 0, 1, 1};
};

}  // namespace ui
