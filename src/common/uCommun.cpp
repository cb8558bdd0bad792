#include "common/uCommun.h"

#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "common/Encodage.h"

namespace ostralune {

std::string CouleurVersTexte(TColor couleur) {
  char texte[7];
  std::snprintf(texte, sizeof texte, "%02X%02X%02X", couleur & 0xFFu, (couleur >> 8) & 0xFFu, (couleur >> 16) & 0xFFu);
  return texte;
}

TColor TexteVersCouleur(const std::string& texte) {
  if (texte.size() != 6) return kCouleurDefaut;
  uint32_t rrggbb = 0;
  const char* fin = texte.data() + texte.size();
  auto [lu, erreur] = std::from_chars(texte.data(), fin, rrggbb, 16);
  if (erreur != std::errc() || lu != fin) return kCouleurDefaut;
  return RGB(static_cast<uint8_t>(rrggbb >> 16), static_cast<uint8_t>(rrggbb >> 8), static_cast<uint8_t>(rrggbb));
}

uint32_t TexteVersCouleurGdi(const std::string& texte) {
  const TColor c = TexteVersCouleur(texte);
  const uint32_t r = c & 0xFFu, g = (c >> 8) & 0xFFu, b = (c >> 16) & 0xFFu;
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

std::string FluxVersBase64(std::string_view octets) {
  // EVP_EncodeBlock takes an int length: feed it slices whose size is a
  // multiple of 3 so that no padding appears between them.
  constexpr size_t kTranche = 3 * (size_t{1} << 24);
  std::string base64;
  base64.reserve((octets.size() + 2) / 3 * 4);
  while (!octets.empty()) {
    const size_t n = std::min(octets.size(), kTranche);
    const size_t debut = base64.size();
    base64.resize(debut + (n + 2) / 3 * 4 + 1);  // EVP_EncodeBlock writes a final NUL
    const int ecrits = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data() + debut),
                                       reinterpret_cast<const unsigned char*>(octets.data()), static_cast<int>(n));
    base64.resize(debut + static_cast<size_t>(ecrits));
    octets.remove_prefix(n);
  }
  return base64;
}

std::string RemplacerTout(std::string texte, const std::string& motif, const std::string& remplacement) {
  if (motif.empty()) return texte;
  const size_t m = motif.size();
  // Replacing the first occurrence again and again would never end when the
  // replacement brings the pattern back; such a call gets one left-to-right
  // pass instead.
  const bool unePasse = remplacement.find(motif) != std::string::npos;

  // The text is sortie + attente + texte[lu..]. sortie holds no occurrence,
  // so after a replacement the next first occurrence either starts in the
  // window made of sortie's last m - 1 bytes, attente and the next m - 1
  // bytes of texte, or lies wholly in texte[lu..]. Building the result this
  // way keeps the work linear instead of moving the tail at each step.
  std::string sortie;
  std::string attente;
  size_t lu = 0;
  bool apresRemplacement = false;
  for (;;) {
    if (apresRemplacement) {
      const size_t queue = std::min(sortie.size(), m - 1);
      const size_t pris = std::min(texte.size() - lu, m - 1);
      const std::string fenetre = sortie.substr(sortie.size() - queue) + attente + texte.substr(lu, pris);
      const size_t w = fenetre.find(motif);
      if (w != std::string::npos && w < queue + attente.size()) {
        sortie.resize(sortie.size() - queue);
        sortie.append(fenetre, 0, w);
        attente = remplacement + fenetre.substr(w + m);
        lu += pris;
        continue;
      }
    }
    sortie += attente;
    const size_t pos = texte.find(motif, lu);
    if (pos == std::string::npos) return sortie.append(texte, lu);
    sortie.append(texte, lu, pos - lu);
    attente = remplacement;
    lu = pos + m;
    apresRemplacement = !unePasse;
  }
}

std::string_view SansBlancsAutourOctets(std::string_view octets) {
  const auto blanc = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!octets.empty() && blanc(octets.front())) octets.remove_prefix(1);
  while (!octets.empty() && blanc(octets.back())) octets.remove_suffix(1);
  return octets;
}

std::string Md5Hex(std::string_view octets) {
  unsigned char empreinte[EVP_MAX_MD_SIZE];
  unsigned int longueur = 0;
  EVP_Digest(octets.data(), octets.size(), empreinte, &longueur, EVP_md5(), nullptr);
  static constexpr char kChiffres[] = "0123456789ABCDEF";
  std::string hex;
  for (unsigned int i = 0; i < longueur; ++i) {
    hex += kChiffres[empreinte[i] >> 4];
    hex += kChiffres[empreinte[i] & 0x0F];
  }
  return hex;
}

std::string CleNePlusAfficher(const std::string& texte) { return "Aide_" + Md5Hex(Utf8VersWindows1252(texte)); }

}  // namespace ostralune
