#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostralune {

// Standard Base64 with its "=" padding. Line breaks are skipped, and a
// blank reads as "+": a body that sent "+" unencoded reaches us with
// blanks. Anything else outside the alphabet gives nothing.
std::optional<std::string> DecoderBase64(std::string_view texte);

}  // namespace ostralune
