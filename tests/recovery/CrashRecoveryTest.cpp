// A crash loses nothing: once the real program is killed, the next start
// offers the recovery copy and reopens exactly the journal's last entry.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "Enfant.h"
#include "Processus.h"
#include "planfile/uBlomaFichier.h"
#include "support/DossierTemporaire.h"

namespace ostralune::testing {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The browser makes a start slow, the more so when the machine is busy.
constexpr auto kDemarrage = 90s;
constexpr auto kCommande = 20s;

const std::string kQuestion =
    "Ostralune à planté à la dernière utilisation. Votre plan n'est pas perdu.\nVoulez vous recharger votre plan ?";

struct TCas {
  const char* nom;
  std::vector<std::string> commandes;
  // Walls of the journal's last entry when the program is killed.
  int32_t murs;
  // Whether the plan in memory is then ahead of that entry.
  bool editionEnCours;
};

// Names the case in the test's name.
void PrintTo(const TCas& cas, std::ostream* sortie) { *sortie << cas.nom; }

std::string Lire(const fs::path& fichier) {
  std::ifstream entree(fichier, std::ios::binary);
  return {std::istreambuf_iterator<char>(entree), {}};
}

int32_t Murs(const std::string& texte) {
  TBlomaPlan plan;
  return TBlomaFichier(plan).LireXml(texte) ? plan.WallCount : -1;
}

class CrashRecovery : public ::testing::TestWithParam<TCas> {
 protected:
  void SetUp() override {
    dossiers_ = {base_ / "donnees", base_ / "execution"};
    trace_ = {base_ / "trace"};
    reprise_ = {base_ / "reprise"};
    for (const fs::path& dossier : {dossiers_.donnees, dossiers_.execution, trace_.dossier, reprise_.dossier})
      fs::create_directories(dossier);
    // The runtime folder is the user's alone, or Qt will not use it.
    fs::permissions(dossiers_.execution, fs::perms::owner_all);
  }
  // No child survives a failed test.
  void TearDown() override { processus_.clear(); }

  TProcessus& Lancer(const char* role, const TSortie& sortie) {
    const auto erreurs = sortie.dossier / "erreurs.txt";
    processus_.push_back(std::make_unique<TProcessus>(
        dossiers_, QStringList{role, QString::fromStdString(sortie.dossier.string())}, erreurs));
    return *processus_.back();
  }
  fs::path Copie() const { return dossiers_.donnees / "Ostralune" / "LastUndo.plan"; }
  fs::path Verrou() const {
    return dossiers_.execution /
           (QFileInfo(QCoreApplication::applicationFilePath()).fileName() + ".lock").toStdString();
  }
  static std::vector<std::string> Dialogues(const TSortie& sortie) {
    std::vector<std::string> textes;
    for (int rang = 1; fs::exists(sortie.Dialogue(rang)); ++rang) textes.push_back(Lire(sortie.Dialogue(rang)));
    return textes;
  }

  TSortie trace_, reprise_;

 private:
  DossierTemporaire base_{"ostralune-crash"};
  TProcessus::TDossiers dossiers_;
  std::vector<std::unique_ptr<TProcessus>> processus_;
};

TEST_P(CrashRecovery, RestartOffersTheCopyAndReopensTheLastJournalEntry) {
  const TCas& cas = GetParam();
  TProcessus& traceur = Lancer(kRoleTracer, trace_);
  ASSERT_TRUE(traceur.AttendreLigne(kPret, kDemarrage)) << traceur.Erreurs();
  for (const std::string& commande : cas.commandes) {
    traceur.Envoyer(commande);
    ASSERT_TRUE(traceur.AttendreLigne(kPret, kCommande)) << commande << "\n" << traceur.Erreurs();
  }
  const std::string derniereEntree = Lire(trace_.DerniereEntree());
  ASSERT_EQ(Murs(derniereEntree), cas.murs);
  EXPECT_EQ(Lire(trace_.PlanEnCours()) != derniereEntree, cas.editionEnCours);

  traceur.Tuer();
  ASSERT_TRUE(traceur.AttendreFin(kCommande));
  ASSERT_TRUE(traceur.Tue());
  // What the crash leaves behind: the copy, and the dead process's lock.
  ASSERT_TRUE(fs::exists(Copie()));
  EXPECT_TRUE(fs::exists(Verrou()));

  TProcessus& repreneur = Lancer(kRoleReprendre, reprise_);
  ASSERT_TRUE(repreneur.AttendreFin(kDemarrage)) << repreneur.Erreurs();
  EXPECT_EQ(repreneur.CodeDeSortie(), 0) << repreneur.Erreurs();
  EXPECT_EQ(Dialogues(reprise_), std::vector<std::string>{kQuestion});
  EXPECT_EQ(Lire(reprise_.PlanRepris()), derniereEntree);
  EXPECT_EQ(Lire(reprise_.Titre()), "Ostralune - V3.2 - Plan récupéré (non enregistré)");
  // That run ended normally.
  EXPECT_FALSE(fs::exists(Copie()));
}

INSTANTIATE_TEST_SUITE_P(Kill, CrashRecovery,
                         ::testing::Values(TCas{"AfterTheLastEdit", {kMur, kMur, kMur}, 3, false},
                                           TCas{"WhileTracingAWall", {kMur, kMur, kDemiMur}, 2, true}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
}  // namespace ostralune::testing
