#pragma once
// Reading UTF-8 one code point at a time, malformed bytes included.

#include <string_view>

namespace ostralune {

// What `LirePointUtf8` gives for a malformed sequence: no character.
inline constexpr char32_t kPointInvalide = 0xFFFFFFFF;

// The code point at `pos`, moving past it; a malformed sequence (overlong,
// cut, a surrogate, beyond U+10FFFF) gives `kPointInvalide`.
char32_t LirePointUtf8(std::string_view texte, size_t& pos);

bool EstUtf8(std::string_view texte);

}  // namespace ostralune
