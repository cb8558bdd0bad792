// The settings file acts as a Windows profile file: keys match in any case, a
// write changes one line, keeps the rest and leaves no half-written file.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/Identite.h"
#include "common/Parametres.h"
#include "support/DonneesTemporaires.h"

namespace ostralune::testing {
namespace {

using Parametres = DonneesTemporaires;

// A missing file reads as empty and is not created, a section other than [Ostralune] is ignored,
// and no dialog appears.
TEST_F(Parametres, MissingFileSectionOrKeyReadsEmpty) {
  EXPECT_EQ(LireParametre("Login"), "");
  EXPECT_TRUE(NomsDansLeDossier().empty()) << "reading must not create the file";

  Remplir("[Autre]\nLogin=marie\n");
  EXPECT_EQ(LireParametre("Login"), "");

  Remplir("[Ostralune]\nProxy=cache.local\n");
  EXPECT_EQ(LireParametre("Login"), "");
  EXPECT_EQ(LireParametre("Proxy"), "cache.local");
  EXPECT_TRUE(prompts().calls.empty());
}

TEST_F(Parametres, KeysAndSectionMatchWithoutRegardToCase) {
  EcrireParametre("Email", "marie@exemple.fr");
  EXPECT_EQ(LireParametre("EMail"), "marie@exemple.fr");
  EXPECT_EQ(LireParametre("email"), "marie@exemple.fr");

  // The same key again: replaced in place, under the spelling it has.
  EcrireParametre("EMAIL", "paul@exemple.fr");
  // The key keeps its first spelling "Email"; the later spelling "EMAIL" only finds it.
  EXPECT_EQ(Contenu(), "[Ostralune]\nEmail=paul@exemple.fr\n");

  // An upper-case section name matches as well.
  Remplir("[OSTRALUNE]\nLOGIN=marie\n");
  EXPECT_EQ(LireParametre("Login"), "marie");
}

struct WriteCase {
  const char* name;
  const char* before;
  const char* after;  // once Login is written as "marie"
  // PrintTo makes gtest report a case by its name instead of its raw bytes.
  friend void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }
};

class ParametresEcriture : public DonneesTemporaires, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(ParametresEcriture, WriteChangesOneLineAndKeepsTheRest) {
  const WriteCase& c = GetParam();
  // An empty "before" means no file is written at all, which is the NewFile case.
  if (*c.before) Remplir(c.before);
  EcrireParametre("Login", "marie");
  EXPECT_EQ(Contenu(), c.after);
  EXPECT_EQ(LireParametre("LOGIN"), "marie");
}

// The generator names each instance from WriteCase::name, so names must be unique identifiers. In
// ExistingKeyReplacedInPlace, "login = ancien" matches despite its spaces and is rewritten as
// "login=marie", while lines without '=' and empty values stay. A new key goes after its section's
// last key, before the blank line, and CRLF endings are reused for the added line.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParametresEcriture,
    ::testing::Values(
        WriteCase{"NewFile", "", "[Ostralune]\nLogin=marie\n"},
        WriteCase{"SectionAppendedAfterOthers", "[Autre]\nx=1", "[Autre]\nx=1\n[Ostralune]\nLogin=marie\n"},
        WriteCase{"KeyAppendedAtEndOfItsSection", "; notes\n[Ostralune]\nProxy=p\n\n[Autre]\nLogin=z\n",
                  "; notes\n[Ostralune]\nProxy=p\nLogin=marie\n\n[Autre]\nLogin=z\n"},
        WriteCase{"ExistingKeyReplacedInPlace", "[Ostralune]\nlogin = ancien\nligne sans egal\nPass=\n",
                  "[Ostralune]\nlogin=marie\nligne sans egal\nPass=\n"},
        WriteCase{"FirstOfTwoLinesWins", "[Ostralune]\nLogin=a\nLogin=b\n", "[Ostralune]\nLogin=marie\nLogin=b\n"},
        WriteCase{"FirstOfTwoSectionsWins", "[Ostralune]\nProxy=p\n[ostralune]\nLogin=b\n",
                  "[Ostralune]\nProxy=p\nLogin=marie\n[ostralune]\nLogin=b\n"},
        WriteCase{"WindowsLineEndingsKept", "[Ostralune]\r\nProxy=p\r\n", "[Ostralune]\r\nProxy=p\r\nLogin=marie\r\n"}),
    [](const auto& cas) { return std::string(cas.param.name); });

