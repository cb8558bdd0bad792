/*
 * Writes the bytes with one fwrite and flushes at once, so a short write or a failed flush throws
 * with errno's text.
 */
#include "StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace ostralune::cli {

void WriteStdout(std::string_view bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0)
    throw std::runtime_error(std::string("écriture sur la sortie standard impossible : ") + std::strerror(errno));
}

}  // namespace ostralune::cli
