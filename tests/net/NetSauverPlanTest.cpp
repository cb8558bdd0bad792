// The save dialog lets the creator (her login in any capitals, or anyone for
// a new plan) choose the title and level, offers to keep the old plan once a
// saved title changes, and changes the record only when the user saves.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <functional>
#include <tuple>

#include "DialoguesEnLigne.h"
#include "net/fNetSauverPlan.h"
#include "widgets/ModalDialog.h"

namespace ostralune::testing {
namespace {

// Explanations indexed by the level 0 to 3, in the order of cbPartage's items; Label3 must show
// the one for the chosen level.
constexpr const char* kExplications[] = {
    "Personne ne peut voir ou utiliser votre plan. Il est privé.",
    "Votre plan peut etre vu par tout le monde mais personne ne peut le modifier ou l'enregistrer.",
    "Votre plan peut etre vu et modifié par tout le monde mais personne ne peut se l'aproporier.",
    "Votre plan peut etre vu et utilisé par tout le monde mais personne ne peut modifier le votre.",
};
// Shown in Label3 instead of an explanation when the user is not the plan's creator.
constexpr const char* kPasLeCreateur =
    "Vous ne pouvez pas modifier le nom et le partage de ce plan car ce n'est pas vous qui l'avez créé.";
constexpr const char* kTitre = "Maison de campagne";

// A plan saved online by `createur`.
TPlanInfo PlanEnregistre(const std::string& createur, uint8_t partage) {
  // Fields in the order Champs lists them: title kTitre, id "p42", the creator, last modifier
  // "paul", two timestamps, the level, the plan's content and its file name.
  return {kTitre,  "p42",     createur,          "paul", "2024-03-01 10:00:00", "2024-03-02 18:30:00",
          partage, "<plan/>", "maison.Ostralune"};
}

// std::tie makes a tuple of references to the nine fields, so one EXPECT_EQ compares two plans
// field by field and prints both on failure.
auto Champs(const TPlanInfo& p) {
  return std::tie(p.Titre, p.PlanId, p.LoginCree, p.LoginModif, p.DateCreation, p.DateModification, p.Partage,
                  p.Fichier, p.NomFichier);
}

// Shows the dialog for `plan` as `login` sees it, runs `agir` inside it,
// and gives what DemanderSauvegarde returned.
bool Sauvegarder(const std::string& login, TPlanInfo& plan, std::function<void(TfmNetSauverPlan&)> agir) {
  // The handler is moved in because OnNextModal runs it later, inside the dialog
  // DemanderSauvegarde opens; rejecting a dialog left open makes sure DemanderSauvegarde returns.
  OnNextModal<TfmNetSauverPlan>([agir = std::move(agir)](TfmNetSauverPlan& dialogue) {
    agir(dialogue);
    if (dialogue.isVisible()) dialogue.reject();
  });
  // DemanderSauvegarde edits plan in place; tests read it afterwards.
  return DemanderSauvegarde(login, plan);
}

using NetSauverPlan = DialoguesEnLigne;

// Preparer fills the dialog for a default TPlanInfo, a plan never saved, without showing it.
TEST_F(NetSauverPlan, LayoutAndCaptions) {
  TfmNetSauverPlan dialogue;
  dialogue.Preparer("marie", TPlanInfo());
  EXPECT_EQ(dialogue.windowTitle(), "Sauver le plan");
  EXPECT_EQ(dialogue.size(), QSize(338, 164));
  EXPECT_EQ(dialogue.minimumSize(), dialogue.maximumSize()) << "the dialog must not be resizable";

  const struct {
    QWidget* controle;
    QRect place;
  } places[] = {{dialogue.eTitre, {80, 8, 249, 21}},
                {dialogue.cbPartage, {80, 56, 145, 21}},
                {dialogue.bSauver, {168, 128, 75, 25}},
                {dialogue.Button2, {256, 128, 75, 25}}};
  for (const auto& p : places) EXPECT_EQ(p.controle->geometry(), p.place) << p.controle->metaObject()->className();
  EXPECT_EQ(dialogue.Label3->pos(), QPoint(80, 80));
  EXPECT_EQ(dialogue.Label3->width(), 249);
  // Label3 wraps within its fixed width of 249 and must end above the buttons.
  EXPECT_LT(dialogue.Label3->geometry().bottom(), dialogue.bSauver->y());
  EXPECT_TRUE(dialogue.Label3->wordWrap());

  // The box under the title keeps its row and stays within the dialog with
  // its whole caption.
  const QRect nouveau = dialogue.cbNouveau->geometry();
  // cbNouveau keeps the row between the title box, which ends at y 28, and the level list at y 56,
  // and must be wide enough for its caption.
  EXPECT_EQ(nouveau.top(), 32);
  EXPECT_EQ(nouveau.height(), 17);
  EXPECT_LE(nouveau.right(), dialogue.eTitre->geometry().right());
  EXPECT_GE(nouveau.width(), dialogue.cbNouveau->sizeHint().width());

  for (const auto* libelle : {dialogue.Label1, dialogue.Label2}) {
    EXPECT_TRUE(libelle->alignment() & Qt::AlignRight);
    // Strictly left of x 80, where the title box and the level list begin.
    EXPECT_LT(libelle->geometry().right(), 80);
    EXPECT_TRUE(TientDansSaBoite(libelle));
  }
  EXPECT_EQ(dialogue.Label1->text(), "Nom du plan :");
  EXPECT_EQ(dialogue.Label2->text(), "Partage :");
  EXPECT_EQ(dialogue.cbNouveau->text(), "Conserver l'ancien plan et ne pas le remplacer");
  EXPECT_EQ(dialogue.bSauver->text(), "&Sauver");
  EXPECT_EQ(dialogue.Button2->text(), "&Annuler");
  // Not editable, so a level is only ever one of the four items, and its index is the level.
  EXPECT_FALSE(dialogue.cbPartage->isEditable());
  const QStringList niveaux = {"Aucun", "Lecture", "Modification", "Utilisation"};
  ASSERT_EQ(dialogue.cbPartage->count(), niveaux.size());
  for (int i = 0; i < niveaux.size(); ++i) EXPECT_EQ(dialogue.cbPartage->itemText(i), niveaux[i]);

  // Every text Label3 can hold fits it.
  dialogue.Label3->setText(kPasLeCreateur);
  EXPECT_TRUE(TientDansSaBoite(dialogue.Label3));
  for (const char* explication : kExplications) {
    dialogue.Label3->setText(explication);
    EXPECT_TRUE(TientDansSaBoite(dialogue.Label3));
  }
}

// Each level selects the item at its own index and shows its explanation.
TEST_F(NetSauverPlan, EachLevelOpensWithItsExplanation) {
  for (uint8_t niveau = 0; niveau < 4; ++niveau) {
    TfmNetSauverPlan dialogue;
    dialogue.Preparer("marie", PlanEnregistre("marie", niveau));
    EXPECT_EQ(dialogue.cbPartage->currentIndex(), niveau);
    EXPECT_EQ(dialogue.Label3->text(), kExplications[niveau]);
  }
}

// A default TPlanInfo is a new plan: empty title, level Utilisation and Sauver disabled until the
// title has four characters.
TEST_F(NetSauverPlan, NewPlanNeedsFourCharactersAndOffersNoKeeping) {
  TPlanInfo plan;
  const bool ok = Sauvegarder("marie", plan, [](TfmNetSauverPlan& d) {
    EXPECT_EQ(d.eTitre->text(), "");
    EXPECT_TRUE(d.eTitre->isEnabled());
    EXPECT_EQ(d.cbPartage->currentText(), "Utilisation");
    EXPECT_EQ(d.Label3->text(), kExplications[partageUtilisation]);
    EXPECT_FALSE(d.bSauver->isEnabled());
    QTest::keyClicks(d.eTitre, "Mai");
    EXPECT_FALSE(d.bSauver->isEnabled());
    // Neither clicking the disabled Sauver nor Enter in the title closes the dialog.
    QTest::mouseClick(d.bSauver, Qt::LeftButton);
    ASSERT_TRUE(d.isVisible()) << "a disabled Sauver must not save";
    QTest::keyClick(d.eTitre, Qt::Key_Return);
    ASSERT_TRUE(d.isVisible()) << "nor Enter while it is disabled";
    // "Mais" reaches four characters and enables Sauver; one backspace brings "Mai" back and
    // disables it.
    QTest::keyClicks(d.eTitre, "s");
    EXPECT_TRUE(d.bSauver->isEnabled());
    QTest::keyClick(d.eTitre, Qt::Key_Backspace);
    EXPECT_FALSE(d.bSauver->isEnabled());
    QTest::keyClicks(d.eTitre, "on");
    EXPECT_FALSE(d.cbNouveau->isVisible()) << "a plan never saved has no old plan to keep";
    QTest::mouseClick(d.bSauver, Qt::LeftButton);
  });
  ASSERT_TRUE(ok);
  // "Mai" plus "s", minus the backspace, plus "on" gives "Maion".
  EXPECT_EQ(plan.Titre, "Maion");
  EXPECT_EQ(plan.Partage, partageUtilisation);
  // A new plan is saved with an empty id.
  EXPECT_EQ(plan.PlanId, "");
}

// Whether the keep box is ticked, and the id the plan must carry after Sauver.
struct CasRenommage {
  const char* nom;
  bool conserver;
  std::string planId;
  friend void PrintTo(const CasRenommage& c, std::ostream* os) { *os << c.nom; }
};

class NetSauverPlanRenommage : public NetSauverPlan, public ::testing::WithParamInterface<CasRenommage> {};

TEST_P(NetSauverPlanRenommage, KeepingTheOldPlanSavesANewOne) {
  const CasRenommage& c = GetParam();
  TPlanInfo plan = PlanEnregistre("marie", partageLecture);
  const bool ok = Sauvegarder("marie", plan, [&](TfmNetSauverPlan& d) {
    EXPECT_EQ(d.eTitre->text(), kTitre);
    // TitreInitial holds the saved title; cbNouveau shows only while the edited title differs from
    // it.
    EXPECT_EQ(d.TitreInitial, kTitre);
    EXPECT_TRUE(d.eTitre->isEnabled());
    EXPECT_TRUE(d.cbPartage->isEnabled());
    EXPECT_TRUE(d.bSauver->isEnabled());
    EXPECT_FALSE(d.cbNouveau->isVisible());
    Saisir(d.eTitre, "Maison de ville");
    EXPECT_TRUE(d.cbNouveau->isVisible());
    Saisir(d.eTitre, kTitre);
    EXPECT_FALSE(d.cbNouveau->isVisible()) << "the title is the saved one again";
    Saisir(d.eTitre, "Maison de ville");
    ASSERT_TRUE(d.cbNouveau->isVisible());
    // The box opens unticked, so one click ticks it.
    if (c.conserver) Cocher(d.cbNouveau);
    EXPECT_EQ(d.cbNouveau->isChecked(), c.conserver);
    QTest::mouseClick(d.bSauver, Qt::LeftButton);
  });
  ASSERT_TRUE(ok);
  TPlanInfo attendu = PlanEnregistre("marie", partageLecture);
  attendu.Titre = "Maison de ville";
  // Kept clears the id so that a new plan is saved and the old one stays; Replaced keeps "p42".
  // Every other field, level included, must be unchanged.
  attendu.PlanId = c.planId;
  EXPECT_EQ(Champs(plan), Champs(attendu));
}

INSTANTIATE_TEST_SUITE_P(Cas, NetSauverPlanRenommage,
                         ::testing::Values(CasRenommage{"Kept", true, ""}, CasRenommage{"Replaced", false, "p42"}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// The service knows logins without case: the creator who typed her login
// in other capitals still chooses her plan's title and level.
TEST_F(NetSauverPlan, TheCreatorInOtherCapitalsChoosesTitleAndLevel) {
  // Accented capitals too: "ÉLISE" must match "élise", so the comparison folds case beyond ASCII.
  const struct {
    const char* login;
    const char* createur;
  } cas[] = {{"Marie", "marie"}, {"ÉLISE", "élise"}};
  for (const auto& c : cas) {
    TPlanInfo plan = PlanEnregistre(c.createur, partageLecture);
    const bool ok = Sauvegarder(c.login, plan, [](TfmNetSauverPlan& d) {
      EXPECT_TRUE(d.eTitre->isEnabled());
      EXPECT_TRUE(d.cbPartage->isEnabled());
      EXPECT_EQ(d.Label3->text(), kExplications[partageLecture]);
      Saisir(d.eTitre, "Maison de ville");
      // Down from Lecture selects Modification, the level checked below.
      QTest::keyClick(d.cbPartage, Qt::Key_Down);
      QTest::mouseClick(d.bSauver, Qt::LeftButton);
    });
    ASSERT_TRUE(ok) << c.login;
    EXPECT_EQ(plan.Titre, "Maison de ville") << c.login;
    EXPECT_EQ(plan.Partage, partageModification) << c.login;
  }
}

class NetSauverPlanAutre : public NetSauverPlan, public ::testing::WithParamInterface<const char*> {};

// Title and level are the creator's; even a title too short for a new plan
// does not block the save.
TEST_P(NetSauverPlanAutre, AnotherUsersPlanKeepsItsTitleAndLevel) {
  TPlanInfo plan = PlanEnregistre("paul", partageModification);
  // Three titles: the saved one, one of three characters and an empty one.
  plan.Titre = GetParam();
  const TPlanInfo avant = plan;
  // The typed "x" and the Up on the disabled boxes must leave the record as it was.
  const bool ok = Sauvegarder("marie", plan, [](TfmNetSauverPlan& d) {
    EXPECT_FALSE(d.eTitre->isEnabled());
    EXPECT_FALSE(d.cbPartage->isEnabled());
    EXPECT_EQ(d.cbPartage->currentIndex(), partageModification);
    EXPECT_EQ(d.Label3->text(), kPasLeCreateur);
    EXPECT_FALSE(d.cbNouveau->isVisible());
    EXPECT_TRUE(d.bSauver->isEnabled());
    QTest::keyClicks(d.eTitre, "x");
    QTest::keyClick(d.cbPartage, Qt::Key_Up);
    QTest::mouseClick(d.bSauver, Qt::LeftButton);
  });
  ASSERT_TRUE(ok);
  // Sauver returns true yet every field, title and level included, stays as it was.
  EXPECT_EQ(Champs(plan), Champs(avant));
}

// "Abc" and "" are shorter than the four characters a new plan needs.
INSTANTIATE_TEST_SUITE_P(Titres, NetSauverPlanAutre, ::testing::Values(kTitre, "Abc", ""));

// A plan with a title but no id, which the user may still edit.
TEST_F(NetSauverPlan, ALevelChangeShowsItsExplanation) {
  TPlanInfo plan;
  plan.Titre = "Studio";
  const bool ok = Sauvegarder("marie", plan, [](TfmNetSauverPlan& d) {
    d.cbPartage->setFocus();
    // The list opens at Utilisation, so the first Up gives Modification and the last gives Aucun.
    for (int niveau = partageModification; niveau >= partageAucun; --niveau) {
      QTest::keyClick(d.cbPartage, Qt::Key_Up);
      EXPECT_EQ(d.cbPartage->currentIndex(), niveau);
      EXPECT_EQ(d.Label3->text(), kExplications[niveau]);
    }
    // Down from Aucun selects Lecture, the level that is saved.
    QTest::keyClick(d.cbPartage, Qt::Key_Down);
    EXPECT_EQ(d.Label3->text(), kExplications[partageLecture]);
    QTest::mouseClick(d.bSauver, Qt::LeftButton);
  });
  ASSERT_TRUE(ok);
  EXPECT_EQ(plan.Partage, partageLecture);
  EXPECT_EQ(plan.Titre, "Studio");
}

// A level the list does not hold (the service sends a number) shows no
// explanation and is kept as it is.
TEST_F(NetSauverPlan, ALevelOutsideTheListIsKept) {
  // Level 7 matches no item: currentIndex -1 and an empty Label3, and Sauver must leave the level
  // at 7.
  TPlanInfo plan = PlanEnregistre("marie", 7);
  const bool ok = Sauvegarder("marie", plan, [](TfmNetSauverPlan& d) {
    EXPECT_EQ(d.cbPartage->currentIndex(), -1);
    EXPECT_EQ(d.Label3->text(), "");
    QTest::mouseClick(d.bSauver, Qt::LeftButton);
  });
  ASSERT_TRUE(ok);
  EXPECT_EQ(plan.Partage, 7);
}

// Same name as the other file's case, allowed since each sits in its own unnamed namespace.
struct CasFermeture {
  const char* nom;
  std::function<void(TfmNetSauverPlan&)> fermer;
  bool ok;
  friend void PrintTo(const CasFermeture& c, std::ostream* os) { *os << c.nom; }
};

class NetSauverPlanFermeture : public NetSauverPlan, public ::testing::WithParamInterface<CasFermeture> {};

// Only Sauver (by click, accelerator or Enter) writes the choices back.
TEST_P(NetSauverPlanFermeture, OnlySauverChangesTheRecord) {
  const CasFermeture& c = GetParam();
  TPlanInfo plan = PlanEnregistre("marie", partageUtilisation);
  const TPlanInfo avant = plan;
  const bool ok = Sauvegarder("marie", plan, [&](TfmNetSauverPlan& d) {
    Saisir(d.eTitre, "Maison de ville");
    // Ticked after the rename, once cbNouveau is visible.
    Cocher(d.cbNouveau);
    // Up from Utilisation gives Modification, the level expected on the saving ways.
    QTest::keyClick(d.cbPartage, Qt::Key_Up);
    c.fermer(d);
    EXPECT_FALSE(d.isVisible()) << "the dialog stayed open";
  });
  EXPECT_EQ(ok, c.ok);
  TPlanInfo attendu = avant;
  if (c.ok) {
    attendu.Titre = "Maison de ville";
    attendu.Partage = partageModification;
    // The keep box was ticked, so a save clears the id.
    attendu.PlanId.clear();
  }
  EXPECT_EQ(Champs(plan), Champs(attendu));
}

// Escape, Alt+A and the title bar's close count as Annuler; Alt+S and Enter in the title act as
// Sauver.
INSTANTIATE_TEST_SUITE_P(
    Cas, NetSauverPlanFermeture,
    ::testing::Values(
        CasFermeture{"ClickAnnuler", [](auto& d) { QTest::mouseClick(d.Button2, Qt::LeftButton); }, false},
        CasFermeture{"Escape", [](auto& d) { QTest::keyClick(d.eTitre, Qt::Key_Escape); }, false},
        CasFermeture{"AltA", [](auto& d) { FermerParAccelerateur(d, Qt::Key_A); }, false},
        CasFermeture{"TitleBar", [](auto& d) { d.close(); }, false},
        CasFermeture{"ClickSauver", [](auto& d) { QTest::mouseClick(d.bSauver, Qt::LeftButton); }, true},
        CasFermeture{"AltS", [](auto& d) { FermerParAccelerateur(d, Qt::Key_S); }, true},
        CasFermeture{"EnterInTheTitle", [](auto& d) { QTest::keyClick(d.eTitre, Qt::Key_Return); }, true}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// Pictures of the dialog for a renamed plan of one's own and for another
// user's plan, beside the test program, to look at after a change of layout
// or font.
TEST_F(NetSauverPlan, Screenshots) {
  const QString dossier = QCoreApplication::applicationDirPath() + "/screenshots";
  ASSERT_TRUE(QDir().mkpath(dossier));
  const struct {
    const char* createur;
    const char* fichier;
  } vues[] = {{"marie", "/fNetSauverPlan.png"}, {"paul", "/fNetSauverPlan-autre.png"}};
  for (const auto& vue : vues) {
    TfmNetSauverPlan dialogue;
    // The same login for both: as creator she gets the editable title, for "paul"'s plan the
    // disabled one with the warning.
    dialogue.Preparer("marie", PlanEnregistre(vue.createur, partageModification));
    // Only the creator's view is renamed, so cbNouveau shows in its picture.
    if (dialogue.eTitre->isEnabled()) dialogue.eTitre->setText("Maison de ville");
    dialogue.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogue));
    EXPECT_TRUE(dialogue.grab().save(dossier + vue.fichier));
  }
}

}  // namespace
}  // namespace ostralune::testing
