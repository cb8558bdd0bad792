/*
 * Builds the editing-command panel: a fresh panel, then one command for each tool and one each for
 * undo and redo, the tools each with a tip.
 */
#include "panels/pAction.h"

#include "panels/Panneau.h"

namespace ostralune {

// Members are initialised in their declaration order, so Panneau must stay declared before the
// commands that are added to *Panneau.
TpAction::TpAction()
    : Panneau(NouveauPanneau()),
      vrelMenuLabel2(AjouterCommande(*Panneau, "Tracer un mur", "Ajouter un mur au plan")),
      vrelMenuLabel3(AjouterCommande(*Panneau, "Ajouter une ouverture", "Ajouter une porte ou une fenêtre")),
      vmlAddObjet(AjouterCommande(*Panneau, "Ajouter un objet", "Ajouter du mobilier")),
      vmlTelemetreLaser(AjouterCommande(*Panneau, "Télémètre laser", "Mesure la distance entre 2 murs")),
      vmlUndo(AjouterCommande(*Panneau, "Annuler")),
      vmlRedo(AjouterCommande(*Panneau, "Rétablir")) {}

}  // namespace ostralune
