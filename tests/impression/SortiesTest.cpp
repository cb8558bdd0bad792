// The plan on paper as its reader finds it: a PDF of one page of the chosen
// paper with the plan at its true scale and its texts as text, and an SVG
// whose size in millimetres is the drawing's, with texts and paths.

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "impression/PdfPlan.h"
#include "impression/SvgPlan.h"
#include "planfile/uBlomaFichier.h"
#include "support/DocumentsPdf.h"
#include "support/PlanGenerator.h"

namespace ostralune::testing {
namespace {

// The flat of the guide with everything shown: room names, surfaces,
// objects and their names, dimensions.
void OpenFurnishedFlat(TBlomaPlan& plan) {
  // An ASSERT inside a void helper returns only from the helper, so the calling test goes on.
  // UpdateGeometry comes last, after the file is loaded and every layer is switched on.
  ASSERT_TRUE(TBlomaFichier(plan).ChargerFichier(OSTRALUNE_TEST_DATA "/furnished_flat.Ostralune"));
  plan.ShowRooms = plan.ShowRoomNames = plan.ShowRoomSurfaces = true;
  plan.ShowObjects = plan.ShowObjectNames = plan.ShowDimensions = true;
  plan.UpdateGeometry();
}

// The texts of the SVG's <text> elements, and how many paths it has.
struct SvgLu {
  // These are read from the root's width and height attributes, with the "mm" unit removed.
  double largeurMm = 0, hauteurMm = 0;
  std::vector<std::string> textes;
  int chemins = 0;
};

// The SVG is parsed with libxml2, and XML_PARSE_NONET stops any network fetch. A document that
// does not parse throws. Elements are then walked with an explicit stack, so texts and paths
// nested in groups are found too.
SvgLu LireSvg(const std::string& svg) {
  SvgLu lu;
  // xmlFreeDoc, as the deleter, frees the document on every exit, including the throw further
  // down.
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
      xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "plan.svg", nullptr, XML_PARSE_NONET), xmlFreeDoc);
  if (!doc) throw std::runtime_error("SVG illisible");
  const xmlNode* racine = xmlDocGetRootElement(doc.get());
  // xmlGetProp returns a copy that the caller must free. A missing attribute comes back null and
  // reads as an empty string.
  const auto attribut = [&](const char* nom) {
    xmlChar* valeur = xmlGetProp(racine, reinterpret_cast<const xmlChar*>(nom));
    std::string texte = valeur ? reinterpret_cast<const char*>(valeur) : "";
    xmlFree(valeur);
    return texte;
  };
  const std::string largeur = attribut("width"), hauteur = attribut("height");
  // If the attribute is empty, size() - 2 wraps around and substr throws std::out_of_range.
  EXPECT_EQ(largeur.substr(largeur.size() - 2), "mm");
  EXPECT_EQ(hauteur.substr(hauteur.size() - 2), "mm");
  // std::stod reads the leading number and stops at "mm", so "120.0mm" gives 120.
  lu.largeurMm = std::stod(largeur);
  lu.hauteurMm = std::stod(hauteur);
  std::vector<const xmlNode*> aVoir{racine};
  while (!aVoir.empty()) {
    const xmlNode* noeud = aVoir.back();
    aVoir.pop_back();
    for (const xmlNode* enfant = noeud->children; enfant; enfant = enfant->next) {
      if (enfant->type != XML_ELEMENT_NODE) continue;
      const std::string nom = reinterpret_cast<const char*>(enfant->name);
      if (nom == "text") {
        // xmlNodeGetContent joins all text beneath the element, so a <text> split into child spans
        // still gives one whole string.
        xmlChar* contenu = xmlNodeGetContent(enfant);
        lu.textes.emplace_back(reinterpret_cast<const char*>(contenu));
        xmlFree(contenu);
      }
      if (nom == "path" || nom == "polygon" || nom == "polyline") ++lu.chemins;
      aVoir.push_back(enfant);
    }
  }
  return lu;
}

// This is a substring match, so a word is found inside a longer label.
bool Contient(const std::vector<std::string>& textes, const std::string& mot) {
  for (const std::string& t : textes)
    if (t.find(mot) != std::string::npos) return true;
  return false;
}

