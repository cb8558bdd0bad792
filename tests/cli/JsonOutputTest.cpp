// The dump is always one line of valid UTF-8 JSON: texts from the file or
// from a deciphered foreign file are escaped, and scales read back exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "CliProcess.h"
#include "common/uCommun.h"

namespace ostralune::testing {
namespace {

// One line: the only byte below 0x20 is the final line feed.
void ExpectOneLine(const std::string& out) {
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.back(), '\n');
  EXPECT_TRUE(std::none_of(out.begin(), out.end() - 1, [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
      << out;
}

TEST(JsonOutput, EscapesQuotesBackslashLineBreaksAndKeepsAccents) {
  const CliResult result = RunCli({"dump", DataFile("names_to_escape.Ostralune")});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  ExpectOneLine(result.out);
  const Json plan = ParseJson(result.out);
  const std::string name = "Canapé \"d'angle\" \\ gauche\n2e ligne\tfin";
  ASSERT_EQ(plan["objects"].Size(), 1u);
  EXPECT_EQ(plan["objects"][0]["nom"].String(), name);
  EXPECT_EQ(plan["status"][4].String(), "Chargement de l'objet : " + name + " (1 / 1)");
  EXPECT_NE(result.out.find(R"("nom":"Canapé \"d'angle\" \\ gauche\n2e ligne\tfin")"), std::string::npos);
}

TEST(JsonOutput, ScalesAreWrittenSoThatTheyReadBackExactly) {
  const CliResult result = RunCli({"dump", DataFile("scales_beyond_15_digits.Ostralune")});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const Json plan = ParseJson(result.out);
  EXPECT_EQ(plan["zx"].number, std::strtod("0.30000000000000004", nullptr));
  EXPECT_EQ(plan["zy"].number, 1e-7);
  EXPECT_NE(result.out.find("\"zx\":0.30000000000000004,"), std::string::npos);
}

struct ForeignFile {
  const char* name;
  std::string bytes;
  // Part of the error text, when the reader quotes what it could not read.
  std::string quoted;
};

std::string RandomBytes(size_t n) {
  std::mt19937 random(12345);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  return bytes;
}

std::string FileCaseName(const ::testing::TestParamInfo<ForeignFile>& test) { return test.param.name; }

class ForeignFileDump : public ::testing::TestWithParam<ForeignFile> {};

// Foreign files decipher to arbitrary bytes, and the reader's error quotes
// some of them.
TEST_P(ForeignFileDump, GivesValidJsonWithTheReadersError) {
  const DossierTemporaire dir;
  WriteFile(dir.Fichier("foreign"), GetParam().bytes);
  const CliResult result = RunCli({"dump", dir.Fichier("foreign")});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  ExpectOneLine(result.out);
  const Json plan = ParseJson(result.out);
  EXPECT_FALSE(plan["ok"].Bool());
  ASSERT_FALSE(plan["error"].IsNull());
  EXPECT_FALSE(plan["error"].String().empty());
  EXPECT_NE(plan["error"].String().find(GetParam().quoted), std::string::npos) << plan["error"].String();
}

INSTANTIATE_TEST_SUITE_P(
    Files, ForeignFileDump,
    ::testing::Values(ForeignFile{"empty", "", ""}, ForeignFile{"random", RandomBytes(4096), ""},
                      ForeignFile{"scale_of_control_bytes_and_bad_utf8",
                                  Chiffrer(std::string("zx=\x01\x1F\"\\\xFF\xC3(\x7F\0end\r\nzy=1\r\n", 20)),
                                  // Bytes that are not UTF-8 come out as U+FFFD.
                                  "\x01\x1F\"\\\uFFFD\uFFFD(\x7F"}),
    FileCaseName);

}  // namespace
}  // namespace ostralune::testing
