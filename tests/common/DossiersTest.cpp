// The data folder follows the XDG rules, so the program and its tools find
// the same settings and picture cache.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "common/Dossiers.h"

namespace ostralune {
namespace {

// Sets a variable, or removes it for nullptr, for one scope and restores the previous value or its
// absence on destruction; name_ keeps the pointer given, so the name must outlive the object, as
// string literals do.
class Environment {
 public:
  Environment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~Environment() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Dossiers, DataFolderFollowsXdgDataHomeOrHome) {
  const Environment home("HOME", "/home/marie");
  {
    const Environment xdg("XDG_DATA_HOME", "/srv/donnees");
    EXPECT_EQ(DossierDonneesUtilisateur(), "/srv/donnees/Ostralune/");
  }
  {
    // A relative XDG_DATA_HOME is ignored and the folder under HOME is used, as when the variable
    // is unset.
    const Environment xdg("XDG_DATA_HOME", "relatif/ignore");
    EXPECT_EQ(DossierDonneesUtilisateur(), "/home/marie/.local/share/Ostralune/");
  }
  const Environment xdg("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(DossierDonneesUtilisateur(), "/home/marie/.local/share/Ostralune/");
  // The cache folder is "cache/" inside the given data folder, with its trailing slash.
  EXPECT_EQ(DossierCacheDe(DossierDonneesUtilisateur()), "/home/marie/.local/share/Ostralune/cache/");
}

}  // namespace
}  // namespace ostralune
