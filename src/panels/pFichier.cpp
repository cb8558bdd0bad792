/*
 * Builds the file panel: a fresh panel, then four commands, initialised in member declaration
 * order, which is why Panneau must stay declared first.
 */
#include "panels/pFichier.h"

#include "panels/Panneau.h"

namespace ostralune {

TpFichier::TpFichier()
    : Panneau(NouveauPanneau()),
      mlVoirPlans(AjouterCommande(*Panneau, "Voir mes plans")),
      mlSauverPlan(AjouterCommande(*Panneau, "Sauver ce plan")),
      mlNouveauPlan(AjouterCommande(*Panneau, "Nouveau plan")),
      mlAideSite(AjouterCommande(*Panneau, "Aide et site Internet")) {}

}  // namespace ostralune
