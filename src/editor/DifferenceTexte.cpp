/*
 * Encodes the change from one text to another as a compressed line difference and rebuilds the new
 * text from it. With the same number of lines, Difference writes an 'L' record of changed lines by
 * number. Otherwise it writes an 'M' record that keeps a common head and tail and replaces the
 * middle. The record is prefixed with its clear size and zlib-compressed. Appliquer decompresses
 * it, checks the counts against the old text it is given and rebuilds the new text; it needs the
 * same old text Difference was given.
 */
#include "editor/DifferenceTexte.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <vector>

namespace ostralune {

namespace {

// Each line with its end of line; a text without one is one line.
std::vector<std::string_view> Lignes(std::string_view texte) {
  std::vector<std::string_view> lignes;
  size_t debut = 0;
  // Each piece keeps its '\n' and any '\r' before it, so joining the pieces gives back the text
  // byte for byte: "a\nb" gives "a\n" and "b".
  while (debut < texte.size()) {
    const size_t fin = texte.find('\n', debut);
    const size_t apres = fin == std::string_view::npos ? texte.size() : fin + 1;
    lignes.push_back(texte.substr(debut, apres - debut));
    debut = apres;
  }
  return lignes;
}

// Raw bytes of the number in host byte order; Lecteur::Nombre reads them back the same way.
void Ecrire(std::string& sortie, uint32_t n) { sortie.append(reinterpret_cast<const char*>(&n), sizeof n); }

void Ecrire(std::string& sortie, std::string_view texte) {
  Ecrire(sortie, static_cast<uint32_t>(texte.size()));
  sortie.append(texte);
}

class Lecteur {
 public:
  explicit Lecteur(std::string_view octets) : octets_(octets) {}
  uint32_t Nombre() {
    uint32_t n = 0;
    Exiger(sizeof n);
    std::copy_n(octets_.data() + position_, sizeof n, reinterpret_cast<char*>(&n));
    position_ += sizeof n;
    return n;
  }
  bool Fini() const { return position_ == octets_.size(); }
  std::string_view Texte() {
    const uint32_t taille = Nombre();
    Exiger(taille);
    const std::string_view texte = octets_.substr(position_, taille);
    position_ += taille;
    return texte;
  }

 private:
  void Exiger(size_t taille) const {
    // Written as size minus position so that a huge taille cannot overflow a sum; a short record
    // throws instead of reading past the end.
    if (octets_.size() - position_ < taille) throw std::runtime_error("Différence d'états du plan illisible");
  }
  std::string_view octets_;
  size_t position_ = 0;
};

[[noreturn]] void ErreurZlib(int code) {
  if (code == Z_MEM_ERROR) throw std::bad_alloc();
  throw std::runtime_error("Différence d'états du plan illisible (zlib " + std::to_string(code) + ")");
}

// The size in clear, then the zlib stream.
std::string Compresser(const std::string& clair) {
  // Room for the 4-byte clear size plus zlib's worst case, so compress2 cannot run out of space.
  std::string paquet(sizeof(uint32_t) + compressBound(clair.size()), '\0');
  const auto taille = static_cast<uint32_t>(clair.size());
  std::copy_n(reinterpret_cast<const char*>(&taille), sizeof taille, paquet.data());
  uLongf longueur = paquet.size() - sizeof taille;
  const int code = compress2(reinterpret_cast<Bytef*>(paquet.data() + sizeof taille), &longueur,
                             reinterpret_cast<const Bytef*>(clair.data()), clair.size(), Z_BEST_SPEED);
  if (code != Z_OK) ErreurZlib(code);
  paquet.resize(sizeof taille + longueur);
  paquet.shrink_to_fit();
  return paquet;
}

std::string Decompresser(std::string_view paquet) {
  uint32_t taille = 0;
  if (paquet.size() < sizeof taille) ErreurZlib(Z_DATA_ERROR);
  std::copy_n(paquet.data(), sizeof taille, reinterpret_cast<char*>(&taille));
  std::string clair(taille, '\0');
  uLongf longueur = taille;
  int code = uncompress(reinterpret_cast<Bytef*>(clair.data()), &longueur,
                        reinterpret_cast<const Bytef*>(paquet.data() + sizeof taille), paquet.size() - sizeof taille);
  // A stream that decompresses to fewer bytes than the stored size is refused too.
  if (code == Z_OK && longueur != taille) code = Z_DATA_ERROR;
  if (code != Z_OK) ErreurZlib(code);
  return clair;
}

constexpr char kLignesChangees = 'L';
constexpr char kMilieuRemplace = 'M';

}  // namespace

std::string Difference(std::string_view de, std::string_view vers) {
  const std::vector<std::string_view> avant = Lignes(de), apres = Lignes(vers);
  std::string clair;
  if (avant.size() == apres.size()) {
    clair += kLignesChangees;
    for (size_t i = 0; i < apres.size(); ++i) {
      if (avant[i] == apres[i]) continue;
      Ecrire(clair, static_cast<uint32_t>(i));
      Ecrire(clair, apres[i]);
    }
  } else {
    // The tail is counted only over what the head left, so the two never overlap. Old a,b,c and
    // new a,x,b,c give head 1, tail 2 and one middle line, x.
    const size_t plusCourt = std::min(avant.size(), apres.size());
    size_t debut = 0, fin = 0;
    while (debut < plusCourt && avant[debut] == apres[debut]) ++debut;
    while (fin < plusCourt - debut && avant[avant.size() - 1 - fin] == apres[apres.size() - 1 - fin]) ++fin;
    clair += kMilieuRemplace;
    Ecrire(clair, static_cast<uint32_t>(debut));
    Ecrire(clair, static_cast<uint32_t>(fin));
    Ecrire(clair, static_cast<uint32_t>(apres.size() - debut - fin));
    for (size_t i = debut; i < apres.size() - fin; ++i) Ecrire(clair, apres[i]);
  }
  return Compresser(clair);
}

std::string Appliquer(std::string_view de, std::string_view difference) {
  const std::string clair = Decompresser(difference);
  // The first byte names the kind of record; an empty record has none and is refused.
  if (clair.empty()) ErreurZlib(Z_DATA_ERROR);
  const std::vector<std::string_view> avant = Lignes(de);
  Lecteur lecteur(std::string_view(clair).substr(1));
  std::string resultat;
  resultat.reserve(de.size());
  if (clair[0] == kLignesChangees) {
    std::vector<std::string_view> lignes = avant;
    while (!lecteur.Fini()) {
      const uint32_t numero = lecteur.Nombre();
      const std::string_view ligne = lecteur.Texte();
      // Numbers are checked against the old text, so an 'L' record never adds lines.
      if (numero >= lignes.size()) ErreurZlib(Z_DATA_ERROR);
      lignes[numero] = ligne;
    }
    for (std::string_view ligne : lignes) resultat.append(ligne);
    return resultat;
  }
  if (clair[0] != kMilieuRemplace) ErreurZlib(Z_DATA_ERROR);
  const uint32_t debut = lecteur.Nombre(), fin = lecteur.Nombre(), milieu = lecteur.Nombre();
  // Head and tail together may not exceed the old line count, else the tail would start before the
  // first line.
  if (static_cast<size_t>(debut) + fin > avant.size()) ErreurZlib(Z_DATA_ERROR);
  for (uint32_t i = 0; i < debut; ++i) resultat.append(avant[i]);
  for (uint32_t i = 0; i < milieu; ++i) resultat.append(lecteur.Texte());
  for (size_t i = avant.size() - fin; i < avant.size(); ++i) resultat.append(avant[i]);
  return resultat;
}

}  // namespace ostralune
