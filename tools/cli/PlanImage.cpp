#include "PlanImage.h"

#include <QGuiApplication>

#include "common/Dossiers.h"
#include "impression/PdfPlan.h"
#include "impression/SvgPlan.h"
#include "render/ObjectPicture.h"
#include "render/uBlomaDraw.h"

namespace ostralune::cli {

namespace {

// QGuiApplication keeps references to its arguments for its whole life.
int argumentCount = 1;
char programName[] = "ostralune-cli";
char* arguments[] = {programName, nullptr};

QtMessageHandler qtDefaultHandler = nullptr;

// Standard error carries the tool's own one-line messages: Qt's notes on the
// environment (no runtime folder, no display) are not for the user, its
// critical and fatal messages are.
void QuietQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if ((type == QtCriticalMsg || type == QtFatalMsg) && qtDefaultHandler) qtDefaultHandler(type, context, message);
}

}  // namespace

GuiSession::GuiSession() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qtDefaultHandler = qInstallMessageHandler(QuietQtMessages);
  app_ = std::make_unique<QGuiApplication>(argumentCount, arguments);
}

GuiSession::~GuiSession() {
  app_.reset();
  qInstallMessageHandler(qtDefaultHandler);
}

OpenedPlan::PictureLoader CachedPictures() {
  return
      [folder = DossierCacheDe(DossierDonneesUtilisateur())](TBlomaPlan& plan, int32_t object, const std::string& key) {
        AttachPictureFromCache(plan, object, key, folder);
      };
}

std::string PlanImage(TBlomaPlan& plan, int scale, bool withFooter) {
  return TBlomaDraw(plan).MakeImage(scale, withFooter);
}

std::string PlanPdfDocument(TBlomaPlan& plan, int k, const std::string& paper, bool landscape,
                            const std::string& title) {
  TPapier papier{PapierNomme(paper), std::nullopt};
  if (landscape) papier.orientation = QPageLayout::Landscape;
  return PlanPdf(plan, k, papier, TCartouche{title, DateDuJour()});
}

std::string PlanSvgDocument(TBlomaPlan& plan, int k, const std::string& title) { return PlanSvg(plan, k, title); }

}  // namespace ostralune::cli
