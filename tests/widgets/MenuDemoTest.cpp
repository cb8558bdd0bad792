// The side menu as the main window builds it, written to
// screenshots/SideMenu.png beside the test program: a tidy column of
// sections whose commands all fit inside their section.

#include <QDir>
#include <QFont>
#include <initializer_list>

#include "MenuFixture.h"
#include "widgets/vrelMenuLabel.h"

namespace ostralune::testing {
namespace {

QWidget* CommandPanel(std::initializer_list<const char*> captions) {
  auto* panel = new QWidget;
  panel->resize(185, 10);
  for (const char* caption : captions) {
    auto* label = new TvrelMenuLabel(panel);
    label->SetCaption(QString::fromUtf8(caption));
    label->setGeometry(8, 0, 170, 16);
  }
  return panel;
}

TEST_F(MenuFixture, SideMenuAsTheMainWindowBuildsIt) {
  menu->setFont(QFont("Verdana", 8));
  menu->Margin = 4;
  menu->HeaderHeight = 16;
  menu->AddSection(CommandPanel({"Voir mes plans", "Nouveau plan", "Ouvrir un plan", "Enregistrer sous..."}), "Fichier",
                   true);
  menu->AddSection(CommandPanel({"Tracer un mur", "Ajouter une ouverture", "Ajouter un objet", "Télémètre laser"}),
                   "Action", true);
  menu->AddSection(CommandPanel({"Afficher les cotes", "Afficher les pièces", "Afficher les objets"}), "Affichage",
                   true);
  menu->AddSection(CommandPanel({"Supprimer ce mur"}), "Mur", false);
  for (TvrelMenuItem* section : menu->Sections()) menu->FitSection(*section);
  Show(200, 400);
  menu->Arrange(true);

  // The pointer over "Tracer un mur" shows its underline in the picture.
  TvrelMenuLabel* tracer = menu->Sections()[1]->Panel->findChildren<TvrelMenuLabel*>()[0];
  QTest::mouseMove(tracer, QPoint(30, 8));

  int previousBottom = 0;
  for (const TvrelMenuItem* section : menu->Sections()) {
    EXPECT_EQ(section->y(), previousBottom + 4) << section->Caption.toStdString();
    previousBottom = section->geometry().bottom() + 1;
    if (!section->Expanded) continue;
    for (const TvrelMenuLabel* label : section->Panel->findChildren<TvrelMenuLabel*>())
      EXPECT_TRUE(QRect(QPoint(), section->Panel->size()).contains(label->geometry()))
          << label->Caption().toStdString();
  }

  const QString folder = QCoreApplication::applicationDirPath() + "/screenshots";
  ASSERT_TRUE(QDir().mkpath(folder));
  EXPECT_TRUE(Screen().save(folder + "/SideMenu.png"));
}

}  // namespace
}  // namespace ostralune::testing
