#pragma once
// Passwords kept only as salted scrypt digests, and the random tokens that
// name a logged-in user.

#include <cstdint>
#include <string>

namespace ostralune {

// scrypt's cost N (a power of two). The default takes tens of milliseconds
// and 16 MiB, which makes guessing a stolen database's passwords slow.
inline constexpr uint64_t kCoutScryptDefaut = 16384;

// "scrypt$N$r$p$salt$key", salt and key in hexadecimal: the parameters
// travel with the digest, so a later change of cost keeps older accounts.
std::string HacherMotDePasse(const std::string& motDePasse, uint64_t cout = kCoutScryptDefaut);

// False also for a digest that does not read.
bool VerifierMotDePasse(const std::string& motDePasse, const std::string& empreinte);

// 128 random bits as 32 lower-case hexadecimal digits.
std::string JetonAleatoire();

}  // namespace ostralune
