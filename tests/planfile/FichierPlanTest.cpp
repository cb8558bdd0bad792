// A plan file holds the plan text plain or enciphered, tells the two apart by
// its first five bytes, and a save that fails leaves the previous file whole
// with no temporary file behind.

#include <sys/stat.h>
#include <unistd.h>

#include "PlanfileTestUtil.h"
#include "planfile/uBlomaFichier.h"
#include "support/PlanGenerator.h"

namespace ostralune {
namespace {

using planfile_test::EcrireOctets;
using planfile_test::LireOctets;

// Checks plan files on disk. EnregistrerFichier writes EcrireXml's text either as it is or
// enciphered with the file's pass phrase, and ChargerFichier takes a file whose first five bytes
// are "<?xml" as plain and deciphers anything else. The fixture builds one room with a window and
// an armchair; Relu loads a file into a fresh plan and writes it back as text, so a whole load is
// compared in one string. A save must replace the old file whole, with rights from the umask and
// no temporary file left, and failed saves and reads must raise TFileError naming the path.
class FichierPlan : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::AddRectangle(plan, {5000, 5000}, {9000, 8000});
    plan.AddOpening(2, 900, 1500, kSorteFenetreCentre, 3, 0);
    plan.AddObject(6000, 6000, 800, 800, 30, 2, 1, "Fauteuil \xC3\xA9t\xC3\xA9", "");
    plan.zx = 0.05;
    plan.zy = 0.05;
  }
  // The plan read back from a file, as its text.
  std::string Relu(const std::string& chemin, const std::string& cle = kCleChiffrementDefaut) {
    TBlomaPlan lu;
    TBlomaFichier fichier(lu);
    // The pass phrase must be set before loading; Relu uses the default one unless it is given
    // another.
    fichier.CleChiffrement = cle;
    fichier.ChargerFichier(chemin);
    return TBlomaFichier(lu).EcrireXml();
  }
  TBlomaPlan plan;
  DossierTemporaire dossier;
};

TEST_F(FichierPlan, PlainFileIsTheTextItself) {
  const std::string chemin = (dossier / "maison.Ostralune").string();
  TBlomaFichier(plan).EnregistrerFichier(chemin, false);
  const std::string octets = LireOctets(chemin);
  EXPECT_EQ(octets, TBlomaFichier(plan).EcrireXml());
  EXPECT_EQ(octets.substr(0, 5), "<?xml");
  EXPECT_EQ(Relu(chemin), octets);
  // The folder holds just the saved file: no temporary file is left behind after the save.
  EXPECT_EQ(dossier.Noms(), std::vector<std::string>{"maison.Ostralune"});
}

TEST_F(FichierPlan, EncipheredFileHasThePlainLengthAndReadsBack) {
  const std::string chemin = (dossier / "LastUndo.plan").string();
  TBlomaFichier(plan).EnregistrerFichier(chemin, true);
  const std::string texte = TBlomaFichier(plan).EcrireXml();
  const std::string octets = LireOctets(chemin);
  // Enciphering keeps the length, one byte for each byte of plain text.
  EXPECT_EQ(octets.size(), texte.size());
  // The enciphered file must not begin like plain text, or loading would not decipher it.
  EXPECT_NE(octets.substr(0, 5), "<?xml");
  EXPECT_EQ(octets, Chiffrer(texte));
  EXPECT_EQ(Relu(chemin), texte);
}

TEST_F(FichierPlan, ThePassPhraseIsTheFilesOwn) {
  const std::string chemin = (dossier / "secret.plan").string();
  TBlomaFichier fichier(plan);
  fichier.CleChiffrement = "autre phrase";
  fichier.EnregistrerFichier(chemin, true);
  EXPECT_EQ(LireOctets(chemin), Chiffrer(fichier.EcrireXml(), "autre phrase"));
  EXPECT_EQ(Relu(chemin, "autre phrase"), fichier.EcrireXml());
  // Deciphering with the default phrase gives no plan and raises.
  EXPECT_THROW(Relu(chemin), std::invalid_argument);
}

