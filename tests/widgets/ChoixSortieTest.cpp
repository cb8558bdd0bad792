// The output dialog: the scales offered ("Ajuster à la page" only where there
// is a page), the paper and orientation for a PDF, and Cancel.

#include <QComboBox>
#include <QDialog>

#include "ModalDialog.h"
#include "widgets/ChoixSortie.h"

namespace ostralune::testing {
namespace {

// The dialog's lists, in their order: scale, then paper and orientation.
QList<QComboBox*> Lists(QDialog& dialog) { return dialog.findChildren<QComboBox*>(); }

TEST(ChoixSortie, APdfTakesTheScalePaperAndOrientationChosen) {
  OnNextModal<QDialog>([](QDialog& dialog) {
    const QList<QComboBox*> lists = Lists(dialog);
    if (lists.size() != 3) {
      ADD_FAILURE() << lists.size() << " lists";
      return dialog.reject();
    }
    EXPECT_EQ(lists[0]->currentText(), "Ajuster à la page");
    lists[0]->setCurrentText("1:50");
    lists[1]->setCurrentText("A3");
    lists[2]->setCurrentText("Paysage");
    dialog.accept();
  });
  const std::optional<TChoixSortie> choix = ChoisirSortie(nullptr, TSortie::Pdf);
  ASSERT_TRUE(choix);
  EXPECT_EQ(choix->echelle, 50);
  EXPECT_EQ(choix->papier, "A3");
  EXPECT_EQ(choix->paysage, true);
}

TEST(ChoixSortie, AnSvgHasNoPageToFitAndCancelGivesNothing) {
  OnNextModal<QDialog>([](QDialog& dialog) {
    const QList<QComboBox*> lists = Lists(dialog);
    if (lists.size() != 1) {
      ADD_FAILURE() << "no paper for an SVG";
      return dialog.reject();
    }
    EXPECT_EQ(lists[0]->findText("Ajuster à la page"), -1);
    EXPECT_EQ(lists[0]->currentText(), "1:100");
    dialog.accept();
  });
  const std::optional<TChoixSortie> svg = ChoisirSortie(nullptr, TSortie::Svg);
  ASSERT_TRUE(svg);
  EXPECT_EQ(svg->echelle, 100);

  OnNextModal<QDialog>([](QDialog& dialog) { dialog.reject(); });
  EXPECT_FALSE(ChoisirSortie(nullptr, TSortie::Impression));
}

}  // namespace
}  // namespace ostralune::testing
