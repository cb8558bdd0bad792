#include "service/Magasin.h"

#include <string_view>

#include "service/MagasinPostgres.h"
#include "service/MagasinSqlite.h"

namespace ostralune {

// A libpq URI prefix picks PostgreSQL; any other value, including an empty one, is passed to
// SQLite as a file path.
std::unique_ptr<Magasin> OuvrirMagasin(const std::string& base) {
  const std::string_view valeur = base;
  if (valeur.starts_with("postgresql://") || valeur.starts_with("postgres://")) {
    return std::make_unique<MagasinPostgres>(base);
  }
  return std::make_unique<MagasinSqlite>(base);
}

}  // namespace ostralune
