// ostralune-cli: reads plan files exactly as the program does, for scripts
// and tests, without any window.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Commands.h"
#include "common/Dossiers.h"
#include "planfile/uBlomaFichier.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitFile = 2;
constexpr int kExitUsage = 64;

// One line on standard error, whatever the message holds (file names may
// contain line breaks).
void Report(std::string message) {
  for (char& c : message)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  std::fprintf(stderr, "ostralune-cli : %s\n", message.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace ostralune;
  try {
    // Plan files are read with the program's settings (the pass phrase).
    DossierDonnees = DossierDonneesUtilisateur();
    return cli::Run(cli::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc)));
  } catch (const cli::UsageError& e) {
    Report(std::string(e.what()) + " ; voir « ostralune-cli --help »");
    return kExitUsage;
  } catch (const TFileError& e) {
    Report(e.what());
    return kExitFile;
  } catch (const std::exception& e) {
    Report(e.what());
    return kExitFailure;
  } catch (...) {
    Report("erreur inattendue");
    return kExitFailure;
  }
}
