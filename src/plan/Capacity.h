#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace ostralune {

// Adding to a full table is refused before anything is written, so every
// count stays within its table. The message completes "Le plan est plein : ".
inline void RequireRoom(int32_t count, int32_t capacity, const char* what) {
  if (count >= capacity) throw std::out_of_range(std::string("il ne peut pas contenir plus de ") + what + ".");
}

// What the user reads when an edit does not fit the plan: one of its
// tables is full (the exception RequireRoom throws), or a coordinate would
// leave the range the plan can hold.
inline std::string MessagePlanPlein(const std::out_of_range& e) {
  return std::string("Le plan est plein : ") + e.what();
}
inline constexpr const char* kMessageHorsDimensions =
    "Le plan sortirait des dimensions possibles : l'opération est annulée.";

}  // namespace ostralune
