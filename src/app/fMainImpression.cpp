// The plan on paper: printed through the platform's print dialog and
// preview, and exported as PDF, SVG and PNG, at a true scale.

#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <filesystem>

#include "app/fMain.h"
#include "common/Aide.h"
#include "common/EchellesImpression.h"
#include "common/FichierOctets.h"
#include "impression/PdfPlan.h"
#include "impression/SvgPlan.h"

namespace ostralune {

namespace {

// Shared by printing, preview and the three exports, each of which refuses a plan with no walls.
constexpr const char* kRienAImprimer = "Le plan n'a aucun mur : il n'y a rien à imprimer ni à exporter.";
// The plan image's pixels per metre: a room's details stay readable.
constexpr int kPixelsParMetre = 100;

}  // namespace

// Adds the print and export commands to the menu it is given, in the order they appear.
void TfmMain::AjouterCommandesImpression(QMenu& fichier) {
  fichier.addAction(QStringLiteral("Imprimer..."), QKeySequence::Print, this, [this] { ImprimerClick(); });
  fichier.addAction(QStringLiteral("Aperçu avant impression"), this, [this] { ApercuClick(); });
  fichier.addAction(QStringLiteral("Exporter en PDF..."), this, [this] { ExporterPdfClick(); });
  fichier.addAction(QStringLiteral("Exporter en SVG..."), this, [this] { ExporterSvgClick(); });
  fichier.addAction(QStringLiteral("Exporter en image PNG..."), this, [this] { ExporterPngClick(); });
}

// The title falls back from the plan's title to its file name's stem, then to the window title, as
// for a recovered plan that has neither.
TCartouche TfmMain::Cartouche() const {
  const TPlanInfo& info = Editeur->PlanInfo;
  std::string titre = info.Titre;
  if (titre.empty() && !info.NomFichier.empty()) titre = std::filesystem::path(info.NomFichier).stem().string();
  if (titre.empty()) titre = windowTitle().toStdString();
  return {titre, DateDuJour()};
}

// The choice of scale first, then the paper: the platform's dialogs ask for
// the rest.
std::optional<int> TfmMain::EchelleAImprimer() {
  if (Editeur->Plan.WallCount == 0) {
    AfficherMessage(kRienAImprimer);
    return std::nullopt;
  }
  // A null choice means the user cancelled; only the scale is taken, and the paper is left to the
  // print dialogs.
  const std::optional<TChoixSortie> choix = prompts_.AskOutput(TSortie::Impression);
  if (!choix) return std::nullopt;
  return choix->echelle;
}

void TfmMain::ImprimerClick() {
  const std::optional<int> k = EchelleAImprimer();
  if (!k) return;
  QPrinter imprimante(QPrinter::HighResolution);
  imprimante.setDocName(QString::fromStdString(Cartouche().titre));
  QPrintDialog dialogue(&imprimante, this);
  dialogue.setWindowTitle(QStringLiteral("Imprimer"));
  if (dialogue.exec() == QDialog::Accepted) ImprimerPlan(imprimante, *k);
}

void TfmMain::ApercuClick() {
  const std::optional<int> k = EchelleAImprimer();
  if (!k) return;
  QPrinter imprimante(QPrinter::HighResolution);
  QPrintPreviewDialog apercu(&imprimante, this);
  apercu.setWindowTitle(QStringLiteral("Aperçu avant impression"));
  // The preview calls paintRequested again each time its page settings change, so every call
  // redraws the plan at the same scale.
  connect(&apercu, &QPrintPreviewDialog::paintRequested, this, [this, k](QPrinter* page) { ImprimerPlan(*page, *k); });
  apercu.exec();
}

// Returns false after showing the error; neither caller uses the result.
bool TfmMain::ImprimerPlan(QPrinter& imprimante, int k) {
  const QPageLayout page = imprimante.pageLayout();
  try {
    // Refused before the job begins, which would print an empty sheet.
    EchelleDeLaPage(Editeur->Plan, page.paintRect(QPageLayout::Millimeter).size(), k);
    QPainter painter;
    if (!painter.begin(&imprimante)) throw std::runtime_error("L'impression n'a pas pu commencer.");
    // The last factor converts dots per inch to dots per millimetre: at 600 dpi it is about 23.6.
    DessinerPage(Editeur->Plan, painter, ZoneImprimable(page, imprimante.resolution()), imprimante.resolution() / 25.4,
                 k, Cartouche());
  } catch (const std::exception& e) {
    AfficherMessage(e.what());
    return false;
  }
  return true;
}

void TfmMain::ExporterPdfClick() {
  if (Editeur->Plan.WallCount == 0) return AfficherMessage(kRienAImprimer);
  const std::optional<TChoixSortie> choix = prompts_.AskOutput(TSortie::Pdf);
  if (!choix) return;
  TPapier papier{PapierNomme(choix->papier), std::nullopt};
  // With no orientation chosen, the paper's orientation stays unset and PlanPdf receives it that
  // way.
  if (choix->paysage) papier.orientation = *choix->paysage ? QPageLayout::Landscape : QPageLayout::Portrait;
  Exporter("pdf", [&] { return PlanPdf(Editeur->Plan, choix->echelle, papier, Cartouche()); });
}

void TfmMain::ExporterSvgClick() {
  if (Editeur->Plan.WallCount == 0) return AfficherMessage(kRienAImprimer);
  const std::optional<TChoixSortie> choix = prompts_.AskOutput(TSortie::Svg);
  if (!choix) return;
  // A scale of 0 stands for no choice and takes the SVG default.
  const int k = choix->echelle != 0 ? choix->echelle : kEchelleSvg;
  Exporter("svg", [&] { return PlanSvg(Editeur->Plan, k, Cartouche().titre); });
}

void TfmMain::ExporterPngClick() {
  if (Editeur->Plan.WallCount == 0) return AfficherMessage(kRienAImprimer);
  // No output dialog here: the image's size follows from the plan and the fixed pixels per metre.
  Exporter("png", [&] { return Editeur->Draw.MakeImage(kPixelsParMetre, true); });
}

// The document is made before the file is touched, and written beside it
// then renamed: a failure leaves any earlier file whole.
void TfmMain::Exporter(const std::string& extension, const std::function<std::string()>& document) {
  const std::string chemin = prompts_.AskExportFile(extension);
  // An empty path means the dialog was cancelled.
  if (chemin.empty()) return;
  try {
    // document() runs inside the try, so a failure to build the document gets the same message as
    // a failure to write it.
    RemplacerFichier(chemin, document());
  } catch (const std::exception& e) {
    AfficherMessage("Le plan n'a pas pu être exporté dans \"" + chemin + "\" :\r\n" + e.what());
    return;
  }
  AfficherStatut("Plan exporté dans \"" + chemin + "\".");
}

}  // namespace ostralune
