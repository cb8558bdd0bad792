#pragma once
// A PostgreSQL server of the tests' own: a cluster made by initdb in a
// temporary folder, listening on a Unix socket in that folder only, with
// trust authentication for its one role, and stopped and removed when the
// object goes. As root (CI) the cluster belongs to the unprivileged
// "postgres" account, since PostgreSQL refuses to run as root.

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "support/DossierTemporaire.h"

namespace ostralune::testing {

class ServeurPostgres {
 public:
  ServeurPostgres();
  ~ServeurPostgres();
  ServeurPostgres(const ServeurPostgres&) = delete;
  // The process's server, started at its first use, stopped at exit.
  static const ServeurPostgres& Partage();

  ServeurPostgres& operator=(const ServeurPostgres&) = delete;

  // Why the server is not there (PostgreSQL missing, initdb or start
  // failed), or nothing when it runs.
  const std::optional<std::string>& Absent() const { return absent_; }
  // A libpq connection URI to a database of its own, created on demand.
  std::string Uri(const std::string& base = "postgres") const;
  // Creates an empty database; false when it could not.
  bool CreerBase(const std::string& base) const;
  // The URI of a new empty database, named as no other in this process;
  // empty when it could not be made.
  std::string NouvelleBase() const;
  // Stops the server, closing every connection, and starts it again.
  bool Redemarrer() const;

 private:
  // pg_ctl start or restart, with the server's settings.
  bool PgCtl(const std::string& commande) const;
  bool Lancer(const std::string& programme, const std::vector<std::string>& arguments) const;

  DossierTemporaire dossier_{"ostralune-pg"};
  std::string bin_;
  std::string compte_;  // the account the cluster runs as when we are root
  std::optional<std::string> absent_;
  bool demarre_ = false;
  mutable std::atomic<int> bases_{0};
};

}  // namespace ostralune::testing
