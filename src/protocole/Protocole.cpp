/*
 * Builds request addresses and percent-encoded bodies for the service, and reads its answers. A
 * values answer is split into lines at any break, and its "crc" line is checked against Md5Hex of
 * prefix, the other lines rejoined with CR LF and trimmed, and suffix. Only then do the remaining
 * lines become names and values. Texts cross between UTF-8 inside and Windows-1252 on the wire.
 */
#include "protocole/Protocole.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "common/Encodage.h"
#include "common/uCommun.h"

namespace ostralune {

namespace {

// Split at CR LF, LF or CR; a break at the very end opens no empty line.
std::vector<std::string_view> Lignes(std::string_view corps) {
  std::vector<std::string_view> lignes;
  size_t debut = 0;
  while (debut < corps.size()) {
    const size_t fin = std::min(corps.find_first_of("\r\n", debut), corps.size());
    lignes.push_back(corps.substr(debut, fin - debut));
    // A CR LF pair is skipped as one break, so "a\r\n\r\nb" gives "a", "" and "b": blank lines
    // inside are kept, and only a break at the end opens nothing.
    debut = fin + (corps.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lignes;
}

std::string Joindre(const std::vector<std::string_view>& lignes) {
  std::string texte;
  for (size_t i = 0; i < lignes.size(); ++i) {
    if (i > 0) texte += "\r\n";
    texte += lignes[i];
  }
  return texte;
}

std::string_view Nom(std::string_view ligne) { return ligne.substr(0, ligne.find('=')); }

bool MemeNom(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

std::string Majuscules(std::string_view texte) {
  std::string resultat(texte);
  for (char& c : resultat) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return resultat;
}

// The lines as names and values, the values in UTF-8. A line without "="
// is a name with an empty value.
NameValueList Valeurs(const std::vector<std::string_view>& lignes) {
  NameValueList valeurs;
  for (auto ligne = lignes.begin(); ligne != lignes.end(); ++ligne) {
    const std::string_view nom = Nom(*ligne);
    // Names are compared without case against every earlier line, so "Nom=a" then "NOM=b" keeps
    // "a".
    const bool dejaVu =
        std::any_of(lignes.begin(), ligne, [&](std::string_view avant) { return MemeNom(Nom(avant), nom); });
    if (nom.empty() || dejaVu) continue;
    // The value starts after the first "=", so "a=b=c" gives name "a" and value "b=c".
    const std::string valeur = nom.size() < ligne->size() ? std::string(ligne->substr(nom.size() + 1)) : std::string();
    valeurs.SetValue(std::string(nom), Windows1252VersUtf8(valeur));
  }
  return valeurs;
}

// Each byte other than "-", ".", "_", a digit or an ASCII letter becomes
// "%XX".
std::string EncoderOctets(const std::string& octets) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string code;
  for (const char c : octets) {
    const auto octet = static_cast<unsigned char>(c);
    // The check on 128 keeps bytes that the current locale might count as letters from passing
    // unescaped.
    if (std::isalnum(octet) && octet < 128) {
      code += c;
    } else if (c == '-' || c == '.' || c == '_') {
      code += c;
    } else {
      code += '%';
      code += kHex[octet >> 4];
      code += kHex[octet & 15];
    }
  }
  return code;
}

}  // namespace

std::string EncoderUrl(const std::string& texte) { return EncoderOctets(Utf8VersWindows1252(texte)); }

std::string AdresseRequete(const std::string& urlService, uint64_t tick) {
  // An address already holding a query gets "&t=", otherwise "?t=". For example, "x?a=1" with tick
  // 7 gives "x?a=1&t=7".
  return urlService + (urlService.find('?') == std::string::npos ? "?" : "&") + "t=" + std::to_string(tick);
}

std::string CorpsRequete(const char* action, std::initializer_list<TChamp> champs) {
  std::string corps = std::string("action=") + action;
  for (const TChamp& champ : champs) {
    // Octets fields skip the Windows-1252 conversion, so their bytes are escaped exactly as given.
    const bool octets = champ.Genre == TGenreChamp::Octets;
    corps += std::string("&") + champ.Nom + "=" + (octets ? EncoderOctets(champ.Valeur) : EncoderUrl(champ.Valeur));
  }
  return corps;
}

std::string Signature(std::string_view texteSigne, const std::string& prefixe, const std::string& suffixe) {
  return Md5Hex(prefixe + std::string(texteSigne) + suffixe);
}

NameValueList ValeursSignees(std::string_view corps, const std::string& prefixe, const std::string& suffixe) {
  std::vector<std::string_view> lignes = Lignes(corps);
  const auto crc =
      std::find_if(lignes.begin(), lignes.end(), [](std::string_view l) { return MemeNom(Nom(l), "crc"); });
  if (crc == lignes.end()) return {};
  // std::min keeps a bare "crc" line without "=" from making substr start past the end and throw.
  // The received digest is upper-cased before it is compared.
  const std::string recu = Majuscules(crc->substr(std::min(crc->size(), Nom(*crc).size() + 1)));
  // The crc line is removed before the rest is rejoined and trimmed, because the signature covers
  // only the other lines.
  lignes.erase(crc);
  if (recu != Signature(SansBlancsAutourOctets(Joindre(lignes)), prefixe, suffixe)) return {};
  return Valeurs(lignes);
}

std::string TexteReponse(std::string_view corps) {
  return Windows1252VersUtf8(std::string(SansBlancsAutourOctets(Joindre(Lignes(corps)))));
}

}  // namespace ostralune
