#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// The 64-bit Mersenne Twister, giving exactly the numbers of std::mt19937_64 for the same seed,
// so seeded games play as they always did. Its refill has no branch, which the compiler can
// turn into wide steps: a coin shower draws a number per coin and frame, and the standard one's
// refill took most of a draw.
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
    if (next_ >= kN) Refill();
    uint64_t z = x_[next_++];
    z ^= (z >> 29) & 0x5555555555555555ULL;
    z ^= (z << 17) & 0x71d67fffeda60000ULL;
    z ^= (z << 37) & 0xfff7eee000000000ULL;
    z ^= z >> 43;
    return z;
  }

 private:
  static constexpr size_t kN = 312, kM = 156;
  static constexpr uint64_t kA = 0xb5026f5aa96619e9ULL;
  static constexpr uint64_t kUpper = ~uint64_t{0} << 31, kLower = ~kUpper;

  static uint64_t Twist(uint64_t cur, uint64_t next, uint64_t far) {
    const uint64_t y = (cur & kUpper) | (next & kLower);
    return far ^ (y >> 1) ^ ((0 - (y & 1)) & kA);
  }
  void Refill() {
    for (size_t k = 0; k < kN - kM; ++k) x_[k] = Twist(x_[k], x_[k + 1], x_[k + kM]);
    for (size_t k = kN - kM; k < kN - 1; ++k) x_[k] = Twist(x_[k], x_[k + 1], x_[k - (kN - kM)]);
    x_[kN - 1] = Twist(x_[kN - 1], x_[0], x_[kM - 1]);
    next_ = 0;
  }

  std::array<uint64_t, kN> x_{};
  size_t next_ = kN;
};

}  // namespace engine
