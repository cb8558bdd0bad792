#pragma once
// The program sends and reads Windows-1252 bytes; the service keeps UTF-8.
// Every byte survives the trip there and back, the five bytes that
// Windows-1252 leaves undefined included (they become U+0081 and the like).

#include <string>
#include <string_view>

namespace ostralune {

std::string Utf8DepuisWindows1252(std::string_view octets);

// Characters Windows-1252 cannot hold, and malformed UTF-8, become '?'.
std::string Windows1252DepuisUtf8(std::string_view texte);

}  // namespace ostralune
