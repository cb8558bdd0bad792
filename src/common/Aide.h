#pragma once
// The program's messages to the user: tips that can be switched off per text,
// failures that cannot, and errors that invite the user to report them.

#include <string>

namespace ostralune {

// Shows the text in the message dialog, with the "Ne plus afficher" box when
// asked. Returns false, showing nothing, when the box was ticked for this
// very text before (whether the box is asked for now or not).
bool AfficherAide(bool afficherCase, const std::string& texte);

// A failure or a refusal: shown every time, without the box, whatever was
// ticked for the same text (a tip may share its words).
void AfficherMessage(const std::string& texte);

// A plain message box: the text, then the sentence asking to report it to
// the support address (setting "AdresseSupport").
void AfficherErreur(const std::string& texte);

}  // namespace ostralune
