/*
 * Compares two plans and returns one readable line per difference, or nothing when they match. The
 * wall, opening and object counts are checked first; if any differs, the per-item loops are
 * skipped, since the items would then be compared against the wrong positions. Walls, openings and
 * objects are then compared index by index from 1. Objects' pictures are compared only as present
 * or absent. Each of the three room lists is compared as a whole set of entries.
 */
#pragma once
// What differs between two plans in the user's data: walls,
// openings, objects (their picture key and whether the picture shows) and
// the rooms' names, kinds and colours. The view is not the user's data.

#include <sstream>
#include <string>
#include <vector>

#include "plan/uBlomaPlan.h"

namespace ostralune::testing {

inline std::vector<std::string> EcartsDePlans(const TBlomaPlan& attendu, const TBlomaPlan& obtenu) {
  std::vector<std::string> ecarts;
  // Takes any pair that supports == and <<; for wall 3, 200 expected against 250 obtained gives
  // "mur 3 epais : 200 attendu, 250 obtenu".
  const auto comparer = [&](const std::string& quoi, const auto& a, const auto& b) {
    if (a == b) return;
    std::ostringstream texte;
    texte << quoi << " : " << a << " attendu, " << b << " obtenu";
    ecarts.push_back(texte.str());
  };
  comparer("murs", attendu.WallCount, obtenu.WallCount);
  comparer("ouvertures", attendu.OpeningCount, obtenu.OpeningCount);
  comparer("objets", attendu.ObjectCount, obtenu.ObjectCount);
  if (!ecarts.empty()) return ecarts;
  // Corners are numbered as the walls that share them are read: a wall is
  // where its ends are.
  for (int32_t w = 1; w <= attendu.WallCount; ++w) {
    // Corners are compared through each wall's two ends, so the check does not depend on how the
    // corners are numbered.
    const std::string n = "mur " + std::to_string(w);
    comparer(n + " A.x", attendu.PointA(w).x, obtenu.PointA(w).x);
    comparer(n + " A.y", attendu.PointA(w).y, obtenu.PointA(w).y);
    comparer(n + " B.x", attendu.PointB(w).x, obtenu.PointB(w).x);
    comparer(n + " B.y", attendu.PointB(w).y, obtenu.PointB(w).y);
    comparer(n + " epais", attendu.Wall(w).epais, obtenu.Wall(w).epais);
  }
  for (int32_t t = 1; t <= attendu.OpeningCount; ++t) {
    const TTrou &a = attendu.Opening(t), &b = obtenu.Opening(t);
    const std::string n = "ouverture " + std::to_string(t);
    comparer(n + " imur", a.imur, b.imur);
    comparer(n + " dcoin1", a.dcoin1, b.dcoin1);
    comparer(n + " large", a.large, b.large);
    comparer(n + " sorte", a.sorte, b.sorte);
    comparer(n + " volet", a.volet, b.volet);
    comparer(n + " cote", a.cote, b.cote);
  }
  for (int32_t k = 1; k <= attendu.ObjectCount; ++k) {
    const TObjet &a = attendu.Object(k), &b = obtenu.Object(k);
    const std::string n = "objet " + std::to_string(k);
    comparer(n + " x", a.x, b.x);
    comparer(n + " y", a.y, b.y);
    comparer(n + " l", a.l, b.l);
    comparer(n + " h", a.h, b.h);
    comparer(n + " a", a.a, b.a);
    comparer(n + " groupe", a.groupe, b.groupe);
    comparer(n + " bordure", a.bordure, b.bordure);
    comparer(n + " nom", a.nom, b.nom);
    comparer(n + " cle", a.cle, b.cle);
    // Only whether each side has a picture loaded is compared.
    comparer(n + " image", a.picture != nullptr, b.picture != nullptr);
  }
  const auto listes = [&](const std::string& quoi, const NameValueList& a, const NameValueList& b) {
    if (a.Entries() == b.Entries()) return;
    std::string texte = quoi + " diffèrent :";
    // The report lists every entry of the obtained list, not just the ones that differ.
    for (const auto& [nom, valeur] : b.Entries()) texte += " " + nom + "=" + valeur;
    ecarts.push_back(texte);
  };
  listes("noms des pièces", attendu.RoomNames, obtenu.RoomNames);
  listes("types des pièces", attendu.RoomKinds, obtenu.RoomKinds);
  listes("couleurs des pièces", attendu.RoomColours, obtenu.RoomColours);
  return ecarts;
}

}  // namespace ostralune::testing
