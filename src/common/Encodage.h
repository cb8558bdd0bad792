#pragma once
// Conversions between the program's UTF-8 texts and the Windows-1252 bytes
// that digests and the service's wire format are defined on.

#include <string>
#include <string_view>

namespace ostralune {

// Decodes the UTF-8 sequence at `pos` into `point` and moves past it. A
// malformed sequence (stray or missing continuation byte, overlong form,
// surrogate, beyond U+10FFFF) gives false and is skipped as one unit: its
// lead byte with the continuation bytes that were still acceptable.
bool LireUtf8(std::string_view texte, size_t& pos, char32_t& point);

// Whether the text is well-formed UTF-8 throughout.
bool EstUtf8(std::string_view texte);

// Characters Windows-1252 cannot hold become '?'; invalid UTF-8 bytes too.
// Every byte survives Windows1252VersUtf8 and back, the five the code page
// leaves undefined included.
std::string Utf8VersWindows1252(std::string_view texte);
std::string Windows1252VersUtf8(std::string_view octets);

}  // namespace ostralune
