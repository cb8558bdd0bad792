/*
 * Runs a throwaway PostgreSQL cluster for tests in a temporary folder. Startup finds the server
 * programs, hands the folder to the postgres account when run as root, initialises the cluster and
 * starts it. When any step fails, absent_ records why the tests are skipped. A single shared
 * instance serves the program; each new database gets a fresh numbered name.
 */
#include "support/ServeurPostgres.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "support/LancerProgramme.h"

namespace ostralune::testing {

namespace {

constexpr const char* kRole = "ostralune";

// The newest installed server's programs (Debian keeps them per version).
std::string DossierProgrammes() {
  std::string trouve;
  std::error_code erreur;
  for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", erreur))
    if (std::filesystem::exists(version.path() / "bin" / "initdb")) trouve = std::max(trouve, version.path().string());
  return trouve.empty() ? trouve : trouve + "/bin/";
}

}  // namespace

ServeurPostgres::ServeurPostgres() {
  bin_ = DossierProgrammes();
  if (bin_.empty()) {
    absent_ = "PostgreSQL n'est pas installé (paquet postgresql) : tests PostgreSQL sautés";
    return;
  }
  // As root, every program runs as postgres through runuser, so that account must own and enter
  // the folder.
  if (geteuid() == 0) {
    const passwd* compte = getpwnam("postgres");
    if (!compte) {
      absent_ = "pas de compte postgres pour faire tourner le serveur hors de root";
      return;
    }
    compte_ = "postgres";
    std::filesystem::permissions(dossier_.Chemin(), std::filesystem::perms::owner_all);
    if (chown(dossier_.Chemin().c_str(), compte->pw_uid, compte->pw_gid) != 0) {
      absent_ = "le dossier du serveur ne peut être donné au compte postgres";
      return;
    }
  }
  const std::string donnees = dossier_.Fichier("donnees");
  if (!Lancer("initdb", {"-D", donnees, "-U", kRole, "--auth=trust", "--no-sync", "-E", "UTF8", "--locale=C"})) {
    absent_ = "initdb a échoué";
    return;
  }
  if (!PgCtl("start")) {
    absent_ = "le serveur PostgreSQL n'a pas démarré";
    return;
  }
  demarre_ = true;
}

ServeurPostgres::~ServeurPostgres() {
  // -m immediate skips a clean shutdown; the data goes with the folder.
  if (demarre_) Lancer("pg_ctl", {"-D", dossier_.Fichier("donnees"), "-m", "immediate", "-w", "stop"});
}

const ServeurPostgres& ServeurPostgres::Partage() {
  static const ServeurPostgres serveur;
  return serveur;
}

std::string ServeurPostgres::NouvelleBase() const {
  // Names run essai1, essai2 and so on; a failed createdb still uses up its number and gives an
  // empty URI.
  const std::string nom = "essai" + std::to_string(++bases_);
  return CreerBase(nom) ? Uri(nom) : std::string();
}

bool ServeurPostgres::Redemarrer() const { return PgCtl("restart"); }

// No TCP at all: the socket in the folder is the only way in.
bool ServeurPostgres::PgCtl(const std::string& commande) const {
  // Empty listen_addresses turns TCP off, and -k puts the socket in the folder that Uri and
  // CreerBase name as host.
  const std::string reglages = "-c listen_addresses='' -k " + dossier_.Chemin().string() + " -c fsync=off";
  return Lancer("pg_ctl", {"-D", dossier_.Fichier("donnees"), "-o", reglages, "-l", dossier_.Fichier("journal.txt"),
                           "-m", "fast", "-w", commande});
}

std::string ServeurPostgres::Uri(const std::string& base) const {
  return "postgresql://" + std::string(kRole) + "@/" + base + "?host=" + dossier_.Chemin().string();
}

bool ServeurPostgres::CreerBase(const std::string& base) const {
  return Lancer("createdb", {"-h", dossier_.Chemin().string(), "-U", kRole, base});
}

// Runs one of the server's programs, as the cluster's account when there is
// one, and says whether it succeeded; its output is dropped.
bool ServeurPostgres::Lancer(const std::string& programme, const std::vector<std::string>& arguments) const {
  std::vector<std::string> ligne;
  if (!compte_.empty()) ligne = {"/usr/sbin/runuser", "-u", compte_, "--"};
  ligne.push_back(bin_ + programme);
  ligne.insert(ligne.end(), arguments.begin(), arguments.end());
  // If /dev/null cannot be opened, rien is -1, which leaves output alone.
  const int rien = open("/dev/null", O_WRONLY | O_CLOEXEC);
  const pid_t pid = LancerProgramme(std::move(ligne), rien, rien);
  if (rien >= 0) close(rien);
  int etat = 0;
  // Only a normal exit with status 0 counts as success.
  return pid > 0 && waitpid(pid, &etat, 0) == pid && WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
}

}  // namespace ostralune::testing
