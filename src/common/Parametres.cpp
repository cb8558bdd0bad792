// The settings file with the semantics of Windows profile files: the first
// section of the product's name holds the keys, the first line of a key wins,
// and whatever else the file holds (other sections, comments, lines the
// program does not know) is written back untouched.

#include "common/Parametres.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "common/Aide.h"
#include "common/Dossiers.h"
#include "common/FichierOctets.h"
#include "common/Identite.h"
#include "common/uCommun.h"

namespace ostralune {

namespace {

constexpr const char* kNomFichier = "parametres.ini";

std::string_view SansBlancs(std::string_view texte) {
  const auto debut = texte.find_first_not_of(" \t");
  if (debut == std::string_view::npos) return {};
  return texte.substr(debut, texte.find_last_not_of(" \t") - debut + 1);
}

char Minuscule(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool MemeNom(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return Minuscule(x) == Minuscule(y); });
}

// The text of a profile file as lines without their endings; they are
// written back with the ending the file already uses.
class TProfil {
 public:
  explicit TProfil(std::string_view octets) {
    size_t debut = 0;
    while (debut < octets.size()) {
      size_t fin = octets.find('\n', debut);
      if (fin == std::string_view::npos) fin = octets.size();
      std::string_view ligne = octets.substr(debut, fin - debut);
      if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
      lignes_.emplace_back(ligne);
      debut = fin + 1;
    }
    if (const size_t premiere = octets.find('\n');
        premiere != std::string_view::npos && premiere > 0 && octets[premiere - 1] == '\r')
      finLigne_ = "\r\n";
  }

  std::string Valeur(const std::string& section, const std::string& cle) const {
    const auto corps = Section(section);
    if (!corps) return {};
    const size_t ligne = Cle(*corps, cle);
    if (ligne == kAbsente) return {};
    return std::string(SansBlancs(std::string_view(lignes_[ligne]).substr(lignes_[ligne].find('=') + 1)));
  }

  void Ecrire(const std::string& section, const std::string& cle, const std::string& valeur) {
    const auto corps = Section(section);
    if (!corps) {
      lignes_.push_back("[" + section + "]");
      lignes_.push_back(cle + "=" + valeur);
      return;
    }
    if (const size_t ligne = Cle(*corps, cle); ligne != kAbsente) {
      // The key keeps the spelling it already has in the file.
      const std::string_view nom = SansBlancs(std::string_view(lignes_[ligne]).substr(0, lignes_[ligne].find('=')));
      lignes_[ligne] = std::string(nom) + "=" + valeur;
      return;
    }
    // After the section's last line that is not blank, so the blank line
    // before the next section stays where it is.
    size_t apres = corps->debut;
    for (size_t i = corps->debut; i < corps->fin; ++i)
      if (!SansBlancs(lignes_[i]).empty()) apres = i + 1;
    lignes_.insert(lignes_.begin() + static_cast<std::ptrdiff_t>(apres), cle + "=" + valeur);
  }

  std::string Octets() const {
    std::string octets;
    for (const std::string& ligne : lignes_) octets += ligne + finLigne_;
    return octets;
  }

 private:
  static constexpr size_t kAbsente = static_cast<size_t>(-1);
  struct TCorps {
    size_t debut, fin;  // the lines after the header, up to the next header
  };

  static std::optional<std::string_view> NomSection(std::string_view ligne) {
    ligne = SansBlancs(ligne);
    if (ligne.empty() || ligne.front() != '[') return std::nullopt;
    return SansBlancs(ligne.substr(1, ligne.find(']') - 1));
  }

  std::optional<TCorps> Section(const std::string& nom) const {
    for (size_t i = 0; i < lignes_.size(); ++i) {
      const auto trouve = NomSection(lignes_[i]);
      if (!trouve || !MemeNom(*trouve, nom)) continue;
      size_t fin = i + 1;
      while (fin < lignes_.size() && !NomSection(lignes_[fin])) ++fin;
      return TCorps{i + 1, fin};
    }
    return std::nullopt;
  }

  size_t Cle(TCorps corps, const std::string& cle) const {
    for (size_t i = corps.debut; i < corps.fin; ++i) {
      const size_t egal = lignes_[i].find('=');
      if (egal != std::string::npos && MemeNom(SansBlancs(std::string_view(lignes_[i]).substr(0, egal)), cle)) return i;
    }
    return kAbsente;
  }

  std::vector<std::string> lignes_;
  std::string finLigne_ = "\n";
};

// A missing file reads as an empty one; nothing when the file is there but
// cannot be read, since writing it again from nothing would lose it.
std::optional<std::string> Contenu(const std::string& chemin) {
  std::error_code erreur;
  if (!std::filesystem::exists(chemin, erreur) && !erreur) return std::string();
  try {
    return LireFichierOctets(chemin);
  } catch (const TFileError&) {
    return std::nullopt;
  }
}

std::string SurUneLigne(std::string valeur) {
  std::erase_if(valeur, [](char c) { return c == '\r' || c == '\n'; });
  return valeur;
}

}  // namespace

// Without a data folder, the profile functions would fall back on
// "\parametres.ini", the root of the drive; here the root is no place for
// settings, so such a read gives empty text and such a write keeps nothing.
std::string LireParametre(const std::string& cle) {
  if (DossierDonnees.empty()) {
    AfficherErreur("Chemin de sauvegarde non défini pour charger les données.");
    return {};
  }
  const auto contenu = Contenu(DossierDonnees + kNomFichier);
  return contenu ? TProfil(*contenu).Valeur(NomLogiciel, cle) : std::string();
}

void EcrireParametre(const std::string& cle, const std::string& valeur) {
  if (DossierDonnees.empty()) {
    AfficherErreur("Chemin de sauvegarde non défini pour sauvegarder les données.");
    return;
  }
  const std::string chemin = DossierDonnees + kNomFichier;
  const auto contenu = Contenu(chemin);
  if (!contenu) return;
  TProfil profil(*contenu);
  profil.Ecrire(NomLogiciel, cle, SurUneLigne(valeur));
  try {
    RemplacerFichier(chemin, profil.Octets());
  } catch (const TFileError&) {
    // Like the profile functions, a setting that cannot be kept is not an
    // error the user can act on: it is simply not kept.
  }
}

std::string ParametreOuDefaut(const std::string& cle, const std::string& defaut) {
  // Without a data folder, reading would report that missing folder.
  const std::string valeur = DossierDonnees.empty() ? std::string() : LireParametre(cle);
  return valeur.empty() ? defaut : valeur;
}

std::string CleChiffrementParametree() { return ParametreOuDefaut("CleChiffrement", kCleChiffrementDefaut); }

}  // namespace ostralune
