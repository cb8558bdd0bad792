#include "service/Serveur.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "common/Encodage.h"
#include "service/Formulaire.h"
#include "service/Pages.h"
#include "service/ServeurBorne.h"
#include "service/Service.h"

namespace ostralune {

namespace {

constexpr const char* kCookieSession = "ostralune_session";
constexpr size_t kTailleMaxHote = 255;

// The value of one cookie of the request's "Cookie" header.
std::string Cookie(const httplib::Request& requete, const std::string& nom) {
  const std::string entete = requete.get_header_value("Cookie");
  size_t debut = 0;
  while (debut < entete.size()) {
    const size_t fin = std::min(entete.find(';', debut), entete.size());
    std::string_view morceau(entete.data() + debut, fin - debut);
    while (!morceau.empty() && morceau.front() == ' ') morceau.remove_prefix(1);
    if (morceau.size() > nom.size() && morceau.substr(0, nom.size()) == nom && morceau[nom.size()] == '=') {
      return std::string(morceau.substr(nom.size() + 1));
    }
    debut = fin + 1;
  }
  return {};
}

std::string Session(const httplib::Request& requete) { return Cookie(requete, kCookieSession); }

// Whether the request's peer is a reverse proxy the service trusts.
bool ParUnProxy(const httplib::Request& requete, const std::vector<std::string>& proxys) {
  return std::find(proxys.begin(), proxys.end(), requete.remote_addr) != proxys.end();
}

// Whether a trusted proxy received the request over TLS.
bool ParTls(const httplib::Request& requete, const std::vector<std::string>& proxys) {
  return ParUnProxy(requete, proxys) && requete.get_header_value("X-Forwarded-Proto") == "https";
}

// The scheme and the host the browser named, so that links of a page start
// as the addresses the program was given: "https" when the request came
// over TLS; a "Host" header that is no host name gives the loopback address.
std::string Site(const httplib::Request& requete, const std::vector<std::string>& proxys) {
  const std::string hote = requete.get_header_value("Host");
  const bool nomHote =
      !hote.empty() && hote.size() <= kTailleMaxHote && std::all_of(hote.begin(), hote.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
      });
  return (ParTls(requete, proxys) ? "https://" : "http://") +
         (nomHote ? hote : std::string(kAdresseLocale) + ":" + std::to_string(requete.local_port));
}

// True when the text begins with a field's name and "=" ("t=1").
bool DebutDeChamp(std::string_view texte) {
  const size_t egal = texte.find('=');
  return egal != std::string_view::npos && egal > 0 && std::all_of(texte.begin(), texte.begin() + egal, [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
         });
}

// The "q" of the picture search. The program puts the object's name at the
// end of the address as it stands, "&" included: the value runs to the
// next "&" that begins a field, or to the end. Bytes that are not UTF-8
// are read as Windows-1252.
std::string Recherche(const httplib::Request& requete) {
  std::string_view champs = requete.target;
  size_t debut = champs.find('?');
  if (debut == std::string_view::npos) return {};
  champs.remove_prefix(debut);  // every field now follows a "?" or a "&"
  for (debut = 0; debut != std::string_view::npos && !champs.substr(debut + 1).starts_with("q=");) {
    debut = champs.find('&', debut + 1);
  }
  if (debut == std::string_view::npos) return {};
  debut += 3;
  size_t fin = debut;
  while ((fin = champs.find('&', fin)) != std::string_view::npos && !DebutDeChamp(champs.substr(fin + 1))) ++fin;
  const std::string nom = DecoderPourcent(champs.substr(debut, fin - debut));
  return EstUtf8(nom) ? nom : Windows1252VersUtf8(nom);
}

// A session opened over TLS is sent back over TLS only: a browser going to
// the plain address first (then redirected) does not show its token there.
void Repondre(httplib::Response& reponse, const PageWeb& page, bool tls) {
  reponse.status = page.statut;
  reponse.set_content(page.contenu, page.type.c_str());
  // A stored preview or picture is what its type says, never a page.
  reponse.set_header("X-Content-Type-Options", "nosniff");
  if (!page.sessionOuverte.empty()) {
    reponse.set_header("Set-Cookie", std::string(kCookieSession) + "=" + page.sessionOuverte +
                                         "; Path=/; HttpOnly; SameSite=Lax" + (tls ? "; Secure" : ""));
  }
}

// The host part of a "Host" header or of an origin's authority, in small
// letters, without its port.
std::string NomHote(std::string_view autorite) {
  std::string_view nom = autorite;
  if (nom.starts_with('[')) {
    nom = nom.substr(0, nom.find(']') == std::string_view::npos ? nom.size() : nom.find(']') + 1);
  } else if (const size_t deuxPoints = nom.rfind(':'); deuxPoints != std::string_view::npos) {
    nom = nom.substr(0, deuxPoints);
  }
  std::string minuscules(nom);
  for (char& c : minuscules) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return minuscules;
}

// Whether a request comes for this service and from its own pages or the
// program: a foreign "Host" is a name rebound to this machine, a foreign
// "Origin" a page of another site posting here. The program sends no
// origin; a request without "Host" names no other host.
bool Admise(const httplib::Request& requete, const std::vector<std::string>& nomsHote) {
  const auto connu = [&](const std::string& nom) {
    return nom == "127.0.0.1" || nom == "localhost" || nom == "[::1]" ||
           std::any_of(nomsHote.begin(), nomsHote.end(), [&](const std::string& n) { return NomHote(n) == nom; });
  };
  const std::string hote = requete.get_header_value("Host");
  if (!hote.empty() && !connu(NomHote(hote))) return false;
  if (!requete.has_header("Origin")) return true;
  const std::string origine = requete.get_header_value("Origin");
  const size_t schema = origine.find("://");
  return schema != std::string::npos && connu(NomHote(std::string_view(origine).substr(schema + 3)));
}

// The address of the request's client: the peer, or the one a trusted
// proxy names last in "X-Forwarded-For" (the earlier ones are the
// client's to write).
std::string Client(const httplib::Request& requete, const std::vector<std::string>& proxys) {
  if (!ParUnProxy(requete, proxys) || !requete.has_header("X-Forwarded-For")) {
    return requete.remote_addr;
  }
  const std::string chaine = requete.get_header_value("X-Forwarded-For");
  std::string_view dernier(chaine);
  if (const size_t virgule = dernier.rfind(','); virgule != std::string_view::npos) dernier.remove_prefix(virgule + 1);
  while (!dernier.empty() && dernier.front() == ' ') dernier.remove_prefix(1);
  while (!dernier.empty() && dernier.back() == ' ') dernier.remove_suffix(1);
  return dernier.empty() ? requete.remote_addr : std::string(dernier);
}

// Only a whole body is handled: one cut off (the client gone, or silent
// past the read timeout) would store half a plan. The limit holds however
// the body comes, chunked ones included, and is checked as it arrives.
bool LireCorps(const httplib::Request& requete, const httplib::ContentReader& lecteur, std::string& corps,
               size_t tailleMax, httplib::Response& reponse) {
  bool tropGros = std::strtoull(requete.get_header_value("Content-Length").c_str(), nullptr, 10) > tailleMax;
  const bool entier = !tropGros && lecteur([&](const char* donnees, size_t taille) {
    tropGros = taille > tailleMax - corps.size();
    if (!tropGros) corps.append(donnees, taille);
    return !tropGros;
  });
  if (entier) return true;
  reponse.status = tropGros ? 413 : 400;
  reponse.set_content(tropGros ? "Requête trop volumineuse." : "Requête incomplète.", "text/plain; charset=utf-8");
  return false;
}

// The port is this service's alone: the library's default options would
// let a second service bind it too and take half of the requests.
void OptionsSocket(socket_t socket) {
  const int oui = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &oui, sizeof oui);
}

