// The plan-file cipher. Its tail rule is not a standard mode, so it is built
// here on the raw Blowfish block operation (deprecated in OpenSSL 3, and
// Blowfish is absent from the EVP default provider anyway).
#define OPENSSL_SUPPRESS_DEPRECATED

#include <openssl/blowfish.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>

#include "common/uCommun.h"

namespace ostralune {

namespace {

using Bloc = std::array<unsigned char, BF_BLOCK>;

class Blowfish {
 public:
  explicit Blowfish(std::string_view phrase) {
    unsigned char cle[EVP_MAX_MD_SIZE];
    unsigned int longueur = 0;
    EVP_Digest(phrase.data(), phrase.size(), cle, &longueur, EVP_sha1(), nullptr);
    BF_set_key(&cle_, static_cast<int>(longueur), cle);
  }

  // BF_ecb_encrypt reads and writes each block as two big-endian halves.
  Bloc Chiffrer(const Bloc& entree) const { return Appliquer(entree, BF_ENCRYPT); }
  Bloc Dechiffrer(const Bloc& entree) const { return Appliquer(entree, BF_DECRYPT); }

 private:
  Bloc Appliquer(const Bloc& entree, int sens) const {
    Bloc sortie;
    BF_ecb_encrypt(entree.data(), sortie.data(), &cle_, sens);
    return sortie;
  }

  BF_KEY cle_;
};

Bloc operator^(Bloc a, const Bloc& b) {
  for (size_t i = 0; i < a.size(); ++i) a[i] ^= b[i];
  return a;
}

Bloc LireBloc(std::string_view texte, size_t debut) {
  Bloc bloc;
  std::copy_n(texte.begin() + static_cast<std::ptrdiff_t>(debut), bloc.size(), bloc.begin());
  return bloc;
}

// CBC from E_K(FF..FF) over the complete blocks; the last n mod 8 bytes are
// XORed with E_K of the last ciphertext block, so that nothing is padded.
std::string Transformer(std::string_view texte, std::string_view phrase, bool chiffrer) {
  const Blowfish bf(phrase);
  Bloc vecteur;
  vecteur.fill(0xFF);
  vecteur = bf.Chiffrer(vecteur);

  std::string sortie(texte.size(), '\0');
  const size_t complets = texte.size() - texte.size() % BF_BLOCK;
  for (size_t debut = 0; debut < complets; debut += BF_BLOCK) {
    const Bloc entree = LireBloc(texte, debut);
    const Bloc resultat = chiffrer ? bf.Chiffrer(entree ^ vecteur) : bf.Dechiffrer(entree) ^ vecteur;
    vecteur = chiffrer ? resultat : entree;
    std::copy(resultat.begin(), resultat.end(), sortie.begin() + static_cast<std::ptrdiff_t>(debut));
  }

  const Bloc flux = bf.Chiffrer(vecteur);
  for (size_t i = complets; i < texte.size(); ++i) {
    sortie[i] = static_cast<char>(static_cast<unsigned char>(texte[i]) ^ flux[i - complets]);
  }
  return sortie;
}

}  // namespace

std::string Chiffrer(std::string_view texte, std::string_view cle) { return Transformer(texte, cle, true); }

std::string Dechiffrer(std::string_view texte, std::string_view cle) { return Transformer(texte, cle, false); }

}  // namespace ostralune
