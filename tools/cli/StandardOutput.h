#pragma once
// Standard output, binary-safe.

#include <string>
#include <string_view>

namespace ostralune::cli {

// The bytes unchanged on standard output. Throws std::runtime_error when
// they cannot all be written.
void WriteStdout(std::string_view bytes);

}  // namespace ostralune::cli
