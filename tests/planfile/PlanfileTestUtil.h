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
#include "support/DossierTemporaire.h"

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

}  // namespace ostralune::planfile_test
