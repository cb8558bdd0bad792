// The message table answers every key the program looks up, without regard
// to case, and gives empty text for any other key.
#include <gtest/gtest.h>

#include "common/uMultilangue.h"

namespace ostralune {
namespace {

// The table is loaded before each test and freed after it, so an entry added or a table freed in
// one test does not reach the next.
class Multilangue : public ::testing::Test {
 protected:
  void SetUp() override { ChargerMessages(); }
  void TearDown() override { LibererMessages(); }
};

TEST_F(Multilangue, KeyIsFoundWithoutRegardToCase) {
  // The same key in any case gives the same text.
  EXPECT_EQ(Traduire("net_new_version"), Traduire("NET_NEW_VERSION"));
  EXPECT_EQ(Traduire("Bloma_Undo_Coin"), "Déplacer un coin");
}

TEST_F(Multilangue, UnknownKeyIsEmpty) {
  EXPECT_EQ(Traduire("NET_INCONNU"), "");
  EXPECT_EQ(Traduire(""), "");
}

TEST_F(Multilangue, NewVersionTextHasPlaceholderAndLineBreaks) {
  // The text keeps its "\r\n" line breaks and leaves %s unfilled.
  EXPECT_EQ(Traduire("NET_NEW_VERSION"),
            "Vous ne pouvez pas vous connecter car une nouvelle version du logiciel\r\n"
            "est disponible à %s.\r\n"
            "Voulez vous la télécharger maintenant ?");
}

TEST_F(Multilangue, EveryKeyHasItsText) {
  for (const char* cle :
       {"NET_NEW_VERSION",      "NET_CONNEXION_ERROR",    "NET_PAS_LE_DROIT",        "NET_FICHIER_VIDE",
        "NET_CONNECTER_CHARGE", "NET_CONNECTER_SAUVE",    "BLOMA_DEPLACER_COIN_MUR", "BLOMA_DEPLACER_MUR",
        "BLOMA_DEPLACE_COIN",   "BLOMA_MUR_DUPLIQUE",     "BLOMA_DEP_MUR",           "BLOMA_DEP_PLAN",
        "BLOMA_DEP_OBJET",      "BLOMA_CLIC_SEL_COIN",    "BLOMA_CLIC_SEL_TROU",     "BLOMA_CLIC_SEL_MUR",
        "BLOMA_CLIC_SEL_OBJET", "BLOMA_CLIC_DEP_PLAN",    "BLOMA_UNDO_PIECE",        "BLOMA_UNDO_COIN",
        "BLOMA_UNDO_MUR",       "BLOMA_UNDO_OBJET",       "BLOMA_MSG_SUPP_MUR",      "BLOMA_UNDO_SUPP_MUR",
        "BLOMA_MSG_SUPP_TROU",  "BLOMA_UNDO_SUPP_TROU",   "BLOMA_MSG_SUPP_OBJET",    "BLOMA_UNDO_SUPP_OBJET",
        "BLOMA_UNDO_ADD_TROU",  "BLOMA_CLIC_ADD_TROU",    "BLOMA_SEL_MUR_POUR_TROU", "BLOMA_UNDO_ADD_OBJET",
        "BLOMA_CLIC_ADD_OBJET", "BLOMA_OBJET_SUPP_IMAGE", "BLOMA_OBJET_MANQUE_NOM"}) {
    EXPECT_NE(Traduire(cle), "") << cle;
  }
  // Case is ignored in this direction too: the key is given here in upper case and the expected
  // text is checked in full.
  EXPECT_EQ(Traduire("BLOMA_SEL_MUR_POUR_TROU"), "Sélectionnez un mur pour poser l'ouverture");
}

TEST_F(Multilangue, FreedTableIsEmptyAndReloads) {
  // Once the table is freed, every lookup gives empty text.
  LibererMessages();
  EXPECT_EQ(Traduire("BLOMA_DEP_PLAN"), "");
  // Loading twice in a row must still leave the normal text in place.
  ChargerMessages();
  ChargerMessages();
  EXPECT_EQ(Traduire("BLOMA_DEP_PLAN"), "Déplacement du plan");
}

TEST_F(Multilangue, AddedMessageReplacesTheEntry) {
  // A key given in lower case replaces the entry that upper-case lookups find.
  AjouterMessage("bloma_dep_plan", "autre");
  EXPECT_EQ(Traduire("BLOMA_DEP_PLAN"), "autre");
}

}  // namespace
}  // namespace ostralune
