// Typing into a unit entry: what the user types is read, limited and shown
// back in the unit typed, the program gets millimetres, and every commit
// (Enter, leaving the box, the buttons, the program) is announced once.

#include <QFocusEvent>
#include <QLabel>
#include <QToolButton>
#include <stdexcept>

#include "UnitEditFixture.h"

namespace ostralune {
namespace {

const QColor kRouge(128, 0, 0);
const QColor kVert(0, 128, 0);

enum class Fin { Entree, Sortie };

struct Exemple {
  double max;
  const char* tape;
  Fin fin;
  const char* montre;
  int32_t valueInt;
};

TEST_F(UnitEditFixture, TypedTextIsCommittedOnEnterOrLeavingInTheTypedUnit) {
  const Exemple exemples[] = {
      {50000, "2,5 m", Fin::Entree, "2,50 m", 2500},
      {50000, "2.5m", Fin::Sortie, "2,50 m", 2500},  // "." typed becomes ","
      {50000, "12", Fin::Sortie, "12,00 cm", 120},   // no unit: centimetres
      {50000, "250", Fin::Entree, "250,00 cm", 2500},
      {50000, "45 mm", Fin::Entree, "45,00 mm", 45},
      {500, "600", Fin::Entree, "500,00 cm", 5000},    // thickness maximum
      {500, "6 m", Fin::Entree, "5,00 m", 5000},       // limits are in centimetres whatever the unit
      {500, "0,2 m", Fin::Entree, "0,20 m", 200},      // 20 cm is within them
      {50000, "0,5", Fin::Entree, "1,00 cm", 10},      // minimum
      {50000, "12 km", Fin::Entree, "12,00 mm", 12},   // unknown unit: the base unit
      {50000, "cm", Fin::Sortie, "1,00 cm", 10},       // no number reads as 0
      {5000, "12,346", Fin::Entree, "12,35 cm", 123},  // shown rounded, kept whole
  };
  for (const Exemple& e : exemples) {
    SCOPED_TRACE(e.tape);
    TUnitEdit& ue = Entree(e.max);
    changements = 0;
    Taper(ue, e.tape);
    EXPECT_EQ(changements, 0) << "typing alone commits nothing";
    if (e.fin == Fin::Entree)
      Valider(ue);
    else
      Quitter(ue);
    EXPECT_EQ(Texte(ue), e.montre);
    EXPECT_EQ(ue.ValueStr(), e.montre);
    EXPECT_EQ(ue.ValueInt(), e.valueInt);
    EXPECT_EQ(changements, 1);
    EXPECT_EQ(dernier, &ue);
    EXPECT_EQ(Couleur(ue), QColor(Qt::black));
    delete &ue;
  }
}

TEST_F(UnitEditFixture, ProgramValuesAreShownInTheUnitLastTyped) {
  TUnitEdit& ue = Entree(50000);
  ue.SetValue(2500);
  EXPECT_EQ(Texte(ue), "250,00 cm");
  EXPECT_EQ(ue.ValueInt(), 2500);
  EXPECT_DOUBLE_EQ(ue.Value(), 2500);

  Taper(ue, "2,5 m");
  Valider(ue);
  ue.SetValue(3000);
  EXPECT_EQ(Texte(ue), "3,00 m");
  EXPECT_EQ(ue.ValueInt(), 3000);

  // ValueInt is written as a number of the shown unit, unconverted.
  ue.SetValueInt(7);
  EXPECT_EQ(Texte(ue), "7,00 m");
  EXPECT_EQ(ue.ValueInt(), 7000);

  ue.SetValueStr("45cm");
  EXPECT_EQ(Texte(ue), "45,00 cm");
  EXPECT_EQ(ue.ValueInt(), 450);
  EXPECT_EQ(changements, 5);
}

// A value the program shows is the plan's value: a panel that read it back
// must not change the plan.
TEST_F(UnitEditFixture, ProgramValuesAreShownExactlyNeverHeldAtALimit) {
  const struct {
    double max;
    const char* tapeAvant;  // what the user typed into the entry before
    double valeur;
    const char* montre;
  } cas[] = {
      {500, "", 6000, "600,00 cm"},         // above the maximum
      {50000, "3 m", 600, "0,60 m"},        // below the minimum in metres
      {50000, "3 m", 1234, "123,40 cm"},    // metres would round it: the default unit
      {500, "450 mm", 6000, "6000,00 mm"},  // above the maximum in millimetres
      {5000, "", 0, "0,00 cm"},             // below every minimum
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.montre);
    TUnitEdit& ue = Entree(c.max);
    if (*c.tapeAvant) {
      Taper(ue, c.tapeAvant);
      Valider(ue);
    }
    ue.SetValue(c.valeur);
    EXPECT_EQ(Texte(ue), c.montre);
    EXPECT_EQ(ue.ValueInt(), static_cast<int32_t>(c.valeur));
    delete &ue;
  }
}

TEST_F(UnitEditFixture, ValueIsTakenUnconvertedWhileNoUnitIsShown) {
  auto* ue = new TUnitEdit(&fenetre);
  ue->Base = &base;
  ue->BaseUniteDefaut = false;
  ue->SetValue(2500);
  EXPECT_EQ(Texte(*ue), "2500,00");
  EXPECT_EQ(ue->ValueInt(), 2500);
}

TEST_F(UnitEditFixture, NewEntryShowsItsDefaultValueOnItsOwn) {
  TUnitEdit ue;
  EXPECT_EQ(Texte(ue), "123");
  EXPECT_DOUBLE_EQ(ue.Value(), 123.45);
  EXPECT_EQ(ue.ValueInt(), 123);
  EXPECT_EQ(ue.width(), 50);
  EXPECT_EQ(ue.Caption(), "");
}

TEST_F(UnitEditFixture, ValueIntBeyond32BitsIsARangeError) {
  TUnitEdit& ue = Entree(0);
  ue.ValueMin = 0;
  ue.SetValueStr("3000000 m");
  EXPECT_THROW(ue.ValueInt(), std::range_error);
  EXPECT_DOUBLE_EQ(ue.Value(), 3e9);
}

struct Filtre {
  const char* tape;
  const char* reste;
  bool canReal = true;
  bool autoriseUnite = true;
};

TEST_F(UnitEditFixture, KeyFilterDropsRefusedKeys) {
  const Filtre filtres[] = {
      {"12-", "12"},  // "-" only first
      {"-12", "-12"},
      {"--1", "-1"},      // "-" only once
      {"2,5,3", "2,53"},  // one separator
      {"2.5.3", "2,53"},
      {",5", "5"},     // no separator first
      {"12CM", "12"},  // no capitals
      {"12 cm", "12 cm"},
      {"1+*/_", "1"},  // nothing else
      {"2,5", "25", false, true},
      {"12 cm", "12", true, false},
  };
  for (const Filtre& f : filtres) {
    SCOPED_TRACE(f.tape);
    TUnitEdit& ue = Entree(50000);
    ue.CanReal = f.canReal;
    ue.AutoriseUnite = f.autoriseUnite;
    Taper(ue, f.tape);
    EXPECT_EQ(Texte(ue), f.reste);
    delete &ue;
  }
}

TEST_F(UnitEditFixture, RefusedKeysLeaveTheShownTextAlone) {
  TUnitEdit& ue = Entree(50000);
  ue.SetValue(2500);
  Boite(ue)->setFocus();
  Boite(ue)->end(false);
  QTest::keyClicks(Boite(ue), "X,.-");
  QTest::sendKeyEvent(QTest::Click, Boite(ue), Qt::Key_Eacute, QStringLiteral("\u00e9"), Qt::NoModifier);
  EXPECT_EQ(Texte(ue), "250,00 cm");
  QTest::keyClick(Boite(ue), Qt::Key_Home);
  QTest::keyClicks(Boite(ue), ",-");  // separator first refused, "-" first accepted
  EXPECT_EQ(Texte(ue), "-250,00 cm");
}

TEST_F(UnitEditFixture, TextColourTellsWhetherTheTypedUnitIsKnown) {
  const struct {
    const char* tape;
    QColor couleur;
  } cas[] = {
      {"12 km", kRouge}, {"12 k", kRouge}, {"12kg", kRouge}, {"2,5 m", kVert},
      {"12", kVert},     {"12cm", kVert},  {"cm", kVert},    {"3 mm", kVert},
  };
  TUnitEdit& ue = Entree(50000);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.tape);
    Taper(ue, c.tape);
    EXPECT_EQ(Couleur(ue), c.couleur);
    EXPECT_EQ(changements, 0);
  }
  Valider(ue);
  EXPECT_EQ(Couleur(ue), QColor(Qt::black));

  // Without a unit table no unit is refused.
  ue.Base = nullptr;
  Taper(ue, "12 km");
  EXPECT_EQ(Couleur(ue), kVert);
}

