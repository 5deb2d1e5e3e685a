#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// The 64-bit Mersenne Twister, giving exactly the numbers of std::mt19937_64 for the same seed,
// so seeded games play as they always did. A coin shower draws a number per coin and frame, so
// a draw is only a load: the refill twists the state four words at a time and tempers the whole
// block of numbers at once, where the standard one tempers each number as it is drawn.
class MersenneTwister64 {
 public:
  using result_type = uint64_t;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return ~result_type{0}; }

  explicit MersenneTwister64(uint64_t seed) {
    x_[0] = seed;
    for (size_t i = 1; i < kN; ++i)
      x_[i] = 6364136223846793005ULL * (x_[i - 1] ^ (x_[i - 1] >> 62)) + i;
  }

  result_type operator()() {
    if (next_ >= kN) [[unlikely]]
      Refill();
    return out_[next_++];
  }

 private:
  static constexpr size_t kN = 312, kM = 156;

  // Each word takes the old word after it and a word kM on (wrapping to the new ones), so
  // neighbours can be twisted together except at the very end, where the next word is new.
  // Cold and kept out of line: a caller's loop then keeps its floats in registers, saving them
  // only around this call, once every 312 draws.
  [[gnu::cold, gnu::noinline]] void Refill();

  alignas(16) std::array<uint64_t, kN> x_{};
  alignas(16) std::array<uint64_t, kN> out_{};  // the numbers of the last refill, tempered
  size_t next_ = kN;
};

}  // namespace engine
