#pragma once
// What poppler's tools read in a PDF, for tests of the program's PDFs: its
// pages and their size, its text, and its first page as grey pixels.

#include <QProcess>
#include <QSizeF>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace ostralune::testing {

// The standard output of a tool that must succeed.
inline std::string SortieDe(const QString& programme, const QStringList& arguments) {
  QProcess processus;
  processus.start(programme, arguments);
  if (!processus.waitForFinished(60000) || processus.exitStatus() != QProcess::NormalExit || processus.exitCode() != 0)
    throw std::runtime_error(programme.toStdString() + " a échoué : " + processus.readAllStandardError().toStdString());
  return processus.readAllStandardOutput().toStdString();
}

class DocumentPdf {
 public:
  explicit DocumentPdf(const std::string& octets) : chemin_(dossier_.filePath(QStringLiteral("document.pdf"))) {
    std::ofstream(chemin_.toStdString(), std::ios::binary) << octets;
  }

  int Pages() const { return std::stoi(Info(R"(Pages:\s+(\d+))")); }
  // The first page's size in millimetres.
  QSizeF TailleMm() const {
    const std::string taille = Info(R"(Page size:\s+([\d.]+ x [\d.]+))");
    const double largeur = std::stod(taille.substr(0, taille.find(' ')));
    const double hauteur = std::stod(taille.substr(taille.rfind(' ') + 1));
    return {largeur * 25.4 / 72, hauteur * 25.4 / 72};
  }
  std::string Texte() const { return SortieDe(QStringLiteral("pdftotext"), {chemin_, QStringLiteral("-")}); }

  // The first page in grey, `pixelsParMm` pixels a millimetre, row by row.
  struct Gris {
    int largeur = 0, hauteur = 0;
    std::vector<unsigned char> pixels;
    unsigned char At(int x, int y) const { return pixels[static_cast<size_t>(y) * largeur + x]; }
  };
  Gris EnGris(int pixelsParMm) const {
    const QString base = dossier_.filePath(QStringLiteral("page"));
    SortieDe(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
                                          QString::number(pixelsParMm * 25.4), chemin_, base});
    std::ifstream pgm((base + ".pgm").toStdString(), std::ios::binary);
    std::string magique;
    int maximum = 0;
    Gris gris;
    pgm >> magique >> gris.largeur >> gris.hauteur >> maximum;
    pgm.get();
    gris.pixels.assign(std::istreambuf_iterator<char>(pgm), {});
    if (magique != "P5" || gris.pixels.size() != static_cast<size_t>(gris.largeur) * gris.hauteur)
      throw std::runtime_error("page en gris illisible");
    return gris;
  }

 private:
  std::string Info(const char* motif) const {
    const std::string info = SortieDe(QStringLiteral("pdfinfo"), {chemin_});
    std::smatch trouve;
    if (!std::regex_search(info, trouve, std::regex(motif))) throw std::runtime_error("pdfinfo : " + info);
    return trouve[1];
  }

  QTemporaryDir dossier_;
  QString chemin_;
};

}  // namespace ostralune::testing
