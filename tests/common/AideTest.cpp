// A tip ticked "Ne plus afficher" is never shown again, box or not, and only
// that very text is silenced; failures are never silenced; errors carry the
// support sentence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "common/Aide.h"
#include "common/Parametres.h"
#include "common/uCommun.h"
#include "support/DonneesTemporaires.h"

namespace ostralune::testing {
namespace {

using Aide = DonneesTemporaires;
using Kind = ScriptedPrompts::Kind;

constexpr const char* kConseil =
    "Pour tracer un mur, cliquez sur le plan puis déplacez la souris en la maintenant appuyé.";

TEST_F(Aide, TipIsShownUntilTickedThenNeverAgain) {
  EXPECT_TRUE(AfficherAide(true, kConseil));  // closed without ticking
  prompts().ticks = {true};
  EXPECT_TRUE(AfficherAide(true, kConseil));
  EXPECT_EQ(LireParametre(CleNePlusAfficher(kConseil)), "1");
  ASSERT_EQ(prompts().calls.size(), 2u);
  for (const auto& call : prompts().calls) {
    EXPECT_EQ(call.kind, Kind::Help);
    EXPECT_EQ(call.text, kConseil);
    EXPECT_TRUE(call.withBox);
  }

  prompts().calls.clear();
  EXPECT_FALSE(AfficherAide(true, kConseil));
  EXPECT_FALSE(AfficherAide(false, kConseil));
  EXPECT_TRUE(prompts().calls.empty());
}

TEST_F(Aide, SilencingDependsOnTheTextAlone) {
  prompts().ticks = {true};
  AfficherAide(true, "Le plan \"Maison\" est sauvegardé.");
  EXPECT_TRUE(AfficherAide(false, "Le plan \"Garage\" est sauvegardé."));
  ASSERT_EQ(prompts().calls.size(), 2u);
  EXPECT_FALSE(prompts().calls[1].withBox);

  // A key written by another run, under another case, silences the text.
  std::string cle = CleNePlusAfficher(kConseil);
  std::ranges::transform(cle, cle.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  Remplir("[Ostralune]\n" + cle + "=1\n");
  EXPECT_FALSE(AfficherAide(true, kConseil));
}

TEST_F(Aide, OnlyExactlyOneSilences) {
  for (const char* valeur : {"0", "", "11", "oui"}) {
    EcrireParametre(CleNePlusAfficher(kConseil), valeur);
    EXPECT_TRUE(AfficherAide(true, kConseil)) << valeur;
  }
}

// A failure may share its words with a tip the user silenced: it shows all
// the same, never with the box, and no tick silences it.
TEST_F(Aide, AMessageShowsEveryTimeWithoutTheBox) {
  prompts().ticks = {true};
  AfficherAide(true, kConseil);
  prompts().calls.clear();
  prompts().ticks = {true, true};
  AfficherMessage(kConseil);
  AfficherMessage(kConseil);
  ASSERT_EQ(prompts().calls.size(), 2u);
  for (const auto& call : prompts().calls) {
    EXPECT_EQ(call.kind, Kind::Help);
    EXPECT_EQ(call.text, kConseil);
    EXPECT_FALSE(call.withBox);
  }
}

TEST_F(Aide, ErrorCarriesTheSupportSentence) {
  const auto dernierMessage = [] { return prompts().calls.back(); };
  AfficherErreur("Impossible d'ouvrir le plan.");
  EXPECT_EQ(dernierMessage().kind, Kind::Error);
  EXPECT_EQ(dernierMessage().text,
            "Impossible d'ouvrir le plan.\r\nSi vous rencontrez ce message, vous pouvez le signaler en envoyant un "
            "mail à support@ostralune.example et en indiquant votre version du système et du logiciel.");

  EcrireParametre("AdresseSupport", "aide@exemple.fr");
  AfficherErreur("Impossible d'ouvrir le plan.");
  EXPECT_NE(dernierMessage().text.find(" envoyant un mail à aide@exemple.fr et en "), std::string::npos);
}

}  // namespace
}  // namespace ostralune::testing
