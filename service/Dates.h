#pragma once
// The service's time: microseconds since 1970 (UTC), and the text the
// program receives, keeps and sends back without reading it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace ostralune {

using Horloge = std::function<std::chrono::system_clock::time_point()>;

int64_t Microsecondes(std::chrono::system_clock::time_point instant);

// "2026-12-15 14:39:13.000042": the microseconds make every save of a plan
// carry its own text, which the next save must send back unchanged.
std::string TexteDate(int64_t microsecondes);

}  // namespace ostralune
