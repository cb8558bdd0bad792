/*
 * Test-side helpers for the service: answers are split into named fields with a check of their
 * "crc" signature, request bodies are percent-encoded from Windows-1252 bytes, and temporary
 * database files are named and then removed. BaseDeTest picks a SQLite file or a fresh database on
 * the shared PostgreSQL server. BancService builds on these: it opens that store and gives the
 * service a clock that reads the bench's own `maintenant` field.
 */
#include "BancService.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <vector>

#include "common/Encodage.h"
#include "protocole/Protocole.h"
#include "support/ServeurPostgres.h"

namespace ostralune {

namespace {

// Every byte from 0 to 32, used as the trim set; the NUL is added in front as a one-char string so
// it is not lost, since appending NULs through a C string would stop at them.
const std::string kBlancs = [] {
  std::string blancs;
  for (char c = 1; c <= 32; ++c) blancs += c;
  return std::string(1, '\0') + blancs;
}();

}  // namespace

std::string Valeurs::operator[](const std::string& nom) const {
  const auto champ = champs.find(nom);
  return champ == champs.end() ? std::string() : champ->second;
}

// Read the way the program reads: lines cut at CR LF, LF or CR, the first
// of a name winning, the signed text trimmed of blanks and controls.
Valeurs LireValeurs(const std::string& reponse, const CleSignature& cle) {
  std::vector<std::string> lignes;
  for (size_t debut = 0; debut < reponse.size();) {
    // The cut falls at the next CR or LF, or at the end; a CR LF pair is stepped over as one, so
    // "a=1\r\nb=2\n" gives "a=1" and "b=2" and no empty last line.
    const size_t fin = std::min(reponse.find_first_of("\r\n", debut), reponse.size());
    lignes.push_back(reponse.substr(debut, fin - debut));
    debut = fin + (reponse.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
  }
  Valeurs valeurs;
  std::string signe;
  size_t signees = 0;
  std::string crc;
  bool crcVu = false;
  for (const std::string& ligne : lignes) {
    const size_t egal = ligne.find('=');
    const std::string nom = ligne.substr(0, egal);
    const std::string valeur = egal == std::string::npos ? std::string() : ligne.substr(egal + 1);
    // Only the first "crc" line is taken out; any later one is signed and kept like any other
    // line.
    if (nom == "crc" && !crcVu) {
      crc = valeur;
      crcVu = true;
      continue;
    }
    // The signed text rejoins the remaining lines with CR LF, whatever separated them in the
    // answer.
    signe += (signees++ > 0 ? "\r\n" : "") + ligne;
    // try_emplace keeps the first value of a repeated name; a line with no '=' becomes a field
    // named by the whole line, with an empty value.
    valeurs.champs.try_emplace(nom, Windows1252VersUtf8(valeur));
  }
  const size_t premier = signe.find_first_not_of(kBlancs);
  // A text of blanks only trims to the empty string.
  signe = premier == std::string::npos ? std::string()
                                       : signe.substr(premier, signe.find_last_not_of(kBlancs) - premier + 1);
  valeurs.signee = crcVu && crc == Signature(signe, cle.prefixe, cle.suffixe);
  return valeurs;
}

std::string Corps(std::initializer_list<std::pair<std::string, std::string>> champs) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string corps;
  for (const auto& [nom, valeur] : champs) {
    corps += (corps.empty() ? "" : "&") + nom + "=";
    for (const char c : Utf8VersWindows1252(valeur)) {
      const auto octet = static_cast<unsigned char>(c);
      // The byte is cast to unsigned char before isalnum, and bytes of 128 or more are always
      // escaped, so "é" (Windows-1252 byte 0xE9) is sent as "%E9" and a space as "%20".
      if (std::isalnum(octet) && octet < 128) {
        corps += c;
      } else {
        corps += '%';
        corps += kHex[octet >> 4];
        corps += kHex[octet & 15];
      }
    }
  }
  return corps;
}

namespace {

// A name in the temporary folder that no other test takes.
std::filesystem::path NomTemporaire(const std::string& extension) {
  unsigned char hasard[8];
  RAND_bytes(hasard, sizeof hasard);
  std::string nom = "ostralune-service-test-";
  for (const unsigned char o : hasard) nom += std::to_string(o) + "-";
  return std::filesystem::temp_directory_path() / (nom + extension);
}

}  // namespace

FichierTemporaire::FichierTemporaire() : chemin_(NomTemporaire(".db").string()) {}

FichierTemporaire::~FichierTemporaire() {
  std::error_code ignoree;
  // The error code makes each removal quiet, so missing companion files do not make the destructor
  // throw.
  for (const char* suffixe : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(chemin_ + suffixe, ignoree);
}

std::string BaseDeTest(SorteMagasin sorte, const FichierTemporaire& fichier) {
  if (sorte == SorteMagasin::Sqlite) return fichier.Chemin();
  const auto& serveur = testing::ServeurPostgres::Partage();
  if (serveur.Absent()) {
    // GTEST_SKIP returns from the function it is written in, so it sits in a lambda and this
    // function can still return empty.
    [&] { GTEST_SKIP() << *serveur.Absent(); }();
    return {};
  }
  const std::string uri = serveur.NouvelleBase();
  if (uri.empty()) ADD_FAILURE() << "la base PostgreSQL du test n'a pas pu être créée";
  return uri;
}

std::string NomMagasin(const ::testing::TestParamInfo<SorteMagasin>& info) {
  return info.param == SorteMagasin::Sqlite ? "Sqlite" : "Postgres";
}

BancService::BancService(ConfigurationService configuration, SorteMagasin sorte)
    : magasinTenu(OuvrirMagasin([&] {
        // base is declared before magasinTenu, so it is already built when this runs; an empty
        // value falls back to its SQLite file.
        const std::string valeur = BaseDeTest(sorte, base);
        return valeur.empty() ? base.Chemin() : valeur;
      }())),
      magasin(*magasinTenu),
      service(magasin, std::move(configuration), [this] { return maintenant; }) {}

ConfigurationService BancService::Configuration() {
  ConfigurationService configuration;
  configuration.coutScrypt = 1024;
  configuration.pauseEssaiRefuse = std::chrono::milliseconds(0);
  return configuration;
}

std::string BancService::Compte(const std::string& login, const std::string& pass) {
  return Envoyer({{"action", "enregistrement"},
                  {"login", login},
                  {"email", login + "@exemple.fr"},
                  {"pass", pass},
                  {"version", "3.2"}})["userid"];
}

Valeurs BancService::NouveauPlan(const std::string& userid, const std::string& titre, int partage,
                                 const std::string& fichier) {
  return Envoyer({{"action", "sauver"},
                  {"userid", userid},
                  {"titre", titre},
                  {"planid", ""},
                  {"partage", std::to_string(partage)},
                  {"date_modification", ""},
                  {"fichier", fichier}});
}

}  // namespace ostralune
