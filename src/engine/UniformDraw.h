#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/Math.h"

namespace engine {

// The game's kinds of draw from any 64-bit generator (one giving every value of uint64_t),
// written out so they inline: each gives bit for bit what the standard distributions the game
// first drew with give for the same numbers, and takes the same numbers from the generator.
struct UniformDraw {
  // Uniform in [0, range), range > 0: multiply and keep the high word, drawing again in the
  // rare case the low word shows a bias.
  template <class G>
  static uint64_t Below(G& g, uint64_t range) {
    unsigned __int128 p = static_cast<unsigned __int128>(g()) * range;
    uint64_t low = static_cast<uint64_t>(p);
    if (low < range) [[unlikely]] {
      const uint64_t threshold = (0 - range) % range;
      while (low < threshold) {
        p = static_cast<unsigned __int128>(g()) * range;
        low = static_cast<uint64_t>(p);
      }
    }
    return static_cast<uint64_t>(p >> 64);
  }

  // Uniform float in [0, 1): one number rounded to a float and scaled down by 2^64, the top
  // rounding kept below 1. Numbers with the top bit set are halved with their last bit kept, as
  // a conversion from unsigned does, but without a branch the draws would mispredict half the
  // time.
  template <class G>
  static float Canonical(G& g) {
    const uint64_t x = g();
    const uint64_t top = x >> 63;
    const float f = static_cast<float>(static_cast<int64_t>((x >> top) | (x & top)));
    const float r = f * std::bit_cast<float>(static_cast<uint32_t>(63 + top) << 23);  // 2^-64|-63
    return r >= 1.f ? 0x1.fffffep-1f : r;
  }

  // Uniform in [min, max], both ends included; the ends swap when max < min.
  template <class G>
  static float Range(G& g, float min, float max) {
    if (max < min) std::swap(min, max);
    // 2^24 + 1 evenly spaced steps, so both ends can come up.
    const uint64_t k = Below(g, (uint64_t{1} << 24) + 1);
    if (k == 0) return min;
    if (k == 1u << 24) return max;  // the top step is max itself, whatever the rounding
    const float u = static_cast<float>(k) / static_cast<float>(1u << 24);
    const float span = max - min;
    // A span past the largest float (a range around zero of huge values) is taken in two parts.
    const float v = std::isfinite(span) ? min + span * u : min * (1 - u) + max * u;
    return v > max ? max : (v < min ? min : v);
  }

  // Uniform in [min, max); min when max <= min.
  template <class G>
  static int Range(G& g, int min, int max) {
    if (max <= min) return min;
    const uint64_t range = static_cast<uint64_t>(int64_t{max} - int64_t{min});
    return static_cast<int>(int64_t{min} + static_cast<int64_t>(Below(g, range)));
  }

  // Uniform point inside the unit circle: points of the square drawn until one falls inside.
  template <class G>
  static Vec2 InsideUnitCircle(G& g) {
    for (;;) {
      const float x = Canonical(g) * 2.f + -1.f;
      const float y = Canonical(g) * 2.f + -1.f;
      if (x * x + y * y <= 1.f) return {x, y};
    }
  }
};

}  // namespace engine
