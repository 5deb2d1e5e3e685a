#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/ImageCache.h"
#include "platform/OffscreenTarget.h"
#include "platform/Renderer.h"
#include "platform/TextCache.h"
#include "ui/DrawList.h"

// 8-bit RGBA of one pixel.
using Pixel = platform::OffscreenTarget::Pixel;

inline bool Near(Pixel p, Pixel q, int tolerance = 3) {
  return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
         std::abs(p.b - q.b) <= tolerance;
}

namespace platform {
inline std::ostream& operator<<(std::ostream& os, const OffscreenTarget::Pixel& p) {
  return os << "(" << p.r << "," << p.g << "," << p.b << "," << p.a << ")";
}
}  // namespace platform

// Pixels whose colour differs between two targets (alpha aside); -1 when their sizes differ.
inline int DifferingPixels(const platform::OffscreenTarget& a, const platform::OffscreenTarget& b) {
  if (a.width() != b.width() || a.height() != b.height()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += !Near(a.At(x, y), b.At(x, y), 0);
  return n;
}

// Whether a frame repainted in parts (`kept`, w x h pixels row by row) is the same frame drawn
// whole. A picture drawn scaled samples a texel apart where a repaint cut it, so a thin seam
// along a hard edge may differ; what was left stale (text, a coin, a panel) is a patch, and a
// pixel counts when most of its neighbours differ too.
inline ::testing::AssertionResult SameAsWholeRepaint(const std::vector<Pixel>& kept,
                                                     const std::vector<Pixel>& whole, int w, int h,
                                                     const std::string& when) {
  if (kept.size() != size_t(w) * h || whole.size() != kept.size())
    return ::testing::AssertionFailure() << when << ": frames of different sizes";
  auto differs = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    size_t i = size_t(y) * w + x;
    return !Near(kept[i], whole[i], 24);
  };
  int differing = 0, x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!differs(x, y)) continue;
      int around = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) around += (dx || dy) && differs(x + dx, y + dy);
      if (around < 5) continue;
      ++differing;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << when << ": " << differing << " stale pixels in (" << x0
                                       << ", " << y0 << ") - (" << x1 << ", " << y1 << ")";
}

// The offscreen software target with a renderer for hand-made draw lists and pixel counting.
class SoftwareTarget : public platform::OffscreenTarget {
 public:
  SoftwareTarget(int width, int height, std::string imageDir = ZENTARA_TEST_DIR "/platform")
      : OffscreenTarget(width, height, std::move(imageDir)), draw_(renderer(), images(), texts()) {}

  // Clears to the colour, draws the list and finishes the frame.
  void Render(const ui::DrawList& list, engine::Color background = {0, 0, 0, 1}) {
    draw_.Clear(background);
    draw_.Draw(list);
    Flush();
    texts().EndFrame();
  }

  // Pixels in [x0, x1) x [y0, y1) near the colour.
  int Count(int x0, int y0, int x1, int y1, Pixel colour, int tolerance = 3) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (Near(At(x, y), colour, tolerance)) ++n;
    return n;
  }

 private:
  platform::Renderer draw_;
};

// SDL_ttf and SDL_image for the whole test program; SDL video is never needed.
class SdlLibraries : public testing::Environment {
 public:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    IMG_Init(IMG_INIT_PNG);
  }
  void TearDown() override {
    IMG_Quit();
    TTF_Quit();
  }
};
