#pragma once
// The few libxml2 services the plan text needs, kept behind one door so that
// every parse gets the same hardening: no network, no file, no entity
// declaration, no error printed on the console.

#include <libxml/tree.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostralune::planfile {

struct XmlDocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using XmlDocument = std::unique_ptr<xmlDoc, XmlDocFree>;

// Sets up libxml2 for this thread: the external entity loader refuses
// everything and the generic error output is silenced.
void PreparerLibxml();

// The parsed document, or null when the text is not well-formed XML or
// declares a document type (plan texts never do; refusing it closes the door
// on entity expansion bombs and external entities).
XmlDocument AnalyserXml(std::string_view texte);

// The element children of a node, in document order, whatever their tag.
std::vector<xmlNode*> ElementsEnfants(const xmlNode* parent);
// The first element child with that tag, or null (also when parent is null).
xmlNode* ElementEnfant(const xmlNode* parent, const char* nom);
// The attribute's value, or nothing when it is absent.
std::optional<std::string> Attribut(const xmlNode* element, const char* nom);
// The text inside an element without the white space around it, as another
// tool's indentation may leave it.
std::string TexteElement(const xmlNode* element);

}  // namespace ostralune::planfile
