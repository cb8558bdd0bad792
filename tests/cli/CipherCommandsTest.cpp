// "encipher" and "decipher" apply the plan-file cipher to any bytes, keep
// their length, undo each other, and make files the program opens.
#include <gtest/gtest.h>

#include <filesystem>

#include "CliProcess.h"
#include "common/uCommun.h"

namespace ostralune::testing {
namespace {

// The name doubles as the test parameter's name, which gtest allows to hold only letters, digits
// and underscores.
struct CipherCase {
  const char* name;
  std::string bytes;
};

std::string CaseName(const ::testing::TestParamInfo<CipherCase>& test) { return test.param.name; }

class CipherRoundTrip : public ::testing::TestWithParam<CipherCase> {};

// Each case enciphers with the tool, compares against the library's Chiffrer, deciphers with the
// tool and expects the original bytes back.
TEST_P(CipherRoundTrip, KeepsTheLengthAndDecipheringGivesTheBytesBack) {
  const DossierTemporaire dir;
  const std::string plain = dir.Fichier("plain"), enciphered = dir.Fichier("enciphered"), back = dir.Fichier("back");
  WriteFile(plain, GetParam().bytes);
  ASSERT_EQ(RunCli({"encipher", plain, enciphered}).exitCode, 0);
  const std::string cipher = ReadFile(enciphered);
  // The cipher maps n bytes to n bytes, the empty case included.
  EXPECT_EQ(cipher.size(), GetParam().bytes.size());
  // The program's own cipher under its default pass phrase.
  EXPECT_EQ(cipher, Chiffrer(GetParam().bytes));
  ASSERT_EQ(RunCli({"decipher", enciphered, back}).exitCode, 0);
  EXPECT_EQ(ReadFile(back), GetParam().bytes);
}

// XDG_DATA_HOME points the tool at a settings file whose CleChiffrement replaces the default pass
// phrase.
TEST(CipherCommands, UseThePassPhraseOfTheSettings) {
  const DossierTemporaire dir;
  const std::string plain = dir.Fichier("plain"), enciphered = dir.Fichier("enciphered");
  std::filesystem::create_directories(dir.Fichier("donnees/Ostralune"));
  WriteFile(dir.Fichier("donnees/Ostralune/parametres.ini"), "[Ostralune]\nCleChiffrement=Une autre phrase\n");
  WriteFile(plain, "<?xml un plan quelconque");
  ASSERT_EQ(RunCli({"encipher", plain, enciphered}, {"XDG_DATA_HOME=" + dir.Fichier("donnees")}).exitCode, 0);
  EXPECT_EQ(ReadFile(enciphered), Chiffrer("<?xml un plan quelconque", "Une autre phrase"));
}

// The 13-byte case splits its literal so that "ab" is not read as further hex digits of \x01. The
// explicit length keeps the embedded NULs: \0, \xFF, \r, \n, five bytes of <?xml, \0, \x80, \x01
// and then 'a' make 13, so 'b' falls outside the string.
INSTANTIATE_TEST_SUITE_P(Lengths, CipherRoundTrip,
                         ::testing::Values(CipherCase{"empty", ""}, CipherCase{"seven", "abcdefg"},
                                           CipherCase{"thirteen_binary", std::string("\0\xFF\r\n<?xml\0\x80\x01"
                                                                                     "ab",
                                                                                     13)},
                                           CipherCase{"plan", ReadFile(DataFile("rectangle_room.Ostralune"))}),
                         CaseName);

TEST(Encipher, TheEncipheredPlanOpensAsThePlainOne) {
  const DossierTemporaire dir;
  const std::string enciphered = dir.Fichier("rectangle.plan");
  ASSERT_EQ(RunCli({"encipher", DataFile("rectangle_room.Ostralune"), enciphered}).exitCode, 0);
  // The enciphered file no longer starts as XML, yet dump prints the same result, so the reader
  // deciphers it by itself.
  EXPECT_NE(ReadFile(enciphered).compare(0, 5, "<?xml"), 0);
  EXPECT_EQ(RunCli({"dump", enciphered}).out, RunCli({"dump", DataFile("rectangle_room.Ostralune")}).out);
}

TEST(Encipher, ReplacesALongerExistingFileWhole) {
  const DossierTemporaire dir;
  const std::string in = dir.Fichier("in"), out = dir.Fichier("out");
  WriteFile(in, "short");
  // The 100-byte file already present must be truncated, not overwritten in part. Otherwise x's
  // would remain after the five enciphered bytes.
  WriteFile(out, std::string(100, 'x'));
  ASSERT_EQ(RunCli({"encipher", in, out}).exitCode, 0);
  EXPECT_EQ(ReadFile(out), Chiffrer("short"));
}

}  // namespace
}  // namespace ostralune::testing
