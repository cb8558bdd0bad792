/*
 * Turns passwords into salted scrypt digests of the form "scrypt$N$r$p$salt$key" and checks a
 * password by reading the parameters and salt back from such a string, deriving a key of the
 * stored length and comparing it. Randomness comes from OpenSSL's RAND_bytes, and a failure there
 * throws. Every derivation, whether a hash or a check, raises one process-wide atomic counter.
 * Session tokens are 16 random bytes in hex, stored by their SHA-256 digest.
 */
#include "service/Secret.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <atomic>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace ostralune {

namespace {

constexpr uint64_t kBlocScrypt = 8;
constexpr uint64_t kParallelisme = 1;
constexpr size_t kTailleSel = 16;
constexpr size_t kTailleCle = 32;
// A digest asking for more is not one of ours.
constexpr uint64_t kCoutMaximal = uint64_t{1} << 20;

// Each byte becomes two lower-case digits, high nibble first: 0xAB gives "ab".
std::string Hex(const std::vector<unsigned char>& octets) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char o : octets) {
    hex += kHex[o >> 4];
    hex += kHex[o & 15];
  }
  return hex;
}

// An odd length is refused, and so is any pair that does not parse whole in base 16: "1g" stops
// after "1" and fails the end check.
std::optional<std::vector<unsigned char>> DepuisHex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::vector<unsigned char> octets(hex.size() / 2);
  for (size_t i = 0; i < octets.size(); ++i) {
    const auto [fin, erreur] = std::from_chars(hex.data() + 2 * i, hex.data() + 2 * i + 2, octets[i], 16);
    if (erreur != std::errc() || fin != hex.data() + 2 * i + 2) return std::nullopt;
  }
  return octets;
}

std::vector<unsigned char> Aleatoire(size_t taille) {
  std::vector<unsigned char> octets(taille);
  if (RAND_bytes(octets.data(), static_cast<int>(taille)) != 1) throw std::runtime_error("hasard indisponible");
  return octets;
}

std::atomic<uint64_t> derivations{0};

// Throws when scrypt refuses the parameters (memory, cost not a power of two).
std::vector<unsigned char> Scrypt(const std::string& motDePasse, const std::vector<unsigned char>& sel, uint64_t n,
                                  uint64_t r, uint64_t p, size_t taille) {
  std::vector<unsigned char> cle(taille);
  // Counted before the call, so a derivation that throws still counts.
  ++derivations;
  // scrypt's own need; OpenSSL's default bound would refuse larger costs.
  const uint64_t memoire = 128 * r * (n + 2 + p);
  if (EVP_PBE_scrypt(motDePasse.data(), motDePasse.size(), sel.data(), sel.size(), n, r, p, memoire, cle.data(),
                     cle.size()) != 1) {
    throw std::runtime_error("scrypt a échoué");
  }
  return cle;
}

// Empty pieces are kept: "a$$b" gives "a", "", "b", and text with no '$' gives one piece.
std::vector<std::string_view> Morceaux(std::string_view texte) {
  std::vector<std::string_view> morceaux;
  size_t debut = 0;
  for (size_t fin; (fin = texte.find('$', debut)) != std::string_view::npos; debut = fin + 1) {
    morceaux.push_back(texte.substr(debut, fin - debut));
  }
  morceaux.push_back(texte.substr(debut));
  return morceaux;
}

std::optional<uint64_t> Nombre(std::string_view texte) {
  uint64_t n = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), n);
  // Rejects empty text, a sign and trailing characters, so "12x" is not 12.
  if (erreur != std::errc() || fin != texte.data() + texte.size()) return std::nullopt;
  return n;
}

}  // namespace

std::string HacherMotDePasse(const std::string& motDePasse, uint64_t cout) {
  const std::vector<unsigned char> sel = Aleatoire(kTailleSel);
  const std::vector<unsigned char> cle = Scrypt(motDePasse, sel, cout, kBlocScrypt, kParallelisme, kTailleCle);
  return "scrypt$" + std::to_string(cout) + "$" + std::to_string(kBlocScrypt) + "$" + std::to_string(kParallelisme) +
         "$" + Hex(sel) + "$" + Hex(cle);
}

bool VerifierMotDePasse(const std::string& motDePasse, const std::string& empreinte) {
  const std::vector<std::string_view> m = Morceaux(empreinte);
  if (m.size() != 6 || m[0] != "scrypt") return false;
  const auto n = Nombre(m[1]), r = Nombre(m[2]), p = Nombre(m[3]);
  const auto sel = DepuisHex(m[4]), attendue = DepuisHex(m[5]);
  // An empty key would compare zero bytes and match every password.
  if (!n || !r || !p || !sel || !attendue || attendue->empty()) return false;
  // Caps the work a stored digest can demand; r and p may not exceed what this file writes.
  if (*n > kCoutMaximal || *r > kBlocScrypt || *p > kParallelisme) return false;
  try {
    const std::vector<unsigned char> cle = Scrypt(motDePasse, *sel, *n, *r, *p, attendue->size());
    // The key was derived at the stored key's length, so both buffers are the same size and the
    // comparison takes the same time wherever they differ.
    return CRYPTO_memcmp(cle.data(), attendue->data(), cle.size()) == 0;
  } catch (const std::runtime_error&) {
    // scrypt refuses parameters such as an N that is not a power of two.
    return false;
  }
}

uint64_t CoutDeLEmpreinte(const std::string& empreinte) {
  const std::vector<std::string_view> m = Morceaux(empreinte);
  if (m.size() != 6 || m[0] != "scrypt") return 0;
  // A malformed N also gives 0, like a digest that does not read.
  return Nombre(m[1]).value_or(0);
}

uint64_t NombreDerivations() { return derivations; }

std::string JetonAleatoire() { return Hex(Aleatoire(16)); }

std::string EmpreinteJeton(const std::string& jeton) {
  std::vector<unsigned char> empreinte(SHA256_DIGEST_LENGTH);
  SHA256(reinterpret_cast<const unsigned char*>(jeton.data()), jeton.size(), empreinte.data());
  return Hex(empreinte);
}

}  // namespace ostralune
