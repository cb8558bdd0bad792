// Writing the plan text: the one form in which a plan leaves the program
// (files, undo snapshots, the recovery copy, online saves).

#include <libxml/tree.h>

#include <new>

#include "common/Encodage.h"
#include "common/Identite.h"
#include "planfile/PlanTexte.h"
#include "planfile/XmlDom.h"
#include "planfile/uBlomaFichier.h"

namespace ostralune {

namespace {

bool CaractereXml(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// A text libxml2 can write and read back: invalid UTF-8 would cut its output
// short, and a character XML 1.0 forbids (most control characters) would
// make the whole plan unreadable. Each becomes '?'.
std::string TexteXml(const std::string& texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  for (size_t pos = 0; pos < texte.size();) {
    const size_t debut = pos;
    char32_t point;
    if (LireUtf8(texte, pos, point) && CaractereXml(point))
      sortie.append(texte, debut, pos - debut);
    else
      sortie += '?';
  }
  return sortie;
}

xmlNode* Enfant(xmlNode* parent, const char* nom) { return xmlNewChild(parent, nullptr, BAD_CAST nom, nullptr); }

void Poser(xmlNode* element, const char* nom, const std::string& valeur) {
  xmlNewProp(element, BAD_CAST nom, BAD_CAST TexteXml(valeur).c_str());
}
void Poser(xmlNode* element, const char* nom, int32_t valeur) { Poser(element, nom, std::to_string(valeur)); }

void EcrireAffichage(xmlNode* racine, const TBlomaPlan& plan) {
  xmlNode* affichage = Enfant(racine, "affichage");
  auto texte = [&](const char* nom, const std::string& valeur) {
    xmlNewTextChild(affichage, nullptr, BAD_CAST nom, BAD_CAST valeur.c_str());
  };
  texte("x0", std::to_string(plan.x0));
  texte("y0", std::to_string(plan.y0));
  texte("zx", planfile::TexteDecimal(plan.zx));
  texte("zy", planfile::TexteDecimal(plan.zy));
}

void EcrireMurs(xmlNode* contenu, const TBlomaPlan& plan) {
  xmlNode* murs = Enfant(contenu, "murs");
  Poser(murs, "nbre", plan.WallCount);
  for (int32_t w = 1; w <= plan.WallCount; ++w) {
    xmlNode* mur = Enfant(murs, "mur");
    Poser(mur, "id", w);
    Poser(mur, "x1", plan.PointA(w).x);
    Poser(mur, "y1", plan.PointA(w).y);
    Poser(mur, "x2", plan.PointB(w).x);
    Poser(mur, "y2", plan.PointB(w).y);
    Poser(mur, "epais", plan.Wall(w).epais);
  }
}

void EcrireTrous(xmlNode* contenu, const TBlomaPlan& plan) {
  xmlNode* trous = Enfant(contenu, "trous");
  Poser(trous, "nbre", plan.OpeningCount);
  for (int32_t n = 1; n <= plan.OpeningCount; ++n) {
    const TTrou& t = plan.Opening(n);
    xmlNode* trou = Enfant(trous, "trou");
    Poser(trou, "id", n);
    Poser(trou, "imur", t.imur);
    Poser(trou, "large", t.large);
    Poser(trou, "dcoin1", t.dcoin1);
    Poser(trou, "sorte", t.sorte);
    Poser(trou, "volet", t.volet);
    Poser(trou, "cote", t.cote);
  }
}

void EcrireObjets(xmlNode* contenu, const TBlomaPlan& plan) {
  xmlNode* objets = Enfant(contenu, "objets");
  Poser(objets, "nbre", plan.ObjectCount);
  for (int32_t k = 1; k <= plan.ObjectCount; ++k) {
    const TObjet& o = plan.Object(k);
    xmlNode* objet = Enfant(objets, "objet");
    Poser(objet, "id", k);
    Poser(objet, "x", o.x);
    Poser(objet, "y", o.y);
    Poser(objet, "l", o.l);
    Poser(objet, "h", o.h);
    Poser(objet, "a", o.a);
    Poser(objet, "bordure", o.bordure);
    if (o.groupe >= 0) Poser(objet, "groupe", o.groupe);
    if (!o.nom.empty()) Poser(objet, "nom", o.nom);
    if (!o.cle.empty()) Poser(objet, "cle", o.cle);
  }
}

xmlNode* EcrirePiece(xmlNode* pieces, int32_t id, const std::string& hash, const TBlomaPlan& plan) {
  xmlNode* piece = Enfant(pieces, "piece");
  Poser(piece, "id", id);
  Poser(piece, "hash", hash);
  Poser(piece, "nom", plan.RoomNames.Value(hash));
  Poser(piece, "sorte", plan.RoomKinds.Value(hash));
  Poser(piece, "couleur", plan.RoomColours.Value(hash));
  return piece;
}

// The detected rooms with their surfaces; without detected rooms, the named
// ones, so that names survive while rooms are not shown.
void EcrirePieces(xmlNode* contenu, const TBlomaPlan& plan) {
  if (plan.RoomCount > 0) {
    xmlNode* pieces = Enfant(contenu, "pieces");
    Poser(pieces, "nbre", plan.RoomCount);
    Poser(pieces, "surfacetotale", plan.TotalSurface);
    for (int32_t r = 1; r <= plan.RoomCount; ++r) {
      const TPiece& p = plan.Room(r);
      Poser(EcrirePiece(pieces, r, p.hash, plan), "surface", p.surface);
    }
  } else if (!plan.RoomNames.Empty()) {
    xmlNode* pieces = Enfant(contenu, "pieces");
    Poser(pieces, "nbre", plan.RoomNames.Count());
    int32_t id = 0;
    for (const auto& [hash, nom] : plan.RoomNames.Entries()) EcrirePiece(pieces, ++id, hash, plan);
  }
}

// libxml2 ends lines with LF; plan texts use CR LF, the last line included.
std::string LignesCrLf(const char* texte, size_t taille) {
  std::string sortie;
  sortie.reserve(taille + taille / 16);
  for (size_t i = 0; i < taille; ++i) {
    if (texte[i] == '\n') sortie += '\r';
    sortie += texte[i];
  }
  if (sortie.size() < 2 || sortie.compare(sortie.size() - 2, 2, "\r\n") != 0) sortie += "\r\n";
  return sortie;
}

}  // namespace

std::string TBlomaFichier::EcrireXml() const {
  planfile::PreparerLibxml();
  planfile::XmlDocument doc(xmlNewDoc(BAD_CAST "1.0"));
  if (!doc) throw std::bad_alloc();
  xmlNode* racine = xmlNewDocNode(doc.get(), nullptr, BAD_CAST "Ostralune", nullptr);
  xmlDocSetRootElement(doc.get(), racine);
  Poser(racine, "version", VersionLogiciel);
  Poser(racine, "decimal", ".");
  EcrireAffichage(racine, plan_);
  xmlNode* contenu = Enfant(racine, "plan");
  EcrireMurs(contenu, plan_);
  EcrireTrous(contenu, plan_);
  EcrireObjets(contenu, plan_);
  EcrirePieces(contenu, plan_);

  xmlChar* texte = nullptr;
  int taille = 0;
  xmlDocDumpFormatMemoryEnc(doc.get(), &texte, &taille, "ISO-8859-1", 1);
  if (!texte) throw std::bad_alloc();
  std::string resultat = LignesCrLf(reinterpret_cast<const char*>(texte), static_cast<size_t>(taille));
  xmlFree(texte);
  return resultat;
}

}  // namespace ostralune
