#pragma once
// Helpers of the plan-file tests: fixtures, status capture, a scratch folder.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "plan/uBlomaPlan.h"

namespace ostralune::planfile_test {

inline std::string LireOctets(const std::filesystem::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  EXPECT_TRUE(f.good()) << chemin;
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void EcrireOctets(const std::filesystem::path& chemin, const std::string& octets) {
  std::ofstream f(chemin, std::ios::binary);
  f << octets;
  ASSERT_TRUE(f.good()) << chemin;
}

inline std::string Fixture(const std::string& nom) {
  return LireOctets(std::filesystem::path(OSTRALUNE_TEST_DATA) / nom);
}

// Every status text the plan reports, in order.
struct StatusLog {
  explicit StatusLog(TBlomaPlan& plan) {
    plan.OnStatusText = [this](const std::string& t) { textes.push_back(t); };
  }
  std::vector<std::string> textes;
};

// A fresh folder removed with everything in it at the end of the test.
class DossierTemporaire {
 public:
  DossierTemporaire() {
    std::string modele = (std::filesystem::temp_directory_path() / "planfile-XXXXXX").string();
    chemin_ = ::mkdtemp(modele.data());
  }
  ~DossierTemporaire() {
    std::error_code ignore;
    std::filesystem::permissions(chemin_, std::filesystem::perms::owner_all, ignore);
    std::filesystem::remove_all(chemin_, ignore);
  }
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;

  std::filesystem::path operator/(const std::string& nom) const { return chemin_ / nom; }
  const std::filesystem::path& chemin() const { return chemin_; }
  std::vector<std::string> Noms() const {
    std::vector<std::string> noms;
    for (const auto& e : std::filesystem::directory_iterator(chemin_)) noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
  }

 private:
  std::filesystem::path chemin_;
};

}  // namespace ostralune::planfile_test
