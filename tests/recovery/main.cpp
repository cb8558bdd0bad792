// One program, three roles: run by ctest it is the test; the test starts it
// again as the real program, once to crash and once to recover.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>

#include "Enfant.h"

int main(int argc, char** argv) {
  using namespace ostralune::testing;
  const std::string role = argc == 3 ? argv[1] : "";
  if (role == kRoleTracer) return Tracer(argv[0], {argv[2]});
  if (role == kRoleReprendre) return Reprendre(argv[0], {argv[2]});
  // The children are watched through QProcess, which wants an application.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
