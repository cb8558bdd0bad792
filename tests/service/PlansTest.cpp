// Online plans: the service itself enforces the four sharing levels for
// users other than the creator, refuses a save based on an outdated copy
// so no change is lost silently, and gives the plan's text back intact.
#include <gtest/gtest.h>

#include "BancService.h"

namespace ostralune {
namespace {

class Plans : public SurChaqueMagasin {
 protected:
  // The load action names the plan through the "plancle" field.
  Valeurs Charger(const std::string& userid, const std::string& planid) {
    return banc.Envoyer({{"action", "charger"}, {"userid", userid}, {"plancle", planid}});
  }

  // Takes planid and date_modification from an earlier reply, whether a load or a save, so the
  // save claims to be based on that version.
  Valeurs Sauver(const std::string& userid, const Valeurs& charge, const std::string& titre, int partage,
                 const std::string& fichier) {
    return banc.Envoyer({{"action", "sauver"},
                         {"userid", userid},
                         {"titre", titre},
                         {"planid", charge["planid"]},
                         {"partage", std::to_string(partage)},
                         {"date_modification", charge["date_modification"]},
                         {"fichier", fichier}});
  }

  // Members are built in declaration order, so banc exists before the two accounts are created
  // through it.
  BancService banc{GetParam()};
  const std::string alice = banc.Compte("Alice");
  const std::string bernard = banc.Compte("Bernard");
};

TEST_P(Plans, TheCreatorSavesAndLoadsHerPlanWithItsIdentity) {
  const Valeurs sauve = banc.NouveauPlan(alice, "Maison d'été", 0, "<plan titre=\"é\"/>");
  // signee means the reply's signature was verified.
  ASSERT_TRUE(sauve.signee);
  ASSERT_EQ(sauve["code"], "200");
  EXPECT_EQ(sauve["planid"], "1");
  EXPECT_EQ(sauve["date_modification"], "2026-12-15 00:00:00.000000");

  const Valeurs charge = Charger(alice, sauve["planid"]);
  ASSERT_TRUE(charge.signee);
  EXPECT_EQ(charge["code"], "200");
  EXPECT_EQ(charge["planid"], "1");
  EXPECT_EQ(charge["titre"], "Maison d'été");
  EXPECT_EQ(charge["login_cree"], "Alice");
  EXPECT_EQ(charge["login_modif"], "Alice");
  EXPECT_EQ(charge["partage"], "0");
  EXPECT_EQ(charge["date_creation"], "2026-12-15 00:00:00.000000");
  EXPECT_EQ(charge["date_modification"], sauve["date_modification"]);
  EXPECT_EQ(charge["fichier"], "<plan titre=\"é\"/>");
}

TEST_P(Plans, LineBreaksOfThePlanTextTravelAsBackslashRBackslashN) {
  const std::string id = banc.NouveauPlan(alice, "Lignes", 3, "<plan>\r\n<mur/>\n<mur/>\r</plan>")["planid"];
  const std::string brut = banc.Brut(Corps({{"action", "charger"}, {"userid", alice}, {"plancle", id}}));
  // The lone \n and \r come back as \r\n too. Every break travels as the four characters
  // backslash-r-backslash-n, and the field line ends with a real CRLF.
  EXPECT_NE(brut.find("fichier=<plan>\\r\\n<mur/>\\r\\n<mur/>\\r\\n</plan>\r\n"), std::string::npos) << brut;
  // The raw reply must still pass the signature check.
  EXPECT_TRUE(LireValeurs(brut).signee);
}

TEST_P(Plans, OtherUsersLoadAndSaveUnderTheRulesOfEachLevel) {
  struct Cas {
    int partage;
    const char* codeChargement;
    const char* codeSauvegarde;
    const char* debutRefus;
  };
  // Only level 2 lets another user save, and level 0 also refuses loading. Each case gives its
  // codes and the start of the refusal message.
  for (const Cas& c :
       {Cas{0, "403", "403", "Ce plan est privé"},
        Cas{1, "200", "403", "Ce plan créé par Alice est partagé en Lecture. Vous ne pouvez pas"},
        Cas{2, "200", "200", ""}, Cas{3, "200", "403", "Ce plan créé par Alice est partagé en Utilisation"}}) {
    SCOPED_TRACE(c.partage);
    const Valeurs cree = banc.NouveauPlan(alice, "Plan d'Alice", c.partage, "<original/>");
    const Valeurs charge = Charger(bernard, cree["planid"]);
    EXPECT_EQ(charge["code"], c.codeChargement);
    if (c.partage == 0) {
      EXPECT_EQ(charge["fichier"], "");
    }

    // Bernard saves with what the plan's creator saved, as a load would give it.
    const Valeurs sauve = Sauver(bernard, cree, "Plan de Bernard", 0, "<bernard/>");
    EXPECT_TRUE(sauve.signee);
    EXPECT_EQ(sauve["code"], c.codeSauvegarde);
    // rfind(prefix, 0) == 0 tests "starts with". An empty prefix always matches, so the level-2
    // message is not checked.
    EXPECT_EQ(sauve["message"].rfind(c.debutRefus, 0), 0u) << sauve["message"];

    const Valeurs relu = Charger(alice, cree["planid"]);
    // Only at level 2 do the text and the last modifier change.
    EXPECT_EQ(relu["fichier"], c.partage == 2 ? "<bernard/>" : "<original/>");
    EXPECT_EQ(relu["login_modif"], c.partage == 2 ? "Bernard" : "Alice");
    // Nobody but the creator renames a plan or changes its level.
    EXPECT_EQ(relu["titre"], "Plan d'Alice");
    EXPECT_EQ(relu["partage"], std::to_string(c.partage));
    EXPECT_EQ(relu["login_cree"], "Alice");
  }
}

TEST_P(Plans, TheCreatorRenamesAndChangesTheLevelInPlace) {
  const Valeurs cree = banc.NouveauPlan(alice, "Premier", 3);
  // With the clock one hour later, the new date must read 01:00.
  banc.maintenant += std::chrono::hours(1);
  const Valeurs sauve = Sauver(alice, cree, "Second", 1, "<v2/>");
  ASSERT_EQ(sauve["code"], "200");
  // The same planid comes back, so the plan was updated in place rather than copied.
  EXPECT_EQ(sauve["planid"], cree["planid"]);
  EXPECT_EQ(sauve["date_modification"], "2026-12-15 01:00:00.000000");
  const Valeurs relu = Charger(alice, cree["planid"]);
  EXPECT_EQ(relu["titre"], "Second");
  EXPECT_EQ(relu["partage"], "1");
  EXPECT_EQ(relu["date_creation"], "2026-12-15 00:00:00.000000");
  EXPECT_EQ(relu["fichier"], "<v2/>");
}

TEST_P(Plans, ASaveFromAnOutdatedCopyIsRefusedAndChangesNothing) {
  const Valeurs cree = banc.NouveauPlan(alice, "Partagé", 2, "<v1/>");
  const Valeurs copieBernard = Charger(bernard, cree["planid"]);
  // The clock stands still: the second save still gets a later date.
  const Valeurs parAlice = Sauver(alice, cree, "Partagé", 2, "<alice/>");
  ASSERT_EQ(parAlice["code"], "200");
  // Dates are compared as strings, which works because the fixed-width format sorts in time order.
  EXPECT_GT(parAlice["date_modification"], cree["date_modification"]);

  // Bernard's copy still carries the creation date, which Alice's save has since replaced.
  const Valeurs refus = Sauver(bernard, copieBernard, "Partagé", 2, "<bernard/>");
  EXPECT_TRUE(refus.signee);
  EXPECT_EQ(refus["code"], "409");
  EXPECT_EQ(refus["message"].rfind("Ce plan a été modifié par Alice depuis que vous l'avez chargé.", 0), 0u)
      << refus["message"];
  EXPECT_EQ(Charger(alice, cree["planid"])["fichier"], "<alice/>");

  // Empty, missing its microseconds, far in the future, or text shaped like SQL: every date but
  // the stored one must give 409.
  for (const char* date : {"", "2026-12-15 00:00:00", "2099-01-01 00:00:00.000000", "' OR '1'='1"}) {
    Valeurs autre = copieBernard;
    autre.champs["date_modification"] = date;
    EXPECT_EQ(Sauver(bernard, autre, "Partagé", 2, "<bernard/>")["code"], "409") << date;
  }
  // A fresh load carries the current date, and then the same save succeeds.
  EXPECT_EQ(Sauver(bernard, Charger(bernard, cree["planid"]), "Partagé", 2, "<bernard/>")["code"], "200");
}

TEST_P(Plans, SavesNeedALoggedInUserAPlanThatExistsAndValidFields) {
  const Valeurs cree = banc.NouveauPlan(alice, "Plan", 3);
  struct Cas {
    std::string userid;
    std::string planid;
    std::string titre;
    std::string partage;
    std::string fichier;
    const char* code;
  };
  // Missing or unknown userid gives 401; a planid that is absent or not a number gives 404; an
  // empty, blank, multi-line or 201-character title, a level outside 0 to 3, or an empty,
  // whitespace-only or NUL-holding file gives 400.
  for (const Cas& c :
       {Cas{"", "", "Plan", "3", "<p/>", "401"},
        Cas{"0123456789abcdef0123456789abcdef", "", "Plan", "3", "<p/>", "401"},
        Cas{alice, "999", "Plan", "3", "<p/>", "404"}, Cas{alice, "abc", "Plan", "3", "<p/>", "404"},
        Cas{alice, "", "", "3", "<p/>", "400"}, Cas{alice, "", "   ", "3", "<p/>", "400"},
        Cas{alice, "", "Deux\r\nlignes", "3", "<p/>", "400"}, Cas{alice, "", std::string(201, 'x'), "3", "<p/>", "400"},
        Cas{alice, "", "Plan", "4", "<p/>", "400"}, Cas{alice, "", "Plan", "", "<p/>", "400"},
        Cas{alice, "", "Plan", "-1", "<p/>", "400"}, Cas{alice, "", "Plan", "3", "", "400"},
        Cas{alice, "", "Plan", "3", " \r\n", "400"}, Cas{alice, "", "Plan", "3", std::string("<p>\0</p>", 8), "400"}}) {
    const Valeurs r = banc.Envoyer({{"action", "sauver"},
                                    {"userid", c.userid},
                                    {"titre", c.titre},
                                    {"planid", c.planid},
                                    {"partage", c.partage},
                                    {"date_modification", ""},
                                    {"fichier", c.fichier}});
    EXPECT_TRUE(r.signee);
    EXPECT_EQ(r["code"], c.code) << c.planid << " " << c.titre << " " << c.partage;
    EXPECT_FALSE(r["message"].empty());
    // No refusal hands out a planid.
    EXPECT_EQ(r["planid"], "");
  }
  // None of the refused saves touched the existing plan.
  EXPECT_EQ(Charger(alice, cree["planid"])["titre"], "Plan");
}

TEST_P(Plans, LoadsNeedALoggedInUserAndAPlanThatExists) {
  const std::string id = banc.NouveauPlan(alice, "Plan", 3)["planid"];
  struct Cas {
    std::string userid;
    std::string plancle;
    const char* code;
  };
  // An id followed by SQL text gives 404, the same as an unknown id.
  for (const Cas& c : {Cas{"", id, "401"}, Cas{"inconnu", id, "401"}, Cas{alice, "", "404"}, Cas{alice, "42", "404"},
                       Cas{alice, id + " OR 1=1", "404"}}) {
    const Valeurs r = Charger(c.userid, c.plancle);
    EXPECT_TRUE(r.signee);
    EXPECT_EQ(r["code"], c.code) << c.userid << " " << c.plancle;
    EXPECT_EQ(r["fichier"], "");
  }
  // A successful load carries an empty message.
  EXPECT_EQ(Charger(alice, id)["message"], "");
}

INSTANTIATE_TEST_SUITE_P(Magasins, Plans, ChaqueMagasin(), NomMagasin);

}  // namespace
}  // namespace ostralune
