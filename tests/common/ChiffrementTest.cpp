// The plan-file cipher keeps the length byte for byte, starts its CBC chain
// from a fixed vector and XORs the partial tail with a key stream; its output
// must stay byte-identical so existing recovery copies remain readable.
#define OPENSSL_SUPPRESS_DEPRECATED

#include <gtest/gtest.h>
#include <openssl/blowfish.h>
#include <openssl/sha.h>

#include <array>
#include <string>

#include "common/uCommun.h"

namespace ostralune {
namespace {

using Bloc = std::array<unsigned char, 8>;

// Reads the byte as unsigned so that XORs and comparisons with Bloc entries do not depend on the
// sign of char.
unsigned char Octet(const std::string& texte, size_t i) { return static_cast<unsigned char>(texte[i]); }

// E_K computed on the two 32-bit big-endian halves, apart from the byte
// interface the code under test uses.
Bloc Ek(std::string_view phrase, const Bloc& clair) {
  // The Blowfish key is the 20-byte SHA-1 of the phrase, not the phrase itself.
  unsigned char cle[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(phrase.data()), phrase.size(), cle);
  BF_KEY bf;
  BF_set_key(&bf, SHA_DIGEST_LENGTH, cle);
  BF_LONG moities[2] = {0, 0};
  // Packs bytes 0 to 3 into the first half and 4 to 7 into the second, most significant first; the
  // loop after BF_encrypt unpacks them the same way.
  for (int i = 0; i < 8; ++i) moities[i / 4] = (moities[i / 4] << 8) | clair[i];
  BF_encrypt(moities, &bf);
  Bloc sortie;
  for (int i = 0; i < 8; ++i) sortie[i] = static_cast<unsigned char>(moities[i / 4] >> (24 - 8 * (i % 4)));
  return sortie;
}

// The chain's starting vector is E_K of eight 0xFF bytes and so depends only on the phrase, which
// is why equal first blocks give equal output.
Bloc Vecteur(std::string_view phrase) { return Ek(phrase, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}); }

std::string Hex(const std::string& octets) {
  static constexpr char kChiffres[] = "0123456789ABCDEF";
  std::string hex;
  for (unsigned char c : octets) {
    hex += kChiffres[c >> 4];
    hex += kChiffres[c & 0x0F];
  }
  return hex;
}

std::string Echantillon(size_t n) {
  std::string texte;
  // i*37+11 modulo 256 with an odd multiplier makes the first 256 bytes all different, for example
  // 11, 48 and 85 for i = 0, 1 and 2.
  for (size_t i = 0; i < n; ++i) texte += static_cast<char>((i * 37 + 11) & 0xFF);
  return texte;
}

TEST(Chiffrement, RoundTripKeepsTheLength) {
  // Lengths around the 8-byte block: empty, a tail only, one block, one block plus tail, two
  // blocks, and a long text; an empty text can only come back empty, hence no inequality check for
  // it.
  for (size_t n : {0, 1, 7, 8, 9, 13, 16, 1000}) {
    const std::string clair = Echantillon(n);
    const std::string chiffre = Chiffrer(clair);
    EXPECT_EQ(chiffre.size(), n);
    if (n > 0) {
      EXPECT_NE(chiffre, clair) << n;
    }
    EXPECT_EQ(Dechiffrer(chiffre), clair) << n;
  }
}

TEST(Chiffrement, ShortTextIsKeyStreamOfTheVector) {
  const std::string clair = "plan\xE9 !";
  // With no full block, the key stream is E_K applied to the vector itself, XORed byte by byte
  // with the text.
  const Bloc flux = Ek(kCleChiffrementDefaut, Vecteur(kCleChiffrementDefaut));
  const std::string chiffre = Chiffrer(clair);
  ASSERT_EQ(chiffre.size(), 7u);
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(Octet(chiffre, i), Octet(clair, i) ^ flux[i]) << i;
}

TEST(Chiffrement, OneBlockThenTailFromThatBlock) {
  const std::string clair = "<?xml version";  // 8 + 5 bytes
  const std::string phrase = "autre phrase";
  Bloc p0;
  const Bloc iv = Vecteur(phrase);
  for (size_t i = 0; i < 8; ++i) p0[i] = Octet(clair, i) ^ iv[i];
  // c0 is E_K of the first block XOR the vector; the 5-byte tail is then XORed with E_K(c0), the
  // last output block.
  const Bloc c0 = Ek(phrase, p0);
  const Bloc flux = Ek(phrase, c0);

  const std::string chiffre = Chiffrer(clair, phrase);
  ASSERT_EQ(chiffre.size(), 13u);
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(Octet(chiffre, i), c0[i]) << i;
  for (size_t i = 8; i < 13; ++i) EXPECT_EQ(Octet(chiffre, i), Octet(clair, i) ^ flux[i - 8]) << i;
}

TEST(Chiffrement, FixedVectorGivesSharedPrefix) {
  const std::string a = Chiffrer("<?xml version=\"1.0\"?><plan/>");
  // Both texts begin with the same 8 bytes "<?xml ve", so their first blocks match, while the next
  // 6 bytes differ and so does their output.
  const std::string b = Chiffrer("<?xml ve-rsion");
  EXPECT_EQ(a.substr(0, 8), b.substr(0, 8));
  EXPECT_NE(a.substr(8, 6), b.substr(8, 6));
}

TEST(Chiffrement, PassPhraseChangesEveryByte) {
  const std::string clair = Echantillon(20);
  const std::string a = Chiffrer(clair);
  const std::string b = Chiffrer(clair, "Lumbrodevix QU");
  ASSERT_EQ(a.size(), b.size());
  EXPECT_NE(a.substr(0, 8), b.substr(0, 8));
  // From byte 16 on lies the 4-byte tail; another phrase changes it too, and decrypting with the
  // wrong phrase does not give back the text.
  EXPECT_NE(a.substr(16), b.substr(16));
  EXPECT_NE(Dechiffrer(a, "Lumbrodevix QU"), clair);
}

// Computed once by a separate Blowfish built from the hex digits of pi.
TEST(Chiffrement, KnownAnswers) {
  const struct {
    const char* clair;
    const char* phrase;
    const char* chiffreHex;
  } cas[] = {
      {"<?xml version=\"1.0\"", kCleChiffrementDefaut, "C856677C930E2411DFC5FEEA89FC3F7187CF16"},
      {"Ostral", kCleChiffrementDefaut, "F58E07081CCC"},
      {"<?xml version=\"1.0\"", "autre cle", "2E68DEA61AD46E1E424273755AFE678AE58AB7"},
  };
  for (const auto& c : cas) {
    // Each case must match its stored hex and also decrypt back; the 19-byte texts give 38 hex
    // digits, two blocks plus a 3-byte tail.
    const std::string chiffre = Chiffrer(c.clair, c.phrase);
    EXPECT_EQ(Hex(chiffre), c.chiffreHex) << c.clair;
    EXPECT_EQ(Dechiffrer(chiffre, c.phrase), c.clair);
  }
}

}  // namespace
}  // namespace ostralune
