#pragma once
// A service on a temporary database with a clock the test moves, and the
// program's side of the wire: encoded bodies and checked answers. The
// store's tests run on each store: a SQLite file and a PostgreSQL database
// of the tests' own server.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "service/Magasin.h"
#include "service/Service.h"
#include "support/DossierTemporaire.h"

namespace ostralune {

// What the program reads of a values answer, in UTF-8; `signee` says
// whether its "crc" line matched.
struct Valeurs {
  std::map<std::string, std::string> champs;
  bool signee = false;
  std::string operator[](const std::string& nom) const;
};

Valeurs LireValeurs(const std::string& reponse, const CleSignature& cle = {});

// "action=...&name=value": every value encoded from UTF-8 through its
// Windows-1252 bytes, as the program sends them.
std::string Corps(std::initializer_list<std::pair<std::string, std::string>> champs);

// A file name in the temporary folder that no other test uses; removed
// with SQLite's companion files when the object goes.
class FichierTemporaire {
 public:
  FichierTemporaire();
  ~FichierTemporaire();
  const std::string& Chemin() const { return chemin_; }

 private:
  std::string chemin_;
};

enum class SorteMagasin { Sqlite, Postgres };

// For INSTANTIATE_TEST_SUITE_P(Magasins, Suite, ChaqueMagasin(), NomMagasin).
inline auto ChaqueMagasin() { return ::testing::Values(SorteMagasin::Sqlite, SorteMagasin::Postgres); }
std::string NomMagasin(const ::testing::TestParamInfo<SorteMagasin>& info);

// A suite of tests run on each store.
class SurChaqueMagasin : public ::testing::TestWithParam<SorteMagasin> {};

// A --database value naming a new empty store of that kind: the file's
// path, or a new database of the tests' PostgreSQL server. Empty where
// PostgreSQL cannot run: the test is then skipped, saying why.
std::string BaseDeTest(SorteMagasin sorte, const FichierTemporaire& fichier);

class BancService {
 public:
  // Where PostgreSQL cannot run, a PostgreSQL bench skips its test (a
  // SQLite file stands in meanwhile, so the fixture still builds).
  explicit BancService(ConfigurationService configuration = Configuration(), SorteMagasin sorte = SorteMagasin::Sqlite);
  explicit BancService(SorteMagasin sorte) : BancService(Configuration(), sorte) {}

  // A cheap scrypt cost keeps the tests quick; the digest format is the same.
  static ConfigurationService Configuration();

  std::string Brut(const std::string& corps) { return service.Traiter(corps, "127.0.0.1"); }
  Valeurs Envoyer(std::initializer_list<std::pair<std::string, std::string>> champs) {
    return LireValeurs(Brut(Corps(champs)), service.Configuration().signature);
  }

  // An account made through "enregistrement"; its user id.
  std::string Compte(const std::string& login, const std::string& pass = "motdepasse");
  // A plan saved as new by `userid`: the "sauver" answer.
  Valeurs NouveauPlan(const std::string& userid, const std::string& titre, int partage,
                      const std::string& fichier = "<plan/>");

  FichierTemporaire base;  // the SQLite store's file
  std::chrono::system_clock::time_point maintenant{std::chrono::sys_days{std::chrono::year{2026} / 12 / 15}};
  std::unique_ptr<Magasin> magasinTenu;
  Magasin& magasin;
  Service service;
};

}  // namespace ostralune