TEST(PlanPdf, TheFurnishedFlatAt1To50OnA4IsOneLandscapePageWithItsTexts) {
  TBlomaPlan plan;
  OpenFurnishedFlat(plan);
  const DocumentPdf pdf(PlanPdf(plan, 50, TPapier{}, TCartouche{"Appartement Hélène, buffet fleuri", "16/12/2026"}));
  EXPECT_EQ(pdf.Pages(), 1);
  // The expected size is A4 landscape, 297 by 210 mm. The 0.5 mm tolerance absorbs the rounding
  // from converting the page size to millimetres.
  EXPECT_NEAR(pdf.TailleMm().width(), 297, 0.5);
  EXPECT_NEAR(pdf.TailleMm().height(), 210, 0.5);
  const std::string texte = pdf.Texte();
  // No ligature hides "ff" or "fl" from a search.
  for (const char* mot :
       {"Appartement Hélène, buffet fleuri", "16/12/2026", "Échelle 1:50", "Séjour", "Salle de bains", "Canapé"})
    EXPECT_NE(texte.find(mot), std::string::npos) << mot << " in:\n" << texte;
}

TEST(PlanPdf, PaperOrientationAndFittingFollowTheChoice) {
  TBlomaPlan plan;
  OpenFurnishedFlat(plan);
  // A scale of 0 asks for the largest offered scale that fits. For this flat on A3 portrait, that
  // is expected to be 1:50.
  const DocumentPdf a3(PlanPdf(plan, 0, TPapier{QPageSize(QPageSize::A3), QPageLayout::Portrait}, {}));
  EXPECT_NEAR(a3.TailleMm().width(), 297, 0.5);
  EXPECT_NEAR(a3.TailleMm().height(), 420, 0.5);
  EXPECT_NE(a3.Texte().find("Échelle 1:50"), std::string::npos) << "the largest scale that fits A3 portrait";
  try {
    PlanPdf(plan, 20, TPapier{QPageSize(QPageSize::A5), std::nullopt}, {});
    FAIL() << "a 14 m plan does not fit A5 at 1:20";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(),
                 "Le plan ne tient pas sur la page à l'échelle 1:20. La plus grande échelle qui tient est 1:100.");
  }
}

// The hatched wall's extent on the page, read back at ten pixels a
// millimetre: 10 m at 1:100 is 100 mm.
TEST(PlanPdf, ATenMetreWallAt1To100MeasuresTenCentimetresOnThePage) {
  TBlomaPlan plan;
  plan.AddWall({5000, 5000}, {15000, 5000});
  plan.ShowProblems = false;
  plan.UpdateGeometry();
  const DocumentPdf pdf(PlanPdf(plan, 100, TPapier{}, {}));
  // The page is rendered at ten pixels a millimetre, and a pixel darker than 128 counts as ink.
  const DocumentPdf::Gris page = pdf.EnGris(10);
  int plusLong = 0;
  // In each row, the span runs from the first dark pixel to the last, inclusive, and the widest
  // span is kept. For example, dark pixels at x 150 and 1149 give 1000 pixels, which is 100 mm.
  for (int y = 0; y < page.hauteur; ++y) {
    int premier = -1, dernier = -1;
    for (int x = 0; x < page.largeur; ++x)
      if (page.At(x, y) < 128) {
        if (premier < 0) premier = x;
        dernier = x;
      }
    if (premier >= 0) plusLong = std::max(plusLong, dernier - premier + 1);
  }
  EXPECT_NEAR(plusLong / 10.0, 100, 0.5);
}

TEST(PlanSvg, ItsSizeIsTheDrawingsInMillimetresWithTextsAndPaths) {
  TBlomaPlan plan;
  // The walls span 10 by 8 m. With a metre of margin all round, that is 12 by 10 m, or 120 by 100
  // mm at 1:100.
  AddRectangle(plan, {5000, 5000}, {15000, 13000});
  plan.ShowRooms = plan.ShowRoomNames = true;
  plan.UpdateGeometry();
  ASSERT_EQ(plan.RoomCount, 1);
  // The room's name is stored against its hash.
  plan.RoomNames.SetValue(plan.Room(1).hash, "Séjour");
  const SvgLu svg = LireSvg(PlanSvg(plan, 100, "Maison"));
  EXPECT_NEAR(svg.largeurMm, 120, 0.05);
  EXPECT_NEAR(svg.hauteurMm, 100, 0.05);
  EXPECT_TRUE(Contient(svg.textes, "Séjour"));
  EXPECT_TRUE(Contient(svg.textes, "Échelle 1:100"));
  EXPECT_GT(svg.chemins, 0) << "walls are paths";

  // Halving the denominator doubles the drawing, to 240 by 200 mm.
  const SvgLu demi = LireSvg(PlanSvg(plan, 50, "Maison"));
  EXPECT_NEAR(demi.largeurMm, 240, 0.05);
  EXPECT_NEAR(demi.hauteurMm, 200, 0.05);
}

}  // namespace
}  // namespace ostralune::testing
