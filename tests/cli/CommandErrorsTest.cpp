// Wrong command lines, files that cannot be read or written, hostile or
// absurd plans: the tool answers with an exit code and one line on standard
// error, never a crash and never half an output.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "CliProcess.h"

namespace ostralune::testing {
namespace {

// Exit 1 means the plan was read but the work failed. Exit 2 means a file could not be read or
// written. Exit 64 is the sysexits value for a usage error.
constexpr int kExitFailure = 1;
constexpr int kExitFile = 2;
constexpr int kExitUsage = 64;

// No standard output, and an error of more than a bare newline that holds exactly one newline, at
// its end.
void ExpectOneLineError(const CliResult& result, int exitCode) {
  EXPECT_EQ(result.exitCode, exitCode) << result.err;
  EXPECT_EQ(result.out, "");
  // ASSERT stops here, so back() below is never taken on an empty string.
  ASSERT_GT(result.err.size(), 1u);
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  EXPECT_EQ(result.err.back(), '\n');
}

TEST(CommandErrors, BadUsageExits64) {
  const std::string plan = DataFile("rectangle_room.Ostralune");
  // Cases include missing or extra arguments, unknown commands and options, and options given to a
  // command that lacks them. Others leave an option's value missing at the end, or give scales of
  // 0, 1001, negative, fractional, suffixed, empty or too large for an int. The rest give a print
  // scale of 0 or in ratio form, or an unknown paper size.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"bogus"},
      {"--bogus"},
      {"dump"},
      {"dump", plan, plan},
      {"dump", "--bogus", plan},
      {"write", "--cleanup", plan},
      {"write"},
      {"encipher", plan},
      {"decipher", plan, "out", "extra"},
      {"render", plan},
      {"render", "--rooms", plan, "out.png", "extra"},
      {"render", "--cleanup", plan, "out.png"},
      {"dump", "--scale", "50", plan},
      {"render", plan, "out.png", "--scale"},
      {"render", "--scale", "0", plan, "out.png"},
      {"render", "--scale", "1001", plan, "out.png"},
      {"render", "--scale", "-5", plan, "out.png"},
      {"render", "--scale", "50.5", plan, "out.png"},
      {"render", "--scale", "50px", plan, "out.png"},
      {"render", "--scale", "", plan, "out.png"},
      {"render", "--scale", "99999999999", plan, "out.png"},
      {"render", "--print-scale", "0", plan, "out.pdf"},
      {"render", "--print-scale", "1:100", plan, "out.pdf"},
      {"render", plan, "out.pdf", "--print-scale"},
      {"render", "--paper", "B5", plan, "out.pdf"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    ExpectOneLineError(RunCli(args), kExitUsage);
  }
}

TEST(CommandErrors, HelpIsFrenchUsageOnStandardOutput) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"-h"}, {"dump", "--help"}}) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const CliResult result = RunCli(args);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    // The help text on standard output must mention every command and option listed here.
    for (const char* word : {"Usage", "dump", "--no-rooms", "--cleanup", "--recentre", "write", "render", "--scale",
                             "--footer", "--room-surfaces", "--object-names", "--no-problems", "encipher", "decipher"})
      EXPECT_NE(result.out.find(word), std::string::npos) << word;
  }
}

TEST(CommandErrors, UnreadableFilesExit2AndNameTheFile) {
  const DossierTemporaire dir;
  const std::string missing = dir.Fichier("missing.Ostralune");
  // This file name holds a newline, yet the error must stay on one line, so the tool cannot print
  // the name raw.
  const std::string brokenName = dir.Fichier("two\nlines.Ostralune");
  const std::vector<std::vector<std::string>> cases = {
      {"dump", missing},
      {"dump", "--cleanup", brokenName},
      {"dump", dir.Fichier("")},  // a folder
      {"write", missing},
      {"encipher", missing, dir.Fichier("out")},
      {"decipher", missing, dir.Fichier("out")},
      {"render", missing, dir.Fichier("out.png")},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const CliResult result = RunCli(args);
    ExpectOneLineError(result, kExitFile);
    // The message must contain the folder's path, which shows it names the file concerned.
    EXPECT_NE(result.err.find(dir.Fichier("")), std::string::npos) << result.err;
  }
}

