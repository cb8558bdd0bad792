// Every seed and every input that once showed a fault goes again through its
// fuzz target: the readers survive it and their properties hold.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Cibles.h"

namespace ostralune::fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Fichiers(const fs::path& dossier) {
  std::vector<fs::path> fichiers;
  if (!fs::is_directory(dossier)) return fichiers;
  for (const auto& entree : fs::directory_iterator(dossier))
    if (entree.is_regular_file()) fichiers.push_back(entree.path());
  return fichiers;
}

std::string Octets(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class Rejeu : public testing::TestWithParam<Cible> {};

}  // namespace

// Names the target in the test's description.
void PrintTo(const Cible& cible, std::ostream* sortie) { *sortie << cible.nom; }

namespace {

TEST_P(Rejeu, SemencesEtTrouvaillesPassent) {
  const Cible cible = GetParam();
  const fs::path racine(OSTRALUNE_FUZZ_DIR);
  const auto semences = Fichiers(racine / "corpus" / cible.nom);
  // A target without seeds would replay nothing and say nothing.
  EXPECT_FALSE(semences.empty()) << cible.nom;
  auto fichiers = semences;
  for (const auto& f : Fichiers(racine / "regressions" / cible.nom)) fichiers.push_back(f);
  for (const auto& chemin : fichiers) {
    SCOPED_TRACE(chemin.string());
    const std::string octets = Octets(chemin);
    EXPECT_EQ(cible.fonction(reinterpret_cast<const uint8_t*>(octets.data()), octets.size()), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cibles, Rejeu, testing::ValuesIn(Cibles().begin(), Cibles().end()),
                         [](const testing::TestParamInfo<Cible>& cas) { return std::string(cas.param.nom); });

}  // namespace
}  // namespace ostralune::fuzz
