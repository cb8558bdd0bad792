/*
 * Holds one pointer to the last prompts installed; Prompts hands it out, and throws until
 * InstallPrompts has run.
 */
#include "common/Prompts.h"

#include <stdexcept>

namespace ostralune {

namespace {

TPrompts* installed = nullptr;

}  // namespace

TPrompts& Prompts() {
  if (!installed) throw std::logic_error("Aucun dialogue n'est installé pour parler à l'utilisateur.");
  return *installed;
}

void InstallPrompts(TPrompts& prompts) { installed = &prompts; }

}  // namespace ostralune
