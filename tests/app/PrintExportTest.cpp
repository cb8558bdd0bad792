// The plan on paper from the window: "Imprimer...", its preview, and the
// exports as PDF, SVG and PNG, each through the menu with its dialogs
// answered, at the scale chosen and with what the display options show.

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QStatusBar>
#include <QTimer>
#include <regex>

#include "MainWindowFixture.h"
#include "support/DocumentsPdf.h"

namespace ostralune::testing {
namespace {

class PrintExport : public MainWindowFixture {
 protected:
  // The guide's flat with its rooms named and shown, opened from its file.
  void OpenFlat() {
    // Starting with the file path opens the flat.
    Start((std::filesystem::path(OSTRALUNE_TEST_DATA) / "furnished_flat.Ostralune").string());
    // Clicking both display boxes turns on the rooms and their names; the assert confirms the
    // names are shown.
    for (QCheckBox* box : {window->Panneaux->pAffichage->cbPiece, window->Panneaux->pAffichage->cbPieceNom})
      ClickBox(box);
    ASSERT_TRUE(Plan().ShowRoomNames);
  }
  std::filesystem::path Out(const std::string& name) const { return Base() / name; }
  // The menu command, run once the event loop turns, as a click on it is.
  void Trigger(const QString& caption) {
    QAction* action = MenuAction(caption);
    // A null action means the menu has no command with that caption.
    ASSERT_NE(action, nullptr) << caption.toStdString();
    action->trigger();
  }
};

TEST_F(PrintExport, ExportsAsPdfSvgAndPngThroughTheMenu) {
  OpenFlat();
  // Two scale choices for three exports: the test expects the PDF at 1:50 and the SVG at 1:100,
  // both on A4.
  prompts().outputs = {TChoixSortie{50, "A4", std::nullopt}, TChoixSortie{100, "A4", std::nullopt}};
  prompts().exportFiles = {Out("plan.pdf").string(), Out("plan.svg").string(), Out("plan.png").string()};
  Trigger("Exporter en PDF...");
  Trigger("Exporter en SVG...");
  Trigger("Exporter en image PNG...");

  const DocumentPdf pdf(ReadBytes(Out("plan.pdf")));
  EXPECT_EQ(pdf.Pages(), 1);
  // A width of 297 mm means the page came out as landscape A4.
  EXPECT_NEAR(pdf.TailleMm().width(), 297, 0.5) << "the flat fits A4 at 1:50 across";
  const std::string text = pdf.Texte();
  for (const char* word : {"furnished_flat", "Échelle 1:50", "Séjour", "Chambre"})
    EXPECT_NE(text.find(word), std::string::npos) << word << " in:\n" << text;

  const std::string svg = ReadBytes(Out("plan.svg"));
  std::smatch size;
  ASSERT_TRUE(std::regex_search(svg, size, std::regex(R"(<svg width="([\d.]+)mm" height="([\d.]+)mm")")));
  // At 1:100 the flat's 10 m is 100 mm, so 120 mm across leaves 20 mm for the margins.
  EXPECT_NEAR(std::stod(size[1]), 120, 0.05);  // 10 m and the margins at 1:100
  EXPECT_NEAR(std::stod(size[2]), 90, 0.05);
  EXPECT_NE(svg.find("Séjour"), std::string::npos);

  // The first eight bytes are the PNG signature.
  EXPECT_EQ(ReadBytes(Out("plan.png")).substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(window->statusBar()->currentMessage().toStdString(),
            "Plan exporté dans \"" + Out("plan.png").string() + "\".");
  EXPECT_FALSE(window->PlanModifie()) << "an export changes nothing in the plan";
}

TEST_F(PrintExport, CancellingOrAPlanTooLargeForThePaperWritesNothing) {
  OpenFlat();
  // The first choice cancels; the second asks for 1:20 on A5, which the flat does not fit.
  prompts().outputs = {std::nullopt, TChoixSortie{20, "A5", std::nullopt}};
  prompts().exportFiles = {Out("grand.pdf").string()};
  Trigger("Exporter en PDF...");
  // After Cancel the last call is still the output choice, so no file dialog followed.
  EXPECT_EQ(prompts().calls.back().kind, ScriptedPrompts::Kind::Output) << "no file asked after Cancel";
  Trigger("Exporter en PDF...");
  EXPECT_FALSE(std::filesystem::exists(Out("grand.pdf")));
  // The refusal names the largest scale that fits, here 1:100.
  EXPECT_NE(prompts().calls.back().text.find("La plus grande échelle qui tient est 1:100."), std::string::npos)
      << prompts().calls.back().text;
}

TEST_F(PrintExport, PrintingTheFlatAt1To50OnA4GivesOnePageWithItsTexts) {
  OpenFlat();
  // The printer writes a PDF file so that the printed page can be read back.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(Out("imprime.pdf").string()));
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  // Upright A4 at 1:50 is refused with 1:75 suggested; landscape is then accepted.
  EXPECT_FALSE(window->ImprimerPlan(printer, 50)) << "not upright";
  EXPECT_NE(prompts().calls.back().text.find("1:75"), std::string::npos) << prompts().calls.back().text;
  printer.setPageOrientation(QPageLayout::Landscape);
  ASSERT_TRUE(window->ImprimerPlan(printer, 50));
  const DocumentPdf printed(ReadBytes(Out("imprime.pdf")));
  EXPECT_EQ(printed.Pages(), 1);
  EXPECT_NE(printed.Texte().find("Échelle 1:50"), std::string::npos);
}

// The real dialogs open, headless; the preview shows one page.
TEST_F(PrintExport, ThePrintCommandsOpenTheDialogsAndThePreviewShowsOnePage) {
  OpenFlat();
  // One default choice for each of the two commands.
  prompts().outputs = {TChoixSortie{}, TChoixSortie{}};
  bool printDialog = false;
  // The zero-delay timer runs inside the modal dialog's event loop; rejecting the dialog lets
  // Trigger return.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    printDialog = dialog != nullptr;
    if (dialog) dialog->reject();
  });
  Trigger("Imprimer...");
  EXPECT_TRUE(printDialog);

  // It stays -1 when no preview dialog appeared.
  int pages = -1;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    if (auto* preview = dialog->findChild<QPrintPreviewWidget*>()) pages = preview->pageCount();
    dialog->reject();
  });
  Trigger("Aperçu avant impression");
  EXPECT_EQ(pages, 1);
}

}  // namespace
}  // namespace ostralune::testing