TEST_F(Parametres, ValueStaysOnOneLine) {
  EcrireParametre("Proxy", "cache.local");
  // CR and LF are stripped from the value: "ma\r\nrie\n[Ostralune]\nProxy=pirate" is stored as
  // "marie[Ostralune]Proxy=pirate", so it cannot open a section or a key, and Proxy keeps
  // "cache.local".
  EcrireParametre("Login", "ma\r\nrie\n[Ostralune]\nProxy=pirate");
  EXPECT_EQ(LireParametre("Login"), "marie[Ostralune]Proxy=pirate");
  EXPECT_EQ(LireParametre("Proxy"), "cache.local");
}

TEST_F(Parametres, EmptyValueWritesTheKey) {
  // An empty value still writes "Pass=" rather than dropping the key.
  EcrireParametre("Pass", "");
  EXPECT_EQ(Contenu(), "[Ostralune]\nPass=\n");
  EXPECT_EQ(LireParametre("Pass"), "");
}

TEST_F(Parametres, EveryCallOpensTheFileAnew) {
  EcrireParametre("Login", "marie");
  // The file is replaced behind the functions' back; the next read sees "paul", and the next write
  // adds to this new content.
  Remplir("[Ostralune]\nLogin=paul\nProxy=p\n");
  EXPECT_EQ(LireParametre("Login"), "paul");
  EcrireParametre("ProxyPort", "8080");
  EXPECT_EQ(Contenu(), "[Ostralune]\nLogin=paul\nProxy=p\nProxyPort=8080\n");
}

TEST_F(Parametres, WritesReplaceTheFileAndLeaveNothingBeside) {
  Remplir("[Ostralune]\nLogin=marie\n");
  const auto avant = Dossier() / "avant.ini";
  // The hard link keeps the old inode. If writes went in place, the link would show the new
  // content too.
  std::filesystem::create_hard_link(Fichier(), avant);
  for (const char* cle : {"Login", "Proxy", "ProxyPort", "Pass"}) EcrireParametre(cle, "x");
  // The old file was renamed over, not rewritten where it stood.
  EXPECT_EQ(Contenu(avant), "[Ostralune]\nLogin=marie\n");
  EXPECT_EQ(Contenu(), "[Ostralune]\nLogin=x\nProxy=x\nProxyPort=x\nPass=x\n");
  // Once the link is removed, only parametres.ini remains, so no temporary file is left.
  std::filesystem::remove(avant);
  EXPECT_EQ(NomsDansLeDossier(), std::vector<std::string>{"parametres.ini"});
}

TEST_F(Parametres, UnreadableFileIsNotWrittenOver) {
  // A directory at the settings path cannot be read as a file. The read gives empty text, and the
  // write must not replace the directory.
  std::filesystem::create_directory(Fichier());
  EXPECT_EQ(LireParametre("Login"), "");
  EcrireParametre("Login", "marie");
  EXPECT_TRUE(std::filesystem::is_directory(Fichier()));
}

TEST_F(Parametres, SectionFollowsTheProductName) {
  EcrireParametre("Login", "marie");
  const std::string ancien = NomLogiciel;
  // The section name follows NomLogiciel: under "Maison" the Login from [Ostralune] is not found,
  // and the write appends a [Maison] section. The old name is restored before the content is
  // checked.
  NomLogiciel = "Maison";
  EXPECT_EQ(LireParametre("Login"), "");
  EcrireParametre("Login", "paul");
  NomLogiciel = ancien;
  EXPECT_EQ(Contenu(), "[Ostralune]\nLogin=marie\n[Maison]\nLogin=paul\n");
}

TEST_F(Parametres, WithoutDataFolderShowsTheErrorAndKeepsNothing) {
  const auto dossierCourant = std::filesystem::current_path();
  // The working directory is moved into the test folder, so a file written with an empty folder
  // prefix would show up in NomsDansLeDossier(); the root of the file system is checked as well.
  std::filesystem::current_path(Dossier());
  DossierDonnees.clear();

  EXPECT_EQ(LireParametre("Login"), "");
  EcrireParametre("Login", "marie");

  std::filesystem::current_path(dossierCourant);
  EXPECT_TRUE(NomsDansLeDossier().empty());
  EXPECT_FALSE(std::filesystem::exists("/parametres.ini"));
  // Exactly one error prompt comes from the read and one from the write, each naming its own
  // operation.
  ASSERT_EQ(prompts().calls.size(), 2u);
  EXPECT_EQ(prompts().calls[0].kind, ScriptedPrompts::Kind::Error);
  EXPECT_TRUE(prompts().calls[0].text.starts_with("Chemin de sauvegarde non défini pour charger les données.\r\n"));
  EXPECT_EQ(prompts().calls[1].kind, ScriptedPrompts::Kind::Error);
  EXPECT_TRUE(prompts().calls[1].text.starts_with("Chemin de sauvegarde non défini pour sauvegarder les données.\r\n"));
}

}  // namespace
}  // namespace ostralune::testing
