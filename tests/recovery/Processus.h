#pragma once
// A run of the program in a child process, on the offscreen platform with the
// given data and runtime folders, in a process group of its own so that
// nothing it started outlives the test.

#include <signal.h>
#include <unistd.h>

#include <QProcess>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace ostralune::testing {

class TProcessus {
 public:
  struct TDossiers {
    std::filesystem::path donnees, execution;
  };

  TProcessus(const TDossiers& dossiers, const QStringList& arguments, std::filesystem::path erreurs)
      : erreurs_(std::move(erreurs)) {
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(dossiers.donnees.string()));
    environnement.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(dossiers.execution.string()));
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process_.setProcessEnvironment(environnement);
    process_.setStandardErrorFile(QString::fromStdString(erreurs_.string()));
    process_.setChildProcessModifier([] { setpgid(0, 0); });
    process_.start(QCoreApplication::applicationFilePath(), arguments);
    if (process_.waitForStarted(10000)) groupe_ = static_cast<pid_t>(process_.processId());
  }
  // The browser's helper processes of a killed program are not its
  // children; the group reaches them too.
  ~TProcessus() {
    if (groupe_ > 0) kill(-groupe_, SIGKILL);
    process_.waitForFinished(10000);
  }
  TProcessus(const TProcessus&) = delete;
  TProcessus& operator=(const TProcessus&) = delete;

  bool Demarre() const { return groupe_ > 0; }
  // Waits for the line, skipping others; false when the process ends or
  // the time runs out first.
  bool AttendreLigne(const std::string& attendue, std::chrono::milliseconds delai) {
    const auto limite = std::chrono::steady_clock::now() + delai;
    const auto trouvee = [&] {
      while (process_.canReadLine())
        if (process_.readLine().trimmed().toStdString() == attendue) return true;
      return false;
    };
    for (;;) {
      if (trouvee()) return true;
      const auto reste =
          std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now());
      // The last lines may come with the end of the process.
      if (reste.count() <= 0 || !process_.waitForReadyRead(static_cast<int>(reste.count()))) return trouvee();
    }
  }
  void Envoyer(const std::string& ligne) {
    process_.write((ligne + "\n").c_str());
    process_.waitForBytesWritten(5000);
  }
  // A crash: the program alone dies at once, whatever it was doing.
  void Tuer() { kill(groupe_, SIGKILL); }
  bool AttendreFin(std::chrono::milliseconds delai) {
    return process_.waitForFinished(static_cast<int>(delai.count()));
  }
  bool Tue() const { return process_.exitStatus() == QProcess::CrashExit; }
  int CodeDeSortie() const { return process_.exitCode(); }
  // What the program said on its error output, for the failure messages.
  std::string Erreurs() const {
    std::ifstream fichier(erreurs_, std::ios::binary);
    const std::string texte{std::istreambuf_iterator<char>(fichier), {}};
    return texte.size() > 3000 ? "..." + texte.substr(texte.size() - 3000) : texte;
  }

 private:
  QProcess process_;
  std::filesystem::path erreurs_;
  pid_t groupe_ = 0;
};

}  // namespace ostralune::testing
