#pragma once
// The service's wire format, apart from any transport: request addresses and
// bodies, the two readings of an answer and the answer's signature. Texts
// are UTF-8 inside and Windows-1252 bytes on the wire.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/NameValueList.h"

namespace ostralune {

// The Windows-1252 bytes of the text, each byte other than "-", ".", "_",
// a digit or an ASCII letter written "%XX" (upper-case hexadecimal).
std::string EncoderUrl(const std::string& texte);

// The endpoint's address with the "t=" number that keeps caches away.
std::string AdresseRequete(const std::string& urlService, uint64_t tick);

// A field's value is UTF-8 text, sent as its Windows-1252 bytes, or bytes
// sent as they are (the plan text, already ISO-8859-1).
enum class TGenreChamp { Texte, Octets };

struct TChamp {
  const char* Nom;
  std::string Valeur;
  TGenreChamp Genre = TGenreChamp::Texte;
};

// "action=<action>&name=value...". Every value is percent-encoded, so that
// no "&", "=" or "+" inside a title, key or picture can change the request.
std::string CorpsRequete(const char* action, std::initializer_list<TChamp> champs);

// A values answer whose signature holds: its lines (split at CR LF, LF or
// CR) without "crc", as names and values in UTF-8, the first of a name
// winning. Empty when the "crc" line is missing or does not
// match the digest of prefix + signed text + suffix.
NameValueList ValeursSignees(std::string_view corps, const std::string& prefixe, const std::string& suffixe);

// A text answer: its lines joined with CR LF, without the blanks and
// control characters around it, in UTF-8.
std::string TexteReponse(std::string_view corps);

// The signature the service puts on a values answer whose other lines,
// joined with CR LF and trimmed, are `texteSigne` (Windows-1252 bytes).
std::string Signature(std::string_view texteSigne, const std::string& prefixe, const std::string& suffixe);

}  // namespace ostralune