TEST_F(FichierPlan, LegacyFilesAreReadEnciphered) {
  const std::string chemin = (dossier / "ancien.Ostralune").string();
  // Old line-format text, enciphered as older copies of the program wrote it.
  EcrireOctets(chemin, Chiffrer(planfile_test::Fixture("legacy_text_example.Ostralune")));
  TBlomaPlan lu;
  TBlomaFichier(lu).ChargerFichier(chemin);
  EXPECT_EQ(lu.WallCount, 2);
  EXPECT_EQ(lu.OpeningCount, 1);
}

// Only a file that begins exactly with "<?xml" is plain; anything else is
// deciphered, and what comes out is no usable plan.
TEST_F(FichierPlan, AnythingElseIsDecipheredAndFails) {
  const std::string texte = TBlomaFichier(plan).EcrireXml();
  // A byte-order mark, a leading blank or line end, an upper-case tag or an empty file: none of
  // them begins exactly with "<?xml".
  for (const std::string& octets :
       {"\xEF\xBB\xBF" + texte, " " + texte, "\r\n" + texte, "<?XML" + texte.substr(5), std::string()}) {
    const std::string chemin = (dossier / "autre.Ostralune").string();
    EcrireOctets(chemin, octets);
    TBlomaPlan lu;
    lu.AddWall({0, 0}, {1000, 0});
    EXPECT_THROW(TBlomaFichier(lu).ChargerFichier(chemin), std::invalid_argument) << octets.substr(0, 8);
    // The wall drawn before the load is gone even though the load failed.
    EXPECT_EQ(lu.WallCount, 0);
  }
}

TEST_F(FichierPlan, AnUnreadablePlainFileLeavesAnEmptyPlan) {
  const std::string chemin = (dossier / "casse.Ostralune").string();
  EcrireOctets(chemin, "<?xml version=\"1.0\"?><Ostralune><affichage>");
  TBlomaPlan lu;
  planfile_test::StatusLog statuts(lu);
  lu.AddWall({0, 0}, {1000, 0});
  TBlomaFichier(lu).ChargerFichier(chemin);
  EXPECT_EQ(lu.WallCount, 0);
  // Truncated XML does not raise: the plan is emptied, and only the starting status is reported,
  // not the finished one.
  EXPECT_EQ(statuts.textes, std::vector<std::string>{"Chargement du plan"});
}

TEST_F(FichierPlan, APathThatCannotBeReadRaisesAFileError) {
  const std::string tube = (dossier / "tube.Ostralune").string();
  ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);  // would block a plain open for ever
  // A missing file, the folder itself and the FIFO must each raise TFileError rather than block or
  // return.
  for (const std::string& chemin : {(dossier / "absent.Ostralune").string(), dossier.Chemin().string(), tube}) {
    TBlomaPlan lu;
    try {
      TBlomaFichier(lu).ChargerFichier(chemin);
      ADD_FAILURE() << chemin;
    } catch (const TFileError& e) {
      // The message quotes the path between French guillemets.
      EXPECT_NE(std::string(e.what()).find("« " + chemin + " »"), std::string::npos) << e.what();
    }
  }
}

TEST_F(FichierPlan, SavingReplacesTheOldFileWithUsualRights) {
  const std::string chemin = (dossier / "maison.Ostralune").string();
  // The old file is far longer than the new text, so leftover bytes would show if it were written
  // over in place rather than replaced.
  EcrireOctets(chemin, std::string(100000, 'x'));
  TBlomaFichier(plan).EnregistrerFichier(chemin, false);
  EXPECT_EQ(LireOctets(chemin), TBlomaFichier(plan).EcrireXml());
  EXPECT_EQ(dossier.Noms(), std::vector<std::string>{"maison.Ostralune"});

  const std::string nouveau = (dossier / "nouveau.Ostralune").string();
  TBlomaFichier(plan).EnregistrerFichier(nouveau, false);
  // umask can only be read by setting it, so it is set to 0 and put straight back.
  const mode_t masque = ::umask(0);
  ::umask(masque);
  struct stat etat {};
  ASSERT_EQ(::stat(nouveau.c_str(), &etat), 0);
  // A new file gets 0666 less the umask, as a plain create would give it.
  EXPECT_EQ(etat.st_mode & 0777, 0666 & ~masque);
}

