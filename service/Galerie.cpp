/*
 * Serves the JPEG files of one folder, whose directory is listed again on every call. Images keeps
 * only files whose names pass NomValide, labels them from a fixed table or by their bare name, and
 * sorts them by file name. Chercher reduces the query and each picture's label plus kindred words
 * through FormeComparable, then matches them with Correspond. Contenu applies the same name rule
 * before reading any file, so no path outside the folder can be asked for.
 */
#include "service/Galerie.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "service/Comparaison.h"

namespace ostralune {

namespace {

constexpr std::string_view kExtension = ".jpg";
// Words shorter than this would match too much ("de", "la").
constexpr size_t kMotMin = 3;

struct Libelle {
  std::string_view nom;
  const char* libelle;
  const char* parents;  // other words people give such an object
};

// Each nom is a file name without ".jpg"; the table is searched linearly.
constexpr Libelle kLibelles[] = {
    {"armoire", "Armoire", "penderie placard rangement"},
    {"baignoire", "Baignoire", "bain"},
    {"bureau", "Bureau", "ordinateur secrétaire"},
    {"canape", "Canapé", "sofa divan banquette"},
    {"chaise", "Chaise", "siège tabouret"},
    {"fauteuil", "Fauteuil", "siège"},
    {"lavabo", "Lavabo", "évier vasque"},
    {"lit", "Lit double", "couchage"},
    {"table", "Table", "repas"},
    {"table_ronde", "Table ronde", "guéridon"},
};

const Libelle* LibelleDe(std::string_view nom) {
  for (const Libelle& l : kLibelles) {
    if (l.nom == nom) return &l;
  }
  return nullptr;
}

std::vector<std::string> Mots(const std::string& forme) {
  std::istringstream flux(forme);
  std::vector<std::string> mots;
  for (std::string mot; flux >> mot;) {
    // Words under kMotMin letters are dropped on both sides, so "de" never matches by word.
    if (mot.size() >= kMotMin) mots.push_back(mot);
  }
  return mots;
}

bool Correspond(const std::string& recherche, const std::string& texte) {
  // A query with no letters or digits reduces to empty and matches nothing.
  if (recherche.empty()) return false;
  // The whole query inside the whole text matches first: "lit" is found in "lit double couchage".
  if (texte.find(recherche) != std::string::npos) return true;
  const std::vector<std::string> motsTexte = Mots(texte);
  for (const std::string& q : Mots(recherche)) {
    for (const std::string& m : motsTexte) {
      // A prefix in either direction matches: "chaises" begins with "chaise", and "cana" is a
      // prefix of "canape".
      if (q.starts_with(m) || m.starts_with(q)) return true;
    }
  }
  return false;
}

}  // namespace

bool Galerie::NomValide(std::string_view fichier) {
  // At least one character must come before ".jpg", so ".jpg" alone fails; ".JPG" fails too.
  if (fichier.size() <= kExtension.size() || !fichier.ends_with(kExtension)) return false;
  fichier.remove_suffix(kExtension.size());
  // No '/', '.' or upper case may appear, so the name cannot climb out of the folder or point to a
  // hidden file.
  return std::all_of(fichier.begin(), fichier.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'; });
}

std::vector<ImageGalerie> Galerie::Images() const {
  std::vector<ImageGalerie> images;
  std::error_code erreur;
  // With an error code a missing or unreadable folder yields an empty range instead of throwing.
  for (const auto& entree : std::filesystem::directory_iterator(dossier_, erreur)) {
    const std::string fichier = entree.path().filename().string();
    if (!NomValide(fichier) || !entree.is_regular_file(erreur)) continue;
    const std::string nom = fichier.substr(0, fichier.size() - kExtension.size());
    const Libelle* libelle = LibelleDe(nom);
    images.push_back({fichier, libelle ? libelle->libelle : nom});
  }
  // Directory order is unspecified; sorting makes the list stable.
  std::sort(images.begin(), images.end(),
            [](const ImageGalerie& a, const ImageGalerie& b) { return a.fichier < b.fichier; });
  return images;
}

std::vector<ImageGalerie> Galerie::Chercher(std::string_view nom) const {
  const std::string recherche = FormeComparable(nom);
  std::vector<ImageGalerie> trouvees;
  for (ImageGalerie& image : Images()) {
    const Libelle* libelle = LibelleDe(image.fichier.substr(0, image.fichier.size() - kExtension.size()));
    const std::string parents = libelle ? libelle->parents : "";
    // The label and the kindred words are joined by a blank so that each stays a separate word.
    if (Correspond(recherche, FormeComparable(image.libelle + " " + parents))) trouvees.push_back(std::move(image));
  }
  return trouvees;
}

std::optional<std::string> Galerie::Contenu(std::string_view fichier) const {
  if (!NomValide(fichier)) return std::nullopt;
  const std::filesystem::path chemin = dossier_ / fichier;
  std::error_code erreur;
  // Refuses missing files and directories that pass the name rule.
  if (!std::filesystem::is_regular_file(chemin, erreur)) return std::nullopt;
  std::ifstream flux(chemin, std::ios::binary);
  if (!flux) return std::nullopt;
  // Reads every byte through the stream buffer, keeping binary data unchanged.
  return std::string(std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>());
}

}  // namespace ostralune
