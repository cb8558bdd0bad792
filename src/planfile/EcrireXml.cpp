// Writing the plan text: the one form in which a plan leaves the program
// (files, undo snapshots, the recovery copy, online saves).

#include <libxml/tree.h>
#include <libxml/xmlwriter.h>

#include <charconv>
#include <cstring>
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

// libxml2 ends lines with LF; plan texts use CR LF, the last line included.
std::string LignesCrLf(const char* texte, size_t taille) {
  std::string sortie;
  sortie.reserve(taille + taille / 16);
  const char* fin = texte + taille;
  for (const char* debut = texte; debut < fin;) {
    const auto* saut = static_cast<const char*>(std::memchr(debut, '\n', static_cast<size_t>(fin - debut)));
    if (!saut) {
      sortie.append(debut, fin);
      break;
    }
    sortie.append(debut, saut);
    sortie += "\r\n";
    debut = saut + 1;
  }
  if (sortie.size() < 2 || sortie.compare(sortie.size() - 2, 2, "\r\n") != 0) sortie += "\r\n";
  return sortie;
}

// The plan text written as it goes, with no document tree in between.
class Ecrivain {
 public:
  Ecrivain() : tampon_(xmlBufferCreate()), ecrivain_(tampon_ ? xmlNewTextWriterMemory(tampon_, 0) : nullptr) {
    if (!ecrivain_) {
      if (tampon_) xmlBufferFree(tampon_);
      throw std::bad_alloc();
    }
    xmlTextWriterSetIndent(ecrivain_, 1);
    xmlTextWriterSetIndentString(ecrivain_, BAD_CAST "  ");
    Verifier(xmlTextWriterStartDocument(ecrivain_, "1.0", "ISO-8859-1", nullptr));
  }
  ~Ecrivain() {
    xmlFreeTextWriter(ecrivain_);
    xmlBufferFree(tampon_);
  }
  Ecrivain(const Ecrivain&) = delete;
  Ecrivain& operator=(const Ecrivain&) = delete;

  void Ouvrir(const char* nom) { Verifier(xmlTextWriterStartElement(ecrivain_, BAD_CAST nom)); }
  void Fermer() { Verifier(xmlTextWriterEndElement(ecrivain_)); }
  void Poser(const char* nom, const std::string& valeur) {
    Verifier(xmlTextWriterWriteAttribute(ecrivain_, BAD_CAST nom, BAD_CAST TexteXml(valeur).c_str()));
  }
  // A number is plain ASCII: no text to make safe first.
  void Poser(const char* nom, int32_t valeur) {
    char chiffres[16];
    const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres - 1, valeur).ptr;
    *fin = '\0';
    Verifier(xmlTextWriterWriteAttribute(ecrivain_, BAD_CAST nom, BAD_CAST chiffres));
  }
  void Element(const char* nom, const std::string& texte) {
    Verifier(xmlTextWriterWriteElement(ecrivain_, BAD_CAST nom, BAD_CAST texte.c_str()));
  }
  std::string Texte() {
    Verifier(xmlTextWriterEndDocument(ecrivain_));
    Verifier(xmlTextWriterFlush(ecrivain_));
    return LignesCrLf(reinterpret_cast<const char*>(xmlBufferContent(tampon_)),
                      static_cast<size_t>(xmlBufferLength(tampon_)));
  }

 private:
  static void Verifier(int resultat) {
    if (resultat < 0) throw std::bad_alloc();
  }
  xmlBufferPtr tampon_;
  xmlTextWriterPtr ecrivain_;
};

void EcrireAffichage(Ecrivain& x, const TBlomaPlan& plan) {
  x.Ouvrir("affichage");
  x.Element("x0", std::to_string(plan.x0));
  x.Element("y0", std::to_string(plan.y0));
  x.Element("zx", planfile::TexteDecimal(plan.zx));
  x.Element("zy", planfile::TexteDecimal(plan.zy));
  x.Fermer();
}

