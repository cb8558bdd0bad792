// What unit entries look like: captions above their boxes, committed values
// in black in their units, typed text in green or in red while typing.

#include <QDir>
#include <QPixmap>

#include "UnitEditFixture.h"

namespace ostralune {
namespace {

TEST_F(UnitEditFixture, ScreenshotOfEntriesInSeveralUnitsAndStates) {
  autre->hide();
  struct {
    const char* caption;
    double max;
    const char* tape;
    bool valide;
  } entrees[] = {
      {"Longueur :", 50000, "2,5 m", true},
      {"Epaisseur :", 500, "20", true},
      {"Distance :", 5000, "85 mm", true},
      {"Largeur (en cours) :", 500, "12 km", false},
      {"Hauteur (en cours) :", 500, "75,5 cm", false},
  };
  for (const auto& e : entrees) {
    TUnitEdit& ue = Entree(e.max);
    ue.SetCaption(e.caption);
    if (e.valide) {
      Taper(ue, e.tape);
      Valider(ue);
    } else {
      // Typed without taking the focus, so the next entry does not commit it.
      Boite(ue)->clear();
      QTest::keyClicks(Boite(ue), e.tape);
    }
  }
  fenetre.resize(200, fenetre.sizeHint().height());
  QCoreApplication::processEvents();

  const QString dossier = QCoreApplication::applicationDirPath() + "/screenshots";
  ASSERT_TRUE(QDir().mkpath(dossier));
  const QPixmap image = fenetre.grab();
  ASSERT_FALSE(image.isNull());
  EXPECT_TRUE(image.save(dossier + "/UnitEdit.png"));
}

}  // namespace
}  // namespace ostralune