TEST_F(UnitEditFixture, ButtonsStepByOneShownUnit) {
  TUnitEdit& epaisseur = Entree(500);
  auto* haut = epaisseur.findChild<QToolButton*>("haut");
  auto* bas = epaisseur.findChild<QToolButton*>("bas");
  epaisseur.SetValue(2500);
  changements = 0;

  QTest::mouseClick(haut, Qt::LeftButton);
  EXPECT_EQ(Texte(epaisseur), "251,00 cm");
  EXPECT_EQ(changements, 1);
  EXPECT_EQ(dernier, &epaisseur);

  QTest::mouseClick(bas, Qt::LeftButton);
  QTest::mouseClick(bas, Qt::LeftButton);
  EXPECT_EQ(Texte(epaisseur), "249,00 cm");
  EXPECT_EQ(epaisseur.ValueInt(), 2490);

  // The buttons start from what is typed, committed or not.
  Taper(epaisseur, "2 m");
  QTest::mouseClick(haut, Qt::LeftButton);
  EXPECT_EQ(Texte(epaisseur), "3,00 m");
  EXPECT_EQ(epaisseur.ValueInt(), 3000);

  epaisseur.SetValueStr("500");
  QTest::mouseClick(haut, Qt::LeftButton);
  EXPECT_EQ(Texte(epaisseur), "500,00 cm");
  epaisseur.SetValueStr("1");
  QTest::mouseClick(bas, Qt::LeftButton);
  EXPECT_EQ(Texte(epaisseur), "1,00 cm");
}