void EcrireMurs(Ecrivain& x, const TBlomaPlan& plan) {
  x.Ouvrir("murs");
  x.Poser("nbre", plan.WallCount);
  for (int32_t w = 1; w <= plan.WallCount; ++w) {
    x.Ouvrir("mur");
    x.Poser("id", w);
    x.Poser("x1", plan.PointA(w).x);
    x.Poser("y1", plan.PointA(w).y);
    x.Poser("x2", plan.PointB(w).x);
    x.Poser("y2", plan.PointB(w).y);
    x.Poser("epais", plan.Wall(w).epais);
    x.Fermer();
  }
  x.Fermer();
}

void EcrireTrous(Ecrivain& x, const TBlomaPlan& plan) {
  x.Ouvrir("trous");
  x.Poser("nbre", plan.OpeningCount);
  for (int32_t n = 1; n <= plan.OpeningCount; ++n) {
    const TTrou& t = plan.Opening(n);
    x.Ouvrir("trou");
    x.Poser("id", n);
    x.Poser("imur", t.imur);
    x.Poser("large", t.large);
    x.Poser("dcoin1", t.dcoin1);
    x.Poser("sorte", t.sorte);
    x.Poser("volet", t.volet);
    x.Poser("cote", t.cote);
    x.Fermer();
  }
  x.Fermer();
}

void EcrireObjets(Ecrivain& x, const TBlomaPlan& plan) {
  x.Ouvrir("objets");
  x.Poser("nbre", plan.ObjectCount);
  for (int32_t k = 1; k <= plan.ObjectCount; ++k) {
    const TObjet& o = plan.Object(k);
    x.Ouvrir("objet");
    x.Poser("id", k);
    x.Poser("x", o.x);
    x.Poser("y", o.y);
    x.Poser("l", o.l);
    x.Poser("h", o.h);
    x.Poser("a", o.a);
    x.Poser("bordure", o.bordure);
    if (o.groupe >= 0) x.Poser("groupe", o.groupe);
    if (!o.nom.empty()) x.Poser("nom", o.nom);
    if (!o.cle.empty()) x.Poser("cle", o.cle);
    x.Fermer();
  }
  x.Fermer();
}

// A room's record; its element is left open for what follows.
void EcrirePiece(Ecrivain& x, int32_t id, const std::string& hash, const TBlomaPlan& plan) {
  x.Ouvrir("piece");
  x.Poser("id", id);
  x.Poser("hash", hash);
  x.Poser("nom", plan.RoomNames.Value(hash));
  x.Poser("sorte", plan.RoomKinds.Value(hash));
  x.Poser("couleur", plan.RoomColours.Value(hash));
}

// The detected rooms with their surfaces; without detected rooms, the named
// ones, so that names survive while rooms are not shown.
void EcrirePieces(Ecrivain& x, const TBlomaPlan& plan) {
  if (plan.RoomCount > 0) {
    x.Ouvrir("pieces");
    x.Poser("nbre", plan.RoomCount);
    x.Poser("surfacetotale", plan.TotalSurface);
    for (int32_t r = 1; r <= plan.RoomCount; ++r) {
      const TPiece& p = plan.Room(r);
      EcrirePiece(x, r, p.hash, plan);
      x.Poser("surface", p.surface);
      x.Fermer();
    }
    x.Fermer();
  } else if (!plan.RoomNames.Empty()) {
    x.Ouvrir("pieces");
    x.Poser("nbre", plan.RoomNames.Count());
    int32_t id = 0;
    for (const auto& [hash, nom] : plan.RoomNames.Entries()) {
      EcrirePiece(x, ++id, hash, plan);
      x.Fermer();
    }
    x.Fermer();
  }
}

}  // namespace

std::string TBlomaFichier::EcrireXml() const {
  planfile::PreparerLibxml();
  Ecrivain x;
  x.Ouvrir("Ostralune");
  x.Poser("version", VersionLogiciel);
  x.Poser("decimal", ".");
  EcrireAffichage(x, plan_);
  x.Ouvrir("plan");
  EcrireMurs(x, plan_);
  EcrireTrous(x, plan_);
  EcrireObjets(x, plan_);
  EcrirePieces(x, plan_);
  x.Fermer();
  x.Fermer();
  return x.Texte();
}

}  // namespace ostralune
