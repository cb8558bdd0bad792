// The remembered password never sits in clear in the settings, its key is the
// user's alone (0600), and any value that is not ours intact, an older file's
// clear password above all, comes back exactly as stored.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "common/Dossiers.h"
#include "common/MotDePasse.h"
#include "common/uCommun.h"
#include "support/DonneesTemporaires.h"

namespace ostralune::testing {
namespace {

// Each test runs against its own data folder from DonneesTemporaires, and the key file is looked
// for under Dossier(); the key test below checks that the file is absent before the first
// protection.
class MotDePasse : public DonneesTemporaires {
 protected:
  std::filesystem::path CheminCle() const { return Dossier() / "cle-motdepasse"; }
  std::string Cle() const { return Contenu(CheminCle()); }
  // The stream is opened in binary so the planted bytes reach the key file unchanged, and it
  // replaces any key already there; tests use it to plant keys of a chosen size or content.
  void EcrireCle(const std::string& octets) const { std::ofstream(CheminCle(), std::ios::binary) << octets; }

  // A second, empty data folder inside the first one.
  void PasserAUnAutreDossier() const {
    const std::filesystem::path autre = Dossier() / "autre";
    std::filesystem::create_directory(autre);
    // Reassigning the global DossierDonnees moves every later protect and unprotect call to the
    // new folder. Dossier() still names the first folder, so Dossier() / "autre" keeps locating
    // the second one.
    DossierDonnees = autre.string() + "/";
  }
};

// Only the Base64 alphabet and '=' pass: no blank and no line break, so a stored value fits on one
// settings line. An empty text passes too, which matters because protecting "" gives "".
bool EstBase64SurUneLigne(const std::string& texte) {
  return std::all_of(texte.begin(), texte.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '/' || c == '='; });
}

TEST_F(MotDePasse, RoundTripsAndNeverShowsThePassword) {
  // The cases cover empty text, one byte, multi-byte UTF-8 with the euro sign, and a 2001-byte
  // text.
  const std::string cas[] = {"", "m", "motdepasse", "mötdépàsse € ñ", std::string(2000, 'x') + "é"};
  for (const std::string& clair : cas) {
    const std::string stocke = ProtegerMotDePasse(clair);
    EXPECT_EQ(DeprotegerMotDePasse(stocke), clair);
    EXPECT_TRUE(EstBase64SurUneLigne(stocke)) << stocke;
    if (clair.size() >= 8) {  // a shorter one may turn up in Base64 by chance
      EXPECT_EQ(stocke.find(clair), std::string::npos);
    }
  }
  EXPECT_EQ(ProtegerMotDePasse(""), "") << "nothing to remember";
  // Protecting and unprotecting must never open a dialog.
  EXPECT_TRUE(prompts().calls.empty());
}

// Protecting the same password twice gives two different values, and each one deciphers on its
// own.
TEST_F(MotDePasse, EachProtectionOfOnePasswordDiffers) {
  const std::string a = ProtegerMotDePasse("secret");
  const std::string b = ProtegerMotDePasse("secret");
  EXPECT_NE(a, b);
  EXPECT_EQ(DeprotegerMotDePasse(a), "secret");
  EXPECT_EQ(DeprotegerMotDePasse(b), "secret");
}

TEST_F(MotDePasse, OlderPlainValuesComeBackUnchanged) {
  const std::string cas[] = {
      "",
      "secret",
      "abc=def",
      "mötdépàsse",
      "c2VjcmV0",  // valid Base64 of "secret"
      "AQ==",
      "Zm9vYg==",
      "Zm9vYh==",  // Base64 with stray bits: not what we write
      " " + ProtegerMotDePasse("x"),
      FluxVersBase64(std::string(1, '\x01') + std::string(40, 'z')),  // our layout, not our key
      FluxVersBase64(std::string(1, '\x02') + std::string(40, 'z')),
  };
  // The first pass runs with a key present. The second deletes the key first, so a missing key
  // must also hand the value back as given.
  for (const bool avecCle : {true, false}) {
    if (!avecCle) std::filesystem::remove(CheminCle());
    for (const std::string& ancien : cas) EXPECT_EQ(DeprotegerMotDePasse(ancien), ancien) << ancien;
  }
}

TEST_F(MotDePasse, TamperedValueComesBackUnchanged) {
  const std::string stocke = ProtegerMotDePasse("motdepasse");
  // Positions in the version byte, the nonce, the ciphertext and the tag.
  for (const size_t i : {size_t{0}, size_t{1}, size_t{4}, size_t{18}, stocke.size() - 6, stocke.size() - 2}) {
    std::string altere = stocke;
    // A character that is already 'A' becomes 'B' and any other becomes 'A', so every chosen
    // position really changes.
    altere[i] = altere[i] == 'A' ? 'B' : 'A';
    EXPECT_EQ(DeprotegerMotDePasse(altere), altere) << "position " << i;
  }
  // Cutting four Base64 characters still leaves a decodable length, so the value is refused for
  // its content, not its form.
  const std::string tronque = stocke.substr(0, stocke.size() - 4);
  EXPECT_EQ(DeprotegerMotDePasse(tronque), tronque);
  // Four characters are inserted before the last four, which lengthens the value while keeping its
  // end intact.
  const std::string allonge = stocke.substr(0, stocke.size() - 4) + "AAAA" + stocke.substr(stocke.size() - 4);
  EXPECT_EQ(DeprotegerMotDePasse(allonge), allonge);
}

TEST_F(MotDePasse, KeyFileIsTheUsersAloneFromCreationAndIsReused) {
  EXPECT_FALSE(std::filesystem::exists(CheminCle()));
  // With umask 0 the process grants whatever mode it asks for, so a 0600 result shows the creation
  // itself restricts the mode. The old umask is restored right after.
  const mode_t ancien = ::umask(0);  // the mode must not depend on the umask
  const std::string stocke = ProtegerMotDePasse("motdepasse");
  ::umask(ancien);

  struct stat etat {};
  ASSERT_EQ(::stat(CheminCle().c_str(), &etat), 0);
  EXPECT_TRUE(S_ISREG(etat.st_mode));
  EXPECT_EQ(etat.st_mode & 07777, 0600u);
  // The key is exactly 32 bytes.
  EXPECT_EQ(etat.st_size, 32);
  EXPECT_EQ(NomsDansLeDossier(), std::vector<std::string>{"cle-motdepasse"}) << "no temporary file left";

  // A second protection reuses the existing key: its bytes stay the same and the first value still
  // deciphers.
  const std::string cle = Cle();
  EXPECT_EQ(DeprotegerMotDePasse(ProtegerMotDePasse("autre")), "autre");
  EXPECT_EQ(Cle(), cle);
  EXPECT_EQ(DeprotegerMotDePasse(stocke), "motdepasse");
}

TEST_F(MotDePasse, KeyWrittenByAnotherProgramIsTaken) {
  // Any 32-byte file is taken as the key and left unchanged.
  const std::string cle(32, '\x5A');
  EcrireCle(cle);
  EXPECT_EQ(DeprotegerMotDePasse(ProtegerMotDePasse("motdepasse")), "motdepasse");
  EXPECT_EQ(Cle(), cle);
}

TEST_F(MotDePasse, RacingFirstProtectionsShareOneKey) {
  // In each of 20 rounds, six threads protect at once with no key present. Every result must
  // decipher with the single key file left afterwards.
  for (int tour = 0; tour < 20; ++tour) {
    std::filesystem::remove(CheminCle());
    std::vector<std::string> stockes(6);
    std::vector<std::thread> fils;
    // Each thread writes only its own element of stockes, so the threads share no result string.
    for (std::string& stocke : stockes) fils.emplace_back([&stocke] { stocke = ProtegerMotDePasse("course"); });
    for (std::thread& f : fils) f.join();
    for (const std::string& stocke : stockes) ASSERT_EQ(DeprotegerMotDePasse(stocke), "course") << "tour " << tour;
    ASSERT_EQ(NomsDansLeDossier(), std::vector<std::string>{"cle-motdepasse"});
  }
}

TEST_F(MotDePasse, AnotherUsersKeyDoesNotDecipherAndNoKeyIsMadeToTry) {
  const std::string stocke = ProtegerMotDePasse("motdepasse");

  PasserAUnAutreDossier();
  // The new folder has no key, so the value made under the first folder's key comes back as
  // stored.
  EXPECT_EQ(DeprotegerMotDePasse(stocke), stocke);
  EXPECT_FALSE(std::filesystem::exists(Dossier() / "autre" / "cle-motdepasse")) << "reading must not create a key";

  // Protecting here creates this folder's own key, and the first folder's value still does not
  // decipher under it.
  EXPECT_EQ(DeprotegerMotDePasse(ProtegerMotDePasse("autre")), "autre");
  EXPECT_EQ(DeprotegerMotDePasse(stocke), stocke);
}

TEST_F(MotDePasse, UnusableKeyFileFailsSafe) {
  const std::string stocke = ProtegerMotDePasse("motdepasse");
  const struct {
    const char* nom;
    std::string octets;
  } fichiers[] = {{"empty", ""}, {"short", std::string(31, 'k')}, {"long", std::string(33, 'k')}};
  for (const auto& f : fichiers) {
    EcrireCle(f.octets);
    // Protection throws instead of replacing the damaged key, and unprotecting still returns the
    // value unchanged.
    EXPECT_THROW(ProtegerMotDePasse("motdepasse"), std::runtime_error) << f.nom;
    EXPECT_EQ(Cle(), f.octets) << f.nom << ": a damaged key is not replaced";
    EXPECT_EQ(DeprotegerMotDePasse(stocke), stocke) << f.nom;
  }

  std::filesystem::remove(CheminCle());
  std::filesystem::create_directory(CheminCle());  // unreadable as a file, even for root
  try {
    ProtegerMotDePasse("Zorglub42");
    ADD_FAILURE() << "a key that cannot be read must not protect";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()).find("Zorglub42"), std::string::npos) << "the message must not show the password";
  }
  EXPECT_EQ(DeprotegerMotDePasse(stocke), stocke);
}

TEST_F(MotDePasse, NoDataFolderProtectsNothing) {
  const std::string stocke = ProtegerMotDePasse("motdepasse");
  // With no data folder, protection throws, and an earlier value is handed back as stored.
  DossierDonnees.clear();
  EXPECT_THROW(ProtegerMotDePasse("motdepasse"), std::runtime_error);
  EXPECT_EQ(DeprotegerMotDePasse(stocke), stocke);
}

}  // namespace
}  // namespace ostralune::testing
