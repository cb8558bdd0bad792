// AES-256-GCM under a random key of this user. The stored value is Base64 of
// version (1) | nonce (12) | ciphertext | tag (16); the version byte is
// authenticated with the rest, so nothing of a stored value can be altered
// without the whole value being refused.

#include "common/MotDePasse.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "common/Dossiers.h"
#include "common/FichierOctets.h"
#include "common/uCommun.h"

namespace ostralune {

namespace {

constexpr unsigned char kVersion = 1;
constexpr size_t kTailleCle = 32;
constexpr size_t kTailleNonce = 12;
constexpr size_t kTailleTag = 16;
constexpr size_t kEnTete = 1 + kTailleNonce;

// The key's bytes do not outlive their use in memory.
class Cle {
 public:
  Cle() = default;
  Cle(const Cle&) = default;
  Cle& operator=(const Cle&) = default;
  ~Cle() { OPENSSL_cleanse(octets_.data(), octets_.size()); }
  unsigned char* data() { return octets_.data(); }
  const unsigned char* data() const { return octets_.data(); }

 private:
  std::array<unsigned char, kTailleCle> octets_{};
};

using Contexte = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Contexte NouveauContexte() { return {EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free}; }

unsigned char* Octets(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }
const unsigned char* Octets(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

std::string CheminCle() { return DossierDonnees + "cle-motdepasse"; }

[[noreturn]] void EchecCle(const std::string& chemin, const std::string& raison) {
  throw std::runtime_error("Clé du mot de passe mémorisé « " + chemin + " » inutilisable : " + raison);
}

// Strict Base64: only the exact text FluxVersBase64 writes for some bytes,
// so that any other text is recognised as a plain password.
std::optional<std::string> DepuisBase64(const std::string& texte) {
  if (texte.size() % 4 != 0) return std::nullopt;
  std::string octets(texte.size() / 4 * 3, '\0');
  const int lus = EVP_DecodeBlock(Octets(octets), Octets(texte), static_cast<int>(texte.size()));
  size_t remplissage = 0;
  while (remplissage < 2 && remplissage < texte.size() && texte[texte.size() - 1 - remplissage] == '=') ++remplissage;
  if (lus < 0 || static_cast<size_t>(lus) < remplissage) return std::nullopt;
  octets.resize(static_cast<size_t>(lus) - remplissage);
  if (FluxVersBase64(octets) != texte) return std::nullopt;
  return octets;
}

// The key in its file; nothing when there is no such file. A file that
// cannot be read or does not hold exactly one key throws.
std::optional<Cle> LireCle(const std::string& chemin) {
  struct stat etat {};
  if (::stat(chemin.c_str(), &etat) != 0 && errno == ENOENT) return std::nullopt;
  std::string octets = LireFichierOctets(chemin);
  const bool bonneTaille = octets.size() == kTailleCle;
  Cle cle;
  if (bonneTaille) std::copy(octets.begin(), octets.end(), cle.data());
  OPENSSL_cleanse(octets.data(), octets.size());
  if (!bonneTaille) EchecCle(chemin, "taille incorrecte");
  return cle;
}

// A new key, written whole and synced under a temporary name created 0600,
// then linked to its name. Linking never replaces a file, so no one ever
// sees a partly written key, and when two programs race the loser finds the
// winner's key and takes it.
Cle CreerCle(const std::string& chemin) {
  Cle cle;
  if (RAND_bytes(cle.data(), static_cast<int>(kTailleCle)) != 1) EchecCle(chemin, "tirage aléatoire impossible");
  std::string temporaire = chemin + ".XXXXXX";
  const int fd = ::mkostemp(temporaire.data(), O_CLOEXEC);
  if (fd < 0) EchecCle(chemin, std::generic_category().message(errno));
  // A umask taking the owner's own rights away would lock the user out.
  bool ecrit = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 &&
               EcrireTout(fd, std::string_view(reinterpret_cast<const char*>(cle.data()), kTailleCle)) == 0 &&
               ::fsync(fd) == 0;
  int erreur = ecrit ? 0 : errno;
  if (::close(fd) != 0 && ecrit) {
    ecrit = false;
    erreur = errno;
  }
  if (ecrit && ::link(temporaire.c_str(), chemin.c_str()) != 0) {
    ecrit = false;
    erreur = errno;
  }
  ::unlink(temporaire.c_str());
  if (ecrit) return cle;
  if (erreur == EEXIST) {
    if (std::optional<Cle> gagnante = LireCle(chemin)) return *gagnante;
    erreur = ENOENT;
  }
  EchecCle(chemin, std::generic_category().message(erreur));
}

std::optional<std::string> Dechiffrer(const Cle& cle, const std::string& scelle) {
  const unsigned char* p = Octets(scelle);
  std::string clair(scelle.size() - kEnTete - kTailleTag, '\0');
  std::array<unsigned char, kTailleTag> tag;
  std::copy_n(p + kEnTete + clair.size(), kTailleTag, tag.begin());
  const Contexte ctx = NouveauContexte();
  int n = 0;
  int fin = 0;
  const bool authentique =
      ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, cle.data(), p + 1) == 1 &&
      EVP_DecryptUpdate(ctx.get(), nullptr, &n, p, 1) == 1 &&
      EVP_DecryptUpdate(ctx.get(), Octets(clair), &n, p + kEnTete, static_cast<int>(clair.size())) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTailleTag), tag.data()) == 1 &&
      EVP_DecryptFinal_ex(ctx.get(), Octets(clair) + n, &fin) == 1;
  if (authentique) return clair;
  OPENSSL_cleanse(clair.data(), clair.size());
  return std::nullopt;
}

}  // namespace

std::string ProtegerMotDePasse(const std::string& clair) {
  if (clair.empty()) return {};
  if (DossierDonnees.empty())
    throw std::runtime_error("Chemin de sauvegarde non défini pour protéger le mot de passe.");
  const std::string chemin = CheminCle();
  std::optional<Cle> lue = LireCle(chemin);
  const Cle cle = lue ? *lue : CreerCle(chemin);

  std::string scelle(kEnTete + clair.size() + kTailleTag, '\0');
  unsigned char* p = Octets(scelle);
  p[0] = kVersion;
  const Contexte ctx = NouveauContexte();
  int n = 0;
  int fin = 0;
  const bool chiffre =
      RAND_bytes(p + 1, static_cast<int>(kTailleNonce)) == 1 && ctx &&
      EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, cle.data(), p + 1) == 1 &&
      EVP_EncryptUpdate(ctx.get(), nullptr, &n, p, 1) == 1 &&
      EVP_EncryptUpdate(ctx.get(), p + kEnTete, &n, Octets(clair), static_cast<int>(clair.size())) == 1 &&
      EVP_EncryptFinal_ex(ctx.get(), p + kEnTete + n, &fin) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTailleTag), p + kEnTete + clair.size()) ==
          1;
  if (!chiffre) throw std::runtime_error("Impossible de protéger le mot de passe.");
  return FluxVersBase64(scelle);
}

std::string DeprotegerMotDePasse(const std::string& stocke) {
  if (DossierDonnees.empty()) return stocke;
  const std::optional<std::string> scelle = DepuisBase64(stocke);
  if (!scelle || scelle->size() < kEnTete + kTailleTag || Octets(*scelle)[0] != kVersion) return stocke;
  std::optional<Cle> cle;
  try {
    cle = LireCle(CheminCle());
  } catch (const std::exception&) {
    return stocke;
  }
  if (!cle) return stocke;
  return Dechiffrer(*cle, *scelle).value_or(stocke);
}

}  // namespace ostralune
