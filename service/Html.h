#pragma once
// What every page of the service shares: the answer's shape, the common
// layout and style, and the escapes of texts put into HTML and addresses.

#include <string>
#include <string_view>

namespace ostralune {

struct PageWeb {
  int statut = 200;
  std::string type = "text/html; charset=utf-8";
  std::string contenu;
  // A new session token for the browser to keep in its cookie.
  std::string sessionOuverte;
};

// A French page in the service's layout: its heading is `titre` and
// `corps` is HTML already escaped.
PageWeb PageHtml(int statut, const std::string& titre, const std::string& corps);

// The text with "&", "<", ">", '"' and "'" written as HTML entities.
std::string EchapperHtml(std::string_view texte);

// Bytes other than letters, digits and "-._~" as "%XX", for a value inside
// an address's query.
std::string EncoderPourcent(std::string_view texte);

}  // namespace ostralune
