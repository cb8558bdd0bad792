#include "service/BasePostgres.h"

#include <libpq-fe.h>

#include <charconv>

namespace ostralune {

namespace {

// The server's type numbers of the values we send (pg_type.h).
constexpr Oid kTypeInt8 = 20;
constexpr Oid kTypeText = 25;
constexpr Oid kTypeBytea = 17;

constexpr int kFormatBinaire = 1;
constexpr int kFormatTexte = 0;

// libpq's message without its trailing line break.
std::string Message(const char* texte) {
  std::string message = texte ? texte : "";
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  return message;
}

// The server's notices while a connection waits: "FATAL" means it ended
// the session (a restart, an administrator). The others, such as a table
// already there, are not news for the service.
void RecevoirAvis(void* perdue, const PGresult* avis) {
  const char* gravite = PQresultErrorField(avis, PG_DIAG_SEVERITY_NONLOCALIZED);
  if (gravite && (std::string_view(gravite) == "FATAL" || std::string_view(gravite) == "PANIC")) {
    *static_cast<bool*>(perdue) = true;
  }
}

}  // namespace

ParametresPg& ParametresPg::Ajouter(unsigned type, std::optional<std::string> octets) {
  types_.push_back(type);
  octets_.push_back(std::move(octets));
  return *this;
}

ParametresPg& ParametresPg::Entier(int64_t valeur) {
  // Binary int8: eight bytes, most significant first.
  std::string octets(8, '\0');
  auto reste = static_cast<uint64_t>(valeur);
  for (int i = 7; i >= 0; --i, reste >>= 8) octets[static_cast<size_t>(i)] = static_cast<char>(reste & 0xFF);
  return Ajouter(kTypeInt8, std::move(octets));
}

ParametresPg& ParametresPg::Entier(std::optional<int64_t> valeur) {
  return valeur ? Entier(*valeur) : Ajouter(kTypeInt8, std::nullopt);
}

ParametresPg& ParametresPg::Texte(std::string_view texte) { return Ajouter(kTypeText, std::string(texte)); }

ParametresPg& ParametresPg::Octets(std::string_view octets) { return Ajouter(kTypeBytea, std::string(octets)); }

ResultatPg::ResultatPg(pg_result* resultat) : resultat_(resultat, &PQclear) {}

int ResultatPg::Lignes() const { return PQntuples(resultat_.get()); }

int64_t ResultatPg::Entier(int ligne, int colonne) const {
  const char* texte = PQgetvalue(resultat_.get(), ligne, colonne);
  const char* fin = texte + PQgetlength(resultat_.get(), ligne, colonne);
  int64_t valeur = 0;
  if (std::from_chars(texte, fin, valeur).ptr != fin) throw ErreurBase(std::string("nombre illisible : ") + texte);
  return valeur;
}

std::string ResultatPg::Texte(int ligne, int colonne) const {
  return {PQgetvalue(resultat_.get(), ligne, colonne),
          static_cast<size_t>(PQgetlength(resultat_.get(), ligne, colonne))};
}

std::string ResultatPg::Octets(int ligne, int colonne) const {
  size_t taille = 0;
  unsigned char* octets =
      PQunescapeBytea(reinterpret_cast<const unsigned char*>(PQgetvalue(resultat_.get(), ligne, colonne)), &taille);
  if (!octets) throw ErreurBase("mémoire insuffisante pour lire des octets");
  std::string copie(reinterpret_cast<const char*>(octets), taille);
  PQfreemem(octets);
  return copie;
}

bool ResultatPg::EstNul(int ligne, int colonne) const { return PQgetisnull(resultat_.get(), ligne, colonne) != 0; }

BasePostgres::BasePostgres(const std::string& uri) : connexion_(PQconnectdb(uri.c_str())) {
  if (PQstatus(connexion_) != CONNECTION_OK) {
    const std::string raison = Message(PQerrorMessage(connexion_));
    PQfinish(connexion_);
    throw ErreurBase("connexion à PostgreSQL impossible : " + raison);
  }
  PQsetNoticeReceiver(connexion_, &RecevoirAvis, &perdue_);
  // Texts are UTF-8 inside the service, whatever the server's default.
  if (PQsetClientEncoding(connexion_, "UTF8") != 0) {
    PQfinish(connexion_);
    throw ErreurBase("PostgreSQL refuse l'encodage UTF8");
  }
}

BasePostgres::~BasePostgres() { PQfinish(connexion_); }

// Reading and parsing what waits on the socket sees a server that ended
// the session, or closed it, while the connection sat idle.
bool BasePostgres::Vivante() {
  if (PQconsumeInput(connexion_) != 1) return false;
  PQisBusy(connexion_);
  return !perdue_ && PQstatus(connexion_) == CONNECTION_OK;
}

ResultatPg BasePostgres::Executer(const char* sql, const ParametresPg& parametres) {
  const size_t nombre = parametres.types_.size();
  std::vector<const char*> valeurs(nombre);
  std::vector<int> longueurs(nombre);
  const std::vector<int> formats(nombre, kFormatBinaire);
  for (size_t i = 0; i < nombre; ++i) {
    if (!parametres.octets_[i]) continue;
    valeurs[i] = parametres.octets_[i]->data();
    longueurs[i] = static_cast<int>(parametres.octets_[i]->size());
  }
  return Verifier(PQexecParams(connexion_, sql, static_cast<int>(nombre), parametres.types_.data(), valeurs.data(),
                               longueurs.data(), formats.data(), kFormatTexte));
}

void BasePostgres::ExecuterScript(const char* sql) { Verifier(PQexec(connexion_, sql)); }

ResultatPg BasePostgres::Verifier(pg_result* brut) const {
  ResultatPg resultat(brut);
  const ExecStatusType etat = PQresultStatus(brut);
  if (etat == PGRES_COMMAND_OK || etat == PGRES_TUPLES_OK) return resultat;
  const std::string message = Message(PQerrorMessage(connexion_));
  const char* code = PQresultErrorField(brut, PG_DIAG_SQLSTATE);
  // Class 23: an integrity rule (unique, check, foreign key, not null).
  if (code && std::string_view(code).starts_with("23")) throw ErreurContrainte(message);
  throw ErreurBase(message);
}

TransactionPg::TransactionPg(BasePostgres& base) : base_(base) { base_.Executer("BEGIN"); }

TransactionPg::~TransactionPg() {
  if (validee_ || !base_.Vivante()) return;
  try {
    base_.Executer("ROLLBACK");
  } catch (const ErreurBase&) {
    // The connection failed: the server ends the transaction itself.
  }
}

void TransactionPg::Valider() {
  base_.Executer("COMMIT");
  validee_ = true;
}

}  // namespace ostralune
