// Reading the plan text. Children are taken by position whatever their tag,
// and a failure inside one wall, opening, object or room skips that element
// only: a damaged file loads as much as it can.

#include <new>
#include <stdexcept>

#include "plan/uBlomaMath.h"
#include "planfile/PlanTexte.h"
#include "planfile/XmlDom.h"
#include "planfile/uBlomaFichier.h"

namespace ostralune {

namespace {

using planfile::Attribut;
using planfile::ElementEnfant;
using planfile::ElementsEnfants;

std::optional<int32_t> Entier(const xmlNode* element, const char* nom) {
  const auto texte = Attribut(element, nom);
  int32_t valeur = 0;
  if (texte && TryParseInt(*texte, valeur)) return valeur;
  return std::nullopt;
}

// The object attributes: a default stands in for an absent or unreadable
// integer; an absent text reads as empty.
int32_t LireEntier(const xmlNode* element, const char* nom, int32_t defaut) {
  return Entier(element, nom).value_or(defaut);
}
std::string LireTexte(const xmlNode* element, const char* nom) { return Attribut(element, nom).value_or(""); }

// Runs the reading of one element. The plan's own failures (a full table, a
// 32-bit overflow) and any other error raised while adding it skip that
// element; running out of memory does not.
template <typename Lire>
bool LireElement(Lire&& lire) {
  try {
    lire();
    return true;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    return false;
  }
}

bool LireAffichage(TBlomaPlan& plan, const xmlNode* affichage) {
  if (!affichage) return false;
  auto texte = [&](const char* nom) { return planfile::TexteElement(ElementEnfant(affichage, nom)); };
  plan.x0 = ParseIntDef(texte("x0"), 0);
  plan.y0 = ParseIntDef(texte("y0"), 0);
  const auto zx = planfile::LireDecimal(texte("zx"));
  if (!zx) return false;
  plan.zx = *zx;
  const auto zy = planfile::LireDecimal(texte("zy"));
  if (!zy) return false;
  plan.zy = *zy;
  return true;
}

void LireMurs(TBlomaPlan& plan, const xmlNode* murs) {
  plan.Status("Chargement des murs");
  const TAjoutsIndexes indexes(plan);
  for (const xmlNode* mur : ElementsEnfants(murs)) {
    LireElement([&] {
      const auto y2 = Entier(mur, "y2"), x2 = Entier(mur, "x2"), y1 = Entier(mur, "y1"), x1 = Entier(mur, "x1");
      if (!y2 || !x2 || !y1 || !x1) return;
      plan.AddWall({*x1, *y1}, {*x2, *y2});
      // When the new wall cut earlier ones, the last wall is the last piece
      // of the cut, not necessarily the wall just read.
      if (const auto epais = Entier(mur, "epais")) plan.Wall(plan.WallCount).epais = *epais;
    });
  }
}

void LireTrous(TBlomaPlan& plan, const xmlNode* trous) {
  plan.Status("Chargement des ouvertures");
  for (const xmlNode* trou : ElementsEnfants(trous)) {
    LireElement([&] {
      const auto dcoin1 = Entier(trou, "dcoin1"), sorte = Entier(trou, "sorte"), volet = Entier(trou, "volet"),
                 cote = Entier(trou, "cote"), large = Entier(trou, "large"), imur = Entier(trou, "imur");
      if (!dcoin1 || !sorte || !volet || !cote || !large || !imur) return;
      plan.AddOpening(*imur, *large, *dcoin1, *sorte, *volet, *cote);
    });
  }
}

void LireObjets(TBlomaPlan& plan, const xmlNode* objets) {
  plan.Status("chargement des objets");
  const auto enfants = ElementsEnfants(objets);
  const std::string total = std::to_string(enfants.size());
  int i = 1;
  for (const xmlNode* objet : enfants) {
    plan.Status("Chargement de l'objet : " + LireTexte(objet, "nom") + " (" + std::to_string(i) + " / " + total + ")");
    const bool lu = LireElement([&] {
      const int32_t l = LireEntier(objet, "l", 600), h = LireEntier(objet, "h", 600), a = LireEntier(objet, "a", 0),
                    groupe = LireEntier(objet, "groupe", -1), bordure = LireEntier(objet, "bordure", 0);
      const std::string nom = LireTexte(objet, "nom"), cle = LireTexte(objet, "cle");
      const int32_t y = LireEntier(objet, "y", 0), x = LireEntier(objet, "x", 0);
      plan.AddObject(x, y, l, h, a, groupe, bordure, nom, cle);
    });
    if (lu) ++i;
  }
}

// Only the user's words about rooms are read: detection finds the rooms and
// their surfaces again.
void LirePieces(TBlomaPlan& plan, const xmlNode* pieces) {
  for (const xmlNode* piece : ElementsEnfants(pieces)) {
    LireElement([&] {
      const auto hash = Attribut(piece, "hash");
      if (!hash || hash->empty()) return;
      plan.RoomNames.SetValue(*hash, LireTexte(piece, "nom"));
      plan.RoomKinds.SetValue(*hash, LireTexte(piece, "sorte"));
      plan.RoomColours.SetValue(*hash, Attribut(piece, "couleur").value_or("F0F0F0"));
    });
  }
}

bool LireDocumentXml(TBlomaPlan& plan, const std::string& texte) {
  const auto doc = planfile::AnalyserXml(texte);
  if (!doc) return false;
  const xmlNode* racine = xmlDocGetRootElement(doc.get());
  if (!racine || !xmlStrEqual(racine->name, BAD_CAST "Ostralune")) return false;
  if (!LireAffichage(plan, ElementEnfant(racine, "affichage"))) return false;
  const xmlNode* contenu = ElementEnfant(racine, "plan");
  LireMurs(plan, ElementEnfant(contenu, "murs"));
  LireTrous(plan, ElementEnfant(contenu, "trous"));
  LireObjets(plan, ElementEnfant(contenu, "objets"));
  LirePieces(plan, ElementEnfant(contenu, "pieces"));
  return true;
}

}  // namespace

bool TBlomaFichier::LireXml(const std::string& texte) {
  plan_.CornerCount = 0;
  plan_.WallCount = 0;
  plan_.OpeningCount = 0;
  plan_.ClearObjects();
  plan_.Status("Chargement du plan");
  if (!planfile::CommenceParXml(texte))
    planfile::LireTexteAncien(plan_, texte);
  else if (!LireDocumentXml(plan_, texte))
    return false;
  plan_.Status("Plan chargé");
  return true;
}

}  // namespace ostralune
