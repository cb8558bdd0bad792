#pragma once
// 32-bit signed arithmetic of plan coordinates. Plans are meant to stay within
// about 46 metres, so a product or sum that leaves 32 bits is an error
// (std::overflow_error) rather than a silent wrap.

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace ostralune {

[[noreturn]] inline void ThrowOverflow() { throw std::overflow_error("Dépassement de capacité arithmétique"); }

inline int32_t Add32(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_add_overflow(a, b, &r)) ThrowOverflow();
  return r;
}

inline int32_t Sub32(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_sub_overflow(a, b, &r)) ThrowOverflow();
  return r;
}

inline int32_t Mul32(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_mul_overflow(a, b, &r)) ThrowOverflow();
  return r;
}

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// A value outside the 32-bit range, or not a number, is an overflow error.
inline int32_t Round(double v) {
  // Adding and taking away 1.5 x 2^52 leaves no fraction to a value below
  // 2^51, rounded to nearest-even as std::nearbyint does in the default
  // mode, without the library call. Larger values come out beyond 32 bits
  // all the same.
  constexpr double kSansFraction = 6755399441055744.0;
  const double r = (v + kSansFraction) - kSansFraction;
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) ThrowOverflow();
  return static_cast<int32_t>(r);
}

}  // namespace ostralune
