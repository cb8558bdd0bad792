// Plans on the real service through the client: a new plan saved with its
// preview, the creator renaming it in place or keeping the old one, other
// users under each sharing level, stale saves refused, and the plan text's
// bytes and line breaks, on either store of the service.
#include <QImage>
#include <random>

#include "ClientFixture.h"
#include "plan/uBlomaPlan.h"
#include "render/PngImage.h"
#include "support/ServeurPostgres.h"

namespace ostralune::testing {
namespace {

// The text puts CR LF after the XML declaration, so comparing the loaded text with this one also
// checks how that line break travels.
const std::string kPlanTexte = "<?xml version=\"1.0\"?>\r\n<plan><murs/></plan>";

// Run on the service's SQLite file and on a PostgreSQL database.
class Plans : public ClientFixture, public ::testing::WithParamInterface<bool> {
 protected:
  // The parameter true selects PostgreSQL; when the shared server reports itself absent, the case
  // is skipped with the reason it gives instead of failing, after the base fixture has already
  // been set up.
  void SetUp() override {
    ClientFixture::SetUp();
    if (const auto& absent = ServeurPostgres::Partage().Absent(); GetParam() && absent) GTEST_SKIP() << *absent;
  }
  // Returns no options for the SQLite case, and also when PostgreSQL is absent, since SetUp then
  // skips; otherwise it passes --database followed by the string NouvelleBase returns.
  QStringList OptionsService() const override {
    const ServeurPostgres& serveur = ServeurPostgres::Partage();
    if (!GetParam() || serveur.Absent()) return {};
    return {"--database", QString::fromStdString(serveur.NouvelleBase())};
  }

  // Saves a new plan as the logged-in user; its record as the service left
  // it.
  TPlanInfo Sauver(const std::string& titre, uint8_t partage) {
    TPlanInfo plan;
    plan.Fichier = kPlanTexte;
    // The scripted save dialog answers with this title and sharing level; the returned record
    // carries what SauverPlan wrote into it, such as PlanId and DateModification.
    prompts().sauvegardes.push_back(ScriptedPrompts::Sauvegarde{titre, partage});
    EXPECT_TRUE(Net().SauverPlan(plan)) << titre;
    return plan;
  }
  // Loads a plan; the record, or the service's message.
  TPlanInfo Charger(const std::string& cle, std::string& message) {
    TPlanInfo plan;
    // Clearing the message first keeps a message left by an earlier load from passing for this
    // one's.
    message.clear();
    Net().ChargerPlan(cle, plan, message);
    return plan;
  }
};

TEST_P(Plans, ANewPlanIsSavedWithItsPreview) {
  SeConnecter("alice");
  const TPlanInfo plan = Sauver("Maison & jardin = 100%", partageModification);
  ASSERT_FALSE(plan.PlanId.empty());
  EXPECT_FALSE(plan.DateModification.empty());
  EXPECT_EQ(prompts().plansVus.back().Titre, "") << "a new plan opens the dialog untitled";

  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::white);
  EXPECT_TRUE(Net().SauverApercu(plan.PlanId, EncodePng(image)));
  // A PNG starts with the byte 0x89 followed by "PNG", so bytes 1 to 3 are enough to tell the
  // preview came back as a PNG; value_or("") turns a failed download into a plain mismatch.
  EXPECT_EQ(Telecharger(UrlSite + "/apercu/" + plan.PlanId + ".png").value_or("").substr(1, 3), "PNG");