// Threads serving requests whose head has come: only slow bodies hold
// one for long, and each address has but a few connections.
constexpr size_t kOuvriers = 32;

}  // namespace

Serveur::Serveur(Service& service, Pages& pages)
    : service_(service),
      pages_(pages),
      http_(std::make_unique<ServeurBorne>(service.Configuration().delaiRequete,
                                           service.Configuration().connexionsParAdresse, service.Configuration().proxys,
                                           kOuvriers)) {
  // How long a connection may stay idle between two requests.
  http_->set_keep_alive_timeout(5);
  // An answer leaves in two writes, head then body: on a kept connection
  // the body would otherwise wait for the client's delayed acknowledgement,
  // some 40 ms per request.
  http_->set_tcp_nodelay(true);
  http_->set_socket_options(OptionsSocket);
  Router();
}

Serveur::~Serveur() = default;

void Serveur::Router() {
  http_->set_payload_max_length(service_.Configuration().tailleMaxCorps);
  http_->set_pre_routing_handler([this](const httplib::Request& requete, httplib::Response& reponse) {
    if (Admise(requete, service_.Configuration().nomsHote)) return httplib::Server::HandlerResponse::Unhandled;
    reponse.status = 403;
    reponse.set_content("Requête refusée : elle ne vient pas de ce service.", "text/plain; charset=utf-8");
    return httplib::Server::HandlerResponse::Handled;
  });

  // The body is read here: left to the library, a form body over 8 KB is
  // refused with 413 whatever the payload limit, and a plan is longer.
  http_->Post(R"(.*/soft2\.php)", [this](const httplib::Request& requete, httplib::Response& reponse,
                                         const httplib::ContentReader& lecteur) {
    std::string corps;
    if (!LireCorps(requete, lecteur, corps, service_.Configuration().tailleMaxCorps, reponse)) return;
    reponse.set_content(service_.Traiter(corps, Client(requete, service_.Configuration().proxys)),
                        "text/plain; charset=windows-1252");
  });

  // The pages; the query's "t" only defeats caches.
  const auto page = [this](auto faire) {
    return [this, faire](const httplib::Request& requete, httplib::Response& reponse) {
      Repondre(reponse, faire(requete), ParTls(requete, service_.Configuration().proxys));
    };
  };

  http_->Get(R"(.*/soft2\.php)", page([this](const httplib::Request& requete) {
               const std::string action = requete.get_param_value("action");
               if (action.empty() || action == "site_accueil") {
                 return pages_.Accueil(requete.get_param_value("userid"), Session(requete),
                                       requete.get_param_value("version"));
               }
               if (action == "voir_plan") return pages_.VoirPlan(requete.get_param_value("planid"), Session(requete));
               if (action == "cat_recherche")
                 return pages_.RechercheImages(Recherche(requete), Site(requete, service_.Configuration().proxys));
               return pages_.Introuvable();
             }));
  http_->Get(R"(/(fr/?)?)",
             page([this](const httplib::Request& requete) { return pages_.Accueil("", Session(requete), ""); }));
  http_->Get("/fr/mesplans",
             page([this](const httplib::Request& requete) { return pages_.MesPlans(Session(requete)); }));
  http_->Get("/fr/image", page([this](const httplib::Request& requete) {
               return pages_.Image(requete.get_param_value("url"), requete.get_param_value("q"));
             }));
  http_->Get(R"(/apercu/(\d+)\.png)", page([this](const httplib::Request& requete) {
               return pages_.ApercuPlan(requete.matches[1], Session(requete));
             }));
  // Any name reaches the gallery, which refuses those not its own.
  http_->Get(R"(/galerie/(.*))",
             page([this](const httplib::Request& requete) { return pages_.FichierGalerie(requete.matches[1]); }));

  // Unknown paths, oversized bodies and the like: a short French text.
  http_->set_error_handler([](const httplib::Request&, httplib::Response& reponse) {
    if (!reponse.body.empty()) return;
    const char* texte = reponse.status == 413 ? "Requête trop volumineuse." : "Page introuvable.";
    reponse.set_content(texte, "text/plain; charset=utf-8");
  });
  http_->set_exception_handler([](const httplib::Request&, httplib::Response& reponse, std::exception_ptr) {
    reponse.status = 500;
    reponse.set_content("Erreur interne du service.", "text/plain; charset=utf-8");
  });
}

int Serveur::Attacher(int port, const std::string& adresse) { return http_->Attacher(adresse, port); }

bool Serveur::Servir() {
  const bool servi = http_->listen_after_bind();
  fini_ = true;
  return servi;
}

void Serveur::Arreter() {
  while (!http_->is_running() && !fini_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  http_->Arreter();
}

}  // namespace ostralune
