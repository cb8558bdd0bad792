#pragma once
// Plain value types shared by the plan document and its geometry helpers.

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace ostralune {

// A plan point in millimetres, y growing downwards like the screen's.
struct TPoint {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// The "no point" answer of the geometry helpers.
inline constexpr TPoint kNoPoint{-1, -1};

// Smallest and largest corner coordinates.
struct TRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

// A count with up to 1000 integers, numbered from 1: corner, wall or outline
// point numbers depending on who builds it.
class TIndexList {
 public:
  static constexpr int kCapacity = 1000;

  int Count() const { return count_; }
  bool Empty() const { return count_ == 0; }
  // Entry i, 1 <= i <= Count().
  int32_t operator[](int i) const { return items_[static_cast<size_t>(i - 1)]; }
  int32_t First() const { return items_[0]; }
  int32_t Last() const { return items_[static_cast<size_t>(count_ - 1)]; }
  std::span<const int32_t> Items() const { return {items_.data(), static_cast<size_t>(count_)}; }

  // Throws std::out_of_range on a 1001st entry; the list is then unchanged.
  void Append(int32_t v) {
    if (count_ >= kCapacity) throw std::out_of_range("TIndexList: plus de 1000 entrées");
    items_[static_cast<size_t>(count_++)] = v;
  }
  void Clear() { count_ = 0; }

  friend bool operator==(const TIndexList& a, const TIndexList& b) {
    if (a.count_ != b.count_) return false;
    for (int i = 0; i < a.count_; ++i)
      if (a.items_[static_cast<size_t>(i)] != b.items_[static_cast<size_t>(i)]) return false;
    return true;
  }

 private:
  int count_ = 0;
  std::array<int32_t, kCapacity> items_{};
};

}  // namespace ostralune
