#pragma once
// The service's own small gallery of furniture pictures, drawn from above
// as a plan shows them: the JPEG files of one folder, found by the name of
// the object that needs a picture.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostralune {

struct ImageGalerie {
  std::string fichier;  // "canape.jpg"
  std::string libelle;  // "Canapé"
};

class Galerie {
 public:
  explicit Galerie(std::filesystem::path dossier) : dossier_(std::move(dossier)) {}

  // The pictures of the folder by file name; none when it is missing.
  std::vector<ImageGalerie> Images() const;
  // The pictures whose label or kindred words hold the object's name, or
  // share a word with it (at least 3 letters, one word beginning the
  // other, so that "chaises" finds "chaise"); case and accents do not
  // count.
  std::vector<ImageGalerie> Chercher(std::string_view nom) const;
  // The bytes of a picture of the folder; nothing for any other name.
  std::optional<std::string> Contenu(std::string_view fichier) const;

  // Small letters, digits, "_" and "-", then ".jpg": a name that cannot
  // leave the folder.
  static bool NomValide(std::string_view fichier);

 private:
  std::filesystem::path dossier_;
};

}  // namespace ostralune
