#pragma once
// The message table: French texts of the program's message keys ("NET_...",
// "BLOMA_..."), looked up without regard to case.

#include <string>

namespace ostralune {

// Fills the table with every message of the program (once, at start-up).
void ChargerMessages();
void LibererMessages();
void AjouterMessage(const std::string& cle, const std::string& texte);
// The text of a key, or empty text when the key is unknown.
std::string Traduire(const std::string& cle);

}  // namespace ostralune
