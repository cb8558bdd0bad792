/*
 * Turns the service's command line into an OptionsService. Each option name maps to a reader that
 * checks the argument after it and stores it in the options. The options start from their
 * defaults, so any option not given keeps its default. Arguments are read in pairs, name then
 * value; only "--help" stands alone and sets a flag. An unknown name, a missing value or a refused
 * value ends the reading, with a French reason in `erreur`.
 */
#include "service/Options.h"

#include <arpa/inet.h>

#include <charconv>
#include <functional>
#include <map>

namespace ostralune {

const char* const kAideOptions =
    "Usage : ostralune-service [options]\n"
    "  --port N                 port d'écoute (8765 ; 0 : un port libre)\n"
    "  --listen ADRESSE         adresse IPv4 ou IPv6 d'écoute (127.0.0.1 ; derrière un proxy\n"
    "                           inverse, l'adresse où il joint le service)\n"
    "  --database FICHIER|URI   base SQLite (ostralune-service.db dans le dossier courant),\n"
    "                           ou base PostgreSQL : postgresql://UTILISATEUR@HÔTE:PORT/BASE\n"
    "  --gallery DOSSIER        images de la galerie (celles des sources d'Ostralune)\n"
    "  --min-version V          les versions plus anciennes reçoivent le code 402\n"
    "  --update-url URL         adresse donnée avec le code 402\n"
    "  --software-name NOM      \"nom_soft\" envoyé à chaque connexion\n"
    "  --signature-prefix XX    texte avant la réponse signée (Ol)\n"
    "  --signature-suffix XX    texte après la réponse signée (Vx)\n"
    "  --max-body OCTETS        taille maximale d'une requête (8388608)\n"
    "  --host-name NOM          nom d'hôte accepté en plus de 127.0.0.1 et localhost (répétable)\n"
    "  --trusted-proxy ADRESSE  proxy inverse dont on croit le X-Forwarded-For (répétable)\n"
    "  --request-timeout S      délai pour recevoir l'en-tête et le corps d'une requête (10)\n"
    "  --connections-per-address N  connexions ouvertes à la fois par adresse (16)\n"
    "  --quota-mb N             place des plans d'un compte, en Mo (100)\n"
    "  --help                   cette aide\n";

namespace {

// Accepts only a text that is wholly one integer within [minimum, maximum]. from_chars refuses a
// leading "+" or blank, the end check refuses trailing characters as in "12ab", and a value too
// big for T fails. `nombre` keeps its old value on any failure; for the port, "65536" reads as an
// int but fails the bound 65535.
template <typename T>
bool LireNombre(const std::string& texte, T& nombre, T minimum, T maximum) {
  T lu{};
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), lu);
  if (texte.empty() || erreur != std::errc() || fin != texte.data() + texte.size() || lu < minimum || lu > maximum) {
    return false;
  }
  nombre = lu;
  return true;
}

// An address literal: names would be looked up, and could mean several.
bool AdresseIp(const std::string& texte) {
  // The buffer fits an address of either family; only whether inet_pton accepts the text matters,
  // and the bytes are dropped.
  unsigned char octets[sizeof(in6_addr)];
  return inet_pton(AF_INET, texte.c_str(), octets) == 1 || inet_pton(AF_INET6, texte.c_str(), octets) == 1;
}

}  // namespace

std::optional<OptionsService> LireOptions(const std::vector<std::string>& arguments, std::string& erreur) {
  OptionsService options;
  ConfigurationService& c = options.configuration;
  using Lecteur = std::function<bool(const std::string&)>;
  // The readers capture the options by reference and store a value before checking it. A refused
  // value still ends the reading with nullopt, so it never reaches the caller. The string options
  // refuse an empty value. A repeated option overwrites, except host names and proxies, which add
  // to their lists.
  const std::map<std::string, Lecteur> lecteurs = {
      {"--port", [&](const std::string& v) { return LireNombre(v, options.port, 0, 65535); }},
      {"--listen", [&](const std::string& v) { return AdresseIp(options.ecoute = v); }},
      {"--database", [&](const std::string& v) { return !(options.base = v).empty(); }},
      {"--gallery", [&](const std::string& v) { return !(options.galerie = v).empty(); }},
      {"--min-version", [&](const std::string& v) { return !(c.versionMinimale = v).empty(); }},
      {"--update-url", [&](const std::string& v) { return !(c.urlMiseAJour = v).empty(); }},
      {"--software-name", [&](const std::string& v) { return !(c.nomLogiciel = v).empty(); }},
      {"--host-name", [&](const std::string& v) { return !c.nomsHote.emplace_back(v).empty(); }},
      {"--trusted-proxy", [&](const std::string& v) { return !c.proxys.emplace_back(v).empty(); }},
      {"--signature-prefix", [&](const std::string& v) { return !(c.signature.prefixe = v).empty(); }},
      {"--signature-suffix", [&](const std::string& v) { return !(c.signature.suffixe = v).empty(); }},
      {"--max-body",
       [&](const std::string& v) { return LireNombre<size_t>(v, c.tailleMaxCorps, 1024, size_t{1} << 30); }},
      {"--request-timeout",
       [&](const std::string& v) {
         int secondes = 0;
         if (!LireNombre(v, secondes, 1, 3600)) return false;
         c.delaiRequete = std::chrono::seconds(secondes);
         return true;
       }},
      {"--connections-per-address",
       [&](const std::string& v) { return LireNombre<size_t>(v, c.connexionsParAdresse, 1, 10000); }},
      {"--quota-mb",
       [&](const std::string& v) {
         int64_t mio = 0;
         if (!LireNombre<int64_t>(v, mio, 1, int64_t{1} << 30)) return false;
         // Mebibytes to bytes: 100 gives 104857600. The upper bound 2^30 keeps the product at
         // 2^50, within int64_t.
         c.quotaOctets = mio << 20;
         return true;
       }},
  };
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--help") {
      options.aide = true;
      continue;
    }
    const auto lecteur = lecteurs.find(arguments[i]);
    if (lecteur == lecteurs.end()) {
      erreur = "Option inconnue : " + arguments[i];
      return std::nullopt;
    }
    // The value is the next argument whatever it looks like, so "--database --port" names the base
    // "--port".
    if (i + 1 >= arguments.size() || !lecteur->second(arguments[i + 1])) {
      erreur = "Valeur manquante ou invalide pour " + arguments[i];
      return std::nullopt;
    }
    ++i;
  }
  return options;
}

}  // namespace ostralune
