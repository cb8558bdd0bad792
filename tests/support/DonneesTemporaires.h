#pragma once
// A fresh, empty data folder for one test, and scripted prompts recording
// what the settings and messages show the user.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "common/Dossiers.h"
#include "common/Prompts.h"
#include "support/DossierDonneesTemporaire.h"
#include "support/DossierTemporaire.h"
#include "support/ScriptedPrompts.h"

namespace ostralune::testing {

class DonneesTemporaires : public ::testing::Test {
 protected:
  void SetUp() override {
    donnees_.emplace(dossier_.Chemin().string() + "/");
    prompts().Clear();
    InstallPrompts(prompts());
  }
  void TearDown() override { donnees_.reset(); }

  // One set for the whole program, so the installed prompts never dangle.
  static ScriptedPrompts& prompts() {
    static ScriptedPrompts scripted;
    return scripted;
  }

  const std::filesystem::path& Dossier() const { return dossier_.Chemin(); }
  std::filesystem::path Fichier() const { return dossier_ / "parametres.ini"; }

  std::string Contenu() const { return Contenu(Fichier()); }
  static std::string Contenu(const std::filesystem::path& fichier) {
    std::ifstream in(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void Remplir(const std::string& octets) const { std::ofstream(Fichier(), std::ios::binary) << octets; }

  std::vector<std::string> NomsDansLeDossier() const {
    std::vector<std::string> noms;
    for (const auto& entree : std::filesystem::directory_iterator(dossier_.Chemin()))
      noms.push_back(entree.path().filename().string());
    return noms;
  }

 private:
  DossierTemporaire dossier_;
  std::optional<DossierDonneesTemporaire> donnees_;
};

}  // namespace ostralune::testing
