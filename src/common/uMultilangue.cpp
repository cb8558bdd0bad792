/*
 * All four functions share one NameValueList. ChargerMessages empties it and adds the fixed French
 * texts through AjouterMessage. AjouterMessage goes through SetValue, so a key already there, in
 * any case, gets the new text, and an empty text removes the key. Traduire reads a text back,
 * empty for a key never added.
 */
#include "common/uMultilangue.h"

#include "common/NameValueList.h"

namespace ostralune {

namespace {

NameValueList& Table() {
  // A function-local static is built on the first call, so the table exists whichever unit asks
  // for it first.
  static NameValueList table;
  return table;
}

}  // namespace

void ChargerMessages() {
  // Cleared first so a second load starts afresh, instead of only overwriting the keys listed
  // here; texts added by AjouterMessage since are dropped too.
  Table().Clear();
  // Traduire returns these texts as they are, so the %s and the \r\n breaks reach the caller
  // unchanged.
  static constexpr struct {
    const char* cle;
    const char* texte;
  } kMessages[] = {
      {"NET_NEW_VERSION",
       "Vous ne pouvez pas vous connecter car une nouvelle version du logiciel\r\n"
       "est disponible à %s.\r\n"
       "Voulez vous la télécharger maintenant ?"},
      {"NET_CONNEXION_ERROR",
       "Impossible de se connecter au serveur. Veuillez vérifier que vous avez autorisé Ostralune à se connecter à "
       "Internet. Vous pouvez tester votre connexion dans l'écran de Création de compte."},
      {"NET_PAS_LE_DROIT", "Vous n'avez pas le droit de charger ce plan."},
      {"NET_FICHIER_VIDE", "Impossible de charger ce plan. Le fichier est vide."},
      {"NET_CONNECTER_CHARGE", "Vous devez vous connecter ou créer un compte pour charger ce plan."},
      {"NET_CONNECTER_SAUVE", "Vous devez être connecté pour sauvegarder un plan."},
      {"BLOMA_DEPLACER_COIN_MUR", "Déplacez le coin du mur"},
      {"BLOMA_DEPLACER_MUR", "Déplacez le mur. Appuyez sur Shift pour le dupliquer"},
      {"BLOMA_DEPLACE_COIN", "Déplacement du coin du mur"},
      {"BLOMA_MUR_DUPLIQUE", "Le mur est dupliqué"},
      {"BLOMA_DEP_MUR", "Déplacement du mur"},
      {"BLOMA_DEP_PLAN", "Déplacement du plan"},
      {"BLOMA_DEP_OBJET", "Déplacement d'un objet"},
      {"BLOMA_CLIC_SEL_COIN", "Cliquez pour sélectionner le coin du mur"},
      {"BLOMA_CLIC_SEL_TROU", "Cliquez pour sélectionner l'ouverture"},
      {"BLOMA_CLIC_SEL_MUR", "Cliquez pour sélectionner le mur"},
      {"BLOMA_CLIC_SEL_OBJET", "Cliquez pour sélectionner cet objet"},
      {"BLOMA_CLIC_DEP_PLAN", "Cliquez pour déplacer le plan"},
      {"BLOMA_UNDO_PIECE", "Edition pièce"},
      {"BLOMA_UNDO_COIN", "Déplacer un coin"},
      {"BLOMA_UNDO_MUR", "Déplacer un mur"},
      {"BLOMA_UNDO_OBJET", "Déplacer un objet"},
      {"BLOMA_MSG_SUPP_MUR", "Etes vous sur de supprimer ce mur ?"},
      {"BLOMA_UNDO_SUPP_MUR", "Supprimer un mur"},
      {"BLOMA_MSG_SUPP_TROU", "Etes vous sur de supprimer cette ouverture ?"},
      {"BLOMA_UNDO_SUPP_TROU", "Supprimer une ouverture"},
      {"BLOMA_MSG_SUPP_OBJET", "Etes vous sur de supprimer cet objet ?"},
      {"BLOMA_UNDO_SUPP_OBJET", "Supprimer un objet"},
      {"BLOMA_UNDO_ADD_TROU", "Ajout d'une ouverture"},
      {"BLOMA_CLIC_ADD_TROU", "Cliquez pour poser l'ouverture"},
      {"BLOMA_SEL_MUR_POUR_TROU", "Sélectionnez un mur pour poser l'ouverture"},
      {"BLOMA_UNDO_ADD_OBJET", "Ajout d'un objet"},
      {"BLOMA_CLIC_ADD_OBJET", "Cliquez pour poser un objet ici"},
      {"BLOMA_OBJET_SUPP_IMAGE", "Etes vous sur de supprimer l'image de cet objet ?"},
      {"BLOMA_OBJET_MANQUE_NOM", "Vous devez indiquer un nom à cet objet avant de rechercher une image."},
      {"BLOMA_UNDO_ADD_MUR", "Ajout d'un mur"},
      {"BLOMA_CHAINE_MURS",
       "Cliquez pour ajouter le mur suivant, ou tapez sa longueur puis Entrée. Échap, double-clic ou clic droit "
       "pour terminer."},
      {"BLOMA_LONGUEUR_ILLISIBLE", "Longueur non comprise : tapez par exemple 350, 3,5 m ou 3500 mm."},
      {"BLOMA_DEP_TROU", "Déplacement de l'ouverture"},
      {"BLOMA_UNDO_DEP_TROU", "Déplacer une ouverture"},
  };
  // Added in array order through SetValue, so a key listed twice would keep its later text.
  for (const auto& m : kMessages) AjouterMessage(m.cle, m.texte);
}

// Afterwards Traduire gives empty text for every key until messages are added again.
void LibererMessages() { Table().Clear(); }

void AjouterMessage(const std::string& cle, const std::string& texte) { Table().SetValue(cle, texte); }

// "net_fichier_vide" finds the same text as "NET_FICHIER_VIDE".
std::string Traduire(const std::string& cle) { return Table().Value(cle); }

}  // namespace ostralune
