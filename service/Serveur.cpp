#include "service/Serveur.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <thread>

#include "service/Pages.h"
#include "service/Service.h"

namespace ostralune {

namespace {

constexpr const char* kHote = "127.0.0.1";
constexpr const char* kCookieUserId = "ostralune_userid";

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

void Repondre(httplib::Response& reponse, const PageWeb& page) {
  reponse.status = page.statut;
  reponse.set_content(page.contenu, page.type.c_str());
  if (!page.userIdAMemoriser.empty()) {
    reponse.set_header("Set-Cookie",
                       std::string(kCookieUserId) + "=" + page.userIdAMemoriser + "; Path=/; HttpOnly; SameSite=Lax");
  }
}

}  // namespace

Serveur::Serveur(Service& service, Pages& pages)
    : service_(service), pages_(pages), http_(std::make_unique<httplib::Server>()) {
  Router();
}

Serveur::~Serveur() = default;

std::string Serveur::UserId(const httplib::Request& requete) {
  const std::string donne = requete.get_param_value("userid");
  return donne.empty() ? Cookie(requete, kCookieUserId) : donne;
}

void Serveur::Router() {
  http_->set_payload_max_length(service_.Configuration().tailleMaxCorps);

  http_->Post(R"(.*/soft2\.php)", [this](const httplib::Request& requete, httplib::Response& reponse) {
    const std::lock_guard<std::mutex> garde(verrou_);
    reponse.set_content(service_.Traiter(requete.body), "text/plain; charset=windows-1252");
  });

  http_->Get(R"(.*/soft2\.php)", [this](const httplib::Request& requete, httplib::Response& reponse) {
    const std::lock_guard<std::mutex> garde(verrou_);
    const std::string action = requete.get_param_value("action");
    if (action.empty() || action == "site_accueil") {
      Repondre(reponse, pages_.Accueil(UserId(requete)));
    } else if (action == "voir_plan") {
      Repondre(reponse, pages_.VoirPlan(requete.get_param_value("planid"), UserId(requete)));
    } else if (action == "cat_recherche") {
      Repondre(reponse, pages_.RechercheImages());
    } else {
      Repondre(reponse, pages_.Introuvable());
    }
  });

  http_->Get(R"(/(fr/?)?)", [this](const httplib::Request& requete, httplib::Response& reponse) {
    const std::lock_guard<std::mutex> garde(verrou_);
    Repondre(reponse, pages_.Accueil(Cookie(requete, kCookieUserId)));
  });

  http_->Get("/fr/mesplans", [this](const httplib::Request& requete, httplib::Response& reponse) {
    const std::lock_guard<std::mutex> garde(verrou_);
    Repondre(reponse, pages_.MesPlans(Cookie(requete, kCookieUserId)));
  });

  http_->Get(R"(/apercu/(\d+)\.png)", [this](const httplib::Request& requete, httplib::Response& reponse) {
    const std::lock_guard<std::mutex> garde(verrou_);
    Repondre(reponse, pages_.ApercuPlan(requete.matches[1], Cookie(requete, kCookieUserId)));
  });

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

int Serveur::Attacher(int port) {
  if (port == 0) return http_->bind_to_any_port(kHote);
  return http_->bind_to_port(kHote, port) ? port : -1;
}

bool Serveur::Servir() {
  const bool servi = http_->listen_after_bind();
  fini_ = true;
  return servi;
}

void Serveur::Arreter() {
  while (!http_->is_running() && !fini_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  http_->stop();
}

}  // namespace ostralune