  std::string message;
  const TPlanInfo lu = Charger(plan.PlanId, message);
  EXPECT_EQ(lu.Titre, "Maison & jardin = 100%") << "every field travels encoded";
  EXPECT_EQ(lu.Partage, partageModification);
  EXPECT_EQ(lu.LoginCree, "alice");
  EXPECT_EQ(lu.Fichier, kPlanTexte) << "line breaks come back as CR LF";
  EXPECT_TRUE(lu.NomFichier.empty());
}

// Real plans and their previews are tens or hundreds of kilobytes: the
// largest plan and a full-size preview go and come back whole.
TEST_P(Plans, TheLargestPlanAndABigPreviewTravelWhole) {
  SeConnecter("alice");
  TPlanInfo plan;
  plan.Fichier = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Ostralune><plan><murs>\r\n";
  // One wall per index up to kMaxWalls; the size assertion below checks that the text really
  // exceeds 100 KiB, whatever kMaxWalls is.
  for (int32_t i = 1; i <= TBlomaPlan::kMaxWalls; ++i)
    plan.Fichier +=
        "<mur id=\"" + std::to_string(i) + "\" x1=\"5000\" y1=\"5000\" x2=\"9000\" y2=\"5000\" epais=\"250\"/>\r\n";
  plan.Fichier += "</murs></plan></Ostralune>";
  ASSERT_GT(plan.Fichier.size(), 100u * 1024);
  prompts().sauvegardes.push_back(ScriptedPrompts::Sauvegarde{"Immeuble", partageLecture});
  ASSERT_TRUE(Net().SauverPlan(plan));

  // Noise, so that the PNG stays big.
  QImage image(400, 300, QImage::Format_RGB32);
  // The fixed seed 7 gives the same image and PNG size on every run; random pixels compress
  // poorly, and the mask keeps each value within the 24 RGB bits.
  std::mt19937 bruit(7);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, bruit() & 0xFFFFFF);
  const std::string png = EncodePng(image);
  ASSERT_GT(png.size(), 64u * 1024);
  EXPECT_TRUE(Net().SauverApercu(plan.PlanId, png));
  // Comparing the optional with the string gives false on a failed download, and EXPECT_TRUE
  // reports a mismatch without printing both large values.
  EXPECT_TRUE(Telecharger(UrlSite + "/apercu/" + plan.PlanId + ".png") == png);

  std::string message;
  EXPECT_TRUE(Charger(plan.PlanId, message).Fichier == plan.Fichier) << message;
}

// The plan text is ISO-8859-1 bytes: whatever they are, they reach the
// service and come back as they were.
TEST_P(Plans, ThePlanTextTravelsByteForByte) {
  SeConnecter("alice");
  TPlanInfo plan;
  plan.Fichier = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Ostralune nom=\"";
  // Every byte from 0x80 to 0xFF, the range where ISO-8859-1 and UTF-8 differ, so any re-encoding
  // on the way changes at least one of them.
  for (int octet = 0x80; octet <= 0xFF; ++octet) plan.Fichier += static_cast<char>(octet);
  plan.Fichier += "\"/>";
  prompts().sauvegardes.push_back(ScriptedPrompts::Sauvegarde{"Octets", partageAucun});
  ASSERT_TRUE(Net().SauverPlan(plan));
  std::string message;
  EXPECT_TRUE(Charger(plan.PlanId, message).Fichier == plan.Fichier) << message;
}

TEST_P(Plans, TheCreatorRenamesInPlaceOrKeepsTheOldPlan) {
  SeConnecter("alice");
  TPlanInfo plan = Sauver("Maison", partageUtilisation);
  const std::string premier = plan.PlanId;

  // Going by the checks, false in the third field renames in place and keeps PlanId, while true
  // saves a new plan with a new PlanId.
  prompts().sauvegardes = {ScriptedPrompts::Sauvegarde{"Maison 2", partageUtilisation, false}};
  ASSERT_TRUE(Net().SauverPlan(plan));
  EXPECT_EQ(plan.PlanId, premier);

  prompts().sauvegardes = {ScriptedPrompts::Sauvegarde{"Maison 3", partageUtilisation, true}};
  ASSERT_TRUE(Net().SauverPlan(plan));
  EXPECT_NE(plan.PlanId, premier);

  std::string message;
  EXPECT_EQ(Charger(premier, message).Titre, "Maison 2") << "the old plan stays on the service";
  EXPECT_EQ(Charger(plan.PlanId, message).Titre, "Maison 3");
}

// ailleurs is a copy of the same record, saved first as another window would; ici still holds the
// state from before that save, so its save must fail and show exactly one non-empty message.
TEST_P(Plans, AStaleSaveIsRefusedSoNoChangeIsLostSilently) {
  SeConnecter("alice");
  TPlanInfo ici = Sauver("Maison", partageModification);
  TPlanInfo ailleurs = ici;
  prompts().sauvegardes = {ScriptedPrompts::Sauvegarde{"Maison", partageModification}};
  ASSERT_TRUE(Net().SauverPlan(ailleurs));
  // Clearing what the prompts recorded means the single message checked below comes from the
  // refused save.
  prompts().Clear();
  prompts().sauvegardes = {ScriptedPrompts::Sauvegarde{"Maison", partageModification}};
  EXPECT_FALSE(Net().SauverPlan(ici));
  ASSERT_EQ(Aides().size(), 1u);
  EXPECT_FALSE(Aides()[0].empty());
}

