// A second start is refused while the first holds the lock, and told why.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>

#include "app/InstanceUnique.h"

namespace ostralune::testing {
namespace {

TEST(InstanceUnique, SecondStartIsRefusedUntilTheFirstEnds) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  std::optional<TInstanceUnique> premiere(std::in_place, dossier.path(), QStringLiteral("ostralune"));
  EXPECT_TRUE(premiere->Premiere());
  EXPECT_FALSE(TInstanceUnique(dossier.path(), QStringLiteral("ostralune")).Premiere());
  // Another program file is another program.
  EXPECT_TRUE(TInstanceUnique(dossier.path(), QStringLiteral("ostralune-editeur")).Premiere());
  premiere.reset();
  EXPECT_TRUE(TInstanceUnique(dossier.path(), QStringLiteral("ostralune")).Premiere());
}

TEST(InstanceUnique, MessageSaysThePlanIsNotOpened) {
  EXPECT_EQ(MessageDejaLance(false), "Ostralune est déjà lancé.");
  EXPECT_EQ(MessageDejaLance(true), "Ostralune est déjà lancé. Veuillez fermer Ostralune pour ouvrir ce plan.");
}

}  // namespace
}  // namespace ostralune::testing
