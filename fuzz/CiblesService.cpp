// The service's side of the wire: form bodies, and whole requests handled
// without sockets by a service on a fresh in-memory store.

#include <chrono>
#include <string>
#include <string_view>

#include "Cibles.h"
#include "common/Encodage.h"
#include "protocole/Protocole.h"
#include "service/Formulaire.h"
#include "service/MagasinSqlite.h"
#include "service/Secret.h"
#include "service/Service.h"

namespace ostralune::fuzz {

namespace {

// User ids of the store's two accounts, in the corpus and the dictionary.
constexpr const char* kUserIdFuzzeur = "0123456789abcdef0123456789abcdef";
constexpr const char* kUserIdAutre = "fedcba9876543210fedcba9876543210";
// A few requests per input reach every step of a save after a load.
constexpr size_t kRequetesMax = 16;
const std::chrono::system_clock::time_point kMaintenant{std::chrono::sys_days{std::chrono::year{2026} / 12 / 15}};

// The store every input starts from: two accounts (password "motdepasse"),
// the first one's private plan, the other's plans at each sharing level,
// and one picture address.
void Remplir(Magasin& magasin) {
  // scrypt at its cheapest: the digest is made once per process.
  static const std::string empreinte = HacherMotDePasse("motdepasse", 1024);
  const int64_t date = Microsecondes(kMaintenant);
  const Compte fuzzeur = magasin.CreerCompte({0, "fuzzeur", "fuzzeur@exemple.fr", empreinte, kUserIdFuzzeur}, date);
  const Compte autre = magasin.CreerCompte({0, "autre", "autre@exemple.fr", empreinte, kUserIdAutre}, date);
  for (const auto& [createur, partage] : {std::pair{fuzzeur.id, kPartageAucun},
                                          {autre.id, kPartageLecture},
                                          {autre.id, kPartageModification},
                                          {autre.id, kPartageUtilisation}}) {
    PlanEnLigne plan;
    plan.titre = "Plan " + std::to_string(partage);
    plan.createur = plan.modificateur = createur;
    plan.partage = partage;
    plan.dateCreation = plan.dateModification = date;
    plan.fichier = "<?xml version=\"1.0\"?>\r\n<Ostralune/>";
    magasin.CreerPlan(plan);
  }
  magasin.CleImage("http://exemple.fr/chaise.jpg", fuzzeur.id, date);
}

// Every values answer the service sends passes the program's signature
// check and names its code.
void VerifierReponse(const std::string& reponse, const CleSignature& cle) {
  const bool valeurs = reponse.compare(0, 5, "code=") == 0;
  if (valeurs && ValeursSignees(reponse, cle.prefixe, cle.suffixe).Value("code").empty())
    Echec("le programme vérifie la signature de chaque réponse");
}

}  // namespace

int FuzzFormulaire(const uint8_t* data, size_t size) {
  const std::string_view corps(reinterpret_cast<const char*>(data), size);
  const Formulaire formulaire(corps);
  formulaire.Valeur("action");
  // The same bytes as a value the program sends: the service reads what the
  // program meant, byte for byte.
  const std::string valeur(corps);
  const Formulaire envoye(CorpsRequete("sauver", {{"fichier", valeur}}));
  if (envoye.Valeur("action") != "sauver") Echec("l'action envoyée se lit");
  if (envoye.Valeur("fichier") != Windows1252VersUtf8(Utf8VersWindows1252(valeur)))
    Echec("la valeur envoyée se lit telle quelle");
  return 0;
}

int FuzzService(const uint8_t* data, size_t size) {
  MagasinSqlite magasin(":memory:");
  Remplir(magasin);
  ConfigurationService configuration;
  configuration.coutScrypt = 1024;
  configuration.tailleMaxCorps = 4096;
  const CleSignature cle = configuration.signature;
  Service service(magasin, std::move(configuration), [] { return kMaintenant; });

  std::string_view entree(reinterpret_cast<const char*>(data), size);
  for (size_t n = 0; n < kRequetesMax && !entree.empty(); ++n) {
    const size_t fin = std::min(entree.find('\n'), entree.size());
    VerifierReponse(service.Traiter(entree.substr(0, fin), "127.0.0.1"), cle);
    entree.remove_prefix(std::min(fin + 1, entree.size()));
  }
  return 0;
}

}  // namespace ostralune::fuzz
