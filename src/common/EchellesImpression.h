#pragma once
// The scales, 1:K, a plan is printed and exported at, offered from the
// largest drawing to the smallest.

#include <array>
#include <string>

namespace ostralune {

inline constexpr std::array<int, 7> kEchelles{20, 25, 50, 75, 100, 200, 500};

// "Échelle 1:K".
inline std::string TexteEchelle(int k) { return "Échelle 1:" + std::to_string(k); }

}  // namespace ostralune
