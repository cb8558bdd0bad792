// The picture search over the service's gallery. A click on a result while
// an object is selected gives the picture to that object: the program
// knows the results by the start of their address, the picture's own
// address follows it up to the first "&".

#include "service/Pages.h"
#include "service/Validation.h"

namespace ostralune {

namespace {

// A GET form back to the search address. The name is escaped into its value, so a quote cannot end
// the attribute.
std::string FormulaireRecherche(const std::string& nom) {
  return "<form action=\"/soft2.php\" method=\"get\"><input type=\"hidden\" name=\"action\" value=\"cat_recherche\">"
         "<input type=\"search\" name=\"q\" value=\"" +
         EchapperHtml(nom) +
         "\" placeholder=\"canapé, lit, table…\"> <button type=\"submit\">Chercher</button></form>\n";
}

std::string Resultat(const ImageGalerie& image, const std::string& nom, const std::string& site) {
  const std::string lien = site + "/fr/image?url=" + site + "/galerie/" + image.fichier + "&q=" + EncoderPourcent(nom);
  return "<a class=\"image\" href=\"" + EchapperHtml(lien) + "\"><img src=\"/galerie/" + image.fichier + "\" alt=\"" +
         EchapperHtml(image.libelle) + "\">" + EchapperHtml(image.libelle) + "</a>\n";
}

}  // namespace

PageWeb Pages::RechercheImages(const std::string& nom, const std::string& site) {
  std::vector<ImageGalerie> images = galerie_.Chercher(nom);
  std::string corps = FormulaireRecherche(nom) +
                      "<p class=\"details\">Sélectionnez un objet dans l'éditeur, puis cliquez ici sur une image : "
                      "elle devient l'image de cet objet.</p>\n";
  // When nothing matches, the page falls back to the whole gallery. The note saying so appears
  // only when a name was given, so an empty search just lists everything.
  if (images.empty()) {
    images = galerie_.Images();
    if (images.empty()) {
      corps += "<p class=\"note\">La galerie d'images est vide.</p>\n";
    } else if (!nom.empty()) {
      corps += "<p class=\"note\">Aucune image ne correspond à « " + EchapperHtml(nom) +
               " » : voici toutes les images de la galerie.</p>\n";
    }
  }
  corps += "<div class=\"galerie\">\n";
  for (const ImageGalerie& image : images) corps += Resultat(image, nom, site);
  corps += "</div>\n";
  return PageHtml(200, nom.empty() ? std::string("Images de meubles") : "Images pour « " + nom + " »", corps);
}

PageWeb Pages::Image(const std::string& url, const std::string& nom) {
  // Only an address that AdresseWeb accepts is put into the page; anything else gets a 404.
  if (!AdresseWeb(url)) {
    return PageHtml(404, "Image introuvable", "<p>Cette adresse n'est pas celle d'une image.</p>\n");
  }
  // The return link rebuilds the search with the name percent-encoded, leading back to the same
  // results.
  const std::string corps =
      "<p><img class=\"apercu\" src=\"" + EchapperHtml(url) +
      "\" alt=\"Image\"></p>\n"
      "<p class=\"details\">Pour donner cette image à un objet, sélectionnez l'objet dans l'éditeur, puis cliquez "
      "sur l'image parmi les résultats de la recherche.</p>\n<div class=\"boutons\"><a class=\"bouton second\" "
      "href=\"/soft2.php?action=cat_recherche&amp;q=" +
      EncoderPourcent(nom) + "\">Revenir à la recherche</a></div>\n";
  return PageHtml(200, "Image", corps);
}

PageWeb Pages::FichierGalerie(const std::string& fichier) {
  // A file the gallery does not yield gives the ordinary 404 page; any file it yields goes out as
  // JPEG.
  auto octets = galerie_.Contenu(fichier);
  if (!octets) return Introuvable();
  return PageWeb{200, "image/jpeg", std::move(*octets), ""};
}

}  // namespace ostralune
