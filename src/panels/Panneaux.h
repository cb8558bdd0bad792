#pragma once
// The side menu's sections that show and edit the plan: which panel shows
// for the selection, how each is filled from the plan, how its edits go back
// into the plan, each journalled when it is made, and the zoom of the
// display panel and of the wheel.

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/Prompts.h"
#include "editor/uBloma.h"
#include "panels/pAction.h"
#include "panels/pAffichage.h"
#include "panels/pFichier.h"
#include "panels/pMur.h"
#include "panels/pObjet.h"
#include "panels/pPiece.h"
#include "panels/pTrou.h"
#include "widgets/UnitEditBase.h"
#include "widgets/vrelMenu.h"

namespace ostralune {

class TPanneaux : public QObject {
 public:
  // Adds the sections from "Fichier" to "Pièce" to the menu, in that order,
  // and binds their controls, the selection and the wheel to the editor;
  // questions go through the prompts.
  TPanneaux(TBloma& editeur, TPrompts& prompts, TvrelMenu& menu);
  ~TPanneaux() override;
  TPanneaux(const TPanneaux&) = delete;
  TPanneaux& operator=(const TPanneaux&) = delete;

  // The unit table the length entries share.
  TUnitEditBase Unites;
  std::unique_ptr<TpFichier> pFichier;
  std::unique_ptr<TpAction> pAction;
  std::unique_ptr<TpAffichage> pAffichage;
  std::unique_ptr<TpMur> pMur;
  std::unique_ptr<TpTrou> pTrou;
  std::unique_ptr<TpObjet> pObjet;
  std::unique_ptr<TpPiece> pPiece;
  TvrelMenuItem* SectionFichier;
  TvrelMenuItem* SectionAction;

  // "Rechercher une image sur Internet", which needs the web view.
  std::function<void()> OnRechercheImage;

  // Fills the panels from the selection and shows those that apply.
  void SelectionChange();
  // While the web view shows instead of the plan, the sections that act on
  // the plan are hidden; the menu is arranged by the caller.
  void MontrerSite(bool site);
  // Fits every section to its shown controls, then lays the menu out.
  void Arranger();
  void ShowZoom(double zoom);
  // Ctrl++ and Ctrl+-: the zoom of so many wheel notches, about the view's
  // centre.
  void ZoomerDe(int crans);
  // "Ajuster à la fenêtre": the whole plan in the view, with a margin.
  void AjusterALaFenetre();
  // Ticks "Objets" of the display panel, for the tools that need them shown.
  void MontrerObjets();
  // Every edit of the plan is journalled when it is made; edits of one
  // field given the same `fusion` in a row make one entry.
  void Journaliser(const std::string& label, const std::string& fusion = {});

 private:
  void Relier();
  void RelierObjet();
  // The panels' edits: `source` is the control the user changed, and only
  // its field is written, to the element the panels show.
  void MurChange(const QObject* source);
  void TrouChange(const QObject* source);
  void ObjetChange(const QObject* source);
  void PieceChange(const QObject* source);
  // The element of that kind the panels were last filled with; 0 when they
  // show none (a tool's hover selects walls without refilling them).
  int32_t ElementAffiche(TSelKind kind) const;
  // Runs `ecrire` on the element of that kind the panels show, unless the
  // panels are being filled; true when it changed the plan, which is then
  // repainted.
  bool EcrirePanneau(TSelKind kind, const std::function<bool(int32_t)>& ecrire);
  // "Annuler" with the last entry's label, when there is one to undo, and
  // "Rétablir" likewise; true when one came or went.
  bool MontrerAnnuler();
  // A length typed while tracing, as the wall's length box reads it: a
  // number alone is in the unit that box shows.
  std::optional<int32_t> LireLongueur(const std::string& texte) const;
  void sPieceCouleurMouseDown();
  void cbVoirClick();
  void vmlObjetDupliqueClick();
  void vmlObjetSupprimeImageClick();
  // The zoom: the track bar and its label about the view's centre, the
  // wheel about the pointer.
  void cbZoomChange();
  bool Molette(int delta, TPoint pointer);
  // The zoom times `ratio` about the view pixel `centre`, within the limits.
  void Zoomer(double ratio, TPoint centre);

  TBloma& editeur_;
  TPrompts& prompts_;
  TvrelMenu& menu_;
  bool site_ = false;
  // Set while SelectionChange writes into the panels, and while an edit
  // handler or ShowZoom writes, so the change events those writes raise
  // are not taken for the user's.
  bool remplissage_ = false;
  bool application_ = false;
  TSelKind kindAffiche_ = selNone;
  int32_t indexAffiche_ = 0;
};

}  // namespace ostralune
