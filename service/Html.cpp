/*
 * Builds the service's full HTML page around a body the caller has already escaped. The page has
 * one inline style sheet, a header with fixed links and a footer. EchapperHtml makes any text fit
 * element content or a quoted attribute. EncoderPourcent makes bytes fit a query value that
 * DecoderPourcent can read back. PageHtml itself escapes only the title.
 */
#include "service/Html.h"

#include <utility>

namespace ostralune {

namespace {

// One style for every page, inline: the pages stay one request each.
constexpr const char* kStyle =
    "*{box-sizing:border-box}"
    "body{margin:0;font-family:'Segoe UI',Roboto,'Helvetica Neue',Arial,sans-serif;color:#223;background:#f4f6f8;"
    "line-height:1.45}"
    "header{display:flex;align-items:center;gap:1.5em;padding:.7em 2em;background:#2c4a6e}"
    "header a{color:#fff;text-decoration:none}header a:hover{text-decoration:underline}"
    ".marque{font-weight:bold;font-size:1.2em}"
    "nav{display:flex;flex-wrap:wrap;gap:1.2em;margin-left:auto}"
    "main{max-width:60em;margin:0 auto;padding:1.5em 2em}"
    "h1{font-size:1.6em;margin:.2em 0 .8em;color:#2c4a6e}h2{font-size:1.2em;margin:1.6em 0 .6em}"
    "a{color:#2c5f9e}.details{color:#667;font-size:.92em}"
    ".bouton{display:inline-block;padding:.35em .9em;border-radius:4px;background:#2c5f9e;color:#fff;"
    "text-decoration:none}.bouton.second{background:#e3e8ee;color:#223}.boutons{display:flex;flex-wrap:wrap;"
    "gap:.7em;margin:1.2em 0}"
    ".plans{list-style:none;padding:0;margin:0}"
    ".plan{display:flex;gap:1em;align-items:center;background:#fff;border:1px solid #dde3ea;border-radius:6px;"
    "padding:.7em;margin:.6em 0}.plan h3{margin:0 0 .2em;font-size:1.05em}.plan .bouton{margin-left:auto}"
    ".vignette{flex:none;width:120px;height:90px;display:flex;align-items:center;justify-content:center;"
    "background:#f8f9fb;border:1px solid #e5e9ee;border-radius:4px;overflow:hidden;color:#99a;font-size:.8em}"
    ".vignette img{max-width:100%;max-height:100%}"
    ".galerie{display:grid;grid-template-columns:repeat(auto-fill,minmax(170px,1fr));gap:1em}"
    ".image{display:block;background:#fff;border:1px solid #dde3ea;border-radius:6px;padding:.6em;"
    "text-align:center;text-decoration:none;color:#223}.image:hover{border-color:#2c5f9e}"
    ".image img{display:block;width:100%;height:130px;object-fit:contain;margin-bottom:.4em}"
    ".note{background:#fff8e1;border:1px solid #f0dca0;border-radius:4px;padding:.6em .9em}"
    "form{margin:0 0 1.2em}input[type=search]{padding:.35em .5em;width:18em;border:1px solid #bcc6d0;"
    "border-radius:4px}button{padding:.35em .9em;border:0;border-radius:4px;background:#2c5f9e;color:#fff}"
    ".apercu{max-width:100%;background:#fff;border:1px solid #dde3ea;border-radius:6px;padding:.5em}"
    "footer{max-width:60em;margin:0 auto;padding:1em 2em 2em;color:#889;font-size:.85em}";

}  // namespace

PageWeb PageHtml(int statut, const std::string& titre, const std::string& corps) {
  // Escaped once, then used in both the title element and the heading.
  const std::string titreHtml = EchapperHtml(titre);
  // corps goes in unescaped: anything taken from a user must pass through EchapperHtml before it
  // reaches this function. The style string is placed inside the style element, so the page needs
  // no second request.
  std::string page = "<!DOCTYPE html>\n<html lang=\"fr\"><head><meta charset=\"utf-8\"><title>" + titreHtml +
                     " — Ostralune</title><style>" + kStyle +
                     "</style></head><body>\n"
                     "<header><a class=\"marque\" href=\"/\">Ostralune</a><nav>"
                     "<a href=\"/fr/mesplans\">Mes plans</a>"
                     "<a href=\"/soft2.php?action=cat_recherche\">Images de meubles</a>"
                     "<a href=\"ostralune://editeur\">Retour à l'éditeur</a></nav></header>\n<main>\n<h1>" +
                     titreHtml + "</h1>\n" + corps +
                     "</main>\n<footer>Service local d'Ostralune : vos plans restent sur cet ordinateur.</footer>\n"
                     "</body></html>\n";
  // No session token is set here; the content type repeats the PageWeb default.
  return PageWeb{statut, "text/html; charset=utf-8", std::move(page), ""};
}

// Works byte by byte: UTF-8 sequences pass unchanged, since none of their bytes equals one of
// these five. For example, a<b & "c" becomes a&lt;b &amp; &quot;c&quot;.
std::string EchapperHtml(std::string_view texte) {
  std::string echappe;
  echappe.reserve(texte.size());
  for (const char c : texte) {
    switch (c) {
      case '&':
        echappe += "&amp;";
        break;
      case '<':
        echappe += "&lt;";
        break;
      case '>':
        echappe += "&gt;";
        break;
      case '"':
        echappe += "&quot;";
        break;
      case '\'':
        // The numeric form of the apostrophe entity is used, so that single-quoted attributes are
        // also covered.
        echappe += "&#39;";
        break;
      default:
        echappe += c;
    }
  }
  return echappe;
}

std::string EncoderPourcent(std::string_view texte) {
  // Upper-case digits, as the "%XX" form is usually written.
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encode;
  for (const char c : texte) {
    // Going through unsigned char keeps bytes above 0x7F positive, so the shifts below index kHex
    // correctly.
    const auto octet = static_cast<unsigned char>(c);
    // Only the unreserved characters pass. A blank becomes "%20" rather than "+", and
    // DecoderPourcent reads both.
    const bool libre = (octet >= 'a' && octet <= 'z') || (octet >= 'A' && octet <= 'Z') ||
                       (octet >= '0' && octet <= '9') || octet == '-' || octet == '.' || octet == '_' || octet == '~';
    if (libre) {
      encode += c;
    } else {
      encode += '%';
      // High half first: the UTF-8 "é" bytes C3 A9 give "%C3%A9", since 0xC3 >> 4 is 12 ('C') and
      // 0xC3 & 15 is 3.
      encode += kHex[octet >> 4];
      encode += kHex[octet & 15];
    }
  }
  return encode;
}

}  // namespace ostralune
