#pragma once
// The scales, 1:K, a plan is printed and exported at, offered from the
// largest drawing to the smallest, and the papers of a PDF.

#include <array>
#include <string>

namespace ostralune {

inline constexpr std::array<int, 7> kEchelles{20, 25, 50, 75, 100, 200, 500};

// An SVG has no page to fit: unless told, the scale of plans on paper.
inline constexpr int kEchelleSvg = 100;

// The papers a PDF is made on, the first unless told.
inline constexpr std::array<const char*, 4> kPapiers{"A4", "A3", "A5", "Letter"};

// "Échelle 1:K".
inline std::string TexteEchelle(int k) { return "Échelle 1:" + std::to_string(k); }

}  // namespace ostralune
