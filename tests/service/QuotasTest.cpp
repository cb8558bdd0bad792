// What one account or one address may make the service store: plans and
// previews up to the account's quota, error reports a few at a time.
#include <gtest/gtest.h>

#include "BancService.h"
#include "common/Encodage.h"

namespace ostralune {
namespace {

class Quotas : public SurChaqueMagasin {};

ConfigurationService PetitQuota() {
  ConfigurationService configuration = BancService::Configuration();
  configuration.quotaOctets = 1000;
  return configuration;
}

Valeurs Sauver(BancService& banc, const std::string& userid, const std::string& planid, const std::string& date,
               size_t taille) {
  return banc.Envoyer({{"action", "sauver"},
                       {"userid", userid},
                       {"titre", "Maison"},
                       {"planid", planid},
                       {"partage", "2"},
                       {"date_modification", date},
                       {"fichier", "<plan>" + std::string(taille - 13, 'm') + "</plan>"}});
}

TEST_P(Quotas, PlansOfAnAccountStayWithinItsQuota) {
  BancService banc(PetitQuota(), GetParam());
  const std::string alice = banc.Compte("Alice");
  const std::string bernard = banc.Compte("Bernard");
  const Valeurs premier = Sauver(banc, alice, "", "", 600);
  ASSERT_EQ(premier["code"], "200");

  const Valeurs refus = Sauver(banc, alice, "", "", 600);
  EXPECT_TRUE(refus.signee);
  EXPECT_EQ(refus["code"], "413");
  EXPECT_EQ(refus["message"],
            "L'espace en ligne de l'auteur de ce plan est plein (0 Mo) : le plan n'a pas été sauvegardé. "
            "Enregistrez-le sur votre ordinateur.");
  EXPECT_EQ(banc.magasin.PlansDe(banc.magasin.CompteParUserId(alice)->id).size(), 1u);

  // Another account has its own space; a plan that shrinks always saves,
  // and frees room.
  EXPECT_EQ(Sauver(banc, bernard, "", "", 600)["code"], "200");
  const Valeurs reduit = Sauver(banc, alice, premier["planid"], premier["date_modification"], 300);
  ASSERT_EQ(reduit["code"], "200");
  EXPECT_EQ(Sauver(banc, alice, "", "", 600)["code"], "200");

  // A user who may change Alice's plan fills Alice's space, not his own.
  const Valeurs grossi = Sauver(banc, bernard, premier["planid"], reduit["date_modification"], 500);
  EXPECT_EQ(grossi["code"], "413");
  EXPECT_EQ(banc.magasin.Plan(std::stoll(premier["planid"]))->fichier.size(), 300u);
}

TEST_P(Quotas, ErrorReportsAreLimitedPerAddress) {
  BancService banc(GetParam());
  const auto rapport = [&](const std::string& adresse) {
    return banc.service.Traiter("action=erreur&msg=Erreur+de+lecture", adresse);
  };
  for (int i = 0; i < 20; ++i) ASSERT_EQ(rapport("10.0.0.5"), "200") << i;
  EXPECT_EQ(Windows1252VersUtf8(rapport("10.0.0.5")),
            "429 Trop de rapports d'erreur envoyés depuis votre adresse : réessayez plus tard.");
  EXPECT_EQ(rapport("10.0.0.6"), "200");
  EXPECT_EQ(banc.magasin.NombreErreurs(), 21);

  banc.maintenant += std::chrono::minutes(1);
  EXPECT_EQ(rapport("10.0.0.5"), "200");
}

INSTANTIATE_TEST_SUITE_P(Magasins, Quotas, ChaqueMagasin(), NomMagasin);

}  // namespace
}  // namespace ostralune
