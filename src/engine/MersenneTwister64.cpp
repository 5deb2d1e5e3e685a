#include "engine/MersenneTwister64.h"

#include <cstring>

namespace engine {

namespace {

// The helpers below give wide vectors (and take them by reference, which the compiler would
// otherwise note); all of them are inlined into the refill, so no call between differently
// built code ever passes one.
#pragma GCC diagnostic ignored "-Wpsabi"

constexpr uint64_t kA = 0xb5026f5aa96619e9ULL;
constexpr uint64_t kUpper = ~uint64_t{0} << 31, kLower = ~kUpper;

// Four or two words side by side; every step below is the same on one word or on several.
typedef uint64_t Quad __attribute__((vector_size(32)));
typedef uint64_t Pair __attribute__((vector_size(16)));

template <class V>
[[gnu::always_inline]] inline V Load(const uint64_t* p) {
  V v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
template <class V>
[[gnu::always_inline]] inline void Store(uint64_t* p, const V& v) {
  std::memcpy(p, &v, sizeof v);
}

template <class T>
[[gnu::always_inline]] inline T Twist(const T& cur, const T& next, const T& far) {
  const T y = (cur & kUpper) | (next & kLower);
  return far ^ (y >> 1) ^ ((0 - (y & 1)) & kA);
}
template <class T>
[[gnu::always_inline]] inline T Temper(const T& w) {
  T z = w;
  z ^= (z >> 29) & 0x5555555555555555ULL;
  z ^= (z << 17) & 0x71d67fffeda60000ULL;
  z ^= (z << 37) & 0xfff7eee000000000ULL;
  z ^= z >> 43;
  return z;
}

}  // namespace

// Built twice where the processor may have wide vectors, and the one it can run is picked once
// when the game loads.
#if defined(__x86_64__) && defined(__gnu_linux__)
[[gnu::target_clones("avx2", "default")]]
#endif
void MersenneTwister64::Refill() {
  static_assert(kN % 4 == 0 && (kN - kM) % 4 == 0 && (kN - 2 - kM) % 4 == 2,
                "four words at a time, then a pair and the last two words");
  uint64_t* x = x_.data();
  size_t k = 0;
  // Words kM on are still old here; further on they are the new ones, well behind.
  for (; k < kN - kM; k += 4)
    Store(&x[k], Twist(Load<Quad>(&x[k]), Load<Quad>(&x[k + 1]), Load<Quad>(&x[k + kM])));
  for (; k < kN - 4; k += 4)
    Store(&x[k], Twist(Load<Quad>(&x[k]), Load<Quad>(&x[k + 1]), Load<Quad>(&x[k - (kN - kM)])));
  Store(&x[k], Twist(Load<Pair>(&x[k]), Load<Pair>(&x[k + 1]), Load<Pair>(&x[k - (kN - kM)])));
  x[kN - 2] = Twist(x[kN - 2], x[kN - 1], x[kM - 2]);
  x[kN - 1] = Twist(x[kN - 1], x[0], x[kM - 1]);
  for (k = 0; k < kN; k += 4) Store(&out_[k], Temper(Load<Quad>(&x[k])));
  next_ = 0;
}

}  // namespace engine
