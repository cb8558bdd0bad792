// "write" outputs, byte for byte, the plain file the program would save after
// opening the plan, and that file reads back to the same plan.
#include <gtest/gtest.h>

#include "CliProcess.h"
#include "planfile/uBlomaFichier.h"

namespace ostralune::testing {
namespace {

// What the program saves after opening the file: rooms shown, geometry
// computed as at the first paint.
std::string SavedByProgram(const std::string& file) {
  TBlomaPlan plan;
  plan.ShowRooms = true;
  TBlomaFichier fichier(plan);
  fichier.ChargerFichier(file);
  plan.UpdateGeometry();
  return fichier.EcrireXml();
}

class WriteFixture : public ::testing::TestWithParam<const char*> {};

TEST_P(WriteFixture, OutputsTheProgramsPlainFileAndReadsBackTheSame) {
  const std::string file = DataFile(GetParam());
  const CliResult written = RunCli({"write", file});
  ASSERT_EQ(written.exitCode, 0) << written.err;
  EXPECT_EQ(written.err, "");
  EXPECT_EQ(written.out, SavedByProgram(file));

  const DossierTemporaire dir;
  WriteFile(dir.Fichier("written.Ostralune"), written.out);
  EXPECT_EQ(RunCli({"dump", dir.Fichier("written.Ostralune")}).out, RunCli({"dump", file}).out);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, WriteFixture,
                         ::testing::Values("rectangle_room.Ostralune", "t_junction.Ostralune",
                                           "free_wall_before_room.Ostralune", "names_to_escape.Ostralune"));

TEST(Write, NamesTheDetectedRoomsWithTheirSurfaces) {
  const CliResult written = RunCli({"write", DataFile("rectangle_room.Ostralune")});
  ASSERT_EQ(written.exitCode, 0) << written.err;
  EXPECT_EQ(written.out.compare(0, 5, "<?xml"), 0);
  EXPECT_NE(written.out.find("surfacetotale=\"10312500\""), std::string::npos);
  EXPECT_NE(written.out.find("\r\n"), std::string::npos);
}

}  // namespace
}  // namespace ostralune::testing