TEST(CommandErrors, AnUnwritableOutputExits2AndLeavesNoTemporaryFile) {
  const DossierTemporaire dir;
  const std::string plan = DataFile("rectangle_room.Ostralune");
  // The output's parent folders do not exist, so the write fails with exit 2.
  ExpectOneLineError(RunCli({"encipher", plan, dir.Fichier("no/such/folder")}), kExitFile);
  // A folder in the way: the bytes are written beside it, then cannot
  // replace it.
  std::filesystem::create_directory(dir.Fichier("folder"));
  const CliResult result = RunCli({"encipher", plan, dir.Fichier("folder")});
  ExpectOneLineError(result, kExitFile);
  EXPECT_NE(result.err.find(dir.Fichier("folder")), std::string::npos) << result.err;
  // Only "folder" remains in the directory, so no temporary file was left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Fichier("")), {}), 1);
}

// An XML entity-expansion file is reported as a plan that failed to read, with ok false, no error
// text and one status line, under exit 0.
TEST(CommandErrors, HostileXmlIsAnUnreadablePlanNotAFailure) {
  const CliResult result = RunCli({"dump", DataFile("billion_laughs.Ostralune")});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const Json plan = ParseJson(result.out);
  EXPECT_FALSE(plan["ok"].Bool());
  EXPECT_TRUE(plan["error"].IsNull());
  EXPECT_EQ(plan["walls"].Size(), 0u);
  EXPECT_EQ(plan["objects"].Size(), 0u);
  EXPECT_EQ(plan["status"].Size(), 1u);
}

TEST(CommandErrors, WriteAndRenderRefuseAPlanThatCouldNotBeRead) {
  const DossierTemporaire dir;
  const std::string hostile = DataFile("billion_laughs.Ostralune");
  // A plan that failed to read makes write and render fail with exit 1, and render creates no
  // image.
  ExpectOneLineError(RunCli({"write", hostile}), kExitFailure);
  ExpectOneLineError(RunCli({"render", hostile, dir.Fichier("out.png")}), kExitFailure);
  EXPECT_FALSE(std::filesystem::exists(dir.Fichier("out.png")));
}

TEST(CommandErrors, APlanWithoutWallsHasNoImage) {
  // Objects alone do not frame an image.
  const DossierTemporaire dir;
  const CliResult result =
      RunCli({"render", "--objects", DataFile("objects_without_walls.Ostralune"), dir.Fichier("out.png")});
  ExpectOneLineError(result, kExitFailure);
  EXPECT_NE(result.err.find("objects_without_walls.Ostralune"), std::string::npos) << result.err;
  // The folder stays empty: nothing, not even a temporary file, was created.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Fichier("")), {}), 0);
}

TEST(CommandErrors, AnUnwritableImageExits2AndLeavesNoTemporaryFile) {
  const DossierTemporaire dir;
  std::filesystem::create_directory(dir.Fichier("folder"));
  // The output path is an existing folder, so the image cannot take its place.
  const CliResult result = RunCli({"render", DataFile("ten_by_eight.Ostralune"), dir.Fichier("folder")});
  ExpectOneLineError(result, kExitFile);
  EXPECT_NE(result.err.find(dir.Fichier("folder")), std::string::npos) << result.err;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Fichier("")), {}), 1);
}

TEST(CommandErrors, AnOverflowWhileComputingExits1) {
  // Walls four thousand kilometres apart read fine but can be neither
  // recentred nor framed in 32 bits.
  const std::string file = DataFile("far_apart_walls.Ostralune");
  // A plain dump of this plan succeeds with both walls. Only recentring and rendering overflow.
  EXPECT_EQ(RunDump({file})["walls"].Size(), 2u);
  ExpectOneLineError(RunCli({"dump", "--recentre", file}), kExitFailure);
  const DossierTemporaire dir;
  ExpectOneLineError(RunCli({"render", file, dir.Fichier("out.png")}), kExitFailure);
  EXPECT_FALSE(std::filesystem::exists(dir.Fichier("out.png")));
}

}  // namespace
}  // namespace ostralune::testing
