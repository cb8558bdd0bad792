#pragma once
// Passwords kept only as salted scrypt digests, and the random tokens that
// name a logged-in user.

#include <cstdint>
#include <string>

namespace ostralune {

// scrypt's cost N (a power of two). The default takes 32 MiB and some 70
// ms of a core here, which makes guessing a stolen database's passwords
// slow while a login stays quick. Digests made at a lower cost are made
// again at the next login.
inline constexpr uint64_t kCoutScryptDefaut = 32768;

// "scrypt$N$r$p$salt$key", salt and key in hexadecimal: the parameters
// travel with the digest, so a later change of cost keeps older accounts.
std::string HacherMotDePasse(const std::string& motDePasse, uint64_t cout = kCoutScryptDefaut);

// False also for a digest that does not read.
bool VerifierMotDePasse(const std::string& motDePasse, const std::string& empreinte);

// The scrypt cost N of a digest; 0 for one that does not read.
uint64_t CoutDeLEmpreinte(const std::string& empreinte);

// How many scrypt derivations this process has made: each hash and each
// check makes one.
uint64_t NombreDerivations();

// The SHA-256 digest of a token, in hexadecimal: tokens are random and
// long, so a plain digest keeps them as safe as a slow one would, and can
// be looked up.
std::string EmpreinteJeton(const std::string& jeton);

// 128 random bits as 32 lower-case hexadecimal digits.
std::string JetonAleatoire();

}  // namespace ostralune