// Expects a plain save to raise TFileError whose message names the path; a save that returns
// normally is recorded as a failure.
void AttendreEchec(TBlomaPlan& plan, const std::string& chemin) {
  try {
    TBlomaFichier(plan).EnregistrerFichier(chemin, false);
    ADD_FAILURE() << chemin;
  } catch (const TFileError& e) {
    EXPECT_NE(std::string(e.what()).find(chemin), std::string::npos) << e.what();
  }
}

TEST_F(FichierPlan, AFailedSaveLeavesTheOldFileAndNoTemporaryFile) {
  // Into a folder that does not exist.
  AttendreEchec(plan, (dossier / "absent" / "maison.Ostralune").string());
  // Nothing, not even a temporary file, may be created.
  EXPECT_TRUE(dossier.Noms().empty());

  // Over a folder.
  std::filesystem::create_directory(dossier / "maison.Ostralune");
  AttendreEchec(plan, (dossier / "maison.Ostralune").string());
  EXPECT_EQ(dossier.Noms(), std::vector<std::string>{"maison.Ostralune"});
  // The folder in the way is left as it was.
  EXPECT_TRUE(std::filesystem::is_directory(dossier / "maison.Ostralune"));

  // A name so long that no temporary name fits beside it.
  const std::string longNom = (dossier / std::string(250, 'n')).string();
  EcrireOctets(longNom, "ancien contenu");
  AttendreEchec(plan, longNom);
  EXPECT_EQ(LireOctets(longNom), "ancien contenu");
  // Only the folder from before and the long-named file remain, and the file keeps its old
  // content.
  EXPECT_EQ(dossier.Noms().size(), 2u);
}

TEST_F(FichierPlan, ASaveIntoAReadOnlyFolderFails) {
  // A process running as root can write whatever the folder's rights, so the test would prove
  // nothing.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const std::string chemin = (dossier / "maison.Ostralune").string();
  EcrireOctets(chemin, "ancien contenu");
  // Read and search only: files already there can be read, but nothing can be created or renamed
  // in the folder.
  std::filesystem::permissions(dossier.Chemin(),
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  AttendreEchec(plan, chemin);
  // Rights are given back before the checks so the temporary folder can be removed afterwards.
  std::filesystem::permissions(dossier.Chemin(), std::filesystem::perms::owner_all);
  EXPECT_EQ(LireOctets(chemin), "ancien contenu");
  EXPECT_EQ(dossier.Noms(), std::vector<std::string>{"maison.Ostralune"});
}

// The picture keys are the plan's, not the cache's: a file whose pictures
// cannot be had reads and saves with every key, read with no picture listener
// (as the program first reads a file aside) or with one that finds nothing.
TEST_F(FichierPlan, PictureKeysSurviveAReadAndASaveWithoutTheirPictures) {
  // Duplicate and empty keys must come back in the same order.
  const std::vector<std::string> cles = {"chaise", "chaise", "", "canape-12", "lit_double"};
  const auto Cles = [](const TBlomaPlan& p) {
    std::vector<std::string> c;
    for (int32_t k = 1; k <= p.ObjectCount; ++k) c.push_back(p.Object(k).cle);
    return c;
  };
  for (const bool ecoute : {false, true}) {
    TBlomaPlan lu;
    // A listener that finds no picture, as against having no listener at all.
    if (ecoute) lu.OnPictureNeeded = [](int32_t, const std::string&) {};
    ASSERT_TRUE(TBlomaFichier(lu).ChargerFichier(OSTRALUNE_TEST_DATA "/objects_with_picture_keys.Ostralune"));
    EXPECT_EQ(Cles(lu), cles) << ecoute;
    const std::string chemin = (dossier / "meuble.Ostralune").string();
    // Saved and read again, the keys must still be there although no picture was ever loaded.
    TBlomaFichier(lu).EnregistrerFichier(chemin, false);
    TBlomaPlan relu;
    ASSERT_TRUE(TBlomaFichier(relu).ChargerFichier(chemin));
    EXPECT_EQ(Cles(relu), cles) << ecoute;
  }
}

}  // namespace
}  // namespace ostralune
