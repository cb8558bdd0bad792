#pragma once
// Conversions between the program's UTF-8 texts and the Windows-1252 bytes
// that digests and the service's wire format are defined on.

#include <string>

namespace ostralune {

// Characters Windows-1252 cannot hold become '?'; invalid UTF-8 bytes too.
std::string Utf8VersWindows1252(const std::string& texte);
std::string Windows1252VersUtf8(const std::string& octets);

}  // namespace ostralune
