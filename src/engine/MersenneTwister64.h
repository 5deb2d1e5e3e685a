#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

// The 64-bit Mersenne Twister, giving exactly the numbers of std::mt19937_64 for the same seed,
// so seeded games play as they always did. A coin shower draws a number per coin and frame, so
// a draw is only a load: the refill twists the state two words at a time and tempers the whole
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
  static constexpr uint64_t kA = 0xb5026f5aa96619e9ULL;
  static constexpr uint64_t kUpper = ~uint64_t{0} << 31, kLower = ~kUpper;

  // Two words side by side; every step below is the same on one word or on two.
  typedef uint64_t Pair __attribute__((vector_size(16)));
  static Pair Load(const uint64_t* p) {
    Pair v;
    std::memcpy(&v, p, sizeof v);
    return v;
  }
  static void Store(uint64_t* p, Pair v) { std::memcpy(p, &v, sizeof v); }

  template <class T>
  static T Twist(T cur, T next, T far) {
    const T y = (cur & kUpper) | (next & kLower);
    return far ^ (y >> 1) ^ ((0 - (y & 1)) & kA);
  }
  template <class T>
  static T Temper(T z) {
    z ^= (z >> 29) & 0x5555555555555555ULL;
    z ^= (z << 17) & 0x71d67fffeda60000ULL;
    z ^= (z << 37) & 0xfff7eee000000000ULL;
    z ^= z >> 43;
    return z;
  }

  // Each word takes the old word after it and a word kM on (wrapping to the new ones), so two
  // neighbours can be twisted at once except at the very end, where the next word is new.
  // Cold and kept out of line: a caller's loop then keeps its floats in registers, saving them
  // only around this call, once every 312 draws.
  [[gnu::cold, gnu::noinline]] void Refill() {
    size_t k = 0;
    for (; k < kN - kM; k += 2)
      Store(&x_[k], Twist(Load(&x_[k]), Load(&x_[k + 1]), Load(&x_[k + kM])));
    for (; k < kN - 2; k += 2)
      Store(&x_[k], Twist(Load(&x_[k]), Load(&x_[k + 1]), Load(&x_[k - (kN - kM)])));
    x_[kN - 2] = Twist(x_[kN - 2], x_[kN - 1], x_[kM - 2]);
    x_[kN - 1] = Twist(x_[kN - 1], x_[0], x_[kM - 1]);
    for (k = 0; k < kN; k += 2) Store(&out_[k], Temper(Load(&x_[k])));
    next_ = 0;
  }

  static_assert(kN % 2 == 0 && kM % 2 == 0, "the refill steps two words at a time");
  alignas(16) std::array<uint64_t, kN> x_{};
  alignas(16) std::array<uint64_t, kN> out_{};  // the numbers of the last refill, tempered
  size_t next_ = kN;
};

}  // namespace engine
