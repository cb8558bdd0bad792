#include "planfile/XmlDom.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <climits>
#include <mutex>

namespace ostralune::planfile {

namespace {

xmlParserInputPtr RefuserEntiteExterne(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

void IgnorerErreur(void*, const char*, ...) {}

// Called as soon as "<!DOCTYPE" is seen, before any declaration inside it is
// read: stopping here makes the parse fail at once.
void RefuserTypeDocument(void* contexte, const xmlChar*, const xmlChar*, const xmlChar*) {
  xmlStopParser(static_cast<xmlParserCtxtPtr>(contexte));
}

// Takes ownership of a libxml2 string.
std::string Prendre(xmlChar* valeur) {
  std::string texte(reinterpret_cast<const char*>(valeur));
  xmlFree(valeur);
  return texte;
}

struct XmlParserCtxtFree {
  void operator()(xmlParserCtxt* ctxt) const { xmlFreeParserCtxt(ctxt); }
};

}  // namespace

void PreparerLibxml() {
  static std::once_flag unique;
  std::call_once(unique, [] {
    xmlInitParser();
    xmlSetExternalEntityLoader(RefuserEntiteExterne);
  });
  // The error handler is per thread in libxml2.
  xmlSetGenericErrorFunc(nullptr, IgnorerErreur);
}

XmlDocument AnalyserXml(std::string_view texte) {
  PreparerLibxml();
  if (texte.size() > static_cast<size_t>(INT_MAX)) return nullptr;
  std::unique_ptr<xmlParserCtxt, XmlParserCtxtFree> ctxt(xmlNewParserCtxt());
  if (!ctxt || !ctxt->sax) return nullptr;
  ctxt->sax->internalSubset = RefuserTypeDocument;
  // No NOENT, DTDLOAD, DTDATTR or HUGE: entities stay unexpanded, nothing
  // outside the text is read, and libxml2's size and depth limits hold.
  const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  return XmlDocument(
      xmlCtxtReadMemory(ctxt.get(), texte.data(), static_cast<int>(texte.size()), nullptr, nullptr, options));
}

std::vector<xmlNode*> ElementsEnfants(const xmlNode* parent) {
  std::vector<xmlNode*> enfants;
  if (!parent) return enfants;
  for (xmlNode* n = parent->children; n; n = n->next)
    if (n->type == XML_ELEMENT_NODE) enfants.push_back(n);
  return enfants;
}

xmlNode* ElementEnfant(const xmlNode* parent, const char* nom) {
  if (!parent) return nullptr;
  for (xmlNode* n = parent->children; n; n = n->next)
    if (n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, BAD_CAST nom)) return n;
  return nullptr;
}

std::optional<std::string> Attribut(const xmlNode* element, const char* nom) {
  xmlChar* valeur = xmlGetNoNsProp(element, BAD_CAST nom);
  if (!valeur) return std::nullopt;
  return Prendre(valeur);
}

std::string TexteElement(const xmlNode* element) {
  xmlChar* valeur = xmlNodeGetContent(element);
  if (!valeur) return {};
  const std::string texte = Prendre(valeur);
  const char* blancs = " \t\r\n";
  const size_t debut = texte.find_first_not_of(blancs);
  if (debut == std::string::npos) return {};
  return texte.substr(debut, texte.find_last_not_of(blancs) - debut + 1);
}

}  // namespace ostralune::planfile
