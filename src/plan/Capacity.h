#pragma once

#include <stdexcept>
#include <string>

namespace ostralune {

// Adding to a full table is refused before anything is written, so every
// count stays within its table. The message completes "Le plan est plein : ".
inline void RequireRoom(int32_t count, int32_t capacity, const char* what) {
  if (count >= capacity) throw std::out_of_range(std::string("il ne peut pas contenir plus de ") + what + ".");
}

}  // namespace ostralune