TEST_F(UnitEditFixture, EveryCommitRaisesOnChangeOnce) {
  TUnitEdit& ue = Entree(50000);
  ue.SetValue(1000);
  EXPECT_EQ(changements, 1);

  Taper(ue, "3");
  Valider(ue);
  EXPECT_EQ(changements, 2);
  Quitter(ue);  // leaving commits again, even unchanged
  EXPECT_EQ(changements, 3);
  EXPECT_EQ(Texte(ue), "3,00 cm");

  // Another window taking the focus is not leaving the box.
  Boite(ue)->setFocus();
  Taper(ue, "4");
  QFocusEvent fenetreQuittee(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(Boite(ue), &fenetreQuittee);
  EXPECT_EQ(changements, 3);
  EXPECT_EQ(Texte(ue), "4");

  ue.OnChange = nullptr;
  ue.SetValue(20);  // no listener: nothing to call
  EXPECT_EQ(Texte(ue), "2,00 cm");
}

TEST_F(UnitEditFixture, ListenersSeeTheCommittedValue) {
  TUnitEdit& ue = Entree(50000);
  std::string vu;
  int32_t lu = 0;
  ue.OnChange = [&](TUnitEdit& sender) {
    vu = Texte(sender);
    lu = sender.ValueInt();
  };
  Taper(ue, "1,5 m");
  Valider(ue);
  EXPECT_EQ(vu, "1,50 m");
  EXPECT_EQ(lu, 1500);
}

TEST_F(UnitEditFixture, LayoutPutsTheCaptionAboveTheBoxAndButtonsOnItsRight) {
  for (const char* caption : {"", "Epaisseur :"}) {
    SCOPED_TRACE(caption);
    TUnitEdit ue;
    ue.show();
    ue.SetCaption(caption);
    ue.resize(120, 10);
    const QLineEdit* boite = Boite(ue);
    const auto* boutons = ue.findChild<QWidget*>("boutons");
    const auto* legende = ue.findChild<QLabel*>("legende");
    const int c = *caption ? ue.fontMetrics().height() : 0;
    const int h = boite->height();
    EXPECT_GT(h, 0);
    EXPECT_EQ(ue.height(), c + h);
    EXPECT_EQ(boite->geometry(), QRect(0, c, 106, h));
    EXPECT_EQ(boutons->geometry(), QRect(106, c, 14, h)) << "buttons wide enough to click";
    EXPECT_EQ(legende->pos(), QPoint(0, 0));
    EXPECT_EQ(legende->text().toStdString(), caption);
  }
}

}  // namespace
}  // namespace ostralune
