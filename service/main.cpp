// ostralune-service: the local reference service that the program's online
// features talk to. See README.md.

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <iostream>
#include <thread>

#include "service/AtelierScrypt.h"
#include "service/Galerie.h"
#include "service/Magasin.h"
#include "service/Options.h"
#include "service/Pages.h"
#include "service/Serveur.h"
#include "service/Service.h"

int main(int argc, char** argv) {
  using namespace ostralune;
  std::string erreur;
  // The program's own name is left out of the options; a refused option ends with status 2 and the
  // help text.
  const auto options = LireOptions(std::vector<std::string>(argv + 1, argv + argc), erreur);
  if (!options) {
    std::cerr << erreur << "\n" << kAideOptions;
    return 2;
  }
  if (options->aide) {
    std::cout << kAideOptions;
    return 0;
  }

  GarderLaMemoireDeScrypt();

  // The server's threads inherit this mask, so only `sigwait` below sees
  // the signals that end the service.
  sigset_t signaux;
  sigemptyset(&signaux);
  sigaddset(&signaux, SIGINT);
  sigaddset(&signaux, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signaux, nullptr);

  try {
    // Service and Pages hold the store, and the server holds both; locals are destroyed in reverse
    // order, so the store outlives its users.
    const std::unique_ptr<Magasin> magasin = OuvrirMagasin(options->base);
    Service service(*magasin, options->configuration);
    const Galerie galerie(options->galerie);
    Pages pages(*magasin, galerie);
    Serveur serveur(service, pages);
    const int port = serveur.Attacher(options->port, options->ecoute);
    if (port < 0) {
      std::cerr << "Le port " << options->port << " de " << options->ecoute << " n'est pas disponible.\n";
      return 1;
    }
    const bool ipv6 = options->ecoute.find(':') != std::string::npos;
    std::cout << "Service Ostralune : http://" << (ipv6 ? "[" + options->ecoute + "]" : options->ecoute) << ":" << port
              << "/soft2.php" << std::endl;
    std::thread ecoute([&] {
      if (!serveur.Servir()) std::cerr << "Le service n'a pas pu écouter.\n";
      // When serving fails, this signal wakes the main thread's sigwait so the service ends
      // instead of waiting forever.
      kill(getpid(), SIGTERM);
    });
    int signal = 0;
    // Returns on SIGINT or SIGTERM, whether sent from outside or by the listening thread.
    sigwait(&signaux, &signal);
    // The thread only ends once Servir returns, so the server is stopped before joining it.
    serveur.Arreter();
    ecoute.join();
  } catch (const std::exception& e) {
    std::cerr << "ostralune-service : " << e.what() << "\n";
    return 1;
  }
  return 0;
}