TEST_P(Plans, OtherUsersFollowTheSharingLevel) {
  SeConnecter("alice");
  // Indexed by the sharing level itself, 0 to 3, so niveaux[partageAucun] and the other named
  // levels below pick the plan saved with that level.
  TPlanInfo niveaux[4];
  for (uint8_t partage = 0; partage < 4; ++partage)
    niveaux[partage] = Sauver("Plan " + std::to_string(partage), partage);
  SeConnecter("bruno");

  std::string message;
  const TPlanInfo prive = Charger(niveaux[partageAucun].PlanId, message);
  EXPECT_TRUE(prive.Fichier.empty());
  EXPECT_FALSE(message.empty()) << "a private plan loads only for its creator";

  TPlanInfo lecture = Charger(niveaux[partageLecture].PlanId, message);
  EXPECT_EQ(lecture.LoginCree, "alice");
  prompts().sauvegardes = {ScriptedPrompts::Sauvegarde{"Plan 1", partageLecture}};
  EXPECT_FALSE(Net().SauverPlan(lecture)) << "a read-only plan is not saved by others";

  TPlanInfo modification = Charger(niveaux[partageModification].PlanId, message);
  // The second user asks for a new title and no sharing; rereading as the creator shows that both
  // are ignored while the change is recorded under LoginModif.
  prompts().sauvegardes = {ScriptedPrompts::Sauvegarde{"Plan de Bruno", partageAucun}};
  ASSERT_TRUE(Net().SauverPlan(modification));
  EXPECT_EQ(modification.PlanId, niveaux[partageModification].PlanId);
  SeConnecter("alice");
  const TPlanInfo relu = Charger(niveaux[partageModification].PlanId, message);
  EXPECT_EQ(relu.Titre, "Plan 2") << "others change neither title nor level";
  EXPECT_EQ(relu.Partage, partageModification);
  EXPECT_EQ(relu.LoginModif, "bruno");

  SeConnecter("bruno");
  TPlanInfo utilisation = Charger(niveaux[partageUtilisation].PlanId, message);
  EXPECT_EQ(utilisation.Partage, partageUtilisation);
  // With PlanId cleared, SauverPlan creates a new plan, which the last check confirms by a PlanId
  // different from the original one.
  utilisation.PlanId.clear();  // as the main window does for someone else's plan
  prompts().sauvegardes = {ScriptedPrompts::Sauvegarde{"Ma version", partageUtilisation}};
  ASSERT_TRUE(Net().SauverPlan(utilisation));
  EXPECT_NE(utilisation.PlanId, niveaux[partageUtilisation].PlanId);
}

// There is no SeConnecter here, so each call first tries to log in; the checks expect the
// translated texts for a failed login before a load and before a save.
TEST_P(Plans, LoadingOrSavingLogsInFirstAndSaysSoWhenItCannot) {
  std::string message;
  TPlanInfo plan;
  Net().ChargerPlan("1", plan, message);
  EXPECT_EQ(message, Traduire("NET_CONNECTER_CHARGE")) << "the account dialog was cancelled";
  plan.Fichier = kPlanTexte;
  EXPECT_FALSE(Net().SauverPlan(plan));
  EXPECT_EQ(Aides().back(), Traduire("NET_CONNECTER_SAUVE"));
}

TEST_P(Plans, PicturesAndErrorReports) {
  SeConnecter("alice");
  // The address need not answer: a key is still returned, the second call gives the same key, and
  // UrlObjet maps it back to the exact text, space included, while an unknown key gives "".
  const std::string adresse = "http://127.0.0.1:9/images/chaise bleue.jpg";
  const std::string cle = Net().AjouterUrlObjet(adresse);
  ASSERT_FALSE(cle.empty());
  EXPECT_EQ(Net().AjouterUrlObjet(adresse), cle);
  EXPECT_EQ(Net().UrlObjet(cle), adresse);
  EXPECT_EQ(Net().UrlObjet("inconnue"), "");
  // The report holds '&' and '=', which have meaning in a form body, so it reaches the service
  // intact only if encoded.
  EXPECT_TRUE(Net().SignalerErreur("Erreur 2 de chargement du plan 12 par u&v=w"));
  EXPECT_FALSE(Telecharger(UrlSite + "/pas/de/page"));
}

// ::testing::Bool() runs every case twice, and the name generator labels the runs Sqlite and
// Postgres instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Magasins, Plans, ::testing::Bool(),
                         [](const auto& cas) { return cas.param ? "Postgres" : "Sqlite"; });

}  // namespace
}  // namespace ostralune::testing
